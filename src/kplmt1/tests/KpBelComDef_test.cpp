// Combination definition records, the analysis-order index of result titles and the reset of the results.
#include <gtest/gtest.h>

#include <memory>

#include "KpBelComDef.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "kplib_settings.h"
#include "rek_model.h"

namespace {

TEST(BelComDef, InitSetsKindSharesAndClearsTheRest) {
    BelComDef d;
    d.gereserveerd = {7, 7, 7};
    d.analyseOrde = 1;
    d.modusWaarde = 6;
    d.iteratieAan = 1;
    d.tabelA[999] = 13002;
    d.tabelB[0] = 13002;
    d.Init(16, 1, 1.0);
    EXPECT_EQ(d.soort, 3);
    EXPECT_EQ(d.aantal, 1);
    EXPECT_DOUBLE_EQ(d.factor, 1.0);
    EXPECT_DOUBLE_EQ(d.eersteAandeel, 0.5);
    EXPECT_DOUBLE_EQ(d.tweedeAandeel, 0.25);  // only the argument 16 gives the smaller second share
    EXPECT_EQ(d.gereserveerd, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(d.analyseOrde, 0);
    EXPECT_EQ(d.modusWaarde, 0);
    EXPECT_EQ(d.iteratieAan, 0);
    EXPECT_EQ(d.tabelA[999], 0.0);
    EXPECT_EQ(d.tabelB[0], 0.0);
    d.Init(15, 3, 1.35);
    EXPECT_DOUBLE_EQ(d.tweedeAandeel, 0.5);
    EXPECT_DOUBLE_EQ(d.factor, 1.35);
}

TEST(BelComDef, TheStartUpDefinitions) {
    const BelComDef& u = GetUitvoerBelComDef();
    EXPECT_EQ(u.soort, 3);
    EXPECT_EQ(u.aantal, 50);  // the iteration limit of the output definition
    EXPECT_DOUBLE_EQ(u.factor, 1.0);
    EXPECT_DOUBLE_EQ(u.tweedeAandeel, 0.5);
    const BelComDef& t = GetTweedeBelComDef();
    EXPECT_EQ(t.aantal, 1);
    EXPECT_DOUBLE_EQ(t.tweedeAandeel, 0.25);
    EXPECT_EQ(&GetUitvoerBelComDef(), &u);  // one record for the whole run
}

class BerekeningsOrde : public ::testing::Test {
protected:
    void SetUp() override {
        bewaard_ = g_Model.g_AlgGeg;
        familie_ = VR_SettingGetCurrentFamilie();
        g_Model.g_AlgGeg.Standard = 2;
        g_Model.g_AlgGeg.CalculationType = 16;  // the timber check on
    }
    void TearDown() override {
        g_Model.g_AlgGeg = bewaard_;
        VR_SettingSetCurrentFamilie(familie_);
    }
    AlgGeg bewaard_{};
    int familie_ = 4;
};

TEST_F(BerekeningsOrde, OnlyATimberCheckOfKindThreeInFamilyOneOrTwoGivesAnIndex) {
    BelComDef def, comb;
    def.Init(1, 50, 1.0);
    comb.Init(1, 50, 1.0);
    struct Geval {
        int familie, standard, rekenType, soort, defOrde, combOrde, index;
    };
    const Geval gevallen[] = {
        {2, 2, 16, 3, 0, 1, 1},  // family 2 reads the given definition: first order
        {2, 2, 16, 3, 1, 0, 2},  // second order
        {2, 2, 16, 3, 5, 0, 0},  // an order flag that is neither
        {1, 2, 16, 3, 0, 1, 2},  // family 1 reads the combination's definition
        {1, 2, 16, 3, 1, 0, 1},
        {4, 2, 16, 3, 0, 0, 0},  // this program's own family
        {2, 2, 16, 2, 0, 0, 0},  // every result kind but 3 gives 0
        {2, 2, 16, 4, 0, 0, 0},
        {2, 2, 1, 3, 0, 0, 0},   // no timber check
        {2, 1, 16, 3, 0, 0, 0},  // norm 1 (no Eurocode: no timber check either)
    };
    for (const Geval& g : gevallen) {
        VR_SettingSetCurrentFamilie(g.familie);
        g_Model.g_AlgGeg.Standard = static_cast<int16_t>(g.standard);
        g_Model.g_AlgGeg.CalculationType = static_cast<int16_t>(g.rekenType);
        def.analyseOrde = g.defOrde;
        comb.analyseOrde = g.combOrde;
        EXPECT_EQ(GetBerekeningsOrdeIndex(&def, &comb, g.soort), g.index)
            << "familie " << g.familie << " norm " << g.standard << " soort " << g.soort;
    }
    VR_SettingSetCurrentFamilie(1);
    EXPECT_EQ(GetBerekeningsOrdeIndex(&def, nullptr, 3), 0);  // a combination without a definition
}

TEST(WisRekenResultaten, DropsTheDesignRunAndTheCrackedStiffnessOfTheAnalysisModel) {
    KpModel m;
    // The design run type belongs to the concrete design; its release is seen through the owner it shares.
    auto eigenaar = std::make_shared<int>(0);
    std::weak_ptr<int> gevolgd = eigenaar;
    m.betonOntwerp = std::shared_ptr<ruzer1::BetonOntwerpRun>(
        eigenaar, reinterpret_cast<ruzer1::BetonOntwerpRun*>(eigenaar.get()));
    eigenaar.reset();
    int tweede = 0;
    m.g_pRekenModel2 = &tweede;
    kprek::RekenModel rm;  // no beams at all
    rm.doorsneden.resize(2);
    rm.doorsneden[0].initieleBuigStijfheid = 1200.0;
    rm.doorsneden[0].buigStijfheid = 700.0;  // cracked stiffness of the last concrete iteration
    rm.doorsneden[1].initieleBuigStijfheid = 800.0;
    rm.doorsneden[1].buigStijfheid = 800.0;
    rm.gebruikAlternatieveStijfheid = true;
    m.g_pRekenModel = &rm;

    WisRekenResultaten(m);
    EXPECT_FALSE(m.betonOntwerp);
    EXPECT_TRUE(gevolgd.expired());
    EXPECT_EQ(m.g_pRekenModel2, nullptr);
    EXPECT_DOUBLE_EQ(rm.doorsneden[0].buigStijfheid, 1200.0);
    EXPECT_DOUBLE_EQ(rm.doorsneden[1].buigStijfheid, 800.0);
    EXPECT_FALSE(rm.gebruikAlternatieveStijfheid);
    EXPECT_EQ(m.g_pRekenModel, &rm);  // the analysis model itself stays

    m.g_pRekenModel = nullptr;
    WisRekenResultaten(m);  // without an analysis model nothing else is touched
    EXPECT_FALSE(m.betonOntwerp);
}

TEST(WisRekenResultaten, InvalidatingTheResultsDropsTheDesignRun) {
    auto eigenaar = std::make_shared<int>(0);
    std::weak_ptr<int> gevolgd = eigenaar;
    g_Model.betonOntwerp = std::shared_ptr<ruzer1::BetonOntwerpRun>(
        eigenaar, reinterpret_cast<ruzer1::BetonOntwerpRun*>(eigenaar.get()));
    eigenaar.reset();
    void* rekenModel = g_Model.g_pRekenModel;
    g_Model.g_pRekenModel = nullptr;
    InvalideerResultaten();
    EXPECT_TRUE(gevolgd.expired());
    g_Model.g_pRekenModel = rekenModel;
}

}  // namespace
