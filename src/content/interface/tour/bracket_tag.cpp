#include "content/interface/tour/bracket_tag.h"

#include <algorithm>
#include <limits>

#include "content/interface/widgets.h"
#include "engine/render/camera.h"
#include "screens/menus/bracket_layout.h"
#include "screens/menus/ui_process_show.h"

namespace tennis {
namespace {

constexpr std::string_view kText = "YOU";
constexpr float kLargestType = 11;  // design units, as the rounds' names
constexpr float kFromBall = 2;      // design units
constexpr float kClearance = 1;     // pixels
// The capitals of the face take this much of the height of a line, from a fifth of it up.
constexpr float kCapitals = 0.6f;

struct TagSize {
    Vec2 letters;  // pixels
    int typePixels;
};

TagSize sizeFor(float room) {
    const float largest = std::round(kLargestType * pixelsPerUnit());
    const auto measure = [](int type) { return measureText(kText, {.font = loadFont(theme::kHeavy, type)}); };
    int type = static_cast<int>(largest);
    while (type > 1 && measure(type).y * kCapitals > room) {
        --type;
    }
    const Vec2 line = measure(type);
    return {{std::ceil(line.x), line.y * kCapitals}, type};
}

// The ball's place and size in the view's pixels.
Rect ballAt(const Box& view, std::size_t round, std::size_t row, float side) {
    const Vec2 centre = Vec2(bracket::kColumns[round], bracket::kRows[round][row]) * view.frame;
    return {centre.x - side / 2, centre.y - side / 2, side, side};
}

bool isAbove(std::size_t row) {
    return row % 2 == 0;  // away from the other slot of its match, where the joining line is
}

// The room on the tag's side of the slot, over the width that a tag of `width` takes to the right of the ball.
float roomBeside(const BracketOutline& outline, const Rect& slot, const Rect& ball, float width, bool above) {
    const float left = ball.max().x + kFromBall * pixelsPerUnit();
    float room = std::numeric_limits<float>::max();
    for (const Rect& other : outline.covered) {
        if (other == slot || other.max().x <= left || other.x >= left + width) continue;
        if (above && other.y >= slot.max().y) room = std::min(room, other.y - slot.max().y);
        if (!above && other.max().y <= slot.y) room = std::min(room, slot.y - other.max().y);
    }
    return room - 2 * kClearance;
}

// Where the middle of the tag's letters lies from the ball's middle, in pixels. The letters stand on whole pixels.
Vec2 offsetFor(const Rect& slot, const Rect& ball, Vec2 letters, bool above) {
    const float left = std::ceil(ball.max().x + kFromBall * pixelsPerUnit());
    const float bottom = above ? std::ceil(slot.max().y + kClearance) : std::floor(slot.y - kClearance - letters.y);
    return Vec2(left, bottom) + letters / 2.0f - ball.center();
}

struct TagPlaces {
    Handle<Object> tag;
    std::vector<Vec2> offsets;  // by row
};

// Shows the tag of the ball's round where the ball is going, and carries it along with the ball.
class FollowsBall : public Component {
public:
    Handle<UI_ProcessShow> show;
    Handle<Camera> camera;
    std::array<TagPlaces, 5> rounds;

    void onLateUpdate() override {
        const Vec3 ball = show->transformTennis->position();
        const Vec3 goal = show->runTriggle ? show->endMovePosition : ball;
        const std::size_t round = nearest(bracket::kColumns, goal.x);
        for (std::size_t other = 0; other < rounds.size(); ++other) {
            rounds[other].tag->setActive(other == round);
        }
        if (round == rounds.size()) return;
        const Vec2 offset = rounds[round].offsets[nearest(bracket::kRows[round], goal.y)];
        const Vec2 pixels(camera->pixelWidth(), camera->pixelHeight());
        rounds[round].tag->setPosition(ball + Vec3(offset / pixels, 0));
    }

private:
    static std::size_t nearest(std::span<const float> values, float value) {
        const auto distance = [value](float each) { return std::abs(each - value); };
        return static_cast<std::size_t>(std::ranges::min_element(values, {}, distance) - values.begin());
    }
};

// Yellow letters on the dark lane, without a plate, which would take room that the first rounds do not have.
Object& addTag(Object& parent, const Box& view, const TagSize& size) {
    Object& tag = addGroup(parent, "tag");
    tag.localScale = Vec3(0);  // its letters then keep their size, however wide the view
    // The capitals lie in the middle of the line.
    const Vec2 line{size.letters.x, size.letters.y / kCapitals};
    const Box box = view.part(0, 0, 0, 0).centred(line / pixelsPerUnit());
    addLabel(tag, "you", box,
             {.text = std::string(kText),
              .size = static_cast<float>(size.typePixels) / pixelsPerUnit(),
              .font = theme::kHeavy,
              .color = theme::kBallYellow});
    return tag;
}

}  // namespace

void addPlayerTag(UI_ProcessShow& show, Camera& camera, const Box& view, const BracketOutline& outline) {
    auto& follows = show.object().add<FollowsBall>();
    follows.show = show;
    follows.camera = camera;
    const float ballSide = outline.ballPixels;
    const float widest = sizeFor(std::numeric_limits<float>::max()).letters.x;
    for (std::size_t round = 0; round < follows.rounds.size(); ++round) {
        const std::vector<Rect>& slots = outline.slots[round];
        float room = std::numeric_limits<float>::max();
        for (std::size_t row = 0; row < slots.size(); ++row) {
            room = std::min(room,
                            roomBeside(outline, slots[row], ballAt(view, round, row, ballSide), widest, isAbove(row)));
        }
        const TagSize size = sizeFor(room);
        TagPlaces& places = follows.rounds[round];
        places.tag = addTag(show.object(), view, size);
        for (std::size_t row = 0; row < slots.size(); ++row) {
            places.offsets.push_back(
                offsetFor(slots[row], ballAt(view, round, row, ballSide), size.letters, isAbove(row)));
        }
    }
}

}  // namespace tennis
