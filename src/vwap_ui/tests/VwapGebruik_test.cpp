// The serviceability displays of the prescribed-reinforcement view on a single span (6 m, 300 x 500, C30/37,
// q = 30 kN/m, the engineer's 3x20 at the bottom): "Scheurwijdtes" (w_k 0.382 mm at mid-span against 0.300),
// "Stijfheden" (least E I 27911 kNm2 against 102614), the deflection figures of "Bijkomend (Wbij)" (7.9 mm
// against 12) and "Maximale (Wmax)" (25.5 mm against 20, marked), the panel's switches and its button
// "Herbereken doorbuiging". Pictures in $VR_SCREENSHOT_DIR when set.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "CGrafVensterWidget.h"
#include "GrafVensters.h"
#include "VwapAanzicht.h"
#include "VwapAanzichtPaneel.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwapgebruik.h"
#include "VwapTestHulp.h"
#include "tests/ruzer1_taaltest.h"
#include "tests/ruzer1_testmodel.h"

using namespace ruzer1;

namespace {

constexpr KpgRgb kPaars = KpgMaakRgb(128, 0, 128);
constexpr KpgRgb kGroen = KpgMaakRgb(0, 255, 0);

class VwapGebruikTest : public ruzer1test::MetResourceBibliotheek {
protected:
    void SetUp() override {
        vwaptest::Applicatie();
        ASSERT_NE(lib_, nullptr);
        ASSERT_NE(ruzer1test::LeesEnOntwerp(std::string(KP_BETON_DATA_DIR) + "/een_veld_voorgeschreven.lmw"), nullptr);
        g_Model.g_pBalken->current = 0;
        VwapAanzicht_Installeer();
        SetVwapModus(1);
        ZetVwapMomType(1);
        SetVwapWeergave(0);
        SetVwapToonStijfheden(0);
        VwapAanzicht_ModusGewijzigd();
        VwapAanzicht_KiesTab(g_Model, 0);
        v_.soort = kGrafAanzicht;
    }
    void TearDown() override {
        SetVwapWeergave(0);
        SetVwapToonStijfheden(0);
        ZetVwapMomType(1);
        SetVwapModus(0);
        VwapAanzicht_ModusGewijzigd();
    }
    std::vector<std::string> Teken(const char* naam) {
        return vwaptest::Teken(v_, [](GrafVenster& g) { TekenVwapAanzicht(g, g_Model, 0); }, naam);
    }
    int Lijnen(KpgRgb kleur) const { return vwaptest::LijnenInKleur(v_, kleur); }
    static bool Bevat(const std::vector<std::string>& t, const std::string& w) { return vwaptest::Bevat(t, w); }
    static bool BevatBegin(const std::vector<std::string>& t, const std::string& w) {
        return vwaptest::BevatBegin(t, w);
    }
    GrafVenster v_;
};

TEST_F(VwapGebruikTest, ScheurwijdtesEnStijfheden) {
    // switched off: no purple line
    std::vector<std::string> t = Teken("vwap_gebruik_uit");
    EXPECT_EQ(Lijnen(kPaars), 0);
    EXPECT_FALSE(Bevat(t, "wk (mm)"));
    SetVwapWeergave(1);
    SetVwapToonStijfheden(1);
    t = Teken("vwap_gebruik_sterkte");
    for (const char* w : {"0.382", "0.300", "wk (mm)", "wk,max", "EI (kNm2, EI,0 = 102614)", "27911"})
        EXPECT_TRUE(Bevat(t, w)) << w;
    EXPECT_GT(Lijnen(kPaars), 0);
    EXPECT_GT(Lijnen(kGroen), 0);  // the required line of "Sterkte" beside them
    // "Geen": only the crack widths and the stiffness
    ZetVwapMomType(3);
    t = Teken("vwap_gebruik_geen");
    EXPECT_TRUE(Bevat(t, "0.382"));
    EXPECT_TRUE(Bevat(t, "27911"));
    EXPECT_EQ(Lijnen(kGroen), 0);
    EXPECT_FALSE(Bevat(t, "benodigd (verschoven)"));
}

TEST_F(VwapGebruikTest, DoorbuigingsFiguren) {
    const struct {
        int type;
        const char *titel, *w, *grens;
    } gevallen[] = {
        {9, "Doorbuiging: Bijkomend (Wbij) (mm)", "w = 7.9 mm (L/7", "12"},
        {10, "Doorbuiging: Maximale (Wmax) (mm)", "w = 25.5 mm (L/235) *", "20"},
    };
    for (const auto& g : gevallen) {
        ZetVwapMomType(g.type);
        const std::vector<std::string> t = Teken(g.type == 9 ? "vwap_gebruik_wbij" : "vwap_gebruik_wmax");
        EXPECT_TRUE(Bevat(t, g.titel)) << g.type;
        EXPECT_TRUE(BevatBegin(t, g.w)) << g.type;
        EXPECT_TRUE(Bevat(t, g.grens)) << g.type;
        EXPECT_GT(Lijnen(kGroen), 0) << "the limit line";
        EXPECT_FALSE(Bevat(t, "benodigd (verschoven)"));
    }
}

// The panel of the view window: the crack-width switch turns "Sterkte" into "Geen" and back, the deflection
// types are chosen there, and "Herbereken doorbuiging" computes the deflection with the ranges again.
TEST_F(VwapGebruikTest, PaneelVanHetAanzichtVenster) {
    CAanzichtVenster venster;
    venster.resize(900, 700);
    venster.show();
    VwapAanzicht_ModusGewijzigd();
    QFrame* paneel = VwapAanzichtPaneel_Venster();
    ASSERT_NE(paneel, nullptr);
    auto* scheur = paneel->findChild<QCheckBox*>("vwapScheurwijdtes");
    auto* stijf = paneel->findChild<QCheckBox*>("vwapStijfheden");
    auto* wmax = paneel->findChild<QAbstractButton*>("vwapMomType10");
    auto* herbereken = paneel->findChild<QPushButton*>("vwapHerberekenDoorbuiging");
    ASSERT_TRUE(scheur && stijf && wmax && herbereken);
    EXPECT_TRUE(scheur->isEnabled());
    EXPECT_TRUE(herbereken->isVisibleTo(paneel));
    // fire is not checked in this project
    EXPECT_FALSE(paneel->findChild<QAbstractButton*>("vwapMomType8")->isEnabled());
    scheur->click();
    EXPECT_TRUE(GetVwapToonScheurwijdtes());
    EXPECT_EQ(GetVwapMomType(), 3);
    EXPECT_TRUE(paneel->findChild<QAbstractButton*>("vwapMomType3")->isChecked());
    scheur->click();
    EXPECT_FALSE(GetVwapToonScheurwijdtes());
    EXPECT_EQ(GetVwapMomType(), 1);
    stijf->click();
    EXPECT_TRUE(GetVwapToonStijfheden());
    wmax->click();
    EXPECT_EQ(GetVwapMomType(), 10);
    herbereken->click();
    const VwapGebruik* u = VwapBerekenGebruik(g_Model, 0);
    ASSERT_NE(u, nullptr);
    ASSERT_EQ(u->doorbuiging[1].velden.size(), 1u);
    EXPECT_NEAR(u->doorbuiging[1].velden[0].wMax, 25.51, 0.005 * 25.51);
    QApplication::processEvents();
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR"))
        venster.grab().save(QString::fromUtf8(map) + "/vwap_gebruik_venster_wmax.png");
}

}  // namespace
