#pragma once

#include "bake/athletes/anatomy.h"
#include "bake/athletes/levels.h"

namespace tennis::bake {

// A top as it hangs on a body.
class Shirt {
public:
    Shirt(const Anatomy& anatomy, Top top);

    float surface(Vec3 point) const;
    float cover(Vec3 point) const;  // how far inside the outline of the cloth, negative where skin shows

    Levels mesh() const;
    Levels neckband() const;  // a vest's is a part of its own; the other tops include theirs
    Levels collar() const;    // a polo's, with its placket

private:
    float neckline(Vec3 point) const;
    float armholes(Vec3 point) const;
    Levels cloth() const;
    Field solid() const;
    Levels neckHem(const Levels& cloth, float width) const;
    Levels trim(const Levels& cloth, const Field& opening, float width) const;
    Vec3 keptOutside(Vec3 point, float gap) const;
    Vec3 collarPoint(float around, float across) const;

    const Anatomy& anatomy_;
    Top top_;
    Loft loose_;
};

}  // namespace tennis::bake
