// The outline of a library profile as the profile library hands it out: points with sub-outline and hole marks.
#pragma once

#include <cstdint>

// One point of a profile outline: soort 1 starts an outer sub-outline, 2 a
// hole, 0 continues the current one. Millimetres, x centred on the section,
// y from the underside; every sub-outline runs clockwise.
struct VProfielPunt {
  int32_t soort = 0;
  double x = 0, y = 0;
  double reserve = 0;
};
struct VProfielVorm {
  int16_t aantal = 0;
  VProfielPunt* punten = nullptr;  // owned; free with KPPRF_FreeVProfielVorm
  int16_t aantalDelen = 0;
};
