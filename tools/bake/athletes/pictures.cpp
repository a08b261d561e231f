#include "bake/athletes/pictures.h"

#include <vector>

#include <fmt/core.h>

#include "bake/athletes/stencil.h"
#include "bake/athletes/studio.h"
#include "core/store.h"

namespace tennis::bake {
namespace {

constexpr glm::ivec2 kPortraitSize{384, 384};

struct Picture {
    std::string path;
    Image negative;
    Blanks backdrop;  // empty for a clear background
};

// Degrees: how the body is turned, and how the head is held as it looks back at the camera.
struct Sitting {
    float turn;
    Vec3 head;
    Expression expression;
    bool shouldersRacket = false;
};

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

Picture portrait(Studio& studio, Sex sex, int character) {
    const int variety = character + (sex == Sex::Male ? 0 : 4);
    const Sitting& sitting = kSittings[variety % kSittings.size()];
    Pose pose = kArmsDown;
    pose.head = sitting.head;
    if (sitting.shouldersRacket) pose.racket = kOnShoulder;
    Athlete& model = studio.call(sex, wardrobe::outfitOf(sex, character), pose, sitting.turn);
    model.show(sitting.expression);

    const auto [light, dark] = kBackdrops[variety % kBackdrops.size()];
    const bool male = sex == Sex::Male;
    return {
        Store::portraitPath(sex, character),
        studio.shoot(
            {.size = kPortraitSize, .target{0, male ? 1.915f : 1.885f, 0}, .height = male ? 0.5f : 0.47f, .pitch = 2}),
        {{"light", svgColor(light)}, {"dark", svgColor(dark)}, {"tilt", sitting.turn < 0 ? "-32" : "32"}}};
}

// An outfit of nothing but one store item.
std::vector<int> onlyItem(Sex sex, ItemKind kind, int item) {
    const auto usual = wardrobe::outfitOf(sex, 0);
    std::vector<int> outfit(usual.size(), Store::NOT);
    outfit[dressSlot(sex, kind)] = Store::slotValue(sex, kind, item, usual);
    if (sex == Sex::Male && kind == ItemKind::Clothes && item >= std::ssize(Store::AI_Man_Clothes)) {
        outfit[boy_slot::kCollar] = 0;
    }
    return outfit;
}

// With nobody in it, an item shows its inside too.
MeshRenderer& emptyItem(Studio& studio, Sex sex, ItemKind kind, int item, const Pose& pose, float turn) {
    const Athlete& model = studio.call(sex, onlyItem(sex, kind, item), pose, turn);
    auto& part = model.part(wardrobe::partNames(sex)[dressSlot(sex, kind)]).require<MeshRenderer>();
    part.material->twoSided = true;
    return part;
}

MeshPtr withoutFootwear(const Mesh& clothes) {
    MeshData mesh = clothes.data();
    std::erase_if(mesh.indices, [&](std::uint32_t index) {
        return mesh.vertices[index].uv.z == static_cast<float>(Garment::Footwear);
    });
    return std::make_shared<Mesh>(clothes.name(), std::move(mesh));
}

Image clothesPicture(Studio& studio, Sex sex, int item) {
    MeshRenderer& clothes = emptyItem(studio, sex, ItemKind::Clothes, item, kArmsDown, -14);
    const MeshPtr whole = std::exchange(clothes.mesh, withoutFootwear(*clothes.mesh));
    const bool male = sex == Sex::Male;
    Image image =
        studio.shoot({.target{0, male ? 1.27f : 1.29f, 0}, .height = male ? 1.2f : 1.02f, .pitch = 6, .distance = 5});
    clothes.mesh = whole;
    return image;
}

// The other items are photographed on a woman's figure, which has no neckband left over when it is undressed.
Image racketPicture(Studio& studio, int item) {
    Pose pose = kArmsDown;
    pose.racket = {{0.3, 1.9, 0.4}, {0, 1, 0}, {-0.3, 0, 0.95}, {1, -1, 0}};
    emptyItem(studio, Sex::Female, ItemKind::Racket, item, pose, 0);
    return studio.shoot({.target = pose.racket.head - Vec3(0, 0.195f, 0), .height = 0.71f, .roll = -42});
}

Image headwearPicture(Studio& studio, ItemKind kind, int item) {
    const bool cap = kind == ItemKind::Cap;
    emptyItem(studio, Sex::Female, kind, item, kArmsDown, cap ? -36 : -34);
    return studio.shoot({.target = cap ? Vec3(-0.028, 2.015, 0.03) : Vec3(0.018, 1.965, 0),
                         .height = cap ? 0.34f : 0.31f,
                         .pitch = cap ? 15.f : 30.f});
}

Image hero(Studio& studio, Sex sex) {
    const bool male = sex == Sex::Male;
    Athlete& model = male ? studio.call(sex, kManOnPoster, kDrivingForehand, -14)
                          : studio.call(sex, kGirlOnPoster, kLoadedBackhand, 14);
    model.show(male ? Expression::Focused : Expression::Smiling);
    model.handBall->setActive(male);
    model.handBall->setPosition({0.58, 1.72, 0.72});
    return studio.shoot(
        {.size{700, 900}, .target{male ? 0.04f : -0.15f, 1.01, 0}, .height = 2.28f, .pitch = 3, .distance = 5});
}

std::vector<Picture> photographEverything(Studio& studio) {
    std::vector<Picture> pictures;
    for (const Sex sex : {Sex::Male, Sex::Female}) {
        const char* const who = sex == Sex::Male ? "Man" : "Girl";
        pictures.push_back({fmt::format("Texture/Hero/{}", who), hero(studio, sex)});
        for (int character = 0; character < GlobalDefine::AI_NUMBER; ++character) {
            pictures.push_back(portrait(studio, sex, character));
        }
        for (int item = 0; item < Store::shelf(sex, ItemKind::Clothes).count(); ++item) {
            pictures.push_back(
                {fmt::format("Texture/Store/{}Clothes/{}", who, item), clothesPicture(studio, sex, item)});
        }
    }
    for (int item = 0; item < Store::RACKET_NUMBER; ++item) {
        pictures.push_back({fmt::format("Texture/Store/Racket/{}", item), racketPicture(studio, item)});
    }
    for (int item = 0; item < Store::CAP_NUMBER; ++item) {
        pictures.push_back({fmt::format("Texture/Store/Cap/{}", item), headwearPicture(studio, ItemKind::Cap, item)});
        pictures.push_back(
            {fmt::format("Texture/Store/Scarf/{}", item), headwearPicture(studio, ItemKind::Scarf, item)});
    }
    return pictures;
}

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
    Studio studio(folders.baked);
    const std::vector<Picture> pictures = photographEverything(studio);
    inParallel(pictures.size(), [&](std::size_t index) {
        const auto& [path, negative, backdrop] = pictures[index];
        const Image image = negative.shrunk(Studio::kEnlargement);
        writePng(backdrop.empty() ? image : laidOver(drawStencil(folders, "backdrop", backdrop), image),
                 folders.output(path, ".png"));
    });
}

}  // namespace tennis::bake
