// Reinforcement texts, the stirrup spacing list and its advice, and the services of the concrete user-interface
// library (series, yield-stress check, shear dimensions, copies, initialisers).
#include <gtest/gtest.h>

#include <cmath>

#include "CVrArchive.h"
#include "KpBelastingTestModel.h"
#include "KpBetonUi.h"
#include "KpWapeningInvoer.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"

using namespace ruzer1;

namespace {

class WapeningInvoer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError();
        kplib::ClearMessageBoxLog();
    }
    static std::string LaatsteTekst() {
        const auto& log = kplib::MessageBoxLog();
        return log.empty() ? "" : log.back().request.text;
    }
    KpTaalBinding taal_;
};

// A model with one C30/37 concrete and a rectangular section b x h [m] of it.
struct BetonModel {
    KpModel m;
    KpDoorsnede d;
    BetonModel(double b, double h) {
        KpModel_MaakTabel(&m.g_pMaterialen, sizeof(Materiaal), 100);
        Materiaal mat{};
        KpZetTekst(mat.Description, "C30/37");
        mat.MaterialType = 2;
        mat.Quality = 30;
        KpTabelVoegToe(m.g_pMaterialen, &mat);
        KpImgZetI16(d.img.data(), kDoorsnedeType, 2);
        KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, 1);
        KpImgZetF64(d.img.data(), 26, h);
        KpImgZetF64(d.img.data(), 34, b);
        KpImgZetF64(d.img.data(), 42, b * h);
    }
};

TEST_F(WapeningInvoer, TekstenLezen) {
    const struct {
        const char* tekst;
        bool tweeStaven, geldig;
        double diameter, oppervlak;
    } rijen[] = {
        {"0", false, true, 0, 0},
        {"   ", true, true, 0, 0},
        {"3x16+2x12", true, true, 16, 3 * 201.0619298 + 2 * 113.0973355},
        {"8-200", false, true, 0, 251.3274123},  // per metre: 50.27 x 1000 / 200
        {"8-200", true, false, 0, 0},
        {"250", false, true, 0, 250},
        {"3x12+2x16+2x20", false, false, 0, 0},
        {"abc", false, false, 0, 0},
    };
    for (const auto& r : rijen) {
        kplib::ClearMessageBoxLog();
        double d = -1, a = -1;
        EXPECT_EQ(Wapening_LeesInvoer(r.tekst, 2, 300, "bovenwapening", true, r.tweeStaven, d, a), r.geldig) << r.tekst;
        EXPECT_NEAR(d, r.diameter, 1e-9) << r.tekst;
        EXPECT_NEAR(a, r.oppervlak, 1e-6) << r.tekst;
        EXPECT_EQ(kplib::MessageBoxLog().empty(), r.geldig) << r.tekst;
        if (!r.geldig) { EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "Fout in wapening") << r.tekst; }
    }
    EXPECT_EQ(LaatsteTekst().rfind("Fout in bovenwapening\n", 0), 0u) << LaatsteTekst();
}

TEST_F(WapeningInvoer, DiameterAfstand) {
    const struct {
        const char* tekst;
        bool geldig;
        double d, s;
    } rijen[] = {{"8-200", true, 8, 200},  {" 8 - 200  ", true, 8, 200}, {"8,5-150", true, 8.5, 150},
                 {"200-8", false, 0, 0},   {"1-100", false, 0, 0},       {"8-200x", false, 0, 0},
                 {"8", false, 0, 0},       {"nan-200", false, 0, 0}};
    for (const auto& r : rijen) {
        kplib::ClearMessageBoxLog();
        double d = -1, s = -1, a = -1;
        EXPECT_EQ(Wapening_LeesDiameterAfstand(r.tekst, true, d, s, a), r.geldig) << r.tekst;
        EXPECT_EQ(d, r.d) << r.tekst;
        EXPECT_EQ(s, r.s) << r.tekst;
        EXPECT_NEAR(a, r.geldig ? M_PI * r.d * r.d / 4.0 / r.s * 1000.0 : 0.0, 1e-9) << r.tekst;
        EXPECT_EQ(kplib::MessageBoxLog().size(), r.geldig ? 0u : 1u) << r.tekst;
    }
    double d, s, a;
    Wapening_LeesDiameterAfstand("8-200", true, d, s, a);
    EXPECT_NEAR(a, 251.3, 0.05);
}

TEST_F(WapeningInvoer, BasisLabelEnOntbrekendeRegel) {
    EXPECT_EQ(Wapening_MaakBasisLabel(0, 0, "3x16"), "Basiswapening buitenstelaag bovenzijde  = 3x16");
    EXPECT_EQ(Wapening_MaakBasisLabel(2, 1, "2x12"), "Basiswapening 2de laag onderzijde  = 2x12");
    EXPECT_EQ(BetonTekstRegel("BET_ALG_DIV", 99), "");  // no line: empty, no exception
    EXPECT_EQ(BetonTekstRegel("GEEN_TABEL_VAN_DIT_PROGRAMMA", 0), "");
}

TEST_F(WapeningInvoer, BeugelAfstandenEnAdvies) {
    // C30/37, B500 stirrups of 8 mm with two legs in a web of 600 mm: A_sw,min/s = 0.08 sqrt(30) / 500 x 600 x
    // 1000 = 525.8 mm2/m, two legs 100.5 mm2, so s = 191.2 mm (9.2.2(5)); s_l,max = 0.75 d = 413 mm (9.2.2(6))
    BetonModel bm(0.6, 0.6);
    BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
    g.beugelSterkte = 500;
    EXPECT_NEAR(Beugel_HohUitMinimumWapening(8, g, bm.d, bm.m), 191.19, 0.01);
    const BeugelHohReeks r = Beugel_BepaalHohReeks(g, bm.d, bm.m);
    EXPECT_EQ(r.regel, BEUGELREGEL_9_2_2_5);
    EXPECT_EQ(r.lijst, "180;90;60;45;36");
    EXPECT_TRUE(r.veranderd);
    EXPECT_EQ(Beugel_ToonHohAdvies(g, bm.d, bm.m),
              "EN 1992-1-1 art.9.2.2 (5) geeft een max. hoh van 191.2 en een optimale beugel-hoh van: 180;90;60;45;36");
    g.beugelAfstanden = "180;90;60;45;36";
    EXPECT_EQ(Beugel_ToonHohAdvies(g, bm.d, bm.m), "");
    // a single value is the largest spacing itself: 245 rounds down to 240
    g.beugelAfstanden = "245";
    EXPECT_EQ(Beugel_BepaalHohReeks(g, bm.d, bm.m).lijst, "240;120;80;60;48");
    // a narrow web of 300 mm: 382 mm and 413 mm both reach 300, so the fixed list of beams
    BetonModel smal(0.3, 0.6);
    g.beugelAfstanden = "100;50";
    EXPECT_EQ(Beugel_BepaalHohReeks(g, smal.d, smal.m).lijst, "300;150;100;75;60;50");
    // floors take s_l,max and their own fixed list and advice line
    BetonGeg v = BetonGeg_Standaard(ELEMENT_VLOER);
    BetonModel plaat(1.0, 0.2);
    v.beugelDiameter = 8;
    const BeugelHohReeks rv = Beugel_BepaalHohReeks(v, plaat.d, plaat.m);
    EXPECT_EQ(rv.regel, BEUGELREGEL_VLOER);
    EXPECT_EQ(Beugel_ToonHohAdvies(v, plaat.d, plaat.m).rfind("EN 1992-1-1 art.9.3.2 (4)", 0), 0u);
}

TEST_F(WapeningInvoer, Vloeispanning) {
    const struct {
        int soort;
        double fy, uitslag;
        const char* melding;
    } rijen[] = {{2, 600, 0, nullptr},
                 {2, 601, 600, "Ingevoerde vloeispanning is groter dan de maximaal toegestane waarde van 600 N/mm²."},
                 {4, 219, 220, "Ingevoerde vloeispanning is kleiner dan de minimaal toegestane waarde van 220 N/mm²."},
                 {4, 300, 0, "In EN 1992-1-1 art. C.1 wordt de karakteristieke vloeispanning beperkt tot het bereik 400-600."},
                 {3, 5000, 0, nullptr},
                 {3, -5, 0, nullptr}};
    for (const auto& r : rijen) {
        kplib::ClearMessageBoxLog();
        EXPECT_EQ(KPBET_UI_ControleerVloeispanning(nullptr, r.soort, r.fy), r.uitslag) << r.fy;
        if (r.melding)
            EXPECT_EQ(LaatsteTekst().substr(0, std::string(r.melding).size()), r.melding) << r.fy;
        else
            EXPECT_TRUE(kplib::MessageBoxLog().empty()) << r.fy;
    }
}

TEST_F(WapeningInvoer, DwarskrachtOppervlak) {
    BetonModel bm(0.3, 0.6);
    const struct {
        double factor;
        bool waarschuwt;
    } rijen[] = {{1.002, true}, {1.0005, false}, {1.0, false}};
    for (const auto& r : rijen) {
        kplib::ClearMessageBoxLog();
        BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
        g.dwkAfmetingenAutomatisch = 0;
        g.dwkBreedte = 300 * r.factor;
        g.dwkHoogte = 600;
        EXPECT_EQ(KPBET_UI_ControleerDwarskrachtOppervlak(nullptr, g, bm.d, 1), r.waarschuwt) << r.factor;
        EXPECT_EQ(kplib::MessageBoxLog().size(), r.waarschuwt ? 1u : 0u) << r.factor;
        if (r.waarschuwt) {
            EXPECT_EQ(g.dwkAfmetingenAutomatisch, 1);
            EXPECT_NEAR(g.dwkBreedte, 300, 1e-9);
        }
    }
    // a web below 50 mm: the message once
    BetonModel dun(0.04, 0.6);
    BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
    bool waarschuw = true;
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(KPBET_UI_BepaalDwarskrachtAfmetingen(nullptr, g, dun.d, waarschuw), 1);
    EXPECT_EQ(KPBET_UI_BepaalDwarskrachtAfmetingen(nullptr, g, dun.d, waarschuw), 0);
    EXPECT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(LaatsteTekst().rfind("Van deze doorsnede kan geen dwarskrachtwapening worden berekend.", 0), 0u);
}

TEST(BetonUi, Reeksen) {
    const double w[] = {50, 75, 100.5, 0, 200};
    EXPECT_EQ(KPBET_UI_BetonReeksTekst(w, 5), "50 75 100.5 ");
    KPBET_UI_SchrijfBetonReeks("std_diam_proef", w, 5);
    double l[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(KPBET_UI_LeesBetonReeks("std_diam_proef", l, 6), 3);
    EXPECT_EQ(l[2], 100.5);
    EXPECT_EQ(l[3], 0.0);
    EXPECT_EQ(l[5], 0.0);
    SetAlgInstStr("beton", "std_diam_proef", "6,8;10 12");
    EXPECT_EQ(KPBET_UI_LeesBetonReeks("std_diam_proef", l, 3), 3);
    EXPECT_EQ(l[2], 10.0);
    double ongelezen[2] = {7, 7};
    SetAlgInstStr("beton", "std_diam_proef", "geen");
    EXPECT_EQ(KPBET_UI_LeesBetonReeks("std_diam_proef", ongelezen, 2), 0);
    EXPECT_EQ(ongelezen[1], 7.0);  // nothing read: the values stay
    VR_SettingDeleteKey("beton", "std_diam_proef", GetProgramXmlFile());
    double s[16] = {0, 200, 50, 50, 100, 0.05};
    KPBET_UI_SorteerReeks(s);
    EXPECT_EQ(s[0], 50.0);
    EXPECT_EQ(s[1], 100.0);
    EXPECT_EQ(s[2], 200.0);
    for (int i = 3; i < 16; ++i) EXPECT_EQ(s[i], 0.0) << i;
}

TEST(BetonUi, KleineDiensten) {
    EXPECT_TRUE(KPBET_UI_Pons_IsKolomKopAanwezig(true, 1, 1, 0));
    EXPECT_FALSE(KPBET_UI_Pons_IsKolomKopAanwezig(false, 1, 1, 0));
    EXPECT_FALSE(KPBET_UI_Pons_IsKolomKopAanwezig(true, 0, 1, 1));
    EXPECT_TRUE(KPBET_UI_IsModus1Of4(1));
    EXPECT_FALSE(KPBET_UI_IsModus4(1));
    EXPECT_EQ(KPBET_UI_HoekBeugels(1), 90.0);
    EXPECT_EQ(KPBET_UI_HoekBeugels(3), 45.0);
    std::string a, b;
    KPBET_UI_StandaardWapTekst(true, a, b, "3x16");
    EXPECT_EQ(a + "|" + b, "0|3x16");
    KPBET_UI_StandaardWapTekst(false, a, b, "603");
    EXPECT_EQ(a + "|" + b, "603|2x12");
    EXPECT_EQ(KPZEBLIB_MSVS_CheckVersie(), 17);
    EXPECT_EQ(KPKPV_MSVS_CheckVersie(), 17);
    EXPECT_FLOAT_EQ(Rel_Info_KPBET_UI(), 1.33f);
    EXPECT_FLOAT_EQ(Rel_Info_KPKPV(), 5.74f);
    uint8_t blok[104];
    std::memset(blok, 0xAB, sizeof blok);
    DeltabeamGeg_Init(blok);
    EXPECT_EQ(VrGetF64(blok + 0), 0.0);
    EXPECT_EQ(VrGetF64(blok + 88), 355.0);
    EXPECT_EQ(VrGetF64(blok + 96), 25.0);
    PrfExtraGeg_Init(blok);
    EXPECT_EQ(VrGetF64(blok + 32), 15.0);
    KpbetUiTabel t;
    KPBET_UI_InitTabel(t, 0);
    EXPECT_EQ(t.maximum, 65000);
    EXPECT_EQ(t.elementGrootte, 144);
}

TEST(BetonUi, SectieKopieIsEigen) {
    KpbetDoorsnede bron;
    bron.contouren = {{{0, 0}, {300, 0}, {300, 500}, {0, 500}}};
    KpbetUiDrsnHandle kopie = KPBET_UI_KopieerDrsn(&bron);
    ASSERT_NE(kopie, nullptr);
    bron.contouren[0][1].x = 999;
    EXPECT_EQ(kopie->drsn.contouren[0][1].x, 300);
    KPBET_UI_ZetDrsnWaarden(*kopie, 3, 4);
    EXPECT_EQ(kopie->waarde2, 4);
    KPBET_UI_VerwijderDrsn(kopie);
    EXPECT_EQ(kopie, nullptr);
    EXPECT_EQ(KPBET_UI_KopieerDrsn(nullptr), nullptr);
}

}  // namespace
