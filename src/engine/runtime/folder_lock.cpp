#include "engine/runtime/folder_lock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/runtime/runtime.h"

namespace tennis {
namespace {

constexpr const char* kFileName = "game.lock";

// Whatever else sits under the file's name is passed over, as a file that cannot be opened is: a pipe or a device
// must neither hold up the start nor become the terminal. The type is read from what was opened, so nothing can be
// swapped in between the look and the lock.
int openLockFile(const std::filesystem::path& file) {
    const int descriptor =
        open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    struct stat status {};
    if (descriptor >= 0 && (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

// Both are locked where they can be opened. The folder itself needs only the right to read it, so a folder where no
// file can be made is covered; the file needs only the right to write into the folder, so one that cannot be listed is
// covered too. Every instance that can change the data therefore asks for the file's lock.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptors_{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), openLockFile(folder / kFileName)} {
    for (const int descriptor : descriptors_) {
        if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            release();
            throw StartupError("the game is already running with the data folder " + folder.string());
        }
    }
}

FolderLock::~FolderLock() {
    release();
}

void FolderLock::release() {
    for (int& descriptor : descriptors_) {
        if (descriptor >= 0) close(std::exchange(descriptor, -1));
    }
}

}  // namespace tennis
