/*
 * Answers the calls that the game would make to a phone's host activity. call() looks a method up
 * by its exact name, first among the questions in answer() and then among the actions in
 * perform(). Actions change the flags, the settings or the HostViews object, and the sheets for
 * purchases and videos report back by messages posted to the billing object. Being free of
 * adverts, whether for this run or by a stored purchase, is consulted afresh each time.
 */
#include "desktop/host/desktop_host.h"

#include <cstdlib>
#include <stdexcept>

#include "core/coin_text.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "platform/android/billing_manager.h"

namespace tennis {
namespace {

constexpr std::string_view kAdFreeKey = "desktop_host_ad_free";
constexpr std::string_view kGoldKey = "desktop_host_gold_amounts";
constexpr float kLaunchMilliseconds = 5000;  // the whole allowance, so that the main menu waits for nothing
constexpr float kVideoSeconds = 5;
constexpr int kApiLevel = 34;

void sendToGame(std::string message, std::string_view text = {}) {
    host::postMessage(std::string(BillingManager::kObjectName), std::move(message), std::string(text));
}

// The outcome goes first and the general end second, for a skipped video as well as a finished
// one. The message is captured by value because the sheet calls this long after playVideo() has
// returned.
std::function<void()> videoEnding(std::string message) {
    return [message] {
        sendToGame(message);
        sendToGame("onRewardVideoEnded");
    };
}

// The "GB" of "en_GB.UTF-8"; empty when the locale names no country.
std::string localeCountry() {
    // The first variable that is set and not empty decides, even if it names no country: with
    // LC_ALL as "C" and LANG as "en_GB.UTF-8" the result is empty.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const std::size_t underscore = locale.find('_');
        return underscore == std::string_view::npos ? "" : std::string(locale.substr(underscore + 1, 2));
    }
    return "";
}

}  // namespace

// The views live on an object kept across scenes, so an open sheet or banner is not lost when the
// game changes scene.
DesktopHost::DesktopHost(bool adFree) : adFreeForThisRun_(adFree) {
    Object& object = createObject("DesktopHost");
    object.keepAcrossScenes();
    views_ = object.add<HostViews>();
}

HostValue DesktopHost::call(std::string_view method, std::optional<int> argument) {
    // A question is settled here and never reaches perform(). An action returns an empty
    // HostValue, and a name that neither knows throws, so a misspelt method shows up at once.
    if (auto value = answer(method)) return *value;
    if (!perform(method, argument)) throw std::invalid_argument(fmt::format("the host has no method \"{}\"", method));
    return {};
}

// An empty optional means that the method is not a question; an answer of false or 0 is still an
// answer. The names are matched letter by letter, odd spellings included, so they have to stay as
// the game sends them.
std::optional<HostValue> DesktopHost::answer(std::string_view method) const {
    if (method == "internalGetLeftTime") return kLaunchMilliseconds;
    if (method == "isFakeLoadingShowing") return launchScreenShowing_;
    if (method == "internalIsFullScreenSmallShowing") return views_->showsSmallAdvert;
    if (method == "internalIsFulScreenSmallReady") return !isAdFree();
    if (method == "internalGetAdFree") return isAdFree() ? 1 : 0;
    if (method == "internalGetGoldAmounts") return settings::getInt(kGoldKey);
    if (method == "KelvoAdsIsReady" || method == "CanShowAdsVersion") return true;
    return std::nullopt;
}

bool DesktopHost::perform(std::string_view method, std::optional<int> argument) {
    HostViews& views = *views_;
    if (method == "internalHideFakeLoading") {
        launchScreenShowing_ = false;
    } else if (method == "internalShowFullScreenSmall" || method == "internalShowFullScreenExitSmall") {
        // Assigned rather than just set, so a request made while adverts are off also clears the
        // flag.
        views.showsSmallAdvert = !isAdFree();
    } else if (method == "internalHideFullScreenSmall") {
        views.showsSmallAdvert = false;
    } else if (method == "internalShowFeatureView") {
        // Methods that need an argument read it with value(), which throws
        // std::bad_optional_access if it is absent. Here that happens only while adverts are
        // allowed.
        if (!isAdFree()) views.showBanner(static_cast<AndroidKelvoInteract::FeatureViewPosType>(argument.value()));
    } else if (method == "internalHideFeatureView" || method == "internalDisableFeatureScreen") {
        views.banner.reset();
    } else if (method == "internalMoreGames") {
        views.showNotice("On a phone, a page of more games opens now.");
    } else if (method == "internalDirectToMarket") {
        views.showNotice("Thank you! On a phone, the store page opens now.");
    } else if (method == "internalShowUnlockSets") {
        views.showNotice("Locked: reach a final to unlock the next one.");
    } else if (method == "internalSaveGoldAmounts") {
        settings::setInt(kGoldKey, argument.value());
    } else if (method == "purchase") {
        offerPurchase(argument.value());
    } else if (method == "playKelvoAds") {
        playVideo();
    } else if (method == "internalStatsButton") {
        logInfo("[DesktopHost] button {} was pressed", argument.value());
    } else if (method == "internalStartBilling" || method == "internalEndBilling") {
        logInfo("[DesktopHost] {}: purchases here are tests", method);
    } else {
        return false;
    }
    return true;
}

bool DesktopHost::isAdFree() const {
    // The first flag lasts for this run and is not saved; the setting is written by a confirmed
    // purchase and counts only when it is exactly 1.
    return adFreeForThisRun_ || settings::getInt(kAdFreeKey) == 1;
}

void DesktopHost::offerPurchase(int product) {
    // The game flushes when it grants the coins, later in the same tick, and so stores both together.
    const auto confirm = [product] {
        // Written before the message goes out, so the setting is already in place when the game
        // handles the purchase.
        settings::setInt(kAdFreeKey, 1);
        sendToGame("onPurcaseSuccess", BillingManager::GOODS_ID.at(product));
    };
    // Cancel comes first because the Back button takes the first choice. Its action is a function
    // that does nothing, not an empty one, since HostSheet::handle() returns an empty function
    // when nothing was chosen.
    views_->openSheet({
        .title = "TEST PURCHASE",
        .headline = fmt::format("Coin pack for ${}", BillingManager::GOODS_PRICE.at(product)),
        .explanation =
            "This is a test purchase and charges no money.\nConfirming adds the coins and removes the adverts.",
        .choices = {{.name = "btHostCancel", .caption = "Cancel", .act = [] {}},
                    {.name = "btHostConfirm", .caption = "Confirm", .isMain = true, .act = confirm}},
    });
}

// Ends in one of two ways: the button, or Back, reports a skip, and playing to the end reports a
// finish. The host adds no coins itself; it only sends the message. The callback captures this
// host, which must outlive the sheet.
void DesktopHost::playVideo() {
    views_->openSheet({
        .title = "TEST VIDEO",
        .headline = "Your reward is on its way",
        .explanation = fmt::format("On a phone a short video would play here.\nWait for its end to get {} coins.",
                                   coinText(BillingManager::kVideoRewardCoins)),
        .choices = {{.name = "btHostSkip",
                     .caption = "Skip without the reward",
                     .act = videoEnding("KelvoPlayerSkip")}},
        .playSeconds = kVideoSeconds,
        .onPlayed =
            [this] {
                // videoEnding() only makes the function, so the second pair of brackets is what
                // sends the messages.
                videoEnding("KelvoPlayerdFinished")();
                views_->showNotice(
                    fmt::format("Video watched: {} coins added.", coinText(BillingManager::kVideoRewardCoins)));
            },
    });
}

void describeDesktopPlatform() {
    // The keys follow Android's class and member names, through which the values are looked up.
    host::setPlatformValue("android.os.Build$VERSION", "SDK_INT", kApiLevel);
    host::setPlatformValue("java.util.Locale", "getDefault.getCountry", localeCountry());
}

}  // namespace tennis
