// GrafGrenzen.h - the drawing extents of the model and the support sizes of the pictures.
#pragma once

#include "GrafPaalAfmeting.h"

class KpModel;


// The largest support-type size in metres (0.01 without support types or usable sizes).
double BepaalMaxSteunpuntAfmeting(const KpModel& m);

// A node coordinate the pictures can use: values that are not exactly 0 and below 1e-7 or above 1e10
// in magnitude, or no number, count as 0. The model keeps its values; the input check reports them.
double BruikbareCoordinaat(double v);

// The extents of the model in plan, with half the largest support size around point elements.
// `alles` adds grid lines and nodes to beams and supports. Leaves the presets when the model has no
// grid-line table. The model is never changed.
void BepaalModelGrenzen(const KpModel& m, float& x1, float& y1, float& x2, float& y2, float* maxSteunpunt,
                        int alles);
