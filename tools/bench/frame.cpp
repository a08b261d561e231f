/*
 * Times live frames on a chosen screen and adds loading, processor and memory figures.
 * measureFrames launches a driver on prepared save data, waits for the menu and goes on to the
 * match or the store if asked. It then has leaveOut change the renderer's shared settings and
 * takes its percentiles from the list that timeFrames returns. The order carries meaning: launch
 * time is read after the first frame, and the processor clocks right around the timed run.
 */
#include "bench/frame.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include "content/scenery/venue.h"
#include "core/game_data.h"
#include "drive/driver.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/render/left_out.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"
#include "match/flow/game_control.h"
#include "match/flow/game_rule.h"
#include "match/flow/match_phase.h"

namespace tennis {
namespace {

// Counted in frames, 1800 of them, so a slow machine gets more time before a wait gives up. Each
// wait starts its count afresh.
constexpr int kMostFramesToWait = 30 * 60;

// Each names the objects whose meshes, and those of everything below them, make up one part of the picture.
const std::map<std::string, std::vector<std::string>, std::less<>> kSceneryParts{
    {"sky", {"Sky"}},
    {"stands", {"Structure", "Terraces", "Trim"}},
    {"crowd", {"Crowd"}},
    {"signs", {"Sponsors", "Ribbon", "Boards", "3d_scene_1", "3d_scene_2", "3d_scene_3", "3d_scene_4"}},
    {"ground", {"Infield", "Outfield"}},
    {"paint", {"Lines", "Title"}},
    {"net", {"Net", "NetTape"}},
    {"courtside", {kCourtsideProps.begin(), kCourtsideProps.end()}},
    {"ball", {"Felt", "LandingMark", "PlayerShadow", "OpponentShadow"}},
};
// And these are passes or kinds of drawing rather than objects.
constexpr std::array kOtherParts{"athletes", "trail", "shadows", "figures-aside", "hud"};

// The walk starts at the object itself and climbs to the root, so naming one object covers its
// whole subtree. An empty list matches nothing.
bool isBelowOneOf(const Object& object, const std::vector<std::string>& names) {
    for (const Object* at = &object; at; at = at->parent()) {
        if (std::ranges::find(names, at->name) != names.end()) return true;
    }
    return false;
}

void leaveOut(const std::vector<std::string>& parts) {
    const auto has = [&parts](std::string_view part) { return std::ranges::find(parts, part) != parts.end(); };
    std::vector<std::string> objects;
    for (const auto& [part, names] : kSceneryParts) {
        if (has(part)) objects.insert(objects.end(), names.begin(), names.end());
    }
    const bool athletes = has("athletes");
    const bool trail = has("trail");
    // The whole setting is replaced, so parts left out by an earlier call come back unless named
    // again. The lambda captures by value because it outlives this call, and with it the local
    // list of names.
    rendering::leftOut() = {
        .renderers =
            [=](const Renderer& renderer) {
                if (trail && dynamic_cast<const TrailRenderer*>(&renderer)) return true;
                if (athletes && renderer.object().getInParents<Skeleton>()) return true;
                return isBelowOneOf(renderer.object(), objects);
            },
        .shadows = has("shadows"),
        .figuresAside = has("figures-aside"),
        .interface = has("hud"),
    };
}

double cpuMilliseconds(clockid_t clock) {
    timespec used{};
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

// By the kernel's account, which includes loading the libraries.
double millisecondsSinceProcessStart() {
    constexpr int kFieldsBeforeStartTime = 19;  // counted from the end of the program's name
    const std::string status = files::read("/proc/self/stat").value();
    // A program's name may itself contain spaces or parentheses, so the fields are split only
    // after the last closing one.
    std::istringstream fields(status.substr(status.rfind(')') + 1));
    std::string field;
    // This reads twenty fields and keeps the last: 19 are passed over, and the twentieth is the
    // start time in clock ticks since boot.
    for (int i = 0; i <= kFieldsBeforeStartTime; ++i) {
        fields >> field;
    }
    // The start time counts from boot with time asleep included, so the clock it is compared with
    // has to do the same. At 100 ticks a second, a field of 12345 means a start 123.45 s after
    // boot.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(now.tv_sec) - started) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kibibytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Takes its own copy to sort, so the caller's list keeps the order of the frames. The list must
// not be empty.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // The index is rounded down, with no blending of neighbours: of 1200 values, a share of 0.5
    // picks index 599 and 0.99 picks index 1187.
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// Gives its milliseconds.
double runFrame(Driver& driver) {
    const auto start = std::chrono::steady_clock::now();
    driver.tick();
    driver.game().draw();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Gives the milliseconds of the last frame.
double runFramesUntil(Driver& driver, const std::function<bool()>& condition, std::string_view what) {
    // The condition is tested after a frame, so at least one runs even if it already holds.
    for (int frame = 0; frame < kMostFramesToWait; ++frame) {
        const double milliseconds = runFrame(driver);
        if (condition()) return milliseconds;
    }
    throw std::runtime_error(std::string(what) + " never came");
}

void waitForButton(Driver& driver, std::string_view name) {
    runFramesUntil(
        driver, [name] { return findEnabledButton(name).has_value(); }, name);
}

void prepareReturningPlayer(int tournament) {
    GameData::Init();
    GameData::saveHasChoosePlayer(kOn);
    GameData::saveHasTrainning(true);
    GameData::saveWorldTourMode(tournament);
}

// Gives the milliseconds from the end of the curtain to the first finished frame with the court and the players.
double enterMatch(Driver& driver) {
    GameRule::quickPlayerSetNumber = 0;  // a set that never ends
    GameControl::LoadCurrentApplication(NextScene::LoadScene::hardcourt);
    // Only the frame in which the scene became active counts here; those before it, under the
    // curtain, are dropped.
    double loading = runFramesUntil(
        driver, [] { return activeSceneName() == "hardcourt"; }, "the match scene");
    // The scene can be active before its player exists, so the frames up to then are added.
    // Running out of frames here does not throw; the wait for the first serve follows with a limit
    // of its own.
    for (int frame = 0; !GameControl::objectPlayer && frame < kMostFramesToWait; ++frame) {
        loading += runFrame(driver);
    }
    runFramesUntil(
        driver, [] { return MatchPhase::currentGameState == MatchPhase::GAME_RUNNING; }, "the first serve");
    // The bot joins only once play is running, so none of the frames above had it stepping.
    driver.setBot(ScriptedPlayer::kGood);
    return loading;
}

std::vector<double> timeFrames(Driver& driver, int count) {
    std::vector<double> times;
    while (std::ssize(times) < count) {
        // A time scale of zero would hold the match still, so the panel is dismissed first. The
        // press runs its ticks outside runFrame, and they add no entry to the list.
        if (clocks::timeScale() == 0) driver.press(Button::Play);  // the panel between games
        times.push_back(runFrame(driver));
    }
    return times;
}

}  // namespace

// Scenery names come straight from the map's keys, so a new entry there can be named at once. A
// new name in kOtherParts also needs its own has() in leaveOut.
std::vector<std::string> picturePartNames() {
    std::vector<std::string> names(kOtherParts.begin(), kOtherParts.end());
    for (const auto& [part, objects] : kSceneryParts) {
        names.push_back(part);
    }
    return names;
}

nlohmann::ordered_json measureFrames(const FrameOptions& options) {
    Driver driver(
        {.runtime = options.runtime, .beforeFirstScene = [&options] { prepareReturningPlayer(options.tournament); }});
    runFrame(driver);
    // Read after one finished frame, so it spans everything from the start of the process to the
    // first picture.
    nlohmann::ordered_json loading{{"launchMs", millisecondsSinceProcessStart()}};

    // The other screens are reached from the menu, so this wait applies whichever one was asked
    // for.
    waitForButton(driver, "btStore");
    if (options.screen == FrameOptions::Screen::Match) loading["sceneLoadMs"] = enterMatch(driver);
    if (options.screen == FrameOptions::Screen::Store) {
        driver.tap("btStore");
        waitForButton(driver, "btClothes");
    }

    // Parts are taken away only now, so the loading figures describe the full picture whatever is
    // left out.
    leaveOut(options.without);
    const double cpuBefore = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double drawingThreadBefore = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    const std::vector<double> times = timeFrames(driver, options.frames);
    // All threads of the process, the driver's included: less swayed than the wall clock by a busy machine. The
    // drawing thread's share is the game and the driver's work on the geometry, which its other threads cannot share.
    const double cpuPerFrame = (cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore) / options.frames;
    const double drawingThreadPerFrame =
        (cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - drawingThreadBefore) / options.frames;
    // The picture is written after the processor figures are worked out, so its cost stays out of
    // them. Peak memory is read later and does include it.
    if (!options.picture.empty()) driver.shot(options.picture);
    nlohmann::ordered_json figures{{"medianMs", percentile(times, 0.5)},
                                   {"p99Ms", percentile(times, 0.99)},
                                   {"cpuMsPerFrame", cpuPerFrame},
                                   {"drawingThreadMsPerFrame", drawingThreadPerFrame},
                                   {"peakMiB", peakMebibytes()}};
    figures.update(loading);
    return figures;
}

}  // namespace tennis
