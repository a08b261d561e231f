#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

// On the figure inside a character. The match turns a character at once, and lowers it to meet a late serve; the
// figure swings round over a few frames instead, and keeps its feet on the court.
class Footing : public Component {
public:
    void onLateUpdate() override;

private:
    std::optional<Quat> facing_;
};

}  // namespace tennis
