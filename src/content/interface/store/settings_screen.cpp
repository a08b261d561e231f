/*
 * Builds the settings as three panels of rows, with a dialog that confirms a reset. A Sheet hands
 * out the rows from top to bottom and answers with the box for each row's control, so the order of
 * the calls is the order on the screen. Choices, switches and the reset button are then put into
 * those boxes and stored in their components. The position lives in the Sheet, which is why one is
 * passed along to all who add rows.
 */
#include "content/interface/store/store_layout.h"
#include "content/interface/store/store_screens.h"
#include "screens/menus/ui_choose_set_object.h"
#include "screens/menus/ui_control.h"
#include "screens/menus/ui_move_the_button.h"
#include "screens/menus/ui_setting.h"
#include "screens/menus/ui_withdraw_data.h"

namespace tennis {
namespace {

using SwitchType = UI_MoveTheButton::buttonType;

// Across the screen, in viewport units. The controls line up with the travel of the switches' knobs.
constexpr float kPanelLeft = 0.085f;
// The same margin on the right as on the left, so the panels span 0.085 to 0.915.
constexpr float kPanelRight = 1 - kPanelLeft;
constexpr float kControlLeft = 0.668f;
constexpr float kControlRight = 0.895f;
constexpr float kKnobWidth = 0.09f;

// Has to equal the rows of all panels together, now 3 + 2 + 1, since the height of a row is worked
// out from it.
constexpr int kRowCount = 6;
constexpr float kPanelGap = 10;
constexpr float kControlHeight = 38;
constexpr Surface kSwitchOff{
    .top = rgb(0x030a20), .bottom = rgb(0x0a1a44), .rim = rgb(0x8fb8ff, 0.35f), .radius = theme::kRound};
constexpr Surface kSwitchOn{.top = rgb(0xb9d414), .bottom = theme::kBallYellow, .radius = theme::kRound};
constexpr Surface kKnob{
    .top = rgb(0xffffff), .bottom = rgb(0xc7d4ee), .rim = kWhite, .radius = theme::kRound, .shadow = 4};

// The stretch of a box between two viewport coordinates.
Box across(Box box, float left, float right) {
    // Changes the horizontal extent alone. In a frame 1600 pixels wide, 0.085 to 0.915 becomes x =
    // 136 and a width of 1328.
    box.pixels.x = left * box.frame.x;
    box.pixels.width = (right - left) * box.frame.x;
    return box;
}

// Stacks panels of rows down the screen.
class Sheet {
public:
    explicit Sheet(Object& parent) : parent_(parent) {}

    // Draws the background for the rows that follow, so it comes before them and has to be told
    // their exact number. It does not move the position on; addRow does that.
    void beginPanel(int rows) {
        // The gap goes between panels, so the first one starts at the very top.
        if (used_ > 0) used_ += kPanelGap;
        addPanel(parent_, "panel", box_.top(rowHeight_ * static_cast<float>(rows), used_));
        isFirstRow_ = true;
    }

    // Answers where the row's control goes.
    Box addRow(std::string_view iconName, std::string title, std::string note) {
        const Box row = box_.top(rowHeight_, used_);
        used_ += rowHeight_;
        // Reads the flag and clears it in one step, so a dividing rule appears above each row but
        // the first of a panel.
        if (!std::exchange(isFirstRow_, false)) {
            addPanel(parent_, "rule", row.top(1).inset(16, 0), theme::flat(rgb(0x8fb8ff, 0.18f)));
        }
        const Box line = row.centred({row.size().x, kControlHeight});
        addPanel(parent_, "badge", line.left(kControlHeight, 16), theme::kWell.rounded(theme::kRound));
        addIcon(parent_, iconName, line.left(kControlHeight, 16).inset(8), theme::kSky);
        // The badge ends at 16 + 38 = 54, and starting the text at 68 leaves a gap of 14.
        const Box text = across(line, kPanelLeft, kControlLeft).trimmed(68, 0, 10, 0);
        addLabel(parent_, "title", text.top(22), {.text = std::move(title), .size = 17, .align = Align::MiddleLeft});
        addLabel(parent_, "note", text.bottom(16),
                 {.text = std::move(note),
                  .size = 12,
                  .font = theme::kMedium,
                  .color = theme::kMist,
                  .align = Align::MiddleLeft});
        // The same columns for all rows, which lines the controls up whatever the length of the
        // texts.
        return across(line, kControlLeft, kControlRight);
    }

private:
    Object& parent_;
    // Has to stay above rowHeight_, because members are initialised in the order of their
    // declaration and the height is taken from this box.
    Box box_ = across(bodyBox(), kPanelLeft, kPanelRight);
    // Three panels have two gaps between them. A body 320 high gives (320 - 20) / 6 = 50 for a
    // row.
    float rowHeight_ = (box_.size().y - 2 * kPanelGap) / kRowCount;
    // How far down from the top of the box the rows and gaps have come.
    float used_ = 0;
    bool isFirstRow_ = true;
};

void addOption(Object& parent, std::string name, const Box& box, std::string caption, Handle<MyButton>& button,
               Handle<GUITexture>& face, std::array<TexturePtr, 2>& looks) {
    // A choice yields a button, its face and a pair of textures. They go straight into the three
    // fields that the caller names, so the fields of one option have to be passed together.
    const Choice choice = addChoice(parent, std::move(name), box, {.caption = std::move(caption)});
    button = choice.button;
    face = choice.face;
    looks = choice.textures;
}

UI_MoveTheButton& addSwitch(Object& parent, std::string name, const Box& track, SwitchType type) {
    Object& group = addGroup(parent, std::move(name));
    // Added before the pieces, because the knob's limits are read from it below. The limits are
    // viewport coordinates, like the columns of the controls.
    auto& slider = group.add<UI_MoveTheButton>();
    slider.currentType = type;
    slider.guiMyButton = addPanel(group, "track", track, kSwitchOff);

    slider.guiOn = addPanel(group, "on", track, kSwitchOn).object();
    // The caption keeps to the part of the track left of the knob's place when on; OFF below keeps
    // to the part right of its place when off. Neither is covered by the knob.
    addLabel(*slider.guiOn, "caption", across(track, kControlLeft, slider.maxXvalue),
             {.text = "ON", .font = theme::kHeavy, .color = theme::kInk});
    slider.guiOff = addLabel(group, "off", across(track, slider.minXvalue + kKnobWidth, kControlRight),
                             {.text = "OFF", .font = theme::kHeavy, .color = theme::kMist})
                        .object();

    // Built at the off end of its travel, and 4 units smaller than the track at top and bottom.
    const Box knob = across(track.inset(0, 4), slider.minXvalue, slider.minXvalue + kKnobWidth);
    slider.guiTextureDes = addPanel(group, "knob", knob, kKnob);
    for (const float offset : {-6.0f, 0.0f, 6.0f}) {
        // The grips belong to the knob, so they travel with it.
        addPanel(slider.guiTextureDes->object(), "grip", knob.centred({2, 12}, {offset, 0}), theme::flat(theme::kMist));
    }
    return slider;
}

UI_ChooseSetObject& addOptions(Object& parent, Sheet& sheet) {
    Object& group = addGroup(parent, "UI_ChooseSetObject");
    auto& options = group.add<UI_ChooseSetObject>();

    // Three rows: games, sets and the tie-break, whose switch is added further down with the other
    // two.
    sheet.beginPanel(3);
    const Box games = sheet.addRow("flag", "Starting games", "The score at which each World Tour set begins");
    // Two columns with a gap of 8 share the width of the control.
    addOption(group, "bt0VS0", games.column(0, 2, 8), "0 - 0", options.bt0VS0, options.gui0VS0, options.guis0VS0);
    addOption(group, "bt4VS4", games.column(1, 2, 8), "4 - 4", options.bt4VS4, options.gui4VS4, options.guis4VS4);
    const Box sets = sheet.addRow("trophy", "Match length", "A World Tour match is the best of three sets or of five");
    addOption(group, "btSets3", sets.column(0, 2, 8), "3 SETS", options.btSets3, options.guiSets3, options.guisSets3);
    addOption(group, "btSets5", sets.column(1, 2, 8), "5 SETS", options.btSets5, options.guiSets5, options.guisSets5);
    const Box tieBreak = sheet.addRow("bolt", "Tie-break", "Settles a set that stands at six games all");

    sheet.beginPanel(2);
    const Box music = sheet.addRow("music", "Music", "The tune of the menus");
    const Box sound = sheet.addRow("sound_on", "Sound", "Strokes, the crowd and the umpire");
    // The settings screen copies these in the same order.
    options.MoveButtons = {addSwitch(group, "TheBreak", tieBreak, SwitchType::TheBreak),
                           addSwitch(group, "TheMusic", music, SwitchType::TheMusic),
                           addSwitch(group, "TheSound", sound, SwitchType::TheSound)};
    return options;
}

UI_WithdrawData& addResetDialog(Object& root, UI_Setting& settings) {
    Object& group = addGroup(root, "UI_WithdrawData");
    auto& window = group.add<UI_WithdrawData>();
    window.uiSetting = settings;
    // Copied from the settings, which therefore need their own uiCtrl before this is called.
    window.uiCtrl = settings.uiCtrl;
    const Dialog dialog = addDialog(group, "RESET THE WORLD TOUR?", {460, 244});
    // The 36 units kept free at the bottom are the line below: 24 high and 12 from the edge.
    addLabel(dialog.content, "warning", dialog.body.trimmed(0, 4, 0, 36),
             {.text = "Your player, ranking, titles and saved\nmatches will be lost for good.", .size = 17});
    addLabel(dialog.content, "comfort", dialog.body.bottom(24, 12),
             {.text = "You keep your coins and everything you have bought.",
              .size = 13,
              .font = theme::kMedium,
              .color = theme::kMist});
    // The danger style marks the answer that cannot be undone.
    addAnswers(dialog, window.btYes, window.btNo, theme::kDanger);
    return window;
}

}  // namespace

UI_Setting& addSettingsScreen(UI_Control& control) {
    Object& root = addGroup(*control.screens, "UI_Setting");
    auto& settings = root.add<UI_Setting>();
    // Set before the reset dialog is built, which takes its own reference from here.
    settings.uiCtrl = control;
    settings.uiBackground = control.uiBackground;
    settings.btBack = addHeader(root, "SETTINGS");

    Object& content = addGroup(root, "content");
    // The entrance moves the rows alone. The header and the dialog hang from the root and stay out
    // of it.
    addEntrance(content);
    Sheet sheet(content);
    settings.uiChooseSetObject = addOptions(content, sheet);
    // The switches have to exist by now, so this follows addOptions.
    settings.uiMove.assign(settings.uiChooseSetObject->MoveButtons.begin(),
                           settings.uiChooseSetObject->MoveButtons.end());

    // The last of the six rows, which brings the sheet to the bottom of the body.
    sheet.beginPanel(1);
    const Box reset = sheet.addRow("globe", "World Tour", "Start again with a new player");
    settings.btReset =
        addButton(content, "btReset", reset, {.caption = "RESET", .icon = "restart", .style = theme::kDanger});
    settings.uiWithdata = addResetDialog(root, settings);
    return settings;
}

}  // namespace tennis
