// Results of a load case: node displacements, reactions, bar end forces, the case header and the size checks.
#pragma once

#include <vector>

#include "rek_element.h"
#include "rek_model.h"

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

}  // namespace kprek
