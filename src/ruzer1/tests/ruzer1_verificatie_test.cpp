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
#include "ruzer1_verificatie.h"

using namespace ruzer1;
using namespace kpbet;

namespace {

// 300 x 500, C30/37, 4 x 16 B500B at the bottom, 2 x 8 at the top.
struct Balk {
    KpbetDoorsnede drsn;
    KpbetBeton* beton = nullptr;
    KpbetBetonStaal* staal = nullptr;
    static constexpr double h = 500, b = 300, c = 30, phi = 16;
    Balk()
    {
        KPBET_Init_Drsn(&drsn, 0, 28);
        ContourPunt* contour = nullptr;
        int32_t aantal = 0;
        EXPECT_EQ(CreateContour(0, h, b, 0, 0, 0, 0, 0, 0, 0, 0, &contour, &aantal), 1);
        EXPECT_EQ(KPBET_Create_Beton(30, 3, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 2.0, h, 1, &beton), 1);
        EXPECT_EQ(KPBET_Create_BetonStaal(STAAL_B500B, 500.0, 0.05, 0, 0, 0, &staal, 0), 1);
        KpbetOppervlak opp;
        opp.beton = beton;
        opp.aantal = aantal;
        opp.contour = contour;
        EXPECT_EQ(KPBET_Set_Drsn_Oppervlak(&drsn, 0, 1, &opp), 1);
        FreeContour(contour);
        EXPECT_EQ(KPBET_Bepaal_Drsn_Grootheden(&drsn, DRSN_ALLES, 2, 0, 0), 1);
        const double yB = -h + c + phi / 2, yT = -c - 4;
        EXPECT_EQ(KPBET_Set_Drsn_Pos_LangsWapening(&drsn, yT, yB), 1);
        std::vector<KpbetLangsWap> staven(6);
        for (int i = 0; i < 4; ++i)
            KPBET_SetLangsWapItem(&staven[i], -c - phi / 2 - i * (b - 2 * c - phi) / 3, yB, phi, 1, 2, staal, 1.0, 1.0,
                                  i == 0 || i == 3, 0, 0, 0, 0.0, 0.0, 0);
        for (int i = 0; i < 2; ++i)
            KPBET_SetLangsWapItem(&staven[4 + i], -c - 4 - i * (b - 2 * c - 8), yT, 8, 1, 2, staal, 1.0, 1.0, 1, 0, 0,
                                  0, 0.0, 0.0, 0);
        EXPECT_EQ(KPBET_Set_Drsn_LangsWapening(&drsn, 6, staven.data(), 0), 1);
    }
    ~Balk()
    {
        KPBET_Delete_Materiaal(&beton);
        KPBET_Delete_Materiaal(&staal);
    }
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
