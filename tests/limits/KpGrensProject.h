// A project at the program's limits: 999 nodes, 999 beams (one bar each), 80 load cases and 999 combinations of
// ten terms.  27 lines along x, 2 m apart, each of 36 beams of 1 m between 37 nodes on supports (fixed at every
// fourth node, springs between), and 27 beams along y that join the lines' first nodes (and the first two lines'
// last ones).  Every load case puts a distributed load over 30 beams of one line and a point load in the middle
// of a beam of another; the first case also carries the self weight.  Used by kp_grensproject (writes the XML
// project) and by the benchmark of the unattended run.
#pragma once

#include <cstdio>
#include <string>

#include "KpBalkVelden.h"
#include "KpReferentie.h"
#include "../../src/kprek/driver/tests/KpRoosterBouwer.h"

namespace kprekdrvtest {

// kGrensLijnen (27) and kGrensKnopenPerLijn (37) are those of the analysis benchmark's grillage (KpRoosterBouwer.h).

// A beam between two grid-line crossings (references "X<i>;Y<j>"), as the project file keeps it.
inline int GrensBalk(Rooster& r, int i1, int j1, int i2, int j2) {
    const int b = KpModel_VoegBalkToe(r.m);
    BalkRecord& rec = GetBalk(r.m, b)->rec;
    KpZetTekst(rec.PositionStart, "X" + std::to_string(i1 + 1) + ";Y" + std::to_string(j1 + 1));
    KpZetTekst(rec.PositionEnd, "X" + std::to_string(i2 + 1) + ";Y" + std::to_string(j2 + 1));
    KpZetTekst(rec.ConnectionCodeStart, "NDM");
    KpZetTekst(rec.ConnectionCodeEnd, "NDM");
    rec.DefaultSectionID = 1;
    KpBalkCoordinatenBepalen(r.m, b);
    BepaalVeldenVanBalk(r.m, b, 0);
    return b;
}

// `lijnen` lines along x (at most kGrensLijnen; fewer make a smaller project of the same kind, 36 beams a line).
inline void BouwGrensProject(KpModel& m, int lijnen = kGrensLijnen) {
    KpInstalleerBalkGeometrie();
    Rooster r{m};
    // Grid lines X1..X37 across the lines (x = 0..36) and Y1..Y27 along them (y = 0, 2, ... 52).
    auto stramien = [&](const std::string& naam, double x1, double y1, double x2, double y2) {
        Stramien s{};
        KpZetTekst(s.Description, naam);
        s.Xstart = x1;
        s.Ystart = y1;
        s.Xend = x2;
        s.Yend = y2;
        KpTabelVoegToe(KpModel_Stramienen(m), &s);
    };
    for (int i = 0; i < kGrensKnopenPerLijn; ++i) stramien("X" + std::to_string(i + 1), i, -1, i, 2.0 * lijnen - 1);
    for (int j = 0; j < lijnen; ++j) stramien("Y" + std::to_string(j + 1), -1, 2.0 * j, kGrensKnopenPerLijn, 2.0 * j);
    KpRecord<Materiaal>(m.g_pMaterialen, 0)->SpecificWeight = 78.5;
    SteunpuntType veer{};
    veer.Ztranslation.Type = 2;
    veer.Ztranslation.Spring = 5000.0f;
    SteunpuntType_ZoekOfVoegToe(m, veer);
    constexpr int nVak = kGrensKnopenPerLijn - 1;
    // beam[j][i]: line j, from x = i to x = i + 1.  Every node gets its support once, on the beam that starts
    // there (the last node of a line on the beam that ends there).
    std::vector<std::vector<int>> balk(static_cast<std::size_t>(lijnen));
    for (int j = 0; j < lijnen; ++j)
        for (int i = 0; i < nVak; ++i) {
            const int b = GrensBalk(r, i, j, i + 1, j);
            balk[static_cast<std::size_t>(j)].push_back(b);
            r.Steunpunt(b, 0, i % 4 == 0 ? 1 : 2);
            if (i == nVak - 1) r.Steunpunt(b, 1, (i + 1) % 4 == 0 ? 1 : 2);
        }
    for (int j = 0; j + 1 < lijnen; ++j) GrensBalk(r, 0, j, 0, j + 1);
    GrensBalk(r, nVak, 0, nVak, 1);
    for (int g = 0; g < 80; ++g) {
        char naam[16];
        std::snprintf(naam, sizeof naam, "LG%d", g + 1);
        r.Geval(naam, g == 0 ? -1.0 : 0.0);
        const std::vector<int>& lijn = balk[static_cast<std::size_t>(g % lijnen)];
        const double q = -5.0 - g % 7;
        for (int i = 1 + g % 5; i < 31 + g % 5; ++i) r.Last(lijn[static_cast<std::size_t>(i)], g, 1, q, 0, 1);
        const int i = 3 + g % 11;
        r.Last(balk[static_cast<std::size_t>((g * 7) % lijnen)][static_cast<std::size_t>(i)], g, 8, -20.0, 0.5);
    }
    for (int c = 0; c < 999; ++c) {
        const std::initializer_list<std::pair<int, double>> leeg{};
        const int k = r.Combinatie(leeg);
        LoadCombination& lc = *m.g_pCombinaties->At<LoadCombination>(k);
        for (int t = 0; t < 10; ++t) {
            lc.Sets[t].LoadCaseID = static_cast<int16_t>((c * 3 + t * 7) % 80 + 1);
            lc.Sets[t].Factor = 1.0 + 0.05 * t;
            lc.Sets[t].IntensityType = 1;
        }
        lc.NumberOfSets = 10;
    }
    for (int i = 0; i < GetAantalBalken(m); ++i) BepaalVeldenVanBalk(m, i, 0);
}

}  // namespace kprekdrvtest
