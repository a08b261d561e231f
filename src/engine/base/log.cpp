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

// Cut between characters, and say how much is missing.
std::string bounded(std::string_view line) {
    std::size_t kept = kMostLineBytes;
    while (kept > 0 && (static_cast<unsigned char>(line[kept]) & 0xC0) == 0x80)
        --kept;
    return fmt::format("{} [{} more bytes cut]", line.substr(0, kept), line.size() - kept);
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
    std::string cut;
    if (line.size() > kMostLineBytes) line = cut = bounded(line);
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
