// The fire situation of the concrete design: a simply supported beam 300 x 500, C30/37, B500B, axis distance
// 45 mm from the underside and the sides (cover and side cover 27, stirrup 8, bars 20), stirrups B500A, heated
// from below for 90 minutes.
//   Normal design, M_Ed = 12.5 x 8^2 / 8 = 100 kNm: d = 455, f_cd 20, f_yd 434.8, parabola-rectangle
//     C = 17/21 x 300 x 20 x = 4857.1 x, lever arm d - 0.416 x: x = 47.29 mm, A_s = 528 mm2 -> 2 bars 20 (628).
//   Fire (both bars are corner bars at 45 mm from the underside and the side): theta = 565 degrees (an explicit
//     finite-volume solution of my own, 5 and 2.5 mm cells: 567.6 and 566.9), k_s = 0.78 - 0.31 x 0.648 = 0.579
//     (Table 3.2a, hot rolled), f_sd,fi = 289.6; the 500 degree isotherm 29.6 mm deep at the sides: b_fi = 240.9,
//     f_cd,fi = f_ck = 30: C = 17/21 x 240.9 x 30 x = 5850.3 x.
//     M_Ed,fi = 65 kNm: x = 24.99 mm, A_s,fi = 5850.3 x 24.99 / 289.6 = 505 mm2 <= 628: the bars hold.
//     M_Ed,fi = 85 kNm: x = 32.92 mm, A_s,fi = 665 mm2 > 628: the beam fails in fire.
#include <gtest/gtest.h>

#include <algorithm>

#include "KpBetonAlgGeg.h"
#include "kpbet_brand.h"
#include "kplib_settings.h"
#include "ruzer1_testmodel.h"

using namespace ruzer1;

namespace {

// The beam with a fire combination of `brandFactor` times the load (none for 0) and the fire requirement on or
// off.
const BetonBalkData* Ontwerp(double brandFactor, bool brandAan = true) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 1, 8.0, 12.5, 1, false, 0.5);
    if (brandFactor > 0.0) {
        VrDynArray* t = g_Model.g_pCombinaties;
        LoadCombination c = *t->At<LoadCombination>(0);
        c.Type = 6;
        c.Sets[0].Factor = brandFactor;
        KpTabelVoegToe(t, &c);
    }
    g_Model.g_AlgGeg.FireResistance = brandAan ? 1 : 0;
    KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetFireResistanceInMinutes, 90);
    KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetFireExposureSide, 2);
    BetonGeg g = ruzer1test::TestBetonGeg(500);
    for (int z = 0; z < 2; ++z) g.Zijde(z).dekking = g.Zijde(z).zijDekking = 27;
    return ruzer1test::OntwerpEersteBalk(g_Model, g);
}

bool HeeftReden(const BetonBalkData& d, int nummer) {
    BetonBalkUitslag u;
    BeoordeelBetonBalk(d, u);
    return std::any_of(u.uitslag.redenen.begin(), u.uitslag.redenen.end(),
                       [&](const BetonReden& r) { return r.nummer == nummer; });
}

TEST(BetonBrand, HandgevalBalk300x500R90) {
    const struct {
        double factor, AsFi;
        bool voldoet;
    } gevallen[] = {{0.65, 505.0, true}, {0.85, 665.0, false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.factor);
        const BetonBalkData* d = Ontwerp(g.factor);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->heeftBrand, 1);
        const WapItem& normaal = d->resultaat[0].items.at(0);
        EXPECT_NEAR(normaal.As[0], 528.0, 2.0);
        ASSERT_EQ(normaal.lagen[0].aantal, 2);
        ASSERT_DOUBLE_EQ(normaal.lagen[0].diameter, 20.0);
        const auto& brand = d->resultaat[1];
        EXPECT_EQ(brand.status.status, WAPSTATUS_GEDAAN);
        ASSERT_EQ(brand.items.size(), 1u);
        EXPECT_NEAR(brand.items[0].As[0], g.AsFi, 3.0);
        EXPECT_EQ(HeeftReden(*d, kOpmBrandTeWeinig), !g.voldoet);
        EXPECT_FALSE(HeeftReden(*d, kOpmBrandBalk));
        // the stirrups in fire: theta_p at the leg (27 + 8 / 2 = 31 mm from the side, 45 from the underside) and
        // f_swd,fi
        ASSERT_FALSE(brand.zones.empty());
        for (const DwkZone& z : brand.zones) {
            // my own solution: 657.2 degrees at (31, 45); B500A is cold worked: k_s = 0.40 - 0.28 x 0.572 = 0.240,
            // f_swd,fi = 120
            EXPECT_NEAR(z.thetaP, 657.2, 5.0);
            EXPECT_NEAR(z.fswdfi, 500.0 * EN2_P12_3_2_3_Tabel_3_2a(z.thetaP, kpbet::KOUDBEWERKT), 1e-9);
            EXPECT_NEAR(z.fswdfi, 120.0, 4.0);
        }
        // the program's own settings design shear and torsion together: the zones of the two situations stay apart
        EXPECT_EQ(std::count_if(brand.zones.begin(), brand.zones.end(), [](const DwkZone& z) { return z.brandPaar; }),
                  0);
    }
}

// Where shear is designed alone (settings family 1) every stirrup interval is a zone of its own in both
// situations and the stirrups of the two situations agree zone by zone: the larger area, the smaller spacing.
TEST(BetonBrand, BeugelsVanBeideSituatiesGelijk) {
    VR_SettingSetCurrentFamilie(1);
    const BetonBalkData* d = Ontwerp(0.65);
    VR_SettingSetCurrentFamilie(4);
    ASSERT_NE(d, nullptr);
    const auto& zn = d->resultaat[0].zones;
    const auto& zb = d->resultaat[1].zones;
    ASSERT_GT(zn.size(), 2u);
    ASSERT_EQ(zn.size(), zb.size());
    for (std::size_t i = 0; i < zn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zn[i].brandPaar, 1);
        EXPECT_DOUBLE_EQ(zn[i].Asw, zb[i].Asw);
        EXPECT_DOUBLE_EQ(zn[i].hoh, zb[i].hoh);
    }
}

// Without a fire requirement the beam has no fire situation; with fire resistance on but no fire combination
// the beam says that fire was not checked.
TEST(BetonBrand, ZonderBrandeisGeenBrandsituatie) {
    const BetonBalkData* uit = Ontwerp(0.65, false);
    ASSERT_NE(uit, nullptr);
    EXPECT_EQ(uit->heeftBrand, 0);
    EXPECT_TRUE(uit->resultaat[1].items.empty());
    EXPECT_FALSE(HeeftReden(*uit, kOpmBrandBalk));
    const BetonBalkData* zonderComb = Ontwerp(0.0);
    ASSERT_NE(zonderComb, nullptr);
    EXPECT_TRUE(zonderComb->resultaat[1].items.empty());
    EXPECT_TRUE(HeeftReden(*zonderComb, kOpmBrandBalk));
}

}  // namespace
