#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace tennis {

// Something drawn in screen space by every GUILayer whose camera sees its object's layer. The object's world position
// is read as viewport units, and a larger local z is drawn in front.
class GUIItem : public Component {
public:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onDestroy() override;

    // The sizes are those of the layer's viewport, in pixels.
    virtual void Draw(Painter& painter, int width, int height) = 0;

    // Counts up in the order in which items are made.
    std::uint64_t serial() const { return serial_; }

private:
    static inline std::uint64_t nextSerial_ = 0;

    std::uint64_t serial_ = nextSerial_++;
    int _lastLayer = -1;
};

}  // namespace tennis
