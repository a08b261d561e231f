/*
 * Shows the menu backdrop with the top strip that the style asks for.
 */
#include "screens/menus/ui_background.h"

#include "engine/scene/object.h"

namespace tennis {

void UI_Background::Show(ShowStyle style) {
    // Switching on the whole tree undoes what an earlier style hid, so it comes before the parts
    // are switched off.
    object().setTreeActive(true);
    (style == ShowStyle::showNarrowTop ? wideTop : narrowTop)->setTreeActive(false);
    if (style == ShowStyle::showWithoutTopSides) {
        leftTop->setActive(false);
        rightTop->setActive(false);
    }
}

void UI_Background::Hide() {
    object().setTreeActive(false);
}

}  // namespace tennis
