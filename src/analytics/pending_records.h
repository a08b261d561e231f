#pragma once

#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace tennis {

// The records that no server has accepted yet, oldest first, mirrored whole in a file of one JSON text per line.
class PendingRecords {
public:
    static constexpr std::size_t MaxPending = 1024;

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }

    // These three throw when the file cannot be read or written. The list in memory is right even then.
    void load(std::filesystem::path file);
    void append(std::string line);
    void acknowledgeBatch();

    // The oldest lines, which stay on the list until they are acknowledged.
    std::vector<std::string> beginBatch(std::size_t maxCount);

private:
    // The lines that were left out, by what was wrong with them.
    struct Dropped {
        std::size_t notJson = 0;
        std::size_t tooDeep = 0;
        std::size_t total() const { return notJson + tooDeep; }
    };

    Dropped takeLines(std::string_view text);
    bool trimToLimit();
    void rewriteFile();

    std::deque<std::string> lines_;
    std::size_t batchLinesLeft_ = 0;         // the limit may push some of a batch out while it is on its way
    std::filesystem::path _pendingFilePath;  // empty while the file must be left alone
    std::mutex FileLock;
};

}  // namespace tennis
