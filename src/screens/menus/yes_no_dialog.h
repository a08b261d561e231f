#pragma once

#include "engine/scene/component.h"

namespace tennis {

class MyButton;

// A question with two buttons. The back key answers no.
class YesNoDialog : public Component {
public:
    Handle<MyButton> btYes, btNo;

    void Show();
    void Hide();
    void SetButtonEnable(int enable);

    void onUpdate() override;

private:
    // The dialog is hidden by then.
    virtual void onAnswer(bool yes) = 0;
};

}  // namespace tennis
