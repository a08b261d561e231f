#pragma once

#include "match/physics/racket_angles.h"
#include "match/physics/racket_face.h"

namespace tennis {

// Chooses the face angle and the swing of each side's next hit.
class RacketModel : public RacketAngles {
public:
    static constexpr float subAngleNetSrc = 0.2f;
    static inline float subAngleNet = subAngleNetSrc;  // degrees that the face opens to clear the net at a post

    static inline float playerRacketAngle = 0;
    static inline Vec3 playerRacketHitVelocity{0};
    static inline float AIPlayerRacketAngle = 0;
    static inline Vec3 AIPlayerRacketHitVelocity{0};

    static constexpr bool isHit(float racketAngle) { return racketAngle > 1; }

    // Only a serve uses `destination`; a rally stroke is aimed here. Either target is left in longestPosition.
    static void GetPlayerRacketVelocityAndAngle(const Impact& ball, TennisFlyPattern hitMethod, float racketMass,
                                                Vec3 destination);
    // A fast ball may beat the opponent, which shows as no hit.
    static void GetAIPlayerRacketVelocityAndAngle(Vec3 landPosition, const Impact& ball, TennisFlyPattern hitMethod,
                                                  float AIRacketMass);

    // The swing that lands the ball on the target, with the face angle already chosen. A slice allows for its lift.
    static void PlayerZhengPaiSetRacketVelocity(const Impact& ball, float racketMass, Vec3 target);
    static void PlayerBackspinSetRacketVelocity(const Impact& ball, float racketMass, Vec3 target);
    static constexpr auto PlayerTopspinSetRacketVelocity = PlayerZhengPaiSetRacketVelocity;
    static constexpr auto PlayerServeZhengPaiSetRacketVelocity = PlayerZhengPaiSetRacketVelocity;
    static constexpr auto PlayerServeBackspinSetRacketVelocity = PlayerBackspinSetRacketVelocity;
    static void AIPlayerZHENGPAISetRacketVelocity(const Impact& ball, float racketMass, Vec3 target);
    static void AIPlayerBackspinSetRacketVelocity(const Impact& ball, float racketMass, Vec3 target);

    static Vec3 GetForceByMassAndVelocity(Vec3 velocity, float mass, float time) { return velocity * mass / time; }
};

}  // namespace tennis
