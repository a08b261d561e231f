// Lists every baked picture with its size, once the bakers that write pictures are done, so that the game opens a
// picture without reading its file.

#include "bake/common/baker.h"
#include "engine/render/picture_index.h"

int main(int argc, char** argv) {
    return tennis::bake::runBaker(
        argc, argv, [](const tennis::bake::Folders& folders) { tennis::writePictureIndex(folders.baked); });
}
