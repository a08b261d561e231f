/*
 * Shows a carousel of opponents for quick play and passes the chosen one on to the court screen.
 * Show() receives the links to other screens, turns input on, fills the carousel and asks the host
 * for its feature view. Hide() undoes this and dismisses the screen.
 */
#include "screens/menus/ui_select_player.h"

#include "core/game_data.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/screen_creator.h"
#include "screens/menus/select_player_item_list.h"
#include "screens/menus/ui_quick_play.h"
#include "screens/menus/ui_select_ground.h"
#include "screens/store/ui_store_creator.h"

namespace tennis {

void UI_SelectPlayer::Show(Handle<UI_QuickPlay> quickPlay, Handle<UI_Store_Creator> storeCreator,
                           Handle<UI_BuyCoin_Creator> buyCoin) {
    // The links are stored before input is turned on, because the button handling in onUpdate()
    // relies on them.
    uiQuickPlay = quickPlay;
    uiStoreCreator = storeCreator;
    uiBuyCoin = buyCoin;
    object().setTreeActive(true);
    SetButtonEnable(1);
    uiSelectPlayerItemList->Show();
    AndroidKelvoInteract::showFeatureView(AndroidKelvoInteract::FeatureViewPosType::MIDDLE_LONG);
}

void UI_SelectPlayer::Hide() {
    uiSelectPlayerItemList->Hide();
    SetButtonEnable(0);
    AndroidKelvoInteract::hideFeatureView();
    dismissScreen(object());
}

void UI_SelectPlayer::SetButtonEnable(int enable) {
    inputEnable = enable == 1;
    uiSelectPlayerItemList->SetButtonEnable(enable);
    setButtonsEnabled(inputEnable, {btStore, btBack, btChooseLeft, btChooseRight, btNext});
}

void UI_SelectPlayer::onUpdate() {
    if (!inputEnable) return;
    // The chain handles at most one button per frame, in this order of priority.
    if (btNext->takeClick()) {
        // The character is read while the carousel is still up, before Hide() takes it down.
        GameData::saveCurrentAIDressNumber(uiSelectPlayerItemList->characterInView());
        uiQuickPlay->uiSelectGround->Show();
        Hide();
    } else if (btChooseLeft->takeClick()) {
        // The left arrow slides the pictures to the right, which brings in the neighbour on the
        // left.
        uiSelectPlayerItemList->ClickedNextTexture(Carousel::runObject::MOVE_RIGHT);
    } else if (btChooseRight->takeClick()) {
        uiSelectPlayerItemList->ClickedNextTexture(Carousel::runObject::MOVE_LEFT);
    } else if (btStore->takeClick()) {
        Hide();
        uiStoreCreator->Show(UI_Store_Creator::WhichCall::QUICKPLAY_SELECT_PLAYER);
    } else if (takeBack(*btBack)) {
        Hide();
        uiQuickPlay->backShow();
    }
}

}  // namespace tennis
