/*
 * Draws small scenes offscreen and compares single pixels of the screenshot with colours worked
 * out by hand. The fixture launches the engine with one orthographic camera; a test adds quads,
 * sketches or pictures, takes a frame and reads it back. Some tests also look at the picture
 * counters and the error log, since a right image alone does not tell how it came about. Removals
 * and submitted meshes take effect with a tick, so the order of tick and screenshot matters.
 */
#include "engine/base/asset_cache.h"
#include "engine/base/files.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/painter.h"
#include "engine/render/picture_index.h"
#include "engine/render/renderers.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;
constexpr Color kBlack = rgb(0x000000);
constexpr Color kRed = rgb(0xff0000);
constexpr Color kGreen = rgb(0x00ff00);
constexpr Color kBlue = rgb(0x0000ff);

MATCHER_P(IsColor, expected, "") {
    *result_listener << fmt::format("({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
    // Alpha is left out of the comparison; the tolerance is the distance over red, green and blue
    // together.
    return glm::distance(Vec3(arg), Vec3(expected)) < 0.03f;
}

// A smoothed edge: the colour over black, neither all there nor gone.
MATCHER_P(IsPartlyCovered, color, "") {
    // Projects the pixel onto the colour: (0, 0.5, 0) against green gives a share of 0.5. The
    // expected colour must not be black, which would divide by zero.
    const float share = glm::dot(Vec3(arg), Vec3(color)) / glm::dot(Vec3(color), Vec3(color));
    *result_listener << fmt::format("({:.2f}, {:.2f}, {:.2f}), {:.2f} of the colour", arg.r, arg.g, arg.b, share);
    // The last condition turns down a pixel with a tint of something else, even when its share is
    // in range.
    return share > 0.2f && share < 0.8f && glm::distance(Vec3(arg), share * Vec3(color)) < 0.03f;
}

struct Sketch : Component {
    explicit Sketch(std::function<void(Painter&)> drawing) : paint(std::move(drawing)) {}
    void onInterfacePass(Painter& painter) override { paint(painter); }

    std::function<void(Painter&)> paint;
};

// Red at the top left, green at the top right, blue below.
TexturePtr cornerTexture() {
    Image image(16, 16, kBlue);
    // Goes through the upper 8 of the 16 rows only; the lower ones keep the blue the image was
    // filled with.
    for (int i = 0; i < 16 * 8; ++i) {
        image.setPixel(i % 16, i / 16, i % 16 < 8 ? kRed : kGreen);
    }
    return Texture::fromImage("Corners", image);
}

// Adds up the green channel, so white text on black counts about one for each fully covered pixel,
// and blank ground adds nothing.
float inkIn(const Image& image, const Rect& area) {
    float ink = 0;
    for (int i = 0; i < image.width * image.height; ++i) {
        if (area.contains(Vec2(i % image.width, i / image.width)))
            ink += image.pixel(i % image.width, i / image.width).g;
    }
    return ink;
}

// The camera sees 50 pixels to the metre, with the origin in the middle of the screen.
class Rendering : public EngineTest {
protected:
    void SetUp() override {
        launch(kWidth, kHeight);
        camera = addCamera();
    }

    static Camera& addCamera() {
        auto& added = createObject("Camera").add<Camera>();
        added.orthographic = true;
        // The camera looks along +z from z = -5, so of two surfaces the one with the smaller z is
        // nearer. World x and y fall on pixel (100 + 50x, 50 - 50y).
        added.object().localPosition = {0, 0, -5};
        return added;
    }

    // The quad is one metre wide and high, 50 pixels on the small screen, and centred on the
    // position.
    static MeshRenderer& addQuad(Vec3 position, Material material) {
        auto& quad = createObject("Quad").add<MeshRenderer>();
        quad.object().localPosition = position;
        quad.mesh = unitQuad();
        quad.material = makeMaterial(std::move(material));
        return quad;
    }

    static Sketch& sketch(std::function<void(Painter&)> paint) {
        return createObject("Sketch").add<Sketch>(std::move(paint));
    }

    Handle<Camera> camera;
};

TEST_F(Rendering, ShowsALitMeshATextureAndTextTheRightWayRound) {
    addQuad({-1.5f, 0.5f, 0}, {.mainTexture = cornerTexture()});
    addQuad({-1.5f, -0.5f, 0}, {.shader = findShader("Lit"), .color = rgb(0x808080)});
    // Turned by 180 degrees, this quad shows the camera its back, which must not be drawn.
    addQuad({-0.5f, -0.5f, 0}, {}).object().setEulerAngles({0, 180, 0});
    auto& light = createObject("Light").add<Lighting>();
    sketch([](Painter& painter) {
        // The same picture goes through the painter next to the one on the mesh, so a flip in
        // either path shows up in the loop below.
        painter.drawTexture({50, 0, 50, 50}, cornerTexture());
        painter.drawLabel({100, 0, 100, 100}, "L",
                          {.font = loadFont("Inter-Bold", 80), .alignment = TextAnchor::MiddleCenter});
    });
    // This frame is taken before the sun is moved, as the darker one to compare with.
    const Image backlit = runtime->screenshot();
    light.sunDirection = {0, 0, -1};
    const Image frame = runtime->screenshot();

    for (const int left : {0, 50}) {
        EXPECT_THAT(frame.pixel(left + 10, 10), IsColor(kRed));
        EXPECT_THAT(frame.pixel(left + 40, 10), IsColor(kGreen));
        EXPECT_THAT(frame.pixel(left + 10, 40), IsColor(kBlue));
    }
    EXPECT_GT(frame.pixel(25, 75).r, backlit.pixel(25, 75).r + 0.1f);
    EXPECT_THAT(frame.pixel(75, 75), IsColor(kBlack)) << "the back of a one-sided surface";
    // An L has its stem at the upper left and its foot at the lower right, with nothing at the
    // upper right; a mirrored or upturned letter would fail one of the three.
    EXPECT_GT(inkIn(frame, {100, 0, 50, 50}), 200);
    EXPECT_GT(inkIn(frame, {150, 50, 50, 50}), 100);
    EXPECT_EQ(inkIn(frame, {150, 0, 50, 50}), 0);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Rendering, GroupsClipWithoutSqueezingAndLowerDepthsLieOnTop) {
    sketch([](Painter& painter) {
        painter.setDepth(1);
        painter.beginGroup({100, 20, 40, 40});
        // Inside the group the origin is its corner, so the picture covers x 60 to 140 on the
        // screen and is cut to 100 to 140. At x = 105 it is 45 of 80 across, in the green half;
        // squeezed into the group, that pixel would be blue.
        painter.drawTexture({-40, 0, 80, 80}, cornerTexture());
        painter.endGroup();
        painter.drawRoundedRect({0, 0, 40, 40}, 16, kRed);
    });
    sketch([](Painter& painter) {
        // Made later but with the higher depth, so this white sheet has to end up underneath.
        painter.setDepth(2);
        painter.drawTexture({0, 0, kWidth, kHeight}, whiteTexture());
    });
    // Would cover most of the pixels read below if a disabled component were still asked to paint.
    sketch([](Painter& painter) { painter.drawRoundedRect({0, 0, 99, 99}, 0, kBlue); }).setEnabled(false);

    const Image frame = runtime->screenshot();
    EXPECT_THAT(frame.pixel(105, 50), IsColor(kGreen));
    EXPECT_THAT(frame.pixel(99, 50), IsColor(kWhite));
    // The group ends at y = 60, so this is the first row below it.
    EXPECT_THAT(frame.pixel(105, 60), IsColor(kWhite));
    EXPECT_THAT(frame.pixel(20, 0), IsColor(kRed));
    // The corner's circle is centred on (16, 16) with radius 16, and (1, 1) is about 21 away from
    // that.
    EXPECT_THAT(frame.pixel(1, 1), IsColor(kWhite)) << "outside the rounded corner";
}

TEST_F(Rendering, NearSurfacesHideFarOnesAndBlendedOnesAreLaidFarToNear) {
    // Listed near to far on purpose: drawn in this order the result would be (0.25, 0.25, 0.5).
    addQuad({0, 0, -2}, {.color = Color(0, 1, 0, 0.5f), .renderQueue = kTransparentQueue, .blended = true});
    addQuad({0, 0, -1}, {.color = Color(0, 0, 1, 0.5f), .renderQueue = kTransparentQueue, .blended = true});
    addQuad({0, 0, 0}, {.color = kRed});
    // Its later queue puts it after the red quad, so only the depth test can keep it hidden.
    addQuad({0, 0, 1}, {.color = kWhite, .renderQueue = kOpaqueQueue + 1});
    addQuad({0, 0, -3}, {}).object().layer = 5;
    // A mask of 1 lets layer 0 through alone, which leaves out the nearest quad on layer 5.
    camera->cullingMask = 1;

    // Red under half blue is (0.5, 0, 0.5), and half green over that is (0.25, 0.5, 0.25).
    EXPECT_THAT(runtime->screenshot().pixel(100, 50), IsColor(Color(0.25f, 0.5f, 0.25f, 1)));
}

TEST_F(Rendering, ASkinnedMeshFollowsItsBoneIntoViewAndKeepsItsDepth) {
    MeshData data = unitQuad()->data();
    // Puts the vertices 20 metres off to the side; only the bone's inverse bind pose brings them
    // back, so a visibility test on the raw vertices would lose the figure.
    data.transform(composeMatrix({20, 0, 0}, Quat(), Vec3(1)));
    // All four vertices follow bone 1, the added child, and none follows the figure itself.
    data.skin.assign(4, {.bones = {1}});
    MeshRenderer& figure = addQuad({0, 0, 0}, {.color = kGreen});
    figure.mesh = std::make_shared<Mesh>("Figure", data);
    figure.skeleton = figure.object().add<Skeleton>();
    figure.skeleton->bones = {figure.object(), figure.object().addChild("Bone")};
    figure.skeleton->inverseBindPose = {Mat4(1), composeMatrix({-20, 0, 0}, Quat(), Vec3(1))};
    // The quad is now centred on (1.01, 0.25), and its left edge at x = 0.51 falls on 125.5,
    // halfway through pixel 125.
    figure.skeleton->bones[1]->localPosition = {1.01f, 0.25f, 0};
    addQuad({1.75f, 0, -1}, {.color = kRed});
    // Drawn later than the figure but one metre behind it, so it may show only below the figure's
    // lower edge at 62.5.
    addQuad({1, -0.5f, 1}, {.color = kBlue, .renderQueue = kTransparentQueue, .blended = true});

    const Image frame = runtime->screenshot();
    EXPECT_THAT(frame.pixel(140, 55), IsColor(kGreen));
    EXPECT_THAT(frame.pixel(170, 40), IsColor(kRed));
    EXPECT_THAT(frame.pixel(140, 70), IsColor(kBlue));
    EXPECT_THAT(frame.pixel(125, 20), IsPartlyCovered(kGreen)) << "an edge through the middle of a pixel";
}

// Figures of all sizes are smoothed together, each on its own part of one surface; the middle of each edge runs through
// the middle of a pixel.
TEST_F(Rendering, EveryFigureKeepsItsOwnPictureAndSmoothEdges) {
    struct Shape {
        Vec3 centre;
        Vec2 size;
        Color color;
        glm::ivec2 inside;
        glm::ivec2 onEdge;
    };
    // For the first shape the left edge is -1.19 - 0.3 = -1.49 metres, which is 100 - 74.5 = 25.5
    // pixels, so pixel 25 is half covered.
    const std::array shapes{Shape{{-1.19f, 0, 0}, {0.6f, 1.6f}, kGreen, {40, 50}, {25, 50}},
                            Shape{{0.01f, 0.3f, 0}, {0.8f, 0.4f}, kRed, {100, 35}, {120, 35}},
                            Shape{{1.21f, -0.3f, 0}, {0.4f, 0.8f}, kBlue, {160, 65}, {150, 65}}};
    for (const Shape& shape : shapes) {
        MeshRenderer& quad = addQuad(shape.centre, {.color = shape.color});
        quad.object().localScale = {shape.size, 1};
        quad.object().add<Figure>();
    }

    const Image frame = runtime->screenshot();
    for (const Shape& shape : shapes) {
        EXPECT_THAT(frame.pixel(shape.inside.x, shape.inside.y), IsColor(shape.color));
        EXPECT_THAT(frame.pixel(shape.onEdge.x, shape.onEdge.y), IsPartlyCovered(shape.color));
    }
}

// One that would need more of the sheet than the others together may have is drawn aside at less than its usual size,
// and still lies where it belongs: 672 by 456 pixels.
TEST_F(Rendering, AFigureTooLargeForTheSheetFillsItsPlace) {
    // Launches again at the default size, 800 by 480 pixels with 240 to the metre, and so needs a
    // new camera.
    launch();
    addCamera();
    MeshRenderer& quad = addQuad({0, 0, 0}, {.color = kGreen});
    quad.object().localScale = {2.8f, 1.9f, 1};
    quad.object().add<Figure>();

    const Image frame = runtime->screenshot();
    // These are the outermost pixels of the quad: 400 - 336 = 64 to 735 across, and 240 - 228 = 12
    // to 467 down.
    for (const glm::ivec2& corner :
         {glm::ivec2(64, 12), glm::ivec2(735, 12), glm::ivec2(64, 467), glm::ivec2(735, 467)}) {
        // Points away from the middle of the screen, so two pixels against it must be green and
        // two pixels along it, on one axis at a time, black.
        const glm::ivec2 outwards(corner.x < 400 ? -1 : 1, corner.y < 240 ? -1 : 1);
        EXPECT_THAT(frame.pixel(corner.x - 2 * outwards.x, corner.y - 2 * outwards.y), IsColor(kGreen));
        EXPECT_THAT(frame.pixel(corner.x + 2 * outwards.x, corner.y), IsColor(kBlack));
        EXPECT_THAT(frame.pixel(corner.x, corner.y + 2 * outwards.y), IsColor(kBlack));
    }
}

// Twelve figures of 133 by 133 pixels, which would not all go on the sheet at one and a half times their size, are
// drawn aside a little smaller: each is still smoothed and keeps its own colour.
TEST_F(Rendering, FiguresTooManyForTheSheetAreAllSmoothed) {
    launch();
    addCamera();
    constexpr float kPixelsPerMetre = 240;
    // Three reds by four greens give twelve different colours; index 5 is (1, 0.25, 0.5). A figure
    // that took its neighbour's picture would not match.
    const auto colorOf = [](int index) { return Color((index % 3 + 1) / 3.0f, (index / 3) / 4.0f, 0.5f, 1); };
    for (int index = 0; index < 12; ++index) {
        // Counted in pixels from the lower left. A half width of 66.5 puts the left edge at 77 -
        // 66.5 = 10.5 within its cell, so pixel 10 is half covered.
        const Vec2 centre(160 * (index % 4) + 77, 160 * (index / 4) + 77);
        MeshRenderer& quad = addQuad({(centre - Vec2(400, 240)) / kPixelsPerMetre, 0}, {.color = colorOf(index)});
        quad.object().localScale = {Vec2(133 / kPixelsPerMetre), 1};
        quad.object().add<Figure>();
    }

    const Image frame = runtime->screenshot();
    for (int index = 0; index < 12; ++index) {
        const int left = 160 * (index % 4);
        // Image rows count from the top while the centres count from the bottom, hence the
        // subtraction from 480.
        const int row = 480 - 160 * (index / 4) - 77;
        EXPECT_THAT(frame.pixel(left + 77, row), IsColor(colorOf(index))) << "figure " << index;
        EXPECT_THAT(frame.pixel(left + 10, row), IsPartlyCovered(colorOf(index))) << "figure " << index;
    }
}

TEST_F(Rendering, ARenderTextureWithAClearBackgroundLiesOverTheScreen) {
    camera->clearColor = kBlue;
    // The main camera draws nothing but its blue background, so whatever else appears came through
    // the film.
    camera->cullingMask = 0;
    Camera& filming = addCamera();
    filming.targetTexture = Texture::renderTarget("Film", 100, 100);
    // White with no alpha: if the background's colour leaked into the film, the pixels below would
    // turn out paler.
    filming.clearColor = Color(1, 1, 1, 0);
    addQuad({-0.5f, 0.5f, 0}, {.color = Color(1, 0, 0, 0.5f), .blended = true});
    sketch([&filming](Painter& painter) { painter.drawTexture({0, 0, 100, 100}, filming.targetTexture); });

    const Image frame = runtime->screenshot();
    // Half red over the blue screen; the quad fills the upper left quarter of the film.
    EXPECT_THAT(frame.pixel(25, 25), IsColor(Color(0.5f, 0, 0.5f, 1)));
    EXPECT_THAT(frame.pixel(25, 75), IsColor(kBlue));
}

// The driver's compiler is given back once the first programs are made; a later scene's shaders must still compile.
TEST_F(Rendering, AShaderFirstDrawnAfterOthersWereMadeStillCompiles) {
    addQuad({-1, 0, 0}, {.color = kRed});
    EXPECT_THAT(runtime->screenshot().pixel(50, 50), IsColor(kRed));
    // Draws once more with nothing new to compile, before the late shader arrives.
    runtime->screenshot();
    // smoothstep(0, 1, 0.5) is 0.5 and is doubled, so the quad's colour comes out unchanged when
    // the program works.
    const auto late = std::make_shared<Shader>(Shader{
        .name = "Late",
        .fragmentSource = "void main() { fragColor = vec4(smoothstep(0.0, 1.0, 0.5) * 2.0 * color.rgb, 1.0); }"});
    addQuad({1, 0, 0}, {.shader = late, .color = kGreen});

    const Image frame = runtime->screenshot();
    EXPECT_THAT(frame.pixel(150, 50), IsColor(kGreen));
    EXPECT_THAT(frame.pixel(50, 50), IsColor(kRed));
}

// A sprite shares its program with the surface of the same source, yet is still blended; and a shared shader that was
// given back with everything that drew with it is made again.
TEST_F(Rendering, ShadersOfOneSourceShareAProgramButEachKeepsItsBlendingAndOneGivenBackIsMadeAgain) {
    constexpr const char* kTint = "void main() { fragColor = color; }";
    const SharedShader tint(Shader{.name = "Tint", .fragmentSource = kTint});
    const auto sprite = std::make_shared<Shader>(Shader{.name = "TintSprite", .fragmentSource = kTint, .sprite = true});
    MeshRenderer& below = addQuad({-0.5f, 0, 0}, {.shader = tint.get(), .color = kRed});
    // Nothing but the sprite flag asks for blending here. The quad covers pixels 75 to 125 and
    // overlaps the red one from 75 to 100.
    MeshRenderer& above = addQuad({0, 0, -1}, {.shader = sprite, .color = Color(0, 0.5f, 0, 0.5f)});
    const Image frame = runtime->screenshot();
    // The colour is added as it stands to half of the red below, 0.5 green + 0.5 red; multiplied
    // by its alpha first, the green would be 0.25.
    EXPECT_THAT(frame.pixel(88, 50), IsColor(Color(0.5f, 0.5f, 0, 1)));
    EXPECT_THAT(frame.pixel(115, 50), IsColor(Color(0, 0.5f, 0, 1)));

    below.object().destroy();
    above.object().destroy();
    // The tick lets the destroyed objects go, and the frame after it is drawn without any user of
    // the shader.
    tick();
    runtime->screenshot();
    addQuad({0, 0, 0}, {.shader = tint.get(), .color = kBlue});
    EXPECT_THAT(runtime->screenshot().pixel(100, 50), IsColor(kBlue));
}

// Pictures of surfaces that are never drawn, here for want of a program, are listed first and never taken: they must
// not hold up the workers that decode the pictures drawn after them.
TEST_F(Rendering, PicturesThatAreNeverTakenLeaveTheNextOnesToTheWorkers) {
    const auto broken =
        std::make_shared<Shader>(Shader{.name = "Broken", .fragmentSource = "void main() { nonsense; }"});
    const auto picture = [](int index) { return Texture::fromImage(fmt::format("P{}", index), Image(64, 64, kGreen)); };
    for (int index = 0; index < 6; ++index) {
        // The earlier queue puts these six ahead of the good ones.
        addQuad({0, 0, 0}, {.shader = broken, .mainTexture = picture(index), .renderQueue = kOpaqueQueue - 1});
    }
    for (int index = 6; index < 9; ++index) {
        addQuad({static_cast<float>(index) - 7, 0, 0}, {.mainTexture = picture(index)});
    }
    EXPECT_THAT(runtime->screenshot().pixel(100, 50), IsColor(kGreen));
    const rendering::PictureDecodes decodes = rendering::pictureDecodes();
    // The three good pictures are the whole count; the six with the broken shader must not add to
    // it.
    EXPECT_EQ(decodes.byWorkers, 3u);
    EXPECT_EQ(decodes.handedOutWhileDrawing, 0u);
}

// Once play has begun, a picture new to the driver is left to the workers, and what shows it is drawn a frame or two
// later; one fetched ahead is in the driver before anything shows it.
TEST_F(Rendering, InPlayANewPictureIsLeftToTheWorkersAndOneFetchedAheadIsReadyWhenItShows) {
    runtime->draw();  // which opens the renderer
    rendering::beginSteadyFrames();
    const TexturePtr ahead = Texture::fromImage("Ahead", Image(64, 64, kGreen));
    rendering::prefetch({ahead});
    // Decoding takes an unknown number of frames, so this draws until the driver holds the
    // picture; the limit turns a picture that never arrives into a failure rather than a hang.
    for (int frame = 0; frame < 5000 && rendering::heldPictureBytes("Ahead") == 0; ++frame) {
        runtime->draw();
    }
    ASSERT_GT(rendering::heldPictureBytes("Ahead"), 0u);
    addQuad({-1, 0, 0}, {.mainTexture = ahead});
    runtime->draw();
    // The picture was in the driver before the quad existed, so its first frame had nothing to
    // wait for.
    EXPECT_EQ(rendering::pictureDecodes().heldBack, 0u);

    addQuad({1, 0, 0}, {.mainTexture = Texture::fromImage("Late", Image(64, 64, kBlue))});
    runtime->draw();
    // This one was not fetched ahead, so its first frame goes by without it.
    EXPECT_EQ(rendering::pictureDecodes().heldBack, 1u);
    for (int frame = 0; frame < 5000 && rendering::heldPictureBytes("Late") == 0; ++frame) {
        runtime->draw();
    }
    EXPECT_GT(rendering::heldPictureBytes("Late"), 0u);
    EXPECT_EQ(rendering::pictureDecodes().whileDrawing, 0u);
    const Image shot = runtime->screenshot();
    EXPECT_THAT(shot.pixel(50, 50), IsColor(kGreen));
    EXPECT_THAT(shot.pixel(150, 50), IsColor(kBlue));
}

// The renderer lets the vertices of a mesh read from a file go once the driver has them.
TEST_F(Rendering, AMeshFromAFileStillDrawsAndGivesItsVerticesAfterTheUpload) {
    const TemporaryFolder assets;
    // Points the asset folder at the temporary one; loadMesh then finds the file by its name
    // without the ending.
    files::setFolders(dataFolder.path(), assets.path());
    writeMesh(unitQuad()->data(), assets.path() / "quad.mesh");
    const MeshPtr mesh = loadMesh("quad");
    addQuad({-1, 0, 0}, {.color = kRed}).mesh = mesh;
    EXPECT_THAT(runtime->screenshot().pixel(50, 50), IsColor(kRed));

    // By now the mesh has been drawn, so this asks for vertices the renderer may already have let
    // go.
    EXPECT_EQ(mesh->data().vertices.size(), 4u);
    EXPECT_EQ(mesh->data().indices, unitQuad()->data().indices);
    // A second user of the same mesh must draw as well, and the first must go on drawing.
    addQuad({1, 0, 0}, {.color = kGreen}).mesh = mesh;
    const Image frame = runtime->screenshot();
    EXPECT_THAT(frame.pixel(50, 50), IsColor(kRed));
    EXPECT_THAT(frame.pixel(150, 50), IsColor(kGreen));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Rendering, AHalvedPictureIsATextureOfItsOwnAndLeavesTheFullOneWhole) {
    const TemporaryFolder assets;
    files::setFolders(dataFolder.path(), assets.path());
    writePng(Image(64, 32, kRed), assets.path() / "board.png");
    // Written after the picture, so that the index covers it.
    writePictureIndex(assets.path());
    const TexturePtr halved = loadHalvedTexture("board");
    const TexturePtr full = loadTexture("board");

    ASSERT_NE(halved, full);
    // Asking twice gives the same texture, so a halved picture is held once.
    EXPECT_EQ(halved, loadHalvedTexture("board"));
    EXPECT_EQ(halved->pixels()->width, 32);
    EXPECT_EQ(halved->pixels()->height, 16);
    EXPECT_EQ(full->pixels()->width, 64);
    addQuad({0, 0, 0}, {.mainTexture = halved});
    EXPECT_THAT(runtime->screenshot().pixel(100, 50), IsColor(kRed));
}

// The baker writes some pictures' halvings beside them; one that is not what shrinking would give is passed over.
TEST_F(Rendering, AShrunkPictureIsReadFromTheHalvingBesideItWhenThatHasItsSize) {
    const TemporaryFolder assets;
    files::setFolders(dataFolder.path(), assets.path());
    writePng(Image(64, 32, kRed), assets.path() / "poster.png");
    const struct {
        int factor;
        Image beside;  // written as "poster@<factor>.png" unless empty
        bool damaged;
        Color read;
    } cases[] = {
        {.factor = 2, .beside = Image(32, 16, kGreen), .damaged = false, .read = kGreen},
        {.factor = 4, .beside = Image(8, 8, kGreen), .damaged = false, .read = kRed},
        {.factor = 8, .beside = Image(), .damaged = false, .read = kRed},
        {.factor = 16, .beside = Image(4, 2, kGreen), .damaged = true, .read = kRed},
    };
    for (const auto& [factor, beside, damaged, read] : cases) {
        SCOPED_TRACE(factor);
        const auto file = assets.path() / fmt::format("poster@{}.png", factor);
        if (!beside.bytes.empty()) writePng(beside, file);
        // The header stays whole, so only decoding finds the fault.
        if (damaged) std::filesystem::resize_file(file, 40);
        // Written anew on every pass, as the file beside has just been added.
        writePictureIndex(assets.path());

        const TexturePtr texture = loadShrunkTexture("poster", factor);
        const std::optional<Image> pixels = texture->pixels();
        ASSERT_TRUE(pixels);
        EXPECT_EQ(std::pair(pixels->width, pixels->height), std::pair(64 / factor, 32 / factor));
        EXPECT_THAT(pixels->pixel(0, 0), IsColor(read));
        // The texture goes on giving the size of the full picture, whatever its pixels were shrunk
        // to.
        EXPECT_EQ(std::pair(texture->width(), texture->height()), std::pair(64, 32));
    }
}

TEST_F(Rendering, TheBytesHeldForPicturesCountTheLevelsMadeAndEndWithThePicture) {
    const TemporaryFolder assets;
    files::setFolders(dataFolder.path(), assets.path());
    writePng(Image(64, 32, kRed), assets.path() / "board.png");
    writePictureIndex(assets.path());
    MeshRenderer& quad = addQuad({0, 0, 0}, {.mainTexture = loadHalvedTexture("board")});
    runtime->screenshot();
    // A scene samples the smaller levels, so the first draw makes them: 32x16 down to 1x1.
    EXPECT_EQ(rendering::heldPictureBytes("bo"), (512u + 128 + 32 + 8 + 2 + 1) * 4);
    EXPECT_EQ(rendering::heldPictureBytes("boards"), 0u);

    quad.object().destroy();
    // The quad held the picture; once it is destroyed, the release and the tick let the bytes go.
    releaseUnusedAssets();
    tick();
    EXPECT_EQ(rendering::heldPictureBytes("bo"), 0u);
}

// Each texel is drawn whole or not at all, close up and far away: a soft edge is not half blended, a clear texel adds
// none of its colour, and a smaller level keeps the colour of the opaque texels rather than darkening it.
TEST_F(Rendering, ACutOutPictureIsClearOrOpaqueAtEverySize) {
    Image soft(16, 16, Color(kRed.r, kRed.g, kRed.b, 0.8f));
    Image stripes(16, 16, Color(kGreen.r, kGreen.g, kGreen.b, 0));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The right half has alpha 0.4 and has to vanish, while the left half with 0.8 has to
            // become solid.
            if (x >= 8) soft.setPixel(x, y, Color(kGreen.r, kGreen.g, kGreen.b, 0.4f));
            // Red and clear green columns alternate, so each texel of the next smaller level mixes
            // one of both.
            if (x % 2 == 0) stripes.setPixel(x, y, kRed);
        }
    }
    const auto cutOut = [](std::string name, Image image) {
        TexturePtr texture = Texture::fromImage(std::move(name), std::move(image));
        texture->cutOut = true;
        return texture;
    };
    // 80 pixels across, and 8 with the picture's 16 texels.
    addQuad({-1, 0, 0}, {.mainTexture = cutOut("Soft", soft), .renderQueue = kTransparentQueue, .blended = true})
        .object()
        .localScale = Vec3(1.6f);
    addQuad({1, 0, 0}, {.mainTexture = cutOut("Stripes", stripes), .renderQueue = kTransparentQueue, .blended = true})
        .object()
        .localScale = Vec3(0.16f);

    const Image frame = runtime->screenshot();
    EXPECT_THAT(frame.pixel(30, 50), IsColor(kRed));
    EXPECT_THAT(frame.pixel(70, 50), IsColor(kBlack));
    // At 8 pixels for 16 texels the smaller level is drawn: full red shows that neither the clear
    // texels' green nor their emptiness got in.
    EXPECT_THAT(frame.pixel(150, 50), IsColor(kRed));
    // The levels from 16x16 to 1x1 hold 341 texels, at two bytes each here rather than four.
    EXPECT_EQ(rendering::heldPictureBytes("Soft"), (256u + 64 + 16 + 4 + 1) * 2);
}

TEST_F(Rendering, ASubmittedMeshLastsUntilTheNextTick) {
    submitMesh({.mesh = unitQuad(), .material = makeMaterial({}), .color = kRed, .camera = camera});
    EXPECT_THAT(runtime->screenshot().pixel(100, 50), IsColor(kRed));
    // Drawing does not use up a submitted mesh; the tick does.
    tick();
    EXPECT_THAT(runtime->screenshot().pixel(100, 50), IsColor(kBlack));
}

TEST_F(Rendering, ACameraTurnedRoundHasLargerXOnTheLeft) {
    camera->orthographic = false;
    camera->fieldOfView = 90;
    camera->object().setPosition({0, 0, 10});
    camera->object().setEulerAngles({0, 180, 0});

    // The point is 10 metres ahead, where 90 degrees take in 20 metres over 100 pixels, 5 pixels
    // to the metre. It lies 25 pixels above the middle, as screen y counts upwards, and 25 to the
    // left: (75, 75), with the distance as z.
    EXPECT_LT(glm::distance(camera->worldToScreen({5, 5, 0}), Vec3(75, 75, 10)), 0.01f);
    EXPECT_LT(glm::distance(camera->screenToWorld({75, 75, 10}), Vec3(5, 5, 0)), 0.01f);
}

TEST_F(Rendering, TextIsMeasuredWithKerningMarkupAndWrapping) {
    const TextStyle style{.font = loadFont("Inter-Regular", 100), .richText = true, .wordWrap = true};
    const auto width = [&style](std::string_view text) { return measureText(text, style).x; };

    EXPECT_LT(width("AV"), width("A") + width("V") - 4);
    EXPECT_EQ(width("<color=#ff0000>ace</color>"), width("ace"));
    EXPECT_GT(width("<b>ace</b>"), width("ace"));
    // If the tag were dropped, "ace" would be narrower than "<ace"; shown as text it is wider by
    // "q>".
    EXPECT_GT(width("<q>ace"), width("<ace")) << "an unknown tag is text";
    EXPECT_EQ(width("é"), width("e"));
    // The limit is exactly the width of the first two words, so they must still fit on one line
    // and only the last one wraps.
    EXPECT_EQ(measureText("game set match", style, width("game set")), measureText("game set\nmatch", style));
}

// Under another name the software driver is taken for a GPU, whose frames are multisampled.
TEST_F(Rendering, OnAGpuEdgesAreSmoothAndSliversKeepToTheirOwnColours) {
    // Has to be set before the first frame, which opens the renderer.
    setenv("force_gl_renderer", "GPU", 1);
    constexpr float kPixel = 1 / 50.0f;
    // Half a pixel to the right puts the left edge at 25.5, so pixel 25 is half green.
    addQuad({-1 + kPixel / 2, 0, 0}, {.color = kGreen});

    MeshData shaded = unitQuad()->data();
    for (Vertex& vertex : shaded.vertices) {
        // Red runs from 0 at the left edge to 0.4 at the right, 0.2 in the middle.
        vertex.color = {0.2f + 0.4f * vertex.position.x, 0, 0, 1};
    }
    MeshRenderer& sliver = addQuad({kPixel / 8, 0, 0}, {});
    sliver.mesh = std::make_shared<Mesh>("Sliver", shaded);
    // An eighth of a pixel wide, the sliver misses the middle of pixel 100. Its colour worked out
    // there, three widths from its own middle, would be 0.2 + 0.4 * 3 = 1.4, far beyond any it
    // has.
    sliver.object().localScale.x = kPixel / 8;

    const Image frame = runtime->screenshot();
    EXPECT_THAT(frame.pixel(50, 50), IsColor(kGreen));
    EXPECT_THAT(frame.pixel(25, 50), IsColor(kGreen / 2.0f));
    // One sample of four is covered, and it carries the sliver's own 0.2.
    EXPECT_THAT(frame.pixel(100, 50), IsColor(Color(0.2f / 4, 0, 0, 1)));
}

TEST_F(Rendering, APictureThatCannotBeWrittenWholeIsAnError) {
    // On Linux this device can be opened but refuses what is written to it, so the error shows
    // only if the writing itself is checked.
    EXPECT_THROW(writePng(Image(8, 8, kRed), "/dev/full"), std::runtime_error);
}

TEST_F(Rendering, MissingAndDamagedAssetsAreLoggedAndDrawNothing) {
    const TemporaryFolder assets;
    files::setFolders(dataFolder.path(), assets.path());
    MeshData stray = unitQuad()->data();
    writeMesh(stray, assets.path() / "cut.mesh");
    std::filesystem::resize_file(assets.path() / "cut.mesh", 100);
    // The quad has vertices 0 to 3, so index 4 points past the end.
    stray.indices.back() = 4;
    writeMesh(stray, assets.path() / "stray.mesh");
    writePng(Image(64, 64, kRed), assets.path() / "cut.png");
    std::filesystem::resize_file(assets.path() / "cut.png", 60);
    writePictureIndex(assets.path());

    // "missing" is asked for twice, with a release in between, and must still be logged once.
    for (const char* path : {"missing", "cut", "stray", "missing"}) {
        EXPECT_EQ(loadMesh(path), nullptr) << path;
        releaseUnusedAssets();
        tick();
    }
    EXPECT_EQ(loadTexture("missing"), nullptr);
    sketch([cut = loadTexture("cut")](Painter& painter) {
        painter.drawTexture({0, 0, kWidth, kHeight}, cut);
        painter.drawLabel({0, 0, kWidth, kHeight}, "Fault", {.font = loadFont("Missing", 80)});
    });
    addQuad({0, 0, 0}, {.shader = std::make_shared<Shader>(Shader{"Broken", "void main() {"})});
    // An extra frame before the screenshot, so that a fault logged on every draw would be counted
    // twice.
    runtime->draw();

    EXPECT_THAT(runtime->screenshot().pixel(100, 50), IsColor(kBlack));
    // Three meshes, two pictures, the font and the shader.
    EXPECT_EQ(log.errors.size(), 7u) << "one line for each, however often it is asked for or drawn";
}

}  // namespace
}  // namespace tennis
