/*
 * Dresses a root object as a venue, with its light, the court, the stands and the crowd. Apart
 * from the crowd's sectors, a piece's name serves both as the name of its child object and as the
 * key to its mesh in the venue's assets, and often to its texture too. What is drawn over what is
 * settled by the render queues and not by the order in which pieces are added.
 */
#include "content/scenery/scenery.h"

#include "content/scenery/scenery_shaders.h"
#include "engine/render/renderers.h"

namespace tennis {
namespace {

namespace shaders = scenery_shaders;

constexpr int kSkyQueue = kOpaqueQueue + 100;  // last of the solid things, which hide most of it
// Higher queues are drawn later, so the paint follows the floor, the crowd follows the paint, and
// the trim comes directly after the crowd.
constexpr int kPaintQueue = kOpaqueQueue + 200;
constexpr int kCrowdQueue = kOpaqueQueue + 300;
constexpr int kTrimQueue = kCrowdQueue + 1;

class SceneryBuilder {
public:
    // Both arguments are kept by reference, so the builder must not outlive them.
    SceneryBuilder(Object& root, const Venue& venue) : root_(root), venue_(venue) {}

    void addCourt(int color) {
        addGround("Infield", venue_.infieldTexture(color));
        addGround("Outfield", venue_.outfieldTexture(color));
        add("Lines", blended(shaders::band(), kPaintQueue));
        add("Title", {.mainTexture = texture("Title"), .renderQueue = kPaintQueue, .blended = true});
        // One queue before the tape, so that the tape is drawn over the netting.
        add("Net", blended(shaders::netting(), kTransparentQueue - 1));
        add("NetTape", blended(shaders::band(), kTransparentQueue));
        for (const std::string_view prop : kCourtsideProps) {
            add(prop, {.shader = shaders::solid()}).add<Figure>();
        }
    }

    void addStands() {
        add("Structure", {.shader = shaders::solid(), .twoSided = true});
        add("Terraces", {.shader = shaders::terrace()});
        add("Trim", blended(shaders::band(), kTrimQueue));
        for (const std::string_view sign : {"Sponsors", "Ribbon", "Boards"}) {
            add(sign, {.shader = shaders::sign(), .mainTexture = texture(sign), .tiled = true});
        }
        add("Sky", {.mainTexture = withoutMips(texture("Sky")), .renderQueue = kSkyQueue});
    }

    void addCrowd() {
        Material material = blended(shaders::crowd(), kCrowdQueue);
        material.mainTexture = texture("Crowd");
        // From the court and the walk-on's cameras, hard edges and fewer colours look the same on people this small,
        // and the match's largest picture takes half the memory.
        if (material.mainTexture) material.mainTexture->cutOut = true;
        material.secondTexture = texture(kCrowdOutline);
        Object& crowd = root_.addChild("Crowd");
        for (int tier = 0; tier < venue_.tierCount; ++tier) {
            for (int sector = 0; sector < kCrowdSectorCount; ++sector) {
                // Each sector has a mesh of its own but the same look. The material is copied for
                // each call, so two tiers give twice `kCrowdSectorCount` renderers; with no tiers
                // the group stays empty.
                show(crowd.addChild("Sector"), venue_.crowdPath(tier, sector), material);
            }
        }
    }

private:
    static Material blended(ShaderPtr shader, int queue) {
        return {.shader = std::move(shader), .renderQueue = queue, .blended = true, .twoSided = true};
    }

    static TexturePtr withoutMips(TexturePtr texture) {
        // A null texture is passed on as it is.
        if (texture) texture->mipmapped = false;
        return texture;
    }

    // The light baked into the floor changes gently from texel to texel.
    static TexturePtr lightMap(TexturePtr texture) {
        // The flags are set on the loaded texture itself and not on a copy. Infield and outfield
        // both ask for the same `GroundMap`, so they have to agree on them.
        if (texture) texture->smooth = true;
        return withoutMips(std::move(texture));
    }

    static Object& show(Object& object, std::string_view meshPath, Material material) {
        auto& renderer = object.add<MeshRenderer>();
        renderer.mesh = loadMesh(meshPath);
        renderer.material = makeMaterial(std::move(material));
        return object;
    }

    TexturePtr texture(std::string_view piece) const { return loadTexture(venue_.assetPath(piece)); }

    Object& add(std::string_view piece, Material material) {
        return show(root_.addChild(std::string(piece)), venue_.assetPath(piece), std::move(material));
    }

    void addGround(std::string_view piece, std::string_view grain) {
        add(piece, {.shader = shaders::ground(),
                    .mainTexture = loadTexture(grain),
                    .secondTexture = lightMap(texture("GroundMap")),
                    .tiled = true});
    }

    Object& root_;
    const Venue& venue_;
};

}  // namespace

void addScenery(Object& root, const Venue& venue, int color) {
    venue.light.applyTo(root.add<Lighting>());
    SceneryBuilder builder(root, venue);
    builder.addCourt(color);
    builder.addStands();
    builder.addCrowd();
}

}  // namespace tennis
