#include <random>

#include <CLI/CLI.hpp>

#include "app/command_line.h"

int main(int argc, char** argv) {
    using namespace tennis;
    GameOptions options{.runtime = {.output = RuntimeOptions::Output::Window, .seed = std::random_device{}()}};
    CLI::App command("Tennis Tour: tap to toss the serve, flick to hit the ball.", "tennis");
    addGameOptions(command, options);
    return runProgram(command, argc, argv, [&options] { Game(options).runInWindow(); });
}
