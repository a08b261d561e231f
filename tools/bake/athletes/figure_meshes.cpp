/*
 * Builds and writes all the figures' meshes in two phases. First a workshop for each sex queues
 * its pieces as jobs, which run side by side and write finished cuts or leave pieces in the
 * workshop's members. When all jobs are done, assemble() joins the stored pieces, writes the
 * results and makes the shadow's mesh from them. No locks are used, because no two jobs store into
 * the same member.
 */
#include "bake/athletes/figure_meshes.h"

#include <algorithm>
#include <vector>

#include "bake/athletes/bottoms.h"
#include "bake/athletes/hair.h"
#include "bake/athletes/headwear.h"
#include "bake/athletes/racket.h"
#include "bake/athletes/skin.h"
#include "bake/athletes/tops.h"
#include "core/store.h"

namespace tennis::bake {
namespace {

// The meshes of one sex. Pieces are built side by side, and those that make up one part are joined afterwards.
class Workshop {
public:
    // head_ is built from anatomy_, so anatomy_ has to stay declared before it.
    Workshop(const Folders& folders, Sex sex) : folders_(folders), sex_(sex), anatomy_(sex), head_(anatomy_) {
        for (const Top top :
             anatomy_.bySex<std::vector<Top>>({Top::Vest, Top::Polo}, {Top::Tank, Top::Tee, Top::Halter})) {
            outfits_.push_back({top});
        }
    }

    // The jobs hold `this`, so the workshop must stay where it is until they have run.
    void planPieces(Jobs& jobs) {
        for (int face = 0; face < std::ssize(wardrobe::texturesOfSlot(sex_, faceSlot())); ++face) {
            jobs.emplace_back([this, face] { buildFace(face); });
        }
        for (Outfit& outfit : outfits_) {
            // The job keeps a reference to an element of outfits_, so the vector must not grow
            // after this point.
            jobs.emplace_back([this, &outfit] { buildOutfit(outfit); });
        }
        using enum Hairstyle;
        for (const Hairstyle style :
             anatomy_.bySex<std::vector<Hairstyle>>({Quiff, Mop, Crop}, {Bob, Plait, Fringe, Ponytail})) {
            jobs.emplace_back([this, style] { buildHair(style); });
        }
        jobs.emplace_back([this] { limbs_ = bareLimbs(anatomy_); });
        jobs.emplace_back([this] { restOfKit_ = restOfKit(anatomy_); });
        jobs.emplace_back([this] { buildAccessories(); });
    }

    // Call this once, after the jobs. The += below changes the stored outfits, so a second call
    // would add limbs and kit twice. The shadow relies on that change: it takes its limbs and
    // shoes from the outfit that was completed here.
    void assemble() {
        for (Outfit& outfit : outfits_) {
            write(wardrobe::skinCut(outfit.top), outfit.skin += limbs_);
            write(wardrobe::clothesCut(outfit.top), outfit.clothes += restOfKit_);
        }
        // One shadow serves every outfit, and is cut from the top with sleeves.
        Outfit& sleeved = *std::ranges::find(outfits_, anatomy_.bySex(Top::Polo, Top::Tee), &Outfit::top);
        MeshData silhouette;
        for (const Levels* piece : {&sleeved.skin, &sleeved.clothes, &firstFace_, &racket_}) {
            silhouette.append((*piece)[Detail::Distant]);
        }
        writeMesh(silhouette, folders_.output(wardrobe::meshPath(sex_, Detail::Distant, "Silhouette"), ".mesh"));
    }

private:
    struct Outfit {
        Top top;
        Levels skin;
        Levels clothes;
    };

    int faceSlot() const { return anatomy_.bySex<int>(boy_slot::kFace, girl_slot::kFace); }

    // Jobs call this at the same time, so each must use a cut name of its own.
    void write(std::string_view cut, const Levels& levels) const {
        for (const Detail detail : kDetails) {
            writeMesh(levels[detail], folders_.output(wardrobe::meshPath(sex_, detail, cut), ".mesh"));
        }
    }

    void buildFace(int face) {
        // Each face has its own head shape, while hair and headwear are built on the plain head_.
        const Levels mesh = Head(anatomy_, faceShape(sex_, face)).mesh();
        write(wardrobe::faceCut(face), mesh);
        // Only the job for face 0 stores its mesh, for the shadow.
        if (face == 0) firstFace_ = mesh;
    }

    void buildOutfit(Outfit& outfit) const {
        const Shirt shirt(anatomy_, outfit.top);
        outfit.clothes = shirt.mesh();
        outfit.skin = bareShoulders(head_, [&](Vec3 point) { return shirt.cover(point); });
        if (outfit.top == Top::Vest) write("Neckband", shirt.neckband());
        if (outfit.top == Top::Polo) write("Collar", shirt.collar());
    }

    void buildHair(Hairstyle style) const {
        const Levels onHead = hairMesh(head_, style);
        const Levels hanging = hangingHair(head_, style);
        for (const HairFit fit : {HairFit::Free, HairFit::UnderScarf, HairFit::UnderCap}) {
            // Hanging hair is added after the fitting, so headwear doesn't press it.
            write(wardrobe::hairCut(style, fit), fitted(onHead, head_, fit) += hanging);
        }
    }

    void buildAccessories() {
        // Kept as well as written, because the shadow needs it.
        racket_ = racketFrame(anatomy_.rig());
        write("Racket", racket_);
        write("Strings", racketStrings(anatomy_.rig()));
        write("Cap", capMesh(head_));
        write("Scarf", scarfMesh(head_));
        if (sex_ == Sex::Male) write("Sleeves", armSleeves(anatomy_));
    }

    const Folders& folders_;
    Sex sex_;
    Anatomy anatomy_;
    Head head_;
    std::vector<Outfit> outfits_;
    Levels limbs_;
    Levels restOfKit_;
    Levels firstFace_;
    Levels racket_;
};

}  // namespace

void bakeFigureMeshes(const Folders& folders) {
    Workshop man(folders, Sex::Male);
    Workshop girl(folders, Sex::Female);
    // One queue serves both sexes, so their pieces run side by side too.
    Jobs jobs;
    man.planPieces(jobs);
    girl.planPieces(jobs);
    inParallel(jobs);
    man.assemble();
    girl.assemble();
    writeMesh(heldBall(), folders.output(wardrobe::kBallMesh, ".mesh"));
}

}  // namespace tennis::bake
