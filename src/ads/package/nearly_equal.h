#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace tennis {

// Whether two readings of an aspect or an alpha differ by rounding only.
inline bool nearlyEqual(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace tennis
