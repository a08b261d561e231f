// Builds the athletes' meshes and every texture that dresses them, and then photographs them for the menus.

#include "bake/athletes/complexions.h"
#include "bake/athletes/figure_meshes.h"
#include "bake/athletes/liveries.h"
#include "bake/athletes/pictures.h"
#include "bake/common/stencil.h"
#include "content/figures/wardrobe.h"
#include "core/store.h"

namespace tennis::bake {
namespace {

// Collects one job per texture and runs them together, as each writes a file of its own.
void bakeTextures(const Folders& folders) {
    Jobs jobs;
    // The place of a path in its list is also the number given to `draw`, so reordering a list
    // changes which picture each path gets. `sex` may be left out, as for caps and rackets.
    const auto plan = [&](std::span<const std::string_view> paths, auto draw, auto... sex) {
        for (int index = 0; index < std::ssize(paths); ++index) {
            jobs.emplace_back(
                [=, &folders] { writePng(draw(folders, sex..., index), folders.output(paths[index], ".png")); });
        }
    };
    plan(Store::faces, faceTexture, Sex::Male);
    plan(Store::girlFace, faceTexture, Sex::Female);
    plan(Store::clothes, kitTexture, Sex::Male);
    plan(Store::girlClothes, kitTexture, Sex::Female);
    plan(Store::armsAndLegs, skinTexture, Sex::Male);
    plan(Store::girlArmsAndLegs, skinTexture, Sex::Female);
    plan(Store::hair, hairTexture, Sex::Male);
    plan(Store::girl_hair, hairTexture, Sex::Female);
    plan(Store::cap, headwearTexture);
    plan(Store::racket, racketTexture);
    inParallel(jobs);
    writePng(drawStencil(folders, "athletes/ball", {}), folders.output(wardrobe::kBallTexture, ".png"));
}

// The pictures come last because they show the finished athletes.
void bakeAthletes(const Folders& folders) {
    bakeFigureMeshes(folders);
    bakeTextures(folders);
    bakePictures(folders);
}

}  // namespace
}  // namespace tennis::bake

int main(int argc, char** argv) {
    return tennis::bake::runBaker(argc, argv, tennis::bake::bakeAthletes);
}
