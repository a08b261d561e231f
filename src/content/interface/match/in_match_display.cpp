/*
 * Builds the display for play: the score board, the banners under it, the shot badges, the large
 * message and the pause button. Items that change are stored in Playing_UI, and linkEffects then
 * gives UI_Animation_Controller its handles to the animated ones. The clips are attached here, but
 * nothing here plays them. linkEffects has to come last, since it copies fields that the earlier
 * steps fill.
 */
#include "ads/placement/in_game_ads_control.h"
#include "content/interface/item_tracks.h"
#include "content/interface/match/match_screens.h"
#include "content/interface/widgets.h"
#include "screens/match/playing_ui.h"
#include "screens/match/ui_animation_controller.h"

namespace tennis {
namespace {

// Design units. From the left, a row gives 120 to the side mark and the name, 25 each to sets and
// games, and 36 to points.
constexpr float kBoardWidth = 206;
constexpr float kCellWidth = 25;
constexpr float kPointsWidth = 36;
constexpr float kBannerHeight = 24;
// Just short of the celebration after a point, so that "Out" has gone when the score comes.
constexpr float kMessageSeconds = 1.1f;

constexpr Surface kBoard{
    .top = rgb(0x1b3a7e), .bottom = rgb(0x0b1c47), .rim = rgb(0x8fb8ff, 0.45f), .radius = 6, .shadow = 6};
constexpr Surface kGamesColumn{.top = rgb(0x3f7ad8), .bottom = rgb(0x2a5cb0), .radius = 0};
constexpr Surface kPointsColumn{.top = rgb(0xeeff62), .bottom = rgb(0xd2ec26), .radius = 6};

// The two rows are centred on the serve marker's two places.
Box boardBox() {
    constexpr Vec3 upper = Playing_UI::PlayerServeGUIplace;
    constexpr Vec3 lower = Playing_UI::AIServeGUIplace;
    constexpr float rowHeight = upper.y - lower.y;
    // A strip of no width is laid over both rows, then widened to the board from 10 units left of
    // the marker. With places at 0.90 and 0.84, a row would be 0.06 high and the strip would run
    // from 0.81 to 0.93.
    return Box::screen().part(lower.x, lower.y - rowHeight / 2, 0, 2 * rowHeight).left(kBoardWidth, -10).snapped();
}

struct ScoreRow {
    GUIText &name, &sets, &games, &points;
};

ScoreRow addScoreRow(Object& board, const Box& row, std::string name, Color side) {
    addPanel(board, "side", row.left(3, 21).inset(0, 5), theme::flat(side, theme::kRound));
    const LabelDef figure{.size = 15, .font = theme::kHeavy};
    // The order must match ScoreRow's fields: all four are GUIText&, so a swap would compile and
    // put figures in the wrong column.
    return {
        addLabel(board, "name", row.trimmed(30, 0, 0, 0),
                 {.text = std::move(name), .size = 14, .align = Align::MiddleLeft}),
        addLabel(board, "sets", row.right(kCellWidth, kPointsWidth + kCellWidth), {.size = 15, .color = theme::kMist}),
        addLabel(board, "games", row.right(kCellWidth, kPointsWidth), figure),
        addLabel(board, "points", row.right(kPointsWidth), {.size = 16, .font = theme::kHeavy, .color = theme::kInk}),
    };
}

void addScoreBoard(Object& root, Playing_UI& display) {
    Object& board = addGroup(root, "ScoreBoard");
    const Box box = boardBox();
    addPanel(board, "plate", box, kBoard);
    addPanel(board, "setsColumn", box.right(kCellWidth + 2, kPointsWidth + kCellWidth - 2),
             theme::flat(rgb(0x040c24, 0.45f)));
    // Reaches 10 units under the games column, which is added next and covers the rounded left
    // corners.
    addPanel(board, "pointsColumn", box.right(kPointsWidth + 10), kPointsColumn);
    addPanel(board, "gamesColumn", box.right(kCellWidth, kPointsWidth), kGamesColumn);
    addPanel(board, "divider", box.centred({kBoardWidth, 1}), theme::flat(rgb(0x040c24, 0.55f)));

    const ScoreRow player = addScoreRow(board, box.row(0, 2), "You", theme::kSky);
    display.playerWinBigInningNum = player.sets;
    display.playerWinSmallInningNum = player.games;
    display.playerScores = player.points;
    const ScoreRow opponent = addScoreRow(board, box.row(1, 2), "", theme::kCoral);
    display.AIName = opponent.name;
    display.AIWinBigInningNum = opponent.sets;
    display.AIWinSmallInningNum = opponent.games;
    display.AIScores = opponent.points;

    GUITexture& marker = addIcon(board, "ball", box.centred({11, 11}));
    // Centres the picture on its object, so that the ball's middle stands at whichever serve place
    // the object is moved to.
    marker.m_PixelInset.x = -marker.m_PixelInset.width / 2;
    marker.m_PixelInset.y = -marker.m_PixelInset.height / 2;
    display.ServeUI = marker;
}

struct Banner {
    GUITexture& plate;
    GUIText& text;
};

// It slides in under the score board.
Banner addBanner(Object& root, const std::string& name, float width, std::string_view font) {
    // The offset is the banner's height plus 5, which leaves a gap of 5 under the board. Both
    // banners take this place.
    const Box box = boardBox().place(Align::LowerLeft, {width, kBannerHeight}, {0, -kBannerHeight - 5});
    // The item starts distance units to the left and rests 0.28 s after delay, so a delay above
    // 0.12 would not fit the clip's 0.4 s. The text, delayed by 0.1, lands at 0.38.
    const auto slideIn = [](std::string clip, float delay, float distance) {
        return Clip{.name = std::move(clip),
                    .length = 0.4f,
                    .values = {fadeTrack("", {{delay, 0}, {delay + 0.2f, 1}}),
                               shiftTrack({-1, 0}, {{delay, distance, Ease::Out}, {delay + 0.28f, 0}})}};
    };
    const Banner banner{addPicture(root, name, box, loadTexture("UI/Match/" + name)),
                        addLabel(root, name + "Text", box.trimmed(26, 0, 6, 0), {.size = 14, .font = font})};
    addClip(banner.plate, slideIn("BreakPointTexture", 0, 60));
    addClip(banner.text, slideIn("GUITextMove", 0.1f, 14));
    return banner;
}

// Early, good and late share one place, topspin and backspin another 38 units away, so a badge of
// each kind can show together. A badge overshoots to 1.12 at 0.14 s, settles at 0.28 and begins to
// fade at 0.95.
GUITexture& addBadge(Object& root, const std::string& name, float y) {
    const Box box = Box::around({690, y}, {144, 39.6f});
    GUITexture& badge = addPicture(root, name, box, loadTexture("UI/Match/" + name));
    addClip(badge, {.name = "TopSpinAndBackSpin",
                    .length = 1.2f,
                    .values = {fadeTrack("", {{0, 0}, {0.1f, 1}, {0.95f, 1}, {1.2f, 0}}),
                               zoomTrack(box, {{0, 0.6f, Ease::Out}, {0.14f, 1.12f, Ease::InOut}, {0.28f, 1}})}});
    return badge;
}

void addMessage(Object& root, Playing_UI& display) {
    const Box box = Box::around({400, 250}, {440, 72});
    display.BigScoreBackGround = addPicture(root, "BigScoreBackGround", box, loadTexture("UI/Match/message_band"));
    // The band opens sideways only, as the axes {1, 0} keep its height.
    addClip(*display.BigScoreBackGround,
            {.name = "BigScoreBackgroundAni",
             .length = kMessageSeconds,
             .values = {fadeTrack("", {{0, 0}, {0.1f, 1}, {kMessageSeconds - 0.14f, 1}, {kMessageSeconds, 0}}),
                        zoomTrack(box, {{0, 0.35f, Ease::Out}, {0.2f, 1}}, {1, 0})}});

    display.BigScoresShow = addLabel(root, "BigScoresShow", box, {.size = 40, .font = theme::kDisplay});
    constexpr float end = kMessageSeconds - 0.04f;
    // Step holds 1 until the last key at 1.06 s, where the label is disabled, just before the band
    // ends at 1.1. Playing the clip again enables it from the first key.
    const ValueTrack switchOn{.curve = {{0, 1, Ease::Step}, {end, 0}},
                              .apply = [](Object& text, float on) { text.require<GUIText>().setEnabled(on > 0); }};
    addClip(
        *display.BigScoresShow,
        {.name = "BigScoreAni",
         .length = end,
         .values = {switchOn, fadeTrack("", {{0.04f, 0}, {0.16f, 1}, {end - 0.1f, 1}, {end, 0}}),
                    shiftTrack({1, 0}, {{0.04f, -40, Ease::Out}, {0.24f, 0}, {end - 0.1f, 0, Ease::In}, {end, 30}})}});
}

// BigScoresShow is followed to its object here, so addMessage must have set it.
void linkEffects(UI_Animation_Controller& effects, const Playing_UI& display) {
    effects.bigScoresBackground = display.BigScoreBackGround;
    effects.objectMiddleText = display.BigScoresShow->object();
    effects.breakPoint = display.BreakPointTexture;
    effects.breakPointText = display.BreakPoint;
    effects.speedUI = display.SpeedUI;
    effects.speedServe = display.tennisSpeed;
    effects.hitGood = display.good;
    effects.hitEarly = display.early;
    effects.hitLate = display.late;
    effects.Topspin = display.Topspin;
}

}  // namespace

void buildInMatchDisplay(Object& root) {
    auto& display = root.add<Playing_UI>();
    auto& effects = root.add<UI_Animation_Controller>();
    root.add<InGameAdsControl>();

    addScoreBoard(root, display);
    const Banner speed = addBanner(root, "speed_plate", 130, theme::kHeavy);
    display.SpeedUI = speed.plate;
    display.tennisSpeed = speed.text;
    const Banner point = addBanner(root, "point_plate", 150, theme::kDisplay);
    display.BreakPointTexture = point.plate;
    display.BreakPoint = point.text;

    display.early = addBadge(root, "early", 220);
    display.good = addBadge(root, "good", 220);
    display.late = addBadge(root, "late", 220);
    display.Topspin = addBadge(root, "topspin", 182);
    // This badge goes straight to effects, not through display, and starts transparent; its clip's
    // fade sets the alpha once played.
    effects.Backspin = addBadge(root, "backspin", 182);
    effects.Backspin->m_Color.a = 0;
    addMessage(root, display);

    display.btPause = addButton(root, "btPause", Box::screen().place(Align::UpperRight, {48, 48}, {-12, -8}),
                                {.icon = "pause", .style = theme::kRoundButton});
    display.guiPause = display.btPause->object().require<GUITexture>();
    linkEffects(effects, display);
}

}  // namespace tennis
