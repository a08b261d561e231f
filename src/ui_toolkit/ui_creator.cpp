/*
 * Instantiates a named template under a parent and keeps a handle to the result, which desdroyUI
 * later destroys.
 */
#include "ui_toolkit/ui_creator.h"

#include "engine/base/asset_cache.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace tennis {

Object* UICreator::createUI(Object& parent, std::string_view name) {
    const Template recipe = loadTemplate(name);
    if (!recipe) {
        logWarning("The template \"{}\" is missing from the resources", name);
        logWarning("create {} UI failed", parent.name);
        return nullptr;
    }
    ojUI = instantiate(recipe, &parent);
    return ojUI.get();
}

// May be called with nothing created: unused assets are released all the same.
void UICreator::desdroyUI() {
    if (ojUI) ojUI->destroy();
    ojUI = nullptr;
    releaseUnusedAssets();
}

}  // namespace tennis
