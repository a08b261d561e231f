#pragma once

#include <string>

#include "drive/driver.h"

namespace tennis {

// Carries out one line of a script and answers with one line of JSON.
std::string runCommand(Driver& driver, const std::string& line);

}  // namespace tennis
