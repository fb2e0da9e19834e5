// Stirrups for torsion with shear: one span of 7 m (300 x 600, C30/37, B500B, cover 30, stirrup 8 with two
// legs, bars 20), q = 40 kN/m and a torque of 30 kNm at mid-span, which the fork at the start carries: T = 30
// kNm over the first half. By hand at the start (V_Ed 139.88 kN 3 mm inside, d = 552, z = 496.8 mm, cot theta
// 2.5, f_ywd = f_yd = 434.78 N/mm2):
//   shear A_sw/s = 139.88e3 / (496.8 x 434.78 x 2.5) = 0.2590 mm2/mm;
//   torsion t_ef = A/u = 180000 / 1800 = 100 mm (>= 2 x 48), A_k = 200 x 500 = 1e5 mm2, u_k = 1400 mm;
//   T_Rd,c = 2 A_k t_ef f_ctd = 27.03 kNm, so 30 / 27.03 > 1: torsion links are needed;
//   A_sw/s one leg = 30e6 / (2 x 1e5 x 434.78 x 2.5) = 0.1380 mm2/mm; A_sl = 30e6 / 2e5 x 2.5 x 1400 / 434.78
//   = 1207.5 mm2; two legs: 0.2590 + 2 x 0.1380 = 0.5350 mm2/mm = 535.0 mm2/m, 100.53 / 0.5350 = 187.9 mm;
//   largest spacing of torsion links min(u/8 = 225, b, h, 0.75 d) = 225 mm, so 8-150 from the series;
//   without torsion (the second half) 8-300 as in the shear case.
// The longitudinal bars of torsion: half of A_sl = 603.75 mm2 on each face of the span's item (the bars of the
// sides in the corners, the compression chord not reduced); bending needs 1102.9 mm2 at the bottom (M = 245
// kNm, parabola-rectangle block, z = 510.9 mm), so 1706.6 mm2 -> 6 bars of 20 (1885) at the bottom and 603.75
// -> 2 bars of 20 (628) at the top.
#include <gtest/gtest.h>

#include "ruzer1_testmodel.h"

using namespace ruzer1;

TEST(Torsie, VeldMetTorsieMoment) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 1, 7.0, 40.0);
    ruzer1test::TorsieMoment(g_Model, 0, 30.0, 3.5);
    const BetonBalkData* d = ruzer1test::OntwerpEersteBalk(g_Model, ruzer1test::TestBetonGegMetReeks());
    ASSERT_NE(d, nullptr);
    const auto& zones = d->resultaat[0].zones;
    ASSERT_GE(zones.size(), 2u);
    const DwkZone& eerste = zones.front();
    EXPECT_EQ(eerste.soort, 1);
    EXPECT_NEAR(eerste.TEd, 30e6, 30e3);
    EXPECT_NEAR(eerste.AswTorsie, 138.0, 0.3);
    EXPECT_NEAR(eerste.Alangs, 1207.5, 2.0);
    EXPECT_NEAR(eerste.Asw, 535.0, 1.0);
    EXPECT_NEAR(eerste.slMax, 225.0, 1e-6);
    EXPECT_EQ(eerste.hoh, 150.0);
    EXPECT_EQ(eerste.diameter, 8.0);
    EXPECT_EQ(eerste.poten, 2);
    // past the torque no torsion: the stirrups of shear alone
    const DwkZone& laatste = zones.back();
    EXPECT_EQ(laatste.eind, 7000.0);
    EXPECT_LT(laatste.TEd, 1e3);
    EXPECT_EQ(laatste.AswTorsie, 0.0);
    EXPECT_EQ(laatste.hoh, 300.0);
    // the bars of torsion in the longitudinal design
    const auto& items = d->resultaat[0].items;
    ASSERT_EQ(items.size(), 1u);
    const WapItem& it = items[0];
    EXPECT_NEAR(it.AsTorsie[0], 603.75, 1.0);
    EXPECT_NEAR(it.AsTorsie[1], 603.75, 1.0);
    EXPECT_NEAR(it.As[0], 1102.9, 3.0);
    EXPECT_EQ(it.lagen[0].aantal + it.lagen[2].aantal, 6);
    EXPECT_EQ(it.lagen[1].aantal + it.lagen[3].aantal, 2);
    EXPECT_EQ(it.lagen[1].diameter, 20.0);
    // the top bars run through the item
    bool boven = false;
    for (const GroepBereik& g : it.groepen) boven = boven || g.laag % 2 == 1;
    const auto& staven = d->resultaat[0].staven;
    double bovenAantal = 0;
    for (const LangsWapItem& s : staven)
        if (s.zijde == 1 && s.veldStart <= 3500.0 && s.veldEind >= 3500.0) bovenAantal += s.aantal;
    EXPECT_FALSE(boven);  // the item's face is the bottom: its top bars are in the beam's bar list only
    EXPECT_EQ(bovenAantal, 2.0);
}

