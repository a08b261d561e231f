#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/host/host_sheet.h"
#include "engine/scene/component.h"
#include "platform/android/android_kelvo_interact.h"

namespace tennis {

// Everything that the stand-in host draws over the game.
class HostViews : public Component {
public:
    std::optional<AndroidKelvoInteract::FeatureViewPosType> banner;
    bool showsSmallAdvert = false;

    void showNotice(std::string text);  // one line at the bottom edge, gone after a few seconds

    // Takes the focus and the input from the game, and gives both back when the sheet has ended.
    void openSheet(HostSheet::Definition definition);
    const HostSheet* sheet() const { return sheet_ ? &*sheet_ : nullptr; }

    // What the banner, the small advert and the notice cover now, in pixels from the bottom left.
    std::vector<Rect> coveredRects() const;

    void onUpdate() override;
    void onDestroy() override;
    void onInterfacePass(Painter& painter) override;

private:
    void endSheetWith(const std::function<void()>& outcome);
    Rect bannerRect() const;
    Rect noticeRect() const;

    std::optional<HostSheet> sheet_;
    std::string notice_;
    float noticeSecondsLeft_ = 0;
};

}  // namespace tennis
