// Deflection with cracked stiffness on the hand case: two spans of 7 m, q = 40 kN/m, 300 x 600, C30/37.
// By hand: E_cm = 22000 (38/10)^0.3 = 32837 N/mm2, I = 300 600^3 / 12 = 5.4e9 mm4, uncracked
// w = q L^4 / (185 E I) = 2.93 mm at 0.4215 L = 2.95 m; M_cr = 0.3 30^(2/3) 300 600^2 / 6 = 52.1 kNm; cracked
// 2 x 20 bottom (d = 552): x = 106.6 mm, I_II = 8.80e8 mm4; 4 x 20 top: x = 144.2 mm, I_II = 1.57e9 mm4; with
// these fully cracked everywhere 18.7 mm; interpolated by 7.18 (beta 1) under the uncracked moment line 15.0 mm
// at 2.95 m. Analysed again with that stiffness the softer spans shed moment to the inner support: the secant
// solution (rotation zero over the inner support) gives R_A = 100.7 kN, M_B = 275.2 kNm and 12.3 mm at 2.83 m.
#include <gtest/gtest.h>

#include "KpRekAlleCombinaties.h"
#include "KpRekenen.h"
#include "ruzer1_doorbuiging.h"
#include "ruzer1_scheurmodel.h"
#include "ruzer1_testmodel.h"

using namespace ruzer1;

namespace {

// The hand case with a combination of `type` (factor 1.0) besides the ultimate one.
const BetonBalkData* HandGeval(int type) {
    ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, 40.0);
    VrDynArray* t = g_Model.g_pCombinaties;
    LoadCombination c = *t->At<LoadCombination>(0);
    c.Type = type;
    KpTabelVoegToe(t, &c);
    return ruzer1test::OntwerpEersteBalk(g_Model, ruzer1test::TestBetonGeg());
}

TEST(BetonDoorbuiging, GescheurdeDoorsnedeVanDeHand) {
    StijfheidDoorsnede s;
    s.b = 300, s.h = 600, s.As = 628.3, s.d = 552, s.Ecm = 32837, s.fctm = 2.8965;
    const struct {
        double M, zeta;
    } gevallen[] = {{-40e6, 0.0}, {-52.1e6, 0.0}, {-137.8e6, 1.0 - (52.14 / 137.8) * (52.14 / 137.8)}};
    for (const auto& g : gevallen) {
        const StijfheidPunt p = BepaalGescheurdeStijfheid(s, g.M, s.Ecm, 1.0);
        EXPECT_NEAR(p.II, 5.4e9, 1.0);
        EXPECT_NEAR(p.x, 106.6, 0.1);
        EXPECT_NEAR(p.III, 8.80e8, 0.005e8);
        EXPECT_NEAR(p.Mcr, 52.14e6, 0.01e6);
        EXPECT_NEAR(p.zeta, g.zeta, 1e-3) << g.M;
        const double kappa = g.zeta * g.M / (s.Ecm * p.III) + (1 - g.zeta) * g.M / (s.Ecm * p.II);
        EXPECT_NEAR(p.kappa, kappa, 1e-3 * std::fabs(kappa));
        EXPECT_LT(p.kappa, 0.0) << "sagging keeps its sign";
    }
    // sustained load (beta 0.5) leaves less tension stiffening: more of the cracked curvature
    EXPECT_GT(BepaalGescheurdeStijfheid(s, -137.8e6, s.Ecm, 0.5).zeta, BepaalGescheurdeStijfheid(s, -137.8e6, s.Ecm, 1.0).zeta);
    // no bars: the uncracked section whatever the moment
    s.As = 0;
    EXPECT_NEAR(BepaalGescheurdeStijfheid(s, -137.8e6, s.Ecm, 1.0).kappa, -137.8e6 / (s.Ecm * 5.4e9), 1e-12);
}

TEST(BetonDoorbuiging, TweeVeldenMetGescheurdeStijfheid) {
    const BetonBalkData* d = HandGeval(3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(DoorbuigingCombinatieType(g_Model), 3);
    const DoorbuigingResultaat r = BerekenBetonDoorbuiging(g_Model, kprekdrv::KpHuidigRekenModel(), *d, 3);
    ASSERT_EQ(r.status, 1) << r.tekst;
    ASSERT_EQ(r.velden.size(), 2u);
    for (const DoorbuigingVeld& v : r.velden) {
        ASSERT_EQ(v.status, 1);
        EXPECT_NEAR(v.eind - v.start, 7000.0, 1.0);
        EXPECT_NEAR(v.wOngescheurd, 2.93, 0.03);
        // the largest deflection lies 2.95 m from the outer support
        const double x = v.veld == 1 ? v.xOngescheurd - v.start : v.eind - v.xOngescheurd;
        EXPECT_NEAR(x, 2950.0, 60.0);
        EXPECT_GT(v.w, 2.93);
        EXPECT_LT(v.w, 18.7);
        EXPECT_NEAR(v.w, 12.3, 0.5);
        EXPECT_NEAR(v.veld == 1 ? v.xw - v.start : v.eind - v.xw, 2830.0, 100.0);
        EXPECT_EQ(v.kombinatie, 2) << "the quasi-permanent combination";
        ASSERT_EQ(v.punten.size(), 11u);
        EXPECT_NEAR(v.punten[5].Aonder, 628.3, 1.0) << "2 x 20 at mid-span";
    }
    EXPECT_TRUE(r.gescheurdModel);
    EXPECT_EQ(r.scheurCode, 0);
    EXPECT_GE(r.iteraties, 3);
}

// The cracked model read back: without an update it carries the uncracked moment line of the hand case
// (M = -(105 x - 20 x^2) kNm, sagging negative; 245 kNm over the inner support); settled, the inner support
// takes 275 kNm and the span end reaction drops to 100.7 kN.
TEST(BetonDoorbuiging, MomentLijnVanHetGescheurdeModel) {
    const BetonBalkData* d = HandGeval(3);
    ASSERT_NE(d, nullptr);
    const kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel();
    const struct {
        int grens;
        double RA, code;
        int iteraties;
    } gevallen[] = {{0, 105.0, kScheurIteratieGrens, 1},
                    {1, -1.0, kScheurIteratieGrens, 2},  // the limit ends after the second solution
                    {50, 100.7, 0, -1}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.grens);
        ScheurInstellingen inst;
        inst.iteratieGrens = g.grens;
        ScheurStijfheidModel sm;
        ASSERT_TRUE(sm.Bouw(*rm, {d}, 3, inst)) << sm.Tekst();
        ASSERT_EQ(sm.Combinaties().size(), 1u);
        const ScheurCombinatie& c = sm.Combinaties()[0];
        EXPECT_EQ(c.kombinatie, 1);
        EXPECT_EQ(c.code, g.code);
        if (g.iteraties > 0)
            EXPECT_EQ(c.iteraties, g.iteraties);
        else
            EXPECT_GE(c.iteraties, 3) << "at least three solutions";
        if (g.RA < 0) continue;
        for (double x : {0.0, 1.0, 2.625, 5.0, 7.0, 9.0, 14.0}) {
            const double xs = x <= 7.0 ? x : 14.0 - x;
            const double MB = g.RA * 7.0 - 20.0 * 49.0;
            const double M = -(g.RA * xs - 20.0 * xs * xs) * 1e6;
            double v = 0;
            ASSERT_TRUE(sm.Moment(0, 0, 1000.0 * x, v)) << x;
            EXPECT_NEAR(v, M, std::max(1.5e6, 0.01 * std::fabs(MB) * 1e6)) << x;
        }
        double v = 0;
        EXPECT_FALSE(sm.Moment(0, 0, 14100.0, v)) << "beyond the beam";
        EXPECT_FALSE(sm.Moment(5, 0, 1000.0, v)) << "a beam without design";
        EXPECT_FALSE(sm.Moment(0, 1, 1000.0, v)) << "no second combination";
    }
    // the bars of the beam are cut into segments of at most 0.5 m with sections of their own
    ScheurStijfheidModel sm;
    ASSERT_TRUE(sm.Bouw(*rm, {d}, 3));
    EXPECT_EQ(sm.Model().staafDelen.size(), rm->staafDelen.size() - 2 + 28);
    // no combination of the type: nothing solved, nothing to read
    ASSERT_TRUE(sm.Bouw(*rm, {d}, 8));
    EXPECT_TRUE(sm.Combinaties().empty());
    double v = 0;
    EXPECT_FALSE(sm.Moment(0, 0, 1000.0, v));
}

TEST(BetonDoorbuiging, ZonderCombinatieVanHetTypeGeenResultaat) {
    const BetonBalkData* d = HandGeval(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(DoorbuigingCombinatieType(g_Model), 0);
    const DoorbuigingResultaat r = BerekenBetonDoorbuiging(g_Model, kprekdrv::KpHuidigRekenModel(), *d, 3);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.velden.empty());
    EXPECT_EQ(BerekenBetonDoorbuiging(g_Model, nullptr, *d, 3).status, 0);
}

}  // namespace
