#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/athletes/attitude.h"
#include "engine/animation/clip.h"

namespace tennis {

// A clip before it is solved for a rig.
struct Motion {
    std::string name;
    float length = 0;  // seconds
    WrapMode wrap = WrapMode::Once;
    std::function<Attitude(float time)> attitudeAt;  // also asked about the moments that lead up to the clip
    float exactAt = 0;                               // a time that gets a frame of its own
    Vec3 travel;                                     // the figure's velocity, which streams hair and cloth
    bool endsInStance = false;
};

std::function<Attitude(float)> keyed(std::vector<AttitudeKey> keys);

// A man has neither ponytail nor skirt, which are the last of the bones.
constexpr std::size_t animatedBoneCount(Sex sex) {
    return sex == Sex::Female ? kBoneCount : indexOf(Bone::PonytailRoot);
}

Clip solveMotion(const Rig& rig, const Motion& motion);

}  // namespace tennis
