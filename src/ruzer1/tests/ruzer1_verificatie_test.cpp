// The cross-section verification: the materials of a registered section, the stress at a strain and back, the
// four M-N-kappa diagrams and the strain plane of a diagram point.
// Hand values: the parabola-rectangle diagram of C30/37 (n = 2, eps_c2 = 2 per mille, eps_cu2 = 3.5 per mille)
// gives at 1 per mille f_cd (1 - (1 - 1/2)^2) = 0.75 f_cd and f_cd from 2 to 3.5 per mille, nothing beyond; the
// steel B500 gives 200 N/mm2 at 200 / 200000 = 1 per mille.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kpbet.h"
#include "kputl_contour.h"
#include "tests/kpbet_testbalk.h"
#include "ruzer1_verificatie.h"

using namespace ruzer1;
using namespace kpbet;

namespace {

// The library tests' beam with a steel of class B (5 %).
struct Balk : KpbetTestBalk {
    Balk() : KpbetTestBalk(0.05) {}
};

struct Verificatie : ::testing::Test {
    void SetUp() override { KPBET_SetNorm(NORM_EC_NL); }
    void TearDown() override { BetonVerificatie_Wis(); }
};

TEST_F(Verificatie, MaterialenEnOpzoeken)
{
    Balk b;
    BetonVerificatie_ZetDoorsnede("S1+2625xyz", b.drsn);
    BetonVerificatie* v = BetonVerificatie_Get();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->positie, "S1+2625xy");  // at most 9 characters
    ASSERT_EQ(v->materialen.size(), 2u);   // one concrete, one steel (the bars share their grade)
    EXPECT_EQ(v->materialen[0].naam, "C30/37");
    EXPECT_EQ(v->materialen[1].naam, "B500B");
    const VerificatieMateriaal& beton = v->materialen[0];
    const auto vol = VerificatieSpanning(beton, 0.0035);
    ASSERT_TRUE(vol.has_value());  // the end of the diagram
    const double fcd = std::fabs(*vol);
    EXPECT_GT(fcd, 15.0);
    EXPECT_FALSE(VerificatieSpanning(beton, 0.0036).has_value());
    const auto half = VerificatieSpanning(beton, -0.001);
    ASSERT_TRUE(half.has_value());
    EXPECT_NEAR(std::fabs(*half), 0.75 * fcd, 1e-9 * fcd);
    const auto terug = VerificatieRek(beton, -0.75 * fcd);
    ASSERT_TRUE(terug.has_value());
    EXPECT_NEAR(*terug, -0.001, 1e-9);
    const VerificatieMateriaal& staal = v->materialen[1];
    const auto rek = VerificatieRek(staal, 200.0);
    ASSERT_TRUE(rek.has_value());
    EXPECT_NEAR(*rek, 0.001, 1e-9);
    EXPECT_NEAR(*VerificatieSpanning(staal, 0.001), 200.0, 1e-9);
    EXPECT_EQ(VerificatieRek(staal, 0.0005), 0.0);
}

TEST_F(Verificatie, MnkEnRekvlak)
{
    Balk b;
    BetonVerificatie_ZetDoorsnede("S1+2625", b.drsn);
    BetonVerificatie& v = *BetonVerificatie_Get();
    ASSERT_TRUE(BetonVerificatie_BerekenMnk(v, 0));
    ASSERT_TRUE(v.mnkGeldig[1]);
    const KpbetMnkDiagram& d = v.mnk[1];
    // Uncracked (the cracking moment, point 1): the neutral axis at the centroid.
    const auto mcr = VerificatieRekkenBijPunt(v, d, 1);
    ASSERT_TRUE(mcr.has_value());
    EXPECT_NEAR(mcr->e0 + mcr->kappa * v.drsn.yc, 0.0, 1e-12);
    // Cracked: every point's strain plane carries no axial force and the point's moment.
    for (int i : {static_cast<int>(d.kappa.size()) / 2, static_cast<int>(d.kappa.size()) - 1}) {
        const auto r = VerificatieRekkenBijPunt(v, d, i);
        ASSERT_TRUE(r.has_value()) << i;
        double N = 0, M = 0;
        KPBET_Drsn_Krachten(&v.drsn, r->e0, r->kappa, &N, &M);
        EXPECT_NEAR(N, 0.0, 1.0) << i;
        EXPECT_NEAR(M, d.M[static_cast<std::size_t>(i)], 0.02 * std::fabs(d.M[static_cast<std::size_t>(i)])) << i;
        EXPECT_EQ(r->y.size(), 60u);
        EXPECT_EQ(r->sigmaStaaf.size(), 6u);
    }
    // At the resisting moment the bottom bars have yielded: f_yd = 500 / 1.15.
    const auto laatste = VerificatieRekkenBijPunt(v, d, static_cast<int>(d.kappa.size()) - 1);
    ASSERT_TRUE(laatste.has_value());
    EXPECT_NEAR(std::fabs(laatste->sigmaStaaf[0]), 500.0 / 1.15, 0.5);
    EXPECT_FALSE(VerificatieRekkenBijPunt(v, d, -1).has_value());
    EXPECT_FALSE(VerificatieRekkenBijPunt(v, d, static_cast<int>(d.kappa.size())).has_value());
}

}  // namespace
