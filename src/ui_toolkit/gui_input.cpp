/*
 * Holds one replaceable predicate that decides whether touches are blocked; with none set, nothing
 * is blocked.
 */
#include "ui_toolkit/gui_input.h"

#include <utility>

namespace tennis {
namespace {

std::function<bool()> blocker;

}  // namespace

bool isGuiInputBlocked() {
    return blocker && blocker();
}

void setGuiInputBlocker(std::function<bool()> isBlocked) {
    blocker = std::move(isBlocked);
}

}  // namespace tennis
