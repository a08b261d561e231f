#pragma once

#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/texture.h"

namespace tennis::rendering {

// Decodes the pictures of a new scene on threads of its own, in the order in which they will be drawn, while the
// drawing thread has the driver compile that scene's shaders. It keeps only a few decoded pictures waiting, since
// every one of them is also copied into the driver when it is taken.
class PictureDecoder {
public:
    explicit PictureDecoder(std::vector<TexturePtr> textures);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Waits for the picture. One that is not on the list, or was taken before, is decoded on the spot, and so is one
    // that no worker has begun.
    std::optional<Image> take(const TexturePtr& texture);

private:
    void work();
    std::optional<std::size_t> claimNextJob();

    std::vector<TexturePtr> textures_;
    std::vector<std::packaged_task<std::optional<Image>()>> jobs_;
    std::vector<std::future<std::optional<Image>>> results_;
    std::vector<bool> claimed_;
    std::size_t nextJob_ = 0;
    std::size_t untaken_ = 0;  // pictures that workers have decoded or are decoding, and nobody has taken yet
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable taken_;
    std::vector<std::jthread> workers_;
};

}  // namespace tennis::rendering
