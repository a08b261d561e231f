#pragma once

#include <optional>
#include <string>

#include "desktop/host/host_sheet.h"
#include "engine/scene/component.h"
#include "platform/android/android_kelvo_interact.h"

namespace tennis {

// Everything that the stand-in host draws over the game.
class HostViews : public Component {
public:
    // Where each view that shows now stands, in pixels from the bottom left.
    struct Layout {
        std::optional<Rect> banner;
        std::optional<Rect> smallAdvert;
        std::optional<Rect> notice;
    };

    std::optional<AndroidKelvoInteract::FeatureViewPosType> banner;
    bool showsSmallAdvert = false;

    void showBanner(AndroidKelvoInteract::FeatureViewPosType position);
    void showNotice(std::string text);  // one line at the bottom edge, gone after a few seconds

    // Takes the focus and the input from the game, and gives both back when the sheet has ended.
    void openSheet(HostSheet::Definition definition);
    const HostSheet* sheet() const { return sheet_ ? &*sheet_ : nullptr; }

    Layout layOut() const;

    void onUpdate() override;
    void onDestroy() override;
    void onInterfacePass(Painter& painter) override;

private:
    void endSheetWith(const std::function<void()>& outcome);

    std::optional<HostSheet> sheet_;
    int bannerBrand_ = 0;  // goes round the brands of the stand-in adverts, one step a showing
    std::string notice_;
    float noticeSecondsLeft_ = 0;
};

}  // namespace tennis
