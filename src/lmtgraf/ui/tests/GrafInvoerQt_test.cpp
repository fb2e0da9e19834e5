// Tests of the mouse input of a graphic window on Qt, offscreen with synthetic events: the scroll bars and
// corner toolbar, a node dragged with the mouse (through the model input, one undo step), the context menu,
// editing by double click, the cursors of the modes and printing a window to a PDF page.
#include "CGrafVensterWidget.h"
#include "GrafUiTestHulp.h"
#include "GrafCursors.h"
#include "GrafCommandos.h"
#include "GrafOptiePopup.h"
#include "GrafOverzicht.h"
#include "GrafSelectie.h"
#include "GrafTekenHulp.h"
#include "dazarfig_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "KpInvoerBalken.h"
#include "KpInvoerSteunpunten.h"
#include "KpInvoerStramienen.h"
#include "KpModel.h"
#include "KpNieuwProject.h"
#include "KpProjectData.h"
#include "KpUndo.h"
#include "KpUndoDiensten.h"
#include "LmtInstellingen.h"
#include "VrToolbarRegistry.h"
#include "kplib_taal.h"

namespace {

using grafuitest::App;

float ProgramRelease()
{
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    return major + minor / 100.0f + build / 10000.0f;
}

void Bewaar(QWidget& w, const char* naam)
{
    if (const char* map = std::getenv("KP_SCREENSHOT_DIR"))
        w.grab().save(QString::fromLocal8Bit(map) + "/" + naam);
}

void Muis(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton knop, Qt::MouseButtons knoppen)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), knop, knoppen, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

RegioBewerking gBewerkt;

class GrafInvoerQt : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        App();
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", ProgramRelease(), 1,
                                 nullptr);
        KpUndoDienstenInstalleren();
    }
    static void TearDownTestSuite()
    {
        KpUndoDienstenVerwijderen();
        if (lib_)
            KPLIB_CloseTaalDll(lib_);
        lib_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(lib_, nullptr) << KPLIB_GetTaalDllError();
        GetTekenInstellingen() = TekenInstellingen{};
        ZetStandaardFonts();
        UndoLijstenLegen();
        InitNieuwProject(nullptr, false, false, true);
        ZetGrafischeInvoerModus(0);
        ASSERT_TRUE(StramienZetRecord(g_Model, 0, "A", 0, 0, 10, 0, 1, false));
        ASSERT_TRUE(StramienZetRecord(g_Model, 1, "B", 0, 5, 10, 5, 1, false));
        ASSERT_TRUE(StramienZetRecord(g_Model, 2, "1", 0, 0, 0, 5, 1, false));
        ASSERT_TRUE(StramienZetRecord(g_Model, 3, "2", 10, 0, 10, 5, 1, false));
        for (auto [a, e] : {std::pair{"A;1", "A;2"}, std::pair{"B;1", "B;2"}}) {
            const int r = GetAantalBalken(g_Model);
            ASSERT_EQ(BalkZetCel(g_Model, r, 0, "L" + std::to_string(r + 1)), kInvoerGeaccepteerd);
            ASSERT_EQ(BalkZetCel(g_Model, r, 1, a), kInvoerGeaccepteerd);
            ASSERT_EQ(BalkZetCel(g_Model, r, 2, e), kInvoerGeaccepteerd);
        }
        ASSERT_TRUE(SteunpuntTypeBewaar(g_Model, 0, SteunpuntTypeStandaard()));
        ASSERT_TRUE(ZetSteunpuntOpBalk(g_Model, 0, 0.0));
        ASSERT_TRUE(KnoopToevoegenOpPunt(g_Model, 3.0, 2.0));
        UndoLijstenLegen();
        GetOverzichtRecord() = GrafVenster{};
        w = std::make_unique<CGrafVensterWidget>(
            GetOverzichtRecord(), [](GrafVenster& g) {
                OverzichtOpties o;
                o.orientatie = Get3dOrientatie();
                TekenOverzichtFiguur(g, g_Model, o);
            });
        w->ZetHoekKnoppen({15206, 15207, 15208, 15210, 6403, 6404, 1920, 6407});
        w->resize(700, 500);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        Verf();
        gBewerkt = {};
        ZetGrafBewerkHandler([](const RegioBewerking& b) { gBewerkt = b; });
    }
    void TearDown() override
    {
        ZetGrafBewerkHandler(nullptr);
        Zet3dAan(false);
        CGrafVensterWidget::ZetMenuKiezer({});
        w.reset();
        UndoLijstenLegen();
        ZetGrafischeInvoerModus(0);
    }
    void Verf()
    {
        w->repaint();
        QApplication::processEvents();
        ASSERT_EQ(w->Record().painted, 1);
    }
    QPoint Punt(double x, double y) const
    {
        const KpgFiguurStaat& f = w->Record().ctx.fig;
        return QPoint(static_cast<int>(std::lround(f.x0 + x * f.xSchaal)), static_cast<int>(std::lround(f.y0 - y * f.ySchaal)));
    }
    std::unique_ptr<CGrafVensterWidget> w;
    static inline KpModule lib_ = nullptr;
};

TEST_F(GrafInvoerQt, ScrollBarsAndCornerToolbar)
{
    const int b = GrafBalkDikte();
    QScrollBar* h = w->Schuifbalk(0);
    QScrollBar* v = w->Schuifbalk(1);
    EXPECT_EQ(h->geometry().bottom(), w->height() - 1);
    EXPECT_EQ(v->geometry().right(), w->width() - 1);
    EXPECT_EQ(h->height(), b);
    EXPECT_EQ(w->TekenGebied(), QRect(0, 0, w->width() - b, w->height() - b));
    EXPECT_EQ(h->maximum(), 0);  // the whole model shows: nothing to scroll
    // Zoom in twice with the corner button: the bars get ranges; moving the thumb moves the picture.
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(w->HoekKnop(15206), nullptr);
        w->HoekKnop(15206)->click();
        Verf();
    }
    EXPECT_GT(h->maximum(), h->minimum());
    EXPECT_GT(h->pageStep(), 0);
    const float vx1 = w->Record().beeld.vx1;
    const double schaal = w->Record().ctx.fig.xSchaal;
    h->setValue(h->value() + 40);
    EXPECT_NEAR(w->Record().beeld.vx1 - vx1, 40 / schaal, 1e-4);
    EXPECT_EQ(w->Record().painted, 0);  // scrolling only invalidates
    Verf();
    Bewaar(*w, "venster_schuifbalken.png");
}

// Each window's corner toolbar is its toolbar set (kind 3) in the framework's registry while the window lives:
// enabling and checking a command in all toolbars reaches the buttons that have it; a window that goes leaves an
// empty slot, and then nothing answers.
TEST_F(GrafInvoerQt, TheCornerToolbarsAreRegisteredToolbarSets)
{
    VrToolbarRegistryClear();
    w->ZetHoekKnoppen({15206, 15207, 15208, 15210, 6403, 6404, 1920, 6407});
    GrafVenster tweedeRecord;
    auto tweede = std::make_unique<CGrafVensterWidget>(tweedeRecord, [](GrafVenster&) {});
    tweede->ZetHoekKnoppen({15206, 6403, 6404, 6400});
    ASSERT_EQ(VrToolbarRegistrySlots().size(), 2u);
    for (VrToolbarSet* set : VrToolbarRegistrySlots()) EXPECT_EQ(set->kind, 3);
    EXPECT_EQ(w->ToolbarSet()->entries[0].buttons.size(), 8u);

    EXPECT_EQ(VrToolbarsCheckButton(6404, true), 1);
    EXPECT_TRUE(w->HoekKnop(6404)->isChecked());
    EXPECT_TRUE(tweede->HoekKnop(6404)->isChecked());
    EXPECT_EQ(VrToolbarsEnableButton(6407, false), 1);  // the overview's options button only
    EXPECT_FALSE(w->HoekKnop(6407)->isEnabled());
    int stand = -1;
    ASSERT_TRUE(VrToolbarsGetButtonState(6407, &stand));
    EXPECT_EQ(stand, 0);
    ASSERT_TRUE(VrToolbarsGetButtonState(6404, &stand));
    EXPECT_EQ(stand, kVrToolbarStateEnabled | kVrToolbarStateChecked);
    EXPECT_EQ(VrToolbarsCheckButton(15206, true), 0);  // a zoom button is no check button
    EXPECT_EQ(VrToolbarsEnableButton(4711, true), 0);
    VrToolbarsEnableButton(6407, true);

    // The grid commands check their button in every window.
    const int snap = GetTekenInstellingen().vlag[14].teken;
    ASSERT_TRUE(GrafCommandoUitvoeren(6404));
    EXPECT_EQ(tweede->HoekKnop(6404)->isChecked(), snap == 0);
    ASSERT_TRUE(GrafCommandoUitvoeren(6404));
    EXPECT_EQ(tweede->HoekKnop(6404)->isChecked(), snap != 0);

    tweede.reset();
    const std::vector<VrToolbarSet*> sets = VrToolbarRegistrySlots();
    EXPECT_EQ(std::count(sets.begin(), sets.end(), nullptr), 1);
    EXPECT_EQ(VrToolbarsCheckButton(6400, true), 0);
    w.reset();
    EXPECT_EQ(VrToolbarsCheckButton(6404, false), 0);
    EXPECT_FALSE(VrToolbarsGetButtonState(6404, &stand));
}

TEST_F(GrafInvoerQt, DraggingANodeWithTheMouse)
{
    const QPoint van = Punt(3, 2), naar = Punt(5.5, 2);
    Muis(w.get(), QEvent::MouseButtonPress, van, Qt::LeftButton, Qt::LeftButton);
    ASSERT_GE(w->Record().highlight, 0);
    EXPECT_EQ(w->Record().regios.regios[static_cast<size_t>(w->Record().highlight)].soort, 1);
    Muis(w.get(), QEvent::MouseMove, van + QPoint(1, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(w->HuidigSleepBeeld().lijnen.empty());  // one unit: nothing drawn
    Muis(w.get(), QEvent::MouseMove, naar, Qt::NoButton, Qt::LeftButton);
    EXPECT_FALSE(w->HuidigSleepBeeld().lijnen.empty());
    w->repaint();
    Bewaar(*w, "venster_knoop_slepen.png");
    const double stap = VangStapWaarde(w->Record().vangStap);
    Muis(w.get(), QEvent::MouseButtonRelease, naar, Qt::LeftButton, Qt::NoButton);
    const Knoop* k = g_Model.g_pKnopen->At<Knoop>(0);
    // The release point snapped to the window's step.
    EXPECT_NEAR(k->X, RondAfOpStap(kpg_MouseX(&w->Record().ctx, naar.x(), naar.y()), stap), 1e-6);
    EXPECT_NEAR(k->Y, RondAfOpStap(kpg_MouseY(&w->Record().ctx, naar.x(), naar.y()), stap), 1e-6);
    EXPECT_NEAR(k->X, 5.5, stap);
    // One undo step per changed coordinate; undone, the node is back.
    const int stappen = UndoLijst_AantalStappen(GetUndoLijst());
    EXPECT_GE(stappen, 1);
    EXPECT_LE(stappen, 2);
    for (int i = 0; i < stappen; ++i)
        ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_NEAR(g_Model.g_pKnopen->At<Knoop>(0)->X, 3.0, 1e-9);
    EXPECT_NEAR(g_Model.g_pKnopen->At<Knoop>(0)->Y, 2.0, 1e-9);
    EXPECT_EQ(w->Record().painted, 0);
}

TEST_F(GrafInvoerQt, DrawingABeamInItsMode)
{
    ZetGrafischeInvoerModus(19);
    const float zoomed = w->Record().beeld.zoomed;
    Muis(w.get(), QEvent::MouseButtonPress, Punt(9.9, 0.1), Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(GrafBalkBezig());
    EXPECT_EQ(w->Record().beeld.zoomed, 1);  // the picture keeps its scale while the beam is drawn
    Muis(w.get(), QEvent::MouseMove, Punt(9.9, 4.9), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(w->HuidigSleepBeeld().tekst, "B;2");
    w->repaint();
    Bewaar(*w, "venster_balk_tekenen.png");
    Muis(w.get(), QEvent::MouseButtonRelease, Punt(9.9, 4.9), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(GrafBalkBezig());
    ASSERT_EQ(GetAantalBalken(g_Model), 3);
    EXPECT_NEAR(GetBalk(g_Model, 2)->rec.Xstart, 10.0, 1e-5);
    EXPECT_NEAR(GetBalk(g_Model, 2)->rec.Yend, 5.0, 1e-5);
    EXPECT_EQ(w->Record().beeld.zoomed, zoomed);
    EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
}

TEST_F(GrafInvoerQt, DrawingAnObliqueGridLineWithTheMouse)
{
    ZetGrafischeInvoerModus(18);
    const int n = StramienAantal(g_Model);
    const int32_t zoomed = w->Record().beeld.zoomed;
    // From the node at (3, 2) to the crossing 2;B at (10, 5): both ends snap to them.
    Muis(w.get(), QEvent::MouseButtonPress, Punt(3.05, 2.05), Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(GrafStramienBezig());
    EXPECT_EQ(w->Record().beeld.zoomed, 1);  // the picture keeps its scale while the line is drawn
    Muis(w.get(), QEvent::MouseMove, Punt(3.05, 2.05) + QPoint(1, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(w->HuidigSleepBeeld().lijnen.empty());  // one unit: nothing drawn
    Muis(w.get(), QEvent::MouseMove, Punt(9.9, 4.9), Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(w->HuidigSleepBeeld().lijnen.size(), 1u);
    EXPECT_EQ(w->HuidigSleepBeeld().tekst, "Positie:10.000 , 5.000");
    w->repaint();
    Bewaar(*w, "venster_stramien_tekenen.png");
    Muis(w.get(), QEvent::MouseButtonRelease, Punt(9.9, 4.9), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(GrafStramienBezig());
    ASSERT_EQ(StramienAantal(g_Model), n + 1);
    const Stramien* s = StramienRecord(g_Model, n);
    EXPECT_NEAR(s->Xstart, 3.0, 1e-9);
    EXPECT_NEAR(s->Ystart, 2.0, 1e-9);
    EXPECT_NEAR(s->Xend, 10.0, 1e-9);
    EXPECT_NEAR(s->Yend, 5.0, 1e-9);
    EXPECT_EQ(w->Record().beeld.zoomed, zoomed);
    EXPECT_TRUE(w->HuidigSleepBeeld().lijnen.empty());
    // Its table row is shown, and after the paint the new line is the highlight.
    EXPECT_EQ(gBewerkt.soort, GrafBewerkSoort::stramien);
    EXPECT_EQ(gBewerkt.rij, n);
    Verf();
    const int h = w->Record().highlight;
    ASSERT_GE(h, 0);
    EXPECT_EQ(w->Record().regios.regios[static_cast<size_t>(h)].soort, 13);
    EXPECT_EQ(w->Record().regios.regios[static_cast<size_t>(h)].element, n);
    Bewaar(*w, "venster_stramien_getekend.png");
    // Ctrl+Z takes it away again, Ctrl+Y brings it back.
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(StramienAantal(g_Model), n);
    QTest::keyClick(w.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(StramienAantal(g_Model), n + 1);
}

TEST_F(GrafInvoerQt, DrawingStopsWithoutTheButtonOrWithEscape)
{
    const int n = StramienAantal(g_Model);
    const int32_t zoomed = w->Record().beeld.zoomed;
    ZetGrafischeInvoerModus(18);
    // The button came up outside the window: the next move cancels.
    Muis(w.get(), QEvent::MouseButtonPress, Punt(1, 1), Qt::LeftButton, Qt::LeftButton);
    Muis(w.get(), QEvent::MouseMove, Punt(6, 3), Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(GrafStramienBezig());
    Muis(w.get(), QEvent::MouseMove, Punt(7, 3), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(GrafStramienBezig());
    EXPECT_EQ(w->Record().beeld.zoomed, zoomed);
    // Escape: the line is dropped and the pointer tool chosen (mode 0).
    Verf();
    Muis(w.get(), QEvent::MouseButtonPress, Punt(1, 1), Qt::LeftButton, Qt::LeftButton);
    Muis(w.get(), QEvent::MouseMove, Punt(6, 3), Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(GrafStramienBezig());
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(GrafStramienBezig());
    EXPECT_EQ(GetGrafischeInvoerModus(), 0);
    Muis(w.get(), QEvent::MouseButtonRelease, Punt(6, 3), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(StramienAantal(g_Model), n);
    // A beam being drawn goes the same way.
    ZetGrafischeInvoerModus(19);
    Verf();
    Muis(w.get(), QEvent::MouseButtonPress, Punt(9.9, 0.1), Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(GrafBalkBezig());
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(GrafBalkBezig());
    EXPECT_EQ(GetAantalBalken(g_Model), 2);
    // An element drag: the node stays where it was.
    Verf();
    Muis(w.get(), QEvent::MouseButtonPress, Punt(3, 2), Qt::LeftButton, Qt::LeftButton);
    Muis(w.get(), QEvent::MouseMove, Punt(6, 2), Qt::NoButton, Qt::LeftButton);
    EXPECT_FALSE(w->HuidigSleepBeeld().lijnen.empty());
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->HuidigSleepBeeld().lijnen.empty());
    Muis(w.get(), QEvent::MouseButtonRelease, Punt(6, 2), Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(g_Model.g_pKnopen->At<Knoop>(0)->X, 3.0, 1e-9);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
}

TEST_F(GrafInvoerQt, KeysOfTheWindow)
{
    // Delete removes the highlighted node; Ctrl+Z and Ctrl+Y undo and redo it.
    Muis(w.get(), QEvent::MouseButtonPress, Punt(3, 2), Qt::LeftButton, Qt::LeftButton);
    Muis(w.get(), QEvent::MouseButtonRelease, Punt(3, 2), Qt::LeftButton, Qt::NoButton);
    ASSERT_GE(w->Record().highlight, 0);
    QTest::keyClick(w.get(), Qt::Key_Delete);
    EXPECT_EQ(g_Model.g_pKnopen->count, 0);
    EXPECT_EQ(w->Record().highlight, -1);
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g_Model.g_pKnopen->count, 1);
    QTest::keyClick(w.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(g_Model.g_pKnopen->count, 0);
    // Zoom around the centre: Ctrl+Page Up and Ctrl+numeric-pad plus in, Ctrl+Page Down out; plus alone
    // does nothing.
    Verf();
    const auto breedte = [&] { return w->Record().beeld.vx2 - w->Record().beeld.vx1; };
    const float b0 = breedte();
    QTest::keyClick(w.get(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_FLOAT_EQ(breedte(), b0);
    QTest::keyClick(w.get(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_NEAR(breedte(), b0 * 0.9, 1e-3);
    Verf();
    QTest::keyClick(w.get(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_NEAR(breedte(), b0 * 0.81, 1e-3);
    Verf();
    QTest::keyClick(w.get(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_NEAR(breedte(), b0 * 0.81 * 1.1, 1e-3);
    // Page Down alone steps the result selector of the view, which is not open here: nothing happens.
    Verf();
    const float b1 = breedte();
    QTest::keyClick(w.get(), Qt::Key_PageDown);
    EXPECT_FLOAT_EQ(breedte(), b1);
    // Alt with the arrows: the next and previous beam, not beyond the ends.
    g_Model.g_pBalken->current = 0;
    QTest::keyClick(w.get(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(g_Model.g_pBalken->current, 1);
    QTest::keyClick(w.get(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(g_Model.g_pBalken->current, 1);
    QTest::keyClick(w.get(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(g_Model.g_pBalken->current, 0);
    // F7 shows the grid, F9 snaps to it; each toggles.
    TekenInstellingen& t = GetTekenInstellingen();
    const int raster = t.vlag[13].teken, vangen = t.vlag[14].teken;
    QTest::keyClick(w.get(), Qt::Key_F7);
    EXPECT_EQ(t.vlag[13].teken, raster ? 0 : 1);
    QTest::keyClick(w.get(), Qt::Key_F9);
    EXPECT_EQ(t.vlag[14].teken, vangen ? 0 : 1);
    Verf();  // the corner buttons follow the switches
    EXPECT_EQ(w->HoekKnop(6403)->isChecked(), raster == 0);
    EXPECT_EQ(w->HoekKnop(6404)->isChecked(), vangen == 0);
    w->HoekKnop(6404)->click();  // and the button keeps doing what it shows
    EXPECT_EQ(t.vlag[14].teken, vangen);
    Verf();
    EXPECT_EQ(w->HoekKnop(6404)->isChecked(), vangen != 0);
    w->HoekKnop(6404)->click();
    QTest::keyClick(w.get(), Qt::Key_F7);
    QTest::keyClick(w.get(), Qt::Key_F9);
    EXPECT_EQ(t.vlag[13].teken, raster);
    EXPECT_EQ(t.vlag[14].teken, vangen);
    // Shift in the profile assignment shows its cursor while it is held.
    ZetGrafischeInvoerModus(15);
    QTest::keyPress(w.get(), Qt::Key_Shift);
    EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
    QTest::keyRelease(w.get(), Qt::Key_Shift);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

// Ctrl+full stop and Ctrl+comma make the figure texts 1.1 times larger and smaller: the setting is stored
// and the window's texts follow it; without Ctrl nothing changes. F3 goes to the application's route.
TEST_F(GrafInvoerQt, FigureTextKeysAndNextProject)
{
    TekenInstellingen& t = GetTekenInstellingen();
    const auto gemeten = [&] {
        Verf();
        double b = 0, h = 0;
        kpg_Text_Afm(nullptr, "Balk 12", &b, &h);  // the figure font, as the window measures it
        return b;
    };
    const auto bewaard = [] {
        TekenInstellingen terug;
        terug.pFonthFig = -1;
        Instel_VenInstAlg(0, terug);
        return terug.pFonthFig;
    };
    const double b0 = gemeten();
    const int pixels0 = KpgQtFont(0).pixelSize();
    QTest::keyClick(w.get(), Qt::Key_Period);
    QTest::keyClick(w.get(), Qt::Key_Comma);
    EXPECT_FLOAT_EQ(t.pFonthFig, 10.0f);
    QTest::keyClick(w.get(), Qt::Key_Period, Qt::ControlModifier);
    EXPECT_NEAR(t.pFonthFig, 11.0f, 1e-4);
    EXPECT_NEAR(bewaard(), 11.0f, 1e-4);
    EXPECT_GT(KpgQtFont(0).pixelSize(), pixels0);
    EXPECT_GT(gemeten(), b0 * 1.05);
    QTest::keyClick(w.get(), Qt::Key_Comma, Qt::ControlModifier);
    QTest::keyClick(w.get(), Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_NEAR(t.pFonthFig, 10.0f / 1.1f, 1e-4);
    EXPECT_NEAR(bewaard(), 9.1f, 1e-4);  // stored with one decimal
    EXPECT_LT(gemeten(), b0 * 0.95);
    // The frame commands do the same; another step changes nothing.
    EXPECT_TRUE(GrafCommandoUitvoeren(6401));
    EXPECT_NEAR(t.pFonthFig, 10.0f, 1e-4);
    EXPECT_NEAR(gemeten(), b0, b0 * 0.02);
    EXPECT_TRUE(GrafCommandoUitvoeren(6402));
    EXPECT_TRUE(GrafCommandoUitvoeren(6401));
    EXPECT_EQ(SchaalFiguurTekst(2), 0);
    EXPECT_EQ(SchaalFiguurTekst(0), 0);
    EXPECT_NEAR(t.pFonthFig, 10.0f, 1e-4);

    // F3 (Ctrl and Shift passed on); without a route nothing happens.
    QTest::keyClick(w.get(), Qt::Key_F3);
    std::vector<std::pair<bool, bool>> f3;
    ZetGrafVolgendProjectRoute([&](bool ctrl, bool shift) { f3.emplace_back(ctrl, shift); });
    QTest::keyClick(w.get(), Qt::Key_F3);
    QTest::keyClick(w.get(), Qt::Key_F3, Qt::ControlModifier);
    QTest::keyClick(w.get(), Qt::Key_F3, Qt::ShiftModifier);
    ZetGrafVolgendProjectRoute({});
    EXPECT_EQ(f3, (std::vector<std::pair<bool, bool>>{{false, false}, {true, false}, {false, true}}));
}

TEST_F(GrafInvoerQt, ContextMenuAndEditing)
{
    std::vector<std::string> teksten;
    CGrafVensterWidget::ZetMenuKiezer([&](QMenu& menu, const QPoint&) {
        for (QAction* a : menu.actions())
            if (!a->isSeparator())
                teksten.push_back(a->text().toStdString() + (a->isEnabled() ? "" : " (grijs)"));
        return 6121;
    });
    Muis(w.get(), QEvent::MouseButtonPress, Punt(7, 5), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(teksten, (std::vector<std::string>{"Invoer mode annuleren (grijs)", "Pan", "Balken kopiëren",
                                                 "Wijzigen balk:2", "Afmetingen...", "Zichtbaarheid..."}));
    EXPECT_EQ(gBewerkt.soort, GrafBewerkSoort::balk);
    EXPECT_EQ(gBewerkt.rij, 1);
    // A double click on the node opens its row.
    gBewerkt = {};
    Muis(w.get(), QEvent::MouseButtonPress, Punt(3, 2), Qt::LeftButton, Qt::LeftButton);
    Muis(w.get(), QEvent::MouseButtonRelease, Punt(3, 2), Qt::LeftButton, Qt::NoButton);
    Muis(w.get(), QEvent::MouseButtonDblClick, Punt(3, 2), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(gBewerkt.soort, GrafBewerkSoort::knoop);
    EXPECT_EQ(gBewerkt.rij, 0);
    // Pan from the menu goes to the frame's command (here the windows' own).
    CGrafVensterWidget::ZetMenuKiezer([](QMenu&, const QPoint&) { return 15210; });
    Muis(w.get(), QEvent::MouseButtonPress, Punt(1, 1), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(GetGrafischeInvoerModus(), kModusPan);
}

TEST_F(GrafInvoerQt, CursorsOfTheModes)
{
    for (int m = 0; m < kAantalModi; ++m) {
        if (const char* naam = GrafModus(m).cursor) {
            EXPECT_FALSE(GrafCursorBeeld(naam).isNull()) << naam;
        }
    }
    QTest::mouseMove(w.get(), Punt(1, 1));  // a move to the point the test last ended on sends no event
    ZetGrafischeInvoerModus(24);
    QTest::mouseMove(w.get(), Punt(8, 3));
    EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
    ZetGrafischeInvoerModus(0);
    QTest::mouseMove(w.get(), Punt(3, 2));  // over the node: it can be moved
    EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseMove(w.get(), Punt(8, 3));
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    if (const char* map = std::getenv("KP_SCREENSHOT_DIR")) {
        QImage rij(40 * 14, 40, QImage::Format_ARGB32);
        rij.fill(QColor(200, 220, 240));
        QPainter p(&rij);
        int x = 0;
        for (const char* n : {"VASTSTP", "SECTOR", "SCHARN", "QLAST01", "PLAST08", "MLAST12", "PROFIEL", "YSTRAM",
                              "WSTRAM", "BALK", "Knoop", "STPFIX", "SCHAAR", "MOVEWE"}) {
            p.drawPixmap(x + 4, 4, GrafCursorBeeld(n));
            x += 40;
        }
        p.end();
        rij.save(QString::fromLocal8Bit(map) + "/cursors.png");
    }
}

TEST_F(GrafInvoerQt, OptionPopupOfTheIsoPicture)
{
    QToolButton* knop = w->HoekKnop(6407);
    ASSERT_NE(knop, nullptr);
    knop->click();
    QFrame* popup = GrafInstPopup_Venster(w.get());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(knop->isChecked());
    // In the lower right corner, clear of the bars.
    const int b = GrafBalkDikte();
    EXPECT_EQ(popup->geometry().right(), w->width() - b - 1);
    EXPECT_EQ(popup->geometry().bottom(), w->height() - b - 1);
    auto* iso = popup->findChild<QCheckBox*>("Popup11428");
    auto* rechts = popup->findChild<QToolButton*>("Popup11430");
    ASSERT_TRUE(iso && rechts);
    EXPECT_FALSE(rechts->isEnabled());  // turning needs the picture
    iso->click();
    EXPECT_EQ(Get3dOrientatie(), 1);
    EXPECT_EQ(w->Record().painted, 0);
    Verf();
    EXPECT_EQ(w->Record().ctx.fig.tekenModus, 5);
    rechts->click();
    EXPECT_EQ(Get3dOrientatie(), 4);
    Verf();
    // The picture is looked at, not edited: nothing is dragged in it.
    SleepData d;
    for (size_t i = 0; i < w->Record().regios.regios.size(); ++i)
        EXPECT_EQ(RegioActie(w->Record(), g_Model, static_cast<int>(i), 0, 0, &d, false, false), 0);
    Bewaar(*w, "venster_iso_popup.png");
    w->resize(640, 460);  // the popup follows the corner
    EXPECT_EQ(popup->geometry().bottom(), w->height() - b - 1);
    knop->click();
    EXPECT_FALSE(GrafInstPopup_IsOpen(w.get()));
    EXPECT_FALSE(knop->isChecked());
    EXPECT_FALSE(GrafInstPopup_Open(w.get(), 3));  // kinds without a popup here
}

TEST_F(GrafInvoerQt, ShiftClickAssignsTheSectionWhileTheProfileDialogIsOpen)
{
    while (g_Model.proj.doorsneden.size() < 3)
        g_Model.proj.doorsneden.push_back(g_Model.proj.doorsneden.empty() ? KpDoorsnede{} : g_Model.proj.doorsneden.back());
    const int d = GetBalk(g_Model, 0)->rec.DefaultSectionID;
    const int s = d == 3 ? 2 : 3;
    GrafHuidigeDoorsnede() = s;
    ZetGrafischeInvoerModus(15);
    auto klik = [&](Qt::KeyboardModifiers toetsen) {
        const QPoint p = Punt(6, 0);  // on beam 1, away from its support and the node
        QMouseEvent in(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                       Qt::LeftButton, toetsen);
        QApplication::sendEvent(w.get(), &in);
        QMouseEvent uit(QEvent::MouseButtonRelease, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                        Qt::NoButton, toetsen);
        QApplication::sendEvent(w.get(), &uit);
        Verf();
    };
    // Closed dialog, or no Shift: a click only selects.
    const struct {
        bool open;
        Qt::KeyboardModifiers toetsen;
        int profiel;
    } rijen[] = {{false, Qt::ShiftModifier, d}, {true, Qt::NoModifier, d}, {true, Qt::ShiftModifier, s}};
    for (const auto& r : rijen) {
        ZetProfielDialoogOpen(r.open);
        klik(r.toetsen);
        EXPECT_EQ(GetBalk(g_Model, 0)->rec.DefaultSectionID, r.profiel) << r.open << " " << r.toetsen;
    }
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    ZetProfielDialoogOpen(false);
    GrafHuidigeDoorsnede() = 0;
}

TEST_F(GrafInvoerQt, RubberBandSelectsTheProjectedBeamsInTheIsoPicture)
{
    Zet3dAan(true);
    Verf();
    ASSERT_GE(w->Record().ctx.fig.tekenModus, 4);
    QObject::connect(w.get(), &CGrafVensterWidget::SelectieRechthoekProjectie, w.get(),
                     [this](double x1, double y1, double x2, double y2, bool omschakelen) {
                         SelecteerBalkenInRechthoekProjectie(g_Model, &w->Record().ctx, x1, y1, x2, y2, omschakelen);
                     });
    ZetGrafischeInvoerModus(15);
    GetBalkSelectie().vlag.reset();
    // A band drawn from left to right around the projected first beam, with Shift.
    const KpgPunt a = kpg_Punt3d(&w->Record().ctx, 0, 0, 0), e = kpg_Punt3d(&w->Record().ctx, 10, 0, 0);
    const QPoint van(static_cast<int>(std::min(a.x, e.x)) - 3, static_cast<int>(std::min(a.y, e.y)) - 3);
    const QPoint tot(static_cast<int>(std::max(a.x, e.x)) + 3, static_cast<int>(std::max(a.y, e.y)) + 3);
    auto stuur = [&](QEvent::Type t, QPoint p, Qt::MouseButton knop, Qt::MouseButtons knoppen) {
        QMouseEvent m(t, QPointF(p), w->mapToGlobal(QPointF(p)), knop, knoppen, Qt::ShiftModifier);
        QApplication::sendEvent(w.get(), &m);
    };
    stuur(QEvent::MouseButtonPress, van, Qt::LeftButton, Qt::LeftButton);
    stuur(QEvent::MouseMove, tot, Qt::NoButton, Qt::LeftButton);
    stuur(QEvent::MouseButtonRelease, tot, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(GetBalkSelectie().Tekst(), "1");
    Verf();  // the selected beam in the colour of selected objects
    Bewaar(*w, "venster_selectie_iso.png");
    GetBalkSelectie().vlag.reset();
}

TEST_F(GrafInvoerQt, PrintingTheWindowGivesOnePdfPage)
{
    const std::string pad = (std::filesystem::temp_directory_path() / "kplmt_grafvenster_test.pdf").string();
    std::filesystem::remove(pad);
    const int highlight = w->Record().highlight;
    ASSERT_TRUE(GrafVensterNaarPdf(w->Record(), w->GetSchilder(), pad));
    QFile f(QString::fromStdString(pad));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
    EXPECT_GT(pdf.size(), 2000);
    EXPECT_EQ(w->Record().highlight, highlight);  // the window's own state is untouched
    EXPECT_EQ(w->Record().painted, 1);
    f.close();
    std::filesystem::remove(pad);
    EXPECT_FALSE(GrafVensterNaarPdf(w->Record(), w->GetSchilder(), "/dev/null"));  // never over a device
}

}  // namespace
