/*
 * Writes a whole number in decimal with a comma between groups of three digits.
 */
#include "core/coin_text.h"

namespace tennis {

std::string coinText(std::int64_t coins) {
    std::string digits = std::to_string(coins);
    // Going from the right keeps the positions still to come valid: 1234567 becomes 1234,567 and
    // then 1,234,567. The index is signed, so short numbers end the loop at zero or below.
    for (auto groupStart = std::ssize(digits) - 3; groupStart > 0; groupStart -= 3) {
        digits.insert(digits.begin() + groupStart, ',');
    }
    return digits;
}

}  // namespace tennis
