#pragma once

#include <cstdint>

namespace tennis {

// Gives the same sequence for the same seed on every platform, which the standard distributions do not.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}

    void stir(std::uint64_t value);
    std::uint64_t next();
    float value();                        // [0, 1)
    int range(int min, int maxExcluded);  // `min` when the range is empty
    float range(float min, float max);
    float normal(float mean, float sigma);

private:
    std::uint64_t state_;
};

// The game's own generator. Drawing and sound never use it, so a match repeats whether or not it is shown.
namespace rng {

void seed(std::uint64_t value);
// Stirs the real clock into the state instead of replacing it, so two draws in one tick still differ.
void reseedFromClock();
float value();
int range(int min, int maxExcluded);
float range(float min, float max);

}  // namespace rng

}  // namespace tennis
