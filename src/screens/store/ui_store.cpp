/*
 * Opens and closes the store screen, switches its tabs and points the model's camera at a texture
 * shown within the screen. Show() enables the buttons and selects the racket tab through
 * changeButtonColor(), which also has StoreItemList rebuild its cards. onUpdate() then reads the
 * back button and the tabs while inputEnable is set. Hide() goes back through the creator to the
 * screen that asked for the store, whereas HideNotReturn() just closes it.
 */
#include "screens/store/ui_store.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/menus/menu_input.h"
#include "screens/store/camera_model.h"
#include "screens/store/for_buy_good_window.h"
#include "screens/store/store_item_list.h"
#include "screens/store/ui_store_creator.h"
#include "ui_toolkit/gui_layer.h"
#include "ui_toolkit/gui_texture.h"
#include "ui_toolkit/my_button.h"

namespace tennis {
namespace {

// The two enums are ordered differently: clothes is 0 in WhichButton but CLOTHES is 1 in ShowPart.
// A cast from one to the other would open the wrong tab.
constexpr std::array<std::pair<UI_Store::WhichButton, StoreItemList::ShowPart>, 4> kTabParts{{
    {UI_Store::WhichButton::clothes, StoreItemList::ShowPart::CLOTHES},
    {UI_Store::WhichButton::racket, StoreItemList::ShowPart::RACKET},
    {UI_Store::WhichButton::cap, StoreItemList::ShowPart::CAP},
    {UI_Store::WhichButton::scarf, StoreItemList::ShowPart::SCARF},
}};

}  // namespace

UI_Store::Tab UI_Store::tab(WhichButton which) {
    if (which == WhichButton::clothes) return {btClothes, clothesButtonFront, clothesBack, clothesButton};
    if (which == WhichButton::racket) return {btRacket, racketButtonFront, racketBack, racketButton};
    if (which == WhichButton::cap) return {btCap, capButtonFront, capBack, capButton};
    return {btScarf, scarfButtonFront, scarfBack, scarfButton};
}

void UI_Store::Show(Handle<UI_BuyCoin_Creator> buyCoin) {
    // Set before changeButtonColor(), which passes uiBUY on to the list.
    uiBUY = storeItemList->uiBuyCoin = buyCoin;
    SetButtonEnable(true);
    object().setTreeActive(true);
    cameraModel->Show();
    changeButtonColor(WhichButton::racket);
    forBuyGoodWindow->Hide();
    AndroidKelvoInteract::showFeatureView(AndroidKelvoInteract::FeatureViewPosType::MIDDLE_LONG);
    hideVideoUnlessOffered();
}

void UI_Store::Hide() {
    AndroidKelvoInteract::hideFeatureView();
    close();
    object().parent()->require<UI_Store_Creator>().hide();
}

void UI_Store::HideNotReturn() {
    close();
    object().parent()->require<UI_Store_Creator>().HideNotReturn();
}

void UI_Store::SetButtonEnable(bool enable) {
    inputEnable = enable;
    if (enable) addCoins();
    // These are the frame's own buttons. To switch the cards and the coin button as well, call
    // StoreItemList::SetAllButtonEnable(), which calls this method too.
    setButtonsEnabled(enable, {btBack, btClothes, btRacket, btCap, btScarf});
    setVideoEnabled(enable);
}

void UI_Store::changeButtonColor(WhichButton chosen) {
    for (const auto& [which, part] : kTabParts) {
        const Tab fields = tab(which);
        const int look = which == chosen ? 0 : 1;
        fields.front->m_texture = fields.looks[look];
        fields.back->m_texture = buttonBackground[look];
        // Tapping the tab that is already open also gets here; its cards are rebuilt and the
        // marker returns to the worn item.
        if (which == chosen) storeItemList->Show(part, uiBUY);
    }
}

void UI_Store::CreatePlayerGUI() {
    // Sets the flag and tests its old value in one step, so the camera layer and the picture are
    // made once although onEnable() calls this each time.
    if (std::exchange(hasCreatePlayerGUI, true)) return;
    rtAsset = loadTexture(kRenderTexture);

    Object& holder = *Handle<Object>(object().findChild(kCameraName));
    playerCamera = holder.require<Camera>();
    playerCamera->clear = Camera::Clear::SolidColor;
    playerCamera->clearColor = Color(0);
    playerCamera->viewport = {0, 0, 1, 1};
    holder.add<GUILayer>();

    Object& picture = instantiate(loadTemplate(kPictureTemplate), &holder);
    picture.localPosition = {0, 0, 1};
    picture.localScale = Vec3(0);
    playerGUITexture = picture.require<GUITexture>();
}

void UI_Store::onEnable() {
    CreatePlayerGUI();
    playerCamera->targetTexture = rtAsset;
    playerGUITexture->m_texture = rtAsset;
}

void UI_Store::onDisable() {
    // Both handles are empty until CreatePlayerGUI() has filled them, hence the checks.
    if (playerCamera) playerCamera->targetTexture = nullptr;
    if (playerGUITexture) playerGUITexture->m_texture = nullptr;
}

void UI_Store::onUpdate() {
    updateBalance();
    if (inputEnable) readButtons();
}

void UI_Store::close() {
    SetButtonEnable(false);
    object().setTreeActive(false);
}

void UI_Store::readButtons() {
    // Returns at once, since a tab click read after Hide() would rebuild the cards of a closed
    // store.
    if (takeBack(*btBack)) return Hide();
    for (const auto& [which, part] : kTabParts) {
        if (tab(which).button->takeClick()) changeButtonColor(which);
    }
}

}  // namespace tennis
