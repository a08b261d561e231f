#pragma once

#include "engine/base/math.h"
#include "screens/menus/screen_creator.h"
#include "screens/menus/ui_choose_set.h"

namespace tennis {

// Makes the list of tournaments, and keeps the banner advert up for as long as the list is seen.
class UI_Set_Creator : public CreatorOf<UI_ChooseSet> {
public:
    static constexpr std::string_view BannerAdId = "overlay_banner";
    static constexpr Vec4 BannerDefaultAnchor{0, 0.888f, 0.28117188f, 1};
    static constexpr Vec4 BannerAnchor{0.1f, 0.738f, 0.38117188f, 0.85f};

    Handle<UI_WorldTour> uiWorldTour;
    Handle<UI_Ranking> uiRanking;
    Handle<UI_Store_Creator> uiStoreCreator;
    Handle<UI_BuyCoin_Creator> uiBuyCoin;

    void Show();

    void onUpdate() override;
    void onDisable() override;

private:
    void showScreen() override;

    bool _bannerWanted = false;
};

}  // namespace tennis
