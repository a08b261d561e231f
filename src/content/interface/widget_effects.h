#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "ui_toolkit/gui_item.h"

namespace tennis {

class GUIText;

// Beside a button: darkens it and sinks it, with its caption and icon, while a finger is on it, and darkens all of it
// while it is disabled when `dimsWhenDisabled`, so that a button switched off in plain view does not look ready to be
// pressed. It reads the state instead of being told, because screens also switch their buttons by writing the state
// directly. It lays the look over the items instead of changing their colours and places, so the looks never build on
// each other, and a colour set while the button is pressed or disabled is the one it shows afterwards.
class ButtonLook : public Component {
public:
    bool dimsWhenDisabled = false;

    void onLateUpdate() override;
    void onDisable() override;

private:
    void lay(GUIItem::Overlay face, GUIItem::Overlay rest);
    void layOn(Object& part, GUIItem::Overlay face, GUIItem::Overlay rest);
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
