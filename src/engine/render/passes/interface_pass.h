#pragma once

#include <vector>

#include "engine/render/passes/quad_painter.h"

namespace tennis::rendering {

// Gathers what every component paints, and draws it in as few calls as its order allows.
class InterfacePass {
public:
    explicit InterfacePass(Device& device) : device_(device) {}

    void record();
    bool coversScreen() const { return coversScreen_; }  // then nothing beneath it need be drawn
    void draw();

private:
    void takePictures();
    void dropHiddenQuads();
    void upload();

    Device& device_;
    GlyphAtlas atlas_;
    GpuMesh mesh_;
    std::vector<Quad> quads_;
    bool coversScreen_ = false;
};

}  // namespace tennis::rendering
