#include "content/interface/store/store_screens.h"

#include "content/interface/store/store_layout.h"
#include "engine/scene/scene.h"
#include "screens/store/ui_store.h"

namespace tennis {

void registerStoreTemplates() {
    registerTemplate("UI/UI_Store", buildStore);
    registerTemplate(std::string(UI_Store::kPictureTemplate), buildModelPicture);
    registerTemplate("UI/UI_BuyCoin", buildCoinScreen);

    // The model is filmed pixel for pixel, so its texture has to wait until the screen is known.
    addStartupHook([] {
        const glm::ivec2 size = modelBox().pixels.size();
        registerRenderTexture(std::string(UI_Store::kRenderTexture), size.x, size.y);
    });
}

}  // namespace tennis
