#pragma once

#include <string>

#include "engine/canvas/layout_rect.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace tennis {

// Something drawn in the layout rectangle of its object. An object carries at most one.
class Graphic : public Component {
public:
    Color color{1};
    bool raycastTarget = true;

    LayoutRect& rect() const;
    virtual void draw(Painter& painter) const = 0;

protected:
    Rect painterRect() const;
};

// A stretched picture or, without one, a plain rounded rectangle.
class CanvasImage : public Graphic {
public:
    TexturePtr texture;
    float cornerRadius = 0;  // canvas units

    void draw(Painter& painter) const override;
};

// Text that is never wrapped or clipped, however small its rectangle.
class CanvasText : public Graphic {
public:
    std::string text;
    FontPtr font;
    float fontSize = 16;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;

    void draw(Painter& painter) const override;
};

}  // namespace tennis
