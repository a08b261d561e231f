#pragma once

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
    int descriptor_;
};

}  // namespace tennis
