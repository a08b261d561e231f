#pragma once

#include <array>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tennis {

// The game's side of coin purchases and rewarded videos. The host owns each transaction and reports its end by message.
class BillingManager : public Component {
public:
    static constexpr std::string_view kObjectName = "BillingManager";  // the host addresses its messages to it
    static constexpr int kVideoRewardCoins = 4000;

    static constexpr int GOODS_COUNT = 6;
    static constexpr std::array<std::string_view, GOODS_COUNT> GOODS_ID{"tennis_product_1", "tennis_product_2",
                                                                        "tennis_product_3", "tennis_product_4",
                                                                        "tennis_product_5", "tennis_product_6"};
    static constexpr std::array<float, GOODS_COUNT> GOODS_PRICE{1.99f, 4.99f, 9.99f, 19.99f, 49.99f, 99.99f};  // USD
    static constexpr std::array<int, GOODS_COUNT> COINS_ADD{200'000,   550'000,   1'200'000,
                                                            2'600'000, 7'000'000, 15'000'000};

    static inline Handle<BillingManager> instance;

    // Raised after every grant; the screens that show the balance set their `coinChange` from it.
    static Signal<>& coinsGranted();

    static void createBilling();
    static void closeBilling();
    static void callBilling(int id);
    static void _doAddCoins(int index);

    void onCreate() override;
    void onDestroy() override;
    bool onMessage(std::string_view message, std::string_view text) override;

private:
    static void onPurcaseSuccess(std::string_view purchaseSku);
    static void KelvoPlayerdFinished();
    static void KelvoPlayerSkip();
    static void onRewardVideoEnded();
    static void grant(int coins);
};

}  // namespace tennis
