#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

class GUIText;

// Beside a button: darkens it and sinks it, with its caption and icon, while a finger is on it. It reads the state
// instead of being told, because screens also switch their buttons by writing the state directly.
class PressedLook : public Component {
public:
    void onLateUpdate() override;
    void onDisable() override { show(false); }

private:
    void show(bool pressed);

    bool pressed_ = false;
};

// Beside a button that may be switched off in plain view: darkens it, with its caption and icon, while it is disabled,
// so that it does not look ready to be pressed.
class DisabledLook : public Component {
public:
    void onLateUpdate() override;

private:
    void show(bool disabled);

    bool disabled_ = false;
};

// Beside a label that lies under another: repeats whatever that one says.
class TextShadow : public Component {
public:
    Handle<GUIText> caster;

    void onEnable() override { follow(); }
    void onLateUpdate() override { follow(); }

private:
    void follow();
};

}  // namespace tennis
