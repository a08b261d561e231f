#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/texture.h"

namespace tennis::rendering {

// Decodes the pictures of a new scene on threads of its own, in the order in which they will be drawn, while the
// drawing thread has the driver compile that scene's shaders. It keeps only a few decoded pictures waiting, since
// every one of them is also copied into the driver when it is taken.
class PictureDecoder {
public:
    PictureDecoder() = default;
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Adds the pictures to those waiting, in the order given. One that waits already keeps its place.
    void queue(const std::vector<TexturePtr>& textures);
    // Waits for the picture. One that is not waiting, or that no worker has begun, is decoded on the spot. Those queued
    // before it and not taken are let go: a picture that lay decoded for nobody would keep the workers from the next.
    std::optional<Image> take(const TexturePtr& texture);
    void forget(const TexturePtr& texture);  // one that is not going to be taken after all
    void forgetUntaken();                    // all that wait

    PictureDecodes decodes() const;  // of the pictures taken

private:
    enum class Stage { Waiting, Decoding, Decoded, Forgotten };
    struct Job {
        TexturePtr texture;
        Stage stage = Stage::Waiting;
        std::optional<Image> image;
    };

    void work();
    Job* claimNextJob();
    void finish(Job& job, std::optional<Image> image);
    void forget(std::list<Job>::iterator job);        // with the lock held
    void forgetBefore(std::list<Job>::iterator end);  // with the lock held
    std::list<Job>::iterator find(const TexturePtr& texture);
    bool aWorkerIsFree() const;  // with the lock held
    std::optional<Image> decodeOnTheSpot(const TexturePtr& texture, bool wasQueued);

    std::list<Job> jobs_;      // in the order of the queue; a job leaves it once taken or forgotten
    std::size_t untaken_ = 0;  // pictures that workers have decoded or are decoding, and nobody has taken yet
    PictureDecodes taken_;
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::jthread> workers_;
};

}  // namespace tennis::rendering
