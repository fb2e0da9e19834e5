// The deflection of a designed concrete beam with cracked stiffness (EN 1992-1-1 7.4.3): per span between two
// supports the curvature along the span from the moment line of a serviceability combination, interpolated
// between the uncracked and the fully cracked section (7.18: kappa = zeta kappa_II + (1 - zeta) kappa_I,
// zeta = 1 - beta (M_cr / M)^2), the provided bars of the design at each point; the deflection is the double
// integral of the curvature with zero deflection at both supports of the span. The moment line is the one of
// the structure analysed again with cracked stiffness (ruzer1_scheurmodel.h), per combination, the combination
// that deflects most governing; the deflection with uncracked stiffness takes the uncracked analysis. The
// long-term deflection (E_cm / (1 + phi), beta 0.5) takes the moment line of the structure analysed with the
// long-term stiffness, creep included in the uncracked regions. Lengths
// mm, moments Nmm, stiffnesses Nmm2, deflection downward positive.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KpModel.h"
#include "rek_model.h"
#include "ruzer1_balkdata.h"

namespace ruzer1 {

// The envelope of the combinations of `type` along the beam's analysis bars (both sets; at each point the one
// of larger magnitude governs a moment line): pair 1 the moments, 0 the shear forces. False when the analysis
// holds no such envelope.
bool LeesOmhullendeLangsBalk(kprek::RekenModel& rm, int balk, int type, int paar, WapResultaatSet& r);

// The section data at a point that the stiffness needs (rectangle b x h, tension bars As at depth d).
struct StijfheidDoorsnede {
    double b = 0, h = 0;                     // mm
    double As = 0, d = 0;                    // tension bars [mm2] and their depth [mm]
    double Ecm = 0, fctm = 0, Es = 200000;   // N/mm2
};
// Stiffness of a section under M (Nmm, either sign), E the concrete modulus in use and beta the load-duration
// factor of 7.19 (1.0 short term, 0.5 long term).
struct StijfheidPunt {
    double II = 0;                           // uncracked b h^3 / 12 [mm4]
    double x = 0, III = 0;                   // cracked neutral axis [mm] and moment of inertia [mm4]
    double Mcr = 0;                          // f_ctm b h^2 / 6 [Nmm]
    double zeta = 0;
    double kappa = 0;                        // curvature [1/mm], sign of M
    double EIeff = 0;                        // M / kappa (the uncracked E I where M = 0) [Nmm2]
};
StijfheidPunt BepaalGescheurdeStijfheid(const StijfheidDoorsnede& s, double M, double E, double beta);
// The section of the designed beam `d` at x [mm] under M [Nmm]: its rectangle, the concrete of its stretch and
// the provided bars of the face that M stretches (sagging, negative, the bottom).
StijfheidDoorsnede BetonDoorsnedeOpPositie(const BetonBalkData& d, double x, double M);

// The creep coefficient phi(inf, t0) of the concrete of a stretch (EN 1992-1-1 annex B, t0 the age at loading
// and RH the relative humidity of the project's concrete data, h0 = 2 A_c / u of the rectangle drying on all
// faces, the cement class of the section's record); the concrete's own effective value when it carries one.
double BetonKruipCoefficient(const KpModel& m, const WalgStrook& s);

// The supports along a beam: positions [mm] in increasing order with their support numbers (1-based).
struct BalkSteunpunt {
    double x = 0;
    int nummer = 0;
};
std::vector<BalkSteunpunt> BalkSteunpunten(KpModel& m, int balk);

// A point of a span's result.
struct DoorbuigingPunt {
    double x = 0;                            // along the beam [mm]
    double Aboven = 0, Aonder = 0;           // provided areas [mm2]
    double M = 0;                            // [Nmm]
    StijfheidDoorsnede doorsnede;            // the section at the point (tension face by the sign of M)
    StijfheidPunt kort;                      // short term (E_cm, beta 1.0)
    StijfheidPunt lang;                      // long term (E_cm / (1 + phi), beta 0.5); zero without creep
};
struct DoorbuigingVeld {
    int veld = 0;                            // 1-based
    double start = 0, eind = 0;              // mm
    int status = 0;                          // 1 computed, -1 not (see reden)
    BetonReden reden;                        // why not: a cantilever, a span shorter than 1 mm
    std::vector<DoorbuigingPunt> punten;     // the report's points (tenths of the span)
    // The deflection line with the cracked stiffness at equal steps from start to end, short and long term
    // (the latter empty without creep) [mm].
    std::vector<double> lijn, lijnLang;
    double wOngescheurd = 0, xOngescheurd = 0;  // largest deflection with the uncracked stiffness [mm], where
    double w = 0, xw = 0;                    // largest deflection with the cracked stiffness, short term
    double wLang = 0;                        // the same, long term (0 without creep)
    int kombinatieLang = 0;                  // the governing combination of the long-term model, 0 none
    double grens = 0;                        // limit: span / 250 [mm]
    // The deflection the limit is checked against: the final one, long term with creep when it was computed
    // (7.4.1(4): the sag under quasi-permanent loads), else the short-term one.
    double Maatgevend() const { return wLang != 0.0 ? wLang : w; }
    int kombinatie = 0;                      // the governing combination of the cracked model (1-based), 0 none
};
struct DoorbuigingResultaat {
    int status = 0;                          // 1 computed, 0 not (see reden)
    BetonReden reden;                        // why not: no bars designed, no serviceability results
    int combinatieType = 0;                  // 3 quasi-permanent, else 2 characteristic or 8 frequent
    // The moment lines come from the analysis with cracked stiffness (ruzer1_scheurmodel.h) when it could be
    // built, else from the uncracked analysis; the largest number of solutions of its combinations and 13001
    // (iteration limit) or 13002 (displacement limit) when one of them did not settle.
    bool gescheurdModel = false;
    int iteraties = 0, scheurCode = 0;
    std::string scheurTekst;                 // why the cracked analysis could not be made
    // The long-term deflection comes from an analysis of its own with the long-term stiffness when the
    // concrete creeps and that model could be built (else from the moment line of the short term).
    bool langModel = false;
    int iteratiesLang = 0, scheurCodeLang = 0;
    std::vector<DoorbuigingVeld> velden;
};

// The spans of a beam from support to support (1-based numbers, ends in mm); a cantilever and a span shorter
// than 1 mm get status -1 with their reason, the others status 0 (not yet computed).
std::vector<DoorbuigingVeld> DoorbuigingVeldIndeling(KpModel& m, const BetonBalkData& d);
// The section at a point with the bars of both faces [mm2].
struct DoorsnedeMetWapening {
    StijfheidDoorsnede doorsnede;
    double Aonder = 0, Aboven = 0;
};
// The section at x [mm] under M [Nmm] (its tension face by the sign of M).
using DoorsnedeBron = std::function<DoorsnedeMetWapening(double x, double M)>;
// Fills the points and the largest deflections of a span under the moment line `moment` (x [mm] -> M [Nmm]),
// with the creep coefficient at x from `kruipOp` (0: no long-term value) and the sections from `bron`.
void VulDoorbuigingVeld(const std::function<double(double)>& moment, const std::function<double(double)>& kruipOp,
                        const DoorsnedeBron& bron, DoorbuigingVeld& veld);
// The moment [Nmm] at x [mm] of an envelope read along a beam: over its sets the one of larger magnitude.
double OmhullendeMoment(kprek::RekContext& ctx, const WapResultaatSet& r, double x);

// The deflection of the designed beam `d` under the moment line of the combinations of `type` (3, 8, 2 or 7).
// A span shorter than 1 mm or ending at a free end gets status -1; without results of that type the status is 0.
DoorbuigingResultaat BerekenBetonDoorbuiging(KpModel& m, kprek::RekenModel* rm, const BetonBalkData& d, int type);
// The combination type the deflection is checked for: 3 quasi-permanent, else 8 frequent, else 2
// characteristic, else 0 when the project has none of them.
int DoorbuigingCombinatieType(const KpModel& m);

}  // namespace ruzer1
