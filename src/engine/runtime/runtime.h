#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/render/image.h"

namespace tennis {

class Display;
class FolderLock;

// A reason not to run at all, worded as the one line that the user is shown.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ApplicationInfo {
    std::string title;
    std::string id;  // the package name
    std::string version;
};

struct RuntimeOptions {
    enum class Output {
        Window,     // a real window and the audio device
        Offscreen,  // no display and no sound; a drawing context is made when the first frame is asked for
    };

    Output output = Output::Offscreen;
    ApplicationInfo application;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    float dpi = 0;                      // 0 chooses one that suits the pointing device
    std::filesystem::path dataFolder;   // empty keeps nothing: no settings file and no log file
    std::filesystem::path assetFolder;  // empty means "assets" beside the program
    std::uint64_t seed = 1;
    bool verbose = false;
};

// Owns the engine's services for one run of the process and steps them.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);  // throws StartupError
    ~Runtime();

    // Runs the start-up hooks and loads the first scene.
    void start(std::string_view firstScene);

    // One 1/60 s step of the logic. It never draws.
    void tick(double pausedSeconds = 0);

    // Draws the current state and waits until the frame is finished. It never changes game state.
    void draw();
    Image screenshot();

    // Shows the game in its window, at the pace of the wall clock, until it is closed.
    void runInWindow();

    void setPaused(bool paused);  // the store is flushed after the pause steps have run
    void setFocused(bool focused);
    bool isPaused() const { return paused_; }

    // What closing the window does: a pause, unless one is already in force.
    void close() { setPaused(true); }

private:
    Display& display();
    void announceFocus();

    RuntimeOptions options_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Display> display_;
    bool paused_ = false;
    bool windowFocused_ = true;
    bool hostGaveFocus_ = true;
    bool focused_ = true;
};

const ApplicationInfo& applicationInfo();

// Asks for the run to end after the current tick.
void requestQuit();
bool isQuitRequested();
void requestQuitOnSignals();  // SIGINT, SIGTERM, SIGQUIT, and SIGHUP unless it was ignored from the start
// Waits until the descriptor has something to read, has ended or failed, or until a quit is asked for, even by a
// signal that came just before the wait. False for the quit.
bool waitForInput(int descriptor);

}  // namespace tennis
