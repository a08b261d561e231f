/*
 * Runs the whole game under a driver and reads the screen as a player would. launch builds the
 * driver from options; runUntil carries the waiting helpers, and tap waits for its button before
 * pressing it. A wait that runs out throws with the scene, buttons and texts in the message, and
 * TearDown fails the test if a step has failed.
 */
#include "support/game_test.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/base/clock.h"

namespace tennis {
namespace {

int ticksIn(double seconds) {
    // Rounded, as a quotient of 29.999 must give 30 ticks, not 29.
    return static_cast<int>(std::lround(seconds / clocks::kTickSeconds));
}

std::vector<std::string> enabledButtonNames() {
    std::vector<std::string> names;
    for (const VisibleButton& button : visibleButtons()) {
        if (button.enabled) names.push_back(button.name);
    }
    return names;
}

}  // namespace

void GameTest::launch(std::function<void()> prepareSave) {
    options.runtime.dataFolder = dataFolder.path();
    if (prepareSave) options.beforeFirstScene = std::move(prepareSave);
    driver.emplace(options);
    driver->tick();
}

void GameTest::closeGame() {
    driver->game().close();
    driver.reset();
}

void GameTest::runFor(double realSeconds) {
    driver->tick(ticksIn(realSeconds));
}

void GameTest::runUntil(const std::function<bool()>& condition, std::string_view what, double realSeconds) {
    // The condition is asked before the first tick and again after the last: a budget of 2 ticks
    // asks up to three times.
    for (int left = ticksIn(realSeconds); !condition(); --left) {
        if (left == 0) {
            throw std::runtime_error(fmt::format("waited in vain for {} in \"{}\"; buttons {}; texts {}", what,
                                                 activeSceneName(), enabledButtonNames(), texts()));
        }
        driver->tick();
    }
}

void GameTest::waitForScene(std::string_view name) {
    runUntil([name] { return activeSceneName() == name; }, name);
}

void GameTest::waitForButton(std::string_view name, double realSeconds) {
    runUntil([name] { return canTap(name); }, name, realSeconds);
}

void GameTest::waitForText(std::string_view text, double realSeconds) {
    runUntil([text] { return showsText(text); }, text, realSeconds);
}

void GameTest::tap(std::string_view buttonName) {
    waitForButton(buttonName);
    driver->tap(buttonName);
}

void GameTest::drag(Vec2 from, Vec2 to, int ticks) {
    driver->touchDown(from);
    driver->tick();
    // The last step lands on `to`: four ticks from 0 to 100 touch 25, 50, 75 and 100. Fewer ticks
    // make a faster finger, which can turn a drag into a throw.
    for (int i = 1; i <= ticks; ++i) {
        driver->touchMove(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(ticks)));
        driver->tick();
    }
    driver->touchUp();
    driver->tick();
}

bool GameTest::showsText(std::string_view text) {
    return std::ranges::any_of(texts(), [text](const std::string& label) { return label.find(text) != label.npos; });
}

std::vector<std::string> GameTest::texts() {
    std::vector<std::string> all;
    for (const VisibleText& label : visibleTexts()) {
        all.push_back(label.text);
    }
    return all;
}

void GameTest::TearDown() {
    // Comes first, so that a step failing while the driver is taken down still counts.
    driver.reset();
    EXPECT_EQ(failedStepCount(), 0);
}

}  // namespace tennis
