#pragma once

#include "engine/scene/component.h"

namespace tennis {

class MyButton;
class UI_ServeReady;
class UI_TourInfo;
class UI_WorldTour;

// Asks whether to give up a tournament before its match.
class UI_CancelWorldTour : public Component {
public:
    enum class WhoShowMe { UI_SERVE_CHOOSE };

    static inline WhoShowMe currentWhoShowMe = WhoShowMe::UI_SERVE_CHOOSE;

    Handle<UI_TourInfo> uiTourInfo;
    Handle<UI_WorldTour> uiWorldTour;
    Handle<UI_ServeReady> uiServe;
    Handle<MyButton> btYes, btNo;

    void Show(WhoShowMe whoShowMe);
    void Hide();
    void SetButtonEnable(int enable);

    void onUpdate() override;
};

}  // namespace tennis
