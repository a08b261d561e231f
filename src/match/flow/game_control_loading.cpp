/*
 * Readies a match: the sound object, a court whose surface numbers are spread over the physics and
 * stroke settings, and two dressed characters. The saved tournament number picks the court kind
 * and colour, and the kind picks one surface row and one template. Results go into static state,
 * such as the two sides' bodies, that the rest of the match reads. The characters must exist
 * before the closing routine starts, since it places them and plays their clips.
 */
#include <span>

#include "core/game_data.h"
#include "core/store.h"
#include "engine/base/log.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"
#include "match/flow/game_control.h"
#include "match/flow/game_logic.h"
#include "match/flow/game_rule.h"
#include "match/flow/main_camera.h"
#include "match/physics/bounce_state.h"
#include "match/physics/physics_calculate.h"
#include "match/physics/shadow_follow.h"
#include "match/players/clip_control.h"
#include "ui_toolkit/audio_controller.h"

namespace tennis {
namespace {

struct Surface {
    float bounciness;
    SurfaceBraking braking;
    float afterLandBestHitHigh;
    float bounceForce;  // newtons downwards, so that the server's bounce comes back to the hand
    float hitLengthNotServe;
    float hitLengthForServe;
    float AI_hitLength;
};

constexpr Surface kHard{0.65f, kHardCourtBraking, 1.1f, 180, 0.7f, 0.8f, 0.9f};
constexpr Surface kGrass{0.55f, {0.25f, 0.15f, 0.35f, 0.2f, 0.5f, 0.3f, 0.07f, 0.07f}, 1.1f, 220, 0.8f, 0.9f, 1};
constexpr Surface kClay{0.8f, {0.5f, 0.4f, 0.6f, 0.5f, 0.8f, 0.6f, 0.15f, 0.15f}, 1.2f, 140, 0.6f, 0.8f, 0.8f};
// Indexed by court kind, in the same order as Store::ground; the fourth kind plays like the first.
constexpr std::array<Surface, Store::GROUND_NUMBER> kSurfaces{kHard, kGrass, kClay, kHard};

// These are statics that outlive a court, so a new field left out here would keep the value of the
// previous match.
void applySurface(const Surface& surface, GroundCollider& ground) {
    PhysicsCalculate::groundMaterialBounce = ground.bounciness = surface.bounciness;
    BounceState::braking = surface.braking;
    TennisSpace::game_hit_fail_high.afterLandBestHitHigh = surface.afterLandBestHitHigh;
    GameControl::bounceForce = {0, -surface.bounceForce, 0};
    GameLogic::hitLengthNotServe = surface.hitLengthNotServe;
    GameLogic::hitLengthForServe = surface.hitLengthForServe;
    // This is a reference to the opponent's reach, so it takes effect at once, while the two
    // lengths above are merely stored.
    GameLogic::AI_hitLength = surface.AI_hitLength;
}

// Does nothing when the part, its renderer or its material is absent, so callers may pass a failed
// lookup straight in.
void paint(Object* part, const TexturePtr& texture) {
    const MeshRenderer* renderer = part ? part->get<MeshRenderer>() : nullptr;
    if (renderer && renderer->material) renderer->material->mainTexture = texture;
}

void paintHardCourt(const Object& court, int tournament, int colour) {
    const auto findPart = [&court](std::string_view tag, std::string_view name) {
        Object* tagged = findObjectWithTag(tag);
        return tagged ? tagged : court.findDescendant(name);
    };
    const TexturePtr outfield = loadTexture(Store::court_texture2[colour]);
    paint(findPart("HardCourt1", "Infield"), loadTexture(Store::court_texture1[colour]));
    paint(findPart("HardCourt2", "Outfield"), outfield);

    const std::string label =
        fmt::format("  GameRule.WorldTourGroundColor[worldTourNumber]::{} court_texture2:: ", colour);
    logWarning("{}{}", label, Store::court_texture1[colour]);
    logWarning("  worldTourNumber::{}{}{}", tournament, label, Store::court_texture2[colour]);
    logWarning("   texture  Name::{}", outfield ? outfield->name() : "");
}

using Textures = std::span<const std::string_view>;

// By dress slot. A part without textures of its own is cut from the same cloth as the clothes.
constexpr std::array<Textures, Store::BoyBody_Count> kBoyTextures{
    Store::armsAndLegs, Store::clothes, {},          {},          Store::faces, Store::cap,
    Store::cap,         Store::hair,    Store::hair, Store::hair, Store::racket};
constexpr std::array<Textures, Store::GirlBody_Count> kGirlTextures{
    Store::girlArmsAndLegs, Store::girlClothes, Store::girl_hair, Store::cap, Store::cap,
    Store::girlFace,        Store::racket};

// The sex flag picks both the part names and the textures, so it must be set before this runs. The
// outfit needs an entry for each name.
void dress(const Object& character, std::string_view prefix, std::span<const int> outfit) {
    const bool male = GameControl::isBoyPlaying;
    const Textures names = male ? Textures(Store::BoyBodyName) : Store::GirlBodyName;
    const auto textures = male ? std::span<const Textures>(kBoyTextures) : kGirlTextures;
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
        Object* part = character.findDescendant(fmt::format("{}{}", prefix, names[slot]));
        if (part) part->setActive(outfit[slot] != Store::NOT);
        // A slot with no textures takes both the list and the choice of the clothes slot: if the
        // clothes choice is 3, boy slot 2 is painted with clothes texture 3.
        const std::size_t source = textures[slot].empty() ? std::size_t{boy_slot::kClothes} : slot;
        // A negative choice turns into a huge unsigned number, so the bounds test below rejects it
        // as well.
        const auto choice = static_cast<std::size_t>(outfit[source]);
        if (outfit[slot] != Store::NOT && choice < textures[source].size())
            paint(part, loadTexture(textures[source][choice]));
    }
}

}  // namespace

void GameControl::LoadResources() {
    if (const Template sounds = loadTemplate("AudioController"); sounds && !AudioController::instance)
        instantiate(sounds);
    buildCourt();
    buildCharacters();
    startRoutine(LoadRelayResources());
}

void GameControl::buildCourt() {
    const int tournament = GameData::readWorldTourMode();
    const int kind = GameRule::WorldTourGroud[tournament];
    // Applied before the template is looked up, so the physics match the chosen kind even if there
    // is no model for it.
    applySurface(kSurfaces[kind], objectGround->require<GroundCollider>());

    const Template recipe = loadTemplate(Store::ground[kind]);
    if (!recipe) return logWarning("There is no court \"{}\"", Store::ground[kind]);
    const Object& court = instantiate(recipe);
    if (const int colour = GameRule::WorldTourGroundColor[tournament]; colour >= 0)
        paintHardCourt(court, tournament, colour);
}

void GameControl::buildCharacters() {
    isBoyPlaying = GameData::readIsBoyPlaying();
    objectPlayer = instantiate(loadTemplate(isBoyPlaying ? Store::man_player : Store::girl_player));
    objectAIplayer = instantiate(loadTemplate(isBoyPlaying ? Store::AI_man_player : Store::AI_girl_player));
    MainCamera::follow = shadow_Player->follow = objectPlayer;
    shadow_AI->follow = objectAIplayer;

    const int opponent = GameData::readCurrentAINumber();
    dress(*objectPlayer, "", GameData::readDress(GameData::readSex()));
    dress(*objectAIplayer, "AI_",
          isBoyPlaying ? std::span<const int>(Store::AI_Body_limb[opponent]) : Store::AI_girl_limb[opponent]);
}

Routine GameControl::LoadRelayResources() {
    playerSide.animationTrigger = opponentSide.animationTrigger = true;
    GameLogic::standAtServePositions();
    GameLogic::InitializeTennis();
    co_await GameSeconds{0.4f};
    // Puts both back on their marks after the wait, just before the clips start from there.
    GameLogic::standAtServePositions();
    ClipControl::playOn(sideOf(GameRule::serve_player), AnimationState::FORM_IDLE_TO_BOUNCE);
    ClipControl::playOn(sideOf(rivalOf(GameRule::serve_player)), AnimationState::TO_IDLE);
}

}  // namespace tennis
