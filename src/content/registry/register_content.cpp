#include "content/registry/register_content.h"

#include "content/ads/ad_content.h"

namespace tennis {

void registerContent() {
    registerAdContent();
}

}  // namespace tennis
