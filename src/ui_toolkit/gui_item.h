#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

// Something drawn in screen space by every GUILayer whose camera sees its object's layer. The object's world position
// is read as viewport units, and a larger local z is drawn in front.
class GUIItem : public Component {
public:
    // What a button's look lays over the item while it is pressed or disabled. It is kept apart from the colour and the
    // place that the item's owner sets, so that whatever the owner sets meanwhile is what shows once the look is gone.
    struct Overlay {
        float brightness = 1;  // of the colour; the opacity is the owner's
        float sinkPixels = 0;  // downwards
    };

    Overlay overlay;

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onDestroy() override;

    // The sizes are those of the layer's viewport, in pixels.
    virtual void Draw(Painter& painter, int width, int height) = 0;

    Color overlaid(Color colour) const { return {Vec3(colour) * overlay.brightness, colour.a}; }

    // Counts up in the order in which items are made.
    std::uint64_t serial() const { return serial_; }

private:
    static inline std::uint64_t nextSerial_ = 0;

    std::uint64_t serial_ = nextSerial_++;
    int _lastLayer = -1;
};

}  // namespace tennis
