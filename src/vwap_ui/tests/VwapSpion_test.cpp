// The output spy opened while the prescribed-reinforcement mode is on, on the hand case (two spans of 7 m,
// 300 x 600, C30/37, B500B, d = 552 mm; 2 x 20 at the bottom of the spans, 4 x 20 on top over the support): it
// takes the mode's form on the envelope of the fundamental combinations and shows, at 2.625 m, the required
// 598.4 mm2, the provided 628.3 mm2, M_Ed 137.81 and M_Rd 144.41 kNm at the bottom (hand calculation in
// src/ruzer1/tests/ruzer1_vwapspion_test.cpp), with the section and its two bars; without the mode the compact
// form. Picture in $VR_SCREENSHOT_DIR when set.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <cstdlib>

#include "GrafResultaten.h"
#include "RekSpionDlg.h"
#include "VwapAanzicht.h"
#include "VwapTestHulp.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "ruzer1_verificatie.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwaplijnen.h"
#include "tests/ruzer1_testmodel.h"

using namespace ruzer1;

namespace {

float Release() {
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    return major + minor / 100.0f + build / 10000.0f;
}

class VwapSpionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        vorige_ = KPLIB_GetTxtLib();
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", Release(), 1, nullptr);
    }
    static void TearDownTestSuite() {
        if (lib_) KPLIB_CloseTaalDll(lib_);
        lib_ = nullptr;
        if (vorige_) KPLIB_SetTaal(KPLIB_GetTaal(), vorige_);
        vorige_ = nullptr;
    }
    static inline KpModule lib_ = nullptr, vorige_ = nullptr;
    void SetUp() override {
        vwaptest::Applicatie();
        ASSERT_NE(lib_, nullptr);
        GrafResultatenVergeten();
        ASSERT_NE(ruzer1test::LeesEnOntwerp(std::string(KP_BETON_DATA_DIR) + "/twee_velden.lmw"), nullptr);
        VwapBereikTabel t;
        t.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 5800), ruzer1test::TestBereik(1, 1, 4, 20, 4700, 9300),
               ruzer1test::TestBereik(2, 0, 2, 20, 8200, 14000)};
        ASSERT_TRUE(VwapTabel_Schrijf(*GetBalk(g_Model, 0), t));
        GetBalk(g_Model, 0)->rec.PrescribedReinforcementPresent = 1;
        g_Model.g_pBalken->current = 0;
        VwapAanzicht_Installeer();
        SetVwapModus(1);
        ZetVwapMomType(1);
    }
    void TearDown() override {
        RekSpyClose();
        QApplication::processEvents();
        SetVwapModus(0);
        GrafResultatenVergeten();
    }
};

TEST_F(VwapSpionTest, WaardenVanDeWapeningOpHetPunt) {
    QWidget frame;
    CRekspyDlg* d = RekSpyOpen(&frame);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->IsVwapVorm());
    EXPECT_TRUE(d->GevalKeuze()->currentText().startsWith("Omhullende ")) << d->GevalKeuze()->currentText().toStdString();
    d->ZetBalkPositie(0, 2.625);
    EXPECT_EQ(d->VwapVeld(1171), "MEd:");
    EXPECT_EQ(d->VwapVeld(1172), "MRd:");
    // bottom: 1175 required, 1177 provided, 1179 M_Ed, 1181 M_Rd; top (1174 ...) nothing in the span
    const struct {
        int id;
        double waarde, marge;
    } velden[] = {{1175, 598.4, 3.0}, {1177, 628.3, 0.05}, {1179, 137.81, 0.01}, {1181, 144.41, 0.7},
                  {1174, 0.0, 0.0},   {1176, 0.0, 0.0},    {1178, 0.0, 0.0},     {1180, 0.0, 0.0}};
    for (const auto& v : velden) {
        bool ok = false;
        const double w = d->VwapVeld(v.id).toDouble(&ok);
        ASSERT_TRUE(ok) << v.id << " '" << d->VwapVeld(v.id).toStdString() << "'";
        EXPECT_NEAR(w, v.waarde, v.marge + 1e-9) << v.id;
    }
    EXPECT_EQ(d->VwapVeld(1177), "628.3");
    // the spy's own moment at the point is the same envelope
    EXPECT_NEAR(std::fabs(d->Waarde(0, 1).trimmed().toDouble()), 137.81, 0.01) << d->Waarde(0, 1).toStdString();
    // the section view: the rectangle with the two bottom bars
    EXPECT_EQ(d->VwapWaarden().staven.size(), 2u);
    EXPECT_FALSE(d->VwapWaarden().contouren.empty());
    d->resize(d->sizeHint());
    const QImage beeld = d->grab().toImage();
    EXPECT_FALSE(beeld.isNull());
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR"))
        EXPECT_TRUE(beeld.save(QString::fromUtf8(map) + "/vwap_spion.png"));
    // over the inner support: 4 x 20 on top against 245 kNm
    d->ZetBalkPositie(0, 7.0);
    EXPECT_EQ(d->VwapVeld(1176), "1256.6");
    EXPECT_NEAR(d->VwapVeld(1178).toDouble(), 245.0, 0.005 * 245);
    EXPECT_NEAR(d->VwapVeld(1180).toDouble(), 276.0, 0.005 * 276);
    // the moment-type buttons: "Fund." marked; the crack-width type needs its combinations, which the hand case
    // lacks; another type is the mode's and back
    ASSERT_NE(d->VwapKnop(1433), nullptr);
    EXPECT_TRUE(d->VwapKnop(1433)->isChecked());
    EXPECT_FALSE(d->VwapKnop(1432)->isEnabled());
    EXPECT_FALSE(d->VwapKnop(1503)->isEnabled());
    if (d->VwapKnop(1450)->isEnabled()) {
        d->VwapKnop(1450)->click();
        EXPECT_EQ(GetVwapMomType(), 10);
        EXPECT_TRUE(d->VwapKnop(1450)->isChecked());
        EXPECT_FALSE(d->VwapKnop(1433)->isChecked());
    }
    // a type chosen in the view window: the spy marks it at its next refresh
    ZetVwapMomType(10);
    RekSpyRefresh();
    EXPECT_TRUE(d->VwapKnop(1450)->isChecked());
    d->VwapKnop(1433)->click();
    EXPECT_EQ(GetVwapMomType(), 1);
    EXPECT_TRUE(d->VwapKnop(1433)->isChecked());
    EXPECT_TRUE(d->GevalKeuze()->currentText().startsWith("Omhullende ")) << d->GevalKeuze()->currentText().toStdString();
    EXPECT_NEAR(d->VwapVeld(1178).toDouble(), 245.0, 0.005 * 245);
    // a load case is no envelope: the eight fields are blank
    d->GevalKeuze()->setCurrentIndex(0);
    for (int id = 1174; id <= 1181; ++id) EXPECT_EQ(d->VwapVeld(id), "") << id;
    EXPECT_TRUE(d->VwapWaarden().staven.empty());
    // "Detail ber." without a section at the point: the message; with the view on the shear tab: its detail
    // moves to the spy's point
    auto* detail = d->findChild<QPushButton*>(QStringLiteral("1211"));
    ASSERT_NE(detail, nullptr);
    BetonVerificatie_Wis();
    kplib::ClearMessageBoxLog();
    detail->click();
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, "U hebt geen correcte balk / positie opgegeven.");
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.caption, "Waarschuwing");
    VwapAanzicht_KiesTab(g_Model, 3);
    ASSERT_TRUE(IsBalkDetailWeergave());
    d->ZetBalkPositie(0, 2.625);
    kplib::ClearMessageBoxLog();
    detail->click();
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
    EXPECT_NEAR(GetDetailPositie(), 2.625, 1e-9);
    VwapAanzicht_KiesTab(g_Model, 0);
}

// Without the mode the spy opens in its compact form, without the reinforcement fields.
TEST_F(VwapSpionTest, ZonderModusDeGewoneVorm) {
    SetVwapModus(0);
    CRekspyDlg* d = RekSpyOpen(nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->IsVwapVorm());
    EXPECT_EQ(d->VwapVeld(1177), "");
    EXPECT_EQ(d->findChild<QWidget*>(QStringLiteral("1177")), nullptr);
}

// The fire tab through the spy's "Brand" button on the fire hand case (one span of 8 m, 300 x 500, R90 from
// below, 2 x 20 at the bottom over the whole span; hand values in src/ruzer1/tests/ruzer1_vwapspion_test.cpp):
// at midspan M_Ed,fi 65.00 kNm, required in fire 504.9 mm2, provided 628.3 mm2, M_Rd,fi 80.42 kNm with both bars
// at the corners (564.8 degrees, k_s 0.579); the view's provided line in fire the same. Picture
// vwap_spion_brand.png in $VR_SCREENSHOT_DIR when set.
class VwapSpionBrandTest : public VwapSpionTest {
protected:
    void SetUp() override {
        vwaptest::Applicatie();
        ASSERT_NE(lib_, nullptr);
        GrafResultatenVergeten();
        ASSERT_NE(ruzer1test::LeesEnOntwerp(std::string(KP_BETON_DATA_DIR) + "/brand_r90.lmw"), nullptr);
        VwapBereikTabel t;
        t.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 8000)};
        ASSERT_TRUE(VwapTabel_Schrijf(*GetBalk(g_Model, 0), t));
        GetBalk(g_Model, 0)->rec.PrescribedReinforcementPresent = 1;
        g_Model.g_pBalken->current = 0;
        VwapAanzicht_Installeer();
        SetVwapModus(1);
        ZetVwapMomType(1);
    }
};

TEST_F(VwapSpionBrandTest, BrandknopToontDeWaardenInBrand) {
    QWidget frame;
    CRekspyDlg* d = RekSpyOpen(&frame);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->IsVwapVorm());
    ASSERT_NE(d->VwapKnop(1503), nullptr);
    ASSERT_TRUE(d->VwapKnop(1503)->isEnabled()) << "the project checks R90";
    d->VwapKnop(1503)->click();
    EXPECT_EQ(GetVwapMomType(), 8);
    d->ZetBalkPositie(0, 4.0);
    const struct {
        int id;
        double waarde, marge;
    } velden[] = {{1175, 504.9, 3.0}, {1177, 628.3, 0.05}, {1179, 65.0, 0.01}, {1181, 80.42, 0.4}};
    for (const auto& v : velden) {
        bool ok = false;
        const double w = d->VwapVeld(v.id).toDouble(&ok);
        ASSERT_TRUE(ok) << v.id << " '" << d->VwapVeld(v.id).toStdString() << "'";
        EXPECT_NEAR(w, v.waarde, v.marge) << v.id;
    }
    EXPECT_EQ(d->VwapWaarden().staven.size(), 2u);
    const VwapLijnen* l = VwapBerekenBeideZijden(g_Model, 0, 8);
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(std::fabs(VwapMarkeringWaarde(l->aanwezig[0], 4.0)), 80.42, 0.4);
    d->resize(d->sizeHint());
    const QImage beeld = d->grab().toImage();
    EXPECT_FALSE(beeld.isNull());
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR"))
        EXPECT_TRUE(beeld.save(QString::fromUtf8(map) + "/vwap_spion_brand.png"));
    // back to the strength tab: the normal values
    d->VwapKnop(1433)->click();
    EXPECT_NEAR(d->VwapVeld(1181).toDouble(), 117.91, 0.5);
}

}  // namespace
