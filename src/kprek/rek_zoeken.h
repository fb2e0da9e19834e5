// Search along a chain for the next local extreme of a quantity or the next position where it reaches a value.
#pragma once

#include "rek_resultpunt.h"

namespace kprek {

// Candidate codes: 0 chain start, stretch end or sampled sign change; L + 1 a zero of level L (less the
// search value at the requested level); -L - 100 w a jump of level L at a joint (-L when w = 3).
// Modes: 1 next extreme of the level (a zero of the level below or a jump of the level), 2 next position
// where the level reaches the search value, 3 either.  The candidates of a new search serve the following
// continued searches.  On success gevonden = 1 and positie holds the answer; status 1 lack of memory, 10 the
// candidate list is full, 4 from the chain location.
void RekFindCriticalPositions(RekContext& ctx, const RekResultPoint* keten, int n, int gebruikt, bool nieuw,
                              int modus, int familie, int niveau, double zoekWaarde, int& gevonden, double& positie,
                              int& gewicht, int& status);
// Frees the candidate arrays.
void RekFreeScratchArrays(RekContext& ctx);
// -1, 0 or 1.
double RekSign(double x);

}  // namespace kprek
