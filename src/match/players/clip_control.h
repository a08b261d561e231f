#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/clip.h"
#include "match/players/side.h"

namespace tennis {

class ClipPlayer;

// Plays one character's clips, and bounces the ball before a serve.
class ClipControl : public Component {
public:
    // The way in for everyone else. Playing looks the character up when it has not registered.
    static void playOn(Side& side, AnimationState state);
    static void stopAllOf(Side& side);

    // STATE_NULL for a mode without a stroke.
    static AnimationState readyStateOf(RunMode mode);
    static AnimationState hitStateOf(RunMode mode);

    void play(AnimationState state);
    void stopAll();

    Routine StartBounce(float time);
    Routine addForce(float time);
    Routine appear(float time);
    void stopBounce();

    void onCreate() override;

protected:
    explicit ClipControl(Side& side) : side_(side) {}

    ClipPlayer& clips() const;

private:
    // What is left empty stays as the clip has it.
    struct Playing {
        std::optional<float> speed;
        std::optional<WrapMode> wrap;
        float fade = 0.1f;  // seconds
    };

    void show(std::string_view clip, const Playing& playing);
    void showFacingNet(std::string_view clip, const Playing& playing);
    void showIdle();
    void playServe(AnimationState state);
    void playStroke(AnimationState state);
    void catchBall();

    Side& side_;
    Handle<ClipPlayer> clips_;
};

}  // namespace tennis
