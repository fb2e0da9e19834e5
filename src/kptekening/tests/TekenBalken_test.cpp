// Beam outlines: closed contours without lines through the junctions and without an edge inside another
// beam, on an L corner, a T, an X and an oblique junction; duplicates, short beams and fitting lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "KpRoosterBouwer.h"
#include "Tekening.h"

using kprekdrvtest::Rooster;

namespace {

using Seg = std::array<double, 4>;

struct Balkje {
    double x1, y1, x2, y2;
};

class Contouren : public ::testing::Test {
protected:
    void TearDown() override { g_Model.VrijAlles(); }
    std::vector<Seg> Maak(const std::vector<Balkje>& balken, double breedte2 = 0)
    {
        Rooster r(g_Model);
        const int tweede = breedte2 > 0 ? r.Doorsnede(Rooster::A, Rooster::I, Rooster::It, 0.4, breedte2) : 1;
        for (size_t i = 0; i < balken.size(); ++i) {
            const int b = r.Balk(balken[i].x1, balken[i].y1, balken[i].x2, balken[i].y2);
            if (i == 1)
                GetBalk(g_Model, b)->rec.DefaultSectionID = static_cast<int16_t>(tweede);
        }
        std::vector<BalkContour> c = BalkContouren_Maak(g_Model, 1000);
        BalkContouren_Verleng(c);
        BalkContouren_Splits(c);
        BalkContouren_Knopen(c);
        return c.empty() ? std::vector<Seg>{} : BalkContouren_Omtrek(c);
    }
};

std::pair<long long, long long> Sleutel(double x, double y) { return {std::llround(x * 100), std::llround(y * 100)}; }

// Every end point is shared by exactly two segments, and the segments form `delen` closed chains.
void ControleerGesloten(const std::vector<Seg>& s, int delen)
{
    std::map<std::pair<long long, long long>, std::vector<size_t>> eind;
    for (size_t i = 0; i < s.size(); ++i) {
        eind[Sleutel(s[i][0], s[i][1])].push_back(i);
        eind[Sleutel(s[i][2], s[i][3])].push_back(i);
    }
    for (const auto& [p, l] : eind)
        EXPECT_EQ(l.size(), 2u) << "open at " << p.first / 100.0 << ", " << p.second / 100.0;
    std::vector<int> groep(s.size(), -1);
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (groep[i] >= 0)
            continue;
        std::vector<size_t> stapel{i};
        groep[i] = n;
        while (!stapel.empty()) {
            const size_t k = stapel.back();
            stapel.pop_back();
            for (auto key : {Sleutel(s[k][0], s[k][1]), Sleutel(s[k][2], s[k][3])})
                for (size_t j : eind[key])
                    if (groep[j] < 0) {
                        groep[j] = n;
                        stapel.push_back(j);
                    }
        }
        ++n;
    }
    EXPECT_EQ(n, delen);
}

// No point of an edge lies inside a beam (more than 0.5 mm within its rectangle).
void ControleerNietBinnen(const std::vector<Seg>& s, const std::vector<Balkje>& balken, const std::vector<double>& halfB)
{
    for (const Seg& g : s)
        for (int k = 0; k <= 20; ++k) {
            const double x = g[0] + (g[2] - g[0]) * k / 20.0, y = g[1] + (g[3] - g[1]) * k / 20.0;
            for (size_t b = 0; b < balken.size(); ++b) {
                const Balkje& q = balken[b];
                const double L = std::hypot(q.x2 - q.x1, q.y2 - q.y1) * 1000;
                const double ux = (q.x2 - q.x1) * 1000 / L, uy = (q.y2 - q.y1) * 1000 / L;
                const double a = (x - q.x1 * 1000) * ux + (y - q.y1 * 1000) * uy;
                const double d = -(x - q.x1 * 1000) * uy + (y - q.y1 * 1000) * ux;
                EXPECT_FALSE(a > 0.5 && a < L - 0.5 && std::fabs(d) < halfB[b] - 0.5)
                    << "edge point " << x << ", " << y << " inside beam " << b;
            }
        }
}

TEST_F(Contouren, JunctionsGiveClosedContoursWithNoEdgeInsideABeam)
{
    const struct {
        const char* naam;
        std::vector<Balkje> balken;
        double breedte2;
        size_t segmenten;  // edges and closing segments (the far edge of a T counts twice)
    } gevallen[] = {
        {"L corner", {{0, 0, 5, 0}, {5, 0, 5, 4}}, 0, 6},
        {"T", {{0, 0, 6, 0}, {3, 0, 3, 4}}, 0, 9},
        {"T of a wider stem", {{0, 0, 6, 0}, {3, 0, 3, 4}}, 0.3, 9},
        {"X", {{0, 0, 6, 0}, {3, -3, 3, 3}}, 0, 12},
        {"oblique", {{0, 0, 6, 0}, {3, 0, 5, 3}}, 0, 9},
        {"straight on, wider", {{0, 0, 3, 0}, {3, 0, 6, 0}}, 0.3, 8},
        {"crossing away from the ends", {{0, 0, 6, 0}, {2, -1, 4, 3}}, 0, 12},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::vector<Seg> s = Maak(g.balken, g.breedte2);
        ControleerGesloten(s, 1);
        std::vector<double> halfB{90, g.breedte2 > 0 ? g.breedte2 * 500 : 90};
        ControleerNietBinnen(s, g.balken, halfB);
        if (g.segmenten)
            EXPECT_EQ(s.size(), g.segmenten);
        g_Model.VrijAlles();
    }
}

TEST_F(Contouren, TheLCornerHasNoLineAcrossTheJunction)
{
    const std::vector<Seg> s = Maak({{0, 0, 5, 0}, {5, 0, 5, 4}});
    std::set<std::pair<long long, long long>> hoeken;
    for (const Seg& g : s) {
        hoeken.insert(Sleutel(g[0], g[1]));
        hoeken.insert(Sleutel(g[2], g[3]));
    }
    // Outer corner at (5090, -90), inner corner at (4910, 90); nothing at the axes' junction.
    EXPECT_TRUE(hoeken.count(Sleutel(5090, -90)));
    EXPECT_TRUE(hoeken.count(Sleutel(4910, 90)));
    EXPECT_FALSE(hoeken.count(Sleutel(5000, 0)));
    EXPECT_EQ(hoeken.size(), 6u);
}

TEST_F(Contouren, DuplicatesShortBeamsAndFittingLengths)
{
    const std::vector<Seg> een = Maak({{0, 0, 5, 0}});
    g_Model.VrijAlles();
    EXPECT_EQ(Maak({{0, 0, 5, 0}, {5, 0, 0, 0}}), een);  // a beam entered twice (either way round)
    g_Model.VrijAlles();
    EXPECT_TRUE(Maak({{0, 0, 0.009, 0}}).empty());  // shorter than 10 mm
    g_Model.VrijAlles();
    Rooster r(g_Model);
    const int b = r.Balk(0, 0, 5, 0);
    GetBalk(g_Model, b)->rec.FitSizeStart = 0.2f;
    const std::vector<BalkContour> c = BalkContouren_Maak(g_Model, 1000);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0].x1, -200, 1e-3);
    EXPECT_NEAR(c[0].x2, 5000, 1e-3);
    EXPECT_NEAR(c[0].links, 90, 1e-3);
}

}  // namespace
