#include "app/command_line.h"

#include <charconv>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/net/http_request.h"

namespace tennis {
namespace {

constexpr glm::ivec2 kSmallestScreen{320, 240};
constexpr glm::ivec2 kLargestScreen{7680, 4320};

std::filesystem::path defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base =
        dataHome && *dataHome == '/' ? dataHome : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "tennis-tour";
}

// Zero unless the whole text is a number.
int wholeNumber(std::string_view text) {
    int value = 0;
    const char* last = text.data() + text.size();
    return std::from_chars(text.data(), last, value).ptr == last ? value : 0;
}

glm::ivec2 parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const glm::ivec2 size(wholeNumber(text.substr(0, cross)), wholeNumber(text.substr(cross + 1)));
    if (cross == std::string_view::npos || size != glm::clamp(size, kSmallestScreen, kLargestScreen)) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH from {}x{} to {}x{}", kSmallestScreen.x,
                                                         kSmallestScreen.y, kLargestScreen.x, kLargestScreen.y));
    }
    return size;
}

// Without a folder nothing could be saved or logged.
std::string checkFolder(const std::string& folder) {
    return folder.empty() ? "expected a folder, not an empty name" : "";
}

std::string checkAddress(const std::string& url) {
    return url.empty() || isWebAddress(url) ? "" : "expected an http or https address";
}

}  // namespace

void addSizeOption(CLI::App& command, RuntimeOptions& options) {
    const auto store = [&options](const std::string& text) {
        const glm::ivec2 size = parseSize(text);
        options.width = size.x;
        options.height = size.y;
    };
    command.add_option_function<std::string>("--size", store, "The screen in pixels (1280x720)")->type_name("WxH");
}

void addGameOptions(CLI::App& command, GameOptions& options) {
    RuntimeOptions& runtime = options.runtime;
    runtime.dataFolder = defaultDataFolder();
    addSizeOption(command, runtime);
    command.add_flag("--fullscreen", runtime.fullscreen, "Fill the screen");
    command.add_option("--dpi", runtime.dpi, "Pixels per inch, by which flicks are measured")
        ->check(CLI::Range(20.0f, 2000.0f));
    command.add_option("--data-dir", runtime.dataFolder, "Where settings and pending analytics live")
        ->type_name("DIR")
        ->check(checkFolder)
        ->capture_default_str();
    command.add_flag("--no-host", options.noHost, "Run with no host application");
    command.add_flag("--ad-free", options.adFree, "Have the stand-in host report the ad-free state");
    command.add_option("--analytics-url", options.analyticsUrl, "Where to upload advert events (nowhere)")
        ->type_name("URL")
        ->check(checkAddress);
    command.add_flag("--verbose", runtime.verbose, "Show information and warning lines on the terminal");
}

int runProgram(CLI::App& command, int argc, char** argv, const std::function<void()>& body) {
    try {
        command.parse(argc, argv);
        requestQuitOnSignals();
        body();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpRequest) {
        return command.exit(helpRequest);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", command.get_name(), error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", command.get_name(), error.what());
    }
    return EXIT_FAILURE;
}

}  // namespace tennis
