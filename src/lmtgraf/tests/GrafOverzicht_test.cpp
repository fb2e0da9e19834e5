// Tests of the model extents and the overview picture: sizes, extents on unusable coordinates, support
// pens and labels, beam labels and value angles, regions, and that painting leaves the model unchanged.
#include "GrafGrenzen.h"
#include "GrafOverzicht.h"
#include "GrafSelectie.h"
#include "GrafTekenHulp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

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
