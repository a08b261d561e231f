#pragma once

namespace tennis {

class Object;
class SceneBuilder;

void registerMatchScreens();

// The root of the match scene's screens with its creators, and the coin screen's creator.
void addMatchScreens(SceneBuilder& scene);

void buildInMatchDisplay(Object& root);
void buildResultPanels(Object& root);
void buildTrainingOverlay(Object& root);

}  // namespace tennis
