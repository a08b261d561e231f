/*
 * Completes a record with the fields that all records share. Values that describe the installation
 * and the device are read at the first call and kept for the run, while the record's id and time
 * are made anew for each call. Platform values that cannot be read get a placeholder, so that the
 * record is not lost.
 */
#include "analytics/common_fields.h"

#include <random>

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/runtime/host_bridge.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/settings.h"

namespace tennis {
namespace {

// Not from the game's generator: two runs with one seed must not report the same ids.
std::string newGuid() {
    std::random_device entropy;
    // The masks set the version and variant bits of a random (version 4) UUID: 0x12345678 becomes
    // 0x12344678 here, and the next line leaves 8, 9, a or b as its first digit. The result is 32
    // hex digits without hyphens.
    const std::uint32_t withVersion = (entropy() & 0xffff0fff) | 0x4000;
    const std::uint32_t withVariant = (entropy() & 0x3fffffff) | 0x80000000;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), withVersion, withVariant, entropy());
}

std::string readUserId() {
    std::string id = settings::getString(UserIdPrefsKey);
    if (id.empty()) {
        id = newGuid();
        settings::setString(UserIdPrefsKey, id);
        // Flushed at once so that the next run finds the same id even if this one ends abruptly.
        settings::flush();
    }
    return id;
}

// A failed call and a value that is not an int both end in "0".
std::string readApiLevel() {
    try {
        return std::to_string(std::get<int>(host::readPlatformValue("android.os.Build$VERSION", "SDK_INT")));
    } catch (const std::exception& error) {
        logWarning("[AppAnalyticsCollector] get api level failed: {}", error.what());
        return "0";
    }
}

std::string readCountry() {
    std::string country;
    try {
        country = std::get<std::string>(host::readPlatformValue("java.util.Locale", "getDefault.getCountry"));
    } catch (const std::exception& error) {
        logWarning("[AppAnalyticsCollector] get country failed: {}", error.what());
    }
    // Covers a failed read as well as a platform that reports no country.
    if (country.empty()) country = "XX";
    logInfo("[AppAnalyticsCollector] get country code= {}", country);
    return country;
}

}  // namespace

void appendCommonFields(nlohmann::ordered_json& record, bool isTest) {
    // These statics are filled once, so a change of country during the run is not reported until
    // the next start.
    static const std::string _cachedUserId = readUserId();
    static const std::string _cachedAppId = applicationInfo().id;
    static const std::string _cachedAppVersion = applicationInfo().version;
    static const std::string _cachedApiLevel = readApiLevel();
    static const std::string _cachedCountry = readCountry();

    // Assignment replaces a field of the same name that the caller had filled in. A record that is
    // not a JSON object throws here, and CollectEvent then drops it with a warning.
    record["event_id"] = newGuid();
    record["user_id"] = _cachedUserId;
    record["timestamp"] = clocks::unixMilliseconds();
    record["app_id"] = _cachedAppId;
    record["app_version"] = _cachedAppVersion;
    record["api_level"] = _cachedApiLevel;
    record["country"] = _cachedCountry;
    record["is_test"] = isTest;
}

}  // namespace tennis
