/*
 * Ties the match panels to their template paths and adds the creators to the scene. The controller
 * holds a handle to three of them, and the game-over creator holds one back.
 */
#include "content/interface/match/match_screens.h"

#include "engine/scene/scene.h"
#include "screens/match/ui_game_over_ui_creator.h"
#include "screens/match/ui_playing_controller.h"
#include "screens/match/ui_playing_creator.h"
#include "screens/match/ui_tranning_creator.h"
#include "screens/menus/ui_set_buy_coin_creator.h"

namespace tennis {

void registerMatchScreens() {
    registerTemplate("UI/Playing_UI", buildInMatchDisplay);
    registerTemplate("UI/GameOver_UI", buildResultPanels);
    registerTemplate("UI/Trainning_UI", buildTrainingOverlay);
}

void addMatchScreens(SceneBuilder& scene) {
    Object& root = scene.add("UI_Playing_Controller");
    auto& controller = root.add<UI_Playing_Controller>();
    controller.uiPlaying = root.addChild("UI_Playing_Creator").add<UI_Playing_Creator>();
    controller.uiTrainningCtrl = root.addChild("UI_Tranning_Creator").add<UI_Tranning_Creator>();
    controller.uiGameOver = root.addChild("UI_GameOver_UI_Creator").add<UI_GameOver_UI_Creator>();
    // Follows the handle set just above, so the two lines cannot trade places.
    controller.uiGameOver->uiPlayingCtrl = controller;

    // Stands apart from the controller; the break panels find it through its static instance.
    scene.add("UI_SetBuyCoin_Creator").add<UI_SetBuyCoin_Creator>();
}

}  // namespace tennis
