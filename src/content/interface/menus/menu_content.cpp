/*
 * Puts the menu scene together and registers it by name, along with the loading scene and the
 * templates of the larger screens. The menu scene is made in two phases: first all the objects are
 * created as members of one struct, then the link functions join them. Two phases are needed
 * because many of the components refer to each other, so no order of creation could supply all the
 * links at once.
 */
#include "content/interface/menus/menu_content.h"

#include "content/interface/host_objects.h"
#include "content/interface/menus/menu_builders.h"
#include "content/interface/store/store_screens.h"
#include "content/interface/tour/tour_screens.h"
#include "screens/menus/tennis_rotate.h"
#include "screens/menus/ui_background.h"
#include "screens/menus/ui_buy_coin_creator.h"
#include "screens/menus/ui_choose_player_creator.h"
#include "screens/menus/ui_control.h"
#include "screens/menus/ui_game_loading.h"
#include "screens/menus/ui_loading.h"
#include "screens/menus/ui_main_menu.h"
#include "screens/menus/ui_quick_play.h"
#include "screens/menus/ui_quit_game.h"
#include "screens/menus/ui_ranking.h"
#include "screens/menus/ui_select_ground.h"
#include "screens/menus/ui_select_player_creator.h"
#include "screens/menus/ui_set_creator.h"
#include "screens/menus/ui_setting.h"
#include "screens/menus/ui_world_tour.h"
#include "screens/store/ui_store_creator.h"
#include "ui_toolkit/my_widget_scale.h"

namespace tennis {
namespace {

constexpr float kFieldOfView = 30;

Camera& addCameras(SceneBuilder& scene) {
    // The three cameras are given the orders -10, 0 and 10, which place the backdrop behind the
    // menus and the dialogs in front. The backdrop's camera is the one set here to clear to a
    // solid colour.
    Camera& backdrop = addInterfaceCamera(scene.add("BackdropCamera"), theme::kBackdropLayer, -10);
    backdrop.clear = Camera::Clear::SolidColor;
    backdrop.clearColor = theme::kNavy;
    addInterfaceCamera(scene.add("DialogCamera"), theme::kDialogLayer, 10);

    Object& holder = scene.add("Main Camera");
    holder.tag = "MainCamera";
    // Moves the camera back from the plane at zero by the distance that the spinning balls are
    // worked out for. The two have to agree, so the shared constant is used.
    holder.localPosition.z = -tennisRotate::kDistanceFromCamera;
    holder.add<MyWidgetScale>();
    Camera& camera = addInterfaceCamera(holder, 0, 0);
    camera.fieldOfView = kFieldOfView;
    return camera;
}

// Objects are created in the order of these members. The creators stand outside the screens, which all start out
// switched off, and the controller comes last because it opens one of them at once.
struct MenuScene {
    // Members are initialised in the order they are declared, whatever order a constructor might
    // list. Several initialisers use earlier members: the main menu needs both the camera and the
    // screens' parent. Moving one of those below its user would read a reference before it is
    // bound.
    SceneBuilder& scene;
    Camera& camera = addCameras(scene);

    UI_Choose_Player_Creator& characterCreator = scene.add("ChoosePlayerCreator").add<UI_Choose_Player_Creator>();
    UI_Select_Player_Creator& opponentCreator = scene.add("SelectPlayerCreator").add<UI_Select_Player_Creator>();
    UI_Set_Creator& listCreator = scene.add("SetCreator").add<UI_Set_Creator>();
    UI_Store_Creator& storeCreator = scene.add("StoreCreator").add<UI_Store_Creator>();
    UI_BuyCoin_Creator& coinCreator = scene.add("BuyCoinCreator").add<UI_BuyCoin_Creator>();

    Object& screens = scene.add("Screens");
    UI_Background& background = addMenuBackground(screens);
    UI_MainMenu& mainMenu = addMainMenu(screens, camera);
    UI_QuitGame& quitDialog = addQuitDialog(screens);
    // Unlike the screens around it, this one and the world tour start as bare groups with a
    // component. The links made later give them the creators and screens that they work with.
    UI_QuickPlay& quickPlay = addGroup(screens, "QuickPlay").add<UI_QuickPlay>();
    UI_SelectGround& courtChoice = addCourtChoice(screens);
    UI_WorldTour& worldTour = addGroup(screens, "WorldTour").add<UI_WorldTour>();
    UI_Ranking& ranking = addRanking(screens);
    UI_GameLoading& curtain = addCurtain(screens);

    UI_Control& control = scene.add("UI_Control").add<UI_Control>();

    void linkControl();
    void linkMainMenu();
    void linkQuickPlay();
    void linkWorldTour();
    void linkCreators();
    void linkShops();
};

void MenuScene::linkControl() {
    control.screens = screens;
    control.uiMainMenu = mainMenu;
    control.uiQuickPlay = quickPlay;
    control.uiWorldTour = worldTour;
    control.uiGameLoading = curtain;
    control.uiBackground = background;
    // The settings screen is made here and not as a member, since it needs the controller, which
    // is created last.
    control.uiSetting = addSettingsScreen(control);
}

void MenuScene::linkMainMenu() {
    mainMenu.uiCtrl = control;
    mainMenu.uiStoreCreator = storeCreator;
    mainMenu.uiBackground = background;
    mainMenu.uiQuitGame = quitDialog;
    // The link goes both ways: the menu knows its dialog, and the dialog knows the menu.
    quitDialog.uiMainMenu = mainMenu;
}

void MenuScene::linkQuickPlay() {
    quickPlay.uiSelectPlayer = opponentCreator;
    quickPlay.uiSelectGround = courtChoice;
    quickPlay.uiChoosePlayer = characterCreator;
    quickPlay.uiBackground = background;
    quickPlay.uiCtrl = control;
    courtChoice.uiQuickPlay = quickPlay;
    courtChoice.uiCtrl = control;
    courtChoice.uiStoreCreator = storeCreator;
}

void MenuScene::linkWorldTour() {
    worldTour.uiCtrl = control;
    worldTour.uiChoosePlayer = characterCreator;
    worldTour.uiChooseSet = listCreator;
    worldTour.uiBackground = background;
    ranking.uiChooseSet = listCreator;
    // The tour's screens are made during linking, because they need the controller, the world tour
    // and the coin creator to exist already.
    addTourScreens(control, worldTour, coinCreator);
}

void MenuScene::linkCreators() {
    // The list's type is written out because the four addresses have different types, from which
    // no common one would be deduced. The coin creator is not among them, so it gets no curtain or
    // background here.
    for (CurtainCreator* creator :
         std::initializer_list<CurtainCreator*>{&characterCreator, &opponentCreator, &listCreator, &storeCreator}) {
        creator->uiGameLoading = curtain;
        creator->objectBackground = background.object();
    }
    characterCreator.uiWorldTour = worldTour;
    characterCreator.uiSelectPlayer = opponentCreator;
    opponentCreator.uiQuickPlay = quickPlay;
    opponentCreator.uiStoreCreator = storeCreator;
    opponentCreator.uiBuyCoin = coinCreator;
    listCreator.uiWorldTour = worldTour;
    listCreator.uiRanking = ranking;
    listCreator.uiStoreCreator = storeCreator;
    listCreator.uiBuyCoin = coinCreator;
}

// The store and the coin screen go back to whichever screen opened them.
void MenuScene::linkShops() {
    storeCreator.uiBuyCoin = coinCreator;
    storeCreator.uiSelectPlayer = opponentCreator;
    storeCreator.uiSelectGround = courtChoice;
    storeCreator.uiChooseSet = listCreator;
    storeCreator.uiMainMenu = mainMenu;
    coinCreator.uiStore = storeCreator;
    // Copies the link as it stands at this moment, so this has to run after linkWorldTour, which
    // passes the world tour to addTourScreens.
    coinCreator.uiTourInfo = worldTour.uiTourInfo;
    coinCreator.uiSelectPlayer = opponentCreator;
    coinCreator.uiSelectGround = courtChoice;
    coinCreator.uiChooseSet = listCreator;
}

void buildMenuScene(SceneBuilder& scene) {
    addHostObjects(scene);
    // The struct lives only for the length of this function and holds nothing but references. The
    // scene's objects outlast it, so all the linking has to be done before it goes.
    MenuScene menus{scene};
    menus.linkControl();
    menus.linkMainMenu();
    menus.linkQuickPlay();
    menus.linkWorldTour();
    menus.linkCreators();
    menus.linkShops();
}

void buildLoadingScene(SceneBuilder& scene) {
    // This scene has a single camera, so that camera has to clear the screen itself.
    addInterfaceCamera(scene.add("Main Camera"), 0, 0).clear = Camera::Clear::SolidColor;
    Object& root = scene.add("Loading");
    root.add<UI_Loading>();
    buildLoadingPicture(root);
}

}  // namespace

// Hands over builder functions under the names by which scenes and templates are asked for. A name
// changed here has to be changed wherever it is requested.
void registerMenuContent() {
    registerScene("main_start_UI", buildMenuScene);
    registerScene("Loading", buildLoadingScene);
    registerTemplate("UI/Background", buildMatchBackground);
    registerTemplate("UI/ChoosePlayer", buildCharacterChoice);
    registerTemplate("UI/SelectPlayer", buildOpponentChoice);
    registerTemplate("UI/ChooseSet", buildTournamentList);
}

}  // namespace tennis
