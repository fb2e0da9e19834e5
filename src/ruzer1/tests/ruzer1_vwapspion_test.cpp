// The output spy's values of the prescribed reinforcement on the hand case (two spans of 7 m, 300 x 600, C30/37,
// B500B, d = 552 mm, q = 40 kN/m: M_span = 9/128 q L^2 = 137.81 kNm at 2.625 m, M_support = q L^2 / 8 = 245 kNm).
//
// By hand (f_cd = 20, f_yd = 434.78, the parabola-rectangle block 0.8095 b x f_cd acting at 0.416 x):
// - required area for M: 4857 x (552 - 0.416 x) = M gives x, A_s = 4857 x / 434.78;
//   137.81 kNm: x = 53.57 mm, A_s = 598.4 mm2; 245 kNm: x = 98.73 mm, A_s = 1102.9 mm2;
// - 2 x 20 = 628.3 mm2: x = 628.3 x 434.78 / 4857 = 56.24, z = 552 - 0.416 x 56.24 = 528.6, M_Rd = 144.41 kNm;
// - 4 x 20 on top = 1256.6 mm2: M_Rd = 276.0 kNm.
#include <gtest/gtest.h>

#include <cmath>

#include "ruzer1_run.h"
#include "ruzer1_verificatie.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwapspion.h"
#include "ruzer1_vwaplijnen.h"
#include "tests/ruzer1_taaltest.h"
#include "tests/ruzer1_testmodel.h"

using namespace ruzer1;

namespace {

class VwapSpion : public ruzer1test::MetResourceBibliotheek {
protected:
    void SetUp() override {
        ASSERT_NE(lib_, nullptr);
        ASSERT_NE(ruzer1test::LeesEnOntwerp(std::string(KP_BETON_DATA_DIR) + "/twee_velden.lmw"), nullptr);
        VwapBereikTabel t;
        t.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 5800), ruzer1test::TestBereik(1, 1, 4, 20, 4700, 9300),
               ruzer1test::TestBereik(2, 0, 2, 20, 8200, 14000)};
        ASSERT_TRUE(VwapTabel_Schrijf(*GetBalk(g_Model, 0), t));
        GetBalk(g_Model, 0)->rec.PrescribedReinforcementPresent = 1;
        g_Model.g_pBalken->current = 0;
        ZetVwapMomType(1);
    }
};

TEST_F(VwapSpion, WaardenVanHetHandgeval) {
    const struct {
        double x;                       // m
        int zijde;
        double nodig, aanwezig, Med, Mrd;
    } gevallen[] = {
        {2.625, 0, 598.4, 628.3, 137.81, 144.41},
        {2.625, 1, 0.0, 0.0, 0.0, 0.0},          // no hogging moment, no top bars in the span
        {7.0, 1, 1102.9, 1256.6, 245.0, 276.0},
        {7.0, 0, 0.0, 0.0, 0.0, 0.0},            // the bottom bars stop before the support
    };
    BetonVerificatie_Wis();
    for (const auto& g : gevallen) {
        VwapSpionUitvoer u;
        ASSERT_TRUE(VwapSpionWaarden(g_Model, 0, g.x, u)) << g.x;
        const std::size_t z = static_cast<std::size_t>(g.zijde);
        EXPECT_NEAR(u.nodig[z], g.nodig, 0.005 * g.nodig + 0.05) << g.x << " side " << g.zijde;
        EXPECT_NEAR(u.aanwezig[z], g.aanwezig, 0.05) << g.x << " side " << g.zijde;
        EXPECT_NEAR(u.Med[z], g.Med, 0.005 * g.Med + 0.005) << g.x << " side " << g.zijde;
        EXPECT_NEAR(u.Mrd[z], g.Mrd, 0.005 * g.Mrd + 0.005) << g.x << " side " << g.zijde;
        EXPECT_TRUE(u.contouren.empty() && u.staven.empty());
    }
    EXPECT_EQ(BetonVerificatie_Get(), nullptr);
}

// The section view on request: the rectangle and the two bottom bars inside the stirrups (cover 30, stirrup 8:
// centres 48 from the faces); the section with its bars is registered for the cross-section verification.
TEST_F(VwapSpion, DoorsnedeMetStaven) {
    VwapSpionUitvoer u;
    BetonVerificatie_Wis();
    ASSERT_TRUE(VwapSpionWaarden(g_Model, 0, 2.625, u, true));
    ASSERT_NE(BetonVerificatie_Get(), nullptr);
    EXPECT_EQ(BetonVerificatie_Get()->positie, "2625");
    EXPECT_EQ(BetonVerificatie_Get()->zijde, 0);
    ASSERT_EQ(BetonVerificatie_Get()->drsn.staven.size(), 1u);
    EXPECT_NEAR(BetonVerificatie_Get()->drsn.staven[0].As(), 628.3, 0.05);
    ASSERT_FALSE(u.contouren.empty());
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (const auto& c : u.contouren)
        for (const ContourPunt& p : c) {
            xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
            ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
        }
    EXPECT_NEAR(xmax - xmin, 300, 1e-6);
    EXPECT_NEAR(ymax - ymin, 600, 1e-6);
    ASSERT_EQ(u.staven.size(), 2u);
    for (const VwapSpionStaaf& s : u.staven) {
        EXPECT_EQ(s.laag, 0);
        EXPECT_DOUBLE_EQ(s.diameter, 20);
        EXPECT_NEAR(s.y - ymin, 48, 1e-6);
    }
    EXPECT_NEAR(std::min(u.staven[0].x, u.staven[1].x) - xmin, 48, 1e-6);
    EXPECT_NEAR(xmax - std::max(u.staven[0].x, u.staven[1].x), 48, 1e-6);
}

// Only the current beam with concrete data; a position beyond the beam is its end.
TEST_F(VwapSpion, GrenzenEnWeigeringen) {
    VwapSpionUitvoer u;
    EXPECT_TRUE(VwapSpionWaarden(g_Model, 0, 99.0, u));
    EXPECT_DOUBLE_EQ(u.positie, 14000.0);
    EXPECT_TRUE(VwapSpionWaarden(g_Model, 0, -1.0, u));
    EXPECT_DOUBLE_EQ(u.positie, 0.0);
    EXPECT_FALSE(VwapSpionWaarden(g_Model, 1, 2.625, u));
    EXPECT_FALSE(VwapSpionWaarden(g_Model, -1, 2.625, u));
    EXPECT_EQ(u.Med[0], 0.0);
    // the crack-width moments of a project without crack-width combinations: none
    ZetVwapMomType(3);
    EXPECT_FALSE(VwapSpionWaarden(g_Model, 0, 2.625, u));
    ZetVwapMomType(1);
    // another beam current: none for this one
    const int n = g_Model.g_pBalken->count;
    g_Model.g_pBalken->count = 2;
    g_Model.g_pBalken->current = 1;
    EXPECT_FALSE(VwapSpionWaarden(g_Model, 0, 2.625, u));
    g_Model.g_pBalken->current = 0;
    g_Model.g_pBalken->count = n;
}

// Ten times the hand case's load (M_span = 1378 kNm) is beyond what the section can take with the largest area of
// bars it may hold (4 % of 300 x 600): the design gives no required area and nothing is shown; the hand case's own
// load, built the same way, gives its values.
TEST(VwapSpionOverbelast, OntwerpMisluktGeenWaarden) {
    for (const double q : {40.0, 400.0}) {
        g_Model.VrijAlles();
        KpInstalleerBalkGeometrie();
        ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, q);
        kprek::RekenModel* rm =
            kprekdrv::RekEnsureAllCombinations(nullptr, g_Model) ? kprekdrv::KpHuidigRekenModel() : nullptr;
        ASSERT_NE(rm, nullptr);
        HRV_check_normen_rekenen(g_Model, rm);
        ASSERT_NE(GetBalkBetonResultaat(0), nullptr);
        VwapBereikTabel t;
        t.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 14000)};
        ASSERT_TRUE(VwapTabel_Schrijf(*GetBalk(g_Model, 0), t));
        g_Model.g_pBalken->current = 0;
        ZetVwapMomType(1);
        VwapSpionUitvoer u;
        const bool ok = VwapSpionWaarden(g_Model, 0, 2.625, u);
        EXPECT_EQ(ok, q < 100) << q;
        if (ok) { EXPECT_NEAR(u.Med[0], 137.81, 0.01); }
    }
    g_Model.VrijAlles();
}

// The fire tab (moment type 8) on the fire hand case (one span of 8 m, 300 x 500, C30/37, B500B, cover and side
// cover 27, stirrup 8, 2 bars 20 at the bottom over the whole span, R90 from below, fire combination 0.65 x the
// load: M_Ed,fi = 0.65 x 100 = 65 kNm at midspan). By hand (a python script of my own):
// - the two bars stand at the corners, 27 + 8 + 10 = 45 mm from the underside and the sides: 564.8 degrees
//   (my own explicit solution 567.6), k_s = 0.78 - 0.31 x 0.648 = 0.5791, f_sd,fi = 289.6 N/mm2;
// - the section inside the 500 degree isotherm: b_fi = 300 - 2 x 29.55 = 240.9, f_cd,fi = 30, parabola-rectangle
//   C = 0.8095 x 240.9 x 30 x = 5850.3 x at 0.416 x;
// - required for 65 kNm: 5850.3 x (455 - 0.416 x) = 65e6: x = 24.99, A_s,fi = 504.9 mm2;
// - resisting with 2 x 20 = 628.3 mm2: T = 181.9 kN, x = 31.10, z = 442.07, M_Rd,fi = 80.43 kNm (80.42 when the
//   steel strain is held to 0.045); the normal tab: M_Rd = 117.91 kNm.
// Bars put at x = 0 (the face) would be at the surface temperature and resist almost nothing.
class VwapSpionBrand : public ruzer1test::MetResourceBibliotheek {};

TEST_F(VwapSpionBrand, BrandwerendheidOpHetHandgeval) {
    ASSERT_NE(ruzer1test::LeesEnOntwerp(std::string(KP_BETON_DATA_DIR) + "/brand_r90.lmw"), nullptr);
    VwapBereikTabel t;
    t.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 8000)};
    ASSERT_TRUE(VwapTabel_Schrijf(*GetBalk(g_Model, 0), t));
    GetBalk(g_Model, 0)->rec.PrescribedReinforcementPresent = 1;
    g_Model.g_pBalken->current = 0;
    BetonBalkData* d = GetBalkBetonResultaat(0);
    ASSERT_NE(d, nullptr);

    ZetVwapMomType(8);
    VwapSpionUitvoer u;
    ASSERT_TRUE(VwapSpionWaarden(g_Model, 0, 4.0, u, true));
    EXPECT_NEAR(u.Med[0], 65.0, 0.01);
    EXPECT_NEAR(u.nodig[0], 504.9, 3.0);
    EXPECT_NEAR(u.aanwezig[0], 628.3, 0.05);
    EXPECT_NEAR(u.Mrd[0], 80.43, 0.4);
    // the fire tab's provided line gives the same moment; the section is back out of fire afterwards
    const VwapBereikTabel gelezen = VwapTabel_Lees(*GetBalk(g_Model, 0));
    EXPECT_NEAR(std::fabs(VwapMRdOpPositie(*d, gelezen, 4000.0, 0, true)) / 1e6, u.Mrd[0], 1e-9);
    for (const WalgStrook& s : d->stroken)
        if (s.doorsnede) EXPECT_FALSE(s.doorsnede->brand.aan);
    // the bars of the section checked in fire stand at the corners inside the stirrups, 45 mm from the sides: the
    // view shows the section the 500 degree isotherm leaves (240.9 wide), 45 - 29.55 = 15.45 from its sides
    ASSERT_NE(BetonVerificatie_Get(), nullptr);
    const auto& staven = BetonVerificatie_Get()->drsn.staven;
    ASSERT_EQ(staven.size(), 2u);
    double xmin = 1e9, xmax = -1e9;
    for (const auto& c : u.contouren)
        for (const ContourPunt& p : c) xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
    EXPECT_NEAR(xmax - xmin, 240.9, 0.05);
    EXPECT_NEAR(std::min(staven[0].x, staven[1].x) - xmin, 15.45, 0.03);
    EXPECT_NEAR(xmax - std::max(staven[0].x, staven[1].x), 15.45, 0.03);

    // the strength tab: the normal moment and resistance
    ZetVwapMomType(1);
    ASSERT_TRUE(VwapSpionWaarden(g_Model, 0, 4.0, u));
    EXPECT_NEAR(u.Med[0], 100.0, 0.01);
    EXPECT_NEAR(u.Mrd[0], 117.91, 0.5);
    g_Model.VrijAlles();
}

}  // namespace
