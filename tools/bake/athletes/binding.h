#pragma once

#include "bake/athletes/anatomy.h"
#include "bake/athletes/levels.h"

namespace tennis::bake {

// How much each bone moves a point of the rest pose.
using Pull = PerBone<float>;
using Binding = std::function<Pull(Vec3)>;

Levels bound(const Levels& piece, const Binding& binding);

Binding toBone(Bone bone);
Binding toBody(const Anatomy& anatomy);  // for cloth: the neck turns inside it
Binding toSkirt(const Anatomy& anatomy);
Binding toShoes();
Binding toPonytail();
// Skin also follows the neck and, as it nears the skull, the head.
Binding toSkin(const Anatomy& anatomy, Field skull);

}  // namespace tennis::bake
