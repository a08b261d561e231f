/*
 * Collects the buttons, labels and ads of the live scene afresh on every call. Buttons come from
 * the game's own controls, then the canvas, then the host's sheet, which has to be last because it
 * disables those gathered before it. Labels are found by giving each active component a Painter
 * that notes text where a renderer would draw it.
 */
#include "drive/screen_view.h"

#include "ads/package/immersive_ad_anchor.h"
#include "ads/package/immersive_overlay_mgr.h"
#include "desktop/host/host_views.h"
#include "engine/base/screen.h"
#include "engine/canvas/canvas_button.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "ui_toolkit/gui_input.h"
#include "ui_toolkit/gui_layer.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/touch_button.h"

namespace tennis {
namespace {

constexpr float kFaintestVisibleAlpha = 0.02f;

Rect wholeScreen() {
    return {0, 0, screen::size().x, screen::size().y};
}

// Rectangles that lie apart give a size of 0, not a negative one: 0 to 10 against 15 to 20 is 10 -
// 15 = -5, raised to 0.
Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min(), b.min());
    const Vec2 size = glm::max(glm::min(a.max(), b.max()) - min, 0.0f);
    return {min.x, min.y, size.x, size.y};
}

// Takes the place of the renderer in one component's interface pass and notes the labels that would show.
class LabelReader : public Painter {
public:
    explicit LabelReader(std::vector<VisibleText>& texts) : texts_(texts) {}

    void setDepth(int) override {}
    // Kept in screen coordinates, so the innermost group alone is enough to place what is drawn
    // inside it.
    void beginGroup(const Rect& rect) override { groups_.push_back(inScreen(rect)); }
    void endGroup() override { groups_.pop_back(); }
    void drawTexture(const Rect&, const TexturePtr&, const Rect&, Color) override {}
    void drawRoundedRect(const Rect&, float, Color) override {}

    void drawLabel(const Rect& box, std::string_view text, const TextStyle& style) override {
        const Rect rect = inScreen(box);
        // The two alphas multiply: 0.1 in the style and 0.1 in the painter make 0.01, which is
        // under the limit.
        if (text.empty() || style.color.a * color.a < kFaintestVisibleAlpha || !rect.overlaps(groups_.back())) return;
        // The interface pass counts y downwards, the result upwards: on a screen 1000 high, a
        // label from 100 to 150 has its bottom at 850.
        texts_.push_back({std::string(text), {rect.x, screen::size().y - rect.max().y, rect.width, rect.height}});
    }

private:
    Rect inScreen(const Rect& rect) const {
        // The transform applies within the group and leaves the group's corner as it is: x 5,
        // scale 2, offset 10 and a group at 100 give 120.
        const Vec2 corner = groups_.back().min() + rect.min() * transform.scale + transform.offset;
        return {corner.x, corner.y, rect.width * transform.scale.x, rect.height * transform.scale.y};
    }

    std::vector<VisibleText>& texts_;
    std::vector<Rect> groups_{wholeScreen()};
};

void addGameButtons(std::vector<VisibleButton>& buttons) {
    if (GUILayer::hideAll) return;
    for (const TouchButton* button : findComponents<TouchButton>()) {
        const Camera* camera = button->renderCamera.get();
        const Rect rect = intersection(button->hitRect(), camera ? camera->pixelRect() : wholeScreen());
        if (!button->enabled() || rect.width < 1 || rect.height < 1) continue;
        // A button that refuses input is still listed, since it can be seen.
        const bool takesInput = button->button_state != TouchButton::ButtonState::DISABLE && !isGuiInputBlocked();
        buttons.push_back({button->object().name, rect, takesInput});
    }
}

void addCanvasButtons(std::vector<VisibleButton>& buttons) {
    for (const CanvasButton* button : findComponents<CanvasButton>()) {
        buttons.push_back({button->object().name, button->screenRect(), button->takesClicks()});
    }
}

void coverWithHostSheet(std::vector<VisibleButton>& buttons) {
    const HostViews* views = findComponent<HostViews>();
    const HostSheet* sheet = views ? views->sheet() : nullptr;
    if (!sheet) return;
    for (VisibleButton& button : buttons) {
        button.enabled = false;
    }
    // Added after the loop above, so that the sheet's own choices stay enabled.
    for (std::size_t i = 0; i < sheet->choices().size(); ++i) {
        buttons.push_back({sheet->choices()[i].name, sheet->buttonRect(i), true});
    }
}

}  // namespace

std::vector<VisibleButton> visibleButtons() {
    std::vector<VisibleButton> buttons;
    addGameButtons(buttons);
    addCanvasButtons(buttons);
    coverWithHostSheet(buttons);
    return buttons;
}

std::vector<VisibleText> visibleTexts() {
    std::vector<VisibleText> texts;
    for (Component* component : allComponents()) {
        // A new reader for each component keeps one's groups, transform and colour from reaching
        // the next.
        LabelReader reader(texts);
        if (component->isActiveAndEnabled()) component->onInterfacePass(reader);
    }
    return texts;
}

std::vector<std::string> showingAds() {
    std::vector<std::string> names;
    if (ImmersiveOverlayMgr* overlays = ImmersiveOverlayMgr::Instance()) {
        for (const auto& slot : overlays->slots) {
            if (overlays->IsShowing(slot.adName)) names.push_back(slot.adName);
        }
    }
    for (const ImmersiveAdAnchor* anchor : findComponents<ImmersiveAdAnchor>()) {
        if (anchor->IsShowing()) names.push_back(anchor->adName);
    }
    return names;
}

}  // namespace tennis
