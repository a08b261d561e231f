/*
 * Declares the opponent screen, which its creator reaches through the static instance.
 */
#pragma once

#include "ui_toolkit/mono_instance.h"

namespace tennis {

class MyButton;
class SelectPlayerItemList;
class UI_BuyCoin_Creator;
class UI_QuickPlay;
class UI_Store_Creator;

// The choice of an opponent for quick play.
class UI_SelectPlayer : public MonoInstance<UI_SelectPlayer> {
public:
    // This link and the next two are filled in by Show(), so they are not to be used before it.
    Handle<UI_QuickPlay> uiQuickPlay;
    Handle<UI_Store_Creator> uiStoreCreator;
    Handle<UI_BuyCoin_Creator> uiBuyCoin;
    Handle<SelectPlayerItemList> uiSelectPlayerItemList;
    Handle<MyButton> btBack, btChooseLeft, btChooseRight, btNext, btStore;
    // While false, onUpdate() ignores every button; SetButtonEnable() keeps it in step with the
    // buttons and the carousel.
    bool inputEnable = false;

    void Show(Handle<UI_QuickPlay> quickPlay, Handle<UI_Store_Creator> storeCreator,
              Handle<UI_BuyCoin_Creator> buyCoin);
    void Hide();
    void SetButtonEnable(int enable);

    void onUpdate() override;
};

}  // namespace tennis
