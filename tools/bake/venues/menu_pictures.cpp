/*
 * Photographs a venue's scenery from fixed viewpoints for the menus. Both pictures go through
 * photograph; one is then shrunk to smooth its edges, the other blurred, tinted navy and darkened
 * towards its rim.
 */
#include "bake/venues/menu_pictures.h"

#include "bake/venues/raster.h"
#include "bake/venues/venue_style.h"
#include "content/scenery/scenery.h"

namespace tennis::bake {
namespace {

struct View {
    Vec3 eye;
    Vec3 target;
    float fieldOfView;
};

Image photograph(Studio& studio, const Venue& venue, int color, const View& view, glm::ivec2 size) {
    return studio.shoot(size, [&](Object& root, Camera& camera) {
        addScenery(root, venue, color);
        camera.object().localPosition = view.eye;
        camera.object().localRotation = lookRotation(view.target - view.eye);
        camera.fieldOfView = view.fieldOfView;
    });
}

}  // namespace

Image courtPicture(Studio& studio, const Venue& venue, int color) {
    constexpr glm::ivec2 kSize{480, 300};
    constexpr int kOversampling = 3;
    constexpr View kView{.eye = {8.6f, 7.2f, 34}, .target = {-0.6f, 2.6f, 13}, .fieldOfView = 52};
    // Shot at 1440 by 900, then shrunk threefold to 480 by 300.
    return photograph(studio, venue, color, kView, kSize * kOversampling).shrunk(kOversampling);
}

Image menuBackdrop(Studio& studio) {
    constexpr glm::ivec2 kSize{1280, 720};
    constexpr View kView{.eye = {7.4f, 3.4f, 29.5f}, .target = {-1, 4.2f, 8}, .fieldOfView = 48};
    constexpr Color kNavy = rgb(0x10275a);
    const Image sharp = photograph(studio, kMetro, 0, kView, kSize);
    // A raster holds one channel, so red, green and blue are blurred apart; alpha is dropped and
    // set to 1 below.
    const std::array channels{Raster(sharp, 0).blur(4), Raster(sharp, 1).blur(4), Raster(sharp, 2).blur(4)};
    return paintImage(kSize, [&](int x, int y) {
        const Vec3 soft(channels[0].at(x, y), channels[1].at(x, y), channels[2].at(x, y));
        // Measured in fractions of the picture, so the vignette is an ellipse; the corners, 0.71
        // from the middle, keep about 0.61 of their brightness.
        const float fromMiddle = glm::length(Vec2(x, y) / Vec2(kSize) - 0.5f);
        const float vignette = 1 - 0.4f * glm::smoothstep(0.25f, 0.75f, fromMiddle);
        return Color(glm::mix(soft, Vec3(kNavy), 0.45f) * vignette, 1);
    });
}

}  // namespace tennis::bake
