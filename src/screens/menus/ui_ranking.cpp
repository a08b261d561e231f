/*
 * Builds the world ranking as a column of rows and scrolls it by moving their common parent.
 * Show() creates the rows from stored data and Hide() destroys them, so each visit reflects the
 * latest scores. Every frame handles the back button, then touch, throw and glide. Drags and
 * throws may pull the list a little past either end, and the glide set up by SetGrid() brings it
 * back.
 */
#include "screens/menus/ui_ranking.h"

#include "core/game_data.h"
#include "core/store.h"
#include "engine/base/clock.h"
#include "engine/base/screen.h"
#include "match/players/ai_player_info.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/ui_set_creator.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {
namespace {

constexpr float kDragGain = 1.5f;
constexpr float kDragSlack = 0.15f;  // how far past an end the rows can be pulled, and thrown
constexpr float kThrowSlack = 0.3f;

}  // namespace

void RankingItem::onStart() {
    for (const auto& text : {Ranking, name, scores}) {
        text->setEnabled(true);
    }
}

void RankingItem::showBackground(bool isPlayer) {
    backgroundPlayer->setTreeActive(isPlayer);
    backgroundAI->setTreeActive(!isPlayer);
}

UI_Ranking::UI_Ranking() {
    runSlow = 1;
}

void UI_Ranking::Show() {
    SetButtonEnable(1);
    object().setTreeActive(true);
    CreateRankingItem();
}

void UI_Ranking::Hide() {
    SetButtonEnable(0);
    DestroyRankingItem();
    object().setTreeActive(false);
}

void UI_Ranking::SetButtonEnable(int enable) {
    setButtonsEnabled(enable == 1, {btBack});
}

// The reads come first because addRow() takes its values from the static tables they fill. Rows
// are appended, so the list must be empty on entry.
void UI_Ranking::CreateRankingItem() {
    GameData::readWorldRanking();
    GameData::readAICurrentScores();
    GameData::readRankingScores();
    GameData::readScoresRankingBefore();
    stopMotion();
    for (std::size_t place = 0; place < GameData::worldRanking.size(); ++place) {
        addRow(place);
    }
}

void UI_Ranking::addRow(std::size_t place) {
    Object& object = instantiate(rankingItem, objectRankingItemList.get());
    object.setPosition(firstScoresPosition - Vec3(0, Dy * static_cast<float>(place), 0));
    RankingItem& row = *rankingItemList.emplace_back(object.require<RankingItem>());

    // Place is the rank counted from zero, while character is the index into the score and name
    // tables. The two must not be mixed up.
    const int character = GameData::worldRanking[place];
    row.Ranking->m_Text = std::to_string(place + 1);
    row.scores->m_Text = std::to_string(GameData::AICurrentScores[character]);
    row.portrait->m_texture = loadTexture(Store::portraitPath(GameData::readSex(), character));
    const int placesLost = GameData::scoresRanking[character] - GameData::scoresRankingBefore[character];
    // The sign picks the arrow: going from rank 5 to rank 3 gives -2, so index 0, "rose". No
    // change gives index 1, and a loss index 2.
    row.upDown->m_texture = upDownTexture[1 + glm::sign(placesLost)];
    if (character == GameData::readChooseWhichPlayer()) {
        row.name->m_Text = "You";
        row.ShowPlayer();
    } else {
        row.name->m_Text = AIPlayerInfo::nameOf(GameData::readIsBoyPlaying(), character);
        row.ShowAI();
    }
}

void UI_Ranking::DestroyRankingItem() {
    for (const auto& row : rankingItemList) {
        row->object().destroy();
    }
    // The handles must go along with their objects, since pastTop() and pastEnd() read through
    // them.
    rankingItemList.clear();
}

void UI_Ranking::onStart() {
    objectRankingItemList->setPosition(Vec3(0));
}

void UI_Ranking::onUpdate() {
    if (takeBack(*btBack)) {
        Hide();
        // Returning here matters: Hide() has emptied the list, and the steps below may read its
        // first and last rows.
        return uiChooseSet->Show();
    }
    readTouch();
    stepThrow();
    stepGlide();
}

void UI_Ranking::drag(Vec2 /*pixels*/) {
    scrollWithin(kDragSlack, touchDeltaPosition.y * kDragGain);
}

void UI_Ranking::endTouch() {
    release((touchEndPosition.y - touchBeginPosition.y) / screen::size().y);
}

float UI_Ranking::throwSpeed(float screensPerSecond) const {
    // The speed is 0.5 plus a tenth of the finger's: 2 gives 0.7, and 0.1 gives 0.51.
    return screensPerSecond / 10 + 0.5f;
}

bool UI_Ranking::coast(float step) {
    return scrollWithin(kThrowSlack, step);
}

bool UI_Ranking::scrollWithin(float slack, float step) {
    // A positive step moves the rows up, towards the end of the list, so only that end is tested,
    // and pulling back is not blocked by it. The test precedes the move: at 0.14 past the end with
    // a slack of 0.15, a step of 0.05 is still taken, and the next is refused.
    const bool hasRoom = (step > 0 ? pastEnd() : pastTop()) < slack;
    if (hasRoom) moveAll(0, step, 0);
    return hasRoom;
}

void UI_Ranking::moveAll(float dx, float dy, float dz) {
    objectRankingItemList->localPosition += Vec3(dx, dy, dz);
}

void UI_Ranking::SetGrid() {
    currentRunObject = pastTop() > 0 ? runObject::MOVE_TOP : pastEnd() > 0 ? runObject::MOVE_DOWN : runObject::NULL_;
    // The glide uses only the sign of runspeed, and its pace comes from runSlow.
    runspeed = currentRunObject == runObject::MOVE_TOP ? runSlow : -runSlow;
    beginUniformRunTrigger = currentRunObject != runObject::NULL_;
    beginAccRunTrigger = false;
}

void UI_Ranking::stepGlide() {
    if (!beginUniformRunTrigger) return;
    const float remaining = currentRunObject == runObject::MOVE_TOP ? pastTop() : pastEnd();
    const float stride = runSlow * clocks::gameDelta();
    // The smaller of stride and remaining distance lands the row exactly on its end. With 0.01
    // left and a stride of 0.016, it moves 0.01 and the glide stops.
    moveAll(0, std::copysign(std::min(stride, remaining), runspeed), 0);
    beginUniformRunTrigger = stride < remaining;
}

// Needs at least one row, as does pastEnd(). Row positions include the parent's offset, which is
// what moveAll() changes.
float UI_Ranking::pastTop() const {
    return firstScoresPosition.y - rankingItemList.front()->object().position().y;
}

float UI_Ranking::pastEnd() const {
    return rankingItemList.back()->object().position().y - endScoresPosition.y;
}

}  // namespace tennis
