/*
 * Drives touch buttons with simulated fingers and checks when they click, which pixels they cover
 * and how they look in each state. The fixture builds a button on a texture; the tests then send
 * touches to it or set its state directly, and read back the state, the click or the texture. A
 * click stays on the button until takeClick() collects it, so the order of touch, tick and read
 * matters. Positions are pixels of a 1600 by 960 screen.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "ui_toolkit/gui_input.h"
#include "ui_toolkit/gui_texture.h"
#include "ui_toolkit/my_button.h"
#include "ui_toolkit/my_button_menu.h"

namespace tennis {
namespace {

using State = TouchButton::ButtonState;
using Look = TouchButton::ButtonActiveType;

constexpr Vec2 kInside{850, 500};
constexpr Vec2 kOutside{100, 100};

// At twice the design size, with a button whose position is the pixel (800, 480).
class ButtonTest : public EngineTest {
protected:
    void SetUp() override { launch(1600, 960); }

    // Each call points `face` at the texture of the button just made, so after a second call the
    // first button's texture can no longer be reached through it.
    template <class Kind = MyButton>
    Kind& addButton() {
        Object& object = createObject("Button");
        object.localPosition = {0.5f, 0.5f, 0};
        // With a scale of zero the inset alone decides the size.
        object.localScale = Vec3(0);
        face = object.add<GUITexture>();
        face->m_texture = normal;
        face->m_PixelInset = {-50, -20, 100, 40};
        auto& button = object.add<Kind>();
        button.offset = -3;
        // After this tick the inset is in screen pixels: its y of -20 has become -40.
        tick();
        return button;
    }

    TexturePtr normal = Texture::fromImage("Normal", Image(1, 1));
    TexturePtr pressed = Texture::fromImage("Pressed", Image(1, 1));
    Handle<GUITexture> face;
};

TEST_F(ButtonTest, ClicksOnlyWhenAPressBeginsAndEndsInside) {
    MyButton& button = addButton();
    struct Case {
        Vec2 from, via, to;
        bool clicks;
    };
    for (const int finger : {0, InputEvent::kMouseFinger}) {
        for (const Case& path : {Case{kInside, kOutside, kInside, true}, Case{kOutside, kInside, kInside, false},
                                 Case{kInside, kInside, kOutside, false}}) {
            touchDown(path.from, finger);
            touchMove(path.via, finger);
            touchMove(path.to, finger);
            // Read while the finger is still down: a finger that has slid off no longer holds the
            // button pressed.
            EXPECT_EQ(button.button_state == State::ACTIVED, path.clicks);
            touchUp(path.to, finger);
            tick(3);
            // Taking the click also clears it; otherwise the click of the first path would still
            // be there for the second, which expects none.
            EXPECT_EQ(button.takeClick(), path.clicks);
            EXPECT_EQ(button.button_state, State::NORMAL);
        }
    }

    touchDown(kInside);
    // A cancel inside the button ends the press as a click, just as lifting the finger does.
    input::post({.kind = InputEvent::Kind::TouchCancel, .position = kInside});
    tick();
    EXPECT_TRUE(button.isClicked);
}

TEST_F(ButtonTest, ASecondFingerCountsOnlyWhenAskedForAndAThirdNever) {
    MyButton& button = addButton();
    const auto tapsWith = [&](int finger) {
        touchDown(kInside, finger);
        touchUp(kInside, finger);
        tick();
        return button.takeClick();
    };
    // This finger stays down to the end, so finger 1 is a second touch and, once it is held as
    // well, finger 2 is a third.
    touchDown(kOutside, 0);
    EXPECT_FALSE(tapsWith(1));
    button.isTwoTouch = true;
    EXPECT_TRUE(tapsWith(1));
    touchDown(kOutside, 1);
    EXPECT_FALSE(tapsWith(2));
}

TEST_F(ButtonTest, IgnoresInputWhileDisabledOrBlocked) {
    MyButton& button = addButton();
    button.SetState(State::DISABLE);
    tapAt(kInside);
    button.SetState(State::NORMAL);

    bool blocked = false;
    setGuiInputBlocker([&blocked] { return blocked; });
    touchDown(kInside);
    // Blocking in mid-press drops the press, so lifting the finger inside after the block has gone
    // gives no click.
    blocked = true;
    tick();
    EXPECT_EQ(button.button_state, State::NORMAL);
    blocked = false;
    touchUp(kInside);
    // This also covers the tap made while disabled, since no click has been taken in between.
    EXPECT_FALSE(button.isClicked);
}

TEST_F(ButtonTest, EachKindHasItsOwnHitArea) {
    MyButton& button = addButton();
    EXPECT_EQ(button.hitRect(), (Rect{800, 480, 200, 80}));
    // The far corner, 800 + 200 and 480 + 80, still belongs to this kind, while the menu kind
    // leaves out its right edge at 700 + 200.
    EXPECT_TRUE(button.IsPosIn(1000, 560, nullptr));

    auto& camera = createObject("Camera").add<Camera>();
    // The viewport starts at pixel (800, 0) and is 800 by 480, so its middle is (1200, 240). The
    // button moves there and keeps its size.
    camera.viewport = {0.5f, 0, 0.5f, 0.5f};
    button.renderCamera = camera;
    EXPECT_EQ(button.hitRect(), (Rect{1200, 240, 200, 80}));

    const auto& menuButton = addButton<MyButton_Menu>();
    // This kind starts from the inset's corner: 800 - 50 * 2 = 700 and 480 - 20 * 2 = 440.
    EXPECT_EQ(menuButton.hitRect(), (Rect{700, 440, 200, 80}));
    EXPECT_FALSE(menuButton.IsPosIn(900, 500, nullptr));
}

TEST_F(ButtonTest, EachLookIsShownWhilePressedAndThenUndone) {
    MyButton& button = addButton();
    button.activedTexture = pressed;
    for (const Look look : {Look::CHANGE_SCALE, Look::CHANGE_COLOR, Look::CHANGE_TEXTURE}) {
        button.button_actived_type = look;
        button.SetState(State::ACTIVED);
        EXPECT_EQ(button.object().localScale == button.activedScale, look == Look::CHANGE_SCALE);
        EXPECT_EQ(face->m_Color == button.activedColor, look == Look::CHANGE_COLOR);
        EXPECT_EQ(face->m_texture == pressed, look == Look::CHANGE_TEXTURE);
        // The offset of -3 is added to the scaled inset without being scaled itself: -40 - 3 =
        // -43, whichever look is chosen.
        EXPECT_EQ(face->m_PixelInset.y, -43);
        button.SetState(State::NORMAL);
        EXPECT_EQ(face->m_texture, normal);
        EXPECT_EQ(face->m_PixelInset.y, -40);
    }

    std::string calls;
    button.button_actived_type = Look::EXTEND;
    button.activedMethod = [&calls](int) { calls += "pressed "; };
    button.disableMethod = [&calls](int) { calls += "disabled"; };
    button.SetState(State::ACTIVED);
    button.SetState(State::DISABLE);
    EXPECT_EQ(calls, "pressed disabled");

    auto& menuButton = addButton<MyButton_Menu>();
    menuButton.relativeGUI = createObject("Sign").add<GUITexture>();
    menuButton.buttonTexture = {normal, pressed};
    menuButton.SetState(State::DISABLE);
    EXPECT_EQ(menuButton.relativeGUI->m_texture, pressed);
    // `face` is the menu button's own texture by now, so the second picture went to `relativeGUI`
    // alone.
    EXPECT_EQ(face->m_texture, normal);
}

}  // namespace
}  // namespace tennis
