// The unity-check histogram's contents: the axis rule, the selection texts, the values per check kind and the
// bars of the bundled sample (IPE 300, 6 m, 10 kN/m on the top flange) after its steel check.
#include <gtest/gtest.h>

#include <sstream>

#include "KpBalkVelden.h"
#include "KpModel.h"
#include "KpBelastingRecords.h"
#include "KpXmlProject.h"
#include "StaalHistogram.h"
#include "StaalToetsRun.h"
#include "StaalUitvoer.h"
#include "StaalGeg.h"
#include "kplib_msgbox.h"

namespace {

TEST(StaalHistogram, AxisRunsOneStepAboveTheRoundedMaximum) {
    struct Geval {
        float grootste;
        int q;
        double top;
    };
    // q = ceil((M - 0)/0.2 - 0.5) + 1 with M within [1, 5]
    for (const Geval& c : {Geval{0.0f, 6, 1.2}, Geval{0.62f, 6, 1.2}, Geval{1.1f, 6, 1.2}, Geval{1.13f, 7, 1.4},
                           Geval{1.24f, 7, 1.4}, Geval{2.0f, 11, 2.2}, Geval{7.5f, 26, 5.2}}) {
        const HistStlSchaal s = HistStl_BepaalSchaal(c.grootste, 3, false);
        EXPECT_EQ(s.q, c.q) << c.grootste;
        EXPECT_NEAR(s.M, c.top, 1e-9) << c.grootste;
        EXPECT_EQ(s.k, 3);
    }
    EXPECT_EQ(HistStl_BepaalSchaal(0.5f, 3, true).k, 1);
}

TEST(StaalHistogram, ValuesPerCheckKind) {
    StaalUcSamenvatting r;
    r.geldig = 1;
    r.type = 1;
    r.cat.begin = 0.2f, r.cat.sterkte = 0.305f, r.cat.eind = 0.1f;
    r.cat.kip = 0.62f, r.cat.knik = -1, r.cat.doorb1 = 0.4f, r.cat.doorb2 = 0.5f, r.cat.brand = 0.9f;
    EXPECT_FLOAT_EQ(HistStl_UCWaarde(&r, 0, false), 0.305f);
    EXPECT_FLOAT_EQ(HistStl_UCWaarde(&r, 1, false), 0.0f);  // a cleared category is no bar
    EXPECT_FLOAT_EQ(HistStl_UCWaarde(&r, 2, false), 0.62f);
    EXPECT_FLOAT_EQ(HistStl_UCWaarde(&r, 4, false), 0.5f);
    EXPECT_FLOAT_EQ(HistStl_UCWaarde(&r, 5, false), 0.0f);  // fire only for a fire combination
    EXPECT_FLOAT_EQ(HistStl_UCWaarde(&r, 5, true), 0.9f);
    r.cat.doorbType = 4;
    EXPECT_FLOAT_EQ(HistStl_UCWaarde(&r, 4, false), 0.4f);
    r.type = 6;
    EXPECT_FLOAT_EQ(HistStl_UCWaarde(&r, 2, false), 0.0f);
    r.cat.kip = 5000;
    EXPECT_FLOAT_EQ(HistStl_UCWaarde(&r, 2, true), 999.0f);
    EXPECT_FLOAT_EQ(HistStl_UCWaarde(nullptr, 2, true), 0.0f);
}

class StaalHistogramMonster : public ::testing::Test {
protected:
    void SetUp() override {
        // the defaults of new steel elements as shipped, whatever an earlier test stored in the settings
        StlInitGeg_Schrijf(StlInitGeg{});
        KpInstalleerBalkGeometrie();
        ASSERT_TRUE(LaadProjectXml(KP_STAAL_SAMPLE, nullptr));
        HistStl() = HistStlToestand{};
    }
    std::unique_ptr<StaalToetsRun> Toets() {
        std::ostringstream fout;
        EXPECT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 0) << fout.str();
        auto run = std::make_unique<StaalToetsRun>(g_Model, nullptr);
        EXPECT_TRUE(StaalToetsing_Combinaties(nullptr, *run, g_Model).gelukt);
        return run;
    }
};

TEST_F(StaalHistogramMonster, SelectionTexts) {
    std::vector<int> v;
    // the sample has one cross-section and one element
    EXPECT_EQ(HistStl_LeesSelectie(g_Model, 0, "", v), 1);
    EXPECT_EQ(v[0], 1);
    bool fout = false;
    EXPECT_EQ(HistStl_LeesSelectie(g_Model, 3, "1-5-2", v, &fout), 0);  // before the check: no elements yet
    EXPECT_FALSE(fout);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[2], 1);
    EXPECT_EQ(v[4], 1);
    EXPECT_EQ(HistStl_LeesSelectie(g_Model, 0, "1;x", v, &fout), 0);
    EXPECT_TRUE(fout);
    // a bad text is reported once until it changes
    kplib::ClearMessageBoxLog();
    HistStl_MeldFouteSelectie(nullptr, 3, "1;x");
    HistStl_MeldFouteSelectie(nullptr, 3, "1;x");
    EXPECT_EQ(kplib::MessageBoxLog().size(), 1u);
    HistStl_MeldFouteSelectie(nullptr, 3, "1;y");
    EXPECT_EQ(kplib::MessageBoxLog().size(), 2u);
}

TEST_F(StaalHistogramMonster, TheSampleShowsItsLateralTorsionalAndCrossSectionBars) {
    // M_Ed = q l^2/8 with the run's own hand case: 0.305 for the section and 0.62 for the member; under twice the
    // load both double (chi_LT does not depend on the load): 0.61 and 1.24 run over the unity line, axis to 1.40
    struct Geval {
        double factor, doorsnede, kip, top;
    };
    for (const Geval& c : {Geval{1, 0.305, 0.62, 1.2}, Geval{2, 0.61, 1.24, 1.4}}) {
        SetUp();
        for (int k = 0; k < g_Model.g_pCombinaties->count; ++k)
            for (CombinatieTerm& t : g_Model.g_pCombinaties->At<LoadCombination>(k)->Sets) t.Factor *= c.factor;
        auto run = Toets();
        HistStlToestand& t = HistStl();
        t.modus = 3;
        t.toets = {true, false, true, false, false, false};
        std::vector<int> v;
        ASSERT_EQ(HistStl_LeesSelectie(g_Model, 3, "", v), 1);
        const std::vector<HistStlStaaf> staven = HistStl_Staven(run->UcLijsten(), g_Model, v, kHistStlAlles, 0);
        ASSERT_EQ(staven.size(), 2u);
        EXPECT_EQ(staven[0].soort, 0);
        EXPECT_NEAR(staven[0].waarde, c.doorsnede, 0.01 * c.factor) << c.factor;
        EXPECT_EQ(staven[1].soort, 2);
        EXPECT_NEAR(staven[1].waarde, c.kip, 0.01 * c.factor) << c.factor;
        const HistStlSchaal s =
            HistStl_BepaalSchaal(HistStl_Grootste(run->UcLijsten(), g_Model, v, kHistStlAlles, 0), 2, false);
        EXPECT_NEAR(s.M, c.top, 1e-9) << c.factor;
        // governing mode: one bar, the lateral-torsional one
        t.alleenMaatgevend = true;
        const std::vector<HistStlStaaf> een = HistStl_Staven(run->UcLijsten(), g_Model, v, kHistStlAlles, 0);
        ASSERT_EQ(een.size(), 1u);
        EXPECT_EQ(een[0].soort, 2);
    }
    EXPECT_EQ(HistStl_Label(g_Model, 0, 0, false), "1:IPE 300");
}

}  // namespace
