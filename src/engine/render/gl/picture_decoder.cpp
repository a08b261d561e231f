#include "engine/render/gl/picture_decoder.h"

#include <algorithm>

namespace tennis::rendering {
namespace {

// Each holds several copies of its picture while it works, so more would raise the peak of memory.
constexpr std::size_t kWorkers = 2;
// Enough to keep the workers ahead of the drawing thread, which takes the pictures in the order of the queue, or takes
// a few of those that are done in every frame.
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
    {
        const std::scoped_lock lock(mutex_);
        for (const TexturePtr& texture : textures) {
            add(texture, true);
        }
    }
    startWorkers();
}

void PictureDecoder::request(const TexturePtr& texture) {
    {
        const std::scoped_lock lock(mutex_);
        add(texture, true);
    }
    startWorkers();
}

void PictureDecoder::prefetch(const std::vector<TexturePtr>& textures) {
    {
        const std::scoped_lock lock(mutex_);
        for (const TexturePtr& texture : textures) {
            if (find(texture) == jobs_.end()) jobs_.push_back({.texture = texture, .needed = false});
        }
    }
    startWorkers();
}

void PictureDecoder::add(const TexturePtr& texture, bool needed) {
    const auto job = find(texture);
    if (job == jobs_.end()) {
        // Those that are needed go first, in the order in which they were asked for.
        const auto firstWanted = std::ranges::find(jobs_, false, &Job::needed);
        jobs_.insert(firstWanted, {.texture = texture, .needed = needed});
        return;
    }
    job->needed = job->needed || needed;
    if (job->stage == Stage::Forgotten) job->stage = Stage::Decoding;  // still in a worker's hands, and wanted again
}

void PictureDecoder::startWorkers() {
    {
        const std::scoped_lock lock(mutex_);
        startWorkersLocked();
    }
    changed_.notify_all();
}

void PictureDecoder::startWorkersLocked() {
    while (workers_.size() < std::min(kWorkers, jobs_.size())) {
        workers_.emplace_back([this] { work(); });
    }
}

std::optional<Image> PictureDecoder::take(const TexturePtr& texture, Here here) {
    std::unique_lock lock(mutex_);
    auto job = find(texture);
    if (job == jobs_.end() && here == Here::Never) {
        add(texture, true);
        job = find(texture);
        startWorkersLocked();
    }
    // They are taken in the order of the queue, so those before this one are not going to be.
    if (job != jobs_.end()) forgetBefore(job);
    // Now first in the queue, it goes to the next worker that is free: a worker only just started, as in a scene's
    // first frame, would otherwise lose the race for it to this thread.
    if (job != jobs_.end() && job->stage == Stage::Waiting && (here == Here::Never || aWorkerIsFree())) {
        waitForAWorkerToBegin(lock, *job);
    }
    if (job == jobs_.end() || job->stage == Stage::Waiting) {
        const bool wasQueued = job != jobs_.end();
        if (wasQueued) jobs_.erase(job);
        lock.unlock();
        return decodeOnTheSpot(texture, wasQueued);
    }
    if (job->stage == Stage::Forgotten) job->stage = Stage::Decoding;
    changed_.wait(lock, [&job] { return job->stage == Stage::Decoded; });
    std::optional<Image> image = takeDecoded(job).image;
    lock.unlock();
    changed_.notify_all();
    return image;
}

// A worker takes the one that the drawing thread waits for even past the limit of those waiting to be taken, since this
// thread may not be going to decode it itself.
void PictureDecoder::waitForAWorkerToBegin(std::unique_lock<std::mutex>& lock, Job& job) {
    awaited_ = &job;
    // Letting go of those before it may have made room that a waiting worker has not been told of.
    changed_.notify_all();
    changed_.wait(lock, [&job] { return job.stage != Stage::Waiting; });
    awaited_ = nullptr;
}

std::optional<PictureDecoder::Decoded> PictureDecoder::takeIfDecoded(const TexturePtr& texture) {
    std::unique_lock lock(mutex_);
    const auto job = find(texture);
    if (job == jobs_.end() || job->stage != Stage::Decoded) return std::nullopt;
    Decoded decoded = takeDecoded(job);
    lock.unlock();
    changed_.notify_all();
    return decoded;
}

std::optional<PictureDecoder::Decoded> PictureDecoder::takeAnyDecoded() {
    std::unique_lock lock(mutex_);
    const auto job = std::ranges::find(jobs_, Stage::Decoded, &Job::stage);
    if (job == jobs_.end()) return std::nullopt;
    Decoded decoded = takeDecoded(job);
    lock.unlock();
    changed_.notify_all();
    return decoded;
}

PictureDecoder::Decoded PictureDecoder::takeDecoded(JobPlace job) {
    Decoded decoded{.texture = std::move(job->texture), .image = std::move(job->image)};
    ++taken_.byWorkers;
    jobs_.erase(job);
    --untaken_;
    return decoded;
}

void PictureDecoder::forgetUntaken() {
    {
        const std::scoped_lock lock(mutex_);
        // Most frames have nothing to let go, and waking the workers for nothing costs the drawing thread too.
        if (std::ranges::none_of(jobs_, &Job::needed)) return;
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

void PictureDecoder::forget(JobPlace job) {
    if (job->stage == Stage::Decoding || job->stage == Stage::Forgotten) {
        job->stage = Stage::Forgotten;  // its worker lets it go when done
        return;
    }
    if (job->stage == Stage::Decoded) --untaken_;
    jobs_.erase(job);
}

void PictureDecoder::forgetBefore(JobPlace end) {
    for (auto job = jobs_.begin(); job != end;) {
        // One fetched ahead was never going to be taken in this frame's order; it waits for the frame that shows it.
        const JobPlace next = std::next(job);
        if (job->needed) forget(job);
        job = next;
    }
}

void PictureDecoder::work() {
    while (Job* job = claimNextJob()) {
        finish(*job, job->texture->pixels());
    }
}

PictureDecoder::Job* PictureDecoder::claimNextJob() {
    std::unique_lock lock(mutex_);
    const auto next = [this] {
        const auto isWaiting = [](const Job& job) { return job.stage == Stage::Waiting; };
        const auto needed = std::ranges::find_if(jobs_, [&](const Job& job) { return isWaiting(job) && job.needed; });
        return needed != jobs_.end() ? needed : std::ranges::find_if(jobs_, isWaiting);
    };
    const auto claimable = [&] {
        if (awaited_ && awaited_->stage == Stage::Waiting) return awaited_;
        const auto job = next();
        return untaken_ < kMostUntaken && job != jobs_.end() ? &*job : nullptr;
    };
    changed_.wait(lock, [&] { return stopping_ || claimable() != nullptr; });
    if (stopping_) return nullptr;
    Job& job = *claimable();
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

PictureDecoder::JobPlace PictureDecoder::find(const TexturePtr& texture) {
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
