// A small project for the driver tests: a 6 m beam between the grid-line crossings "A 1" and "B 1" on two
// columns, two load cases and two combinations (types 1 and 5), ready for the input check and the conversion.
#pragma once

#include "KpRoosterBouwer.h"
#include "KpReferentie.h"

namespace kprekdrvtest {

// The grid lines "A", "B" and "1" and a 6 m beam between "A 1" and "B 1" on two columns; returns the beam.
inline int BouwStramienBalk(Rooster& r) {
    const double lijnen[3][4] = {{0, -1, 0, 5}, {6, -1, 6, 5}, {-1, 0, 8, 0}};
    const char* namen[3] = {"A", "B", "1"};
    for (int k = 0; k < 3; ++k) {
        Stramien s{};
        KpZetTekst(s.Description, namen[k]);
        s.Xstart = lijnen[k][0];
        s.Ystart = lijnen[k][1];
        s.Xend = lijnen[k][2];
        s.Yend = lijnen[k][3];
        KpTabelVoegToe(KpModel_Stramienen(r.m), &s);
    }
    const int b = r.Balk(0, 0, 6, 0);
    KpZetTekst(GetBalk(r.m, b)->rec.PositionStart, "A 1");
    KpZetTekst(GetBalk(r.m, b)->rec.PositionEnd, "B 1");
    r.Steunpunt(b, 0.0);
    r.Steunpunt(b, 6.0);
    return b;
}

inline void BouwTestProject(Rooster& r) {
    const int b = BouwStramienBalk(r);
    const int g1 = r.Geval("G");
    const int g2 = r.Geval("Q");
    r.Last(b, g1, 1, -10.0, 0.0, 6.0);
    r.Last(b, g2, 8, -20.0, 3.0);
    r.Combinatie({{g1, 1.35}, {g2, 1.5}});
    r.Combinatie({{g1, 1.0}, {g2, 1.0}});
    for (int t = 0; t < r.m.g_pCombinaties->count; ++t) {
        LoadCombination& c = *r.m.g_pCombinaties->At<LoadCombination>(t);
        for (int k = 0; k < 2; ++k) c.Sets[k].IntensityType = 1;
        c.Type = t == 0 ? 1 : 5;
    }
    r.m.g_AlgGeg.Status[1] = 0;
}

}  // namespace kprekdrvtest
