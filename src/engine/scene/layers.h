#pragma once

#include <map>
#include <string>

namespace tennis {

// Names for the values of Object::layer.
inline std::map<std::string, int, std::less<>> namedLayers{{"Default", 0}};

}  // namespace tennis
