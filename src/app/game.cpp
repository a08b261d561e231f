#include "app/game.h"

#include "ads/package/mobile_ads_backend.h"
#include "analytics/app_analytics_collector.h"
#include "content/registry/register_content.h"
#include "core/global_culture_bootstrap.h"
#include "desktop/ad_sdk/desktop_ad_sdk.h"
#include "desktop/host/desktop_host.h"
#include "engine/scene/scene.h"

namespace tennis {
namespace {

RuntimeOptions asTennisTour(RuntimeOptions options) {
    options.application = {.title = "Tennis Tour", .id = "games.tennistour.desktop", .version = TENNIS_VERSION};
    return options;
}

}  // namespace

Game::Game(const GameOptions& options) : Runtime(asTennisTour(options.runtime)) {
    registerContent();
    addStartupHook(MobileAdsBackend::RegisterOnSubsystemRegistration);
    addStartupHook(GlobalCultureBootstrap::InitCulture);
    addStartupHook(MobileAdsBackend::RegisterBeforeSceneLoad);
    if (options.beforeFirstScene) addStartupHook(options.beforeFirstScene);

    describeDesktopPlatform();
    AdSdk::install(std::make_shared<DesktopAdSdk>());
    if (!options.noHost) host::setActivity(std::make_shared<DesktopHost>(options.adFree));
    AppAnalyticsCollector::Url = options.analyticsUrl;

    start(options.firstScene);
}

}  // namespace tennis
