/*
 * Provides what an engine test runs in: a temporary folder, a record of the log, child processes,
 * and the EngineTest fixture. The fixture's launch points the runtime at the test's own folder;
 * the test then moves the engine on with tick, which the touch helpers call after posting an
 * event.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cstdlib>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/clock.h"
#include "engine/input/input.h"

namespace tennis {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the six X in place, so it needs a writable string, and the name is final
    // only after the call.
    std::string pattern = std::filesystem::temp_directory_path() / "tennis-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder can be made");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failure to delete instead of throwing it out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

LogCapture::LogCapture()
    : connection_(logging::lineWritten().connect([this](LogLevel level, std::string_view line) {
          lines.emplace_back(line);
          if (level == LogLevel::Error) errors.emplace_back(line);
      })) {}

bool LogCapture::contains(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

void inNewProcess(const std::function<void()>& body) {
    // Output still buffered at the fork would be written by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // An exception that got out would carry the child on into the test runner.
        try {
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        // Nothing is closed on the way out: a body that does not shut down has been killed.
        std::_Exit(::testing::Test::HasFailure() || failedStepCount() > 0 ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    // Zero means a normal exit with EXIT_SUCCESS, so a child ended by a signal fails here too.
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the launch in a new process failed";
}

// Dropping the capabilities instead of the user keeps the build folder readable, wherever it is.
void giveUpRoot() {
    // Version 3 spreads the sets over two structs. Both stay zero, and so does the pid, which
    // stands for the calling thread.
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(syscall(SYS_capset, &header, none), 0);
}

void EngineTest::launch(int width, int height) {
    runtime.emplace(RuntimeOptions{.width = width, .height = height, .dataFolder = dataFolder.path()});
}

void EngineTest::shutDown() {
    runtime->close();
    runtime.reset();
}

void EngineTest::tick(int count) {
    for (int i = 0; i < count; ++i) {
        runtime->tick();
    }
}

void EngineTest::runFor(double realSeconds) {
    tick(static_cast<int>(std::lround(realSeconds / clocks::kTickSeconds)));
}

void EngineTest::touchDown(Vec2 position, int finger) {
    input::post({.kind = InputEvent::Kind::TouchDown, .finger = finger, .position = position});
    tick();
}

void EngineTest::touchMove(Vec2 position, int finger) {
    input::post({.kind = InputEvent::Kind::TouchMove, .finger = finger, .position = position});
    tick();
}

void EngineTest::touchUp(Vec2 position, int finger) {
    input::post({.kind = InputEvent::Kind::TouchUp, .finger = finger, .position = position});
    tick();
}

void EngineTest::tapAt(Vec2 position) {
    touchDown(position);
    touchUp(position);
}

}  // namespace tennis
