/*
 * Serves settings from a map in memory and writes changed keys to an SQLite file. The setters only
 * mark keys as unwritten; flush() and commitWithoutWaiting() pass them to commit(), which keeps
 * them marked if writing fails. open() fills the map, and a file it cannot use is either moved
 * aside or left alone with saving turned off. All functions share the one store, and close()
 * flushes it before emptying it.
 */
#include "engine/storage/settings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/storage/settings_file.h"

namespace tennis::settings {
namespace {

namespace fs = std::filesystem;
using Sync = SettingsFile::Sync;

// Only commitWithoutWaiting() observes this pause; flush() tries again at once.
constexpr double kRetrySeconds = 2;

struct Store {
    SettingValues values;
    // Each key here is also in values, which SettingsFile::writeRows relies on when it looks the
    // value up.
    SettingKeys unwritten;
    fs::path path;  // empty when nothing may be written
    std::unique_ptr<SettingsFile> file;
    // True when the last successful commit did not wait for the disk, so a flush still has work to
    // do even with no unwritten keys.
    bool unsynced = false;
    // Set while saving fails and emptied by the next success, so it also tells whether the failure
    // was already logged.
    std::optional<double> lastFailure;  // real time
    int openTransactions = 0;
    bool flushHeldBack = false;
};

Store store;

const SettingValue* find(std::string_view key) {
    const auto found = store.values.find(key);
    return found == store.values.end() ? nullptr : &found->second;
}

// Another program that wrote the file may have spelt a number out as text.
std::optional<double> numberIn(const SettingValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return std::nullopt;
    double number = 0;
    const char* last = text->data() + text->size();
    // The whole text must be a number: "12" is read as 12, while "12px", " 12" and an empty text
    // give nothing.
    const auto [end, error] = std::from_chars(text->data(), last, number);
    return end == last && error == std::errc{} ? std::optional(number) : std::nullopt;
}

std::string describe(const SettingValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return "NULL";
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return fmt::format("'{}'", held);
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

// The log keeps what the file held, since the next save of the key writes over it.
void reportUnreadable(std::string_view key, const SettingValue& value, std::string_view wanted,
                      std::string_view fallback) {
    logWarning("The stored value {} of \"{}\" is not {}; using {}", describe(value), key, wanted, fallback);
}

void set(std::string_view key, SettingValue value) {
    const auto found = store.values.find(key);
    // Equality includes the held type, so setting the integer 5 over the text "5" counts as a
    // change and is written.
    if (found != store.values.end() && found->second == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.unwritten.emplace(key);
}

void commit(Sync sync) {
    if (store.path.empty()) return;
    try {
        // The file is opened here when open() found none, or after a failure closed it.
        if (!store.file) store.file = std::make_unique<SettingsFile>(store.path);
        store.file->write(store.values, store.unwritten, sync);
        // Reached only if write() did not throw, so a failed commit loses no keys.
        store.unwritten.clear();
        store.unsynced = sync == Sync::DoNotWait;
        if (std::exchange(store.lastFailure, std::nullopt)) logInfo("Settings are being saved again");
    } catch (const SettingsFile::Error& error) {
        // Opening anew picks up a permission that has been granted since.
        store.file.reset();
        // Each failure renews the time, but only the first in a row is logged.
        if (!std::exchange(store.lastFailure, clocks::realTime())) {
            logError("Settings cannot be saved to {} ({}); they are kept in memory and tried again",
                     store.path.string(), error.what());
        }
    }
}

// Values that cannot be kept are no reason to show a fresh game: the file is read as it lies, or as a copy.
std::optional<SettingValues> readWithoutWriting(const fs::path& file) {
    // The copy in memory is the second choice, for files that SQLite cannot open where they lie.
    for (const auto access : {SettingsFile::Access::ReadOnly, SettingsFile::Access::CopyInMemory}) {
        try {
            return SettingsFile(file, access).read();
        } catch (const SettingsFile::Error&) {
        }
    }
    return std::nullopt;
}

void leaveAlone(const SettingsFile::Error& error) {
    const std::string path = store.path.string();
    const auto values = readWithoutWriting(store.path);
    // With an empty path commit() returns at once, so this is what protects the file for the rest
    // of the run. It must come after the read above, which still needs the path.
    store.path.clear();
    if (values) {
        store.values = *values;
        logError("{} cannot be written ({}); it is left alone, its game is played, and nothing is saved in this run",
                 path, error.what());
    } else {
        logError("{} cannot be read ({}); it is left alone, and nothing is saved in this run", path, error.what());
    }
}

void giveUpOnFile(const SettingsFile::Error& error) {
    const std::string path = store.path.string();
    // Only damaged contents are moved aside. A failure that may pass, such as a denied permission,
    // leaves the file in place, and so does a move that fails.
    const auto aside = error.mayPass ? std::nullopt : files::moveAside(path);
    if (!aside) {
        leaveAlone(error);
        return;
    }
    // SQLite finds these companions by the database's name, so one left behind could be taken for
    // part of the new file. They are often absent, hence the ignored error. store.path stays set,
    // and the next commit creates the new file there.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        std::error_code absent;
        fs::rename(path + journal, aside->string() + journal, absent);
    }
    logError("{} cannot be read ({}); it was moved to {} and the game starts afresh", path, error.what(),
             aside->string());
}

}  // namespace

int getInt(std::string_view key, int fallback) {
    const SettingValue* value = find(key);
    if (!value) return fallback;
    const auto number = numberIn(*value);
    // 3.0 reads as 3, while 3.5 and 2147483648 give the fallback. NaN fails the first comparison
    // and infinity the range, so the cast below always fits.
    if (number && *number == std::trunc(*number) && *number >= std::numeric_limits<int>::min() &&
        *number <= std::numeric_limits<int>::max()) {
        return static_cast<int>(*number);
    }
    reportUnreadable(key, *value, "a whole number that fits", fmt::format("{}", fallback));
    return fallback;
}

float getFloat(std::string_view key, float fallback) {
    const SettingValue* value = find(key);
    if (!value) return fallback;
    const auto number = numberIn(*value);
    // The range is checked before the cast, since 1e39 has no float value; NaN fails the
    // comparison too.
    if (number && std::abs(*number) <= std::numeric_limits<float>::max()) return static_cast<float>(*number);
    reportUnreadable(key, *value, "a number that fits", fmt::format("{}", fallback));
    return fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    const SettingValue* value = find(key);
    if (!value) return std::string(fallback);
    // Conversion goes one way only: a stored number is not turned into text.
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    reportUnreadable(key, *value, "a text", describe(std::string(fallback)));
    return std::string(fallback);
}

void setInt(std::string_view key, int value) {
    set(key, std::int64_t{value});
}

void setFloat(std::string_view key, float value) {
    set(key, double{value});
}

void setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void flush() {
    store.flushHeldBack = store.openTransactions > 0;
    // A commit with nothing unwritten is still needed after an unsynced one, to get the earlier
    // values onto the disk.
    if (!store.flushHeldBack && (store.unsynced || !store.unwritten.empty())) commit(Sync::WaitForDisk);
}

Transaction::Transaction() {
    ++store.openTransactions;
}

Transaction::~Transaction() {
    --store.openTransactions;
    // The count drops first, so the outermost transaction does the writing. With two nested, the
    // inner one's flush sees a count of 1 and is held back again; the outer one sees 0 and
    // commits.
    if (store.flushHeldBack) flush();
}

void open(const fs::path& file) {
    store.path = file;
    // A folder that cannot be looked into may well hold a saved game, which a fresh one must not be written over.
    if (std::error_code error; !fs::exists(file, error) && !error) return;
    try {
        store.file = std::make_unique<SettingsFile>(file);
        store.values = store.file->read();
    } catch (const SettingsFile::Error& error) {
        // The connection is closed before the file may be moved or opened in another way.
        store.file.reset();
        giveUpOnFile(error);
    }
}

void commitWithoutWaiting() {
    // After a failure at 10.0 seconds, nothing is tried here until 12.0.
    const bool failedJustNow = store.lastFailure && clocks::realTime() < *store.lastFailure + kRetrySeconds;
    if (!store.unwritten.empty() && !failedJustNow) commit(Sync::DoNotWait);
}

void close() {
    flush();
    // Destroying the file object also ends its write-ahead log, if this run wrote to it.
    store = {};
}

}  // namespace tennis::settings
