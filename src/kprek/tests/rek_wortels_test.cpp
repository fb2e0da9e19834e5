// Real roots of polynomials in an interval: closed forms to degree 3, bracketed beyond.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "rek_wortels.h"

using kprek::RekReeleWortels;

namespace {

// The coefficients (lowest power first) of c (x - r1)(x - r2)...
std::vector<double> UitWortels(double c, const std::vector<double>& r) {
    std::vector<double> a{c};
    for (double w : r) {
        std::vector<double> b(a.size() + 1, 0.0);
        for (std::size_t k = 0; k < a.size(); ++k) {
            b[k + 1] += a[k];
            b[k] -= w * a[k];
        }
        a = b;
    }
    return a;
}

}  // namespace

// Known roots, simple, close together, at the interval's ends and outside it, of every degree; a double root of a
// quadratic is found where the polynomial is 0 exactly at the root of its derivative, not where rounding leaves
// it just above 0 (no sign change).
TEST(RekReeleWortels, FindsTheRootsInsideTheInterval) {
    struct Geval {
        const char* naam;
        double c;
        std::vector<double> wortels;
        double lo, hi;
        std::vector<double> verwacht;
        double tol = 1e-12;  // of the interval's size
    };
    const Geval gevallen[] = {
        {"linear", 2, {0.7}, 0, 1, {0.7}},
        {"linear outside", 2, {1.7}, 0, 1, {}},
        {"quadratic", -3, {0.25, 0.75}, 0, 1, {0.25, 0.75}},
        {"quadratic, one inside", 1e-3, {-2, 0.5}, 0, 1, {0.5}},
        {"quadratic, double root", 1, {0.5, 0.5}, 0, 1, {0.5}},
        {"quadratic, no real root", 1, {}, 0, 1, {}},  // x^2 - x + 0.3 below
        // Roots 1e-7 apart move by some 1e-9 with the rounding of the coefficients made from them.
        {"quadratic, close roots", 1, {0.5, 0.5 + 1e-7}, 0, 1, {0.5, 0.5 + 1e-7}, 2e-9},
        {"quadratic, root at the end", 1, {0.0, 0.5}, 0, 1, {0.5}},
        {"cubic", 1, {0.1, 0.4, 0.9}, 0, 1, {0.1, 0.4, 0.9}},
        {"cubic, one real root", 1, {0.3}, 0, 1, {0.3}},  // times (x^2 + 1) below
        {"cubic, wide", 5e-4, {-30, 2.5, 36}, 0, 35, {2.5}},
        {"cubic, triple root", 1, {0.5, 0.5, 0.5}, 0, 1, {0.5}},
        {"quartic", 1, {0.1, 0.2, 0.6, 0.95}, 0, 1, {0.1, 0.2, 0.6, 0.95}},
        {"quintic", -7, {-1, 0.05, 0.5, 0.51, 2}, 0, 1, {0.05, 0.5, 0.51}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::vector<double> a = UitWortels(g.c, g.wortels);
        if (std::string(g.naam) == "cubic, one real root") a = {-0.3, 1, -0.3, 1};  // (x - 0.3)(x^2 + 1)
        if (std::string(g.naam) == "quadratic, no real root") a = {0.3, -1, 1};
        double uit[5];
        const int n = RekReeleWortels(a.data(), static_cast<int>(a.size()) - 1, g.lo, g.hi, uit);
        ASSERT_EQ(n, static_cast<int>(g.verwacht.size()));
        for (int i = 0; i < n; ++i) EXPECT_NEAR(uit[i], g.verwacht[static_cast<std::size_t>(i)], g.tol * std::max(1.0, g.hi));
    }
}

// Random polynomials of degree 1 to 5 with their roots spread over the interval: every root found once, in order,
// near the root it was made with (its coefficients hold rounding), and a root of the polynomial to rounding: |p|
// there (in extended precision) within a few units of the last place of its terms; leading coefficients far
// smaller than the others (a cubic that is nearly a quadratic) included.
TEST(RekReeleWortels, RandomPolynomialsOfEveryDegree) {
    std::mt19937_64 r(11);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        const int g = 1 + i % 5;
        std::vector<double> w;
        for (int k = 0; k < g; ++k) w.push_back(u(r) * 1.4 - 0.2);
        std::sort(w.begin(), w.end());
        bool apart = true;
        for (int k = 1; k < g; ++k) apart = apart && w[k] - w[k - 1] > 0.02;
        if (!apart) continue;
        const double c = std::pow(10.0, -6 + 12 * u(r)) * (u(r) < 0.5 ? -1 : 1);
        const std::vector<double> a = UitWortels(c, w);
        std::vector<double> verwacht;
        for (double x : w)
            if (x > 1e-6 && x < 1 - 1e-6) verwacht.push_back(x);
        double uit[5];
        const int n = RekReeleWortels(a.data(), g, 0, 1, uit);
        ASSERT_EQ(n, static_cast<int>(verwacht.size())) << "degree " << g << " case " << i;
        auto p = [&](long double x) {
            long double v = a[static_cast<std::size_t>(g)];
            for (int k = g - 1; k >= 0; --k) v = v * x + a[static_cast<std::size_t>(k)];
            return v;
        };
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(uit[k], verwacht[static_cast<std::size_t>(k)], 1e-8) << "degree " << g;
            long double termen = 0, xk = 1;
            for (int j = 0; j <= g; ++j, xk *= std::fabs(uit[k])) termen += std::fabs(a[static_cast<std::size_t>(j)]) * xk;
            EXPECT_LE(std::fabs(p(uit[k])), 16 * 2.2e-16L * termen) << "degree " << g << " case " << i;
        }
    }
    // A cubic whose leading term is 1e-12 of the others: the quadratic's roots inside, its own far outside.
    const std::vector<double> a = {0.125, -0.75, 1.0, 1e-12};  // (x - 0.25)(x - 0.5) + 1e-12 x^3
    double uit[3];
    ASSERT_EQ(RekReeleWortels(a.data(), 3, 0, 1, uit), 2);
    EXPECT_NEAR(uit[0], 0.25, 1e-11);
    EXPECT_NEAR(uit[1], 0.5, 1e-11);
}
