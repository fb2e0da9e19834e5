// The IFC manager's requests answered by the main window: 1202 builds a new project of the calculation's
// records and saves it at the manager's path, 1211 for that project refreshes it; a project opened in the window
// with a changed section in the database has the change applied after the open and counts as changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdlib>
#include <filesystem>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "KpIfc.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpModelRecords.h"
#include "LmtIpc.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace fs = std::filesystem;

namespace {

struct IfcVenster : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    fs::path map = fs::path(kplib::CacheHome()) / "ifcvenster";
    void SetUp() override
    {
        fs::remove_all(map);
        fs::create_directories(map);
        ::setenv("KPIFC_DB", (map / "db.sqlite").c_str(), 1);
        ::unsetenv("KPLMT_IFC_LIB");
        KPLIB_SetVexoTestAuto(1);  // no general-data dialog after the model was built
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        app->SetArguments({"kplmt"});
        ASSERT_TRUE(app->Start(0, nullptr));
    }
    void TearDown() override
    {
        if (app) {
            app->GetCurrentDocument()->SetModifiedFlag(false);
            ZetGewijzigd(0);
            app->ExitInstance();
            app.reset();
        }
        ReSetProgramXmlFileLocation(nullptr);
        KPLIB_SetVexoTestAuto(0);
        kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
        ::unsetenv("KPIFC_DB");
        GetIfcOpslag() = {};
        fs::remove_all(map);
    }
};

TEST_F(IfcVenster, TheManagerBuildsAProjectAndItsChangesAreAppliedOnOpen)
{
    // The calculation: one beam of two records (5 m of HEA200, 3 m of HEA240) and a support at its end.
    KpModel db;
    db.g_AlgGeg.IfcProjID = 5;
    db.g_AlgGeg.IfcCalcID = 9;
    ASSERT_TRUE(IfcDll_Laad(nullptr, true));
    const double x[3] = {0, 5, 8};
    const char* profielen[2] = {"HEA200", "HEA240"};
    for (int i = 0; i < 2; ++i) {
        IfcStaafRecord r;
        r.balkNr = 1;
        r.materiaalType = 1;
        r.materiaalNaam = r.materiaalOmschr = "S235";
        r.profiel = profielen[i];
        r.x1 = x[i];
        r.x2 = x[i + 1];
        ASSERT_TRUE(IfcDll_SchrijfStaaf(nullptr, db, r, 0));
    }
    IfcSteunpuntRecord p;
    p.balkNr = 1;
    p.x = 8;
    ASSERT_TRUE(IfcDll_SchrijfSteunpunt(nullptr, db, p, 0));

    CMainFrame* f = app->Frame();
    ASSERT_NE(f, nullptr);
    app->GetCurrentDocument()->SetModifiedFlag(false);
    ZetGewijzigd(0);
    IfcCopyData d;
    d.pad = (map / "ifc.lmw").string();
    d.projId = 5;
    d.calcId = 9;
    EXPECT_EQ(f->IpcAntwoord(kIpcIfcLaden, IfcCopyData_Maak(d).substr(0, 400)), 0);
    ASSERT_EQ(f->IpcAntwoord(kIpcIfcLaden, IfcCopyData_Maak(d)), 1);
    ASSERT_EQ(GetAantalBalken(g_Model), 1);
    ASSERT_EQ(GetBalk(g_Model, 0)->sectoren->count, 2);
    EXPECT_FLOAT_EQ(GetBalk(g_Model, 0)->rec.Length, 8.0f);
    EXPECT_EQ(g_Model.proj.doorsneden.size(), 2u);
    ASSERT_EQ(g_Model.g_pSteunpunten->count, 1);
    EXPECT_EQ(KpTekst(g_Model.g_pSteunpunten->At<Steunpunt>(0)->Position), "8.000");
    EXPECT_EQ(app->GetCurrentDocument()->GetPathName(), d.pad);
    ASSERT_TRUE(fs::exists(d.pad));
    EXPECT_EQ(f->IpcAntwoord(kIpcIfcProject, IfcCopyData_Maak(d)), 1);

    // The manager gives the second sector HEA200: opening the project applies it once the open is done.
    const int32_t id = GetBalk(g_Model, 0)->sectoren->At<Sector>(1)->IfcIDFirstBar;
    IfcOpslag& o = GetIfcOpslag();
    ASSERT_EQ(o.staven.size(), 2u);
    IfcStaafRecord r = o.staven[1];
    ASSERT_EQ(r.elementId, id);
    r.profiel = "HEA200";
    ASSERT_TRUE(IfcDll_SchrijfStaaf(nullptr, db, r, 0));
    app->GetCurrentDocument()->SetModifiedFlag(false);
    ZetGewijzigd(0);
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
    ASSERT_TRUE(app->OpenProject(d.pad));
    QElapsedTimer t;
    t.start();
    while (GetBalk(g_Model, 0)->sectoren->At<Sector>(1)->SectionStartID != 1 && t.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(GetBalk(g_Model, 0)->sectoren->At<Sector>(1)->SectionStartID, 1);
    EXPECT_EQ(g_Model.proj.doorsneden.size(), 1u);  // HEA240 no longer used
    EXPECT_TRUE(IsProjectGewijzigd());
}

}  // namespace
