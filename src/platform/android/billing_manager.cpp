/*
 * Passes purchase requests to the Android host and turns the messages that come back into coins.
 * callBilling sends a product's index, onMessage routes the host's answers by name, and both a
 * successful purchase and a finished video end in grant, which changes and saves the balance
 * before it tells the screens. The flags that the advert code needs are kept in KeepSingle.
 */
#include "platform/android/billing_manager.h"

#include <algorithm>

#include "ads/placement/keep_single.h"
#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "platform/android/android_kelvo_interact.h"

namespace tennis {
namespace {

constexpr float kQuietSecondsAfterVideo = 3;
constexpr std::array kCoinScreens{"UI_BuyCoin", "ChooseSet", "TourInfo", "UI_Store"};

}  // namespace

Signal<>& BillingManager::coinsGranted() {
    static Signal<> signal;
    return signal;
}

void BillingManager::onCreate() {
    // A second manager destroys itself here, before it could start billing or load the adverts
    // again.
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    object().name = kObjectName;
    object().keepAcrossScenes();
    createBilling();
    KeepSingle::setAdFreeQuery(AndroidKelvoInteract::getAdFree);
    instantiate(loadTemplate("ImmersiveAds/AdsBootstrap"));
}

void BillingManager::onDestroy() {
    // A duplicate being destroyed must not clear the handle to the manager that stays.
    if (instance == this) instance = nullptr;
}

void BillingManager::createBilling() {
    AndroidKelvoInteract::tellHost("internalStartBilling");
}

void BillingManager::closeBilling() {
    AndroidKelvoInteract::tellHost("internalEndBilling");
}

void BillingManager::callBilling(int id) {
    if (id < 0 || id >= GOODS_COUNT) {
        logError("callBilling error: wrong id");
        return;
    }
    KeepSingle::isPurchasing = true;
    AndroidKelvoInteract::tellHost("purchase", id);
}

bool BillingManager::onMessage(std::string_view message, std::string_view text) {
    if (message == "onPurcaseSuccess") {
        onPurcaseSuccess(text);
    } else if (message == "KelvoPlayerdFinished") {
        KelvoPlayerdFinished();
    } else if (message == "KelvoPlayerSkip") {
        KelvoPlayerSkip();
    } else if (message == "onRewardVideoEnded") {
        onRewardVideoEnded();
    } else {
        return false;
    }
    return true;
}

void BillingManager::onPurcaseSuccess(std::string_view purchaseSku) {
    logInfo("kelvo: onPurcaseSuccess {}", purchaseSku);
    // The position in GOODS_ID is also the index into COINS_ADD: "tennis_product_3" is found at 2
    // and brings 1,200,000 coins. The two arrays must keep the same order.
    const auto product = std::ranges::find(GOODS_ID, purchaseSku);
    if (product == GOODS_ID.end()) {
        logError("onPurcaseSuccess, but goods id return error");
        return;
    }
    _doAddCoins(static_cast<int>(product - GOODS_ID.begin()));
    KeepSingle::SyncAdFree();
}

void BillingManager::KelvoPlayerdFinished() {
    logInfo("[ZEPHOX]KelvoPlayerdFinished");
    KeepSingle::isShowReward = false;
    grant(kVideoRewardCoins);
}

void BillingManager::KelvoPlayerSkip() {
    logInfo("[ZEPHOX]KelvoPlayerSkip");
    KeepSingle::isShowReward = false;
}

// Pays nothing; the video's coins come with KelvoPlayerdFinished alone.
void BillingManager::onRewardVideoEnded() {
    logInfo("[ZEPHOX]onRewardVideoEnded");
    KeepSingle::isShowReward = false;
    // A video that ends at real time 100 sets the limit to 103.
    KeepSingle::_blockResumeInterstitialUntil = clocks::realTime() + kQuietSecondsAfterVideo;
}

void BillingManager::_doAddCoins(int index) {
    grant(COINS_ADD.at(index));
}

void BillingManager::grant(int coins) {
    GameData::addPlayerCoins(coins);
    GameData::Save();
    coinsGranted().emit();
    for (const char* name : kCoinScreens) {
        // A screen that is not found is skipped.
        if (Object* screen = findObject(name)) screen->sendMessage("addCoins");
    }
}

}  // namespace tennis
