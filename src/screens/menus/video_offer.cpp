/*
 * Keeps the video button in step with the host. The picture depends on the host alone, while
 * clicks also need the screen's consent in videoEnabled_.
 */
#include "screens/menus/video_offer.h"

#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/menus/menu_input.h"
#include "ui_toolkit/gui_texture.h"
#include "ui_toolkit/my_button.h"

namespace tennis {

void VideoOffer::UpdateMovieState() {
    const bool ready = AndroidKelvoInteract::IsKelvoAdsReady();
    guiMovie->m_texture = MovieTextures[ready ? 0 : 1];
    // The regular look at the host must not wake a button that lies under a dialog.
    setButtonsEnabled(ready && videoEnabled_, {btMovie});
}

void VideoOffer::hideVideoUnlessOffered() {
    // This can only hide the button; showing it again is left to the activation of the screen's
    // tree.
    if (!AndroidKelvoInteract::CanShowAdsVersion()) ObjectButton->setTreeActive(false);
}

void VideoOffer::setVideoEnabled(bool enable) {
    videoEnabled_ = enable;
    UpdateMovieState();
}

void VideoOffer::updateVideo() {
    const auto now = static_cast<float>(clocks::realTime());
    // With TimeUpdate at 1, a look at 10.0 seconds is followed by the next at 11.0 or later. A
    // hidden button causes no looks.
    if (ObjectButton->activeInScene() && now - LastUpdateTime >= TimeUpdate) {
        LastUpdateTime = now;
        UpdateMovieState();
    }
    if (btMovie->takeClick()) AndroidKelvoInteract::PlayKelvoAds();
}

}  // namespace tennis
