#pragma once

#include "content/figures/wardrobe.h"

namespace tennis {

// The person in the outfit: what sets one character apart from another who wears the same kit, face and hair pieces.
struct Likeness {
    Color hair;       // the hair's own colour under any dye; brows, stubble and a shaven scalp share it
    Vec3 complexion;  // multiplies the colour of the skin
    int faceShape;    // which of the sex's face cuts
    int hairdo;       // how far the sex's hairstyles are turned round its hair pieces
};

const Likeness& likenessOf(Sex sex, int character);

// The style in which a character wears a hair piece: a man's slot 0 to 2 from Hair1, or a woman's braid.
Hairstyle hairstyleOf(Sex sex, int piece, const Likeness& likeness);

}  // namespace tennis
