#pragma once

#include "endurance/endurance.h"
#include "endurance/monkey.h"
#include "engine/base/clock.h"
#include "support/career_test.h"

namespace tennis {

class MonkeyTest : public CareerTest {
protected:
    // Random input, after which the main menu must still be within reach and work.
    void letMonkeyLoose(std::uint64_t seed, int ticks) {
        Monkey monkey(*driver, seed);
        monkey.playFor(ticks);
        ASSERT_TRUE(monkey.findsMainMenu())
            << "stuck in " << activeSceneName() << " showing " << testing::PrintToString(texts());
        if (isQuitRequested()) return;
        runFor(3);
        EXPECT_TRUE(activeSceneName() == "hardcourt" || clocks::timeScale() > 0) << "the menus stand still";
    }

    // The rules log every double fault as an error, which here is none.
    std::vector<std::string> troubles() const {
        auto errors = log.errors;
        std::erase_if(errors, [](const std::string& line) { return line.starts_with("ServeFailRestartServe"); });
        return errors;
    }
};

}  // namespace tennis
