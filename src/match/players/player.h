#pragma once

#include "match/players/side.h"

namespace tennis {

// Marks the character that the touches play for, and makes it known to the match.
class Player : public Component {
public:
    static inline TennisFlyPattern& currentMethod = playerSide.strokeKind;
    static inline float& actionTime = playerSide.actionTime;

    Handle<Object> hand;

    void onStart() override {
        playerSide.hand = hand;
        playerSide.body = object();
    }
};

}  // namespace tennis
