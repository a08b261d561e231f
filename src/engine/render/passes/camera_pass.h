#pragma once

#include "engine/render/passes/figure_smoother.h"

namespace tennis::rendering {

// Draws what a camera sees into its viewport of a framebuffer.
class CameraPass {
public:
    explicit CameraPass(Device& device) : device_(device), drawer_(device), smoother_(device, drawer_) {}

    void draw(const Stage& stage, const Camera& camera, GLuint framebuffer);
    void endFrame() { smoother_.dropUnusedSurfaces(); }

private:
    Device& device_;
    ItemDrawer drawer_;
    FigureSmoother smoother_;
};

}  // namespace tennis::rendering
