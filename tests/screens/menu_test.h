#pragma once

#include <algorithm>

#include "core/game_data.h"
#include "engine/base/screen.h"
#include "platform/android/android_kelvo_interact.h"
#include "support/game_test.h"

namespace tennis {

// The menus at 1280 by 720, for a player who has chosen a character and finished the training.
class MenuTest : public GameTest {
protected:
    static constexpr int kCharacter = 4;

    // Without adverts the curtain does not wait.
    MenuTest() { options.adFree = true; }

    void launchAsNewPlayer(std::function<void()> prepareSave = {}) {
        launch(std::move(prepareSave));
        runUntil([] { return !AndroidKelvoInteract::isWaittingLaunch; }, "the end of the launch");
    }

    void launchMenus(std::function<void()> prepareSave = {}) {
        launchAsNewPlayer([prepareSave] {
            GameData::Init();
            GameData::saveHasChoosePlayer(kOn);
            GameData::saveChooseWhichPlayer(kCharacter);
            GameData::saveHasTrainning(true);
            if (prepareSave) prepareSave();
        });
    }

    // Taps, and waits until the next screen has come to rest.
    void open(std::string_view button, std::string_view title) {
        tap(button);
        waitForText(title);
        runFor(0.5);
    }

    static Vec2 at(float x, float y) { return Vec2(x, y) * screen::size(); }

    // From left to right.
    static std::vector<Rect> cardsTakingInput() {
        std::vector<Rect> cards;
        for (const VisibleButton& button : visibleButtons()) {
            if (button.name == "btChoose" && button.enabled) cards.push_back(button.rect);
        }
        std::ranges::sort(cards, {}, &Rect::x);
        return cards;
    }

    static bool showsAd(std::string_view name) { return std::ranges::count(showingAds(), name) > 0; }
};

}  // namespace tennis
