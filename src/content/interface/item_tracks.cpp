/*
 * Makes tracks that animate the size or offset of a GUI item, and attaches clips to items. Both
 * kinds of track overwrite a picture's inset position, so on the same picture the one applied last
 * decides it.
 */
#include "content/interface/item_tracks.h"

#include "engine/scene/object.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {

ValueTrack zoomTrack(const Box& box, Curve<float> scale, Vec2 axes) {
    const auto zoom = [rest = box.snapped().pixels.size(), axes](Object& target, float factor) {
        // An axis of 0 keeps its size: with axes {1, 0}, a factor of 0.5 turns 100 by 40 into 50
        // by 40, moved in by 25 to stay centred.
        const Vec2 size = rest * glm::mix(Vec2(1), Vec2(factor), axes);
        const Vec2 corner = (rest - size) / 2.0f;
        target.require<GUITexture>().m_PixelInset = {corner.x, corner.y, size.x, size.y};
    };
    return {.curve = std::move(scale), .apply = zoom};
}

ValueTrack shiftTrack(Vec2 direction, Curve<float> distance) {
    const auto shift = [direction](Object& target, float units) {
        // Converted at each application, so the shift follows a change of screen size.
        const Vec2 pixels = direction * units * pixelsPerUnit();
        if (auto* label = target.get<GUIText>()) label->m_PixelOffset = pixels;
        if (auto* picture = target.get<GUITexture>()) {
            picture->m_PixelInset.x = pixels.x;
            picture->m_PixelInset.y = pixels.y;
        }
    };
    return {.curve = std::move(distance), .apply = shift};
}

void addClip(GUIItem& item, Clip clip) {
    item.object().add<ClipPlayer>().add(std::move(clip));
}

}  // namespace tennis
