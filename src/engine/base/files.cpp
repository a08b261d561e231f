/*
 * Holds the two folder paths for the run and does whole-file reading and replacing. Nothing is
 * cached: read() goes to the disk each time, and replace() fills a temporary file through write()
 * before renaming it. Both folder paths are empty until setFolders() has run.
 */
#include "engine/base/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fmt/core.h>
#include <unistd.h>

namespace tennis::files {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

fs::path data;
fs::path assets;

bool write(const fs::path& path, std::string_view contents, Wait wait) {
    const File file(std::fopen(path.c_str(), "wb"));
    // The flush has to come before fdatasync, which can only push out what has already left the
    // stdio buffer.
    return file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
           std::fflush(file.get()) == 0 && (wait == Wait::No || fdatasync(fileno(file.get())) == 0);
}

}  // namespace

const fs::path& dataFolder() {
    return data;
}

const fs::path& assetFolder() {
    return assets;
}

void setFolders(fs::path dataPath, fs::path assetPath) {
    data = std::move(dataPath);
    assets = std::move(assetPath);
}

fs::path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::optional<std::string> read(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string contents;
    std::array<char, 64 * 1024> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        contents.append(block.data(), count);
    }
    // A count of 0 ends the loop at the end of the file and on an error alike. An empty file gives
    // an empty string, not nothing.
    if (std::ferror(file.get())) return std::nullopt;
    return contents;
}

void replace(const fs::path& file, std::string_view contents, Wait wait) {
    const fs::path temporary = file.string() + ".tmp";
    if (write(temporary, contents, wait) && std::rename(temporary.c_str(), file.c_str()) == 0) return;
    // Kept before unlink, which may set errno itself.
    const int reason = errno;
    unlink(temporary.c_str());
    throw std::system_error(reason, std::generic_category(), file.string());
}

std::optional<fs::path> moveAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    // For "a.json" the names tried are "a.json.damaged", "a.json.damaged-2", "a.json.damaged-3"
    // and so on.
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside, error);
    if (error) return std::nullopt;
    return aside;
}

}  // namespace tennis::files
