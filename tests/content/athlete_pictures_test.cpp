/*
 * Checks the painted pictures of the athletes and the store: none may be missing, repeat another
 * or touch its own border, and a neck must match its body. Each test gathers paths, then loads
 * them through the fixture, which remembers the pictures passed to it. That memory starts empty in
 * each test, as GoogleTest builds a new fixture object every time.
 */
#include <map>
#include <set>

#include <fmt/core.h>

#include "content/figures/wardrobe.h"
#include "core/store.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

class AthletePictures : public EngineTest {
protected:
    void SetUp() override { launch(); }

    // Throws on a missing texture, which GoogleTest reports as a failure of the running test, so
    // callers use the pixels without a check.
    static Image load(std::string_view path) {
        const TexturePtr texture = loadTexture(path);
        if (!texture) throw std::runtime_error(fmt::format("{} is missing", path));
        return texture->pixels().value();
    }

    // Compares hashes of the raw bytes, so one picture under two paths fails. Width and height are
    // not part of the hash.
    void expectNew(std::string_view path, const Image& image) {
        const std::string_view bytes(reinterpret_cast<const char*>(image.bytes.data()), image.bytes.size());
        EXPECT_TRUE(seen_.insert(std::hash<std::string_view>()(bytes)).second) << path << " repeats another picture";
    }

private:
    std::set<std::size_t> seen_;
};

bool touchesItsEdge(const Image& image) {
    for (int x = 0; x < image.width; ++x) {
        if (image.pixel(x, 0).a > 0 || image.pixel(x, image.height - 1).a > 0) return true;
    }
    for (int y = 0; y < image.height; ++y) {
        if (image.pixel(0, y).a > 0 || image.pixel(image.width - 1, y).a > 0) return true;
    }
    return false;
}

TEST_F(AthletePictures, EveryTextureAndPortraitIsItsOwn) {
    // A set, because a path listed twice would be loaded twice and reported as repeating itself.
    std::set<std::string> paths;
    for (const Sex sex : {Sex::Male, Sex::Female}) {
        for (int slot = 0; slot < std::ssize(wardrobe::partNames(sex)); ++slot) {
            for (const std::string_view path : wardrobe::texturesOfSlot(sex, slot)) {
                paths.emplace(path);
            }
        }
        for (int character = 0; character < GlobalDefine::AI_NUMBER; ++character) {
            paths.insert(Store::portraitPath(sex, character));
        }
    }
    for (const std::string& path : paths) {
        expectNew(path, load(path));
    }
}

TEST_F(AthletePictures, ItemsAndHeroesAreWholeOnAClearBackground) {
    std::vector<std::string> paths{"Texture/Hero/Man", "Texture/Hero/Girl"};
    const std::map<std::string, int> shelves{
        {"Racket", 7}, {"Cap", 7}, {"Scarf", 7}, {"ManClothes", 6}, {"GirlClothes", 5}};
    for (const auto& [shelf, count] : shelves) {
        for (int item = 0; item < count; ++item) {
            paths.push_back(fmt::format("Texture/Store/{}/{}", shelf, item));
        }
    }
    for (const std::string& path : paths) {
        const Image image = load(path);
        expectNew(path, image);
        EXPECT_FALSE(touchesItsEdge(image)) << path;
    }
}

TEST_F(AthletePictures, EveryCharactersNeckIsTheColourOfTheirBody) {
    for (const auto& [sex, faceSlot] :
         {std::pair<Sex, int>(Sex::Male, boy_slot::kFace), {Sex::Female, girl_slot::kFace}}) {
        std::set<std::pair<int, int>> pairings;
        for (int character = 0; character < GlobalDefine::AI_NUMBER; ++character) {
            const auto outfit = wardrobe::outfitOf(sex, character);
            // The boys' index of the skin serves both sexes here and below, so both outfits must
            // keep the skin in the same slot.
            pairings.emplace(outfit[boy_slot::kSkin], outfit[faceSlot]);
        }
        for (const auto& [skin, face] : pairings) {
            const Image head = load(wardrobe::texturesOfSlot(sex, faceSlot)[face]);
            const Image body = load(wardrobe::texturesOfSlot(sex, boy_slot::kSkin)[skin]);
            // The face's bottom left pixel is compared with the body's top left one, alpha
            // included.
            EXPECT_LT(glm::distance(head.pixel(0, head.height - 1), body.pixel(0, 0)), 0.01f) << "face " << face;
        }
    }
}

}  // namespace
}  // namespace tennis
