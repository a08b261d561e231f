/*
 * Keeps a figure's meshes, colours and expression in step with what its slots show. Callers may
 * switch slots and textures directly; each late update, and wear() at once, ends in refit(), which
 * sums up the state in a Fitting and loads new cuts only when that differs from the last one.
 * Textures and expression are renewed on every pass, because a change of texture alone need not
 * change the Fitting. show() renews just the expression, and relies on an earlier refit.
 */
#include "content/figures/athlete.h"

#include <algorithm>

#include "content/figures/athlete_materials.h"
#include "content/figures/likeness.h"
#include "core/game_data.h"
#include "core/store.h"
#include "engine/base/clock.h"

namespace tennis {
namespace {

constexpr float kFigureHeight = 2.1f;
constexpr float kCloseShareOfView = 0.4f;
constexpr float kFarShareOfView = 0.16f;
constexpr double kBlinkEverySeconds = 3.7;
constexpr double kBlinkSeconds = 0.12;
// The brows and stubble painted on a face are a shade darker than the hair on the head.
constexpr float kPaintedHair = 0.86f;

bool isShown(const MeshRenderer& part) {
    return part.object().activeSelf();
}

}  // namespace

Object& Athlete::part(std::string_view name) const {
    return *Handle<Object>(object().findChild(definition_.partPrefix + std::string(name)));
}

// Expects at least one index per slot, in slot order. A hidden slot keeps the texture it last had.
void Athlete::wear(std::span<const int> outfit) {
    for (int index = 0; index < std::ssize(slots_); ++index) {
        const bool worn = outfit[index] != Store::NOT;
        slots_[index]->object().setActive(worn);
        if (!worn) continue;
        slots_[index]->material->mainTexture =
            loadTexture(wardrobe::texturesOfSlot(definition_.sex, index)[outfit[index]]);
    }
    refit();
}

void Athlete::show(Expression shown) {
    expression = shown;
    showExpression();
}

void Athlete::onLateUpdate() {
    refit();
}

void Athlete::refit() {
    // fitted_ starts empty and so differs from any Fitting, which makes the first call cut the
    // parts.
    if (const Fitting fitting = currentFitting(); fitting != fitted_) {
        cutParts(fitting);
        fitted_ = fitting;
    }
    shareTextures();
    sizeTextures();
    showExpression();
}

// A texture from outside the catalogue is worn in the cut of the catalogue's first.
int Athlete::wornIndex(int man, int girl) const {
    const TexturePtr& texture = slot(man, girl).material->mainTexture;
    const auto paths = wardrobe::texturesOfSlot(definition_.sex, isMale() ? man : girl);
    const auto found = texture ? std::ranges::find(paths, texture->name()) : paths.end();
    return found == paths.end() ? 0 : static_cast<int>(found - paths.begin());
}

int Athlete::character() const {
    switch (definition_.wearer) {
        case Wearer::Player: return GameData::chooseWhichPlayer;
        case Wearer::Opponent: return GameData::AInumber;
        case Wearer::Sitter: break;
    }
    return sitter;
}

Athlete::Fitting Athlete::currentFitting() {
    // The clamp keeps the character within the roster, which likenessOf indexes without a check of
    // its own.
    Fitting fitting{
        .detail = currentDetail(), .braid = -1, .character = std::clamp(character(), 0, GlobalDefine::AI_NUMBER - 1)};
    if (isShown(slot(boy_slot::kScarf, girl_slot::kScarf))) fitting.hairFit = HairFit::UnderScarf;
    // Comes after the scarf, so the cap decides the hair if both are shown.
    if (isShown(slot(boy_slot::kCap, girl_slot::kCap))) fitting.hairFit = HairFit::UnderCap;
    if (isMale()) {
        fitting.top = isShown(*slots_[boy_slot::kCollar]) ? Top::Polo : Top::Vest;
    } else {
        fitting.top = wardrobe::girlTop(wornIndex(boy_slot::kClothes, girl_slot::kClothes));
        // The braid's number is part of the Fitting because it picks the hairstyle, so a new braid
        // texture alone can cause a recut.
        if (isShown(*slots_[girl_slot::kBraid])) fitting.braid = wornIndex(boy_slot::kHair1, girl_slot::kBraid);
    }
    return fitting;
}

Detail Athlete::currentDetail() {
    if (definition_.detail != Detail::Match) return definition_.detail;
    // Looked up once and kept; while there is no camera the figure stays at Match and tries again
    // on the next pass.
    if (!camera_) camera_ = Camera::main();
    if (!camera_) return Detail::Match;
    const float distance = glm::distance(camera_->object().position(), object().position() + Vec3(0, 1, 0));
    // The height in view at that distance: at 10 m and 60 degrees, 2 * 10 * tan(30) is about 11.5
    // m, of which the figure's 2.1 m fills 0.18. That lies between the far and the close share, so
    // the detail is Match.
    const float viewHeight = 2 * distance * std::tan(glm::radians(camera_->fieldOfView) / 2);
    if (kFigureHeight > kCloseShareOfView * viewHeight) return Detail::Close;
    return kFigureHeight < kFarShareOfView * viewHeight ? Detail::Far : Detail::Match;
}

MeshPtr Athlete::loadCut(const Fitting& fitting, std::string_view cut) const {
    return loadMesh(wardrobe::meshPath(definition_.sex, fitting.detail, cut));
}

void Athlete::cutParts(const Fitting& fitting) {
    slot(boy_slot::kSkin, girl_slot::kSkin).mesh = loadCut(fitting, wardrobe::skinCut(fitting.top));
    slot(boy_slot::kClothes, girl_slot::kClothes).mesh = loadCut(fitting, wardrobe::clothesCut(fitting.top));
    slot(boy_slot::kCap, girl_slot::kCap).mesh = loadCut(fitting, "Cap");
    slot(boy_slot::kScarf, girl_slot::kScarf).mesh = loadCut(fitting, "Scarf");
    slot(boy_slot::kRacket, girl_slot::kRacket).mesh = loadCut(fitting, "Racket");
    strings_->mesh = loadCut(fitting, "Strings");

    MeshRenderer& face = slot(boy_slot::kFace, girl_slot::kFace);
    face.mesh = loadCut(fitting, wardrobe::faceCut(likenessOf(definition_.sex, fitting.character).faceShape));
    setShadedByCap(*face.material, fitting.hairFit == HairFit::UnderCap);
    colourSkinAndHair(fitting);

    if (isMale()) {
        cutManParts(fitting);
    } else {
        cutGirlParts(fitting);
    }
}

void Athlete::cutManParts(const Fitting& fitting) {
    slots_[boy_slot::kSleeve]->mesh = loadCut(fitting, "Sleeves");
    slots_[boy_slot::kCollar]->mesh = loadCut(fitting, "Collar");
    plainNeck_->mesh = loadCut(fitting, "Neckband");
    // This is no dress slot, so wear() does not switch it; it has to follow the collar here.
    plainNeck_->setEnabled(fitting.top == Top::Vest);
    for (const int slot : {boy_slot::kHair1, boy_slot::kHair2, boy_slot::kHair3}) {
        // A slot's distance from Hair1 is its piece number, 0 to 2, so the three slots must stay
        // consecutive.
        cutHair(*slots_[slot], slot - boy_slot::kHair1, fitting);
    }
}

void Athlete::cutGirlParts(const Fitting& fitting) {
    shortHair_->setEnabled(fitting.braid < 0);
    shortHair_->mesh = loadCut(fitting, wardrobe::hairCut(Hairstyle::Bob, fitting.hairFit));
    // Without a braid the number is -1, which becomes piece 0, so the hidden part still gets a
    // regular cut.
    cutHair(*slots_[girl_slot::kBraid], std::max(fitting.braid, 0), fitting);
}

void Athlete::cutHair(MeshRenderer& hair, int piece, const Fitting& fitting) {
    // The likeness turns the styles round the pieces: for a man of hairdo 2, piece 1 gives (1 + 2)
    // % 3 = 0, the Quiff.
    const Hairstyle style = hairstyleOf(definition_.sex, piece, likenessOf(definition_.sex, fitting.character));
    hair.mesh = loadCut(fitting, wardrobe::hairCut(style, fitting.hairFit));
}

// Faces, arms and legs are painted in a few tones, and hair in a few dyes; the likeness gives each character their own.
void Athlete::colourSkinAndHair(const Fitting& fitting) {
    const Likeness& likeness = likenessOf(definition_.sex, fitting.character);
    for (MeshRenderer* skin : {&slot(boy_slot::kSkin, girl_slot::kSkin), &slot(boy_slot::kFace, girl_slot::kFace)}) {
        skin->material->color = Color(likeness.complexion, 1);
    }
    setUndercoat(*slot(boy_slot::kFace, girl_slot::kFace).material, Color(Vec3(likeness.hair) * kPaintedHair, 1));
    const auto hair = isMale()
                          ? std::vector{slots_[boy_slot::kHair1], slots_[boy_slot::kHair2], slots_[boy_slot::kHair3]}
                          : std::vector{slots_[girl_slot::kBraid], shortHair_};
    for (const Handle<MeshRenderer>& piece : hair) {
        setUndercoat(*piece->material, likeness.hair);
    }
}

void Athlete::shareTextures() {
    // Copied on each refit, so that a racket or kit changed directly also reaches the parts that
    // borrow its texture.
    strings_->material->mainTexture = slot(boy_slot::kRacket, girl_slot::kRacket).material->mainTexture;
    if (!isMale()) return;
    for (const auto& piece : {slots_[boy_slot::kSleeve], slots_[boy_slot::kCollar], plainNeck_}) {
        piece->material->mainTexture = slots_[boy_slot::kClothes]->material->mainTexture;
    }
}

// Faces, kits and headwear are drawn for the store's close-ups. Even the walk-on shows no more than half of that.
void Athlete::sizeTextures() {
    for (const MeshRenderer* part :
         {&slot(boy_slot::kFace, girl_slot::kFace), &slot(boy_slot::kClothes, girl_slot::kClothes),
          &slot(boy_slot::kCap, girl_slot::kCap), &slot(boy_slot::kScarf, girl_slot::kScarf)}) {
        // Goes by the definition, so a Match figure that the camera brings Close still gets 2.
        if (const TexturePtr& texture = part->material->mainTexture)
            texture->shrinkFactor = definition_.detail == Detail::Match ? 2 : 1;
    }
}

void Athlete::showExpression() {
    // Two players who blinked in step would look like one.
    const double phase = std::fmod(clocks::realTime() + 0.6 * fitted_->character, kBlinkEverySeconds);
    // The eyes are shut from 3.58 s to the end of each 3.7 s cycle. Only a Focused face blinks,
    // and `expression` itself is left as it is.
    const bool blinks = expression == Expression::Focused && phase > kBlinkEverySeconds - kBlinkSeconds;
    setExpression(*slot(boy_slot::kFace, girl_slot::kFace).material, blinks ? Expression::Blinking : expression);
}

}  // namespace tennis
