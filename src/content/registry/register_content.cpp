#include "content/registry/register_content.h"

#include "content/ads/ad_content.h"
#include "content/interface/sound_templates.h"
#include "content/venues/courts.h"

namespace tennis {

void registerContent() {
    registerAdContent();
    registerCourts();
    registerSoundTemplates();
}

}  // namespace tennis
