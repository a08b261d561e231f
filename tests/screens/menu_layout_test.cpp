/*
 * Opens menu screens at several resolutions and reads back where buttons, labels and adverts were
 * drawn, to find items that are cut off, overlap or lie under an advert. The layout tests set the
 * screen size before the launch, walk from screen to screen with open(), and measure once a screen
 * has come to rest. Buttons and labels become lists of the same named rectangle, so one pair of
 * checks serves both. The ranking test also measures in the middle of a drag, and a last test
 * compares where a button is drawn with where it can be hit.
 */
#include "ads/package/immersive_overlay_mgr.h"
#include "engine/canvas/layout_rect.h"
#include "engine/render/camera.h"
#include "screens/menu_test.h"
#include "screens/menus/ui_ranking.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"
#include "ui_toolkit/my_button.h"

namespace tennis {
namespace {

struct Named {
    std::string name;
    Rect rect;
};

std::vector<Named> buttonsInUse() {
    std::vector<Named> buttons;
    for (const VisibleButton& button : visibleButtons()) {
        // Slanted neighbours share a sliver.
        const Rect& rect = button.rect;
        // Three pixels come off each side: a button at x 10 that is 100 wide is compared as 13 to
        // 107. The screen edge check uses the narrowed rectangle too. Disabled buttons are left
        // out.
        if (button.enabled) buttons.push_back({button.name, {rect.x + 3, rect.y, rect.width - 6, rect.height}});
    }
    return buttons;
}

// Without the leading above and below the letters.
std::vector<Named> lettering() {
    std::vector<Named> labels;
    for (const auto& [text, rect] : visibleTexts()) {
        // Keeps the middle 60 percent: a text at y 100 that is 50 high is compared as 110 to 140.
        labels.push_back({text, {rect.x, rect.y + rect.height / 5, rect.width, rect.height * 0.6f}});
    }
    return labels;
}

void expectApart(const std::vector<Named>& items) {
    for (const Named& one : items) {
        EXPECT_TRUE(one.rect.x >= 0 && one.rect.y >= 0 && one.rect.max().x <= screen::size().x &&
                    one.rect.max().y <= screen::size().y)
            << one.name << " is cut off";
        // Each pair comes up in both orders, and the name comparison keeps one of them. It also
        // skips an item paired with itself and items that share a name.
        for (const Named& other : items) {
            // A label's shadow says the same.
            EXPECT_FALSE(one.name < other.name && one.rect.overlaps(other.rect)) << one.name << " meets " << other.name;
        }
    }
}

void expectNothingUnderAdverts(const std::vector<Named>& items) {
    for (const std::string& name : showingAds()) {
        const Rect advert = ImmersiveOverlayMgr::Instance()->TryGetAdRectTransform(name)->screenRect();
        for (const Named& item : items) {
            EXPECT_FALSE(advert.overlaps(item.rect)) << item.name << " is under " << name;
        }
    }
}

class MenuLayout : public MenuTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void visit(std::string_view button, std::string_view title) {
        SCOPED_TRACE(title);
        open(button, title);
        runFor(1);
        // Checked as two separate lists, because a caption lies on its own button and would be
        // reported as an overlap in a joint one.
        for (const auto& items : {buttonsInUse(), lettering()}) {
            expectApart(items);
            expectNothingUnderAdverts(items);
        }
    }
};

TEST_P(MenuLayout, NothingIsCutOffOverlapsOrLiesUnderAnAdvert) {
    std::tie(options.runtime.width, options.runtime.height) = GetParam();
    // Overrides the fixture's default, since without adverts the check against them would have
    // nothing to compare.
    options.adFree = false;
    launchAsNewPlayer();
    visit("btWorldTour", "CHOOSE YOUR PLAYER");
    visit("btNext", "Cost:");
    visit("btRank", "WORLD RANKING");
    // A plain open, because this screen was already measured on the way in.
    open("btBack", "Cost:");
    visit("btBack", "QUICK PLAY");
    visit("btQuickPlay", "CHOOSE YOUR OPPONENT");
    visit("btNext", "MATCH LENGTH");
}

// Within a pixel, for rounding.
bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.max().x <= outer.max().x + 1 &&
           inner.max().y <= outer.max().y + 1;
}

void expectNoRowCut(const Rect& list) {
    for (const auto& [text, rect] : visibleTexts()) {
        // A text wholly outside the list does not overlap it and passes. With a list from y 100 to
        // 500, a text from 490 to 510 fails and one from 510 to 530 passes.
        EXPECT_FALSE(rect.overlaps(list) && !within(rect, list)) << text << " shows cut by the list's edge";
    }
}

TEST_P(MenuLayout, TheRankingShowsWholeRowsAtRestAndWhileScrolled) {
    std::tie(options.runtime.width, options.runtime.height) = GetParam();
    launchMenus();
    open("btWorldTour", "Cost:");
    open("btRank", "WORLD RANKING");
    const Rect list = findComponent<UI_Ranking>()->rankingCam->pixelRect();
    expectNoRowCut(list);
    // An empty list would pass the check for cut rows, so the texts 1 and 8 must be on show as
    // well.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"1", "8"}));

    driver->touchDown(list.center());
    for (int step = 1; step <= 12; ++step) {
        // Each position is counted from the centre, 2 percent of the list's height per step. For a
        // list 400 high that is 8 pixels at a time and 96 after the twelfth step.
        driver->touchMove(list.center() + Vec2(0, list.height * 0.02f * static_cast<float>(step)));
        driver->tick(2);
        SCOPED_TRACE(step);
        expectNoRowCut(list);
    }
    driver->touchUp();
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayout,
                         testing::Values(std::pair{800, 480}, std::pair{1024, 768}, std::pair{1280, 720},
                                         std::pair{2400, 1080}));

using MenuButtons = MenuTest;

TEST_F(MenuButtons, AreDrawnWhereTheyAreHitAndSinkWithTheirCaption) {
    launchMenus();
    open("btQuickPlay", "CHOOSE YOUR OPPONENT");
    const Object& button = *findObject("btNext");
    const auto& face = button.require<GUITexture>();
    const auto& caption = button.findChild("caption")->require<GUIText>();
    const Rect hit = button.require<MyButton>().hitRect();
    // Takes a new snapshot of the texts on each call, so the value follows the press. The caption
    // must be on show, as the search result is used directly.
    const auto captionHeight = [&caption] {
        const auto texts = visibleTexts();
        return std::ranges::find(texts, caption.m_Text, &VisibleText::text)->rect.y;
    };
    const float captionAtRest = captionHeight();
    EXPECT_EQ(face.GetScreenRect(), hit);

    driver->touchDown(hit.center());
    driver->tick(2);
    // Positive when the face is drawn at a smaller y than at rest: 40 at rest and 36 pressed give
    // 4. The caption has to move by the same amount.
    const float sink = hit.y - face.GetScreenRect().y;
    EXPECT_GT(sink, 0);
    EXPECT_LT(face.shownColor().r, 0.5f);
    EXPECT_NEAR(captionAtRest - captionHeight(), sink, 0.01f);

    // The finger leaves the button without lifting, which alone must bring back its place, tint
    // and caption.
    driver->touchMove(at(0.5f, 0.5f));
    driver->tick(2);
    EXPECT_EQ(face.GetScreenRect(), hit);
    EXPECT_EQ(face.shownColor(), GUITexture::kNeutralTint);
    EXPECT_EQ(captionHeight(), captionAtRest);
}

}  // namespace
}  // namespace tennis
