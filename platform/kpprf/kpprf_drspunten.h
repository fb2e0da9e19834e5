// Outlines of sections as point buffers for pictures and drawings.
#pragma once

#include <cstdint>

#include "kpprf_records.h"
#include "kputl_profielvorm.h"

// One point of a section outline in a picture buffer (16 bytes: x and y in
// single precision, a spare value and the draw flag). A point with `teken` 1
// is drawn to from the point before it; 0 starts a loop there (moved to).
// Every loop ends on a point equal to its first point.
struct KPPRF_DrsPunt {
  float x = 0;
  float y = 0;
  float reserve = 0;
  int32_t teken = 0;
};

// Writes point `index` of a buffer.
void KPPRF_Copy_DSN_from_Point(KPPRF_DrsPunt* buffer, int32_t index, double x, double y, double reserve,
                               int32_t teken);

// The outline of a parametric concrete or timber shape (shape codes 0 to 26
// of the profile dialog) with height h, width b and openings b1, h1, b2, h2,
// all in metres, as loops of points in metres: x centred on the width, y from
// the underside, each loop closed on its first point (a hollow shape gives
// its outer loop and its hole). The same outline as the section values are
// computed on (a hole runs the other way round than its outer loop). 1 when built with at most `max` points (*aantal of them),
// else 0 and *aantal 0 (unknown shape, dimensions that make no outline,
// more points than `max`).
int32_t KPPRF_GenBetonDrs(int16_t vorm, double h, double b, double b1, double h1, double b2, double h2,
                          KPPRF_DrsPunt* buffer, int32_t max, int32_t* aantal);

// The outline of a named library profile with its holes as loops of points
// in millimetres (x centred, y from the underside, turned for a name with the
// direction letter Z; outer loops clockwise, holes anticlockwise). 0 when built with at most `max` points, 600 for a name
// without an outline, 1 when the outline has more than `max` points.
int32_t KPPRF_GetProfDoorsnede(const char* naam, ProfielRecord* rec, KPPRF_DrsPunt* buffer, int32_t max,
                               int32_t* aantal);

// Extremes of a point buffer: smallest and largest x and y; returns 0 for an
// empty buffer (extremes 0), else 1.
int32_t KPPRF_DrsnDim(const KPPRF_DrsPunt* buffer, int32_t aantal, double* xmin, double* xmax, double* ymin,
                      double* ymax);

// Adds a top layer of thickness `t` on an outline whose top lies at
// `hoogteZonder` (both in mm): a closed rectangle over the outline's full
// width from hoogteZonder to hoogteZonder + t, one more outer part (its first
// point of kind 1) at the end of the outline. 0 when added, 1 for an empty
// outline, a thickness of 0 or less, or lack of memory (outline unchanged).
int32_t KPPRF_AddVormDruklaag(VProfielVorm* vorm, double hoogteZonder, double t);
