// The input tables in the program's main frame: made at start-up in their panes, showing the open project.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "KpModel.h"
#include "LmtInvoerTabellen.h"
#include "VrGrid.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

TEST(LmtInvoerApp, TheTablesShowTheOpenProjectInTheirPanes)
{
    auto app = std::make_unique<CLmtApp>();
    app->ZetProgrammaMap(kplib::ProgramDir());
    app->SetArguments({"kplmt", kplib::ProgramDir() + "Voorbeeld.lmw"});
    ASSERT_TRUE(app->Start(0, nullptr));
    CMainFrame* f = app->Frame();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(InvoerTabelVenster(kTabelBalken), nullptr);
    EXPECT_EQ(InvoerTabelVenster(kTabelBalken)->parentWidget()->parentWidget(), f->GetPane(6));
    InvoerTabelVernieuw(kTabelStramienen);
    InvoerTabelVernieuw(kTabelBalken);
    EXPECT_TRUE(f->GetPane(6)->isVisible());
    EXPECT_EQ(VrGridOf(InvoerTabelVenster(kTabelBalken))->RealRows(), GetAantalBalken(g_Model));
    f->resize(1200, 800);
    if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR"))
        f->grab().save(QString::fromUtf8(std::string(map) + "/hoofdvenster.png"));
    SluitInvoerTabellen(0);
    EXPECT_FALSE(f->GetPane(6)->isVisible());
    app->ExitInstance();
    app.reset();
    ReSetProgramXmlFileLocation(nullptr);
    KPLIB_SetVexoTestAuto(0);
    EXPECT_EQ(InvoerTabelVenster(kTabelBalken), nullptr);
}
