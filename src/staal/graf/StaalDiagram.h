// The steel diagrams: the unity-check lines of a steel element along a beam (the highest value per check
// category as a level line, the cross-section checks as their course along the element, each pen switching
// to red where a value exceeds 1.0) with the legend of printed output; the two symbols of a lateral-torsional
// buckling segment; the cross-section picture of a profile; and the rule that sets the length between fork
// supports of a lateral-torsional buckling record from its calculation model.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "StaalRecords.h"
#include "StaalUC.h"
#include "dazar_fig.h"

struct ProfielWaarden;

// The 14 pens: 2k draws category k up to 1.0, 2k + 1 above it (0 the reference line at 1.0, 1 too high,
// 2 flexural buckling, 4 lateral-torsional, 6 both, 8 cross-section, 10 deflection, 12 fire). Black in
// black-and-white output.
using StaalPennen = std::array<KpgPen, 14>;
StaalPennen StaalPennen_Maak(bool zwart);

// Legend flags: 0 the cross-section course was drawn, 1 to 5 category k, 6 some value above 1.0.
using StaalLegendaVlaggen = std::array<bool, 7>;

bool StaalUC_BovenEen(double u);
// One straight piece from position s0 to s1 with the values u0, u1 (below 0 as 0), in the pen above when the
// larger value exceeds 1. Positions run along (cx, cy) from (x0, y0), values across it times `schaal`.
void StaalUC_TekenStuk(tagTHDC* ctx, const StaalPennen& pennen, int pen, int penBoven, double x0, double y0,
                       double cx, double cy, double schaal, double s0, double s1, double u0, double u1);
// A line over the length e: g at the start, l at the middle position h (h < 0.001: none), m at the end; values
// limited to 0 .. 5, every part split where it crosses 1. Sets `getekend` (a value above 0) and `boven` (above 1).
void StaalUC_TekenLijn(tagTHDC* ctx, const StaalPennen& pennen, int pen, int penBoven, double x0, double y0, double cx,
                       double cy, double e, double schaal, double g, double h, double l, double m, bool& getekend,
                       bool& boven);
// The diagram of one element from its unity record: the reference line at 1.0, the level of each category whose
// switch is on (switch k of the histogram: 0 cross-section, 1 flexural, 2 lateral-torsional, 3 both, 4 deflection,
// 5 fire) and the cross-section course (positions in mm from the element start). L in model units along (cx, cy).
void TekenStaalDiagramLangsElement(tagTHDC* ctx, const StaalPennen& pennen, double x0, double y0, double cx, double cy,
                                   double L, double schaal, const StaalUcSamenvatting& r,
                                   const std::array<bool, 6>& schakelaars, StaalLegendaVlaggen& vlaggen);
// The legend texts (text table 20400, lines 0 to 7).
std::string StaalLegendaTekst(int regel);
// The legend lines of the flags, in the order of printing: {text line, pen}.
std::vector<std::pair<int, int>> StaalLegendaRegels(const StaalLegendaVlaggen& vlaggen);
// The legend drawn from (x, y) down (page units; a stroke of 20 units in the pen, the text at 25).
void Uitvoer_StaalFiguur(tagTHDC* ctx, const StaalPennen& pennen, const StaalLegendaVlaggen& vlaggen, double x,
                         double y);

// The buckled shape of a segment and its moment line (the oblique projection (x, y, u) -> (0.866 (x - u),
// 0.5 (x + u) + y)); the moments in Nmm, written in kNm with " %.1f " when `metWaarden`.
// The shape's sideways reach is `uitslag` times its unit wave (2 by default).
void TekenKipVorm(tagTHDC* ctx, double x0, double y0, double x1, double y1, double uitslag = 2);
void TekenMomentLijn(tagTHDC* ctx, double x0, double y0, double x1, double y1, double mBegin, double mMidden,
                     double mEind, bool metWaarden);
// The moment at t (0..1) of the moment line through the three values.
double StaalMomentOp(double t, double mBegin, double mMidden, double mEind);

// The cross-section picture of a profile, `grootte` model units high, centred on the current axes at the
// centroid (the rotation of the profile's name applied): true when a picture was set up. The highlighted form
// takes pen 101 for a stiff profile, else pen + 16 (at most 24); otherwise pen 102.
bool TekenProfielDoorsnede(tagTHDC* ctx, const ProfielWaarden& w, int pen, double grootte, bool gemarkeerd);
// The outline of a profile type as polylines (model units around the centroid, before a rotation); empty for a
// type that draws nothing, a circle as one polyline of 32 pieces.
std::vector<std::vector<KpgPunt>> StaalProfielOmtrek(int type, double h, double b, double zc, double grootte,
                                                     const std::array<float, 5>& breedten);

// a when |a| >= |b|, else |b| with the sign of a (a = 0 counts as positive).
double Staal_MaxAbsMetTeken(double a, double b);
// The length between fork supports of lateral-torsional record `i` from its calculation model: models 1, 2, 3
// set 2.0, 0.82, 1.13 times the element length and empty both support texts; model 0 with `verversen` sets the
// element length and both texts to it ("%f"). Other models change nothing. False without record i.
bool KipGeg_BepKipLengte(std::vector<KpBytes>& kipLijst, int i, bool verversen);
void KipGeg_BepKipLengte(KipGeg& k, bool verversen);
