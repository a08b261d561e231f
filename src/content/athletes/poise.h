#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

class Skeleton;

// The movers turn a character in an instant, and lower it from a jump at an even speed. This sits between the
// character and its pelvis and gives the figure its weight: it swings round, falls, and never sinks into the court.
class Poise : public Component {
public:
    static void insertAbovePelvis(const Skeleton& skeleton);

    void onEnable() override;
    void onLateUpdate() override;

private:
    void followTurn(Quat facing);
    void followHeight(float height);
    float lowestFoot() const;

    std::array<Handle<Object>, 2> toes_;
    Vec3 lastPosition_;
    Quat facing_;
    float height_ = 0;     // metres above the court
    float fallSpeed_ = 0;  // m/s
};

}  // namespace tennis
