#include "content/ads/ad_content.h"

#include <array>

#include "ads/package/immersive_ad_anchor.h"
#include "ads/package/immersive_ad_inventory.h"
#include "ads/package/immersive_in_game_ad_mgr.h"
#include "ads/placement/ads_bootstrap.h"
#include "ads/placement/immersive_ad_distance_trigger.h"
#include "ads/placement/immersive_ad_slot_registrant.h"
#include "ads/placement/immersive_ad_slot_router.h"
#include "ads/placement/keep_single.h"
#include "analytics/immersive_ad_analytics_custom.h"
#include "content/ads/interstitial_panel.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_events.h"
#include "engine/render/camera.h"

namespace tennis {
namespace {

using enum ImmersiveAdAspectRatioPreset;

constexpr const char* kBoardAdName = "scene_board";
// Far enough in front of the painted face not to flicker through it from the other end of the court.
constexpr float kBoardClearance = 0.03f;
constexpr float kHideBeyondReach = 10;  // metres

// Lengths are design units. Screens move the hosts of "ui", "banner" and "loading" for themselves.
struct OverlayPlace {
    std::string_view name;  // after "overlay_" and "Host_"
    ImmersiveAdAspectRatioPreset aspect;
    float width;
    Vec2 anchor{0.5f};  // the host's point of the screen
    Vec2 pivot{0.5f};   // the advert's point that hangs there
    Vec2 offset{0};
};

constexpr std::array kOverlays{
    OverlayPlace{.name = "ui", .aspect = Ratio16x5, .width = 180},
    OverlayPlace{.name = "banner", .aspect = Ratio97x25, .width = 198},
    OverlayPlace{.name = "big", .aspect = Ratio6x5, .width = 300},
    OverlayPlace{.name = "loading", .aspect = Ratio19x10, .width = 198},
    OverlayPlace{.name = "mid", .aspect = Ratio32x5, .width = 224, .anchor{0.5f, 0}, .pivot{0.5f, 0}, .offset{0, 6}},
    OverlayPlace{.name = "playgame", .aspect = Ratio32x5, .width = 166, .anchor{1, 1}, .pivot{1, 1}, .offset{-84, -5}},
    OverlayPlace{.name = "result", .aspect = Ratio16x5, .width = 180, .anchor{0, 0}, .pivot{0, 0}},
    // Last, so that its backdrop covers the others. The panel works its size out.
    OverlayPlace{.name = "interstitial", .aspect = Ratio19x10, .width = 300},
};

ImmersiveAdConfig adConfig(const std::string& adName, ImmersiveAdType type, ImmersiveAdAspectRatioPreset aspect) {
    return {.adName = adName, .adType = type, .adUnitId = "tennis-tour/" + adName, .aspectRatios = {aspect}};
}

ImmersiveOverlayMgr::OverlaySlot addOverlaySlot(Object& canvas, const OverlayPlace& place) {
    auto& host = canvas.addChild("Host_" + std::string(place.name)).add<LayoutRect>();
    host.stretch(place.anchor, place.anchor);
    return {.adName = "overlay_" + std::string(place.name),
            .host = host,
            .adPivot = place.pivot,
            .adAnchoredPosition = Vec3(place.offset, 0),
            .adScale = ImmersiveOverlayMgr::ScaleForTargetSize(place.width)};
}

void buildAdsBootstrap(Object& root) {
    auto& host = root.add<KeepSingle>();
    root.add<AdsBootstrap>();
    root.add<ImmersiveInGameAdMgr>();
    auto& inventory = root.add<ImmersiveAdInventory>();
    auto& overlays = root.add<ImmersiveOverlayMgr>();
    root.add<ImmersiveAdAnalyticsCustom>();

    Object& canvas = root.addChild("AdCanvas");
    canvas.add<Canvas>();
    canvas.add<CanvasEvents>();
    for (const OverlayPlace& place : kOverlays) {
        const auto& slot = overlays.slots.emplace_back(addOverlaySlot(canvas, place));
        inventory.ads.push_back(adConfig(slot.adName, ImmersiveAdType::UI_UGUI, place.aspect));
    }
    inventory.ads.push_back(adConfig(kBoardAdName, ImmersiveAdType::SCENE_3D, Ratio16x5));

    host.playGame_RectTransform = overlays.firstHostOf("overlay_playgame");
    host.interstitialPanel = addInterstitialPanel(*overlays.firstHostOf("overlay_interstitial"));
}

}  // namespace

void registerAdContent() {
    registerTemplate("ImmersiveAds/AdsBootstrap", buildAdsBootstrap);
}

void addAdBoard(Object& board, float faceWidthMetres, float reachMetres) {
    // On a child, because the router moves the anchor's object and the board itself has to stay.
    Object& face = board.addChild(board.name + "_anchor");
    auto& anchor = face.add<ImmersiveAdAnchor>();
    anchor.adName = kBoardAdName;
    anchor.adScale = faceWidthMetres;
    anchor.adLocalPosition = {0, 0, -kBoardClearance};
    anchor.takeOnEnable = false;

    auto& trigger = face.add<ImmersiveAdDistanceTrigger>();
    trigger.showDistance = reachMetres;
    trigger.hideDistance = reachMetres + kHideBeyondReach;
    face.add<ImmersiveAdSlotRegistrant>();
}

void addAdRouter(SceneBuilder& scene, Camera& camera) {
    scene.add("AdRouter").add<ImmersiveAdSlotRouter>().viewCamera = camera;
}

}  // namespace tennis
