/*
 * Takes a career player from the main menu through a tournament's info screen to the coin toss,
 * and checks what the screen shows against what GameData and GameRule hold. CareerTest prepares
 * the save and taps the buttons; the tests then read texts, components and stored values. The
 * second half measures the bracket: saveDrawOf builds a draw up to a given round,
 * headingsSlotsAndLines collects screen rectangles, and TheDrawsTag moves the ball through the
 * slots of that round to see that the YOU tag overlaps none of them.
 */
#include <set>

#include <fmt/core.h>

#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "match/flow/game_rule.h"
#include "screens/menus/bracket_layout.h"
#include "screens/menus/coin_rotate.h"
#include "screens/menus/draw_rules.h"
#include "screens/menus/ui_cancel_world_tour.h"
#include "screens/menus/ui_process_show.h"
#include "screens/menus/ui_tour_info.h"
#include "screens/menus/ui_tour_info_change_texture.h"
#include "support/career_test.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {
namespace {

constexpr int kFee = 250'000;

using TourScreens = CareerTest;

TEST_F(TourScreens, OneCoinShortOfTheFeeLeadsToTheCoinScreenAndTheExactFeeEnters) {
    // launchCareer runs this after its own defaults, so 249,999 coins replace the sum it starts
    // with.
    launchCareer(k1000Event, [] { GameData::savePlayerSumCoin(kFee - 1); });
    openTournament();
    EXPECT_THAT(texts(), ::testing::IsSupersetOf({"Entry Fee: 250,000", "Prize: 3,000,000", "Difficulty: 4 games"}));
    tap("btPlay");
    waitForText("bucks");
    driver->press(Button::Back);
    runFor(1);
    EXPECT_TRUE(showsText("Entry Fee"));
    EXPECT_EQ(coins(), kFee - 1);
    EXPECT_EQ(saveState(), tour_save::kNothing);

    GameData::savePlayerSumCoin(kFee);
    tap("btPlay");
    waitForButton("btReady");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(std::ranges::count(GameData::AICurrentScores, 90), 16);
}

TEST_F(TourScreens, APaidDrawSurvivesLeavingTheTossAndClosingTheGame) {
    // The first session runs in a child that ends through _Exit, so no destructor removes the data
    // folder there, and the launch below finds the paid draw in it.
    inNewProcess([this] {
        launchCareer();
        openTournament();
        const std::string opponent = opponentName();
        tap("btPlay");
        tap("btReady");
        runFor(0.5);
        driver->press(Button::Back);
        runFor(5);
        EXPECT_EQ(clocks::timeScale(), 1);
        EXPECT_TRUE(showsText("Name: " + opponent));
        tap("btPlay");
        closeGame();
    });
    // Another seed, so that a fresh draw would not be bound to give the same opponent; the name
    // has to come from the save.
    options.runtime.seed = 99;
    launch();
    const std::string opponent = opponentName();
    openTournament();
    EXPECT_TRUE(showsText("Name: " + opponent));
    EXPECT_TRUE(showsText("State: First-Round"));
    playFromTourInfo();
    // btPlay is tapped three times over the two sessions, yet the fee goes off once.
    EXPECT_EQ(coins(), GameData::kStartingCoins - kFee);
    EXPECT_EQ(GameData::AICurrentScores[kPlayer], 90);
}

TEST_F(TourScreens, TheCoinTellsNothingBeforeItLandsAndThenAgreesWithTheStoredServer) {
    launchCareer();
    openTournament();
    std::set<bool> outcomes;
    // Both servers must have turned up by the end. With even odds, twelve tosses would all agree
    // in 2 of 4,096 runs.
    for (int toss = 0; toss < 12; ++toss) {
        tap("btPlay");
        waitForButton("btReady");
        const CoinRotate& coin = *findComponent<CoinRotate>();
        // With z near 0 the coin stands edge-on, so neither face gives the result away.
        EXPECT_NEAR(coin.object().forward().z, 0, 0.05f) << "a face shows before the toss";
        const auto& ready = findObject("btReady")->require<GUITexture>();
        EXPECT_EQ(Vec3(ready.shownColor()), Vec3(GUITexture::kNeutralTint));
        tap("btReady");
        runFor(0.2);
        EXPECT_LT(ready.shownColor().r, GUITexture::kNeutralTint.r * 0.6f) << "Ready looks live in the toss";
        waitForText("SERVES FIRST");
        // Read only after the text is up. The face, the side the coin lies on and the place of
        // objectServe must then all match this one stored value.
        const bool playerServes = GameData::readFirstServePlayer();
        outcomes.insert(playerServes);
        EXPECT_EQ(coin.object().forward().z > 0, playerServes);
        EXPECT_NEAR(coin.object().position().x, playerServes ? -4.4f : 4.4f, 0.3f);
        EXPECT_FLOAT_EQ(coin.objectServe->position().x, playerServes ? 0.09f : 0.715f);
        tap("btBack");
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(TourScreens, TheBallRollsIntoASavedRoundFromASlotDrawnForAGrandSlam) {
    launchCareer(k1000Event, [] {
        saveQuarterFinalDraw();
        // A slot number from a larger draw, left in a static. The ball must still end in a slot of
        // the saved quarter-final.
        UI_ProcessShow::randNum = 31;
    });
    openTournament();
    EXPECT_TRUE(showsText("State: Quarter-Final"));
    const UI_ProcessShow& show = *findComponent<UI_ProcessShow>();
    runUntil([&show] { return !show.runTriggle; }, "the ball to arrive");
    EXPECT_EQ(Vec2(show.transformTennis->position()), Vec2(0.15f, 0.255f));
    EXPECT_FALSE(show.firstHorizontal->activeSelf());

    // A copy taken before the detour to the coin screen, so that a pairing drawn again on return
    // would show up as a difference.
    const auto draw = UI_TourInfo::playerVsAI;
    tap("btBuyCoin");
    waitForText("bucks");
    tap("btBack");
    waitForText("State: Quarter-Final");
    EXPECT_EQ(UI_TourInfo::playerVsAI, draw);
}

TEST_F(TourScreens, TheCancelDialogCreditsTheRestOfTheDrawOnlyOnYes) {
    launchCareer();
    openTournament();
    tap("btPlay");
    auto& dialog = *findComponent<UI_CancelWorldTour>(Include::Inactive);
    const auto best = [] { return std::ranges::max(GameData::AICurrentScores); };

    dialog.Show(UI_CancelWorldTour::WhoShowMe::UI_SERVE_CHOOSE);
    tap("btNo");
    EXPECT_TRUE(canTap("btReady"));
    EXPECT_EQ(best(), 90);

    dialog.Show(UI_CancelWorldTour::WhoShowMe::UI_SERVE_CHOOSE);
    // After No the top score is still 90. Yes settles the remaining rounds in the scores, so the
    // best rises to 1,000 without a match being played.
    tap("btYes");
    waitForButton("btPlay");
    EXPECT_EQ(best(), 1000);
}

struct Stage {
    int tournament;
    int round;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Stage's namespace.
void PrintTo(const Stage& stage, std::ostream* out) {
    *out << "tournament " << stage.tournament << ", round " << stage.round;
}

// The draw of `round`, as the player would have saved it on the way there.
void saveDrawOf(const Stage& stage) {
    const bool is1000 = GameRule::WorldTourMode[stage.tournament];
    GameRule::currentGameMode = is1000 ? GameRule::WT_1000 : GameRule::GRAND_SLIM;
    int& counter = is1000 ? GameRule::WT1000CurrentMatch : GameRule::GSCurrentMatch;
    // The loop variable is the game's own counter, so prepareRound runs with each round set in
    // turn. For round 3 of a draw that starts at 1 it prepares 1, 2 and 3 and stops at 4, which
    // the decrement below takes back to 3.
    for (counter = draw_rules::firstRound(); counter <= stage.round; ++counter) {
        draw_rules::prepareRound();
    }
    --counter;
    if (stage.round > draw_rules::firstRound()) draw_rules::saveComingMatch();
}

// In screen pixels.
Rect onScreen(const GUITexture& item, const Camera* camera = nullptr) {
    // With a camera the rectangle counts from the corner of that camera's viewport, so the corner
    // is added to reach window pixels.
    const Rect rect = item.GetScreenRect(camera);
    const Vec2 corner = rect.min() + (camera ? camera->pixelRect().min() : Vec2(0));
    return {corner.x, corner.y, rect.width, rect.height};
}

std::string toString(const Rect& rect) {
    return fmt::format("({}, {}, {} by {})", rect.x, rect.y, rect.width, rect.height);
}

// Everything that the tag must leave uncovered, in screen pixels.
std::vector<Rect> headingsSlotsAndLines(const UI_ProcessShow& show) {
    const Camera& camera = findObject("BracketCamera")->require<Camera>();
    std::vector<Rect> covered;
    const auto cover = [&](const GUITexture& item) {
        if (item.isActiveAndEnabled()) covered.push_back(onScreen(item, &camera));
    };
    for (const auto& column : show.objectHorizontalBlack) {
        for (const auto& line : column->guiRes)
            cover(*line);
    }
    for (const auto& column : show.objectverticalBlack) {
        for (const auto& line : column->guiRes)
            cover(*line);
    }
    for (const GUITexture* item : findComponents<GUITexture>()) {
        if (item->object().name == "head") cover(*item);
    }
    for (const VisibleText& text : visibleTexts()) {
        if (std::ranges::count(std::array{"R32", "R16", "QF", "SF", "FINAL"}, text.text)) covered.push_back(text.rect);
    }
    return covered;
}

class TheDrawsTag : public CareerTest, public testing::WithParamInterface<std::tuple<std::pair<int, int>, Stage>> {};

// The ball is put in each slot as the bracket puts it there, since only one slot is drawn for a run.
TEST_P(TheDrawsTag, CoversNoHeadingSlotOrLineInAnySlot) {
    const auto& [size, stage] = GetParam();
    std::tie(options.runtime.width, options.runtime.height) = size;
    launchCareer(stage.tournament, [stage] { saveDrawOf(stage); });
    openTournament();
    UI_ProcessShow& show = *findComponent<UI_ProcessShow>();
    runUntil([&show] { return !show.runTriggle; }, "the ball to arrive");
    // The rows and columns below are indexed by stage.round, so a save that opened on another
    // round would test the wrong slots.
    ASSERT_EQ(draw_rules::currentRound(), stage.round);
    const Rect panel = onScreen(findObject("DrawPanel")->require<GUITexture>());

    const std::span<const float> rows = bracket::kRows[stage.round];
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(testing::Message() << "slot " << row);
        show.transformTennis->setPosition({bracket::kColumns[stage.round], rows[row], 0});
        driver->tick();
        const auto texts = visibleTexts();
        const auto tag = std::ranges::find(texts, "YOU", &VisibleText::text);
        ASSERT_NE(tag, texts.end());
        // The capitals, without the leading above and below them, and a pixel to spare all round (less what the
        // conversions to and from viewport units lose).
        constexpr float kSpare = 0.99f;
        // For a tag 20 high at y 100 the letters span 104 to 116, and with the spare pixel 103.01
        // to 116.99.
        const Rect letters{tag->rect.x - kSpare, tag->rect.y + tag->rect.height / 5 - kSpare,
                           tag->rect.width + 2 * kSpare, tag->rect.height * 0.6f + 2 * kSpare};
        const std::vector<Rect> covered = headingsSlotsAndLines(show);
        // Guards the loop below, which would pass on an empty list.
        ASSERT_GT(covered.size(), 40u);
        for (const Rect& other : covered) {
            ASSERT_FALSE(letters.overlaps(other))
                << "the tag at " << toString(letters) << " covers " << toString(other);
        }
        EXPECT_TRUE(panel.contains(letters.min()) && panel.contains(letters.max()));
    }
}

// Four window sizes times nine stages make 36 cases. Tournament 0 starts at round 1, tournament 2
// at round 0.
INSTANTIATE_TEST_SUITE_P(Screens, TheDrawsTag,
                         testing::Combine(testing::Values(std::pair{1024, 768}, std::pair{1280, 720},
                                                          std::pair{2560, 1080}, std::pair{800, 480}),
                                          testing::Values(Stage{0, 1}, Stage{0, 2}, Stage{0, 3}, Stage{0, 4},
                                                          Stage{2, 0}, Stage{2, 1}, Stage{2, 2}, Stage{2, 3},
                                                          Stage{2, 4})));

}  // namespace
}  // namespace tennis
