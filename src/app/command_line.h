#pragma once

#include <functional>
#include <string>

#include "app/game.h"

namespace CLI {
class App;
}

namespace tennis {

void addSizeOption(CLI::App& command, RuntimeOptions& options);

// The options that the game and its driver share. The data folder defaults to the user's own.
void addGameOptions(CLI::App& command, GameOptions& options);

// The whole of a program's main: parses the command line and runs `body`. A bad option, or a reason why the game
// cannot start, becomes one line on the terminal and a failure status.
int runProgram(CLI::App& command, int argc, char** argv, const std::function<void()>& body);

}  // namespace tennis
