#pragma once

#include "engine/render/image.h"
#include "engine/render/texture.h"

// What the runtime asks of the renderer. Everything but beginTick needs a current OpenGL ES 3.0 context.
namespace tennis::rendering {

void open();
void close();  // before the context goes; textures and meshes may outlive it

void beginTick();  // forgets the meshes submitted during the last tick

// Draws the cameras and then the interface passes into the context's own framebuffer. When that is not of the screen's
// size, the picture is scaled to fit between black bars.
void drawFrame(int framebufferWidth, int framebufferHeight);
void finishFrame();                          // waits until the frame is complete
Image readFrame();                           // the frame just drawn, opaque
Image readTarget(const TexturePtr& target);  // a render texture as its cameras last left it, with its alpha
// The bytes that the driver holds for the pictures in use whose resource paths begin with `pathPrefix`: without a GPU,
// they are on the heap.
std::size_t heldPictureBytes(std::string_view pathPrefix);

// The pictures decoded since the renderer opened: by the workers, by the drawing thread itself, and of those the ones
// that it had handed to the workers, which fell back to it because they had not begun them.
struct PictureDecodes {
    std::size_t byWorkers = 0;
    std::size_t whileDrawing = 0;
    std::size_t handedOutWhileDrawing = 0;
};
PictureDecodes pictureDecodes();

}  // namespace tennis::rendering
