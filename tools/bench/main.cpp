/*
 * Builds the command line of a measuring tool with two subcommands, one for frames and one for
 * rallies, and prints the figures of the one chosen. The helpers tie options to the fields of
 * structs that main owns, parsing fills these in, and the callback given to runProgram passes them
 * to the matching measurement.
 */
#include <iostream>
#include <map>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "bench/frame.h"
#include "bench/rally.h"
#include "core/global_define.h"

namespace tennis {
namespace {

template <class T>
void addChoice(CLI::App& command, const std::string& name, T& target, const std::map<std::string, T>& choices,
               const std::string& description) {
    // This runs during parsing, after addChoice has returned, so it keeps its own copy of the
    // choices, while the target is a reference and has to live until then. The IsMember check
    // comes first and turns unknown words away, so at() finds its key.
    const auto choose = [&target, choices](const std::string& word) { target = choices.at(word); };
    command.add_option_function<std::string>(name, choose, description)->check(CLI::IsMember(choices));
}

void addCourtOption(CLI::App& command, int& tournament) {
    // The word stands for a tournament's number, so "clay" stores 3.
    addChoice(command, "--court", tournament, {{"hard", 0}, {"grass", 7}, {"clay", 3}, {"night", 1}},
              "The court: a tournament played on it");
}

CLI::App& addFrameCommand(CLI::App& program, FrameOptions& options) {
    using enum FrameOptions::Screen;
    CLI::App& command = *program.add_subcommand("frame", "Ticks and draws live play, waiting for each frame to finish");
    addChoice(command, "--screen", options.screen, {{"match", Match}, {"menu", Menu}, {"store", Store}},
              "What to draw");
    addSizeOption(command, options.runtime);
    addCourtOption(command, options.tournament);
    command.add_option("--frames", options.frames, "How many to time")->check(CLI::PositiveNumber);
    // One argument can carry several parts: "sky,crowd" is split into two names, and each is
    // checked by itself.
    command.add_option("--without", options.without, "Parts of the picture to leave undrawn, to weigh them")
        ->delimiter(',')
        ->check(CLI::IsMember(picturePartNames()));
    command.add_option("--picture", options.picture, "A PNG file for the last frame timed, to see what was measured");
    return command;
}

CLI::App& addRallyCommand(CLI::App& program, RallyOptions& options) {
    CLI::App& command = *program.add_subcommand("rally", "Plays points with the scripted player, undrawn");
    addCourtOption(command, options.tournament);
    command.add_option("--opponent", options.opponent, "0 is the strongest")
        ->check(CLI::Range(0, GlobalDefine::AI_NUMBER - 1));
    addChoice(command, "--bot", options.skill, {{"good", ScriptedPlayer::kGood}, {"novice", ScriptedPlayer::kNovice}},
              "The scripted player's skill");
    command.add_option("--points", options.points, "How many to play")->check(CLI::PositiveNumber);
    command.add_option("--seed", options.seed, "The same seed gives the same points");
    return command;
}

}  // namespace
}  // namespace tennis

int main(int argc, char** argv) {
    using namespace tennis;
    CLI::App program("Measures Tennis Tour and prints the figures as one JSON object.", "tennis-bench");
    // Exactly one subcommand has to be given, so one run prints one object.
    program.require_subcommand(1);
    // The parser keeps references to these structs, so they are declared outside the callback.
    // Options not given leave the structs' defaults in place.
    RallyOptions rallyOptions;
    const CLI::App& rally = addRallyCommand(program, rallyOptions);
    FrameOptions frameOptions;
    const CLI::App& frame = addFrameCommand(program, frameOptions);

    return runProgram(program, argc, argv, [&] {
        // A subcommand converts to true once it has been met on the command line, so the test
        // means something only after parsing.
        if (rally) std::cout << measureRallies(rallyOptions) << '\n';
        if (frame) std::cout << measureFrames(frameOptions) << '\n';
    });
}
