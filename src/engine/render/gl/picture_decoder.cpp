#include "engine/render/gl/picture_decoder.h"

#include <algorithm>

namespace tennis::rendering {
namespace {

// Each holds several copies of its picture while it works, so more would raise the peak of memory.
constexpr std::size_t kWorkers = 2;

}  // namespace

PictureDecoder::PictureDecoder(std::vector<TexturePtr> textures) : textures_(std::move(textures)) {
    for (const TexturePtr& texture : textures_) {
        results_.push_back(jobs_.emplace_back([source = texture.get()] { return source->pixels(); }).get_future());
    }
    while (workers_.size() < std::min(kWorkers, jobs_.size())) {
        workers_.emplace_back([this] { work(); });
    }
}

void PictureDecoder::work() {
    for (std::size_t job = nextJob_++; job < jobs_.size(); job = nextJob_++) {
        jobs_[job]();
    }
}

std::optional<Image> PictureDecoder::take(const TexturePtr& texture) {
    const auto job = static_cast<std::size_t>(std::ranges::find(textures_, texture) - textures_.begin());
    return job < results_.size() && results_[job].valid() ? results_[job].get() : texture->pixels();
}

}  // namespace tennis::rendering
