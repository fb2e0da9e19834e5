// The layout of the printed result figures: the strips of spans a beam is printed in, the spans-per-figure
// setting, the placement of the figure of all beams (upright or turned) and what the figures draw.
#include <gtest/gtest.h>

#include "KpProjectData.h"
#include "KpRapportFiguur.h"
#include "dazar_fig.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

std::vector<KpVeld> Velden(std::initializer_list<double> lengtes)
{
    std::vector<KpVeld> v;
    double x = 0;
    for (double l : lengtes) {
        v.push_back({x, l});
        x += l;
    }
    return v;
}

double Lengte(const std::vector<KpVeld>& v) { return v.empty() ? 0 : v.back().begin + v.back().lengte; }

// Texts of a drawing.
std::vector<const KpgOpdracht*> Teksten(const KpgTekening& t)
{
    std::vector<const KpgOpdracht*> uit;
    for (const KpgOpdracht& op : t.opdrachten)
        if (op.soort == KpgOpdracht::Tekst)
            uit.push_back(&op);
    return uit;
}

bool HeeftTekst(const KpgTekening& t, const std::string& s)
{
    for (const KpgOpdracht* op : Teksten(t))
        if (op->tekst == s)
            return true;
    return false;
}

}  // namespace

TEST(KpRapportFiguur, StripLengthAndStripsOfSpans)
{
    struct Geval {
        const char* wat;
        std::vector<std::vector<KpVeld>> balken;
        int perFiguur;
        double strook;
        // The strips of the first beam: first span, end span, from, to, and the title line.
        std::vector<std::tuple<int, int, double, double, std::string>> stroken;
    };
    const Geval gevallen[] = {
        {"one span of 12 m", {Velden({12})}, 3, 12.1, {{0, 1, 0, 12, ""}}},
        // e = 2 x 16 / 4 = 8, limit min(9.6, 9.2) = 9.2: strips of two spans of 8 m, strip length 8.1 m.
        {"four spans of 4 m, two per figure",
         {Velden({4, 4, 4, 4})},
         2,
         8.1,
         {{0, 2, 0, 8, "Velden: 1 t/m 2"}, {2, 4, 8, 16, "Velden: 3 t/m 4"}}},
        // e is the mean span of the whole model: 22 / 5 = 4.4, limit 5.28; no two spans fit, the 6 m span of
        // the second beam is the longest strip: 6.1 m, so the 4 m spans are printed one by one.
        {"mean span over all beams",
         {Velden({4, 4, 4, 4}), Velden({6})},
         1,
         6.1,
         {{0, 1, 0, 4, "Velden: 1 t/m 1"}, {1, 2, 4, 8, "Velden: 2 t/m 2"}, {2, 3, 8, 12, "Velden: 3 t/m 3"},
          {3, 4, 12, 16, "Velden: 4 t/m 4"}}},
        // Spans of 5, 3, 3, 5 with three per figure: e = 12, limit 13.2; 5 + 3 + 3 = 11 fits, + 5 does not.
        // Printed with 11.1: 5 + 3 + 3 = 11 stays shorter, the last span alone.
        {"unequal spans",
         {Velden({5, 3, 3, 5})},
         3,
         11.1,
         {{0, 3, 0, 11, "Velden: 1 t/m 3"}, {3, 4, 11, 16, "Velden: 4 t/m 4"}}},
    };
    for (const Geval& g : gevallen) {
        const double strook = BepaalMaxStrookLengte(g.balken, g.perFiguur);
        EXPECT_NEAR(strook, g.strook, 1e-9) << g.wat;
        const std::vector<KpStrook> s = KpBalkStroken(g.balken[0], strook, Lengte(g.balken[0]));
        ASSERT_EQ(s.size(), g.stroken.size()) << g.wat;
        for (size_t i = 0; i < s.size(); ++i) {
            const auto& [eerste, eind, van, tot, titel] = g.stroken[i];
            EXPECT_EQ(s[i].eersteVeld, eerste) << g.wat << " strip " << i;
            EXPECT_EQ(s[i].eindVeld, eind) << g.wat << " strip " << i;
            EXPECT_NEAR(s[i].van, van, 1e-9) << g.wat << " strip " << i;
            EXPECT_NEAR(s[i].tot, tot, 1e-9) << g.wat << " strip " << i;
            EXPECT_EQ(KpStrookVeldenTekst(s[i], static_cast<int>(g.balken[0].size())), titel) << g.wat;
        }
    }
    // Spans 2 to 3 of a four-span beam.
    EXPECT_EQ(KpStrookVeldenTekst({1, 3, 4, 12}, 4), "Velden: 2 t/m 3");
    // A beam without spans is one figure over its length; an end within 0.1 m of the beam's end is the end.
    const std::vector<KpStrook> leeg = KpBalkStroken({}, 5.1, 7.5);
    ASSERT_EQ(leeg.size(), 1u);
    EXPECT_DOUBLE_EQ(leeg[0].tot, 7.5);
    const std::vector<KpStrook> kort = KpBalkStroken(Velden({4, 3.95}), 4.1, 8.0);
    ASSERT_EQ(kort.size(), 2u);
    EXPECT_DOUBLE_EQ(kort[1].tot, 8.0);
}

TEST(KpRapportFiguur, SpansPerFigureBelowOneBecomesThreeAndIsStored)
{
    for (const auto& [opgeslagen, verwacht] : {std::pair{0, 3}, {-4, 3}, {1, 1}, {2, 2}, {5, 5}}) {
        std::array<uint8_t, kUitvoerBlokLengte> blok{};
        KpImgZetI32(blok.data(), kUitvInstelling + 222, opgeslagen);
        EXPECT_EQ(KpVeldenPerFiguur(blok.data()), verwacht) << opgeslagen;
        EXPECT_EQ(KpImgI32(blok.data(), kUitvInstelling + 222), opgeslagen) << "reading leaves the block alone";
        EXPECT_EQ(KpVeldenPerFiguurBewaard(blok.data()), verwacht);
        EXPECT_EQ(KpImgI32(blok.data(), kUitvInstelling + 222), verwacht) << opgeslagen;
    }
}

TEST(KpRapportFiguur, PlacementOfTheFigureOfAllBeams)
{
    // The text "1" 5 x 10: margins a = 25, b = 20 (iso: a = 21.65, b = 10).
    struct Geval {
        const char* wat;
        double H, W;
        bool iso;
        double x1, y1;  // model window from (0, 0)
        double ruimte;
        int hoek;
        double x, y, breedte, hoogte;
    };
    const Geval gevallen[] = {
        {"plan, low figure", 300, 600, false, 10, 5, 500, 0, 25 + 7, 100 + 20, 550, 260},
        {"plan, tall figure of a wide model", 800, 400, false, 20, 5, 500, 90, 7 + 400 - 25, 120, 760, 350},
        {"plan, tall figure of a deep model", 800, 400, false, 5, 20, 500, 0, 32, 120, 350, 760},
        // Iso: dx = 0.866 (20 + 2) = 19.05, dy = 0.5 (20 + 2) + 1 = 12: wide enough to turn.
        {"iso, tall figure", 800, 400, true, 20, 2, 500, 90, 7 + 400 - 21.65, 110, 780, 356.7},
        // A small model stays upright in iso: dx = 0.866 x 3 = 2.6, dy = 2.5.
        {"iso, small model", 800, 400, true, 2, 1, 500, 0, 7 + 21.65, 110, 356.7, 780},
        {"little space left", 300, 600, false, 10, 5, 20, 0, 32, 100 + 20 - 40, 550, 260},
        {"tiny figure", 40, 50, false, 10, 5, 500, 0, 32, 120, 30, 30},
    };
    for (const Geval& g : gevallen) {
        const KpOverzichtPlaatsing p = InitOverzichtFiguur(5, 10, g.H, g.W, g.iso, 0, 0, g.x1, g.y1, 7, 100, g.ruimte);
        EXPECT_EQ(p.hoek, g.hoek) << g.wat;
        EXPECT_NEAR(p.x, g.x, 1e-9) << g.wat;
        EXPECT_NEAR(p.y, g.y, 1e-9) << g.wat;
        EXPECT_NEAR(p.breedte, g.breedte, 1e-9) << g.wat;
        EXPECT_NEAR(p.hoogte, g.hoogte, 1e-9) << g.wat;
        EXPECT_DOUBLE_EQ(p.verticaal, 1.0) << g.wat;
    }
    // A degenerate model window is made valid.
    const KpOverzichtPlaatsing p = InitOverzichtFiguur(5, 10, 300, 600, false, 3, 3, 3, 3, 0, 0, 500);
    EXPECT_GT(p.x1, p.x0);
    EXPECT_GT(p.y1, p.y0);
}

// A strip shows its part of the beam at the scale of the whole beam, with its own extremes and supports.
TEST(KpRapportFiguur, StripDrawsItsPartOfTheBeam)
{
    KpFiguurInvoer in;
    in.lengte = 16;
    in.steunpunten = {0, 4, 8, 12, 16};
    in.steunpuntMomenten = {0, 0, 0, 0, 0};
    // Moments: 50 at 2 m, 20 at 12 m, zero at the supports.
    KpFiguurInvoer::Lijn& m = in.lijn[kprekdrv::KP_MOMENT];
    for (int i = 0; i <= 16; ++i) {
        m.x.push_back(i);
        m.boven.push_back(i == 2 ? 50.0 : i == 12 ? 20.0 : 0.0);
    }
    in.extremen.max[0] = {50, 2, 0};
    in.extremen.min[0] = {0, 0, 0};
    const auto heel = KpBalkResultaatFiguur(in, 80, 6);
    EXPECT_TRUE(HeeftTekst(*heel, "50.00"));
    in.van = 8;
    in.tot = 16;
    const auto strook = KpBalkResultaatFiguur(in, 80, 6);
    EXPECT_TRUE(HeeftTekst(*strook, "20.00"));
    EXPECT_FALSE(HeeftTekst(*strook, "50.00"));
    // The supports in the strip: 8, 12 and 16, each a filled triangle.
    int driehoeken = 0;
    double rechts = -1e300;
    for (const KpgOpdracht& op : strook->opdrachten) {
        driehoeken += op.soort == KpgOpdracht::Veelhoek && op.pt.size() == 3;
        if (op.soort == KpgOpdracht::Lijn && op.pen.kleur != 0)
            for (const KpgPunt& p : op.pt)
                rechts = std::max(rechts, p.x);
    }
    EXPECT_EQ(driehoeken, 3);
    EXPECT_LE(rechts, strook->breedte);
    // The same scale as the whole beam: the peak of 20 stands 0.4 of the whole beam's peak of 50 above the axis.
    auto piek = [](const KpgTekening& t) {
        double top = 1e300, as = -1e300;
        for (const KpgOpdracht& op : t.opdrachten)
            if (op.soort == KpgOpdracht::Lijn && op.pen.kleur != 0)
                for (const KpgPunt& p : op.pt) {
                    top = std::min(top, p.y);
                    as = std::max(as, p.y);
                }
        return as - top;
    };
    EXPECT_NEAR(piek(*strook) / piek(*heel), 0.4, 1e-6);
    // The clipped line ends at the strip's ends with the values there.
    const KpFiguurInvoer::Lijn k = KpFiguurKnipLijn(m, 1.5, 12.5);
    ASSERT_GE(k.x.size(), 2u);
    EXPECT_DOUBLE_EQ(k.x.front(), 1.5);
    EXPECT_DOUBLE_EQ(k.boven.front(), 25.0);
    EXPECT_DOUBLE_EQ(k.x.back(), 12.5);
    EXPECT_DOUBLE_EQ(k.boven.back(), 10.0);
}

// The figure of all beams: a long grillage on a tall figure is turned (its texts run down the page), a low
// figure stands upright; both keep inside the drawing and label the beams' extremes.
TEST(KpRapportFiguur, FigureOfAllBeamsUprightOrTurned)
{
    KpIsoInvoer in;
    in.grootheid = kprekdrv::KP_MOMENT;
    // Two beams of 20 m, 4 m apart, two bars each.
    for (int b = 0; b < 2; ++b) {
        const double y = 4.0 * b;
        in.staven.push_back({0, y, 10, y, 0, 10, b});
        in.staven.push_back({10, y, 20, y, 10, 10, b});
        in.steunpunten.emplace_back(0, y);
        in.steunpunten.emplace_back(20, y);
        KpFiguurInvoer::Lijn l;
        for (int i = 0; i <= 20; ++i) {
            l.x.push_back(i);
            l.boven.push_back(-(b + 1) * 0.5 * i * (20 - i));  // peaks -50 and -100 at 10 m
        }
        in.lijnen.push_back(l);
    }
    for (const auto& [gevraagd, hoek] : {std::pair{30, 0.0}, {120, -90.0}}) {
        int regels = gevraagd;
        const auto t = KpIsoResultaatFiguur(in, 80, regels);
        ASSERT_TRUE(t);
        EXPECT_DOUBLE_EQ(t->hoogte, regels * 16.0);
        EXPECT_TRUE(HeeftTekst(*t, "-100.0")) << regels;
        EXPECT_TRUE(HeeftTekst(*t, "-50.0")) << regels;
        for (const KpgOpdracht* op : Teksten(*t))
            EXPECT_DOUBLE_EQ(op->hoek, hoek) << regels << " " << op->tekst;
        for (const KpgOpdracht& op : t->opdrachten)
            for (const KpgPunt& p : op.pt) {
                EXPECT_GE(p.x, 0.0) << regels;
                EXPECT_LE(p.x, t->breedte) << regels;
                EXPECT_GE(p.y, 0.0) << regels;
                EXPECT_LE(p.y, t->hoogte) << regels;
            }
    }
    // An upright picture of a long, shallow grillage takes fewer lines than asked for; a turned one all.
    int regels = 40;
    KpIsoResultaatFiguur(in, 80, regels);
    EXPECT_LT(regels, 40);
    EXPECT_GE(regels, 10);
    regels = 120;
    KpIsoResultaatFiguur(in, 80, regels);
    EXPECT_EQ(regels, 120);
    // The reactions: a plan with the value beside every support, an envelope's largest and least.
    in.grootheid = kKpIsoReacties;
    in.reacties = {{30, 30}, {30, 30}, {50, 20}, {-4, -4}};
    regels = 30;
    const auto plan = KpIsoResultaatFiguur(in, 80, regels);
    for (const char* t : {"30.0", "50.0/20.0", "-4.0"})
        EXPECT_TRUE(HeeftTekst(*plan, t)) << t;
    int steunen = 0;
    for (const KpgOpdracht& op : plan->opdrachten)
        steunen += op.soort == KpgOpdracht::Veelhoek && op.pt.size() == 3;
    EXPECT_EQ(steunen, 4);
    // Without bars nothing is drawn.
    regels = 30;
    EXPECT_TRUE(KpIsoResultaatFiguur({}, 80, regels)->opdrachten.empty());
}

// A small moment at the end supports (-0.37 kNm, written under the axis) and a sagging extreme in the span: the
// labels at the supports go under the support triangles instead of across them; the span's label stays at its
// point.
TEST(KpRapportFiguur, LabelsAtSupportsClearTheTriangles)
{
    KpFiguurInvoer in;
    in.lengte = 6;
    in.steunpunten = {0, 6};
    KpFiguurInvoer::Lijn& l = in.lijn[kprekdrv::KP_MOMENT];
    l.x = {0, 1.5, 3, 4.5, 6};
    l.boven = {-0.37, -22, -29.3, -22, -0.37};
    in.extremen.max[kprekdrv::KP_MOMENT] = {-0.37, 0.0, 0};
    in.extremen.min[kprekdrv::KP_MOMENT] = {-29.3, 3.0, 0};
    in.steunpuntMomenten = {-0.37, -0.37};
    const auto t = KpBalkResultaatFiguur(in, 80, KpFiguurRegels(in));
    ASSERT_TRUE(t);
    std::vector<KpgPunt> driehoeken;  // the tip of each support triangle
    for (const KpgOpdracht& op : t->opdrachten)
        if (op.soort == KpgOpdracht::Veelhoek && op.pt.size() == 3 && std::fabs(op.pt[1].y - op.pt[0].y - 7) < 1e-9)
            driehoeken.push_back(op.pt[0]);
    ASSERT_EQ(driehoeken.size(), 2u);
    int ondersteunpunt = 0, inVeld = 0;
    for (const KpgOpdracht& op : t->opdrachten) {
        if (op.soort != KpgOpdracht::Tekst || (op.tekst != "-0.37" && op.tekst != "-29.30"))
            continue;
        tagTHDC maat;
        maat.iFont = op.font;
        const auto r = kpg_TekstRechthoek(&maat, op.pt[0].x, op.pt[0].y, op.tekst, op.uitlijning);
        for (const KpgPunt& d : driehoeken) {
            const bool naast = r[0] < d.x + 4 && r[2] > d.x - 4;
            if (naast) {
                EXPECT_GE(std::min(r[1], r[3]), d.y + 7 - 1e-9) << op.tekst << " covers the triangle at " << d.x;
                ++ondersteunpunt;
            }
        }
        inVeld += op.tekst == "-29.30";
    }
    EXPECT_GE(ondersteunpunt, 2);
    EXPECT_EQ(inVeld, 1);
}

// A reaction written where the shear line ends below the axis, or jumps across it at an inner support, crosses
// neither the line, the axis nor a support's triangle, and keeps clear of the extremes: every reaction and every
// extreme is written.
TEST(KpRapportFiguur, ReactionsClearTheShearLine)
{
    const struct {
        const char* naam;
        std::vector<double> steunpunten, x, v;
        std::vector<std::pair<double, double>> reacties;
        std::vector<std::string> extremen;
    } gevallen[] = {
        // two spans of 6 m under 10 kN/m: 3/8 ql at the ends, 10/8 ql in the middle
        {"two spans", {0, 6, 12}, {0, 3, 6, 6, 9, 12}, {22.5, -7.5, -37.5, 37.5, 7.5, -22.5},
         {{22.5, 22.5}, {75, 75}, {22.5, 22.5}}, {"37.50", "-37.50"}},
        // a point load of 30 kN at 5 m of a 6 m span: 5 kN and 25 kN, the line ends far below the axis
        {"load near the end", {0, 6}, {0, 5, 5, 6}, {5, 5, -25, -25}, {{5, 5}, {25, 25}}, {"5.00", "-25.00"}},
        // uplift at the left support: the line starts below the axis
        {"uplift", {0, 6}, {0, 3, 6}, {-10, -10, -10}, {{-10, -10}, {10, 10}}, {"-10.00"}},
    };
    for (const auto& g : gevallen) {
        KpFiguurInvoer in;
        in.lengte = g.steunpunten.back();
        in.steunpunten = g.steunpunten;
        in.steunpuntReacties = g.reacties;
        KpFiguurInvoer::Lijn& l = in.lijn[kprekdrv::KP_DWARSKRACHT];
        l.x = g.x;
        l.boven = g.v;
        const auto mx = std::max_element(g.v.begin(), g.v.end()), mn = std::min_element(g.v.begin(), g.v.end());
        in.extremen.max[kprekdrv::KP_DWARSKRACHT] = {*mx, g.x[static_cast<size_t>(mx - g.v.begin())], 0};
        in.extremen.min[kprekdrv::KP_DWARSKRACHT] = {*mn, g.x[static_cast<size_t>(mn - g.v.begin())], 0};
        const auto t = KpBalkResultaatFiguur(in, 60, 6);
        ASSERT_TRUE(t) << g.naam;
        std::vector<std::array<KpgPunt, 2>> lijnen;
        std::vector<std::array<double, 4>> driehoeken;
        for (const KpgOpdracht& op : t->opdrachten) {
            if (op.soort == KpgOpdracht::Lijn)
                for (size_t j = 1; j < op.pt.size(); ++j)
                    lijnen.push_back({op.pt[j - 1], op.pt[j]});
            if (op.soort == KpgOpdracht::Veelhoek && op.pt.size() == 3 && std::fabs(op.pt[1].y - op.pt[0].y - 7) < 1e-9)
                driehoeken.push_back({op.pt[1].x, op.pt[0].y, op.pt[2].x, op.pt[1].y});
        }
        ASSERT_EQ(driehoeken.size(), g.steunpunten.size()) << g.naam;
        std::vector<std::array<double, 4>> vakken;
        int reacties = 0;
        for (const KpgOpdracht* op : Teksten(*t)) {
            tagTHDC maat;
            maat.iFont = op->font;
            const auto r = kpg_TekstRechthoek(&maat, op->pt[0].x, op->pt[0].y, op->tekst, op->uitlijning);
            for (const auto& v : vakken)
                EXPECT_FALSE(r[0] < v[2] && v[0] < r[2] && r[1] < v[3] && v[1] < r[3]) << g.naam << ": " << op->tekst;
            vakken.push_back(r);
            if (op->tekst.rfind("R=", 0) != 0)
                continue;
            ++reacties;
            for (const auto& [a, b] : lijnen) {
                // Sample the segment finely: no point of it lies inside the label.
                for (int k = 0; k <= 200; ++k) {
                    const double x = a.x + (b.x - a.x) * k / 200, y = a.y + (b.y - a.y) * k / 200;
                    EXPECT_FALSE(x > r[0] && x < r[2] && y > r[1] && y < r[3])
                        << g.naam << ": " << op->tekst << " crosses a line at " << x << "," << y;
                }
            }
            for (const auto& d : driehoeken)
                EXPECT_FALSE(r[0] < d[2] && d[0] < r[2] && r[1] < d[3] && d[1] < r[3]) << g.naam << ": " << op->tekst;
        }
        EXPECT_EQ(reacties, static_cast<int>(g.steunpunten.size())) << g.naam;
        for (const std::string& e : g.extremen)
            EXPECT_TRUE(HeeftTekst(*t, e)) << g.naam << ": " << e;
    }
}
