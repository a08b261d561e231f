/*
 * Looks at the courts, the crowd, the match props and the opening camera move as the player would
 * see them. The fixture sets a camera to the play pose, and the tests either read pixels from a
 * screenshot at projected world points or compare bounds and viewport positions. Courts are
 * instantiated one at a time and destroyed with a tick before the next, because boards and painted
 * surfaces are found by global name or tag. The crowd's pictures are checked from their files,
 * without a scene.
 */
#include "content/scenery/venue.h"
#include "content/venues/courts.h"
#include "content/venues/match_props.h"
#include "core/store.h"
#include "engine/base/files.h"
#include "engine/render/image.h"
#include "match/flow/game_rule.h"
#include "match/flow/main_camera.h"
#include "match/physics/tennis_space.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

// Screen heights count from the bottom but image rows from the top, so y is flipped: in a frame
// 720 high, y = 100 reads row 619. The point must be inside the view, as nothing is clamped.
Color colorAt(const Image& frame, const Camera& camera, Vec3 point) {
    const Vec3 pixel = camera.worldToScreen(point);
    return frame.pixel(static_cast<int>(pixel.x), frame.height - 1 - static_cast<int>(pixel.y));
}

// At 4:3, the narrowest shape that the game supports, and from the play pose.
class Venues : public EngineTest {
protected:
    void SetUp() override {
        launch(960, 720);
        // The courts are registered before a test asks loadTemplate for one.
        registerCourts();
        camera = createObject("Camera").add<Camera>();
        camera->fieldOfView = MainCamera::playHighFieldOfView;
        camera->object().setPosition(MainCamera::playHighPosition);
        camera->object().setEulerAngles(MainCamera::playHighRotation);
    }

    Handle<Camera> camera;
};

TEST_F(Venues, EveryCourtIsPaintedWhereTheJudgeCallsItAndShowsBothBoards) {
    for (const std::string_view path : Store::ground) {
        SCOPED_TRACE(path);
        Object& court = instantiate(loadTemplate(path));
        const Image frame = runtime->screenshot();

        for (const Vec3& corner : {TennisSpace::secondLeftBottom, TennisSpace::rightSecondBottom}) {
            // White needs all three channels high, so the darkest one decides. The corner must be
            // white paint, while a point 0.3 across and 0.5 along from it must not be, which pins
            // the line to the judge's coordinates.
            const auto darkestChannel = [&](Vec3 point) {
                const Color color = colorAt(frame, *camera, point);
                return std::min({color.r, color.g, color.b});
            };
            EXPECT_GT(darkestChannel(corner), 0.85f);
            EXPECT_LT(darkestChannel(corner + Vec3(0.3f, 0, 0.5f)), 0.6f);
        }
        for (const char* name : {"3d_scene_1", "3d_scene_2"}) {
            const Object* board = findObject(name);
            ASSERT_NE(board, nullptr);
            // A product above 0.9 means that the two directions lie within about 26 degrees of
            // each other, so the board is seen nearly face on.
            EXPECT_GT(glm::dot(board->forward(), camera->object().forward()), 0.9f);
            // Half the board's size down and left, then up and right, gives two opposite corners.
            // With both in view, the whole board fits the frame.
            for (const float corner : {-0.5f, 0.5f}) {
                const Vec3 seen = camera->worldToViewport(board->position() + Vec3(kBoardSize * corner, 0));
                EXPECT_TRUE((Rect{0, 0, 1, 1}.contains(seen)));
            }
        }
        // The tick lets the destroyed court leave the scene. Otherwise the next search by name
        // could return the old board.
        court.destroy();
        tick();
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// The pixels of a cell of the crowd's atlas that show something outside the card's edges, and would be cut off.
int shownOutsideOutline(const Image& atlas, const Image& outline, int column, int rowFromTop) {
    const glm::ivec2 cell(atlas.width / kCrowdAtlasColumns, atlas.height / kCrowdAtlasRows);
    // Each cell has one pixel in the outline, whose first two channels give the left and right
    // edge as shares of the cell's width.
    const Vec2 edges = Vec2(outline.pixel(column, rowFromTop)) * static_cast<float>(cell.x);
    int outside = 0;
    for (int y = rowFromTop * cell.y; y < (rowFromTop + 1) * cell.y; ++y) {
        for (int x = 0; x < cell.x; ++x) {
            const bool shown = atlas.pixel(column * cell.x + x, y).a > 0;
            // A pixel covers x to x + 1 and must fit entirely. With edges at 32 and 96, columns 32
            // to 95 pass, while 31 and 96 count as outside.
            if (shown && (static_cast<float>(x) < edges.x || static_cast<float>(x + 1) > edges.y)) ++outside;
        }
    }
    return outside;
}

TEST_F(Venues, EveryPictureOfTheCrowdLiesWithinItsCardsEdges) {
    for (const Venue& venue : kVenues) {
        SCOPED_TRACE(venue.name);
        const auto atlas = readImage(files::assetFolder() / (venue.assetPath("Crowd") + ".png"));
        const auto outline = readImage(files::assetFolder() / (venue.assetPath(kCrowdOutline) + ".png"));
        ASSERT_TRUE(atlas && outline);
        // The lookup by column and row is right only if the outline has exactly one pixel per
        // cell.
        ASSERT_EQ(glm::ivec2(outline->width, outline->height), glm::ivec2(kCrowdAtlasColumns, kCrowdAtlasRows));
        for (int row = 0; row < kCrowdAtlasRows; ++row) {
            for (int column = 0; column < kCrowdAtlasColumns; ++column) {
                EXPECT_EQ(shownOutsideOutline(*atlas, *outline, column, row), 0) << column << ", " << row;
            }
        }
    }
}

TEST_F(Venues, BothHardCourtsTakeFiveDistinctPairsOfColours) {
    for (const int kind : {0, 3}) {
        Object& court = instantiate(loadTemplate(Store::ground[kind]));
        std::vector<Color> seen;
        for (int pair = 0; pair < Store::COURT_TEXTURE_NUMBER; ++pair) {
            const auto paint = [](std::string_view tag, std::string_view texture) {
                // Replaces the texture on the object with this tag, so a court must offer both
                // tags for the test to run.
                findObjectWithTag(tag)->require<MeshRenderer>().material->mainTexture = loadTexture(texture);
            };
            paint("HardCourt1", Store::court_texture1[pair]);
            paint("HardCourt2", Store::court_texture2[pair]);
            const Image frame = runtime->screenshot();
            // Two fixed points on the ground, one on each of the painted surfaces, stand for the
            // pair's colours.
            const Color inside = colorAt(frame, *camera, {2, 0, 18});
            const Color outside = colorAt(frame, *camera, {6.8f, 0, 20});

            EXPECT_GT(glm::distance(inside, outside), 0.1f);
            for (const Color& earlier : seen) {
                // Pairs are compared by the sum of their two colours. Two pairs that merely swap
                // inside and outside therefore count as equal and fail.
                EXPECT_GT(glm::distance(inside + outside, earlier), 0.1f);
            }
            seen.push_back(inside + outside);
        }
        court.destroy();
        tick();
    }
}

TEST_F(Venues, EveryTournamentHasItsCourtPicture) {
    for (std::size_t tournament = 0; tournament < GameRule::WorldTourGroud.size(); ++tournament) {
        // A negative ground colour is raised to 0, so such a tournament needs the picture that
        // ends in _0.
        EXPECT_NE(loadTexture(fmt::format("Texture/CourtPicture/{}_{}", GameRule::WorldTourGroud[tournament],
                                          std::max(GameRule::WorldTourGroundColor[tournament], 0))),
                  nullptr);
    }
}

TEST_F(Venues, TheLandingMarkLiesFlatHoweverItIsTurnedAndHidesUnderTheCourt) {
    Object& mark = createObject("Mark");
    addLandingMarkLook(mark);
    mark.setPosition({2, 0.08f, 6});
    // The object is tilted on all three axes and raised by 0.08, yet its look must stay level and
    // lie at height 0 below it.
    mark.setEulerAngles({-55.57f, 2.98f, 2.88f});
    tick();
    const Bounds shown = mark.getInTree<MeshRenderer>()->worldBounds();
    EXPECT_LT(shown.size().y, 0.001f);
    EXPECT_LT(glm::distance(shown.center(), Vec3(2, 0, 6)), 0.02f);

    // One unit below the ground, the look must follow the object down, which is how the mark is
    // hidden.
    mark.setPosition({0, -1, 0});
    tick();
    EXPECT_LT(mark.getInTree<MeshRenderer>()->worldBounds().max.y, 0);
}

TEST_F(Venues, TheTrailFollowsTheBallForItsTimeAndVanishesWhenThatIsZero) {
    Object& ball = createObject("Ball");
    TrailRenderer& trail = addBallLook(ball);
    trail.time = 0.21f;
    const auto fly = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            ball.localPosition.z += 0.5f;
            tick();
        }
        return trail.ribbon(MainCamera::playHighPosition).bounds();
    };

    // Thirty ticks of 0.5 bring the ball to 15. The tail at 9 is 6 behind, the distance of twelve
    // ticks, so older points must have been dropped.
    const Bounds ribbon = fly(30);
    EXPECT_FLOAT_EQ(ribbon.max.z, 15);
    EXPECT_FLOAT_EQ(ribbon.min.z, 9);
    // With no lifetime left, a single tick must collapse the ribbon to a box without size, leaving
    // no stretch of the old trail.
    trail.time = 0;
    EXPECT_EQ(fly(1).size(), Vec3(0));
}

TEST_F(Venues, TheWalkOnShowsBothPlayersCloseUpAndEndsAtThePlayPose) {
    Object& holder = camera->object();
    ClipPlayer& walkOn = addWalkOnClip(holder);
    walkOn.play();
    std::vector<Vec3> unseen{TennisSpace::PlayerServePosition1, TennisSpace::PlayerServePosition4,
                             TennisSpace::AIPlayerServePosition1, TennisSpace::AIPlayerServePosition4};
    for (int i = 0; i < 5 * 60; ++i) {
        tick();
        // Strikes a serving position off the list once it has been seen well. The positions need
        // not be seen at the same moment, only each at some tick of the 300.
        std::erase_if(unseen, [this](Vec3 feet) {
            const Vec3 low = camera->worldToViewport(feet);
            const Vec3 high = camera->worldToViewport(feet + Vec3(0, 2.1f, 0));
            constexpr Rect kView{0.1f, 0, 0.8f, 1};
            // The feet must be in front of the camera, since a point behind it can also project
            // into the view. Feet and a point 2.1 above them must lie within the middle 80 percent
            // of the width and span over half the height.
            return low.z > 0 && kView.contains(low) && kView.contains(high) && high.y - low.y > 0.5f;
        });
    }

    EXPECT_EQ(unseen.size(), 0u);
    EXPECT_LT(glm::distance(holder.position(), MainCamera::playHighPosition), 0.001f);
    // Directions are compared instead of angles, because different Euler angles can describe the
    // same rotation.
    EXPECT_LT(glm::distance(holder.forward(), fromEuler(MainCamera::playHighRotation) * Vec3(0, 0, 1)), 0.001f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, MainCamera::playHighFieldOfView);
}

}  // namespace
}  // namespace tennis
