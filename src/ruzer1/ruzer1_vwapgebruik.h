// The serviceability lines of the prescribed-reinforcement view of a beam, all with the bars of its ranges:
//  - crack widths (EN 1992-1-1 7.3.4) per side at the points of the crack-width combinations' envelope, with the
//    limit w_k,max beside them;
//  - the bending stiffness of the analysis bars, cut into segments of at most 0.5 m, under the moment line of
//    the deflection combinations: E_cm I_eff = M / kappa with kappa of (7.18), beta 1.0 (short term), the
//    uncracked E_cm I of the bar as its reference;
//  - the deflection lines per span for the checks of the additional deflection (Wbij = wtot - w1) and of the
//    final deflection (Wmax = wtot): wtot with the cracked long-term stiffness of the combination kind the
//    concrete data choose for the check (short term without creep), w1 with the cracked short-term stiffness of
//    the permanent combinations (0 when the project has none), each against the smaller of its two limits
//    (a share of the span and an absolute value in mm).
// The crack widths and stiffnesses take the envelopes of the analysis along the beam; the deflections take the moment
// lines of the structure analysed again with cracked stiffness (ruzer1_scheurmodel.h: this beam's segments with
// the bars of its ranges, the other designed beams with their design's bars; on the long term with creep), per
// combination, the combination that deflects most governing. Lengths mm, moments Nmm.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "KpModel.h"
#include "KpVwapBereik.h"
#include "ruzer1_balkdata.h"
#include "ruzer1_doorbuiging.h"

namespace ruzer1 {

// The crack width of a side just before and after a point.
struct VwapScheurPunt {
    double x = 0;                  // m
    double links = 0, rechts = 0;  // mm
};
struct VwapStijfheidDeel {
    double lengte = 0;             // mm
    double EI = 0;                 // kNm2
};
// The stiffness of an analysis bar: its extent along the beam, the uncracked reference and its segments.
struct VwapStijfheidStaaf {
    double van = 0, tot = 0;       // mm
    double referentie = 0;         // kNm2
    std::vector<VwapStijfheidDeel> delen;
};
// The deflection of a span for one check.
struct VwapDoorbuigingVeld {
    int veld = 0;                  // 1-based
    double start = 0, eind = 0;    // mm
    int status = 0;                // 1 computed, -1 not (tekst says why)
    std::string tekst;
    std::vector<double> x, w;      // the line (mm, downward positive)
    double wMax = 0, xMax = 0;     // the largest deflection and where
    double grens = 0;              // mm
};
struct VwapDoorbuiging {
    int type = 0;                  // combination type of wtot (2, 8 or 3), 0 none
    bool permanent = false;        // w1 from the permanent combinations (Wbij only)
    // The moment lines are those of the structure analysed again with the cracked stiffness of the ranges' bars
    // (false: the uncracked analysis's envelope, when the cracked analysis could not be made; scheurTekst why).
    bool gescheurd = false;
    int scheurCode = 0;            // 13001 or 13002 when a combination did not settle
    std::string scheurTekst;
    std::string tekst;             // why nothing was computed
    std::vector<VwapDoorbuigingVeld> velden;
};

struct VwapGebruik {
    int balk = -1;
    int scheurType = 0;                                // combination type of the crack widths
    std::array<std::vector<VwapScheurPunt>, 2> wk;    // per side (0 bottom, 1 top)
    std::array<std::vector<VwapScheurPunt>, 2> wkMax;
    int stijfheidType = 0;                             // combination type of the stiffness
    std::vector<VwapStijfheidStaaf> stijfheden;
    std::array<VwapDoorbuiging, 2> doorbuiging;        // [0] Wbij, [1] Wmax
};

// Whether the project has a load combination of the type; of the crack-width type of the norm.
bool VwapHeeftCombinatieType(const KpModel& m, int type);
bool HeeftScheurwijdteCombinaties(const KpModel& m);
// The combination type of a deflection check's kind in the concrete data (1 frequent 8, 2 quasi-permanent 3,
// 3 characteristic 2, else 0) and its limit for a span of L mm: min(share x L, absolute mm).
int VwapDoorbuigingCombType(const KpModel& m, bool wmax);
double VwapDoorbuigingGrens(const KpModel& m, bool wmax, double L);

// The section at x [mm] under M [Nmm] with the bars the ranges give it: the rectangle and concrete of the
// stretch, the tension face's bars (by the sign of M) at their centroid.
DoorsnedeMetWapening VwapDoorsnedeOpPositie(const BetonBalkData& d, const VwapBereikTabel& t, double x, double M);

// The serviceability kept by the model's design run: that of the last beam asked for, with the ranges and the
// design data it was made from.
struct VwapGebruikGeheugen {
    VwapGebruik gebruik;
    VwapBereikTabel bereiken;
    const BetonBalkData* data = nullptr;
    bool geldig = false;
};
// The lines of a beam with its ranges (computed when not current; null without concrete data or analysis).
const VwapGebruik* VwapBerekenGebruik(KpModel& m, int balk);
// Forgets the kept lines (the next call computes them anew).
void VwapGebruikVergeten(KpModel& m);

// "Herbereken doorbuiging": under the concrete-check lock, the current beam's deflections, stiffnesses and
// crack widths computed anew with its ranges, its masses and both required lines. The lock's result (0 done).
int VwapHerBerekenDoorb(KpModel& m);

}  // namespace ruzer1
