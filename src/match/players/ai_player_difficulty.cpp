/*
 * Turns the opponent's attributes and ranking score into rows of the habit tables, fills bags from
 * those rows, and draws serve decisions from the bags. InitAICapacity has to come first: it picks
 * the rows that the refill methods copy, and it assigns the run speed that the screen tuning then
 * adds to. GetAIServeHitMethod and GetAIServeOutOrNot choose between first and second serve bags
 * by the count of failed serves, and GetAIPlayerServePlace turns a planned fault into a shifted
 * target.
 */
#include "match/players/ai_player_difficulty.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/global_define.h"
#include "match/flow/game_rule.h"
#include "match/physics/racket_model.h"
#include "match/players/ai_player_info.h"
#include "match/players/opponent_habits.h"

namespace tennis {
namespace {

using Space = TennisSpace;

// Offsets from the normal tuning. Fields left out of a table entry stay 0, so the empty middle
// entry changes nothing.
struct ScreenTuning {
    float runSpeed = 0;
    float rallyAngle = 0;
    float serveAngle = 0;
    float opponentServeRise = 0;
    float reach = 0;
    // Added to the swipe lengths that count as neutral.
    float driveSwipe = 0;
    float sliceSwipe = 0;
    float sliceServeSwipe = 0;
};

// In the order of GlobalDefine::screenArea.
constexpr std::array<ScreenTuning, 3> kScreenTunings{{
    {.driveSwipe = 0.1f, .sliceSwipe = 0.05f, .sliceServeSwipe = 0.1f},
    {},
    {.runSpeed = -0.15f,
     .rallyAngle = -2,
     .serveAngle = -4.5f,
     .opponentServeRise = 3.5f,
     .reach = 0.5f,
     .driveSwipe = -0.2f,
     .sliceSwipe = -0.3f},
}};

// Maps an attribute to a table row from 0 to 9. With weakest 80 and step 2, 85 gives 5 / 2 = 2,
// anything from 98 up gives 9, and values below 80 end at 0.
int band(int attribute, int weakest, int step) {
    return std::clamp((attribute - weakest) / step, 0, 9);
}

bool isFirstServe() {
    return GameRule::currentServeFailNum == 0;
}

// Over whichever line is close, or else long.
Vec3 nudgedOut(Vec3 target) {
    // Signed distance from the centre line, positive to the left. A target at x 0.67 is 0.1 left
    // of it and moves by 0.4 to 0.27, on the other side.
    const float fromCentre = target.x - Space::kCentreX;
    // The order matters where the cases meet: sidelines and centre line are tried first, and what
    // is left goes 0.45 deeper.
    if (target.x >= Space::leftSecondBottom.x - 0.9f) return target + Vec3(1, 0, 0);
    if (fromCentre >= 0 && fromCentre < 0.3f) return target - Vec3(0.4f, 0, 0);
    if (fromCentre >= -0.3f && fromCentre < 0) return target + Vec3(0.4f, 0, 0);
    if (target.x < Space::rightSecondBottom.x + 0.6f) return target - Vec3(1, 0, 0);
    return target + Vec3(0, 0, 0.45f);
}

}  // namespace

void AIPlayerDifficulty::InitAICapacity() {
    using Info = AIPlayerInfo;
    const bool male = GameData::readIsBoyPlaying();
    const int index = GameData::readCurrentAINumber();
    // Picks the men's or the women's column and reads this opponent's entry, so both sets of
    // columns must use the same opponent numbering.
    const auto attribute = [=](const Info::Column& men, const Info::Column& women) {
        return (male ? men : women)[index];
    };

    // A low score means a hard opponent: 0 to 2 gives 10, 12 gives 10 - 4 = 6, and 27 or more
    // gives 1. The clamp also keeps AIDifficulty - 1 a valid table row.
    AIDifficulty = std::clamp(10 - GameData::readRankingScores()[index] / 3, 1, 10);
    // Has to follow the line above, because the bag is filled from the row for AIDifficulty.
    SetHitMethodParameter();

    const int serveBand = band(attribute(Info::AI_Man_Serveice, Info::AI_Girl_Serveice), 80, 2);
    AI_serveOutOrNot = habits::serveOutOrNot1[serveBand];
    AI_serveTempMethod1 = habits::serveSourceMethod1[serveBand];
    AI_serveTempMethod2 = habits::serveSourceMethod2[serveBand];

    const int netBand = band(attribute(Info::AI_Man_NetAttack, Info::AI_Girl_NetAttack), 50, 3);
    AI_NetAttack = habits::netHighStageForBlockAndVolley_store[netBand];
    // Falls linearly with net skill: band 0 gets the full 1.5, band 6 gets 1.5 * 3 / 9 = 0.5, and
    // band 9 gets 0.
    netAttackDegree = netAttackSumDegree * static_cast<float>(9 - netBand) / 9;

    currentForehandNum = band(attribute(Info::AI_Man_Forehand, Info::AI_Girl_Forehand), 60, 4);
    currentBackhandNum = band(attribute(Info::AI_Man_Backhand, Info::AI_Girl_Backhand), 50, 4);
    AI_NetHighStage_Forehand = habits::netHighStage_Forehand[currentForehandNum];
    AI_NetHighStage_Backhand = habits::netHighStage_Backhand[currentBackhandNum];

    // A speed attribute of 80 gives 4.3, and 20 points more add 0.65, so 100 gives 4.95.
    runSpeed = static_cast<float>(attribute(Info::AI_Man_Speed, Info::AI_Girl_Speed) - 80) * 0.65f / 20 + 4.3f;
    runBackSpeed = runSpeed;
}

void AIPlayerDifficulty::ChangeTheDifficultyDepandOnPhone() {
    // The flag makes this run once. The reach and run speed below are increased in place, so a
    // second pass would add the offsets again.
    if (std::exchange(hasInit, true)) return;
    const ScreenTuning& tuning = kScreenTunings[static_cast<std::size_t>(GlobalDefine::currentScreenArea)];
    runspeedAdd = tuning.runSpeed;
    racketSubNotServeDegreeAdd = tuning.rallyAngle;
    racketSubServeDegreeAdd = tuning.serveAngle;
    serveSpeedAddForAI = tuning.opponentServeRise;
    hitTennisLengthAdd = tuning.reach;
    zhengPaiFingerLengthAdd = TopspinFingerLengthAdd = zhengPaiServeFingerLengthAdd = tuning.driveSwipe;
    BackspinFingerLengthAdd = tuning.sliceSwipe;
    backspinServeFingerLengthAdd = tuning.sliceServeSwipe;

    // The player's speed is rebuilt from its base value, while the opponent's is adjusted from
    // what InitAICapacity computed.
    playerSide.runSpeed = playerSide.runBackSpeed = Side::srcRunSpeed + runspeedAdd + playerAddSpeed;
    runSpeed += runspeedAdd;
    // Item force narrows the angle, and the floor stops a large bonus from making it negative.
    RacketModel::subAngleNet = std::max(RacketModel::subAngleNetSrc - 0.5f * playerAddForce, 0.f);
    playerSide.reach += hitTennisLengthAdd;
    opponentSide.reach += hitTennisLengthAdd;
}

void AIPlayerDifficulty::SetHitMethodParameter() {
    currentHitMethodArray.fill(habits::hitMethod[AIDifficulty - 1]);
}

void AIPlayerDifficulty::SetHitSideParameter() {
    whichSideCurrent.fill(habits::whichSide[AIDifficulty - 1]);
}

// Copies the rows chosen by InitAICapacity; before that call they are all zeros.
void AIPlayerDifficulty::SetAIplayerPassNetHighDifficulity() {
    netHighStageCurrent_forehand.fill(AI_NetHighStage_Forehand);
    netHighStageCurrent_backhand.fill(AI_NetHighStage_Backhand);
}

void AIPlayerDifficulty::ResetServeParameter() {
    serveTempMethod1.fill(AI_serveTempMethod1);
    serveTempMethod2.fill(AI_serveTempMethod2);
    serveOutOrNotTemp1.fill(AI_serveOutOrNot);
    // The second serve's fault row is common to all opponents; the other three rows depend on the
    // serve attribute.
    serveOutOrNotTemp2.fill(habits::serveOutOrNot2);
}

TennisFlyPattern AIPlayerDifficulty::GetAIServeHitMethod() {
    const int speedClass =
        isFirstServe() ? serveTempMethod1.draw(AI_serveTempMethod1) : serveTempMethod2.draw(AI_serveTempMethod2);
    if (speedClass < 1 || speedClass > 4) return TennisFlyPattern::HIT_FAQIU0;
    // Relies on the four patterns after HIT_FAQIU0 being consecutive: class 3 becomes the third
    // one after it. A class outside 1 to 4 falls back to HIT_FAQIU0 itself.
    return static_cast<TennisFlyPattern>(static_cast<int>(TennisFlyPattern::HIT_FAQIU0) + speedClass);
}

bool AIPlayerDifficulty::GetAIServeOutOrNot() {
    return isFirstServe() ? serveOutOrNotTemp1.draw(AI_serveOutOrNot)
                          : serveOutOrNotTemp2.draw(habits::serveOutOrNot2, 1);
}

Vec3 AIPlayerDifficulty::GetAIPlayerServePlace() {
    // Pulls the aim 0.3 m towards smaller z, which in the player's half is towards the net.
    Vec3 target = GameRule::GetDestinationPoint() - Vec3(0, 0, 0.3f);
    // For the two places where the opponent serves, x is drawn afresh between the centre line and
    // 0.5 m inside the singles line. Otherwise the x of the destination point stays.
    if (GameRule::serve_place == GameRule::SERVE_PLACE_2_LEFT) {
        target.x = rng::range(Space::kCentreX, Space::leftSecondBottom.x - 0.5f);
    } else if (GameRule::serve_place == GameRule::SERVE_PLACE_1_RIGHT) {
        target.x = rng::range(Space::rightSecondBottom.x + 0.5f, Space::kCentreX);
    }
    // The draw comes first, so the bag is used even when the limit then overrules it. With three
    // faults drawn in a row the counter goes 1, 2, and the third serve is aimed in and resets it
    // to 0.
    const bool fault = GetAIServeOutOrNot() && continueOutTime < 2;
    continueOutTime = fault ? continueOutTime + 1 : 0;
    return fault ? nudgedOut(target) : target;
}

}  // namespace tennis
