#include "screens/menus/ui_cancel_world_tour.h"

#include "core/global_define.h"
#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "match/flow/game_rule.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/ui_serve_ready.h"
#include "screens/menus/ui_tour_info.h"

namespace tennis {

void UI_CancelWorldTour::Show(WhoShowMe whoShowMe) {
    currentWhoShowMe = whoShowMe;
    object().setTreeActive(true);
    SetButtonEnable(1);
}

void UI_CancelWorldTour::Hide() {
    SetButtonEnable(0);
    object().setTreeActive(false);
}

void UI_CancelWorldTour::SetButtonEnable(int enable) {
    setButtonsEnabled(enable == 1, {btYes, btNo});
}

void UI_CancelWorldTour::onUpdate() {
    if (btYes->takeClick()) {
        GameRule::CalculateLeftScores();
        clocks::setTimeScale(GlobalDefine::timeScaleSpeed);
        Hide();
        uiServe->Hide();
        uiTourInfo->Show();
    } else if (btNo->takeClick()) {
        Hide();
        clocks::setTimeScale(GlobalDefine::timeScaleSpeed);
        uiServe->coin->setTreeActive(true);
    } else if (takeBackKey()) {
        Hide();
        uiServe->SetButtonEnable(1);
        uiServe->coin->setTreeActive(true);
    }
}

}  // namespace tennis
