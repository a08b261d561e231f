/*
 * Builds the one shared Device on first use, asking SDL for the platform name.
 */
#include "engine/base/device.h"

#include <SDL_platform.h>

namespace tennis {

Device& device() {
    static Device current{.platform = SDL_GetPlatform()};
    return current;
}

}  // namespace tennis
