#include "content/athletes/athlete_clips.h"

#include <map>
#include <memory>
#include <utility>

#include "content/athletes/ball_seeker.h"
#include "content/athletes/gaits.h"
#include "content/athletes/poise.h"
#include "content/athletes/serve.h"
#include "content/athletes/stances.h"
#include "content/athletes/stride_keeper.h"
#include "content/athletes/strokes.h"
#include "content/figures/athlete.h"
#include "engine/animation/clip_player.h"
#include "engine/base/clock.h"

namespace tennis {
namespace {

using Clips = std::vector<std::shared_ptr<const Clip>>;

std::string idleClip(Sex sex) {
    return sex == Sex::Male ? "WaitMan" : "idle";
}

std::vector<FittedStroke> strokesOf(CourtSide side) {
    return fitStrokes(side == CourtSide::Player ? kPlayerTuning : kOpponentTuning);
}

void solveInto(Clips& clips, Sex sex, const std::vector<Motion>& motions) {
    for (const Motion& motion : motions) {
        Clip clip = solveMotion(rigOf(sex), motion);
        if (motion.endsInStance) clip.settlesInto = idleClip(sex);
        clips.push_back(std::make_shared<const Clip>(std::move(clip)));
    }
}

// Clips are solved when they are first asked for, and kept for the rest of the run.
const Clips& clipsOfBothSides(Sex sex) {
    static std::map<Sex, Clips> solved;
    Clips& clips = solved[sex];
    if (clips.empty()) {
        solveInto(clips, sex, stanceMotions());
        solveInto(clips, sex, runningMotions());
        solveInto(clips, sex, serveMotions(rigOf(sex)));
    }
    return clips;
}

const Clips& strokeClips(Sex sex, CourtSide side) {
    static std::map<std::pair<Sex, CourtSide>, Clips> solved;
    Clips& clips = solved[{sex, side}];
    if (clips.empty()) solveInto(clips, sex, strokeMotions(strokesOf(side)));
    return clips;
}

const Clips& storeClips(Sex sex) {
    static std::map<Sex, Clips> solved;
    Clips& clips = solved[sex];
    if (clips.empty()) solveInto(clips, sex, {walkingMotion(), standingMotion()});
    return clips;
}

void addAll(ClipPlayer& player, const Clips& clips) {
    for (const auto& clip : clips) {
        player.add(clip);
    }
}

class SmilesWhenCelebrating : public Component {
public:
    explicit SmilesWhenCelebrating(ClipPlayer& clips) : clips_(clips), athlete_(clips.object().getInTree<Athlete>()) {}

    void onUpdate() override {
        if (!athlete_) return;
        const bool celebrates = clips_->isPlaying("Win") || clips_->isPlaying("WinScores");
        athlete_->expression = celebrates ? Expression::Smiling : Expression::Focused;
    }

private:
    Handle<ClipPlayer> clips_;
    Handle<Athlete> athlete_;
};

// A model whose clips are stopped would otherwise stay frozen in mid-stride.
class StandsWhenStopped : public Component {
public:
    explicit StandsWhenStopped(ClipPlayer& clips) : clips_(clips) {}

    void onLateUpdate() override {
        if (clips_->isPlaying()) return;
        const double length = clips_->state("Stand").length();
        clips_->pose("Stand", static_cast<float>(std::fmod(clocks::realTime(), length)));
    }

private:
    Handle<ClipPlayer> clips_;
};

}  // namespace

ClipPlayer& addMatchClips(Object& root, Sex sex, CourtSide side) {
    auto& player = root.add<ClipPlayer>();
    addAll(player, clipsOfBothSides(sex));
    addAll(player, strokeClips(sex, side));
    player.playOnEnable = idleClip(sex);
    root.add<SmilesWhenCelebrating>(player);
    root.add<StrideKeeper>(player);
    root.add<BallSeeker>(player, rigOf(sex), strokesOf(side));
    Poise::insertAbovePelvis(root.require<Skeleton>());
    return player;
}

ClipPlayer& addStoreClips(Object& root, Sex sex) {
    auto& player = root.add<ClipPlayer>();
    addAll(player, storeClips(sex));
    player.useRealTime = true;
    root.add<StandsWhenStopped>(player);
    return player;
}

}  // namespace tennis
