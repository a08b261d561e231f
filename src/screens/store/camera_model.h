#pragma once

#include "engine/scene/component.h"

namespace tennis {

class model_girl;
class model_man;
class OutfitModel;

// Holds both models and shows the one of the playing sex.
class Camera_model : public Component {
public:
    Handle<Object> objectMan, objectGirl;
    Handle<model_man> modelMan;
    Handle<model_girl> modelGirl;

    void Show();
    OutfitModel& shownModel() const;
};

}  // namespace tennis
