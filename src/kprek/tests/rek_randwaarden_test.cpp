// The bedded beam's coefficients from its boundary values (the kernel's reference lines) and the load
// polynomial of a simply supported bar of length 5 under a uniform load of 10.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "rek_randwaarden.h"

TEST(RekRandwaarden, CoefficientsFromBoundaryValues)
{
    // EI 1e7, k 20000, q1 4, q2 5, length 6; the boundary values set one after another.
    const char* const lines[5] = {
        "i= 0 C[]=   0.0000e+00   0.0000e+00   0.0000e+00   0.0000e+00   2.0000e-04   2.7864e-05   1.0000e+07  -2.0000e+04",
        "i= 1 C[]=   0.0000e+00   0.0000e+00   0.0000e+00   7.4767e-06   2.0000e-04   2.7864e-05   1.0000e+07  -2.0000e+04",
        "i= 2 C[]=   0.0000e+00   0.0000e+00   2.2361e-06   7.4767e-06   2.0000e-04   2.7864e-05   1.0000e+07  -2.0000e+04",
        "i= 3 C[]=   0.0000e+00   3.3437e+00   2.2361e-06   7.4767e-06   2.0000e-04   2.7864e-05   1.0000e+07  -2.0000e+04",
        "i= 4 C[]=   1.0000e+00   3.3437e+00   2.2361e-06   7.4767e-06   2.0000e-04   2.7864e-05   1.0000e+07  -2.0000e+04"};
    double b[4] = {0, 0, 0, 0};
    const double load[6] = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i <= 4; ++i) {
        if (i > 0) b[i - 1] = 1.0;
        kprek::RekBeddingCoefficienten c;
        kprek::RekBepaalBeddingCoefficienten(b, 1e7, 20000, load, &c);
        char line[300];
        std::snprintf(line, sizeof line, "i=%2d C[]= %12.4e %12.4e %12.4e %12.4e %12.4e %12.4e %12.4e %12.4e", i, c.a[0],
                      c.a[1], c.a[2], c.a[3], c.a[4], c.a[5], c.EI, c.k);
        EXPECT_EQ(std::string(line), lines[i]);
    }
}

TEST(RekRandwaarden, LoadPolynomialOfASimplySupportedBar)
{
    // -10 per unit length, start shear 25, start rotation times EI -52.0833: at x = 5 the shear -25,
    // the moment 0, the rotation times EI +52.0833 and the deflection 0.
    const double p[9] = {0, -10, 25, 0, -52.0833333333, 0, 15039.996337146, 0, 0};
    const double expected[4] = {-25, 0, 52.0833333333, 0};
    for (int n = 1; n <= 4; ++n) {
        double v = 1.0;
        EXPECT_EQ(kprek::RekBelastingPolynoom(p, 3, 5.0, &v, n, 1.0), n + 2);
        EXPECT_NEAR(v, expected[n - 1], 1e-8) << n;
    }
    double v = 1.0;
    kprek::RekBelastingPolynoom(p, 3, 5.0, &v, 1, 0.0);
    EXPECT_EQ(v, 0.0);
}
