// Tests of the graphic windows on Qt: rendered images of the overview, the beam view with loads and the
// moment diagram (written to $KP_SCREENSHOT_DIR when set), the paint cycle, the tab strips and the
// highlight overlay.
#include "CGrafVensterWidget.h"
#include "GrafUiTestHulp.h"
#include "GrafAanzicht.h"
#include "GrafInvoer.h"
#include "GrafOverzicht.h"
#include "GrafResultaten.h"
#include "GrafTekenHulp.h"
#include "GrafVensters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <cstdlib>

#include "KpRekDriver.h"
#include "KpRoosterBouwer.h"
#include "LmtInstellingen.h"

namespace {

using grafuitest::App;
using grafuitest::Bewaar;
using grafuitest::Donker;

using kprekdrvtest::Rooster;

class GrafVenstersQt : public ::testing::Test {
protected:
    GrafVenstersQt() : r(g_Model) {}
    void SetUp() override
    {
        App();
        GetTekenInstellingen() = TekenInstellingen{};
        GetUitvoerInstellingen() = UitvoerInstellingen{};
        GrafResultatenVergeten();
    }
    void TearDown() override
    {
        g_Model.VrijAlles();
        GrafResultatenVergeten();
    }
    void Stramien(const char* naam, double x1, double y1, double x2, double y2)
    {
        ::Stramien s{};
        std::strncpy(s.Description, naam, 3);
        s.Xstart = x1;
        s.Ystart = y1;
        s.Xend = x2;
        s.Yend = y2;
        KpTabelVoegToe(KpModel_Stramienen(g_Model), &s);
    }
    // A floor of three beams one way and two the other on grid lines, with supports and loads.
    void Vloer()
    {
        const char* namen[] = {"1", "2", "3"};
        for (int i = 0; i < 3; ++i) {
            Stramien(namen[i], 0, 4.0 * i, 12, 4.0 * i);
            const int b = r.Balk(0, 4.0 * i, 12, 4.0 * i);
            r.Steunpunt(b, 0);
            r.Steunpunt(b, 6);
            r.Steunpunt(b, 12);
        }
        Stramien("A", 3, 0, 3, 8);
        Stramien("B", 9, 0, 9, 8);
        r.Balk(3, 0, 3, 8);
        r.Balk(9, 0, 9, 8);
        const int g = r.Geval("Permanent");
        r.Last(1, g, 1, -5, 0.5, 5, -10);
        KpZetTekst(KpVeldlastLijst(*GetBalk(g_Model, 1), g)->At<VeldLast>(0)->Description, "q");
        r.Last(1, g, 1, -4, 6, 12);
        r.Last(1, g, 8, -25, 9);
        r.Last(1, g, 12, 10, 3);
        g_Model.g_pBalken->current = 1;
        BepaalVeldenAlleBalken(g_Model);
    }
    Rooster r;
};

TEST_F(GrafVenstersQt, OverviewImage)
{
    Vloer();
    GrafVenster v;
    v.soort = kGrafOverzicht;
    const QImage img = CGrafVensterWidget::Render(
        v, [](GrafVenster& g) { TekenOverzichtFiguur(g, g_Model, OverzichtOpties{}); }, 900, 600);
    Bewaar(img, "overzicht.png");
    EXPECT_EQ(v.painted, 1);
    EXPECT_GT(v.vangStap, 0);
    // Top of the background is colour 73 (214, 221, 243), the bottom white.
    EXPECT_EQ(img.pixelColor(450, 0), QColor(214, 221, 243));
    EXPECT_GT(img.pixelColor(450, 599).lightness(), 245);
    // The middle beam is drawn where the figure puts it.
    const int x = static_cast<int>(kpg_X(&v.ctx, 1.5, 4)), y = static_cast<int>(kpg_Y(&v.ctx, 1.5, 4));
    EXPECT_LT(img.pixelColor(x, y).lightness(), 200);
    EXPECT_GT(Donker(img), 500);
    // The iso picture of the same floor.
    OverzichtOpties iso;
    iso.orientatie = 1;
    GrafVenster vi;
    const QImage isoBeeld = CGrafVensterWidget::Render(
        vi, [&](GrafVenster& g) { TekenOverzichtFiguur(g, g_Model, iso); }, 900, 600);
    Bewaar(isoBeeld, "overzicht_iso.png");
    EXPECT_GT(Donker(isoBeeld), 300);
    // With the loads of the case, a distributed torsion and a torsion moment added on the first beam and a crane
    // system of two wheels on the third: each load type in its colour (Q-loads and torsion 9, point loads, wheels and
    // torsion moments 8, moments 10, the crane system's extent line 4).
    r.Last(0, 0, 2, 3.0, 1, 5);
    r.Last(0, 0, 9, 8.0, 9);
    r.Last(2, 0, 15, 60.0, 2, 10, 2.0);
    r.Last(2, 0, 17, 60.0, 1.5);
    iso.toonBelastingen = true;
    iso.belastingGeval = 0;
    const QImage lastBeeld = CGrafVensterWidget::Render(
        vi, [&](GrafVenster& g) { TekenOverzichtFiguur(g, g_Model, iso); }, 900, 600);
    Bewaar(lastBeeld, "overzicht_iso_lasten.png");
    for (int kleur : {4, 8, 9, 10}) {
        int n = 0;
        for (const KpgOpdracht& op : vi.ctx.fig.tekening->opdrachten)
            n += op.soort == KpgOpdracht::Lijn && op.pen.kleur == LaagKleur(kleur);
        EXPECT_GT(n, 0) << kleur;
    }
}

TEST_F(GrafVenstersQt, BeamWithLoadsAndMomentDiagramImages)
{
    Vloer();
    GrafVenster v;
    v.soort = kGrafAanzicht;
    AanzichtOpties o;
    o.toonBelastingen = true;
    o.belastingGeval = 0;
    const QImage lasten =
        CGrafVensterWidget::Render(v, [&](GrafVenster& g) { TekenAanzichtFiguur(g, g_Model, 1, o); }, 1000, 450);
    Bewaar(lasten, "balk_lasten.png");
    EXPECT_GT(Donker(lasten), 300);

    const kprekdrv::KpAnalyse* a = GrafZorgVoorResultaten(g_Model);
    ASSERT_NE(a, nullptr);
    AanzichtOpties r;
    r.resultaten = &a->sets[0];
    r.pagina = 1;
    r.titel = GrUitWin_BepaalGeval(g_Model, 0, 0).titel;
    const QImage moment =
        CGrafVensterWidget::Render(v, [&](GrafVenster& g) { TekenAanzichtFiguur(g, g_Model, 1, r); }, 1000, 450);
    Bewaar(moment, "momentenlijn.png");
    EXPECT_GT(Donker(moment), 300);
    // Reactions of the overview from the same analysis: their sum carries the loads.
    const auto reacties = SteunpuntReactiesUitSet(GrafSteunpuntKnopen(), a->sets[0]);
    double som = 0;
    for (const auto& x : reacties)
        som += x.geldig ? x.max : 0;
    EXPECT_NEAR(som, (5 + 10) / 2.0 * 4.5 + 4 * 6 + 25, 1e-6);
    OverzichtOpties oo;
    oo.steunpuntWeergave = 1;
    oo.reacties = reacties;
    GrafVenster ov;
    const QImage reactieBeeld =
        CGrafVensterWidget::Render(ov, [&](GrafVenster& g) { TekenOverzichtFiguur(g, g_Model, oo); }, 900, 600);
    Bewaar(reactieBeeld, "reacties.png");
}

TEST_F(GrafVenstersQt, TabsWithoutCombinationsAndThePaintCycle)
{
    Vloer();
    CAanzichtVenster venster;
    venster.resize(800, 400);
    ASSERT_EQ(venster.BovensteTabs()->count(), 1);
    EXPECT_EQ(venster.BovensteTabs()->tabText(0), "Belastinggevallen");
    ASSERT_EQ(venster.OnderTabs()->count(), 2);
    EXPECT_EQ(venster.OnderTabs()->tabText(0), "Geometrie");
    EXPECT_EQ(venster.OnderTabs()->tabText(1), "1:Permanent");
    r.Combinatie({{0, 1.35}});
    venster.BouwResultaatTabs();
    EXPECT_GE(venster.BovensteTabs()->count(), 3);
    // A redraw request only invalidates; the paint sets the flag again.
    venster.show();
    QApplication::processEvents();
    GrafVenster& rec = venster.Venster()->Record();
    venster.Venster()->repaint();
    EXPECT_EQ(rec.painted, 1);
    venster.Venster()->Herteken();
    EXPECT_EQ(rec.painted, 0);
    venster.Venster()->repaint();
    EXPECT_EQ(rec.painted, 1);
    venster.hide();
}

TEST_F(GrafVenstersQt, PageKeysStepTheTabsAndAClickedLoadOpensItsDialog)
{
    Vloer();
    CAanzichtVenster venster;
    venster.resize(900, 450);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    CGrafVensterWidget* w = venster.Venster();
    QTabBar* tabs = venster.OnderTabs();
    ASSERT_EQ(tabs->count(), 2);
    tabs->setCurrentIndex(0);
    QTest::keyClick(w, Qt::Key_PageDown);
    EXPECT_EQ(tabs->currentIndex(), 1);
    QTest::keyClick(w, Qt::Key_PageDown);  // the last tab: it stays
    EXPECT_EQ(tabs->currentIndex(), 1);
    QTest::keyClick(w, Qt::Key_PageUp);
    EXPECT_EQ(tabs->currentIndex(), 0);
    QTest::keyClick(w, Qt::Key_PageDown);  // the load case: its loads are drawn

    // A distributed load placed by a click on the current beam: it goes to the span-load dialog's route and
    // is the highlight after the paint.
    RegioBewerking geopend;
    ZetGrafBewerkHandler([&](const RegioBewerking& b) { geopend = b; });
    ZetGrafischeInvoerModus(11);
    w->repaint();
    const KpgFiguurStaat& f = w->Record().ctx.fig;
    const QPoint p(static_cast<int>(std::lround(f.x0 + 3.0 * f.xSchaal)), static_cast<int>(std::lround(f.y0)));
    const int g = GetActiefBelastingGeval();
    const int voor = KpVeldlastLijst(*GetBalk(g_Model, 1), g)->count;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
    ASSERT_EQ(KpVeldlastLijst(*GetBalk(g_Model, 1), g)->count, voor + 1);
    EXPECT_EQ(geopend.soort, GrafBewerkSoort::veldLast);
    EXPECT_EQ(geopend.rij, voor);
    EXPECT_EQ(geopend.balk, 1);
    EXPECT_EQ(geopend.belGev, g);
    w->repaint();
    const int h = w->Record().highlight;
    ASSERT_GE(h, 0);
    EXPECT_EQ(w->Record().regios.regios[static_cast<size_t>(h)].soort, 11);
    EXPECT_EQ(w->Record().regios.regios[static_cast<size_t>(h)].element, voor);
    ZetGrafBewerkHandler({});
    ZetGrafischeInvoerModus(0);
    venster.hide();
}

TEST_F(GrafVenstersQt, KindTwelveRegionIsNeverOutlined)
{
    GrafVenster v;
    auto schilder = [](GrafVenster& g) {
        kpg_Init_Fig(&g.ctx, 0, 0, 200, 200, 0, 0, 0, 10, 10, 1, 0);
        kpg_Gradient(&g.ctx, 0, 0, 200, 200, 0xFFFFFF, 0xFFFFFF);
        kpg_Add_Rect_Rgn(&g.ctx, &g.regios, 2, 2, 8, 8, nullptr, 12, 0, 0, 0, 0);
    };
    QImage img = CGrafVensterWidget::Render(v, schilder, 200, 200);
    v.highlight = 0;
    img = CGrafVensterWidget::Render(v, schilder, 200, 200);
    EXPECT_EQ(v.highlight, 0);  // found again
    EXPECT_EQ(Donker(img), 0);
    // The same region of kind 1 gets its outline.
    auto schilder1 = [](GrafVenster& g) {
        kpg_Init_Fig(&g.ctx, 0, 0, 200, 200, 0, 0, 0, 10, 10, 1, 0);
        kpg_Gradient(&g.ctx, 0, 0, 200, 200, 0xFFFFFF, 0xFFFFFF);
        kpg_Add_Rect_Rgn(&g.ctx, &g.regios, 2, 2, 8, 8, nullptr, 1, 0, 0, 0, 0);
    };
    GrafVenster w;
    CGrafVensterWidget::Render(w, schilder1, 200, 200);
    w.highlight = 0;
    const QImage img1 = CGrafVensterWidget::Render(w, schilder1, 200, 200);
    int rood = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            rood += img1.pixelColor(x, y).red() > 200 && img1.pixelColor(x, y).green() < 100;
    EXPECT_GT(rood, 50);
}

}  // namespace

#include "GrafCommandos.h"

namespace {

TEST(GrafCommandos, GridTogglesAndPanReturnWhenPressedTwice)
{
    App();
    TekenInstellingen& t = GetTekenInstellingen();
    const int snap = t.vlag[14].teken, grid = t.vlag[13].teken;
    ASSERT_TRUE(GrafCommandoUitvoeren(6404));
    EXPECT_EQ(t.vlag[14].teken, snap ? 0 : 1);
    ASSERT_TRUE(GrafCommandoUitvoeren(6404));
    EXPECT_EQ(t.vlag[14].teken, snap);
    ASSERT_TRUE(GrafCommandoUitvoeren(6403));
    EXPECT_EQ(t.vlag[13].teken, grid ? 0 : 1);
    GrafCommandoUitvoeren(6403);
    ZetGrafischeInvoerModus(0);
    GrafCommandoUitvoeren(15210);
    EXPECT_EQ(GetGrafischeInvoerModus(), kModusPan);
    GrafCommandoUitvoeren(15210);
    EXPECT_EQ(GetGrafischeInvoerModus(), 0);
    EXPECT_FALSE(GrafCommandoUitvoeren(14001));
}

TEST(GrafCommandos, ZoomInOutAndAllOnTheCurrentWindow)
{
    App();
    GrafVenster& v = GetOverzichtRecord();
    ActiveerGrafVenster(&v);
    CGrafVensterWidget::Render(
        v, [](GrafVenster& g) { TekenOverzichtFiguur(g, g_Model, OverzichtOpties{}); }, 800, 600);
    const float breedte = v.beeld.vx2 - v.beeld.vx1;
    ASSERT_TRUE(GrafCommandoUitvoeren(15206));
    EXPECT_NEAR(v.beeld.vx2 - v.beeld.vx1, breedte * 0.75, 1e-4);
    EXPECT_EQ(v.painted, 0);
    GrafVensterNaPaint(v);
    GrafCommandoUitvoeren(15207);
    EXPECT_NEAR(v.beeld.vx2 - v.beeld.vx1, breedte, 1e-3);
    GrafCommandoUitvoeren(15208);
    EXPECT_EQ(v.beeld.zoomed, 0);
}

}  // namespace
