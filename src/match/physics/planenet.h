#pragma once

#include "engine/physics/collider.h"
#include "match/players/side.h"

namespace tennis {

// One face of the net. It never ends a point: it takes the spin off the ball and has the receiver think again.
class NetFace : public Component {
public:
    Routine RunToTheBestPlace(float time);

    void onContact(const Contact& contact) override;

protected:
    explicit NetFace(Side& receiver) : receiver_(receiver) {}

private:
    Side& receiver_;
};

// Met by balls on their way to the opponent.
class Planenet1 : public NetFace {
public:
    static inline Handle<Collider> pain1;

    Planenet1() : NetFace(opponentSide) {}

    void onStart() override { pain1 = object().require<Collider>(); }
    void onContact(const Contact& contact) override;
};

// Met by balls on their way to the player.
class Planenet2 : public NetFace {
public:
    static inline Handle<Collider> pain2;

    Planenet2() : NetFace(playerSide) {}

    void onStart() override { pain2 = object().require<Collider>(); }
};

}  // namespace tennis
