/*
 * Keeps an item listed in the layers that see it, from enabling until disabling or destruction,
 * and lists it afresh when its object changes layer.
 */
#include "ui_toolkit/gui_item.h"

#include "engine/scene/object.h"
#include "ui_toolkit/gui_layer.h"

namespace tennis {

void GUIItem::onEnable() {
    GUILayer::AddGUIItem(*this);
    _lastLayer = object().layer;
}

void GUIItem::onDisable() {
    GUILayer::RemoveGUIItem(*this);
}

void GUIItem::onUpdate() {
    if (object().layer == _lastLayer) return;
    GUILayer::RemoveGUIItem(*this);
    GUILayer::AddGUIItem(*this);
    _lastLayer = object().layer;
}

void GUIItem::onDestroy() {
    GUILayer::RemoveGUIItem(*this);
}

}  // namespace tennis
