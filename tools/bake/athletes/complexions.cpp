/*
 * Draws the skin, face and hair textures by filling in the blanks of three stencils. The tables
 * hold the colours and opacities for each index, and the helper functions turn them into the text
 * that a stencil expects. Skin and face take their colours from the same tone table, so a face
 * matches the body when its look names the tone that the outfit's skin uses. A face is drawn once
 * per expression and the drawings are stacked into one image.
 */
#include "bake/athletes/complexions.h"

#include <fmt/core.h>

#include "bake/athletes/head.h"
#include "bake/common/stencil.h"

namespace tennis::bake {
namespace {

// Colours are written as 0xRRGGBB.
struct SkinTone {
    std::uint32_t skin;
    std::uint32_t blush;
    std::uint32_t shade;
};

// The position in the table is the skin index, which FaceLook::tone also uses, so reordering the
// tones means changing the looks too.
constexpr std::array<SkinTone, 2> kManTones{{{0x8c5a3c, 0x8f4030, 0x40200f}, {0xdba47e, 0xdc6450, 0x82452c}}};
constexpr std::array<SkinTone, 3> kGirlTones{
    {{0x9a6342, 0xa84436, 0x4a2412}, {0xe8b18e, 0xe86660, 0x925038}, {0xe0ac7c, 0xe46c56, 0x8a5230}}};

// Most rows of the tables below are filled by position, so a field added in the middle would shift
// the values after it.
struct FaceLook {
    int tone;  // the one that every outfit with this face has
    std::uint32_t iris;
    std::uint32_t lips;
    const char* brow;
    Vec2 eyeScale{1};
    float eyeTilt = 0;  // degrees that the outer corner drops
    Vec2 mouthScale{1};
    float scalp = 0.9f;  // this and the rest are opacities
    float stubble = 0;
    float beard = 0;
    float goatee = 0;
    float freckles = 0;
};

// Values left off the end of a row keep their defaults. In the fourth row the numbers after the
// mouth scale are scalp 0.92, no stubble, beard or goatee, and freckles 0.4.
constexpr std::array<FaceLook, 5> kManLooks{{
    {1, 0x5c7f46, 0xc07c64, "straight", {1, 0.96}, 0, {1.04, 0.85}, 0.92, 0.12},
    {0, 0x4a2814, 0x74402f, "raised", {1.02, 0.98}, 0, {1.05, 1.15}, 0.93, 0.16, 0, 0.75},
    {1, 0x66401e, 0xb87460, "heavy", {1, 0.88}, 2, {0.98, 0.85}, 0.9, 0.34},
    {1, 0x3f86c4, 0xc9806c, "raised", {0.98, 1.04}, 1, {0.98, 0.95}, 0.92, 0, 0, 0, 0.4},
    {1, 0x56788a, 0xbc745e, "heavy", {0.96, 0.86}, -1, {1.02, 0.8}, 0.85, 0.2, 0.82},
}};
constexpr std::array<FaceLook, 5> kGirlLooks{{
    {1, 0x3c8ccc, 0xd8666e, "arched", {1.08, 1.16}, -3, {0.96, 0.95}},
    {2, 0x4a2a18, 0xd2585a, "level", {1.08, 0.98}, -7, {0.9, 1}},
    {0, 0x55301a, 0x94403c, "arched", {1.1, 1.15}, -5, {1, 1.2}},
    {.tone = 1,
     .iris = 0x4a9458,
     .lips = 0xd4705e,
     .brow = "level",
     .eyeScale{1.04, 1.2},
     .mouthScale{0.94, 0.85},
     .freckles = 0.55},
    {1, 0x8a5a24, 0xc85460, "arched", {1.1, 1.12}, -5, {0.98, 1.05}},
}};

struct Dye {
    std::uint32_t color;
    float roots;  // opacities
    float tips;
};

// The position in the table is the hair index.
constexpr std::array<Dye, 3> kManDyes{{{0xb88a5c, 0, 0.1}, {0xe8cc88, 0.6, 0.9}, {0xb04a22, 0.6, 0.9}}};
constexpr std::array<Dye, 3> kGirlDyes{{{0xf4d48c, 0, 0.3}, {0xb07c50, 0, 0.1}, {0x5a4a78, 0, 0.22}}};

// The index isn't checked: it has to be 0 or 1 for a man and 0 to 2 for a girl.
const SkinTone& toneOf(Sex sex, int index) {
    return sex == Sex::Male ? kManTones[index] : kGirlTones[index];
}

Blanks toneBlanks(Sex sex, int index) {
    const SkinTone& tone = toneOf(sex, index);
    return {{"skin", svgColor(tone.skin)}, {"blush", svgColor(tone.blush)}, {"shade", svgColor(tone.shade)}};
}

// Width and height with a space between them: {1, 0.96} becomes "1 0.96".
std::string svgScale(Vec2 scale) {
    return fmt::format("{} {}", scale.x, scale.y);
}

// Fills in everything that stays the same from one expression to the next; withExpression() adds
// the rest. The nose width comes from faceShape(), which also shapes the head's mesh, so the drawn
// nose follows the modelled one. The sheen is the skin made 1.3 times brighter and capped at 1,
// which the red of a light tone would otherwise pass.
Blanks faceBlanks(Sex sex, int face) {
    const bool male = sex == Sex::Male;
    const FaceLook& look = (male ? kManLooks : kGirlLooks)[face];
    Blanks blanks = toneBlanks(sex, look.tone);
    blanks.insert({{"iris", svgColor(look.iris)},
                   {"lips", svgColor(look.lips)},
                   {"brow", look.brow},
                   {"eyeScale", svgScale(look.eyeScale)},
                   {"eyeTilt", svgNumber(look.eyeTilt)},
                   {"mouthScale", svgScale(look.mouthScale)},
                   {"scalp", svgNumber(look.scalp)},
                   {"stubble", svgNumber(look.stubble)},
                   {"beard", svgNumber(look.beard)},
                   {"goatee", svgNumber(look.goatee)},
                   {"freckles", svgNumber(look.freckles)},
                   {"noseWidth", svgNumber(faceShape(sex, face).noseWidth * (male ? 1 : 0.8f))},
                   {"sheen", svgColor(glm::min(rgb(toneOf(sex, look.tone).skin) * 1.3f, 1.f))},
                   {"noseDrop", male ? "53" : "50"},
                   {"mouthDrop", male ? "82" : "76"},
                   {"rouge", male ? ".22" : ".36"},
                   {"hairline", male ? "manHairline" : "girlHairline"},
                   {"bearded", svgDisplay(male)},
                   {"lashes", svgDisplay(!male)}});
    return blanks;
}

// Takes the blanks by value, so one set for a face can serve all its expressions. Focused has no
// case of its own: it is what remains when the eyes are open and the mouth is calm.
Blanks withExpression(Blanks blanks, Expression expression) {
    const bool smiling = expression == Expression::Smiling;
    blanks.insert({{"eyesOpen", svgDisplay(expression != Expression::Blinking)},
                   {"eyesShut", svgDisplay(expression == Expression::Blinking)},
                   {"calm", svgDisplay(!smiling)},
                   {"smiling", svgDisplay(smiling)},
                   {"browLift", smiling ? "-2.5" : "0"},
                   {"squint", smiling ? ".88" : "1"}});
    return blanks;
}

}  // namespace

Image skinTexture(const Folders& folders, Sex sex, int skin) {
    return drawStencil(folders, "athletes/skin", toneBlanks(sex, skin));
}

// The order of the loop fixes which row of the image shows which expression: focused on top, then
// blinking, then smiling. Appending the bytes stacks the drawings only because they are equally
// wide; the width is taken from the last one and the heights are added up.
Image faceTexture(const Folders& folders, Sex sex, int face) {
    const Blanks blanks = faceBlanks(sex, face);
    Image rows;
    for (const Expression expression : {Expression::Focused, Expression::Blinking, Expression::Smiling}) {
        const Image row = drawStencil(folders, "athletes/face", withExpression(blanks, expression));
        rows.width = row.width;
        rows.height += row.height;
        rows.bytes.insert(rows.bytes.end(), row.bytes.begin(), row.bytes.end());
    }
    return rows;
}

Image hairTexture(const Folders& folders, Sex sex, int hair) {
    // Roots and tips are separate opacities, so a dye with roots at 0 leaves them undyed and shows
    // only towards the tips.
    const Dye& dye = (sex == Sex::Male ? kManDyes : kGirlDyes)[hair];
    return drawStencil(folders, "athletes/hair",
                       {{"dye", svgColor(dye.color)}, {"roots", svgNumber(dye.roots)}, {"tips", svgNumber(dye.tips)}});
}

}  // namespace tennis::bake
