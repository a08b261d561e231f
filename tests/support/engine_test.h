#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"

namespace tennis {

// A folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Collects the log for as long as it lives.
class LogCapture {
public:
    LogCapture();

    bool contains(std::string_view text) const;

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    Connection connection_;
};

// Runs `body` in a child process, as a separate launch of the game would, and fails the test when it fails there.
// The calling process must not have started the engine.
void inNewProcess(const std::function<void()>& body);

// Lets file permissions bind this process, which they do not while it is root's.
void giveUpRoot();

// The engine with an empty scene and a data folder of its own. A test calls launch() first.
class EngineTest : public ::testing::Test {
protected:
    void launch(int width = 800, int height = 480);
    void shutDown();  // as closing the window does
    void tick(int count = 1);
    void runFor(double realSeconds);

    // Each posts its event and runs the tick that sees it.
    void touchDown(Vec2 position, int finger = 0);
    void touchMove(Vec2 position, int finger = 0);
    void touchUp(Vec2 position, int finger = 0);
    void tapAt(Vec2 position);

    TemporaryFolder dataFolder;
    LogCapture log;
    std::optional<Runtime> runtime;
};

}  // namespace tennis
