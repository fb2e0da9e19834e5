// The view window while prescribed reinforcement is on: the current beam as a band with its supports, its
// prescribed ranges as bar lines per side and layer (bottom below the band, top above it, first layers nearest
// the band), each labelled with its bars, area and letter ("2Ø20 (629 mm2) a") in the pen of its diameter, the
// items' borders as ticks with a star at an item whose check found errors. Every range is a click region of kind
// 72 (element the range, sub-index its layer, key the part: 0 the start grip, 1 the middle, 2 the end grip).
// A click of input mode 26 on a range cuts it there; Delete empties the highlighted range and its chain.
#pragma once

#include <string>

#include "GrafVenster.h"
#include "KpVwapBereik.h"

class KpModel;

// Paints the picture of beam `balk`: 0 nothing but the background (no beam or page too small), 1 drawn.
int TekenVwapAanzicht(GrafVenster& v, KpModel& m, int balk);
// The label of a range: its bars (or area) with the area in mm2 and its letter.
std::string VwapBereikLabel(const VwapBereik& r);
// Installs the picture, the cutting mode and the deleting of ranges in the view window (done by the frame).
void VwapAanzicht_Installeer();
