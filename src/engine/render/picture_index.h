#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace tennis {

// The size of every baked picture, "<path>.png" in the asset folder, as the list that the baker writes beside them
// gives it: opening a picture then reads no file, which would cost the drawing thread a wait for the disk. The list is
// read once for each asset folder. Nothing for a picture that is not on it.
std::optional<glm::ivec2> bakedPictureSize(std::string_view path);

// For the baker, which draws with pictures that it has only just written, and lists them all once it is done.
void readPictureSizesFromFiles();

// Lists every picture under the folder, with its size, where the function above reads the list.
void writePictureIndex(const std::filesystem::path& folder);

}  // namespace tennis
