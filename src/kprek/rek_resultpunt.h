// Result chains along bars: the result point, its stored form, the list arrays and blocks of a model, the
// field records, and the evaluators of a chain (values, location, roots, sort).
//
// Chain convention (the closed forms; rek_kernel.h gives the model's axes):
//   family 3 (grillage bending, loads along z'):  level 0 load p (upward +), 1 shear Q = dM/dx,
//     2 moment M = EI psi' (sagging positive), 3 rotation psi = dw/dx, 4 deflection w (upward +);
//     Timoshenko: dw/dx = psi - Q/(G A/kappa).
//   family 4 (torsion) and 1 (axial): level 0 minus the distributed load, 1 torque (normal force),
//     2 rotation (displacement).
// The queries hand values out in the model's convention: value = KPEXT_BEP_WISKUNDIG_TEKEN(q) x chain value
// (shear, moment and rotation change sign: sagging negative, rotation theta_y' = -dw/dx).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "rek_kernel.h"

namespace kprek {

inline constexpr int REK_MAX_PUNTEN = 500;        // points per bar and family
inline constexpr int32_t REK_OMH_LINEAIR = -32000;  // envelope code of a linearised point
inline constexpr int REK_RESULTPUNT_BYTES = 152;  // stored form

// One stretch of one bar (a natural struct; RekResultPointStore gives the stored form).
struct RekResultPoint {
  int32_t bg = 0, id2 = 0, id3 = 0;  // case identifiers
  int32_t RI = 0;                    // family 1..4
  int32_t ITER = 0;
  int32_t Omh = 0;                   // 0 polynomial point, -32000 linearised
  int32_t staaf = 0;                 // 1-based; 0 ends a stored list
  int32_t punt = 0;                  // 1-based within the bar
  double start = 0, lengte = 0;      // m from the bar start
  double oorsprong = 0;              // chain position of the bar start
  double verschuiving = 0;           // added to the local coordinate of a bedded stretch
  double c[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  double thermisch = 0;              // EA eps_T or EI kappa_T
  double extra[2] = {0, 0};          // carried with a winning point of an envelope
  bool lineair() const { return Omh <= REK_OMH_LINEAIR; }
  bool gebed() const { return !lineair() && (RI == 2 || RI == 3) && c[7] < 0; }
  double begin() const { return oorsprong + start; }
  double eind() const { return oorsprong + start + lengte; }
};

// Stored form, little-endian, field by field.
void RekResultPointStore(const RekResultPoint& p, uint8_t uit[REK_RESULTPUNT_BYTES]);
RekResultPoint RekResultPointRead(const uint8_t in[REK_RESULTPUNT_BYTES]);

using RekLijst = std::vector<RekResultPoint>;                 // the points of one bar (no closing point)
using RekLijstArray = std::vector<std::optional<RekLijst>>;   // one list per bar; nullopt: no list
// Shared only between the current case's lists (RekResultaatLijsten::huidigA, huidigB) and result block 0, which
// holds the same case; code that changes lists in place takes its own copy first (RekEigenLijsten).
using RekLijstArrayPtr = std::shared_ptr<RekLijstArray>;
// Makes p the only holder of its lists (a copy when they are shared), so that they can be changed in place;
// returns them.
RekLijstArray* RekEigenLijsten(RekLijstArrayPtr& p);

// Twelve list arrays: pairs (minimum, maximum) of shear, moment, rotation, deflection (family 3) and
// torque, torsional rotation (family 4).  A block of one case holds slots 0 and 8 only.
struct RekOmhKompakt;  // compact bounded copy of a block's envelope chains (rek_omhullende.cpp)
struct RekOmhKompaktWis {
  void operator()(RekOmhKompakt* k) const;
};
struct RekResultBlok {
  std::array<RekLijstArrayPtr, 12> slot;
  // Compact copy of the envelope chains that lets RekUpdateEnvelope skip merges that cannot change them.
  // Kept by RekUpdateEnvelope only: code that changes an envelope list otherwise calls RekDropEnvelopeCopy.
  std::unique_ptr<RekOmhKompakt, RekOmhKompaktWis> kompakt;
};
// Drops the compact copy of the block's envelope chains (after a change made outside RekUpdateEnvelope).
inline void RekDropEnvelopeCopy(RekResultBlok& b) { b.kompakt.reset(); }
// Makes every list array of the block its own (RekEigenLijsten); a copy taken drops the compact copy.
void RekEigenLijsten(RekResultBlok& b);
using RekSlots = std::array<RekLijstArray*, 12>;

// A field: the stretch of a beam between two supports or beam ends, its bars in beam order.
struct RekVeld {
  int32_t balk = 0, nummer = 0;       // beam (1-based), field number over all beams (1-based)
  int32_t eersteInVolgorde = 0;       // first row (0-based) in the bar order
  int32_t aantalStaven = 0;
  double lengte = 0, beginPositie = 0;  // m
  int32_t beginKnoop = 0, eindKnoop = 0;
  // Extremes of the case (stored doubles 5 .. 36): positions of max/min moment, shear, deflection, torque;
  // then per quantity (moment, shear, deflection, torque) the pairs (max, min) at start, inside, end.
  double tussen[32] = {};
  int32_t aantalPerGeval = 0;
  double langeDuur[2] = {0, 0};
  int32_t vormSoort = 0;
  double vormPiek = 0;
  int32_t steunpunt = 0;              // the field's ends lie on supports (bit 0 start, bit 1 end)
  int32_t vlagBeginTweede = 0, vlagBegin = 0, vlagEindTweede = 0, vlagEind = 0;  // accidental fixity
  double verschilMin = 0, verschilMax = 0;  // stored doubles 119 and 120
  int32_t gekoppeld = 0;              // 1-based coupled field, 0 none
  // Governing chains of the field envelopes (per side: minimum, maximum), one list per bar of the field.
  std::array<std::vector<RekLijst>, 2> doorbuigingKetens, maxKetens;
  bool heeftDoorbuiging[2] = {false, false};
  double doorbuiging[2] = {0, 0};     // relative to the chord (min, max)
  double maxWaarde = 0;
  bool heeftMax = false;
  // Chord deflections of the variant runs: minimum and maximum relative to the chord, their positions (m from
  // the field start) and the deflections at the field ends.
  bool heeftKoorde = false;
  double koordeDoorbuiging[2] = {0, 0}, koordePositie[2] = {0, 0}, koordeEinden[2] = {0, 0};
  // Stored double i (5..36, 119, 120) of the field record.
  double& d(int i);
  double d(int i) const { return const_cast<RekVeld*>(this)->d(i); }
};

// Minimum (kind 1) and maximum (kind 2) record of a node's results over the cases of an envelope.
struct RekKnoopResultaatMinMax {
  int32_t knoop = 0;
  std::array<double, 6> min{}, max{};
  bool gezet = false;
};

// Per bar the parts of its chains that depend on its bar model and loads alone (rek_staafresultaten.cpp).
struct RekKetenGeheugen;
struct RekKetenGeheugenWis {
  void operator()(RekKetenGeheugen* k) const;
};

// Result lists of a model (kinds 0 to 10, the extra arrays of the kinds, field records, model extremes).
struct RekResultaatLijsten {
  RekLijstArrayPtr huidigA, huidigB;       // current case: family 3 (A), family 4 (B)
  // Per bar 1 where the current lists (and block 0) do not hold the current case's chains: a case summed for some
  // bars only (RekSuperponeerKetensVan) leaves the other bars' lists as the case before left them. Empty when every
  // bar's lists are the case's; the selections refuse a marked bar (kRekKetenNietActueel, rek_zebkop.h).
  std::vector<uint8_t> ketenNietActueel;
  std::array<RekResultBlok, 11> blok;      // kind 0: the case just analysed; 1..10 envelope kinds
  std::array<RekLijstArrayPtr, 3> soort2Extra;
  std::array<std::array<RekLijstArrayPtr, 2>, 11> paar;
  RekResultBlok soort1;                    // envelope kind 1, entries 2..7 the fixity lines
  bool heeftSoort3Extra = false;
  std::array<RekResultBlok, 2> soort3;     // two groups of twelve of kind 3
  bool gemarkeerd = false;
  RekResultBlok gemarkeerdBlok, werkBlok, afgeleid;
  int afgeleidType = 0;
  std::vector<RekVeld> velden;
  std::vector<int32_t> staafVolgorde;      // bars (0-based) by beam and field
  double extremen[10] = {-1e38, 1e38, -1e38, 1e38, -1e38, 1e38, -1e38, 1e38, -1e38, 1e38};
  int eindZoneSchakelaar = 0;              // 1: queries keep positions outside the end zones
  // Node envelopes per kind 0..10: minimum and maximum of node results A (displacements) and B (reactions).
  struct KnoopOmhullende {
    std::vector<RekKnoopResultaatMinMax> A, B;
  };
  std::array<KnoopOmhullende, 11> knoopOmhullende;
  // Per kind (bit 1 << kind) whose node envelope misses cases it was to gather (a run that left out the node sums
  // nobody reads); cleared when the kind is reset. RekGetEnvelopeBlock refuses a marked kind.
  uint16_t knoopOmhullendeNietActueel = 0;
  KnoopOmhullende langeDuurKnoop;          // the long-term pair (short-term kept, then long minus short)
  // Lists (slot, bar) of each block that the last envelope update marked as new (allesGemerkt: every list).
  std::array<std::vector<std::pair<int, int>>, 11> gemerkt;
  std::array<bool, 11> allesGemerkt{};
  // Kept from case to case by RekBerekenStaafResultaten and taken again where a bar's model and loads are the
  // same bit for bit; only for models of at most planStavenGrens bars (a bar's plans take some 1 kB: a model
  // far beyond the program's limits, such as a grid of 200 x 200 nodes, builds every bar's chains from its model
  // each case instead of keeping 80 MB of plans; the same numbers either way).
  std::unique_ptr<RekKetenGeheugen, RekKetenGeheugenWis> ketenGeheugen;
  int planStavenGrens = 20000;
};

// Frees every list array of the result block.
void RekFreeBlock(RekResultBlok& b);
// Frees result lists by level (the result part of RekResetModel): 0 and 1 everything, 2 the current case,
// -99..-50 the kind -50 - level with the current case, 5 kind 5; fields zeroed at level 0.
void RekResetResultLists(RekResultaatLijsten& r, int niveau);

// Number of coefficients of a family: 4 for 1 and 4, 6 for 2 and 3, else 0.
int KPEXT_GET_N_VERGL(int familie);
// Output sign of quantity q: -1 for 2, 3, 5, 6, 8, 9 (shear, moment, rotation of bending), else +1.
double KPEXT_BEP_WISKUNDIG_TEKEN(int q);
// Quantity of (family, slot 0..3): table of the result queries; 0 none, -1 outside.
int RekQuantityCode(int familie, int slot);
// (family, level) of quantity 1..12; false outside.
bool RekQuantityLevel(int q, int& familie, int& niveau);
// Coefficients in use of a point: polynomial 4/6, linearised 4/8/8/4.
int RekUsedCoefficients(const RekResultPoint& p);

// Value of a polynomial point at bar position x and level n: sum c(i-1) x^(n-i+1)/(n-i+1)!, with the
// thermal term, divided by the divisor (0 when |sum| <= 1e-15).  Returns n + 2.
int RekIntegratePolynomial(RekContext& ctx, const RekResultPoint& p, double x, double& waarde, int niveau,
                           double deler);
// Value of a point at chain position X and level, less the reference value; returns the coefficients used.
int RekResultPointValue(RekContext& ctx, const RekResultPoint& p, int niveau, int familie, double X, double& waarde,
                        double referentie = 0);
// Line value of a linearised point: constant + slope (X - origin).
double RekLinearValue(const RekResultPoint& p, int niveau, double X);

// Index (1-based) of the point holding X, negative at a joint (both sides apply); status 0 or 4 (outside).
int RekChainLocate(const RekResultPoint* keten, int n, int& index, double X, int& status);
// Chain position of the end of the last point.
double RekChainLength(const RekResultPoint* keten, int n);

// Request of RekChainValues.
struct RekKetenVraag {
  double positie = 0;         // in; out when searched
  int zoekModus = 0;          // 0 none, 1 extreme, 2 value, 3 either
  int familie = 3, niveau = 2;
  int vlaggen[12] = {};       // out: quantities evaluated
  int bg[2] = {0, 0}, staaf[2] = {0, 0};
  double waarden[24] = {};    // side k: q 1..6 at 6k + q - 1; q 7..12 at 12 + 6k + q - 7
  double factor = 0;          // search value
  int aantalZijden = 0;
  int status = 0;             // 0 found, 4 outside, 6 search failed, 1/10 search errors
  bool nieuweZoektocht = true;
  bool alleNiveaus = false;   // evaluate every level of the family, not only the requested one
  unsigned niveaus = 0xF;     // with alleNiveaus: the levels evaluated (bit s for level s + 1)
};
// Values at a chain position, one side or two at a joint; with a search mode first moved to the next hit.
void RekChainValues(RekContext& ctx, RekKetenVraag& v, const RekResultPoint* keten, int n);
// The same on a bar's linearised points (envelope code -32000): at a joint the two sides are handed out only
// where they differ, by more than 1e-4 in a quantity evaluated; otherwise one side (the piece ending there).
void RekBarPointValues(RekContext& ctx, RekKetenVraag& v, const RekResultPoint* punten, int n);
// Index in the value array of quantity q (1..12) on side k.
inline int RekWaardeIndex(int q, int k) { return q <= 6 ? 6 * k + q - 1 : 12 + 6 * k + q - 7; }

// Fills idx with 1..n sorted so that waarden[idx - 1] ascend (stable).
void RekSortIndex(const double* waarden, int* idx, int n);
// Regula falsi between left and right (values vL, vR less the reference, opposite signs).
void RekFindRoot(RekContext& ctx, const RekResultPoint& p, int niveau, int familie, double vL, double vR,
                 double referentie, double links, double rechts, double& positie);

// Coefficients of a bedded stretch from the carried state (w, psi, M, Q at its start), EI, k and the loads
// at its start and end over its length: c0 = w, c1 = psi/(2b), c2 = M/(2b^2 EI), c3 = Q/(4b^3 EI),
// c4 = q0/k, c5 = (q1 - q0)/(2 k b L), c6 = EI, c7 = -k.
void RekFoundationCoefficients(const double toestand[4], double EI, double k, double q0, double q1, double L,
                               double c[8]);

// The sum of |c0..c(m-1)| over the points.
double RekSumCoefficients(int n, int m, const RekResultPoint* keten);

}  // namespace kprek
