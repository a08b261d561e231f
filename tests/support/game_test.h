#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "support/engine_test.h"

namespace tennis {

// The whole game on a data folder of its own, played by input. A test sets `options`, then calls launch().
// Whatever cannot be done throws, which ends the test with the reason and what was on the screen.
class GameTest : public ::testing::Test {
protected:
    // `prepareSave` runs once the store is open and before the first scene.
    void launch(std::function<void()> prepareSave = {});
    void closeGame();  // as closing the window does

    void runFor(double realSeconds);
    void runUntil(const std::function<bool()>& condition, std::string_view what, double realSeconds = 20);
    void waitForScene(std::string_view name);
    void waitForButton(std::string_view name, double realSeconds = 20);
    void waitForText(std::string_view text, double realSeconds = 20);
    void tap(std::string_view buttonName);  // as soon as it takes input
    void drag(Vec2 from, Vec2 to, int ticks);

    static bool canTap(std::string_view buttonName) { return findEnabledButton(buttonName).has_value(); }
    static bool showsText(std::string_view text);  // anywhere within a label
    static std::vector<std::string> texts();

    void TearDown() override;

    GameOptions options;
    TemporaryFolder dataFolder;
    LogCapture log;
    std::optional<Driver> driver;
};

}  // namespace tennis
