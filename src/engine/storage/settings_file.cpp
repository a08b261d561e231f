#include "engine/storage/settings_file.h"

#include <cerrno>
#include <system_error>

#include <sqlite3.h>

namespace tennis {
namespace {

constexpr int kBusyWaitMilliseconds = 200;

// Even reading takes room on the disk when the last run was killed and left its write-ahead log behind.
bool mayPass(int result) {
    return result == SQLITE_BUSY || result == SQLITE_FULL || result == SQLITE_IOERR || result == SQLITE_NOMEM;
}

// SQLite calls a file that it may not open one that it cannot open, which could be anything; the system knows better.
bool isDenied(int result, sqlite3* database) {
    const bool mayBeDenied =
        result == SQLITE_CANTOPEN || result == SQLITE_PERM || result == SQLITE_READONLY || result == SQLITE_IOERR;
    const int cause = database && mayBeDenied ? sqlite3_system_errno(database) : 0;
    return cause == EACCES || cause == EPERM;
}

}  // namespace

class SettingsFile::Statement {
public:
    Statement(SettingsFile& file, const char* sql) : file_(file) {
        file_.check(sqlite3_prepare_v2(file_.database_.get(), sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }

    void bind(int index, std::int64_t value) { file_.check(sqlite3_bind_int64(statement_, index, value)); }
    void bind(int index, double value) { file_.check(sqlite3_bind_double(statement_, index, value)); }
    void bind(int index, std::monostate) { file_.check(sqlite3_bind_null(statement_, index)); }
    void bind(int index, const std::string& value) {
        file_.check(sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
    }

    bool nextRow() {
        const int result = sqlite3_step(statement_);
        file_.check(result);
        if (result == SQLITE_DONE) sqlite3_reset(statement_);
        return result == SQLITE_ROW;
    }

    std::string text(int column) {
        const auto* characters = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return characters ? std::string(characters, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    SettingValue value(int column) {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement_, column)};
            case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
            case SQLITE_NULL: return std::monostate{};
            default: return text(column);
        }
    }

private:
    SettingsFile& file_;
    sqlite3_stmt* statement_ = nullptr;
};

void SettingsFile::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SettingsFile::SettingsFile(const std::filesystem::path& path) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    database_.reset(database);
    check(result);
    sqlite3_busy_timeout(database, kBusyWaitMilliseconds);
    // Closing a file that turns out to be damaged must not write into it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

SettingsFile::~SettingsFile() {
    // At rest the store is one plain file, which can be copied, or read in a folder that cannot be written.
    if (writing_) sqlite3_exec(database_.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
}

void SettingsFile::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    if (isDenied(result, database_.get())) {
        throw Error(std::generic_category().message(sqlite3_system_errno(database_.get())), true);
    }
    throw Error(sqlite3_errstr(result), mayPass(result));
}

void SettingsFile::execute(const char* sql) {
    check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

SettingValues SettingsFile::read() {
    if (Statement verdict(*this, "PRAGMA integrity_check(1)"); !verdict.nextRow() || verdict.text(0) != "ok") {
        check(SQLITE_CORRUPT);
    }
    SettingValues values;
    if (!Statement(*this, "SELECT 1 FROM sqlite_schema").nextRow()) return values;
    for (Statement rows(*this, "SELECT key, value FROM settings"); rows.nextRow();) {
        values.emplace(rows.text(0), rows.value(1));
    }
    return values;
}

// With a write-ahead log, a commit that does not wait for the disk still survives a kill and is still all or nothing.
void SettingsFile::prepareForWriting() {
    if (writing_) return;
    execute("PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    writing_ = true;
}

void SettingsFile::write(const SettingValues& values, const SettingKeys& changed, Sync sync) {
    prepareForWriting();
    execute(sync == Sync::WaitForDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    if (changed.empty()) {
        // An empty transaction would not wait for the earlier ones.
        execute("PRAGMA wal_checkpoint(PASSIVE)");
        return;
    }
    try {
        execute("BEGIN IMMEDIATE");
        writeRows(values, changed);
        execute("COMMIT");
    } catch (const Error&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsFile::writeRows(const SettingValues& values, const SettingKeys& changed) {
    Statement store(*this, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    for (const std::string& key : changed) {
        store.bind(1, key);
        std::visit([&store](const auto& value) { store.bind(2, value); }, values.at(key));
        store.nextRow();
    }
}

}  // namespace tennis
