#include "content/ads/interstitial_panel.h"

#include "content/interface/theme.h"
#include "engine/canvas/canvas_button.h"
#include "engine/canvas/graphics.h"

namespace tennis {
namespace {

constexpr float kBandHeight = 58;  // above and below the advert
constexpr float kCloseSize = 48;

template <class Kind>
Kind& addGraphic(Object& parent, std::string name) {
    Object& object = parent.addChild(std::move(name));
    object.add<LayoutRect>().stretch();
    return object.add<Kind>();
}

CanvasImage& addPicture(Object& parent, std::string name, std::string_view path) {
    auto& image = addGraphic<CanvasImage>(parent, std::move(name));
    image.texture = loadTexture(path);
    return image;
}

CanvasText& addText(Object& parent, std::string name, std::string_view face, float size, Color color) {
    auto& label = addGraphic<CanvasText>(parent, std::move(name));
    label.font = loadFont(face, static_cast<int>(size), true);
    label.fontSize = size;
    label.color = color;
    label.alignment = TextAnchor::MiddleCenter;
    return label;
}

void fillBand(LayoutRect& rect, float edge) {
    rect.stretch({0, edge}, {1, edge});
    rect.pivot.y = edge;
    rect.sizeDelta.y = kBandHeight;
}

// The panel stretches this over the host, so the backdrop reaches out over the two bands by itself.
Object& addDim(Object& panel) {
    Object& dim = panel.addChild("Dim");
    dim.add<LayoutRect>();
    CanvasImage& backdrop = addPicture(dim, "Backdrop", "Ads/Interstitial/backdrop");
    backdrop.rect().sizeDelta.y = 2 * kBandHeight;

    CanvasText& title = addText(backdrop.object(), "Title", theme::kDisplay, 22, kWhite);
    title.text = "A SHORT BREAK";
    fillBand(title.rect(), 1);
    CanvasText& note = addText(backdrop.object(), "Note", theme::kMedium, 14, theme::kMist);
    note.text = "An advert. It can be closed when the countdown ends.";
    fillBand(note.rect(), 0);
    dim.setActive(false);
    return dim;
}

CanvasButton& addCloseButton(Object& panel) {
    CanvasImage& face = addPicture(panel, "closeButton", "Ads/Interstitial/close");
    face.rect().stretch(Vec2(0.5f), Vec2(0.5f));
    face.rect().sizeDelta = Vec2(kCloseSize);
    return face.object().add<CanvasButton>();
}

CanvasText& addCountdown(Object& panel) {
    CanvasText& figure = addText(panel, "countdownLabel", theme::kHeavy, 22, theme::kBallYellow);
    addPicture(figure.object(), "Ring", "Ads/Interstitial/ring");
    return figure;
}

}  // namespace

ImmersiveInterstitialPanelUGUI& addInterstitialPanel(LayoutRect& host) {
    host.stretch();
    host.sizeDelta.y = -2 * kBandHeight;

    Object& root = host.object().parent()->addChild("InterstitialPanel");
    root.add<LayoutRect>().stretch();
    auto& panel = root.add<ImmersiveInterstitialPanelUGUI>();
    panel.dim = addDim(root);
    panel.closeButton = addCloseButton(root);
    panel.countdownLabel = addCountdown(root);
    panel.closeLandscapeGap = 19;
    root.setActive(false);
    return panel;
}

}  // namespace tennis
