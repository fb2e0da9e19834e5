// Results of a load case: node displacements, reactions, bar end forces, the case header and the size checks.
#pragma once
#include "rek_lijsten.h"

#include <cstdint>
#include <vector>

#include <utility>

#include "rek_element.h"
#include "rek_model.h"
#include "rek_resultpunt.h"

namespace kprek {

// Slot 0 to the rotation X column, slot 1 to translation Z, slot 2 to rotation Y.
void RekStoreNodeDisplacement(RekKnoopResultaat& r, const double* verpl, int positie);

// Adds the bar's global end forces to the reactions of its two nodes.
void RekAddBarReactions(const RekStaafWerk& w, std::vector<RekKnoopResultaat>& resB);

// Folds the node results A and B of the case into the node envelopes of a kind (minimum and maximum of every
// value per node).
void RekNodeEnvelopeUpdate(RekenModel& m, int soort);

// The size checks of case g on the node results A (see RekAfterCase).
void RekCaseChecks(RekContext& ctx, RekenModel& m, int g, bool controles);
// What the checks take of the node results A: the largest translation z and rotation and the first node of each
// (0-based; -1: none above 0).
struct RekControleMaxima {
  double maxW = 0, maxRot = 0;
  int knoopW = -1, knoopRot = -1;
};
// The checks of case g from those maxima over the first nK nodes.
void RekCaseChecks(RekContext& ctx, RekenModel& m, int g, bool controles, int nK, const RekControleMaxima& mx);
// The case header of g from the node results: largest translations and the sums of the reactions (the load
// totals are left as RekBuildLoadVector set them).
void RekCaseHeader(RekenModel& m, int g);

// Fills the result tables of case g from the displacements (equation order).  The reactions (node results B)
// must hold minus the applied node loads already (RekBuildLoadVector).  The checks compare the largest
// translation with m.verplaatsingsVerhouding times the larger plan extent and the largest rotation with
// m.rotatieGrens; they set m.controleVlag and add warnings (not in the automatic self-test).
// Between the bar end forces and the case header the context's naStaafKrachten hook is called.
// Returns REK_OK or REK_AFGEBROKEN.
int RekAfterCase(RekContext& ctx, RekenModel& m, std::vector<RekStaafWerk>& werk, int g,
                 const std::vector<double>& verpl, const std::vector<int>& positie, const std::vector<char>& inactief,
                 bool controles);

// The chains of one family of a case packed bar after bar into one array: a sum of cases then reads every case's
// points in bar order (no list of its own per bar, and half the memory of the lists it was copied from).
struct RekGevalKetens {
  std::vector<uint32_t> van;      // per bar its first point in punten; van[bars] = punten.size()
  std::vector<uint8_t> heeft;     // per bar: the bar has a list (possibly empty)
  std::vector<RekResultPoint> punten;
  std::size_t aantalStaven() const { return heeft.size(); }
  RekPuntReeks lijst(std::size_t s) const { return {punten.data() + van[s], van[s + 1] - van[s]}; }
};
// What a solved case leaves for the cases built from it as a factored sum: its result tables, header and chains
// along the bars (a packed copy of the lists the case built, which the next case then writes over).
struct RekGevalTerm {
  RekGevalKop kop;
  std::vector<RekKnoopResultaat> knoopA, knoopB;
  std::vector<RekStaafResultaat> staven;
  RekGevalKetens ketenA, ketenB;  // family 3 and family 4
  RekControleMaxima maxima;       // the largest translation z and rotation of knoopA (its checks' maxima)
};
// The lists of an array packed (a missing array: no bars).
RekGevalKetens RekPakKetens(const RekLijstArray* lijsten);
// The results of the case just solved (RekAfterCase gave REK_OK).
RekGevalTerm RekBewaarGevalTerm(const RekenModel& m);

// Whether case g can be the factored sum of these terms: every chain polynomial, one origin per bar, and the
// same bars with chains in every term (a bar that takes no part, a bedded or linearised stretch: no).
bool RekSuperponeerbaar(const RekenModel& m, const std::vector<std::pair<const RekGevalTerm*, double>>& termen);

// Case g of a linear model whose cases share one system matrix as the factored sum of solved cases (terms in
// order, each case with its factor): node results, reactions, bar end forces and the load totals summed; then
// what RekAfterCase does after a solution: the checks, the header, the node envelopes, the bar end-force
// extremes, and result block 0 with the summed chains (polynomial stretches add their coefficients, cut at
// every term's stretch ends).  The values differ from a solution of the summed loads only by rounding.
// Returns REK_OK or REK_AFGEBROKEN (REK_GEHEUGEN when the lists do not fit).
int RekSuperponeerGeval(RekContext& ctx, RekenModel& m, int g,
                        const std::vector<std::pair<const RekGevalTerm*, double>>& termen, bool controles);
// The two parts of it: the tables, checks, header, node envelopes and end-force extremes of case g; and its
// chains of the bars van .. tot - 1 into result block 0 (the lists of the other bars are left as they were).
int RekSuperponeerTabellen(RekContext& ctx, RekenModel& m, int g,
                           const std::vector<std::pair<const RekGevalTerm*, double>>& termen, bool controles);
// Whether the size checks of case g, summed from these terms, can give neither a message nor the check flag, found
// without the sums: a value of the sum is at most sum |f| x the term's largest (RekGevalTerm::maxima), with a margin
// for rounding; so where that is within the limits the sums' checks find nothing either. Also true when the checks
// are off. False when it cannot be shown (the sums then decide).
bool RekControlesStil(const RekenModel& m, const std::vector<std::pair<const RekGevalTerm*, double>>& termen,
                      bool controles);
// The tables of case g for readers that read only the tables `tabellen` (kRekTabel... bits) of it: those summed as
// RekSuperponeerTabellen sums them, and the node results A as well unless RekControlesStil shows the checks silent;
// the checks (messages, check flag) and the status as RekSuperponeerTabellen gives them. Every table not summed is
// marked as not current (RekenModel::tabellenNietActueel) and keeps what it held (the header and the end-force
// extremes are never summed here), and so are the case's own node envelope (kind 0) and the node envelope of a
// combination's type (RekResultaatLijsten::knoopOmhullendeNietActueel): their readers refuse them. Every bit of a
// summed table is that of RekSuperponeerTabellen. All of kRekTabelAlle: RekSuperponeerTabellen itself.
int RekSuperponeerTabellenVan(RekContext& ctx, RekenModel& m, int g,
                              const std::vector<std::pair<const RekGevalTerm*, double>>& termen, bool controles,
                              unsigned tabellen);
// The tables marked as not current summed after all (the same case g and terms as the sum that left them out), and
// the case's own node envelope: the bits of RekSuperponeerTabellen, without the checks (they were made) and without
// the node envelope of the type, which stays marked (the cases before are not in it). REK_OK at once when nothing is
// marked.
int RekVulTabellenAan(RekContext& ctx, RekenModel& m, int g,
                      const std::vector<std::pair<const RekGevalTerm*, double>>& termen);
// What of the tables outlasts case g once the next case writes its own over them: the node results A and B (as
// RekSuperponeerTabellen sums them), their checks (messages, check flag), the status and, for a combination, the
// node envelope of its type.  The bar end forces, the header, the case's own node envelope and the end-force
// extremes are left as they were (the previous case's).  The first part of RekSuperponeerTabellen.
int RekSuperponeerKnopen(RekContext& ctx, RekenModel& m, int g,
                         const std::vector<std::pair<const RekGevalTerm*, double>>& termen, bool controles);
// The checks' maxima of cases summed from their terms (termen: each case's terms), from their node results A summed in
// groups of nodes, every case in order within a group (the nodes in order, as RekCaseChecks scans them, and every
// value summed as RekSuperponeerKnopen sums it: the same maxima); the sums themselves are not kept. RekCaseChecks
// then gives the checks from the maxima, case after case. Returns REK_OK or REK_AFGEBROKEN.
int RekControleMaximaInGroepen(RekContext& ctx, const RekenModel& m,
                               const std::vector<const std::vector<std::pair<const RekGevalTerm*, double>>*>& termen,
                               std::vector<RekControleMaxima>& maxima);

// How a bar's chains lie in every one of a set of solved cases, per family (A, B): kKetenEenStuk, one polynomial
// stretch or no points in each, the stretches all the same one (RekOneSameStretch: any sum of them is that piece,
// RekSumOneStretch of the terms with points); kKetenLeeg, no points in any (any sum is empty); kKetenAnders
// otherwise.
enum : uint8_t { kKetenAnders = 0, kKetenEenStuk = 1, kKetenLeeg = 2 };
struct RekKetenVormen {
  std::vector<uint8_t> A, B;  // per bar
  // Which of the cases have points on a bar, per family: `woorden` words per bar, bit i of them for gevallen[i]
  // (the cases in ascending order of address).
  std::vector<const RekGevalTerm*> gevallen;
  std::size_t woorden = 0;
  std::vector<uint64_t> puntenA, puntenB;
  // Per bar and family: kLijstOveral, every case has a list there (possibly empty); kLijstNergens, none has;
  // kLijstVerschilt, the cases differ.
  std::vector<uint8_t> lijstA, lijstB;
};
enum : uint8_t { kLijstNergens = 0, kLijstOveral = 1, kLijstVerschilt = 2 };
RekKetenVormen RekBepaalKetenVormen(const std::vector<const RekGevalTerm*>& gevallen, std::size_t staven);
// vormen: where every term is one of the cases they were found for, the sums of bars whose chains lie so alike in
// all of them go the short way (the same values); nullptr: every bar is summed in full.
int RekSuperponeerKetens(RekContext& ctx, RekenModel& m, int g,
                         const std::vector<std::pair<const RekGevalTerm*, double>>& termen, int van, int tot,
                         const RekKetenVormen* vormen = nullptr);
// The chains of case g of the bars with a non-zero entry in `staven` only (one entry per bar; any other size: every
// bar), for a caller that reads no other bar's chains: every bar left out is marked as not current
// (RekResultaatLijsten::ketenNietActueel) and keeps the lists of the case before, which no selection then reads.
// Each bar summed gets the very values RekSuperponeerKetens gives it.
int RekSuperponeerKetensVan(RekContext& ctx, RekenModel& m, int g,
                            const std::vector<std::pair<const RekGevalTerm*, double>>& termen,
                            const std::vector<uint8_t>& staven);
// The chains of the bars marked as not current summed after all (the same case g and terms as the sum that left them
// out), in place, so that the case's lists are whole: the same values as one sum of every bar. REK_OK at once when
// no bar is marked.
int RekVulKetensAan(RekContext& ctx, RekenModel& m, int g, const std::vector<std::pair<const RekGevalTerm*, double>>& termen);

}  // namespace kprek
