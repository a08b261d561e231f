#pragma once

#include "drive/driver.h"
#include "engine/base/random.h"

namespace tennis {

// Does at random whatever a person, a phone or a host can do to the game.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    // Stops early when the game has been asked to quit. Throws when the ball or a character has left the numbers.
    void playFor(int ticks);

    // Backs out of wherever it is, with no more knowledge of the screens than a stranger has.
    bool findsMainMenu();

private:
    void act();
    void tapButtons(int count);
    void flick();
    void useSeveralFingers();
    void leaveAndReturn();
    void sendHostMessage();
    void letTheBotPlay(int ticks);
    Vec2 anywhere();

    Driver& driver_;
    RandomGenerator random_;
};

}  // namespace tennis
