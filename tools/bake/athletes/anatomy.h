#pragma once

#include "bake/common/field.h"
#include "content/figures/rig.h"

namespace tennis::bake {

// The naked body in the rig's rest pose, as distance fields. Head, hands and feet are modelled apart from it.
class Anatomy {
public:
    explicit Anatomy(Sex sex);

    const Rig& rig() const { return rig_; }
    bool isFemale() const { return rig_.sex == Sex::Female; }
    template <class T>
    T bySex(T male, T female) const {
        return isFemale() ? female : male;
    }

    // In a limb's space y runs from the shoulder or the hip down the limb, and z still points ahead.
    Vec3 toArmSpace(Vec3 point) const;
    Vec3 toLegSpace(Vec3 point) const;
    Vec3 fromArmSpace(Vec3 point) const;  // of the right arm
    Vec3 fromLegSpace(Vec3 point) const;
    const Loft& armProfile() const { return arm_; }
    const Loft& legProfile() const { return leg_; }

    float trunk(Vec3 point) const;
    float arm(Vec3 point) const;
    float leg(Vec3 point) const;
    float withShoulders(Vec3 point, float trunk, float arm) const;  // joins a trunk, bare or dressed, to its arms
    float upperBody(Vec3 point) const;                              // with the neck and the arms
    float lowerBody(Vec3 point) const;

    // How far above the ring round the neck where the head's mesh takes over from the body's.
    float aboveNeckSeam(Vec3 point) const;
    Vec3 headCentre() const;  // level with the eyes

private:
    float neck(Vec3 point) const;

    const Rig& rig_;
    Loft torso_;
    Loft arm_;
    Loft leg_;
};

}  // namespace tennis::bake
