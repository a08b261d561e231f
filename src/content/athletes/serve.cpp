#include "content/athletes/serve.h"

#include "content/athletes/stances.h"
#include "content/athletes/swings.h"
#include "match/players/stroke_table.h"

namespace tennis {
namespace {

// The real ball leaves the hand and comes back to it at these times and places, so the hand has to be there.
constexpr float kBounceLength = 65.f / 30;
constexpr float kBounceRelease = kBounceLength * kBounceReleaseFraction;
constexpr float kBounceCatch = kBounceRelease + kBounceLength * kBounceAwayFraction;
constexpr Vec3 kBounceFrom{0.36, 1.05, 0.43};
constexpr Vec3 kBounceBackTo{0.36, 1.18, 0.43};
constexpr float kTossRelease = 0.7f;
constexpr Vec3 kTossFrom{0.2, 2.07, 0.4};

// The serve jump carries the character's origin to this far below the ball.
constexpr Vec3 kServeContact{0, kServeContactHeight, 0};
constexpr float kServeLength = 35.f / 30;
constexpr float kServeContactTime = kServeLength * kServeContactFraction;

// Side-on to the net, with the ball held against the strings.
constexpr Arms kAddress{{{0.1, -0.46, 0.32}, {-0.62, 0.2, 0.76}, {-0.75, 0, -0.62}, {1, -0.6, -0.5}},
                        {{-0.25, -0.38, 0.42}, {-1, -0.8, -0.4}, 0, 0.7}};

// The server's feet stay where the swing needs them.
class Server {
public:
    explicit Server(const Rig& rig)
        : rig_(rig), swing_(swingThrough(swings::serve(), kServeContact, kServeContactTime)) {}

    Motion wait() const {
        constexpr float kLength = 2;
        Attitude inhaling = address();
        inhaling.body.trunk.lean -= 3;
        inhaling.body.trunk.pelvis += Vec3(0, 0.008, -0.03);
        return {.name = "serveIdle",
                .length = kLength,
                .wrap = WrapMode::Loop,
                .attitudeAt = keyed({{0, address()}, {kLength / 2, inhaling}, {kLength, address()}})};
    }

    Motion bounce() const {
        return {.name = "Bounce",
                .length = kBounceLength,
                .attitudeAt = keyed({{0, address()},
                                     {kBounceRelease - 0.24f, bouncing(22, kBounceFrom + Vec3(0, 0.3, 0))},
                                     {kBounceRelease, bouncing(32, kBounceFrom)},
                                     {kBounceRelease + 0.12f, bouncing(34, kBounceFrom - Vec3(0, 0.07, 0))},
                                     {kBounceCatch - 0.22f, bouncing(27, kBounceBackTo + Vec3(0, 0.04, 0))},
                                     {kBounceCatch, bouncing(27, kBounceBackTo)},
                                     {kBounceLength, address()}}),
                .exactAt = kBounceRelease};
    }

    // Both arms go down together and up together, while the weight rocks back and then forwards.
    Motion toss() const {
        const Attitude down{standing({{-0.04, 1.07, -0.16}, 8, 62, 66, 0, {0, 20}}, 0, 0),
                            {{{0.3, -0.62, 0.22}, {0.1, -0.6, 0.8}, {-1, 0, 0.1}, {0.6, 0, -1}},
                             {{-0.22, -0.54, 0.36}, {-0.8, -0.5, -0.6}, 0, 1}}};
        const Attitude parting{standing({{-0.03, 1.06, -0.14}, 2, 64, 78, -8, {-16, 26}}, 0, 4),
                               {{{0.72, -0.42, 0.1}, {0.85, -0.1, 0.5}, {-0.3, -0.7, 0.4}, {0.2, -0.5, -1}},
                                {{-0.4, -0.04, 0.64}, {-0.7, -1, 0}, 0, 1}}};
        const Attitude release{standing({{-0.01, 1.04, -0.02}, -2, 63, 84, -16, {-32, 30}}, 14, 10),
                               {{{0.62, -0.06, 0.16}, {0.35, 0.85, 0.4}, {-0.5, -0.2, 0.8}, {0.6, -1, -0.4}},
                                {{-0.4, 0.45, 0.3}, {-0.9, -0.6, 0.2}, 0, 0.8}}};
        return {.name = "throwTennis",
                .length = 1,
                .wrap = WrapMode::HoldLast,
                .attitudeAt = keyed({{0, address()},
                                     {0.26, down},
                                     {0.5, parting},
                                     {kTossRelease, holdingBallAt(rig_, release, kTossFrom)},
                                     {1, trophy()}}),
                .exactAt = kTossRelease};
    }

    Motion hit() const {
        std::vector<AttitudeKey> keys = swing_;
        // The trailing leg comes through to catch the weight, and the other follows it into the stance.
        Attitude recovering = kReadyStance;
        recovering.body.trunk = {{0.02, 0.97, 0}, 28, -8, -14, 0, {4, -8}};
        recovering.body.leftFoot = keys.back().attitude.body.leftFoot;
        keys.push_back({0.92, recovering});
        keys.push_back({kServeLength, kReadyStance});
        return {.name = "hitTennis",
                .length = kServeLength,
                .attitudeAt = keyed(std::move(keys)),
                .exactAt = kServeContactTime,
                .endsInStance = true};
    }

private:
    const Attitude& trophy() const { return swing_.front().attitude; }

    // The pelvis is measured from the spot that it has in the trophy pose.
    Body standing(Trunk trunk, float rightHeel, float leftHeel) const {
        Body body = trophy().body;
        trunk.pelvis += body.trunk.pelvis * Vec3(1, 0, 1);
        body.trunk = trunk;
        body.rightFoot.heel = rightHeel;
        body.leftFoot.heel = leftHeel;
        return body;
    }

    Attitude address() const { return {standing({{-0.08, 1.08, -0.06}, 12, 56, 48, 0, {2, 4}}, 10, 0), kAddress}; }

    Attitude bouncing(float lean, Vec3 ball) const {
        const Attitude attitude{standing({{-0.12, 1.12f - lean * 0.003f, -0.04}, lean, 52, 46, 0, {lean, 30}}, 20, 0),
                                {{{0.3, -0.52, 0.14}, {0.05, -0.1, 1}, {-1, 0, 0}, {0.7, -0.1, -1}},
                                 {{-0.2, -0.3, 0.4}, {-1, -0.4, -0.6}, 0, -0.9}}};
        return holdingBallAt(rig_, attitude, ball);
    }

    const Rig& rig_;
    std::vector<AttitudeKey> swing_;
};

}  // namespace

std::vector<Motion> serveMotions(const Rig& rig) {
    const Server server(rig);
    return {server.wait(), server.bounce(), server.toss(), server.hit()};
}

}  // namespace tennis
