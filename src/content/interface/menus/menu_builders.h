#pragma once

#include "content/interface/widgets.h"

namespace tennis {

class UI_Background;
class UI_GameLoading;
class UI_MainMenu;
class UI_QuitGame;
class UI_Ranking;
class UI_SelectGround;

// The screens that live in the menu scene. Each is added under `screens`; the scene links them to each other.
UI_Background& addMenuBackground(Object& screens);
UI_GameLoading& addCurtain(Object& screens);
UI_MainMenu& addMainMenu(Object& screens, Camera& camera);
UI_QuitGame& addQuitDialog(Object& screens);
UI_SelectGround& addCourtChoice(Object& screens);
UI_Ranking& addRanking(Object& screens);

void buildMatchBackground(Object& root);
void buildCharacterChoice(Object& root);
void buildOpponentChoice(Object& root);
void buildTournamentList(Object& root);
void buildLoadingPicture(Object& root);

void addSpinningBalls(Object& menu, Camera& camera);

// Pieces that several of these screens share.
inline constexpr Vec2 kHeroShape{7.0f / 9, 1};
TexturePtr menuPicture(std::string_view name);
// For a picture that fills much of the screen and is hardly shrunk: it is drawn faster without mip levels.
TexturePtr largePicture(std::string_view path);
TexturePtr courtPicture(int tournament);
MyButton& addNextButton(Object& parent);
// Beside that button, or beside whatever else stands within `roomOnTheRight` of the right edge.
void addHint(Object& parent, std::string text, float roomOnTheRight = 200);
MyButton& addHeaderStoreButton(Object& parent);
MyButton& addArrowButton(Object& parent, std::string name, const Box& around, std::string_view direction);
struct Arrows {
    MyButton& left;
    MyButton& right;
};
Arrows addStripArrows(Object& parent, const Rect& strip);
MyButton& addCardButton(Object& parent, std::string name, const Box& box);
GUITexture& addChosenRing(Object& parent, const Box& card);

struct PortraitCard {
    GUITexture& portrait;
    GUIText& name;
};
inline constexpr float kPortraitCardAspect = 0.76f;
// Fills a card that is already drawn in that box.
PortraitCard addPortrait(Object& card, const Box& box);

}  // namespace tennis
