#include <string>

#include "bake/common/baker.h"
#include "bake/sounds/crowd.h"
#include "bake/sounds/impacts.h"
#include "bake/sounds/jingles.h"
#include "bake/sounds/menu_tune.h"
#include "bake/sounds/umpire.h"

namespace tennis::bake {
namespace {

struct Recipe {
    std::string name;
    std::function<Stereo()> make;
    float decibels;
};

// The second half of a score follows 0.8 s of real time after the first, and only 0.64 s after "Love".
Recipe call(std::string name, std::string words, float seconds = 0.78f) {
    return {std::move(name), [=] { return umpireCall(words, seconds); }, -18};
}

std::vector<Recipe> recipes() {
    return {
        {"MainMenu", menuTune, -19},
        {"ButtonPress", buttonTap, -26},
        {"BackButton", backTap, -24},
        {"Coin", coins, -22},
        {"BuyProps", purchase, -20},

        {"HitTennis", racketStroke, -18},
        {"TennisLand", ballBounce, -28},
        {"TennisCrapNet", ballInNet, -24},

        // The next serve silences the crowd within a second of a point, so its applause has to be over by then.
        {"Clamp", [] { return applause(0.95f, 120); }, -22},
        {"Surprise", gasp, -23},
        {"HitOut", [] { return groan(0.9f); }, -28},
        {"WinOneGame", smallVictory, -18},
        {"WinGland", greatVictory, -17},
        {"LoseGame_1", defeat, -19},
        {"LoseGame_2", setback, -19},

        call("Scores0", "Love.", 0.62f),
        call("Scores15", "Fifteen."),
        call("Scores30", "Thirty."),
        call("Scores40", "Forty."),
        call("All", "All."),
        call("Deuce", "Deuce."),
        call("Advatange", "Advantage."),
        call("Server", "Server."),
        call("Receiver", "Receiver.", 1),
        call("Fault", "Fault!"),
        call("Double", "Double fault.", 1.2f),
        call("Out", "Out!"),
    };
}

void bakeSounds(const Folders& folders) {
    const std::vector<Recipe> all = recipes();
    inParallel(all.size(), [&](std::size_t index) {
        const Recipe& recipe = all[index];
        writeWav(levelled(recipe.make(), recipe.decibels), folders.output("Sound/" + recipe.name, ".wav"));
    });
}

}  // namespace
}  // namespace tennis::bake

int main(int argc, char** argv) {
    return tennis::bake::runBaker(argc, argv, tennis::bake::bakeSounds);
}
