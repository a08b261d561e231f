#pragma once

#include <cmath>

#include "engine/scene/component.h"

namespace tennis {

class ImmersiveAdAnchor;

// Shows a board's advert when the viewer comes near, and hides it again a little farther out. Distances are metres.
class ImmersiveAdDistanceTrigger : public Component {
public:
    Handle<ImmersiveAdAnchor> anchor;  // the one on the same object unless set
    Handle<Object> player;             // the viewer
    float showDistance = 8;
    float hideDistance = 10;
    bool continuousCheck = true;  // otherwise it acts only as the viewer crosses the show distance
    bool autoFindPlayer = true;
    bool enableHeightCheck = false;
    float maxHeightDifference = 3;

    bool IsHeightVisible(float viewerHeight, float boardHeight) const {
        return std::abs(viewerHeight - boardHeight) <= maxHeightDifference;
    }

    void onCreate() override;
    void onUpdate() override;

private:
    void resolveViewer();
    void tryToShow();

    bool _insideRange = false;
};

}  // namespace tennis
