#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tennis {

inline constexpr std::string_view UserIdPrefsKey = "app_analytics_user_id";

// Appends what every record ends with: its id, the installation, the time, the application and the device.
void appendCommonFields(nlohmann::ordered_json& record, bool isTest);

}  // namespace tennis
