#pragma once

#include "engine/scene/component.h"

namespace tennis {

class GUIText;
class MyButton;

// What a tournament has brought. The prize that it shows has been paid already.
class AllGameOver : public Component {
public:
    Handle<MyButton> btBackToWorldTour;
    Handle<GUIText> textYouAre, textPointsEarned, textPrizeMoney, textWorldRanking;
    Handle<Object> backGround, oParent;
    Handle<Object> objectTrophy;  // for the champion

    void Show();
    void Hide();
    void SetButtonEnable(bool enable);

    void onUpdate() override;
};

}  // namespace tennis
