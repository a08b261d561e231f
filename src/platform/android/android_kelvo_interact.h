#pragma once

#include <memory>

#include "engine/runtime/host_bridge.h"
#include "engine/scene/component.h"

namespace tennis {

// The gateway to the host application. Without a host every operation gives a fixed answer, and the game plays on.
class AndroidKelvoInteract : public Component {
public:
    enum class FeatureViewPosType { MIDDLE, LEFT, RIGHT, MIDDLE_LONG, Bottom_Left };

    static inline Handle<AndroidKelvoInteract> instance;
    static inline float FAKE_LOADING_TIME = 5;  // seconds that the host's launch screen may take
    static inline float launchWaitTime = 0;     // what is left of them when the main menu starts
    static inline bool isWaittingLaunch = true;
    static inline bool isDebugMode = false;  // pretends that there is no host
    static inline bool jc = false;           // the engine's bridge is in use
    static inline std::shared_ptr<HostActivity> currentActivity;

    static bool hasHost() { return currentActivity != nullptr; }  // without one, nothing can be bought
    static void disableFakeLoading();
    static bool isFakeLoadingShowing();
    static void disableFeatureScreen();

    static void showFullScreenSmall();
    static void hideFullScreenSmall();
    static void showFullScreenSmallExit();
    static bool isFullScreenSmallShowing();
    static bool isFullScreenSmallReady();
    static void showFeatureView(FeatureViewPosType type);
    static void hideFeatureView();
    static bool getAdFree();

    static void showMoreGames();
    static void rating();
    static void showUnlockSets();
    static void FAclickNumber(int FAnum);

    static int readCoins();
    static void saveCoins(int coins);

    static void PlayKelvoAds();  // the coins come with the host's message to BillingManager
    static bool IsKelvoAdsReady();
    static bool CanShowAdsVersion();

    // Calls a method whose answer does not matter, if there is a host.
    static void tellHost(std::string_view method, std::optional<int> argument = {});

    void onCreate() override;
    void onDestroy() override;

private:
    static void refreshActivity();
};

}  // namespace tennis
