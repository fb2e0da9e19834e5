// The drawings in a window: the layers a window always shows (and the legend it never shows) with the block's
// switches put back, texts at their drawing height turned with the local axes, the pens of the layer entries,
// limits that hold everything drawn, the first view of the reinforcement drawing on a beam, the reinforcement
// drawing of the reinforced sample in a figure, and the concrete outline of a cross-section.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "GrafVenster.h"
#include "KpDoorsnedeGeg.h"
#include "KpDocument.h"
#include "KpModel.h"
#include "KpRoosterBouwer.h"
#include "TekenWapening.h"
#include "TekeningFiguur.h"
#include "dazar_dxf.h"
#include "dxf_hulp.h"
#include "KpBetonGeg.h"
#include "kplib_texts.h"
#include "tekening_hulp.h"

namespace fs = std::filesystem;
using kprekdrvtest::Rooster;
using namespace tekentest;

namespace {

void Stramien(KpModel& m, const char* naam, double x1, double y1, double x2, double y2)
{
    ::Stramien s{};
    std::strncpy(s.Description, naam, sizeof s.Description - 1);
    s.Xstart = x1;
    s.Ystart = y1;
    s.Xend = x2;
    s.Yend = y2;
    s.AcadGridLine = 1;
    KpTabelVoegToe(KpModel_Stramienen(m), &s);
}

// A figure of `pixels` square showing x1..x2, y1..y2.
void Figuur(tagTHDC* c, double x1, double y1, double x2, double y2, double pixels = 1000)
{
    kpg_InitthDC(c);
    c->iPrinting = 0;
    kpg_Init(c, pixels, pixels);
    kpg_Init_Page(c, pixels, pixels);
    kpg_Init_Fig(c, 0, 0, pixels, pixels, 0, x1, y1, x2, y2, 1, 0);
}

std::vector<const KpgOpdracht*> Teksten(const tagTHDC& c, const std::string& tekst)
{
    std::vector<const KpgOpdracht*> v;
    for (const KpgOpdracht& op : c.fig.tekening->opdrachten)
        if (op.soort == KpgOpdracht::Tekst && op.tekst == tekst)
            v.push_back(&op);
    return v;
}

int LijnenInKleur(const tagTHDC& c, KpgRgb kleur)
{
    int n = 0;
    for (const KpgOpdracht& op : c.fig.tekening->opdrachten)
        if (op.soort == KpgOpdracht::Lijn && op.pen.kleur == kleur)
            ++n;
    return n;
}

class FiguurTekening : public ::testing::Test {
protected:
    void SetUp() override { t_ = DxfTekenStandaard(); }
    void TearDown() override { g_Model.VrijAlles(); }
    // A beam of 6 m along x on two piles of 400, grid lines 1 and 2 at its ends across A, a dimension line on A
    // between them measuring the grid lines.
    void Model()
    {
        Rooster r(g_Model);
        std::strcpy(KpRecord<SteunpuntType>(g_Model.g_pSteunpuntTypen, 0)->PileSize, "400");
        const int b = r.Balk(0, 0, 6, 0);
        r.Steunpunt(b, 0);
        r.Steunpunt(b, 6);
        Stramien(g_Model, "1", 0, -2, 0, 2);
        Stramien(g_Model, "2", 6, -2, 6, 2);
        Stramien(g_Model, "A", -1, 0, 7, 0);
        for (auto& blok : t_.blokken)
            blok.maatlijnen = {{2, -10, 0, 1, 1}};
    }
    DxfTekenInstellingen t_;
};

TEST_F(FiguurTekening, AWindowShowsPilesBeamsAndDimensionsNeverTheLegendAndPutsTheSwitchesBack)
{
    Model();
    DxfTekenBlok& b = t_.blokken[0];
    b.Palen = b.Balken = b.Maatv = 0;
    b.HeiRenv = 1;
    b.Wapening = 0;
    const DxfTekenBlok voor = b;
    tagTHDC c;
    Figuur(&c, 0, 0, 10000, 10000);
    const TekenUitslag u = MaakTekeningFiguur(&c, g_Model, t_, 0);
    ASSERT_EQ(u.code, 1) << u.melding;
    EXPECT_EQ(t_.blokken[0], voor);
    EXPECT_GT(LijnenInKleur(c, TekenLaagKleur(kLaagPalen)), 0);      // the pile symbols
    EXPECT_GT(LijnenInKleur(c, TekenLaagKleur(kLaagBalken)), 0);     // the beam's outline
    EXPECT_GT(LijnenInKleur(c, TekenLaagKleur(kLaagMaatv)), 0);      // the dimension line with its ticks
    EXPECT_EQ(Teksten(c, "6000").size(), 1u);                         // and its distance
    EXPECT_TRUE(Teksten(c, GetResTekst(nullptr, 7000, 19)).empty());  // no legend title
    EXPECT_TRUE(Teksten(c, "Heirenvooi").empty());
    // Nothing of the drawing's text size stays on the context.
    EXPECT_EQ(kpg_ModelTekstHoogte(&c), 0.0);
}

TEST_F(FiguurTekening, TextsHaveTheirDrawingHeightAtTheFiguresScaleAndTurnWithTheAxes)
{
    Model();
    t_.blokken[1].Balknamen = 1;
    t_.blokken[1].RekenAs = 0;
    KpZetTekst(GetBalk(g_Model, 0)->rec.Description, "B1");
    // The beam name at 20 x 2.5 = 50 drawing units, on figures of 1000 and 2000 pixels over the same 10 m.
    double hoogte[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        tagTHDC c;
        Figuur(&c, 0, 0, 10000, 10000, 1000.0 * (k + 1));
        ASSERT_EQ(MaakTekeningFiguur(&c, g_Model, t_, 1).code, 1);
        const auto t = Teksten(c, "B1");
        ASSERT_EQ(t.size(), 1u);
        hoogte[k] = t[0]->rx;
        EXPECT_DOUBLE_EQ(t[0]->hoek, 0);
    }
    EXPECT_NEAR(hoogte[0], 50 * 1000.0 / 10000.0, 1e-9);
    EXPECT_NEAR(hoogte[1], 2 * hoogte[0], 1e-9);
    // In local axes turned by 30 degrees a text at 15 degrees stands at 45, as in a file; an ordinary figure text
    // after the drawing keeps its own angle and font size.
    tagTHDC c;
    Figuur(&c, 0, 0, 10, 10);
    kpg_Init_Ass(&c, 1, 1, 30);
    kpg_SetTxtSize(&c, 2);
    kpg_TextOut(&c, 0, 0, 15, 0, "a", -1);
    kpg_SetTxtSize(&c, 0);
    kpg_TextOut(&c, 0, 0, 15, 0, "b", -1);
    ASSERT_EQ(Teksten(c, "a").size(), 1u);
    EXPECT_NEAR(Teksten(c, "a")[0]->hoek, 45, 1e-9);
    EXPECT_NEAR(Teksten(c, "a")[0]->rx, 2 * 100, 1e-9);
    EXPECT_NEAR(Teksten(c, "b")[0]->hoek, 15, 1e-9);
    EXPECT_EQ(Teksten(c, "b")[0]->rx, 0);
}

TEST_F(FiguurTekening, TheProfileEdgesOfAnLCornerAreOneClosedOutlineInMetres)
{
    // Two beams of 180 mm (the builder's section) meeting at a right angle at (6, 0): one outline
    // (0, -0.09) (6.09, -0.09) (6.09, 4) (5.91, 4) (5.91, 0.09) (0, 0.09), 6.09 + 4.09 + 0.18 + 3.91 + 5.91 + 0.18
    // = 20.36 m round, without a line across the junction.
    Rooster r(g_Model);
    r.Balk(0, 0, 6, 0);
    r.Balk(6, 0, 6, 4);
    tagTHDC c;
    Figuur(&c, 0, -2, 10, 8);  // 100 pixels a metre
    TekenProfielranden(&c, g_Model);
    double lengte = 0, x1 = 1e9, x2 = -1e9;
    int lijnen = 0;
    for (const KpgOpdracht& op : c.fig.tekening->opdrachten) {
        if (op.soort != KpgOpdracht::Lijn)
            continue;
        ++lijnen;
        EXPECT_EQ(op.pen.kleur, 0u);
        for (size_t i = 0; i + 1 < op.pt.size(); ++i)
            lengte += std::hypot(op.pt[i + 1].x - op.pt[i].x, op.pt[i + 1].y - op.pt[i].y) / 100;
        for (const KpgPunt& p : op.pt) {
            x1 = std::min(x1, kpg_MouseX(&c, p.x, p.y));
            x2 = std::max(x2, kpg_MouseX(&c, p.x, p.y));
        }
        EXPECT_NEAR(op.pt.front().x, op.pt.back().x, 1e-6);  // closed
        EXPECT_NEAR(op.pt.front().y, op.pt.back().y, 1e-6);
    }
    EXPECT_EQ(lijnen, 1);
    EXPECT_NEAR(lengte, 20.36, 1e-3);
    EXPECT_NEAR(x1, 0, 1e-4);
    EXPECT_NEAR(x2, 6.09, 1e-4);
}

TEST(TekeningFiguurAfdruk, TheScaleOfThePrintedPage)
{
    // A drawing 20 m long fitted to 1000 page units of 1/96 inch: 0.05 units a millimetre, 0.01323 mm on
    // paper, 1:75.6.
    const struct {
        double eenheden;
        const char* tekst;
    } gevallen[] = {{0.05, "Schaal 1:76"}, {96 / 25.4 / 50, "Schaal 1:50"}, {96 / 25.4, "Schaal 1:1"}, {0, ""}, {-1, ""}};
    for (const auto& g : gevallen)
        EXPECT_EQ(AfdrukSchaalTekst(g.eenheden), g.tekst) << g.eenheden;
}

TEST(TekeningFiguurPennen, EachLayerEntryHasItsColour)
{
    const struct {
        int laag;
        KpgRgb kleur;
    } gevallen[] = {
        {kLaagStram, KpgMaakRgb(192, 192, 192)}, {kLaagPalen, KpgMaakRgb(0, 128, 0)}, {kLaagBalken, 0},
        {kLaagHoofdwap, KpgMaakRgb(0, 0, 255)},   {kLaagBeugels, KpgMaakRgb(0, 255, 0)}, {kLaagMaatv, KpgMaakRgb(128, 128, 128)},
        {kLaagHeirenvooi, 0},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(TekenLaagKleur(g.laag), g.kleur) << g.laag;
}

TEST_F(FiguurTekening, TheLimitsHoldEverythingTheDrawingDraws)
{
    Model();
    for (int soort : {0, 1}) {
        double g[4];
        ASSERT_TRUE(TekeningFiguurGrenzen(g_Model, t_, soort, {}, g));
        // The beam's ends (shifted by 20 x 50 mm) lie inside, the grid-line bubbles left of grid line 1 too.
        EXPECT_LT(g[0], 1000 - 200);
        EXPECT_GT(g[2], 7000);
        // A figure of exactly these limits draws nothing outside its page.
        tagTHDC c;
        Figuur(&c, g[0], g[1], g[2], g[3]);
        ASSERT_EQ(MaakTekeningFiguur(&c, g_Model, t_, soort).code, 1);
        for (const KpgOpdracht& op : c.fig.tekening->opdrachten)
            for (const KpgPunt& p : op.pt) {
                const double r = op.soort == KpgOpdracht::Ellips ? op.rx : 0;
                EXPECT_GE(p.x - r, -1e-6);
                EXPECT_LE(p.x + r, 1000 + 1e-6);
                EXPECT_GE(p.y - r, -1e-6);
                EXPECT_LE(p.y + r, 1000 + 1e-6);
            }
    }
}

TEST_F(FiguurTekening, TheReinforcementDrawingOpensOnTheActiveBeam)
{
    Rooster r(g_Model);
    r.Balk(0, 0, 6, 0);
    r.Balk(0, 0, 0, 6);
    // Beam of 6000 at (1000, 1000) in the drawing, section 180 wide: before it the larger of 1.5 x 300 / 2 and a
    // tenth of 6000, beyond it 1.5 x 150; across it 90 + 6 x 50 + 2 x 50 above and 90 + 12 x 50 + 2 x 50 below.
    const struct {
        int balk;
        double g[4];
    } gevallen[] = {
        {0, {400, 1000 - 790, 7225, 1000 + 490}},
        {1, {1000 - 490, 400, 1000 + 790, 7225}},
    };
    for (const auto& c : gevallen) {
        double g[4];
        ASSERT_TRUE(WapeningsBalkBeeld(g_Model, t_, c.balk, g));
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(g[i], c.g[i], 1e-6) << c.balk << " " << i;
    }
    double g[4];
    EXPECT_FALSE(WapeningsBalkBeeld(g_Model, t_, 2, g));
    EXPECT_FALSE(WapeningsBalkBeeld(g_Model, t_, -1, g));
}

class WapeningInFiguur : public ::testing::Test {
protected:
    void SetUp() override
    {
        map_ = dxftest::Kladmap("figuur_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        project_ = map_ / "twee_velden_voorgeschreven.lmw";
        fs::copy_file(std::string(KP_BETON_DATA) + "/twee_velden_voorgeschreven.lmw", project_);
        ASSERT_EQ(KpDocOpenen(project_.string().c_str()), 1);
    }
    void TearDown() override
    {
        g_Model.VrijAlles();
        fs::remove_all(map_);
    }
    fs::path map_, project_;
};

TEST_F(WapeningInFiguur, TheBarsTheirMarkersAndTheWindowsFirstView)
{
    DxfTekenInstellingen t = LaadDxfTekenInstellingen(g_Model);
    t.blokken[2].Wapening = 0;  // a window draws the reinforcement of its reinforcement drawing all the same
    GrafVenster v;
    kpg_InitthDC(&v.ctx);
    kpg_Init(&v.ctx, 1200, 800);
    v.clientBreedte = 1200;
    v.clientHoogte = 800;
    ASSERT_EQ(TekeningFiguurVoorbereiden(g_Model, 2), "");
    TekeningVensterStaat st;
    st.soort = 2;
    st.balk = 0;
    st.t = t;
    ASSERT_EQ(TekenTekeningVenster(v, g_Model, st), 1) << st.melding;
    EXPECT_EQ(st.t.blokken[2].Wapening, 0);
    // The bars with the diameter sign of a window, and the filled markers of their ranges in the bars' blue.
    EXPECT_EQ(Teksten(v.ctx, "2\xC3\x98" "16 lg=5800").size(), 1u);
    int driehoeken = 0;
    for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten)
        if (op.soort == KpgOpdracht::Veelhoek && op.vul && op.vulKleur == TekenLaagKleur(kLaagHoofdwap))
            ++driehoeken;
    EXPECT_EQ(driehoeken, 3);
    // The first view is the beam's, zoomed; everything drawn lies within the limits.
    double w[4];
    ASSERT_TRUE(WapeningsBalkBeeld(g_Model, t, 0, w));
    EXPECT_EQ(v.beeld.zoomed, 1);
    EXPECT_FLOAT_EQ(v.beeld.vx1, static_cast<float>(w[0]));
    EXPECT_FLOAT_EQ(v.beeld.vy2, static_cast<float>(w[3]));
    // Showing everything afterwards: the limits.
    HerberekenVensterSchaal(v, 2);
    ASSERT_EQ(TekenTekeningVenster(v, g_Model, st), 1);
    EXPECT_FLOAT_EQ(v.beeld.vx1, v.beeld.ex1);
}

TEST_F(WapeningInFiguur, ABeamRunningFromRightToLeftKeepsItsTextsReadable)
{
    ASSERT_EQ(TekeningFiguurVoorbereiden(g_Model, 2), "");
    // The same beam entered from its end: at 180 degrees it is drawn from its end, its texts at 0 degrees.
    BalkRecord& r = GetBalk(g_Model, 0)->rec;
    std::swap(r.PositionStart, r.PositionEnd);
    std::swap(r.Xstart, r.Xend);
    std::swap(r.Ystart, r.Yend);
    double x1, y1, x2, y2;
    ASSERT_TRUE(Dxf_GetBalkEindpuntenMm(g_Model, 0, &x1, &y1, &x2, &y2));
    ASSERT_GT(x1, x2);
    ASSERT_DOUBLE_EQ(y1, y2);
    DxfTekenInstellingen t = LaadDxfTekenInstellingen(g_Model);
    tagTHDC c;
    Figuur(&c, -10000, -20000, 30000, 20000);
    ASSERT_EQ(MaakTekeningFiguur(&c, g_Model, t, 2).code, 1);
    const auto bars = Teksten(c, "2\xC3\x98" "16 lg=5800");
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(std::remainder(bars[0]->hoek, 360.0), 0, 1e-9);
}

TEST_F(WapeningInFiguur, ReinforcementInSquareMillimetresIsRefusedInAWindowToo)
{
    ruzer1::BetonGeg g = ruzer1::BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden.front());
    g.rekenType = 0;
    g_Model.proj.wapDoorsneden.front() = ruzer1::BetonGeg_NaarOpslag(g);
    DxfTekenInstellingen t = LaadDxfTekenInstellingen(g_Model);
    EXPECT_EQ(TekeningFiguurVoorbereiden(g_Model, 2), "Wapening in mm2 kan niet getekend worden.");
    tagTHDC c;
    Figuur(&c, 0, 0, 10000, 10000);
    const TekenUitslag u = MaakTekeningFiguur(&c, g_Model, t, 2);
    EXPECT_EQ(u.code, -1);
    EXPECT_EQ(u.melding, "Wapening in mm2 kan niet getekend worden.");
    EXPECT_TRUE(c.fig.tekening->opdrachten.empty());
}

// The width and height of each POLYLINE on a layer of a DXF text.
std::vector<std::pair<double, double>> PolylijnMaten(const std::string& dxf, const std::string& laag)
{
    std::vector<std::array<double, 4>> box;
    bool open = false;
    for (const Entiteit& e : Entiteiten(dxf)) {
        if (e.soort == "POLYLINE") {
            open = e.laag == laag;
            if (open)
                box.push_back({1e300, 1e300, -1e300, -1e300});
        } else if (e.soort == "VERTEX" && open) {
            auto& b = box.back();
            b[0] = std::min(b[0], e.Getal(10)), b[2] = std::max(b[2], e.Getal(10));
            b[1] = std::min(b[1], e.Getal(20)), b[3] = std::max(b[3], e.Getal(20));
        } else if (e.soort != "VERTEX") {
            open = false;
        }
    }
    std::vector<std::pair<double, double>> maten;
    for (const auto& b : box)
        maten.emplace_back(std::round(b[2] - b[0]), std::round(b[3] - b[1]));
    return maten;
}

TEST_F(WapeningInFiguur, TheCrossSectionShowsTheConcreteOutlineOfItsSection)
{
    // Without a record of its own a section is the rectangle of its width and height about the axis.
    const auto r = DoorsnedeOmtrekMm(g_Model, -1, 300, 600);
    ASSERT_EQ(r.size(), 1u);
    const std::vector<std::pair<double, double>> rechthoek = {{-150, 0}, {150, 0}, {150, -600}, {-150, -600}, {-150, 0}};
    ASSERT_EQ(r[0].size(), rechthoek.size());
    for (size_t i = 0; i < rechthoek.size(); ++i) {
        EXPECT_DOUBLE_EQ(r[0][i].x, rechthoek[i].first);
        EXPECT_DOUBLE_EQ(r[0][i].y, rechthoek[i].second);
    }
    // The sample's drawing at 1:20 draws the outline of its section of 300 x 600 beside the plan on the beams' layer.
    DxfTekenInstellingen inst = LaadDxfTekenInstellingen(g_Model);
    inst.Directory = map_.string();
    inst.blokken[2].Schaal = 20;
    TekenBestanden b;
    b.programmaMap = KP_PROGRAMMA_DATA;
    const TekenUitslag u = MaakTekeningDxf(g_Model, inst, 2, b);
    ASSERT_EQ(u.code, 1) << u.melding;
    const auto maten = PolylijnMaten(dxftest::Lees(u.bestand), inst.lagen[kLaagBalken].lijnLaag);
    EXPECT_NE(std::find(maten.begin(), maten.end(), std::pair<double, double>(300, 600)), maten.end());
    // The sample's section made a T of 800 x 600 with a web of 300 (openings of 400 x 250 at both lower
    // corners): its eight corners, top at 0 and centred.
    ASSERT_FALSE(g_Model.proj.doorsneden.empty());
    DoorsnedeGeg d{};
    ASSERT_TRUE(DoorsnedeGeg_UitImage(g_Model.proj.doorsneden[0], &d));
    d.Type = 2;
    d.ShapeType = 5;
    d.Height = 0.6;
    d.Width = 0.8;
    d.GapHeightLowerLeft = d.GapHeightUpperLeft = 0.4;
    d.GapWidthLowerLeft = d.GapWidthUpperLeft = 0.25;
    DoorsnedeGeg_NaarImage(d, &g_Model.proj.doorsneden[0]);
    DoorsnedeGeg_VrijDelen(&d);
    const auto t = DoorsnedeOmtrekMm(g_Model, 0, 800, 600);
    ASSERT_EQ(t.size(), 1u);
    ASSERT_EQ(t[0].size(), 9u);
    double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9, opp = 0;
    for (size_t i = 0; i + 1 < t[0].size(); ++i) {
        x1 = std::min(x1, t[0][i].x), x2 = std::max(x2, t[0][i].x);
        y1 = std::min(y1, t[0][i].y), y2 = std::max(y2, t[0][i].y);
        opp += t[0][i].x * t[0][i + 1].y - t[0][i + 1].x * t[0][i].y;
    }
    EXPECT_DOUBLE_EQ(x1, -400);
    EXPECT_DOUBLE_EQ(x2, 400);
    EXPECT_DOUBLE_EQ(y1, -600);
    EXPECT_DOUBLE_EQ(y2, 0);
    EXPECT_NEAR(std::fabs(opp) / 2, 800 * 200 + 300 * 400, 1e-6);
}

}  // namespace
