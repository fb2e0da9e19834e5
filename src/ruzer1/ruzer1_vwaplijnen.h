// The lines of the prescribed-reinforcement view of a beam: per side the moment envelope of the chosen moment
// type, shifted by a_l as EN 1992-1-1 9.2.1.3(2) prescribes for the curtailment of bars (the required line the
// ranges are laid out against), and the resisting moment that the prescribed ranges give along the beam (the
// provided line). Side 0 is the bottom face (sagging moments, negative in this program), side 1 the top face
// (hogging, positive). Positions of the envelope tables in m and moments in kNm (the analysis units); the
// lines the views draw in m and kNm as well.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "KpModel.h"
#include "KpVwapBereik.h"
#include "rek_model.h"
#include "ruzer1_balkdata.h"

namespace ruzer1 {

// A point of an envelope table of a side.
struct MomentPunt {
    double X = 0;                  // position along the beam (m)
    double MLinks = 0, MRechts = 0;    // moment just before / after X
    double MsLinks = 0, MsRechts = 0;  // shifted envelope just before / after X
    double XLinks = 0, XRechts = 0;    // X shifted towards the beam start / end
    int32_t Vast = 0;              // 1 at a border of a stretch: shifted values are not carried past it
};
using MomentTabel = std::vector<MomentPunt>;

// Points sampled on an analysis element of length F (m) of a bar of length `staafLengte`: the step is
// max(bar / 10, 0.125); an element up to 0.125 gets its two ends, a longer one int(F / step + 1) + 1 points.
int VwapElementPunten(double F, double staafLengte);
// Appends a point; a position less than 0.002 past the last point only gives the last point the after-value
// (a moment jump at a bar joint stays one point).
void MomentPuntToevoegen(MomentTabel& t, double x, double links, double rechts);
// The point at x: the index of the first point at or beyond x - 0.005 and, when that lies within 0.005 of x, a
// copy of it; otherwise the four moments interpolated linearly at x (XLinks = XRechts = x, Vast 0) and the index
// where the new point belongs. -1 when no point lies at or beyond x - 0.005.
int MomentPuntInterpoleren(const MomentTabel& t, double x, MomentPunt& uit);

// Where a point's extreme is carried: sets XLinks, XRechts and Vast of the point.
using VwapVerschuiving = std::function<void(MomentPunt&)>;
// Shapes the envelope of a side: values below 0.001 become 0, values of the other side's sign become 0 with a
// zero point inserted where the sign changes, flat points between equal neighbours are dropped, and every
// point's extreme (the smaller value on side 0, the larger on side 1) is carried over its shifted range (points
// inserted at the shifted positions), stopping at a point marked Vast.
void VwapMomentLijnVormen(MomentTabel& t, int zijde, const VwapVerschuiving& verschuif);

// The combination type of the envelope a moment type draws (1 strength, 8 fire, 9 and 10 the combinations of the
// additional and the final deflection check when `doorbuigingType` names them, otherwise the crack widths).
int VwapMomentCombinatieType(int momType, const BetonBalkData* d, int doorbuigingType = 0);
// Samples the envelope of the moment type's combination type along the beam's analysis bars and shapes both
// sides (shift a_l by the stretch's section at the point). False when the analysis holds no such envelope.
bool VwapMomentOmhullende(kprek::RekenModel& rm, const BetonBalkData& d, int balk, int momType,
                          std::array<MomentTabel, 2>& uit, int doorbuigingType = 0);

// The shear-force envelope of the ultimate combinations along the beam (kN): [0] the least, [1] the largest
// values, sampled as the moments are. False when the analysis holds no such envelope.
bool VwapDwarskrachtOmhullende(kprek::RekenModel& rm, const BetonBalkData& d, int balk,
                               std::array<MomentTabel, 2>& uit);

// The resisting moment (Nmm, with the sign of side `zijde`) of the section at x (mm) with the bars the ranges
// give it there (both faces); 0 without a concrete section at x. With `brand` in fire (0 where the section has
// no fire design).
double VwapMRdOpPositie(BetonBalkData& d, const VwapBereikTabel& t, double x, int zijde, bool brand = false);
// The provided line of a side: at every border where the bars change (the ranges' effective ends, the items'
// borders, the beam ends) a point {x m, value before, value after} in kNm; with `brand` the moments in fire (the
// fire tab's line).
std::vector<VerloopPunt> VwapAanwezigLijn(BetonBalkData& d, const VwapBereikTabel& t, int zijde, bool brand = false);
// The provided value at x (m): on the segment that holds x, the larger in magnitude of its start's after-value
// and its end's before-value; 0 outside the line.
double VwapMarkeringWaarde(const std::vector<VerloopPunt>& lijn, double x);

// Everything the view draws for a beam and moment type, kept until the ranges, the design or the type change.
struct VwapLijnen {
    int balk = -1, momType = 0;
    bool geldig = false;           // the envelope could be read
    std::array<MomentTabel, 2> omhullende;
    std::array<std::vector<VerloopPunt>, 2> aanwezig;
    // Points of the shifted envelope that the provided bars do not carry (|Ms| > 1.001 |MRd| + 0.001 kNm).
    std::array<std::vector<double>, 2> tekorten;
};
// The lines kept by the model's design run: those of the last beam asked for, with the ranges and the design
// data they were made from.
struct VwapLijnenGeheugen {
    VwapLijnen lijnen;
    VwapBereikTabel bereiken;
    const BetonBalkData* data = nullptr;
};
// The lines of a beam (computed when not current). Null without concrete data for the beam.
const VwapLijnen* VwapBerekenBeideZijden(KpModel& m, int balk, int momType);
// Forgets the kept lines (after a new design or an edit of the ranges).
void VwapLijnenVergeten(KpModel& m);

}  // namespace ruzer1
