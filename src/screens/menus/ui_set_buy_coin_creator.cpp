/*
 * Puts the coin screen over its own background, and on closing removes that background and brings
 * back the game over panel.
 */
#include "screens/menus/ui_set_buy_coin_creator.h"

#include "engine/scene/scene.h"
#include "match/flow/match_panels.h"

namespace tennis {

void UI_SetBuyCoin_Creator::Show() {
    if (!objectBackground) {
        if (const Template background = loadTemplate("UI/Background")) objectBackground = instantiate(background);
    }
    if (objectBackground) objectBackground->setTreeActive(true);
    // If the screen does not open, hide() clears the background again, so the player is not stuck
    // in front of it.
    if (!open(UI_buyCoin::WhichCall::UI_ONE_SET_OVER, {})) hide();
}

void UI_SetBuyCoin_Creator::hide() {
    ScreenCreator::hide();
    if (objectBackground) {
        objectBackground->setTreeActive(false);
        objectBackground->destroy();
    }
    objectBackground = nullptr;
    if (MatchPanels* panels = MatchPanels::current()) panels->ShowGameOver();
}

}  // namespace tennis
