#include "engine/render/gl/picture_decoder.h"

#include <algorithm>

namespace tennis::rendering {
namespace {

// Each holds several copies of its picture while it works, so more would raise the peak of memory.
constexpr std::size_t kWorkers = 2;
// Enough to keep the workers ahead of the drawing thread, which takes the pictures in the order of the queue.
constexpr std::size_t kMostUntaken = 4;

}  // namespace

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    workers_.clear();
}

void PictureDecoder::queue(const std::vector<TexturePtr>& textures) {
    std::size_t jobCount = 0;
    {
        const std::scoped_lock lock(mutex_);
        for (const TexturePtr& texture : textures) {
            const auto job = find(texture);
            if (job == jobs_.end()) {
                jobs_.push_back({texture});
            } else if (job->stage == Stage::Forgotten) {
                job->stage = Stage::Decoding;  // still in a worker's hands, and wanted again
            }
        }
        jobCount = jobs_.size();
    }
    changed_.notify_all();
    while (workers_.size() < std::min(kWorkers, jobCount)) {
        workers_.emplace_back([this] { work(); });
    }
}

std::optional<Image> PictureDecoder::take(const TexturePtr& texture) {
    std::unique_lock lock(mutex_);
    auto job = find(texture);
    // They are taken in the order of the queue, so those before this one are not going to be.
    if (job != jobs_.end()) forgetBefore(job);
    // Now first in the queue, it goes to the next worker that is free: a worker only just started, as in a scene's
    // first frame, would otherwise lose the race for it to this thread.
    if (job != jobs_.end() && job->stage == Stage::Waiting && aWorkerIsFree()) {
        // Letting go of those before it may have made room that a waiting worker has not been told of.
        changed_.notify_all();
        changed_.wait(lock, [&job] { return job->stage != Stage::Waiting; });
    }
    if (job == jobs_.end() || job->stage == Stage::Waiting) {
        const bool wasQueued = job != jobs_.end();
        if (wasQueued) jobs_.erase(job);
        lock.unlock();
        return decodeOnTheSpot(texture, wasQueued);
    }
    if (job->stage == Stage::Forgotten) job->stage = Stage::Decoding;
    changed_.wait(lock, [&job] { return job->stage == Stage::Decoded; });
    std::optional<Image> image = std::move(job->image);
    ++taken_.byWorkers;
    jobs_.erase(job);
    --untaken_;
    lock.unlock();
    changed_.notify_all();
    return image;
}

void PictureDecoder::forgetUntaken() {
    {
        const std::scoped_lock lock(mutex_);
        forgetBefore(jobs_.end());
    }
    changed_.notify_all();
}

void PictureDecoder::forget(const TexturePtr& texture) {
    {
        const std::scoped_lock lock(mutex_);
        if (const auto job = find(texture); job != jobs_.end()) forget(job);
    }
    changed_.notify_all();
}

void PictureDecoder::forget(std::list<Job>::iterator job) {
    if (job->stage == Stage::Decoding || job->stage == Stage::Forgotten) {
        job->stage = Stage::Forgotten;  // its worker lets it go when done
        return;
    }
    if (job->stage == Stage::Decoded) --untaken_;
    jobs_.erase(job);
}

void PictureDecoder::forgetBefore(std::list<Job>::iterator end) {
    for (auto job = jobs_.begin(); job != end;) {
        forget(job++);
    }
}

void PictureDecoder::work() {
    while (Job* job = claimNextJob()) {
        finish(*job, job->texture->pixels());
    }
}

PictureDecoder::Job* PictureDecoder::claimNextJob() {
    std::unique_lock lock(mutex_);
    const auto waiting = [this] { return std::ranges::find(jobs_, Stage::Waiting, &Job::stage); };
    changed_.wait(lock, [&] { return stopping_ || (untaken_ < kMostUntaken && waiting() != jobs_.end()); });
    if (stopping_) return nullptr;
    Job& job = *waiting();
    job.stage = Stage::Decoding;
    ++untaken_;
    return &job;
}

void PictureDecoder::finish(Job& job, std::optional<Image> image) {
    {
        const std::scoped_lock lock(mutex_);
        if (job.stage == Stage::Forgotten) {
            jobs_.remove_if([&job](const Job& each) { return &each == &job; });
            --untaken_;
        } else {
            job.image = std::move(image);
            job.stage = Stage::Decoded;
        }
    }
    changed_.notify_all();
}

bool PictureDecoder::aWorkerIsFree() const {
    const auto busy = std::ranges::count_if(
        jobs_, [](const Job& job) { return job.stage == Stage::Decoding || job.stage == Stage::Forgotten; });
    return static_cast<std::size_t>(busy) < workers_.size() && untaken_ < kMostUntaken;
}

std::list<PictureDecoder::Job>::iterator PictureDecoder::find(const TexturePtr& texture) {
    return std::ranges::find(jobs_, texture, &Job::texture);
}

std::optional<Image> PictureDecoder::decodeOnTheSpot(const TexturePtr& texture, bool wasQueued) {
    ++taken_.whileDrawing;
    if (wasQueued) ++taken_.handedOutWhileDrawing;
    return texture->pixels();
}

PictureDecodes PictureDecoder::decodes() const {
    return taken_;
}

}  // namespace tennis::rendering
