// Steel grades of the concrete data: look-up by name, the closest grade, the norm change, a stored grade made
// consistent with its strength, and the prestressing-steel types with the standard-materials table.
#include <gtest/gtest.h>

#include "KpBetonStaal.h"
#include "KpTestModel.h"
#include "kplib_settings.h"

using namespace ruzer1;

namespace {

TEST(BetonStaal, OpNaamOnderEurocode) {
    BetonStaalGegevens s;
    ASSERT_TRUE(BepaalBetonStaalUitNaam(4, "b500b", s));
    EXPECT_EQ(s.vloeispanning, 500.0);
    EXPECT_DOUBLE_EQ(s.rek, 0.05);
    EXPECT_EQ(s.index, 4);
    EXPECT_EQ(s.staalKlasse, 2);  // class B
    EXPECT_EQ(s.soort, -1);
    ASSERT_TRUE(BepaalBetonStaalUitNaam(2, "User", s));
    EXPECT_EQ(s.index, 9);
    EXPECT_EQ(s.vloeispanning, 0.0);
    EXPECT_FALSE(BepaalBetonStaalUitNaam(2, "FeB 500 HWL", s));
    EXPECT_EQ(s.index, -1);
    EXPECT_EQ(s.vloeispanning, 0.0);
    // norm 1: the older grades, reinforcing before prestressing
    ASSERT_TRUE(BepaalBetonStaalUitNaam(1, "feb 400 hk", s));
    EXPECT_EQ(s.vloeispanning, 400.0);
    EXPECT_EQ(s.index, 2);
    ASSERT_TRUE(BepaalBetonStaalUitNaam(1, "FeP 1230", s));
    EXPECT_EQ(s.soort, 13);
    EXPECT_EQ(s.vloeispanning, 1230.0);
}

TEST(BetonStaal, DichtstbijzijndeSoort) {
    const struct {
        int norm, nummer;
        double e, f;
        const char* naam;
        bool voorspan;
    } rijen[] = {
        {4, 0, 520, 0.05, "B500B", false},  {4, 0, 520, 0.075, "B500C", false}, {2, 0, 400, 0.025, "B400A", false},
        {2, 0, 1600, 0.035, "Y1860S7", true}, {1, -1, 500, 0.0, "FeB 500 HWL", false},
        {1, -1, 410, 0.0, "FeB 400 HWL", false}, {1, 5, 0, 0, "FeB 500 HK", false}, {1, 12, 0, 0, "FeP 1080", true},
        {1, -1, 1700, 0.0, "FeP 1670", true},
    };
    for (const auto& r : rijen) {
        const BetonStaalKeuze k = BepaalBetonStaalNaamUitEigenschappen(r.norm, r.nummer, r.e, r.f);
        EXPECT_EQ(k.naam, r.naam) << r.e << " " << r.f;
        EXPECT_EQ(k.voorspanstaal, r.voorspan) << r.naam;
    }
    EXPECT_EQ(BepaalBetonStaalNaamUitEigenschappen(1, 8, 0, 0).index, -1);
}

TEST(BetonStaal, NormWissel) {
    BetonGeg g[2] = {BetonGeg_Standaard(ELEMENT_BALK), BetonGeg_Standaard(ELEMENT_VLOER)};
    g[0].staalsoort = 4;  // FeB 500 HWL under norm 1
    g[0].fsrep = 500;
    g[0].beugelSterkte = 220;
    g[1].beugelSterkte = 600;
    ConverteerBetonStaalBijNormWissel(1, 4, g, 2);
    EXPECT_EQ(g[0].staalsoort, 5);  // B500B
    EXPECT_EQ(g[0].fsrep, 500.0);
    EXPECT_DOUBLE_EQ(g[0].breukrek, 0.05);
    EXPECT_EQ(g[0].beugelSterkte, 400.0);
    EXPECT_EQ(g[1].beugelSterkte, 600.0);  // raised only, never limited, from norm 1
    BetonGeg h = BetonGeg_Standaard(ELEMENT_BALK);
    h.staalsoort = 6;
    h.fsrep = 500;
    h.breukrek = 0.075;
    h.beugelSterkte = 600;
    ConverteerBetonStaalBijNormWissel(2, 4, &h, 1);
    EXPECT_EQ(h.staalsoort, 6);
    EXPECT_EQ(h.beugelSterkte, 500.0);
}

TEST(BetonStaal, ControleerSoort) {
    const struct {
        float versie;
        int soort;
        double fy;
        int soortNa;
        double fyNa;
    } rijen[] = {
        {3.281f, 5, 500, 5, 500},  // kept
        {3.281f, 10, 520, 10, 520}, // the user's steel is kept
        {3.281f, 5, 0, 5, 500},    // strength filled from the grade
        {3.281f, 5, 400, 5, 500},  // a standard strength that does not fit: the grade's
        {3.281f, 5, 520, 10, 520}, // a strength of the user's own: the user's steel
        {3.281f, 0, 600, 7, 600},  // grade from the strength
        {3.281f, 0, 0, 4, 500},    // nothing stored
        {3.0f, 5, 500, 5, 500},    // an older file: the same rule without the shortcut
        {3.0f, 12, 500, 12, 500},
    };
    for (const auto& r : rijen) {
        int32_t s = r.soort;
        double fy = r.fy;
        BetonStaal_ControleerSoort(r.versie, 3.24f, s, fy);
        EXPECT_EQ(s, r.soortNa) << r.soort << " " << r.fy;
        EXPECT_EQ(fy, r.fyNa) << r.soort << " " << r.fy;
    }
}

TEST(BetonStaal, VoorspanTypenMetStandaardMaterialen) {
    const std::string bestand = KpTestPad("materialen.xml");
    VR_SettingSetString("EcVspTypen", "Rij1", "Y1770S7-12.9;S;1770;1520;3.5;12.9;100", bestand.c_str());
    VR_SettingSetString("EcVspTypen", "Rij2", "Kapot;S;1770;nan;3.5;12.9;100", bestand.c_str());
    VR_SettingSetString("EcVspTypen", "Rij3", "Y1100H-26;H;1100;900;3.5;26;531", bestand.c_str());
    const std::vector<VoorspanStaalType> t = BouwVoorspanStaalTypen(bestand);
    ASSERT_EQ(t.size(), 48u);
    EXPECT_STREQ(t[46].type.naam, "Y1770S7-12.9");
    EXPECT_EQ(t[46].staafSoort, 5);
    EXPECT_EQ(t[46].klasse, 2);
    EXPECT_NEAR(t[46].type.massa, 100 * 7850e-6, 1e-12);
    EXPECT_STREQ(t[47].type.naam, "Y1100H-26");
    EXPECT_EQ(t[47].staafSoort, 1);  // a plain bar
    EXPECT_EQ(t[47].klasse, 2);
    EXPECT_EQ(BouwVoorspanStaalTypen("").size(), 46u);
}

}  // namespace
