// The deflection of a span with cracked stiffness, as the concrete report works it out (the curvature of each
// point integrated twice between the supports), against the analysis kernel's stretch chain of the same beam: a
// chain of stretches, each with the secant stiffness M / kappa of the cracked section at its middle, solved as a
// beam and its largest deflection taken relative to the chord. Both give the same deflection.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "rek_keten.h"
#include "ruzer1_doorbuiging.h"

using namespace ruzer1;

namespace {

// A simply supported span of 6 m under 10 kN/m: M(x) = -q x (L - x) / 2 [Nmm] (sagging negative), peak
// -45 kNm at mid-span. The section 300 x 500 of C30/37 (E_cm 33000, f_ctm 2.9), 1000 mm2 at d = 450.
constexpr double kL = 6000.0, kQ = 10.0;
double Moment(double x) { return -kQ * x * (kL - x) / 2.0; }
StijfheidDoorsnede Doorsnede() {
    StijfheidDoorsnede s;
    s.b = 300;
    s.h = 500;
    s.As = 1000;
    s.d = 450;
    s.Ecm = 33000;
    s.fctm = 2.9;
    return s;
}

}  // namespace

TEST(DoorbuigingGescheurd, GelijkAanDeStukkenketenVanDeKern) {
    // Hand values: M_cr = 2.9 x 300 x 500^2 / 6 = 36.25 kNm < 45 kNm, so the middle part is cracked;
    // uncracked 5 q L^4 / (384 E I) = 5 x 10 x 6000^4 / (384 x 33000 x 3.125e9) = 1.636 mm.
    DoorbuigingVeld veld;
    veld.start = 0;
    veld.eind = kL;
    VulDoorbuigingVeld(
        Moment, [](double) { return 0.0; },
        [](double, double) {
            DoorsnedeMetWapening dw;
            dw.doorsnede = Doorsnede();
            return dw;
        },
        veld);
    EXPECT_NEAR(std::fabs(veld.wOngescheurd), 1.636, 0.002);
    ASSERT_GT(std::fabs(veld.w), std::fabs(veld.wOngescheurd));  // cracking softens the span

    // The kernel's chain: 300 stretches, each with the secant stiffness of the cracked section at its middle.
    kprek::RekBarStretchModel keten;
    keten.L = kL;
    constexpr int n = 300;
    for (int i = 0; i <= n; ++i) {
        kprek::RekStretch s;
        s.pos = kL * i / n;
        const double midden = kL * (i + 0.5) / n;
        const StijfheidPunt p = BepaalGescheurdeStijfheid(Doorsnede(), Moment(midden), 33000, 1.0);
        s.EI = p.EIeff;
        s.EA = 33000.0 * 300 * 500;
        if (i < n) s.qs[2] = -kQ;  // downward
        keten.stukken.push_back(s);
    }
    keten.beginVeer = {1e15, 1e15, 0};
    keten.eindVeer = {0, 1e15, 0};
    kprek::RekContext ctx;
    ASSERT_EQ(kprek::RekStretchChainSolve(ctx, keten, 1, kprek::TWEEDE_ORDE_GEEN), kprek::REK_OK);
    // The report's deflection is downward positive, the kernel's upward: the same magnitude at mid-span.
    std::printf("cracked deflection: report %.4f mm, kernel chain %.4f mm (uncracked %.4f mm)\n", std::fabs(veld.w),
                std::fabs(keten.maxDoorbuiging), std::fabs(veld.wOngescheurd));
    EXPECT_NEAR(std::fabs(keten.maxDoorbuiging), std::fabs(veld.w), 0.002 * std::fabs(veld.w));
    EXPECT_NEAR(veld.xw, kL / 2, kL / 100);
}
