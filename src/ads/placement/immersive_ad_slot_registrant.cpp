/*
 * On start passes the router's camera to the anchor and its trigger and registers the anchor; on
 * destruction withdraws it. Without a router yet, the anchor still joins the waiting list but gets
 * no camera here.
 */
#include "ads/placement/immersive_ad_slot_registrant.h"

#include "ads/package/immersive_ad_anchor.h"
#include "ads/placement/immersive_ad_distance_trigger.h"
#include "ads/placement/immersive_ad_slot_router.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace tennis {

void ImmersiveAdSlotRegistrant::onStart() {
    _anchor = object().get<ImmersiveAdAnchor>();
    if (const auto* router = ImmersiveAdSlotRouter::Instance(); router && _anchor) {
        _anchor->measureCamera = router->viewCamera;
        auto* trigger = object().get<ImmersiveAdDistanceTrigger>();
        // Done before registering, because the router copies the trigger's player into the slot.
        if (trigger && router->viewCamera) trigger->player = router->viewCamera->object();
    }
    ImmersiveAdSlotRouter::Register(_anchor.get());
}

void ImmersiveAdSlotRegistrant::onDestroy() {
    ImmersiveAdSlotRouter::Unregister(std::exchange(_anchor, {}).get());
}

}  // namespace tennis
