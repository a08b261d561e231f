#pragma once

#include <cstdint>
#include <string>

namespace tennis {

// An amount of coins, zero or more, as every screen writes it: "1,234,567".
std::string coinText(std::int64_t coins);

}  // namespace tennis
