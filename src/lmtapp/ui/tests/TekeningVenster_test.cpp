// The drawing window in the running program: the beam plan's command shows its drawing after writing the file,
// the window zooms with its buttons and Ctrl+wheel and pans with a drag as the other graphic windows, and the
// reinforcement drawing opens on the active beam with its bars in blue. The pictures are kept (in
// $VR_SCREENSHOT_DIR when set) to be looked at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "CLmtApp.h"
#include "CGrafVensterWidget.h"
#include "GrafInvoer.h"
#include "GrafOptiePopup.h"
#include "GrafVensters.h"
#include "CMainFrame.h"
#include "CVrvarDialog.h"
#include "KpDocument.h"
#include "KpModel.h"
#include "RekSpionDlg.h"
#include "TekenInstellingenDialoog.h"
#include "TekeningVenster.h"
#include "VrDialogTemplate.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"

namespace {

namespace fs = std::filesystem;

struct TekeningVensterTest : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    fs::path map;
    void SetUp() override
    {
        kplib::ClearMessageBoxLog();
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        app->SetArguments({"kplmt", kplib::ProgramDir() + "Voorbeeld.lmw"});
        ASSERT_TRUE(app->Start(0, nullptr));
        ASSERT_NE(app->Frame(), nullptr);
        map = fs::path(kplib::CacheHome()) / "tekening_venster";
        fs::remove_all(map);
        fs::create_directories(map);
    }
    void TearDown() override
    {
        if (app) {
            app->ExitInstance();
            app.reset();
        }
        fs::remove_all(map);
    }
    // Runs a drawing command, answering its settings dialog with OK.
    void Commando(int id)
    {
        DxfTekenInstellingen t = LaadDxfTekenInstellingen(g_Model);
        t.Directory = map.string();
        BewaarDxfTekenInstellingen(g_Model, t);
        QTimer klok;
        QObject::connect(&klok, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = dynamic_cast<CVrvarDialog*>(w); d && d->isVisible())
                    qobject_cast<QAbstractButton*>(VrDlgItem(d, 1))->click();
        });
        klok.start(20);
        app->Frame()->Action(static_cast<uint32_t>(id))->trigger();
        klok.stop();
    }
};

void Bewaar(const QImage& img, const char* naam)
{
    const char* dir = std::getenv("VR_SCREENSHOT_DIR");
    const fs::path p = fs::path(dir && *dir ? dir : kplib::CacheHome()) / naam;
    fs::create_directories(p.parent_path());
    img.save(QString::fromStdString(p.string()));
}

// Pixels of an image in which one primary colour stands out (0 red, 1 green, 2 blue; thin lines are drawn
// smoothed, so lighter), or that are dark (-1).
int Pixels(const QImage& img, int kleur)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            const int c[3] = {qRed(p), qGreen(p), qBlue(p)};
            if (kleur < 0 ? c[0] + c[1] + c[2] < 200
                          : c[kleur] > c[(kleur + 1) % 3] + 60 && c[kleur] > c[(kleur + 2) % 3] + 60)
                ++n;
        }
    return n;
}

double Breedte(const GrafVenster& v) { return v.beeld.vx2 - v.beeld.vx1; }

TEST_F(TekeningVensterTest, TheBeamPlanCommandShowsItsDrawingZoomedAndPannedAsTheOtherWindows)
{
    Commando(20822);
    ASSERT_TRUE(fs::exists(map / "Balkenpl.dxf"));
    CTekeningVenster* v = TekeningVenster(nullptr, false);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowTitle().toStdString(), "Balkenplan");
    EXPECT_EQ(v->Staat().soort, 1);
    v->resize(900, 600);
    QApplication::processEvents();
    CTekeningBeeld* beeld = v->Beeld();
    QImage img = v->grab().toImage();
    Bewaar(img, "tekening_balkenplan.png");
    EXPECT_GT(Pixels(img, -1), 500);          // the beams' outlines and their texts
    EXPECT_GT(Pixels(img, 1), 50);         // the piles
    GrafVenster& r = v->Record();
    ASSERT_TRUE(r.painted);
    EXPECT_EQ(r.beeld.zoomed, 0);
    const double alles = Breedte(r);

    // The button "Inzoomen" shows three quarters of the width.
    v->Knop(15206)->click();
    EXPECT_NEAR(Breedte(r), 0.75 * alles, 1e-3 * alles);
    beeld->grab();
    // A drag of 100 pixels to the right moves the picture with the mouse: the view 100 pixels of model to the left.
    const double x0 = r.beeld.vx1, schaal = r.ctx.fig.xSchaal;
    QMouseEvent druk(QEvent::MouseButtonPress, QPointF(300, 300), beeld->mapToGlobal(QPointF(300, 300)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QMouseEvent beweeg(QEvent::MouseMove, QPointF(400, 300), beeld->mapToGlobal(QPointF(400, 300)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(400, 300), beeld->mapToGlobal(QPointF(400, 300)), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(beeld, &druk);
    QApplication::sendEvent(beeld, &beweeg);
    QApplication::sendEvent(beeld, &los);
    EXPECT_NEAR(r.beeld.vx1, x0 - 100 / schaal, 1e-3 * alles);
    beeld->grab();
    // Ctrl+wheel one step towards the user zooms in about the mouse.
    const double b1 = Breedte(r);
    QWheelEvent wiel(QPointF(450, 300), beeld->mapToGlobal(QPointF(450, 300)), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(beeld, &wiel);
    EXPECT_NEAR(Breedte(r), 0.9 * b1, 1e-3 * alles);
    // "Alles tonen" returns to the whole drawing.
    v->Knop(15208)->click();
    beeld->grab();
    EXPECT_EQ(r.beeld.zoomed, 0);
    EXPECT_NEAR(Breedte(r), alles, 1e-3 * alles);
}

TEST_F(TekeningVensterTest, TheReinforcementDrawingOpensOnTheActiveBeamWithItsBarsInBlue)
{
    const fs::path project = map / "twee_velden_voorgeschreven.lmw";
    fs::copy_file(fs::path(LMT_BETON_LMW).parent_path() / "twee_velden_voorgeschreven.lmw", project);
    ASSERT_EQ(KpDocOpenen(project.string().c_str()), 1);
    ASSERT_GT(GetAantalBalken(g_Model), 0);
    g_Model.g_pBalken->current = 0;
    const DxfTekenInstellingen t = LaadDxfTekenInstellingen(g_Model);
    ToonTekeningInVenster(app->Frame(), 2, t);
    CTekeningVenster* v = TekeningVenster(nullptr, false);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle().toStdString(), "Wapening");
    v->resize(1000, 500);
    QApplication::processEvents();
    const QImage img = v->grab().toImage();
    Bewaar(img, "tekening_wapening.png");
    double w[4];
    ASSERT_TRUE(WapeningsBalkBeeld(g_Model, t, 0, w));
    EXPECT_EQ(v->Record().beeld.zoomed, 1);
    EXPECT_FLOAT_EQ(v->Record().beeld.vx1, static_cast<float>(w[0]));
    EXPECT_FLOAT_EQ(v->Record().beeld.vx2, static_cast<float>(w[2]));
    EXPECT_GT(Pixels(img, 2), 200);  // the bars, their texts and range markers
    EXPECT_GT(Pixels(img, 1), 100);   // the stirrup zones
    // Five clicks on "Inzoomen" without a paint between them all count: 0.75^5 of the width.
    const double breed = Breedte(v->Record());
    for (int i = 0; i < 5; ++i)
        v->Knop(15206)->click();
    EXPECT_NEAR(Breedte(v->Record()), std::pow(0.75, 5) * breed, 1e-3 * breed);
    Bewaar(v->grab().toImage(), "tekening_wapening_ingezoomd.png");
    // The whole drawing.
    v->Knop(15208)->click();
    Bewaar(v->grab().toImage(), "tekening_wapening_alles.png");
    EXPECT_EQ(v->Record().beeld.zoomed, 0);
}

TEST_F(TekeningVensterTest, ScrollBarsFollowTheViewAndPanItAndThePrintedPageStatesItsScale)
{
    Commando(20822);
    CTekeningVenster* v = TekeningVenster(nullptr, false);
    ASSERT_NE(v, nullptr);
    v->resize(900, 600);
    QApplication::processEvents();
    CTekeningBeeld* beeld = v->Beeld();
    beeld->grab();
    QScrollBar* h = v->Schuifbalk(0);
    QScrollBar* ver = v->Schuifbalk(1);
    ASSERT_TRUE(h && ver);
    // The whole drawing: nothing to scroll (the vertical bar keeps the other windows' range of one, which moves
    // nothing).
    EXPECT_EQ(h->maximum(), 0);
    EXPECT_LE(ver->maximum(), 1);
    GrafVenster& r = v->Record();

    // One "Inzoomen" shows the middle three quarters: the page is three quarters of the drawing's length in
    // pixels, an eighth lies before it and a quarter is left to scroll, so the position is a sixth of the
    // page and the range a third.
    v->Knop(15206)->click();
    beeld->grab();
    for (QScrollBar* b : {h, ver}) {
        ASSERT_GT(b->pageStep(), 90);
        EXPECT_NEAR(b->value(), b->pageStep() / 6.0, 1.5);
        EXPECT_NEAR(b->maximum(), b->pageStep() / 3.0, 1.5);
        EXPECT_EQ(b->minimum(), 0);
    }
    // Moving the bar 60 pixels to the right shows the drawing 60 pixels further on.
    const double x0 = r.beeld.vx1, schaal = r.ctx.fig.xSchaal;
    const int h0 = h->value();
    h->setValue(h0 + 60);
    EXPECT_NEAR(r.beeld.vx1, x0 + 60 / schaal, 0.01 / schaal);
    beeld->grab();
    EXPECT_EQ(h->value(), h0 + 60);
    // Moving the vertical bar down shows what lies lower.
    const double y0 = r.beeld.vy1;
    ver->setValue(ver->value() + 30);
    EXPECT_NEAR(r.beeld.vy1, y0 - 30 / r.ctx.fig.ySchaal, 0.01 / schaal);
    Bewaar(v->grab().toImage(), "tekening_schuifbalken.png");
    // A drag of 100 pixels to the right moves the bar back by 100 at once.
    QMouseEvent druk(QEvent::MouseButtonPress, QPointF(300, 300), beeld->mapToGlobal(QPointF(300, 300)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QMouseEvent beweeg(QEvent::MouseMove, QPointF(400, 300), beeld->mapToGlobal(QPointF(400, 300)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(400, 300), beeld->mapToGlobal(QPointF(400, 300)), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(beeld, &druk);
    QApplication::sendEvent(beeld, &beweeg);
    QApplication::sendEvent(beeld, &los);
    EXPECT_EQ(h->value(), h0 + 60 - 100);

    // The printed page: the window's view fitted to one landscape page; the window keeps its own view.
    const float vx1 = r.beeld.vx1;
    const fs::path pdf = map / "tekening.pdf";
    // The page's picture is laid out on the paper (A4 landscape less its margins, in 1/96 inch), not on the
    // window's size.
    double papier[2] = {0, 0};
    const CGrafVensterWidget::Schilder teken = beeld->Schilder();
    ASSERT_TRUE(GrafVensterNaarPdf(r, [&](GrafVenster& kopie) {
        papier[0] = kopie.clientBreedte;
        papier[1] = kopie.clientHoogte;
        teken(kopie);
    }, pdf.string()));
    EXPECT_GT(papier[0], 0.85 * 297 / 25.4 * 96);
    EXPECT_GT(papier[1], 0.85 * 210 / 25.4 * 96);
    EXPECT_LE(papier[0], 297 / 25.4 * 96);
    EXPECT_EQ(r.beeld.vx1, vx1);
    QFile f(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    EXPECT_TRUE(inhoud.startsWith("%PDF"));
    EXPECT_EQ(inhoud.count("/Type /Page\n") + inhoud.count("/Type /Page "), 1);
    if (const char* dir = std::getenv("VR_SCREENSHOT_DIR"); dir && *dir)
        fs::copy_file(pdf, fs::path(dir) / "tekening_afdruk.pdf", fs::copy_options::overwrite_existing);
    // "Alles tonen": nothing to scroll again.
    v->Knop(15208)->click();
    beeld->grab();
    EXPECT_EQ(h->maximum(), 0);
    EXPECT_LE(ver->maximum(), 1);
}

TEST_F(TekeningVensterTest, TheOverviewShowsTheProfileEdgesInPlanWhileTheirBoxIsOn)
{
    auto* overzicht = app->Frame()->findChild<COverzichtVenster*>();
    ASSERT_NE(overzicht, nullptr);
    CGrafVensterWidget* w = overzicht->Venster();
    w->resize(900, 600);
    const QImage zonder = CGrafVensterWidget::Render(w->Record(), w->GetSchilder(), 900, 600);
    ASSERT_TRUE(GrafInstPopup_Open(w, kPopup3d));
    auto* randen = GrafInstPopup_Venster(w)->findChild<QCheckBox*>("Popup11431");
    ASSERT_NE(randen, nullptr);
    EXPECT_EQ(randen->text().toStdString(), "Profielranden:");
    EXPECT_TRUE(randen->isEnabled());
    EXPECT_FALSE(randen->isChecked());
    randen->click();
    EXPECT_TRUE(GetProfielRanden());
    const QImage met = CGrafVensterWidget::Render(w->Record(), w->GetSchilder(), 900, 600);
    Bewaar(met, "overzicht_profielranden.png");
    Bewaar(w->grab().toImage(), "overzicht_profielranden_popup.png");
    // The edges: thin black lines along both sides of every beam.
    EXPECT_GT(Pixels(met, -1), Pixels(zonder, -1) + 300);
    // The iso picture has none, and the box waits for the plan.
    GrafInstPopup_Venster(w)->findChild<QCheckBox*>("Popup11428")->click();
    EXPECT_NE(Get3dOrientatie(), 0);
    EXPECT_FALSE(randen->isEnabled());
    EXPECT_TRUE(randen->isChecked());
    const QImage iso = CGrafVensterWidget::Render(w->Record(), w->GetSchilder(), 900, 600);
    ZetProfielRanden(false);
    EXPECT_EQ(CGrafVensterWidget::Render(w->Record(), w->GetSchilder(), 900, 600), iso);
    Zet3dAan(false);
    GrafInstPopup_Sluit(w);
}

// Pixels in which two pictures of one size differ.
int Verschil(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST_F(TekeningVensterTest, TheOverviewsIsoPictureShowsLoadsAndResultsByTheirBoxes)
{
    auto* overzicht = app->Frame()->findChild<COverzichtVenster*>();
    auto* aanzicht = app->Frame()->findChild<CAanzichtVenster*>();
    ASSERT_NE(overzicht, nullptr);
    ASSERT_NE(aanzicht, nullptr);
    aanzicht->ZetResultaatPagina(0);  // no result quantity left shown by a test before
    CGrafVensterWidget* w = overzicht->Venster();
    w->resize(900, 600);
    const auto beeld = [w] { return CGrafVensterWidget::Render(w->Record(), w->GetSchilder(), 900, 600); };
    ASSERT_TRUE(GrafInstPopup_Open(w, kPopup3d));
    QFrame* p = GrafInstPopup_Venster(w);
    auto* lasten = p->findChild<QCheckBox*>("Popup11432");
    auto* resultaten = p->findChild<QCheckBox*>("Popup11433");
    ASSERT_NE(lasten, nullptr);
    ASSERT_NE(resultaten, nullptr);
    EXPECT_EQ(lasten->text().toStdString(), "Belastingen:");
    EXPECT_EQ(resultaten->text().toStdString(), "Resultaten:");
    // In plan both wait for the picture; the results also for the output spy.
    EXPECT_FALSE(lasten->isEnabled());
    EXPECT_FALSE(resultaten->isEnabled());
    p->findChild<QCheckBox*>("Popup11428")->click();
    ASSERT_NE(Get3dOrientatie(), 0);
    EXPECT_TRUE(lasten->isEnabled());
    EXPECT_FALSE(resultaten->isEnabled());
    const QImage kaal = beeld();
    lasten->click();
    EXPECT_TRUE(GetBelastingen3d());
    const QImage metLasten = beeld();
    Bewaar(metLasten, "overzicht_iso_belastingen.png");
    Bewaar(w->grab().toImage(), "overzicht_iso_popup.png");
    EXPECT_GT(Verschil(metLasten, kaal), 300);
    // The spy open and a result quantity in the view: the loads give way, the results are drawn while their
    // box is on.
    ASSERT_NE(RekSpyOpen(app->Frame()), nullptr);
    EXPECT_TRUE(resultaten->isEnabled());
    EXPECT_TRUE(lasten->isEnabled());
    ASSERT_TRUE(ToonResultaatInAanzicht(3, 0));
    EXPECT_FALSE(lasten->isEnabled());
    EXPECT_TRUE(lasten->isChecked());
    // (With the spy open the picture has its own height range, so the bare picture is taken again.)
    const QImage metSpion = beeld();
    ZetBelastingen3d(false);
    const QImage kaalMetSpion = beeld();
    ZetBelastingen3d(true);
    EXPECT_EQ(metSpion, kaalMetSpion);
    resultaten->click();
    EXPECT_TRUE(GetResultaten3d());
    const QImage metResultaten = beeld();
    Bewaar(metResultaten, "overzicht_iso_resultaten.png");
    EXPECT_GT(Verschil(metResultaten, kaalMetSpion), 300);
    // Without the spy the results go and the loads come back.
    RekSpyClose();
    QApplication::processEvents();
    EXPECT_FALSE(resultaten->isEnabled());
    EXPECT_EQ(beeld(), metLasten);
    aanzicht->ZetResultaatPagina(0);
    ZetResultaten3d(false);
    ZetBelastingen3d(false);
    Zet3dAan(false);
    GrafInstPopup_Sluit(w);
}

}  // namespace
