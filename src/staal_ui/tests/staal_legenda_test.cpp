// The legend of the steel-check lines in the view window's option popup: the button opens it while a steel input
// page is shown, it paints each line in its pen with its name, and it closes when the steel input ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <set>

#include "CGrafVensterWidget.h"
#include "GrafOptiePopup.h"
#include "GrafVensters.h"
#include "KpModel.h"
#include "StaalLegenda.h"

namespace {

QApplication* App() {
    if (auto* a = qobject_cast<QApplication*>(QCoreApplication::instance())) return a;
    static int argc = 1;
    static char naam[] = "staal_ui_tests";
    static char* argv[] = {naam, nullptr};
    return new QApplication(argc, argv);
}

bool gStaalInvoer = false;

// The colours painted in an image (fully opaque pixels only).
std::set<QRgb> Kleuren(const QImage& beeld) {
    std::set<QRgb> k;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) k.insert(beeld.pixel(x, y) & 0xFFFFFF);
    return k;
}

}  // namespace

TEST(StaalLegenda, TheRowsHaveTheirTextsAndPens) {
    App();
    // From the top: allowed value, buckling, lateral-torsional buckling, both, cross-section, deflection, fire, and
    // the pen of a value above 1.0 last.
    const auto& r = StaalLegenda_Regels();
    ASSERT_EQ(r.size(), 8u);
    const std::pair<const char*, int> verwacht[] = {{"Toelaatbaar (1.0)", 0}, {"Knik", 2},         {"Kip", 4},
                                                    {"Kip+Knik", 6},          {"N-D-M", 8},        {"Doorbuiging", 10},
                                                    {"Brand", 12},            {"U.C. > 1.0", 1}};
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].first, verwacht[i].first) << i;
        EXPECT_EQ(r[i].second, verwacht[i].second) << i;
    }
    // Painted: the green of the allowed line, the blue of the stability lines, the purple of deflection and fire
    // and the red of an exceedance.
    QImage beeld(160, 120, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        QPainter p(&beeld);
        StaalLegenda_Teken(p, beeld.rect());
    }
    const std::set<QRgb> k = Kleuren(beeld);
    for (QRgb c : {0x008000u, 0x0000FFu, 0x800080u, 0xFF0000u}) EXPECT_TRUE(k.count(c)) << std::hex << c;
    // A rectangle too small for any text paints nothing.
    QImage klein(10, 10, QImage::Format_RGB32);
    klein.fill(Qt::white);
    {
        QPainter p(&klein);
        StaalLegenda_Teken(p, klein.rect());
    }
    EXPECT_EQ(Kleuren(klein).size(), 1u);
}

TEST(StaalLegenda, TheViewsOptionsButtonOpensItWhileTheSteelInputIsShown) {
    App();
    gStaalInvoer = false;
    GrafInstPopup_ZetStaalLegendaRoutes([] { return gStaalInvoer; }, &StaalLegenda_Teken);
    CAanzichtVenster venster;
    venster.resize(700, 400);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    CGrafVensterWidget* w = venster.Venster();
    QToolButton* knop = w->HoekKnop(6400);
    ASSERT_NE(knop, nullptr);
    w->repaint();
    EXPECT_FALSE(knop->isEnabled());  // nothing to show outside the steel input
    gStaalInvoer = true;
    w->repaint();
    ASSERT_TRUE(knop->isEnabled());
    knop->click();
    QFrame* f = GrafInstPopup_Venster(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->property("soort").toInt(), kPopupStaalLegenda);
    EXPECT_TRUE(knop->isChecked());
    // In the window's lower right corner.
    EXPECT_GT(f->geometry().left(), w->width() / 2);
    EXPECT_GT(f->geometry().top(), w->height() / 2);
    const QImage beeld = f->grab().toImage();
    const std::set<QRgb> k = Kleuren(beeld);
    EXPECT_TRUE(k.count(0x008000u));
    EXPECT_TRUE(k.count(0xFF0000u));
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR")) venster.grab().save(QString::fromUtf8(map) + "/staal_legenda.png");
    // The steel input ends: the legend closes and the button is disabled.
    gStaalInvoer = false;
    w->repaint();
    EXPECT_EQ(GrafInstPopup_Venster(w), nullptr);
    EXPECT_FALSE(knop->isEnabled());
    GrafInstPopup_ZetStaalLegendaRoutes(nullptr, nullptr);
}
