/*
 * Computes layout rectangles in pixels from lengths in design units. Boxes that stretch scale each
 * axis by itself, while sizes, offsets and gaps use the single scale of pixelsPerUnit. Strips,
 * columns and rows all come down to place, and each call returns a new box that carries the frame
 * along.
 */
#include "content/interface/box.h"

#include <algorithm>

#include "engine/base/screen.h"

namespace tennis {
namespace {

constexpr Vec2 kDesignSize{800, 480};

// Align must count by rows of three from the upper left. The row is subtracted from 1 because y
// goes up: index 5 gives {1, 0.5}.
Vec2 fractionOf(Align where) {
    const int index = static_cast<int>(where);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

// The same fraction of both boxes is laid on one point: 20 pixels at the right of 100 start at 80,
// in the middle at 40.
Box placePixels(const Box& outer, Align where, Vec2 size) {
    const Vec2 corner = outer.point(where) - size * fractionOf(where);
    return {{corner.x, corner.y, size.x, size.y}, outer.frame};
}

}  // namespace

float pixelsPerUnit() {
    // On 1920 by 1080 the axes stretch by 2.4 and 2.25, and the smaller one counts.
    const Vec2 stretch = screen::size() / kDesignSize;
    return std::min(stretch.x, stretch.y);
}

Box Box::screen() {
    return ofCamera({0, 0, 1, 1});
}

Box Box::ofCamera(const Rect& viewport) {
    // Only the viewport's size matters, since the box starts at the camera's own corner.
    const Vec2 size = glm::roundEven(viewport.size() * screen::size());
    return {{0, 0, size.x, size.y}, size};
}

Box Box::stretched(float x, float y, float width, float height) {
    return screen().part(x / kDesignSize.x, y / kDesignSize.y, width / kDesignSize.x, height / kDesignSize.y);
}

Box Box::around(Vec2 centre, Vec2 size) {
    return stretched(centre.x, centre.y, 0, 0).centred(size);
}

Box Box::part(float x, float y, float width, float height) const {
    return {{pixels.x + x * pixels.width, pixels.y + y * pixels.height, width * pixels.width, height * pixels.height},
            frame};
}

Box Box::place(Align where, Vec2 size, Vec2 offset) const {
    return placePixels(*this, where, size * pixelsPerUnit()).moved(offset);
}

Box Box::left(float width, float skip) const {
    return place(Align::MiddleLeft, {width, size().y}, {skip, 0});
}

Box Box::right(float width, float skip) const {
    return place(Align::MiddleRight, {width, size().y}, {-skip, 0});
}

Box Box::top(float height, float skip) const {
    return place(Align::UpperCenter, {size().x, height}, {0, -skip});
}

Box Box::bottom(float height, float skip) const {
    return place(Align::LowerCenter, {size().x, height}, {0, skip});
}

Box Box::trimmed(float fromLeft, float fromTop, float fromRight, float fromBottom) const {
    // Placing from the lower left means that the right and top trims only shorten the box, without
    // moving it.
    return place(Align::LowerLeft, size() - Vec2(fromLeft + fromRight, fromTop + fromBottom), {fromLeft, fromBottom});
}

Box Box::moved(Vec2 offset) const {
    const Vec2 corner = pixels.min() + offset * pixelsPerUnit();
    return {{corner.x, corner.y, pixels.width, pixels.height}, frame};
}

Box Box::column(int index, int count, float gap) const {
    // The extra gap makes up for the one that the last column lacks: three columns in 320 units
    // with gaps of 10 are 100 wide and start at 0, 110 and 220.
    const float pitch = (size().x + gap) / static_cast<float>(count);
    return left(pitch - gap, pitch * static_cast<float>(index));
}

Box Box::row(int index, int count, float gap) const {
    const float pitch = (size().y + gap) / static_cast<float>(count);
    return top(pitch - gap, pitch * static_cast<float>(index));
}

Box Box::fit(float aspect, Align where) const {
    // A ratio of 1.5 in 200 by 100 pixels gives 150 by 100. These are pixels already, so place
    // would scale them twice.
    return placePixels(*this, where, Vec2(aspect, 1) * std::min(pixels.height, pixels.width / aspect));
}

Box Box::cover(float aspect) const {
    return placePixels(*this, Align::MiddleCenter, Vec2(aspect, 1) * std::max(pixels.height, pixels.width / aspect));
}

Vec2 Box::point(Align where) const {
    return pixels.min() + pixels.size() * fractionOf(where);
}

Box Box::snapped() const {
    const Vec2 corner = glm::round(pixels.min());
    // At least one pixel remains, so that a thin line does not vanish.
    const Vec2 whole = glm::max(glm::round(pixels.size()), Vec2(1));
    return {{corner.x, corner.y, whole.x, whole.y}, frame};
}

}  // namespace tennis
