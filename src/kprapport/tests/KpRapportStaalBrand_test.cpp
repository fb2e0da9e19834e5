// The fire sections of the steel report, printed from records that the steel library's fire functions fill:
// the block "BRANDGEGEVENS" of an unprotected IPE 300, its variants, the figure area and the fire list.
#include "KpRapportVoorbeeld.h"

#include "KpRapportStaalBrand.h"
#include "dazar.h"
#include "kplib_texts.h"
#include "kpstl.h"

#include <string>
#include <vector>

namespace {

class StaalBrandRapport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError();
        Init_Staal_Dlls(nullptr, 2, KPSTL_GetNormRecord());
    }
    KpTaalBinding taal_;
};

// Unprotected IPE 300 on four sides under ISO 834: V = 5380 mm2 per mm, A_m/V 215.6, box 167.3, required 30 min,
// mu_0 0.5. By hand (the steps of 4.2.5.1, 5 s, gas temperature at the start of a step): theta_cr 584.7,
// reached after 12.62 min; 814.9 after 30 min, where k_y,theta = 0.11 - 0.149 x 0.05 = 0.103 and k_E,theta =
// 0.09 - 0.149 x 0.0225 = 0.087.
StaalBrandGeg Ipe300Geg()
{
    StaalBrandGeg g;
    g.eisBrandwerendheid = 30;
    g.verhitting = BRAND_VERHIT_4_ZIJDIG;
    return g;
}
StaalBrandResultaat Ipe300(const StaalBrandGeg& g)
{
    StaalBrandResultaat r;
    const float V = 0.00538f;
    StaalBrandResultaat_Bereken(g, true, 215.6f * V, V, 167.3f * V, 0.5f, DRSN_PLAST, 3, 1, &r);
    return r;
}

std::string Druk(const StaalBrandGeg& g, const StaalBrandResultaat& r, bool detail)
{
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    UitvoerStaal_BrandGegevens(&ctx, g, r, detail);
    return kpg_TekstUitvoer(*ctx.doc);
}

TEST_F(StaalBrandRapport, FireDataOfAnUnprotectedBeam)
{
    const StaalBrandGeg g = Ipe300Geg();
    const StaalBrandResultaat r = Ipe300(g);
    EXPECT_EQ(r.status, 1);
    EXPECT_NEAR(r.thetaCr, 584.7, 0.05);
    EXPECT_NEAR(r.tijd, 12.62, 0.01 * 12.62);
    EXPECT_NEAR(r.thetaA, 814.9, 0.001 * 814.9);
    EXPECT_NEAR(r.ksh, 0.698, 0.001);
    EXPECT_EQ(r.voldaan, 0);
    const std::string t = Druk(g, r, true);
    for (const char* s : {"BRANDGEGEVENS", "ligger ; statisch bepaald", "Standaardbrandkromme", "4-zijdig verhit",
                          "Am/V        [1/m]:                   216", "[Am/V]b     [1/m]:                   167",
                          "ksh              :        0.698", "Eis brandw. [min]:                    13",
                          "θa,cr        [0C]:                 584.7  θa           [0C]:        814.9 (30)",
                          "ky;θ             :                 0.103  kE;θ             :        0.087",
                          "dt          [sec]:                     5"})
        EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    EXPECT_EQ(t.find("*) handmatig"), std::string::npos);
}

TEST_F(StaalBrandRapport, NoResultHeadingOnlyAndHandSectionFactor)
{
    StaalBrandGeg g = Ipe300Geg();
    StaalBrandResultaat r = Ipe300(g);
    StaalBrandResultaat geen = r;
    geen.status = 0;
    EXPECT_EQ(Druk(g, geen, true).find("BRANDGEGEVENS"), std::string::npos);  // an element without fire data
    const std::string kop = Druk(g, r, false);
    EXPECT_NE(kop.find("BRANDGEGEVENS"), std::string::npos);
    EXPECT_EQ(kop.find("Am/V"), std::string::npos);
    // a section factor of 150 by hand against the computed 216: shown before it, and marked
    g.profielFactorHand = 1, g.profielFactor = 150;
    r = Ipe300(g);
    const std::string t = Druk(g, r, true);
    EXPECT_NE(t.find("Am/V        [1/m]:      ( 150)       150 *)"), std::string::npos) << t;
    EXPECT_NE(t.find("*) handmatig opgegeven"), std::string::npos) << t;
    EXPECT_EQ(t.find("[Am/V]b"), std::string::npos) << t;
}

TEST_F(StaalBrandRapport, FigureAreaOfTheFireOverview)
{
    struct Geval {
        float breedte, links, rechts, hoogte;
    };
    // 210 - 40 - 0.1 = 169.9 usable, the figure 100 wide: 55 high; a narrow page: 0.55 x 69.9
    for (const Geval& g : {Geval{210, 20, 20, 55.0f}, Geval{110, 20, 20, 0.55f * 69.9f}, Geval{30, 20, 20, 0}})
        EXPECT_NEAR(UitvoerStaal_BrandFiguurHoogte(g.breedte, g.links, g.rechts), g.hoogte, 1e-4);
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    UitvoerStaal_BrandFiguur(&ctx, 210, 20, 20);
    EXPECT_FALSE(ctx.doc->paginas.empty());
}

TEST_F(StaalBrandRapport, FireListOfTheBars)
{
    const StaalBrandGeg g = Ipe300Geg();
    StaalBrandGeg thermisch = g;
    thermisch.methode = 1;
    StaalBrandResultaat a = Ipe300(g), b = a, c = a;
    a.AmV = 142.5f, a.voldaan = 1, a.meldingen = {12, 0, 300};
    b.AmV = 142.49f;
    c.sigmabeam = 1;
    const std::vector<StaalBrandGeg> groepen = {g, thermisch};
    std::vector<StaalBrandLijstStaaf> staven = {{1, false, &a}, {0, false, &b}, {1, false, &b}, {1, true, &a},
                                                {2, false, &a}, {1, false, &c}};
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    UitvoerStaal_BrandLijst(&ctx, staven, groepen);
    const std::string t = kpg_TekstUitvoer(*ctx.doc);
    EXPECT_NE(t.find("BRANDGEGEVENS"), std::string::npos) << t;
    EXPECT_NE(t.find("    1     1   3.2.1   143"), std::string::npos) << t;  // 142.5 rounds up
    EXPECT_NE(t.find("12,?300"), std::string::npos) << t;
    EXPECT_NE(t.find("    3     1   3.2.1   142"), std::string::npos) << t;  // 142.49 rounds down
    EXPECT_EQ(t.find("    2     "), std::string::npos) << t;                 // group 0 is no group
    EXPECT_EQ(t.find("    4     "), std::string::npos) << t;                 // left out
    EXPECT_EQ(t.find("    5     "), std::string::npos) << t;                 // the thermal program's group
    EXPECT_NE(t.find("T1-3"), std::string::npos) << t;
    EXPECT_NE(t.find("   585"), std::string::npos) << t;
    // the unsatisfied rows carry the highlight attribute, the satisfied first row does not
    int hoog = 0;
    for (const KpgPagina& p : ctx.doc->paginas)
        for (const KpgTekstRun& r : p.runs)
            if (r.tekst.find("3.2.1") != std::string::npos && r.attribuut == 'C')
                ++hoog;
    EXPECT_EQ(hoog, 2);
    // only groups of the thermal program: no list at all
    tagTHDC leeg;
    kpg_InitPrintJob(&leeg, KpgInstellingen{});
    UitvoerStaal_BrandLijst(&leeg, {{2, false, &a}}, groepen);
    EXPECT_EQ(kpg_TekstUitvoer(*leeg.doc).find("BRANDGEGEVENS"), std::string::npos);
}

}  // namespace
