// Tests of the settings dialog in the running program: a change made as a user would holds across a restart,
// Cancel leaves the settings file byte for byte, values out of range are refused, the colour pages follow the
// drawing layers; every page is photographed (in $VR_SCREENSHOT_DIR when set) and checked for clipped controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTabBar>
#include <QTimer>

#include <functional>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "DialoogFoto.h"
#include "InstellingenDialoog.h"
#include "KpMateriaalLijst.h"
#include "LmtStandaardMaterialen.h"
#include "StandaardMaterialenDialoog.h"
#include "LmtInstellingen.h"
#include "LmtTekenLagen.h"
#include "VrDialogTemplate.h"
#include "VrVarEngine.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"

namespace {

std::string Inhoud(const std::string& pad)
{
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

using lmtuitest::Bewaar;
using lmtuitest::GeenAfgesnedenControls;

template <class T> T* Item(QWidget* page, int id) { return qobject_cast<T*>(VrDlgItem(page, id)); }

struct Instellingen : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    void Start()
    {
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        app->SetArguments({"kplmt", kplib::ProgramDir() + "Voorbeeld.lmw"});
        ASSERT_TRUE(app->Start(0, nullptr));
        ASSERT_NE(app->Frame(), nullptr);
    }
    void Stop()
    {
        if (app) {
            app->ExitInstance();
            app.reset();
        }
        ZetKleurKiezer({});
    }
    void SetUp() override
    {
        kplib::ClearMessageBoxLog();
        Start();
    }
    void TearDown() override { Stop(); }
};

TEST_F(Instellingen, ChangesHoldAcrossARestart)
{
    CMainFrame* f = app->Frame();
    const int stram = 1;  // the grid-lines layer: colour button 1236
    ZetKleurKiezer([](LmtKleur& k, QWidget*) {
        k = LmtRGB(200, 10, 20);
        return true;
    });
    bool gezien = false;
    const int r = InstellingenDialoog(f, 4, {}, [&](CInstelMainDlg& dlg) {
        VrVarDialogDesc* d = dlg.GetDescription();
        EXPECT_EQ(d->currentPage, 4);
        // The decimal sign of CSV output: the comma.
        auto* komma = Item<QAbstractButton>(d->pageWindow, 1492);
        ASSERT_NE(komma, nullptr);
        komma->click();
        dlg.GetTabBar()->setCurrentIndex(3);
        QApplication::processEvents();
        CVrvarDialog* kleur = dlg.KleurDialoog();
        ASSERT_NE(kleur, nullptr);
        QWidget* kp = kleur->GetDescription()->pageWindow;
        ASSERT_NE(kp, nullptr);
        auto* knop = Item<QAbstractButton>(kp, 1236);
        ASSERT_NE(knop, nullptr);
        knop->click();
        EXPECT_EQ(GetTekenLagenTabel()[stram].kleur, LmtRGB(200, 10, 20));
        gezien = true;
        VrVarDoDialogCommand(&dlg, VRCMD_OK, Item<QAbstractButton>(&dlg, 1), VRN_CLICKED);
    });
    ASSERT_TRUE(gezien);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(GetUitvoerInstellingen().CsvDecType, 1);
    const std::string pad = VR_SettingResolveFile(GetProgramXmlFile());
    EXPECT_NE(Inhoud(pad).find("200 10 20"), std::string::npos);
    // A restart reads them back.
    Stop();
    kplib::SettingsDiscardAll();
    GetUitvoerInstellingen() = UitvoerInstellingen{};
    TekenLagenStandaard();
    Start();
    EXPECT_EQ(GetUitvoerInstellingen().CsvDecType, 1);
    EXPECT_EQ(GetTekenLagenTabel()[stram].kleur, LmtRGB(200, 10, 20));
    // Put the defaults back for the other tests of this process (the exit writes the live records).
    GetUitvoerInstellingen().CsvDecType = 0;
    TekenLagenStandaard();
    BewaarProgrammaInstellingen(false);
}

TEST_F(Instellingen, CancelAfterPreviewLeavesTheFileByteForByte)
{
    CMainFrame* f = app->Frame();
    FlushProgramXmlFile();
    const std::string pad = VR_SettingResolveFile(GetProgramXmlFile());
    const std::string voor = Inhoud(pad);
    ASSERT_FALSE(voor.empty());
    const int backTime = GetTekenInstellingen().BackTime;
    const LmtKleur knoop = GetTekenLagenTabel()[2].kleur;
    ZetKleurKiezer([](LmtKleur& k, QWidget*) {
        k = LmtRGB(1, 2, 3);
        return true;
    });
    const int r = InstellingenDialoog(f, 0, {}, [&](CInstelMainDlg& dlg) {
        VrVarDialogDesc* d = dlg.GetDescription();
        auto* e = Item<QLineEdit>(d->pageWindow, 1042);
        ASSERT_NE(e, nullptr);
        e->setText("17");
        VrVarDoDialogCommand(&dlg, 10, Item<QAbstractButton>(&dlg, 10), VRN_CLICKED);  // Preview
        EXPECT_EQ(GetTekenInstellingen().BackTime, 17);
        dlg.GetTabBar()->setCurrentIndex(3);
        QApplication::processEvents();
        Item<QAbstractButton>(dlg.KleurDialoog()->GetDescription()->pageWindow, 1187)->click();
        EXPECT_EQ(GetTekenLagenTabel()[2].kleur, LmtRGB(1, 2, 3));
        static_cast<QDialog&>(dlg).reject();
    });
    EXPECT_EQ(r, 2);
    EXPECT_EQ(GetTekenInstellingen().BackTime, backTime);
    EXPECT_EQ(GetTekenLagenTabel()[2].kleur, knoop);
    FlushProgramXmlFile();
    EXPECT_EQ(Inhoud(pad), voor);
}

TEST_F(Instellingen, OutOfRangeRefusedAndWidthRules)
{
    CMainFrame* f = app->Frame();
    ZetKleurKiezer([](LmtKleur&, QWidget*) { return false; });  // a cancelled colour dialog
    const LmtKleur stram = GetTekenLagenTabel()[1].kleur;
    const int r = InstellingenDialoog(f, 0, {}, [&](CInstelMainDlg& dlg) {
        VrVarDialogDesc* d = dlg.GetDescription();
        Item<QLineEdit>(d->pageWindow, 1042)->setText("5000");
        VrVarDoDialogCommand(&dlg, VRCMD_OK, Item<QAbstractButton>(&dlg, 1), VRN_CLICKED);
        // Refused: the dialog is still up, the value not taken.
        EXPECT_FALSE(d->ended);
        EXPECT_EQ(d->valid, 0);
        Item<QLineEdit>(d->pageWindow, 1042)->setText("30");
        dlg.GetTabBar()->setCurrentIndex(3);
        QApplication::processEvents();
        EXPECT_EQ(d->currentPage, 3);
        QWidget* kp = dlg.KleurDialoog()->GetDescription()->pageWindow;
        Item<QAbstractButton>(kp, 1236)->click();  // cancelled: nothing changes
        EXPECT_EQ(GetTekenLagenTabel()[1].kleur, stram);
        // The grid-lines layer is dashed: 12 is read back as 1; the nodes layer solid: 12 as 10.
        Item<QLineEdit>(kp, 1112)->setText("12");
        Item<QLineEdit>(kp, 1064)->setText("12");
        auto* stijl = Item<QComboBox>(kp, 1255);
        ASSERT_NE(stijl, nullptr);
        EXPECT_EQ(stijl->count(), 5);
        VrVarDoDialogCommand(&dlg, VRCMD_OK, Item<QAbstractButton>(&dlg, 1), VRN_CLICKED);
    });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(GetTekenInstellingen().BackTime, 30);
    EXPECT_EQ(GetTekenLagenTabel()[1].breedte, 1);
    EXPECT_EQ(GetTekenLagenTabel()[2].breedte, 10);
    // Back to the start values.
    GetTekenInstellingen().BackTime = 2;
    TekenLagenStandaard();
    BewaarProgrammaInstellingen(false);
}

TEST_F(Instellingen, EveryPageShownWithoutClippedControls)
{
    CMainFrame* f = app->Frame();
    const char* namen[5] = {"algemeen", "weergave", "afmetingen", "kleuren", "uitvoer"};
    const int r = InstellingenDialoog(f, 0, {}, [&](CInstelMainDlg& dlg) {
        VrVarDialogDesc* d = dlg.GetDescription();
        EXPECT_EQ(dlg.GetTabBar()->count(), 5);
        EXPECT_EQ(dlg.GetTabBar()->tabText(2).toStdString(), " Afmetingen ");
        for (int p = 0; p < 5; ++p) {
            dlg.GetTabBar()->setCurrentIndex(p);
            QApplication::processEvents();
            ASSERT_NE(d->pageWindow, nullptr) << p;
            Bewaar(&dlg, std::string("instellingen_") + namen[p]);
            GeenAfgesnedenControls(&dlg, namen[p]);
        }
        // This program's rules: automatic sorting and the selection flags greyed, the rest enabled.
        dlg.GetTabBar()->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_FALSE(VrDlgItem(d->pageWindow, 1313)->isEnabled());
        EXPECT_FALSE(VrDlgItem(d->pageWindow, 1386)->isEnabled());
        EXPECT_TRUE(VrDlgItem(d->pageWindow, 1353)->isEnabled());
        EXPECT_EQ(Item<QLabel>(d->pageWindow, 1346)->text(), QString::fromUtf8("Δx [m]:"));
        // The fonts: the lists hold the stored fonts.
        dlg.GetTabBar()->setCurrentIndex(2);
        QApplication::processEvents();
        EXPECT_EQ(Item<QComboBox>(d->pageWindow, 1129)->currentText().toStdString(), GetTekenInstellingen().FontFig);
        // The colour pages.
        dlg.GetTabBar()->setCurrentIndex(3);
        QApplication::processEvents();
        CVrvarDialog* kleur = dlg.KleurDialoog();
        ASSERT_NE(kleur, nullptr);
        const char* kleurNamen[4] = {"algemeen", "profielen", "staal", "beton"};
        for (int p = 0; p < 4; ++p) {
            kleur->GetTabBar()->setCurrentIndex(p);
            QApplication::processEvents();
            Bewaar(&dlg, std::string("instellingen_kleuren_") + kleurNamen[p]);
            GeenAfgesnedenControls(&dlg, kleurNamen[p]);
        }
        // Leaving the page and coming back reuses the colour dialog.
        dlg.GetTabBar()->setCurrentIndex(0);
        QApplication::processEvents();
        dlg.GetTabBar()->setCurrentIndex(3);
        QApplication::processEvents();
        EXPECT_EQ(dlg.KleurDialoog(), kleur);
        EXPECT_TRUE(kleur->isVisible());
        static_cast<QDialog&>(dlg).reject();
    });
    EXPECT_EQ(r, 2);
}

}  // namespace

namespace {

TEST(InstellingenStart, ABadSettingsFileStartsWithDefaultsAndAMessage)
{
    {
        // A first run settles which settings file the program uses.
        CLmtApp eerste;
        eerste.ZetProgrammaMap(kplib::ProgramDir());
        eerste.SetArguments({"kplmt", kplib::ProgramDir() + "Voorbeeld.lmw"});
        ASSERT_TRUE(eerste.Start(0, nullptr));
        eerste.ExitInstance();
    }
    const char* f = GetProgramXmlFile();
    VR_SettingSetString("TekInstAlg", "BackTime", "veel", f);
    VR_SettingSetString("UitvInstBalk", "WeergaveNaam", "9", f);
    FlushProgramXmlFile();
    kplib::SettingsDiscardAll();
    GetTekenInstellingen() = TekenInstellingen{};
    GetUitvoerInstellingen() = UitvoerInstellingen{};
    kplib::ClearMessageBoxLog();
    auto app = std::make_unique<CLmtApp>();
    app->ZetProgrammaMap(kplib::ProgramDir());
    app->SetArguments({"kplmt", kplib::ProgramDir() + "Voorbeeld.lmw"});
    ASSERT_TRUE(app->Start(0, nullptr));
    EXPECT_EQ(GetTekenInstellingen().BackTime, 2);
    EXPECT_EQ(GetUitvoerInstellingen().WeergaveNaam, 0);
    bool gemeld = false;
    for (const auto& m : kplib::MessageBoxLog())
        if (m.request.caption == "Instellingen") {
            gemeld = true;
            EXPECT_NE(m.request.text.find("[TekInstAlg] BackTime = \"veel\""), std::string::npos) << m.request.text;
            EXPECT_NE(m.request.text.find("[UitvInstBalk] WeergaveNaam = \"9\""), std::string::npos) << m.request.text;
        }
    EXPECT_TRUE(gemeld);
    app->ExitInstance();
    app.reset();
    // The store is left clean for the next test.
    VR_SettingSetInt("TekInstAlg", "BackTime", 2, f);
    SetAlgInstStr("UitvInstBalk", "WeergaveNaam", "0");
    FlushProgramXmlFile();
}

}  // namespace

namespace {

// The standard-materials dialog as the engineer sees it: the library's defaults without a file, a choice stored
// on OK (an empty list drops its key, other sections of the file stay), shown again the next time, Cancel
// writes nothing.
struct StandaardMaterialen : Instellingen {};

// Runs the dialog and lets `doe` act on it once it is up.
void MetDialoog(QWidget* ouder, const std::function<void(QDialog&)>& doe)
{
    bool gezien = false;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && VrDlgItem(d, 13938) && !gezien) {
                gezien = true;
                doe(*d);
            }
    });
    t.start(20);
    StandaardMaterialenDialoog(ouder);
    t.stop();
    EXPECT_TRUE(gezien);
}

TEST_F(StandaardMaterialen, DefaultsChoiceAndCancel)
{
    const std::string bestand = VR_GetStandaardMateriaalFile();
    const std::string pad = VR_SettingResolveFile(bestand.c_str());
    VR_SettingSetString("EcVspTypen", "Y1860", "Y1860S7;7;1860;1600;3.5;12.5;93", bestand.c_str());
    VR_SettingFlushIniOrXmlFile(bestand.c_str());
    std::string gekozen;
    MetDialoog(app->Frame(), [&](QDialog& d) {
        for (const StandaardMateriaalRij& r : StandaardMaterialenRijen()) {
            auto* c = qobject_cast<QComboBox*>(VrDlgItem(&d, r.control));
            ASSERT_NE(c, nullptr) << r.control;
            int standaard = -1;
            const std::vector<std::string> namen = StandaardMaterialen_VulLijst(r.lijstSoort, &standaard);
            EXPECT_EQ(c->count(), static_cast<int>(namen.size())) << r.control;
            EXPECT_GT(c->count(), 0) << r.control;
            EXPECT_EQ(c->currentIndex(), standaard) << r.control;
        }
        Bewaar(&d, "standaard_materialen");
        GeenAfgesnedenControls(&d, "standaard_materialen");
        auto* beton = qobject_cast<QComboBox*>(VrDlgItem(&d, 13938));
        beton->setCurrentIndex(beton->count() - 1);
        gekozen = beton->currentText().toStdString();
        qobject_cast<QComboBox*>(VrDlgItem(&d, 13942))->setCurrentIndex(-1);
        qobject_cast<QAbstractButton*>(VrDlgItem(&d, 1))->click();
    });
    ASSERT_FALSE(gekozen.empty());
    EXPECT_EQ(GetStandaardMateriaal(kMatBeton, 0), gekozen.substr(0, 15));
    EXPECT_TRUE(GetStandaardMateriaal(kMatHout, 0).empty());
    EXPECT_FALSE(GetStandaardMateriaal(kMatStaalbeton, 2).empty());
    const std::string na = Inhoud(pad);
    EXPECT_NE(na.find("Y1860S7"), std::string::npos);  // the prestressing steels stay
    EXPECT_EQ(na.find("key=\"Hout\""), std::string::npos);
    // Shown again; Cancel writes nothing.
    MetDialoog(app->Frame(), [&](QDialog& d) {
        auto* beton = qobject_cast<QComboBox*>(VrDlgItem(&d, 13938));
        EXPECT_EQ(beton->currentText().toStdString(), gekozen);
        beton->setCurrentIndex(0);
        qobject_cast<QAbstractButton*>(VrDlgItem(&d, 2))->click();
    });
    VR_SettingFlushIniOrXmlFile(bestand.c_str());
    EXPECT_EQ(Inhoud(pad), na);
}

}  // namespace
