#pragma once

namespace tennis {

// The four court templates of the catalogue.
void registerCourts();

}  // namespace tennis
