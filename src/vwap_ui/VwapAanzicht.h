// The view window while prescribed reinforcement is on. Its tabs: "Wapening" (the moment line of the chosen
// moment type with the shifted required line and the provided line of the ranges above the reinforcement
// picture), one tab per span ("1:Verloop 1", the picture of that span) and "Dwarskrachtwapening" (the shear
// envelope with the stirrup zones' resistances, the zones as a chain with their stirrups, and the detail of the
// zone at the detail position, chosen with a click).
// The reinforcement picture: the current beam as a band with its supports, its prescribed ranges as bar lines
// per side and layer (bottom below the band, top above it, first layers nearest the band), each labelled with
// its bars, area and letter ("2Ø20 (629 mm2) a") in the pen of its diameter, the items' borders as ticks with a
// star at an item whose check found errors. Every range is a click region of kind 72 (element the range,
// sub-index its layer, key the part: 0 the start grip, 1 the middle, 2 the end grip): dragging a grip moves
// that end, a double click edits the area of a range of a beam designed in mm2, a click of input mode 26 cuts
// the range there, Delete empties the highlighted range and its chain.
#pragma once

#include <string>
#include <vector>

#include "GrafVenster.h"
#include "KpBetonFiguren.h"
#include "KpVwapBereik.h"

class KpModel;

// Paints the picture of beam `balk` for the current tab: 0 nothing but the background (no beam or page too
// small), 1 drawn.
int TekenVwapAanzicht(GrafVenster& v, KpModel& m, int balk);
// Installs the picture, the tabs, the cutting mode, the dragging and the deleting of ranges in the view window
// (done by the frame).
void VwapAanzicht_Installeer();

// ---- the tabs of the view in the mode
// "Wapening", "f:Verloop f" per span of the beam, "Dwarskrachtwapening".
std::vector<std::string> VwapAanzicht_TabTeksten(KpModel& m, int balk);
// The support positions of the beam (m), ascending; the spans lie between them.
std::vector<double> VwapVeldGrenzen(KpModel& m, int balk);
// The tab shown: 0 the moment line, 1..n a span, n + 1 the shear reinforcement.
int VwapAanzicht_Tab();
// Chooses a tab (as the strip does): the shear tab sets the detail position to half the support at the start.
void VwapAanzicht_KiesTab(KpModel& m, int index);
bool IsVeldWeergave();
bool IsBalkDetailWeergave();
// The position of the shear detail (m): min(x, beam length), 0 when negative.
void ZetDetailPositie(double x, double lengte);
double GetDetailPositie();
// The mode went on or off: the view window takes the mode's tabs or gives the result tabs back.
void VwapAanzicht_ModusGewijzigd();

// ---- edits in the view, each one undo step
// New ends (mm) of range r of the current beam; false (nothing changed) when refused.
bool VwapAanzicht_ZetLengte(KpModel& m, int r, double begin, double eind);
// A typed area of range r ("%f" in the C locale): refused with "VWAP_WAP_INVERR" when it does not parse.
bool VwapAanzicht_ZetMm2(KpModel& m, void* venster, int r, const std::string& tekst, bool definitief = true);
