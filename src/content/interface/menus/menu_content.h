#pragma once

namespace tennis {

// The menu scene, the loading scene, and the templates of the screens that the menus create.
void registerMenuContent();

}  // namespace tennis
