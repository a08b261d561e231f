#include "content/interface/item_tracks.h"
#include "content/interface/match/match_screens.h"
#include "content/interface/widgets.h"
#include "screens/match/trainning_ui.h"
#include "screens/match/tranning_ani.h"

namespace tennis {
namespace {

constexpr float kTapSeconds = 1.3f;
constexpr Surface kCaption{
    .top = rgb(0x10275a, 0.92f), .bottom = rgb(0x081536, 0.92f), .rim = rgb(0x8fb8ff, 0.45f), .radius = theme::kRound};

// A flick as the moving finger draws it. The places are on the design screen, and stretch as the finger's path does.
struct FlickHint {
    std::string name;
    Rect arrow;
    Vec2 start;
    std::string_view direction;
};

GUITexture& addHand(Object& parent, Vec2 fingertip) {
    return addPicture(parent, "hand", Box::around(fingertip, {64, 80}).moved({8, -34}),
                      loadTexture("UI/Training/hand"));
}

void addCaption(Object& hint, Vec2 centre, float width, std::string text) {
    const Box box = Box::around(centre, {width, 28});
    addPanel(hint, "captionPlate", box, kCaption);
    addLabel(hint, "caption", box.inset(12, 0), {.text = std::move(text), .size = 13});
}

void addInstructionBar(Object& root, Trainning_UI& overlay) {
    const Box bar = Box::screen().top(44, 8).inset(12, 0);
    overlay.objectBackground = addPanel(root, "objectBackground", bar, theme::kPanel.rounded(10));
    const Box tag = bar.left(104, 10).inset(0, 9);
    Object& background = overlay.objectBackground->object();
    addPanel(background, "tag", tag, theme::flat(theme::kBallYellow).slanted(6));
    addLabel(background, "tagText", tag,
             {.text = "TRAINING", .size = 15, .font = theme::kDisplay, .color = theme::kInk});
    overlay.showWords =
        addLabel(root, "showWords", bar.trimmed(128, 0, 0, 0), {.size = 17, .align = Align::MiddleLeft});
}

void addTapHint(Object& root, Trainning_UI& overlay, Tranning_Ani& clips) {
    constexpr Vec2 spot{620, 235};
    Object& hint = addGroup(root, "objectTouch");
    const Box ringBox = Box::around(spot, {96, 96});
    GUITexture& ring = addPicture(hint, "ring", ringBox, loadTexture("UI/Training/ring"));
    addClip(ring, {.name = std::string(Tranning_Ani::AniName[2]),
                   .length = kTapSeconds,
                   .values = {zoomTrack(ringBox, {{0.3f, 0.15f, Ease::Out}, {1.1f, 1}}),
                              fadeTrack("", {{0.28f, 0}, {0.32f, 1}, {0.7f, 1}, {1.15f, 0}})}});
    GUITexture& hand = addHand(hint, spot);
    addClip(hand,
            {.name = std::string(Tranning_Ani::AniName[1]),
             .length = kTapSeconds,
             .values = {shiftTrack({0.5f, -1}, {{0, 14, Ease::In}, {0.3f, 0}, {0.55f, 0, Ease::InOut}, {1, 14}})}});
    addCaption(hint, spot - Vec2(0, 108), 128, "Tap or click");
    overlay.objectTouch = hint;
    clips.objectTouch = hand.object();
    clips.objectRing = ring.object();
}

// Gives the finger, whose parent is the whole hint.
Object& addFlickHint(Object& root, const FlickHint& flick) {
    Object& hint = addGroup(root, flick.name);
    const auto& [x, y, width, height] = flick.arrow;
    addPicture(hint, "arrow", Box::stretched(x, y, width, height), loadTexture("UI/Training/" + flick.name));
    addCaption(hint, {620, 76}, 236, "Press, swipe " + std::string(flick.direction) + ", then let go");
    return addHand(hint, flick.start).object();
}

}  // namespace

void buildTrainingOverlay(Object& root) {
    auto& overlay = root.add<Trainning_UI>();
    auto& clips = root.add<Tranning_Ani>();
    addInstructionBar(root, overlay);
    addTapHint(root, overlay, clips);

    overlay.objectFingerUp_serve = addFlickHint(root, {"flick_serve", {556, 156, 128, 125}, {660, 180}, "up"});
    overlay.objectFingerUp_Hit = addFlickHint(root, {"flick_flat", {536, 156, 168, 120}, {560, 180}, "up"});
    overlay.objectFingerDown = addFlickHint(root, {"flick_slice", {596, 156, 48, 168}, {620, 300}, "down"});
    overlay.objectMoveUp_serve = clips.objectMoveUp = overlay.objectFingerUp_serve->parent();
    overlay.objectMoveUp_hit = overlay.objectFingerUp_Hit->parent();
    overlay.objectMoveDown = clips.objectMoveDown = overlay.objectFingerDown->parent();
}

}  // namespace tennis
