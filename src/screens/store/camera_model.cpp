/*
 * Switches on the model of the playing sex and dresses it from the stored data.
 */
#include "screens/store/camera_model.h"

#include "core/game_data.h"
#include "engine/scene/object.h"
#include "screens/store/model_girl.h"
#include "screens/store/model_man.h"

namespace tennis {

void Camera_model::Show() {
    const bool isBoy = GameData::readIsBoyPlaying();
    objectMan->setTreeActive(isBoy);
    objectGirl->setTreeActive(!isBoy);
    shownModel().readDressAndOn();
}

OutfitModel& Camera_model::shownModel() const {
    // Goes by the object that Show() activated, so Show() must set both objects before it calls
    // this.
    if (objectMan->activeSelf()) return *modelMan;
    return *modelGirl;
}

}  // namespace tennis
