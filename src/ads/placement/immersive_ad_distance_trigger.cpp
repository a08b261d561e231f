/*
 * Measures the distance from viewer to board each tick and turns it into a show or hide call on
 * the anchor. Continuous checking goes by whether an advert is showing, the other mode by whether
 * the viewer was already in range.
 */
#include "ads/placement/immersive_ad_distance_trigger.h"

#include "ads/package/immersive_ad_anchor.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace tennis {

void ImmersiveAdDistanceTrigger::onCreate() {
    if (!anchor) anchor = object().get<ImmersiveAdAnchor>();
    if (anchor) anchor->takeOnEnable = false;
    resolveViewer();
}

void ImmersiveAdDistanceTrigger::onUpdate() {
    if (!anchor) return;
    resolveViewer();
    if (!player) return;

    const Vec3 viewer = player->position();
    const Vec3 board = object().position();
    const float distance = glm::distance(viewer, board);
    const bool heightOk = !enableHeightCheck || IsHeightVisible(viewer.y, board.y);
    const bool inRange = heightOk && distance <= showDistance;
    const bool outOfRange = !heightOk || distance >= hideDistance;

    const bool show = inRange && (continuousCheck ? !anchor->IsShowing() : !_insideRange);
    // With distances of 8 and 10, a viewer at 9 m changes nothing in continuous mode, while in the
    // other mode leaving 8 m already hides the advert.
    const bool hide =
        continuousCheck ? outOfRange && anchor->IsShowing() && !object().children().empty() : !inRange && _insideRange;
    if (show) {
        // Set even when no advert was ready, so without continuousCheck the next try comes only
        // after the viewer has left and returned.
        _insideRange = true;
        tryToShow();
    } else if (hide) {
        _insideRange = false;
        if (anchor->IsShowing()) anchor->HideShowingAd();
    }
}

void ImmersiveAdDistanceTrigger::resolveViewer() {
    if (player || !autoFindPlayer) return;
    if (const Camera* camera = Camera::main()) player = camera->object();
}

void ImmersiveAdDistanceTrigger::tryToShow() {
    if (!anchor->IsShowing() && anchor->IsAdValid()) anchor->TryTakeAndShow();
}

}  // namespace tennis
