// Tests of opening projects in the main window: a failed open changes nothing, requests of other programs reach the
// window without holding it up, and the steel data of a new and of an opened project are in their current form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpNieuwProject.h"
#include "KpUndo.h"
#include "LmtIpc.h"
#include "StaalGeg.h"
#include "StaalRecords.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace fs = std::filesystem;

namespace {

std::string LeesBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the window's event loop until `klaar` holds or `ms` passed.
template <class F> bool DraaiTot(F klaar, int ms) {
    QElapsedTimer t;
    t.start();
    while (!klaar()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

struct VensterOpstelling : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    fs::path map = fs::path(kplib::CacheHome()) / "openen";
    void SetUp() override {
        fs::create_directories(map);
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        app->SetArguments({"kplmt"});
        ASSERT_TRUE(app->Start(0, nullptr));
    }
    void TearDown() override {
        if (app) {
            app->GetCurrentDocument()->SetModifiedFlag(false);
            ZetGewijzigd(0);
            app->ExitInstance();
            app.reset();
        }
        ReSetProgramXmlFileLocation(nullptr);
        fs::remove_all(map);
    }
    // A project saved by this program and open in the window, unchanged.
    fs::path OpenProject() {
        const fs::path p = map / "vorig.lmw";
        fs::copy_file(kplib::ProgramDir() + "Voorbeeld.lmw", p, fs::copy_options::overwrite_existing);
        EXPECT_TRUE(app->OpenProject(p.string()));
        EXPECT_TRUE(app->GetCurrentDocument()->SaveToFile(p.c_str(), p.string()));
        return p;
    }
};

// File > Open of a damaged file shows its error and leaves the open project as it was: its name, its modified
// flag and its undo steps; File > Save then writes that project, and its file stays byte for byte the same.
TEST_F(VensterOpstelling, EenMislukteOpenLaatHetOpenProjectEnZijnBestandOngemoeid) {
    const fs::path vorig = OpenProject();
    const std::string bytes = LeesBytes(vorig);
    CVrDocument* doc = app->GetCurrentDocument();
    ASSERT_EQ(doc->GetPathName(), vorig.string());
    const int balken = GetAantalBalken(g_Model);
    const int stappen = UndoLijst_AantalStappen(GetUndoLijst());
    const fs::path kapot = map / "record-error-for-swap.xml";
    fs::copy_file(fs::path(KP_TEST_DATA_DIR) / "record-error-for-swap.xml", kapot, fs::copy_options::overwrite_existing);
    EXPECT_EQ(app->OpenDocumentFile(kapot.string()), nullptr);  // File > Open
    EXPECT_FALSE(app->OpenProject(kapot.string()));             // the road of other programs' requests
    EXPECT_EQ(doc->GetPathName(), vorig.string());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(IsProjectGewijzigd());
    EXPECT_EQ(GetAantalBalken(g_Model), balken);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), stappen);
    app->OnFileSave();
    EXPECT_TRUE(LeesBytes(vorig) == bytes);  // byte for byte
    // A changed project whose changes were not saved ("No" to the save question) stays changed after a failed
    // open, through File > Open and through a request alike.
    struct Nee final : kplib::MessageBoxUi {
        int Show(const kplib::MessageBoxRequest& r) override { return (r.type & MB_TYPEMASK) == MB_YESNOCANCEL ? IDNO : IDOK; }
    } nee;
    kplib::MessageBoxUi* vorige = kplib::SetMessageBoxUi(&nee);
    for (int weg = 0; weg < 2; ++weg) {
        ZetGewijzigd(1);
        doc->SetModifiedFlag(true);
        if (weg == 0) EXPECT_EQ(app->OpenDocumentFile(kapot.string()), nullptr);
        else EXPECT_FALSE(app->OpenProject(kapot.string()));
        EXPECT_TRUE(doc->IsModified()) << weg;
        EXPECT_TRUE(IsProjectGewijzigd()) << weg;
        EXPECT_EQ(doc->GetPathName(), vorig.string());
    }
    kplib::SetMessageBoxUi(vorige);
    EXPECT_TRUE(LeesBytes(vorig) == bytes);
}

// The socket is served off the window's thread: a peer that sends its request byte by byte does not hold the
// window up; an open request under a modal dialog is refused at once (no project opens under the user's dialog and
// no peer waits for the user), and the same request opens the project once the dialog is gone.
TEST_F(VensterOpstelling, VerzoekenHoudenHetVensterNietOpEnWachtenOpEenModaalVenster) {
    CMainFrame* f = app->Frame();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->Ipc().Draait());
    app->GetCurrentDocument()->SetModifiedFlag(false);
    ZetGewijzigd(0);
    const std::string pad = LmtIpcPad();
    // A slow peer: one byte every 300 ms.
    std::atomic<bool> traagKlaar{false};
    std::thread traag([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (LmtIpcVerbind(fd, pad))
            for (int i = 0; i < 8; ++i) {
                const char b = i == 0 ? 11 : 0;
                if (::send(fd, &b, 1, MSG_NOSIGNAL) != 1) break;
                pollfd pf{fd, POLLIN, 0};
                if (::poll(&pf, 1, 300) > 0) break;
            }
        ::close(fd);
        traagKlaar = true;
    });
    int tikken = 0;
    QTimer tik;
    QObject::connect(&tik, &QTimer::timeout, [&] { ++tikken; });
    tik.start(50);
    DraaiTot([] { return false; }, 1000);
    EXPECT_GE(tikken, 10);  // the window kept running while the slow peer was connected
    tik.stop();
    traag.join();
    EXPECT_TRUE(traagKlaar);
    // An open request under a modal dialog waits for the dialog.
    const fs::path project = map / "verzoek.lmw";
    fs::copy_file(kplib::ProgramDir() + "Voorbeeld.lmw", project, fs::copy_options::overwrite_existing);
    QDialog modaal(f);
    modaal.setModal(true);
    modaal.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &modaal);
    const auto Vraag = [&](int wacht) {
        std::atomic<bool> beantwoord{false};
        int32_t antwoord = -1;
        std::thread klant([&] {
            LmtIpcZend(pad, kIpcOpenProject, project.string() + '\0', antwoord, 20000);
            beantwoord = true;
        });
        EXPECT_TRUE(DraaiTot([&] { return beantwoord.load(); }, wacht));
        klant.join();
        return antwoord;
    };
    EXPECT_EQ(Vraag(800), 0);
    EXPECT_NE(app->GetCurrentDocument()->GetPathName(), project.string());
    modaal.hide();
    EXPECT_EQ(Vraag(10000), 1);
    EXPECT_EQ(app->GetCurrentDocument()->GetPathName(), project.string());
}

// File > New: the steel general record of a new project with its reset values (non-sway, no buckling load case,
// no limitations, factor 1.0, industrial construction), and the steel data initialised completely first.
TEST_F(VensterOpstelling, ANewProjectHasTheSteelGeneralData) {
    ASSERT_EQ(InitNieuwProject(nullptr, false, false, false), 1);
    const StaalAlgGegRec alg = StaalAlgGeg_Lees(g_Model.proj);
    EXPECT_EQ(alg.FrameType, 2);
    EXPECT_EQ(alg.SwayBucklingLoadCaseID, 0);
    EXPECT_EQ(alg.CLimitationForSupports, 0);
    EXPECT_EQ(alg.SecondOrderEffectsIncreasingFactor, 1.0f);
    EXPECT_EQ(alg.ConstructionType, 1);
    EXPECT_EQ(alg.RelativeLimitForOverallHorizontalDisplacement, 300.0f);
    EXPECT_EQ(alg.InitBgVlag, 1);
    EXPECT_EQ(static_cast<uint16_t>(g_Model.g_AlgGeg.Status[3]), kVlagAlles);
}

// A project saved with a displacement-limit record of the older 32-byte form and a lateral-torsional record with a
// second fork length opens with both in the current form; saving it again and reopening keeps those bytes.
TEST_F(VensterOpstelling, AnOpenedProjectHasItsSteelRecordsInTheCurrentForm) {
    const fs::path p = OpenProject();
    KpBytes oud(32, 0);
    KpImgZetI16(oud.data(), 0, 4);  // element type
    KpImgZetF32(oud.data(), 6, 0.004f);
    KpImgZetF32(oud.data(), 10, 0.004f);
    KpImgZetI32(oud.data(), 28, 1);
    g_Model.proj.stlDrb = {oud};
    KipGeg k;
    k.LengthBetweenForkSupports = 3.0f;
    k.TweedeVorkLengte = 4.5f;
    k.SteelElementID = 1;
    g_Model.proj.stlKip = {StaalImage(k)};
    ASSERT_TRUE(app->GetCurrentDocument()->SaveToFile(p.c_str(), p.string()));
    ASSERT_TRUE(app->OpenProject(p.string()));
    ASSERT_EQ(g_Model.proj.stlDrb.size(), 1u);
    ASSERT_EQ(g_Model.proj.stlDrb[0].size(), 40u);
    const DoorbEis d = StaalLees<DoorbEis>(g_Model.proj.stlDrb[0]);
    EXPECT_EQ(d.ElementType, 4);
    EXPECT_EQ(d.CombinationTypeWbij, 3);
    EXPECT_EQ(d.CombinationTypeWmax, 3);
    EXPECT_EQ(d.Wmax, 0.004f);
    ASSERT_EQ(g_Model.proj.stlKip.size(), 1u);
    EXPECT_EQ(StaalLees<KipGeg>(g_Model.proj.stlKip[0]).LengthBetweenForkSupports, 4.5f);
    const KpBytes drb = g_Model.proj.stlDrb[0], kip = g_Model.proj.stlKip[0];
    ASSERT_TRUE(app->GetCurrentDocument()->SaveToFile(p.c_str(), p.string()));
    ASSERT_TRUE(app->OpenProject(p.string()));
    EXPECT_EQ(g_Model.proj.stlDrb[0], drb);
    EXPECT_EQ(g_Model.proj.stlKip[0], kip);
}

}  // namespace
