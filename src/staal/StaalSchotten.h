// Sigmabeam bulkheads: the plates welded into the Sigmabeam profiles (profile type 50) at a node, entered per
// node on the bulkhead page of the steel input (record `SigmabeamSchot`, list `stlSchotten` of the project), and
// the queries by which the steel check and its report find the Sigmabeam bars at a node.
#pragma once

#include "KpModel.h"

namespace kprek {
struct RekenModel;
}

// Whether the model has a beam of a Sigmabeam profile (never in a project with the timber check).
bool Model_HeeftSigmabeamBalken(const KpModel& m);
// Whether cross-section s (0-based) is a Sigmabeam profile.
bool Doorsnede_IsSigmabeam(const KpModel& m, int s);
// The 0-based cross-section of analysis bar b (0-based), -1 when the bar is not in the analysis model.
int Staaf_DoorsnedeIndex(const kprek::RekenModel& rm, int b);
bool Staaf_IsSigmabeam(const KpModel& m, const kprek::RekenModel* rm, int b);
// The Sigmabeam bars at node `knoop` (1-based): the cross-section of the one on the side of smaller x (`links`)
// and of the other (`rechts`), -1 where there is none; `regel` the 0-based bulkhead entry of the node (-1 none).
// False without an analysis model, for a node beyond it, or when no Sigmabeam meets there.
bool SigmabeamKnoop_Staven(const KpModel& m, const kprek::RekenModel* rm, int knoop, int& links, int& rechts,
                           int* regel = nullptr);
// Per end of Sigmabeam bar b the number of sides (0, 1 or 2) on which a Sigmabeam meets at its node; the start's
// entry is position 0 and the end's position 1 of the caller's pair of bulkhead data. False for another bar.
bool SigmabeamStaaf_Schotten(const KpModel& m, const kprek::RekenModel* rm, int b, int& beginPositie, int& beginAantal,
                             int& eindPositie, int& eindAantal);
