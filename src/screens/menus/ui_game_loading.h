#pragma once

#include <array>

#include "engine/scene/component.h"
#include "screens/menus/loading_overlay.h"

namespace tennis {

// The curtain of the menu scene: screens are made behind it, and it covers the menus while a match is about to load.
class UI_GameLoading : public Component, public LoadingOverlay {
public:
    static constexpr std::string_view kDisappearClip = "LoadingDisappear";
    static constexpr int kPartCount = 11;

    static inline float disapperTime = 0;  // the length of the fade, known from the first showing on
    static inline float minShowSeconds = 2;

    std::array<Handle<Object>, kPartCount> parts;  // each with a texture item and the fade

    // How long a wait lasts. It exists to show an advert, so without adverts there is none.
    static float ShowSeconds();

    void Show();
    void Hide();
    Routine EnableLoading(float time);

    void onUpdate() override { updateOverlay(!_hiding); }
    void onDisable() override { closeOverlay(); }

private:
    bool _hiding = false;
};

}  // namespace tennis
