/*
 * Builds the training overlay under one root object. The root gets its two components first, and
 * each helper then adds pictures below it and returns or stores the objects which those components
 * need. A tag and a line of instruction are joined by one tap hint and three flick hints, each in
 * a group of its own, so that a hint can be shown or hidden as a whole. Places are in design
 * units, with y growing upwards.
 */
#include "content/interface/item_tracks.h"
#include "content/interface/match/match_screens.h"
#include "content/interface/widgets.h"
#include "screens/match/trainning_ui.h"
#include "screens/match/tranning_ani.h"

namespace tennis {
namespace {

// The ring's clip and the hand's clip share this length, so they stay in step when started
// together and repeated. Their last keys, at 1.15 and 1 seconds, have to stay within it.
constexpr float kTapSeconds = 1.3f;
constexpr Surface kCaption{
    .top = rgb(0x10275a, 0.92f), .bottom = rgb(0x081536, 0.92f), .rim = rgb(0x8fb8ff, 0.45f), .radius = theme::kRound};

constexpr Surface kInstruction{
    .top = rgb(0x1b3a7e), .bottom = rgb(0x0b1c47), .rim = theme::kBallYellow, .rimWidth = 2, .radius = 12};

// Keeps a plate as wide as its label's line, and out of sight while there is none.
struct FitsText : Component {
    // Has to be set before the first late update, which reads it unchecked.
    Handle<GUIText> label;

    void onLateUpdate() override {
        auto& plate = object().require<GUITexture>();
        plate.setEnabled(!label->m_Text.empty());
        const float width = std::round(measureText(label->m_Text, {.font = label->m_Font}).x + 44 * pixelsPerUnit());
        plate.m_PixelInset.x = -std::round(width / 2);
        plate.m_PixelInset.width = width;
    }
};

// A flick as the moving finger draws it. The places are on the design screen, and stretch as the finger's path does.
struct FlickHint {
    // Names both the hint's object and its picture under UI/Training, so the two have to be
    // renamed together.
    std::string name;
    Rect arrow;
    Vec2 start;
    std::string_view direction;
};

// The picture's centre lies 8 right of the fingertip and 34 below it. In a box of 64 by 80, that
// puts the fingertip 24 from the left edge and 6 from the top.
GUITexture& addHand(Object& parent, Vec2 fingertip) {
    return addPicture(parent, "hand", Box::around(fingertip, {64, 80}).moved({8, -34}),
                      loadTexture("UI/Training/hand"));
}

void addCaption(Object& hint, Vec2 centre, float width, std::string text) {
    const Box box = Box::around(centre, {width, 28});
    addPanel(hint, "captionPlate", box, kCaption);
    addLabel(hint, "caption", box.inset(12, 0), {.text = std::move(text), .size = 13});
}

GUITexture& addTag(Object& root) {
    const Box box = Box::screen().place(Align::UpperLeft, {124, 32}, {12, -12});
    GUITexture& tag = addPanel(root, "objectBackground", box, theme::kYellow.slanted(7));
    addLabel(tag.object(), "caption", box,
             {.text = "TRAINING", .size = 17, .font = theme::kDisplay, .color = theme::kInk});
    return tag;
}

// Along the foot like a subtitle, so that the walk-on, both players and the ball's whole way stay in view.
GUIText& addInstruction(Object& root) {
    const Box box = Box::around({400, 25}, {760, 38});
    GUIText& words = addLabel(root, "showWords", box, {.size = 19});
    Object& plate = addPanel(words.object(), "plate", box, kInstruction).object();
    plate.add<FitsText>().label = words;
    // The plate is a child, so its depth adds to that of the words. With the words at 5 and the
    // plate at 1, the plate lies at 6 in all; after the swap it still does, but the words lie at
    // 1.
    std::swap(plate.localPosition.z, words.object().localPosition.z);
    return words;
}

void addTapHint(Object& root, Trainning_UI& overlay, Tranning_Ani& clips) {
    constexpr Vec2 spot{640, 186};
    Object& hint = addGroup(root, "objectTouch");
    const Box ringBox = Box::around(spot, {96, 96});
    GUITexture& ring = addPicture(hint, "ring", ringBox, loadTexture("UI/Training/ring"));
    // The ring starts to show as the hand lands, at about 0.3 seconds, then grows to full size by
    // 1.1 while it fades. The clip names come from Tranning_Ani's table, so the indices here
    // depend on its order.
    addClip(ring, {.name = std::string(Tranning_Ani::AniName[2]),
                   .length = kTapSeconds,
                   .values = {zoomTrack(ringBox, {{0.3f, 0.15f, Ease::Out}, {1.1f, 1}}),
                              fadeTrack("", {{0.28f, 0}, {0.32f, 1}, {0.7f, 1}, {1.15f, 0}})}});
    GUITexture& hand = addHand(hint, spot);
    // The shift is 14 at both the first and the last key, so a repeat starts without a jump. The
    // finger rests on the spot from 0.3 to 0.55 seconds.
    addClip(hand,
            {.name = std::string(Tranning_Ani::AniName[1]),
             .length = kTapSeconds,
             .values = {shiftTrack({0.5f, -1}, {{0, 14, Ease::In}, {0.3f, 0}, {0.55f, 0, Ease::InOut}, {1, 14}})}});
    // The caption's centre comes to 186 - 118 = 68, the same height as in the flick hints.
    addCaption(hint, spot - Vec2(0, 118), 128, "Tap or click");
    overlay.objectTouch = hint;
    clips.objectTouch = hand.object();
    clips.objectRing = ring.object();
}

// Gives the finger, whose parent is the whole hint.
Object& addFlickHint(Object& root, const FlickHint& flick) {
    Object& hint = addGroup(root, flick.name);
    const auto& [x, y, width, height] = flick.arrow;
    addPicture(hint, "arrow", Box::stretched(x, y, width, height), loadTexture("UI/Training/" + flick.name));
    addCaption(hint, {650, 68}, 236, "Press, swipe " + std::string(flick.direction) + ", then let go");
    // The hand has to stay a direct child of the hint, because the caller finds the hint through
    // the hand's parent.
    return addHand(hint, flick.start).object();
}

}  // namespace

void buildTrainingOverlay(Object& root) {
    auto& overlay = root.add<Trainning_UI>();
    auto& clips = root.add<Tranning_Ani>();
    overlay.objectBackground = addTag(root);
    overlay.showWords = addInstruction(root);
    addTapHint(root, overlay, clips);

    // Each finger starts 24 units inside the tail of its arrow. Here the arrow's foot is at 116
    // and the finger at 140; the downward arrow reaches from 136 to 304 and its finger starts at
    // 280.
    overlay.objectFingerUp_serve = addFlickHint(root, {"flick_serve", {586, 116, 128, 125}, {690, 140}, "up"});
    overlay.objectFingerUp_Hit = addFlickHint(root, {"flick_flat", {556, 126, 168, 120}, {580, 150}, "up"});
    overlay.objectFingerDown = addFlickHint(root, {"flick_slice", {626, 136, 48, 168}, {650, 280}, "down"});
    // These lines read the fingers stored just above, so they have to come after them.
    overlay.objectMoveUp_serve = clips.objectMoveUp = overlay.objectFingerUp_serve->parent();
    overlay.objectMoveUp_hit = overlay.objectFingerUp_Hit->parent();
    overlay.objectMoveDown = clips.objectMoveDown = overlay.objectFingerDown->parent();
}

}  // namespace tennis
