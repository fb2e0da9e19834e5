// The longitudinal shear between web and flange of T beams: the check of one stress, and a beam whose thin flange
// fails by its strut.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "KpDoorsnedeGeg.h"
#include "KpDoorsnedeProfiel.h"
#include "ruzer1_flensschuif.h"
#include "ruzer1_run.h"
#include "ruzer1_testmodel.h"
#include "ruzer1_uitvoer.h"

using namespace ruzer1;

namespace {

// C30/37, B500B, flange 150 mm: nu = 0.6 (1 - 30/250) = 0.528, nu f_cd = 10.56 N/mm2;
// f_ctd = 0.7 x 0.30 x 30^(2/3) / 1.5 = 1.35169, 0.4 f_ctd = 0.54067; f_yd = 434.783.
//   v_Ed 0.3: below 0.4 f_ctd, no bars; cot theta_f 2, the strut nu f_cd 2/5 = 4.224.
//   v_Ed 0.62167: A_sf/s_f = 0.62167 x 150 / (434.783 x 2) = 107.238 mm2/m.
//   v_Ed 5.0: 5/10.56 = 0.47348 > 0.4, cot theta_f = (1 + sqrt(1 - 4 t^2)) / (2 t) = 1.39532 (35.63 degrees),
//     the strut then carries exactly 5.0; A_sf/s_f = 5 x 150 / (434.783 x 1.39532) = 1236.28 mm2/m.
//   v_Ed 5.5: above 0.5 nu f_cd = 5.28 even at 45 degrees: the strut fails.
TEST(FlensSchuif, DeToetsVanEenSpanning) {
    struct Geval {
        double vEd, cot, vRdMax, Asf;
        int status;
    };
    const double fctd = 0.7 * 0.30 * std::pow(30.0, 2.0 / 3.0) / 1.5;
    for (const Geval& g : {Geval{0.3, 2.0, 4.224, 0.0, 1}, Geval{0.62167, 2.0, 4.224, 107.238, 2},
                           Geval{5.0, 1.39532, 5.0, 1236.28, 2}, Geval{5.5, 1.0, 5.28, 0.0, -1}}) {
        FlensSchuif f;
        ToetsFlensSchuif(g.vEd, 150.0, 30.0, 20.0, fctd, 500.0 / 1.15, f);
        EXPECT_EQ(f.status, g.status) << g.vEd;
        EXPECT_NEAR(f.cotTheta, g.cot, 1e-4) << g.vEd;
        EXPECT_NEAR(f.vRdMax, g.vRdMax, 1e-3) << g.vEd;
        EXPECT_NEAR(f.AsfNodig, g.Asf, 0.01) << g.vEd;
        EXPECT_NEAR(f.kfctd, 0.54067, 1e-5);
    }
}

// One span of 4 m under q = 90 kN/m, a T of 2300 x 500 with overhangs of 1000 and a flange of only 20 mm (web
// 300), C30/37, d = 500 - 30 - 8 - 10 = 452 mm.
//   b_eff: l_0 = 4000 (no continuous end), b_eff,i = min(0.2 x 1000 + 0.1 x 4000, 0.2 x 4000, 1000) = 600,
//   b_eff = 1500. M_max = q l^2 / 8 = 180 kNm at 2 m; the half from 0 to 2 m: dx = 1000, M(1 m) = 135 kNm.
//   Parabola-rectangle block (alpha 17/21, beta 99/238) in the flange: alpha 1500 x f_cd (452 - beta x) = M:
//   x = 12.441 mm at 135 kNm, 16.653 at 180 (both in the flange of 20; A_s 930.19 mm2 in one layer). The
//   overhang carries 600/1500 of the
//   zone: 120.853 kN at 1 m, 161.771 kN at 2 m; the larger growth 120.853 kN over dx:
//   v_Ed = 120853 / (20 x 1000) = 6.0426 N/mm2 > 0.5 nu f_cd = 5.28: the flange fails (remark 152).
TEST(FlensSchuif, EenDunneFlensBezwijktOpDeDrukdiagonaal) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 1, 4.0, 90.0, 1, false, 0.5, 2.3);
    KpDoorsnede& s = g_Model.proj.doorsneden[0];
    DoorsnedeGeg dg{};
    ASSERT_TRUE(DoorsnedeGeg_UitImage(s, &dg));
    dg.Type = 2;
    dg.ShapeType = 5;
    dg.GapWidthLowerLeft = dg.GapWidthUpperLeft = 1.0;
    dg.GapHeightLowerLeft = dg.GapHeightUpperLeft = 0.48;
    std::memset(dg.Description, 0, sizeof dg.Description);
    std::strncpy(dg.Description, "T 2300*500", sizeof dg.Description - 1);
    DoorsnedeGeg_NaarImage(dg, &s);
    DoorsnedeGeg_VrijDelen(&dg);
    DoorsnedenHerbepalen(g_Model, false);
    BetonGeg g = ruzer1test::TestBetonGeg(500);
    g.dwkBreedte = 300;
    const BetonBalkData* d = ruzer1test::OntwerpEersteBalk(g_Model, g);
    ASSERT_NE(d, nullptr);
    std::ostringstream o;
    SchrijfBetonUitvoer(o, g_Model);
    const auto& fs = d->resultaat[0].flensSchuif;
    ASSERT_EQ(fs.size(), 2u) << o.str();
    ASSERT_NEAR(d->resultaat[0].items.at(0).doorsnedeWaarde, 452.0, 1e-6);
    for (const FlensSchuif& f : fs) {
        EXPECT_NEAR(f.dx, 1000.0, 1.0);
        EXPECT_NEAR(f.hf, 20.0, 1e-9);
        EXPECT_NEAR(f.dF, 120853.0, 0.0005 * 120853.0) << o.str();
        EXPECT_NEAR(f.vEd, 6.0426, 0.0005 * 6.0426) << o.str();
        EXPECT_NEAR(f.vRdMax, 5.28, 1e-9);
        EXPECT_EQ(f.status, -1);
        ASSERT_EQ(f.uitslag.redenen.size(), 1u);
        EXPECT_EQ(f.uitslag.redenen[0].nummer, kOpmFlensSchuifDrukdiagonaal);
        EXPECT_EQ(f.uitslag.oordeel, BetonOordeel::VoldoetNiet);
    }
    const BetonBalkUitslag* u = BetonRun(g_Model)->uitslag.Balk(0);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->uitslag.oordeel, BetonOordeel::VoldoetNiet) << o.str();
    EXPECT_NE(o.str().find("\nverdict 1 fails\n"), std::string::npos) << o.str();
    EXPECT_NE(o.str().find(" 152 1058 "), std::string::npos) << o.str();
}

}  // namespace
