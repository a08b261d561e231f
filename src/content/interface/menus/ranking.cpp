#include "content/interface/menus/menu_builders.h"
#include "screens/menus/ui_ranking.h"

namespace tennis {
namespace {

constexpr Rect kTable{0.19f, 0.05f, 0.62f, 0.71f};
// In the list camera's viewport units. Eight rows fill the list when it is scrolled to the top.
constexpr float kRowHeight = 1 - 7 * UI_Ranking::Dy;
// A row is drawn this far above its position, which puts the first at the top of the list.
constexpr float kRowLift = 1 - UI_Ranking::firstScoresPosition.y - kRowHeight;
constexpr float kNearlyWhole = 0.002f;  // allows for rounding where a row meets an edge of the list

// A row that the list's edge would cut is not drawn at all, so that no scrap of one shows without the rest.
class WholeRowsOnly : public Component {
public:
    void onLateUpdate() override { show(isWhole()); }

private:
    bool isWhole() const {
        const float bottom = object().position().y + kRowLift;
        return bottom >= -kNearlyWhole && bottom + kRowHeight <= 1 + kNearlyWhole;
    }

    void show(bool whole) {
        if (whole == shown_) return;
        shown_ = whole;
        object().visitTree([whole](Object& part) {
            if (auto* picture = part.get<GUITexture>()) picture->m_Color.a = whole ? GUITexture::kNeutralTint.a : 0;
            if (auto* label = part.get<GUIText>()) label->m_Color.a = whole ? 1 : 0;
        });
    }

    bool shown_ = true;
};

constexpr Surface kRivalRow{.top = rgb(0x24498f, 0.75f), .bottom = rgb(0x1a3874, 0.75f), .radius = 7};
constexpr Surface kOwnRow{
    .top = rgb(0x4688e6), .bottom = rgb(0x2a5db4), .rim = theme::kBallYellow, .rimWidth = 2, .radius = 7};

// The heading and the rows share these columns.
struct Columns {
    Box place, trend, portrait, name, points;

    explicit Columns(const Box& row)
        : place(row.left(52, 6)),
          trend(row.left(18, 60)),
          portrait(row.left(50, 90).inset(0, 2).fit(1)),
          name(row.trimmed(152, 0, 120, 0)),
          points(row.right(100, 18)) {}
};

void buildRow(Object& root) {
    root.layer = theme::kListLayer;
    const Box box = Box::ofCamera(kTable).part(0, kRowLift, 1, kRowHeight);
    const Columns columns(box);
    auto& row = root.add<RankingItem>();
    row.backGround = addPanel(root, "backgroundAI", box, kRivalRow);
    row.backgroundAI = row.backGround->object();
    row.backgroundPlayer = addPanel(root, "backgroundPlayer", box, kOwnRow).object();
    row.Ranking = addLabel(root, "place", columns.place, {.size = 21, .font = theme::kDisplay});
    row.upDown = addPicture(root, "trend", columns.trend.fit(1));
    row.portrait = addPicture(root, "portrait", columns.portrait);
    row.name = addLabel(root, "name", columns.name, {.size = 18, .align = Align::MiddleLeft});
    row.scores =
        addLabel(root, "points", columns.points,
                 {.size = 18, .font = theme::kHeavy, .color = theme::kBallYellow, .align = Align::MiddleRight});
    root.add<WholeRowsOnly>();
}

void addTableFrame(Object& root) {
    const Box table = Box::screen().part(kTable.x, kTable.y, kTable.width, kTable.height);
    addPanel(root, "panel", table.trimmed(-12, -36, -12, -10));
    const Columns columns(table.top(32, -32));
    const auto addHeading = [&root](const Box& box, std::string text, Align align) {
        addLabel(root, "heading", box, {.text = std::move(text), .size = 12, .color = theme::kMist, .align = align});
    };
    addHeading(columns.place, "RANK", Align::MiddleCenter);
    addHeading(columns.name, "PLAYER", Align::MiddleLeft);
    addHeading(columns.points, "POINTS", Align::MiddleRight);
}

}  // namespace

UI_Ranking& addRanking(Object& screens) {
    Object& root = addGroup(screens, "Ranking");
    auto& screen = root.add<UI_Ranking>();
    screen.btBack = addHeader(root, "WORLD RANKING");
    addTableFrame(root);
    screen.rankingCam = addListCamera(root, kTable);
    screen.objectRankingItemList = addGroup(root, "rows");
    screen.rankingItem = {"RankingItem", buildRow};
    screen.upDownTexture = {menuPicture("rank_rose"), menuPicture("rank_stayed"), menuPicture("rank_fell")};
    return screen;
}

}  // namespace tennis
