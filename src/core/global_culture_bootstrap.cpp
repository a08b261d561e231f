#include "core/global_culture_bootstrap.h"

#include <locale>

#include "engine/base/log.h"

namespace tennis {

void GlobalCultureBootstrap::InitCulture() {
    // The global locale is that of every thread, and setting it sets the C library's too.
    std::locale::global(std::locale::classic());
    logInfo("已在场景加载前设置 InvariantCulture（默认+当前线程）");
}

}  // namespace tennis
