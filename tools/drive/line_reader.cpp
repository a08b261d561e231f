/*
 * Cuts a byte stream into lines: what is buffered is handed out first, and more is read only when
 * no line end is left in it.
 */
#include "drive/line_reader.h"

#include <array>
#include <cerrno>
#include <utility>

#include <unistd.h>

#include "engine/runtime/runtime.h"

namespace tennis {

std::optional<std::string> LineReader::next() {
    while (!isQuitRequested()) {
        if (const std::size_t end = buffered_.find('\n'); end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        if (ended_) {
            if (buffered_.empty()) return std::nullopt;
            return std::exchange(buffered_, {});
        }
        // Reached with at most part of a line buffered, which stays there for the next read to
        // complete.
        if (!waitForInput(descriptor_)) return std::nullopt;
        std::array<char, 4096> chunk{};
        const ssize_t count = read(descriptor_, chunk.data(), chunk.size());
        if (count > 0) {
            buffered_.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
            // An interrupted or empty-handed read is no end, so the loop tries again.
            ended_ = true;
        }
    }
    return std::nullopt;
}

}  // namespace tennis
