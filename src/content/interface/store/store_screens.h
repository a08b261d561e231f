#pragma once

namespace tennis {

class UI_Control;
class UI_Setting;

// The store, its preview picture and the coin screen.
void registerStoreTemplates();

// The control has to have its screens and its background already.
UI_Setting& addSettingsScreen(UI_Control& control);

}  // namespace tennis
