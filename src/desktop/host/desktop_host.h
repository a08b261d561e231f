#pragma once

#include "desktop/host/host_views.h"
#include "engine/runtime/host_bridge.h"

namespace tennis {

// Stands in for the phone's host application. It moves no money and uses no network.
class DesktopHost : public HostActivity {
public:
    explicit DesktopHost(bool adFree);

    HostValue call(std::string_view method, std::optional<int> argument) override;

private:
    std::optional<HostValue> answer(std::string_view method) const;
    bool perform(std::string_view method, std::optional<int> argument);
    bool isAdFree() const;
    void offerPurchase(int product);
    void playVideo();

    Handle<HostViews> views_;
    bool adFreeForThisRun_;
    bool launchScreenShowing_ = true;
};

// Gives the values that a phone's platform classes would.
void describeDesktopPlatform();

}  // namespace tennis
