// Bars on an elastic bedding that can lift off, and bars of several segments: matrices from their stretches,
// the contact pattern after a solution and its convergence.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rek_element.h"
#include "rek_model.h"
#include "rek_segment.h"

namespace kprek {

// A bedded interval is cut into pieces of lambda x <= 2 (lambda = (k / 4EI)^(1/4)); a bar that would need more
// pieces than this is refused by the model check.
inline constexpr int REK_MAX_BEDDINGSTUKKEN = 1000;

// Local stiffness and load terms (rek_kernel.h slots) of a bedded bar or a bar of several segments, chained
// from the intervals between its breakpoints (ends, stretch nodes, contact boundaries, segment boundaries).
// zonderVeren: the end connections taken rigid.  Lifted stretches keep a bedding of 0.1.
int RekBeddedBarMatrices(RekContext& ctx, const RekenModel& m, const RekStaafWerk& w, bool zonderVeren,
                         RekMat6& K, RekVec6& last);
// Both: K and last with the end connections, Kstar and lastStar with them taken rigid (the numbers of two calls
// of RekBeddedBarMatrices; the intervals and, where no end spring enters, the chain are made once).
int RekBeddedBarMatricesBeide(RekContext& ctx, const RekenModel& m, const RekStaafWerk& w, RekMat6& K,
                              RekVec6& last, RekMat6& Kstar, RekVec6& lastStar);

// The deflection lines of one bar kept for the contact search.  A line's stiffness (its pieces, band and the
// band's factorisation with the end connections) depends on the contact pattern and on where the loads sit,
// not on their size: it is kept as a band that the lines of the same pattern and load positions share, so that
// a new line of a known band computes only its right-hand side.  A line is taken again when its contact
// pattern and the loads it carries are the same bit for bit, whichever case or iteration built it; only its
// end values change, so a kept line costs one substitution.  The lines belong to one analysis of one model
// (RekBandWerk drops them with a new analysis).
struct RekLijnCache {
  // The right-hand side of the end connections as a list of steps, in the order the band's prescription took
  // them, so that a kept factorisation sees the very same numbers: kind 0 rhs[doel] -= c v, 1 rhs[doel] = v,
  // 2 rhs[doel] += c v, with v the end value `waarde` (0..3: w and slope at the start, at the end).
  struct Stap {
    int soort = 0, doel = 0, waarde = 0;
    double c = 0;
  };
  struct Band {
    // The key: the contact pattern (with its RekContactSleutel) and the breakpoints the loads' stretches give
    // (sorted); whether `posities` equals the bar's of solve `oordeelVan` is looked at once per solve.
    std::uint64_t contactSleutel = 0;
    unsigned oordeelVan = 0;
    bool positiesGelijk = false;
    std::vector<RekContactStuk> contact;
    std::vector<double> posities;
    unsigned bouw = 0;  // changes with every band built in this place (lines of an earlier one are void)
    std::vector<double> x;               // the positions of the line (pieces + 1)
    std::vector<RekSegmentVorm> vormen;  // per piece what its loads take from its matrix
    RekBandMatrix band;                  // the chained pieces before the ends are applied
    // The band with the end connections `verbinding` applied and factorised (`factorNr` changes with every
    // factorisation), with the steps of its prescription.
    bool factorGeldig = false;
    unsigned factorNr = 0;
    std::array<double, 4> verbinding{};
    RekBandMatrix factor;
    std::vector<Stap> stappen;
    // w along the line for each unit end value (end value j equal to 1, the loads and other values 0), by end
    // value (x.size() numbers each), with the largest magnitude of each: the w of any line of this band is the
    // w of its loads (Lijn::nul) plus their sum times the end values, up to rounding, which serves to see the
    // sign of w along the bar without solving (RekBeddingContact).  Made at the third contact search on the
    // factorisation (`zoekingen` counts them).
    bool eenheidKlaar = false;
    int zoekingen = 0;
    std::vector<double> eenheid;
    std::array<double, 4> eenheidGrootste{};
    unsigned gebruikt = 0;
  };
  struct Lijn {
    // Looked at first, together: the key of the contact pattern (RekContactSleutel) and whether `lasten`
    // equals the bar's key of solve `oordeelVan` (the key stays during a solve).
    std::uint64_t contactSleutel = 0;
    unsigned oordeelVan = 0;
    bool lastenGelijk = false;
    std::vector<RekContactStuk> contact;
    std::vector<double> lasten;  // the loads of the line (RekLijnLasten)
    std::size_t band = 0;        // its band in `banden`, valid while the band's `bouw` is `bandBouw`
    unsigned bandBouw = 0;
    std::vector<double> rhs;     // the right-hand side of its loads before the ends are applied
    // w along the line with the end values 0, solved with the band's factorisation `nulVan` (0: not yet), and
    // its largest magnitude.
    unsigned nulVan = 0;
    std::vector<double> nul;
    double nulGrootste = 0;
    unsigned gebruikt = 0;
  };
  std::vector<Lijn> lijnen;  // at most kMax, the least recently used one is replaced
  std::vector<Band> banden;  // at most kMaxBanden, likewise
  std::size_t laatste = 0, laatsteBand = 0;  // the line and band used last (looked at first)
  unsigned klok = 0;
  unsigned teller = 0;  // numbers the bands built and the factorisations
  // The bar's loads as compared (RekLijnLasten and the line's temperatures) and the breakpoints they give,
  // made once per solve: `oplossing` is the solve under way (0: none, the keys are made at every look-up),
  // `lastenVan` the solve they belong to.
  std::vector<double> lasten, posities;
  unsigned oplossing = 0, lastenVan = 0;
  static constexpr std::size_t kMax = 6, kMaxBanden = 6;
};

// The loads a bar's deflection line or bedded matrices depend on, as numbers to compare bit for bit: per
// stretch of the model its position, z load and slope, z force, moments about x' and y', torque and slope.
void RekLijnLasten(const RekBarStretchModel& s, std::vector<double>& uit);

// Deflection along the bar (positions and w) from the node displacements, exact at the positions for every
// bar: its span loads (kept as stretches also when they became fixed-end forces), temperature gradient,
// segments, bedding and lift-off pattern, and end connections.  cache (may be null): the bar's kept lines.
int RekBarDeflectionLine(RekContext& ctx, const RekenModel& m, const RekStaafWerk& w, const double* verpl,
                         const std::vector<int>& positie, std::vector<double>& x, std::vector<double>& wz,
                         RekLijnCache* cache = nullptr);

// New contact pattern of a bedded bar from the zero crossings of its deflection.  The bedding lies below the
// bar when bit 0 of the bedding direction is set (it lifts where w > 0), above it otherwise.
bool RekBeddingContact(RekContext& ctx, const RekenModel& m, RekStaafWerk& w, const double* verpl,
                       const std::vector<int>& positie, RekLijnCache* cache = nullptr);

// Largest shift of a pattern boundary over the bars (m), 1e10 when a pattern changed its number of
// stretches; 0 when lift-off is suppressed.  lijnen (may be null): per work record, the kept deflection lines.
double RekBeddingConvergence(RekContext& ctx, const RekenModel& m, std::vector<RekStaafWerk>& werk,
                             const double* verpl, const std::vector<int>& positie, bool& opgelicht,
                             double& opgelichteLengte, double vorigeOpgelichteLengte,
                             std::vector<RekLijnCache>* lijnen = nullptr);

// Whether two contact patterns are the same (positions bit for bit).
bool RekZelfdeContact(const std::vector<RekContactStuk>& a, const std::vector<RekContactStuk>& b);
// A key of a contact pattern: the same patterns (RekZelfdeContact) have the same key.
std::uint64_t RekContactSleutel(const std::vector<RekContactStuk>& c);

// Contact length of a bar (the stretches not lifted).
double RekContactLengte(const RekStaafWerk& w);

}  // namespace kprek
