#pragma once

#include <optional>
#include <string>

namespace tennis {

// Reads a script a line at a time from a descriptor, and stops waiting for the next line once the game is asked to
// quit, so that a signal is obeyed however long the writer stays silent.
class LineReader {
public:
    explicit LineReader(int descriptor) : descriptor_(descriptor) {}

    // The next line without its end, the last one even if it has no end; none at the end of the input, after a
    // failed read, or once a quit is asked for.
    std::optional<std::string> next();

private:
    int descriptor_;
    std::string buffered_;  // read but not yet handed out
    bool ended_ = false;
};

}  // namespace tennis
