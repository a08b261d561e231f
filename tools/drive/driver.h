#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "drive/screen_view.h"
#include "drive/scripted_player.h"
#include "engine/base/signal.h"
#include "engine/input/input.h"

namespace tennis {

// Steps the game on a virtual clock and acts on it only as a player or a phone could.
// What cannot be done is thrown as std::runtime_error.
class Driver {
public:
    explicit Driver(const GameOptions& options);

    Game& game() { return game_; }

    void tick(int count = 1);

    // Each is seen by the next tick.
    void touchDown(Vec2 position);
    void touchMove(Vec2 position);
    void touchUp();

    // Each presses, releases and runs the ticks in which the game acts on it.
    void tapAt(Vec2 position);
    void tap(std::string_view buttonName);
    void press(Button button);
    void sendHostMessage(std::string message, std::string text = {});

    // The scripted player acts before every tick from now on; no skill sends it away.
    void setBot(const std::optional<ScriptedPlayer::Skill>& skill);

    void shot(const std::filesystem::path& file);

    std::vector<std::string> takeSounds();  // those started since the last call

private:
    Vec2& finger();

    std::vector<std::string> sounds_;
    Connection soundListener_;
    std::optional<Vec2> finger_;
    std::uint64_t seed_;
    std::optional<ScriptedPlayer> bot_;
    Game game_;
};

// The first visible button of that name that takes input.
std::optional<VisibleButton> findEnabledButton(std::string_view name);

}  // namespace tennis
