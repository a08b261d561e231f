/*
 * Raises and drops the menu curtain. Show cancels a fade still in progress and puts each part back
 * to its starting look; Hide plays the fade, and EnableLoading switches the curtain off when the
 * time is up.
 */
#include "screens/menus/ui_game_loading.h"

#include "ads/package/varnel_ads.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/object.h"
#include "platform/android/android_kelvo_interact.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {
namespace {

constexpr float kFirstPartSpeed = 1.2f;
constexpr float kCrossFadeSeconds = 0.1f;

}  // namespace

float UI_GameLoading::ShowSeconds() {
    return AndroidKelvoInteract::getAdFree() || !VarnelAds::AdsEnabled() ? 0 : minShowSeconds;
}

void UI_GameLoading::Show() {
    _hiding = false;
    // A pending EnableLoading would otherwise switch off the curtain just shown.
    stopAllRoutines();
    object().setTreeActive(true);
    disapperTime = parts.front()->require<ClipPlayer>().state(kDisappearClip).length();
    for (const auto& part : parts) {
        // The last fade may still be running, and would take the curtain away again.
        part->require<ClipPlayer>().pose(kDisappearClip, 0);
        part->require<GUITexture>().m_Color.a = GUITexture::kNeutralTint.a;
    }
}

void UI_GameLoading::Hide() {
    _hiding = true;
    // At 1.2 times the speed, a clip of 1.2 seconds ends after 1 second. The wait below still
    // lasts the full 1.2, which leaves the other parts time to finish.
    parts.front()->require<ClipPlayer>().state(kDisappearClip).speed = kFirstPartSpeed;
    for (const auto& part : parts) {
        part->require<ClipPlayer>().crossFade(kDisappearClip, kCrossFadeSeconds);
    }
    startRoutine(EnableLoading(disapperTime));
}

Routine UI_GameLoading::EnableLoading(float time) {
    co_await GameSeconds{time};
    object().setTreeActive(false);
}

}  // namespace tennis
