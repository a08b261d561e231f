/*
 * Produces random numbers from a single 64-bit state, which next() advances and scrambles. The
 * other draws are built on next(), so each one moves the sequence on, and the rng functions share
 * one generator.
 */
#include "engine/base/random.h"

#include <cmath>
#include <numbers>

#include "engine/base/clock.h"

namespace tennis {

void RandomGenerator::stir(std::uint64_t value) {
    state_ = next() ^ value;
}

// SplitMix64.
std::uint64_t RandomGenerator::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomGenerator::value() {
    // The 24 bits that are left fit a float exactly, so the largest result is 1 - 2^-24 and
    // rounding never gives 1.
    return static_cast<float>(next() >> 40) * 0x1p-24f;
}

int RandomGenerator::range(int min, int maxExcluded) {
    if (maxExcluded <= min) return min;
    // Widened first, because the span of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExcluded} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

float RandomGenerator::range(float min, float max) {
    return min + (max - min) * value();
}

float RandomGenerator::normal(float mean, float sigma) {
    // Box-Muller, which uses up two values. 1 - value() lies in (0, 1], so the logarithm never
    // sees 0.
    const float distance = std::sqrt(-2 * std::log(1 - value()));
    return mean + sigma * distance * std::cos(2 * std::numbers::pi_v<float> * value());
}

namespace rng {
namespace {

RandomGenerator generator;

}  // namespace

void seed(std::uint64_t value) {
    generator = RandomGenerator(value);
}

void reseedFromClock() {
    generator.stir(clocks::tickCount());
}

float value() {
    return generator.value();
}

int range(int min, int maxExcluded) {
    return generator.range(min, maxExcluded);
}

float range(float min, float max) {
    return generator.range(min, max);
}

}  // namespace rng

}  // namespace tennis
