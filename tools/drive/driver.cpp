/*
 * Stands in for the player and the device: it posts input, steps the bot and gathers the names of
 * sounds. Taps, presses and host messages tick the game themselves, while touchDown, touchMove and
 * touchUp only post and leave the ticking to the caller. A single finger is tracked, and using it
 * out of turn throws.
 */
#include "drive/driver.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/runtime/host_bridge.h"
#include "engine/sound/audio_source.h"
#include "platform/android/billing_manager.h"

namespace tennis {
namespace {

using Kind = InputEvent::Kind;

constexpr int kTicksPerPress = 3;  // down, up, and one for a screen that polls before its button does

}  // namespace

Driver::Driver(const GameOptions& options)
    : soundListener_(audio::soundStarted().connect([this](const std::string& name) { sounds_.push_back(name); })),
      seed_(options.runtime.seed),
      game_(options) {}

void Driver::tick(int count) {
    // A request to quit is looked for before each tick, so a long count may end early.
    for (int i = 0; i < count && !isQuitRequested(); ++i) {
        if (bot_) bot_->step();
        game_.tick();
    }
}

Vec2& Driver::finger() {
    if (!finger_) throw std::runtime_error("no finger is down");
    return *finger_;
}

void Driver::touchDown(Vec2 position) {
    if (finger_) throw std::runtime_error("the finger is already down");
    finger_ = position;
    input::post({.kind = Kind::TouchDown, .position = position});
}

void Driver::touchMove(Vec2 position) {
    finger() = position;
    input::post({.kind = Kind::TouchMove, .position = position});
}

void Driver::touchUp() {
    // The finger lifts where it was last put. With none down, finger() throws before anything is
    // posted.
    input::post({.kind = Kind::TouchUp, .position = finger()});
    finger_.reset();
}

void Driver::tapAt(Vec2 position) {
    touchDown(position);
    touchUp();
    tick(kTicksPerPress);
}

void Driver::tap(std::string_view buttonName) {
    const auto button = findEnabledButton(buttonName);
    if (!button) throw std::runtime_error(fmt::format("no visible, enabled button is named {}", buttonName));
    tapAt(button->rect.center());
}

void Driver::press(Button button) {
    input::post({.kind = Kind::ButtonDown, .button = button});
    input::post({.kind = Kind::ButtonUp, .button = button});
    tick(kTicksPerPress);
}

void Driver::sendHostMessage(std::string message, std::string text) {
    host::postMessage(std::string(BillingManager::kObjectName), std::move(message), std::move(text));
    tick();
}

void Driver::setBot(const std::optional<ScriptedPlayer::Skill>& skill) {
    // The old bot lets go first, as a touch it left down would have nobody to end it.
    if (bot_) bot_->liftFinger();
    bot_.reset();
    // Each new bot gets the next seed, so bots differ within a run yet repeat from run to run: a
    // seed of 1 gives 2, then 3.
    if (skill) bot_.emplace(*skill, ++seed_);
}

void Driver::shot(const std::filesystem::path& file) {
    writePng(game_.screenshot(), file);
}

std::vector<std::string> Driver::takeSounds() {
    // Leaves an empty list behind, so a sound is handed out once.
    return std::exchange(sounds_, {});
}

std::optional<VisibleButton> findEnabledButton(std::string_view name) {
    for (const VisibleButton& button : visibleButtons()) {
        if (button.enabled && button.name == name) return button;
    }
    return std::nullopt;
}

}  // namespace tennis
