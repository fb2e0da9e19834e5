// Bar groups of the reinforcement items and their extent along the beam: the bars of a layer are divided into
// groups that can be cut off one after the other; every group ends where the bars that continue further carry
// the moment line, moved by the shift a_l of EN 1992-1-1 9.2.1.3(2) and extended by the anchorage length of
// 8.4 (bond by figure 8.2). Positions in mm along the beam, moments in Nmm.
#pragma once

#include <functional>
#include <vector>

#include "ruzer1_langswap.h"

namespace ruzer1 {

// One group of a layer in the order of division (serial 1, 2, ...).
struct StaafGroep {
    double aantal = 0;                       // bars (a fraction only for floor elements)
    double diameter = 0;
    double doorlopend = 0;                   // bars that must continue
    int volgNr = 0;
};

// Divides a layer of v bars (c of them continuing) into groups: floors (kind 1) and second layers one group
// (of ceil(v) >= 2 bars, or none / one), otherwise min(int(v), 3) groups of int(v / (u - i) + 0.99) bars; a
// floor's share is not truncated.
std::vector<StaafGroep> VerdeelLaagInGroepen(double v, double diameter, double c, int soort, bool tweedeLaag);

// The resisting moment [Nmm, magnitude] of the item's section at x with the given bars of the item's face
// (layer 0/1 first, 2/3 second) and the item's bars of the other face; 0 without bars or when the check fails.
struct GroepStaaf {
    double aantal = 0, diameter = 0;
    int laag = 0;
};
// With `Mw` given (outside fire) also the crack-controlled moment of those bars [Nmm, magnitude] into it (0 when
// it cannot be had).
double MomentCapaciteit(BetonBalkData& d, const WapItem& it, const std::vector<GroepStaaf>& staven, double x,
                        double* Mw = nullptr);

// The anchorage length of a bar of `diameter` in the item's stretch at layer `laag` for the provided and the
// required share (sigma_sd = f_yd required / provided), and its bond condition (0 good, 1 poor).
double GroepVerankering(const BetonBalkData& d, const WapItem& it, int laag, double diameter, double aanwezig,
                        double nodig, int* aanhechting = nullptr);
// The same in the stretch at position x [mm]; `alpha1` the shape factor of the bar's end (0.7 for a bend or
// hook in enough cover, else 1).
double GroepVerankeringOp(const BetonBalkData& d, double x, int laag, double diameter, double aanwezig, double nodig,
                          int* aanhechting = nullptr, double alpha1 = 1.0);

// Whether each end of the beam carries a moment on either face in the envelope `r` (more than 0.5 % of the
// largest governing moment of the items and more than 0.01 kNm): such an end is held rigidly by what adjoins it.
void BepaalDoorgaandeEinden(kprek::RekContext& ctx, const WapResultaten& r, BetonBalkData& d);

// The moment line of the face on the envelope: the larger of the sets' values times +1 (top) or -1 (bottom).
double FaceMoment(kprek::RekContext& ctx, const WapResultaten& r, int zijde, double x);

// The steps of the cut-off search in a zone of varying section of length L: min(max(int(L / 25 + 1), 10), 75).
int AfkapStappenVariabel(double L);
// The cut-off point in a zone of varying section: from `van` towards `naar` in AfkapStappenVariabel equal steps
// the sign of verschil(x) (the resisting moment without the group minus the moment line) is followed; at a
// change of sign the step is halved and reversed, until it is below 10 mm. The position of the change, or
// `naar` when the sign never changes. `stappen` (when given) counts the evaluations of the first walk.
double ZoekAfkappuntVariabel(const std::function<double(double)>& verschil, double van, double naar,
                             int* stappen = nullptr);

// Appends the record of a group to the item's list, or merges it into the list's last record when both are
// cut-off groups of the same layer and diameter (within 0.1 mm) without bars that continue, whose starts and
// whose ends each lie less than 50 mm apart: the merged record holds the bars of both and reaches as far as
// either at each end (the smaller anchored start and the larger anchored end, with their shifts and anchorage).
void VoegGroepBereikToe(std::vector<GroepBereik>& lijst, const GroepBereik& b);

// Lays out the bars of every distributed item of the data's design situation: groups per layer, the extent
// of each group with its shifts and anchorage lengths (where the results hold crack-width combinations, also
// searched on their moment line with the crack-controlled moments, the longer extent winning at each end) (`GroepBereik` records in the item, cut-off groups
// first, each list in the order of division).
// Zones whose section varies (`m` given) search their cut-off points with ZoekAfkappuntVariabel.
void LegStavenBalk(KpModel* m, const kprek::RekenModel* rm, kprek::RekContext& ctx, BetonBalkData& d,
                   const WapResultaten& r);

// The extent of bars laid through one item (aantal x diameter in layer `laag`, one of the bars `staven` of the
// item's face): from the item's start to its end, each end moved inwards in steps of 100 mm (up to the governing
// point shifted by a_l) where that shortens the anchored end, with the anchorage length for the share of the
// bars' capacity that the moment line asks there (the longer result of the crack-width combinations where the
// results hold them). False without moment results or when the item is not laid out.
bool BepaalDoorgaandGroepBereik(KpModel* m, const kprek::RekenModel* rm, kprek::RekContext& ctx, BetonBalkData& d,
                                WapItem& it, const WapResultaten& r, int laag, double aantal, double diameter,
                                const std::vector<GroepStaaf>& staven, GroepBereik& b);

// ---- joining the bars of adjacent items

// The setting "VerloopEgal" of section "beton" (default 1), read once per run of the program; VerloopEgalHerlees
// forgets the value read (for tests).
int VerloopEgalInstelling();
void VerloopEgalHerlees();
// Whether two group records hold the same bars: the same layer, diameter and number of bars (within 0.1).
bool ZelfdeStaven(const GroepBereik& a, const GroepBereik& b);
// Joins the groups of item A (left) and item B (right) of one face: overlapping or touching ranges of the same
// bars meet at one point without a shift of the moment line, and without anchorage where the bars continue
// and no fixed sector joint of the beam lies in the overlap. Nothing when the first-layer positions of their
// stretches differ by more than 5 mm.
void VerloopEgalPaar(KpModel* m, const BetonBalkData& d, WapItem& A, WapItem& B);
// Every two consecutive items of a face (each with the previous item of that face).
void VerloopEgalZijde(KpModel* m, BetonBalkData& d, int zijde);
// When the setting is on: the top face, then the bottom face. Returns 0.
int VerloopEgalBalk(KpModel* m, BetonBalkData& d);

}  // namespace ruzer1
