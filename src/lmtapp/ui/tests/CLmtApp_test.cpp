// Tests of the application object, the main frame and the view: start-up and shut-down, frame levels,
// modes, commands, the socket and the project opened in the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QToolBar>

#include <QTimer>

#include <atomic>
#include <filesystem>
#include <thread>
#include <fstream>
#include <iterator>
#include <set>

#include "CGenPane.h"
#include "CLmtApp.h"
#include "CLmtView.h"
#include "CMainFrame.h"
#include "CToolbox.h"
#include "CVrApplicationInfo.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpModelRecords.h"
#include "KpRecords.h"
#include "KpUnitTestReplay.h"
#include "KpXmlProject.h"
#include "KpXmlResultaten.h"
#include "LmtIpc.h"
#include "LmtVoorbeeldRooster.h"
#include "VrFpGuard.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace fs = std::filesystem;

namespace {

std::string Voorbeeld() { return kplib::ProgramDir() + "Voorbeeld.lmw"; }

struct AppOpstelling : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    void TearDown() override
    {
        if (app) {
            app->ExitInstance();
            app.reset();
        }
        ReSetProgramXmlFileLocation(nullptr);
        KPLIB_SetVexoTestAuto(0);
    }
    bool Start(std::vector<std::string> args, const std::string& map = kplib::ProgramDir())
    {
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(map);
        args.insert(args.begin(), "kplmt");
        app->SetArguments(args);
        return app->Start(0, nullptr);
    }
};

TEST_F(AppOpstelling, StartOpentVoorbeeldEnFrameNiveaus)
{
    kplib::ClearMessageBoxLog();
    const bool gestart = Start({Voorbeeld()});
    for (const kplib::LoggedMessageBox& m : kplib::MessageBoxLog())
        EXPECT_EQ(m.request.text.find("projectbestand"), std::string::npos) << m.request.text;
    ASSERT_TRUE(gestart);
    CMainFrame* f = app->Frame();
    ASSERT_NE(f, nullptr);
    // The steps in order.
    const std::vector<std::string>& log = app->OpstartLog();
    std::vector<std::string> namen;
    for (const std::string& r : log) namen.push_back(r);
    ASSERT_GE(namen.size(), 12u);
    EXPECT_EQ(namen[0], "start 1 command line");
    EXPECT_EQ(namen[3], "start 4 resource library");
    EXPECT_NE(std::find(namen.begin(), namen.end(), "start 3 data files"), namen.end());
    EXPECT_TRUE(app->IsInitInstanceKlaar());
    // The project is open in the main window.
    EXPECT_GT(GetAantalBalken(g_Model), 0);
    EXPECT_EQ(app->GetCurrentDocument()->GetPathName(), Voorbeeld());
    // Panes.
    EXPECT_NE(f->GetPane(49), nullptr);
    EXPECT_EQ(f->GetPane(50), nullptr);
    EXPECT_EQ(f->GetPane(121), nullptr);
    for (int id : {70, 99, 120, 122}) EXPECT_NE(f->GetPane(id), nullptr) << id;
    EXPECT_FALSE(f->GetPane(99)->isVisible());
    // Toolbar, toolbox pages, status panes.
    EXPECT_EQ(f->GetToolbarDefinition()->buttonCount, 31);
    ASSERT_NE(f->GetToolbox(), nullptr);
    EXPECT_EQ(f->GetToolbox()->PageCount(), 11);
    const int breedtes[][2] = {{34001, 250}, {34002, 250}, {34003, 200}, {34006, 300}, {34004, 100}, {34005, 200}};
    for (const auto& b : breedtes) EXPECT_EQ(f->GetIndicatorWidth(static_cast<uint32_t>(b[0])), b[1]) << b[0];
    EXPECT_EQ(f->IndicatorCount(), 6);
    // The first layout: input mode; steel input is refused and falls back to input.
    EXPECT_EQ(f->GetWerkModus(), 24);
    f->ZetWerkModus(10);
    EXPECT_EQ(f->GetWerkModus(), 24);
    EXPECT_EQ(f->LaatstGevraagdeModus(), 24);
    EXPECT_TRUE(f->GetToolbox()->IsPageVisible(0));
    EXPECT_FALSE(f->GetToolbox()->IsPageVisible(8));
}

TEST_F(AppOpstelling, CommandosEnkelMetHandlerEnRegel)
{
    ASSERT_TRUE(Start({}));
    CMainFrame* f = app->Frame();
    ASSERT_NE(f, nullptr);
    f->UpdateCommandUI();
    auto aan = [&](uint32_t id) { return f->Action(id)->isEnabled(); };
    EXPECT_TRUE(aan(14001));
    EXPECT_TRUE(aan(14003));
    // Calculating a load case (File > Berekening) has its handler: the rule decides, open with load cases only.
    EXPECT_EQ(aan(4421), g_Model.g_pBelGevallen && g_Model.g_pBelGevallen->count > 0);
    EXPECT_TRUE(aan(14050));   // the output spy
    EXPECT_FALSE(aan(20402));  // the rule allows it, but its target (the rasters table) is not part of the program yet
    EXPECT_TRUE(aan(20401));   // the grid-lines table
    EXPECT_TRUE(aan(20301));   // the general-data dialog
    EXPECT_TRUE(aan(20303));   // the materials table
    EXPECT_FALSE(aan(15000));  // empty undo list
}

TEST_F(AppOpstelling, DrieWijzigingenEenInvalidatieEnSocket)
{
    ASSERT_TRUE(Start({}));
    CMainFrame* f = app->Frame();
    ASSERT_NE(f, nullptr);
    const int voor = f->Invalidaties();
    ModelGewijzigd(0, 0);
    ModelGewijzigd(0, 0);
    ModelGewijzigd(0, 0);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(f->Invalidaties(), voor + 1);

    // The save question of the changed project: answered "No" by leaving it unchanged here.
    ZetGewijzigd(0);
    app->GetCurrentDocument()->SetModifiedFlag(false);
    EXPECT_EQ(f->IpcAntwoord(11, ""), 1);
    EXPECT_EQ(f->IpcAntwoord(1201, ""), 4);
    EXPECT_EQ(f->IpcAntwoord(31101, kplib::ProgramDir() + "VRWAP.DAT" + '\0'), 0);
    EXPECT_EQ(f->IpcAntwoord(31101, Voorbeeld()), 0);  // no NUL
    EXPECT_EQ(f->IpcAntwoord(31101, Voorbeeld() + '\0'), 1);
    EXPECT_EQ(app->GetCurrentDocument()->GetPathName(), Voorbeeld());
    EXPECT_GT(GetAantalBalken(g_Model), 0);
}

// While a modal dialog of the user is up, other programs are still answered: a ping at once, a request to open a
// project refused at once (the status bar says why), so that no request waits for the user and no project is opened
// under the dialog.
TEST_F(AppOpstelling, RequestsAreAnsweredWhileAModalDialogIsUp)
{
    ASSERT_TRUE(Start({}));
    CMainFrame* f = app->Frame();
    ASSERT_NE(f, nullptr);
    const std::string pad = LmtIpcPad();
    const int balken = GetAantalBalken(g_Model);
    std::atomic<int32_t> ping{-1}, open{-1};
    std::atomic<bool> klaar{false};
    std::thread peer;
    QMessageBox box;
    box.setText(QStringLiteral("Een vraag aan de gebruiker"));
    QTimer::singleShot(0, &box, [&] {
        peer = std::thread([&] {
            int32_t a = -1;
            if (LmtIpcZend(pad, kIpcAanwezig, "", a, 3000)) ping = a;
            int32_t b = -1;
            if (LmtIpcZend(pad, kIpcOpenProject, Voorbeeld() + '\0', b, 3000)) open = b;
            klaar = true;
        });
    });
    QTimer sluit;
    QObject::connect(&sluit, &QTimer::timeout, &box, [&] {
        if (klaar) box.accept();
    });
    sluit.start(20);
    QTimer::singleShot(8000, &box, [&] { box.accept(); });
    box.exec();
    peer.join();
    EXPECT_EQ(ping.load(), 1);
    EXPECT_EQ(open.load(), 0);
    EXPECT_NE(f->GetStatusPane(kVrStatusPaneMessage)->text().indexOf("geweigerd"), -1);
    EXPECT_EQ(GetAantalBalken(g_Model), balken);
}

TEST_F(AppOpstelling, DataBestandenOntbrekenGeenInstellingenGeschreven)
{
    const fs::path leeg = fs::path(kplib::CacheHome()) / "leegprogramma";
    fs::create_directories(leeg);
    kplib::ClearMessageBoxLog();
    VR_SettingDeleteKey("init", "Bertype", GetProgramXmlFile());
    EXPECT_FALSE(Start({}, leeg.string()));
    EXPECT_EQ(app->StartFailureCode(), kLmtExitDataBestand);
    int meldingen = 0;
    for (const kplib::LoggedMessageBox& m : kplib::MessageBoxLog())
        if (m.request.text.find("is niet aanwezig") != std::string::npos) {
            ++meldingen;
            EXPECT_NE(m.request.text.find("VRPAAL.DXF"), std::string::npos);
        }
    EXPECT_EQ(meldingen, 1);
    EXPECT_FALSE(app->IsInitInstanceKlaar());
    app->ExitInstance();
    app.reset();
    EXPECT_FALSE(VR_SettingHasKey("init", "Bertype", GetProgramXmlFile()));
}

TEST_F(AppOpstelling, ZelftestTaalEnOmgeleideInstellingen)
{
    VR_SettingSetCurrentFamilie(4);
    VR_SettingSetInt("Vededode voor Windows V6", "TaalUI", 279, VR_GetVrWinXmlFile());
    VR_SettingSetInt("init", "fp_exceptions", 0, GetProgramXmlFile());
    // With the option /w the window starts as usual instead of running the replay.
    ASSERT_TRUE(Start({"/vrtestauto", "/w"}));
    g_pApplicationInfo->SetOptieW(0);
    EXPECT_TRUE(app->IsZelftestAuto());
    EXPECT_EQ(g_pApplicationInfo->GetTaalUI(), 278);
    EXPECT_NE(std::string(GetProgramXmlFile()).find("VexoTest"), std::string::npos);
    app->ExitInstance();
    app.reset();
    ReSetProgramXmlFileLocation(nullptr);
    KPLIB_SetVexoTestAuto(0);
    // fp_exceptions 0 keeps the traps off.
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(VrGetFpExceptions(), 0);
    EXPECT_EQ(g_pApplicationInfo->GetTaalUI(), 278);  // 279 is not available: Dutch
    VR_SettingSetInt("init", "fp_exceptions", 1, GetProgramXmlFile());
}

// The automatic self-test in the window: the replay of the test set with its progress window "Vexotest", each
// project shown in the window; the reference files and summary reports are those of the replay without a window,
// and the program ends after the run with exit code 0.
TEST_F(AppOpstelling, ZelftestInHetVensterSpeeltDeTestsetAf)
{
    const fs::path basis = fs::temp_directory_path() / "kplmt_vensterreplay";
    fs::remove_all(basis);
    const fs::path tests = basis / "vr-lmt" / "tests";
    fs::create_directories(tests);
    fs::copy_file(LMT_BETON_LMW, tests / "twee_velden.lmw");
    fs::copy_file(Voorbeeld(), tests / "voorbeeld.lmw");
    {
        std::ofstream kapot(tests / "kapot.lmw", std::ios::binary);
        kapot << "geen project";
    }
    // The progress window, seen while the run goes.
    std::set<std::string> titels, teksten;
    QTimer kijker;
    QObject::connect(&kijker, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "Vexotest") {
                titels.insert("Vexotest");
                for (QLabel* l : w->findChildren<QLabel*>()) teksten.insert(l->text().toStdString());
            }
    });
    if (!QApplication::instance()) {
        static int argc = 1;
        static char naam[] = "t";
        static char* argv[] = {naam, nullptr};
        new QApplication(argc, argv);
    }
    kijker.start(0);
    const bool gestart = Start({"/vrtestauto", "/testpath=" + tests.string() + "/", "/resultpath=" + (basis / "venster").string() + "/"});
    kijker.stop();
    EXPECT_FALSE(gestart) << "the program ends after its self-test";
    EXPECT_EQ(app->StartFailureCode(), 0);
    EXPECT_EQ(titels.count("Vexotest"), 1u);
    EXPECT_EQ(teksten.count("3 van 3"), 1u);
    app.reset();
    KPLIB_SetVRUserLevel(1);

    int totaal = 0, getest = 0;
    EXPECT_EQ(kpunittest::RunReplay(tests.string(), (basis / "zonder").string(), &totaal, &getest), 9);
    EXPECT_EQ(getest, 3);
    const auto lees = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    for (const char* naam : {"twee_velden.ref", "voorbeeld.ref", "kapot.ref", "kplmt_vextest.out", "kplmt_vextest.alg",
                             "kplmt_vextest.res", "kplmt_vextest.omh"}) {
        ASSERT_TRUE(fs::exists(basis / "venster" / naam)) << naam;
        EXPECT_EQ(lees(basis / "venster" / naam), lees(basis / "zonder" / naam)) << naam;
    }
    EXPECT_NE(lees(basis / "venster" / "voorbeeld.ref").size(), 0u);
    fs::remove_all(basis);
}

TEST(CMainFrameLos, WerkModusVoorEersteIndeling)
{
    if (!QApplication::instance()) {
        static int argc = 1;
        static char naam[] = "t";
        static char* argv[] = {naam, nullptr};
        new QApplication(argc, argv);
    }
    CMainFrame f;
    EXPECT_EQ(f.GetWerkModus(), -1);
    EXPECT_NE(f.GetPane(0), nullptr);
    EXPECT_EQ(f.GetPane(-1), nullptr);
}

}  // namespace

namespace {

TEST_F(AppOpstelling, BewaardProjectOpentWeer)
{
    ASSERT_TRUE(Start({}));
    VoegVoorbeeldRoosterToe(g_Model);  // added to whatever the process-wide model holds
    const int balken = GetAantalBalken(g_Model), stramienen = KpModel_Stramienen(g_Model)->count;
    ASSERT_GE(balken, 4);
    const std::string pad = kplib::CacheHome() + "rooster.lmw";
    ASSERT_TRUE(app->GetCurrentDocument()->SaveToFile(pad.c_str(), pad));
    ZetGewijzigd(0);
    app->GetCurrentDocument()->SetModifiedFlag(false);
    kplib::ClearMessageBoxLog();
    ASSERT_TRUE(app->OpenProject(pad));
    EXPECT_EQ(GetAantalBalken(g_Model), balken);
    EXPECT_EQ(KpModel_Stramienen(g_Model)->count, stramienen);
    EXPECT_EQ(app->GetCurrentDocument()->GetPathName(), pad);
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
}

}  // namespace

namespace {

// A batch start with the model XML shell verb writes the XML project beside the project and ends.
TEST_F(AppOpstelling, BatchMetXmlModelSchrijftHetModelEnStopt)
{
    const fs::path map = fs::path(kplib::CacheHome()) / "batch";
    fs::create_directories(map);
    const fs::path project = map / "Brug.lmw";
    fs::copy_file(Voorbeeld(), project, fs::copy_options::overwrite_existing);
    fs::remove(map / "Brug_model.xml");
    ASSERT_TRUE(Start({"/batch", "/xmlmodel", project.string()}));
    EXPECT_TRUE(app->ShellUitslag().verwerkt);
    EXPECT_TRUE(app->ShellUitslag().einde);
    EXPECT_EQ(app->ShellUitslag().code, 0);
    EXPECT_TRUE(fs::is_regular_file(map / "Brug_model.xml"));
    app->ExitInstance();
    app.reset();
    for (int i = 0; i < 32; ++i) KPLIB_SetShellVerb(i, 0);
    // The written file opens as a project.
    std::vector<VrArchiveMelding> m;
    EXPECT_TRUE(LaadProjectXml((map / "Brug_model.xml").string(), &m));
    EXPECT_GT(GetAantalBalken(g_Model), 0);
}

// A batch start with the concrete XML shell verb designs the beams of the concrete hand case and writes their
// results beside the project: the bars, stirrup zones and remarks of the design.
TEST_F(AppOpstelling, BatchMetXmlBetonSchrijftDeBetonresultaten)
{
    const fs::path map = fs::path(kplib::CacheHome()) / "batchbeton";
    fs::create_directories(map);
    const fs::path project = map / "twee_velden.lmw";
    fs::copy_file(LMT_BETON_LMW, project, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(Start({"/batch", "/xmlbeton", project.string()}));
    EXPECT_EQ(app->ShellUitslag().code, 0);
    ASSERT_EQ(app->ShellUitslag().gemaakt.size(), 1u);
    const std::string pad = app->ShellUitslag().gemaakt[0];
    app->ExitInstance();
    app.reset();
    for (int i = 0; i < 32; ++i) KPLIB_SetShellVerb(i, 0);
    std::ifstream in(pad);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(xml.find("ReinforcementRemarks"), std::string::npos) << xml.substr(0, 400);
    EXPECT_NE(xml.find("ReinforcementMarkID"), std::string::npos) << xml.substr(0, 400);
    fs::remove_all(map);
}

// A batch start with the mechanics XML shell verb analyses the sample grillage and writes its results beside it.
TEST_F(AppOpstelling, BatchMetXmlMechanicaSchrijftDeResultaten)
{
    const fs::path map = fs::path(kplib::CacheHome()) / "batchmech";
    fs::create_directories(map);
    const fs::path project = map / "vloer.xml";
    fs::copy_file(LMT_SAMPLE_XML, project, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(Start({"/batch", "/xmlmechanica", project.string()}));
    EXPECT_EQ(app->ShellUitslag().code, 0);
    ASSERT_EQ(app->ShellUitslag().gemaakt.size(), 1u);
    const std::string pad = app->ShellUitslag().gemaakt[0];
    app->ExitInstance();
    app.reset();
    for (int i = 0; i < 32; ++i) KPLIB_SetShellVerb(i, 0);
    std::vector<KpXmlResultaatSet> sets;
    std::string fout;
    ASSERT_TRUE(XmlResultatenLezen(pad, sets, &fout)) << fout;
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets[0].soort, "LoadCase");
    EXPECT_FALSE(sets[0].reacties.empty());
    fs::remove_all(map);
}

// A batch start with the report shell verbs writes the report of the sample project (with its load cases)
// as text, RTF and CSV beside the project, without a dialog, and ends with 0.
TEST_F(AppOpstelling, BatchMetRapportenSchrijftTekstRtfEnCsv)
{
    const fs::path map = fs::path(kplib::CacheHome()) / "batchrapport";
    fs::create_directories(map);
    const fs::path project = map / "Brug.xml";
    fs::copy_file(LMT_SAMPLE_XML, project, fs::copy_options::overwrite_existing);
    for (const char* ext : {".txt", ".rtf", ".csv"}) fs::remove(fs::path(project).replace_extension(ext));
    kplib::ClearMessageBoxLog();
    ASSERT_TRUE(Start({"/batch", "/txt", "/rtf", "/csv", project.string()}));
    const LmtShellUitslag& u = app->ShellUitslag();
    EXPECT_TRUE(u.verwerkt);
    EXPECT_TRUE(u.einde);
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(u.gemaakt, (std::vector<std::string>{(map / "Brug.rtf").string(), (map / "Brug.txt").string(),
                                                   (map / "Brug.csv").string()}));
    for (const kplib::LoggedMessageBox& m : kplib::MessageBoxLog()) ADD_FAILURE() << m.request.text;
    app->ExitInstance();
    app.reset();
    for (int i = 0; i < 32; ++i) KPLIB_SetShellVerb(i, 0);
    auto lees = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string tekst = lees(map / "Brug.txt");
    EXPECT_NE(tekst.find("BELASTINGGEVALLEN"), std::string::npos);
    EXPECT_NE(tekst.find("Permanent"), std::string::npos);
    EXPECT_NE(tekst.find("MATERIALEN"), std::string::npos);
    EXPECT_EQ(lees(map / "Brug.rtf").rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(lees(map / "Brug.csv").find("BELASTINGGEVALLEN"), std::string::npos);
}

}  // namespace
