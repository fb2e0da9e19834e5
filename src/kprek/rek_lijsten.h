// Result lists: copies, scaling and superposition of the per-bar lists of result points and blocks.
#pragma once

#include "rek_model.h"
#include "rek_resultpunt.h"

namespace kprek {

// Result-point step of a bar [m]: 0.25, or the user's step (when set, at least 0.1); a one-segment bar of
// 15 m or more at least L/50; with `beperkt` at most L/10.
struct RekStapInstelling {
  bool eigenStap = false;
  double stap = 0.25;
  bool beperkt = false;
};
double BepaalResultaatStap(const RekenModel& m, int staaf, const RekStapInstelling& inst = {});

// Replaces the target's list of bar s by a copy of the source's (no source list: the target slot empties).
void RekCopyList(RekLijstArray& doel, const RekLijstArray& bron, int staaf);
// Copies `aantal` list arrays (a missing source array leaves the target missing).
void RekCopyListArrays(RekLijstArrayPtr* doel, RekLijstArrayPtr const* bron, int aantal);
// Odd mode: polynomial lists linearised at min(stap, the bar's result step), linearised lists copied; even
// mode: copies.  False when a list does not fit.
bool RekCopyResultBlocks(RekContext& ctx, const RekenModel& m, RekLijstArrayPtr* doel, RekLijstArrayPtr const* bron,
                         int aantal, int modus, double stap);
// Multiplies the coefficients in use, the thermal term and the two carried values by the factor.
int RekScaleResultLists(RekLijstArrayPtr* lijsten, int aantal, double factor);
// Adds factor x the source list of a bar to the target list.  Polynomial stretches of one bar add their
// coefficients (exact, the target is split at the source's stretch starts first); otherwise the target gets
// straight lines through the summed values at its ends.  Returns 1.
int RekAddScaledList(RekContext& ctx, RekLijst& doel, const RekLijst& bron, double factor);
int RekAddScaledList(RekContext& ctx, RekLijstArray& doel, const RekLijstArray& bron, int staaf, double factor);
// The factored sum f[0] S[0] + ... + f[k-1] S[k-1] of lists of polynomial stretches of one bar along one origin
// (every point polynomial, the same origin and family) into T, as RekAddScaledList adds them to an empty list one
// after the other (the same cuts and sums, term by term in order), in one pass that writes every point once
// (snede: scratch storage).  False where that pass does not apply (a stretch that does not cover a piece, more
// than REK_MAX_PUNTEN points, a point that is not polynomial): RekAddScaledList then gives the sum.
bool RekSumPolynomialLists(RekLijst& T, const RekLijst* const* S, const double* f, int k, std::vector<double>& snede);
// The points of one bar's list wherever they are held: a list, or a bar's part of a packed array.
struct RekPuntReeks {
  const RekResultPoint* punten = nullptr;
  std::size_t aantal = 0;
  RekPuntReeks() = default;
  RekPuntReeks(const RekResultPoint* p, std::size_t n) : punten(p), aantal(n) {}
  explicit RekPuntReeks(const RekLijst& l) : punten(l.data()), aantal(l.size()) {}
  std::size_t size() const { return aantal; }
  bool empty() const { return aantal == 0; }
  const RekResultPoint& operator[](std::size_t i) const { return punten[i]; }
  const RekResultPoint* begin() const { return punten; }
  const RekResultPoint* end() const { return punten + aantal; }
};
// The same sum of lists held anywhere.
bool RekSumPolynomialLists(RekLijst& T, const RekPuntReeks* S, const double* f, int k, std::vector<double>& snede);
// Whether k lists are one polynomial stretch each, all the same one (the same start, end, origin, family and bar),
// so that their sums are the one piece RekSumOneStretch makes.
bool RekOneSameStretch(const RekPuntReeks* S, int k);
// The sum f[0] S[0] + ... + f[k-1] S[k-1] of such lists (S[j]: the one point of each) into T: the one piece, as
// RekSumPolynomialLists makes it (the same products and sums in the same order).
void RekSumOneStretch(RekLijst& T, const RekResultPoint* const* S, const double* f, int k);
// The vectors RekSumOneStretch takes: 0 the plain form, 256 AVX2, 512 AVX-512F/VL, lowered to the widest the
// processor has (every form gives the same bits; tests compare them).  Returns the previous form.
int RekSumVectorBits(int bits);
// Adds factor x the source block into the target block, entry by entry from `eerste` for `aantal` entries.
// Returns 1, or 0 when a list is missing (the remaining bars are left unchanged).
int RekSuperponeer(RekContext& ctx, RekResultBlok& doel, const RekResultBlok& bron, int eerste, int aantal,
                   double factor);
inline int RekSuperponeerAlles(RekContext& ctx, RekResultBlok& doel, const RekResultBlok& bron, int aantal,
                               double factor) {
  return RekSuperponeer(ctx, doel, bron, 0, aantal, factor);
}

}  // namespace kprek
