// Result accessors of the application: tolerances, list arrays, extremes at a point over a result type, field
// flags, result-type maps, list checks; value ranges and turned support reactions; chords of kind-5 results.
#pragma once

#include "rek_query.h"

namespace kprek {

// Kind 0: code 0, 0.001; 1: 1, 1e-4; 3: 3, 1e-4; 4: 4, 0.001; any other kind leaves both unchanged.
void RekResultTolerance(int soort, int& code, double& tolerantie);
// Entry `entry` of the block of kind 0..10; another kind: the current list array A; null without a model.
RekLijstArray* RekGetResultArray(RekenModel* m, int soort, int entry);
// Leading points carrying the first point's bar (at most 500), 0 for null or bar 0.
int RekCountResultPoints(const RekLijst* l);
// Points up to and including the closing point, at most 500; 0 for null.
int RekCountListRecords(const RekLijst* l);

// Minimum and maximum (five pairs: shear, moment, deflection, torque, torsional rotation) at a position of a
// bar (0-based) over the lists of a result type; with `gevallen` the case of each value (10 entries).
void RekGetResultsAtPointEx(RekContext& ctx, RekenModel* m, int staaf, float positie, int type, float uit[10],
                            bool metGeval, int32_t gevallen[10]);
inline void RekGetResultsAtPoint(RekContext& ctx, RekenModel* m, int staaf, float positie, int type, float uit[10]) {
  RekGetResultsAtPointEx(ctx, m, staaf, positie, type, uit, false, nullptr);
}

// The same for one entry (0..11) of the result type's lists.
void RekGetResultsAtPointSlot(RekContext& ctx, RekenModel* m, int staaf, float positie, int type, int entry,
                              float uit[10]);
// The quantities that go with the extremes at a position of a bar over the lists of a result type: uit[0..35]
// the table of the minima, uit[36..71] that of the maxima, each six rows (the quantity pairs shear, moment,
// rotation, deflection, torque, torsional rotation) of six columns (those quantities): row p holds the values at
// the point in the case where quantity p is least (greatest). A family's list carries its own quantities only,
// so the bending rows have 0 in the torsion columns and the torsion rows 0 in the bending columns; a pair
// without a list gives a row of zeros.
void RekGetResultsTableAtPoint(RekContext& ctx, RekenModel* m, int staaf, float positie, int type, double uit[72]);
// The twelve list arrays of result kind 0..10; another kind gives block 0, which holds the case just analysed.
RekResultBlok* RekGetKindBlock(RekenModel* m, int soort);
// The node envelope (minimum and maximum of the displacements A and the reactions B) of kind 0..10; null for
// another kind (the current case's node results are RekenModel::knoopResA and knoopResB) and for a kind marked as
// missing cases (RekResultaatLijsten::knoopOmhullendeNietActueel).
const RekResultaatLijsten::KnoopOmhullende* RekGetEnvelopeBlock(const RekenModel* m, int soort);

// First and last identifier of the intermediate results of the last case.
void RekTussenBereik(const RekContext& ctx, int32_t& eerste, int32_t& laatste);
bool RekHeeftSegmentWaarde(const RekenModel* m);
bool RekStaafHeeftSegmentWaarde(const RekenModel* m, int staaf);
// Mode 0: the start flag of the first field of the beam starting within the tolerance before the position;
// mode 1: the end flag of the first field ending there.
bool RekVeldVlagBijPositie(const RekenModel* m, int balk, int modus, double positie, double tolerantie);
int RekResultaatSoortNaarSoort(int type);
bool RekIsDoorbuigingsSoort(int type);
// Checks RI 1..4, ITER 0..999, Omh 0..5 or -32000 of every point; reports the first fault ("Internal Error").
bool RekCheckResultLists(RekContext& ctx, const RekLijstArray& lijsten);

// Minimum and maximum of quantity (family, level) of the current case along a bar (and the next one) in steps
// of 0.001 m, in the model's sign.
bool RekSectionValueRange(RekContext& ctx, const RekenModel& m, int staaf, bool tweeStaven, int familie, int niveau,
                          double& min, double& max);
// The forces along X and Z of node results B at the support's node, turned by minus the support's direction
// angle; the second pair from the second array when given.  True when the axes are turned.
bool RekSupportReactionRotated(const RekenModel& m, const std::vector<RekKnoopResultaat>& resB,
                               const std::vector<RekKnoopResultaat>* resB2, int steunRij, double& a, double& b,
                               double& a2, double& b2);

// Chords over runs of up to four linearised points at level 1 or 2, on the outer side of the values.
void RekKoorden(RekLijst& lijst, int niveau);
// For a load case of kind 5, or a combination with a kind-5 load case: chords of the shear and moment lists
// (entries 0..3) of the result type.
void RekKoordenKind5(RekContext& ctx, RekenModel& m, int gevalIndex, int type);

}  // namespace kprek
