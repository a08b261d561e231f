#include "engine/runtime/display.h"

#include <cstdlib>
#include <string>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>
#include <sched.h>

#include "engine/render/frame.h"

namespace tennis {
namespace {

using Output = RuntimeOptions::Output;

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Left to itself SDL ends up on a driver that shows nothing, and the game would run unseen.
const char* visibleDrivers() {
    if (isSet("DISPLAY")) return isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    return isSet("WAYLAND_DISPLAY") ? "wayland" : "kmsdrm";
}

// Without a GPU the driver paints with a thread for each core, and the thread that hands it the draws would then
// share a core with one of them; yet it is the thread that every frame waits for. It keeps a core of its own, unless
// whoever starts the game chose otherwise.
void leaveTheDrawingThreadACore() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // The cores this process may run on, which may be fewer than the machine has.
    const int cores = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                          ? CPU_COUNT(&allowed)
                          : static_cast<int>(std::thread::hardware_concurrency());
    if (cores > 1) setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), 0);
}

SDL_Window* createWindow(const RuntimeOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    const bool fullscreen = options.fullscreen && options.output == Output::Window;
    return SDL_CreateWindow(options.application.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.width, options.height,
                            SDL_WINDOW_OPENGL | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
}

}  // namespace

Display::Video::Video(Output output) {
    leaveTheDrawingThreadACore();
    if (output == Output::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers());
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw StartupError(fmt::format("there is no display to show the game on ({})", SDL_GetError()));
    }
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(const RuntimeOptions& options)
    : video_(options.output),
      window_(createWindow(options), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context_) throw StartupError(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
    SDL_GL_SetSwapInterval(1);
    rendering::open();
}

Display::~Display() {
    rendering::close();
}

glm::ivec2 Display::framebufferSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

Vec2 Display::windowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

float Display::touchScreenDpi() const {
    float dpi = 0;
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

void Display::draw(rendering::Pictures pictures) {
    const glm::ivec2 size = framebufferSize();
    rendering::drawFrame(size.x, size.y, pictures);
}

void Display::present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace tennis
