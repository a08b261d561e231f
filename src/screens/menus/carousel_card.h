#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

class Camera;
class GUITexture;

// On the root of a card: switches the card off while it lies outside its list's view.
class CarouselCard : public Component {
public:
    Handle<Camera> renderCamera;
    Handle<GUITexture> mainChildTexture;  // the item that is tested; the card's own when unset
    bool isTextureItSelf = false;
    Vec2 relativeWidthHeight{0};  // that item's size as a fraction of the view

    void onStart() override;
    void onUpdate() override;

protected:
    // The card counts as in view while it touches these viewport coordinates, on both axes.
    CarouselCard(float lowest, float highest) : lowest_(lowest), highest_(highest) {}

    virtual bool needsWaking() const { return false; }
    virtual void onCameIntoView() {}

private:
    bool isInView() const;

    float lowest_;
    float highest_;
};

}  // namespace tennis
