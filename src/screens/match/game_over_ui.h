/*
 * Declares the root that holds the handles to the match panels, along with the constants for its
 * adverts. Callers choose a panel by writing currentGameOverMode and then call Show; Hide returns
 * to play.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ads/package/immersive_overlay_mgr.h"
#include "engine/base/math.h"
#include "match/flow/match_panels.h"
#include "screens/match/withdraw.h"
#include "ui_toolkit/mono_instance.h"

namespace tennis {

class AllGameOver;
class GameFinish;
class GamePause;
class QuickPlayGameOver;
class SingleGameOver;
class TheSamePart;
class UI_Playing_Controller;

// The root of every panel that interrupts play. Game time stands still while it is open.
class GameOver_UI : public MonoInstance<GameOver_UI> {
public:
    using ShowGameOverMode = MatchPanels::ShowGameOverMode;

    // A reference, not a copy: Playing_UI writes MatchPanels::currentGameOverMode, and Show reads
    // the same variable through this name.
    static inline ShowGameOverMode& currentGameOverMode = MatchPanels::currentGameOverMode;
    // Its size also fixes the length of _hiddenSceneAds, and both are walked by the same index.
    static constexpr std::array<std::string_view, 2> SceneAdObjectNames{"3d_scene_1", "3d_scene_2"};
    static constexpr std::string_view OverlayAdId = "overlay_ui";
    static constexpr Vec4 OverlayHostAnchor{0, 0, 0, 0};
    static constexpr ImmersiveOverlayMgr::OverlayShowParams OverlayLayout{
        .anchorMin = Vec2(0), .anchorMax = Vec2(0), .pivot = Vec2(0), .anchoredPosition = Vec3(0)};

    // Set by Show and used by Hide to bring the playing display back.
    Handle<UI_Playing_Controller> uiPlayingCtrl;
    Handle<TheSamePart> uiSamePart;
    Handle<SingleGameOver> uiSingleGameOver;
    Handle<GamePause> uiGamePause;
    Handle<Withdraw> uiWithdraw;
    Handle<GameFinish> uiGameFinish;
    Handle<AllGameOver> uiAllGameOver;
    Handle<QuickPlayGameOver> uiQuickPlayOver;
    Handle<Object> theSamePart;

    void Show(UI_Playing_Controller& root);
    void Hide();
    void ShowSingleGameOver();
    void ShowQuickPlayOver();
    void ShowGameFinsh();
    void ShowGamePause();
    void ShowAllGameOver();
    void JustShowWithDraw(Withdraw::WithdrawCall call);
    bool IsSettlementPanelShowing() const;

    void onUpdate() override;
    void onDisable() override;

private:
    void replaceDisplay();
    void hideSceneAds();

    // Empty means that the boards have not been looked for since the last opening. A null handle
    // inside means that a board was looked for and not found.
    std::optional<std::array<Handle<Object>, SceneAdObjectNames.size()>> _hiddenSceneAds;
};

}  // namespace tennis
