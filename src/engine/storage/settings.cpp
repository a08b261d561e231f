#include "engine/storage/settings.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/storage/settings_file.h"

namespace tennis::settings {
namespace {

namespace fs = std::filesystem;
using Sync = SettingsFile::Sync;

constexpr double kRetrySeconds = 2;

struct Store {
    SettingValues values;
    SettingKeys unwritten;
    fs::path path;  // empty when nothing may be written
    std::unique_ptr<SettingsFile> file;
    bool unsynced = false;
    std::optional<double> lastFailure;  // real time
    int openTransactions = 0;
    bool flushHeldBack = false;
};

Store store;

template <class T>
const T* find(std::string_view key) {
    const auto found = store.values.find(key);
    return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

void set(std::string_view key, SettingValue value) {
    const auto found = store.values.find(key);
    if (found != store.values.end() && found->second == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.unwritten.emplace(key);
}

void commit(Sync sync) {
    if (store.path.empty()) return;
    try {
        if (!store.file) store.file = std::make_unique<SettingsFile>(store.path);
        store.file->write(store.values, store.unwritten, sync);
        store.unwritten.clear();
        store.unsynced = sync == Sync::DoNotWait;
        if (std::exchange(store.lastFailure, std::nullopt)) logInfo("Settings are being saved again");
    } catch (const SettingsFile::Error& error) {
        // Opening anew picks up a permission that has been granted since.
        store.file.reset();
        if (!std::exchange(store.lastFailure, clocks::realTime())) {
            logError("Settings cannot be saved to {} ({}); they are kept in memory and tried again",
                     store.path.string(), error.what());
        }
    }
}

void giveUpOnFile(const SettingsFile::Error& error) {
    const std::string path = store.path.string();
    const auto aside = error.mayPass ? std::nullopt : files::moveAside(path);
    if (!aside) {
        logError("{} cannot be read ({}); it is left alone, and nothing is saved in this run", path, error.what());
        store.path.clear();
        return;
    }
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        std::error_code absent;
        fs::rename(path + journal, aside->string() + journal, absent);
    }
    logError("{} cannot be read ({}); it was moved to {} and the game starts afresh", path, error.what(),
             aside->string());
}

}  // namespace

int getInt(std::string_view key, int fallback) {
    const auto* value = find<std::int64_t>(key);
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float getFloat(std::string_view key, float fallback) {
    const auto* value = find<double>(key);
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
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
    if (!store.flushHeldBack && (store.unsynced || !store.unwritten.empty())) commit(Sync::WaitForDisk);
}

Transaction::Transaction() {
    ++store.openTransactions;
}

Transaction::~Transaction() {
    --store.openTransactions;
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
        store.file.reset();
        giveUpOnFile(error);
    }
}

void commitWithoutWaiting() {
    const bool failedJustNow = store.lastFailure && clocks::realTime() < *store.lastFailure + kRetrySeconds;
    if (!store.unwritten.empty() && !failedJustNow) commit(Sync::DoNotWait);
}

void close() {
    flush();
    store = {};
}

}  // namespace tennis::settings
