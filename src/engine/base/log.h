#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/base/signal.h"

namespace tennis {

enum class LogLevel { Info, Warning, Error };

namespace logging {

// Every line goes to a bounded file in `folder`. The terminal shows errors, and the rest only when `verbose`.
void open(const std::filesystem::path& folder, bool verbose);
void close();
void write(LogLevel level, std::string_view line);
Signal<LogLevel, std::string_view>& lineWritten();

}  // namespace logging

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logging::write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logging::write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logging::write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// How flags are spelt in log lines.
constexpr std::string_view trueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace tennis
