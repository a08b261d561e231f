#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace tennis {

// The empty alternative is SQLite's NULL, which this game never writes.
using SettingValue = std::variant<std::int64_t, double, std::string, std::monostate>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;
using SettingKeys = std::set<std::string, std::less<>>;

// The SQLite file behind the key-value store. Every failure is thrown as an Error.
class SettingsFile {
public:
    struct Error : std::runtime_error {
        Error(const std::string& reason, bool isPassing) : std::runtime_error(reason), mayPass(isPassing) {}
        bool mayPass;  // false only for contents that SQLite finds damaged; nothing else says anything against them
    };
    enum class Sync { WaitForDisk, DoNotWait };
    // Only the first may write. A copy in memory is read even where SQLite cannot open the file itself: on a path too
    // long for its journal, or in a folder that can hold no write-ahead log beside a file that was left needing one.
    enum class Access { ReadWrite, ReadOnly, CopyInMemory };

    explicit SettingsFile(const std::filesystem::path& path, Access access = Access::ReadWrite);
    ~SettingsFile();

    SettingValues read();  // changes nothing on disk

    // Stores the `changed` keys as one transaction.
    void write(const SettingValues& values, const SettingKeys& changed, Sync sync);

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };
    class Statement;

    void openCopy(const std::filesystem::path& path);
    void check(int result) const;
    void execute(const char* sql);
    void prepareForWriting();
    void writeRows(const SettingValues& values, const SettingKeys& changed);

    std::unique_ptr<sqlite3, Close> database_;
    bool writing_ = false;
};

}  // namespace tennis
