#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tennis {

// Keeps one overlay showing for as long as its object is visible and no interstitial is up.
class ScreenAdControl : public Component {
public:
    void onUpdate() override;
    void onDisable() override;

protected:
    explicit ScreenAdControl(std::string_view overlayId) : overlayId_(overlayId) {}

    virtual bool hasRoom() const { return true; }

private:
    std::string_view overlayId_;
};

}  // namespace tennis
