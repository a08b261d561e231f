#pragma once

#include "engine/scene/scene.h"

namespace tennis {

class Camera;

// The template "ImmersiveAds/AdsBootstrap".
void registerAdContent();

// Lets a board carry adverts. `board` stands at the centre of a 16:5 face, with +z pointing into it, and
// is given an advert only while the camera is within `reachMetres`.
void addAdBoard(Object& board, float faceWidthMetres, float reachMetres);

// Moves one advert between the scene's boards, to wherever `camera` sees it best.
void addAdRouter(SceneBuilder& scene, Camera& camera);

}  // namespace tennis
