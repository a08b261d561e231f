#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace tennis::logging {
namespace {

constexpr std::size_t kMaxFileBytes = 512 * 1024;
constexpr std::size_t kOlderFilesKept = 1;
// A file rotates only between lines, so one huge line would take the two files past their bound.
constexpr std::size_t kMostLineBytes = 4 * 1024;

std::unique_ptr<spdlog::logger> file;
bool showEverything = false;

spdlog::level::level_enum severityOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

// The length of the well-formed UTF-8 character at the front of `text`, or 0.
std::size_t characterLength(std::string_view text) {
    const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // Overlong forms, surrogates and values past the last code point are shut out by the range of the second byte.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t at = 2; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// How the character or stray byte at the front of `text` is shown, and how many bytes of `text` that takes.
std::pair<std::string, std::size_t> shown(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = characterLength(text);
    if (length == 0) return {fmt::format("\\x{:02x}", lead), 1};
    if (lead == '\n') return {"\\n", 1};
    if (lead == '\r') return {"\\r", 1};
    if (lead == '\t') return {"\\t", 1};
    if (lead < 0x20 || lead == 0x7F) return {fmt::format("\\x{:02x}", lead), 1};
    // The second range of control characters, which some terminals obey too.
    if (lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
        return {fmt::format("\\u{:04x}", static_cast<unsigned char>(text[1])), 2};
    }
    return {std::string(text.substr(0, length)), length};
}

// A line comes from anywhere, a stored value or a host's message, and must not be able to pass for another line or
// steer the terminal. Control characters and bytes that are not UTF-8 are therefore written as escapes. The line is
// cut between whole characters and escapes, and says how much of it is missing.
std::string printable(std::string_view line) {
    std::string result;
    std::string_view rest = line;
    while (!rest.empty()) {
        const auto [piece, length] = shown(rest);
        if (result.size() + piece.size() > kMostLineBytes) {
            return fmt::format("{} [{} more bytes cut]", result, rest.size());
        }
        result += piece;
        rest.remove_prefix(length);
    }
    return result;
}

}  // namespace

void open(const std::filesystem::path& folder, bool verbose) {
    showEverything = verbose;
    if (folder.empty()) return;
    try {
        file = std::make_unique<spdlog::logger>("game", std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                                                            folder / "game.log", kMaxFileBytes, kOlderFilesKept));
        file->set_pattern("%Y-%m-%d %T.%e %l: %v");
        file->flush_on(spdlog::level::warn);
        // A full disk is reported by the store, once; the log has no better place to complain.
        file->set_error_handler([](const std::string&) {});
    } catch (const spdlog::spdlog_ex& error) {
        logWarning("No log file is kept: {}", error.what());
    }
}

void close() {
    file.reset();
}

void write(LogLevel level, std::string_view line) {
    const std::string shownLine = printable(line);
    line = shownLine;
    const auto severity = severityOf(level);
    if (file) file->log(severity, line);
    if (showEverything || level == LogLevel::Error) {
        std::fputs(fmt::format("{}: {}\n", spdlog::level::to_string_view(severity), line).c_str(), stderr);
    }
    lineWritten().emit(level, line);
}

Signal<LogLevel, std::string_view>& lineWritten() {
    static Signal<LogLevel, std::string_view> signal;
    return signal;
}

}  // namespace tennis::logging
