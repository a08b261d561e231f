/*
 * Builds the stadium picture and the header band that lie behind the menus, and a plainer pair of
 * the same for use over a match. The menu version also has a component that receives the narrow
 * strip, the wide band and the band's two accents.
 */
#include "content/interface/menus/menu_builders.h"
#include "screens/menus/ui_background.h"

namespace tennis {
namespace {

constexpr Surface kBand{.top = rgb(0x0a1a44), .bottom = rgb(0x15316f), .radius = 0};
constexpr Surface kBandShadow{.top = rgb(0x020718, 0.5f), .bottom = rgb(0x020718, 0), .radius = 0};

// Covers the screen without distorting the picture, so what does not fit hangs over the edges. A
// screen of 800 by 600 gets a picture about 1067 wide.
GUITexture& addStadium(Object& parent) {
    return addPicture(parent, "stadium", Box::screen().cover(16.0f / 9), largePicture("Texture/MenuBackdrop"));
}

Object& addHeaderBand(Object& parent) {
    Object& band = addGroup(parent, "wideTop");
    // The shadow is 14 high and is moved down by 14, so it starts at the band's lower edge.
    addPanel(band, "shadow", headerBox().bottom(14, -14), kBandShadow);
    addPanel(band, "band", headerBox(), kBand);
    addPanel(band, "edge", headerBox().bottom(1.5f), theme::flat(theme::kCourtBlue));
    return band;
}

}  // namespace

UI_Background& addMenuBackground(Object& screens) {
    Object& root = addGroup(screens, "Background");
    setDepth(root, theme::kBackgroundDepth);
    auto& background = root.add<UI_Background>();

    // Drawn by a camera of its own, so that the spinning balls and the tossed coin are in front of it.
    GUITexture& stadium = addStadium(root);
    stadium.m_RenderByCamera = true;
    stadium.object().layer = theme::kBackdropLayer;

    // The narrow strip is a sibling of the wide band, so either can be shown without the other.
    // The two accents below are children of the band and go with it.
    background.narrowTop = addPanel(root, "narrowTop", Box::screen().top(3), theme::flat(theme::kBallYellow)).object();
    Object& band = addHeaderBand(root);
    background.wideTop = band;
    background.leftTop =
        addPanel(band, "leftTop", headerBox().bottom(3, -1).left(300, -4), theme::flat(theme::kBallYellow).slanted(3))
            .object();
    background.rightTop =
        addPanel(band, "rightTop", headerBox().right(360, -30), theme::flat(rgb(0x3268b4, 0.25f)).slanted(22)).object();
    return background;
}

void buildMatchBackground(Object& root) {
    setDepth(root, theme::kOverMatchDepth);
    addStadium(root);
    addHeaderBand(root);
}

}  // namespace tennis
