#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/package/ad_sdk.h"
#include "engine/render/font.h"

namespace tennis {

// Placed above one advert, lists the SDK's verdicts on whether it can be seen and clicked.
class ImmersiveInGameDisplayAdDebugOverlay : public Component {
public:
    struct ColoredLine {
        std::string Text;
        std::optional<bool> Ok;  // green or red; white when unset
    };

    static constexpr Color s_ColorOk{0.45f, 1, 0.5f, 1};
    static constexpr Color s_ColorBad{1, 0.38f, 0.38f, 1};

    Handle<Object> adRoot;  // found below this object unless set
    bool showOverlay = true;
    bool forceShowInRelease = false;
    float pollInterval = 1;      // real seconds
    Rect guiRect{8, 8, 720, 0};  // pixels from the top left; the height follows the text
    float maxScreenHeightFraction = 0.92f;
    int fontSize = 26;
    bool autoAddViewabilityInspector = true;

    bool ShouldDraw() const { return showOverlay && forceShowInRelease; }
    const std::vector<ColoredLine>& lines() const { return m_Lines; }

    void onUpdate() override;
    void onInterfacePass(Painter& painter) override;

private:
    struct Layout {
        std::vector<ColoredLine> lines;
        std::vector<float> lineHeights;
        float textWidth = 0;
        float contentHeight = 0;
        Rect box;
        Rect view;
    };

    void refresh();
    AdInspector* findInspector(Object& ad);
    AdInspector& replaceInspectors(Object& ad, const AdInspectorType& type);
    void inspect(AdInspector& inspector);
    void reportViewability(const AdInspector& inspector);

    TextStyle labelStyle() const { return {.fontSize = fontSize, .wordWrap = true}; }
    Layout layOut() const;
    void scrollByDragging();

    std::vector<ColoredLine> m_Lines;
    Vec2 m_ScrollPos{0};
    float m_PollTimer = 0;
};

}  // namespace tennis
