// Value bounds of a bedded stretch of a result chain (Hetényi forms), so that the extremes along a beam can pass
// over a bar whose bedded stretches cannot reach the extremes found so far.
#pragma once

#include "rek_resultpunt.h"

namespace kprek {

// Widens [lo, hi] by the values of level n (0 load, 1 shear, 2 moment, 3 rotation, 4 deflection) of the bedded
// stretch p (p.gebed()) wherever RekResultPointValue may evaluate it: the stretch's chain positions with 0.001 m
// beyond both ends, and the points its Hetényi cache may stand for (1e-10 in lambda x).  The bound holds with a
// margin far above the rounding of the evaluation.  False when no bound is known (lambda 0, numbers that are
// not finite, a stretch too long for the expansion).
bool RekBeddingGrens(const RekResultPoint& p, int n, double& lo, double& hi);

// RekBeddingGrens for the levels n[0..aantal) (at most five) of one stretch at once: the same bounds, each
// level's lo[j], hi[j] widened exactly as RekBeddingGrens would, ok[j] its answer; the Hetényi functions are
// evaluated once for all levels.
void RekBeddingGrenzen(const RekResultPoint& p, const int* n, int aantal, double* lo, double* hi, bool* ok);

// The Hetényi cache (RekHetenyiF) stands in for points within 1e-10 of the last one computed, so the values a
// chain gives depend on the evaluations before: a sampling of a bar that is passed over must leave the cache
// as the sampling would have.  Sets the cache of ctx to the state a sampling of chain k leaves whose last
// interval starts at xVan, evaluates at or below xVoor, takes the rotation just after xVan and at xVoor as its
// last step (bisecting where it changes sign), and ends with evaluations at xEind (chain positions).  True when
// that state is certain: the chain has no bedded stretch (the cache untouched), or one bedded stretch serves
// the whole interval, the interval spans far more than 1e-10 in lambda x, and either lambda x at xEind lies
// more than 1e-10 beyond that at xVoor (the cache holds xEind's point) or the rotation keeps one sign over the
// interval (the cache holds xVoor's point), computed afresh.  False otherwise (the chain must be sampled).
bool RekBeddingCacheNaBemonstering(RekContext& ctx, const RekLijst& k, double xVan, double xVoor, double xEind);

}  // namespace kprek
