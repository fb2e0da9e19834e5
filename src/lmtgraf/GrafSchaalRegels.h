// GrafSchaalRegels.h - the rules of the graphic windows' size popup and visibility popup, without a toolkit: the
// fourteen sliders with the size each one sets (a float of a size block of the graphic settings), their ranges
// for structure sizes (from the model's extent) and paper sizes, the slider position of a value and the value of
// a position; the thirteen check boxes with the drawing flag each one sets.
#pragma once

#include <array>

#include "LmtInstellingen.h"

class KpModel;

// One slider row: control id, label, the float of the size block it sets, its group for the structure range
// ('A', 'B', 'C'; 'F' a fixed range) and the structure and paper ranges (highest, lowest).
struct SchaalRij {
    int control;
    const char* label;
    int maat;
    char groep;
    double wereldMax, wereldMin;
    double papierMax, papierMin;
};
inline constexpr int kSchaalRijen = 14;
inline constexpr int kSchaalPosMin = 10, kSchaalPosMax = 50;
// The table of the popup (the structure ranges of groups A to C are set at opening, see SchaalWereldBereik).
const std::array<SchaalRij, kSchaalRijen>& SchaalTabel();

// The structure range of a row from the model's extent x and the row's current value c: group A highest
// max(2c, x/10) lowest min(c/2, x/100); group B max(2c, x/3), min(c/2, x/20); group C max(2c, x/5), min(c/2, x/50);
// a fixed row keeps its table range.
void SchaalWereldBereik(const SchaalRij& rij, double extent, double waarde, double* hoog, double* laag);
// The model's extent the structure ranges come from: max(1, (current beam's length + mean length of the
// beams) / 2), 10 without beams.
double SchaalModelMaat(KpModel& m, int huidigeBalk);

// A slider's set-up for value c in the range vmin..vmax: positions pmin..pmax (10..50, widened so that a value
// outside the range still has its place: step vmax/50, and pmax or pmin becomes trunc(c / step)) and the position.
struct SchaalSlider {
    int pmin = kSchaalPosMin, pmax = kSchaalPosMax;
    int positie = kSchaalPosMin;
    double vmin = 0, vmax = 0;
};
SchaalSlider SchaalSliderOpzet(double waarde, double vmax, double vmin);
// The value of a position with the row's table range vmin..vmax over the positions 10..50 (never below 0).
double SchaalWaardeVanPositie(int positie, double vmax, double vmin);

// One check box of the visibility popup: control id, label, drawing flag pair (TekenVlag index), which of the
// two flags (0 draw, 1 value), and whether this program hides it.
struct ZichtbaarheidRij {
    int control;
    const char* label;
    int paar;
    int waarde;
    bool verborgen;
};
inline constexpr int kZichtbaarheidRijen = 13;
const std::array<ZichtbaarheidRij, kZichtbaarheidRijen>& ZichtbaarheidTabel();
int32_t& ZichtbaarheidVlag(TekenInstellingen& t, const ZichtbaarheidRij& rij);
