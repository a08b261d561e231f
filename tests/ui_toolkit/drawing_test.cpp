/*
 * Draws textures and texts through GUI cameras, takes a screenshot and checks its pixels, once on
 * each of two screen sizes. The fixture starts with one camera on layer 0 that clears the screen;
 * the tests add items and further cameras, call draw() and then ask shows() or inkedArea() about
 * the picture. Both read the last picture, so a change to an item counts only after another
 * draw(). Points are in viewport units and offsets in pixels, with y upwards.
 */
#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "ui_toolkit/gui_layer.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class DrawingTest : public EngineTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        launch(GetParam().x, GetParam().y);
        // Only this camera wipes the colours. Those added later clear depth alone, so they draw
        // over what is already there.
        addCamera(0, 0).clear = Camera::Clear::SolidColor;
    }

    static Camera& addCamera(int layer, float depth, Rect viewport = {0, 0, 1, 1}) {
        auto& camera = createObject("Camera").add<Camera>();
        camera.cullingMask = 1u << layer;
        camera.depth = depth;
        camera.viewport = viewport;
        camera.clear = Camera::Clear::DepthOnly;
        camera.object().add<GUILayer>();
        return camera;
    }

    // The zero scale leaves the size to the inset, in pixels. The default inset centres a 100
    // pixel square on `position`, whose z sets the order of drawing.
    static GUITexture& addSquare(Color color, Vec3 position, Rect inset = {-50, -50, 100, 100}, int layer = 0) {
        Object& object = createObject("Square");
        object.layer = layer;
        object.localPosition = position;
        object.localScale = Vec3(0);
        auto& item = object.add<GUITexture>();
        item.m_texture = Texture::fromImage("Flat", Image(4, 4, color));
        item.m_Color = GUITexture::kNeutralTint;
        item.m_PixelInset = inset;
        return item;
    }

    void draw() {
        tick();
        picture = runtime->screenshot();
    }

    // `offset` is pixels, y upwards, from a point in viewport units.
    testing::AssertionResult shows(Color expected, Vec2 point, Vec2 offset = {}) const {
        const glm::ivec2 pixel = glm::floor(point * screen::size() + offset);
        // The picture's rows run from the top down, hence the flip: on a screen 480 high, y 240 is
        // row 239.
        const Color found = picture.pixel(pixel.x, picture.height - 1 - pixel.y);
        if (glm::distance(found, expected) < 0.03f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "found " << found.r << ", " << found.g << ", " << found.b;
    }

    // Of everything that is not black, y upwards.
    Rect inkedArea() const {
        // Starts inside out so that the first inked pixel sets both corners. A picture that is all
        // black leaves it so and gives a negative size.
        Vec2 low(picture.width, picture.height);
        Vec2 high(0);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.pixel(x, picture.height - 1 - y) == kBlack) continue;
                low = glm::min(low, Vec2(x, y));
                // One past the pixel, so that a single inked pixel has a width and height of 1.
                high = glm::max(high, Vec2(x + 1, y + 1));
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    Image picture;
};

INSTANTIATE_TEST_SUITE_P(TwoScreens, DrawingTest, testing::Values(glm::ivec2(800, 480), glm::ivec2(1280, 720)));

constexpr Vec2 kMiddle{0.5f, 0.5f};

TEST_P(DrawingTest, ATextureCoversItsScreenRectangleByEitherPath) {
    GUITexture& item = addSquare(kRed, {0.5f, 0.25f, 0}, {-50, -25, 100, 50});
    item.object().localScale = {0.25f, 0.25f, 0};
    const Vec2 size = screen::size();
    // The scale is a share of the screen centred on the position, and the inset is added to it. At
    // 800 by 480 that makes x 400 - 100 - 50 = 250, y 120 - 60 - 25 = 35, and a size of 300 by
    // 170.
    const Rect expected{size.x * 0.375f - 50, size.y * 0.125f - 25, size.x / 4 + 100, size.y / 4 + 50};
    EXPECT_EQ(item.GetScreenRect(), expected);

    for (const bool byCamera : {false, true}) {
        item.m_RenderByCamera = byCamera;
        draw();
        EXPECT_EQ(item.UseCameraRender(), byCamera);
        EXPECT_EQ(inkedArea(), expected) << byCamera;
    }
}

TEST_P(DrawingTest, TintsCountTwice) {
    addSquare(kWhite, {0.25f, 0.5f, 0}).m_Color = {0.25f, 0.5f, 0, 0.5f};
    // Doubled, the colour is full white and the alpha 0.5, which over black gives the grey of 0.5
    // expected below.
    addSquare(kWhite, {0.75f, 0.5f, 0}).m_Color = {0.5f, 0.5f, 0.5f, 0.25f};
    draw();
    EXPECT_TRUE(shows({0.5f, 1, 0, 1}, {0.25f, 0.5f}));
    EXPECT_TRUE(shows({0.5f, 0.5f, 0.5f, 1}, {0.75f, 0.5f}));
}

TEST_P(DrawingTest, LargerZIsInFrontAndSoIsADeeperCamera) {
    addCamera(1, 1);
    // Its z is the lowest of the three, yet it ends up on top because the camera of its layer
    // draws later.
    addSquare(kBlue, {kMiddle, -9}, {-5, -5, 10, 10}, 1);
    // Made before the red square, so being in front comes from its z and not from the order of
    // creation.
    addSquare(kGreen, {kMiddle, 2}, {-20, -20, 40, 40});
    addSquare(kRed, {kMiddle, 1});
    draw();
    EXPECT_TRUE(shows(kBlue, kMiddle));
    EXPECT_TRUE(shows(kGreen, kMiddle, {10, 0}));
    EXPECT_TRUE(shows(kRed, kMiddle, {30, 0}));
}

TEST_P(DrawingTest, AViewportPlacesAndClipsItsItems) {
    addCamera(1, 1, {0.5f, 0.5f, 0.5f, 0.5f});
    // Centred on the viewport's lower left corner, which is the middle of the screen, so only its
    // upper right quarter of 50 by 50 is left.
    addSquare(kRed, {0, 0, 0}, {-50, -50, 100, 100}, 1);
    draw();
    EXPECT_EQ(inkedArea(), (Rect{screen::size().x / 2, screen::size().y / 2, 50, 50}));
}

TEST_P(DrawingTest, ItemsComeAndGoWithLayersAndMasks) {
    Camera& second = addCamera(1, 1);
    GUITexture& item = addSquare(kRed, {kMiddle, 0});
    // The two cameras take layers 0 and 1, so neither sees the item until a mask is changed.
    item.object().layer = 2;
    draw();
    EXPECT_TRUE(shows(kBlack, kMiddle));

    second.cullingMask = 1u << 2;
    draw();
    EXPECT_TRUE(shows(kRed, kMiddle));

    GUILayer::hideAll = true;
    draw();
    EXPECT_TRUE(shows(kBlack, kMiddle));

    // The switch is shared by all layers and would outlast this test if it were left on.
    GUILayer::hideAll = false;
    item.object().destroy();
    draw();
    EXPECT_TRUE(shows(kBlack, kMiddle));
}

TEST_P(DrawingTest, BordersKeepTheirSizeWhileTheMiddleStretches) {
    Image frame(30, 30, kBlue);
    // Paints the top ten rows green and the left ten columns red; the rest stays blue.
    for (int across = 0; across < 10; ++across) {
        for (int along = 0; along < 30; ++along) {
            frame.setPixel(along, across, kGreen);
            frame.setPixel(across, along, kRed);
        }
    }
    // The square's lower left corner is at the middle of the screen, so the offsets below count
    // from that corner.
    GUITexture& item = addSquare(kWhite, {kMiddle, 0}, {0, 0, 200, 200});
    item.m_texture = Texture::fromImage("Frame", frame);
    item.m_Border = {.left = 10, .right = 10, .top = 10, .bottom = 10};
    item.m_RenderByCamera = true;  // which cannot slice
    draw();
    EXPECT_TRUE(shows(kRed, kMiddle, {8, 100}));
    // If the whole picture were stretched from 30 to 200 pixels, the red would reach 66 pixels in
    // and cover this point.
    EXPECT_TRUE(shows(kBlue, kMiddle, {25, 100}));
    EXPECT_TRUE(shows(kGreen, kMiddle, {100, 192}));
    EXPECT_TRUE(shows(kBlue, kMiddle, {100, 175}));
}

TEST_P(DrawingTest, ATextHangsFromItsAnchorAndCanScaleWithTheScreen) {
    auto& label = createObject("Label").add<GUIText>();
    label.object().localPosition = {kMiddle, 0};
    label.m_Font = loadFont("Inter-Bold", 20);
    label.m_Text = "HHH";
    label.m_PixelOffset = {10, 20};
    const Vec2 anchor = screen::size() * kMiddle + label.m_PixelOffset;
    draw();
    const Rect upperLeft = inkedArea();
    EXPECT_NEAR(upperLeft.x, anchor.x, 3);
    // The top of the letters may lie from 0 to 8 pixels below the anchor.
    EXPECT_NEAR(upperLeft.max().y, anchor.y - 4, 4);

    label.m_Anchor = TextAnchor::LowerRight;
    draw();
    EXPECT_NEAR(inkedArea().max().x, anchor.x, 3);
    EXPECT_NEAR(inkedArea().y, anchor.y + 4, 4);

    label.m_PixelCorrect = false;
    draw();
    // Without the correction the text grows with the screen's width: about 4 times at 800 and 6.4
    // times at 1280.
    EXPECT_NEAR(inkedArea().width / upperLeft.width, screen::size().x / 200, 0.4f);
}

}  // namespace
}  // namespace tennis
