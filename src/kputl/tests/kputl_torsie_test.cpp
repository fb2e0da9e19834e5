// Tests of the numerical St Venant torsion constant of outlines, open and with closed cells.
#include "kputl_torsie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Veelhoek = std::vector<std::pair<double, double>>;
Veelhoek R(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Bredt over the centre lines of a box b x h with wall t, plus the walls' own s t^3 / 3:
// I_t = 4 A_m^2 / (perimeter_m / t) + perimeter_m t^3 / 3.
double Koker(double b, double h, double t)
{
    const double bm = b - t, hm = h - t, am = bm * hm, um = 2 * (bm + hm);
    return 4 * am * am / (um / t) + um * t * t * t / 3;
}

TEST(KputlTorsie, OutlinesAgainstTheirKnownValues)
{
    struct Geval {
        const char* wat;
        std::vector<Veelhoek> buiten, gaten;
        double it, tol;  // expected value and relative tolerance
    };
    const std::vector<Geval> gevallen = {
        // St Venant series: square 0.140577 a^4, rectangle 300 x 500 2.816262e9 mm4.
        {"square", {R(0, 0, 100, 100)}, {}, 0.140577e8, 2e-3},
        {"rectangle", {R(0, 0, 300, 500)}, {}, 2.816262e9, 2e-3},
        // A thin box 1000 x 600, walls 10: 4.3197e9 mm4, as a hole and as four plates.
        {"thin box with a hole", {R(0, 0, 1000, 600)}, {R(10, 10, 990, 590)}, Koker(1000, 600, 10), 1e-2},
        {"thin box of four plates",
         {R(0, 0, 1000, 10), R(0, 590, 1000, 600), R(0, 10, 10, 590), R(990, 10, 1000, 590)}, {}, Koker(1000, 600, 10), 1e-2},
        {"nothing", {}, {}, 0, 0},
        {"a hole only", {}, {R(0, 0, 1, 1)}, 0, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        EXPECT_NEAR(TorsieConstanteNumeriek(g.buiten, g.gaten), g.it, g.tol * g.it + 1e-9);
    }
}

TEST(KputlTorsie, ClosedCellsAreFoundByThemselves)
{
    EXPECT_EQ(AantalGeslotenCellen({R(0, 0, 600, 100), R(200, -400, 400, 0)}, {}), 0);  // a T
    EXPECT_EQ(AantalGeslotenCellen({R(0, 0, 1000, 600)}, {R(10, 10, 990, 590)}), 1);
    // Two cells: a middle web splits the box.
    EXPECT_EQ(AantalGeslotenCellen({R(0, 0, 1000, 600)}, {R(10, 10, 490, 590), R(510, 10, 990, 590)}), 2);
    // A box open on one side by a slit of 20 mm is an open section: far less stiff than the closed box.
    const double open = TorsieConstanteNumeriek({R(0, 0, 1000, 10), R(0, 590, 1000, 600), R(0, 10, 10, 590), R(990, 10, 1000, 290),
                                                 R(990, 310, 1000, 590)},
                                                {});
    EXPECT_LT(open, 0.01 * Koker(1000, 600, 10));
}

}  // namespace
