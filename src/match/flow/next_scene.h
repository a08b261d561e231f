#pragma once

namespace tennis {

// Every change of scene goes through the scene "Loading", which reads its target here.
struct NextScene {
    enum class LoadScene { mainMenu, hardcourt };

    static inline LoadScene currentLoadScene = LoadScene::mainMenu;
};

}  // namespace tennis
