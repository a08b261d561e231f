#pragma once

#include "engine/scene/component.h"

namespace tennis {

class AllGameOver;
class GameOver_UI;
class GUIText;
class MyButton;

// The end of a tour match. The prize has been paid, or the next round saved, with the last point.
class GameFinish : public Component {
public:
    Handle<GameOver_UI> uiGameOver;
    Handle<AllGameOver> uiAllGameOver;
    Handle<MyButton> btNext, btMatchResults;
    Handle<GUIText> guiWhoWin;
    Handle<Object> objectNextRound, objectMatchResults;

    void Show();
    void Hide();
    static void clear();

    void onUpdate() override;
};

}  // namespace tennis
