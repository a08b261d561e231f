/*
 * Declares the store screen, which joins the tab buttons, the card list, the purchase window and
 * the model's picture. Show() opens it, and Hide() and HideNotReturn() close it with or without a
 * return to the caller.
 */
#pragma once

#include <array>

#include "screens/menus/balance_screen.h"

namespace tennis {

class Camera;
class Camera_model;
class ForBuyGoodWindow;
class StoreItemList;
class UI_BuyCoin_Creator;

// The store's frame: its tabs, the balance and the picture of the model.
class UI_Store : public BalanceScreen<UI_Store> {
public:
    enum class WhichButton { clothes, racket, cap, scarf };
    using TabLooks = std::array<TexturePtr, 2>;  // selected, not selected

    static constexpr std::string_view kCameraName = "Camera_Model";
    static constexpr std::string_view kPictureTemplate = "UI/player_gui";
    static constexpr std::string_view kRenderTexture = "player_rt";

    Handle<Camera_model> cameraModel;
    Handle<StoreItemList> storeItemList;
    Handle<ForBuyGoodWindow> forBuyGoodWindow;
    // Kept from Show(), because each change of tab hands it to the list again.
    Handle<UI_BuyCoin_Creator> uiBUY;
    Handle<MyButton> btBack, btClothes, btRacket, btCap, btScarf;
    TabLooks buttonBackground, racketButton, clothesButton, capButton, scarfButton;
    Handle<GUITexture> racketButtonFront, clothesButtonFront, capButtonFront, scarfButtonFront;
    Handle<GUITexture> racketBack, clothesBack, capBack, scarfBack;
    Handle<GUIText> guiTextSumCoin;
    // While false, onUpdate() still updates the balance but reads neither the back button nor the
    // tabs.
    bool inputEnable = true;

    // Keeps CreatePlayerGUI() from building twice; the handles and the texture below are filled
    // there.
    bool hasCreatePlayerGUI = false;
    Handle<Camera> playerCamera;
    Handle<GUITexture> playerGUITexture;
    TexturePtr rtAsset;

    // The fields that make up one tab.
    struct Tab {
        // The members refer to the screen's own fields, so writing through them changes the
        // screen, and a Tab must not outlive it.
        Handle<MyButton>& button;
        Handle<GUITexture>& front;
        Handle<GUITexture>& back;
        TabLooks& looks;
    };
    Tab tab(WhichButton which);

    void Show(Handle<UI_BuyCoin_Creator> buyCoin);
    void Hide();
    void HideNotReturn();
    void SetButtonEnable(bool enable);
    void changeButtonColor(WhichButton chosen);
    void CreatePlayerGUI();

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    GUIText& balanceLabel() const override { return *guiTextSumCoin; }
    void close();
    void readButtons();
};

}  // namespace tennis
