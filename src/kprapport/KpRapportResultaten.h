// KpRapportResultaten.h - the results of the analysis in the calculation report: per chosen load case and
// combination the extremes of moment, shear force, torque and deflection along every beam with their positions,
// the values of the beams at their supports and the support reactions; per combination type chosen as an
// envelope the extremes over its combinations with the combination that governs; the result figure of every
// beam. Read from the analysis with sampled diagrams (KpAnalyseOpties::diagrammen), the one the graphic windows
// show, so the report and the windows print the same numbers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "KpRekDriver.h"

struct tagTHDC;
struct KpRapportSelectie;
class KpModel;

// The extremes of one set along every beam from its diagram, in one pass (position along the beam, set = the
// set's index given); a beam without diagram has all invalid (set -1).
std::vector<kprekdrv::KpBalkExtremen> KpSetExtremen(const kprekdrv::KpResultaatSet& set, int aantalBalken,
                                                    int setIndex);

// A value of quantity `q` (KP_MOMENT .. KP_DOORBUIGING) in the report's unit (deflection in mm) as "%.2f", a
// position along a beam [m] as "%.3f"; what rounds to zero has no minus sign.
std::string KpResultaatGetal(double waarde, int q);
std::string KpResultaatPositie(double x);

// A support on a beam: the analysis node (1-based) and its position along the beam [m].
struct KpSteunpuntOpBalk {
    int knoop = 0;
    double positie = 0;
};
// Per beam of the analysis model its supported nodes, by position.
std::vector<std::vector<KpSteunpuntOpBalk>> KpSteunpuntenPerBalk(const kprek::RekenModel& m);

// The sets the report prints: the load cases whose flag is set (`belGevVlaggen` empty: all), the combinations
// the combination selection takes per combination; indices into the analysis' sets.
std::vector<int> KpRapportResultaatSets(const KpModel& m, const kprekdrv::KpAnalyse& a, const KpRapportSelectie& sel);

// Prints the results section (nothing without an analysis that succeeded).
void DrukMechanicaResultaten(tagTHDC* ctx, const KpModel& m, const kprekdrv::KpAnalyse& a,
                             const KpRapportSelectie& sel, bool legeRegels);
