/*
 * Keeps game time and real time as two running sums that move only in advance(), so both stay
 * constant within a tick; unixMilliseconds() reads the system's clock at each call instead.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <chrono>

namespace tennis::clocks {
namespace {

struct Clock {
    double now = 0;
    double delta = 0;

    void advance(double seconds) {
        delta = seconds;
        now += seconds;
    }
};

Clock game;
Clock real;
std::uint64_t ticks = 0;
float gameSpeed = 1;
int frameRate = 60;

}  // namespace

double gameTime() {
    return game.now;
}

double realTime() {
    return real.now;
}

float gameDelta() {
    return static_cast<float>(game.delta);
}

float realDelta() {
    return static_cast<float>(real.delta);
}

std::uint64_t tickCount() {
    return ticks;
}

std::int64_t unixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

float timeScale() {
    return gameSpeed;
}

void setTimeScale(float scale) {
    // A negative scale becomes zero, so game time can stand still but not run backwards.
    gameSpeed = std::max(0.0f, scale);
}

int targetFrameRate() {
    return frameRate;
}

void setTargetFrameRate(int framesPerSecond) {
    frameRate = std::max(1, framesPerSecond);
}

void advance(double pausedSeconds) {
    ++ticks;
    // After a pause of 2 seconds at scale 0.5, real time gains about 2.017 seconds and game time
    // about 0.008.
    real.advance(kTickSeconds + pausedSeconds);
    game.advance(kTickSeconds * gameSpeed);
}

}  // namespace tennis::clocks
