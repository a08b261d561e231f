#pragma once

#include "engine/scene/object.h"

namespace tennis {

// Keeps a shadow on the ground under whatever it follows.
class ShadowFollow : public Component {
public:
    Handle<Object> follow;

    void onUpdate() override {
        if (!follow) return;
        const Vec3 target = follow->position();
        object().setPosition({target.x, object().position().y, target.z});
    }
};

}  // namespace tennis
