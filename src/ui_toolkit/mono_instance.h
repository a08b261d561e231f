#pragma once

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace tennis {

// The base of a screen T of which one lives at a time. A screen that overrides onCreate or onDestroy calls these too.
template <class T>
class MonoInstance : public Component {
public:
    static inline Handle<T> instance;

    void onCreate() override {
        T* self = static_cast<T*>(this);
        if (instance && instance != self) {
            logWarning("{} instance should be singleton!", instance->object().name);
        } else {
            instance = self;
        }
    }

    void onDestroy() override { instance = nullptr; }
};

}  // namespace tennis
