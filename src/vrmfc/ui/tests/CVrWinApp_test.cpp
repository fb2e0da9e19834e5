// Tests of the application on Qt: start-up, menus and accelerators, toolbar, commands by id, lock, saving, shut-down.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "CGenPane.h"
#include "CToolbox.h"
#include "CVrApplicationInfo.h"
#include "CVrArchive.h"
#include "CVrDocument.h"
#include "CVrMainFrame.h"
#include "CVrWinApp.h"
#include "VrDialogs.h"
#include "VrException.h"
#include "VrToolbarRegistry.h"
#include "VrFormat.h"
#include "VrUiTestSupport.h"
#include "kplib_folders.h"
#include "kplib_locks.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"
#include "kpprf.h"

namespace fs = std::filesystem;

namespace {

// A document whose contents are one line of text; it can be told to fail while writing.
class TextDocument : public CVrDocument {
public:
    std::string contents = "inhoud";
    bool failWriting = false;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.Write(contents.data(), contents.size() / 2);
            if (failWriting) throw CArchiveException(CArchiveException::fileError, "schijf vol");
            ar.Write(contents.data() + contents.size() / 2, contents.size() - contents.size() / 2);
        } else {
            char buffer[256];
            std::size_t n = ar.Read(buffer, sizeof buffer);
            contents.assign(buffer, n);
        }
    }
};

class TestFrame : public CVrMainFrame {
public:
    bool OnCreate() override
    {
        if (!CVrMainFrame::OnCreate() || !LoadFrame(14000)) return false;
        SetTitle("Korvane Vededode");
        const VrIndicator ind[] = {{34000, 0, 0}, {34001, 250, 0}, {34003, 200, 1}, {34006, 300, 0}};
        if (!CreateStatusBar(4, ind)) return false;
        static const uint32_t ids[] = {14001, 14003, 14004, 0, 15206, 15207};
        if (!CreateToolBar(14000, 6, ids)) return false;
        auto def = std::make_unique<ToolboxDefinition>();
        for (auto [res, title, visible] : {std::tuple{33200u, "Invoer", 1}, std::tuple{33211u, "Staal", 0}}) {
            auto page = std::make_unique<ToolbarDefinition>();
            page->resourceId = res;
            page->title = title;
            page->visible = visible;
            VrToolbarResource r;
            VrLoadToolbarResource(nullptr, res, r);
            page->buttonIds = r.commands;
            page->buttonCount = static_cast<int32_t>(r.commands.size());
            def->pages.push_back(std::move(page));
        }
        auto* toolbox = new CToolbox(std::move(def));
        if (!toolbox->Create(this)) return false;
        SetToolbox(toolbox);
        addDockWidget(Qt::LeftDockWidgetArea, toolbox);
        AddCommandLevel(&m_level);
        m_level.On(21200, [this] { ++selections; });
        m_level.On(14004, [] { AfxGetApp()->OnFileSave(); });
        return true;
    }
    int selections = 0;

private:
    CVrCommandTable m_level;
};

class TestApp : public CVrWinApp {
public:
    bool InitInstance() override
    {
        g_pApplicationInfo->SetProgramSection("Vededode voor Windows V6");
        g_pApplicationInfo->SetUserSettingsFile(VR_GetVrWinXmlFile());
        if (!VR_SettingHasKey("Vededode voor Windows V6", "PakketDir", VR_GetVrWinXmlFile()))
            VR_SettingSetString("Vededode voor Windows V6", "PakketDir", kplib::ProgramDir().c_str(), VR_GetVrWinXmlFile());
        volatile float a = 6.0f, b = 80.0f, c = 2.0f;
        if (!LoadTaalDll(278, a + b / 100.0f + c / 10000.0f, "kplmtt?.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0")) return false;
        return InitFramework(14000, [] { return new TextDocument; }, [] { return new TestFrame; });
    }
};

class VrUiAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VrEnsureQtApplication();
        kplib::ClearMessageBoxLog();
        app = std::make_unique<TestApp>();
        app->SetArguments({"kplmt"});
        ASSERT_TRUE(app->Start(0, nullptr));
        frame = app->GetMainFrame();
        ASSERT_NE(frame, nullptr);
        doc = static_cast<TextDocument*>(app->GetCurrentDocument());
    }
    void TearDown() override
    {
        if (app) {
            kplib::SetMessageBoxUi(nullptr);
            EXPECT_EQ(app->ExitInstance(), kVrExitOk);
            EXPECT_EQ(app->GetMainFrame(), nullptr);   // the frame is gone after the shut-down
            app.reset();
        }
    }
    std::unique_ptr<TestApp> app;
    CVrMainFrame* frame = nullptr;
    TextDocument* doc = nullptr;
};

TEST_F(VrUiAppTest, NumericLocaleIsCAfterTheQtApplication)
{
    EXPECT_EQ(VrLocaleAfterQtApplication(), "nl_NL.utf8");   // what Qt installs from the environment
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 2.5);
    EXPECT_STREQ(text, "2.5");
    // The user's separator comes from the toolkit's locale, on top of the C locale.
    EXPECT_EQ(GetDecimaalTeken(), ',');
}

TEST_F(VrUiAppTest, MenuBarTextsAndAccelerators)
{
    QStringList titles;
    for (QAction* a : frame->MenuBarActions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&Bestand", "Be&werken", "Beel&d", "&Invoeren", "In&stellingen", "E&xtra", "&Venster", "&?"}));
    QAction* save = frame->FindAction(14004);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_S)));
    EXPECT_TRUE(frame->FindAction(14003)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_O)));
    EXPECT_TRUE(frame->FindAction(14001)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_N)));
    EXPECT_TRUE(frame->FindAction(14054)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_P)));
    EXPECT_EQ(frame->FindAction(14054)->text(), "Af&drukken...\tCtrl+P");
    EXPECT_EQ(frame->FindAction(4447)->text(), "&Norm     ");
    EXPECT_EQ(frame->FindAction(14004)->data().toUInt(), 14004u);
}

TEST_F(VrUiAppTest, ToolbarButtonsInDefinitionOrder)
{
    QToolBar* tb = frame->GetToolBar();
    ASSERT_NE(tb, nullptr);
    std::vector<uint32_t> ids;
    for (QAction* a : tb->actions()) ids.push_back(a->isSeparator() ? 0u : a->data().toUInt());
    EXPECT_EQ(ids, (std::vector<uint32_t>{14001, 14003, 14004, 0, 15206, 15207}));
    EXPECT_FALSE(frame->FindAction(14001)->icon().isNull());
    EXPECT_EQ(tb->iconSize(), QSize(32, 32));
}

TEST_F(VrUiAppTest, CommandsRunByIdThroughTheFrameLevels)
{
    QToolBar* tb = frame->GetToolBar();
    const bool visible = tb->isVisible();
    EXPECT_TRUE(frame->ExecuteCommand(ID_VIEW_TOOLBAR));
    EXPECT_EQ(tb->isVisible(), !visible);
    EXPECT_EQ(frame->QueryCommand(ID_VIEW_TOOLBAR).checked.value_or(visible), !visible);
    frame->FindAction(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_EQ(tb->isVisible(), visible);

    auto* test = static_cast<TestFrame*>(frame);
    frame->GetToolbox()->SelectTool(21200, true);
    EXPECT_EQ(test->selections, 1);
    frame->GetToolbox()->SelectTool(21200, false);
    EXPECT_EQ(test->selections, 1);
    EXPECT_FALSE(frame->ExecuteCommand(4711));
    EXPECT_FALSE(frame->QueryCommand(4711).enabled);        // no handler anywhere: greyed
    EXPECT_TRUE(frame->QueryCommand(57664).enabled);        // always-enabled about
}

TEST_F(VrUiAppTest, StatusBarPanesCaptionAndToolbox)
{
    EXPECT_EQ(frame->IndicatorCount(), 3);
    EXPECT_EQ(frame->GetIndicatorWidth(34000), 0);
    EXPECT_EQ(frame->GetIndicatorWidth(34001), 250);
    EXPECT_EQ(frame->GetStatusPane(34001)->text(), "X=0.000 Z=0.000 ");
    ToonStatusTekst(0, "Klaar");
    EXPECT_EQ(frame->GetStatusPane(34006)->text(), "Klaar");
    EXPECT_EQ(frame->windowTitle(), "Korvane Vededode - [Naamloos]");
    CToolbox* box = frame->GetToolbox();
    ASSERT_EQ(box->PageCount(), 2);
    EXPECT_TRUE(box->IsPageVisible(0));
    EXPECT_FALSE(box->IsPageVisible(1));   // created, then hidden at once
    EXPECT_EQ(box->Button(0, 0)->text(), "Selecteren");
    box->Definition()->VisibilityChanged(box->Definition()->pages[1].get(), true);
    EXPECT_TRUE(box->IsPageVisible(1));
}

TEST_F(VrUiAppTest, SavingReplacesTheFileOnlyWhenComplete)
{
    const fs::path dir = fs::temp_directory_path() / ("vrmfc_ui_save_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string file = (dir / "brug.xml").string();
    std::ofstream(file) << "oud";
    doc->contents = "nieuwe inhoud";
    g_pApplicationInfo->SetViewFlag(1);   // keep a backup copy
    ASSERT_TRUE(doc->DoSave(file.c_str(), true));
    EXPECT_EQ(doc->GetPathName(), file);
    std::ifstream in(file), bak(file + ".bak");
    std::string now((std::istreambuf_iterator<char>(in)), {}), old((std::istreambuf_iterator<char>(bak)), {});
    EXPECT_EQ(now, "nieuwe inhoud");
    EXPECT_EQ(old, "oud");

    doc->failWriting = true;
    doc->contents = "kapot";
    EXPECT_FALSE(doc->DoSave(file.c_str(), true));
    std::ifstream again(file);
    std::string kept((std::istreambuf_iterator<char>(again)), {});
    EXPECT_EQ(kept, "nieuwe inhoud");   // the old file is intact
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_NE(kplib::MessageBoxLog().back().request.text.find("schijf vol"), std::string::npos);
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
    g_pApplicationInfo->SetViewFlag(0);
    app->UnlockProjectFile();
    fs::remove_all(dir);
}

TEST_F(VrUiAppTest, ProjectLockAsksWhenAnotherCopyHoldsIt)
{
    const fs::path dir = fs::temp_directory_path() / ("vrmfc_ui_lock_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string a = (dir / "a.xml").string(), b = (dir / "b.xml").string();
    std::ofstream(a) << "a";
    std::ofstream(b) << "b";
    kplib::SetMessageBoxUi(nullptr);   // the headless boxes take the queued answers
    EXPECT_TRUE(app->LockProjectFile(nullptr, "   ", true));   // blank: no lock
    EXPECT_TRUE(app->LockProjectFile(nullptr, a.c_str(), true));
    EXPECT_TRUE(app->LockProjectFile(nullptr, a.c_str(), false));   // held already: no question
    // Another copy of the program holds b.
    kplib::NamedLock other(kplib::ProjectLockName(b));
    ASSERT_TRUE(other.TryLock(kplib::NamedLock::Mode::Shared));
    EXPECT_FALSE(app->LockProjectFile(nullptr, b.c_str(), false));
    EXPECT_EQ(app->LockedName(), b);   // refused without a question: the handle and the name stay
    EXPECT_TRUE(app->LockProjectFile(nullptr, a.c_str(), false));
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
    KPLIB_SetQuestionsAllowed(1);
    EXPECT_FALSE(app->LockProjectFile(nullptr, b.c_str(), true));
    EXPECT_EQ(app->LockedName(), a);   // the earlier project is locked again
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDYES);
    EXPECT_TRUE(app->LockProjectFile(nullptr, b.c_str(), true));
    EXPECT_EQ(app->LockedName(), b);
    kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
    app->UnlockProjectFile();
    fs::remove_all(dir);
}

TEST(VrUiProgram, MissingResourceLibraryEndsWithAMessageAndExitCode)
{
    const fs::path dir = fs::temp_directory_path() / ("vrmfc_ui_nores_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(KPLMT_EXE, dir / "kplmt", fs::copy_options::overwrite_existing);
    const std::string out = (dir / "out.txt").string();
    const std::string cmd = "cd '" + dir.string() + "' && QT_QPA_PLATFORM=offscreen KPLMT_HOME='" + dir.string() +
                            "' ./kplmt > '" + out + "' 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kVrExitNoResourceLibrary);
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("kplmttn"), std::string::npos) << text;
    fs::remove_all(dir);
}

TEST(VrUiProgram, StartsWithoutADisplayAndEnds)
{
    const fs::path dir = fs::temp_directory_path() / ("vrmfc_ui_run_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string shot = (dir / "shot.png").string();
    const std::string cmd = "QT_QPA_PLATFORM=offscreen KPLMT_HOME='" + dir.string() + "' KPLMT_SCREENSHOT='" + shot +
                            "' timeout 60 '" + std::string(KPLMT_EXE) + "' > /dev/null 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kVrExitOk);
    EXPECT_TRUE(fs::exists(shot));
    fs::remove_all(dir);
}

}  // namespace

namespace {

TEST_F(VrUiAppTest, CaptionFollowsThePathAndTheOptions)
{
    doc->SetPathName("/tmp/projecten/brug.xml", false);
    EXPECT_EQ(frame->windowTitle(), "Korvane Vededode - brug.xml");
    EXPECT_EQ(frame->GetProjectFileName(), "brug.xml");
    g_pApplicationInfo->SetOptieW(1);
    frame->UpdateFrameTitle(true);
    EXPECT_EQ(frame->windowTitle(), "Korvane Vededode - [Word add-in]");
    // In w mode new, save-as and print are greyed and the save command reads "&Bijwerken".
    for (uint32_t id : {57600u, 57604u, 57607u}) EXPECT_FALSE(frame->QueryCommand(id).enabled) << id;
    EXPECT_EQ(frame->QueryCommand(57603).text.value_or(""), "&Bijwerken");
    g_pApplicationInfo->SetOptieW(0);
    EXPECT_EQ(frame->QueryCommand(57603).text.value_or(""), "&Opslaan");
    EXPECT_TRUE(frame->QueryCommand(57604).enabled);
}

TEST_F(VrUiAppTest, SaveQuestionInWModeGivesTheSaveResult)
{
    g_pApplicationInfo->SetOptieW(1);
    g_pApplicationInfo->SetOptieInputFile("/nonexistent-folder-of-the-test/w.xml");
    doc->SetModifiedFlag(true);
    EXPECT_FALSE(doc->SaveModified());   // the save failed: the document must not close as if saved
    const fs::path dir = fs::temp_directory_path() / ("vrmfc_ui_w_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    g_pApplicationInfo->SetOptieInputFile((dir / "w.xml").string());
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_TRUE(fs::exists(dir / "w.xml"));
    g_pApplicationInfo->SetOptieW(0);
    g_pApplicationInfo->SetOptieInputFile("");
    doc->SetModifiedFlag(false);
    fs::remove_all(dir);
}

TEST_F(VrUiAppTest, OpeningAnEmptyFileReportsItAndReadingRoundTrips)
{
    const fs::path dir = fs::temp_directory_path() / ("vrmfc_ui_open_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string empty = (dir / "leeg.xml").string(), full = (dir / "vol.xml").string();
    std::ofstream(empty).flush();
    std::ofstream(full) << "opgeslagen";
    try {
        doc->OnOpenDocument(empty);
        ADD_FAILURE() << "no exception";
    } catch (CVrException* e) {
        EXPECT_EQ(e->GetStatus(), 0);
        EXPECT_EQ(e->GetMessage(), "Kan bestand '" + empty + "' niet vinden!");
        e->Delete();
    }
    EXPECT_EQ(app->OpenDocumentFile(empty), nullptr);
    ASSERT_EQ(app->OpenDocumentFile(full), doc);
    EXPECT_EQ(doc->contents, "opgeslagen");
    EXPECT_EQ(doc->GetPathName(), full);
    EXPECT_EQ(app->LockedName(), full);
    ASSERT_NE(app->GetRecentFileList(), nullptr);
    EXPECT_EQ((*app->GetRecentFileList())[0], full);
    // The recent-file placeholder of the File menu now lists the project.
    QMenu* fileMenu = frame->MenuBarActions().front()->menu();
    frame->OnShowPopupMenu(fileMenu);
    bool listed = false;
    const QString shown = QString::fromStdString(app->GetRecentFileList()->GetDisplayName(0));
    EXPECT_TRUE(shown.endsWith("vol.xml"));
    for (QAction* a : fileMenu->actions()) listed |= a->text() == "&1 " + shown;
    EXPECT_TRUE(listed);
    EXPECT_TRUE(frame->ExecuteCommand(57616));   // re-opens the first entry
    app->UnlockProjectFile();
    fs::remove_all(dir);
}

TEST_F(VrUiAppTest, PlaceholderMenusBecomeSubMenus)
{
    QMenu* window = frame->FindMenuOf(32960);
    ASSERT_NE(window, nullptr);
    frame->OnShowPopupMenu(window);
    EXPECT_FALSE(window->actions().contains(frame->FindAction(32960)));
    bool themes = false;
    for (QAction* a : window->actions()) themes |= a->menu() && a->text() == "&Applicatie thema";
    EXPECT_TRUE(themes);
    QMenu* input = frame->FindMenuOf(21141);
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(frame->InsertSubMenu(input, true, 21141, 0));
    bool steel = false;
    for (QAction* a : input->actions()) steel |= a->menu() && a->text() == "&Staal";
    EXPECT_TRUE(steel);
    EXPECT_NE(frame->FindAction(20616), nullptr);
    // The toolbar keeps the command whose menu item became a sub-menu.
    static const uint32_t ids[] = {21141};
    ASSERT_TRUE(frame->CreateToolBar(14000, 1, ids));
    EXPECT_TRUE(frame->GetToolBar()->actions().contains(frame->FindAction(21141)));
}

TEST_F(VrUiAppTest, WindowPaneTakesItsTitleAndRegistersWithTheFrame)
{
    auto* view = new CGenWndView;
    auto* pane = new CGenPane;
    pane->SetWndView(view, 120, 0, false);
    ASSERT_TRUE(pane->Create(frame, Qt::RightDockWidgetArea));
    EXPECT_EQ(pane->GetTitle(), "Aanzicht");
    EXPECT_EQ(pane->GetMinSize(), QSize(200, 200));
    EXPECT_EQ(frame->GetPane(120), pane);
    auto* hosted = new QWidget;
    view->SetHostedObject(hosted, true);
    frame->ShowPanesAsDefined();
    EXPECT_FALSE(frame->IsPaneVisible(120));
    frame->ActivatePane(120);
    EXPECT_TRUE(frame->IsPaneVisible(120));
    EXPECT_FALSE(frame->GetPaneActivation());
    frame->ActivatePane(4711);   // no such pane: nothing changes
    EXPECT_FALSE(frame->GetPaneActivation());
    frame->SetPaneText(120, "Bovenaanzicht");
    EXPECT_EQ(pane->windowTitle(), "Bovenaanzicht");
}

TEST_F(VrUiAppTest, ToolbarSetSendsItsCommandsToTheWindowBelow)
{
    struct Receiver : QWidget, VrCommandReceiver {
        std::vector<uint32_t> got;
        bool OnSetCommand(uint32_t id) override
        {
            got.push_back(id);
            return true;
        }
    } window;
    VrToolbarSet set;
    set.entries.push_back({{}, 597, 0});
    QToolBar* tb = VrToolbarSetCreate(&window, &set, false);
    ASSERT_NE(tb, nullptr);
    ASSERT_EQ(tb->actions().size(), 2);
    EXPECT_EQ(tb->actions()[1]->toolTip(), "Id=6408 ??");
    tb->actions()[0]->trigger();
    EXPECT_EQ(window.got, std::vector<uint32_t>{6407});
    EXPECT_TRUE(VrToolbarRegistrySlots().empty() || std::count(VrToolbarRegistrySlots().begin(), VrToolbarRegistrySlots().end(), &set) == 0);
    VrToolbarSetDestroy(&set);
    EXPECT_EQ(set.toolbar, nullptr);
}

TEST_F(VrUiAppTest, LanguageThatIsNotOfferedBecomesDutchAndIsReported)
{
    kplib::ClearMessageBoxLog();
    EXPECT_TRUE(app->LoadTaalDll(279, 0.0f, "", "", ""));
    EXPECT_EQ(g_pApplicationInfo->GetTaalUI(), 278);
    EXPECT_EQ(app->TaalBinding().CurrentName(), "kplmttn.dll");
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_EQ(kplib::MessageBoxLog().back().request.text,
              "De interfacetaal Engels is niet beschikbaar. Het programma gebruikt Nederlands.");
    CCmdUI english;
    english.m_nID = 32792;
    app->OnUpdateTaal(english);
    EXPECT_FALSE(english.enabled);
    CCmdUI dutch;
    dutch.m_nID = 32791;
    app->OnUpdateTaal(dutch);
    EXPECT_TRUE(dutch.enabled);
    EXPECT_TRUE(dutch.checked.value_or(false));
}

TEST_F(VrUiAppTest, TimedBackupOfAnEndedRunIsOpenedAgain)
{
    std::string mine = g_pApplicationInfo->GetTempFilePath(false);
    const std::string pid = std::to_string(::getpid());
    std::string dead = mine;
    dead.replace(dead.rfind(pid), pid.size(), "999999999");
    std::string noNumber = mine;
    noNumber.replace(noNumber.rfind(pid), pid.size(), "x");
    std::ofstream(mine) << "lopend";
    std::ofstream(noNumber) << "zonder nummer";
    {
        CVrCommandLineInfo cmd;
        app->PrepareShellCommand(cmd);
        EXPECT_EQ(cmd.m_nShellCommand, CVrCommandLineInfo::FileNew);   // its own run still goes on
    }
    std::ofstream(dead) << "achtergelaten";
    {
        CVrCommandLineInfo cmd;
        app->PrepareShellCommand(cmd);
        EXPECT_EQ(cmd.m_nShellCommand, CVrCommandLineInfo::FileOpen);
        EXPECT_EQ(cmd.m_strFileName, dead);
    }
    std::remove(mine.c_str());
    std::remove(dead.c_str());
    std::remove(noNumber.c_str());
}

struct NameCase {
    const char* initial;
    const char* shown;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.initial; }

class VrUiDialogFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(VrUiDialogFileName, FolderDroppedInvalidCharactersReplaced)
{
    EXPECT_EQ(VrCleanDialogFileName(GetParam().initial), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(VrUiNames, VrUiDialogFileName,
                         ::testing::Values(NameCase{"C:\\proj\\brug.xml", "brug.xml"}, NameCase{"/home/a/dek.xml", "dek.xml"},
                                           NameCase{"a<b>c?.xml", "a_b_c_.xml"}, NameCase{"*.*", "_._"},
                                           NameCase{"x|y\"z*.xml", "x_y_z_.xml"}));

TEST(VrUiFileDialogs, FilterAndTestAnswers)
{
    EXPECT_EQ(CFileDialogEx::QtFilter("Vededode(*.xml)|*.xml||"), "Vededode(*.xml) (*.xml)");
    EXPECT_EQ(CFileDialogEx::QtFilter("A|*.a;*.b|B|*.c||"), "A (*.a *.b);;B (*.c)");
    const std::string answer = "/tmp/gekozen.xml";
    CFileDialogEx::SetTestAnswer(&answer);
    EXPECT_EQ(VrFileDialog(0, "/tmp/x/oud.xml", "", "xml", "A|*.xml||", "Open", 0), answer);
    const std::string cancel;
    CFileDialogEx::SetTestAnswer(&cancel);
    EXPECT_EQ(VrFileDialog(1, "/tmp/x/oud.xml", "", "xml", "A|*.xml||", "Opslaan", 0), "");
    CFileDialogEx::SetTestAnswer(nullptr);
}

TEST(VrUiFileDialogs, FolderDialogRefusesADoubledSeparatorAndCreatesMissingFolders)
{
    kplib::SetMessageBoxUi(nullptr);
    KPLIB_SetQuestionsAllowed(1);
    CVrSelectFolderDialog dialog(false, nullptr, 0, nullptr, nullptr);
    std::string bad = "/data//projecten";
    EXPECT_FALSE(dialog.AcceptFolder(bad));
    EXPECT_EQ(kplib::MessageBoxLog().back().request.text, "Foutieve map");
    const fs::path dir = fs::temp_directory_path() / ("vrmfc_ui_folder_" + std::to_string(::getpid())) / "nieuw";
    std::string folder = dir.string() + "/";
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDYES);
    EXPECT_TRUE(dialog.AcceptFolder(folder));
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(folder, dir.string() + "/");
    fs::remove_all(dir.parent_path());
}

TEST(VrUiMessageBoxes, WithoutADisplayTheDefaultAnswerIsTaken)
{
    VrEnsureQtApplication();
    VrQtMessageBoxUi ui;
    kplib::MessageBoxRequest r;
    r.text = "Doorgaan?";
    r.type = MB_YESNOCANCEL | MB_ICONQUESTION;
    EXPECT_EQ(ui.Show(r), IDYES);
    r.type = MB_RETRYCANCEL;
    EXPECT_EQ(ui.Show(r), IDCANCEL);
}

}  // namespace

namespace {

TEST_F(VrUiAppTest, StoredLayoutOfAnotherVersionIsRemoved)
{
    EXPECT_EQ(app->GetBcgCurrentSection(), "BCG\\nl-NL\\Current");
    EXPECT_EQ(app->GetBcgDefaultSection(), "BCG\\nl-NL\\Default");
    app->StoreLayout(app->GetBcgCurrentSection(), "AAAA");
    app->StoreLayout(app->GetBcgDefaultSection(), "BBBB");
    app->SetLayoutVersion(3);
    EXPECT_TRUE(app->CheckLayoutVersion(3));
    EXPECT_FALSE(app->CheckLayoutVersion(4));
    EXPECT_EQ(app->GetStoredLayout(app->GetBcgCurrentSection()), "");
    EXPECT_EQ(app->GetStoredLayout(app->GetBcgDefaultSection()), "");
    EXPECT_FALSE(app->CheckLayoutVersion(4));   // nothing stored: nothing to clean
}

}  // namespace

namespace {

TEST(VrUiShellVerbs, OutputKindOfAShellVerb)
{
    const int expected[] = {0, 1, 2, 3, 4, 6, 7, 6, 5, 8};
    for (int kind = 0; kind <= 9; ++kind) EXPECT_EQ(VrShellVerbOutputKind(kind), expected[kind]) << kind;
    EXPECT_EQ(VrShellVerbOutputKind(-1), -1);
    EXPECT_EQ(VrShellVerbOutputKind(10), -1);
}

TEST_F(VrUiAppTest, MissingProfileStoreIsReported)
{
    if (fs::exists(std::string(VR_GetBibliotheekDirProfiel()) + KPPRF_DatabaseBestand)) GTEST_SKIP() << "a profile store is installed";
    kplib::ClearMessageBoxLog();
    EXPECT_FALSE(app->OpenProfileDatabase());
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_NE(kplib::MessageBoxLog().back().request.text.find(KPPRF_DatabaseBestand), std::string::npos);
}

}  // namespace

namespace {

TEST_F(VrUiAppTest, ToolboxWithSmallButtonsFindsEnablesAndSelectsTools)
{
    auto def = std::make_unique<ToolboxDefinition>();
    def->largeButtons = 0;
    for (auto [res, title] : {std::pair{33200u, "Invoer"}, std::pair{33214u, "Wapening"}}) {
        auto page = std::make_unique<ToolbarDefinition>();
        page->resourceId = res;
        page->title = title;
        VrToolbarResource r;
        ASSERT_TRUE(VrLoadToolbarResource(nullptr, res, r));
        page->buttonIds = r.commands;
        page->buttonCount = static_cast<int32_t>(r.commands.size());
        def->pages.push_back(std::move(page));
    }
    CToolbox box(std::move(def));
    ASSERT_TRUE(box.Create(frame));
    EXPECT_EQ(box.Button(0, 0)->iconSize(), QSize(24, 24));   // 32 x 32 shrunk by 24/32
    int page = -1, button = -1;
    ASSERT_TRUE(box.FindTool(21200, &page, &button));          // on both pages: the first wins
    EXPECT_EQ(page, 0);
    EXPECT_EQ(button, 0);
    ASSERT_TRUE(box.FindTool(20811, &page, &button));
    EXPECT_EQ(page, 1);
    EXPECT_EQ(button, 2);
    EXPECT_FALSE(box.FindTool(4711, &page, &button));
    EXPECT_EQ(page, 0);
    box.DisableTool(20811, false);
    EXPECT_FALSE(box.Button(1, 2)->isEnabled());
    box.EnableTool(20811, true);
    EXPECT_TRUE(box.Button(1, 2)->isEnabled());
    EXPECT_TRUE(box.Button(1, 2)->isChecked());
    EXPECT_FALSE(box.Button(0, 0)->isChecked());   // the other page lost its selection
    EXPECT_EQ(box.SelectTool(4711, true), 0);
}

}  // namespace

namespace {

TEST_F(VrUiAppTest, LibraryFileIsOpenedInLibraryModeAndNotRemembered)
{
    const fs::path dir = fs::temp_directory_path() / ("vrmfc_ui_lib_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string file = (dir / "standaard.xml").string();
    std::ofstream(file) << "bibliotheek";
    const std::string before = app->GetRecentFileList() ? (*app->GetRecentFileList())[0] : std::string();
    CFileDialogEx::SetTestAnswer(&file);
    app->OpenLibraryFile();
    CFileDialogEx::SetTestAnswer(nullptr);
    EXPECT_EQ(doc->contents, "bibliotheek");
    EXPECT_FALSE(g_pApplicationInfo->IsBibliotheekModus());
    EXPECT_EQ((*app->GetRecentFileList())[0], before);   // a library file never enters the list
    app->UnlockProjectFile();
    fs::remove_all(dir);
}

}  // namespace

namespace {

TEST_F(VrUiAppTest, StatusTextReachesTheMessageLineOnlyWhenAsked)
{
    auto* line = new QLabel;
    SetMessageLineWindow(line);
    ToonStatusTekst(0, "Alleen de statusbalk");
    EXPECT_EQ(frame->GetStatusPane(34006)->text(), "Alleen de statusbalk");
    EXPECT_EQ(line->text(), "");
    ToonStatusTekst(1, "Ook de meldingsregel");
    EXPECT_EQ(line->text(), "Ook de meldingsregel");
    delete line;   // a message line that is gone is left alone
    ToonStatusTekst(1, "Na het sluiten");
    EXPECT_EQ(frame->GetStatusPane(34006)->text(), "Na het sluiten");
    SetMessageLineWindow(nullptr);
}

}  // namespace

namespace {

TEST_F(VrUiAppTest, LayoutOfTheLastRunIsRestored)
{
    frame->GetToolBar()->hide();
    EXPECT_EQ(app->ExitInstance(), kVrExitOk);
    app.reset();
    app = std::make_unique<TestApp>();
    app->SetArguments({"kplmt"});
    ASSERT_TRUE(app->Start(0, nullptr));
    frame = app->GetMainFrame();
    EXPECT_TRUE(frame->GetToolBar()->isHidden());
    EXPECT_FALSE(frame->QueryCommand(ID_VIEW_TOOLBAR).checked.value_or(true));
    frame->GetToolBar()->show();
}

}  // namespace

TEST_F(VrUiAppTest, RegisteredSetOnQtFollowsEnableCheckAndState)
{
    VrToolbarRegistryClear();
    QWidget window;
    VrToolbarSet set;
    set.kind = 3;
    set.qtNative = true;
    set.entries.push_back({{}, 597, 0});
    QToolBar* tb = VrToolbarSetCreate(&window, &set, false);
    ASSERT_NE(tb, nullptr);
    ASSERT_EQ(VrToolbarRegistrySlots().size(), 1u);
    QAction* knop = tb->actions()[0];
    ASSERT_EQ(knop->data().toUInt(), 6407u);
    int state = -1;
    ASSERT_TRUE(VrToolbarsGetButtonState(6407, &state));
    EXPECT_EQ(state, kVrToolbarStateEnabled);
    EXPECT_EQ(VrToolbarsEnableButton(6407, false), 1);
    EXPECT_FALSE(knop->isEnabled());
    EXPECT_EQ(VrToolbarsCheckButton(6407, true), 1);
    EXPECT_TRUE(knop->isChecked());
    ASSERT_TRUE(VrToolbarsGetButtonState(6407, &state));
    EXPECT_EQ(state, kVrToolbarStateChecked);
    // A command the set has no button for: no answer, state 0.
    EXPECT_EQ(VrToolbarsEnableButton(4711, true), 0);
    EXPECT_FALSE(VrToolbarsGetButtonState(4711, &state));
    EXPECT_EQ(state, 0);
    // Destroyed: still registered, but silent.
    VrToolbarSetDestroy(&set);
    EXPECT_EQ(VrToolbarRegistrySlots().size(), 1u);
    EXPECT_EQ(VrToolbarsEnableButton(6407, true), 0);
    EXPECT_FALSE(VrToolbarsGetButtonState(6407, &state));
    VrToolbarRegistryClear();
}
