#pragma once

// The vocabulary of a rally. Both sides use the same enumerations; the classes of each side give them their own names.
namespace tennis {

enum class Contestant { PLAYER, AI_PLAYER };

constexpr Contestant rivalOf(Contestant who) {
    return who == Contestant::PLAYER ? Contestant::AI_PLAYER : Contestant::PLAYER;
}

// The stroke that sent the ball on its way. It decides the spin in flight and the braking at the bounce.
enum class TennisFlyPattern {
    HIT_SERVE_ZHENGPAI,  // the player's flat serve
    HIT_SERVE_BACKSPIN,
    HIT_FAQIU0,  // the opponent's serves, from unstruck to fastest
    HIT_FAQIU1,
    HIT_FAQIU2,
    HIT_FAQIU3,
    HIT_FAQIU4,
    HIT_TOUCH_NO_MOVE,  // a tap without a swipe
    HIT_TOPSPIN,
    HIT_BACKSPIN,
    HIT_ZHENGPAI,  // flat
    HIT_NULL,
};

constexpr bool isPlayerServe(TennisFlyPattern pattern) {
    return pattern == TennisFlyPattern::HIT_SERVE_ZHENGPAI || pattern == TennisFlyPattern::HIT_SERVE_BACKSPIN;
}

// How the receiver means to meet the ball. A block is played at the net, and "high pressure" is a smash.
enum class HitMethod { NULL_, AFTER_LAND, BLOCK, VOLLEY, HIGH_PRESSURE_HIGH, HIGH_PRESSURE_LOW };

constexpr bool isSmash(HitMethod method) {
    return method == HitMethod::HIGH_PRESSURE_HIGH || method == HitMethod::HIGH_PRESSURE_LOW;
}

constexpr bool isBlockOrVolley(HitMethod method) {
    return method == HitMethod::BLOCK || method == HitMethod::VOLLEY;
}

// From the net to the baseline, each named after the strokes that are played from it.
enum class StandArea {
    CLOSE_NET_USE_BLOCK,
    CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND,
    FAR_FROM_BOTTOM_USE_VOLLEY_OR_AFTER_LAND,
    CLOSE_BOTTOM_USE_AFTER_LAND_OR_VOLLEY,
    BOTTOM_USE_AFTER_LAND,
};

// What a run prepares. The left hand is the backhand.
enum class RunMode {
    NULL_,
    RESET,  // a recovery run
    RIGHT_HAND_BLOCK,
    LEFT_HAND_BLOCK,
    HIGH_PRESSURE_HIGH,
    HIGH_PRESSURE_LOW,
    LEFT_HAND_AFTER_LAND,
    RIGHT_HAND_AFTER_LAND,
    DOUBLE_LEFT_HAND_AFTER_LAND,
    DOUBLE_RIGHT_HAND_AFTER_LAND,
    LEFT_HAND_VOLLEY,
    RIGHT_HAND_VOLLEY,
    LEFT_HAND_BACKSPIN,
    RIGHT_HAND_BACKSPIN,
};

constexpr bool isStroke(RunMode mode) {
    return mode != RunMode::NULL_ && mode != RunMode::RESET;
}

enum class MoveState {
    NOT_MOVE,
    REACH_TENNIS,  // jumping
    BEFORE_MOVE,
    GAME_OVER,
    TOWARDS_FORWARD,
    TOWARDS_BACKWARD,
    TOWARDS_LEFT,
    TOWARDS_RIGHT,
    TOWARDS_LEFT_FORWARD,
    TOWARDS_LEFT_BACKWARD,
    TOWARDS_RIGHT_BACKWARD,
    TOWARDS_RIGHT_FORWARD,
    TOWARDS_LETF_OR_RIGHT_OR_BACKWORD,  // a long side run with the body turned
};

}  // namespace tennis
