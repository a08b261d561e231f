/*
 * Runs each line of standard input as a command against one Driver, which lives for the whole
 * script, and prints the answer before reading on.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/command_line.h"
#include "drive/commands.h"
#include "drive/line_reader.h"

int main(int argc, char** argv) {
    using namespace tennis;
    GameOptions options;
    CLI::App command("Steps Tennis Tour by one command per line of input, and answers each with a line of JSON.",
                     "tennis-drive");
    addGameOptions(command, options);
    command.add_option("--seed", options.runtime.seed, "The same seed and script give the same run");

    return runProgram(command, argc, argv, [&options] {
        Driver driver(options);
        LineReader script(STDIN_FILENO);
        // A failed output ends the loop before another line is taken.
        for (std::optional<std::string> line; std::cout && (line = script.next());) {
            // std::endl flushes, so a writer that waits for each answer gets it.
            std::cout << runCommand(driver, *line) << std::endl;
        }
        driver.game().close();
    });
}
