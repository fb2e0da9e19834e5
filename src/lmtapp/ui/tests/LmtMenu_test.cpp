// The walk over the main menu: every command either runs its handler or is greyed with a reason in the status
// bar; the settings commands open the settings dialog on their own page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>

#include "CLmtApp.h"
#include "CGenPane.h"
#include "CToolbox.h"
#include "GrafInvoer.h"
#include "GrafVensters.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpUndo.h"
#include "LmtInvoerTabellen.h"
#include "LmtUiTestHulp.h"
#include "VrDialogTemplate.h"
#include "VrGrid.h"
#include "BetonUitvoerDialoog.h"
#include "CMainFrame.h"
#include "CVrvarDialog.h"
#include "InstellingenDialoog.h"
#include "LmtMenuRedenen.h"
#include "MaterialenTabelUi.h"
#include "VrCommandResources.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

struct Menu : ::testing::Test {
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
        if (app) {
            app->ExitInstance();
            app.reset();
        }
    }
};

TEST_F(Menu, EveryCommandRunsOrIsGreyedWithAReason)
{
    CMainFrame* f = app->Frame();
    f->UpdateCommandUI();
    const std::string algemeen = GetResTekst(nullptr, "LMT_NIET_BESCHIKBAAR", 0);
    ASSERT_FALSE(algemeen.empty());
    int handlers = 0, zonder = 0;
    std::function<void(const std::vector<VrMenuItem>&)> loop = [&](const std::vector<VrMenuItem>& items) {
        for (const VrMenuItem& item : items) {
            if (item.kind == VrMenuItem::Kind::Popup) loop(item.children);
            if (item.kind != VrMenuItem::Kind::Command) continue;
            QAction* a = f->FindAction(item.id);
            ASSERT_NE(a, nullptr) << item.id;
            if (f->HasHandler(item.id)) {
                ++handlers;
                std::cout << "handler " << item.id << " " << item.text << "\n";
                continue;
            }
            ++zonder;
            // A placeholder ("{ThemaMenu}") becomes its submenu when the menu opens; it keeps its reason.
            if (!item.text.empty() && item.text.front() == '{' && a->isEnabled()) continue;
            // No handler: greyed, and the prompt is this command's own reason.
            EXPECT_FALSE(a->isEnabled()) << item.id;
            const std::string reden = a->statusTip().toStdString();
            std::cout << "greyed  " << item.id << " " << item.text << ": " << reden << "\n";
            EXPECT_EQ(reden, CommandoNietBeschikbaarReden(item.id)) << item.id;
            EXPECT_NE(reden, algemeen) << item.id << " " << item.text << " has no reason of its own";
        }
    };
    ASSERT_EQ(f->MenuResource().id, 14000u);
    loop(f->MenuResource().items);
    EXPECT_GT(handlers, 30);
    // Hovering a greyed item puts its reason in the status bar.
    if (zonder > 0) {
        QMenu* menu = f->FindMenuOf(21144);
        QAction* a = f->FindAction(21144);
        if (menu && a && !f->HasHandler(21144)) {
            f->SetStatusText("");
            emit menu->hovered(a);
            QLabel* pane = f->GetStatusPane(kVrStatusPaneMessage);
            ASSERT_NE(pane, nullptr);
            EXPECT_EQ(pane->text(), a->statusTip());
        }
    }
    // The settings commands are among the handled ones.
    for (uint32_t id = 21003; id <= 21007; ++id) EXPECT_TRUE(f->HasHandler(id)) << id;
    EXPECT_TRUE(f->HasHandler(14021));
}

TEST_F(Menu, SettingsCommandsOpenTheirPage)
{
    CMainFrame* f = app->Frame();
    for (int pagina = 0; pagina < 5; ++pagina) {
        int gezien = -1;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dlg = dynamic_cast<CInstelMainDlg*>(w); dlg && dlg->isVisible()) {
                    gezien = dlg->GetDescription()->currentPage;
                    static_cast<QDialog*>(dlg)->reject();
                }
        });
        t.start(20);
        f->Action(static_cast<uint32_t>(21003 + pagina))->trigger();
        t.stop();
        EXPECT_EQ(gezien, pagina);
        EXPECT_EQ(f->GetWerkModus(), 24);
    }
}

// The span-load table (Invoeren > Veldbelastingen) and the toolbox's "Lasten" tools: greyed in a new project, with
// what is missing in the status tip; once the project has a load case and beams they are enabled, and a tool opens
// the span-load table of the active load case and the graphic input that places its kind of load.
TEST_F(Menu, TheLoadToolsAreReachableOnceALoadCaseAndBeamsExist)
{
    CMainFrame* f = app->Frame();
    f->show();
    ASSERT_GT(GetAantalBalken(g_Model), 0);
    ASSERT_GT(g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0, 0);
    f->UpdateCommandUI();
    QAction* tabel = lmtuitest::MenuItem(f, {"Invoeren", "Veldbelastingen"});
    ASSERT_NE(tabel, nullptr);
    EXPECT_TRUE(tabel->isEnabled());
    CToolbox* tb = f->GetToolbox();
    ASSERT_NE(tb, nullptr);
    const struct {
        uint32_t id;
        int modus;
    } tools[] = {{20361, 21}, {20362, 22}, {36015, 11}, {36018, 12}, {36017, 13}};
    for (const auto& g : tools) {
        int pagina = -1, knop = -1;
        ASSERT_TRUE(tb->FindTool(g.id, &pagina, &knop)) << g.id;
        QToolButton* b = tb->Button(pagina, knop);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isEnabled()) << g.id;
        b->click();
        QApplication::processEvents();
        EXPECT_EQ(GetGrafischeInvoerModus(), g.modus) << g.id;
        EXPECT_TRUE(f->GetPane(122)->isVisible()) << g.id;
    }
    lmtuitest::OpDialoog([](QWidget* d) {
        if (auto* ok = qobject_cast<QPushButton*>(VrDlgItem(d, 1))) ok->click();
    });
    lmtuitest::Kies(f, {"Bestand", "Nieuw"});
    // A new project: no load case, no beam; greyed, with the reason.
    f->UpdateCommandUI();
    EXPECT_FALSE(tabel->isEnabled());
    EXPECT_NE(tabel->statusTip().indexOf("belastinggeval"), -1) << tabel->statusTip().toStdString();
    for (const auto& g : tools) {
        int pagina = -1, knop = -1;
        ASSERT_TRUE(tb->FindTool(g.id, &pagina, &knop)) << g.id;
        QToolButton* b = tb->Button(pagina, knop);
        EXPECT_FALSE(b->isEnabled()) << g.id;
        EXPECT_NE(b->toolTip().indexOf("belastinggeval"), -1) << g.id << " " << b->toolTip().toStdString();
    }
    // Hovering the greyed item puts its reason in the status bar.
    f->SetStatusText("");
    emit f->FindMenuOf(20310)->hovered(tabel);
    EXPECT_EQ(f->GetStatusPane(kVrStatusPaneMessage)->text(), tabel->statusTip());
}

// A new project holds no half-made record: no beam, so nothing to delete and nothing the analysis refuses.
TEST_F(Menu, ANewProjectHoldsNoEmptyBeam)
{
    CMainFrame* f = app->Frame();
    f->show();
    lmtuitest::OpDialoog([](QWidget* d) {
        if (auto* ok = qobject_cast<QPushButton*>(VrDlgItem(d, 1))) ok->click();
    });
    lmtuitest::Kies(f, {"Bestand", "Nieuw"});
    EXPECT_EQ(GetAantalBalken(g_Model), 0);
    EXPECT_FALSE(IsProjectGewijzigd()) << "after New";
    lmtuitest::Kies(f, {"Invoeren", "Balken"});
    CVrGrid* balken = VrGridOf(InvoerTabelVenster(kTabelBalken));
    ASSERT_NE(balken, nullptr);
    EXPECT_EQ(balken->RealRows(), 0);
    // Nothing was typed: the project is as new (no save question on the next New).
    EXPECT_FALSE(IsProjectGewijzigd());
    ZetGewijzigd(0);
}

// The materials table left open over File > Nieuw shows the new project's materials, not the sample's.
TEST_F(Menu, TheMaterialsTableFollowsANewProject)
{
    CMainFrame* f = app->Frame();
    f->show();
    lmtuitest::Kies(f, {"Invoeren", "Materialen"});
    CVrGrid* tabel = VrGridOf(MaterialenTabel_Context()->window);
    ASSERT_NE(tabel, nullptr);
    ASSERT_GT(g_Model.g_pMaterialen ? g_Model.g_pMaterialen->count : 0, 0);
    EXPECT_EQ(tabel->RealRows(), g_Model.g_pMaterialen->count);
    lmtuitest::OpDialoog([](QWidget* d) {
        if (auto* ok = qobject_cast<QPushButton*>(VrDlgItem(d, 1))) ok->click();
    });
    lmtuitest::Kies(f, {"Bestand", "Nieuw"});
    ASSERT_EQ(GetAantalBalken(g_Model), 0) << "no new project";
    EXPECT_TRUE(tabel->isVisible());
    EXPECT_EQ(tabel->RealRows(), g_Model.g_pMaterialen ? g_Model.g_pMaterialen->count : 0);
    ZetGewijzigd(0);
}

// A load case renamed in its dialog: the view window's tab of that case shows the new name.
TEST_F(Menu, TheViewsLoadCaseTabFollowsARename)
{
    CMainFrame* f = app->Frame();
    f->show();
    ASSERT_GT(g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0, 0);
    lmtuitest::OpDialoog([](QWidget* d) {
        QWidget* v = lmtuitest::Veld(d, "Omschrijving");
        ASSERT_NE(v, nullptr);
        auto* e = qobject_cast<QLineEdit*>(v);
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, "Hernoemd geval");
        if (auto* ok = lmtuitest::Knop(d, "OK")) ok->click();
    });
    lmtuitest::Kies(f, {"Invoeren", "Belastinggevallen"});
    HertekenGrafischeVensters();
    QApplication::processEvents();
    bool gezien = false;
    for (QTabBar* tabs : f->GetPane(120)->findChildren<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i) gezien = gezien || tabs->tabText(i).contains("Hernoemd geval");
    EXPECT_TRUE(gezien);
    ZetGewijzigd(0);
    UndoLijstenLegen();
}

// File > Nieuw with another Eurocode chosen in its general data: the standard load cases are made, still empty,
// and no error is reported about them, nor a warning about adapted data (nothing was entered yet).
TEST_F(Menu, ANewProjectUnderAnotherNormReportsNoError)
{
    CMainFrame* f = app->Frame();
    f->show();
    for (const char* norm : {"Eurocode (CEN)", "Eurocode (NL)"}) {
        kplib::ClearMessageBoxLog();
        lmtuitest::OpDialoog([norm](QWidget* d) {
            QAbstractButton* b = lmtuitest::Knop(d, norm);
            ASSERT_NE(b, nullptr) << norm;
            b->click();
            if (auto* ok = lmtuitest::Knop(d, "OK")) ok->click();
        });
        lmtuitest::Kies(f, {"Bestand", "Nieuw"});
        for (const kplib::LoggedMessageBox& m : kplib::MessageBoxLog()) {
            EXPECT_NE(m.request.type & MB_ICONMASK, MB_ICONERROR) << norm << ": " << m.request.caption << ": " << m.request.text;
            // nor that existing data were adapted to the norm: there were none
            EXPECT_EQ(m.request.text.find("andere norm"), std::string::npos) << norm << ": " << m.request.text;
        }
    }
    ZetGewijzigd(0);
}

// Extra > "Belastingcombinatiegenerator uitschakelen": enabled while the generator is on (a new Eurocode project
// starts with it on), it switches the generator off and is greyed again with its reason.
TEST_F(Menu, TheCombinationGeneratorCanBeSwitchedOff)
{
    CMainFrame* f = app->Frame();
    f->show();
    lmtuitest::OpDialoog([](QWidget* d) {
        QAbstractButton* b = lmtuitest::Knop(d, "Eurocode (NL)");
        ASSERT_NE(b, nullptr);
        b->click();
        if (auto* ok = lmtuitest::Knop(d, "OK")) ok->click();
    });
    lmtuitest::Kies(f, {"Bestand", "Nieuw"});
    ASSERT_NE(g_Model.g_BelGenAlgGeg.LoadGeneratorStatus, 0);
    QAction* uit = lmtuitest::MenuItem(f, {"Extra", "Belastingcombinatiegenerator uitschakelen"});
    ASSERT_NE(uit, nullptr);
    f->UpdateCommandUI();
    ASSERT_TRUE(uit->isEnabled());
    lmtuitest::Kies(f, {"Extra", "Belastingcombinatiegenerator uitschakelen"});
    EXPECT_EQ(g_Model.g_BelGenAlgGeg.LoadGeneratorStatus, 0);
    f->UpdateCommandUI();
    EXPECT_FALSE(uit->isEnabled());
    EXPECT_FALSE(uit->statusTip().isEmpty());
    ZetGewijzigd(0);
}

// The concrete output dialog: ticking the chapter enables its parts at once (not only when the dialog is opened
// again), and OK keeps the chapter and the parts ticked.
TEST_F(Menu, TheConcreteOutputPartsFollowTheChapterSwitch)
{
    std::array<int16_t, 16> s{};
    bool gezien = false;
    const int r = BetonUitvoerDialoog(app->Frame(), s, [&gezien](CVrvarDialog& dlg) {
        QAbstractButton* hoofdstuk = lmtuitest::Knop(&dlg, "Betonuitvoer in het rapport");
        QAbstractButton* hoofd = lmtuitest::Knop(&dlg, "Hoofdwapening");
        ASSERT_TRUE(hoofdstuk && hoofd);
        EXPECT_FALSE(hoofd->isEnabled());
        hoofdstuk->click();
        QApplication::processEvents();
        EXPECT_TRUE(hoofd->isEnabled());
        if (hoofd->isEnabled()) hoofd->click();
        gezien = true;
        if (QAbstractButton* ok = lmtuitest::Knop(&dlg, "OK")) ok->click();
    });
    ASSERT_TRUE(gezien);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(s[0], 1);
    EXPECT_EQ(s[1], 1);  // the main reinforcement
    EXPECT_EQ(std::count(s.begin(), s.end(), int16_t{1}), 2);
}

}  // namespace
