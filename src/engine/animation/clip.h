#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace tennis {

class Object;

// How a curve travels from a key to the next.
enum class Ease { Linear, Step, In, Out, InOut };
float applyEase(Ease ease, float fraction);

template <class T>
struct Key {
    float time = 0;  // seconds
    T value{};
    Ease ease = Ease::Linear;
};

// Keys by ascending time. Outside them the curve holds its first or last value.
template <class T>
using Curve = std::vector<Key<T>>;

template <class T>
T sample(const Curve<T>& curve, float time) {
    const auto next = std::ranges::upper_bound(curve, time, {}, &Key<T>::time);
    if (next == curve.begin()) return next->value;
    const Key<T>& key = *(next - 1);
    if (next == curve.end()) return key.value;
    const float fraction = applyEase(key.ease, (time - key.time) / (next->time - key.time));
    if constexpr (std::is_same_v<T, Quat>) {
        return blendRotations(key.value, next->value, fraction);
    } else {
        return glm::mix(key.value, next->value, fraction);
    }
}

// Moves one object in its parent's space. An empty curve leaves that property alone.
struct TransformTrack {
    std::string target;  // the name of an object below the clip player; empty for the player's own object
    Curve<Vec3> position;
    Curve<Quat> rotation;
    Curve<Vec3> scale;
};

// Drives any one number: a colour channel, a field of view, or with Ease::Step an enabled flag.
// Such tracks are not blended: the clip played last drives them.
struct ValueTrack {
    std::string target;
    Curve<float> curve;
    std::function<void(Object& target, float value)> apply;
};

enum class WrapMode {
    Once,  // ends on its last frame, which stays until another clip plays
    Loop,
    HoldLast,  // goes on playing its last frame
};

struct Clip {
    std::string name;
    float length = 0;  // seconds
    WrapMode wrap = WrapMode::Once;
    std::vector<TransformTrack> transforms;
    std::vector<ValueTrack> values;
    std::string settlesInto;  // the clip to fade to when this one ends and nothing is queued
};

}  // namespace tennis
