/*
 * Renders a scene into a texture and reads it back as an image. The second shoot builds a passing
 * subject around the first, while a log listener notes the first error for it to throw.
 */
#include "bake/common/studio.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/render/frame.h"
#include "engine/scene/scene.h"

namespace tennis::bake {

Studio::Studio(const Folders& folders)
    : runtime_({.width = 16, .height = 16, .assetFolder = folders.baked}),
      logWatch_(logging::lineWritten().connect([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error && firstError_.empty()) firstError_ = line;
      })) {}

Image Studio::shoot(Camera& camera, glm::ivec2 size) {
    camera.clearColor = Color(0);
    TexturePtr& film = camera.targetTexture;
    // The film stays with the camera, so further shots of the same size reuse it.
    if (!film || glm::ivec2(film->width(), film->height()) != size) {
        film = Texture::renderTarget("Film", size.x, size.y);
    }
    runtime_.draw();
    // Checked after drawing, so that errors from this very frame count. The message is never
    // cleared, so later shots with this studio throw too.
    if (!firstError_.empty()) throw std::runtime_error("a picture could not be drawn: " + firstError_);
    return rendering::readTarget(film);
}

Image Studio::shoot(glm::ivec2 size, const std::function<void(Object& root, Camera& camera)>& arrange) {
    Object& root = createObject("Subject");
    auto& camera = root.addChild("Camera").add<Camera>();
    arrange(root, camera);
    runtime_.tick();
    Image picture = shoot(camera, size);
    root.destroy();
    runtime_.tick();
    return picture;
}

}  // namespace tennis::bake
