/*
 * Calls the registration function of each content area in turn; it has to run before anything is
 * loaded by name, and a new area needs its call added here.
 */
#include "content/registry/register_content.h"

#include "content/ads/ad_content.h"
#include "content/interface/match/match_screens.h"
#include "content/interface/menus/menu_content.h"
#include "content/interface/sound_templates.h"
#include "content/interface/store/store_screens.h"
#include "content/match/match_content.h"
#include "content/venues/courts.h"

namespace tennis {

void registerContent() {
    registerAdContent();
    registerCourts();
    registerMatchScreens();
    registerMatchContent();
    registerMenuContent();
    registerStoreTemplates();
    registerSoundTemplates();
}

}  // namespace tennis
