// Envelopes of result chains: exact merges split where a case crosses the envelope, linearised envelopes,
// the envelope update of a case and the field extremes of a result type.
#pragma once

#include <utility>

#include "rek_model.h"
#include "rek_resultpunt.h"

namespace kprek {

// Splits the point holding chain position x into two (the second keeps the bedded coordinate going).
// 0 when the chain already holds `ruimte` points or no point holds x more than 0.001 m inside.
int RekSplitResultPoint(RekLijst& keten, double x, int ruimte);

// True when the polynomial sum_{j <= n} D_j x^j (n 1 .. 5) stays at most tol on [xl, xh] with a margin for
// rounding, shown without its roots; false where it cannot tell (or a number is not finite).  The exact merge's
// test of a source point that cannot win.
bool RekPolynomialStaysAtMost(const double* D, int n, double xl, double xh, double tol);

// Merges one source point into one side (0 minimum, 1 maximum) of an envelope chain, deciding on the given
// family and level; pieces taken over get the identifiers `id` (all three words; 0 keeps the source's) and are
// joined where they touch.  Returns 0, or 10 when a split found no room.
int RekEnvelopeMergePoint(RekContext& ctx, const RekResultPoint& bron, RekLijst& keten, int capaciteit, int familie,
                          int niveau, int kant, int32_t id = 0);

// Merges a case's chain of one bar into an envelope pair (minimum and maximum chain).  eersteGeval: the pair
// is set to the source.  lineariseer with family 3: piecewise-linear envelope.  Returns 0, 3 or 10.
int RekEnvelopeMerge(RekContext& ctx, RekLijst& min, RekLijst& max, int capaciteit, const RekResultPoint* bron, int n,
                     int familie, int niveau, bool eersteGeval, bool lineariseer, int32_t id = 0,
                     bool* gewijzigd = nullptr);

// Linearised chain: every stretch cut into pieces of at least minStap on which each level is a straight line
// through the exact values at the piece ends.  Returns the number of points, 0 with fout = 10 when the
// capacity does not suffice.
int RekGenerateBarPoints(RekContext& ctx, const RekResultPoint* bron, int n, RekLijst& uit, int capaciteit,
                         double minStap, int& fout);
// Merges a source chain into a linearised pair: the envelope points are split where the source exceeds
// them (shear and moment of family 3), then the lines are rebuilt through the winning end values.
int RekEnvelopeMergeLinear(RekContext& ctx, const RekResultPoint* bron, int n, RekLijst& min, RekLijst& max,
                           int capaciteit, int familie, int niveau, int32_t id = 0);

// Merges the current case's chains (list array A family 3, B family 4, or 1 without the switch) into the
// block of result type `type` (35 -> 5, 37 -> 7; above 10 nothing).  Returns 0, 3 or 11000 + merge error.
int RekUpdateEnvelope(RekContext& ctx, RekenModel& m, bool familie4, int32_t id, int type, bool lineariseer);
// Removes the new-case mark (1024, 2048) from the identifiers of the type's twelve slots.
void RekClearNewCaseMarks(RekenModel& m, int type);
// The envelope update's bound tests (the cells, the pieces behind them) in wide vectors where the processor has
// them (the default) or in the plain form: the same envelopes either way.  Returns the previous choice.
bool RekEnvelopeWideVectors(bool aan);
// The same by form: 0 the plain form, 256 AVX2, 512 AVX-512F/VL (the same vectors with its 32 registers), lowered
// to the widest the processor has.  Returns the previous form.
int RekEnvelopeVectorBits(int bits);
// The widest vectors of the bound tests the processor has (0, 256 or 512).
int RekEnvelopeVectorBitsAvailable();
// For the tests: while switched on, the envelope update compares what a chain's copy takes over from the previous
// one (the pieces of the points a merge left as they were, the cells over them) with a full build, and builds
// the cells again.  Returns how often the copies took something over and how often that differed since the
// last call, then switches the check on or off.
std::pair<long, long> RekEnvelopeCopyCheck(bool aan);
// For the tests: the polynomial of an envelope cell over a stretch (coefficients about its anchor, R the larger
// end about the anchor) for a chain of n pieces (at most 32; coefficients about the same anchor, each over its
// part [lo[i], hi[i]] of the stretch, in chain order, schaal[i] the size of its rounding): below the chain for a
// maximum, above it for a minimum.  False: the chain's numbers are not finite.
bool RekEnvelopeCellPolynomial(const double (*stukken)[6], const double* lo, const double* hi, const double* schaal,
                               int n, double R, bool maximum, double cel[6]);
// For the tests: the test of the pieces behind a cell in vector form `bits` (as RekEnvelopeVectorBits, lowered to
// what the processor has): n pieces (1 .. 32) of degree g (2 .. 5), coefficients e[i][0 .. g] about the cell's
// anchor, each over its part [yl[i], yh[i]] of the stretch; the source's coefficients t[0 .. g], side kant (0
// minimum, 1 maximum), the bound toets and how far inside both ends the exact merge looks (rand).  True: the
// source cannot win over any piece.
bool RekEnvelopePiecesCannotWin(int bits, int g, const double (*e)[6], const double* yl, const double* yh, int n,
                                const double* t, int kant, double toets, double rand);
// Current identifier = base identifier + 1.
void RekNextEnvelopeId(RekContext& ctx);

}  // namespace kprek
