/*
 * Instantiates the templates listed here together with the store's players and courts, draws one
 * frame and then expects an empty error log. The instances stay in the scene until the end,
 * because the clips are collected from the players that they brought along. A template or clip
 * that the game asks for by name belongs in the lists below, since nothing else in this test would
 * notice its absence.
 */
#include <set>

#include "core/store.h"
#include "engine/animation/clip_player.h"
#include "engine/render/texture.h"
#include "support/game_test.h"

namespace tennis {
namespace {

using Resources = GameTest;

constexpr std::array kNamedTemplates{"UI/Playing_UI",
                                     "UI/GameOver_UI",
                                     "UI/Trainning_UI",
                                     "UI/ChoosePlayer",
                                     "UI/SelectPlayer",
                                     "UI/ChooseSet",
                                     "UI/UI_Store",
                                     "UI/UI_BuyCoin",
                                     "UI/Background",
                                     "UI/player_gui",
                                     "AudioController",
                                     "AudioControllerUI",
                                     "ImmersiveAds/AdsBootstrap"};
constexpr std::array kNamedClips{"serveIdle",
                                 "throwTennis",
                                 "hitTennis",
                                 "Bounce",
                                 "WaitMan",
                                 "idle",
                                 "run",
                                 "runBack",
                                 "LeftMove",
                                 "RightMove",
                                 "Win",
                                 "WinScores",
                                 "Walk",
                                 "LoadingDisappear",
                                 "tennis",
                                 "BigScoreBackgroundAni",
                                 "BigScoreAni",
                                 "GUITextMove",
                                 "BreakPointTexture",
                                 "TopSpinAndBackSpin",
                                 "Trainning_finger_touch",
                                 "Trainning_ring_ani"};

// Inactive objects are searched too, as a template may start with parts hidden. The set merges
// clips that several players share.
std::set<std::string> clipsInTheScene() {
    std::set<std::string> names;
    for (const ClipPlayer* player : findComponents<ClipPlayer>(Include::Inactive)) {
        std::ranges::copy(player->clipNames(), std::inserter(names, names.end()));
    }
    return names;
}

// A template loads its own pictures, meshes and sounds as it is built, and any that is missing logs an error.
// The catalogue's textures and the strokes' clips have tests of their own.
TEST_F(Resources, EveryTemplateAndClipThatTheGameNamesIsThere) {
    launch();
    std::vector<std::string_view> paths(kNamedTemplates.begin(), kNamedTemplates.end());
    paths.insert(paths.end(), {Store::man_player, Store::AI_man_player, Store::girl_player, Store::AI_girl_player});
    paths.insert(paths.end(), Store::ground.begin(), Store::ground.end());
    for (const std::string_view path : paths) {
        // A missing template ends the test here, before it could be instantiated. Faults inside a
        // template are gathered in the log instead, so one run reports them together.
        const Template recipe = loadTemplate(path);
        ASSERT_TRUE(recipe) << path;
        instantiate(recipe);
    }
    // This name must give a texture that can be drawn into, not a picture.
    EXPECT_TRUE(loadTexture("player_rt")->isRenderTarget());
    // Drawing comes before the log is checked, so that errors raised only while rendering count as
    // well.
    driver->game().draw();

    EXPECT_THAT(log.errors, testing::IsEmpty());
    // A superset is enough: the scene may hold further clips, but each listed one must be there.
    EXPECT_THAT(clipsInTheScene(), testing::IsSupersetOf(kNamedClips));
}

}  // namespace
}  // namespace tennis
