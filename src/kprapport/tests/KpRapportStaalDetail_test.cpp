// The detail tables of a Sigmabeam element, printed from the point and weld records that the steel library's
// detail checks fill: the stresses per detail point and the weld checks with their legends, the governing
// point and weld marked, the highlight from 1.005, and nothing for an element whose checks carry no detail.
#include "KpRapportVoorbeeld.h"

#include "KpRapportStaal.h"
#include "dazar.h"
#include "kplib_texts.h"
#include "kpstl.h"

#include <string>

namespace {

class StaalDetailRapport : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError(); }
    KpTaalBinding taal_;
};

// One check at point 1 (class 3, f_y 235) of a Sigmabeam with a 12 mm web and welds of 4 and 5 mm; its
// detail holds the points 7 (the library's reference case: sigma_vgl 289.09, U.C. 1.353) and 3, and the
// bulkhead welds 2 and 3 (135 / 46 / 17 N/mm2: sigma_vgl 159.5, (4.1)a 0.352, (4.1)b 0.368).
KpstlWerkRecord Sigmabeam(bool metDetail)
{
    KpstlWerkRecord w;
    w.ig.punten.resize(1);
    w.ig.punten[0].klasse = DRSN_ELAST;
    w.ig.punten[0].fy = 235;
    w.ig.punten[0].vlaggen = 0x4000;
    w.mg.resize(1);
    w.mg[0].gammaM0 = 1.0f;
    w.mg[0].gammaM2 = 1.25f;
    w.pg.resize(1);
    w.pg[0].type = 50;
    w.pg[0].extra.emplace();
    SigmabeamGeg s;
    s.thicknessWeb = 12;
    s.lassen.lasBovenFlens = 4;
    s.lassen.lasOnderFlens = 5;
    w.pg[0].extra->sigmabeam = s;
    KpstlUc u;
    u.punt = 1;
    u.unity = 1.353f;
    u.positie = 3000;
    if (metDetail) {
        KpstlDetailPunt p;
        KPSTL_Toets_JM_Sigmabeam_Punt(7, 235, 1, 0, 1.1f, 0, 0, 210, -110, 15, 35, 25, 0, &p);
        KPSTL_Next_Toetsing_Detail_Punt(1, &u, &p);
        KPSTL_Toets_JM_Sigmabeam_Punt(3, 235, 1, 0, 1.1f, 0, 0, 100, 0, 0, 20, 0, 0, &p);
        KPSTL_Next_Toetsing_Detail_Punt(1, &u, &p);
        KpstlDetailLas l;
        KPSTL_Toets_JM_Sigmabeam_Las(510, 1.25f, 0.9f, 2, 1, 1, 0, 135, 46, 17, &l);
        KPSTL_Next_Toetsing_Detail_Las(1, &u, &l);
        KPSTL_Toets_JM_Sigmabeam_Las(510, 1.25f, 0.9f, 3, 1, 1, 0, 50, 10, 5, &l);
        KPSTL_Next_Toetsing_Detail_Las(1, &u, &l);
        KPSTL_Toets_JM_Sigmabeam_BepMtgPuntEnLas(&*u.detail);
    }
    w.uc.push_back(u);
    return w;
}

std::string Druk(const KpstlWerkRecord& w)
{
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    StaalUitvoerSelectie sel;
    UitvoerStaal_DetailToetsingenSterkte(&ctx, w, sel);
    UitvoerStaal_DetailToetsingenLassen(&ctx, w, sel);
    return kpg_TekstUitvoer(*ctx.doc);
}

TEST_F(StaalDetailRapport, PointAndWeldTablesWithTheirLegends)
{
    const std::string t = Druk(Sigmabeam(true));
    for (const char* s : {"DETAIL TOETSINGEN STERKTE (ELASTISCHE SPANNINGEN)", "*Onderplaat onder", "Lijf midden",
                          "289.1", "1.353", "  210.0", " -110.0", "DETAIL TOETSINGEN LASSEN", "*Las schot boven",
                          "Las schot onder", "159.5", "0.352", "0.368", "235", "1.00",
                          "formule (7.78) van het boek Krachtswerking", "U.C.  volgens formule (7.79)",
                          "510 / ( 0.90 *  1.25) = 453.3", "0.9 *    510 /  1.25  = 367.2", "βw*γM2", "fu/γM2"})
        EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    // the eccentricities of the top and bottom weld: (sqrt 2 x 4 + 12) / 2 = 8.8 and (sqrt 2 x 5 + 12) / 2 = 9.5
    EXPECT_NE(t.find("8.8 [mm] (t = 12 [mm])"), std::string::npos) << t;
    EXPECT_NE(t.find("9.5 [mm] (t = 12 [mm])"), std::string::npos) << t;
    // one fu for all welds: given once in the legend, not in the rows; no kw,theta outside fire
    const size_t rij = t.find("*Las schot boven");
    ASSERT_NE(rij, std::string::npos);
    EXPECT_EQ(t.substr(rij, t.find('\n', rij) - rij).find("510"), std::string::npos) << t;
    EXPECT_EQ(t.substr(rij, t.find('\n', rij) - rij).find("1.000"), std::string::npos) << t;
    EXPECT_EQ(t.find("N.B."), std::string::npos) << t;
}

// In fire the welds show kw,theta and the legend gives fu, gamma_M2, gamma_M,fi and the limits in fire
// (kw,theta 0.627: 0.627 x 510 x 1.0 / (0.9 x 1.25) = 284.2 and 0.9 x 0.627 x 510 x 1.0 / 1.25 = 230.2); a
// class 4 point adds the note on the lower fu.
TEST_F(StaalDetailRapport, WeldsInFireAndTheClassFourNote)
{
    KpstlWerkRecord w = Sigmabeam(true);
    w.ig.combinatieType = 6;
    w.ig.punten[0].klasse = DRSN_SLANK;
    for (KpstlDetailLas& l : w.uc[0].detail->lassen)
        if (l.las >= 0)
            KPSTL_Toets_JM_Sigmabeam_Las(510, 1.25f, 0.9f, l.las, 0.627f, 1.0f, 1, l.sigmaLoodrecht, l.tauLoodrecht,
                                         l.tauEvenwijdig, &l);
    const std::string t = Druk(w);
    for (const char* s : {"0.627", "=   510 [N/mm²]", "γM2                    =  1.25", "γM,fi                  =  1.00",
                          "= 284.2 [N/mm²]", "= 230.2 [N/mm²]", "N.B. Er is een lagere waarde voor fu"})
        EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
}

TEST_F(StaalDetailRapport, NothingWithoutADetail)
{
    EXPECT_EQ(Druk(Sigmabeam(false)).find("DETAIL TOETSINGEN"), std::string::npos);
    KpstlWerkRecord w = Sigmabeam(true);
    w.uc[0].unity = 0.005f;  // below the report's threshold
    EXPECT_EQ(Druk(w).find("DETAIL TOETSINGEN"), std::string::npos);
}

}  // namespace
