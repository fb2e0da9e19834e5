// The standard concrete values stored per section group and the bundling switches; a new record of a group
// starts from them.
#include <gtest/gtest.h>

#include "KpBetonStandaard.h"
#include "KpBetonTabel.h"
#include "KpTestModel.h"
#include "kpbet.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

using namespace ruzer1;

namespace {

// Every test writes into a settings file of its own, and the library's norm is restored.
class BetonStandaard : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        bestand_ = KpTestPad("standaard" + std::to_string(++n) + ".xml");
        std::remove(bestand_.c_str());
        ReSetProgramXmlFileLocation(bestand_.c_str());
        norm_ = KPBET_GetNormRecord()->norm;
    }
    void TearDown() override {
        ReSetProgramXmlFileLocation(nullptr);
        KPBET_GetNormRecord()->norm = norm_;
    }
    std::string bestand_;
    int16_t norm_ = 0;
};

TEST_F(BetonStandaard, SchrijvenEnLezenGevenHetRecordTerug) {
    KPBET_SetNorm(4);
    BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
    g.fsrep = 450;
    g.theta = 30;
    g.beugelAfstanden = "250;125";
    g.boven.dekking = 42.5;
    g.onder.milieuklasse = kpbet::MIL_XC4;
    g.onder.bijlegDiameters = "16;20";
    ASSERT_TRUE(BetonTekstRecord_LeesSchrijf(true, 2, false, nullptr, g));
    EXPECT_EQ(GetAlgInstStr("Beton_Balk", "Norm", ""), "4");
    EXPECT_EQ(GetAlgInstStr("Beton_Balk", "alg1", ""), "0 0 450.0 4 0.03250 0");
    EXPECT_EQ(GetAlgInstStr("Beton_Balk", "Balk_BovenDekking", ""), "1001 1 42.5 35.0 30.00 0");
    BetonGeg h = BetonGeg_Standaard(ELEMENT_BALK);
    ASSERT_TRUE(BetonTekstRecord_LeesSchrijf(false, 2, false, nullptr, h));
    EXPECT_EQ(h.fsrep, 450.0);
    EXPECT_EQ(h.theta, 30.0);
    EXPECT_EQ(h.beugelAfstanden, "250;125");
    EXPECT_EQ(h.boven.dekking, 42.5);
    EXPECT_EQ(h.onder.milieuklasse, kpbet::MIL_XC4);
    EXPECT_EQ(h.onder.bijlegDiameters, "16;20");
    EXPECT_EQ(h.vlag200, 1);
    // groups outside 2..6 have no section
    EXPECT_FALSE(BetonTekstRecord_LeesSchrijf(true, 7, false, nullptr, g));
    EXPECT_EQ(BetonTekstRecord_Sectie(1, false), "");
}

TEST_F(BetonStandaard, WaardenVanEenAndereNormTellenNiet) {
    KPBET_SetNorm(2);
    BetonGeg g = BetonGeg_Standaard(ELEMENT_VLOER);
    g.grootsteKorrel = 16;
    BetonTekstRecord_LeesSchrijf(true, 3, false, nullptr, g);
    KPBET_SetNorm(4);
    BetonGeg h = BetonGeg_Standaard(ELEMENT_VLOER);
    EXPECT_FALSE(BetonTekstRecord_LeesSchrijf(false, 3, false, nullptr, h));
    EXPECT_EQ(h, BetonGeg_Standaard(ELEMENT_VLOER));
    // without "Norm" the values count
    VR_SettingDeleteKey("Beton_Vloer", "Norm", GetProgramXmlFile());
    ASSERT_TRUE(BetonTekstRecord_LeesSchrijf(false, 3, false, nullptr, h));
    EXPECT_EQ(h.grootsteKorrel, 16.0);
}

TEST_F(BetonStandaard, OudeMilieuklassenEnKapotteTeksten) {
    KPBET_SetNorm(4);
    SetAlgInstStr("Beton_Kolom", "Kolom_BovenDekking", "3 1 40 40 35 0");
    SetAlgInstStr("Beton_Kolom", "Kolom_OnderDekking", "0 1 40 40 35 0");
    SetAlgInstStr("Beton_Kolom", "alg1", "abc 1 450");                  // not a number: nothing read
    SetAlgInstStr("Beton_Kolom", "dwk1", "600 10 nan 2 5");              // read up to the refused value
    SetAlgInstStr("Beton_Kolom", "Kolom_BovenBylegWap", std::string(40, '8').c_str());  // cut to its field
    BetonGeg g = BetonGeg_Standaard(ELEMENT_KOLOM);
    const BetonGeg standaard = g;
    ASSERT_TRUE(BetonTekstRecord_LeesSchrijf(false, 4, false, nullptr, g));
    EXPECT_EQ(g.boven.milieuklasse, KPBET_milieu_oud2nieuw(3));
    EXPECT_EQ(g.onder.milieuklasse, kpbet::MIL_X0);
    EXPECT_EQ(g.elementType, standaard.elementType);
    EXPECT_EQ(g.fsrep, standaard.fsrep);
    EXPECT_EQ(g.beugelSterkte, 500.0);  // 600 read, then made to fit the stored grade 4
    EXPECT_EQ(g.beugelDiameter, 10.0);
    EXPECT_EQ(g.minBeugelAfstand, standaard.minBeugelAfstand);
    EXPECT_EQ(g.beugelAlternatief, standaard.beugelAlternatief);
    EXPECT_EQ(g.boven.bijlegDiameters, std::string(23, '8'));
}

TEST_F(BetonStandaard, BreedplaatvloerInEigenSectie) {
    KPBET_SetNorm(4);
    KpDoorsnede d;
    KpImgZetF64(d.img.data(), 236, 0.05);
    BetonGeg g = BetonGeg_Standaard(ELEMENT_VLOER);
    g.sigmaP0 = 900;
    ASSERT_TRUE(BetonTekstRecord_LeesSchrijf(true, 3, true, &d, g));
    EXPECT_EQ(GetAlgInstStr("Beton_Vloer", "Norm", ""), "4");
    EXPECT_EQ(GetAlgInstStr("Beton_Vloer_Brpl", "Norm", ""), "");
    EXPECT_NE(GetAlgInstStr("Beton_Vloer_Brpl", "alg1", ""), "");
    EXPECT_EQ(GetAlgInstStr("Beton_Vloer", "alg1", ""), "");
    EXPECT_EQ(GetAlgInstStr("Beton_Vloer_Brpl", "alg3", "").rfind("0.050 11 900.0", 0), 0u);
}

TEST_F(BetonStandaard, NieuwRecordBegintBijDeOpgeslagenWaarden) {
    KPBET_SetNorm(4);
    SetAlgInstStr("Beton_Balk", "alg2", "0 16.0 40.0 1 0 0 1");
    KpModel m;
    BouwTestModel(m);
    m.g_AlgGeg.Standard = 4;
    KpDoorsnede d;
    KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, 1);
    KpImgZetI16(d.img.data(), 202, 2);
    KpImgZetF64(d.img.data(), 26, 0.5);
    KpImgZetF64(d.img.data(), 34, 0.3);
    KpZetTekstUtf8(reinterpret_cast<char*>(d.img.data() + kDoorsnedeOmschrijving), 48, "B*H 300*500");
    m.proj.doorsneden = {d};
    m.proj.wapDoorsneden.clear();
    BetonGeg_VulOntbrekende(m);
    ASSERT_EQ(m.proj.wapDoorsneden.size(), 1u);
    const BetonGeg g = BetonGeg_UitOpslag(m.proj.wapDoorsneden[0]);
    EXPECT_EQ(g.grootsteKorrel, 16.0);
    EXPECT_EQ(g.stortsleuf, 40.0);
    EXPECT_EQ(g.dwkBreedte, 300.0);  // a beam profile: shear dimensions from the section
    EXPECT_EQ(g.dwkHoogte, 500.0);
    EXPECT_GT(g.boven.minDekking, 0.0);
    // the section itself is not overwritten by stored section keys
    SetAlgInstStr("Beton_Balk", "Prf_afm1", "9.000 9.000");
    m.proj.wapDoorsneden.clear();
    BetonGeg_VulOntbrekende(m);
    EXPECT_EQ(KpImgF64(m.proj.doorsneden[0].img.data(), 34), 0.3);
}

TEST_F(BetonStandaard, Schakelaars) {
    EXPECT_EQ(Beton_GetBundelenHoofdwapening(), 1);
    EXPECT_EQ(Beton_GetDubBgl_9_11_4_4(), 0);
    const int auto0 = KPLIB_GetVexoTestAuto();
    KPLIB_SetVexoTestAuto(0);
    EXPECT_EQ(Beton_GetBundelen_8_9_1(), 1);
    KPLIB_SetVexoTestAuto(1);
    EXPECT_EQ(Beton_GetBundelen_8_9_1(), 0);
    KPLIB_SetVexoTestAuto(auto0);
    Beton_SetBundelenHoofdwapening(0);
    Beton_SetBundelen_8_9_1(1);
    Beton_SetDubBgl_9_11_4_4(1);
    EXPECT_EQ(Beton_GetBundelenHoofdwapening(), 0);
    EXPECT_EQ(Beton_GetBundelen_8_9_1(), 1);
    EXPECT_EQ(Beton_GetDubBgl_9_11_4_4(), 1);
}

}  // namespace
