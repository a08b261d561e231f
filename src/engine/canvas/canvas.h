#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

class Graphic;

// The root of a tree of layout rectangles. It covers the screen and is drawn over the cameras' own interface passes.
class Canvas : public Component {
public:
    Vec2 referenceSize{800, 480};  // the canvas is at least this many units wide and high
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;  // higher is drawn later and hit first

    static std::vector<Canvas*> all();  // the active ones, from back to front
    float scaleFactor() const;          // pixels per canvas unit

    void onEnable() override { active_.push_back(this); }
    void onDisable() override { std::erase(active_, this); }
    void onInterfacePass(Painter& painter) override;

private:
    static inline std::vector<Handle<Canvas>> active_;
};

// The graphics at and below `root` that are enabled and active, from back to front.
std::vector<Graphic*> visibleGraphics(const Object& root);

}  // namespace tennis
