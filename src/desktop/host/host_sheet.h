#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/input.h"

namespace tennis {

class Painter;

// A card over the dimmed game that takes all input until one of its buttons is pressed or its time runs out.
class HostSheet {
public:
    struct Choice {
        std::string name;
        std::string caption;
        bool isMain = false;
        std::function<void()> act;
    };
    struct Definition {
        std::string title;
        std::string headline;
        std::string explanation;
        std::vector<Choice> choices;  // the back key takes the first
        float playSeconds = 0;        // above zero, the sheet plays for this long and then ends by itself
        std::function<void()> onPlayed;
    };

    explicit HostSheet(Definition definition);

    // Each gives what is to be done when the sheet has come to its end, and nothing while it goes on.
    std::function<void()> handle(const InputEvent& event);
    std::function<void()> advance(float seconds);

    const std::vector<Choice>& choices() const { return definition_.choices; }
    Rect buttonRect(std::size_t index) const;  // pixels from the bottom left

    void draw(Painter& painter) const;

private:
    std::optional<std::size_t> buttonAt(Vec2 point) const;
    void drawStage(Painter& painter) const;
    void drawProgress(Painter& painter) const;

    Definition definition_;
    float shownSeconds_ = 0;
    std::optional<std::size_t> pressed_;
};

}  // namespace tennis
