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

// Deflection along the bar (positions and w) from the node displacements, exact at the positions for every
// bar: its span loads (kept as stretches also when they became fixed-end forces), temperature gradient,
// segments, bedding and lift-off pattern, and end connections.
int RekBarDeflectionLine(RekContext& ctx, const RekenModel& m, const RekStaafWerk& w, const double* verpl,
                         const std::vector<int>& positie, std::vector<double>& x, std::vector<double>& wz);

// New contact pattern of a bedded bar from the zero crossings of its deflection.  The bedding lies below the
// bar when bit 0 of the bedding direction is set (it lifts where w > 0), above it otherwise.
bool RekBeddingContact(RekContext& ctx, const RekenModel& m, RekStaafWerk& w, const double* verpl,
                       const std::vector<int>& positie);

// Largest shift of a pattern boundary over the bars (m), 1e10 when a pattern changed its number of
// stretches; 0 when lift-off is suppressed.
double RekBeddingConvergence(RekContext& ctx, const RekenModel& m, std::vector<RekStaafWerk>& werk,
                             const double* verpl, const std::vector<int>& positie, bool& opgelicht,
                             double& opgelichteLengte, double vorigeOpgelichteLengte);

// Contact length of a bar (the stretches not lifted).
double RekContactLengte(const RekStaafWerk& w);

}  // namespace kprek
