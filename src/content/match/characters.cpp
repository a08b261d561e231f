/*
 * Turns a root object into a character of the match: the root gets the tag and the movement and
 * animation logic, and a child holds the visible athlete. The figure is built first, because the
 * logic takes its playing hand from the athlete that comes back.
 */
#include "content/match/characters.h"

#include "content/athletes/athlete_clips.h"
#include "content/figures/athlete.h"
#include "content/match/footing.h"
#include "match/players/ai_player_animation_control.h"
#include "match/players/ai_player_move.h"
#include "match/players/player.h"
#include "match/players/player_animation_control.h"
#include "match/players/player_move.h"

namespace tennis {
namespace {

Athlete& addFigure(Object& character, const AthleteDefinition& definition, CourtSide side) {
    Object& figure = character.addChild("Figure");
    Athlete& athlete = buildAthlete(figure, definition);
    addMatchClips(figure, definition.sex, side);
    // `Footing` turns its own object towards its parent, so it must sit on the figure and not on
    // the root.
    figure.add<Footing>();
    return athlete;
}

}  // namespace

void buildPlayerCharacter(Object& root, Sex sex) {
    root.tag = "Player";
    const Athlete& athlete = addFigure(root, {.sex = sex}, CourtSide::Player);
    root.add<Player>().hand = athlete.hand;
    root.add<PlayerMove>().hand = athlete.hand;
    root.add<PlayerAnimationControl>();
}

void buildOpponentCharacter(Object& root, Sex sex) {
    root.tag = "AIPlayer";
    const Athlete& athlete =
        addFigure(root, {.sex = sex, .wearer = Wearer::Opponent, .partPrefix = "AI_"}, CourtSide::Opponent);
    root.add<AIPlayerMove>().hand = athlete.hand;
    root.add<AIPlayerAnimationControl>();
}

}  // namespace tennis
