// All-combination runs: one run per envelope type (modes -51 .. -60 for the types 1 .. 10 that the norm offers
// for envelopes and the model holds), then the overall envelope (-99, which leaves -3).  Moment redistribution
// and the accidental-fixity step belong to the concrete design and are not part of these runs yet.
#pragma once

#include "KpModel.h"

namespace kprekdrv {

// 1 when every run succeeded (or the model holds -3 already), else 0.  With `volledigeReset` the work file
// and the results are emptied first.
int RekAlleOmhullendeTypen(void* venster, KpModel& m, bool volledigeReset);
// Makes sure every combination and the envelopes are analysed; true when an analysis model exists afterwards.
// False when the model has no combinations.
bool RekEnsureAllCombinations(void* venster, KpModel& m);
// Whether the held results are those of all combinations and still current (nothing to calculate).
bool RekAlleCombinatiesActueel(const KpModel& m);

}  // namespace kprekdrv
