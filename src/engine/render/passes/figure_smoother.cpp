#include "engine/render/passes/figure_smoother.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>

#include "engine/render/bounds.h"
#include "engine/render/left_out.h"

namespace tennis::rendering {
namespace {

// A little over half the texels of twice the size, for edges that look as smooth.
constexpr float kOversampling = 1.5f;
constexpr int kAreaBudget = 380'000;  // pixels of the view, for all of its figures together
// Texels of the sheet, for all of its patches together: a walk-on's close figure alone would ask for more, and the
// sheet's memory is held for as long as the figure stays large, in the opening close-up, when the match holds the most.
// Beyond this the figures are drawn at less than kOversampling times their size, which still smooths the edges of one
// that big.
constexpr float kSheetBudget = 480'000;
// The largest sheet, about the budget: the patches drawn aside smaller when they leave too much room between them.
constexpr float kSheetTexels = 800 * 600;
// A new sheet leaves this much room on each side to grow, so that it is not replaced with every step a figure takes:
// the driver holds on to the old one until the frame that used it is painted.
constexpr float kRoomToGrow = 1.25f;
// A sheet whose patches have needed less than a third of it for this many frames in a row is replaced with a smaller
// one, so that a close figure of a moment does not hold the memory of the largest sheet all match long.
constexpr int kFramesBeforeShrinking = 60;
constexpr int kWidthStep = 64;
// When the patches will not all go on the sheet, they are drawn aside this much smaller, again and again.
constexpr float kShrinkStep = 0.97f;
// Below this a patch would be drawn aside at fewer texels than it covers, which smooths nothing.
constexpr float kLeastOversampling = 1.0f;
constexpr int kGutter = 2;  // texels between neighbours on the sheet, so that no sample strays into the next figure

// One bilinear sample blends the texels under the pixel. The depth is the nearest of four around it.
const ShaderPtr kLayShader = std::make_shared<Shader>(Shader{.name = "Figure", .fragmentSource = R"(
void main() {
    vec2 at = uv.xy;
    fragColor = textureLod(mainTexture, at, 0.0);
    if (fragColor.a == 0.0) discard;
    vec2 d = params[0].xy;
    gl_FragDepth = min(
        min(textureLod(secondTexture, at + d, 0.0).r, textureLod(secondTexture, at - d, 0.0).r),
        min(textureLod(secondTexture, at + vec2(d.x, -d.y), 0.0).r, textureLod(secondTexture, at + vec2(-d.x, d.y), 0.0).r));
})"});

// Where the box lies on the screen, from -1 to 1; all of it when the box reaches behind the eye.
Bounds projectBounds(const Bounds& bounds, const Mat4& viewProjection) {
    Bounds projected = kNoBounds;
    for (const Vec3& corner : corners(bounds)) {
        const Vec4 clip = viewProjection * Vec4(corner, 1);
        if (clip.w <= 0) return {Vec3(-1), Vec3(1)};
        projected = unite(projected, glm::clamp(Vec3(clip) / clip.w, -1.0f, 1.0f));
    }
    return projected;
}

struct FigureExtent {
    const Figure* figure;
    Bounds onScreen;
};

// Nearest first.
std::vector<FigureExtent> figureExtents(const DrawList& list) {
    std::vector<FigureExtent> extents;
    for (const DrawItem& item : list.items()) {
        if (!item.figure) continue;
        auto found = std::ranges::find(extents, item.figure, &FigureExtent::figure);
        if (found == extents.end()) found = extents.insert(found, {item.figure, kNoBounds});
        found->onScreen = unite(found->onScreen, projectBounds(item.bounds, list.viewProjection));
    }
    return extents;
}

// The largest sheet, between the view's shape and a square: a near figure's patch is squarer than the view, and a row
// of far ones is as wide as it. Never more than the whole view drawn aside.
glm::ivec2 largestSheet(glm::ivec2 viewSize) {
    const float aspect = std::sqrt(static_cast<float>(viewSize.x) / static_cast<float>(viewSize.y));
    const glm::ivec2 shaped(std::round(std::sqrt(kSheetTexels * aspect)), std::round(std::sqrt(kSheetTexels / aspect)));
    return glm::min(shaped, glm::ivec2(glm::ceil(Vec2(viewSize) * kOversampling)) + kGutter);
}

// The top of what lies on the sheet, in steps from left to right.
struct Ledge {
    int x;
    int width;
    int height;
};

// The height of the highest ledge under the given columns.
int floorUnder(const std::vector<Ledge>& skyline, int x, int width) {
    int floor = 0;
    for (const Ledge& ledge : skyline) {
        if (ledge.x < x + width && ledge.x + ledge.width > x) floor = std::max(floor, ledge.height);
    }
    return floor;
}

void raise(std::vector<Ledge>& skyline, const Ledge& top) {
    std::vector<Ledge> raised;
    for (const Ledge& ledge : skyline) {
        if (ledge.x < top.x) raised.push_back({ledge.x, std::min(ledge.width, top.x - ledge.x), ledge.height});
    }
    raised.push_back(top);
    for (const Ledge& ledge : skyline) {
        const int from = std::max(ledge.x, top.x + top.width);
        if (ledge.x + ledge.width > from) raised.push_back({from, ledge.x + ledge.width - from, ledge.height});
    }
    skyline = std::move(raised);
}

Mat4 scaleAndMove(Vec2 scale, Vec2 offset) {
    return composeMatrix({offset, 0}, Quat(1, 0, 0, 0), {scale, 1});
}

}  // namespace

// All figures share one sheet, so the driver sets up one more picture a frame however many there are.
void FigureSmoother::plan(const DrawList& list, glm::ivec2 viewSize) {
    patches_.clear();
    viewSize_ = viewSize;
    if (!device_.isSoftware() || leftOut().figuresAside) return;

    int areaLeft = kAreaBudget;
    for (const auto& [figure, extent] : figureExtents(list)) {
        const glm::ivec2 corner(glm::floor((Vec2(extent.min) + 1.0f) / 2.0f * viewSize_));
        const glm::ivec2 size = glm::ivec2(glm::ceil((Vec2(extent.max) + 1.0f) / 2.0f * viewSize_)) - corner;
        if (size.x <= 0 || size.y <= 0 || size.x * size.y > areaLeft) continue;
        areaLeft -= size.x * size.y;
        patches_.push_back({figure, corner, size});
    }
    if (patches_.empty()) return;
    const float oversampling =
        std::min(kOversampling, std::sqrt(kSheetBudget / static_cast<float>(kAreaBudget - areaLeft)));
    sheet_ = &takeSheet(oversampling, largestSheet(viewSize));
    placePatches(oversampling);
}

std::vector<const DrawItem*> FigureSmoother::itemsAside(const DrawList& list) const {
    std::vector<const DrawItem*> items;
    for (const Patch& patch : patches_) {
        for (const DrawItem& item : list.items()) {
            if (item.figure == patch.figure) items.push_back(&item);
        }
    }
    return items;
}

void FigureSmoother::drawAside(const DrawList& list) {
    if (patches_.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, sheet_->surface.framebuffer());
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    // All of it: sized to what the patches need, the sheet is mostly in use, and a clear of a part is drawn pixel by
    // pixel with a program of the driver's own, which it keeps.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    for (const Patch& patch : patches_) {
        drawPatch(list, patch);
    }
    glDisable(GL_SCISSOR_TEST);
}

bool FigureSmoother::has(const Figure* figure) const {
    return std::ranges::find(patches_, figure, &Patch::figure) != patches_.end();
}

// Draws the patches aside as much larger as they all fit on the sheet, up to the given oversampling. One that fits
// nowhere even at its own size is drawn directly.
void FigureSmoother::placePatches(float oversampling) {
    for (;; oversampling *= kShrinkStep) {
        oversampling = std::max(oversampling, kLeastOversampling);
        sizePatches(oversampling);
        if (shelvePatches(sheet_->surface.size()) || oversampling == kLeastOversampling) break;
    }
    std::erase_if(patches_, [](const Patch& patch) { return patch.onSheet.x < 0; });
}

// From the sheet's bottom left corner to the far side of every patch and its gutter.
glm::ivec2 FigureSmoother::usedPart() const {
    glm::ivec2 used(0);
    for (const Patch& patch : patches_) {
        used = glm::max(used, patch.onSheet + patch.texels + kGutter);
    }
    return used;
}

void FigureSmoother::sizePatches(float oversampling) {
    for (Patch& patch : patches_) {
        patch.texels = glm::ivec2(glm::ceil(Vec2(patch.size) * oversampling));
    }
}

// Tallest first, each where it lies lowest, then furthest left. Answers whether they all found a place; one that did
// not is left at -1.
bool FigureSmoother::shelvePatches(glm::ivec2 sheet) {
    std::vector<Patch*> tallestFirst;
    for (Patch& patch : patches_) {
        tallestFirst.push_back(&patch);
    }
    std::ranges::stable_sort(tallestFirst, std::greater{}, [](const Patch* patch) { return patch->size.y; });
    std::vector<Ledge> skyline{{0, sheet.x, 0}};
    bool allFit = true;
    for (Patch* patch : tallestFirst) {
        const glm::ivec2 room = patch->texels + kGutter;
        patch->onSheet = glm::ivec2(-1);
        for (const Ledge& ledge : skyline) {
            if (ledge.x + room.x > sheet.x) break;
            const int floor = floorUnder(skyline, ledge.x, room.x);
            if (floor + room.y > sheet.y) continue;
            if (patch->onSheet.x < 0 || floor < patch->onSheet.y) patch->onSheet = {ledge.x, floor};
        }
        if (patch->onSheet.x < 0) {
            allFit = false;
            continue;
        }
        raise(skyline, {patch->onSheet.x, room.x, patch->onSheet.y + room.y});
    }
    return allFit;
}

void FigureSmoother::dropUnusedSurfaces() {
    idleSheets_ = std::exchange(busySheets_, {});
}

// Last frame's sheet serves again while the patches fit on it, unless it has long been far too large. Cameras come
// in much the same order each frame, so the first idle sheet is the one that this camera used.
FigureSmoother::Sheet& FigureSmoother::takeSheet(float oversampling, glm::ivec2 largest) {
    if (!idleSheets_.empty()) {
        if (keeps(idleSheets_.front(), oversampling, largest)) {
            busySheets_.splice(busySheets_.end(), idleSheets_, idleSheets_.begin());
            return busySheets_.back();
        }
        idleSheets_.pop_front();
        // The driver frees a picture only once the frames that used it are painted; without waiting for them, the
        // old sheet and the new one would live at once.
        glFinish();
    }
    return busySheets_.emplace_back(neededSize(oversampling, largest));
}

bool FigureSmoother::keeps(Sheet& sheet, float oversampling, glm::ivec2 largest) {
    const glm::ivec2 has = sheet.surface.size();
    if (has.x > largest.x || has.y > largest.y) return false;
    sizePatches(oversampling);
    if (!shelvePatches(has)) return has == largest;  // the largest serves still, with the figures drawn smaller
    int needed = 0;
    for (const Patch& patch : patches_) {
        needed += (patch.texels.x + kGutter) * (patch.texels.y + kGutter);
    }
    const bool mostlyEmpty = 3 * needed < has.x * has.y;
    sheet.framesMostlyEmpty = mostlyEmpty ? sheet.framesMostlyEmpty + 1 : 0;
    return sheet.framesMostlyEmpty < kFramesBeforeShrinking;
}

// Of the widths from the widest patch to the largest sheet's, the one that leaves the least room unused, and room to
// grow around it.
glm::ivec2 FigureSmoother::neededSize(float oversampling, glm::ivec2 largest) {
    sizePatches(oversampling);
    int widest = 0;
    for (const Patch& patch : patches_) {
        widest = std::max(widest, patch.texels.x + kGutter);
    }
    std::optional<glm::ivec2> best;
    for (int width = widest; width < largest.x + kWidthStep; width += kWidthStep) {
        if (!shelvePatches({std::min(width, largest.x), largest.y})) continue;
        const glm::ivec2 used = usedPart();
        if (!best || used.x * used.y < best->x * best->y) best = used;
    }
    if (!best) return largest;
    return glm::min(glm::ivec2(glm::ceil(Vec2(*best) * kRoomToGrow)), largest);
}

void FigureSmoother::drawPatch(const DrawList& list, const Patch& patch) {
    glViewport(patch.onSheet.x, patch.onSheet.y, patch.texels.x, patch.texels.y);
    glScissor(patch.onSheet.x, patch.onSheet.y, patch.texels.x, patch.texels.y);
    const Vec2 size(patch.size);
    const Mat4 crop = scaleAndMove(viewSize_ / size, (viewSize_ - 2.0f * Vec2(patch.corner) - size) / size);
    for (const DrawItem& item : list.items()) {
        if (item.figure == patch.figure) drawer_.draw(item, crop * list.viewProjection, list.eye);
    }
}

// All patches go in one call: a call of its own would cost the driver more than a patch's few pixels do.
void FigureSmoother::layIntoScene() {
    if (patches_.empty()) return;
    const Program& program = device_.program(kLayShader);
    program.use();
    program.setView(Mat4(1), Vec3(0));
    program.setModel(Mat4(1));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sheet_->surface.color().bind(0, GpuTexture::Filter::Linear);
    sheet_->surface.depth().bind(1, GpuTexture::Filter::Nearest);
    const Vec2 texel = 1.0f / Vec2(sheet_->surface.size());
    program.setSurface(kWhite, {Vec4(texel / 2.0f, 0, 0)});
    layQuads(texel);
    quads_.draw();
}

// Far to near, so that the soft edge of a figure blends over one behind it rather than over what lies under both.
void FigureSmoother::layQuads(Vec2 texel) {
    MeshData data;
    for (const Patch& patch : std::views::reverse(patches_)) {
        const Vec2 from = 2.0f * Vec2(patch.corner) / viewSize_ - 1.0f;
        const Vec2 span = 2.0f * Vec2(patch.size) / viewSize_;
        const Vec2 sheetFrom = Vec2(patch.onSheet) * texel;
        const Vec2 sheetSpan = Vec2(patch.texels) * texel;
        const auto first = static_cast<std::uint32_t>(data.vertices.size());
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            data.vertices.push_back(
                {.position = {from + corner * span, 0}, .uv = {sheetFrom + corner * sheetSpan, 0, 0}});
        }
        data.indices.insert(data.indices.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
    }
    quads_.setVertices(data.vertices);
    quads_.setIndices(data.indices);
}

}  // namespace tennis::rendering
