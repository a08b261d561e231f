/*
 * Opens the list of tournaments and decides in every update whether the banner belongs on the
 * screen. The banner is wanted while the list is active and neither the tour info nor an
 * interstitial covers it.
 */
#include "screens/menus/ui_set_creator.h"

#include <utility>

#include "ads/placement/keep_single.h"
#include "screens/menus/overlay_ads.h"
#include "screens/menus/ui_tour_info.h"
#include "screens/menus/ui_world_tour.h"

namespace tennis {
namespace {

void closeBanner() {
    overlay_ads::close(UI_Set_Creator::BannerAdId);
    overlay_ads::anchor(UI_Set_Creator::BannerAdId, UI_Set_Creator::BannerDefaultAnchor);
}

}  // namespace

void UI_Set_Creator::Show() {
    showBehindCurtain("UI/ChooseSet");
}

void UI_Set_Creator::showScreen() {
    UI_ChooseSet::instance->Show(uiWorldTour, uiRanking, uiStoreCreator, uiBuyCoin);
}

void UI_Set_Creator::onUpdate() {
    if (!KeepSingle::Instance()) return;
    // The instance is tested first, because the list may not have been made yet.
    const bool listIsUp = UI_ChooseSet::instance && UI_ChooseSet::instance->object().activeInScene();
    const bool infoIsUp = uiWorldTour->uiTourInfo->object().activeInScene();
    const bool interstitialIsUp = overlay_ads::isInterstitialUp();
    const bool wanted = listIsUp && !infoIsUp && !interstitialIsUp;
    // The exchange limits the log to changes, while the banner itself is shown or closed again in
    // every update.
    if (std::exchange(_bannerWanted, wanted) != wanted) {
        logInfo("[Banner] wanted={} chooseSet={} tourInfo={} interstitial={}", trueOrFalse(wanted),
                trueOrFalse(listIsUp), trueOrFalse(infoIsUp), trueOrFalse(interstitialIsUp));
    }
    if (wanted) {
        overlay_ads::show(BannerAdId, BannerAnchor);
    } else {
        closeBanner();
    }
}

// Leaves _bannerWanted as it was, so the next update logs only if the wish has changed.
void UI_Set_Creator::onDisable() {
    closeBanner();
}

}  // namespace tennis
