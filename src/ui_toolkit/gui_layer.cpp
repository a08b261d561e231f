/*
 * Keeps, for each enabled layer, the items that its camera sees, and draws them in the interface
 * pass. Items enter one by one as they are enabled, or by a full rescan when a layer is enabled or
 * its culling mask changes, so either may come first. The pass gathers the live items, sorts them
 * by z and draws them inside the camera's viewport.
 */
#include "ui_toolkit/gui_layer.h"

#include <algorithm>

#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "ui_toolkit/gui_item.h"

namespace tennis {
namespace {

constexpr int kBackmostDepth = 100;

// In pixels from the top left of the screen.
Rect groupOf(const Rect& viewport) {
    // Viewports count y from the bottom and the painter from the top: an upper half, with y 0.5
    // and height 0.5, starts at pixel 0.
    const Vec2 size = screen::size();
    return {viewport.x * size.x, (1 - (viewport.y + viewport.height)) * size.y,
            static_cast<float>(roundHalfEven(viewport.width * size.x)),
            static_cast<float>(roundHalfEven(viewport.height * size.y))};
}

}  // namespace

void GUILayer::AddGUIItem(GUIItem& item) {
    for (const auto& layer : _allGUILayerDict) {
        if (layer) TryAddGUIItemToLayer(item, *layer);
    }
}

// Asks every layer without testing its mask, because the object may already have moved to a layer
// that the camera does not see.
void GUILayer::RemoveGUIItem(GUIItem& item) {
    for (const auto& layer : _allGUILayerDict) {
        if (layer) layer->items_.erase(item.serial());
    }
}

void GUILayer::TryAddGUIItemToLayer(GUIItem& item, GUILayer& layer) {
    if (layer.camera().sees(item.object().layer)) layer.items_.emplace(item.serial(), &item);
}

Camera* GUILayer::TryGetCamera(const GUIItem& item) {
    for (const auto& layer : _allGUILayerDict) {
        if (layer && layer->isActiveAndEnabled() && layer->items_.contains(item.serial())) return &layer->camera();
    }
    return nullptr;
}

void GUILayer::ResetLayerItems() {
    items_.clear();
    // Inactive items are listed too; the shipped Draw methods return early for them.
    for (GUIItem* item : findComponents<GUIItem>(Include::Inactive)) {
        TryAddGUIItemToLayer(*item, *this);
    }
}

void GUILayer::onEnable() {
    _allGUILayerDict.emplace_back(this);
    _lastCullingMask = camera().cullingMask;
    ResetLayerItems();
}

void GUILayer::onUpdate() {
    if (camera().cullingMask == _lastCullingMask) return;
    _lastCullingMask = camera().cullingMask;
    ResetLayerItems();
}

void GUILayer::onDisable() {
    std::erase(_allGUILayerDict, this);
    items_.clear();
}

void GUILayer::onDestroy() {
    onDisable();
}

void GUILayer::onInterfacePass(Painter& painter) {
    if (hideAll || !isActiveAndEnabled()) return;
    _sortList.clear();
    for (const auto& [serial, item] : items_) {
        if (item) _sortList.push_back(item.get());
    }
    // Stable, so that equal z leaves the map's order: the older item is drawn first and lies
    // beneath.
    std::ranges::stable_sort(_sortList, {}, [](const GUIItem* item) { return item->object().localPosition.z; });

    const Rect group = groupOf(camera().viewport);
    // A higher camera depth gives a lower painter depth: 3 becomes 97, and from 100 upwards all
    // share 0.
    painter.setDepth(std::max(0, kBackmostDepth - roundHalfEven(camera().depth)));
    painter.beginGroup(group);
    for (GUIItem* item : _sortList) {
        item->Draw(painter, static_cast<int>(group.width), static_cast<int>(group.height));
    }
    painter.endGroup();
}

Camera& GUILayer::camera() const {
    return object().require<Camera>();
}

}  // namespace tennis
