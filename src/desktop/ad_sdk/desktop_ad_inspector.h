/*
 * Declares an inspector that stores one result per check, so result() returns default values until
 * checkViewability() has run, and afterwards those of its latest run.
 */
#pragma once

#include <array>

#include "ads/package/ad_sdk.h"

namespace tennis {

class DesktopAdInspector : public AdInspector {
public:
    explicit DesktopAdInspector(AdLoaderKind kind) : kind_(kind) {}

    AdLoaderKind kind() const override { return kind_; }
    void checkViewability() override;
    AdCheckResult result(AdCheck check) const override { return results_[static_cast<std::size_t>(check)]; }
    AdCheckResult checkClickability() override;

private:
    AdLoaderKind kind_;
    std::array<AdCheckResult, kAdChecks.size()> results_;
};

}  // namespace tennis
