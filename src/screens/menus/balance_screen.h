#pragma once

#include <utility>

#include "core/game_data.h"
#include "match/flow/game_rule.h"
#include "platform/android/android_kelvo_interact.h"
#include "platform/android/billing_manager.h"
#include "screens/menus/video_offer.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/mono_instance.h"

namespace tennis {

// The base of a screen that shows the balance and offers a video to add to it. Each screen has a flag of its own.
template <class Screen, class Base = MonoInstance<Screen>>
class BalanceScreen : public Base, public VideoOffer {
public:
    static inline bool coinChange = false;

    void addCoins() { balanceLabel().m_Text = GameRule::GetCoinString(GameData::readPlayerSumCoin()); }

    bool onMessage(std::string_view message, std::string_view /*text*/) override {
        if (message != "addCoins") return false;
        addCoins();
        return true;
    }

protected:
    // Every frame. A purchase may also have ended the adverts.
    void updateBalance() {
        updateVideo();
        if (!std::exchange(coinChange, false)) return;
        addCoins();
        if (AndroidKelvoInteract::getAdFree()) AndroidKelvoInteract::hideFeatureView();
    }

private:
    virtual GUIText& balanceLabel() const = 0;

    Connection grants_ = BillingManager::coinsGranted().connect([] { coinChange = true; });
};

}  // namespace tennis
