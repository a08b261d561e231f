#pragma once

#include "platform/android/billing_manager.h"
#include "screens/menus/video_offer.h"
#include "ui_toolkit/mono_instance.h"

namespace tennis {

class GUIText;
class UI_BuyCoin_Creator;
class UI_ChooseSetList;
class UI_Ranking;
class UI_Store_Creator;
class UI_WorldTour;

// The list of the world tour's tournaments.
class UI_ChooseSet : public MonoInstance<UI_ChooseSet>, public VideoOffer {
public:
    static inline bool coinChange = false;

    Handle<UI_WorldTour> uiWorldTour;
    Handle<UI_Ranking> uiRanking;
    Handle<UI_ChooseSetList> chooseSetList;
    Handle<UI_Store_Creator> uiStoreCreator;
    Handle<UI_BuyCoin_Creator> uiBuyCoin;
    Handle<MyButton> btBack, btLeft, btNext, btRight, btStore, btRank, btBuyCoin;
    Handle<GUIText> coin;
    bool inputEnable = false;

    void Show(Handle<UI_WorldTour> worldTour, Handle<UI_Ranking> ranking, Handle<UI_Store_Creator> storeCreator,
              Handle<UI_BuyCoin_Creator> buyCoin);
    void Hide();
    void SetButtonEnable(int enable);
    void addCoins();

    void onUpdate() override;
    bool onMessage(std::string_view message, std::string_view text) override;

private:
    void readButtons();
    void goBack();
    void enterTournament();

    Connection grants_ = BillingManager::coinsGranted().connect([] { coinChange = true; });
};

}  // namespace tennis
