/*
 * Moves a strip of cards by finger, throw or arrow and brings one to rest in slot 0. A derived
 * list adds its cards, lays them out and then steps the strip each tick; a throw that runs out
 * hands over to a glide, and the glide ends by placing the cards exactly. The cards' own x
 * positions decide which card is nearest or leftmost. Card numbers kept in members count from 1,
 * while the helpers take indices from 0.
 */
#include "screens/menus/carousel.h"

#include "core/global_define.h"
#include "engine/base/clock.h"
#include "engine/base/screen.h"

namespace tennis {
namespace {

constexpr float kTapInches = 0.1f;
constexpr float kLeastDrag = 0.006f;
constexpr float kBesideSlot = 0.01f;  // a card nearer than this counts as being in the slot

float inches(Vec2 pixels) {
    return glm::length(pixels) / GlobalDefine::GetDPI();
}

}  // namespace

Carousel::Carousel(const CarouselTuning& tuning)
    : xSpace(tuning.xSpace), distance(tuning.wrapDistance), tuning_(tuning) {
    // A member of the base class, so it cannot stand in the initializer list.
    runSlow = tuning.runSlow;
}

Object& Carousel::addCard(const Template& recipe) {
    Object& card = instantiate(recipe, &object());
    // The first card's template position defines slot 0, and the other slots follow from it: with
    // xSpace 2 and three in view they lie 0, 2 and 4 to its right.
    if (cards_.empty()) {
        showPicturePos.clear();
        for (int slot = 0; slot < tuning_.showNumber; ++slot) {
            showPicturePos.push_back(card.localPosition + Vec3(xSpace * static_cast<float>(slot), 0, 0));
        }
    }
    cards_.emplace_back(card);
    return card;
}

void Carousel::destroyCards() {
    for (const auto& card : cards_) {
        if (!card) continue;
        card->setActive(false);
        card->destroy();
    }
    cards_.clear();
    // A glide left running would go on once new cards arrive, aiming at a card number that may no
    // longer exist.
    stopMotion();
}

void Carousel::layOutCards(int firstInView) {
    stopMotion();
    currentLeftNumber = firstInView + 1;
    currentRunObject = runObject::NULL_;
    SetGroundInRightPos();
    if (isRing()) {
        // A move of zero still runs the wrap test. With five cards one unit apart from x 0 and a
        // distance of 2.5, those at 3 and 4 go to -2 and -1.
        MoveAll(0, 0, 0);
        SetMinLeftNum();
    }
    SetButtonDisable();
}

void Carousel::step() {
    if (cards_.empty()) return;
    if (inputEnable) readTouch();
    stepThrow();
    stepGlide();
}

void Carousel::beginTouch() {
    isChoosingWorldTour = true;
    onCardsTouched();
}

void Carousel::drag(Vec2 pixels) {
    const float movement = tuning_.dragsByScreenWidth ? std::abs(touchDeltaPosition.x) : inches(pixels);
    if (movement > kLeastDrag) coast(touchDeltaPosition.x * tuning_.dragGain);
    // One large movement rules out a tap for good, even if the finger comes back to where it
    // began.
    if (inches(pixels) > kTapInches) isChoosingWorldTour = false;
}

void Carousel::endTouch() {
    const Vec2 travel = touchEndPosition - touchBeginPosition;
    if (inches(travel) >= kTapInches) return release(travel.x / screen::size().x);
    SetGrid();
    // SetGrid has run by now, so the handler finds currentLeftNumber already set to the nearest
    // card.
    if (isChoosingWorldTour) onCardsTapped();
}

float Carousel::throwSpeed(float screensPerSecond) const {
    return tuning_.throwBase + screensPerSecond * tuning_.throwPerSwipeSpeed;
}

bool Carousel::coast(float step) {
    // A bounded list can be pulled right until its first card reaches slot 1. The test comes
    // before the move, so the last step may pass the limit a little; the glide that follows brings
    // the list back.
    const bool hasRoom =
        isRing() || (step > 0 ? cardX(0) < slotX(1) : cardX(cardCount() - 1) > slotX(tuning_.lastCardSlot));
    if (hasRoom) MoveAll(step, 0, 0);
    return hasRoom;
}

void Carousel::MoveAll(float dx, float dy, float dz) {
    for (const auto& card : cards_) {
        card->localPosition += Vec3(dx, dy, dz);
        const float x = card->localPosition.x;
        if (isRing() && std::abs(x) > distance) RecyleTheItemPositions(*card, x > 0);
    }
}

void Carousel::RecyleTheItemPositions(Object& card, bool toLeft) const {
    // A shift by the whole ring keeps the spacing: of six cards 2 apart, one at 6.5 goes to -5.5.
    const float circumference = static_cast<float>(cardCount()) * xSpace;
    card.localPosition.x += toLeft ? -circumference : circumference;
}

int Carousel::nearestCard() const {
    const auto gap = [this](int card) { return std::abs(cardX(card) - slotX(0)); };
    int nearest = 0;
    for (int card = 1; card < restingCardCount(); ++card) {
        if (gap(card) < gap(nearest)) nearest = card;
    }
    return nearest;
}

void Carousel::SetGrid() {
    const int nearest = nearestCard();
    // A nearest card to the right of slot 0 has to travel left to reach it, and the other way
    // round.
    startGlide(nearest + 1, cardX(nearest) > slotX(0) ? runObject::MOVE_LEFT : runObject::MOVE_RIGHT);
    SetButtonDisable();
}

void Carousel::ClickedNextTexture(runObject direction) {
    if (cards_.empty() || direction == runObject::NULL_ || (isRing() && beginUniformRunTrigger)) return;
    const int leftNumber = direction == runObject::MOVE_LEFT ? GetLeftMoveObject() : GetRigntMoveObject();
    // At the end of a bounded list the target can be the card already in the slot; the tuning
    // decides whether that still starts a glide.
    if (tuning_.arrowAlwaysGlides || leftNumber != currentLeftNumber) startGlide(leftNumber, direction);
    SetButtonDisable();
}

int Carousel::GetLeftMoveObject() {
    SetMinLeftNum();
    // Goes from the leftmost card rightwards and takes the first one clearly right of slot 0. The
    // margin keeps a card that rests in the slot, give or take rounding, from being chosen again.
    for (int order = 0; order < restingCardCount(); ++order) {
        const int card = ringIndex(currentLowestNum - 1 + order);
        if (cardX(card) >= slotX(0) + kBesideSlot) return card + 1;
    }
    return restingCardCount();
}

int Carousel::GetRigntMoveObject() {
    SetMinLeftNum();
    for (int order = restingCardCount() - 1; order >= 0; --order) {
        const int card = ringIndex(currentLowestNum - 1 + order);
        if (cardX(card) <= slotX(0) - kBesideSlot) return card + 1;
    }
    return 1;
}

void Carousel::startGlide(int leftNumber, runObject direction) {
    currentLeftNumber = leftNumber;
    currentRunObject = direction;
    runspeed = direction == runObject::MOVE_LEFT ? -runSlow : runSlow;
    beginUniformRunTrigger = true;
    beginAccRunTrigger = false;
}

void Carousel::stepGlide() {
    if (!beginUniformRunTrigger) return;
    const float step = runspeed * clocks::gameDelta();
    // Where the target would lie, relative to slot 0, after this step. At speed -2 and a tick of
    // 0.1, a card 0.3 to the right gives 0.1, so the glide goes on; the next tick gives -0.1, the
    // sign now matches the speed, and the cards are snapped into place.
    const float overshoot = cardX(currentLeftNumber - 1) + step - slotX(0);
    if (overshoot * runspeed < 0) return MoveAll(step, 0, 0);
    beginUniformRunTrigger = false;
    if (isRing()) {
        SetPlayerInRightPos();
    } else {
        SetGroundInRightPos();
    }
}

void Carousel::SetGroundInRightPos() {
    for (int card = 0; card < cardCount(); ++card) {
        placeCard(card, card - (currentLeftNumber - 1));
    }
}

void Carousel::SetPlayerInRightPos() {
    SetMinLeftNum();
    // Of six cards with 5 leftmost and 2 as the target, this is 3: cards 5, 6 and 1 take slots -3
    // to -1, and card 2 takes slot 0.
    const int cardsLeftOfSlot = ringIndex(currentLeftNumber - currentLowestNum);
    for (int order = 0; order < cardCount(); ++order) {
        placeCard(ringIndex(currentLowestNum - 1 + order), order - cardsLeftOfSlot);
    }
}

void Carousel::SetMinLeftNum() {
    currentLowestNum = 1;
    for (int card = 1; card < cardCount(); ++card) {
        if (cardX(card) < cardX(currentLowestNum - 1)) currentLowestNum = card + 1;
    }
}

void Carousel::SetButtonDisable() {
    for (int card = 0; card < cardCount(); ++card) {
        setCardButtonsEnabled(card, isInView(card));
    }
}

bool Carousel::isInView(int card) const {
    // Cards left of slot 0 wrap to the high end and so fall out of view: of five cards with card 2
    // in the slot, card 1 gives 4.
    return ringIndex(card - (currentLeftNumber - 1)) < tuning_.showNumber;
}

// Any card of a ring can rest in slot 0; a bounded list stops once its last card is in view.
int Carousel::restingCardCount() const {
    // Five cards with three in view give 3, since card 3 in slot 0 leaves 4 and 5 for the other
    // two slots.
    return isRing() ? cardCount() : cardCount() - tuning_.showNumber + 1;
}

int Carousel::ringIndex(int card) const {
    // The added count keeps indices down to minus one whole ring from giving a negative remainder.
    // There must be at least one card.
    return (card + cardCount()) % cardCount();
}

float Carousel::cardX(int card) const {
    return cards_[static_cast<std::size_t>(card)]->localPosition.x;
}

float Carousel::slotX(int slot) const {
    return showPicturePos.front().x + xSpace * static_cast<float>(slot);
}

void Carousel::placeCard(int card, int slot) {
    Vec3 position = showPicturePos.front();
    position.x = slotX(slot);
    cards_[static_cast<std::size_t>(card)]->localPosition = position;
}

}  // namespace tennis
