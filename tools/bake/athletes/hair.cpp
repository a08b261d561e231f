/*
 * Turns a haircut's locks and tresses into meshes. hairMesh() lays the locks over a shell that
 * covers the scalp, and fitted() then presses the result under headwear and binds it to the head;
 * until then it has no bones. hangingHair() builds the tresses and binds them itself, so its
 * result can be added to fitted hair directly. Positions go back and forth between space and scalp
 * coordinates, which are two angles in degrees and a lift in metres.
 */
#include "bake/athletes/hair.h"

#include "bake/athletes/binding.h"
#include "bake/athletes/hairstyles.h"
#include "bake/athletes/headwear.h"
#include "bake/common/mesh_tools.h"

namespace tennis::bake {
namespace {

// Strands run up the texture. Each lock shows a different slice of them, a little lighter or darker than the next.
MeshData dyed(MeshData hair, int number) {
    // The tone runs from 0.9 to 1.12. Different multipliers keep a lock's tone unrelated to its
    // slice of the texture, which is 0.4 wide: a scatter of 0.5 gives 0.3 to 0.7.
    const float tone = 0.9f + 0.22f * scatter(number * 7);
    for (Vertex& vertex : hair.vertices) {
        vertex.uv.x = glm::mix(vertex.uv.x, scatter(number * 3), 0.6f);
        vertex.color = {Vec3(tone), vertex.color.a};
    }
    return hair;
}

MeshData shell(const Head& head, Detail detail) {
    // The distant level has no locks, so its shell stands higher to make up for their bulk.
    const float lift = detail == Detail::Distant ? 0.02f : 0.006f;
    MeshData mesh = meshSheet(steps(detail, 24, 7), steps(detail, 4, 2), [&](float u, float v) {
        const float around = aroundAt(u);
        // Rows lie closer together near the hairline: v = 0.5 is only 0.4 of the way up. Stopping
        // at 89.9 avoids the pole, where `around` has no meaning.
        const float up =
            glm::mix(hairlineAt(head.anatomy().rig().sex, around), 89.9f, v * std::abs(v) * 0.4f + v * 0.6f);
        return head.place({around, up, 0.0015f + lift * ease(0, 0.15f, v)});
    });
    for (Vertex& vertex : mesh.vertices) {
        // Folding u makes both ends of the sheet show the same strands, so no seam is seen where
        // they meet.
        vertex.uv = {std::abs(vertex.uv.x * 2 - 1), 0.15f + 0.2f * vertex.uv.y, 0, 0};
        vertex.color = {Vec3(0.88f), 0.75f};
    }
    return mesh;
}

MeshData lockMesh(const Head& head, const Lock& lock, Detail detail) {
    const auto path = [&](float t) {
        // The curve is drawn through directions and not angles, so it can cross the back of the
        // head, where `around` jumps from 180 to -180.
        const Vec3 way = bezier(lock.root.direction(), lock.bend.direction(), lock.tip.direction(), t);
        return head.place(ScalpPoint::towards(way, bezier(lock.root.lift, lock.bend.lift, lock.tip.lift, t)));
    };
    const auto radii = [&](float t) {
        // A lock is widest a little under two fifths of the way along. Rounding can make the sine
        // slightly negative at the tip, and the max below stops pow from returning NaN.
        const float swell = std::sin(kPi * std::pow(std::clamp(t * 0.98f + 0.02f, 0.f, 1.f), 0.75f));
        return Vec2(lock.halfWidth, lock.thickness) * (0.02f + std::pow(std::max(swell, 0.f), 0.62f));
    };
    // Two chords are close enough to choose the number of rows; a longer lock gets more.
    const float length = glm::distance(path(0), path(0.5f)) + glm::distance(path(0.5f), path(1));
    const bool fine = detail > Detail::Match;
    MeshData mesh = meshTube(fine ? steps(detail, 2.7f) : 2, steps(detail, 1.6f + length * 15, 2),
                             {path, radii, [&](Vec3 point) { return point - head.crownCentre(); }, fine ? 1 : 0.55f});
    for (Vertex& vertex : mesh.vertices) {
        // Leaning every normal towards the head's makes the locks catch the light as one mass.
        const Vec3 outwards = glm::normalize(vertex.position - head.crownCentre());
        // This needs the true normal, so it comes before the normal is leaned.
        vertex.color.a = glm::mix(0.5f, 1.f, ease(-0.7f, 0.8f, glm::dot(vertex.normal, outwards)));
        vertex.normal = glm::normalize(vertex.normal + outwards * 0.7f);
    }
    return mesh;
}

MeshData tressMesh(const Tress& tress, Detail detail) {
    MeshData mesh =
        meshTube(steps(detail, 4, 3), steps(detail, tress.segments, 2),
                 {tress.path, [&](float t) { return Vec2(tress.radius(t)); }, [](Vec3) { return Vec3(1, 0, 0.1f); }});
    for (Vertex& vertex : mesh.vertices) {
        // Sides that face forwards or down are darker.
        vertex.color.a = glm::mix(0.65f, 1.f, ease(0.8f, -0.4f, vertex.normal.z - vertex.normal.y));
    }
    return mesh;
}

// How far off the scalp hair may stand at a place.
float headroom(ScalpPoint place, HairFit fit) {
    // Hair gains 2.2 mm of room for each degree outside the covered band, so 5 degrees give 11 mm.
    // A scarf frees hair below and above it, a cap only below.
    const float aboveRim = place.up - rimAt(place.around);
    const float below = -kScarfBelowRim - aboveRim;
    const float clear = fit == HairFit::UnderCap ? below : std::max(below, aboveRim - kScarfAboveRim);
    return kRoomUnderHeadwear + 0.0022f * std::max(clear, 0.f);
}

}  // namespace

Levels hairMesh(const Head& head, Hairstyle style) {
    // Cut once, so all levels share the same locks.
    const Haircut cut = haircutOf(style, head);
    return Levels([&](Detail detail) {
        MeshData mesh = shell(head, detail);
        if (detail == Detail::Distant) return mesh;
        for (int number = 0; number < std::ssize(cut.locks); ++number) {
            mesh.append(dyed(lockMesh(head, cut.locks[number], detail), number));
        }
        return mesh;
    });
}

Levels fitted(const Levels& hair, const Head& head, HairFit fit) {
    const auto press = [&](MeshData mesh) {
        for (Vertex& vertex : mesh.vertices) {
            ScalpPoint place = head.locate(vertex.position);
            // A soft limit keeps the locks in the order in which they lie.
            const float room = headroom(place, fit);
            // With 10 mm of room, a lift of 10 mm becomes 7.1 and one of 30 becomes 9.5: always
            // below the room, and still in order.
            if (place.lift > 0) place.lift *= room / std::hypot(room, place.lift);
            vertex.position = head.place(place);
        }
        if (fit != HairFit::UnderCap) return mesh;
        return trimmed(mesh, [&](Vec3 point) {
            const ScalpPoint place = head.locate(point);
            // Hair is kept up to 3 degrees above the rim, so the cut edge lies under the cap.
            return rimAt(place.around) + 3 - place.up;
        });
    };
    return bound(fit == HairFit::Free ? hair : hair.map(press), toBone(Bone::Head));
}

Levels hangingHair(const Head& head, Hairstyle style) {
    Levels hair;
    int number = 0;
    for (const Tress& tress : haircutOf(style, head).tresses) {
        const Levels mesh([&](Detail detail) {
            // From afar only tresses that swing are drawn.
            return detail == Detail::Distant && !tress.swings ? MeshData() : dyed(tressMesh(tress, detail), number);
        });
        hair += bound(mesh, tress.swings ? toPonytail() : toBone(Bone::Head));
        ++number;
    }
    return hair;
}

}  // namespace tennis::bake
