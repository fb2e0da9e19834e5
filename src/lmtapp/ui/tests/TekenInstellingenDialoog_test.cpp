// The drawing settings dialog in the running program: its five pages photographed and checked for clipped
// controls, the reinforcement pages greyed without prescribed reinforcement, sizes and scales out of range
// refused, Cancel after "Opslaan std." leaving the record as it was (the standard saved all the same), and the
// pile plan written by its menu command after the dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "CVrvarDialog.h"
#include "DialoogFoto.h"
#include "KpModel.h"
#include "TekenInstellingenDialoog.h"
#include "VrDialogTemplate.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"

namespace {

namespace fs = std::filesystem;

template <class T> T* Item(QWidget* page, int id) { return qobject_cast<T*>(VrDlgItem(page, id)); }

struct TekenDialoog : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    void SetUp() override
    {
        kplib::ClearMessageBoxLog();
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        app->SetArguments({"kplmt", kplib::ProgramDir() + "Voorbeeld.lmw"});
        ASSERT_TRUE(app->Start(0, nullptr));
        ASSERT_NE(app->Frame(), nullptr);
    }
    void TearDown() override
    {
        // the standard as a first start has it
        const DxfTekenInstellingen s = DxfTekenStandaard();
        TekenInstellingen_SchrijfLagen(s);
        TekenInstellingen_SchrijfDirectory(s);
        ZetTekenMapKiezer({});
        if (app) {
            app->ExitInstance();
            app.reset();
        }
    }
};

void ZetTekst(QWidget* page, int id, const char* t)
{
    auto* e = Item<QLineEdit>(page, id);
    ASSERT_NE(e, nullptr) << id;
    e->setText(QString::fromUtf8(t));
}

TEST_F(TekenDialoog, PagesGreyedWithoutPrescribedReinforcementAndPhotographed)
{
    DxfTekenInstellingen t = LaadDxfTekenInstellingen(g_Model);
    const DxfTekenInstellingen voor = t;
    bool gezien = false;
    const int r = TekenInstellingenDialoog(app->Frame(), 0, t, false, [&](CVrvarDialog& dlg) {
        gezien = true;
        EXPECT_EQ(dlg.windowTitle().toStdString(), "Tekening instellingen");
        static const char* namen[5] = {"teken_lagen", "teken_palenplan", "teken_balkenplan", "teken_wapening",
                                       "teken_wapinstel"};
        for (int p = 0; p < 5; ++p) {
            dlg.SelectPage(p);
            QApplication::processEvents();
            QWidget* page = dlg.GetDescription()->pageWindow;
            ASSERT_NE(page, nullptr) << p;
            lmtuitest::Bewaar(&dlg, namen[p]);
            lmtuitest::GeenAfgesnedenControls(&dlg, namen[p]);
            if (p == 1)
                EXPECT_FALSE(Item<QAbstractButton>(page, 3212)->isEnabled());
            if (p == 2)
                EXPECT_FALSE(Item<QAbstractButton>(page, 3250)->isEnabled());
            if (p == 3)
                for (int id : {3281, 3290, 3296, 3299, 3301})
                    EXPECT_FALSE(VrDlgItem(page, id)->isEnabled()) << id;
            if (p == 4)
                for (int id : {1252, 1226, 1260})
                    EXPECT_FALSE(VrDlgItem(page, id)->isEnabled()) << id;
        }
        // The layer texts as the record holds them.
        dlg.SelectPage(0);
        QApplication::processEvents();
        EXPECT_EQ(Item<QLineEdit>(dlg.GetDescription()->pageWindow, 2001)->text().toStdString(), voor.lagen[0].lijnLaag);
        Item<QAbstractButton>(&dlg, 2)->click();
    });
    EXPECT_TRUE(gezien);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(t, voor);
}

TEST_F(TekenDialoog, ValuesOutOfRangeAreRefusedAndOkTakesThePage)
{
    DxfTekenInstellingen t = LaadDxfTekenInstellingen(g_Model);
    const int r = TekenInstellingenDialoog(app->Frame(), 0, t, true, [&](CVrvarDialog& dlg) {
        QWidget* page = dlg.GetDescription()->pageWindow;
        auto* ok = Item<QAbstractButton>(&dlg, 1);
        // 0.05 and 100 lie outside 0.1 .. 99: the dialog stays.
        for (const char* fout : {"0.05", "100"}) {
            ZetTekst(page, 2004, fout);
            ok->click();
            QApplication::processEvents();
            EXPECT_TRUE(dlg.isVisible()) << fout;
        }
        ZetTekst(page, 2004, "3.5");
        ZetTekst(page, 2001, "RASTER");
        // leaving the page by its tab reads it
        EXPECT_TRUE(dlg.ReadActivePage());
        dlg.SelectPage(1);
        QApplication::processEvents();
        page = dlg.GetDescription()->pageWindow;
        EXPECT_TRUE(Item<QAbstractButton>(page, 3212)->isEnabled());
        ZetTekst(page, 3218, "0.5");
        ok->click();
        QApplication::processEvents();
        EXPECT_TRUE(dlg.isVisible()) << "scale 0.5";
        ZetTekst(page, 3218, "100");
        ok->click();
    });
    EXPECT_EQ(r, 1);
    EXPECT_FLOAT_EQ(t.lagen[0].tekstAfm, 3.5f);
    EXPECT_EQ(t.lagen[0].lijnLaag, "RASTER");
    EXPECT_FLOAT_EQ(t.blokken[0].Schaal, 100.0f);
}

TEST_F(TekenDialoog, CancelAfterSavingTheStandardLeavesTheRecord)
{
    DxfTekenInstellingen t = LaadDxfTekenInstellingen(g_Model);
    const DxfTekenInstellingen voor = t;
    ZetTekenMapKiezer([](QWidget*, const std::string&) { return std::string("/tmp/tekeningen"); });
    const int r = TekenInstellingenDialoog(app->Frame(), 0, t, true, [&](CVrvarDialog& dlg) {
        QWidget* page = dlg.GetDescription()->pageWindow;
        ZetTekst(page, 2002, "STRAMTXT");
        Item<QAbstractButton>(&dlg, 1127)->click();
        QApplication::processEvents();
        // The folder button of the pile plan fills "Directory:".
        dlg.SelectPage(1);
        QApplication::processEvents();
        page = dlg.GetDescription()->pageWindow;
        Item<QAbstractButton>(page, 3222)->click();
        EXPECT_EQ(Item<QLineEdit>(page, 3219)->text().toStdString(), "/tmp/tekeningen");
        Item<QAbstractButton>(&dlg, 2)->click();
    });
    EXPECT_EQ(r, 2);
    EXPECT_EQ(t, voor);
    // The standard has the layer text: a record made from the store now carries it.
    DxfTekenInstellingen s = DxfTekenStandaard();
    TekenInstellingen_Lees(s);
    EXPECT_EQ(s.lagen[0].tekstLaag, "STRAMTXT");
}

TEST_F(TekenDialoog, ThePilePlanCommandWritesItsFileAfterTheDialog)
{
    const fs::path map = fs::path(kplib::CacheHome()) / "tekening_commando";
    fs::remove_all(map);
    fs::create_directories(map);
    DxfTekenInstellingen t = LaadDxfTekenInstellingen(g_Model);
    t.Directory = map.string();
    BewaarDxfTekenInstellingen(g_Model, t);
    bool gezien = false;
    QTimer klok;
    QObject::connect(&klok, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<CVrvarDialog*>(w); d && d->isVisible() && !gezien) {
                gezien = true;
                EXPECT_EQ(d->GetDescription()->currentPage, 1);
                Item<QAbstractButton>(d, 1)->click();
            }
    });
    klok.start(20);
    ASSERT_TRUE(app->Frame()->HasHandler(20821));
    app->Frame()->Action(20821)->trigger();
    klok.stop();
    EXPECT_TRUE(gezien);
    EXPECT_TRUE(fs::exists(map / "Palenpl.dxf"));
    fs::remove_all(map);
}

}  // namespace
