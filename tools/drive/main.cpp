#include <iostream>

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "drive/commands.h"

int main(int argc, char** argv) {
    using namespace tennis;
    GameOptions options;
    CLI::App command("Steps Tennis Tour by one command per line of input, and answers each with a line of JSON.",
                     "tennis-drive");
    addGameOptions(command, options);
    command.add_option("--seed", options.runtime.seed, "The same seed and script give the same run");

    return runProgram(command, argc, argv, [&options] {
        Driver driver(options);
        for (std::string line; !isQuitRequested() && std::cout && std::getline(std::cin, line);) {
            std::cout << runCommand(driver, line) << std::endl;
        }
        driver.game().close();
    });
}
