// The grillage of the sample project, for the tests that build it: grid lines A-C (x = 0, 6, 12) and 1-3
// (y = 0, 6, 12), a node on every crossing, the concrete C30/37 and the beams A, B and C along y and 2 along x
// between grid-line crossings, added to what a model holds.
#pragma once

#include "KpBalkVelden.h"
#include "KpModel.h"
#include "KpReferentie.h"

inline void VoegVoorbeeldRoosterToe(KpModel& m)
{
    KpZetTekst(m.g_AlgGeg.Project, "Voorbeeld balkrooster");
    KpZetTekst(m.g_AlgGeg.ProjectNr, "V-1");
    m.g_AlgGeg.CalculationType = 1;
    m.g_AlgGeg.Standard = 2;
    const char* namen[] = {"A", "B", "C", "1", "2", "3"};
    for (int i = 0; i < 6; ++i) {
        Stramien s{};
        KpZetTekst(s.Description, namen[i]);
        const double p = 6.0 * (i % 3);
        if (i < 3) {
            s.Xstart = p; s.Ystart = -1.0; s.Xend = p; s.Yend = 13.0;
        } else {
            s.Xstart = -1.0; s.Ystart = p; s.Xend = 13.0; s.Yend = p;
        }
        KpTabelVoegToe(KpModel_Stramienen(m), &s);
    }
    for (double x : {0.0, 6.0, 12.0})
        for (double y : {0.0, 6.0, 12.0}) {
            Knoop k{x, y, 0.0};
            KpTabelVoegToe(KpModel_Knopen(m), &k);
        }
    Materiaal mat{};
    KpZetTekst(mat.Description, "C30/37");
    mat.Poisson = 0.2; mat.EmodulusX = 33000.0; mat.SpecificWeight = 25.0; mat.MaterialType = 2; mat.Creep = 2.5;
    mat.Quality = 30.0;  // f_ck of C30/37, as the material library has it
    mat.ProductionMethod = mat.ServiceClass = mat.StoneCategory = -1;
    KpTabelVoegToe(KpModel_Materialen(m), &mat);
    struct L { const char* naam; const char* van; const char* tot; };
    const L liggers[] = {{"Ligger A", "A;1", "A;3"}, {"Ligger B", "B;1", "B;3"}, {"Ligger C", "C;1", "C;3"},
                         {"Ligger 2", "A;2", "C;2"}};
    for (const L& l : liggers) {
        const int i = KpModel_VoegBalkToe(m);
        BalkRecord& r = GetBalk(m, i)->rec;
        KpZetTekst(r.Description, l.naam);
        KpZetTekst(r.PositionStart, l.van);
        KpZetTekst(r.PositionEnd, l.tot);
        KpBalkCoordinatenBepalen(m, i);
        BepaalVeldenVanBalk(m, i, 0);
    }
}
