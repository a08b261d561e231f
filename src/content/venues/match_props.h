#pragma once

#include "engine/animation/clip_player.h"
#include "engine/render/renderers.h"
#include "engine/scene/object.h"

// How the moving things of the match scene look. The light comes with the court.
namespace tennis {

// Gives the ball its picture and its shadow on the ground, as children, and its trail.
TrailRenderer& addBallLook(Object& ball);
MaterialPtr lowSpeedTrailMaterial();
MaterialPtr highSpeedTrailMaterial();

// The mark lies flat however its object is turned, and is out of sight while that is under the court.
void addLandingMarkLook(Object& mark);
void addPlayerShadowLook(Object& shadow);

// Plays by itself from the scene's start, and ends at the play pose as the first serve begins.
ClipPlayer& addWalkOnClip(Object& camera);

}  // namespace tennis
