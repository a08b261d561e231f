#pragma once

#include "engine/scene/component.h"
#include "match/flow/next_scene.h"
#include "match/physics/ball_state.h"
#include "match/players/side.h"

namespace tennis {

class ShadowFollow;

// Builds a match, resets its moving parts between points, and takes it down again.
class GameControl : public Component {
public:
    static inline Handle<RigidBody>& Tennis = BallState::staticBallBody;
    static inline Handle<Object>& objectPlayer = playerSide.body;
    static inline Handle<Object>& objectAIplayer = opponentSide.body;
    static inline Vec3 bounceForce{0, -180, 0};  // with which the server bounces the ball on this surface
    static inline bool isBoyPlaying = true;
    static inline bool tennisRunningToPlayer = false;
    static inline bool gameOver = false;  // the point is frozen, until the next serve

    Handle<ShadowFollow> shadow_Player;
    Handle<ShadowFollow> shadow_AI;
    Handle<Object> objectGround;

    static void InitGameParameter();
    void LoadResources();
    static Routine LoadRelayResources();

    static void ResetServePara();
    static void gameOverSetPara();
    static void SetTennisIsRunningToPlayer();
    static void SetTennisIsRunningToAIPlayer();

    static void UnloadResources();
    static void LoadCurrentApplication(NextScene::LoadScene current);

    void onCreate() override;

private:
    void buildCourt();
    void buildCharacters();
};

}  // namespace tennis
