#include "content/venues/courts.h"

#include <fmt/core.h>

#include "content/ads/ad_content.h"
#include "content/scenery/scenery.h"
#include "core/store.h"
#include "engine/scene/scene.h"

namespace tennis {
namespace {

// Metres. On a narrow screen the score hides the left board during play, so its adverts are for close shots only.
constexpr float kLeftBoardReach = 20;
constexpr float kRightBoardReach = 70;

// The frames and their house sponsors belong to the scenery: these objects get moved about and hidden.
void addBoards(Object& court) {
    for (std::size_t index = 0; index < kBoardCentres.size(); ++index) {
        Object& board = court.addChild(fmt::format("3d_scene_{}", index + 1));
        board.localPosition = kBoardCentres[index] + Vec3(0, 0, 0.02f);
        board.setEulerAngles({0, 180, 0});
        addAdBoard(board, kBoardSize.x, board.localPosition.x > 0 ? kLeftBoardReach : kRightBoardReach);
    }
}

void buildCourt(Object& court, const Venue& venue) {
    addScenery(court, venue);
    addBoards(court);
    if (venue.surface != CourtSurface::Hard) return;
    court.findChild("Infield")->tag = "HardCourt1";
    court.findChild("Outfield")->tag = "HardCourt2";
}

}  // namespace

void registerCourts() {
    for (std::size_t kind = 0; kind < kVenues.size(); ++kind) {
        registerTemplate(std::string(Store::ground[kind]), [kind](Object& court) { buildCourt(court, kVenues[kind]); });
    }
}

}  // namespace tennis
