// The derived block of result types 104 .. 149 (deflections of the combination types 2, 8 and 3 with their
// long-term parts).
#pragma once

#include "rek_model.h"

namespace kprek {

// Rebuilds the derived block for result type `type`: the pair of kind 2 (types 111 .. 114), 8 (121 .. 123) or
// 3 (131 .. 133) as its deflection pair (entries 6 and 7); types 111, 121, 131 add entries 6 and 7 of the
// second kind-3 group when its flag is set and refine on block 7's deflections (RekDeriveDeflectionLists);
// 112, 122, 132 add the same entries when the flag is set; 113, 123, 133 add entries 6 and 7 of the working
// block and, with the flag, of the second kind-3 group; 114 takes the pair alone.  On success the block notes
// the type and 0 is returned; any other type, or a failed step, clears the block and returns 1.
int RekBouwAfgeleideLijsten(RekContext& ctx, RekenModel& m, int type);

// Superposes block 7's deflection lists with factor 0 onto entries 6 and 7 of the derived block (the target
// is split where block 7's points start): k = 6 when block 7's entry 6 is set, else 0; entry 6 takes block 7's
// entry k + 1 when set, else k; entry 7 takes entry k.  True when either step failed.
bool RekDeriveDeflectionLists(RekContext& ctx, RekenModel& m);

}  // namespace kprek
