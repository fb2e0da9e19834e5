// The concrete input dialog in the running program: on the profile dialog's page "Wapening" of the two-span
// concrete project, every page shown and photographed, a value typed and written back to the project's record
// when the page is left, a cover below its minimum raised with its message, the floor notation refused in a
// beam, and the dialog closed with the profile dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QTimer>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include <filesystem>
#include <functional>

#include "BetonInvoerDialoog.h"
#include "CLmtApp.h"
#include "CMainFrame.h"
#include "DialoogFoto.h"
#include "KpBetonDlgWerk.h"
#include "KpBetonGeg.h"
#include "KpModel.h"
#include "ProfielenDialoog.h"
#include "VrDialogTemplate.h"
#include "VrVarEngine.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"

namespace {

struct BetonInvoer : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    void SetUp() override
    {
        kplib::ClearMessageBoxLog();
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        const std::string project = kplib::CacheHome() + "twee_velden_invoer.lmw";
        std::filesystem::create_directories(kplib::CacheHome());
        std::filesystem::copy_file(LMT_BETON_LMW, project, std::filesystem::copy_options::overwrite_existing);
        app->SetArguments({"kplmt", project});
        ASSERT_TRUE(app->Start(0, nullptr));
        ASSERT_NE(app->Frame(), nullptr);
    }
    void TearDown() override
    {
        ProfDlg_Sluit();
        if (app) {
            app->ExitInstance();
            app.reset();
        }
    }
    // Opens the profile dialog and its page "Wapening"; the concrete dialog shown there.
    CVrvarDialog* OpenWapening()
    {
        app->Frame()->Action(20311)->trigger();
        QWidget* p = ProfDlg_IsOpen();
        if (!p) return nullptr;
        auto* tabs = p->findChild<QTabBar*>();
        if (!tabs) return nullptr;
        tabs->setCurrentIndex(1);
        QApplication::processEvents();
        return BetonDlg_Open();
    }
    static QLineEdit* Veld(QWidget* w, int id) { return w ? qobject_cast<QLineEdit*>(VrDlgItem(w, id)) : nullptr; }
};

TEST_F(BetonInvoer, PaginasOpHetProfielvenster)
{
    CVrvarDialog* d = OpenWapening();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(ruzer1::BetonDlg_Werk().getoond, 1);
    EXPECT_GT(BetonDlg_AantalBindingen(), 100);
    auto* combo = qobject_cast<QComboBox*>(VrDlgItem(d, 60001));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText().toStdString(), "1:" + ruzer1::BetonDlg_ProfielOmschrijving(g_Model.proj.doorsneden[0]));
    const char* namen[4] = {"beton_algemeen", "beton_dekkingen", "beton_hoofdwapening", "beton_tralie"};
    for (int i = 0; i < 4; ++i) {
        d->SelectPage(i);
        QWidget* page = VrVarGetPageWnd(d);
        ASSERT_NE(page, nullptr) << i;
        lmtuitest::Bewaar(ProfDlg_IsOpen(), namen[i]);
        lmtuitest::GeenAfgesnedenControls(ProfDlg_IsOpen(), namen[i]);
    }
    // A beam: page "Hoofdwapening" has two layers per face and shows the top text.
    d->SelectPage(2);
    QWidget* page = VrVarGetPageWnd(d);
    ASSERT_NE(Veld(page, 13193), nullptr);
    EXPECT_EQ(Veld(page, 13092)->text().toStdString(), ruzer1::BetonDlg_Werk().geg.boven.wapening);
}

TEST_F(BetonInvoer, WaardeTerugNaarHetProject)
{
    CVrvarDialog* d = OpenWapening();
    ASSERT_NE(d, nullptr);
    d->SelectPage(0);
    QLineEdit* korrel = Veld(VrVarGetPageWnd(d), 13627);
    ASSERT_NE(korrel, nullptr);
    korrel->setText("16");
    // Leaving the page reads and stores it.
    auto* tabs = d->GetTabBar();
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(d->GetActivePage(), 1);
    EXPECT_EQ(ruzer1::BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden[0]).grootsteKorrel, 16.0);
    // A value outside its field's range is refused: the page stays and nothing is stored.
    d->SelectPage(0);
    korrel = Veld(VrVarGetPageWnd(d), 13627);
    korrel->setText("70");
    tabs->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(d->GetActivePage(), 0);
    EXPECT_EQ(ruzer1::BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden[0]).grootsteKorrel, 16.0);
    korrel->setText("16");
}

TEST_F(BetonInvoer, DekkingOnderMinimumEnVloernotatie)
{
    CVrvarDialog* d = OpenWapening();
    ASSERT_NE(d, nullptr);
    d->SelectPage(1);
    QWidget* page = VrVarGetPageWnd(d);
    QLineEdit* onder = Veld(page, 13838);
    ASSERT_NE(onder, nullptr);
    EXPECT_TRUE(onder->isEnabled());
    kplib::ClearMessageBoxLog();
    onder->setText("11");
    VrVarPageCommand(page, 13838, onder, VRN_KILLFOCUS);
    // The minimum of the face, computed again for the check, lies above 11 mm: the cover is raised to it.
    const double minimum = ruzer1::BetonDlg_Werk().geg.onder.minDekking;
    ASSERT_GT(minimum, 11.0);
    EXPECT_EQ(onder->text().toStdString(), std::to_string(static_cast<int>(minimum)) + ".0");
    EXPECT_NEAR(ruzer1::BetonDlg_Werk().geg.onder.dekking, minimum, 1e-9);
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_NE(kplib::MessageBoxLog().back().request.text.find("kleiner dan nominale dekking"), std::string::npos);
    // "12-150" in a beam is refused and the page stays.
    d->SelectPage(2);
    page = VrVarGetPageWnd(d);
    QLineEdit* boven = Veld(page, 13092);
    ASSERT_NE(boven, nullptr);
    const std::string oud = ruzer1::BetonDlg_Werk().geg.boven.wapening;
    boven->setText("12-150");
    d->GetTabBar()->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(d->GetActivePage(), 2);
    EXPECT_EQ(ruzer1::BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden[0]).boven.wapening, oud);
    boven->setText(QString::fromStdString(oud));
}

// The stirrup spacings: "Genereren" fills the list of 9.2.2, a list that does not read keeps the page.
TEST_F(BetonInvoer, Beugelafstanden)
{
    CVrvarDialog* d = OpenWapening();
    ASSERT_NE(d, nullptr);
    d->SelectPage(0);
    QWidget* page = VrVarGetPageWnd(d);
    QLineEdit* hoh = Veld(page, 13064);
    ASSERT_NE(hoh, nullptr);
    ASSERT_TRUE(hoh->isEnabled());
    hoh->setText("");
    VrVarPageCommand(page, 13642, VrDlgItem(page, 13642), VRN_CLICKED);
    EXPECT_FALSE(hoh->text().isEmpty());
    EXPECT_EQ(hoh->text().toStdString(), ruzer1::BetonDlg_Werk().geg.beugelAfstanden);
    const std::string goed = hoh->text().toStdString();
    kplib::ClearMessageBoxLog();
    hoh->setText("300;abc");
    d->GetTabBar()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(d->GetActivePage(), 0);
    EXPECT_FALSE(kplib::MessageBoxLog().empty());
    hoh->setText(QString::fromStdString(goed));
}

TEST_F(BetonInvoer, SluitMetProfielvenster)
{
    ASSERT_NE(OpenWapening(), nullptr);
    ProfDlg_Sluit();
    QApplication::processEvents();
    EXPECT_EQ(BetonDlg_Open(), nullptr);
}

// The ".." buttons of page "Dekkingen": the exposure classes of the top face and its nominal cover. By hand for
// the project (structural class S3, Delta c_dev 5 mm, stirrups 8 mm outside the 20 mm bars): XC1 c_min,dur 10,
// stirrups max(8, 10, 10) + 5 = 15, bars max(20, 10, 10) + 5 - 8 = 17: the face 17 mm; XD1 c_min,dur 35: 35 + 5 =
// 40 for both; an uneven surface adds 5 mm (4.4.1.2(11)): 45; cast directly on soil at least 75 mm (4.4.1.3(4));
// "Annuleren" changes nothing.
TEST_F(BetonInvoer, MilieuklassenEnNominaleDekking)
{
    CVrvarDialog* d = OpenWapening();
    ASSERT_NE(d, nullptr);
    d->SelectPage(1);
    QWidget* page = VrVarGetPageWnd(d);
    ASSERT_NE(page, nullptr);
    ruzer1::BetonGeg& g = ruzer1::BetonDlg_Werk().geg;
    ASSERT_EQ(g.boven.milieuklasse, 1001) << "XC1";
    for (int id : {13933, 13934, 13935, 13937}) {
        QWidget* knop = VrDlgItem(page, id);
        ASSERT_NE(knop, nullptr) << id;
        EXPECT_TRUE(knop->isVisible() && knop->isEnabled()) << id;
    }
    VrVarPageCommand(page, 13836, VrDlgItem(page, 13836), VRN_KILLFOCUS);
    const double xc1 = g.boven.minDekking;
    ASSERT_NEAR(xc1, 17.0, 1e-9);
    // a dialog of the template, driven once it shows
    auto bedien = [](int kenmerk, std::function<void(QDialog*)> doe) {
        auto* t = new QTimer;
        QObject::connect(t, &QTimer::timeout, [t, kenmerk, doe] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dlg = qobject_cast<QDialog*>(w); dlg && dlg->isVisible() && VrDlgItem(dlg, kenmerk)) {
                    t->stop();
                    t->deleteLater();
                    doe(dlg);
                    return;
                }
        });
        t->start(20);
    };
    auto klik = [](QDialog* dlg, int id) {
        if (auto* k = qobject_cast<QAbstractButton*>(VrDlgItem(dlg, id))) k->click();
    };
    kplib::ClearMessageBoxLog();
    bedien(12101, [&](QDialog* dlg) {
        EXPECT_EQ(VrGetWindowText(VrDlgItem(dlg, 12106)), "XC1");
        auto* chloride = qobject_cast<QComboBox*>(VrDlgItem(dlg, 12102));
        ASSERT_NE(chloride, nullptr);
        chloride->setCurrentIndex(chloride->findData(1005));
        auto* vorst = qobject_cast<QComboBox*>(VrDlgItem(dlg, 12104));
        ASSERT_NE(vorst, nullptr);
        vorst->setCurrentIndex(vorst->findData(1012));
        EXPECT_EQ(VrGetWindowText(VrDlgItem(dlg, 12106)), "XD1");
        lmtuitest::Bewaar(dlg, "beton_milieuklassen");
        lmtuitest::GeenAfgesnedenControls(dlg, "beton_milieuklassen");
        klik(dlg, 1);
    });
    VrVarPageCommand(page, 13933, VrDlgItem(page, 13933), VRN_CLICKED);
    EXPECT_EQ(g.boven.milieuklasse, 1005);
    EXPECT_EQ(g.boven.milieu[0], 1001);
    EXPECT_EQ(g.boven.milieu[1], 1005);
    EXPECT_EQ(g.boven.milieu[3], 1012) << "the freeze/thaw class is kept";
    EXPECT_NEAR(g.boven.minDekking, 40.0, 1e-9);
    EXPECT_GE(g.boven.dekking, g.boven.minDekking) << "the applied cover follows its minimum";
    auto* combo = qobject_cast<QComboBox*>(VrDlgItem(page, 13611));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentData().toInt(), 1005);
    const double xd1 = g.boven.minDekking;
    // the nominal cover: an uneven surface adds 5 mm, shown at once and taken over on OK
    bedien(12111, [&](QDialog* dlg) {
        EXPECT_EQ(VrGetWindowText(VrDlgItem(dlg, 12127)), std::to_string(static_cast<int>(xd1)));
        auto* oneffen = qobject_cast<QAbstractButton*>(VrDlgItem(dlg, 12116));
        ASSERT_NE(oneffen, nullptr);
        oneffen->setChecked(true);
        EXPECT_EQ(VrGetWindowText(VrDlgItem(dlg, 12127)), std::to_string(static_cast<int>(xd1 + 5.0)));
        lmtuitest::Bewaar(dlg, "beton_nominale_dekking");
        lmtuitest::GeenAfgesnedenControls(dlg, "beton_nominale_dekking");
        klik(dlg, 1);
    });
    VrVarPageCommand(page, 13935, VrDlgItem(page, 13935), VRN_CLICKED);
    EXPECT_EQ(g.dekkingBoven.oneffenOppervlak, 1);
    EXPECT_NEAR(g.boven.minDekking, xd1 + 5.0, 1e-9);
    // cast directly on soil would take 75 mm, but "Annuleren" keeps everything
    bedien(12111, [&](QDialog* dlg) {
        if (auto* op = qobject_cast<QComboBox*>(VrDlgItem(dlg, 12118))) op->setCurrentIndex(2);
        EXPECT_EQ(VrGetWindowText(VrDlgItem(dlg, 12127)), "75");
        klik(dlg, 2);
    });
    VrVarPageCommand(page, 13935, VrDlgItem(page, 13935), VRN_CLICKED);
    EXPECT_EQ(g.dekkingBoven.gestortOppervlak, 0);
    EXPECT_NEAR(g.boven.minDekking, xd1 + 5.0, 1e-9);
}

// Dialog 13852: the beam's label, the configuration shown checked, "Aanpassen" gives the one chosen, "Annuleren" -1.
TEST_F(BetonInvoer, BundelDialoog)
{
    for (const bool aanpassen : {true, false}) {
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && VrDlgItem(d, 13661)) {
                    t.stop();
                    EXPECT_EQ(VrGetWindowText(VrDlgItem(d, 13661)), "Balk 1");
                    auto* nul = qobject_cast<QAbstractButton*>(VrDlgItem(d, 13663));
                    EXPECT_TRUE(nul && nul->isChecked());
                    lmtuitest::Bewaar(d, "beton_bundels");
                    lmtuitest::GeenAfgesnedenControls(d, "beton_bundels");
                    if (auto* b = qobject_cast<QAbstractButton*>(VrDlgItem(d, 13659))) b->setChecked(true);
                    if (auto* k = qobject_cast<QAbstractButton*>(VrDlgItem(d, aanpassen ? 1 : 2))) k->click();
                }
        });
        t.start(20);
        EXPECT_EQ(BetonBundelDialoog(nullptr, "Balk 1", 2), aanpassen ? 1 : -1);
    }
}

}  // namespace
