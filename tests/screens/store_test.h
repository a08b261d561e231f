#pragma once

#include "engine/render/renderers.h"
#include "screens/menu_test.h"
#include "screens/store/camera_model.h"
#include "screens/store/outfit_model.h"
#include "screens/store/store_item_list.h"
#include "screens/store/ui_store.h"
#include "ui_toolkit/my_button.h"

namespace tennis {

// The store as a player works it. The character wears racket 3 and clothes 3, with neither a cap nor a scarf.
class StoreTest : public MenuTest {
protected:
    void openStore(std::function<void()> prepareSave = {}) {
        launchMenus(std::move(prepareSave));
        open("btStore", "SCARF");
    }

    void openTab(std::string_view button) {
        tap(button);
        runFor(0.4);
    }

    // One card on, too slowly to throw the strip.
    void scrollOn() {
        drag(at(0.85f, 0.5f), at(0.63f, 0.5f), 30);
        runFor(0.5);
    }

    void tapCard(int index) { tapInside(*card(index).btChoose); }
    void tapCardButton(int index) { tapInside(*card(index).btBuy); }

    void buy(int index) {
        tapCardButton(index);
        runFor(0.4);
        tap("btYes");
    }

    static StoreItemList& list() { return *UI_Store::instance->storeItemList; }
    static StoreItem& card(int index) { return *list().storeItemList.at(index); }
    static OutfitModel& model() { return UI_Store::instance->cameraModel->shownModel(); }

    // Empty for a hidden part.
    static std::string textureOf(const Object& part) {
        return part.activeInScene() ? part.require<MeshRenderer>().material->mainTexture->name() : "";
    }

private:
    void tapInside(const MyButton& button) {
        driver->tapAt(button.hitRect().center());
        driver->tick();
    }
};

}  // namespace tennis
