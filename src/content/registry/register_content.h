#pragma once

namespace tennis {

// Makes every scene, template and render texture of the game loadable by its name or resource path.
void registerContent();

}  // namespace tennis
