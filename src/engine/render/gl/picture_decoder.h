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

// Decodes pictures on worker threads. The drawing thread either waits for them in the order in which it draws, as in a
// scene's first frame, or takes those that are done and draws the rest later; pictures that are not drawn yet are
// fetched ahead when the workers have nothing more pressing. A few are decoded at a time, and few wait to be taken,
// because every one of them is also copied into the driver when it is taken.
class PictureDecoder {
public:
    struct Decoded {
        TexturePtr texture;
        std::optional<Image> image;  // nothing when the picture is damaged
    };

    PictureDecoder() = default;
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Adds the pictures to those waiting, in the order given. One that waits already keeps its place.
    void queue(const std::vector<TexturePtr>& textures);
    // One that is needed now goes before those that are only wanted soon.
    void request(const TexturePtr& texture);
    void prefetch(const std::vector<TexturePtr>& textures);  // after all others
    // Whether the drawing thread may decode a picture itself, rather than wait for a worker to.
    enum class Here { WhenNoWorkerIsFree, Never };
    // Waits for the picture. One that is not waiting, or that no worker has begun, is decoded on the spot, unless that
    // is never to happen here. Those queued before it and not taken are let go, all but those fetched ahead: a picture
    // that lay decoded for nobody would keep the workers from the next.
    std::optional<Image> take(const TexturePtr& texture, Here here);
    std::optional<Decoded> takeIfDecoded(const TexturePtr& texture);  // never waits
    std::optional<Decoded> takeAnyDecoded();                          // the oldest that is done
    void forget(const TexturePtr& texture);                           // one that is not going to be taken after all
    void forgetUntaken();  // all that wait, but those fetched ahead, which wait for the frame that draws them

    PictureDecodes decodes() const;  // of the pictures taken

private:
    enum class Stage { Waiting, Decoding, Decoded, Forgotten };
    struct Job {
        TexturePtr texture;
        bool needed = true;  // rather than only wanted soon
        Stage stage = Stage::Waiting;
        std::optional<Image> image;
    };
    using JobPlace = std::list<Job>::iterator;

    void add(const TexturePtr& texture, bool needed);  // with the lock held
    void startWorkers();
    void startWorkersLocked();  // with the lock held
    void waitForAWorkerToBegin(std::unique_lock<std::mutex>& lock, Job& job);
    void work();
    Job* claimNextJob();
    void finish(Job& job, std::optional<Image> image);
    Decoded takeDecoded(JobPlace job);  // with the lock held
    void forget(JobPlace job);          // with the lock held
    void forgetBefore(JobPlace end);    // with the lock held
    bool aWorkerIsFree() const;         // with the lock held
    JobPlace find(const TexturePtr& texture);
    std::optional<Image> decodeOnTheSpot(const TexturePtr& texture, bool wasQueued);

    std::list<Job> jobs_;      // in the order of the queue; a job leaves it once taken or forgotten
    Job* awaited_ = nullptr;   // the one that the drawing thread waits for, which no worker has begun
    std::size_t untaken_ = 0;  // pictures that workers have decoded or are decoding, and nobody has taken yet
    PictureDecodes taken_;
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::jthread> workers_;
};

}  // namespace tennis::rendering
