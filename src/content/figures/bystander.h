#pragma once

#include <optional>

#include "content/figures/pose.h"
#include "engine/render/mesh.h"

namespace tennis {

struct BystanderDefinition {
    Sex sex = Sex::Male;
    Pose pose;
    Color skin = rgb(0xdca57e);
    Color hair = rgb(0x3c2a1c);
    Color shirt = kWhite;
    Color shorts = kWhite;
    std::optional<Color> cap;
};

// A ball kid or an official: a still figure of few triangles, 2.1 m tall when standing, coloured by its vertices for
// the "Lit" shader.
MeshData bystanderMesh(const BystanderDefinition& definition);

}  // namespace tennis
