/*
 * Drives the settings screen with taps and drags, and checks that the value stored through
 * GameData, the look of the switches and the audio agree. The fixture finds a switch by its object
 * name, taps it and waits out the glide that the tap starts. Where values must come from storage,
 * a separate process makes the changes first and the test process then starts the game and looks.
 */
#include "screens/menu_test.h"
#include "screens/menus/ui_choose_set_object.h"
#include "screens/menus/ui_move_the_button.h"
#include "ui_toolkit/audio_controller_ui.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {
namespace {

class SettingsJourney : public MenuTest {
protected:
    void openSettings() { open("btSetting", "Tie-break"); }

    void flip(std::string_view name) {
        driver->tapAt(slider(name).guiMyButton->GetScreenRect().center());
        // Lets the knob finish its glide. expectShown compares positions exactly, so it would fail
        // on a knob that is still moving.
        runFor(0.3);
    }

    static UI_MoveTheButton& slider(std::string_view name) { return findObject(name)->require<UI_MoveTheButton>(); }

    // The knob rests at x 0.8 when on and at 0.673 when off, and exactly one of guiOn and guiOff
    // may be active.
    static void expectShown(std::string_view name, bool on) {
        const UI_MoveTheButton& shown = slider(name);
        EXPECT_EQ(shown.guiTextureDes->object().position().x, on ? 0.8f : 0.673f) << name;
        EXPECT_EQ(shown.guiOn->activeInScene(), on) << name;
        EXPECT_EQ(shown.guiOff->activeInScene(), !on) << name;
    }

    static bool musicPlays() { return AudioControllerUI::instance->audioMenu->isPlaying(); }
};

TEST_F(SettingsJourney, EverySettingSurvivesARestart) {
    inNewProcess([this] {
        launchMenus();
        openSettings();
        tap("bt0VS0");
        tap("btSets5");
        for (const char* name : {"TheBreak", "TheMusic", "TheSound"}) {
            flip(name);
        }
        EXPECT_FALSE(musicPlays());
        closeGame();
    });
    // The changes were made in the other process, so nothing of them is in memory here.
    launchAsNewPlayer();
    openSettings();

    EXPECT_FALSE(GameData::readNumberOfGames() || GameData::readNumberOfSets() || GameData::readIsTieBreak());
    const auto& choices = *findComponent<UI_ChooseSetObject>();
    // In each pair of textures, index 1 is the look of the chosen option and index 0 that of the
    // other.
    EXPECT_EQ(choices.gui0VS0->m_texture, choices.guis0VS0[1]);
    EXPECT_EQ(choices.gui4VS4->m_texture, choices.guis4VS4[0]);
    EXPECT_EQ(choices.guiSets3->m_texture, choices.guisSets3[0]);
    EXPECT_EQ(choices.guiSets5->m_texture, choices.guisSets5[1]);
    for (const char* name : {"TheBreak", "TheMusic", "TheSound"}) {
        expectShown(name, false);
    }
    // The sound was stored as off, so even the taps that led to this screen must have been silent.
    EXPECT_THAT(driver->takeSounds(), testing::IsEmpty());

    flip("TheMusic");
    expectShown("TheMusic", true);
    EXPECT_TRUE(musicPlays());
}

TEST_F(SettingsJourney, ADraggedSwitchFlipsWhereverItIsLetGo) {
    launchMenus();
    openSettings();
    const Vec2 knob = slider("TheBreak").guiTextureDes->GetScreenRect().center();
    drag(knob - Vec2(400, 0), knob, 10);
    EXPECT_TRUE(GameData::readIsTieBreak()) << "that touch began outside the track";

    // This touch begins on the knob, so it flips the switch although it ends 100 pixels to the
    // right.
    drag(knob, knob + Vec2(100, 0), 10);
    runFor(0.3);
    EXPECT_FALSE(GameData::readIsTieBreak());
    expectShown("TheBreak", false);
}

TEST_F(SettingsJourney, ASwitchLeftInMidGlideShowsItsStoredValueNextTime) {
    launchMenus();
    openSettings();
    driver->tapAt(slider("TheBreak").guiMyButton->GetScreenRect().center());
    // If the glide were already over, pressing Back would interrupt nothing and the test would
    // prove nothing.
    ASSERT_TRUE(slider("TheBreak").runTrigger);
    driver->press(Button::Back);
    tap("btSetting");
    EXPECT_FALSE(GameData::readIsTieBreak());
    runFor(0.5);
    expectShown("TheBreak", false);
}

TEST_F(SettingsJourney, ResettingTheTourAsksFirstAndThenStartsWithANewCharacter) {
    launchMenus([] {
        GameData::savePlayerSumCoin(777'000);
        GameData::saveIsTieBreak(kOff);
        GameData::saveWorldTourHasPass(0);
    });
    openSettings();
    open("btReset", "RESET THE WORLD TOUR?");
    // The question is open, so this tap must not reach the switch behind it; readSound is still
    // true below.
    flip("TheSound");
    driver->press(Button::Back);
    EXPECT_TRUE(canTap("btReset"));
    EXPECT_TRUE(GameData::readSound() && GameData::readHasChoosePlayer());

    open("btReset", "RESET THE WORLD TOUR?");
    tap("btYes");
    // The tie-break and the coins keep the values seeded at launch, while the tour locks return to
    // their default.
    expectShown("TheBreak", false);
    EXPECT_EQ(GameData::readWorldTourLock(), GameData::WORLD_TOUR_LOCK_DEFAULT_VALUE);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 777'000);

    tap("btBack");
    tap("btWorldTour");
    waitForButton("btFemale");
}

}  // namespace
}  // namespace tennis
