#pragma once

#include "screens/menus/yes_no_dialog.h"

namespace tennis {

class UI_ServeReady;
class UI_TourInfo;
class UI_WorldTour;

// Asks whether to give up a tournament before its match.
class UI_CancelWorldTour : public YesNoDialog {
public:
    enum class WhoShowMe { UI_SERVE_CHOOSE };

    static inline WhoShowMe currentWhoShowMe = WhoShowMe::UI_SERVE_CHOOSE;

    Handle<UI_TourInfo> uiTourInfo;
    Handle<UI_WorldTour> uiWorldTour;
    Handle<UI_ServeReady> uiServe;

    void Show(WhoShowMe whoShowMe);

    void onUpdate() override;

private:
    void onAnswer(bool yes) override;
};

}  // namespace tennis
