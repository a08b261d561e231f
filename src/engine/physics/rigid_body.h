#pragma once

#include "engine/base/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace tennis {

inline constexpr float kGravity = 9.8f;  // m/s²

// A ball without drag or friction that flies on its exact parabola. Its position is that of its object.
// While the object is inactive it neither moves nor collides.
class RigidBody : public Component {
public:
    Vec3 velocity{0};  // m/s
    float mass = 1;
    float radius = 0.05f;
    float bounciness = 1;
    bool useGravity = true;

    Vec3 position() const;
    void setPosition(Vec3 position);

    // A force acts for one physics step, so it is an impulse of force × step / mass, applied at once.
    void addForce(Vec3 force);

    // For the runtime: flies for `seconds` of game time, bouncing and reporting contacts on the way.
    void advance(float seconds);

    static const std::vector<RigidBody*>& all() { return all_; }
    void onEnable() override;
    void onDisable() override { std::erase(all_, this); }

private:
    Flight currentFlight() const;
    void forgetLeftSurfaces();
    void fly(const Flight& flight, float seconds);
    void bounce(SurfaceCollider& surface, const Contact& contact);

    static inline std::vector<RigidBody*> all_;
    Vec3 lastPosition_{0};  // as the simulation left it; any other position is game code's doing
    Handle<SurfaceCollider> touching_;
    bool resting_ = false;
};

// For the runtime: moves every body up to the current game time, with the physics-step callbacks in between.
void simulatePhysics();

}  // namespace tennis
