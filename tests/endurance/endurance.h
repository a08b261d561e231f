#pragma once

#include <cstdlib>
#include <filesystem>
#include <type_traits>

#include <sys/mman.h>

namespace tennis {

// CI makes the short form of these runs; scripts/endure makes the long one.
inline int shortOrLong(int shortForm, int longForm) {
    return std::getenv("TENNIS_LONG_RUN") ? longForm : shortForm;
}

inline void emptyFolder(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry);
    }
}

// A value that this process shares with those it starts, and that outlives their being killed.
template <class T>
requires std::is_trivially_copyable_v<T>
class Shared {
public:
    Shared()
        : value_(std::construct_at(
              static_cast<T*>(mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)))) {}
    ~Shared() { munmap(value_, sizeof(T)); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    T& operator*() const { return *value_; }
    T* operator->() const { return value_; }

private:
    T* value_;
};

}  // namespace tennis
