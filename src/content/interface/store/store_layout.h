#pragma once

#include "content/interface/widgets.h"

namespace tennis {

class UI_Store;

// The model, its podium and its picture. No other camera sees this layer.
inline constexpr int kShowroomLayer = 23;

// The body of a screen, less the strip that the host's banner may cover.
Box bodyAboveBanner();
Box stageBox();
Box modelBox();  // the part of the stage that the model is filmed into

void addAnswers(const Dialog& dialog, Handle<MyButton>& yes, Handle<MyButton>& no,
                const theme::ButtonStyle& yesStyle = theme::kPrimary);

void buildStore(Object& root);
void buildStoreCard(Object& root, const Rect& listViewport);
void addShowroom(Object& root, UI_Store& store);
void buildModelPicture(Object& root);
void buildCoinScreen(Object& root);

}  // namespace tennis
