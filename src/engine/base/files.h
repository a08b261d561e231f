#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tennis::files {

const std::filesystem::path& dataFolder();   // settings, the log and anything else that outlives the run
const std::filesystem::path& assetFolder();  // baked pictures, meshes, sounds and fonts
void setFolders(std::filesystem::path data, std::filesystem::path assets);

std::filesystem::path programFolder();

// Nothing when the file is missing or cannot be read.
std::optional<std::string> read(const std::filesystem::path& file);

// Only what has waited for the disk is sure to outlive a power cut, but the wait can cost a frame.
enum class Wait { No, ForDisk };

// Writes beside the file and renames, so a crash leaves either the old or the new contents.
// Throws std::system_error on failure.
void replace(const std::filesystem::path& file, std::string_view contents, Wait wait = Wait::ForDisk);

// Renames a file that cannot be used to a free name beside it and returns that name; nothing when it cannot be moved.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);

}  // namespace tennis::files
