/*
 * Describes each hairstyle as locks, which lie on the scalp from a root over a bend to a tip, and
 * tresses, which are free paths through space. Scalp places are given in degrees: `around` is 0 at
 * the forehead and 180 at the back, and `up` is 90 at the crown. haircutOf() picks the function
 * for a style, and the girls' tied styles share the same drawn-back base. All variation comes from
 * scatter(), so a style comes out the same each time it is built.
 */
#include "bake/athletes/hairstyles.h"

#include "bake/common/mesh_tools.h"

namespace tennis::bake {
namespace {

// The crop's tufts grow away from this point.
constexpr ScalpPoint kWhorl{170, 58};
constexpr ScalpPoint kTie{180, 20};

// The place reached by combing `degrees` from a root along a direction.
ScalpPoint combed(ScalpPoint root, Vec3 way, float degrees, float lift) {
    const Vec3 normal = root.direction();
    // Removing the part of `way` along the normal leaves the direction over the surface. The tiny
    // offset keeps normalize from dividing by zero when `way` points straight out of the scalp.
    const Vec3 tangent = glm::normalize(way - normal * glm::dot(way, normal) + 1e-5f);
    const float angle = glm::radians(degrees);
    // The place moves along a great circle, and negative degrees go back against the direction.
    return ScalpPoint::towards(normal * std::cos(angle) + tangent * std::sin(angle), lift);
}

// Roots spread evenly over a man's scalp, as the seeds of a sunflower are, and at least `margin` degrees inside it.
std::vector<ScalpPoint> rootsOver(int perSphere, float margin) {
    std::vector<ScalpPoint> roots;
    for (int seed = 0; seed < perSphere; ++seed) {
        // The turn between seeds is the golden angle, and the arcsine spaces the heights so that
        // each seed gets an equal area. With 110 seeds the first lies 82 degrees up and later ones
        // lower. `perSphere` counts the whole sphere, so fewer roots come back.
        const ScalpPoint root{std::remainder(seed * 137.508f, 360.f),
                              glm::degrees(std::asin(1 - (2 * seed + 1.f) / perSphere))};
        if (root.up > hairlineAt(Sex::Male, root.around) + margin) roots.push_back(root);
    }
    return roots;
}

void addShortSides(Haircut& cut, float below) {
    for (const ScalpPoint root : rootsOver(110, 16)) {
        // The front, within 50 degrees of the middle, is left to the style's own locks.
        if (root.up > below || std::abs(root.around) < 50) continue;
        const Vec3 way(0, -0.7f, -1);
        cut.locks.push_back({root, combed(root, way, 14, 0.011f), combed(root, way, 30, 0.005f), 0.024f, 0.006f});
    }
}

// Brushed up from the forehead and over to one side.
Haircut quiff(const Head&) {
    Haircut cut;
    addShortSides(cut, 42);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 6; ++column) {
            // Runs from -1 to 1 across the forehead. Locks at either end start 3 degrees lower and
            // rise only 55% as high.
            const float across = (column - 2.5f) / 2.5f;
            // Pitch is measured from the front over the top, so the last row, at 104 degrees or
            // so, already lies behind the crown.
            const float pitch = 29 + row * 25 + 4 * scatter(row * 6 + column) - 3 * across * across;
            const auto at = [&](float sideways, float further, float lift) {
                const float angle = glm::radians(pitch + further);
                return ScalpPoint::towards({across * 0.6f + sideways, std::sin(angle), std::cos(angle)}, lift);
            };
            const float height =
                (0.042f - 0.008f * row + 0.01f * scatter(40 + row * 6 + column)) * (1 - 0.45f * across * across);
            // The sideways push of the tip stays positive, from 0.5 on one side to 0.1 on the
            // other, so all locks fall the same way.
            cut.locks.push_back({at(0, -1, 0), at(0.06f, 4, height * 1.2f), at(0.3f - 0.2f * across, 44, height * 0.8f),
                                 0.026f, 0.012f});
        }
    }
    return cut;
}

// Long, and falling from the crown into a swept fringe.
Haircut mop(const Head&) {
    Haircut cut;
    for (int layer = 0; layer < 2; ++layer) {
        for (int strand = 0; strand < 20; ++strand) {
            // Twenty strands 18 degrees apart go once round the head, and the second layer is
            // shifted by half a gap to cover the first one's.
            const float around = std::remainder((strand + 0.5f * layer) * 18, 360.f);
            const float ragged = 10 * scatter(strand + 20 * layer);
            // Tips hang 22 degrees below the hairline at the front but only 8 at the sides. At the
            // middle of the forehead that is 29 - 22 = 7, before the raggedness.
            const float end = hairlineAt(Sex::Male, around) - glm::mix(22, 8, ease(20, 60, std::abs(around))) + ragged;
            const float sweep = 24 * ease(90, 20, std::abs(around));
            const ScalpPoint tip{around + sweep, layer == 0 ? end : glm::mix(end, 50.f, 0.42f),
                                 0.013f + 0.014f * layer};
            // The lower layer has its own root for each strand, while the upper one fans out from
            // a single point near the crown and ends higher up.
            const ScalpPoint root =
                layer == 0 ? ScalpPoint{around - sweep / 2, 62, 0.004f} : ScalpPoint{-60, 82, 0.006f};
            cut.locks.push_back({root,
                                 {around - sweep / 2, glm::mix(tip.up, 80.f, 0.45f), 0.028f + 0.012f * layer},
                                 tip,
                                 0.025f,
                                 0.009f});
        }
    }
    return cut;
}

// Short tufts that stand up and lean forwards.
Haircut crop(const Head&) {
    Haircut cut;
    addShortSides(cut, 30);
    int tuft = 0;
    for (const ScalpPoint root : rootsOver(190, 3)) {
        // The short sides reach up to 30 degrees, so the two kinds overlap by 4 and leave no gap.
        if (root.up < 26) continue;
        ++tuft;
        // Away from the whorl, with a steady push forwards and a random one to either side.
        const Vec3 way = root.direction() - kWhorl.direction() + Vec3(scatter(tuft) - 0.5f, 0, 0.5f) * 0.7f;
        const float height = 0.02f + 0.014f * scatter(tuft + 90) + 0.01f * root.direction().z;
        cut.locks.push_back({combed(root, way, -14, 0.002f), combed(root, way, 2, 0.016f),
                             combed(root, way, 17, height), 0.019f, 0.009f});
    }
    return cut;
}

// Everything is drawn back from the hairline to the tie.
Haircut drawnBack() {
    Haircut cut;
    for (const float side : {-1.f, 1.f}) {
        for (int strand = 0; strand < 10; ++strand) {
            const float around = 7 + strand * 17.5f;
            const ScalpPoint root{side * around, hairlineAt(Sex::Female, around) + 1, 0};
            // The first strands bend high over the crown and the last ones below the tie, so
            // together they cover the whole side. Tips stop 3 degrees short of the middle of the
            // back on their own side.
            const ScalpPoint bend{side * (26 + strand * 15.5f), glm::mix(84.f, -12.f, std::pow(strand / 9.f, 0.75f)),
                                  0.03f};
            cut.locks.push_back({root, bend, {side * 177, kTie.up, 0.008f}, 0.027f, 0.008f});
        }
    }
    return cut;
}

void addSweptFringe(Haircut& cut) {
    for (int strand = 0; strand < 4; ++strand) {
        const float step = static_cast<float>(strand);
        cut.locks.push_back({{-24, 40 + 7 * step, 0.004f},
                             {20 + 9 * step, 26 + 9 * step, 0.038f},
                             {80 + 16 * step, -8 + 6 * step, 0.008f + 0.003f * step},
                             0.024f,
                             0.009f});
        // Three strands go the other way against four, which makes the parting uneven.
        if (strand > 2) continue;
        cut.locks.push_back({{-22, 42 + 8 * step, 0.006f},
                             {-54 - 7 * step, 28 + 9 * step, 0.034f},
                             {-78 - 8 * step, -12 + 8 * step, 0.005f},
                             0.02f,
                             0.009f});
    }
}

float taper(float t) {
    // Gives about 0.36 at the root, 1.03 just before the middle and 0.03 at the end, so a tress
    // thins out without reaching a radius of zero. The max guards pow against a sine that rounds
    // below zero.
    return 0.03f + std::pow(std::max(std::sin(kPi * std::clamp(t * 0.92f + 0.08f, 0.f, 1.f)), 0.f), 0.8f);
}

void addWisps(Haircut& cut, const Head& head, float length) {
    for (const float side : {-1.f, 1.f}) {
        const Vec3 root = head.place({side * 70, 4, 0.002f});
        // Paths outlive this function, so they capture by value here and in the tresses below.
        const auto path = [=](float t) {
            return root +
                   bezier(Vec3(0), Vec3(0.018f * side, -length / 2, 0.004f), Vec3(-0.004f * side, -length, 0.012f), t);
        };
        // The false means that a wisp doesn't swing: it is bound to the head and left out of the
        // distant level.
        cut.tresses.push_back({path, [](float t) { return 0.0065f * taper(t); }, 3, false});
    }
}

void addPonytail(Haircut& cut, const Head& head, float length, float fullness) {
    const Vec3 tie = head.place(kTie);
    for (int strand = 0; strand < 7; ++strand) {
        const float angle = strand * kPi / 3;
        // Strand 0 runs down the middle at full length, and six shorter ones surround it at
        // 60-degree steps.
        const Vec3 offset =
            Vec3(std::cos(angle), 0.6f * std::sin(angle), -std::sin(angle)) * (strand == 0 ? 0 : fullness);
        const float drop = length * (strand == 0 ? 1 : 0.66f + 0.28f * scatter(strand));
        const auto path = [=](float t) {
            // The offset is scaled by 0.15, 1.4, 1.5 and 0.7 along the curve, so the strands are
            // gathered at the tie, bulge, and draw together again at the tip.
            return tie + bezier(offset * 0.15f, Vec3(0, 0.085, -0.15) + offset * 1.4f,
                                Vec3(0.015f, -drop * 0.45f, -0.085f) + offset * 1.5f,
                                Vec3(0.02f, -drop, -0.13f) + offset * 0.7f, t);
        };
        cut.tresses.push_back({path, [=](float t) { return fullness * taper(t); }});
    }
}

Haircut ponytail(const Head& head) {
    Haircut cut = drawnBack();
    addSweptFringe(cut);
    addWisps(cut, head, 0.11f);
    addPonytail(cut, head, 0.35f, 0.029f);
    return cut;
}

// Three strands that each swing through a figure of eight, and a brush at the end.
Haircut plait(const Head& head) {
    Haircut cut = drawnBack();
    addSweptFringe(cut);
    addWisps(cut, head, 0.13f);
    const Vec3 tie = head.place(kTie);
    const auto spine = [=](float t) {
        return tie + bezier(Vec3(0), Vec3(0, 0.03, -0.11), Vec3(0, -0.15, -0.075), Vec3(0, -0.36, -0.1), t);
    };
    for (int strand = 0; strand < 3; ++strand) {
        const auto path = [=](float t) {
            // The strands are a third of a turn apart. Depth swings twice for each swing sideways,
            // which makes the figure of eight, and the last factor narrows it to 30% at the end.
            const float phase = 2 * kPi * (2.7f * t + strand / 3.f);
            return spine(t) + Vec3(0.021f * std::sin(phase), 0, 0.011f * std::sin(2 * phase)) * (1 - 0.7f * t * t);
        };
        // The weave needs many more segments than the other tresses, or its crossings would be cut
        // off.
        cut.tresses.push_back({path, [](float t) { return glm::mix(0.022f, 0.009f, t * t); }, 18});
    }
    // Starts slightly before the plait's end, so the two overlap.
    const auto brush = [=](float t) { return spine(0.96f) + Vec3(0, -0.1, -0.015) * t; };
    cut.tresses.push_back({brush, [](float t) { return 0.019f * taper(t); }, 3});
    return cut;
}

// A straight fringe and a short, full tail.
Haircut fringe(const Head& head) {
    Haircut cut = drawnBack();
    for (int strand = -4; strand <= 4; ++strand) {
        const float around = strand * 13.5f;
        // The ends drop towards the temples, by 0.9 * 16 = 14.4 degrees at the outermost strands.
        const float end = 1 + 4 * scatter(strand + 9) - 0.9f * strand * strand;
        cut.locks.push_back(
            {{around * 0.6f, 68, 0.012f}, {around, 36, 0.04f}, {around * 1.08f + 5, end, 0.007f}, 0.026f, 0.007f});
    }
    addWisps(cut, head, 0.14f);
    addPonytail(cut, head, 0.23f, 0.032f);
    return cut;
}

// Level with the jaw, from a side parting.
Haircut bob(const Head&) {
    Haircut cut;
    for (const float side : {-1.f, 1.f}) {
        for (int strand = 0; strand < 9; ++strand) {
            const float around = side * (72 + strand * 13);
            // Both sides start from the same nine roots, which run from front to back along the
            // parting.
            const ScalpPoint root = ScalpPoint::towards({-0.2f, 1, 0.7f - 0.14f * strand}, 0.004f);
            cut.locks.push_back({root,
                                 {around, 22, 0.034f},
                                 {around, -48 - 5 * scatter(strand), 0.026f + 0.003f * strand},
                                 0.03f,
                                 0.011f});
        }
    }
    addSweptFringe(cut);
    return cut;
}

}  // namespace

float scatter(int number) {
    // Returns a fixed value from 0 up to 1 for each number: 0 gives 0.3, 1 about 0.92 and 2 about
    // 0.54. Neighbouring numbers land far apart.
    return glm::fract(number * 0.618034f + 0.3f);
}

float hairlineAt(Sex sex, float around) {
    const float side = std::abs(around);
    // A man's line falls from 29 at the forehead to -20 by 76 degrees, climbs back to -6 by 90 and
    // sinks to -48 from 146 on. A girl's starts to fall sooner and stops at -12. Both sides are
    // alike, and `around` is expected within 180 either way.
    const float temple =
        sex == Sex::Male ? glm::mix(29.f, -20.f, ease(44, 76, side)) : glm::mix(29.f, -12.f, ease(18, 78, side));
    return glm::mix(glm::mix(temple, -6.f, ease(80, 90, side)), -48.f, ease(104, 146, side));
}

Haircut haircutOf(Hairstyle style, const Head& head) {
    // The order has to match the enumerators of Hairstyle, as the style is used as the index. All
    // cutters need one signature to fit in the array, so some take a head that they don't use.
    constexpr std::array kCutters{quiff, mop, crop, ponytail, plait, fringe, bob};
    return kCutters[static_cast<std::size_t>(style)](head);
}

}  // namespace tennis::bake
