/*
 * Keeps the global state that the game shares with the application around it: the current
 * activity, a table of platform values and a queue of posted messages and focus changes. Posting
 * only adds to the queue. The runtime's tick drains it through deliverPosted, which sends messages
 * to scene objects by name and passes focus changes to the caller's function.
 */
#include "engine/runtime/host_bridge.h"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace tennis::host {
namespace {

struct Message {
    std::string objectName;
    std::string name;
    std::string text;
};

struct FocusChange {
    bool focused;
};

std::shared_ptr<HostActivity> activity;
std::map<std::string, HostValue> platformValues;
std::vector<std::variant<Message, FocusChange>> posted;

// Builds the key of the table: "android.os.Build$VERSION" and "SDK_INT" give
// "android.os.Build$VERSION.SDK_INT".
std::string fullName(std::string_view className, std::string_view member) {
    return fmt::format("{}.{}", className, member);
}

// A message that finds no object, or none that understands it, is logged and dropped, not tried
// again.
void deliver(const Message& message) {
    Object* receiver = findObject(message.objectName);
    if (!receiver || !receiver->sendMessage(message.name, message.text)) {
        logWarning("Nothing on \"{}\" takes the host's message \"{}\"", message.objectName, message.name);
    }
}

}  // namespace

std::shared_ptr<HostActivity> currentActivity() {
    return activity;
}

void setActivity(std::shared_ptr<HostActivity> newActivity) {
    activity = std::move(newActivity);
}

HostValue readPlatformValue(std::string_view className, std::string_view member) {
    const std::string name = fullName(className, member);
    const auto found = platformValues.find(name);
    if (found == platformValues.end()) throw std::out_of_range("the platform has no " + name);
    return found->second;
}

void setPlatformValue(std::string_view className, std::string_view member, HostValue value) {
    platformValues.insert_or_assign(fullName(className, member), std::move(value));
}

void postMessage(std::string objectName, std::string message, std::string text) {
    posted.emplace_back(Message{std::move(objectName), std::move(message), std::move(text)});
}

void postFocus(bool focused) {
    posted.emplace_back(FocusChange{focused});
}

void deliverPosted(const std::function<void(bool focused)>& changeFocus) {
    // The queue is emptied before the first entry is handled, so a receiver may post without
    // disturbing the loop; what it posts waits for the next call.
    for (const auto& entry : std::exchange(posted, {})) {
        if (const auto* message = std::get_if<Message>(&entry)) {
            deliver(*message);
        } else {
            changeFocus(std::get<FocusChange>(entry).focused);
        }
    }
}

}  // namespace tennis::host
