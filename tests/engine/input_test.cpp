/*
 * Checks how posted input events become touches and buttons, tick by tick. Tests post events or
 * feed them to a TickPacer, run ticks and compare what each tick showed. What matters throughout
 * is that no phase of a quick touch is lost and no finger stays down.
 */
#include "engine/input/input.h"

#include "engine/base/clock.h"
#include "engine/runtime/tick_pacer.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

using testing::ElementsAre;
using Kind = InputEvent::Kind;

class InputTest : public EngineTest {
protected:
    void SetUp() override { launch(); }

    void tickAndNote() {
        // Indexed by the phase's number, so the order must match that of the enum. A tick without
        // touches is noted as an empty string.
        constexpr std::array kPhases{"began", "moved", "still", "ended", "cancelled"};
        tick();
        std::string note;
        for (const Touch& touch : input::touches()) {
            note += fmt::format("{}{} {}", note.empty() ? "" : ", ", kPhases[static_cast<int>(touch.phase)],
                                touch.position.y);
        }
        seen.push_back(note);
    }

    void tickAndNote(int count) {
        for (int i = 0; i < count; ++i) {
            tickAndNote();
        }
    }

    static InputEvent touch(Kind kind, float y, int finger = 0) {
        return {.kind = kind, .finger = finger, .position = {0, y}};
    }

    std::vector<std::string> seen;
};

TEST_F(InputTest, AFlickWithinOneSlowFrameKeepsItsTiming) {
    TickPacer pacer(0);
    pacer.add(0.010, touch(Kind::TouchDown, 100));
    pacer.add(0.025, touch(Kind::TouchMove, 150));
    pacer.add(0.030, touch(Kind::TouchMove, 200));
    pacer.add(0.045, touch(Kind::TouchUp, 300));
    // Ticks 0 to 5 are due, which makes six. The moves to 150 and 200 fall within one tick, so
    // only the later shows. The lift at 300 first shows as a move there and ends a tick later.
    EXPECT_EQ(pacer.runDueTicks(5 * clocks::kTickSeconds, [this] { tickAndNote(); }), 6);
    EXPECT_THAT(seen, ElementsAre("", "began 100", "moved 200", "moved 300", "ended 300", ""));

    EXPECT_EQ(pacer.runDueTicks(5.5 * clocks::kTickSeconds, [] {}), 0);
    // A gap of a minute is not caught up in full; one frame runs a limited number of ticks.
    EXPECT_EQ(pacer.runDueTicks(60, [] {}), TickPacer::kMaxTicksPerFrame);
}

TEST_F(InputTest, TouchesShorterThanATickShowEveryPhaseAndDoNotHoldUpOtherFingers) {
    for (const InputEvent& event :
         {touch(Kind::TouchDown, 1), touch(Kind::TouchUp, 2), touch(Kind::TouchDown, 3), touch(Kind::TouchUp, 3),
          touch(Kind::TouchDown, 9, 1), touch(Kind::TouchUp, 9, 1)}) {
        input::post(event);
    }
    // Finger 0 lifts at 2 after landing at 1, so it takes a tick to move before it ends, and its
    // second touch waits for that. Finger 1 lifts where it landed and is done by the second tick.
    tickAndNote(5);
    EXPECT_THAT(seen, ElementsAre("began 1, began 9", "moved 2, ended 9", "ended 2", "began 3", "ended 3"));
}

TEST_F(InputTest, TheMouseIsATouchAndAButtonAndAKeyPressCanBeConsumed) {
    touchDown({5, 6}, InputEvent::kMouseFinger);
    EXPECT_TRUE(input::touchCount() == 1 && input::wentDown(Button::Mouse));
    touchUp({5, 6}, InputEvent::kMouseFinger);
    EXPECT_TRUE(input::wentUp(Button::Mouse) && !input::isHeld(Button::Mouse));
    touchMove({7, 8}, InputEvent::kMouseFinger);
    // Moving the mouse without pressing it changes its position but makes no touch.
    EXPECT_EQ(input::touchCount(), 0);
    EXPECT_EQ(input::mousePosition(), Vec2(7, 8));

    input::post({.kind = Kind::ButtonDown, .button = Button::Back});
    input::post({.kind = Kind::ButtonUp, .button = Button::Back});
    tick();
    EXPECT_TRUE(input::wentDown(Button::Back));
    input::consume(Button::Back);
    // Consuming hides the press for this tick only from here on; the release still shows on the
    // next.
    EXPECT_FALSE(input::wentDown(Button::Back));
    tick();
    EXPECT_TRUE(input::wentUp(Button::Back));
}

TEST_F(InputTest, NoFingerIsLeftDownByAnInterceptorOrAPause) {
    touchDown({0, 1});
    input::setInterceptor([](const InputEvent&) { return true; });
    input::post(touch(Kind::TouchUp, 1));
    input::post(touch(Kind::TouchDown, 2, 1));
    // The interceptor swallows the lift of finger 0, so its touch is cancelled instead. Finger 1's
    // landing was swallowed too, so its later lift shows nothing.
    tickAndNote();
    input::setInterceptor(nullptr);
    input::post(touch(Kind::TouchUp, 2, 1));
    tickAndNote();

    touchDown({0, 3});
    runtime->setPaused(true);
    runtime->setPaused(false);
    tickAndNote(2);
    EXPECT_THAT(seen, ElementsAre("cancelled 1", "", "cancelled 3", ""));
}

}  // namespace
}  // namespace tennis
