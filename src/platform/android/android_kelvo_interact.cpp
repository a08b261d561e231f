/*
 * Passes the game's requests to the host activity by method name and supplies fallback answers
 * when there is none. All calls share currentActivity, which onCreate sets and two of the status
 * queries fetch again before asking. The names are plain strings, so a misspelt one still
 * compiles.
 */
#include "platform/android/android_kelvo_interact.h"

#include "ads/placement/keep_single.h"
#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"

namespace tennis {
namespace {

constexpr int kFramesPerSecond = 60;

// The fallback's type also selects the type expected from the host: 0.0f asks for a float, 0 for
// an int. std::get throws if the answer holds another type.
template <class T>
T askHost(std::string_view method, T withoutHost) {
    const auto& activity = AndroidKelvoInteract::currentActivity;
    return activity ? std::get<T>(activity->call(method, {})) : withoutHost;
}

}  // namespace

void AndroidKelvoInteract::onCreate() {
    clocks::setTargetFrameRate(kFramesPerSecond);
    // A duplicate does not return here, so the setup below runs for it too.
    if (instance) {
        object().destroy();
    } else {
        instance = this;
        object().keepAcrossScenes();
    }

    jc = !isDebugMode;
    currentActivity = jc ? host::currentActivity() : nullptr;
    // The host answers in milliseconds: 2000 leaves 5 - 2 = 3 s.
    launchWaitTime = currentActivity ? FAKE_LOADING_TIME - askHost("internalGetLeftTime", 0.0f) / 1000 : 0;
}

void AndroidKelvoInteract::onDestroy() {
    // A destroyed duplicate must not clear the surviving instance.
    if (instance == this) instance = nullptr;
}

void AndroidKelvoInteract::refreshActivity() {
    // In debug mode jc is false, so the activity stays null.
    if (jc) currentActivity = host::currentActivity();
}

void AndroidKelvoInteract::tellHost(std::string_view method, std::optional<int> argument) {
    if (currentActivity) currentActivity->call(method, argument);
}

void AndroidKelvoInteract::disableFakeLoading() {
    tellHost("internalHideFakeLoading");
}

bool AndroidKelvoInteract::isFakeLoadingShowing() {
    refreshActivity();
    return askHost("isFakeLoadingShowing", true);
}

void AndroidKelvoInteract::disableFeatureScreen() {
    tellHost("internalDisableFeatureScreen");
}

void AndroidKelvoInteract::showFullScreenSmall() {
    tellHost("internalShowFullScreenSmall");
}

void AndroidKelvoInteract::hideFullScreenSmall() {
    tellHost("internalHideFullScreenSmall");
}

void AndroidKelvoInteract::showFullScreenSmallExit() {
    tellHost("internalShowFullScreenExitSmall");
}

bool AndroidKelvoInteract::isFullScreenSmallShowing() {
    refreshActivity();
    return askHost("internalIsFullScreenSmallShowing", false);
}

bool AndroidKelvoInteract::isFullScreenSmallReady() {
    return askHost("internalIsFulScreenSmallReady", false);
}

void AndroidKelvoInteract::showFeatureView(FeatureViewPosType type) {
    // The host receives the enumerator's position, LEFT as 1, so reordering the enum changes the
    // message.
    tellHost("internalShowFeatureView", static_cast<int>(type));
}

void AndroidKelvoInteract::hideFeatureView() {
    tellHost("internalHideFeatureView");
}

bool AndroidKelvoInteract::getAdFree() {
    return askHost("internalGetAdFree", 0) == 1;
}

void AndroidKelvoInteract::showMoreGames() {
    tellHost("internalMoreGames");
}

void AndroidKelvoInteract::rating() {
    tellHost("internalDirectToMarket");
}

void AndroidKelvoInteract::showUnlockSets() {
    tellHost("internalShowUnlockSets");
}

void AndroidKelvoInteract::FAclickNumber(int FAnum) {
    tellHost("internalStatsButton", FAnum);
}

int AndroidKelvoInteract::readCoins() {
    // The stored amount is read even when the host's answer replaces it.
    return askHost("internalGetGoldAmounts",
                   settings::getInt(GameData::PLAYER_SUM_COIN_NAME, GameData::kStartingCoins));
}

void AndroidKelvoInteract::saveCoins(int coins) {
    tellHost("internalSaveGoldAmounts", coins);
    // Saved locally with or without a host, which keeps readCoins' fallback current.
    settings::setInt(GameData::PLAYER_SUM_COIN_NAME, coins);
}

void AndroidKelvoInteract::PlayKelvoAds() {
    if (!currentActivity) return;
    // Set before the call, so anything the call triggers already sees it.
    KeepSingle::isShowReward = true;
    tellHost("playKelvoAds");
}

bool AndroidKelvoInteract::IsKelvoAdsReady() {
    return askHost("KelvoAdsIsReady", false);
}

bool AndroidKelvoInteract::CanShowAdsVersion() {
    return askHost("CanShowAdsVersion", false);
}

}  // namespace tennis
