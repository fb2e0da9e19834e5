// Tests of the closed outlines read from one layer of a DXF file.
#include "dazar_dxfomtrek.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::string G(int code, const std::string& waarde) { return std::to_string(code) + "\n" + waarde + "\n"; }
std::string Entiteiten(const std::string& inhoud)
{
    return G(0, "SECTION") + G(2, "HEADER") + G(9, "$ACADVER") + G(1, "AC1015") + G(0, "ENDSEC") + G(0, "SECTION") +
           G(2, "ENTITIES") + inhoud + G(0, "ENDSEC") + G(0, "EOF");
}
std::string Lijn(const std::string& laag, double x1, double y1, double x2, double y2, double z = 0)
{
    auto n = [](double v) { return kpg_DxfGetalTekst(v); };
    return G(0, "LINE") + G(8, laag) + G(10, n(x1)) + G(20, n(y1)) + G(30, n(z)) + G(11, n(x2)) + G(21, n(y2)) + G(31, n(z));
}
// An LWPOLYLINE through (x, y, bulge) vertices.
std::string LwPolylijn(const std::string& laag, const std::vector<std::vector<double>>& v, bool gesloten)
{
    std::string s = G(0, "LWPOLYLINE") + G(8, laag) + G(90, std::to_string(v.size())) + G(70, gesloten ? "1" : "0");
    for (const auto& p : v) {
        s += G(10, kpg_DxfGetalTekst(p[0])) + G(20, kpg_DxfGetalTekst(p[1]));
        if (p.size() > 2) s += G(42, kpg_DxfGetalTekst(p[2]));
    }
    return s;
}
// An R12 POLYLINE with its VERTEX entities and SEQEND.
std::string Polylijn(const std::string& laag, const std::vector<std::vector<double>>& v, int vlag)
{
    std::string s = G(0, "POLYLINE") + G(8, laag) + G(66, "1") + G(10, "0") + G(20, "0") + G(30, "0") + G(70, std::to_string(vlag));
    for (const auto& p : v) s += G(0, "VERTEX") + G(8, laag) + G(10, kpg_DxfGetalTekst(p[0])) + G(20, kpg_DxfGetalTekst(p[1]));
    return s + G(0, "SEQEND") + G(8, laag);
}

double Oppervlak(const DxfOmtrek& o)
{
    double a = 0;
    for (size_t i = 0; i < o.punten.size(); ++i) {
        const auto& p = o.punten[i];
        const auto& q = o.punten[(i + 1) % o.punten.size()];
        a += (p.first * q.second - q.first * p.second) / 2;
    }
    return std::fabs(a);
}

struct Geval {
    const char* wat;
    std::string inhoud;
    int aantal;
    std::vector<double> oppervlakken;  // of the outlines in order
    int open, overgeslagen;
};

TEST(DazarDxfOmtrek, OutlinesOfALayer)
{
    const std::vector<std::vector<double>> rechthoek = {{0, 0}, {300, 0}, {300, 500}, {0, 500}};
    const std::vector<std::vector<double>> gat = {{50, 50}, {250, 50}, {250, 450}, {50, 450}};
    // A circle of radius 50 as two half arcs (bulge 1): chords of 10 degrees, 36 sides:
    // A = 36/2 r^2 sin(10 deg) = 7814.7 mm2.
    const double cirkel = 18 * 2500 * std::sin(3.14159265358979 / 18);
    const std::vector<Geval> gevallen = {
        {"R12 polyline with a hole, a line elsewhere", Polylijn("P", rechthoek, 1) + LwPolylijn("p", gat, true) + Lijn("X", 0, 0, 9, 9),
         2, {150000, 80000}, 0, 0},
        {"polyline ending on its first point", LwPolylijn("P", {{0, 0}, {300, 0}, {300, 500}, {0, 500}, {0, 0}}, false), 1, {150000}, 0, 0},
        {"arcs from bulges", LwPolylijn("P", {{-50, 0, 1}, {50, 0, 1}}, true), 1, {cirkel}, 0, 0},
        {"lines in any order and direction", Lijn("P", 300, 500, 300, 0) + Lijn("P", 0, 0, 300, 0) + Lijn("P", 0, 500, 300, 500) +
                                                 Lijn("P", 0, 500, 0, 0.0004),
         1, {150000}, 0, 0},
        {"an open chain and a line out of the plane", Lijn("P", 0, 0, 100, 0) + Lijn("P", 100, 0, 100, 100) + Lijn("P", 0, 0, 5, 5, 5), 0, {}, 1, 1},
        {"3D polyline", Polylijn("P", rechthoek, 1 | 8), 0, {}, 0, 1},
        {"empty layer", Lijn("X", 0, 0, 1, 1), 0, {}, 0, 0},
        {"coordinate that is no number", G(0, "LINE") + G(8, "P") + G(10, "xyz") + G(20, "0") + G(11, "1") + G(21, "1"), 0, {}, 0, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        DxfDocument doc;
        ASSERT_EQ(kpg_Dxfin_OpenTekst(&doc, Entiteiten(g.inhoud)), 1);
        std::vector<DxfOmtrek> o;
        DxfOmtrekInfo info;
        ASSERT_EQ(kpg_Dxfin_Omtrekken(&doc, "P", &o, &info), g.aantal);
        ASSERT_EQ(o.size(), g.oppervlakken.size());
        for (size_t i = 0; i < o.size(); ++i) EXPECT_NEAR(Oppervlak(o[i]), g.oppervlakken[i], 1e-3 * g.oppervlakken[i]);
        EXPECT_EQ(info.open, g.open);
        EXPECT_EQ(info.overgeslagen, g.overgeslagen);
    }
}

TEST(DazarDxfOmtrek, LayersAndLimits)
{
    DxfDocument doc;
    const std::string blok = G(0, "SECTION") + G(2, "BLOCKS") + G(0, "BLOCK") + G(8, "0") + Lijn("IN_BLOK", 0, 0, 1, 1) +
                             G(0, "ENDBLK") + G(0, "ENDSEC");
    std::string tekst = blok + Entiteiten(Lijn("Balken", 0, 0, 1, 1) + G(0, "TEXT") + G(8, "Teksten") +
                                          LwPolylijn("profiel", {{0, 0}, {1, 0}, {1, 1}}, true) + Lijn("BALKEN", 2, 2, 3, 3));
    ASSERT_EQ(kpg_Dxfin_OpenTekst(&doc, tekst), 1);
    std::vector<std::string> lagen;
    ASSERT_EQ(kpg_Dxfin_Lagen(&doc, &lagen), 2);
    EXPECT_EQ(lagen[0], "Balken");
    EXPECT_EQ(lagen[1], "profiel");
    // More vertices than an outline may have: refused as a whole.
    std::vector<std::vector<double>> veel;
    for (size_t i = 0; i <= kDxfMaxOmtrekPunten; ++i) veel.push_back({std::cos(i * 1e-4) * 1000, std::sin(i * 1e-4) * 1000});
    ASSERT_EQ(kpg_Dxfin_OpenTekst(&doc, Entiteiten(LwPolylijn("P", veel, true))), 1);
    std::vector<DxfOmtrek> o;
    EXPECT_EQ(kpg_Dxfin_Omtrekken(&doc, "P", &o, nullptr), 0);
    EXPECT_TRUE(o.empty());
}

}  // namespace
