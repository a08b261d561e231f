/*
 * Creates the tournament page, the coin toss and the dialog for leaving, then links them to each
 * other and to the controllers passed in. Everything is built before anything is linked, because
 * the links run both ways. `control.screens` has to be set beforehand, as two of the three are
 * placed under it.
 */
#include "content/interface/tour/tour_screens.h"

#include "content/interface/tour/serve_ready.h"
#include "content/interface/tour/tour_info.h"
#include "content/interface/widgets.h"
#include "screens/menus/coin_rotate.h"
#include "screens/menus/ui_buy_coin_creator.h"
#include "screens/menus/ui_cancel_world_tour.h"
#include "screens/menus/ui_control.h"
#include "screens/menus/ui_serve_ready.h"
#include "screens/menus/ui_tour_info.h"
#include "screens/menus/ui_world_tour.h"

namespace tennis {
namespace {

UI_CancelWorldTour& addCancelDialog(Object& parent) {
    Object& group = addGroup(parent, "CancelWorldTour");
    auto& dialog = group.add<UI_CancelWorldTour>();
    const auto [content, body, buttons] = addDialog(group, "LEAVE THE TOURNAMENT?");
    addLabel(content, "message", body, {.text = "The entry fee is not paid back.", .font = theme::kMedium});
    // YES and NO share the row as two columns, 16 units apart.
    dialog.btYes = addButton(content, "btYes", buttons.column(0, 2, 16), {.caption = "YES", .style = theme::kDanger});
    dialog.btNo = addButton(content, "btNo", buttons.column(1, 2, 16), {.caption = "NO"});
    return dialog;
}

}  // namespace

void addTourScreens(UI_Control& control, UI_WorldTour& worldTour, UI_BuyCoin_Creator& buyCoin) {
    UI_TourInfo& info = addTourInfo(worldTour.object());
    UI_ServeReady& toss = addServeReady(*control.screens);
    UI_CancelWorldTour& dialog = addCancelDialog(*control.screens);

    // Reaches through `coinRotate`, which `addServeReady` has already set.
    info.uiCtrl = toss.uiCtrl = toss.coinRotate->uiCtrl = control;
    info.uiWorldTour = dialog.uiWorldTour = worldTour;
    info.uiCancelWorldTour = dialog;
    info.uibuyCoin = buyCoin;
    // The page hangs under the world tour's object, and all three of these lead back to it.
    worldTour.uiTourInfo = toss.uiTourInfo = dialog.uiTourInfo = info;
    control.uiServeReady = dialog.uiServe = toss;
}

}  // namespace tennis
