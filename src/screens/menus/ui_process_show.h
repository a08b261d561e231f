#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

class UI_TourInfoChangeTexture;

// The bracket of a tournament, with a ball that rolls from the player's last round to the coming one.
class UI_ProcessShow : public Component {
public:
    enum class runState { runStep1, runStep2_up, runStep2_down, runStep3, NULL_ };

    static inline int randNum = 0;  // the player's slot in the first round; it is not saved

    std::array<Handle<UI_TourInfoChangeTexture>, 6> objectHorizontalBlack;
    std::array<Handle<UI_TourInfoChangeTexture>, 5> objectverticalBlack;
    Handle<Object> firstHorizontal, firstVertical;  // the column that only a Grand Slam has
    Handle<Object> transformTennis, objectTennis;
    Vec3 startMovePosition, secondMovePosition, endMovePosition;
    float XrunSpeed = 0.05f;  // viewport units a second
    float YrunSpeed = 0.04f;
    bool runTriggle = false;
    runState currentRunState = runState::NULL_;

    void Show();
    void MoveTennis();
    void playTennisAni();

    void onUpdate() override;

private:
    Vec3 spotInRound(int round) const;
    bool rollTo(Vec3 target, float speed);
    void arrive();
};

}  // namespace tennis
