#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/figures/rig.h"
#include "content/figures/wardrobe.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/object.h"

namespace tennis {

// The neckband of a man's vest: a part beside the dress slots, which shows only while he wears no collar.
inline constexpr std::string_view kPlainNeckName = "PlainNeck";

// Whose likeness a figure has: the character that the player chose, the opponent, or whichever it is told.
enum class Wearer { Player, Opponent, Sitter };

struct AthleteDefinition {
    Sex sex = Sex::Male;
    Wearer wearer = Wearer::Player;
    Detail detail = Detail::Match;  // a Match figure turns to Far or Close with its size in the main camera
    std::string partPrefix;         // put before the name of every part
    bool castsShadow = true;
};

// A figure of dress slots. Whoever dresses it only switches parts on and off and sets their main textures; the figure
// then picks the cut of each part that suits the rest: hair that fits under the cap, a polo's sleeves with its collar.
// Face shape, hairdo and the colours of skin and hair come from the likeness of its wearer.
class Athlete : public Component {
public:
    Handle<Skeleton> skeleton;
    Handle<Object> hand;      // the free one
    Handle<Object> handBall;  // its child "Tennis"
    Expression expression = Expression::Focused;
    int sitter = 0;  // the character that a Wearer::Sitter shows

    explicit Athlete(AthleteDefinition definition) : definition_(std::move(definition)) {}

    Object& part(std::string_view name) const;  // by its name without the prefix

    // One catalogue index per dress slot, or -1 to hide the part.
    void wear(std::span<const int> outfit);

    void show(Expression shown);  // at once; setting `expression` takes effect at the end of the tick

    void onLateUpdate() override;

private:
    friend Athlete& buildAthlete(Object& root, const AthleteDefinition& definition);

    // Everything that the cuts depend on.
    struct Fitting {
        Detail detail;
        Top top;
        HairFit hairFit;
        int braid;  // -1 without one
        int character;
        bool operator==(const Fitting&) const = default;
    };

    bool isMale() const { return definition_.sex == Sex::Male; }
    MeshRenderer& slot(int man, int girl) const { return *slots_[isMale() ? man : girl]; }
    int wornIndex(int man, int girl) const;
    int character() const;

    void addParts();
    void addHandBall();
    void refit();
    Fitting currentFitting();
    Detail currentDetail();
    void cutParts(const Fitting& fitting);
    void cutManParts(const Fitting& fitting);
    void cutGirlParts(const Fitting& fitting);
    void cutHair(MeshRenderer& hair, int piece, const Fitting& fitting);
    void colourSkinAndHair(const Fitting& fitting);
    MeshPtr loadCut(const Fitting& fitting, std::string_view cut) const;
    void shareTextures();
    void sizeTextures();
    void showExpression();

    AthleteDefinition definition_;
    std::vector<Handle<MeshRenderer>> slots_;
    Handle<MeshRenderer> strings_;
    Handle<MeshRenderer> plainNeck_;  // a man's
    Handle<MeshRenderer> shortHair_;  // a woman's, for when she wears no braid
    Handle<Camera> camera_;
    std::optional<Fitting> fitted_;
};

// Adds the bones, the skeleton and one child for each dress slot, dressed as the sex's first character.
Athlete& buildAthlete(Object& root, const AthleteDefinition& definition);

}  // namespace tennis
