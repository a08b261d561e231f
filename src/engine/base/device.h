#pragma once

#include <string>

namespace tennis {

// What the engine runs on, for libraries that ask.
struct Device {
    std::string platform;
    std::string graphicsType = "OpenGLES3";  // empty while there is no graphics device
    bool computeShaders = false;             // they arrive with version 3.1, which the renderer does not ask for
};

Device& device();

}  // namespace tennis
