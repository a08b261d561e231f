#include "analytics/pending_records.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace tennis {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kUsualLineLength = 256;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Our records are flat objects. Writing a line out again recurses once for each level, so one nested far deeper
// would end the game at every upload.
constexpr std::size_t kMostNesting = 64;

// Reads a line without building it, and gives up as soon as it nests too deeply.
class Acceptor : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return goDeeper(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return --depth_, true; }
    bool start_array(std::size_t) override { return goDeeper(); }
    bool end_array() override { return --depth_, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool isTooDeep() const { return isTooDeep_; }

private:
    bool goDeeper() {
        isTooDeep_ = ++depth_ > kMostNesting;
        return !isTooDeep_;
    }

    std::size_t depth_ = 0;
    bool isTooDeep_ = false;
};

enum class LineFault { None, NotJson, TooDeep };

// The parser would take a zero byte for the end of the text.
LineFault faultIn(std::string_view line) {
    if (line.find('\0') != std::string_view::npos) return LineFault::NotJson;
    Acceptor acceptor;
    if (nlohmann::json::sax_parse(line, &acceptor)) return LineFault::None;
    return acceptor.isTooDeep() ? LineFault::TooDeep : LineFault::NotJson;
}

// Such as "2 not valid JSON, 1 nested more than 64 levels deep", leaving out what no line had.
std::string reasonsFor(std::size_t notJson, std::size_t tooDeep) {
    std::vector<std::string> reasons;
    if (notJson > 0) reasons.push_back(fmt::format("{} not valid JSON", notJson));
    if (tooDeep > 0) reasons.push_back(fmt::format("{} nested more than {} levels deep", tooDeep, kMostNesting));
    return fmt::format("{}", fmt::join(reasons, ", "));
}

}  // namespace

void PendingRecords::load(std::filesystem::path file) {
    lines_.clear();
    const bool exists = std::filesystem::exists(file);
    const auto text = exists ? files::read(file) : std::string();
    if (!text) {
        // What cannot be read may still be someone's records, so it is never written over.
        const auto aside = files::moveAside(file);
        if (aside) _pendingFilePath = file;
        throw std::runtime_error(fmt::format("{} cannot be read and was {}", file.string(),
                                             aside ? "moved to " + aside->string() : "left alone"));
    }

    const Dropped dropped = takeLines(*text);
    if (dropped.total() > 0) {
        const auto aside = files::moveAside(file);
        logWarning("[AppAnalyticsCollector] dropped {} pending lines ({}); the file is kept as {}", dropped.total(),
                   reasonsFor(dropped.notJson, dropped.tooDeep), aside.value_or(file).string());
        if (!aside) return;
    }
    _pendingFilePath = std::move(file);
    if (trimToLimit() || dropped.total() > 0) rewriteFile();
}

// One line that cannot be sent again would hold up every batch that it is part of.
PendingRecords::Dropped PendingRecords::takeLines(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    Dropped dropped;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty()) continue;
        switch (faultIn(line)) {
            case LineFault::None: lines_.emplace_back(line); break;
            case LineFault::NotJson: ++dropped.notJson; break;
            case LineFault::TooDeep: ++dropped.tooDeep; break;
        }
    }
    return dropped;
}

void PendingRecords::append(std::string line) {
    lines_.push_back(std::move(line));
    trimToLimit();
    rewriteFile();
}

std::vector<std::string> PendingRecords::beginBatch(std::size_t maxCount) {
    batchLinesLeft_ = std::min(maxCount, size());
    return {lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(batchLinesLeft_)};
}

void PendingRecords::acknowledgeBatch() {
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(std::exchange(batchLinesLeft_, 0)));
    rewriteFile();
}

bool PendingRecords::trimToLimit() {
    const std::size_t excess = size() - std::min(size(), MaxPending);
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(excess));
    batchLinesLeft_ -= std::min(batchLinesLeft_, excess);
    return excess > 0;
}

void PendingRecords::rewriteFile() {
    const std::scoped_lock lock(FileLock);
    if (_pendingFilePath.empty()) return;
    if (empty()) {
        std::filesystem::remove(_pendingFilePath);
        return;
    }
    std::string text(kByteOrderMark);
    text.reserve(size() * kUsualLineLength);
    for (const std::string& line : lines_) {
        text.append(line).push_back('\n');
    }
    // Adverts report in the middle of rallies.
    files::replace(_pendingFilePath, text, files::Wait::No);
}

}  // namespace tennis
