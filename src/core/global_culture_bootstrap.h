#pragma once

namespace tennis {

class GlobalCultureBootstrap {
public:
    // A start-up hook: numbers in texts and keys are then written alike in every country.
    static void InitCulture();
};

}  // namespace tennis
