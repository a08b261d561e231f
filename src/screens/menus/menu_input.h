#pragma once

#include <initializer_list>

#include "ui_toolkit/my_button.h"

namespace tennis {

void setButtonsEnabled(bool enabled, std::initializer_list<Handle<MyButton>> buttons);

// Answers whether the back key went down, and then hides that press from every other screen.
bool takeBackKey();
// The same for a screen's own back button or the key.
bool takeBack(MyButton& button);

}  // namespace tennis
