// KpRekPuntWaarden.h - results at a chosen point of a beam: moment, shear force, torque and deflection of one
// result set, both sides of a jump, and their maximum and minimum over a group of sets (an envelope) with the
// set that governs each. Read from the sampled diagrams of an analysis (KpAnalyseOpties::diagrammen); units and
// signs as KpRekDriver.h (m, kN, kNm; sagging moments negative, deflection upward positive).
#pragma once

#include <array>
#include <vector>

#include "KpRekDriver.h"

namespace kprekdrv {

// The four quantities at a point: index KP_MOMENT, KP_DWARSKRACHT, KP_WRINGING, KP_DOORBUIGING.
using KpPuntGrootheden = std::array<double, 4>;

struct KpPuntWaarden {
    bool geldig = false;         // the set has a diagram of the beam
    double positie = 0;          // the position asked, clamped to the beam [m]
    bool sprong = false;         // a jump at the point (a support, a point load): links and rechts differ
    KpPuntGrootheden links{};    // just before the point (at the beam's start: the value there)
    KpPuntGrootheden rechts{};   // just after it
};

// The values of one set at `positie` along beam `balk` (0-based). A position outside the beam is taken at its
// nearer end. Between two diagram points M and w follow a cubic through both values and slopes: M is exact under
// distributed loads of constant or linear value, w (a quartic under a uniform load q) lies within
// q h^4 / (384 EI) of the true line (h the samples' spacing, at most a ninth of a stretch); V and T are
// interpolated linearly (exact under distributed loads of constant value).
KpPuntWaarden KpWaardenOpPunt(const KpResultaatSet& set, int balk, double positie);

// The values of one set at the ascending positions `xs` along beam `balk` (the side after a jump), in one walk
// along the diagram; empty without a diagram of the beam.
std::vector<KpPuntGrootheden> KpWaardenOpPosities(const KpResultaatSet& set, int balk, const std::vector<double>& xs);

// The beam's length as the diagram knows it (the last point's position), -1 without a diagram.
double KpDiagramLengte(const KpResultaatSet& set, int balk);

// Maximum and minimum over several sets at one point: per quantity the largest and least of both sides, with
// the index into `sets` that gives it (-1 when no set had the beam).
struct KpPuntOmhullende {
    double positie = 0;
    KpPuntGrootheden max{}, min{};
    std::array<int, 4> maxSet{-1, -1, -1, -1}, minSet{-1, -1, -1, -1};
};
KpPuntOmhullende KpOmhullendeOpPunt(const std::vector<const KpResultaatSet*>& sets, int balk, double positie);

}  // namespace kprekdrv
