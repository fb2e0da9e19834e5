// The detailed shear verification on the hand case (two spans of 7 m, 300 x 600, C30/37, q = 40 kN/m): the
// zone next to the inner support holds Ø8-300 with 2 legs against 324 mm2/m. By hand (EN 1992-1-1), tension on
// top with 4 x 20 = 1256.6 mm2 at d = 600 - 30 - 8 - 10 = 552 mm, b_w = 300:
//   k = 1 + sqrt(200 / 552) = 1.6019, C_Rd,c = 0.18 / 1.5 = 0.12, rho_1 = 1256.6 / (300 552) = 0.007588,
//   v_Rd,c = 0.12 1.6019 (100 0.007588 30)^(1/3) = 0.545 N/mm2;
//   stirrups 2 x 50.27 / 300 = 335.1 mm2/m; rho_w,min = 0.08 sqrt(30) / 500 = 0.000876, A_sw,min = 262.9 mm2/m;
//   s_l,max = 0.75 d = 414, s_t,max = 0.75 d = 414 (<= 600), s_b,max = 0.6 d (1 + cot 45) = 662.4 mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ruzer1_dwarsdetail.h"
#include "ruzer1_run.h"
#include "tests/ruzer1_taaltest.h"
#include "tests/ruzer1_testmodel.h"

using namespace ruzer1;

namespace {

class DwarsDetail_ : public ruzer1test::MetResourceBibliotheek {};

bool Bevat(const std::vector<std::string>& r, const std::string& w) {
    return std::any_of(r.begin(), r.end(), [&](const std::string& s) { return s.find(w) != std::string::npos; });
}

TEST_F(DwarsDetail_, ZoneBijHetMiddensteunpunt) {
    ASSERT_NE(lib_, nullptr);
    BetonBalkData* d = ruzer1test::LeesEnOntwerp(std::string(KP_BETON_DATA_DIR) + "/twee_velden.lmw");
    ASSERT_NE(d, nullptr);
    const DwarsDetail w = BepaalDwarsDetail(g_Model, *d, 6800.0);
    ASSERT_TRUE(w.gevonden);
    EXPECT_EQ(w.trekzijde, 1);
    EXPECT_EQ(w.beugels, "\xC3\x98" "8-300(2s)");
    EXPECT_EQ(w.sneden, 2);
    EXPECT_NEAR(w.d, 552.0, 0.5);
    EXPECT_NEAR(w.b, 300.0, 1e-9);
    EXPECT_NEAR(w.k, 1.6019, 1e-4);
    EXPECT_NEAR(w.CRdc, 0.12, 1e-9);
    EXPECT_NEAR(w.Asl, 1256.6, 0.5);
    EXPECT_NEAR(w.rho1, 0.007588, 1e-6);
    EXPECT_NEAR(w.vRdc, 0.545, 0.002);
    EXPECT_NEAR(w.AswToegepast, 335.1, 0.1);
    EXPECT_NEAR(w.AswNodig, 323.8, 0.5);
    EXPECT_NEAR(w.rhoWmin, 0.000876, 1e-6);
    EXPECT_NEAR(w.AswMin, 262.9, 0.1);
    EXPECT_NEAR(w.slMax, 414.0, 0.5);
    EXPECT_NEAR(w.stMax, 414.0, 0.5);
    EXPECT_NEAR(w.sbMax, 662.4, 0.5);
    EXPECT_NEAR(w.VEd / 1000.0, 174.9, 0.1);
    // V_Rd,s = A_sw / s z f_ywd cot theta = 0.3351 496.8 434.8 2.5 = 181.0 kN; V_Rd,max = b_w z nu_1 f_cd /
    // (cot theta + tan theta) = 300 496.8 0.528 20 / 2.9 = 542.6 kN
    EXPECT_NEAR(w.vRds * w.b * w.d / 1000.0, 181.0, 0.3);
    EXPECT_NEAR(w.vRdmax * w.b * w.d / 1000.0, 542.6, 0.5);
    const std::vector<std::string> r = DwarsDetailRegels(w, "A 1 - B 1");
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0], "DWARSKRACHT berekening details");
    for (const char* t : {"A 1 - B 1 op positie:6.800", "Beugels               : \xC3\x98" "8-300(2s)",
                          "Trekzijde             : Boven", "Dwarskrachtweerstand: Voldoet.", "k     :   1.602",
                          "Asw,min:   262.9", "Sl,max:   414.0", "Overige symbolen zie norm."})
        EXPECT_TRUE(Bevat(r, t)) << t;
}

TEST_F(DwarsDetail_, GeenZoneOpDePositie) {
    ASSERT_NE(lib_, nullptr);
    BetonBalkData* d = ruzer1test::LeesEnOntwerp(std::string(KP_BETON_DATA_DIR) + "/twee_velden.lmw");
    ASSERT_NE(d, nullptr);
    const DwarsDetail w = BepaalDwarsDetail(g_Model, *d, 20000.0);
    EXPECT_FALSE(w.gevonden);
    const std::vector<std::string> r = DwarsDetailRegels(w, "A 1 - B 1");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1], "Dwarskrachtwapening is niet berekend/voorzien op de aangegeven positie 20000.");
}

}  // namespace
