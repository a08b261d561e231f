#pragma once

#include "engine/render/image.h"
#include "engine/render/texture.h"

// What the runtime asks of the renderer, and what the game tells it. Everything but beginTick, beginSteadyFrames and
// prefetch needs a current OpenGL ES 3.0 context.
namespace tennis::rendering {

void open();
void close();  // before the context goes; textures and meshes may outlive it

void beginTick();  // forgets the meshes submitted during the last tick

// Whether a frame waits for the pictures that it draws. Frames wait, as a scene's first ones do behind its curtain,
// until the game says that play has begun. From then until the next scene, a new picture is left to the worker threads,
// so that play never waits for one, and what shows it is drawn once it has been decoded, a frame or two later. The
// first frame of play, which may show what the walk-on did not, and one drawn while the game's clock stands still, as
// when a panel opens, wait for the workers instead, and show whole. A frame that is to be read always waits.
enum class Pictures { AsTheyComeIn, Waited };
void beginSteadyFrames();  // for the rest of the scene; it may be called before the renderer opens
// Pictures that are not on show yet but will be in play, as those of an advert that waits for a board: the workers
// decode them in the background, so that they are in the driver by the time they show. Nothing before play has begun,
// when a frame waits for what it draws anyway, or while no renderer is open.
void prefetch(const std::vector<TexturePtr>& pictures);

// Draws the cameras and then the interface passes into the context's own framebuffer. When that is not of the screen's
// size, the picture is scaled to fit between black bars.
void drawFrame(int framebufferWidth, int framebufferHeight, Pictures pictures = Pictures::AsTheyComeIn);
void finishFrame();                          // waits until the frame is complete
Image readFrame();                           // the frame just drawn, opaque
Image readTarget(const TexturePtr& target);  // a render texture as its cameras last left it, with its alpha
// The bytes that the driver holds for the pictures in use whose resource paths begin with `pathPrefix`: without a GPU,
// they are on the heap.
std::size_t heldPictureBytes(std::string_view pathPrefix);

// The pictures decoded since the renderer opened: by the workers, by the drawing thread itself, and of those the ones
// that it had handed to the workers, which fell back to it because they had not begun them. And the times that a frame
// of play left out something to be drawn because a worker did not have its picture yet.
struct PictureDecodes {
    std::size_t byWorkers = 0;
    std::size_t whileDrawing = 0;
    std::size_t handedOutWhileDrawing = 0;
    std::size_t heldBack = 0;
};
PictureDecodes pictureDecodes();

}  // namespace tennis::rendering
