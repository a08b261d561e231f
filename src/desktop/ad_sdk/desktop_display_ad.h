/*
 * Forwards the game's calls to the advert's view and object. Scaling goes through the view, since
 * a canvas advert also picks new textures for its size, while placement is written directly to the
 * object or its layout rectangle.
 */
#pragma once

#include "desktop/ad_sdk/ad_view.h"
#include "engine/canvas/layout_rect.h"
#include "engine/scene/object.h"

namespace tennis {

// The game's grip on an advert's object, which stays hidden until it is shown.
class DesktopDisplayAd : public DisplayAd {
public:
    explicit DesktopDisplayAd(AdView& view) : view_(view) {}

    void setParent(Object& parent) override { object().setParent(&parent, Object::Keep::LocalPlacement); }
    void setLocalScale(float scale) override { view_->setScale(scale); }
    void show() override { object().setActive(true); }
    float aspectRatio() const override { return view_->aspectRatio(); }
    void destroy() override;

    void setLocalPosition(Vec3 position) override { object().localPosition = position; }
    void setLocalRotation(Quat rotation) override { object().localRotation = rotation; }
    bool setMaterial(const Material& material) override;
    void setChildLocalZOffset(float offset) override;

    void setAnchorMin(Vec2 anchor) override { rect().anchorMin = anchor; }
    void setAnchorMax(Vec2 anchor) override { rect().anchorMax = anchor; }
    void setPivot(Vec2 pivot) override { rect().pivot = pivot; }
    void setAnchoredPosition(Vec3 position) override { rect().anchoredPosition = Vec2(position); }

private:
    Object& object() const { return view_->object(); }
    // Only canvas adverts are built with a LayoutRect, so the anchor, pivot and anchored position
    // setters are for that kind alone.
    LayoutRect& rect() const { return object().require<LayoutRect>(); }

    // The object belongs to the scene. destroy() tests this handle first, so a view that has
    // already gone is left alone.
    Handle<AdView> view_;
};

}  // namespace tennis
