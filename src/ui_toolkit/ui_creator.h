#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace tennis {

// Makes one screen from its template and takes it away again.
class UICreator {
public:
    Handle<Object> ojUI;

    Object* createUI(Object& parent, std::string_view name);  // null when there is no such template
    void desdroyUI();

    // No screen is kept for later, whatever its creator asks for.
    bool willDestroy() const { return true; }
    void setWillDestroy(bool /*destroy*/) {}
};

}  // namespace tennis
