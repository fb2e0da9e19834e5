// All-combination runs: one run per envelope type (modes -51 .. -60 for the types 1 .. 10 that the norm offers
// for envelopes and the model holds), then the overall envelope (-99, which leaves -3).  With moment
// redistribution (KpRekHerverdeling.h) its run comes first; the accidental-fixity step follows the -3 run in the
// driver.
#pragma once

#include "KpModel.h"

namespace kprekdrv {

// 1 when every run succeeded (or the model holds -3 already), else 0.  With `volledigeReset` the work file
// and the results are emptied first.
int RekAlleOmhullendeTypen(void* venster, KpModel& m, bool volledigeReset);
// RekAlleOmhullendeTypen marked as a nested all-combination run of the driver (RekIsBusy).
int RekAlleCombinatiesMetDialoog(void* venster, KpModel& m, bool volledigeReset);
// Makes sure every combination and the envelopes are analysed: the redistribution run first when redistribution
// applies, then the all-combination run (a full reset when the conversion is not current).  True when an
// analysis model exists afterwards; false when the model has no combinations or a run failed.  The concrete
// check that follows is its callers' (the concrete design is built on this library).
bool RekEnsureAllCombinations(void* venster, KpModel& m);
// Whether the held results are those of all combinations and still current (nothing to calculate).
bool RekAlleCombinatiesActueel(const KpModel& m);

}  // namespace kprekdrv
