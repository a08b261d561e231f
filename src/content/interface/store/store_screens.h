#pragma once

namespace tennis {

class UI_Control;
class UI_Setting;

// The store, its preview picture and the coin screen.
void registerStoreTemplates();

// A child of the menu scene's root, whose background has to be linked already.
UI_Setting& addSettingsScreen(UI_Control& control);

}  // namespace tennis
