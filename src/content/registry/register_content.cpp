#include "content/registry/register_content.h"

#include "content/ads/ad_content.h"
#include "content/interface/sound_templates.h"

namespace tennis {

void registerContent() {
    registerAdContent();
    registerSoundTemplates();
}

}  // namespace tennis
