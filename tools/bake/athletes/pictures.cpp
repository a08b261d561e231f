/*
 * Photographs posed athletes and single store items, and saves each picture as a PNG. The shooting
 * goes strictly one after another, because every shot dresses and poses the same two models on one
 * Stage; only the shrinking, the laying over a backdrop and the writing run in parallel, on
 * negatives that no longer need the stage. A portrait carries the values for its backdrop's
 * stencil with it, while an empty set of values leaves the background clear.
 */
#include "bake/athletes/pictures.h"

#include <utility>
#include <vector>

#include <fmt/core.h>

#include "bake/athletes/stage.h"
#include "bake/common/stencil.h"
#include "core/store.h"

namespace tennis::bake {
namespace {

constexpr glm::ivec2 kPortraitSize{384, 384};

struct Picture {
    std::string path;
    // Still Stage::kEnlargement times the final size; bakePictures shrinks it.
    Image negative;
    Blanks backdrop;  // empty for a clear background
};

// Degrees: how the body is turned, and how the head is held as it looks back at the camera.
struct Sitting {
    // Its sign also picks the side to which the ponytail is tossed and the tilt of the backdrop.
    // Zero would leave the ponytail hanging, as glm::sign gives 0.
    float turn;
    Vec3 head;
    Expression expression;
    bool shouldersRacket = false;
};

// Seven sittings and nine backdrops share no common factor, so counting through both with one
// number repeats a pair only after 63 steps. Changing either count changes which portraits look
// alike.
constexpr std::array<Sitting, 7> kSittings{{
    {-24, {2, 12, -3}, Expression::Smiling},
    {20, {5, -8, 2}, Expression::Focused},
    {-8, {0, 12, 5}, Expression::Smiling, true},
    {34, {1, -20, -4}, Expression::Smiling},
    {-36, {4, 20, 2}, Expression::Focused},
    {14, {3, -20, -3}, Expression::Focused, true},
    {6, {-2, 4, 5}, Expression::Smiling},
}};

// Light and dark.
constexpr std::array<std::array<std::uint32_t, 2>, 9> kBackdrops{{
    {0x62aef4, 0x1c4696},
    {0xffc868, 0xd8642a},
    {0x6cdcb4, 0x127060},
    {0xc49cf4, 0x52309c},
    {0xff9c98, 0xb42c4c},
    {0xc4e468, 0x46882c},
    {0x74dcec, 0x14709c},
    {0xb4c0d8, 0x3c4868},
    {0xf8a4d8, 0x98308c},
}};

constexpr Pose kArmsDown{.pelvis{0, 1.135, 0},
                         .chest{-2, 0, 0},
                         .rightFoot{{0.17, 0, 0.15}, 0, 8},
                         .leftFoot{{-0.17, 0, 0.15}, 0, -8},
                         .racket{{0.42, 0.6, 0.5}, {0.1, -0.6, 0.79}, {-1, 0, 0}, {0.3, 0, -1}},
                         .freeArm{{-0.37, 1.03, 0.04}, {-0.3, 0, -1}}};
// Takes the place of the racket in kArmsDown when a sitting shoulders it; the rest of that pose
// stays.
constexpr RacketPose kOnShoulder{{0.22, 1.98, -0.25}, {0.06, 0.8, -0.6}, {-0.6, 0.5, 0.62}, {0.4, -1, -0.1}};

constexpr BoyDress kManOnPoster{1, 7, -1, 0, 0, -1, 0, 0, -1, -1, 1};
constexpr Pose kDrivingForehand{.pelvis{-0.2, 1.04, -0.2},
                                .hips{12, 24, -4},
                                .chest{14, 14, -10},
                                .head{2, 36, 2},
                                .rightFoot{{0.3, 0, -0.42}, 48, 44},
                                .leftFoot{{-0.6, 0, 0.26}, 0, 0},
                                .racket{{0.7, 1.72, 0.16}, {0.6, 0.78, 0.12}, {0.1, -0.2, 1}, {0.4, -1, -0.5}},
                                .freeArm{{-0.5, 1.36, 0.26}, {-1, -0.2, -0.8}}};

constexpr GirlDress kGirlOnPoster{1, 13, 0, -1, -1, 0, 3};
constexpr Pose kLoadedBackhand{.pelvis{0.06, 1.05, -0.1},
                               .hips{10, -26, 3},
                               .chest{10, -44, 4},
                               .head{0, 4, -5},
                               .rightFoot{{0.36, 0, 0.3}, 0, -6},
                               .leftFoot{{-0.42, 0, -0.22}, 36, -50},
                               .racket{{-0.66, 1.78, 0.04}, {-0.42, 0.88, -0.2}, {0.2, -0.15, -1}, {0.4, -1, 0.6}},
                               .freeArm{{-0.3, 1.35, 0.1}, {-0.5, -1, -0.6}, 1}};

// A ponytail that hung straight down would be hidden behind the neck.
void tossPonytail(const Athlete& model, Vec3 degrees) {
    boneObject(*model.skeleton, Bone::PonytailRoot).rotate(degrees);
}

Picture portrait(Stage& stage, Sex sex, int character) {
    // The women start four places further on in both tables, so the man and the woman of one
    // number differ. Female character 5 has variety 9: sitting 9 % 7 = 2, one with a shouldered
    // racket, and backdrop 9 % 9 = 0.
    const int variety = character + (sex == Sex::Male ? 0 : 4);
    const Sitting& sitting = kSittings[variety % kSittings.size()];
    Pose pose = kArmsDown;
    pose.head = sitting.head;
    if (sitting.shouldersRacket) pose.racket = kOnShoulder;
    Athlete& model = stage.call(sex, character, wardrobe::outfitOf(sex, character), pose, sitting.turn);
    model.show(sitting.expression);
    // A turn of -24 gives (0, -34, 10) and a turn of 20 gives (0, 34, -10). It follows stage.call,
    // so the pose is applied first and the toss is added to it.
    tossPonytail(model, Vec3(0, 34, -10) * glm::sign(sitting.turn));

    const auto [light, dark] = kBackdrops[variety % kBackdrops.size()];
    const bool male = sex == Sex::Male;
    return {
        Store::portraitPath(sex, character),
        stage.shoot(
            {.size = kPortraitSize, .target{0, male ? 1.915f : 1.885f, 0}, .height = male ? 0.5f : 0.47f, .pitch = 2}),
        {{"light", svgColor(light)}, {"dark", svgColor(dark)}, {"tilt", sitting.turn < 0 ? "-32" : "32"}}};
}

// An outfit of nothing but one store item.
std::vector<int> onlyItem(Sex sex, ItemKind kind, int item) {
    const auto usual = wardrobe::outfitOf(sex, 0);
    // Starts with every slot empty. The usual outfit lends its length here, and slotValue gets it
    // as context.
    std::vector<int> outfit(usual.size(), Store::NOT);
    outfit[dressSlot(sex, kind)] = Store::slotValue(sex, kind, item, usual);
    // Men's clothes numbered from the length of AI_Man_Clothes upwards also have their collar slot
    // set. If that table had ten entries, item 10 would be the first to get it.
    if (sex == Sex::Male && kind == ItemKind::Clothes && item >= std::ssize(Store::AI_Man_Clothes)) {
        outfit[boy_slot::kCollar] = 0;
    }
    return outfit;
}

MeshPtr withoutFootwear(const Mesh& item) {
    // Works on a copy, so the worn mesh stays whole. Only indices are dropped, which keeps the
    // numbering of the vertices valid; the list stays in threes as long as all corners of a
    // triangle carry the same garment.
    MeshData mesh = item.data();
    std::erase_if(mesh.indices, [&](std::uint32_t index) {
        return mesh.vertices[index].uv.z == static_cast<float>(Garment::Footwear);
    });
    return std::make_shared<Mesh>(item.name(), std::move(mesh));
}

// How one kind of item is put before the camera. Only clothes need a man to wear them.
struct Display {
    std::string_view folder;
    ItemKind kind;
    Sex sex;
    float turn;
    Shot shot;
};

constexpr RacketPose kHeldUp{{0.3, 1.9, 0.4}, {0, 1, 0}, {-0.3, 0, 0.95}, {1, -1, 0}};
// The racket's turn has to stay 0: its target shares x = 0.3 and z = 0.4 with kHeldUp, and a
// turned model would carry the racket away from there.
constexpr std::array<Display, 5> kDisplays{{
    {"ManClothes", ItemKind::Clothes, Sex::Male, -14, {.target{0, 1.27, 0}, .height = 1.2, .pitch = 6, .distance = 5}},
    {"GirlClothes",
     ItemKind::Clothes,
     Sex::Female,
     -14,
     {.target{0, 1.28, 0}, .height = 1.05, .pitch = 6, .distance = 5}},
    {"Racket", ItemKind::Racket, Sex::Female, 0, {.target{0.3, 1.705, 0.4}, .height = 0.71, .roll = -42}},
    {"Cap", ItemKind::Cap, Sex::Female, -36, {.target{-0.026, 2.015, 0.03}, .height = 0.34, .pitch = 15}},
    {"Scarf", ItemKind::Scarf, Sex::Female, -42, {.target{0.028, 1.962, 0}, .height = 0.32, .pitch = 26}},
}};

Picture itemPicture(Stage& stage, const Display& display, int item) {
    Pose pose = kArmsDown;
    if (display.kind == ItemKind::Racket) pose.racket = kHeldUp;
    const Athlete& model = stage.call(display.sex, 0, onlyItem(display.sex, display.kind, item), pose, display.turn);
    auto& part =
        model.part(wardrobe::partNames(display.sex)[dressSlot(display.sex, display.kind)]).require<MeshRenderer>();

    // With nobody in it an item shows its inside, and shoes and wristbands would hang in the air.
    const MeshPtr whole = std::exchange(part.mesh, withoutFootwear(*part.mesh));
    // The model's own renderer is altered from the exchange above until the two resets below. The
    // shot has to fall in between, and the mesh and material must be put back before another
    // picture borrows the model.
    part.material->twoSided = true;
    Picture picture{fmt::format("Texture/Store/{}/{}", display.folder, item), stage.shoot(display.shot)};
    part.material->twoSided = false;
    part.mesh = whole;
    return picture;
}

Image hero(Stage& stage, Sex sex) {
    const bool male = sex == Sex::Male;
    Athlete& model = male ? stage.call(sex, 0, kManOnPoster, kDrivingForehand, -14)
                          : stage.call(sex, 0, kGirlOnPoster, kLoadedBackhand, 14);
    model.show(male ? Expression::Focused : Expression::Smiling);
    tossPonytail(model, {28, 50, -24});
    // stage.call has just hidden the ball, so it appears in the man's picture alone.
    model.handBall->setActive(male);
    model.handBall->setPosition({0.58, 1.72, 0.72});
    return stage.shoot(
        {.size{700, 900}, .target{male ? 0.05f : -0.15f, 1.01, 0}, .height = 2.28f, .pitch = 3, .distance = 5});
}

std::vector<Picture> photographEverything(Stage& stage) {
    std::vector<Picture> pictures;
    for (const Sex sex : {Sex::Male, Sex::Female}) {
        pictures.push_back({sex == Sex::Male ? "Texture/Hero/Man" : "Texture/Hero/Girl", hero(stage, sex)});
        for (int character = 0; character < GlobalDefine::AI_NUMBER; ++character) {
            pictures.push_back(portrait(stage, sex, character));
        }
    }
    for (const Display& display : kDisplays) {
        // The item's number ends up as the file name, so a shelf of 12 gives 0 to 11.
        for (int item = 0; item < Store::shelf(display.sex, display.kind).count(); ++item) {
            pictures.push_back(itemPicture(stage, display, item));
        }
    }
    return pictures;
}

// Takes the figure's colour as not multiplied by its alpha: at alpha 0.25 the result is three
// quarters backdrop and one quarter figure. Mixing towards alpha 1 keeps an opaque backdrop opaque
// under soft edges. The loop covers the backdrop's size, so the figure must be at least as large.
Image laidOver(Image backdrop, const Image& figure) {
    for (int y = 0; y < backdrop.height; ++y) {
        for (int x = 0; x < backdrop.width; ++x) {
            const Color front = figure.pixel(x, y);
            backdrop.setPixel(x, y, glm::mix(backdrop.pixel(x, y), Color(Vec3(front), 1), front.a));
        }
    }
    return backdrop;
}

}  // namespace

void bakePictures(const Folders& folders) {
    Stage stage(folders);
    const std::vector<Picture> pictures = photographEverything(stage);
    // Each index reads its own picture and writes to its own path, so the tasks change nothing in
    // common.
    inParallel(pictures.size(), [&](std::size_t index) {
        const auto& [path, negative, backdrop] = pictures[index];
        // Brings a portrait back to 384 by 384 before it meets the backdrop, since laidOver
        // matches the two pixel by pixel.
        const Image image = negative.shrunk(Stage::kEnlargement);
        writePng(backdrop.empty() ? image : laidOver(drawStencil(folders, "athletes/backdrop", backdrop), image),
                 folders.output(path, ".png"));
    });
}

}  // namespace tennis::bake
