#include "engine/runtime/runtime.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "engine/base/asset_cache.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/screen.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/frame.h"
#include "engine/runtime/folder_lock.h"
#include "engine/runtime/host_bridge.h"
#include "engine/runtime/window_loop.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_device.h"
#include "engine/storage/settings.h"

namespace tennis {
namespace {

namespace fs = std::filesystem;

volatile std::sig_atomic_t quitRequested = 0;
// A pipe that every quit writes a byte into, so that a wait for input can watch for quits too.
volatile std::sig_atomic_t quitWriteEnd = -1;
int quitReadEnd = -1;
ApplicationInfo application;

fs::path findAssets(const fs::path& chosen) {
    const fs::path folder = chosen.empty() ? files::programFolder() / "assets" : chosen;
    if (std::error_code error; !fs::is_directory(folder, error)) {
        throw StartupError("the game's assets are missing from " + folder.string());
    }
    return folder;
}

bool isIgnored(int signal) {
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options) : options_(options) {
    application = options.application;
    files::setFolders(options.dataFolder, findAssets(options.assetFolder));
    if (!options.dataFolder.empty()) {
        // A folder that cannot be made is reported by the first write to it.
        std::error_code ignored;
        fs::create_directories(options.dataFolder, ignored);
        lock_ = std::make_unique<FolderLock>(options.dataFolder);
    }
    logging::open(options.dataFolder, options.verbose);

    glm::ivec2 size(options.width, options.height);
    if (options.output == RuntimeOptions::Output::Window) {
        const glm::ivec2 granted = display().framebufferSize();
        if (options.fullscreen) size = granted;
        audio_device::open();
    }
    screen::configure(size.x, size.y, options.dpi > 0 ? options.dpi : mouseDpi(size.y));
    rng::seed(options.seed);
    if (!options.dataFolder.empty()) settings::open(options.dataFolder / "settings.db");
}

Runtime::~Runtime() {
    World::get().destroyEverything();
    host::setActivity(nullptr);
    releaseUnusedAssets();
    AssetCacheBase::sweepIfAsked();
    settings::close();
    audio_device::close();
    display_.reset();
    logging::close();
}

void Runtime::start(std::string_view firstScene) {
    runStartupHooks();
    loadScene(firstScene);
    finishPendingSceneLoad();
}

void Runtime::tick(double pausedSeconds) {
    World& world = World::get();
    clocks::advance(pausedSeconds);
    rendering::beginTick();
    input::beginTick();
    host::deliverPosted([this](bool focused) {
        hostGaveFocus_ = focused;
        announceFocus();
    });

    simulatePhysics();
    world.runStartSteps();
    world.runUpdates();
    world.routines.stepAll();
    world.runClips();
    world.runLateUpdates();

    world.runDestruction();
    finishPendingSceneLoad();
    AssetCacheBase::sweepIfAsked();
    settings::commitWithoutWaiting();
}

Display& Runtime::display() {
    if (!display_) display_ = std::make_unique<Display>(options_);
    return *display_;
}

void Runtime::draw() {
    display().draw();
    rendering::finishFrame();
}

Image Runtime::screenshot() {
    // A picture of the screen shows everything on it, however long its pictures take.
    display().draw(rendering::Pictures::Waited);
    return rendering::readFrame();
}

void Runtime::runInWindow() {
    WindowLoop(*this, display(), options_.dpi <= 0).run();
    close();
}

void Runtime::setPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    audio_device::setSuspended(paused);
    if (paused) input::releaseAll();
    World::get().announce(&Component::onApplicationPause, paused);
    settings::flush();
}

void Runtime::setFocused(bool focused) {
    windowFocused_ = focused;
    announceFocus();
}

void Runtime::announceFocus() {
    const bool focused = windowFocused_ && hostGaveFocus_;
    if (std::exchange(focused_, focused) != focused) World::get().announce(&Component::onApplicationFocus, focused);
}

const ApplicationInfo& applicationInfo() {
    return application;
}

void requestQuit() {
    quitRequested = 1;
    if (quitWriteEnd >= 0) {
        // Called from signal handlers, which must leave errno as they found it.
        const int savedErrno = errno;
        [[maybe_unused]] const auto written = write(quitWriteEnd, "", 1);
        errno = savedErrno;
    }
}

bool isQuitRequested() {
    return quitRequested != 0;
}

void requestQuitOnSignals() {
    // The byte that a quit writes wakes a wait for input even when the signal came just before the wait began. Both
    // ends are non-blocking, so a handler never waits on a full pipe.
    if (int ends[2]; quitWriteEnd < 0 && pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        quitReadEnd = ends[0];
        quitWriteEnd = ends[1];
    }
    // No restart, so that a program waiting for input wakes up. A closed terminal hangs up, and that must save a match
    // as closing the window does; but a hang-up ignored from the start, as under nohup, is left ignored.
    struct sigaction action {};
    action.sa_handler = [](int) { requestQuit(); };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        if (signal != SIGHUP || !isIgnored(signal)) sigaction(signal, &action, nullptr);
    }
    // A peer that hangs up is an error of that one write.
    std::signal(SIGPIPE, SIG_IGN);
}

bool waitForInput(int descriptor) {
    std::array<pollfd, 2> waits{{{.fd = descriptor, .events = POLLIN}, {.fd = quitReadEnd, .events = POLLIN}}};
    // Any other signal interrupts the wait as well, and it goes on.
    while (!isQuitRequested() && poll(waits.data(), waits.size(), -1) < 0 && errno == EINTR) {
    }
    return !isQuitRequested();
}

}  // namespace tennis
