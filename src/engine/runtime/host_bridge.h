#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tennis {

using HostValue = std::variant<std::monostate, bool, int, float, std::string>;

// The application around the game: named calls go to it, and named messages come back through host::postMessage.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    // Throws std::invalid_argument for a method that the host does not have.
    virtual HostValue call(std::string_view method, std::optional<int> argument) = 0;
};

namespace host {

std::shared_ptr<HostActivity> currentActivity();  // null without a host
void setActivity(std::shared_ptr<HostActivity> activity);

// A value of the platform itself, such as the field "SDK_INT" of "android.os.Build$VERSION". It can be read with or
// without a host. Throws std::out_of_range when the platform has no such value.
HostValue readPlatformValue(std::string_view className, std::string_view member);
void setPlatformValue(std::string_view className, std::string_view member, HostValue value);

// Both take effect at the beginning of the next tick, in the order of the calls.
void postMessage(std::string objectName, std::string message, std::string text = {});
void postFocus(bool focused);  // for a host that covers the game with a view of its own

// For the runtime.
void deliverPosted(const std::function<void(bool focused)>& changeFocus);

}  // namespace host

}  // namespace tennis
