/*
 * Builds the animation tracks that make interface groups fade and slide. `fadeTrack` and
 * `slideTrack` each yield one track, and `addEntrance` joins one of each into a clip that a
 * `ClipPlayer` on the group starts whenever the group is enabled.
 */
#include "content/interface/widgets.h"
#include "engine/base/screen.h"

namespace tennis {
namespace {

constexpr float kEntranceSeconds = 0.22f;

void setOpacity(Object& target, float opacity) {
    target.visitTree([opacity](Object& object) {
        if (auto* picture = object.get<GUITexture>()) picture->m_Color.a = opacity * GUITexture::kNeutralTint.a;
        if (auto* label = object.get<GUIText>()) label->m_Color.a = opacity;
    });
}

}  // namespace

ValueTrack fadeTrack(std::string target, Curve<float> opacity) {
    return {.target = std::move(target), .curve = std::move(opacity), .apply = setOpacity};
}

TransformTrack slideTrack(std::string target, const Curve<Vec2>& offset) {
    TransformTrack track{.target = std::move(target)};
    for (const Key<Vec2>& key : offset) {
        // Design units become pixels and then a fraction of the screen: 14 units at 2 pixels each,
        // on a side of 700 pixels, are 0.04.
        track.position.push_back({key.time, Vec3(key.value * pixelsPerUnit() / screen::size(), 0), key.ease});
    }
    return track;
}

void addEntrance(Object& group, Vec2 from, float delaySeconds) {
    // A delay of 0.1 s makes a clip of 0.32 s.
    const float end = delaySeconds + kEntranceSeconds;
    auto& player = group.add<ClipPlayer>();
    player.add({.name = "Entrance",
                .length = end,
                .transforms = {slideTrack("", {{delaySeconds, from, Ease::Out}, {end, Vec2(0)}})},
                .values = {fadeTrack("", {{delaySeconds, 0, Ease::Out}, {end, 1}})}});
    player.playOnEnable = "Entrance";
    player.useRealTime = true;
}

}  // namespace tennis
