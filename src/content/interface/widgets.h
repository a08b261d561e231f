#pragma once

#include <array>
#include <string>
#include <string_view>

#include "content/interface/box.h"
#include "content/interface/theme.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"
#include "ui_toolkit/my_button.h"

// The pieces that screens are built from. Each is drawn over those added before it.
//
// A box always says where a widget is on the screen, whatever its parent. A picture, panel or button stands at its
// box's bottom left corner and a label at its alignment point, so the logic can move them in viewport units. Pictures,
// panels and labels may be children of another widget, which they then follow; a button's parent must be a group.
namespace tennis {

class VideoOffer;

Object& addGroup(Object& parent, std::string name);
// Whatever is added to `group` from now on is drawn from this depth upwards.
void setDepth(Object& group, float depth);

// Shows the objects of one layer, and their interface items, over what cameras of lower depth have drawn.
Camera& addInterfaceCamera(Object& holder, int layer, float depth, const Rect& viewport = {0, 0, 1, 1});
// Cards seen through it belong on theme::kListLayer and are laid out in Box::ofCamera(viewport).
Camera& addListCamera(Object& parent, const Rect& viewport);

// One of the pictures in "UI/Common". Plain icons are white, to be tinted.
TexturePtr icon(std::string_view name);

// Stretched over the box. A white tint shows the picture as it is; the texture may be left for the logic to set.
GUITexture& addPicture(Object& parent, std::string name, const Box& box, TexturePtr texture = {}, Color tint = kWhite);
// The largest square in the box.
GUITexture& addIcon(Object& parent, std::string_view name, const Box& box, Color tint = kWhite);
// Its shadow falls outside the box. The logic may change the width of one without a shadow, as for a bar.
GUITexture& addPanel(Object& parent, std::string name, const Box& box, const Surface& surface = theme::kPanel);
// Darkens the whole screen under a dialog, and the views that are drawn over the game with it.
GUITexture& addScreenDim(Object& parent, std::string name, Color colour);
// Another face for the panel or button in that box. It needs the same radius and slant, and has no shadow.
TexturePtr faceTexture(const Box& box, Surface surface);

struct LabelDef {
    std::string text;
    float size = 16;  // design units; smaller when the text given here would not fit the box's width
    std::string_view font = theme::kBold;
    Color color = kWhite;
    Align align = Align::MiddleCenter;
    bool shadow = false;  // for type that stands on a picture
};
GUIText& addLabel(Object& parent, std::string name, const Box& box, const LabelDef& def);

struct ButtonDef {
    std::string caption;
    std::string_view icon;  // left of the caption, or alone in the middle
    theme::ButtonStyle style = theme::kSecondary;
    float textSize = 0;          // 0 suits the button's height
    bool looksDisabled = false;  // darkens while disabled, for a button that is switched off in plain view
};
// While it is pressed it darkens and sinks, with all its children. Its look type is NONE, so the logic may set the
// texture. The caption is its child "caption".
MyButton& addButton(Object& parent, std::string name, const Box& box, const ButtonDef& def);
// A button that draws nothing, to lay over a card.
MyButton& addHitArea(Object& parent, std::string name, const Box& box);

// One of a row of options or tabs.
struct Choice {
    MyButton& button;
    GUITexture& face;
    std::array<TexturePtr, 2> textures;  // not chosen, chosen
};
Choice addChoice(Object& parent, std::string name, const Box& box, ButtonDef def);

// The strip at the top of a menu screen, and what is left under it inside the margins.
Box headerBox();
Box bodyBox();

// The title, after the back button "btBack".
MyButton& addHeader(Object& parent, std::string title);

// The balance at the right end of the header. The whole counter is the button, unless it is given no name.
struct CoinCounter {
    GUIText& amount;
    Handle<MyButton> button;
};
CoinCounter addCoinCounter(Object& parent, std::string buttonName = "btBuyCoin");

// The rewarded video's button "btMovie", left of the balance.
void addVideoOffer(Object& parent, VideoOffer& screen);

// Dims the screen and raises `group` over everything else. The lists of the menu scene are covered too.
void addScrim(Object& group);

// A scrim and a titled panel in the middle of the screen. Add the message and the buttons to `content`.
struct Dialog {
    Object& content;
    Box body;
    Box buttons;  // the row along the foot
};
Dialog addDialog(Object& group, std::string title, Vec2 size = {420, 230});

// Sets the opacity of every item at and below the target, so keep translucency in surfaces and pictures, not in tints.
ValueTrack fadeTrack(std::string target, Curve<float> opacity);
// Moves a group by design units from the origin.
TransformTrack slideTrack(std::string target, const Curve<Vec2>& offset);
// Whenever the group is activated it fades in while it slides home from `from`, in real time.
void addEntrance(Object& group, Vec2 from = {0, -14}, float delaySeconds = 0);

}  // namespace tennis
