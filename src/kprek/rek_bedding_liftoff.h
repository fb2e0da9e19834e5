// Bars on an elastic bedding that can lift off, and bars of several segments: matrices from their stretches,
// the contact pattern after a solution and its convergence.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
// Both: K and last with the end connections, Kstar and lastStar with them taken rigid (the numbers of two calls
// of RekBeddedBarMatrices; the intervals and, where no end spring enters, the chain are made once).
int RekBeddedBarMatricesBeide(RekContext& ctx, const RekenModel& m, const RekStaafWerk& w, RekMat6& K,
                              RekVec6& last, RekMat6& Kstar, RekVec6& lastStar);

// The deflection lines of one bar kept for the contact search: per line its pieces before the ends are applied
// (positions, band, right-hand side) and that band with the end connections applied and factorised.  A line
// is taken again when its contact pattern and the loads it carries are the same bit for bit, whichever case
// or iteration built it; only its end values change, so a kept line costs one substitution.  The lines belong
// to one analysis of one model (RekBandWerk drops them with a new analysis).
struct RekLijnCache {
  // The right-hand side of the end connections as a list of steps, in the order the band's prescription took
  // them, so that a kept factorisation sees the very same numbers: kind 0 rhs[doel] -= c v, 1 rhs[doel] = v,
  // 2 rhs[doel] += c v, with v the end value `waarde` (0..3: w and slope at the start, at the end).
  struct Stap {
    int soort = 0, doel = 0, waarde = 0;
    double c = 0;
  };
  struct Lijn {
    // Looked at first, together: the key of the contact pattern (RekContactSleutel) and whether `lasten`
    // equals the bar's key of solve `oordeelVan` (the key stays during a solve).
    std::uint64_t contactSleutel = 0;
    unsigned oordeelVan = 0;
    bool lastenGelijk = false;
    std::vector<RekContactStuk> contact;
    std::vector<double> lasten;  // the loads of the line (RekLijnLasten)
    std::vector<double> x, rhs;
    RekBandMatrix band;
    bool factorGeldig = false;
    std::array<double, 4> verbinding{};  // the end connections the factor was made with
    RekBandMatrix factor;
    std::vector<Stap> stappen;
    // The same system solved once with the end values 0 (nul) and once per end value 1 (eenheid, the four
    // values of each equation together), with the largest magnitude of each: the line of any end values is
    // their sum up to rounding, which serves to see the sign of w along the bar without solving
    // (RekBeddingContact).
    // They are made at the line's first use by the contact search, in one sweep of the five columns.
    bool eenheidKlaar = false;
    std::vector<double> nul, eenheid;
    double nulGrootste = 0;
    std::array<double, 4> eenheidGrootste{};
    unsigned gebruikt = 0;
  };
  std::vector<Lijn> lijnen;  // at most kMax, the least recently used one is replaced
  std::size_t laatste = 0;   // the line used last (looked at first)
  unsigned klok = 0;
  // The bar's loads as compared (RekLijnLasten and the line's temperatures), made once per solve: `oplossing`
  // is the solve under way (0: none, the key is made at every look-up), `lastenVan` the solve they belong to.
  std::vector<double> lasten;
  unsigned oplossing = 0, lastenVan = 0;
  // Work storage of the contact search (kept to spare allocations).
  std::vector<double> rhs, wz, kruis, starts;
  std::vector<RekContactStuk> patroon, oud;
  static constexpr std::size_t kMax = 6;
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
