#pragma once

#include <memory>

#include "engine/render/frame.h"
#include "engine/runtime/runtime.h"

struct SDL_Window;

namespace tennis {

// A window, or a surface that is never shown, with its OpenGL ES 3.0 context and the renderer opened on it.
class Display {
public:
    explicit Display(const RuntimeOptions& options);  // throws StartupError
    ~Display();

    glm::ivec2 framebufferSize() const;
    Vec2 windowSize() const;       // in the units of the mouse, which on a dense screen are not pixels
    float touchScreenDpi() const;  // 0 when unknown

    void draw(rendering::Pictures pictures = rendering::Pictures::AsTheyComeIn);
    void present();

private:
    struct Video {
        explicit Video(RuntimeOptions::Output output);
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace tennis
