// Stacked sections: the plate row, the plates as surfaces, the top layer, the exposed perimeter and the height range.
#pragma once

#include <cstdint>

#include "kputl_outline.h"

// One part of a stacked section (millimetres): a trapezoid between the
// underside at ZcoordBottom and the upper side Height higher, each with its
// left end (XpositionBottom, XpositionTop) and width.
struct GestapeldDeel {
  double ZcoordBottom = 0;
  double Height = 400;
  double BottomWidth = 300;
  double TopWidth = 300;
  int32_t WithTopLayer = 0;  // non-zero: the part is of the top-layer material
  int32_t MaterialID = 1;
  double XpositionBottom = 0;
  double XpositionTop = 0;
};

// One clockwise surface per part, x measured from the leftmost end of all
// parts; the weighting of top-layer parts is `factor`, of the others 1.
// 1 when built (*out owned by the caller, FreeOppervlakken with n), 0 when no
// memory could be had (*out null).
int32_t GestapeldProfielNaarContouren(int32_t n, const GestapeldDeel* delen, double factor, OppervRecord** out);

// Thickness (m) and material of the top layer: the highest part (then the
// rightmost) when it is of the top-layer material, else 0 and material 0.
double GestapeldProfiel_BovensteLaag(int32_t n, const GestapeldDeel* delen, int32_t* materiaal);

// Area (mm2), exposed perimeter (mm) and 2 area / perimeter (mm) of the
// parts; faces that touch another part at the same level are not exposed.
// Top-layer parts count only with `alles`.
void GestapeldProfielOppervlakOmtrek(int32_t n, const GestapeldDeel* delen, int32_t alles, double* oppervlak,
                                     double* omtrek, double* verhouding);

// Lowest and highest level of the parts' faces (1e15 and -1e15 without parts).
void GestapeldProfiel_HoogteBereik(int32_t n, const GestapeldDeel* delen, double* laag, double* hoog);
