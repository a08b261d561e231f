#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace tennis {

class Camera;
class GUIItem;

// Beside a Camera: draws the interface items that the camera sees, clipped to its viewport.
class GUILayer : public Component {
public:
    static inline bool hideAll = false;

    static void AddGUIItem(GUIItem& item);
    static void RemoveGUIItem(GUIItem& item);
    static void TryAddGUIItemToLayer(GUIItem& item, GUILayer& layer);
    static Camera* TryGetCamera(const GUIItem& item);  // null when no layer draws the item

    void ResetLayerItems();

    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;
    void onInterfacePass(Painter& painter) override;

private:
    // Lists in place of a map of sets keep items of equal z in one order from run to run.
    struct Entry {
        Handle<GUILayer> layer;
        std::vector<Handle<GUIItem>> items;
    };

    Camera& camera() const;
    Entry* entry() const;
    void unregister();

    static std::vector<Entry> _allGUILayerDict;
    std::uint32_t _lastCullingMask = ~0u;
    std::vector<GUIItem*> _sortList;  // filled for the length of one pass
};

}  // namespace tennis
