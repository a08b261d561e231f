#pragma once

#include <functional>
#include <string>

#include "bake/common/baker.h"
#include "engine/base/signal.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"

namespace tennis::bake {

// Takes pictures on a clear ground with the game's own renderer, which finds whatever has been baked so far.
// The engine draws on without a missing asset, so a shot throws once any error has been logged.
class Studio {
public:
    explicit Studio(const Folders& folders);

    // The scene as it stands.
    Image shoot(Camera& camera, glm::ivec2 size);
    // `arrange` builds a subject below a root and aims the camera; both are gone afterwards.
    Image shoot(glm::ivec2 size, const std::function<void(Object& root, Camera& camera)>& arrange);

private:
    Runtime runtime_;
    std::string firstError_;
    Connection logWatch_;
};

}  // namespace tennis::bake
