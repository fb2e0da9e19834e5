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

namespace kprek {

// Deflection of family-3 chain `keten` of bar `staaf` (1-based) at a position, folded into the running
// extreme in direction d (+1 maximum, -1 minimum); at a joint the side further in that direction.
bool RekBarDeflectionExtreme(RekContext& ctx, double positie, const RekLijst& keten, int staaf, double& waarde,
                             int richting);
// After a case: per field the minimum (side 0) and maximum (side 1) deflection relative to the chord between
// the field ends over the case's family-3 chains, kept with the chains of the field's bars when more extreme
// than the stored one.  Returns 0.
int RekFieldDeflectionEnvelope(RekContext& ctx, RekenModel& m);
// After a case: per field the largest magnitude of the bending moment along it, kept with the chains of its
// bars (and of a coupled field) when at least the stored one.  Returns 0.
int RekFieldMaxValue(RekContext& ctx, RekenModel& m);

}  // namespace kprek
