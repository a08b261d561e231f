#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "match/flow/training_guide.h"
#include "match/physics/tennis_state.h"

namespace tennis {

// Plays as a person would: by touches alone, on what could be seen a moment ago, and never quite as intended.
// It serves, rallies and follows the training; the panels between games are left to whoever runs it.
class ScriptedPlayer {
public:
    struct Skill {
        float timingSigma;     // seconds
        float directionSigma;  // degrees
        float lengthSigma;     // as a share of the length
        float shortestFlick;   // seconds
        float longestFlick;
    };
    static constexpr Skill kGood{0.04f, 30, 0.23f, 0.09f, 0.16f};
    static constexpr Skill kNovice{0.15f, 40, 0.38f, 0.10f, 0.25f};

    ScriptedPlayer(const Skill& skill, std::uint64_t seed) : skill_(skill), random_(seed) {}

    void step();  // once before every tick
    void liftFinger();

private:
    // What one tick showed. Times are real seconds.
    struct Sight {
        double time = 0;
        TennisState::state rally = TennisState::TENNIS_STATE_NULL;
        TrainingGuide::TranningStep lesson = TrainingGuide::TranningStep::NULL_;
        bool ballIncoming = false;
        std::optional<float> secondsToRelease;  // while the character runs for a stroke
    };

    struct Flick {
        Vec2 way{0};  // pixels
        int moves = 0;
        float timingError = 0;
    };

    Sight look();
    void react(const Sight& sight);
    void followLesson(TrainingGuide::TranningStep lesson);
    void flickAt(double touchDownTime);
    Flick drawFlick();
    void perform(const Flick& flick);

    Skill skill_;
    RandomGenerator random_;
    Flick nextFlick_ = drawFlick();
    std::deque<Sight> sights_;        // not yet taken in
    std::deque<InputEvent> gesture_;  // one event a tick
    Sight previous_;
    bool hasReacted_ = false;  // to what is going on now
    double tossBegan_ = 0;
    Vec3 lastHitPoint_{0};  // of the stroke before the ball turned round
};

}  // namespace tennis
