/*
 * Draws frames through one renderer that exists between open and close. A frame drops the driver's
 * unused copies, settles how it waits for pictures, records the interface, draws the cameras that
 * have render targets, then the screen's cameras, and the interface last. It goes either straight
 * into the window or into an offscreen surface that is then scaled into it. Waiting is tied to the
 * scene's count of loads, so a new load ends steady play without any reset.
 */
#include "engine/render/frame.h"

#include <algorithm>
#include <optional>

#include "engine/base/clock.h"
#include "engine/base/screen.h"
#include "engine/render/left_out.h"
#include "engine/render/passes/camera_pass.h"
#include "engine/render/passes/interface_pass.h"
#include "engine/render/picture_work.h"
#include "engine/scene/scene.h"

namespace tennis::rendering {
namespace {

constexpr GLuint kWindow = 0;

// Lives outside the renderer, so it can be set before open. A stored 3 stops matching once the
// count is 4, and frames wait again.
std::optional<std::size_t> steadyScene;  // the scene, by its count of loads, whose frames no longer wait

glm::ivec2 screenSize() {
    return {screen::width(), screen::height()};
}

void clearToBlack(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Clearing obeys the depth mask: had a pass left depth writes off, the old depth would stay.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

bool paintsWholeScreen(const Camera* camera) {
    return !camera->targetTexture && camera->clear == Camera::Clear::SolidColor && camera->viewport == Rect{0, 0, 1, 1};
}

class FrameRenderer {
public:
    void draw(glm::ivec2 windowSize, Pictures pictures) {
        device_.dropUnusedCopies();
        const bool steady = steadyScene == sceneLoadCount();
        // A waited frame does not call steadyWait, so the first frame of play is still to come
        // after it.
        device_.beginFrame(steady && pictures != Pictures::Waited ? steadyWait() : Device::Wait::Any);
        chooseCanvas(windowSize);
        const Stage stage;
        // Recorded ahead of the cameras, because whether it covers the screen decides if the
        // screen's cameras are drawn at all.
        interface_.record();
        drawTargets(stage);
        if (!interface_.coversScreen()) drawScreenCameras(stage);
        // Resolving a target can leave its framebuffer bound, and the screen's cameras may have
        // been skipped, so the canvas is bound again.
        glBindFramebuffer(GL_FRAMEBUFFER, canvas());
        interface_.draw();
        if (offscreen_) present(windowSize);
        cameras_.endFrame();
        device_.endFrame();
    }

    Image readFrame() { return readPixels(offscreen_ ? offscreen_->resolve() : kWindow, screenSize()); }
    std::size_t heldPictureBytes(std::string_view pathPrefix) const { return device_.pictureBytes(pathPrefix); }
    PictureDecodes pictureDecodes() const {
        PictureDecodes decodes = device_.decoder().decodes();
        decodes.heldBack = device_.heldBack();
        return decodes;
    }
    void prefetch(const std::vector<TexturePtr>& pictures) { device_.prefetch(pictures); }

    Image readTarget(const TexturePtr& target) {
        Surface& surface = device_.surface(target);
        return readPixels(surface.resolve(), surface.size());
    }

private:
    // The first frame of play cuts to the court, and may show what the walk-on did not; while the game's clock stands
    // still, as behind the panel between games, nothing moves that a late frame would show. Such a frame waits for the
    // workers, so that it shows whole.
    Device::Wait steadyWait() {
        // The exchange happens even while the clock stands still. With 4 stored and a count of 5
        // this is true and stores 5, so the next call gives false; an empty value also counts as
        // first.
        const bool firstOfPlay = std::exchange(playDrawn_, sceneLoadCount()) != sceneLoadCount();
        return firstOfPlay || clocks::timeScale() == 0 ? Device::Wait::ForWorkers : Device::Wait::Never;
    }

    GLuint canvas() const { return offscreen_ ? offscreen_->framebuffer() : kWindow; }

    // Without a GPU the frame goes straight into the window whenever it fits, which saves a copy.
    void chooseCanvas(glm::ivec2 windowSize) {
        if (device_.isSoftware() && windowSize == screenSize()) {
            offscreen_.reset();
        } else if (!offscreen_ || offscreen_->size() != screenSize()) {
            // Replaces a surface of another size, and multisamples only with a GPU.
            offscreen_.emplace(screenSize(), !device_.isSoftware());
        }
    }

    void drawTargets(const Stage& stage) {
        for (const Camera* camera : stage.cameras) {
            if (!camera->targetTexture || !camera->targetTexture->isRenderTarget()) continue;
            Surface& surface = device_.surface(camera->targetTexture);
            cameras_.draw(stage, *camera, surface.framebuffer());
            // With multisampling the texture gets its pixels only here, so later draws that sample
            // it need this first.
            surface.resolve();
        }
    }

    void drawScreenCameras(const Stage& stage) {
        // Without a camera that fills the screen, pixels of an earlier frame could show where
        // nothing is drawn.
        if (std::ranges::none_of(stage.cameras, paintsWholeScreen)) clearToBlack(canvas());
        for (const Camera* camera : stage.cameras) {
            if (!camera->targetTexture) cameras_.draw(stage, *camera, canvas());
        }
    }

    void present(glm::ivec2 windowSize) {
        const GLuint finished = offscreen_->resolve();
        // The smaller ratio keeps the whole picture in view. A 1920x1080 screen in a 1600x1200
        // window has ratios of 0.83 and 1.11, so it is drawn at 1600x900 with its corner at (0,
        // 150).
        const Vec2 room = Vec2(windowSize) / screen::size();
        const glm::ivec2 size(glm::round(screen::size() * std::min(room.x, room.y)));
        const glm::ivec2 corner = (windowSize - size) / 2;
        clearToBlack(kWindow);
        // The clear bound the window for reading too, so the source must be bound after it.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, finished);
        glBlitFramebuffer(0, 0, screen::width(), screen::height(), corner.x, corner.y, corner.x + size.x,
                          corner.y + size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    }

    // Declared before the passes, which keep a reference to it, so that it is made first and
    // destroyed last.
    Device device_;
    CameraPass cameras_{device_};
    InterfacePass interface_{device_};
    std::optional<Surface> offscreen_;
    std::optional<std::size_t> playDrawn_;  // the scene whose first frame of play has been drawn
};

std::optional<FrameRenderer> renderer;

}  // namespace

LeftOut& leftOut() {
    static LeftOut nothing;
    return nothing;
}

void open() {
    nameDrawingThread();
    renderer.emplace();
}

void close() {
    // Deletes the renderer's OpenGL names, which needs the context to be still current.
    renderer.reset();
    submittedMeshes().clear();
}

void beginTick() {
    submittedMeshes().clear();
}

void drawFrame(int framebufferWidth, int framebufferHeight, Pictures pictures) {
    renderer->draw({framebufferWidth, framebufferHeight}, pictures);
}

void beginSteadyFrames() {
    steadyScene = sceneLoadCount();
}

void prefetch(const std::vector<TexturePtr>& pictures) {
    if (renderer && steadyScene == sceneLoadCount()) renderer->prefetch(pictures);
}

void finishFrame() {
    glFinish();
}

Image readFrame() {
    Image frame = renderer->readFrame();
    // Alpha is the fourth byte of each pixel, and blending can leave it below 255.
    for (std::size_t alpha = 3; alpha < frame.bytes.size(); alpha += 4) {
        frame.bytes[alpha] = 255;
    }
    return frame;
}

Image readTarget(const TexturePtr& target) {
    Image image = renderer->readTarget(target);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color color = image.pixel(x, y);
            // Colours are blended premultiplied, so this divides alpha out again: a red of 0.25 at
            // alpha 0.5 becomes 0.5. Clear pixels are left alone, as they would divide by zero.
            if (color.a > 0) image.setPixel(x, y, Color(Vec3(color) / color.a, color.a));
        }
    }
    return image;
}

std::size_t heldPictureBytes(std::string_view pathPrefix) {
    return renderer ? renderer->heldPictureBytes(pathPrefix) : 0;
}

PictureDecodes pictureDecodes() {
    return renderer ? renderer->pictureDecodes() : PictureDecodes{};
}

}  // namespace tennis::rendering
