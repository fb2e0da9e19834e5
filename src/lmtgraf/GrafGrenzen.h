// GrafGrenzen.h - the drawing extents of the model and the support sizes of the pictures.
#pragma once

class KpModel;

// Size of a pile or support as the engineer typed it ("400", "0,3", "0.3"): a value of at most 10 is
// metres, a larger one millimetres. Returns metres; 0 when the text holds no positive number.
double GetPaalAfmeting(const char* tekst);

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
