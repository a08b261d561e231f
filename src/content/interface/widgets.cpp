/*
 * Turns boxes into interface objects: each widget becomes a child object pinned at a viewport
 * position, with a depth and a picture or text. `pin` and `takeDepth` lie under all of them, so
 * the order in which a screen adds its widgets decides what covers what. Panels and buttons show a
 * plate painted for their exact pixel size, and a button then gets its hit logic, its pressed look
 * and its caption and icon.
 */
#include "content/interface/widgets.h"

#include <algorithm>

#include "content/interface/plate.h"
#include "content/interface/widget_effects.h"
#include "core/global_define.h"
#include "ui_toolkit/font_select.h"
#include "ui_toolkit/gui_layer.h"
#include "ui_toolkit/gui_testure_scale.h"
#include "ui_toolkit/screen_dim.h"

namespace tennis {
namespace {

constexpr float kDepthStep = 0.005f;
constexpr float kListCameraDepth = 5;
constexpr int kSmallestLegiblePixels = 9;
constexpr float kIconGap = 8;

// Hands out the depths of the widgets below its object.
struct DrawOrder : Component {
    float depth = theme::kScreenDepth;
};

// Takes the next depth from the nearest `DrawOrder` up the tree, so a group given its own by
// `setDepth` counts apart from the rest of the screen. If there is none, the topmost object gets
// one. The step is added before the value is returned, so the first widget lies at `kScreenDepth`
// + 0.005.
float takeDepth(Object& parent) {
    DrawOrder* order = parent.getInParents<DrawOrder>();
    if (!order) {
        Object* root = &parent;
        while (root->parent()) {
            root = root->parent();
        }
        order = &root->add<DrawOrder>();
    }
    return order->depth += kDepthStep;
}

// Widgets have no scale, so the child of one cannot leave its position and is moved by a pixel offset instead.
struct Pinned {
    Object& object;
    Vec2 offset;
};

// Places a new object at `pixel` of the frame. Under a group this becomes a position relative to
// the parent. Under a widget the position stays 0 and the distance comes back in pixels: a parent
// at 0.10 and a child at pixel 130 of 1000 give an offset of 30.
Pinned pin(Object& parent, std::string name, Vec2 pixel, Vec2 frame) {
    Object& object = parent.addChild(std::move(name));
    const Vec2 fromParent = pixel / frame - Vec2(parent.position());
    // A zero scale is the mark by which a widget is told from a group, so a group scaled to 0
    // would have its children placed as if it were a widget.
    const bool insideWidget = parent.scale().x == 0;
    object.localScale = Vec3(0);
    object.localPosition = Vec3(insideWidget ? Vec2(0) : fromParent, takeDepth(parent));
    return {object, insideWidget ? glm::round(fromParent * frame) : Vec2(0)};
}

// Leaves the inset in design units, for a GUITestureScale or a button to turn back into pixels.
GUITexture& addItem(Object& parent, std::string name, const Box& box, float marginPixels = 0) {
    const Box whole = box.snapped();
    const auto [object, offset] = pin(parent, std::move(name), whole.pixels.min(), whole.frame);
    GlobalDefine::Init();
    // The margin widens the item on every side: a box of 100 pixels with a margin of 6 starts 6
    // pixels early and measures 112.
    const Vec2 corner = (offset - marginPixels) / GlobalDefine::screenScale;
    const Vec2 size = (whole.pixels.size() + 2 * marginPixels) / GlobalDefine::screenScale;
    auto& item = object.add<GUITexture>();
    item.m_PixelInset = {corner.x, corner.y, size.x, size.y};
    item.m_Color = GUITexture::kNeutralTint;
    return item;
}

GUITexture& addPlate(Object& parent, std::string name, const Box& box, const Surface& surface) {
    const Plate plate = paintPlate(surface, box.snapped().pixels.size());
    GUITexture& item = addItem(parent, std::move(name), box, static_cast<float>(plate.margin));
    item.m_texture = plate.texture;
    item.m_Border = {.left = plate.endWidth, .right = plate.endWidth};
    return item;
}

Surface withoutShadow(Surface surface) {
    surface.shadow = 0;
    return surface;
}

// Shrinks text that is wider than its box in proportion, rounding down: 20 pixel type that needs
// 100 pixels in a box of 80 becomes 16. An excess of one pixel is let through, and a shrunk size
// never falls below 1. A label created empty keeps the wanted size, as only the text given here is
// measured.
int fittingPixelSize(const LabelDef& def, float widthPixels) {
    const int wanted = roundHalfEven(def.size * pixelsPerUnit());
    if (def.text.empty() || widthPixels <= 0) return wanted;
    const float needed = measureText(def.text, {.font = loadFont(def.font, wanted), .richText = true}).x;
    if (needed <= widthPixels + 1) return wanted;
    return std::max(1, static_cast<int>(static_cast<float>(wanted) * widthPixels / needed));
}

GUIText& addText(Object& parent, std::string name, const Box& box, const LabelDef& def) {
    const auto [object, offset] = pin(parent, std::move(name), glm::round(box.point(def.align)), box.frame);
    const int pixelSize = fittingPixelSize(def, box.pixels.width);
    auto& label = object.add<GUIText>();
    label.m_Text = def.text;
    label.m_Font = loadFont(def.font, pixelSize);
    label.m_Color = def.color;
    label.m_Anchor = def.align;
    label.m_PixelOffset = offset;
    return label;
}

// Type follows the screen down to the two smallest size steps, where it stops short of becoming unreadable.
void keepLegible(GUIText& label) {
    const FontPtr exact = label.m_Font;
    // An exact size of 7 gives the first two steps 9 and leaves the other three at 7; from 9
    // upwards all five are the same.
    const FontPtr legible = loadFont(exact->face, std::max(exact->pixelSize, kSmallestLegiblePixels));
    auto& select = label.object().add<FontSelect>();
    select.fonts = {legible, legible, exact, exact, exact};
}

MyButton& makeButton(GUITexture& face) {
    auto& button = face.object().add<MyButton>();
    button.button_actived_type = MyButton::ButtonActiveType::NONE;
    return button;
}

void addButtonContent(Object& button, const Box& box, const ButtonDef& def) {
    const float height = box.size().y;
    // An icon alone is inset by 24% of the shorter side: a button of 50 by 42 leaves about 30 by
    // 22, of which `addIcon` takes the largest square.
    if (def.caption.empty()) {
        if (!def.icon.empty())
            addIcon(button, def.icon, box.inset(std::min(height, box.size().x) * 0.24f), def.style.ink);
        return;
    }
    LabelDef caption{.text = def.caption,
                     .size = def.textSize > 0 ? def.textSize : std::min(height * 0.42f, 24.0f),
                     .font = def.style.font,
                     .color = def.style.ink};
    const float iconSide = def.icon.empty() ? 0 : caption.size * 1.15f;
    const float iconRoom = def.icon.empty() ? 0 : iconSide + kIconGap;
    const Box captionBox = box.inset(8 + def.style.face.slant / 2, 0).trimmed(iconRoom, 0, 0, 0);
    const GUIText& label = addLabel(button, "caption", captionBox, caption);
    if (def.icon.empty()) return;
    // Measured with the label's own font, which may have been shrunk to fit, so that the icon
    // stays next to the text as drawn. A caption 80 wide with an icon of 20 puts the icon's centre
    // 58 left of the middle, which leaves the gap of 8 between them.
    const float captionWidth = measureText(def.caption, {.font = label.m_Font}).x / pixelsPerUnit();
    addIcon(button, def.icon, captionBox.centred(Vec2(iconSide), {-(captionWidth + iconSide) / 2 - kIconGap, 0}),
            def.style.ink);
}

}  // namespace

Object& addGroup(Object& parent, std::string name) {
    return parent.addChild(std::move(name));
}

void setDepth(Object& group, float depth) {
    // Only the group itself is searched, since changing a counter further up would also move later
    // widgets outside the group.
    DrawOrder* order = group.get<DrawOrder>();
    (order ? *order : group.add<DrawOrder>()).depth = depth;
}

Camera& addInterfaceCamera(Object& holder, int layer, float depth, const Rect& viewport) {
    auto& camera = holder.add<Camera>();
    camera.cullingMask = 1u << layer;
    camera.depth = depth;
    camera.viewport = viewport;
    // Clearing the colour as well would wipe out what the cameras of lower depth have drawn.
    camera.clear = Camera::Clear::DepthOnly;
    holder.add<GUILayer>();
    return camera;
}

Camera& addListCamera(Object& parent, const Rect& viewport) {
    return addInterfaceCamera(parent.addChild("ListCamera"), theme::kListLayer, kListCameraDepth, viewport);
}

TexturePtr icon(std::string_view name) {
    return loadTexture("UI/Common/" + std::string(name));
}

GUITexture& addPicture(Object& parent, std::string name, const Box& box, TexturePtr texture, Color tint) {
    GUITexture& picture = addItem(parent, std::move(name), box);
    picture.m_texture = std::move(texture);
    picture.m_Color = tint * GUITexture::kNeutralTint;
    picture.object().add<GUITestureScale>();
    return picture;
}

GUITexture& addIcon(Object& parent, std::string_view name, const Box& box, Color tint) {
    return addPicture(parent, std::string(name), box.fit(1), icon(name), tint);
}

GUITexture& addPanel(Object& parent, std::string name, const Box& box, const Surface& surface) {
    GUITexture& panel = addPlate(parent, std::move(name), box, surface);
    panel.object().add<GUITestureScale>();
    return panel;
}

GUITexture& addScreenDim(Object& parent, std::string name, Color colour) {
    GUITexture& dim = addPanel(parent, std::move(name), Box::screen(), theme::flat(colour));
    dim.object().add<ScreenDim>().colour = colour;
    return dim;
}

TexturePtr faceTexture(const Box& box, Surface surface) {
    // Without a shadow the plate is painted like the face that `addButton` makes, so the texture
    // can be swapped while the item's inset stays as it is.
    return paintPlate(withoutShadow(surface), box.snapped().pixels.size()).texture;
}

GUIText& addLabel(Object& parent, std::string name, const Box& box, const LabelDef& def) {
    GUIText& label = addText(parent, std::move(name), box, def);
    if (def.shadow) {
        GUIText& shadow = addText(label.object(), "shadow", box.moved({0, -std::max(1.0f, def.size / 16)}), def);
        shadow.m_Color = theme::kInk;
        shadow.object().add<TextShadow>().caster = label;
        // The shadow is a child of the label, so it is created second and takes the higher depth;
        // the swap puts it underneath.
        std::swap(shadow.object().localPosition.z, label.object().localPosition.z);
    } else {
        keepLegible(label);
    }
    return label;
}

MyButton& addButton(Object& parent, std::string name, const Box& box, const ButtonDef& def) {
    const Surface& surface = def.style.face;
    GUITexture& face = addPlate(parent, std::move(name), box, withoutShadow(surface));
    if (surface.shadow > 0) {
        // Apart from the face, so that the face covers exactly what can be hit.
        const Surface shadowAlone{.radius = surface.radius, .slant = surface.slant, .shadow = surface.shadow};
        Object& shadow = addPanel(face.object(), "shadow", box, shadowAlone).object();
        // Created after the face, the shadow would cover it without this exchange of depths.
        std::swap(shadow.localPosition.z, face.object().localPosition.z);
    }
    MyButton& button = makeButton(face);
    face.object().add<ButtonLook>().dimsWhenDisabled = def.looksDisabled;
    addButtonContent(face.object(), box, def);
    return button;
}

MyButton& addHitArea(Object& parent, std::string name, const Box& box) {
    return makeButton(addItem(parent, std::move(name), box));
}

Choice addChoice(Object& parent, std::string name, const Box& box, ButtonDef def) {
    // Of the face handed in only the radius is used; both faces of the choice share it, so that
    // their textures are interchangeable.
    const Surface plain = theme::kDark.rounded(def.style.face.radius);
    Surface chosen = theme::kBlue.rounded(plain.radius);
    chosen.rim = theme::kBallYellow;
    chosen.rimWidth = 2.5f;
    def.style.face = plain;
    MyButton& button = addButton(parent, std::move(name), box, def);
    return {button, button.object().require<GUITexture>(), {faceTexture(box, plain), faceTexture(box, chosen)}};
}

}  // namespace tennis
