/*
 * Builds the tournament's page under `tourHolder`, which the page also remembers.
 */
#pragma once

namespace tennis {

class Object;
class UI_TourInfo;

UI_TourInfo& addTourInfo(Object& tourHolder);

}  // namespace tennis
