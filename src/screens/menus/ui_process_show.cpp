/*
 * Shows the tournament bracket and moves a ball along it. Show() colours the lines up to the
 * current round, then MoveTennis() either draws a first slot or sets up a path from the previous
 * round. onUpdate() follows that path in three straight legs: across to the turn, up or down to
 * the new row, and across to the new column. All positions derive from randNum, which has to stay
 * the same between rounds for the path to be continuous.
 */
#include "screens/menus/ui_process_show.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "match/flow/game_rule.h"
#include "screens/menus/bracket_layout.h"
#include "screens/menus/draw_rules.h"
#include "screens/menus/ui_tour_info_change_texture.h"

namespace tennis {
namespace {

using draw_rules::firstRound;

int slotCount() {
    return static_cast<int>(bracket::kRows[firstRound()].size());
}

void colourColumns(std::span<const Handle<UI_TourInfoChangeTexture>> columns, int lastReached) {
    for (int round = firstRound(); round < std::ssize(columns); ++round) {
        round <= lastReached ? columns[round]->ChangeRed() : columns[round]->ChangeBlack();
    }
}

}  // namespace

void UI_ProcessShow::Show() {
    object().setTreeActive(true);
    // Raises each counter to at least its first round, while progress beyond that is kept.
    GameRule::GSCurrentMatch = std::max<int>(GameRule::GSCurrentMatch, draw_rules::kLastThirtyTwo);
    GameRule::WT1000CurrentMatch = std::max<int>(GameRule::WT1000CurrentMatch, draw_rules::kLastSixteen);
    if (firstRound() == draw_rules::kLastSixteen) {
        firstHorizontal->setTreeActive(false);
        firstVertical->setTreeActive(false);
    }
    colourColumns(objectHorizontalBlack, draw_rules::currentRound());
    // A vertical line leads on to the next round, so it turns red one round later than the
    // horizontal line of the same index. In round 3, horizontals up to 3 and verticals up to 2 are
    // red.
    colourColumns(objectverticalBlack, draw_rules::currentRound() - 1);
    MoveTennis();
}

Vec3 UI_ProcessShow::spotInRound(int round) const {
    // The slot may have been drawn for a Grand Slam, which has twice as many.
    const int slot = randNum % slotCount();
    // Two neighbouring slots meet in one slot of the next round, so each round halves the index.
    // Slot 5 uses row 5 in the first round, then row 2, then row 1.
    return {bracket::kColumns[round], bracket::kRows[round][slot >> (round - firstRound())],
            transformTennis->position().z};
}

void UI_ProcessShow::MoveTennis() {
    // Keeps the round inside the bracket, so round - 1 below is never before the first round.
    const int round = std::clamp<int>(draw_rules::currentRound(), firstRound(), draw_rules::kTitleWon);
    // The first round has no earlier spot to roll from, so a new slot is drawn and the ball is put
    // there at once. Showing the bracket again in this round draws again.
    if (round == firstRound()) {
        rng::reseedFromClock();
        randNum = rng::range(0, slotCount());
        transformTennis->setPosition(spotInRound(round));
        return arrive();
    }
    startMovePosition = spotInRound(round - 1);
    endMovePosition = spotInRound(round);
    // The corner of the path: the column of the turn with the row of the destination.
    secondMovePosition = {bracket::kTurns[round - 1], endMovePosition.y, endMovePosition.z};
    transformTennis->setPosition(startMovePosition);
    runTriggle = true;
    currentRunState = runState::runStep1;
}

void UI_ProcessShow::playTennisAni() {
    auto& clips = objectTennis->require<ClipPlayer>();
    clips.state("tennis").wrap = WrapMode::Loop;
    clips.crossFade("tennis", 0.1f);
}

void UI_ProcessShow::onUpdate() {
    if (!runTriggle) return;
    switch (currentRunState) {
        case runState::runStep1:
            if (!rollTo({secondMovePosition.x, startMovePosition.y, startMovePosition.z}, XrunSpeed)) break;
            currentRunState =
                startMovePosition.y > secondMovePosition.y ? runState::runStep2_down : runState::runStep2_up;
            break;
        case runState::runStep2_up:
        // Both directions share one leg, because rollTo() takes its direction from the target. If
        // the rows are equal, the way is zero and the leg ends on its first frame.
        case runState::runStep2_down:
            if (rollTo(secondMovePosition, YrunSpeed)) currentRunState = runState::runStep3;
            break;
        case runState::runStep3:
            if (rollTo(endMovePosition, XrunSpeed)) arrive();
            break;
        case runState::NULL_: break;
    }
}

// Answers whether the ball is there.
bool UI_ProcessShow::rollTo(Vec3 target, float speed) {
    const Vec3 way = target - transformTennis->position();
    const float step = speed * clocks::gameDelta();
    const bool arrives = glm::length(way) <= step;
    // Landing exactly on the target prevents overshoot, and a zero way counts as arrived, so it is
    // never normalized. At speed 0.05 and a frame of 0.02 seconds, the step is 0.001.
    transformTennis->setPosition(arrives ? target : transformTennis->position() + glm::normalize(way) * step);
    return arrives;
}

// Also called directly for the first round, so the ball's looping clip starts whether or not it
// had to roll.
void UI_ProcessShow::arrive() {
    currentRunState = runState::NULL_;
    runTriggle = false;
    playTennisAni();
}

}  // namespace tennis
