// Bars on an elastic bedding that can lift off, and bars of several segments: matrices from their stretches,
// the contact pattern after a solution and its convergence.
#pragma once

#include <vector>

#include "rek_element.h"
#include "rek_model.h"

namespace kprek {

// A bedded interval is cut into pieces of lambda x <= 2 (lambda = (k / 4EI)^(1/4)); a bar that would need more
// pieces than this is refused by the model check.
inline constexpr int REK_MAX_BEDDINGSTUKKEN = 1000;

// Local stiffness and load terms (rek_kernel.h slots) of a bedded bar or a bar of several segments, chained
// from the intervals between its breakpoints (ends, stretch nodes, contact boundaries, segment boundaries).
// zonderVeren: the end connections taken rigid.  Lifted stretches keep a bedding of 0.1.
int RekBeddedBarMatrices(RekContext& ctx, const RekenModel& m, const RekStaafWerk& w, bool zonderVeren,
                         RekMat6& K, RekVec6& last);

// The pieces of a bar's deflection line before its ends are applied (positions, band, right-hand side), kept
// for the contact pattern and the loads of one solve: an iteration whose pattern did not change builds the same
// numbers again and takes these instead.
struct RekLijnCache {
  int sleutel = -1;  // the solve they belong to (the caller's count)
  std::vector<RekContactStuk> contact;
  std::vector<double> x, rhs;
  RekBandMatrix band;
};

// Deflection along the bar (positions and w) from the node displacements, exact at the positions for every
// bar: its span loads (kept as stretches also when they became fixed-end forces), temperature gradient,
// segments, bedding and lift-off pattern, and end connections.  cache (may be null) with the key of the
// caller's solve: the bar's loads must not change within one key.
int RekBarDeflectionLine(RekContext& ctx, const RekenModel& m, const RekStaafWerk& w, const double* verpl,
                         const std::vector<int>& positie, std::vector<double>& x, std::vector<double>& wz,
                         RekLijnCache* cache = nullptr, int sleutel = -1);

// New contact pattern of a bedded bar from the zero crossings of its deflection.  The bedding lies below the
// bar when bit 0 of the bedding direction is set (it lifts where w > 0), above it otherwise.
bool RekBeddingContact(RekContext& ctx, const RekenModel& m, RekStaafWerk& w, const double* verpl,
                       const std::vector<int>& positie, RekLijnCache* cache = nullptr, int sleutel = -1);

// Largest shift of a pattern boundary over the bars (m), 1e10 when a pattern changed its number of
// stretches; 0 when lift-off is suppressed.  lijnen (may be null): per work record, the kept deflection lines
// of the solve sleutel.
double RekBeddingConvergence(RekContext& ctx, const RekenModel& m, std::vector<RekStaafWerk>& werk,
                             const double* verpl, const std::vector<int>& positie, bool& opgelicht,
                             double& opgelichteLengte, double vorigeOpgelichteLengte,
                             std::vector<RekLijnCache>* lijnen = nullptr, int sleutel = -1);

// Whether two contact patterns are the same (positions bit for bit).
bool RekZelfdeContact(const std::vector<RekContactStuk>& a, const std::vector<RekContactStuk>& b);

// Contact length of a bar (the stretches not lifted).
double RekContactLengte(const RekStaafWerk& w);

}  // namespace kprek
