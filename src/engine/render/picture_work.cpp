/*
 * Adds up decodes and file opens in two sets of atomic counters, choosing the set by comparing the
 * calling thread with the one that last called `nameDrawingThread`.
 */
#include "engine/render/picture_work.h"

#include <atomic>
#include <thread>

namespace tennis {
namespace {

struct Counts {
    std::atomic<std::size_t> decodes = 0;
    std::atomic<std::size_t> fileOpens = 0;
};

std::atomic<std::thread::id> drawingThread;
Counts onDrawingThread;
Counts onOthers;

// Before a thread is named, the stored id matches no running thread, so everything counts for the
// others.
Counts& countsHere() {
    return std::this_thread::get_id() == drawingThread.load() ? onDrawingThread : onOthers;
}

PictureWork read(const Counts& counts) {
    return {.decodes = counts.decodes.load(), .fileOpens = counts.fileOpens.load()};
}

}  // namespace

void nameDrawingThread() {
    drawingThread = std::this_thread::get_id();
    for (Counts* counts : {&onDrawingThread, &onOthers}) {
        counts->decodes = 0;
        counts->fileOpens = 0;
    }
}

PictureWorkByThread pictureWork() {
    return {.drawing = read(onDrawingThread), .others = read(onOthers)};
}

void countPictureDecode() {
    ++countsHere().decodes;
}

void countPictureFileOpen() {
    ++countsHere().fileOpens;
}

}  // namespace tennis
