// Tests of the model extents and the overview picture: sizes, extents on unusable coordinates, support
// pens and labels, beam labels and value angles, regions, and that painting leaves the model unchanged.
#include "GrafAanzicht.h"
#include "GrafGrenzen.h"
#include "GrafOverzicht.h"
#include "GrafSelectie.h"
#include "GrafTekenHulp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "KpRekDriver.h"
#include "KpRoosterBouwer.h"
#include "LmtInstellingen.h"

namespace {

using kprekdrvtest::Rooster;

TEST(GrafGrenzen, PileSizeMetresUpToTenElseMillimetres)
{
    const struct {
        const char* tekst;
        double m;
    } rijen[] = {{"400", 0.4}, {"0,3", 0.3}, {"0.3", 0.3}, {"8", 8}, {"10", 10}, {"12.4", 0.012}, {"400 x 300", 0.4}, {" 600", 0.6},
                 {"", 0}, {"abc", 0}, {"-5", 0}, {"0", 0}};
    for (const auto& r : rijen)
        EXPECT_DOUBLE_EQ(PaalAfmetingMeter(r.tekst), r.m) << r.tekst;
}

class GrafModel : public ::testing::Test {
protected:
    void SetUp() override { m.VrijAlles(); }
    void Type(const char* maat)
    {
        SteunpuntType t{};
        std::strncpy(t.PileSize, maat, sizeof t.PileSize - 1);
        KpTabelVoegToe(m.g_pSteunpuntTypen, &t);
    }
    void Knooppunt(double x, double y)
    {
        Knoop k{};
        k.X = x;
        k.Y = y;
        KpTabelVoegToe(KpModel_Knopen(m), &k);
    }
    KpModel m;
};

TEST_F(GrafModel, LargestSupportSize)
{
    EXPECT_DOUBLE_EQ(BepaalMaxSteunpuntAfmeting(m), 0.01);
    Type("400");
    Type("0,3");
    EXPECT_DOUBLE_EQ(BepaalMaxSteunpuntAfmeting(m), 0.4);
    m.g_pSteunpuntTypen->count = 0;
    Type("8");
    Type("0.3");
    EXPECT_DOUBLE_EQ(BepaalMaxSteunpuntAfmeting(m), 8);
}

TEST_F(GrafModel, ExtentsOfEmptyModelAndOneNode)
{
    KpModel_Stramienen(m);
    float x1 = -5, y1 = -5, x2 = 5, y2 = 5, s = 0;
    BepaalModelGrenzen(m, x1, y1, x2, y2, &s, 1);
    EXPECT_FLOAT_EQ(x1, 0);
    EXPECT_FLOAT_EQ(y1, 0);
    EXPECT_FLOAT_EQ(x2, 1);
    EXPECT_FLOAT_EQ(y2, 1);
    Knooppunt(5, 5);
    BepaalModelGrenzen(m, x1, y1, x2, y2, &s, 1);
    EXPECT_FLOAT_EQ(x1, 4.995f);
    EXPECT_FLOAT_EQ(x2, 5.995f);
    EXPECT_FLOAT_EQ(y1, 4.995f);
    EXPECT_FLOAT_EQ(y2, 5.995f);
}

TEST_F(GrafModel, ExtentsWithoutGridLineTableKeepThePresets)
{
    if (m.g_pStramienen)
        GTEST_SKIP() << "the model block always has its grid-line table";
    float x1 = -1, y1 = -2, x2 = 3, y2 = 4;
    BepaalModelGrenzen(m, x1, y1, x2, y2, nullptr, 1);
    EXPECT_FLOAT_EQ(x1, -1);
    EXPECT_FLOAT_EQ(y2, 4);
}

TEST_F(GrafModel, UnusableNodeCoordinatesCountAsZeroAndStayInTheModel)
{
    KpModel_Stramienen(m);
    Knooppunt(1e-9, 2);
    Knooppunt(2e10, NAN);
    Knooppunt(3, 4);
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    BepaalModelGrenzen(m, x1, y1, x2, y2, nullptr, 1);
    EXPECT_FLOAT_EQ(x1, -0.005f);
    EXPECT_FLOAT_EQ(x2, 3.005f);
    EXPECT_FLOAT_EQ(y1, -0.005f);
    EXPECT_FLOAT_EQ(y2, 4.005f);
    // The model keeps what it holds; the input check reports it.
    EXPECT_EQ(m.g_pKnopen->At<Knoop>(0)->X, 1e-9);
    EXPECT_EQ(m.g_pKnopen->At<Knoop>(1)->X, 2e10);
    EXPECT_TRUE(std::isnan(m.g_pKnopen->At<Knoop>(1)->Y));
    EXPECT_EQ(BruikbareCoordinaat(0.0), 0.0);
    EXPECT_EQ(BruikbareCoordinaat(-1e-7), -1e-7);
}

TEST(GrafOverzichtRegels, SupportRedAboveOnePercentOverCapacity)
{
    EXPECT_TRUE(SteunpuntOverbelast(1011, 1000));
    EXPECT_FALSE(SteunpuntOverbelast(1010, 1000));
    EXPECT_FALSE(SteunpuntOverbelast(5, 0));
}

TEST(GrafOverzichtRegels, ValueAngleBetweenMinus45And135)
{
    const struct {
        double in, uit;
    } rijen[] = {{170, -10}, {100, 100}, {-45, -45}, {135, -45}, {-90, 90}, {360 + 30, 30}};
    for (const auto& r : rijen)
        EXPECT_NEAR(WaardenHoek(r.in), r.uit, 1e-12) << r.in;
}

TEST(GrafOverzichtRegels, EndConnectionSymbolFromTheMomentStiffness)
{
    EXPECT_EQ(AansluitSymbool("NDM"), 0);
    EXPECT_EQ(AansluitSymbool("ND-"), 1);
    EXPECT_EQ(AansluitSymbool("NDV:0.5"), 1);
    EXPECT_EQ(AansluitSymbool("NDV:1"), 2);
    EXPECT_EQ(AansluitSymbool("NDV:1000"), 2);
}

class GrafTekening : public ::testing::Test {
protected:
    GrafTekening() : r(m) {}
    void SetUp() override
    {
        GetTekenInstellingen() = TekenInstellingen{};
        GetUitvoerInstellingen() = UitvoerInstellingen{};
        v = GrafVenster{};
        kpg_InitthDC(&v.ctx);
        kpg_Init(&v.ctx, 800, 600);
        v.clientBreedte = 800;
        v.clientHoogte = 600;
    }
    KpModel m;
    Rooster r;
    GrafVenster v;
};

TEST_F(GrafTekening, BeamLabelsAndPaneTitle)
{
    EXPECT_EQ(AanzichtPaneTitel(m, 0, 2), "Aanzicht");
    for (int i = 0; i < 5; ++i)
        r.Balk(0, i, 6, i);
    KpZetTekst(GetBalk(m, 4)->rec.Description, "B5");
    EXPECT_EQ(GetBalkLabelSoort(m, 4, 2), "Balk 5");
    EXPECT_EQ(GetBalkLabelSoort(m, 4, 1), "5:B5");
    EXPECT_EQ(GetBalkLabelSoort(m, 4, 3), "B5");
    EXPECT_EQ(GetBalkLabelSoort(m, 4, 0), "Balk 5:B5");
    EXPECT_EQ(GetBalkLabelSoort(m, -1, 2), "");
    EXPECT_EQ(GetBalkOverzichtLabel(m, 4, 2), "5");
    EXPECT_EQ(AanzichtPaneTitel(m, 4, 2), "Aanzicht - Balk 5");
}

TEST_F(GrafTekening, OverviewRegistersRegionsAndFindsThemUnderThePoint)
{
    const int b0 = r.Balk(0, 0, 6, 0);
    const int b1 = r.Balk(0, 4, 6, 4);
    r.Steunpunt(b0, 0);
    r.Steunpunt(b0, 6);
    r.Steunpunt(b1, 3);
    ASSERT_EQ(TekenOverzichtFiguur(v, m, OverzichtOpties{}), 1);
    int balken = 0, steunpunten = 0;
    for (const KpgRegio& g : v.regios.regios) {
        balken += g.soort == 32;
        steunpunten += g.soort == 5;
    }
    EXPECT_EQ(balken, 2);
    EXPECT_EQ(steunpunten, 3);
    // The middle of beam 1 lies under its band; the support at (3, 4) lies on top of the beam.
    int i = kpg_ZoekRegio(&v.regios, kpg_X(&v.ctx, 1.5, 4), kpg_Y(&v.ctx, 1.5, 4));
    ASSERT_GE(i, 0);
    EXPECT_EQ(v.regios.regios[static_cast<size_t>(i)].soort, 32);
    EXPECT_EQ(v.regios.regios[static_cast<size_t>(i)].element, b1);
    i = kpg_ZoekRegio(&v.regios, kpg_X(&v.ctx, 3, 4), kpg_Y(&v.ctx, 3, 4));
    ASSERT_GE(i, 0);
    EXPECT_EQ(v.regios.regios[static_cast<size_t>(i)].soort, 5);  // the support sits on the beam: it wins
    EXPECT_EQ(kpg_ZoekRegio(&v.regios, kpg_X(&v.ctx, 3, 2), kpg_Y(&v.ctx, 3, 2)), -1);
    // A beam of the selection list is drawn in the colour of selected objects.
    auto gekleurd = [&] {
        int n = 0;
        for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten)
            n += op.soort == KpgOpdracht::Lijn && op.pen.kleur == LaagKleur(62);
        return n;
    };
    EXPECT_EQ(gekleurd(), 0);
    ASSERT_TRUE(ZetBalkSelectie(std::to_string(b1 + 1)));
    ASSERT_EQ(TekenOverzichtFiguur(v, m, OverzichtOpties{}), 1);
    EXPECT_EQ(gekleurd(), 1);
    WisBalkSelectieLijst();
}

TEST_F(GrafTekening, TooSmallWindowShowsTheText)
{
    r.Balk(0, 0, 6, 0);
    v.clientBreedte = 45;
    v.clientHoogte = 300;
    kpg_Init(&v.ctx, 45, 300);
    EXPECT_EQ(TekenOverzichtFiguur(v, m, OverzichtOpties{}), 0);
    bool tekst = false;
    for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten)
        tekst = tekst || (op.soort == KpgOpdracht::Tekst && op.tekst == "Venster is te Klein");
    EXPECT_TRUE(tekst);
    EXPECT_TRUE(v.regios.regios.empty());
}

TEST_F(GrafTekening, ReactionsAndOverloadedSupportPen)
{
    const int b = r.Balk(0, 0, 6, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 6);
    m.g_pSteunpuntTypen->At<SteunpuntType>(0)->LoadingCapacity = 1000;
    for (double reactie : {1011.0, 1010.0}) {
        kpg_Init(&v.ctx, 800, 600);
        OverzichtOpties o;
        o.steunpuntWeergave = 1;
        o.reacties = {{reactie, 0, true}, {3, -12, true}};
        ASSERT_EQ(TekenOverzichtFiguur(v, m, o), 1);
        int rood = 0;
        std::vector<std::string> teksten;
        for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten) {
            rood += op.soort == KpgOpdracht::Lijn && op.pen.kleur == KpgMaakRgb(255, 0, 0);
            if (op.soort == KpgOpdracht::Tekst)
                teksten.push_back(op.tekst);
        }
        EXPECT_EQ(rood > 0, reactie > 1010) << reactie;
        // Maximum above the square, minimum below it, only where they matter.
        EXPECT_NE(std::find(teksten.begin(), teksten.end(), reactie > 1010 ? " 1011" : " 1010"), teksten.end());
        EXPECT_NE(std::find(teksten.begin(), teksten.end(), " 3"), teksten.end());
        EXPECT_NE(std::find(teksten.begin(), teksten.end(), "-12"), teksten.end());
        EXPECT_EQ(std::count(teksten.begin(), teksten.end(), "-0"), 0);
    }
}

TEST_F(GrafTekening, IsoPictureDrawsSupportSymbolsWithinTheWindow)
{
    const int b = r.Balk(0, 0, 6, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 6);
    SteunpuntType* t = m.g_pSteunpuntTypen->At<SteunpuntType>(0);
    OverzichtOpties o;
    o.orientatie = 1;
    ASSERT_EQ(TekenOverzichtFiguur(v, m, o), 1);
    EXPECT_EQ(v.ctx.fig.tekenModus, 5);
    int symbolen = 0;
    for (const KpgRegio& g : v.regios.regios)
        if (g.soort == 5) {
            ++symbolen;
            EXPECT_EQ(g.veelhoek.size(), 5u);  // hinged: the triangle's outline
            EXPECT_GE(g.box[0], 0);
            EXPECT_LE(g.box[2], 800);
        }
    EXPECT_EQ(symbolen, 2);
    // Clamped when all three restraints are fixed.
    t->Xrotation.Type = t->Ztranslation.Type = t->Yrotation.Type = 1;
    kpg_Init(&v.ctx, 800, 600);
    ASSERT_EQ(TekenOverzichtFiguur(v, m, o), 1);
    for (const KpgRegio& g : v.regios.regios)
        if (g.soort == 5) {
            EXPECT_EQ(g.veelhoek.size(), 7u);
        }
    EXPECT_EQ(SteunpuntVorm3d(0).size(), 6u);  // outline and five hatch strokes
    EXPECT_EQ(SteunpuntVorm3d(1).size(), 6u);
}

TEST_F(GrafTekening, ClickOnABeamMakesItCurrent)
{
    r.Balk(0, 0, 6, 0);
    const int b1 = r.Balk(0, 4, 6, 4);
    ASSERT_EQ(TekenOverzichtFiguur(v, m, OverzichtOpties{}), 1);
    m.g_pBalken->current = 0;
    const int i = ZoekRegioBijPunt(v, kpg_X(&v.ctx, 2, 4), kpg_Y(&v.ctx, 2, 4));
    ASSERT_GE(i, 0);
    EXPECT_EQ(RegioActie(v, m, i, true, true), 0);
    EXPECT_EQ(m.g_pBalken->current, b1);
    EXPECT_EQ(v.highlight, i);
    EXPECT_EQ(RegioActie(v, m, 999, true, true), 0);  // no such region: nothing
    EXPECT_EQ(v.highlight, i);
}

// Results asked for in the iso picture that the analysis could not give: its message at the top instead; the
// plan has no results and no message.
TEST_F(GrafTekening, IsoPictureWritesTheAnalysisMessageInsteadOfResults)
{
    r.Balk(0, 0, 6, 0);
    for (int orientatie : {1, 0}) {
        kpg_Init(&v.ctx, 800, 600);
        OverzichtOpties o;
        o.orientatie = orientatie;
        o.melding = "Model is instabiel";
        ASSERT_EQ(TekenOverzichtFiguur(v, m, o), 1);
        int gevonden = 0;
        for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten)
            gevonden += op.soort == KpgOpdracht::Tekst && op.tekst == o.melding;
        EXPECT_EQ(gevonden, orientatie != 0 ? 1 : 0) << orientatie;
    }
}

}  // namespace

namespace {

// The half height of the iso picture while the spy is open: an eighth of the extents' diagonal, at most 3 m.
TEST(GrafOverzichtRegels, IsoHeightWhileTheSpyIsOpen)
{
    const struct {
        double x1, y1, x2, y2, f;
    } rijen[] = {{0, 0, 8, 6, 1.25}, {-4, -3, 4, 3, 1.25}, {0, 0, 40, 30, 3.0}, {0, 0, 24, 0, 3.0}, {2, 2, 2, 2, 0.0}};
    for (const auto& r : rijen)
        EXPECT_DOUBLE_EQ(IsoHoogte(r.x1, r.y1, r.x2, r.y2), r.f) << r.x2 << " " << r.y2;
}

// A beam of 40 m with the spy open. Without a grid-line table the extents keep their presets x -1 .. 10 and
// y -0.39 .. 2: diagonal 11.2566, f = 1.40708; with the table they take in the beam (diagonal above 40): f = 3. The
// heights run from -f to f instead of 0 to 1, so the projected picture is 2f - 1 height units taller, and the moment
// diagram reaches f x the moment size less a text height from the beam line (1 x the size without the spy; never
// less than two text heights).
TEST_F(GrafTekening, IsoPictureWithTheSpyOpenRunsFromMinusToPlusF)
{
    const int b = r.Balk(0, 0, 40, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 40);
    const int g = r.Geval("q");
    r.Last(b, g, 1, -10.0, 0, 40);
    const kprekdrv::KpAnalyse a = [&] {
        kprekdrv::KpAnalyseOpties opties;
        opties.diagrammen = true;
        return kprekdrv::KpAnaliseerProject(m, opties);
    }();
    ASSERT_EQ(a.code, 0);
    const double maat = GetTekenInstellingen().overzicht.w[7];
    for (const double f : {1.40708, 3.0}) {
        if (f == 3.0)
            KpModel_Stramienen(m);
        double hoogte[2] = {0, 0}, top[2] = {0, 0}, tekst[2] = {0, 0};
        for (int open = 0; open < 2; ++open) {
            kpg_Init(&v.ctx, 800, 600);
            OverzichtOpties o;
            o.orientatie = 1;
            o.spionOpen = open != 0;
            o.resultaten = &a.sets[0];
            o.pagina = 1;
            ASSERT_EQ(TekenOverzichtFiguur(v, m, o), 1);
            hoogte[open] = v.beeld.ey2 - v.beeld.ey1;
            // The farthest point of the diagram from the beam line, in model heights (the beam runs along x).
            const double perHoogte = v.ctx.fig.isoVerticaal * v.ctx.fig.ySchaal;
            const KpgPunt p0 = kpg_Punt3d(&v.ctx, 0, 0, 0), p1 = kpg_Punt3d(&v.ctx, 1, 0, 0);
            for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten)
                if (op.soort == KpgOpdracht::Lijn && op.pen.kleur == LaagKleur(14))
                    for (const KpgPunt& p : op.pt) {
                        const double x = (p.x - p0.x) / (p1.x - p0.x), lijn = p0.y + x * (p1.y - p0.y);
                        top[open] = std::max(top[open], std::abs(lijn - p.y) / perHoogte);
                    }
            kpg_Sel_font(&v.ctx, 0);
            double w = 0, h = 0;
            kpg_Text_Afm(&v.ctx, "1", &w, &h);
            tekst[open] = h / v.ctx.fig.ySchaal;
        }
        EXPECT_NEAR(hoogte[1] - hoogte[0], (2 * f - 1) * v.ctx.fig.isoVerticaal, 1e-4) << f;
        EXPECT_NEAR(top[0], std::max(maat, 2 * tekst[0]) - tekst[0], 1e-3) << f;
        EXPECT_NEAR(top[1], std::max(f * maat, 2 * tekst[1]) - tekst[1], 1e-3) << f;
        EXPECT_GT(f * maat, 2 * tekst[1]) << f;
    }
}

// One scale per load type over the whole model (sizes doubled): the smallest any beam needs. Beam A carries
// 10 kN/m, 50 kN and 3 kNm/m of torsion, beam B 5 to 20 kN/m and a torsion moment of 4 kNm, beam C a passing crane
// system of two wheels of 100 kN. With "Qlast" 0.5, "Plast" 1.5, "Mlast" 0.7 and the torsion size 0.8:
// q = min(1/10, 1/20, 1/1) = 0.05, P = min(3/50, 3/100, 3/0.01) = 0.03, distributed torsion
// min(1.6/3, 1.6/1) = 0.5333, torsion moments
// min(0.8/4, 0.8/0.01) = 0.2; the moment entry is "Mlast" itself. A load case without loads: every beam needs the
// size over 1 (0.01 for point loads and torsion moments); a model without beams keeps 1e10.
TEST_F(GrafTekening, IsoLoadScalesAreOnePerTypeOverTheModel)
{
    TekenAfmetingen& w = GetTekenInstellingen().overzicht;
    w.w[3] = 0.5f;
    w.w[4] = 1.5f;
    w.w[5] = 0.7f;
    w.w[6] = 0.8f;
    const IsoLastFactoren leeg = BepaalIsoLastFactoren(m, 0);
    EXPECT_EQ(leeg.q, 1e10);
    EXPECT_EQ(leeg.p, 1e10);
    const int a = r.Balk(0, 0, 12, 0), b = r.Balk(0, 2, 12, 2), c = r.Balk(0, 4, 12, 4);
    const int g = r.Geval("q"), g2 = r.Geval("leeg");
    r.Last(a, g, 1, -10.0, 0, 12);
    r.Last(a, g, 8, -50.0, 6);
    r.Last(a, g, 2, 3.0, 0, 12);
    r.Last(b, g, 1, -5.0, 2, 10, -20.0);
    r.Last(b, g, 9, 4.0, 5);
    // The crane system: from 1 m over 8 m, its reference wheel stepping 2 m, a second wheel 1.5 m behind the first.
    r.Last(c, g, 15, 100.0, 1, 9, 2.0);
    r.Last(c, g, 17, 100.0, 1.5);
    const IsoLastFactoren f = BepaalIsoLastFactoren(m, g);
    EXPECT_NEAR(f.q, 0.05, 1e-7);
    EXPECT_NEAR(f.p, 0.03, 1e-7);
    EXPECT_NEAR(f.wringQ, 1.6 / 3, 1e-7);
    EXPECT_NEAR(f.wringP, 0.2, 1e-7);
    EXPECT_NEAR(f.moment, 0.7, 1e-7);
    const IsoLastFactoren z = BepaalIsoLastFactoren(m, g2);
    EXPECT_NEAR(z.q, 1.0, 1e-7);
    EXPECT_NEAR(z.p, 300.0, 1e-4);
    EXPECT_NEAR(z.wringQ, 1.6, 1e-7);
    EXPECT_NEAR(z.wringP, 80.0, 1e-4);

    // In the picture beam A's 10 kN/m stands 10 x 0.05 = 0.5 m high (its own largest value alone would give 1.0) on
    // its torsion, drawn first 3 x 0.5333 = 1.6 m high: its tenth arrow of twenty at 5.7 m from 2.1 down to 1.6;
    // while the spy shows one situation of a load case the loads are left out.
    for (int type : {0, kSpionSituatieType}) {
        kpg_Init(&v.ctx, 800, 600);
        OverzichtOpties o;
        o.orientatie = 1;
        o.toonBelastingen = true;
        o.belastingGeval = g;
        o.resultaatType = type;
        ASSERT_EQ(TekenOverzichtFiguur(v, m, o), 1);
        const KpgPunt voet = kpg_Punt3d(&v.ctx, 5.7, 0, 1.6), kop = kpg_Punt3d(&v.ctx, 5.7, 0, 2.1);
        int pijlen = 0, qLijnen = 0;
        for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten) {
            if (op.soort != KpgOpdracht::Lijn || op.pen.kleur != LaagKleur(9))
                continue;
            ++qLijnen;
            for (size_t i = 0; i + 1 < op.pt.size(); ++i)
                pijlen += std::hypot(op.pt[i].x - kop.x, op.pt[i].y - kop.y) < 0.01 &&
                          std::hypot(op.pt[i + 1].x - voet.x, op.pt[i + 1].y - voet.y) < 0.01;
        }
        // The wheels at 1 and 2.5 m of beam C: arrows of 100 x 0.03 = 3 m; the system's extent line.
        const double perHoogte = v.ctx.fig.isoVerticaal * v.ctx.fig.ySchaal;
        int wielen = 0, maatlijnen = 0;
        for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten) {
            maatlijnen += op.soort == KpgOpdracht::Lijn && op.pen.kleur == LaagKleur(4);
            if (op.soort != KpgOpdracht::Lijn || op.pen.kleur != LaagKleur(8))
                continue;
            for (double x : {1.0, 2.5}) {
                const double px = kpg_Punt3d(&v.ctx, x, 4, 0).x;
                for (size_t i = 0; i + 1 < op.pt.size(); ++i)
                    wielen += std::abs(op.pt[i].x - px) < 0.01 && std::abs(op.pt[i + 1].x - px) < 0.01 &&
                              std::abs(op.pt[i + 1].y - op.pt[i].y - 3 * perHoogte) < 0.01;
            }
        }
        if (type == 0) {
            EXPECT_EQ(pijlen, 1);
            EXPECT_GT(qLijnen, 0);
            EXPECT_EQ(wielen, 2);
            EXPECT_GT(maatlijnen, 0);
        } else {
            EXPECT_EQ(qLijnen, 0);
        }
    }
}

}  // namespace
