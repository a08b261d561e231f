/*
 * On destruction, puts `playGame_RectTransform` back to the anchors in `BottomVec` with no offset,
 * if KeepSingle still has it.
 */
#include "ads/placement/in_game_ads_control.h"

#include "ads/placement/keep_single.h"

namespace tennis {

void InGameAdsControl::onDestroy() {
    const KeepSingle* host = KeepSingle::Instance();
    if (!host || !host->playGame_RectTransform) return;
    LayoutRect& rect = *host->playGame_RectTransform;
    rect.anchorMin = {BottomVec.x, BottomVec.y};
    rect.anchorMax = {BottomVec.z, BottomVec.w};
    rect.anchoredPosition = Vec2(0);
}

}  // namespace tennis
