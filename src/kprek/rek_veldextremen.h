// Field extremes of a result type: per field (span) the extremes of shear, moment, deflection and torque at
// its ends and inside it, and the model's extremes; the intermediate results of a result type.
#pragma once

#include "rek_query.h"
#include "rek_staafresultaten.h"

namespace kprek {

// Fills the field results and model extremes of result type `type` (nothing when the model already holds it,
// m.tussenResultaatSoort).  eindZones: positions are kept outside the bars' end zones.  Returns 0, or 1 for
// type 23 or a type without lists in slots 0, 2, 4, 6.
int RekCalcFieldExtremes(RekContext& ctx, RekenModel& m, bool eindZones, int type);
// The same as the accessor of the application: 1 without a model.
int RekCalcIntermediateResults(RekContext& ctx, RekenModel* m, int type);
// The twelve slots of a result type's lists ("ZEBTUS1").
int RekGetEnvelopeLists(RekenModel& m, RekSlots& slots, int type);

}  // namespace kprek
