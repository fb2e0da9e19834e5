// The short-term and long-term pair of envelope kind 3: the short-term results kept before the long-term run,
// then turned into the differences between the two runs.
#pragma once

#include "rek_model.h"

namespace kprek {

// Keeps the short-term results of kind 3: the kind's pair of list arrays in the first kind-3 group (only its
// first array, linearised at 0.5 m, while block 3 holds one case; else in every pair of the group, with entries
// 8 and 9 of block 3), the kind-3 node results in the long-term node pair, and the pair in entries 0 and 1 of
// the second kind-3 group.  Returns 1, 0 when a copy does not fit.
int RekBewaarKortDuur(RekContext& ctx, RekenModel& m);

// After the long-term run: the kind-3 flag is set when the kind's pair holds a list array; the long-term node
// pair takes the kept values less the new ones (translations X and Z); entries 0 and 1 of the second kind-3
// group take -1 x the new pair, then are copied into its entries 6 and 7.  Returns 1, 0 when the superposition
// fails (a list missing on one side).
int RekLangeDuurVerschil(RekContext& ctx, RekenModel& m);

}  // namespace kprek
