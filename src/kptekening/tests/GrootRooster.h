// A grillage at the capacity the drawings are measured at: 999 beams on a 3 m grid of 23 x 23 grid lines,
// a support at the start of every beam, and dimension lines along the first row and column that take grid
// lines, piles, beam edges and beam ends.
#pragma once

#include <cstdio>
#include <cstring>

#include "KpRoosterBouwer.h"
#include "Tekening.h"

namespace tekentest {

inline void BouwGrootRooster(KpModel& m, DxfTekenInstellingen& t)
{
    kprekdrvtest::Rooster r(m);
    constexpr int k = 23;
    for (int i = 0; i < k; ++i)
        for (int richting = 0; richting < 2; ++richting) {
            ::Stramien s{};
            std::snprintf(s.Description, sizeof s.Description, "%c%d", richting ? 'Y' : 'X', i + 1);
            s.Xstart = richting ? -1 : 3.0 * i;
            s.Ystart = richting ? 3.0 * i : -1;
            s.Xend = richting ? 3.0 * k : 3.0 * i;
            s.Yend = richting ? 3.0 * i : 3.0 * k;
            s.AcadGridLine = 1;
            KpTabelVoegToe(KpModel_Stramienen(m), &s);
        }
    int n = 0;
    for (int i = 0; i < k && n < 999; ++i)
        for (int j = 0; j + 1 < k && n < 999; ++j, ++n)
            r.Balk(3.0 * j, 3.0 * i, 3.0 * (j + 1), 3.0 * i);
    for (int j = 0; j < k && n < 999; ++j)
        for (int i = 0; i + 1 < k && n < 999; ++i, ++n)
            r.Balk(3.0 * j, 3.0 * i, 3.0 * j, 3.0 * (i + 1));
    for (int b = 0; b < n; ++b)
        r.Steunpunt(b, 0);
    // Grid line 1 is Y1 (index 1), bounded by X1 and X23; grid line 0 is X1, bounded by Y1 and Y23.
    for (int soort = 0; soort < 2; ++soort)
        t.blokken[static_cast<size_t>(soort)].maatlijnen = {{1, -10, 0, 2 * (k - 1), 1 | 2 | 4 | 16},
                                                           {0, 10, 1, 2 * (k - 1) + 1, 1 | 2 | 4 | 16}};
}

}  // namespace tekentest
