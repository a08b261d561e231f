#include "bake/sounds/crowd.h"

#include "bake/sounds/impacts.h"

namespace tennis::bake {
namespace {

constexpr float kCrowdDecibels = -20;

// What a crowd says with one breath.
struct Exclamation {
    float seconds;
    Vec3 formants;    // of the vowel in a man's voice, in hertz
    Vec3 pitch;       // at the start, a third of the way through and at the end, as multiples of the speaking pitch
    float breath;     // noise beside the voice
    float straggles;  // seconds within which everyone has begun
};

Stereo inTheStands(Stereo dry, float seconds) {
    return levelled(fadedOutBy(reverberated(std::move(dry), 1.4f, 0.55f), seconds, seconds * 0.4f), kCrowdDecibels);
}

float pitchAt(Vec3 contour, float progress) {
    return glm::mix(glm::mix(contour.x, contour.y, glm::smoothstep(0.f, 0.33f, progress)), contour.z,
                    glm::smoothstep(0.33f, 1.f, progress));
}

// A buzz from the throat through the three resonances of a mouth. No two people share a pitch or a mouth.
Wave voice(const Exclamation& cry, Noise& chance) {
    const bool woman = chance() > 0;
    const float speakingHertz = woman ? chance.between(175, 260) : chance.between(95, 150);
    const Vec3 formants = cry.formants * (woman ? 1.16f : 1) * chance.between(0.9f, 1.1f);
    const float seconds = cry.seconds * chance.between(0.55f, 0.85f);
    Filter first(formants.x, 4);
    Filter second(formants.y, 6);
    Filter third(formants.z, 8);
    Filter tremor(9);
    Filter throat(2600);
    float phase = 0;
    return synthesize(seconds, [&](float time) {
        const float hertz = speakingHertz * pitchAt(cry.pitch, time / seconds) * (1 + 1.6f * tremor.lowPass(chance()));
        phase = glm::fract(phase + hertz / kSampleRate);
        const float source = throat.lowPass(1 - 2 * phase + cry.breath * chance());
        const float vowel = first.bandPass(source) + 0.6f * second.bandPass(source) + 0.25f * third.bandPass(source);
        return vowel * held(time, 0.1f, seconds * 0.35f, seconds * 0.65f);
    });
}

Stereo exclaim(const Exclamation& cry, unsigned seed) {
    Noise chance(seed);
    Stereo mix;
    for (int person = 0; person < 70; ++person) {
        const Wave wave = voice(cry, chance);
        const float start = chance.between(0, cry.straggles);
        const float gain = chance.between(0.4f, 1);
        mixIn(mix, wave, start, gain, chance() * 0.85f);
    }
    return inTheStands(std::move(mix), cry.seconds);
}

// Everyone has a pace and a pair of hands of their own: cupped ones pop, flat ones crack.
void clapUntil(Stereo& mix, float end, Noise& chance) {
    const float hands = 750 * std::pow(3.6f, chance.between(0, 1));
    const float interval = chance.between(0.19f, 0.3f);
    const float nearness = 0.25f + std::pow(chance.between(0, 1), 4.f);
    const float pan = chance() * 0.9f;
    for (float time = chance.between(0, interval); time < end; time += interval * chance.between(0.9f, 1.1f)) {
        const Filter band(hands * chance.between(0.88f, 1.12f), 1.9f);
        const Wave clap = noiseBurst(band, 0.0004f, 0.006f, static_cast<unsigned>(chance.between(0, 1e6)));
        mixIn(mix, clap, time, nearness * held(time + 0.06f, 0.16f, end * 0.6f, end * 0.7f), pan);
    }
}

}  // namespace

Stereo applause(float seconds, int people) {
    Noise chance(static_cast<unsigned>(people));
    Stereo mix;
    for (int person = 0; person < people; ++person) {
        clapUntil(mix, seconds * chance.between(0.55f, 1), chance);
    }
    return inTheStands(std::move(mix), seconds);
}

Stereo gasp() {
    return exclaim(
        {.seconds = 1.2f, .formants{430, 820, 2500}, .pitch{1.15, 1.7, 1.05}, .breath = 1.6f, .straggles = 0.16f}, 1);
}

Stereo groan(float seconds) {
    return exclaim(
        {.seconds = seconds, .formants{600, 920, 2500}, .pitch{1.3, 1.25, 0.8}, .breath = 1, .straggles = 0.2f}, 2);
}

Stereo cheer(float seconds) {
    return exclaim(
        {.seconds = seconds, .formants{700, 1550, 2600}, .pitch{1.6, 2.3, 1.8}, .breath = 2.2f, .straggles = 0.5f}, 3);
}

}  // namespace tennis::bake
