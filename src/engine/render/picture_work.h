#pragma once

#include <cstddef>

namespace tennis {

// What has been done for pictures since the drawing thread was named: decoded or painted pixels, and picture files
// opened, for a header or whole. Counted where the work happens, whoever asked for it.
struct PictureWork {
    std::size_t decodes = 0;
    std::size_t fileOpens = 0;
};
struct PictureWorkByThread {
    PictureWork drawing;  // by the thread that runs the game and draws it
    PictureWork others;
};

void nameDrawingThread();  // the calling thread; starts the counts afresh
PictureWorkByThread pictureWork();

void countPictureDecode();
void countPictureFileOpen();

}  // namespace tennis
