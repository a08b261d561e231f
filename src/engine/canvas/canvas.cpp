/*
 * Lists the active canvases in drawing order and draws the graphics of each. Drawing and hit
 * testing share visibleGraphics(), so what is seen on top is also what is hit first.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>

#include "engine/base/screen.h"
#include "engine/canvas/graphics.h"
#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

// Cameras draw their interface at depth 0 and behind.
constexpr int kFirstCanvasDepth = -100;

// Parents come before their children, so children are drawn over them. An inactive object hides
// its whole subtree, a disabled graphic only itself.
void collectGraphics(const Object& object, std::vector<Graphic*>& found) {
    if (!object.activeInScene()) return;
    if (auto* graphic = object.get<Graphic>(); graphic && graphic->enabled()) found.push_back(graphic);
    for (const Object* child : object.children()) {
        collectGraphics(*child, found);
    }
}

}  // namespace

std::vector<Canvas*> Canvas::all() {
    std::vector<Canvas*> canvases;
    for (const auto& canvas : active_) {
        if (canvas) canvases.push_back(canvas.get());
    }
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

float Canvas::scaleFactor() const {
    // A screen of 1920 by 1080 fits 800 by 480 at 2.4 and 2.25; the smaller wins, leaving about
    // 853 by 480 units.
    const Vec2 fit = screen::size() / referenceSize;
    return std::min(fit.x, fit.y);
}

void Canvas::onInterfacePass(Painter& painter) {
    painter.setDepth(kFirstCanvasDepth - sortingOrder);
    for (const Graphic* graphic : visibleGraphics(object())) {
        graphic->draw(painter);
    }
}

std::vector<Graphic*> visibleGraphics(const Object& root) {
    std::vector<Graphic*> found;
    collectGraphics(root, found);
    return found;
}

}  // namespace tennis
