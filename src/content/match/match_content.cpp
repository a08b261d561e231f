/*
 * Builds the match scene and registers it together with the four characters. `buildMatchScene`
 * creates the objects in an order set by their links: the ball before the camera that refers to
 * it, and the ground before the match flow that holds it. Two net faces stand at the same place
 * with different collision scripts. The screens and the ad router come last, and the router is
 * given the camera.
 */
#include "content/match/match_content.h"

#include "content/ads/ad_content.h"
#include "content/interface/match/match_screens.h"
#include "content/match/characters.h"
#include "content/venues/match_props.h"
#include "core/store.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "match/flow/game_control.h"
#include "match/flow/game_logic.h"
#include "match/flow/game_state.h"
#include "match/flow/main_camera.h"
#include "match/physics/ground_collision_plane001.h"
#include "match/physics/planenet.h"
#include "match/physics/shadow_follow.h"
#include "match/physics/tennis_bounce.h"
#include "match/physics/tennis_script.h"
#include "ui_toolkit/gui_layer.h"

namespace tennis {
namespace {

using Space = TennisSpace;

constexpr float kPostOffset = 6.26f;  // metres from the centre line
// The planners count the net's height to the centre of a ball that just clears it.
constexpr float kCordBelowPlannedHeight = 0.05f;

Object& addBall(SceneBuilder& scene) {
    Object& ball = scene.add("Tennis");
    ball.tag = "Tennis";
    ball.localPosition = {0, 10, 30};  // out of sight until the first bounce
    ball.add<RigidBody>();
    addBallLook(ball);
    ball.add<TennisScript>();
    ball.add<TennisBounce>();
    return ball;
}

Object& addGround(SceneBuilder& scene) {
    // The landing mark is made first, so that the ground's collision script can be given it.
    Object& mark = scene.add("LandingMark");
    addLandingMarkLook(mark);
    Object& ground = scene.add("Plane001");
    ground.add<GroundCollider>();
    ground.add<GroundCollisionPlane001>().tempShadow = mark;
    return ground;
}

Object& addNetFace(SceneBuilder& scene, std::string name) {
    // Taking 0.05 m off turns a planned height into that of the cord: 1.00 m would become 0.95 m.
    constexpr float kLow = Space::netHighLowest - kCordBelowPlannedHeight;
    constexpr float kHigh = Space::netHighest - kCordBelowPlannedHeight;
    Object& face = scene.add(std::move(name));
    face.localPosition = Space::middleMiddle;
    // Five points run from post to post in rising x. The edge is level from each post to
    // `lengthBetweenHighAndLow` from the centre line, and from there it runs straight to `kLow` at
    // the centre.
    face.add<NetCollider>().topEdge = {{Space::kCentreX - kPostOffset, kHigh},
                                       {Space::kCentreX - Space::lengthBetweenHighAndLow, kHigh},
                                       {Space::kCentreX, kLow},
                                       {Space::kCentreX + Space::lengthBetweenHighAndLow, kHigh},
                                       {Space::kCentreX + kPostOffset, kHigh}};
    return face;
}

ShadowFollow& addShadow(SceneBuilder& scene, std::string name) {
    Object& shadow = scene.add(std::move(name));
    addPlayerShadowLook(shadow);
    return shadow.add<ShadowFollow>();
}

Camera& addCamera(SceneBuilder& scene, Object& ball) {
    Object& holder = scene.add("Main Camera");
    holder.tag = "MainCamera";
    Camera& camera = holder.add<Camera>();
    holder.add<GUILayer>();
    holder.add<MainCamera>().tennisTrans = ball;
    addWalkOnClip(holder);
    return camera;
}

// Gathers the match's logic on one object. The control has its ground and both shadows before
// `GameState` is pointed at it, and the two trail materials go to `GameLogic`.
void addMatchFlow(SceneBuilder& scene, Object& ground) {
    Object& match = scene.add("Match");
    auto& control = match.add<GameControl>();
    control.objectGround = ground;
    control.shadow_Player = addShadow(scene, "PlayerShadow");
    control.shadow_AI = addShadow(scene, "OpponentShadow");
    match.add<GameState>().gameCtrl = control;
    auto& logic = match.add<GameLogic>();
    logic.lowSpeedMaterial = lowSpeedTrailMaterial();
    logic.highSpeedMaterial = highSpeedTrailMaterial();
}

void buildMatchScene(SceneBuilder& scene) {
    // The argument is evaluated first, so the ball already exists when `addCamera` stores it.
    Camera& camera = addCamera(scene, addBall(scene));
    addNetFace(scene, "Planenet1").add<Planenet1>();
    addNetFace(scene, "Planenet2").add<Planenet2>();
    addMatchFlow(scene, addGround(scene));
    addMatchScreens(scene);
    addAdRouter(scene, camera);
}

}  // namespace

// Hands over the builders and runs none of them. The constants in `Store` are the template names,
// so whatever loads a character must use the same ones.
void registerMatchContent() {
    registerScene("hardcourt", buildMatchScene);
    registerTemplate(std::string(Store::man_player), [](Object& root) { buildPlayerCharacter(root, Sex::Male); });
    registerTemplate(std::string(Store::girl_player), [](Object& root) { buildPlayerCharacter(root, Sex::Female); });
    registerTemplate(std::string(Store::AI_man_player), [](Object& root) { buildOpponentCharacter(root, Sex::Male); });
    registerTemplate(std::string(Store::AI_girl_player),
                     [](Object& root) { buildOpponentCharacter(root, Sex::Female); });
}

}  // namespace tennis
