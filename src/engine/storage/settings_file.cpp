#include "engine/storage/settings_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string_view>
#include <system_error>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/base/files.h"

namespace tennis {
namespace {

constexpr int kBusyWaitMilliseconds = 200;

// Only what SQLite reads in the file can show it damaged. A full disk, a missing inode or a path too long for the
// journal is reported as a file that cannot be opened, or as some failure of input and output, and says nothing
// against the contents.
bool mayPass(int result) {
    const int primary = result & 0xFF;
    return primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB;
}

// SQLite calls a file that it may not open one that it cannot open, which could be anything; the system knows better.
bool isDenied(int result, sqlite3* database) {
    const bool mayBeDenied =
        result == SQLITE_CANTOPEN || result == SQLITE_PERM || result == SQLITE_READONLY || result == SQLITE_IOERR;
    const int cause = database && mayBeDenied ? sqlite3_system_errno(database) : 0;
    return cause == EACCES || cause == EPERM;
}

// Bytes 18 and 19 of the header ask for a write-ahead log, which a copy in memory cannot have.
constexpr std::size_t kFormatVersions = 18;
constexpr char kWriteAheadFormat = 2;
constexpr char kRollbackFormat = 1;

// Options reach SQLite only in a URI, which needs the path escaped. Opened so, the file's write-ahead log is read even
// where its index cannot be rebuilt on disk, as on a full disk after a run that was killed.
std::string readOnlyUri(const std::filesystem::path& path) {
    std::string uri = "file://";
    std::error_code unknown;
    for (const char character : std::filesystem::absolute(path, unknown).string()) {
        const bool isPlain = std::isalnum(static_cast<unsigned char>(character)) ||
                             std::string_view("/-._~").find(character) != std::string_view::npos;
        uri += isPlain ? std::string(1, character) : fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
    return uri + "?mode=ro&readonly_shm=1";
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

SettingsFile::SettingsFile(const std::filesystem::path& path, Access access) {
    sqlite3* database = nullptr;
    const bool inMemory = access == Access::CopyInMemory;
    const std::string name = access == Access::ReadOnly ? readOnlyUri(path) : inMemory ? ":memory:" : path.string();
    const int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                  : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    database_.reset(database);
    check(result);
    sqlite3_busy_timeout(database, kBusyWaitMilliseconds);
    // Closing a file that turns out to be damaged must not write into it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (inMemory) openCopy(path);
}

void SettingsFile::openCopy(const std::filesystem::path& path) {
    const auto contents = files::read(path);
    if (!contents) throw Error(std::generic_category().message(errno), true);
    auto* copy = static_cast<char*>(sqlite3_malloc64(std::max<std::size_t>(contents->size(), 1)));
    if (!copy) check(SQLITE_NOMEM);
    std::copy(contents->begin(), contents->end(), copy);
    for (std::size_t at = kFormatVersions; at < kFormatVersions + 2 && at < contents->size(); ++at) {
        if (copy[at] == kWriteAheadFormat) copy[at] = kRollbackFormat;
    }
    const auto size = static_cast<sqlite3_int64>(contents->size());
    check(sqlite3_deserialize(database_.get(), "main", reinterpret_cast<unsigned char*>(copy), size, size,
                              SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY));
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
