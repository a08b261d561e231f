/*
 * Resets the world tour data on a yes, and reopens the settings after either answer.
 */
#include "screens/menus/ui_withdraw_data.h"

#include "core/game_data.h"
#include "screens/menus/ui_setting.h"

namespace tennis {

void UI_WithdrawData::onAnswer(bool yes) {
    if (yes) GameData::ResetWorldTourGameData();
    uiSetting->Show();
}

}  // namespace tennis
