/*
 * Builds the loading picture, which serves both as a still screen of its own and as the curtain
 * over the menus. One function places the parts and notes how each leaves; the curtain then turns
 * those notes into a clip per part, while the loading screen ignores them. The bouncing ball runs
 * in both.
 */
#include <array>

#include "content/interface/menus/menu_builders.h"
#include "screens/menus/ui_game_loading.h"

namespace tennis {
namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kBounceSeconds = 0.7f;
constexpr float kLogoAspect = 300.0f / 140;

struct Streak {
    Vec2 centre;
    float length;
    Color color;
};

constexpr std::array kStreaks{
    Streak{{100, 428}, 230, theme::kSky},       Streak{{60, 410}, 150, theme::kBallYellow},
    Streak{{500, 215}, 200, theme::kSky},       Streak{{530, 197}, 150, theme::kBallYellow},
    Streak{{730, 420}, 170, theme::kCourtBlue},
};

// Refers to an object that the scene keeps. The defaults suit the parts in front, which are gone
// by 0.18 seconds, just after the night behind them begins to fade at 0.16.
struct Part {
    Object& object;
    Vec2 exit{0};         // design units that it travels while it fades
    float fadesFrom = 0;  // seconds
    float fadesUntil = 0.18f;
};

Object& addBouncingBall(Object& parent, const Box& ground) {
    Object& bounce = addGroup(parent, "bounce");
    auto& player = bounce.add<ClipPlayer>();
    // The ball slows as it rises 34 units and speeds up as it falls, and the loop ends where it
    // began.
    player.add(
        {.name = "Bounce",
         .length = kBounceSeconds,
         .wrap = WrapMode::Loop,
         .transforms = {slideTrack(
             "", {{0, Vec2(0), Ease::Out}, {kBounceSeconds / 2, {0, 34}, Ease::In}, {kBounceSeconds, Vec2(0)}})}});
    player.playOnEnable = "Bounce";
    player.useRealTime = true;
    // Gives the ball and not the group that bounces. The curtain's clip then moves the ball inside
    // the group, so the two clips do not set the same position.
    return addIcon(bounce, "ball", ground.centred({24, 24}, {0, 12})).object();
}

// The advert stands at the bottom left.
std::vector<Part> addParts(Object& root) {
    setDepth(root, theme::kCurtainDepth);
    std::vector<Part> parts;
    // It goes last, so the next screen comes up behind it and is never seen through the lettering.
    parts.push_back({.object = addPicture(root, "night", Box::screen(), largePicture("UI/Menus/curtain")).object(),
                     .fadesFrom = 0.16f,
                     .fadesUntil = kFadeSeconds});
    for (const Streak& streak : kStreaks) {
        const Box box = Box::around(streak.centre, {streak.length, 6});
        // A streak leaves to the right by its own length, so the longer ones travel faster: 230
        // units against 150 in the same time.
        parts.push_back(
            {addPicture(root, "streak", box, menuPicture("streak"), streak.color).object(), {streak.length, 0}});
    }
    const Box hero = Box::around({618, 232}, kHeroShape * 420.0f);
    parts.push_back({addPicture(root, "hero", hero, largePicture("Texture/Hero/Man")).object(), {60, 0}});
    const Box logo = Box::around({235, 300}, Vec2(kLogoAspect, 1) * 168.0f);
    parts.push_back({addPicture(root, "logo", logo, menuPicture("logo")).object(), {-40, 0}});

    // A box without size marks the point where the ball lands. The ball is 24 high and centred 12
    // above that point, so its lower edge touches it.
    const Box ground = Box::around({400, 88}, {0, 0});
    parts.push_back({addPicture(root, "shadow", ground.centred({44, 10}), icon("glow"), theme::kInk).object()});
    parts.push_back({addBouncingBall(root, ground)});
    parts.push_back(
        {addPicture(root, "caption", ground.centred({120, 24}, {0, -24}), menuPicture("loading")).object()});
    return parts;
}

Clip disappearClip(const Part& part) {
    TransformTrack exit = slideTrack("", {{0, Vec2(0), Ease::In}, {part.fadesUntil, part.exit}});
    // The track is made of offsets from zero, but its keys set the position itself. Adding the
    // resting place lets the logo, for example, go from where it stands to 40 units left of there.
    // The parts have to be in place before this is called.
    for (Key<Vec3>& key : exit.position) {
        key.value += part.object.localPosition;
    }
    return {.name = std::string(UI_GameLoading::kDisappearClip),
            .length = kFadeSeconds,
            .transforms = {exit},
            .values = {fadeTrack("", {{part.fadesFrom, 1}, {part.fadesUntil, 0}})}};
}

}  // namespace

UI_GameLoading& addCurtain(Object& screens) {
    Object& root = addGroup(screens, "GameLoading");
    root.layer = theme::kDialogLayer;
    auto& curtain = root.add<UI_GameLoading>();
    const std::vector<Part> parts = addParts(root);
    // The index runs over the curtain's slots and is not checked against the list, so addParts has
    // to return at least as many parts as there are slots. It returns 11: the night, five streaks,
    // the hero, the logo, the shadow, the ball and the caption.
    for (std::size_t index = 0; index < curtain.parts.size(); ++index) {
        curtain.parts[index] = parts[index].object;
        parts[index].object.add<ClipPlayer>().add(disappearClip(parts[index]));
    }
    return curtain;
}

void buildLoadingPicture(Object& root) {
    addParts(root);
}

}  // namespace tennis
