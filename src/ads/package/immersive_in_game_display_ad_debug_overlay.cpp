/*
 * Polls an advert's SDK inspector on a timer and paints the verdicts as a scrollable list of
 * coloured lines. A poll empties m_Lines, locates the advert, picks or adds an inspector and
 * appends its results; a step that finds nothing leaves a red line saying so. Painting and
 * dragging both take their geometry from layOut, which puts freshly built header lines before the
 * stored ones, so the header stays current between polls.
 */
#include "ads/package/immersive_in_game_display_ad_debug_overlay.h"

#include <algorithm>
#include <cctype>

#include "ads/package/immersive_in_game_ad_mgr.h"
#include "engine/base/clock.h"
#include "engine/base/device.h"
#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

using DebugOverlay = ImmersiveInGameDisplayAdDebugOverlay;

constexpr float kShortestPollSeconds = 0.25f;
constexpr int kDepthAboveCanvases = -900;
constexpr Color kBoxColor{0, 0, 0, 0.72f};

// Pixels.
constexpr float kNarrowestBox = 320;
constexpr float kBoxInset = 12;
constexpr float kScrollBarWidth = 22;
constexpr float kLineGap = 8;
constexpr float kExtraPerStoredLine = 10;
constexpr float kPadding = 4;
constexpr float kBottomPadding = 6;

// A direct child that is an advert wins over deeper ones; only then is each subtree searched,
// depth first.
Object* findAdBelow(const Object& parent) {
    const auto& children = parent.children();
    if (const auto found = std::ranges::find_if(children, isAdObject); found != children.end()) return *found;
    for (const Object* child : children) {
        if (Object* found = findAdBelow(*child)) return found;
    }
    // With no advert found, an only child stands in for it. The recursion runs first, so in a
    // chain of only children the deepest one is returned.
    return children.size() == 1 ? children.front() : nullptr;
}

std::string detailsOf(const AdCheckResult& result) {
    return " | " + result.status + (result.message.empty() ? "" : " | " + result.message);
}

// Compares the whole word, ignoring case, so "CLICKABLE" matches and "not clickable" does not.
// Only the status is lowered, which means the literal must stay in lower case. The unsigned char
// parameter keeps std::tolower defined for bytes above 127.
bool saysClickable(std::string_view status) {
    return std::ranges::equal(status, std::string_view("clickable"), {},
                              [](unsigned char letter) { return std::tolower(letter); });
}

std::vector<DebugOverlay::ColoredLine> headerLines() {
    const ImmersiveInGameAdMgr* manager = ImmersiveInGameAdMgr::Instance();
    const bool initialized = ImmersiveInGameAdMgr::isLiveAndInitialized();
    // The manager may not exist yet, and the header must still be drawn then, with "missing" and
    // "null" in red.
    const Camera* camera = manager ? manager->measureCamera.get() : nullptr;
    const bool supported = AdSdk::current().isImmersiveSupported();
    const bool compute = device().computeShaders;
    return {{"=== Immersive Ad Debug ==="},
            {fmt::format("Mgr: {} | Init: {} | MeasureCam: {}", manager ? "OK" : "missing", initialized ? "yes" : "no",
                         camera ? camera->object().name : "null"),
             initialized && camera},
            {fmt::format("SDK Supported: {} | compute: {}", trueOrFalse(supported), trueOrFalse(compute)),
             supported && compute}};
}

}  // namespace

// The timer starts at 0, so the first visible update polls at once. While the overlay is hidden
// the timer stands still, but dragging is handled on every visible update, not just on polls.
void DebugOverlay::onUpdate() {
    if (!ShouldDraw()) return;
    scrollByDragging();
    m_PollTimer -= clocks::realDelta();
    if (m_PollTimer > 0) return;
    // The floor keeps a zero or negative interval from running the SDK checks every frame: 0
    // becomes 0.25 seconds, while 1 stays 1.
    m_PollTimer = std::max(pollInterval, kShortestPollSeconds);
    refresh();
}

void DebugOverlay::refresh() {
    m_Lines.clear();
    Object* ad = adRoot ? adRoot.get() : findAdBelow(object());
    if (!ad) {
        m_Lines.push_back({"Ad GO: not found (需为本节点子物体)", false});
        return;
    }
    // An inactive advert gets a red line but is still inspected.
    const bool active = ad->activeInScene();
    m_Lines.push_back({fmt::format("Ad GO: {} active={}", ad->name, trueOrFalse(active)), active});
    if (AdInspector* inspector = findInspector(*ad)) inspect(*inspector);
}

AdInspector* DebugOverlay::findInspector(Object& ad) {
    const auto forCanvas = AdSdk::current().inspectorType(AdLoaderKind::Canvas);
    const auto forScene = AdSdk::current().inspectorType(AdLoaderKind::Scene3D);
    if (!forCanvas && !forScene) {
        m_Lines.push_back({"Inspector type lookup failed: the SDK offers none", false});
        return nullptr;
    }
    const bool onCanvas = ad.getInParents<Canvas>() != nullptr;
    // An advert on a canvas falls back to the scene inspector if the SDK has no canvas one. There
    // is no fallback the other way: a 3D advert with only a canvas type available gets a red
    // "null" line and no inspector.
    const auto& type = onCanvas && forCanvas ? forCanvas : forScene;
    m_Lines.push_back(
        {fmt::format("Inspector: {} ({})", type ? type->name : "null", onCanvas ? "Canvas" : "3D"), type.has_value()});
    if (type) {
        for (AdInspector* inspector : ad.getAllInTree<AdInspector>()) {
            if (inspector->kind() == type->kind) return inspector;
        }
        // Reached only when no inspector of the wanted kind exists, so whatever replaceInspectors
        // destroys is of another kind.
        if (autoAddViewabilityInspector) return &replaceInspectors(ad, *type);
    }
    m_Lines.push_back({"The ad has no inspector", false});
    return nullptr;
}

AdInspector& DebugOverlay::replaceInspectors(Object& ad, const AdInspectorType& type) {
    for (AdInspector* other : ad.getAllInTree<AdInspector>()) {
        other->destroy();
    }
    return type.addTo(ad);
}

// The two checks have separate try blocks, so an exception in one becomes a red line and the other
// still runs. Viewability is checked first because reportViewability then reads the stored
// results, even after a throw.
void DebugOverlay::inspect(AdInspector& inspector) {
    try {
        inspector.checkViewability();
    } catch (const std::exception& error) {
        m_Lines.push_back({fmt::format("checkViewability: {}", error.what()), false});
    }
    std::optional<AdCheckResult> click;
    try {
        click = inspector.checkClickability();
    } catch (const std::exception& error) {
        m_Lines.push_back({fmt::format("checkClickability: {}", error.what()), false});
        m_Lines.push_back({"（多为 SDK 内部 collection=null，不影响广告展示；可忽略或关 DebugOverlay）"});
    }
    reportViewability(inspector);
    // Without a click result the exception lines above already tell the story, so no verdict is
    // added.
    if (!click) return;
    const bool clickable = saysClickable(click->status);
    m_Lines.push_back(
        {fmt::format("Clickability: {}{}", clickable ? "Clickable" : "Not Clickable", detailsOf(*click)), clickable});
}

void DebugOverlay::reportViewability(const AdInspector& inspector) {
    // Indexed by the numeric value of AdCheck, so the order here must follow that enum, and a new
    // check needs a label.
    constexpr std::array kLabels{"Visible", "Angle", "On Screen", "Area", "Occlusion"};
    bool viewable = true;
    for (const AdCheck check : kAdChecks) {
        const AdCheckResult result = inspector.result(check);
        const char* label = kLabels[static_cast<std::size_t>(check)];
        m_Lines.push_back(
            {fmt::format("{}: {}{}", label, result.passed ? "OK" : "FAIL", detailsOf(result)), result.passed});
        // The result is read and listed before this, so one failed check does not hide the later
        // ones.
        viewable = viewable && result.passed;
    }
    m_Lines.push_back({viewable ? "Viewability: Viewable" : "Viewability: Not Viewable", viewable});
}

// Works out every size in one place so that painting and hit testing agree. With the default width
// of 720, the text column is 720 - 24 - 22 = 674 pixels, and labels wrap at 666 after padding.
DebugOverlay::Layout DebugOverlay::layOut() const {
    const float width = std::max(guiRect.width, kNarrowestBox);
    Layout layout{.lines = headerLines(), .textWidth = width - 2 * kBoxInset - kScrollBarWidth};
    layout.lines.insert(layout.lines.end(), m_Lines.begin(), m_Lines.end());
    // Slack on top of the measured lines. At font size 26 with 5 stored lines it is 78 + 50 = 128;
    // eight lines in all, each 30 high, add 8 * 48 = 384, giving 512.
    layout.contentHeight = 3 * static_cast<float>(fontSize) + kExtraPerStoredLine * static_cast<float>(m_Lines.size());
    for (const ColoredLine& line : layout.lines) {
        // The wrap width must equal the label width used in onInterfacePass, or the measured
        // heights would not match the drawn text.
        const float textHeight = measureText(line.Text, labelStyle(), layout.textWidth - 2 * kPadding).y;
        layout.contentHeight += layout.lineHeights.emplace_back(textHeight + kPadding + kBottomPadding + kLineGap);
    }
    // The box grows with its text up to a share of the screen. Content of 512 gives 536, well
    // under the 993 allowed on a screen 1080 high; longer content is cut there and reached by
    // scrolling.
    const float height = std::min(layout.contentHeight + 2 * kBoxInset, maxScreenHeightFraction * screen::size().y);
    layout.box = {guiRect.x, guiRect.y, width, height};
    layout.view = {guiRect.x + kBoxInset, guiRect.y + kBoxInset, width - 2 * kBoxInset, height - 2 * kBoxInset};
    return layout;
}

void DebugOverlay::scrollByDragging() {
    for (const Touch& touch : input::touches()) {
        const Layout layout = layOut();
        // Touches count y from the bottom and the box from the top, hence the flip: on a screen
        // 1080 high, a touch at y 1000 is 80 from the top.
        if (!layout.view.contains({touch.position.x, screen::size().y - touch.position.y})) continue;
        // The part that does not fit is the furthest scroll. It is 0 when everything fits, which
        // pins the list to its top.
        const float hidden = std::max(layout.contentHeight - layout.view.height, 0.0f);
        m_ScrollPos.y = std::clamp(m_ScrollPos.y + touch.delta.y, 0.0f, hidden);
    }
}

void DebugOverlay::onInterfacePass(Painter& painter) {
    if (!ShouldDraw()) return;
    const Layout layout = layOut();
    painter.setDepth(kDepthAboveCanvases);
    painter.drawRoundedRect(layout.box, 0, kBoxColor);
    painter.beginGroup(layout.view);
    TextStyle style = labelStyle();
    // Scrolling by 60 starts the first label 60 pixels higher, and the following ones stack below
    // it by the heights from layOut.
    float top = -m_ScrollPos.y;
    for (std::size_t index = 0; const auto& [text, ok] : layout.lines) {
        const float height = layout.lineHeights[index++];
        // The first test asks whether there is a verdict at all, the second what it is; a plain
        // line is white, not red.
        style.color = !ok ? kWhite : *ok ? s_ColorOk : s_ColorBad;
        painter.drawLabel({kPadding, top + kPadding, layout.textWidth - 2 * kPadding, height}, text, style);
        top += height;
    }
    painter.endGroup();
}

}  // namespace tennis
