#pragma once

#include <array>
#include <limits>
#include <numeric>
#include <span>
#include <string>
#include <string_view>

#include "core/global_define.h"

namespace tennis {

// How flags are stored.
inline constexpr int kOn = 1;
inline constexpr int kOff = -1;

constexpr int toFlag(bool on) {
    return on ? kOn : kOff;
}

template <std::size_t Count>
constexpr std::array<int, Count> filled(int value) {
    std::array<int, Count> values{};
    values.fill(value);
    return values;
}

template <std::size_t Count>
constexpr std::array<int, Count> ascending() {
    std::array<int, Count> values{};
    std::iota(values.begin(), values.end(), 0);
    return values;
}

// How GameData meets the key-value store. An array has one key for each element: its name and then the index.
namespace stored {

// The values that a key may hold, both ends included. Anything else comes from a damaged file.
struct Range {
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();

    constexpr bool contains(int value) const { return value >= min && value <= max; }
};

constexpr Range indexBelow(int count) {
    return {0, count - 1};
}

inline constexpr Range kRankingPoints{0, 1'000'000'000};  // far enough from the largest int to be added to
inline constexpr Range kCharacters = indexBelow(GlobalDefine::AI_NUMBER);
inline constexpr Range kTournaments = indexBelow(GlobalDefine::worldTourNumber);

std::string key(std::string_view name, int index);

// A value outside its range reads as the fallback, with a warning.
int read(std::string_view key, int fallback, Range range = {});
void readArray(std::string_view name, std::span<int> field, std::span<const int> fallbacks, Range range = {});

void save(std::string_view key, int& field, int value);
void saveArray(std::string_view name, std::span<int> field, std::span<const int> values);

}  // namespace stored

}  // namespace tennis
