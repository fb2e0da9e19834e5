// The steel check fields of the beams when beams are inserted or deleted: the steel elements (one run of
// analysis bars of one beam each) and the per-element records that belong to them keep pointing at the
// right beam, and their numbers and identifiers follow the element order.
#pragma once

#include <vector>

#include "KpProjectData.h"

// Record sizes and fields of the per-element lists.
inline constexpr int kStaalElementLengte = 40;  // beam number (1-based) at 0, element number at 2
inline constexpr int kKnikGegLengte = 116;      // beam index (0-based) at 0, element number at 2

// Beam r (0-based) was inserted: the steel elements and flexural-buckling records of beams r and later move
// up one beam. True when any record changed.
bool StaalVelden_BalkIngevoegd(KpProjectData& p, int r);
// Beam r was deleted: its steel elements go with their records in every per-element list (flexural and
// lateral-torsional buckling, displacement limits, out-of-plane forces, support sets, integrated beams);
// later beams move down one; numbers and identifiers follow the new order. True when any record changed.
bool StaalVelden_BalkVerwijderd(KpProjectData& p, int r);
// The beams were renumbered: old beam index i is now nieuw[i]. The steel elements and flexural-buckling
// records take the new beam numbers; the element order stays.
void StaalVelden_BalkenHernummerd(KpProjectData& p, const std::vector<int>& nieuw);
// Element numbers and identifiers := position + 1 in every per-element list.
void StaalGeg_Hernummer(KpProjectData& p);
// Whether there are steel check fields at all.
bool StaalVelden_Aanwezig(const KpProjectData& p);
