#include "drive/line_reader.h"

#include <csignal>
#include <utility>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include "engine/runtime/runtime.h"

namespace {

// The descriptor on which the next wait for input is struck by SIGTERM as it begins, after the reader last looked for
// a quit: the moment at which a plain blocking read would sleep through the signal.
int struckDescriptor = -1;

template <class Function>
Function* libraryFunction(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void strikeIfWatched(int descriptor) {
    if (descriptor >= 0 && descriptor == struckDescriptor) {
        struckDescriptor = -1;
        std::raise(SIGTERM);
    }
}

}  // namespace

// However the reader waits, the signal comes at the start of the wait.
extern "C" int poll(pollfd* descriptors, nfds_t count, int timeoutMs) {
    for (nfds_t i = 0; i < count; ++i) {
        strikeIfWatched(descriptors[i].fd);
    }
    static auto* const library = libraryFunction<int(pollfd*, nfds_t, int)>("poll");
    return library(descriptors, count, timeoutMs);
}

extern "C" ssize_t read(int descriptor, void* buffer, size_t size) {
    strikeIfWatched(descriptor);
    static auto* const library = libraryFunction<ssize_t(int, void*, size_t)>("read");
    return library(descriptor, buffer, size);
}

namespace tennis {
namespace {

class Pipe {
public:
    Pipe() { EXPECT_EQ(pipe(ends_), 0); }
    ~Pipe() {
        closeWriter();
        close(ends_[0]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int reader() const { return ends_[0]; }
    void write(std::string_view text) { EXPECT_EQ(::write(ends_[1], text.data(), text.size()), ssize_t(text.size())); }
    void closeWriter() {
        if (ends_[1] >= 0) close(std::exchange(ends_[1], -1));
    }

private:
    int ends_[2]{-1, -1};
};

TEST(LineReader, HandsOutEveryLineThatCameInOneReadAndTheLastOneWithoutItsEnd) {
    Pipe script;
    script.write("tick 30\nstate\n\nshot court.png");
    script.closeWriter();
    LineReader reader(script.reader());
    for (const char* line : {"tick 30", "state", "", "shot court.png"}) {
        EXPECT_EQ(reader.next(), line);
    }
    EXPECT_EQ(reader.next(), std::nullopt);
}

TEST(LineReader, AQuitSignalJustBeforeTheWaitForALineEndsTheWait) {
    requestQuitOnSignals();
    Pipe script;
    script.write("tick 30\n");
    LineReader reader(script.reader());
    EXPECT_EQ(reader.next(), "tick 30");

    // The writer stays open and silent; without the signal the reader would wait for ever.
    struckDescriptor = script.reader();
    EXPECT_EQ(reader.next(), std::nullopt);
    EXPECT_TRUE(isQuitRequested());
}

}  // namespace
}  // namespace tennis
