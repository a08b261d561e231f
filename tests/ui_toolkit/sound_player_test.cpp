/*
 * Plays sounds through the match's player and the menu's player and checks which of them start, go
 * on or stay silent. The fixture listens for started sounds and collects their names;
 * takeStarted() hands them over. The saved sound and music switches decide whether a request is
 * heard at once.
 */
#include <utility>

#include "core/game_data.h"
#include "support/engine_test.h"
#include "ui_toolkit/audio_controller.h"
#include "ui_toolkit/audio_controller_ui.h"
#include "ui_toolkit/gui_texture.h"
#include "ui_toolkit/my_button.h"

namespace tennis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundPlayerTest : public EngineTest {
protected:
    void SetUp() override { launch(); }

    static AudioSource& source(const std::string& name) {
        auto& source = createObject(name).add<AudioSource>();
        source.sound = loadSound("Sound/" + name);
        return source;
    }

    static AudioControllerUI& addMenuPlayer() {
        const Template recipe{"Player", [](Object& root) {
                                  auto& player = root.add<AudioControllerUI>();
                                  player.audioMenu = source("MainMenu");
                                  player.audioMenu->loop = true;
                                  player.audioCoin = source("Coin");
                                  player.audioButtonPress = source("ButtonPress");
                              }};
        return instantiate(recipe).require<AudioControllerUI>();
    }

    // Empties the list as well, so each check sees only what has started since the one before.
    std::vector<std::string> takeStarted() { return std::exchange(started_, {}); }

private:
    std::vector<std::string> started_;
    // Declared after `started_`, so the list exists before a name can arrive and is destroyed
    // after the connection.
    Connection listener_ = audio::soundStarted().connect([this](const std::string& name) { started_.push_back(name); });
};

TEST_F(SoundPlayerTest, StrokesRestartButTheUmpireIsLeftToFinish) {
    auto& player = createObject("Player").add<AudioController>();
    player.audioHitTennis = source("HitTennis");
    player.audioDeuce = source("Deuce");
    for (int frame = 0; frame < 2; ++frame) {
        // The third has no source here and the last is not a named sound; both must be passed over
        // without a start. In the second frame the stroke starts again, while the umpire's call is
        // still playing and is left alone.
        for (const AudioName name : {AudioName::HitTennis, AudioName::Deuce, AudioName::Fault, AudioName{99}}) {
            player.PlaySound(name);
        }
        tick();
    }
    EXPECT_THAT(takeStarted(), ElementsAre("HitTennis", "Deuce", "HitTennis"));

    player.StopAllSounds();
    EXPECT_FALSE(player.audioHitTennis->isPlaying());
    // Stopping all sounds leaves the umpire's voice out too.
    EXPECT_TRUE(player.audioDeuce->isPlaying());
}

TEST_F(SoundPlayerTest, EachSwitchSilencesItsOwnSoundsAndMusicWaitsForItsTurn) {
    AudioControllerUI& player = addMenuPlayer();
    GameData::saveSound(kOff);
    GameData::saveMusic(kOff);
    player.PlaySound(AudioNameUI::MainMenu);
    player.PlaySound(AudioNameUI::Coin);
    EXPECT_THAT(takeStarted(), IsEmpty());

    // The menu music asked for above was held back, not forgotten, so it starts now, although the
    // saved switch is still off.
    player.TurnOnMusic();
    EXPECT_TRUE(player.audioMenu->isPlaying());
    player.PauseSounds();
    EXPECT_FALSE(player.audioMenu->isPlaying());
    player.ResumeSounds();
    EXPECT_TRUE(player.audioMenu->isPlaying());
    // Stopping the music also drops the request, so turning music on again has nothing to start.
    player.StopSound(AudioNameUI::MainMenu);
    player.TurnOnMusic();
    EXPECT_FALSE(player.audioMenu->isPlaying());

    GameData::saveMusic(kOn);
    // Sound is still switched off here, which shows that the music follows its own switch.
    player.PlaySound(AudioNameUI::MainMenu);
    EXPECT_TRUE(player.audioMenu->isPlaying());
}

TEST_F(SoundPlayerTest, AButtonAddsItsVoiceToTheClick) {
    // The button is given no reference to the player; it is enough that one exists.
    addMenuPlayer();
    Object& object = createObject("Button");
    object.add<GUITexture>();
    auto& button = object.add<MyButton>();
    button.buttonVoice = MyButton::ButtonVoice::Coin;
    button.SetState(MyButton::ButtonState::ACTIVED);
    // The sounds come with the press, before any release: the button's own voice first, then the
    // common click.
    EXPECT_THAT(takeStarted(), ElementsAre("Coin", "ButtonPress"));
}

}  // namespace
}  // namespace tennis
