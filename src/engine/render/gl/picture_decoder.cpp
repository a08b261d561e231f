#include "engine/render/gl/picture_decoder.h"

#include <algorithm>

namespace tennis::rendering {
namespace {

// Each holds several copies of its picture while it works, so more would raise the peak of memory.
constexpr std::size_t kWorkers = 2;
// Enough to keep the workers ahead of the drawing thread, which takes the pictures in much the same order.
constexpr std::size_t kMostUntaken = 4;

}  // namespace

PictureDecoder::PictureDecoder(std::vector<TexturePtr> textures)
    : textures_(std::move(textures)), claimed_(textures_.size(), false) {
    for (const TexturePtr& texture : textures_) {
        results_.push_back(jobs_.emplace_back([source = texture.get()] { return source->pixels(); }).get_future());
    }
    while (workers_.size() < std::min(kWorkers, jobs_.size())) {
        workers_.emplace_back([this] { work(); });
    }
}

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    taken_.notify_all();
    workers_.clear();
}

void PictureDecoder::work() {
    while (const std::optional<std::size_t> job = claimNextJob()) {
        jobs_[*job]();
    }
}

std::optional<std::size_t> PictureDecoder::claimNextJob() {
    std::unique_lock lock(mutex_);
    taken_.wait(lock, [this] { return stopping_ || untaken_ < kMostUntaken; });
    while (nextJob_ < jobs_.size() && claimed_[nextJob_]) {
        ++nextJob_;
    }
    if (stopping_ || nextJob_ == jobs_.size()) return std::nullopt;
    claimed_[nextJob_] = true;
    ++untaken_;
    return nextJob_++;
}

std::optional<Image> PictureDecoder::take(const TexturePtr& texture) {
    const auto job = static_cast<std::size_t>(std::ranges::find(textures_, texture) - textures_.begin());
    if (job >= results_.size() || !results_[job].valid()) return texture->pixels();
    bool begun = false;
    {
        const std::scoped_lock lock(mutex_);
        begun = claimed_[job];
        claimed_[job] = true;
    }
    if (!begun) {
        jobs_[job]();
        return results_[job].get();
    }
    std::optional<Image> image = results_[job].get();
    {
        const std::scoped_lock lock(mutex_);
        --untaken_;
    }
    taken_.notify_one();
    return image;
}

}  // namespace tennis::rendering
