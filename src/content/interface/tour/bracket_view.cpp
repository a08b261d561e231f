#include "content/interface/tour/bracket_view.h"

#include <array>

#include "content/interface/item_tracks.h"
#include "content/interface/widgets.h"
#include "screens/menus/bracket_layout.h"
#include "screens/menus/ui_process_show.h"
#include "screens/menus/ui_tour_info_change_texture.h"

namespace tennis {
namespace {

constexpr int kBracketLayer = 23;
constexpr float kCameraDepth = 5;
constexpr float kLineWidth = 1.4f;  // design units
constexpr float kBallSize = 17;
constexpr std::array kRoundNames{"R32", "R16", "QF", "SF", "FINAL"};

// What the lines cover, in the camera's viewport units.
constexpr Rect kExtent{0.068f, 0.237f, 0.19f, 0.386f};

Rect viewportFor(const Box& box) {
    const Vec2 size = box.pixels.size() / box.frame / kExtent.size();
    const Vec2 corner = box.pixels.min() / box.frame - kExtent.min() * size;
    return {corner.x, corner.y, size.x, size.y};
}

UI_TourInfoChangeTexture& addColumn(Object& parent, std::string name) {
    auto& column = addGroup(parent, std::move(name)).add<UI_TourInfoChangeTexture>();
    column.textureBlack = Texture::fromImage("RoundAhead", Image(1, 1, rgb(0x3d5ca0)));
    column.textureRed = Texture::fromImage("RoundReached", Image(1, 1, rgb(0x9fdcff)));
    return column;
}

// Both ends are rounded alike, so that lines which meet leave no gap.
void addLine(UI_TourInfoChangeTexture& column, const Box& view, Vec2 from, Vec2 to) {
    const float width = std::round(kLineWidth * pixelsPerUnit());
    const Vec2 corner = glm::round(from * view.frame - width / 2);
    const Vec2 size = glm::round(to * view.frame - width / 2) - corner + width;
    column.guiRes.push_back(addPicture(column.object(), "line", {{corner.x, corner.y, size.x, size.y}, view.frame}));
}

UI_TourInfoChangeTexture& addBars(Object& parent, const Box& view, std::size_t round) {
    UI_TourInfoChangeTexture& column = addColumn(parent, "bars");
    const bool isChampion = round == bracket::kTurns.size();
    const float left = round == 0 ? kExtent.x : bracket::kTurns[round - 1];
    const float right = isChampion ? kExtent.max().x : bracket::kTurns[round];
    for (const float y : bracket::kRows[round])
        addLine(column, view, {left, y}, {right, y});
    if (!isChampion) {
        addLabel(column.object(), "round", view.part(left, kExtent.max().y, right - left, 0).moved({0, 17}),
                 {.text = kRoundNames[round], .size = 11, .color = theme::kMist});
    }
    return column;
}

UI_TourInfoChangeTexture& addConnectors(Object& parent, const Box& view, std::size_t round) {
    UI_TourInfoChangeTexture& column = addColumn(parent, "connectors");
    const float x = bracket::kTurns[round];
    const auto rows = bracket::kRows[round];
    for (std::size_t row = 0; row < rows.size(); row += 2)
        addLine(column, view, {x, rows[row + 1]}, {x, rows[row]});
    return column;
}

void addMarker(UI_ProcessShow& show, const Box& view) {
    Object& marker = addGroup(show.object(), "Marker");
    const Box spot = view.part(0, 0, 0, 0);
    addIcon(marker, "glow", spot.centred({48, 48}), theme::kBallYellow);
    const Box tag = spot.centred({30, 14}, {0, -20});
    addPanel(marker, "tag", tag, theme::flat(theme::kBallYellow, 4));
    addLabel(marker, "you", tag, {.text = "YOU", .size = 10, .font = theme::kHeavy, .color = theme::kInk});
    const Box box = spot.centred(Vec2(kBallSize));
    GUITexture& ball = addIcon(marker, "ball", box);
    addClip(ball, {.name = "tennis",
                   .length = 0.9f,
                   .values = {zoomTrack(box, {{0, 1, Ease::InOut}, {0.45f, 1.3f, Ease::InOut}, {0.9f, 1}})}});
    show.transformTennis = marker;
    show.objectTennis = ball.object();
}

}  // namespace

UI_ProcessShow& addBracket(Object& parent, const Box& box) {
    const Rect viewport = viewportFor(box);
    addInterfaceCamera(parent.addChild("BracketCamera"), kBracketLayer, kCameraDepth, viewport);
    const Box view = Box::ofCamera(viewport);
    Object& group = addGroup(parent, "Bracket");
    group.layer = kBracketLayer;

    auto& show = group.add<UI_ProcessShow>();
    // From the champion back, so that a round which is reached covers the joint with the one ahead.
    for (std::size_t round = show.objectHorizontalBlack.size(); round-- > 0;) {
        if (round < bracket::kTurns.size()) show.objectverticalBlack[round] = addConnectors(group, view, round);
        show.objectHorizontalBlack[round] = addBars(group, view, round);
    }
    show.firstHorizontal = show.objectHorizontalBlack[0]->object();
    show.firstVertical = show.objectverticalBlack[0]->object();
    addMarker(show, view);
    return show;
}

}  // namespace tennis
