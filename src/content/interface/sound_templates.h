#pragma once

namespace tennis {

// "AudioController" for a match and "AudioControllerUI" for the menus.
void registerSoundTemplates();

}  // namespace tennis
