#pragma once

#include <list>
#include <vector>

#include "engine/render/passes/item_drawer.h"

namespace tennis::rendering {

// Stands in for multisampling where there is no GPU. Figures cover few pixels but are what the eye follows, so each is
// drawn aside at up to one and a half times its size and then laid into the scene, depth and all.
class FigureSmoother {
public:
    FigureSmoother(Device& device, ItemDrawer& drawer) : device_(device), drawer_(drawer) {}

    // Chooses the figures to draw aside. One that fills much of the view is left to be drawn directly.
    void plan(const DrawList& list, glm::ivec2 viewSize);
    // The items of those figures, in the order in which `drawAside` draws them.
    std::vector<const DrawItem*> itemsAside(const DrawList& list) const;
    void drawAside(const DrawList& list);  // leaves another framebuffer bound
    bool has(const Figure* figure) const;
    void layIntoScene();
    void dropUnusedSurfaces();  // once a frame

private:
    struct Patch {
        const Figure* figure = nullptr;
        glm::ivec2 corner;  // in pixels of the view, from its bottom left
        glm::ivec2 size;
        glm::ivec2 texels;      // its size on the sheet
        glm::ivec2 onSheet{0};  // its bottom left corner on the sheet, in texels
    };

    struct Sheet {
        explicit Sheet(glm::ivec2 size) : surface(size, false) {}

        Surface surface;
        int framesMostlyEmpty = 0;
    };

    void placePatches(float oversampling);
    void sizePatches(float oversampling);
    bool shelvePatches(glm::ivec2 sheet);
    glm::ivec2 usedPart() const;
    Sheet& takeSheet(float oversampling, glm::ivec2 largest);
    bool keeps(Sheet& sheet, float oversampling, glm::ivec2 largest);
    glm::ivec2 neededSize(float oversampling, glm::ivec2 largest);
    void drawPatch(const DrawList& list, const Patch& patch);
    void layQuads(Vec2 texel);

    Device& device_;
    ItemDrawer& drawer_;
    std::vector<Patch> patches_;  // nearest first
    Sheet* sheet_ = nullptr;
    GpuMesh quads_;  // where the patches are laid, remade each frame
    std::list<Sheet> busySheets_;
    std::list<Sheet> idleSheets_;  // those of the last frame
    Vec2 viewSize_{1};
};

}  // namespace tennis::rendering
