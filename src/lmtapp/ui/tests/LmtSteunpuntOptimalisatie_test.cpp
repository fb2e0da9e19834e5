// The support optimisation in the program: its dialog ("Steunpunt optimaal") with the stored settings, the run
// behind OK as one undo step, a refusal that leaves the project as it was, and the values in the view window while
// the work mode is on.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "../../../kprek/driver/tests/KpRoosterBouwer.h"
#include "GrafAanzicht.h"
#include "GrafOverzicht.h"
#include "CGrafVensterWidget.h"
#include "GrafOptiePopup.h"
#include "GrafResultaten.h"
#include "GrafVensters.h"
#include "KpProjectBestand.h"
#include "KpSteunpuntOptimalisatie.h"
#include "KpUndo.h"
#include "LmtSteunpuntOptimalisatie.h"
#include "LmtUiTestHulp.h"
#include "VrDialogTemplate.h"
#include "VrVarEngine.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"

using kprekdrvtest::Rooster;
using lmtuitest::App;
using lmtuitest::Bind;
using lmtuitest::OpDialoog;
using lmtuitest::Plaatje;

namespace {

// A 12 m beam under 10 kN/m on three springs (capacity 100 kN each) at 0, 6 and 12 m, one combination of type 1;
// with `een` only the first support.
void DrieVeren(bool een = false) {
    Rooster r{g_Model};
    SteunpuntType veer{};
    veer.Ztranslation.Type = 2;
    veer.Ztranslation.Spring = 20000.0f;
    veer.LoadingCapacity = 100.0f;
    const int type = SteunpuntType_ZoekOfVoegToe(g_Model, veer) + 1;
    const int b = r.Balk(0, 0, 12, 0);
    for (double p : {0.0, 6.0, 12.0})
        if (!een || p == 0.0) r.Steunpunt(b, p, type);
    const int g = r.Geval("G");
    r.Last(b, g, 1, -10.0, 0.0, 12.0);
    r.Combinatie({{g, 1.0}});
    g_Model.g_pBalken->current = 0;
    BepaalVeldenAlleBalken(g_Model);
}

std::string Positie(int k) { return KpTekst(KpRecord<Steunpunt>(g_Model.g_pSteunpunten, k)->Position); }

class SteunpuntOptimalisatieUi : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        ASSERT_TRUE(Bind());
        UndoLijstenLegen();
        GrafResultatenVergeten();
        kplib::ClearMessageBoxLog();
    }
    void TearDown() override {
        StpOptWerkModusVerlaten();
        g_Model.VrijAlles();
        GrafResultatenVergeten();
        UndoLijstenLegen();
    }
};

}  // namespace

TEST_F(SteunpuntOptimalisatieUi, TheDialogStoresItsSettingsAndTheRunIsOneUndoStep) {
    DrieVeren();
    OpDialoog([](QWidget* d) {
        // The stored defaults: reactions, all beams, 50 iterations, 1.33; the list only with "Reeks :".
        EXPECT_TRUE(qobject_cast<QRadioButton*>(VrDlgItem(d, 1200))->isChecked());
        EXPECT_TRUE(qobject_cast<QRadioButton*>(VrDlgItem(d, 1193))->isChecked());
        EXPECT_FALSE(VrDlgItem(d, 1194)->isEnabled());
        EXPECT_EQ(qobject_cast<QLineEdit*>(VrDlgItem(d, 1208))->text(), "50");
        EXPECT_EQ(qobject_cast<QLineEdit*>(VrDlgItem(d, 1210))->text(), "1.33");
        qobject_cast<QRadioButton*>(VrDlgItem(d, 1195))->click();
        EXPECT_TRUE(VrDlgItem(d, 1194)->isEnabled());
        qobject_cast<QLineEdit*>(VrDlgItem(d, 1194))->setText("1");
        qobject_cast<QLineEdit*>(VrDlgItem(d, 1208))->setText("500");  // clamped to 100
        qobject_cast<QLineEdit*>(VrDlgItem(d, 1210))->setText("1,5");  // a decimal comma is read
        Plaatje(d, "dialoog143.png");
        qobject_cast<QAbstractButton*>(VrDlgItem(d, 1))->click();
    });
    EXPECT_EQ(SteunpuntOptimalisatieDialoog(nullptr), 1);
    const kprekdrv::KpStpOptInstellingen s = kprekdrv::KpStpOptLees(g_Model);
    EXPECT_EQ(s.balkSelectie, 1);
    EXPECT_EQ(s.balkLijst, "1");
    EXPECT_EQ(s.maxIteraties, 100);
    EXPECT_NEAR(s.convergentie, 1.5, 1e-6);
    // Equal reactions of 40 kN with the outer supports near 1.83 m from the ends (see the run's own tests).
    EXPECT_NEAR(GetSteunpuntPositie(g_Model, 0), 1.833, 0.02);
    EXPECT_NEAR(GetSteunpuntPositie(g_Model, 2), 10.167, 0.02);
    for (const auto& l : kplib::MessageBoxLog()) ADD_FAILURE() << l.request.caption << ": " << l.request.text;
    // One undo step takes every support back.
    ASSERT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(Positie(0), "0.000");
    EXPECT_EQ(Positie(2), "12.000");
}

TEST_F(SteunpuntOptimalisatieUi, ARefusalSaysWhyAndChangesNothing) {
    DrieVeren(true);
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    OpDialoog([](QWidget* d) { qobject_cast<QAbstractButton*>(VrDlgItem(d, 1))->click(); });
    EXPECT_EQ(SteunpuntOptimalisatieDialoog(nullptr), -1);
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_EQ(kplib::MessageBoxLog().back().request.text, "Te weinig steunpunten");
    EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "Fout");
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
    // The settings were stored (OK), the supports are as they were.
    EXPECT_EQ(Positie(0), "0.000");
    EXPECT_EQ(SchrijfProjectBytes(g_Model).size(), voor.size());
    // Cancel stores nothing and runs nothing.
    kplib::ClearMessageBoxLog();
    OpDialoog([](QWidget* d) { qobject_cast<QAbstractButton*>(VrDlgItem(d, 2))->click(); });
    EXPECT_EQ(SteunpuntOptimalisatieDialoog(nullptr), 0);
    for (const auto& l : kplib::MessageBoxLog()) ADD_FAILURE() << l.request.caption << ": " << l.request.text;
}

TEST_F(SteunpuntOptimalisatieUi, TheViewShowsTheReactionsWhileTheModeIsOn) {
    DrieVeren();
    CAanzichtVenster venster;
    venster.resize(900, 450);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    ASSERT_TRUE(StpOptWerkModusStarten(nullptr));
    EXPECT_TRUE(StpOptIsActief());
    EXPECT_EQ(StpOptWeergave(), 1);
    venster.Venster()->repaint();
    EXPECT_EQ(venster.Venster()->Record().painted, 1);
    Plaatje(&venster, "steunpuntoptimalisatie_aanzicht.png");
    // The values are those of the model as it is: after the run the view asks a new analysis.
    ASSERT_NE(GrafZorgVoorResultaten(g_Model), nullptr);
    ASSERT_EQ(SteunpuntOptimalisatieUitvoeren(nullptr), 1);
    venster.Venster()->repaint();
    Plaatje(&venster, "steunpuntoptimalisatie_aanzicht_na.png");
    const auto* na = GrafZorgVoorResultaten(g_Model);
    ASSERT_NE(na, nullptr);
    const std::vector<SteunpuntReactie> r =
        SteunpuntReactiesUitSet(GrafSteunpuntKnopen(), *kprekdrv::KpStpOptMaatgevendeSet(g_Model, *na));
    ASSERT_EQ(r.size(), 3u);
    for (const SteunpuntReactie& w : r) EXPECT_NEAR(w.max, 40.0, 0.45);
    StpOptZetWeergave(2);
    EXPECT_EQ(StpOptWeergave(), 2);
    StpOptWerkModusVerlaten();
    EXPECT_EQ(StpOptWeergave(), 0);
    venster.hide();
}

TEST_F(SteunpuntOptimalisatieUi, TheOverviewsOptionsPopupShowsTheDisplayAndTheSums) {
    DrieVeren();
    COverzichtVenster venster;
    venster.resize(700, 450);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    CGrafVensterWidget* w = venster.findChild<CGrafVensterWidget*>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(StpOptWerkModusStarten(nullptr));
    StpOptZetWeergave(1);
    ASSERT_NE(w->HoekKnop(6407), nullptr);
    w->HoekKnop(6407)->click();
    QFrame* f = GrafInstPopup_Venster(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->property("soort").toInt(), kPopupSteunpuntOptOverzicht);
    auto tekst = [&](const char* naam) { return f->findChild<QLabel*>(naam)->text().trimmed(); };
    // 10 kN/m over 12 m: 120 kN of load, three supports of 100 kN, 120 kN of reactions.
    EXPECT_EQ(tekst("Popup1446"), "120");
    EXPECT_EQ(tekst("Popup1447"), "300");
    EXPECT_EQ(tekst("Popup1448"), "120");
    EXPECT_TRUE(f->findChild<QRadioButton*>("Popup1439")->isChecked());
    EXPECT_FALSE(f->findChild<QRadioButton*>("Popup1441")->isEnabled());
    f->findChild<QRadioButton*>("Popup1440")->click();
    EXPECT_EQ(StpOptWeergave(), 2);
    w->repaint();
    Plaatje(&venster, "steunpuntoptimalisatie_overzicht.png");
    StpOptWerkModusVerlaten();
    EXPECT_EQ(GrafInstPopup_Venster(w), nullptr);
    // Without the mode the button opens the three-dimensional popup again.
    w->HoekKnop(6407)->click();
    ASSERT_NE(GrafInstPopup_Venster(w), nullptr);
    EXPECT_EQ(GrafInstPopup_Venster(w)->property("soort").toInt(), kPopup3d);
    venster.hide();
}

namespace {

void Muis(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton knop, Qt::MouseButtons knoppen) {
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), knop, knoppen, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Reactions of a beam of two spans a and b under q on three rigid supports (the three-moment equation):
// M_B = -q (a^3 + b^3) / (8 (a + b)); R_A = q a / 2 + M_B / a, R_C = q b / 2 + M_B / b, R_B the rest.
std::array<double, 3> TweeVeldenReacties(double q, double a, double b) {
    const double mb = -q * (a * a * a + b * b * b) / (8 * (a + b));
    const double ra = q * a / 2 + mb / a, rc = q * b / 2 + mb / b;
    return {ra, q * (a + b) - ra - rc, rc};
}

}  // namespace

TEST_F(SteunpuntOptimalisatieUi, DraggingASupportInTheModeIsOneUndoStepAndTheReactionsFollow) {
    // A 12 m beam under 10 kN/m on three rigid supports at 0, 6 and 12 m.
    Rooster r{g_Model};
    SteunpuntType vast{};
    vast.Ztranslation.Type = 1;
    vast.LoadingCapacity = 100.0f;
    const int type = SteunpuntType_ZoekOfVoegToe(g_Model, vast) + 1;
    const int b = r.Balk(0, 0, 12, 0);
    for (double p : {0.0, 6.0, 12.0}) r.Steunpunt(b, p, type);
    const int g = r.Geval("G");
    r.Last(b, g, 1, -10.0, 0.0, 12.0);
    r.Combinatie({{g, 1.0}});
    g_Model.g_pBalken->current = 0;
    BepaalVeldenAlleBalken(g_Model);

    CAanzichtVenster venster;
    venster.resize(900, 450);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    ASSERT_TRUE(StpOptWerkModusStarten(nullptr));
    CGrafVensterWidget* w = venster.Venster();
    w->repaint();
    ASSERT_EQ(w->Record().painted, 1);
    // Equal spans of 6 m: 3qL/8 = 22.5 kN at the ends and 10qL/8 = 75 kN in the middle.
    AanzichtOpties voor;
    StpOptVulOpties(voor);
    ASSERT_EQ(voor.reacties.size(), 3u);
    EXPECT_NEAR(voor.reacties[0].max, 22.5, 0.05);
    EXPECT_NEAR(voor.reacties[1].max, 75.0, 0.05);

    // The middle support is pressed in the view and dragged 1.5 m to the right.
    int regio = -1;
    for (size_t i = 0; i < w->Record().regios.regios.size(); ++i)
        if (w->Record().regios.regios[i].soort == 5 && w->Record().regios.regios[i].element == 1) regio = static_cast<int>(i);
    ASSERT_GE(regio, 0) << "the middle support has no region in the mode";
    const std::array<double, 4>& box = w->Record().regios.regios[static_cast<size_t>(regio)].box;
    const QPoint van(static_cast<int>(std::lround((box[0] + box[2]) / 2)), static_cast<int>(std::lround((box[1] + box[3]) / 2)));
    const QPoint naar = van + QPoint(static_cast<int>(std::lround(1.5 * w->Record().ctx.fig.xSchaal)), 0);
    Muis(w, QEvent::MouseButtonPress, van, Qt::LeftButton, Qt::LeftButton);
    Muis(w, QEvent::MouseMove, van + QPoint(3, 0), Qt::NoButton, Qt::LeftButton);
    Muis(w, QEvent::MouseMove, naar, Qt::NoButton, Qt::LeftButton);
    Muis(w, QEvent::MouseButtonRelease, naar, Qt::LeftButton, Qt::NoButton);
    const double p = GetSteunpuntPositie(g_Model, 1);
    EXPECT_NEAR(p, 7.5, 0.26);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    w->repaint();
    Plaatje(&venster, "steunpuntoptimalisatie_verslepen.png");
    // The values shown are those of the model as it is now: two spans p and 12 - p.
    AanzichtOpties na;
    StpOptVulOpties(na);
    ASSERT_EQ(na.reacties.size(), 3u);
    const std::array<double, 3> hand = TweeVeldenReacties(10.0, p, 12.0 - p);
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(na.reacties[k].max, hand[k], 0.05) << "support " << k + 1;
    // Undone, the support and its reactions are back.
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(Positie(1), "6.000");
    AanzichtOpties terug;
    StpOptVulOpties(terug);
    ASSERT_EQ(terug.reacties.size(), 3u);
    EXPECT_NEAR(terug.reacties[1].max, 75.0, 0.05);
    venster.hide();
}
