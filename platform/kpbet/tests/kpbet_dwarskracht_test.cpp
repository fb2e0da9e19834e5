// Members with shear reinforcement (6.2.3(3), (4)) and the interface inputs of 6.2.5: the two-span hand case
// (b_w 300, z = 0.9 x 552 = 496.8, C30/37, 8 mm stirrups of two legs at 300, f_ywd 434.8, cot theta 2.5):
// V_Rd,s = 0.3351 x 496.8 x 434.8 x 2.5 = 181.0 kN, V_Rd,max = 300 x 496.8 x 0.528 x 20 / 2.9 = 542.7 kN.
#include <gtest/gtest.h>

#include <cmath>

#include "kpbet_en2_6.h"

TEST(Dwarskracht623, HandGeval) {
    KpbetDwk623 r;
    const double Asw_s = 2.0 * 50.265 / 300.0;
    ASSERT_EQ(EN2_P11_NA_6_2_3_h4(300, 496.8, 30, 20, Asw_s, 500 / 1.15, 2.5, 0.0, &r), 1);
    EXPECT_NEAR(r.VRd_s / 1e3, 181.0, 0.2);
    EXPECT_NEAR(r.VRd_max / 1e3, 542.7, 0.2);
    EXPECT_NEAR(r.nu1, 0.528, 1e-9);
    EXPECT_EQ(r.alpha_cw, 1.0);
    // the strut angle is held within 1 .. 2.5: cot theta 3 counts as 2.5, 0.5 as 1
    ASSERT_EQ(EN2_P11_NA_6_2_3_h4(300, 496.8, 30, 20, Asw_s, 500 / 1.15, 3.0, 0.0, &r), 1);
    EXPECT_EQ(r.cotTheta, 2.5);
    ASSERT_EQ(EN2_P11_NA_6_2_3_h4(300, 496.8, 30, 20, Asw_s, 500 / 1.15, 0.5, 0.0, &r), 1);
    EXPECT_EQ(r.cotTheta, 1.0);
    EXPECT_NEAR(r.VRd_max / 1e3, 300 * 496.8 * 0.528 * 20 / 2.0 / 1e3, 1e-6);
    // prestress raises alpha_cw (6.11)
    ASSERT_EQ(EN2_P11_NA_6_2_3_h4(300, 496.8, 30, 20, Asw_s, 500 / 1.15, 2.5, 4.0, &r), 1);
    EXPECT_NEAR(r.alpha_cw, 1.2, 1e-12);
    EXPECT_EQ(EN2_P11_NA_6_2_3_h4(0, 496.8, 30, 20, Asw_s, 434.8, 2.5, 0.0, &r), 0);
    EXPECT_EQ(EN2_P11_NA_6_2_3_h4(300, NAN, 30, 20, Asw_s, 434.8, 2.5, 0.0, &r), 0);
    EXPECT_EQ(r.VRd_max, 0.0);
}

TEST(Aansluitvlak, Gegevens) {
    KpbetAansluitvlakData a;
    ASSERT_EQ(EN2_P11_NA_NL_6_1_h10_data(kpbet::AANSLUIT_RUW, 30, 20, 1.0, 0.8, 300, &a), 1);
    EXPECT_EQ(a.c, 0.4);
    EXPECT_EQ(a.mu, 0.7);
    EXPECT_NEAR(a.nu, 0.528, 1e-12);
    EXPECT_EQ(a.sigma_n, 1.0);
    EXPECT_EQ(a.beta, 0.8);
    EXPECT_EQ(a.bi, 300);
    // sigma_n at most 0.6 f_cd; tension across the interface drops c
    ASSERT_EQ(EN2_P11_NA_NL_6_1_h10_data(kpbet::AANSLUIT_GLAD, 30, 20, 50.0, 1.0, 300, &a), 1);
    EXPECT_EQ(a.sigma_n, 12.0);
    ASSERT_EQ(EN2_P11_NA_NL_6_1_h10_data(kpbet::AANSLUIT_VERTAND, 30, 20, -0.5, 1.0, 300, &a), 1);
    EXPECT_EQ(a.c, 0.0);
    EXPECT_EQ(a.mu, 0.9);
    EXPECT_EQ(EN2_P11_NA_NL_6_1_h10_data(7, 30, 20, 0, 1, 300, &a), 0);
    EXPECT_EQ(a.soort, 7);
}
