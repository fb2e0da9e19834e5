// Test fixture: a small grillage model built field by field.
#include "KpTestModel.h"

void BouwTestModel(KpModel& m) {
    AlgGeg& g = m.g_AlgGeg;
    KpZetTekst(g.Project, "Parkeerdek \xC3\x98 16");  // "Ø" is stored as byte 216
    KpZetTekst(g.Description, "Vloer as A-C");
    KpZetTekst(g.Dimensions, "kN/m/rad");
    KpZetTekst(g.Date, "01/01/2000");
    KpZetTekst(g.ProjectNr, "P-2026-07");
    g.CalculationType = 3;
    g.Standard = 2;
    g.TorsionPerc = 75.0f;
    g.ExistingBuilding = 1;
    g.FireResistance = 1;
    g.Status[0] = 1;

    Stramien s1{}, s2{};
    KpZetTekst(s1.Description, "A");
    s1.Xstart = 0.0; s1.Ystart = -1.0; s1.Xend = 0.0; s1.Yend = 12.5;
    KpZetTekst(s2.Description, "B");
    s2.Xstart = 6.25; s2.Ystart = -1.0; s2.Xend = 6.25; s2.Yend = 12.5;
    KpTabelVoegToe(KpModel_Stramienen(m), &s1);
    KpTabelVoegToe(KpModel_Stramienen(m), &s2);

    Knoop k1{1.5, 2.25, 0.0}, k2{-3.0, 0.125, 0.0};
    KpTabelVoegToe(KpModel_Knopen(m), &k1);
    KpTabelVoegToe(KpModel_Knopen(m), &k2);

    Materiaal mat{};
    KpZetTekst(mat.Description, "C30/37");
    mat.Poisson = 0.2; mat.EmodulusX = 33000.0; mat.SpecificWeight = 25.0; mat.MaterialType = 2; mat.Creep = 2.5;
    mat.ProductionMethod = mat.ServiceClass = mat.StoneCategory = -1;
    KpTabelVoegToe(KpModel_Materialen(m), &mat);

    SteunpuntType t1{}, t2{};
    KpZetTekst(t1.PileSize, "400");
    t1.Length = 12.0f; t1.LoadingCapacity = 800.0f;
    t1.Ztranslation.Type = 1;
    t1.UseDefaultAcadBlock = t2.UseDefaultAcadBlock = 1;
    t1.DefaultAcadBlock = t2.DefaultAcadBlock = -1;
    t2.Ztranslation.Type = 2; t2.Ztranslation.Spring = 5000.0f; t2.Yrotation.Type = 3; t2.Yrotation.Translation = 0.002f;
    t2.SpringType = 2; t2.CoordinateSystem = 1;
    KpTabelVoegToe(m.g_pSteunpuntTypen, &t1);
    KpTabelVoegToe(m.g_pSteunpuntTypen, &t2);

    for (int i = 0; i < 2; ++i) {
        const int b = KpModel_VoegBalkToe(m);
        Balk& balk = *GetBalk(m, b);
        BalkRecord& r = balk.rec;
        KpZetTekst(r.Description, i == 0 ? "Ligger 1" : "Ligger 2");
        KpZetTekst(r.PositionStart, i == 0 ? "A1" : "B1");
        KpZetTekst(r.PositionEnd, i == 0 ? "A3" : "B3");
        r.DefaultSectionID = static_cast<int16_t>(i + 1);
        r.EccentricityY = 0.05f * static_cast<float>(i);
        KpZetTekst(r.ConnectionCodeStart, "WDM");
        KpZetTekst(r.ConnectionCodeEnd, i == 0 ? "WDM" : "SCH");
        r.FitSizeStart = 0.1f; r.FitSizeEnd = 0.2f;
        r.PartialFixityFactorStart = 0.5f; r.PartialFixityFactorBetween = 0.25f;
        for (float l : {4.5f, 6.0f}) KpTabelVoegToe(balk.velden, &l);
        for (int k = 0; k < 2 + i; ++k) {
            Sector sec{};
            sec.Length = 3.5f + static_cast<float>(k);
            sec.SectionStartID = static_cast<int16_t>(k + 1);
            sec.SectionEndID = sec.SectionStartID;
            sec.HingeEnd = static_cast<int16_t>(k % 2);
            sec.Bedding = k == 1 ? 5000.0f : 0.0f;
            sec.Width = 0.3f;
            KpTabelVoegToe(balk.sectoren, &sec);
        }
    }

    for (int i = 0; i < 3; ++i) {
        Steunpunt s{};
        s.SupportTypeID = static_cast<int16_t>(1 + i % 2);
        s.BeamID = static_cast<int16_t>(1 + i / 2);
        KpZetTekst(s.Position, i == 1 ? "4,5" : "0");  // metres along the beam, a decimal comma too
        s.Eccentricity = 0.01f * static_cast<float>(i);
        s.SupportAngle = 90.0f;
        KpZetTekst(s.Description, "S" + std::to_string(i + 1));
        KpTabelVoegToe(KpModel_Steunpunten(m), &s);
    }
}
