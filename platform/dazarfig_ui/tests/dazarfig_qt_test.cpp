// Tests of the QPainter replay: lines, fills and texts land where the figure put them.
#include "dazarfig_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

QApplication& App()
{
    static int argc = 1;
    static char naam[] = "dazarfig_ui_tests";
    static char* argv[] = {naam, nullptr};
    // Never destroyed: a QApplication ended by the exit handlers takes Qt's input devices down with it
    // after their own statics are gone.
    static QApplication* app = QApplication::instance() ? static_cast<QApplication*>(QApplication::instance())
                                                        : new QApplication(argc, argv);
    return *app;
}

TEST(DazarFigQt, ReplayPlacesLinesFillsAndTexts)
{
    App();
    KpgQtTekstMaatInstalleren();
    tagTHDC ctx;
    kpg_InitthDC(&ctx);
    kpg_Init(&ctx, 200, 100);
    kpg_Init_Fig(&ctx, 0, 0, 200, 100, 0, 0, 0, 20, 10, 1, 0);
    kpg_Gradient(&ctx, 0, 0, 200, 100, 0xFFFFFF, 0xFFFFFF);
    kpg_SetPen(&ctx, KpgPen{KpgMaakRgb(255, 0, 0), 3, 0});
    kpg_Line(&ctx, 1, 5, 19, 5);                        // red line across y = 50
    kpg_SetKwast(&ctx, true, KpgMaakRgb(0, 0, 255));
    kpg_SetPen(&ctx, KpgPen{KpgMaakRgb(0, 0, 255), 1, 0});
    kpg_Polygon(&ctx, {{2, 7}, {4, 7}, {4, 9}, {2, 9}});  // blue square 20..40 x 10..30
    kpg_SetTextColor(&ctx, 0);
    kpg_TextOut(&ctx, 15, 1, "WWW", 3);                 // centred above (150, 90)
    double w, h;
    kpg_Text_Afm(&ctx, "WWW", &w, &h);
    EXPECT_GT(w, 10);
    EXPECT_GT(h, 5);

    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        KpgQtTeken(p, *ctx.fig.tekening);
    }
    EXPECT_EQ(img.pixelColor(100, 50), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(30, 20), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(100, 80), QColor(255, 255, 255));
    // Some dark pixels of the text above (150, 90), none below it.
    int boven = 0, onder = 0;
    for (int x = 130; x < 170; ++x) {
        for (int y = 70; y < 90; ++y)
            boven += img.pixelColor(x, y).lightness() < 128;
        for (int y = 92; y < 100; ++y)
            onder += img.pixelColor(x, y).lightness() < 128;
    }
    EXPECT_GT(boven, 10);
    EXPECT_EQ(onder, 0);
    kpg_ZetTekstMaat(nullptr);
}

}  // namespace
