#include "engine/render/frame.h"
#include "match_test.h"

namespace tennis {
namespace {

using DrawnMatch = MatchTest;

// From the match scene's first frame, where the court, the crowd and both figures are new to the driver at once,
// through the walk-on and into the rally, with every tick drawn.
TEST_F(DrawnMatch, ThePicturesHandedToTheWorkersAreAllDecodedByThem) {
    launch([] { GameData::Init(); });
    const auto drawnTick = [this] {
        driver->tick();
        driver->game().draw();
    };
    for (int tick = 0; MatchPhase::currentGameState != MatchPhase::GAME_WAITING_SERVE; ++tick) {
        ASSERT_LT(tick, 1200) << "the walk-on never ended";
        drawnTick();
    }
    driver->setBot(ScriptedPlayer::kGood);
    for (int tick = 0; tick < 300; ++tick) {
        drawnTick();
    }
    const rendering::PictureDecodes decodes = rendering::pictureDecodes();
    EXPECT_GT(decodes.byWorkers, 10u);
    EXPECT_EQ(decodes.handedOutWhileDrawing, 0u);
}

}  // namespace
}  // namespace tennis
