/*
 * Declares the screen on which a character is picked. A male and a female tab share one card ring,
 * uiChoosePlayerList, and Show is handed the caller together with the two screens that this one
 * works with.
 */
#pragma once

#include <array>

#include "engine/render/texture.h"
#include "ui_toolkit/mono_instance.h"

namespace tennis {

class GUITexture;
class MyButton;
class UI_ChoosePlayerList;
class UI_Select_Player_Creator;
class UI_WorldTour;

// Asks a new player for a character, once.
class UI_ChoosePlayer : public MonoInstance<UI_ChoosePlayer> {
public:
    enum class WhichCall { QuickPlay, WorldTour };

    // Static, so the value outlives any one instance of the screen.
    static inline bool showMale = true;

    Handle<UI_WorldTour> uiWorldTour;
    Handle<UI_Select_Player_Creator> uiSelectPlayer;
    Handle<UI_ChoosePlayerList> uiChoosePlayerList;
    WhichCall whichCall = WhichCall::QuickPlay;
    Handle<MyButton> btBack, btFemale, btMale, btNext, btLeft, btRight;
    Handle<GUITexture> textureMale, textureFemale;
    std::array<TexturePtr, 2> males, females;  // not chosen, chosen

    void Show(WhichCall currentCall, Handle<UI_WorldTour> worldTour, Handle<UI_Select_Player_Creator> selectPlayer);
    void Hide();
    void SetButtonEnable(int enable);

    void onUpdate() override;

private:
    void showTab(bool male);
    void confirm();
};

}  // namespace tennis
