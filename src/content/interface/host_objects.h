#pragma once

#include "engine/scene/scene.h"
#include "platform/android/android_kelvo_interact.h"
#include "platform/android/billing_manager.h"

namespace tennis {

// The first objects of the first scene. The gateway comes first, because the purchase handler calls the host through
// it.
inline void addHostObjects(SceneBuilder& scene) {
    scene.add("AndroidKelvoInteract").add<AndroidKelvoInteract>();
    scene.add("Billing").add<BillingManager>();
}

}  // namespace tennis
