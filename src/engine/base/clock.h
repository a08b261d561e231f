#pragma once

#include <cstdint>

// Logic runs in fixed ticks of real time. Game time is real time multiplied by the time scale.
namespace tennis::clocks {

inline constexpr double kTickSeconds = 1.0 / 60;
inline constexpr float kPhysicsStep = 0.02f;  // seconds of game time

double gameTime();  // seconds since launch
double realTime();
float gameDelta();  // length of the current tick
float realDelta();
std::uint64_t tickCount();
std::int64_t unixMilliseconds();  // the wall clock

float timeScale();
void setTimeScale(float scale);  // counts from the next tick

int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

// For the runtime: begins a tick. A gap spent paused counts as real time only.
void advance(double pausedSeconds = 0);

}  // namespace tennis::clocks
