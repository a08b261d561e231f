#pragma once

#include "engine/scene/component.h"
#include "match/flow/match_phase.h"

namespace tennis {

class GameControl;

// Sequences a match: the start-up and walk-on, the beginning of every serve and the end of every point.
class GameState : public Component, public MatchPhase {
public:
    Handle<GameControl> gameCtrl;

    Routine DoStartGameWork();
    void DoStopWalking();
    static void DoServeWork();
    static Routine DoGameOverWork();

    void onCreate() override;
    void onUpdate() override;
};

}  // namespace tennis
