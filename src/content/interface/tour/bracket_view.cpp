#include "content/interface/tour/bracket_view.h"

#include <array>

#include "content/interface/item_tracks.h"
#include "content/interface/tour/bracket_tag.h"
#include "content/interface/widgets.h"
#include "screens/menus/bracket_layout.h"
#include "screens/menus/ui_process_show.h"
#include "screens/menus/ui_tour_info_change_texture.h"

namespace tennis {
namespace {

constexpr int kBracketLayer = 23;
constexpr float kCameraDepth = 5;
constexpr std::array kRoundNames{"R32", "R16", "QF", "SF", "FINAL"};

// Design units.
constexpr float kLineWidth = 1.7f;
constexpr std::array kSlotHeights{2.0f, 6.0f, 9.0f, 12.0f, 15.0f};  // by round
constexpr float kBallSize = 17;

// The camera's viewport units.
constexpr float kLeftEdge = 0.068f;
constexpr float kRightEdge = 0.237f;
constexpr float kMiddle = bracket::kRows1[0];
constexpr float kPitch = 0.025f;  // from one of the last sixteen to the next
constexpr float kSlotMargin = 0.005f;

float leftOf(std::size_t round) {
    return round == 0 ? kLeftEdge : bracket::kTurns[round - 1];
}

// Half the pitch comes to whole pixels, so that all the lines of a round can be equally far apart.
Rect viewportFor(const Box& box, std::size_t firstRound) {
    const Vec2 size{std::round(box.pixels.width / (kRightEdge - leftOf(firstRound))),
                    std::floor(box.pixels.height / 31) / (kPitch / 2)};
    const Vec2 corner = glm::round(box.point(Align::MiddleRight) - Vec2(kRightEdge, kMiddle) * size) / box.frame;
    return {corner.x, corner.y, size.x / box.frame.x, size.y / box.frame.y};
}

// Widens the view when the Grand Slam's column is hidden, so that the rest fills the panel.
struct FillsPanel : Component {
    Handle<UI_ProcessShow> show;
    Box box;

    void onLateUpdate() override {
        object().require<Camera>().viewport = viewportFor(box, show->firstHorizontal->activeSelf() ? 0 : 1);
    }
};

// In pixels. The ball's table of rows is within a pixel or two of this, but too uneven to draw lines by.
float rowHeight(const Box& view, std::size_t round, std::size_t row) {
    if (round == bracket::kTurns.size()) return std::round(kMiddle * view.frame.y);
    const float halfPitch = kPitch / 2 * view.frame.y;
    const float fromJoint = std::round(round == 0 ? halfPitch / 3 : halfPitch * static_cast<float>(1 << (round - 1)));
    return rowHeight(view, round + 1, row / 2) + (row % 2 == 0 ? fromJoint : -fromJoint);
}

float wholePixels(float units) {
    return std::round(units * pixelsPerUnit());
}

// Where a strip lies in the view's pixels.
Rect stripRect(const Box& view, float left, float right, const Rect& pixels) {
    const float width = (right - left) * view.frame.x + pixels.width;
    return {(left + right) / 2 * view.frame.x - width / 2, pixels.y, width, pixels.height};
}

// It stretches with the view from `left` to `right`, and keeps the size of `pixels` on top of that.
GUITexture& addStrip(Object& parent, std::string name, const Box& view, float left, float right, const Rect& pixels) {
    GUITexture& strip = addPicture(parent, std::move(name), {pixels, view.frame});
    strip.object().localPosition.x = (left + right) / 2;
    strip.object().localScale.x = right - left;
    return strip;
}

// A strip that the player's tag must not cover.
GUITexture& addMark(Object& parent, std::string name, const Box& view, float left, float right, const Rect& pixels,
                    BracketOutline& outline) {
    outline.covered.push_back(stripRect(view, left, right, pixels));
    return addStrip(parent, std::move(name), view, left, right, pixels);
}

TexturePtr plainTexture(Color colour) {
    return Texture::fromImage("Bracket", Image(1, 1, colour));
}

UI_TourInfoChangeTexture& addColumn(Object& parent, std::string name) {
    auto& column = addGroup(parent, std::move(name)).add<UI_TourInfoChangeTexture>();
    column.textureBlack = plainTexture(rgb(0x41659f));
    column.textureRed = plainTexture(theme::kSky);
    return column;
}

// A shaded lane with the round's name at its head, high enough above the first round's top line to leave the player's
// tag room under it.
void addLane(Object& column, const Box& view, std::size_t round, BracketOutline& outline) {
    const float left = leftOf(round) + kSlotMargin / 2;
    const float right = bracket::kTurns[round] - kSlotMargin / 2;
    const float foot = rowHeight(view, 1, 15) - wholePixels(12);
    const float neck = rowHeight(view, 0, 0) + wholePixels(12);
    const float head = wholePixels(18);
    addStrip(column, "lane", view, left, right, {0, foot, 0, neck - foot}).m_texture =
        plainTexture(rgb(0x040c24, 0.3f));
    addMark(column, "head", view, left, right, {0, neck, 0, head}, outline).m_texture =
        plainTexture(rgb(0x040c24, 0.6f));
    addLabel(column, "round", {{left * view.frame.x, neck, (right - left) * view.frame.x, head}, view.frame},
             {.text = kRoundNames[round], .size = 11, .color = theme::kMist});
}

UI_TourInfoChangeTexture& addBars(Object& parent, const Box& view, std::size_t round, BracketOutline& outline) {
    UI_TourInfoChangeTexture& column = addColumn(parent, "bars");
    const bool isChampion = round == bracket::kTurns.size();
    const float left = leftOf(round) + kSlotMargin;
    const float right = isChampion ? kRightEdge : bracket::kTurns[round];
    const float line = wholePixels(kLineWidth);
    if (!isChampion) addLane(column.object(), view, round, outline);
    for (std::size_t row = 0; row < bracket::kRows[round].size(); ++row) {
        const float y = rowHeight(view, round, row) - std::floor(line / 2);
        column.guiRes.push_back(addMark(column.object(), "line", view, left, right, {0, y, line, line}, outline));
        if (isChampion) continue;
        const float swell = std::floor((wholePixels(kSlotHeights[round]) - line) / 2);
        const Rect slot{0, y - swell, 0, line + 2 * swell};
        column.guiRes.push_back(addMark(column.object(), "slot", view, left, right - kSlotMargin, slot, outline));
        outline.slots[round].push_back(stripRect(view, left, right, {0, slot.y, line, slot.height}));
    }
    return column;
}

UI_TourInfoChangeTexture& addConnectors(Object& parent, const Box& view, std::size_t round, BracketOutline& outline) {
    UI_TourInfoChangeTexture& column = addColumn(parent, "connectors");
    const float x = bracket::kTurns[round];
    const float line = wholePixels(kLineWidth);
    for (std::size_t row = 0; row < bracket::kRows[round].size(); row += 2) {
        const float lower = rowHeight(view, round, row + 1);
        const Rect pixels{0, lower - std::floor(line / 2), line, rowHeight(view, round, row) - lower + line};
        column.guiRes.push_back(addMark(column.object(), "line", view, x, x, pixels, outline));
        const Rect onwards{0, rowHeight(view, round + 1, row / 2) - std::floor(line / 2), line, line};
        column.guiRes.push_back(addMark(column.object(), "line", view, x, x + kSlotMargin, onwards, outline));
    }
    return column;
}

void addMarker(UI_ProcessShow& show, const Box& view) {
    Object& marker = addGroup(show.object(), "Marker");
    marker.localScale = Vec3(0);  // its parts then keep their distances, however wide the view
    const Box spot = view.part(0, 0, 0, 0);
    GUITexture& glow = addIcon(marker, "glow", spot.centred({56, 56}), theme::kBallYellow);
    addClip(glow, {.name = "tennis",
                   .length = 1.1f,
                   .values = {fadeTrack("", {{0, 1, Ease::InOut}, {0.55f, 0.2f, Ease::InOut}, {1.1f, 1}})}});
    addIcon(marker, "ball", spot.centred(Vec2(kBallSize)));
    show.transformTennis = marker;
    show.objectTennis = glow.object();
}

}  // namespace

UI_ProcessShow& addBracket(Object& parent, const Box& box) {
    const Rect viewport = viewportFor(box, 0);
    Camera& camera = addInterfaceCamera(parent.addChild("BracketCamera"), kBracketLayer, kCameraDepth, viewport);
    const Box view = Box::ofCamera(viewport);
    Object& group = addGroup(parent, "Bracket");
    group.layer = kBracketLayer;

    auto& show = group.add<UI_ProcessShow>();
    auto& fit = camera.object().add<FillsPanel>();
    fit.show = show;
    fit.box = box;
    // From the champion back, so that a round which is reached covers the joint with the one ahead.
    BracketOutline outline{.ballPixels = wholePixels(kBallSize)};
    for (std::size_t round = show.objectHorizontalBlack.size(); round-- > 0;) {
        if (round < bracket::kTurns.size())
            show.objectverticalBlack[round] = addConnectors(group, view, round, outline);
        show.objectHorizontalBlack[round] = addBars(group, view, round, outline);
    }
    show.firstHorizontal = show.objectHorizontalBlack[0]->object();
    show.firstVertical = show.objectverticalBlack[0]->object();
    addMarker(show, view);
    addPlayerTag(show, camera, view, outline);
    return show;
}

}  // namespace tennis
