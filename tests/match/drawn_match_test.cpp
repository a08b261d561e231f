#include "desktop/ad_sdk/ad_view.h"
#include "engine/render/frame.h"
#include "engine/render/picture_work.h"
#include "match/flow/game_inning.h"
#include "match/flow/match_phase.h"
#include "match_test.h"
#include "support/career_test.h"

namespace tennis {
namespace {

// Draws every tick, as a window does.
template <class Base>
class Drawn : public Base {
protected:
    void drawnTick() {
        this->driver->tick();
        this->driver->game().draw();
    }

    void drawUntil(const std::function<bool()>& condition, std::string_view what, double realSeconds) {
        for (int left = static_cast<int>(realSeconds * 60); !condition(); --left) {
            if (left == 0) throw std::runtime_error(fmt::format("waited in vain for {}", what));
            drawnTick();
        }
    }
};

using DrawnMatch = Drawn<MatchTest>;

// From the match scene's first frame, where the court, the crowd and both figures are new to the driver at once,
// through the walk-on and into the rally, with every tick drawn.
TEST_F(DrawnMatch, ThePicturesHandedToTheWorkersAreAllDecodedByThem) {
    launch([] { GameData::Init(); });
    drawUntil([] { return MatchPhase::currentGameState == MatchPhase::GAME_WAITING_SERVE; }, "the walk-on", 20);
    driver->setBot(ScriptedPlayer::kGood);
    for (int tick = 0; tick < 300; ++tick) {
        drawnTick();
    }
    const rendering::PictureDecodes decodes = rendering::pictureDecodes();
    EXPECT_GT(decodes.byWorkers, 10u);
    EXPECT_EQ(decodes.handedOutWhileDrawing, 0u);
}

class DrawnCareerMatch : public Drawn<CareerTest> {
protected:
    DrawnCareerMatch() { options.adFree = false; }

    // Counts each advert that a board has put on show.
    void noteBoardAdverts() {
        for (AdView* view : findComponents<AdView>()) {
            const auto isView = [view](const Handle<AdView>& seen) { return seen.get() == view; };
            if (view->kind() == AdLoaderKind::Scene3D && std::ranges::none_of(boardAdverts, isView)) {
                boardAdverts.emplace_back(*view);
            }
        }
    }

    static std::size_t heldBack() { return rendering::pictureDecodes().heldBack; }

    std::vector<Handle<AdView>> boardAdverts;
};

// Once play has begun, the thread that runs and draws the game neither reads nor decodes a picture: not in the rallies,
// where the trail and the messages come up for the first time, not when the boards take their next advert, and not when
// the panel between games opens. What a worker has not finished is drawn a frame or two later, but for the first frame
// of play, which may show what a walk-on cut short did not, and the panel's first frame: those wait for the workers.
TEST_F(DrawnCareerMatch, InPlayTheDrawingThreadNeitherReadsNorDecodesAPicture) {
    launchCareer(k1000Event, [] { GameData::saveFirstServePlayer(kOff); });
    startQuickMatch("btGround1", "btGame2");
    drawUntil([] { return MatchPhase::currentGameState == MatchPhase::GAME_WAITING_SERVE; }, "the walk-on", 20);
    driver->press(Button::Play);
    const PictureWorkByThread before = pictureWork();
    // Pressing ticks the game undrawn, so the serve may have begun already.
    drawUntil([] { return MatchPhase::currentGameState == MatchPhase::GAME_RUNNING; }, "the first serve", 1);
    drawnTick();
    EXPECT_EQ(heldBack(), 0u) << "in the first frames of play";
    // Two rallies, and then the opponent's serves, which nobody returns, to the end of the game.
    driver->setBot(ScriptedPlayer::kGood);
    drawUntil([] { return GameInning::TotalPointWon_player + GameInning::TotalPointWon_AI == 2; }, "two rallies", 120);
    driver->setBot(std::nullopt);
    std::size_t heldBackBeforeThePanel = 0;
    std::size_t heldBackNow = heldBack();
    drawUntil(
        [&] {
            heldBackBeforeThePanel = std::exchange(heldBackNow, heldBack());
            return noteBoardAdverts(), canTap("btContinue");
        },
        "the panel between games", 120);
    const std::size_t advertsBeforeThePanel = boardAdverts.size();
    for (int tick = 0; tick < 60; ++tick) {
        drawnTick();
    }
    EXPECT_EQ(heldBack(), heldBackBeforeThePanel) << "while the panel is open";
    driver->tap("btContinue");
    driver->setBot(ScriptedPlayer::kGood);
    drawUntil([&] { return noteBoardAdverts(), boardAdverts.size() > advertsBeforeThePanel; }, "the next advert", 60);
    for (int tick = 0; tick < 120; ++tick) {
        drawnTick();
    }

    const PictureWorkByThread after = pictureWork();
    EXPECT_EQ(after.drawing.decodes, before.drawing.decodes);
    EXPECT_EQ(after.drawing.fileOpens, before.drawing.fileOpens);
    EXPECT_GT(after.others.decodes, before.others.decodes);
    EXPECT_GE(advertsBeforeThePanel, 1u);
}

}  // namespace
}  // namespace tennis
