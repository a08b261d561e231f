/*
 * Checks the components that fit a screen to its size, the frame counter, the switching off of
 * items outside the screen, and the making of screens from templates. Several of the results live
 * in static members, such as the adapted scales and the single instance, so the tests read them
 * from the class and not from an object.
 */
#include "engine/base/screen.h"
#include "support/engine_test.h"
#include "ui_toolkit/calculate_frame_radio.h"
#include "ui_toolkit/device_util.h"
#include "ui_toolkit/font_select.h"
#include "ui_toolkit/gui_testure_scale.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"
#include "ui_toolkit/mono_instance.h"
#include "ui_toolkit/my_widget_scale.h"
#include "ui_toolkit/ui_creator.h"
#include "ui_toolkit/ui_hide_switcher.h"

namespace tennis {
namespace {

class ScreensTest : public EngineTest {};

// Gives the index of the font chosen at this height. The screen is set first because the font is
// read straight after instantiate(), with no tick between; a list of heights replaces the built-in
// steps.
int fontStepAt(int screenHeight, const std::vector<int>& heightList = {}) {
    screen::configure(800, screenHeight, 0);
    const Template label{"Label", [&](Object& root) {
                             root.add<GUIText>();
                             auto& select = root.add<FontSelect>();
                             for (int step = 0; step < FontSelect::MAX_FONTS_COUNT; ++step) {
                                 // The sizes rise by one per step, so taking 10 from the chosen
                                 // font's size gives back its index.
                                 select.fonts[step] = loadFont("Inter-Bold", 10 + step);
                             }
                             select.isExtend = !heightList.empty();
                             select.heightList = heightList;
                         }};
    return instantiate(label).require<GUIText>().m_Font->pixelSize - 10;
}

TEST_F(ScreensTest, FontsStepWithTheHeightOfTheScreen) {
    launch();
    // The pairs sit on both sides of each limit. Heights of 300, 400 and 590 already belong to the
    // next step, while 1000 still belongs to the one before.
    for (const auto& [height, step] :
         {std::pair{299, 0}, {300, 1}, {399, 1}, {400, 2}, {589, 2}, {590, 3}, {1000, 3}, {1001, 4}}) {
        EXPECT_EQ(fontStepAt(height), step) << height;
    }
    // The step is the number of listed heights the screen has passed: 480 is past 400 only, 720 is
    // past both.
    EXPECT_EQ(fontStepAt(480, {400, 700}), 1);
    EXPECT_EQ(fontStepAt(720, {400, 700}), 2);
    // Five heights are passed, but the step is held at 4 and the mismatch is logged.
    EXPECT_EQ(fontStepAt(720, {1, 2, 3, 4, 5}), 4);
    EXPECT_TRUE(log.contains("fonts size can't mathc heightList"));
}

TEST_F(ScreensTest, TheHelpersMeasureTheScreenAndTheRate) {
    launch(1280, 720);
    Object& object = createObject("Picture");
    object.add<GUITexture>().m_PixelInset = {10, 10, 100, 100};
    object.add<GUITestureScale>();
    object.add<MyWidgetScale>();
    const auto& rate = object.add<CalculateFrameRadio>();
    DeviceUtil::SetLandscape(false);
    runFor(1.2);

    // The design is 800 by 480, so x grows by 1280 / 800 = 1.6 and y by 720 / 480 = 1.5. The many
    // frames that have run must not scale the inset again.
    EXPECT_EQ(object.require<GUITexture>().m_PixelInset, (Rect{16, 15, 160, 150}));
    // The ratio of those two scales, 1.6 / 1.5.
    EXPECT_FLOAT_EQ(MyWidgetScale::g_fAdaptedX, 1.0666667f);
    EXPECT_NEAR(rate.frames, 60, 2);
    // In portrait the design sides change places, to 480 wide and 800 high.
    EXPECT_FLOAT_EQ(DeviceUtil::adjustScaleX, (1280 / 480.0f) / (720 / 800.0f));
}

TEST_F(ScreensTest, ItemsOffTheScreenAreSwitchedOffUntilTheyReturn) {
    launch();
    Object& single = createObject("Single");
    auto& own = single.add<GUITexture>();
    own.m_PixelInset.width = 80;
    single.add<UIHideSwitcher>();
    Object& card = createObject("Card");
    auto& child = card.addChild("Picture").add<GUITexture>();
    child.m_PixelInset.width = 80;
    card.add<UIHideSwitcher>().mainChildTexture = child;
    single.localScale = child.object().localScale = Vec3(0.2f);

    // Hidden and shown places alternate on both sides of the screen, so each return has to switch
    // the item on again. The card itself moves, but it is its child's texture that is switched.
    for (const auto& [x, shown] : {std::pair{1.2f, false}, {1.05f, true}, {-0.9f, false}, {-0.65f, true}}) {
        single.localPosition.x = card.localPosition.x = x;
        tick();
        EXPECT_EQ(own.isActiveAndEnabled(), shown) << x;
        EXPECT_EQ(child.isActiveAndEnabled(), shown) << x;
    }
}

struct SomeScreen : MonoInstance<SomeScreen> {};

TEST_F(ScreensTest, ACreatorMakesAndDestroysTheSingleInstance) {
    launch();
    registerTemplate("UI/Some", [](Object& root) { root.add<SomeScreen>(); });
    Object& parent = createObject("Menu");
    UICreator creator;
    EXPECT_EQ(creator.createUI(parent, "UI/Missing"), nullptr);
    EXPECT_TRUE(log.contains("create Menu UI failed"));

    const Handle<Object> first = creator.createUI(parent, "UI/Some");
    EXPECT_EQ(first->parent(), &parent);
    // Another creator knows nothing of the first one's screen, so a second is made and logged, and
    // `instance` stays with the first.
    UICreator().createUI(parent, "UI/Some");
    EXPECT_TRUE(log.contains("Some instance should be singleton!"));
    EXPECT_EQ(first, &SomeScreen::instance->object());

    creator.desdroyUI();
    tick();
    // Both the handle and the static instance must read as empty, so that the next screen made can
    // take the place.
    EXPECT_FALSE(first || SomeScreen::instance);
    const Object* later = creator.createUI(parent, "UI/Some");
    EXPECT_EQ(later->get<SomeScreen>(), SomeScreen::instance.get());
}

}  // namespace
}  // namespace tennis
