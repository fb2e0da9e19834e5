// Chord deflections of the spans in the variant runs and the step after a combination of a mode run.
#pragma once

#include "rek_model.h"

namespace kprek {

// Per field of positive length, over the current case's family-3 chains: the deflections B and C at the field
// ends and the extremes of (deflection - chord) inside, at least 0.001 m from the ends.  soort 2 searches them
// (where the rotation equals the chord's slope, and at the deflection's own extremes); any other kind evaluates
// at the positions stored by an earlier run.  A minimum below (maximum above) the stored one is stored with its
// position and B, C.  Returns 0.
int RekFieldChordDeflection(RekContext& ctx, RekenModel& m, int soort);

// After a combination of a mode run: modes -22 and -24 the chord deflections (kind 2 searches, kind 4 takes
// the positions of kind 2); otherwise nothing for the norm's immediate combination type `onmiddellijk`, else the
// largest values per field (RekFieldMaxValue).  Returns 0, or 3 on lack of memory.
int RekCombPostProcess(RekContext& ctx, int modus, int type, RekenModel& m, int onmiddellijk);

}  // namespace kprek
