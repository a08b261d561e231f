/*
 * Registers the templates of two sound players, one for matches and one for the menus. Building
 * either adds its controller to the root and one child with an audio source for each sound, and
 * hands the sources to the controller. The match sounds are matched to their places by number, the
 * menu sounds by field.
 */
#include "content/interface/sound_templates.h"

#include <array>
#include <string>

#include "engine/scene/scene.h"
#include "ui_toolkit/audio_controller.h"
#include "ui_toolkit/audio_controller_ui.h"

namespace tennis {
namespace {

// In the order of AudioName.
constexpr std::array kMatchSounds{
    "ButtonPress", "BuyProps",   "Clamp",    "Surprise",   "TennisLand", "HitTennis", "HitOut",   "TennisCrapNet",
    "LoseGame_1",  "LoseGame_2", "WinGland", "WinOneGame", "Advatange",  "All",       "Deuce",    "Double",
    "Fault",       "Out",        "Receiver", "Scores0",    "Scores15",   "Scores30",  "Scores40", "Server"};

// The sounds are baked at their levels in the mix, so every source plays at full volume.
AudioSource& addSource(Object& root, const std::string& name) {
    auto& source = root.addChild(name).add<AudioSource>();
    // The name serves both as the child's name and as the file's, so renaming a sound means
    // renaming its file.
    source.sound = loadSound("Sound/" + name);
    return source;
}

void buildMatchSounds(Object& root) {
    auto& player = root.add<AudioController>();
    // The position in the table is the AudioName: entry 0 becomes the source for value 0. A sound
    // added to one and not at the same place in the other would shift all that follow. sourceOf
    // has to answer with a valid pointer for each entry.
    for (std::size_t index = 0; index < kMatchSounds.size(); ++index) {
        *player.sourceOf(static_cast<AudioName>(index)) = addSource(root, kMatchSounds[index]);
    }
}

void buildMenuSounds(Object& root) {
    auto& player = root.add<AudioControllerUI>();
    player.audioMenu = addSource(root, "MainMenu");
    // The tune has to repeat for as long as the menus are open, while the other sounds are left to
    // play once.
    player.audioMenu->loop = true;
    player.audioButtonPress = addSource(root, "ButtonPress");
    player.audioBackButton = addSource(root, "BackButton");
    player.audioCoin = addSource(root, "Coin");
    player.audioBuyProps = addSource(root, "BuyProps");
}

}  // namespace

void registerSoundTemplates() {
    registerTemplate("AudioController", buildMatchSounds);
    registerTemplate("AudioControllerUI", buildMenuSounds);
}

}  // namespace tennis
