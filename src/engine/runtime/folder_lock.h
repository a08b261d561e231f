#pragma once

#include <array>
#include <filesystem>

namespace tennis {

// Keeps a second instance away from the data folder. The system lifts the lock however the process ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);  // throws StartupError when it is taken
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    void release();

    std::array<int, 2> descriptors_;  // the folder's and the file's, each -1 where it could not be opened
};

}  // namespace tennis
