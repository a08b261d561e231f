/*
 * Builds whole figures from an AthleteDefinition, dresses them and inspects the resulting parts:
 * which are shown, which mesh and material they carry and how many triangles they draw. Several
 * tests switch a part or move the camera, then tick once, because the figure adapts its other
 * parts during a frame. The fixture fails a test that leaves an error in the log, so a problem met
 * while dressing shows up even where no expectation looks for it. Character and hair checks read
 * the looks back from textures and material parameters, not from the tables that define them.
 */
#include "content/figures/athlete.h"

#include <regex>
#include <set>

#include "content/figures/bystander.h"
#include "content/figures/likeness.h"
#include "content/figures/still_poses.h"
#include "core/game_data.h"
#include "core/store.h"
#include "match/players/ai_player_info.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

class Athletes : public EngineTest {
protected:
    void SetUp() override { launch(); }
    void TearDown() override { EXPECT_THAT(log.errors, ::testing::IsEmpty()); }

    static Athlete& build(const AthleteDefinition& definition) {
        return buildAthlete(createObject("Figure"), definition);
    }

    static MeshRenderer& part(const Athlete& athlete, std::string_view name) {
        return athlete.part(name).require<MeshRenderer>();
    }

    // Three indices make a triangle. Hidden parts are skipped, so the result depends on the outfit
    // as well as on the level of detail.
    static std::size_t drawnTriangles(const Athlete& athlete) {
        std::size_t triangles = 0;
        for (const MeshRenderer* renderer : athlete.object().getAllInTree<MeshRenderer>()) {
            if (renderer->isActiveAndEnabled()) triangles += renderer->mesh->data().indices.size() / 3;
        }
        return triangles;
    }
};

TEST_F(Athletes, EveryCharacterCanBeDressedAtEveryDetail) {
    for (const Sex sex : {Sex::Male, Sex::Female}) {
        for (const Detail detail : kDetails) {
            // One figure is dressed in every outfit in turn, so a part left over from the previous
            // character would also be noticed.
            Athlete& athlete = build({.sex = sex, .detail = detail});
            for (int character = 0; character < GlobalDefine::AI_NUMBER; ++character) {
                const auto outfit = wardrobe::outfitOf(sex, character);
                athlete.wear(outfit);
                for (std::size_t slot = 0; slot < outfit.size(); ++slot) {
                    const MeshRenderer& piece = part(athlete, wardrobe::partNames(sex)[slot]);
                    // A slot that holds Store::NOT must be hidden, yet the next check still asks
                    // for a skinned mesh on it, so a hidden piece can be switched on later.
                    ASSERT_EQ(piece.isActiveAndEnabled(), outfit[slot] != Store::NOT);
                    ASSERT_TRUE(piece.mesh && piece.mesh->boneCount() > 0) << piece.object().name;
                }
                if (detail == Detail::Match) {
                    // The triangle limit holds for the match detail alone; the other details may
                    // draw more.
                    EXPECT_LE(drawnTriangles(athlete), 9500u) << character;
                }
            }
        }
    }
}

// What sets a person apart whatever they wear, so headwear and top are left out. Colours are as displayed.
struct OwnLooks {
    Vec3 skin;
    Vec3 hair;
    std::set<std::string> hairstyles;
    std::array<bool, 2> facialHair;  // on the chin, on the sides of the jaw; light stubble counts as neither
    std::string faceShape;

    // Two complexions of one painted skin that lie nearer than 0.2 pass for the same skin in a portrait.
    int differencesFrom(const OwnLooks& other) const {
        // Adds up four yes or no answers, from 0 to 4. Hairstyle and facial hair share one answer:
        // two people who differ only in a braid and a beard score 1, not 2.
        return (glm::distance(skin, other.skin) > 0.2f) + (glm::distance(hair, other.hair) > 0.2f) +
               (hairstyles != other.hairstyles || facialHair != other.facialHair) + (faceShape != other.faceShape);
    }
};

std::string withoutFolder(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Facial hair is left clear in the face's texture, where the hair's colour shows through. Points are in millimetres
// from between the eyes, in the top row of the texture, which spans 680 by 340 of them.
bool isHairAt(const Image& face, Vec2 millimetres) {
    // The point between the eyes lies 340 from the left and 165 from the top of the row. The chin
    // at {0, 135} becomes (340, 300) / (680, 340), or about (0.5, 0.88) of the row; the jaw at
    // {120, 70} becomes about (0.68, 0.69).
    const Vec2 share = (millimetres + Vec2(340, 165)) / Vec2(680, 340);
    // The expressions are stacked in equal rows, so the height is divided first; otherwise the
    // point would land in another expression's row.
    const int rowHeight = face.height / kExpressionCount;
    return face.pixel(int(share.x * float(face.width)), int(share.y * float(rowHeight))).a < 0.5f;
}

OwnLooks ownLooks(const Athlete& athlete) {
    // Gives null both for a part that the figure lacks and for one that is hidden. The skin and
    // the face are dereferenced at once below, so they must be shown on a figure passed in here.
    const auto shown = [&](std::string_view name) -> const MeshRenderer* {
        const Object* object = athlete.object().findDescendant(std::string(name));
        const auto* piece = object ? &object->require<MeshRenderer>() : nullptr;
        return piece && piece->isActiveAndEnabled() ? piece : nullptr;
    };
    const MeshRenderer& skin = *shown("ArmsAndLegs");
    const MeshRenderer& face = *shown("Face");
    const Image painted = face.material->mainTexture->pixels().value();
    // The displayed skin is the painted texture times the material's tint, so two characters with
    // one texture can still differ.
    OwnLooks looks{.skin = Vec3(skin.material->mainTexture->pixels()->pixel(0, 0) * skin.material->color),
                   .hair = Vec3(face.material->params[1]),
                   .facialHair = {isHairAt(painted, {0, 135}), isHairAt(painted, {120, 70})},
                   .faceShape = withoutFolder(face.mesh->name())};
    for (const char* name : {"Hair1", "Hair2", "Hair3", "Braid", "ShortHair"}) {
        // A cap squashes a hairstyle, but leaves it the same style.
        if (const MeshRenderer* piece = shown(name))
            looks.hairstyles.insert(std::regex_replace(withoutFolder(piece->mesh->name()), std::regex("Under.*"), ""));
    }
    return looks;
}

TEST_F(Athletes, AnyTwoCharactersOfASexDifferInTwoOfSkinHairColourHairstyleAndFaceShape) {
    for (const Sex sex : {Sex::Male, Sex::Female}) {
        Athlete& athlete = build({.sex = sex, .wearer = Wearer::Sitter});
        std::vector<OwnLooks> looks;
        for (int character = 0; character < GlobalDefine::AI_NUMBER; ++character) {
            // The sitter is set before the outfit is put on, so that the looks read afterwards
            // belong to this character.
            athlete.sitter = character;
            athlete.wear(wardrobe::outfitOf(sex, character));
            looks.push_back(ownLooks(athlete));
            // Compares with earlier characters only, which covers each pair once: character 3
            // meets 0, 1 and 2.
            for (int other = 0; other < character; ++other) {
                EXPECT_GE(looks[character].differencesFrom(looks[other]), 2)
                    << AIPlayerInfo::nameOf(sex == Sex::Male, other) << " (" << other << ") and "
                    << AIPlayerInfo::nameOf(sex == Sex::Male, character) << " (" << character << ")";
            }
        }
    }
}

TEST_F(Athletes, TheOpponentAndThePlayerLookLikeTheirCharacters) {
    // Both choices are static game data and are set before the figures are built and ticked. The
    // two numbers differ, so a figure that followed the wrong one would be caught.
    GameData::chooseWhichPlayer = 21;
    GameData::AInumber = 25;
    const Athlete& player = build({});
    const Athlete& opponent = build({.wearer = Wearer::Opponent, .partPrefix = "AI_"});
    tick();
    for (const auto& [athlete, character] : {std::pair(&player, 21), {&opponent, 25}}) {
        const Vec3 painted(part(*athlete, "Face").material->params[1]);
        // The face's material holds the hair colour scaled by 0.86, so a channel of 0.5 is stored
        // as 0.43. Dividing undoes that before the comparison.
        EXPECT_LT(glm::distance(painted / 0.86f, Vec3(likenessOf(Sex::Male, character).hair)), 1e-4f) << character;
    }
}

TEST_F(Athletes, AnOpponentHasPrefixedPartsAndSharesNoMaterial) {
    const Athlete& player = build({});
    const Athlete& opponent = build({.partPrefix = "AI_"});

    // The part is looked up by its plain name although the object carries the prefix. The ball in
    // the hand is found without a prefix.
    EXPECT_EQ(opponent.object().findDescendant("AI_Hair2"), &opponent.part("Hair2"));
    EXPECT_EQ(opponent.handBall, opponent.hand->findChild("Tennis"));
    std::set<const Material*> materials;
    for (const Athlete* athlete : {&player, &opponent}) {
        for (const MeshRenderer* renderer : athlete->object().getAllInTree<MeshRenderer>()) {
            // The insertion fails for a material met before, whether on the other figure or on
            // another part of the same one. A shared material would let a change to one part
            // recolour the other.
            EXPECT_TRUE(materials.insert(renderer->material.get()).second) << renderer->object().name;
        }
    }
}

TEST_F(Athletes, HairIsCutToFitWhenACapIsSwitchedOn) {
    Athlete& man = build({});
    man.wear(BoyDress{1, 7, -1, 0, 0, -1, -1, 0, -1, -1, 0});
    // The bounds come from the mesh itself, so they can be read before the cap is switched on.
    const float topOfCap = part(man, "Cap1").mesh->bounds().max.y;
    EXPECT_GT(part(man, "Hair1").mesh->bounds().max.y, topOfCap);

    man.part("Cap1").setActive(true);
    tick();
    // After the tick the hair must end more than 0.04 below the cap's top, a margin that keeps it
    // from poking through.
    EXPECT_LT(part(man, "Hair1").mesh->bounds().max.y, topOfCap - 0.04f);
}

TEST_F(Athletes, ACollarBringsSleevesAndTakesTheTextureOfTheClothes) {
    Athlete& man = build({});
    man.wear(BoyDress{1, 0, -1, -1, 0, -1, -1, -1, -1, -1, 0});
    const MeshPtr vest = part(man, "Clothes").mesh;
    EXPECT_TRUE(part(man, kPlainNeckName).isActiveAndEnabled());

    // Texture and collar are changed directly on the parts, without another call to wear. The tick
    // must then swap the vest for another mesh, copy the texture to the collar and hide the plain
    // neck.
    part(man, "Clothes").material->mainTexture = loadTexture(Store::clothes[5]);
    man.part("ClothesNeck").setActive(true);
    tick();
    EXPECT_NE(part(man, "Clothes").mesh, vest);
    EXPECT_EQ(part(man, "ClothesNeck").material->mainTexture->name(), Store::clothes[5]);
    EXPECT_FALSE(part(man, kPlainNeckName).isActiveAndEnabled());
}

TEST_F(Athletes, AWomanWithoutABraidHasShortHair) {
    Athlete& woman = build({.sex = Sex::Female});
    const auto& shortHair = woman.object().findDescendant("ShortHair")->require<MeshRenderer>();
    EXPECT_FALSE(shortHair.isActiveAndEnabled());

    woman.part("Braid").setActive(false);
    tick();
    EXPECT_TRUE(shortHair.isActiveAndEnabled());
}

TEST_F(Athletes, AMatchFigureIsFinerTheNearerTheCameraIs) {
    Object& camera = createObject("Camera");
    camera.tag = "MainCamera";
    camera.add<Camera>();
    // The camera stands in place before the figure is built, because the first count is taken
    // without a tick. Its distances from the origin are about 8.1, then 3.4, then 30.6.
    camera.setPosition({0, 4, 7});
    const Athlete& athlete = build({});
    const std::size_t inPlay = drawnTriangles(athlete);

    camera.setPosition({0, 1.5f, 3});
    tick();
    // Both limits are relative to the first count: with 6000 triangles in play, the near figure
    // must draw more than 9000 and the far one fewer than 3000.
    EXPECT_GT(drawnTriangles(athlete), inPlay * 3 / 2);

    camera.setPosition({0, 6, 30});
    tick();
    EXPECT_LT(drawnTriangles(athlete), inPlay / 2);
}

TEST_F(Athletes, ABystanderIsPosedAndColoured) {
    const MeshData umpire = bystanderMesh({.pose = poses::kSitting, .shirt = rgb(0x00ff00), .cap = rgb(0x0000ff)});

    EXPECT_NEAR(umpire.bounds().min.y, 0, 0.05f);
    EXPECT_NEAR(umpire.bounds().max.y, 1.6f, 0.1f);
    // A bystander is one mesh with its colours in the vertices. Pure green and blue let the test
    // tell shirt from cap: the topmost vertex must be exactly the cap's blue, and some vertex the
    // shirt's green.
    const auto highest = std::ranges::max(umpire.vertices, {}, [](const Vertex& vertex) { return vertex.position.y; });
    EXPECT_EQ(Vec3(highest.color), Vec3(0, 0, 1));
    EXPECT_TRUE(
        std::ranges::any_of(umpire.vertices, [](const Vertex& vertex) { return Vec3(vertex.color) == Vec3(0, 1, 0); }));
}

}  // namespace
}  // namespace tennis
