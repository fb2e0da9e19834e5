// The drawing window in the running program: the beam plan's command shows its drawing after writing the file,
// the window zooms with its buttons and Ctrl+wheel and pans with a drag as the other graphic windows, and the
// reinforcement drawing opens on the active beam with its bars in blue. The pictures are kept (in
// $VR_SCREENSHOT_DIR when set) to be looked at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <cstdlib>
#include <filesystem>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "CVrvarDialog.h"
#include "KpDocument.h"
#include "KpModel.h"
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
    // The whole drawing.
    v->Knop(15208)->click();
    Bewaar(v->grab().toImage(), "tekening_wapening_alles.png");
    EXPECT_EQ(v->Record().beeld.zoomed, 0);
}

}  // namespace
