/*
 * Plays the game with random taps, flicks, keys, absences and host messages, and afterwards looks
 * for the way back to the main menu. playFor alternates one act, a random number of ticks and a
 * check of the positions; act picks the kind of input by weight. The choices are drawn from the
 * seeded random_, so adding or reordering a draw changes the whole run that follows for a given
 * seed. Both loops are bounded by the game's tick count, not by the number of acts.
 */
#include "endurance/monkey.h"

#include <array>
#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/base/screen.h"
#include "engine/scene/scene.h"
#include "screens/menus/ui_quit_game.h"

namespace tennis {
namespace {

using Kind = InputEvent::Kind;

// 54,000 ticks, which is 15 minutes at 60 ticks a second.
constexpr std::uint64_t kTicksToFindTheWayOut = 60 * 60 * 15;

// The quit dialog's Yes is left to chance, or few runs would last.
std::vector<VisibleButton> tappableButtons() {
    std::vector<VisibleButton> buttons = visibleButtons();
    // Only while the quit dialog exists is btYes left out; the same name in other dialogs stays
    // tappable.
    const bool asksToQuit = findComponent<UI_QuitGame>() != nullptr;
    std::erase_if(buttons,
                  [=](const auto& button) { return !button.enabled || (asksToQuit && button.name == "btYes"); });
    return buttons;
}

void checkPositions() {
    for (const Component* component : allComponents()) {
        const Object& object = component->object();
        // A NaN or an infinity persists through further arithmetic, so it is still there to be
        // found after a batch of ticks.
        if (!isFinite(object.localPosition)) throw std::runtime_error(object.name + " is nowhere");
    }
}

}  // namespace

void Monkey::playFor(int ticks) {
    // The end is fixed beforehand but looked at only between acts, so a long act such as the bot's
    // play can overrun it.
    for (const std::uint64_t end = clocks::tickCount() + ticks; clocks::tickCount() < end && !isQuitRequested();) {
        act();
        // Mostly in haste, since faults hide in the ticks straight after a press.
        driver_.tick(random_.value() < 0.6f ? random_.range(0, 4) : random_.range(4, 60));
        checkPositions();
    }
}

void Monkey::act() {
    // The limits are cumulative, so each share is the difference from the one before: a roll of 60
    // lies between 51 and 68 and flicks, which happens 17 times in 100. The last 11 rolls go to
    // the bot, and do nothing off the court or while time stands still.
    const int roll = random_.range(0, 100);
    if (roll < 36) return tapButtons(1);
    if (roll < 41) return tapButtons(2);
    if (roll < 51) return driver_.tapAt(anywhere());
    if (roll < 68) return flick();
    if (roll < 74) return useSeveralFingers();
    if (roll < 78) return driver_.press(Button::Back);
    if (roll < 82) return driver_.press(Button::Play);
    if (roll < 86) return leaveAndReturn();
    if (roll < 89) return sendHostMessage();
    if (activeSceneName() == "hardcourt" && clocks::timeScale() > 0) letTheBotPlay(random_.range(60, 2400));
}

// The presses follow each other as closely as the input allows, with a key in between now and then.
void Monkey::tapButtons(int count) {
    // The list is made once, so a second press may land on a button that the first has just hidden
    // or disabled.
    const auto buttons = tappableButtons();
    for (int i = 0; i < count && !buttons.empty(); ++i) {
        const Vec2 middle = buttons[random_.range(0, static_cast<int>(buttons.size()))].rect.center();
        const int finger = random_.value() < 0.5f ? InputEvent::kMouseFinger : 1;
        input::post({.kind = Kind::TouchDown, .finger = finger, .position = middle});
        input::post({.kind = Kind::TouchUp, .finger = finger, .position = middle});
        driver_.tick();
        if (random_.value() < 0.04f) driver_.press(Button::Back);
    }
    driver_.tick();
}

void Monkey::flick() {
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    const int moves = random_.range(0, 16);
    driver_.touchDown(from);
    // With no moves the loop is skipped, and with it the division by zero. With 4 moves the finger
    // passes 1/4, 1/2 and 3/4 of the way and arrives at the end.
    for (int move = 1; move <= moves; ++move) {
        driver_.tick();
        driver_.touchMove(glm::mix(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    }
    if (random_.value() < 0.1f) driver_.tick(random_.range(1, 150));
    // Leaves with the finger still down.
    if (random_.value() < 0.05f) leaveAndReturn();
    driver_.touchUp();
}

void Monkey::useSeveralFingers() {
    constexpr int kFingers = 4;
    // TouchDown stands twice to be drawn twice as often. Fingers are picked at random, so moves
    // and lifts also come for fingers that are not down.
    constexpr std::array kKinds{Kind::TouchDown, Kind::TouchDown, Kind::TouchMove, Kind::TouchUp, Kind::TouchCancel};
    for (int events = random_.range(2, 14); events > 0; --events) {
        const Kind kind = kKinds[random_.range(0, static_cast<int>(kKinds.size()))];
        input::post({.kind = kind, .finger = random_.range(1, kFingers + 1), .position = anywhere()});
        driver_.tick(random_.range(0, 3));
    }
    // Lifts every finger that may have been used, so that none stays down into the next act.
    for (int finger = 1; finger <= kFingers; ++finger) {
        input::post({.kind = Kind::TouchUp, .finger = finger, .position = anywhere()});
    }
}

void Monkey::leaveAndReturn() {
    Game& game = driver_.game();
    const bool pauses = random_.value() < 0.7f;
    game.setFocused(false);
    game.setPaused(pauses);
    if (!pauses) driver_.tick(random_.range(0, 30));
    game.setPaused(false);
    game.setFocused(true);
    game.tick(pauses ? random_.range(0.0f, 4000.0f) : 0);
}

void Monkey::sendHostMessage() {
    constexpr std::array kMessages{"onPurcaseSuccess", "KelvoPlayerdFinished", "KelvoPlayerSkip", "onRewardVideoEnded",
                                   "unheardOf"};
    driver_.sendHostMessage(kMessages[random_.range(0, static_cast<int>(kMessages.size()))],
                            "tennis_product_" + std::to_string(random_.range(1, 7)));
}

void Monkey::letTheBotPlay(int ticks) {
    driver_.setBot(ScriptedPlayer::kNovice);
    // A pause or a result stops the time scale and ends the bot's turn early.
    for (; ticks > 0 && clocks::timeScale() > 0; --ticks) {
        driver_.tick();
    }
    driver_.tick();
    driver_.setBot(std::nullopt);
}

// A little beyond the screen, where a captured mouse can go.
Vec2 Monkey::anywhere() {
    const float x = random_.range(-0.05f, 1.05f);
    return Vec2(x, random_.range(-0.05f, 1.05f)) * screen::size();
}

bool Monkey::findsMainMenu() {
    for (const std::uint64_t end = clocks::tickCount() + kTicksToFindTheWayOut; clocks::tickCount() < end;) {
        // A requested quit counts as success, since no menu will follow it.
        if (isQuitRequested() || findEnabledButton("btQuickPlay")) return true;
        if (tappableButtons().empty()) {
            // The training and the curtains have no buttons. The one is played, the others pass.
            driver_.setBot(ScriptedPlayer::kGood);
            // Waits in steps of 10 ticks, 1800 at most, and stops as soon as something can be
            // tapped.
            for (int left = 1800; left > 0 && tappableButtons().empty(); left -= 10) {
                driver_.tick(10);
            }
            driver_.setBot(std::nullopt);
        } else if (random_.value() < 0.6f) {
            // Back is preferred, but a screen that ignores it can still be left by a random
            // button.
            driver_.press(Button::Back);
        } else {
            tapButtons(1);
        }
        driver_.tick(20);
    }
    return false;
}

}  // namespace tennis
