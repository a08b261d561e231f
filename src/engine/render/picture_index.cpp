/*
 * Answers how large a baked picture is from a list held in memory, or from the picture file itself
 * once `readPictureSizesFromFiles` was called. One shared `Index` loads the list at the first
 * lookup in an asset folder, and `writePictureIndex` writes the list and has it read afresh.
 */
#include "engine/render/picture_index.h"

#include <atomic>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/render/image.h"

namespace tennis {
namespace {

namespace fs = std::filesystem;

// One line for each picture: its path without ".png", a tab, its width, a tab, its height.
constexpr std::string_view kIndexFile = "pictures.tsv";

using Sizes = std::map<std::string, glm::ivec2, std::less<>>;

Sizes parse(const std::string& contents) {
    Sizes sizes;
    std::istringstream lines(contents);
    for (std::string path; std::getline(lines, path, '\t');) {
        glm::ivec2 size;
        lines >> size.x >> size.y;
        // Eats the newline, which would otherwise begin the next path. A line that is malformed or
        // lacks its newline is left out and ends the reading.
        lines.ignore(1);
        if (lines) sizes.emplace(std::move(path), size);
    }
    return sizes;
}

// Workers ask too, for the baked halvings of the pictures that they decode.
class Index {
public:
    std::optional<glm::ivec2> find(std::string_view path) {
        if (fromFiles) return readImageSize(files::assetFolder() / fmt::format("{}.png", path));
        const std::scoped_lock lock(mutex_);
        if (!folder_ || *folder_ != files::assetFolder()) {
            folder_ = files::assetFolder();
            // A missing file leaves an empty list, which is kept as well, so the file is not tried
            // again at every lookup.
            sizes_ = parse(files::read(*folder_ / kIndexFile).value_or(""));
        }
        const auto found = sizes_.find(path);
        return found == sizes_.end() ? std::nullopt : std::optional(found->second);
    }

    void forget() {
        const std::scoped_lock lock(mutex_);
        folder_.reset();
    }

    std::atomic<bool> fromFiles = false;

private:
    std::mutex mutex_;
    std::optional<fs::path> folder_;
    Sizes sizes_;
};

Index& index() {
    static Index index;
    return index;
}

}  // namespace

std::optional<glm::ivec2> bakedPictureSize(std::string_view path) {
    return index().find(path);
}

void readPictureSizesFromFiles() {
    index().fromFiles = true;
}

void writePictureIndex(const fs::path& folder) {
    Sizes sizes;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".png") continue;
        if (const std::optional<glm::ivec2> size = readImageSize(entry.path())) {
            // "ui/ball.png" under the folder becomes "ui/ball", with forward slashes on Windows
            // too.
            sizes.emplace(entry.path().lexically_relative(folder).replace_extension().generic_string(), *size);
        }
    }
    std::string lines;
    for (const auto& [path, size] : sizes) {
        lines += fmt::format("{}\t{}\t{}\n", path, size.x, size.y);
    }
    files::replace(folder / kIndexFile, lines, files::Wait::No);
    // Only after the file is replaced, or a lookup in between would keep the old list.
    index().forget();
}

}  // namespace tennis
