#pragma once

#include <cstdint>
#include <map>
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
    Camera& camera() const;

    static inline std::vector<Handle<GUILayer>> _allGUILayerDict;
    // Keyed by age, so that items of equal z keep one order in every run.
    std::map<std::uint64_t, Handle<GUIItem>> items_;
    std::uint32_t _lastCullingMask = ~0u;
    std::vector<GUIItem*> _sortList;  // filled for the length of one pass
};

}  // namespace tennis
