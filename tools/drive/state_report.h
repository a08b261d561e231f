#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/driver.h"

namespace tennis {

// The answer to the command `state`.
nlohmann::ordered_json reportState(Driver& driver);

}  // namespace tennis
