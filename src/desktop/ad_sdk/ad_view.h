#pragma once

#include <optional>

#include "ads/package/ad_sdk.h"
#include "desktop/ad_sdk/ad_artwork.h"

namespace tennis {

// Sits on an advert's object: gives it its artwork, judges whether it is seen, and reports its impression and clicks.
class AdView : public Component {
public:
    static inline Handle<Camera> measureCamera;  // the main camera stands in while there is none

    AdView(AdLoader loader, int brandNumber, float aspectRatio)
        : loader_(std::move(loader)), brandNumber_(brandNumber), aspectRatio_(aspectRatio) {}

    AdLoaderKind kind() const { return loader_.kind; }
    float aspectRatio() const { return aspectRatio_; }
    void setAspectRatio(float ratio);  // as a network does when it swaps the creative
    // Canvas units or metres for each of the advert's own units.
    virtual void setScale(float scale);

    AdCheckResult check(AdCheck which) const;
    bool isViewable() const;
    bool isClickable() const;

    void onCreate() override { setAspectRatio(aspectRatio_); }
    void onUpdate() override;
    void onDisable() override { pressedAt_.reset(); }

protected:
    virtual void build(const std::vector<ArtworkLayer>& layers) = 0;
    virtual Rect screenRect() const = 0;
    virtual float degreesFromHeadOn() const = 0;
    virtual bool isUnder(Vec2 point) const = 0;

private:
    void watchForImpression();
    void watchForClick();
    const Object* coverAt(Vec2 point) const;

    AdLoader loader_;
    int brandNumber_;
    float aspectRatio_;
    float secondsOnShow_ = 0;
    bool impressionReported_ = false;
    std::optional<Vec2> pressedAt_;
};

// 300 canvas units wide at scale 1.
class CanvasAdView : public AdView {
public:
    using AdView::AdView;

    void setScale(float scale) override;

private:
    void build(const std::vector<ArtworkLayer>& layers) override;
    Rect screenRect() const override;
    float degreesFromHeadOn() const override { return 0; }
    bool isUnder(Vec2 point) const override { return screenRect().contains(point); }
};

// 1 m wide at scale 1, and seen from its -z.
class SceneAdView : public AdView {
public:
    using AdView::AdView;

private:
    void build(const std::vector<ArtworkLayer>& layers) override;
    Rect screenRect() const override;
    float degreesFromHeadOn() const override;
    bool isUnder(Vec2 point) const override;

    static const Camera* camera();
};

}  // namespace tennis
