// The nominal cover of a face after EN 1992-1-1 4.4.1 and the environment classes of the concrete data. Hand
// values (recommended values, Table 4.4N, structural class S4 for 50 years, Delta c_dev 10 mm):
//   XC1: stirrup 8: max(8, 15, 10) + 10 = 25; bars 20: max(20, 15, 10) + 10 = 30, 30 - 8 = 22; the face 25
//   XC3: stirrup max(8, 25, 10) + 10 = 35; bars 35 - 8 = 27; the face 35
//   XC4: stirrup max(8, 30, 10) + 10 = 40; bars 40 - 8 = 32; the face 40
#include <gtest/gtest.h>

#include "KpMinDekking.h"
#include "kpbet.h"
#include "kplib_msgbox.h"

using namespace ruzer1;

namespace {

struct NormScope {
    explicit NormScope(int n) : oud(KPBET_GetNormRecord()->norm) { KPBET_SetNorm(n); }
    ~NormScope() { KPBET_GetNormRecord()->norm = oud; }
    int16_t oud;
};

TEST(MinDekking, HandGevalStijgbeugelEnStaven) {
    NormScope n(kpbet::NORM_EC_CEN);
    const struct {
        int klasse;
        double beugel, staven, vlak;
    } rijen[] = {{kpbet::MIL_XC1, 25, 30, 25}, {kpbet::MIL_XC3, 35, 35, 35}, {kpbet::MIL_XC4, 40, 40, 40}};
    for (const auto& r : rijen) {
        MinDekkingInvoer inv;
        ASSERT_TRUE(InitMinimumDekkingBetgeg(inv, r.klasse, 20, 8, 16, 50, 0, 25, "1:C25/30", kBuitensteBeugels));
        EXPECT_EQ(inv.lagen[1].nominaleDekking, r.beugel) << r.klasse;
        EXPECT_EQ(inv.lagen[0].nominaleDekking, r.staven) << r.klasse;
        EXPECT_EQ(inv.dekkingBuitenste, r.vlak) << r.klasse;
        EXPECT_EQ(inv.lengte, 584);
        EXPECT_EQ(inv.sterkteklasse, "1:C25/30");
    }
}

// Table 4.4N at S4: X0 10, XC1 15, XC2/XC3 25, XC4 30, XD1/XS1 40, XD2/XS2 45, XD3/XS3 50 mm.
TEST(MinDekking, MaatgevendeMilieuklasse) {
    NormScope n(kpbet::NORM_EC_CEN);
    using namespace kpbet;
    const struct {
        std::array<int32_t, 7> s;
        int klasse;
    } gevallen[] = {
        {{0, 0, 0, 0, 0, 0, 0}, MIL_X0},                    // nothing chosen
        {{MIL_XC4, 0, 0, MIL_XF2, 0, 0, 0}, MIL_XC4},       // freeze/thaw asks for no cover
        {{MIL_XC4, MIL_XD1, 0, 0, 0, 0, 0}, MIL_XD1},       // 40 above 30
        {{MIL_XC3, MIL_XD2, MIL_XS2, 0, MIL_XA1, 0, 0}, MIL_XS2},  // 45 both: the later family
        {{MIL_XC2, 0, MIL_XS1, 0, 0, 0, MIL_XC2}, MIL_XS1}, // the old governing class is not kept
        {{MIL_XF1, 0, 0, 0, 0, 0, 0}, MIL_X0},              // a class in the wrong family counts nothing
    };
    for (const auto& g : gevallen) EXPECT_EQ(BetonMilieu_Maatgevend(g.s), g.klasse);
}

TEST(MinDekking, VoorwaardenVanHetVlak) {
    NormScope n(kpbet::NORM_EC_CEN);
    struct Geval {
        const char* naam;
        int klasse;
        double fck;
        int plaat, kwaliteit, tegenBeton, oneffen, gestort, buitenste;
        double hoofd, tweede, vlak;
    } rijen[] = {
        // a strength from C30/37 lowers XC1 to S3: c_min,dur 10; stirrup 20, bars 30 - 8 = 22
        {"sterkte", kpbet::MIL_XC1, 30, 0, 0, 0, 0, 0, kBuitensteBeugels, 20, 8, 22},
        {"onbekende sterkte", kpbet::MIL_XC1, 0, 0, 0, 0, 0, 0, kBuitensteBeugels, 20, 8, 25},
        {"plaatgeometrie", kpbet::MIL_XC1, 25, 1, 0, 0, 0, 0, kBuitensteBeugels, 20, 8, 22},
        // quality control: S3 and Delta c_dev 5: stirrup max(8, 20, 10) + 5 = 25, bars 25 - 8
        {"kwaliteit", kpbet::MIL_XC3, 25, 0, 1, 0, 0, 0, kBuitensteBeugels, 20, 8, 25},
        // against existing concrete only bond: stirrup 8 + 10 = 18, bars 20 + 10 - 8 = 22
        {"tegen beton", kpbet::MIL_XC3, 25, 0, 0, 1, 0, 0, kBuitensteBeugels, 20, 8, 22},
        {"oneffen", kpbet::MIL_XC1, 25, 0, 0, 0, 1, 0, kBuitensteBeugels, 20, 8, 30},
        {"voorbereide grond", kpbet::MIL_XC1, 25, 0, 0, 0, 0, 1, kBuitensteBeugels, 20, 8, 40},
        {"grond", kpbet::MIL_XC1, 25, 0, 0, 0, 0, 2, kBuitensteBeugels, 20, 8, 75},
        // a floor: the main bars outside, distribution bars 6 inside them
        {"vloer", kpbet::MIL_XC1, 25, 1, 0, 0, 0, 0, kBuitensteHoofdstaven, 10, 6, 20},
        {"zonder beugel", kpbet::MIL_XC3, 25, 0, 0, 0, 0, 0, kBuitensteBeugels, 20, 0, 35},
    };
    for (const Geval& r : rijen) {
        MinDekkingInvoer inv;
        inv.bijzondereKwaliteit = r.kwaliteit;
        inv.tegenBestaandBeton = r.tegenBeton;
        inv.oneffenOppervlak = r.oneffen;
        inv.gestortOppervlak = r.gestort;
        InitMinimumDekkingBetgeg(inv, r.klasse, r.hoofd, r.tweede, 16, 50, r.plaat, r.fck, "", r.buitenste);
        EXPECT_EQ(inv.dekkingBuitenste, r.vlak) << r.naam;
    }
}

TEST(MinDekking, ZonderEurocodeGeenDekking) {
    NormScope n(kpbet::NORM_NEN);
    MinDekkingInvoer inv;
    EXPECT_FALSE(InitMinimumDekkingBetgeg(inv, kpbet::MIL_XC1, 20, 8, 16, 50, 0, 25, "", kBuitensteBeugels));
    EXPECT_EQ(inv.dekkingBuitenste, 0.0);
}

TEST(MinDekking, MilieuklassenOmzetten) {
    BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
    const struct {
        int norm, klasse, verwacht;
        bool ok;
    } rijen[] = {{4, 0, 1000, true},  {2, 3, KPBET_milieu_oud2nieuw(3), true}, {2, 12, KPBET_milieu_oud2nieuw(4), true},
                 {2, 1004, 1004, true}, {2, 999, 999, false}, {1, 3, 3, true}};
    for (const auto& r : rijen) {
        g.boven.milieuklasse = r.klasse;
        g.onder.milieuklasse = kpbet::MIL_XC1;
        EXPECT_EQ(UtilBet_ConverteerMilieuklassen(g, r.norm), r.ok) << r.klasse;
        EXPECT_EQ(g.boven.milieuklasse, r.verwacht) << r.klasse;
        if (r.ok && r.norm != 1) { EXPECT_EQ(g.boven.milieu[6], r.verwacht) << r.klasse; }
    }
    kplib::ClearMessageBoxLog();
    g.boven.milieuklasse = 3;
    EXPECT_FALSE(UtilBet_ConverteerMilieuklassen(g, 9));
    EXPECT_EQ(g.boven.milieuklasse, 3);  // an unknown norm converts nothing
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find("Unknown Eurocode NA"), std::string::npos);
}

TEST(MinDekking, VlakVanEenDoorsnede) {
    NormScope n(kpbet::NORM_EC_CEN);
    KpModel m;
    KpModel_MaakTabel(&m.g_pMaterialen, sizeof(Materiaal), 100);
    Materiaal mat{};
    KpZetTekst(mat.Description, "C25/30");
    mat.MaterialType = 2;
    mat.Quality = 25;
    KpTabelVoegToe(m.g_pMaterialen, &mat);
    KpDoorsnede d;
    KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, 1);
    KpImgZetF64(d.img.data(), 26, 0.6);
    BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
    g.onder.milieuklasse = kpbet::MIL_XC3;
    g.onder.hoofdDiameter = 20;
    m.g_AlgGeg.Standard = 4;
    ASSERT_TRUE(BetonGeg_BepaalMinimumDekking(m, d, g, 0));
    EXPECT_EQ(g.onder.minDekking, 35.0);
    EXPECT_EQ(g.dekkingOnder.sterkteklasse, "1:C25/30");
    m.g_AlgGeg.Standard = 1;
    ASSERT_TRUE(BetonGeg_BepaalMinimumDekking(m, d, g, 1));
    EXPECT_EQ(g.boven.minDekking, 999.0);
    g.fsrep = 0;  // a record that is not valid is left alone
    EXPECT_FALSE(BetonGeg_BepaalMinimumDekking(m, d, g, 0));
}

}  // namespace
