#pragma once

#include "bake/athletes/anatomy.h"
#include "bake/athletes/levels.h"

namespace tennis::bake {

// A place on or above the scalp: degrees round from the nose towards +x, degrees up, and metres off the skin.
struct ScalpPoint {
    float around = 0;
    float up = 0;
    float lift = 0;

    Vec3 direction() const;
    static ScalpPoint towards(Vec3 direction, float lift = 0);
};

// The `around` of a sheet that starts and ends at the nape, for u from 0 to 1.
inline float aroundAt(float u) {
    return u * 360 - 180;
}

// What sets one face apart, in multiples of the usual size. All share one cranium, so any hair or cap fits.
struct FaceShape {
    float jawWidth = 1;
    float chinLength = 1;
    float cheeks = 1;
    float noseWidth = 1;
    float noseBridge = 1;
    float lips = 1;
};

class Head {
public:
    explicit Head(const Anatomy& anatomy, FaceShape shape = {});

    const Anatomy& anatomy() const { return anatomy_; }

    float skull(Vec3 point) const;    // without features
    float surface(Vec3 point) const;  // features, ears and the body below

    Vec3 crownCentre() const;
    Vec3 place(ScalpPoint point) const;
    ScalpPoint locate(Vec3 point) const;

    Levels mesh() const;

private:
    float withFeatures(Vec3 local, float skull) const;
    float onBody(Vec3 point, float head) const;
    float nose(Vec3 local) const;
    float ear(Vec3 local) const;
    float scalpRadius(Vec3 direction) const;

    const Anatomy& anatomy_;
    FaceShape shape_;
    Loft jaw_;
};

FaceShape faceShape(Sex sex, int face);

// Head and body overlap at the neck, and each dips under the other so that no crack can open between them.
inline constexpr float kNeckOverlap = 0.014f;
inline constexpr float kSkinShadowReach = 0.06f;

}  // namespace tennis::bake
