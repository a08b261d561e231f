#include "content/registry/register_content.h"

namespace tennis {

void registerContent() {
}

}  // namespace tennis
