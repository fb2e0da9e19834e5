// Tests of the beam view, its rows and loads, the result diagram and its labels, the graphic selection,
// and that painting every picture leaves the model's saved bytes unchanged.
#include "GrafAanzicht.h"
#include "GrUitWinTeksten.h"
#include "KpBelComDef.h"
#include "KpModel.h"
#include "kplib_settings.h"
#include "GrafOverzicht.h"
#include "GrafResultaten.h"
#include "GrafSelectie.h"
#include "GrafSpion.h"
#include "GrafTekenHulp.h"

#include <gtest/gtest.h>

#include "GrafTestHulp.h"

#include <algorithm>
#include <cmath>

#include "KpProjectBestand.h"
#include "kpzeblib_combtypes.h"
#include "KpRekDriver.h"
#include "KpRoosterBouwer.h"
#include "LmtInstellingen.h"
#include "kplib_taal.h"

namespace {

using kprekdrvtest::Rooster;

// The result texts come from the resource library, as in the program.
class TaalBibliotheek : public ::testing::Environment {
public:
    void SetUp() override
    {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                 major + minor / 100.0f + build / 10000.0f, 1, nullptr);
    }
    void TearDown() override
    {
        VrijGrUitWinTeksten();
        KPLIB_CloseTaalDll(lib_);
    }

private:
    KpModule lib_ = nullptr;
};
[[maybe_unused]] ::testing::Environment* const gTaal = ::testing::AddGlobalTestEnvironment(new TaalBibliotheek);

TEST(GrafAanzichtRegels, DimensionTextShortenedWhenNarrow)
{
    EXPECT_EQ(FormatMaatTekst(0.01, 4), "4.000");
    EXPECT_EQ(FormatMaatTekst(0.1, 0.25), ".25");   // 5 characters of 0.1 m is wider than 0.9 x 0.25
    EXPECT_EQ(FormatMaatTekst(0.4, 2.0), "2");      // "2.000" shortened
    EXPECT_EQ(FormatMaatTekst(0.01, 0.25), "0.250");
}

TEST(GrafAanzichtRegels, LoadLabels)
{
    EXPECT_EQ(MaakLastLabel("q", 5), "q=5");
    EXPECT_EQ(MaakLastLabel("", 10), "10");
    EXPECT_EQ(MaakLastLabel("q:", 2.5), "q:2.5");
    EXPECT_EQ(MaakLastLabel("G1 ", 2.125), "G1=2.125");
}

TEST(GrafAanzichtRegels, StackedMomentsGrow)
{
    const std::vector<double> g = MomentGrootten({2, 2, 2, 5}, 1.0);
    ASSERT_EQ(g.size(), 4u);
    EXPECT_DOUBLE_EQ(g[0], 1.0);
    EXPECT_DOUBLE_EQ(g[1], 1.3);
    EXPECT_DOUBLE_EQ(g[2], 1.6);
    EXPECT_DOUBLE_EQ(g[3], 1.0);
}

TEST(GrafAanzichtRegels, PointLoadAtLeastFortyMillimetres)
{
    const double mm = 0.01;  // model units of one page millimetre
    EXPECT_DOUBLE_EQ(PuntlastLengte(0.1, 1e-5, mm), 0.4);
    EXPECT_DOUBLE_EQ(PuntlastLengte(0.1, -1e-5, mm), -0.4);
    EXPECT_DOUBLE_EQ(PuntlastLengte(0.1, 50, mm), 5.0);
}

TEST(GrafResultaatRegels, ValueDecimalsFollowTheSize)
{
    const struct {
        double v;
        int d;
        const char* uit;
    } rijen[] = {{0.5, 3, "0.500"}, {0.51, 3, "0.51"}, {5.0, 3, "5.00"}, {5.1, 3, "5.1"}, {51, 2, "51"},
                 {-0.51, 3, "-0.51"}, {0.123, 1, "0.1"}};
    for (const auto& r : rijen)
        EXPECT_EQ(FormatWaardeNauwkeurigheid("%.*f", r.v, r.d), r.uit) << r.v;
}

TEST(GrafResultaatRegels, LabelsThatOnlyTouchDoNotOverlap)
{
    // A at (0, 0) 10 x 5.
    EXPECT_EQ(VergelijkWaardeLabels(0, 0, 10, 5, 1, 10, 0, 10, 5, 2), 0);  // B's left edge on A's right edge
    EXPECT_EQ(VergelijkWaardeLabels(0, 0, 10, 5, 1, 0, 5, 10, 5, 2), 0);   // on top
    EXPECT_EQ(VergelijkWaardeLabels(0, 0, 10, 5, 1, 9, 0, 10, 5, 2), 1);   // overlaps, B larger
    EXPECT_EQ(VergelijkWaardeLabels(0, 0, 10, 5, 3, 9, 0, 10, 5, 2), 2);   // overlaps, B smaller
    EXPECT_EQ(VergelijkWaardeLabels(0, 0, 10, 5, 3, 20, 0, 10, 5, 2), 3);  // well to the right
}

TEST(GrafResultaatRegels, ValueRanges)
{
    double mn, mx;
    BepaalResultaatExtremen({0, 0, 0}, 2, mn, mx);
    EXPECT_DOUBLE_EQ(mn, -0.5);
    EXPECT_DOUBLE_EQ(mx, 0.5);
    BepaalResultaatExtremen({3, -7}, 2, mn, mx);
    EXPECT_DOUBLE_EQ(mn, -7);
    EXPECT_DOUBLE_EQ(mx, 3);
    BepaalResultaatExtremen({2, 3}, 1, mn, mx);  // max never below 0, min never above 0
    EXPECT_DOUBLE_EQ(mn, 0);
    EXPECT_DOUBLE_EQ(mx, 3);
    BepaalResultaatExtremen({1e-6}, 0, mn, mx);  // displacements widened by 0.0005
    EXPECT_DOUBLE_EQ(mx, 1e-6 + 0.0005);
}

class GrafBalk : public ::testing::Test {
protected:
    GrafBalk() : r(m) {}
    void SetUp() override
    {
        GetTekenInstellingen() = TekenInstellingen{};
        // The section panel left of the beam draws a support and texts of its own: tested on its own.
        GetTekenInstellingen().vlag[17].teken = 0;
        GetUitvoerInstellingen() = UitvoerInstellingen{};
        v = GrafVenster{};
        v.soort = kGrafAanzicht;
        Maak(900, 500);
    }
    void Maak(double w, double h)
    {
        kpg_InitthDC(&v.ctx);
        kpg_Init(&v.ctx, w, h);
        v.clientBreedte = w;
        v.clientHoogte = h;
    }
    void Stramien(const char* naam, double x1, double y1, double x2, double y2)
    {
        ::Stramien s{};
        std::strncpy(s.Description, naam, 3);
        s.Xstart = x1;
        s.Ystart = y1;
        s.Xend = x2;
        s.Yend = y2;
        KpTabelVoegToe(KpModel_Stramienen(m), &s);
    }
    std::vector<std::string> Teksten() const { return TekstenVan(*v.ctx.fig.tekening); }
    KpModel m;
    Rooster r;
    GrafVenster v;
};

TEST_F(GrafBalk, WithoutBeamsOnlyTheBackground)
{
    EXPECT_EQ(TekenAanzichtFiguur(v, m, 0, AanzichtOpties{}), 0);
    ASSERT_EQ(v.ctx.fig.tekening->opdrachten.size(), 1u);
    EXPECT_EQ(v.ctx.fig.tekening->opdrachten[0].soort, KpgOpdracht::Verloop);
    EXPECT_EQ(v.highlight, -1);
    EXPECT_EQ(AanzichtPaneTitel(m, 0, 2), "Aanzicht");
}

TEST_F(GrafBalk, SmallWindows)
{
    r.Balk(0, 0, 10, 0);
    Maak(45 / (25.4 / 96), 300);  // 45 mm wide: nothing
    EXPECT_EQ(TekenAanzichtFiguur(v, m, 0, AanzichtOpties{}), 0);
    EXPECT_TRUE(Teksten().empty());
    Maak(52 / (25.4 / 96), 300);  // the figure is narrower than 30 mm
    EXPECT_EQ(TekenAanzichtFiguur(v, m, 0, AanzichtOpties{}), -1);
    EXPECT_EQ(Teksten(), std::vector<std::string>{"Het venster is te klein!"});
}

TEST_F(GrafBalk, ExtentsTopIsAQuarterOfTheLength)
{
    r.Balk(0, 0, 10, 0);
    // Without the section panel the left frame only (KaderLinks 0.2); with it also L x the section size 0.2
    // (and more when the figure has width to spare).
    GetTekenInstellingen().vlag[17].teken = 0;
    ASSERT_EQ(TekenAanzichtFiguur(v, m, 0, AanzichtOpties{}), 1);
    EXPECT_FLOAT_EQ(v.beeld.ey2, 2.5f);
    EXPECT_FLOAT_EQ(v.beeld.ex1, -0.2f);
    GetTekenInstellingen().vlag[17].teken = 1;
    ASSERT_EQ(TekenAanzichtFiguur(v, m, 0, AanzichtOpties{}), 1);
    EXPECT_FLOAT_EQ(v.beeld.ey2, 2.5f);
    EXPECT_LE(v.beeld.ex1, -2.2f);
}

TEST_F(GrafBalk, SpanRowSplitAtGridCrossing)
{
    const int b = r.Balk(0, 0, 9, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 4);
    r.Steunpunt(b, 9);
    BepaalVeldenVanBalk(m, b, 0);
    Stramien("A", 6, -2, 6, 2);
    Stramien("B", 4.0005, -2, 4.0005, 2);  // at a span end within 0.001: adds nothing
    const std::vector<double> p = VeldMaatPosities(m, b);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p[1], 4, 1e-6);
    EXPECT_NEAR(p[2], 6, 1e-6);
    EXPECT_NEAR(p[3], 9, 1e-6);
    ASSERT_EQ(TekenAanzichtFiguur(v, m, b, AanzichtOpties{}), 1);
    const auto t = Teksten();
    for (const char* s : {"4.000", "2.000", "3.000", "A", "B", "S1", "S2", "S3"})
        EXPECT_NE(std::find(t.begin(), t.end(), s), t.end()) << s;
}

TEST_F(GrafBalk, SectorAndSectionRows)
{
    const int b = r.Balk(0, 0, 20, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 20);
    const int d2 = r.Doorsnede(0.01, 1e-4, 1e-6, 0.3, 0.3);
    auto omschrijving = [&](int d, const char* t) {
        std::memcpy(m.proj.doorsneden[static_cast<size_t>(d - 1)].img.data() + kDoorsnedeOmschrijving, t,
                    std::strlen(t));
    };
    omschrijving(1, "IPE 400");
    omschrijving(d2, "HEA 300");
    m.g_AlgGeg.CalculationType = 1;
    auto sector = [&](float lengte, int van, int tot) {
        Sector se{};
        se.Length = lengte;
        se.SectionStartID = static_cast<int16_t>(van);
        se.SectionEndID = static_cast<int16_t>(tot);
        se.HingeEnd = 1;
        KpTabelVoegToe(GetBalk(m, b)->sectoren, &se);
    };
    sector(6, 1, 1);
    sector(6, 1, 1);
    sector(7.7f, 1, d2);
    sector(0.3f, d2, 1);
    BepaalVeldenVanBalk(m, b, 0);
    ASSERT_EQ(TekenAanzichtFiguur(v, m, b, AanzichtOpties{}), 1);
    const auto t = Teksten();
    auto aantal = [&](const std::string& s) { return std::count(t.begin(), t.end(), s); };
    EXPECT_EQ(aantal("6.000"), 2);  // sector row
    EXPECT_EQ(aantal("7.700"), 1);
    EXPECT_EQ(aantal(".3"), 1);      // a narrow length is shortened
    EXPECT_EQ(aantal("20.000"), 1);  // span row
    // Two adjacent sectors of one section share a label; a tapered one names both ends, or their
    // numbers only when the text is wider than its stretch.
    EXPECT_EQ(aantal("1:IPE 400 (S235)"), 1);
    EXPECT_EQ(aantal("1:IPE 400 - 2:HEA 300 (S235)"), 1);
    EXPECT_EQ(aantal("2 - 1"), 1);
    int secties = 0, doorsneden = 0;
    for (const KpgRegio& g : v.regios.regios) {
        secties += g.soort == 17;
        doorsneden += g.soort == 3;
    }
    EXPECT_EQ(secties, 4 + 4 + 8);  // the beam line and the elevation of every sector, its length and tick
    // The elevation of the tapered sector (0.4 m deep to 0.3 m, reference at the top) narrows toward its
    // end: its bottom edge rises.
    const KpgOpdracht* vlak = nullptr;
    const double xa = kpg_X(&v.ctx, 12, 0);
    for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten)
        if (op.soort == KpgOpdracht::Veelhoek && op.vul && op.pt.size() == 4 && std::abs(op.pt[0].x - xa) < 0.5)
            vlak = &op;
    ASSERT_NE(vlak, nullptr);
    EXPECT_NEAR(vlak->pt[1].y, vlak->pt[2].y, 0.01);  // the top stays level
    EXPECT_LT(vlak->pt[3].y, vlak->pt[0].y - 1);      // the bottom rises (page y grows downward)
    EXPECT_EQ(doorsneden, 5);  // one for the single section, two for each tapered label
}

TEST_F(GrafBalk, LoadsOfTheActiveCase)
{
    const int b = r.Balk(0, 0, 10, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 10);
    const int g = r.Geval("G");
    r.Last(b, g, 1, -5, 1, 6, -10);
    KpZetTekst(KpVeldlastLijst(*GetBalk(m, b), g)->At<VeldLast>(0)->Description, "q");
    r.Last(b, g, 8, 0, 8);  // 0 kN: 40 mm long, no label
    for (int i = 0; i < 3; ++i)
        r.Last(b, g, 12, 2, 3);
    AanzichtOpties o;
    o.toonBelastingen = true;
    o.belastingGeval = g;
    ASSERT_EQ(TekenAanzichtFiguur(v, m, b, o), 1);
    const auto t = Teksten();
    EXPECT_NE(std::find(t.begin(), t.end(), "q=5"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "10"), t.end());
    EXPECT_EQ(std::count(t.begin(), t.end(), "0"), 0);
    int lasten = 0;
    for (const KpgRegio& rg : v.regios.regios)
        lasten += rg.soort == 11;
    EXPECT_EQ(lasten, 5);
    // The 0 kN point load: its region is 40 mm high.
    for (const KpgRegio& rg : v.regios.regios)
        if (rg.soort == 11 && rg.element == 1) {
            EXPECT_NEAR(rg.box[3] - rg.box[1], 40 / (25.4 / 96), 1e-6);
        }
}

TEST_F(GrafBalk, MomentDiagramWithJumpAtPointLoad)
{
    const int b = r.Balk(0, 0, 6, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 6);
    const int g = r.Geval("P");
    r.Last(b, g, 8, -10, 2);
    kprekdrv::KpAnalyseOpties opt;
    opt.diagrammen = true;
    const kprekdrv::KpAnalyse a = kprekdrv::KpAnaliseerProject(m, opt);
    ASSERT_EQ(a.code, 0);
    const auto& d = a.sets[0].diagram;
    ASSERT_FALSE(d.empty());
    // M = P a b / L = 10 * 2 * 4 / 6 under the load (sagging negative); the shear jumps by 10 there.
    double mmin = 0, vlinks = 0, vrechts = 0;
    for (const auto& p : d) {
        mmin = std::min(mmin, p.M);
        if (std::abs(p.positie - 2) < 1e-6)
            (p.V > 0 ? vlinks : vrechts) = p.V;
    }
    EXPECT_NEAR(mmin, -10.0 * 2 * 4 / 6, 1e-6);
    EXPECT_NEAR(std::abs(vlinks - vrechts), 10, 1e-6);

    AanzichtOpties o;
    o.resultaten = &a.sets[0];
    o.pagina = 2;  // shear
    ASSERT_EQ(TekenAanzichtFiguur(v, m, b, o), 1);
    // The diagram line holds a vertical piece at x = 2.
    const double px = kpg_X(&v.ctx, 2, 0);
    bool verticaal = false;
    for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten)
        if (op.soort == KpgOpdracht::Lijn && op.pt.size() > 4)
            for (size_t i = 1; i < op.pt.size(); ++i)
                if (std::abs(op.pt[i].x - px) < 0.5 && std::abs(op.pt[i - 1].x - px) < 0.5 &&
                    std::abs(op.pt[i].y - op.pt[i - 1].y) > 20)
                    verticaal = true;
    EXPECT_TRUE(verticaal);
    o.pagina = 1;
    o.titel = "B.G:1 P";
    o.reacties = {{10.0 * 4 / 6, 0, true}, {10.0 * 2 / 6, 0, true}};
    ASSERT_EQ(TekenAanzichtFiguur(v, m, b, o), 1);
    const auto t = Teksten();
    EXPECT_NE(std::find(t.begin(), t.end(), "-13.3"), t.end());  // above 5 one decimal
    EXPECT_NE(std::find(t.begin(), t.end(), "F:6.7"), t.end());   // reactions under the supports
    EXPECT_NE(std::find(t.begin(), t.end(), "3.33"), t.end());  // below 5 the reaction keeps two decimals
}

TEST_F(GrafBalk, EnvelopeDrawsUpperAndLowerLinesWithTheirOwnLabels)
{
    const int b = r.Balk(0, 0, 6, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 6);
    const int g = r.Geval("P");
    r.Last(b, g, 8, -10, 2);
    r.Combinatie({{g, 1.0}});
    r.Combinatie({{g, -0.5}});  // an uplift case: the moments change sign
    kprekdrv::KpAnalyseOpties opt;
    opt.diagrammen = true;
    const kprekdrv::KpAnalyse a = kprekdrv::KpAnaliseerProject(m, opt);
    ASSERT_EQ(a.code, 0);
    AanzichtOpties o;
    o.omhullende = OmhullendeSets(m, a, 1);
    ASSERT_EQ(o.omhullende.size(), 2u);
    o.pagina = 1;
    o.selectieCode = 2;
    o.titel = GrUitWin_BepaalGeval(m, 2, 0).titel;
    const BalkDiagram d = BalkDiagramVan(o, b);
    ASSERT_TRUE(d.omhullend);
    ASSERT_EQ(d.boven.size(), d.onder.size());
    double mmax = 0, mmin = 0;
    for (size_t i = 0; i < d.boven.size(); ++i) {
        EXPECT_GE(d.boven[i].M, d.onder[i].M);
        mmax = std::max(mmax, d.boven[i].M);
        mmin = std::min(mmin, d.onder[i].M);
    }
    EXPECT_NEAR(mmin, -10.0 * 2 * 4 / 6, 1e-6);
    EXPECT_NEAR(mmax, 0.5 * 10.0 * 2 * 4 / 6, 1e-6);

    o.reacties = {{10.0 * 4 / 6, -5.0 * 4 / 6, true}, {10.0 * 2 / 6, -5.0 * 2 / 6, true}};
    ASSERT_EQ(TekenAanzichtFiguur(v, m, b, o), 1);
    const auto t = Teksten();
    auto heeft = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); };
    EXPECT_TRUE(heeft("-13.3"));  // the lower line's extreme
    EXPECT_TRUE(heeft("6.7"));    // the upper line's extreme
    EXPECT_TRUE(heeft("Fmin:-3.33"));
    EXPECT_TRUE(heeft("Fmax:6.7"));
    EXPECT_TRUE(heeft("-1.67"));  // later supports: the bare values
    EXPECT_TRUE(heeft("3.33"));
    EXPECT_TRUE(heeft("MOMENTEN " + o.titel)) << o.titel;
    // Two diagram lines: the upper and the lower one.
    int lijnen = 0;
    for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten)
        lijnen += op.soort == KpgOpdracht::Lijn && op.pt.size() > 4 && op.pen.breedte == 2;
    EXPECT_EQ(lijnen, 2);
}

TEST_F(GrafBalk, IsoOverviewShowsTheDiagramOnEveryBeam)
{
    const int b0 = r.Balk(0, 0, 8, 0);
    const int b1 = r.Balk(4, -3, 4, 3);
    r.Steunpunt(b0, 0);
    r.Steunpunt(b0, 8);
    r.Steunpunt(b1, 0);
    r.Steunpunt(b1, 6);
    const int g = r.Geval("G");
    r.Last(b0, g, 1, -5, 0, 8);
    r.Last(b1, g, 8, -20, 1.5);
    kprekdrv::KpAnalyseOpties opt;
    opt.diagrammen = true;
    const kprekdrv::KpAnalyse a = kprekdrv::KpAnaliseerProject(m, opt);
    ASSERT_EQ(a.code, 0);
    OverzichtOpties oo;
    oo.resultaten = &a.sets[0];
    oo.pagina = 1;
    oo.resultaatTitel = GrUitWin_BepaalGeval(m, 0, 0).titel;
    auto diagramLijnen = [&] {
        int n = 0;
        for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten)
            n += op.soort == KpgOpdracht::Lijn && op.pt.size() > 4 && op.pen.breedte == 2;
        return n;
    };
    v.soort = kGrafOverzicht;
    ASSERT_EQ(TekenOverzichtFiguur(v, m, oo), 1);
    EXPECT_EQ(diagramLijnen(), 0);  // the plan shows no diagrams
    oo.orientatie = 1;
    ASSERT_EQ(TekenOverzichtFiguur(v, m, oo), 1);
    EXPECT_EQ(diagramLijnen(), 2);
    const auto t = Teksten();
    EXPECT_NE(std::find(t.begin(), t.end(), "MOMENTEN B.G:1 G"), t.end());
    // The sagging moments are drawn below the beams (negative values downward).
    double laagste = -1e300;
    for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten)
        if (op.soort == KpgOpdracht::Lijn && op.pen.breedte == 2)
            for (const KpgPunt& p : op.pt)
                laagste = std::max(laagste, p.y);
    EXPECT_GT(laagste, kpg_Y3d(&v.ctx, 2, 0, 0) + 10);
}

TEST_F(GrafBalk, TorsionMomentStackedOnAPointLoad)
{
    const int b = r.Balk(0, 0, 8, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 8);
    const int g = r.Geval("G");
    r.Last(b, g, 8, -20, 3);
    r.Last(b, g, 8, -20, 3);
    KpVeldlastLijst(*GetBalk(m, b), g)->At<VeldLast>(1)->Type = 9;  // a torsion moment at the same place
    AanzichtOpties o;
    o.toonBelastingen = true;
    o.belastingGeval = g;
    ASSERT_EQ(TekenAanzichtFiguur(v, m, b, o), 1);
    const KpgRegio* p = nullptr;
    const KpgRegio* t = nullptr;
    for (const KpgRegio& rg : v.regios.regios)
        if (rg.soort == 11)
            (rg.element == 0 ? p : t) = &rg;
    ASSERT_NE(p, nullptr);
    ASSERT_NE(t, nullptr);
    // Page y grows downward: the torsion symbol lies above the lower third of the point load's arrow.
    const double pijlOnder = p->box[3], pijlBoven = p->box[1];
    EXPECT_LT(t->box[3], pijlOnder - (pijlOnder - pijlBoven) / 3 + 1);
    const auto teksten = Teksten();
    EXPECT_EQ(std::count(teksten.begin(), teksten.end(), "20"), 2);
}

TEST_F(GrafBalk, CraneSystemsEndsAndWheels)
{
    const int b = r.Balk(0, 0, 20, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 20);
    const int g = r.Geval("Kraan");
    VrDynArray* l = KpVeldlastLijst(*GetBalk(m, b), g);
    auto last = [&](int type, float q1, float q2, float afstand, float lengte) {
        VeldLast v{};
        v.Type = static_cast<int16_t>(type);
        v.LoadStart = q1;
        v.LoadEnd = q2;
        v.Distance = afstand;
        v.Length = lengte;
        v.BeamNr = b + 1;
        v.LoadIndex = l->count;
        KpTabelVoegToe(l, &v);
    };
    last(15, -50, 2, 1, 6);    // passing system from 1 over 6 m, reference wheel steps of 2 m
    last(17, -30, 0, 1.5, 0);  // wheels 1.5 and 3 behind it
    last(17, -30, 0, 3, 0);
    last(16, -40, 2, 2, 14);   // non-passing system from 2 to 16
    last(17, -20, 0, 2, 0);
    EXPECT_DOUBLE_EQ(MaxMeeloopAfstand(*l, 0), 3);
    EXPECT_DOUBLE_EQ(MaxMeeloopAfstand(*l, 3), 2);
    EXPECT_DOUBLE_EQ(MaxMeeloopAfstand(*l, 4), 0);
    EXPECT_DOUBLE_EQ(KraanStelselEinde(*l, 3), 16);
    EXPECT_DOUBLE_EQ(KraanStelselEinde(*l, 0), 7);  // 16 - 2 would come later than its own end
    AanzichtOpties o;
    o.toonBelastingen = true;
    o.belastingGeval = g;
    const std::vector<uint8_t> voor = SchrijfProjectBytes(m);
    ASSERT_EQ(TekenAanzichtFiguur(v, m, b, o), 1);
    EXPECT_EQ(SchrijfProjectBytes(m), voor);
    // Every wheel is drawn where its system puts it, with its region.
    std::vector<double> x;
    for (const KpgRegio& rg : v.regios.regios)
        if (rg.soort == 11)
            x.push_back(kpg_MouseX(&v.ctx, (rg.box[0] + rg.box[2]) / 2, 0));
    ASSERT_EQ(x.size(), 5u);
    const double verwacht[] = {1, 2.5, 4, 2, 4};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(x[i], verwacht[i], 0.02) << i;
    const auto t = Teksten();
    for (const char* s : {"50", "30", "40", "20"})
        EXPECT_NE(std::find(t.begin(), t.end(), s), t.end()) << s;
}

TEST_F(GrafBalk, SupportOptimisationShowsReactionsSpanLengthsAndMarkedSupports)
{
    const int b = r.Balk(0, 0, 9, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 4);
    r.Steunpunt(b, 9);
    BepaalVeldenVanBalk(m, b, 0);
    KpModel_Steunpunten(m)->At<Steunpunt>(1)->IsFixed = 1;
    const int g = r.Geval("G");
    r.Last(b, g, 8, -20, 3);
    AanzichtOpties o;
    o.toonBelastingen = true;
    o.belastingGeval = g;
    o.steunpuntOptimalisatie = true;
    o.reacties = {{12.5, 12.5, true}, {2e10, 0, true}, {7.25, 7.25, true}};
    ASSERT_EQ(TekenAanzichtFiguur(v, m, b, o), 1);
    const auto t = Teksten();
    auto aantal = [&](const std::string& s) { return std::count(t.begin(), t.end(), s); };
    EXPECT_EQ(aantal("12.5"), 1);
    EXPECT_EQ(aantal("***"), 1);
    EXPECT_EQ(aantal("7.2"), 1);  // "%.1f"
    EXPECT_EQ(aantal("4.000"), 1);  // the span lengths
    EXPECT_EQ(aantal("5.000"), 1);
    EXPECT_EQ(aantal("20"), 0);    // no loads while optimising
    EXPECT_EQ(v.beeld.ex1, 0.0f);  // the figure starts at the beam
    const std::vector<OnderverdelingsPunt> punten = AanzichtBalkPunten(m, b);
    EXPECT_DOUBLE_EQ(SomSteunpuntReactiesBalk(punten, o.reacties, true), 12.5 + 7.25);
    EXPECT_DOUBLE_EQ(SomSteunpuntReactiesBalk(punten, o.reacties, false), 0);
    // The fixed support gets two arrowheads: polylines of three points beside it.
    const double px = kpg_X(&v.ctx, 4, 0);
    int pijlen = 0;
    for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten)
        if (op.soort == KpgOpdracht::Lijn && op.pt.size() == 3 && std::abs(op.pt[1].x - px) > 2 &&
            std::abs(op.pt[1].x - px) < 60 && std::abs(op.pt[0].x - op.pt[2].x) < 0.5)
            ++pijlen;
    EXPECT_EQ(pijlen, 2);
}

TEST_F(GrafBalk, OverviewSupportMomentsAlongTheBeams)
{
    const int b = r.Balk(0, 0, 9, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 4);
    r.Steunpunt(b, 9);
    const int g = r.Geval("G");
    r.Last(b, g, 1, -5, 0, 9);
    kprekdrv::KpAnalyseOpties opt;
    opt.diagrammen = true;
    const kprekdrv::KpAnalyse a = kprekdrv::KpAnaliseerProject(m, opt);
    ASSERT_EQ(a.code, 0);
    OverzichtOpties oo;
    oo.steunpuntWeergave = 2;
    oo.resultaten = &a.sets[0];
    v.soort = kGrafOverzicht;
    ASSERT_EQ(TekenOverzichtFiguur(v, m, oo), 1);
    // Two spans of 4 and 5 m under 5 kN/m: q (L1^3 + L2^3) / (8 (L1 + L2)) = 13.125 kNm over the middle support.
    const auto t = Teksten();
    const bool gevonden = std::find(t.begin(), t.end(), "13.1") != t.end() ||
                          std::find(t.begin(), t.end(), "-13.1") != t.end();
    EXPECT_TRUE(gevonden);
    EXPECT_NE(std::find(t.begin(), t.end(), "Steunpunt momenten"), t.end());
}

TEST_F(GrafBalk, IsoOverviewShowsTheLoadsOfTheCase)
{
    const int b0 = r.Balk(0, 0, 8, 0);
    const int b1 = r.Balk(4, -3, 4, 3);
    r.Steunpunt(b0, 0);
    r.Steunpunt(b0, 8);
    r.Steunpunt(b1, 0);
    r.Steunpunt(b1, 6);
    const int g = r.Geval("G");
    r.Last(b0, g, 1, -0.001, 0, 8);  // far below the smallest height
    r.Last(b1, g, 8, -25, 1.5);
    OverzichtOpties oo;
    oo.orientatie = 1;
    v.soort = kGrafOverzicht;
    ASSERT_EQ(TekenOverzichtFiguur(v, m, oo), 1);
    const size_t zonder = v.ctx.fig.tekening->opdrachten.size();
    oo.toonBelastingen = true;
    oo.belastingGeval = g;
    ASSERT_EQ(TekenOverzichtFiguur(v, m, oo), 1);
    EXPECT_GT(v.ctx.fig.tekening->opdrachten.size(), zonder);
    const auto t = Teksten();
    EXPECT_NE(std::find(t.begin(), t.end(), "25"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "0.001"), t.end());
    // The outline of the Q-load rises in the beam's vertical plane above its start: one Q-load scale over the model,
    // the smallest a beam needs (twice the Q-load size over 1 kN/m for the beam without Q-loads), so 0.001 kN/m gets
    // the smallest height of 20 page units.
    EXPECT_NEAR(BepaalIsoLastFactoren(m, g).q, 2.0 * GetTekenInstellingen().overzicht.w[3], 1e-9);
    const double minimum = 20 / std::abs(kpg_Y3d(&v.ctx, 0, 0, 0) - kpg_Y3d(&v.ctx, 0, 0, 1));
    const KpgPunt top = kpg_Punt3d(&v.ctx, 0, 0, minimum);
    bool hoog = false;
    for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten)
        if (op.soort == KpgOpdracht::Lijn && op.pen.kleur == LaagKleur(9))
            for (const KpgPunt& p : op.pt)
                hoog = hoog || std::hypot(p.x - top.x, p.y - top.y) < 0.5;
    EXPECT_TRUE(hoog);
}

TEST_F(GrafBalk, BeddingHatchAndTicksWhereNoSupportStands)
{
    const int b = r.Balk(0, 0, 10, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 10);
    r.Steunpunt(b, 6);
    auto sector = [&](float lengte, float bedding) {
        Sector se{};
        se.Length = lengte;
        se.SectionStartID = 1;
        se.HingeEnd = 1;
        se.Bedding = bedding;
        KpTabelVoegToe(GetBalk(m, b)->sectoren, &se);
    };
    sector(3, 0);
    sector(0.2f, 0.2f);  // shorter than two strokes: one stroke at its middle
    sector(2.8f, 0);
    sector(4, 0.5f);     // from the support at 6 to the beam's end: no ticks
    BepaalVeldenVanBalk(m, b, 0);
    ASSERT_EQ(TekenAanzichtFiguur(v, m, b, AanzichtOpties{}), 1);
    const double c = GetTekenInstellingen().wereld.w[2] / 2;
    auto lijn = [&](double xa, double ya, double xb, double yb) {
        const KpgPunt a = kpg_Punt3d(&v.ctx, xa, ya, 0), e = kpg_Punt3d(&v.ctx, xb, yb, 0);
        for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten)
            if (op.soort == KpgOpdracht::Lijn && op.pt.size() == 2 && std::hypot(op.pt[0].x - a.x, op.pt[0].y - a.y) < 0.5 &&
                std::hypot(op.pt[1].x - e.x, op.pt[1].y - e.y) < 0.5)
                return true;
        return false;
    };
    EXPECT_TRUE(lijn(3.1, 0, 3.1 - c, -c));
    EXPECT_FALSE(lijn(3.1 + c, 0, 3.1, -c));
    EXPECT_TRUE(lijn(3, 0, 3, -c / 2));
    EXPECT_TRUE(lijn(3.2, 0, 3.2, -c / 2));
    EXPECT_FALSE(lijn(6, 0, 6, -c / 2));
    EXPECT_FALSE(lijn(10, 0, 10, -c / 2));
    EXPECT_TRUE(lijn(6 + 6 * c, 0, 6 + 5 * c, -c));  // a long stretch starts six strokes in
}

TEST_F(GrafBalk, ResultCasesFromSelectionCodes)
{
    const int g = r.Geval("Eigen gewicht");
    r.Combinatie({{g, 1.35}});
    const GevalKeuze bg = GrUitWin_BepaalGeval(m, 0, 0);
    EXPECT_EQ(bg.nummer, 1);
    EXPECT_EQ(bg.titel, "B.G:1 Eigen gewicht");
    const GevalKeuze bc = GrUitWin_BepaalGeval(m, 1, 0);
    EXPECT_EQ(bc.nummer, 2);
    EXPECT_EQ(bc.titel, "B.C:1 C1");
    const GevalKeuze omh = GrUitWin_BepaalGeval(m, 3, 0);
    EXPECT_EQ(omh.nummer, -3);
    EXPECT_EQ(omh.type, 2);
    EXPECT_EQ(omh.weergaveType, 2);
    EXPECT_EQ(omh.titel, kpdgr::OmhTypeTekst(2));
    for (int code : {24, 25, 99}) {
        const GevalKeuze x = GrUitWin_BepaalGeval(m, code, 0);
        EXPECT_EQ(x.type, 0);
        EXPECT_EQ(x.nummer, -1);
        EXPECT_EQ(x.titel, "");
        EXPECT_EQ(x.weergaveType, 0);
    }
}

// With the timber check of the open project on, a quasi-permanent combination (type 3) and its envelope say
// which modulus they were analysed with; other types and this program's own settings family say nothing.
TEST_F(GrafBalk, QuasiPermanentTitlesCarryTheModulusOfATimberCheck)
{
    const int g = r.Geval("Eigen gewicht");
    r.Combinatie({{g, 1.0}});
    r.Combinatie({{g, 1.35}});
    m.g_pCombinaties->At<LoadCombination>(0)->Type = 3;
    m.g_pCombinaties->At<LoadCombination>(1)->Type = 1;
    const AlgGeg bewaard = g_Model.g_AlgGeg;
    const int familie = VR_SettingGetCurrentFamilie();
    g_Model.g_AlgGeg.Standard = 2;
    g_Model.g_AlgGeg.CalculationType = 16;
    EXPECT_EQ(GrUitWin_BepaalGeval(m, 1, 0).titel, "B.C:1 C1");  // family 4: no suffix
    VR_SettingSetCurrentFamilie(2);
    GetUitvoerBelComDef().analyseOrde = 0;
    EXPECT_EQ(GrUitWin_BepaalGeval(m, 1, 0).titel, std::string("B.C:1 C1 ") + GrUitWinTekst(145));
    EXPECT_EQ(GrUitWin_BepaalGeval(m, 1, 1).titel, "B.C:2 C2");
    EXPECT_EQ(GrUitWin_BepaalGeval(m, 4, 0).titel, kpdgr::OmhTypeTekst(3, 1));
    EXPECT_EQ(kpdgr::OmhTypeTekst(3, 1), "Quasi-blijvende comb. E0mean");
    // the output spy's sets: the envelope of type 3 likewise, that of type 1 as ever
    const std::vector<SpionSet> sets = SpionSets(m);
    ASSERT_EQ(sets.size(), 5u);
    EXPECT_EQ(sets[3].tekst, "Omhullende " + kpdgr::OmhTypeTekst(1));
    EXPECT_EQ(sets[4].tekst, "Omhullende Quasi-blijvende comb. E0mean");
    GetUitvoerBelComDef().analyseOrde = 1;
    EXPECT_EQ(GrUitWin_BepaalGeval(m, 1, 0).titel, std::string("B.C:1 C1 ") + GrUitWinTekst(146));
    EXPECT_EQ(std::string(GrUitWinTekst(146)), " E0mean,fin");
    GetUitvoerBelComDef().analyseOrde = 0;
    VR_SettingSetCurrentFamilie(familie);
    g_Model.g_AlgGeg = bewaard;
}

TEST_F(GrafBalk, RectangleSelectionCrossingOrEnclosed)
{
    r.Balk(0, 0, 10, 0);  // crosses the rectangle below
    r.Balk(2, 2, 4, 2);   // wholly inside
    r.Balk(20, 0, 30, 0); // outside
    GetBalkSelectie().vlag.reset();
    // Left to right: only the enclosed beam.
    EXPECT_EQ(SelecteerBalkenInRechthoek(m, 1, -1, 5, 3, false), 1);
    EXPECT_EQ(GetBalkSelectie().Tekst(), "2");
    // Right to left: every beam that meets it.
    GetBalkSelectie().vlag.reset();
    EXPECT_EQ(SelecteerBalkenInRechthoek(m, 5, 3, 1, -1, false), 2);
    EXPECT_EQ(GetBalkSelectie().Tekst(), "1-2");
    // Toggling removes them again.
    EXPECT_EQ(SelecteerBalkenInRechthoek(m, 5, 3, 1, -1, true), 2);
    EXPECT_EQ(GetBalkSelectie().Tekst(), "");
}

TEST_F(GrafBalk, RectangleSelectionInTheIsoPictureUsesTheProjectedBeams)
{
    r.Balk(0, 0, 10, 0);
    r.Balk(0, 6, 10, 6);
    v.soort = kGrafOverzicht;
    OverzichtOpties o;
    o.orientatie = 1;
    ASSERT_EQ(TekenOverzichtFiguur(v, m, o), 1);
    ASSERT_GE(v.ctx.fig.tekenModus, 4);
    // The projected beams in device coordinates: their end points and the box around each.
    const KpgPunt a0 = kpg_Punt3d(&v.ctx, 0, 0, 0), e0 = kpg_Punt3d(&v.ctx, 10, 0, 0);
    const KpgPunt a1 = kpg_Punt3d(&v.ctx, 0, 6, 0), e1 = kpg_Punt3d(&v.ctx, 10, 6, 0);
    auto links = [](KpgPunt p, KpgPunt q) { return std::min(p.x, q.x); };
    auto rechts = [](KpgPunt p, KpgPunt q) { return std::max(p.x, q.x); };
    auto boven = [](KpgPunt p, KpgPunt q) { return std::min(p.y, q.y); };
    auto onder = [](KpgPunt p, KpgPunt q) { return std::max(p.y, q.y); };
    const KpgPunt m0{(a0.x + e0.x) / 2, (a0.y + e0.y) / 2};
    const struct {
        const char* wat;
        double vanX, vanY, totX, totY;
        bool omschakelen;
        const char* lijst;  // the list afterwards, starting from the list of the row before
    } rijen[] = {
        {"around beam 1, left to right", links(a0, e0) - 2, boven(a0, e0) - 2, rechts(a0, e0) + 2, onder(a0, e0) + 2,
         false, "1"},
        {"around all, left to right, adds", links(a0, a1) - 2, std::min(boven(a0, e0), boven(a1, e1)) - 2,
         std::max(rechts(a0, e0), rechts(a1, e1)) + 2, std::max(onder(a0, e0), onder(a1, e1)) + 2, false, "1-2"},
        {"around the middle of beam 1, right to left, toggles", m0.x + 3, m0.y - 3, m0.x - 3, m0.y + 3, true, "2"},
        {"the same left to right: beam 1 is not inside", m0.x - 3, m0.y - 3, m0.x + 3, m0.y + 3, true, "2"},
        {"right to left over beam 2's start only, toggles", a1.x + 2, a1.y + 2, a1.x - 2, a1.y - 2, true, ""},
        {"away from both, right to left", 1, 1, 0, 0, false, ""},
    };
    GetBalkSelectie().vlag.reset();
    std::string dialoog = "-";
    ZetProfDlgSelectieRoute([&](const std::string& t) { dialoog = t; });
    for (const auto& rij : rijen) {
        SelecteerBalkenInRechthoekProjectie(m, &v.ctx, rij.vanX, rij.vanY, rij.totX, rij.totY, rij.omschakelen);
        EXPECT_EQ(GetBalkSelectie().Tekst(), rij.lijst) << rij.wat;
        EXPECT_EQ(dialoog, rij.lijst) << rij.wat;  // the profile dialog's beam field follows
    }
    ZetProfDlgSelectieRoute(nullptr);
    // The plan routine would read the device rectangle as model coordinates and find nothing.
    GetBalkSelectie().vlag.reset();
    EXPECT_EQ(SelecteerBalkenInRechthoek(m, links(a0, e0) - 2, boven(a0, e0) - 2, rechts(a0, e0) + 2,
                                         onder(a0, e0) + 2, false),
              0);
}

TEST_F(GrafBalk, PaintingLeavesTheSavedProjectUnchanged)
{
    const int b0 = r.Balk(0, 0, 8, 0);
    const int b1 = r.Balk(4, -3, 4, 3);
    r.Steunpunt(b0, 0);
    r.Steunpunt(b0, 8);
    r.Steunpunt(b1, 0);
    r.Steunpunt(b1, 6);
    Stramien("A", 0, -4, 0, 4);
    Knoop k{};
    k.X = 1e-9;  // unusable coordinate: the pictures use 0, the model keeps it
    KpTabelVoegToe(KpModel_Knopen(m), &k);
    const int g = r.Geval("G");
    r.Last(b0, g, 1, -5, 0, 8);
    r.Last(b1, g, 8, -20, 3);
    kprekdrv::KpAnalyseOpties opt;
    opt.diagrammen = true;
    const kprekdrv::KpAnalyse a = kprekdrv::KpAnaliseerProject(m, opt);
    ASSERT_EQ(a.code, 0);

    const std::vector<uint8_t> voor = SchrijfProjectBytes(m);
    ASSERT_FALSE(voor.empty());

    OverzichtOpties oo;
    oo.steunpuntWeergave = 1;
    oo.reacties.resize(4, {10, -2, true});
    TekenOverzichtFiguur(v, m, oo);
    oo.orientatie = 1;
    TekenOverzichtFiguur(v, m, oo);
    for (int pagina = 1; pagina <= 4; ++pagina) {
        oo.resultaten = &a.sets[0];
        oo.pagina = pagina;
        TekenOverzichtFiguur(v, m, oo);
    }
    for (int balk = 0; balk < 2; ++balk) {
        AanzichtOpties o;
        o.toonBelastingen = true;
        o.belastingGeval = g;
        TekenAanzichtFiguur(v, m, balk, o);
        o.toonBelastingen = false;
        for (int pagina = 1; pagina <= 4; ++pagina) {
            o.resultaten = &a.sets[0];
            o.omhullende.clear();
            o.pagina = pagina;
            TekenAanzichtFiguur(v, m, balk, o);
            o.resultaten = nullptr;  // the envelope picture
            o.omhullende = {&a.sets[0], &a.sets[0]};
            TekenAanzichtFiguur(v, m, balk, o);
        }
        o.steunpuntOptimalisatie = true;
        TekenAanzichtFiguur(v, m, balk, o);
    }
    EXPECT_EQ(SchrijfProjectBytes(m), voor);
}

TEST_F(GrafBalk, RefusedAnalysisShowsItsMessageAndKeepsTheModel)
{
    const int b = r.Balk(0, 0, 6, 0);  // no supports: a mechanism
    const int g = r.Geval("G");
    r.Last(b, g, 1, -5, 0, 6);
    GrafResultatenVergeten();
    const std::vector<uint8_t> voor = SchrijfProjectBytes(m);
    EXPECT_EQ(GrafZorgVoorResultaten(m), nullptr);
    ASSERT_FALSE(GrafLaatsteMeldingen().empty());
    EXPECT_EQ(SchrijfProjectBytes(m), voor);  // the analysis ran on a copy
    AanzichtOpties o;
    o.pagina = 1;
    o.melding = GrafLaatsteMeldingen().front();
    ASSERT_EQ(TekenAanzichtFiguur(v, m, b, o), 1);
    const auto t = Teksten();
    EXPECT_NE(std::find(t.begin(), t.end(), o.melding), t.end());
    GrafResultatenVergeten();
}

TEST_F(GrafBalk, ResultsAreKeptUntilTheModelChanges)
{
    const int b = r.Balk(0, 0, 6, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 6);
    const int g = r.Geval("G");
    r.Last(b, g, 1, -5, 0, 6);
    GrafResultatenVergeten();
    const kprekdrv::KpAnalyse* a = GrafZorgVoorResultaten(m);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(GrafZorgVoorResultaten(m), a);
    const auto reacties = SteunpuntReactiesUitSet(GrafSteunpuntKnopen(), a->sets[0]);
    ASSERT_EQ(reacties.size(), 2u);
    EXPECT_NEAR(reacties[0].max, 15, 1e-6);
    EXPECT_NEAR(reacties[1].max, 15, 1e-6);
    r.Last(b, g, 8, -10, 3);
    const kprekdrv::KpAnalyse* a2 = GrafZorgVoorResultaten(m);
    ASSERT_NE(a2, nullptr);
    const auto r2 = SteunpuntReactiesUitSet(GrafSteunpuntKnopen(), a2->sets[0]);
    EXPECT_NEAR(r2[0].max + r2[1].max, 40, 1e-6);
    EXPECT_EQ(GrafSteunpuntKnopen().size(), 2u);  // one node per support, not those of the earlier run as well
    GrafResultatenVergeten();
}

// The analysis window of the graphic windows' run: an abort leaves no results and the abort message first; a
// request without a window (painting) does not start the run again, one with a window does.
TEST_F(GrafBalk, AnAbortedRunIsKeptForPaintingAndRunsAgainWithAWindow)
{
    struct Venster : kprekdrv::KpRekVoortgangUi {
        bool afbreken = true;
        int starts = 0;
        void Start(const std::string&, const std::string&) override { ++starts; }
        void Melding(const std::string&) override {}
        void Stap(int, int) override {}
        bool Afgebroken() override { return afbreken; }
        void Einde() override {}
    } venster;
    const int b = r.Balk(0, 0, 6, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 6);
    const int g = r.Geval("G");
    r.Last(b, g, 1, -5, 0, 6);
    GrafResultatenVergeten();
    EXPECT_EQ(GrafZorgVoorResultaten(m, &venster), nullptr);
    EXPECT_EQ(venster.starts, 1);
    ASSERT_FALSE(GrafLaatsteMeldingen().empty());
    EXPECT_EQ(GrafLaatsteMeldingen().front(), "Berekening afgebroken.");
    EXPECT_EQ(GrafZorgVoorResultaten(m), nullptr);  // painting
    venster.afbreken = false;
    const kprekdrv::KpAnalyse* a = GrafZorgVoorResultaten(m, &venster);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(venster.starts, 2);
    EXPECT_EQ(GrafZorgVoorResultaten(m, &venster), a);  // kept: no run, no window
    EXPECT_EQ(venster.starts, 2);
    GrafResultatenVergeten();
}

}  // namespace
