#pragma once

#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/passes/draw_list.h"

namespace tennis::rendering {

// Draws single items into whatever framebuffer is bound.
class ItemDrawer {
public:
    explicit ItemDrawer(Device& device) : device_(device) {}

    void draw(const DrawItem& item, const Mat4& viewProjection, Vec3 eye);

private:
    void passOver(const DrawItem& item);  // its pictures are not going to be taken
    bool picturesAreReady(const DrawItem& item);
    void bindMaterial(const DrawItem& item, const Program& program);
    void drawGeometry(const DrawItem& item);

    Device& device_;
    std::vector<Vertex> skinned_;
};

}  // namespace tennis::rendering
