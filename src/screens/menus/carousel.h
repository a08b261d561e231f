#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "screens/menus/drag_list.h"

namespace tennis {

struct CarouselTuning {
    int showNumber = 1;  // cards in view
    float xSpace = 0;    // between neighbouring cards
    float runSlow = 0;
    float dragGain = 1.5f;
    bool dragsByScreenWidth = false;  // the least movement that drags is a share of the screen, not of an inch
    float throwBase = 0;
    float throwPerSwipeSpeed = 0.2f;
    float wrapDistance = 0;  // above zero, the cards form an endless ring
    int lastCardSlot = 0;    // of a bounded list: how far left its last card can be pulled
    bool arrowAlwaysGlides = true;
};

// A horizontal strip of cards that comes to rest with one of them in slot 0. A list derives from it, adds its cards
// and calls step() once a tick: after the buttons' updates if a tap on a card means something.
class Carousel : public DragList {
public:
    enum class runObject { MOVE_LEFT, MOVE_RIGHT, NULL_ };

    float xSpace;
    float distance;                    // rings: a card that passes it on either side moves to the other end
    std::vector<Vec3> showPicturePos;  // the slots in view
    int currentLeftNumber = 1;         // the card in slot 0, counted from 1
    int currentLowestNum = 1;          // rings: the card farthest left, counted from 1
    runObject currentRunObject = runObject::NULL_;
    bool inputEnable = true;
    bool isChoosingWorldTour = false;  // the current touch may still turn out to be a tap

    void SetGrid() override;
    void ClickedNextTexture(runObject direction);  // one card on, as for an arrow
    void MoveAll(float dx, float dy, float dz);
    int GetLeftMoveObject();
    int GetRigntMoveObject();
    void SetGroundInRightPos();
    void SetPlayerInRightPos();
    void SetMinLeftNum();
    void RecyleTheItemPositions(Object& card, bool toLeft) const;
    // Enables the buttons of the cards in view, and no others.
    void SetButtonDisable();

protected:
    explicit Carousel(const CarouselTuning& tuning);

    void step();

    // The new card stands where its template puts it until layOutCards.
    Object& addCard(const Template& recipe);
    void destroyCards();
    int cardCount() const { return static_cast<int>(cards_.size()); }
    // Lines the cards up, at rest, with that one in slot 0.
    void layOutCards(int firstInView = 0);
    bool isInView(int card) const;
    int nearestCard() const;  // to slot 0

    virtual void setCardButtonsEnabled(int /*card*/, bool /*enabled*/) {}
    // A touch has begun on the strip: the moment to forget old clicks.
    virtual void onCardsTouched() {}
    // It has ended as a tap, and the strip has begun to settle.
    virtual void onCardsTapped() {}

private:
    void beginTouch() override;
    void drag(Vec2 pixels) override;
    void endTouch() override;
    float throwSpeed(float screensPerSecond) const override;
    bool coast(float step) override;

    void startGlide(int leftNumber, runObject direction);
    void stepGlide();
    bool isRing() const { return distance > 0; }
    int restingCardCount() const;
    int ringIndex(int card) const;
    float cardX(int card) const;
    float slotX(int slot) const;
    void placeCard(int card, int slot);

    CarouselTuning tuning_;
    std::vector<Handle<Object>> cards_;
};

}  // namespace tennis
