/*
 * Records each registered board as a slot and, from the second one on, switches off the boards'
 * own triggers and every anchor but the carrier. Each tick then scores the slots by distance and
 * view, picks one, and moves the carrier there or hides its advert. Boards that register before a
 * router exists wait in a shared list, which onCreate hands over.
 */
#include "ads/placement/immersive_ad_slot_router.h"

#include <algorithm>

#include "ads/package/immersive_ad_anchor.h"
#include "ads/placement/immersive_ad_distance_trigger.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

// Even a board behind the camera is better than none.
constexpr float kBaseScore = 0.01f;
constexpr float kShortestReach = 0.5f;  // metres

}  // namespace

void ImmersiveAdSlotRouter::Register(ImmersiveAdAnchor* anchor) {
    if (!anchor) return;
    if (_instance) {
        _instance->addSlot(*anchor);
    } else if (std::ranges::count(_pending, Handle(anchor)) == 0) {
        _pending.emplace_back(anchor);
    }
}

void ImmersiveAdSlotRouter::Unregister(ImmersiveAdAnchor* anchor) {
    if (!anchor) return;
    if (!_instance) {
        std::erase(_pending, Handle(anchor));
    } else if (const int index = _instance->indexOf(anchor); index != kNone) {
        _instance->removeSlot(index);
    }
}

void ImmersiveAdSlotRouter::onCreate() {
    // Set before the waiting list is handed over, or Register would put each board back on that
    // list.
    _instance = this;
    _startTime = clocks::realTime();
    for (const auto& anchor : std::exchange(_pending, {})) {
        Register(anchor.get());
    }
}

void ImmersiveAdSlotRouter::onUpdate() {
    removeVanishedSlots();
    refresh(Hold::Current);
}

void ImmersiveAdSlotRouter::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

ImmersiveAdSlotRouter::Slot ImmersiveAdSlotRouter::capture(ImmersiveAdAnchor& anchor) {
    const Object& board = anchor.object();
    Slot slot{.anchor = anchor, .position = board.position(), .rotation = board.rotation(), .adScale = anchor.adScale};
    if (const auto* trigger = board.get<ImmersiveAdDistanceTrigger>()) {
        slot.player = trigger->player;
        slot.showDistance = trigger->showDistance;
        // Never below the show distance, so a slot that may show is also within the range Evaluate
        // accepts.
        slot.hideDistance = std::max(trigger->hideDistance, trigger->showDistance);
        slot.enableHeightCheck = trigger->enableHeightCheck;
        slot.maxHeightDifference = trigger->maxHeightDifference;
    }
    return slot;
}

int ImmersiveAdSlotRouter::indexOf(const ImmersiveAdAnchor* anchor) const {
    const auto found = std::ranges::find_if(_slots, [=](const Slot& slot) { return anchor && slot.anchor == anchor; });
    return found == _slots.end() ? kNone : static_cast<int>(found - _slots.begin());
}

void ImmersiveAdSlotRouter::addSlot(ImmersiveAdAnchor& anchor) {
    if (indexOf(&anchor) != kNone) return;
    // Vanished boards would otherwise count towards the two that start the router, and takeOver
    // needs live anchors.
    removeVanishedSlots();
    _slots.push_back(capture(anchor));
    if (_active) {
        takeOver(anchor);
    } else if (_slots.size() >= 2) {
        activate();
    }
    refresh(Hold::No);
}

void ImmersiveAdSlotRouter::removeSlot(int index) {
    // Read before the erase. A null carrier counts as lost too, so when the first slot left has
    // vanished as well, its own removal makes another choice.
    const bool lostCarrier = !carrier || carrier == _slots[index].anchor;
    _slots.erase(_slots.begin() + index);
    // With slot 2 current, removing slot 0 makes it 1, removing slot 2 leaves none, and removing
    // slot 3 changes nothing.
    if (index <= _current) _current = index == _current ? kNone : _current - 1;
    if (!_active || !lostCarrier) return;

    _active = !_slots.empty();
    carrier = _active ? _slots.front().anchor : nullptr;
    if (!carrier) return;
    carrier->takeOnEnable = false;
    carrier->setEnabled(true);
    _hidden = false;
}

void ImmersiveAdSlotRouter::removeVanishedSlots() {
    // Runs backwards, so an erase moves only slots that have been checked.
    for (int index = static_cast<int>(_slots.size()) - 1; index >= 0; --index) {
        if (!_slots[index].anchor) removeSlot(index);
    }
}

void ImmersiveAdSlotRouter::takeOver(ImmersiveAdAnchor& board) const {
    if (auto* trigger = board.object().get<ImmersiveAdDistanceTrigger>()) trigger->setEnabled(false);
    board.takeOnEnable = false;
    if (carrier != &board) board.setEnabled(false);
}

void ImmersiveAdSlotRouter::activate() {
    if (indexOf(carrier.get()) == kNone) carrier = _slots.front().anchor;
    for (const Slot& slot : _slots) {
        takeOver(*slot.anchor);
    }
    _active = true;
    logInfo("[ImmersiveAdSlotRouter] carrier={} adName={} slots={}", carrier->object().name, carrier->adName,
            _slots.size());
}

// Distance and height are taken from the slot's player, or from the camera without one; the view
// test always uses the camera. A slot out of reach gets the default, invalid score.
ImmersiveAdSlotRouter::SlotScore ImmersiveAdSlotRouter::Evaluate(const Slot& slot) const {
    const Object& eye = viewCamera->object();
    const Vec3 viewer = (slot.player ? *slot.player : eye).position();
    const float distance = glm::distance(viewer, slot.position);
    if (distance > slot.hideDistance) return {};
    if (slot.enableHeightCheck && std::abs(viewer.y - slot.position.y) > slot.maxHeightDifference) return {};

    const Vec3 gaze = eye.forward();
    // 1 when the board's forward axis points the same way as the camera's, 0 when it is side on,
    // negative when it is turned the other way.
    const float facing = glm::dot(slot.rotation * Vec3(0, 0, 1), gaze);
    const bool ahead = glm::dot(slot.position - eye.position(), gaze) > 0;
    const float front = ahead && facing >= minBoardFacing ? facing * boardFacingWeight : 0;
    const float near = 1 - std::clamp(distance / std::max(slot.hideDistance, kShortestReach), 0.0f, 1.0f);
    // With the default weights, a board ahead with facing 1, 10 m off and hidden at 40 m has near
    // 0.75 and scores 1 + 0.01 + 0.3 * 0.75 = 1.235.
    return {.valid = true,
            .inShow = distance <= slot.showDistance,
            .score = front + kBaseScore + distanceWeight * near,
            .front = front,
            .near = near};
}

int ImmersiveAdSlotRouter::chooseSlot(Hold hold) const {
    int best = kNone;
    float bestScore = 0;
    SlotScore current;
    for (int index = 0; index < std::ssize(_slots); ++index) {
        const SlotScore result = Evaluate(_slots[index]);
        if (index == _current) current = result;
        if (!result.inShow || (best != kNone && result.score <= bestScore)) continue;
        best = index;
        bestScore = result.score;
    }
    // With a margin of 0.35, a current score of 1 holds until a rival reaches 1.35.
    const bool beaten = best != kNone && bestScore >= (1 + switchScoreMargin) * current.score;
    // The current board only has to be valid, so it is kept between its show and hide distances,
    // where it could not be chosen afresh.
    return hold == Hold::Current && current.valid && !beaten ? _current : best;
}

void ImmersiveAdSlotRouter::refresh(Hold hold) {
    if (!_active || !carrier || clocks::realTime() - _startTime < startDelay) return;
    if (!viewCamera) viewCamera = Camera::main();
    if (!viewCamera) return;
    _current = chooseSlot(hold);
    if (_current == kNone) {
        hideCarrier();
    } else {
        moveCarrierTo(_slots[_current]);
    }
}

void ImmersiveAdSlotRouter::moveCarrierTo(const Slot& slot) {
    _hidden = false;
    carrier->object().setPosition(slot.position);
    carrier->object().setRotation(slot.rotation);
    carrier->adScale = slot.adScale;
    // The boards are switched off behind a panel, and an advert taken then would be used up unseen.
    if (!carrier->isActiveAndEnabled() || carrier->IsShowing()) return;
    // Beyond the show distance a held board keeps the advert it has but takes no new one.
    if (carrier->IsAdValid() && Evaluate(slot).inShow) carrier->TryTakeAndShow();
}

void ImmersiveAdSlotRouter::hideCarrier() {
    if (_hidden || !carrier->IsShowing() || carrier->object().children().empty()) return;
    carrier->HideShowingAd();
    _hidden = true;
}

}  // namespace tennis
