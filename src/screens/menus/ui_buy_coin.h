/*
 * Declares the coin screen together with the set of screens it can return to. The caller's value
 * and the handles travel together through Show, and only the handle that matches the value is
 * followed on closing.
 */
#pragma once

#include <array>

#include "platform/android/billing_manager.h"
#include "screens/menus/balance_screen.h"

namespace tennis {

class UI_EnsureWindow;
class UI_Select_Player_Creator;
class UI_SelectGround;
class UI_Set_Creator;
class UI_Store_Creator;
class UI_TourInfo;

// The screens that the coin screen can go back to.
struct CoinScreenReturns {
    Handle<UI_Store_Creator> uiStore;
    Handle<UI_TourInfo> uiTourInfo;
    Handle<UI_Select_Player_Creator> uiSelectPlayer;
    Handle<UI_SelectGround> uiSelectGround;
    Handle<UI_Set_Creator> uiChooseSet;
};

// Offers the coin packs. The host carries out the purchase and reports back through BillingManager.
class UI_buyCoin : public BalanceScreen<UI_buyCoin>, public CoinScreenReturns {
public:
    // Who opened the screen, which decides what Hide does.
    enum class WhichCall {
        UI_STORE,
        UI_QUICKPLAY_SELECT_PLAYER,
        UI_QUICKPALY_SELECT_SET,
        UI_TOUR_INFO,
        UI_WORLD_TOUR_SET_CHOOSE,
        // Hide then only switches the screen off: it reopens nothing and leaves the creator alone.
        MONEY_IS_NOT_ENOUGH,
        // Opened from a match, so Hide goes back there and not to a menu.
        UI_ONE_SET_OVER,
    };
    // One widget per pack. The index is the pack number that BillingManager uses for prices, coins
    // and the purchase.
    template <class T>
    using PerPack = std::array<Handle<T>, BillingManager::GOODS_COUNT>;

    PerPack<MyButton> btBuys;
    PerPack<GUIText> moneys;
    PerPack<GUIText> coins;
    Handle<MyButton> btBack;
    Handle<GUIText> SumCoin;
    Handle<UI_EnsureWindow> uiEnsureWindow;
    WhichCall whichCall = WhichCall::UI_STORE;
    // While false, the buttons are not read at all, the back key included.
    bool inputEnable = false;

    void Show(WhichCall currentCall, const CoinScreenReturns& returns);
    void Hide();
    void SetButtonEnable(int enable);

    void onStart() override;
    void onUpdate() override;

private:
    GUIText& balanceLabel() const override { return *SumCoin; }
    void readButtons();
    void reopenMenuScreen();
    void reopenTournaments();
    void returnToMatch();
};

}  // namespace tennis
