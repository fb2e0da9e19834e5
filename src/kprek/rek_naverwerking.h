// Post-processing of result lists: the (minimum, maximum) pairs of envelope kind 1, the accidental-fixity
// moment lines of a beam, and the copy of a pair of list arrays.
//
// Pairs of a block follow the block layout: the even entry holds the minimum chain, the odd entry the maximum
// chain, both in the chain convention (rek_resultpunt.h: sagging moment positive).  Field records hold their
// extremes in the model's sign (sagging negative), so the first side of the fixity step is the sagging side:
// its fixity moment is hogging and lands in the minimum chain of the moment pair.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rek_model.h"
#include "rek_resultpunt.h"

namespace kprek {

// A polynomial list with more points than this is linearised (0.1 m) before it is merged into a pair.
inline constexpr int REK_PAAR_VOL = REK_MAX_PUNTEN * 3 / 4;
// Bit of the first identifier word that marks a point carrying an accidental-fixity moment.
inline constexpr int32_t REK_INKLEMMING_BIT = 0x1000;

// Merges one list of bar `staaf` (0-based) into the pair (eerste, eerste + 1) of block 1, deciding on the level
// of the pair (entry / 2 + 1).  Returns 1, 0 on lack of memory, or 11000 + the merge's code.
int RekMergeInPaar(RekContext& ctx, RekenModel& m, int staaf, int eerste, int capaciteit, const RekLijst& lijst);

// When entry 0 of block 1 exists and entry 1 does not: entry 1 becomes a copy of entry 0, every bar's list of
// entry 0 is merged into the pair (0, 1), then entries 2 .. 7 become copies of entries 0 .. 5 (entry k from
// k - 2, in that order).  Returns 1, 0 on lack of memory, or 11000 + a merge code.
int RekVoorbereidSoort1(RekContext& ctx, RekenModel& m);

// Frees `aantal` target arrays and copies the pair into entries 0 and 1 (aantal below 8) or into entries 6 and
// 7, the deflection pair of a block (aantal 8 or more).
void RekCopyPair(RekLijstArrayPtr* doel, const std::array<RekLijstArrayPtr, 2>& bron, int aantal);

// Accidental fixity of one beam (1-based): flags and factors at its start, its end and its inner supports.
// Builds, per field end that gets a fixity moment t x P, the moment line shifted over max(0.25, O t) from the
// field's start (or max(0.25, (L - O) t) back from its end), merges it into the moment pair (2, 3) of block 1
// and sets the field's fixity flag.  Returns 1 (also when nothing was asked), 0 when block 1 holds no lists or
// memory runs out, 11000 + a merge code.
int RekToevalligeInklemming(RekContext& ctx, RekenModel& m, int balk, const bool vlag[3], const double factor[3]);

// Accidental fixity after an all-combination run, per beam of the analysis model (index = beam row).
struct RekInklemmingBalk {
  double factor[3] = {0, 0, 0};  // start, end, inner supports; above 0.001 switches the fixity on
  // Out: maximum and minimum moment at the start of the first field and at the end of the last field.
  double randMomenten[4] = {0, 0, 0, 0};
  bool uitgeschakeld = false;    // out: start and end fixity switched off (both field extremes significant)
};
// The intermediate results of result type 1, then per beam: a one-field beam with fixity at an end whose field
// has a significant maximum and minimum of opposite sign (a value at 0.4 .. 0.6 L or outside 0.05 .. 0.95 L
// counts as 0) gets message "REK_GEEN_TOEVINKL_ERR1" and no fixity at its ends; the end moments are stored;
// the fixity lines are built (RekToevalligeInklemming).  Returns 1, or the first failing code.
int RekVerwerkToevalligeInklemmingBalken(RekContext& ctx, RekenModel& m, std::vector<RekInklemmingBalk>& balken);

// Moment redistribution of the concrete design: per field of the model the limit moments at its start and end
// (model sign, hogging positive).
struct RekHerverdelingGrens {
  double begin = 0, eind = 0;
};
// The table of the limits: per field the largest moments at its start and end in the field results the model
// holds (the caller computes those of the result type first).  One entry per field, in field order.
std::vector<RekHerverdelingGrens> RekBouwHerverdelingTabel(const RekenModel& m);
// Lowers, per field, the moment at the start of its first bar and at the end of its last bar to their limits:
// with L the field length, dS and dE the excesses (0 when below) and a = dS / L, b = dE / L, every bar of the
// field gets the linear moment change -((L - x) a + x b) at its ends (x their distance from the field start) and
// the shear change a - b at both ends; the reaction of the bar's start node drops by a - b and that of its end
// node rises by a - b.  Works on the current case's bar end forces and node results B.  Fields without bars in
// the table or without bar end forces are left alone.
// The chains built after it follow through m.ketenCorrectie.
void RekHerverdeelMomenten(RekenModel& m, const std::vector<RekHerverdelingGrens>& tabel);
// Adds m.ketenCorrectie to the moment and shear of the current case's family-3 chains (polynomial and linearised
// stretches; a bedded stretch, whose closed form has no free linear term, keeps its values) and clears it.
void RekPasKetenCorrectieToe(RekenModel& m);

}  // namespace kprek
