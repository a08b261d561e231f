#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

struct Contact {
    Vec3 point;  // on the collider's surface
    Vec3 normal;
};

// A piece of a ball's parabola.
struct Flight {
    Vec3 position;
    Vec3 velocity;
    Vec3 acceleration;
    float radius = 0;

    Vec3 positionAt(float time) const { return position + (velocity + acceleration * (time / 2)) * time; }
    Vec3 velocityAt(float time) const { return velocity + acceleration * time; }
};

struct Touchdown {
    float time = 0;  // seconds into the flight
    Contact contact;
};

// A collider takes part only while it is enabled and its object is active.
class Collider : public Component {};

// Something that the ball bounces off.
class SurfaceCollider : public Collider {
public:
    virtual std::optional<Touchdown> sweep(const Flight& flight, float seconds) const = 0;
    virtual float gap(Vec3 centre, float radius) const = 0;
    virtual float restitution(float ballBounciness) const = 0;
    virtual float slidingSpeedKept() const { return 1; }
    virtual bool canHoldBall() const { return false; }

    static const std::vector<SurfaceCollider*>& all() { return all_; }
    void onEnable() override { all_.push_back(this); }
    void onDisable() override { std::erase(all_, this); }

private:
    static inline std::vector<SurfaceCollider*> all_;
};

// The endless level plane at the height of its object.
class GroundCollider : public SurfaceCollider {
public:
    float bounciness = 0.65f;

    std::optional<Touchdown> sweep(const Flight& flight, float seconds) const override;
    float gap(Vec3 centre, float radius) const override;
    float restitution(float ballBounciness) const override { return (bounciness + ballBounciness) / 2; }
    bool canHoldBall() const override { return true; }
};

// A thin upright slab with a rounded top, across x at the z of its object.
class NetCollider : public SurfaceCollider {
public:
    std::vector<Vec2> topEdge;  // world x and height, by ascending x; the slab ends at the first and the last
    float thickness = 0.02f;
    float ownRestitution = 0.25f;
    float slidingKept = 0.6f;  // on first touch

    std::optional<Touchdown> sweep(const Flight& flight, float seconds) const override;
    float gap(Vec3 centre, float radius) const override;
    float restitution(float) const override { return ownRestitution; }
    float slidingSpeedKept() const override { return slidingKept; }

private:
    Vec3 nearestOnCore(Vec3 point) const;
};

// A box in its object's own space that rays can hit. The ball passes through it.
class BoxCollider : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};

    std::optional<float> distanceAlong(const Ray& ray) const;
};

BoxCollider* raycast(const Ray& ray);  // the nearest hit

}  // namespace tennis
