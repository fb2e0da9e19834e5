// The framework's application on Qt: start-up in its fixed order, shut-down, binding, project lock, commands.
#include "CVrWinApp.h"

#include <QApplication>
#include <QLocale>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <clocale>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fnmatch.h>
#include <unistd.h>

#include "CWarningDlg.h"
#include "VrVarEngine.h"
#include "CStringEx.h"
#include "CVrApplicationInfo.h"
#include "CVrDocument.h"
#include "CVrMainFrame.h"
#include "VrDialogs.h"
#include "VrFormat.h"
#include "VrException.h"
#include "VrResMessage.h"
#include "VrTrace.h"
#include "kpio_file.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"
#include "kplib_texts.h"
#include "kpprf.h"
#include "VrAppFiles.h"

namespace {

CVrWinApp* g_app = nullptr;
int g_qtArgc = 1;
char g_qtArg0[] = "kplmt";
char* g_qtArgv[] = {g_qtArg0, nullptr};

std::string Format1(const std::string& pattern, const std::string& arg)
{
    std::size_t at = pattern.find("%s");
    return at == std::string::npos ? pattern : pattern.substr(0, at) + arg + pattern.substr(at + 2);
}

bool IsBlank(const char* text)
{
    if (!text) return true;
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t') return false;
    return true;
}

// True when a process with this id runs the same executable as this program.
bool SameProgramRuns(long pid)
{
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    auto other = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    if (ec) return false;
    return self.filename() == other.filename();
}

}  // namespace

CVrWinApp* AfxGetApp() { return g_app; }

void VrResetNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }

CVrWinApp::CVrWinApp(bool noThemes) : m_bNoThemes(noThemes)
{
    g_app = this;
    RegisterCommands();
}

CVrWinApp::~CVrWinApp()
{
    UnlockProjectFile();
    m_pMainFrame.reset();
    m_pDocument.reset();
    m_pRecentFileList.reset();
    if (g_app == this) g_app = nullptr;
}

bool CVrWinApp::IsUnattended()
{
    return KPLIB_GetShellVerbs()[15] != 0 || (g_pApplicationInfo && g_pApplicationInfo->IsVexoTestAuto()) ||
           KPLIB_GetVexoTestAuto();
}

void CVrWinApp::RegisterCommands()
{
    m_commands.On(57664, [this] { OnAppAbout(); });
    m_commands.On(57601, [this] { OnFileOpen(); });
    m_commands.On(57603, [this] { OnFileSave(); }, [this](CCmdUI& ui) { OnUpdateFileSave(ui); });
    m_commands.On(57604, [this] { OnFileSaveAs(); }, [this](CCmdUI& ui) { OnUpdateFileSaveAs(ui); });
    m_commands.On(57600, [this] { OnFileNew(); });
    m_commands.On(32791, [this] { SetTaal(278, true); }, [this](CCmdUI& ui) { OnUpdateTaal(ui); });
    m_commands.On(32792, [this] { SetTaal(279, true); }, [this](CCmdUI& ui) { OnUpdateTaal(ui); });
    m_commands.On(32793, [this] { SetTaal(280, true); }, [this](CCmdUI& ui) { OnUpdateTaal(ui); });
    m_commands.OnRange(57616, 57631, [this](uint32_t id) { OnOpenRecentFile(id); });
}

bool CVrWinApp::Start(int argc, char** argv)
{
    if (!qApp) {
        if (argc <= 0 || !argv) {
            argc = g_qtArgc;
            argv = g_qtArgv;
        }
        static int qtArgc;
        qtArgc = argc;
        m_ownQtApp = std::make_unique<QApplication>(qtArgc, argv);
    }
    // Qt takes LC_NUMERIC from the environment; numbers of files and settings need "C".
    VrResetNumericLocale();
    // The program speaks Dutch, and so do Qt's own dialogs and buttons.
    VrInstallQtTranslations();
    VrInstallQtMessageBoxes();
    VrInstallWarningsWindow();
    // The string helpers read texts through the resource library; numbers shown
    // to the user take the separator of the user's locale (the automatic
    // self-test always writes a point).
    VrInstallStrServices();
    if (KPLIB_GetVexoTestAuto() == 0) {
        const QString point = QLocale().decimalPoint();
        SetDecimaalTeken(point.size() == 1 && point.at(0).unicode() < 0x80 ? static_cast<char>(point.at(0).unicode()) : '.');
    } else {
        SetDecimaalTeken('.');
    }
    if (m_args.empty())
        for (int i = 0; i < argc && argv; ++i) m_args.emplace_back(argv[i] ? argv[i] : "");
    return InitInstance();
}

int CVrWinApp::Run(int argc, char** argv)
{
    if (!Start(argc, argv)) {
        int code = m_startFailure;
        ExitInstance();
        return code;
    }
    if (VrIsHeadlessDisplay()) {
        // No display: build and lay out the main window, optionally save its picture, and end.
        if (m_pMainFrame) {
            m_pMainFrame->showNormal();
            m_pMainFrame->resize(1280, 800);
            QApplication::processEvents();
            if (m_bFirstRun) {
                m_pMainFrame->OnFirstLayout();
                QApplication::processEvents();
            }
            m_pMainFrame->UpdateCommandUI();
            QApplication::processEvents();
            if (const char* shot = std::getenv("KPLMT_SCREENSHOT"); shot && *shot) {
                if (!m_pMainFrame->grab().save(QString::fromUtf8(shot))) std::fprintf(stderr, "kplmt: cannot write %s\n", shot);
            }
            std::fprintf(stdout, "kplmt: main window built without a display (%s); ending.\n",
                         m_pMainFrame->windowTitle().toUtf8().constData());
            // Nobody can answer the save question here: a run without a display never writes the project.
            if (CVrDocument* doc = GetCurrentDocument()) doc->SetModifiedFlag(false);
            m_pMainFrame->close();
        }
        return ExitInstance();
    }
    QApplication::exec();
    return ExitInstance();
}

bool CVrWinApp::InitInstance() { return true; }

void CVrWinApp::LoadRecentFileList(int count)
{
    if (count != 0) {
        m_pRecentFileList = std::make_unique<CVrRecentFileList>(0, "FILE-INFO", "Projektfile%d", count, 30);
        m_pRecentFileList->ReadList();
    }
}

bool CVrWinApp::InitFramework(uint32_t resourceId, DocumentFactory makeDocument, FrameFactory makeFrame)
{
    m_nTemplateId = resourceId;
    CVrApplicationInfo* info = g_pApplicationInfo;
    if (info && info->GetSettingsKey().empty()) {
        info->SetStartMode(3);
        info->SetSettingsKey(std::string("Software\\Korvane Structural Analysis\\") +
                             KPLIB_GetAppGroupName(VR_SettingGetCurrentFamilie()) + "\\Settings");
    }
    LoadRecentFileList(GetRecentFileCount());
    if (!info) return false;
    try {
        info->LoadSettings();
    } catch (CVrException* e) {
        int autoTest = KPLIB_GetVexoTestAuto();
        KPLIB_SetVexoTestAuto(0);
        if (!e->GetMessage().empty()) {
            e->ReportError(nullptr);
            KPLIB_SetVexoTestAuto(autoTest);
        }
        e->Delete();
        return false;
    }
    VerifyLayoutVersion();
    if (!LoadTaalDll(info->GetTaalUI(), 0.0f, "", "", "")) {
        m_startFailure = kVrExitNoResourceLibrary;
        return false;
    }
    if (!OpenProgramDatabases() || !CreateProgramObjects()) return false;
    if (!makeDocument || !makeFrame) return false;
    m_pDocument.reset(makeDocument());
    if (!m_pDocument) return false;

    CVrCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    PrepareShellCommand(cmdInfo);
    ApplyWordAddInOptions(cmdInfo);

    m_bFirstRun = GetStoredLayout(GetBcgCurrentSection()).empty();
    InitNewProject();
    CheckShellCommand(cmdInfo);

    // The shell command: the frame is made, then a new document or the file is opened.
    m_pMainFrame.reset(makeFrame());
    if (!m_pMainFrame || !m_pMainFrame->OnCreate()) return false;
    // The application's data on the main window; every dialog copies it from its owner.
    VrSetAppData(m_pMainFrame.get(), this);
    bool shellOk = true;
    if (cmdInfo.m_nShellCommand == CVrCommandLineInfo::FileOpen) {
        shellOk = OpenDocumentFile(cmdInfo.m_strFileName) != nullptr;
    } else {
        shellOk = m_pDocument->OnNewDocument();
    }
    if (!shellOk) {
        if (!VR_FileExists(cmdInfo.m_strFileName.c_str())) {
            VrTrace("File does not exist: %s\r\n", cmdInfo.m_strFileName.c_str());
        }
        return false;
    }
    if (info->GetOpenFilter().empty())
        info->SetOpenFilter(m_pDocument->m_strFilterName + "|*" + m_pDocument->m_strFilterExt + "|");
    if (!OnFrameCreated(m_pMainFrame.get())) return false;
    if (!m_bFirstRun && !IsUnattended()) {
        const std::string state = GetStoredLayout(GetBcgCurrentSection());
        m_pMainFrame->restoreState(QByteArray::fromBase64(QByteArray::fromStdString(state)));
    }
    if (m_bFirstRun && !IsUnattended()) {
        m_pMainFrame->showMaximized();
        m_pMainFrame->OnFirstLayout();
    } else {
        const VrWindowPlacement& p = info->GetMainWindowPlacement();
        if (!IsUnattended() && p.normal.right > p.normal.left && p.normal.bottom > p.normal.top)
            m_pMainFrame->setGeometry(p.normal.left, p.normal.top, p.normal.right - p.normal.left,
                                      p.normal.bottom - p.normal.top);
        if (p.showCmd == 3) m_pMainFrame->showMaximized();
        else m_pMainFrame->show();
    }
    m_pMainFrame->UpdateFrameTitle(true);
    if (m_bFirstRun && !IsUnattended()) StoreLayout(GetBcgDefaultSection(), m_pMainFrame->saveState().toBase64().toStdString());
    m_bStarted = true;
    return true;
}

int CVrWinApp::ParseCommandLine(CVrCommandLineInfo& cmdInfo) { return VrParseCommandLine(m_args, cmdInfo, g_pApplicationInfo); }

void CVrWinApp::PrepareShellCommand(CVrCommandLineInfo& cmdInfo)
{
    const bool unattended = IsUnattended();
    if (cmdInfo.m_nShellCommand == CVrCommandLineInfo::FileNew && !unattended && g_pApplicationInfo) {
        // A timed backup left behind by a run that did not end is opened again.
        std::string mask = g_pApplicationInfo->GetTempFilePath(true);
        std::string folder = mask.substr(0, mask.find_last_of("\\/") + 1);
        std::string pattern = mask.substr(folder.size());
        if (DIR* dir = opendir(folder.empty() ? "." : folder.c_str())) {
            while (dirent* e = readdir(dir)) {
                std::string name = e->d_name;
                if (fnmatch(pattern.c_str(), name.c_str(), 0) != 0) continue;
                std::size_t dash = name.find('-');
                if (dash == std::string::npos) continue;
                std::size_t end = dash + 1;
                while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
                if (end == dash + 1) continue;
                long pid = std::strtol(name.substr(dash + 1, end - dash - 1).c_str(), nullptr, 10);
                if (SameProgramRuns(pid)) continue;
                cmdInfo.m_strFileName = folder + name;
                cmdInfo.m_nShellCommand = CVrCommandLineInfo::FileOpen;
                break;
            }
            closedir(dir);
        }
    } else if (cmdInfo.m_nShellCommand == CVrCommandLineInfo::FileOpen) {
        VrTrace("FileOpen: %s\n", cmdInfo.m_strFileName.c_str());
    }
}

void CVrWinApp::ApplyWordAddInOptions(CVrCommandLineInfo& cmdInfo)
{
    CVrApplicationInfo* info = g_pApplicationInfo;
    if (!info || !info->GetOptieW()) return;
    if (!info->GetOptieD().empty()) {
        const char* file = info->GetOptieD().c_str();
        info->SetProjectTitle(VR_SettingGetString("Algemeen", "Project", "", file));
        info->SetPartTitle(VR_SettingGetString("Algemeen", "Onderdeel", "", file));
    }
    info->SetOptieInputFile(cmdInfo.m_strFileName);
    if (!VR_FileExists(cmdInfo.m_strFileName.c_str())) cmdInfo.m_nShellCommand = CVrCommandLineInfo::FileNew;
}

int CVrWinApp::ExitInstance()
{
    m_bClosing = true;
    VrTrace("ExitInstance\n");
    CVrApplicationInfo* info = g_pApplicationInfo;
    if (info && m_pMainFrame) {
        // Only the layout of a start-up that completed is kept.
        if (m_bStarted && !IsUnattended())
            StoreLayout(GetBcgCurrentSection(), m_pMainFrame->saveState().toBase64().toStdString());
    }
    m_pMainFrame.reset();
    if (m_profDbResult == 0) KPPRF_Closedb();
    if (info && VR_SettingGetCurrentPakketSubDir() && *VR_SettingGetCurrentPakketSubDir()) {
        info->DeleteTempFile();
        VrSetCurrentProjectInIniFile(1, "", GetProgramXmlFile());
        if (!IsUnattended()) info->SaveSettings();
    }
    m_pRecentFileList.reset();   // writes the list
    VR_ClearStaleWorkMaps();
    VR_ClearWorkMetafiles();
    VR_SettingEndXML(GetProgramXmlFile(), 1);
    VR_SettingEndXML(VR_GetVrWinXmlFile(), 1);
    UnlockProjectFile();
    m_pDocument.reset();
    // A run without the user leaves nothing to restore: its work folder goes with it.
    if (IsUnattended()) VR_RemoveOwnWorkMap();
    return kVrExitOk;
}

int VrShellVerbOutputKind(int kind)
{
    switch (kind) {
    case 0: case 1: case 2: case 3: case 4: return kind;
    case 5: case 7: return 6;
    case 6: return 7;
    case 8: return 5;
    case 9: return 8;
    default: return -1;
    }
}

bool CVrWinApp::OpenProfileDatabase()
{
    const int family = VR_SettingGetCurrentFamilie();
    m_profDir = VR_GetBibliotheekDirProfiel();
    m_profDir2 = VR_GetUserSubDir("");
    std::string path = m_profDir;
    VR_AddBackslash(path);
    path += KPPRF_DatabaseBestand;
    if (!VR_FileExists(path.c_str())) {
        VrResMessageBox(m_pMainFrame.get(), KPLIB_GetTxtLib(), "DBFILEERR", MB_OK | MB_ICONEXCLAMATION, path.c_str());
        return false;
    }
    m_profDbResult = KPPRF_Opendb(m_profDir.c_str(), m_profDir2.c_str(), family);
    if (m_profDbResult != 0) {
        VrResMessageBox(m_pMainFrame.get(), KPLIB_GetTxtLib(), "DBOPENERR", MB_OK | MB_ICONEXCLAMATION);
        KPPRF_Closedb();
        return false;
    }
    KPPRF_GetAlgemeen(1, &m_profAlgemeen[0]);
    KPPRF_GetAlgemeen(2, &m_profAlgemeen[1]);
    return true;
}

// ---- stored window layout ------------------------------------------------------------------------

std::string CVrWinApp::GetBcgRegistryBase() const
{
    std::string culture = g_pApplicationInfo ? g_pApplicationInfo->GetCultureName() : std::string("nl-NL");
    return "BCG\\" + culture + "\\";
}

int CVrWinApp::GetLayoutVersion() const
{
    return VR_SettingGetInt((GetBcgRegistryBase() + "VrLayoutVersion").c_str(), "Version", 0, GetProgramXmlFile());
}

void CVrWinApp::SetLayoutVersion(int version)
{
    VR_SettingSetInt((GetBcgRegistryBase() + "VrLayoutVersion").c_str(), "Version", version, GetProgramXmlFile());
}

std::string CVrWinApp::GetStoredLayout(const std::string& section) const
{
    return VR_SettingGetString(section.c_str(), "FrameState", "", GetProgramXmlFile());
}

void CVrWinApp::StoreLayout(const std::string& section, const std::string& state)
{
    VR_SettingSetString(section.c_str(), "FrameState", state.c_str(), GetProgramXmlFile());
}

bool CVrWinApp::CheckLayoutVersion(int expected)
{
    if (GetStoredLayout(GetBcgCurrentSection()).empty()) return false;
    if (GetLayoutVersion() == expected) return true;
    VR_SettingDeleteKey(GetBcgCurrentSection().c_str(), "FrameState", GetProgramXmlFile());
    VR_SettingDeleteKey(GetBcgDefaultSection().c_str(), "FrameState", GetProgramXmlFile());
    return false;
}

// ---- documents -----------------------------------------------------------------------------------

CVrDocument* CVrWinApp::OpenDocumentFile(const std::string& path)
{
    if (path.empty() || !VR_FileExists(path.c_str())) return nullptr;
    if (!LockProjectFileMain(path.c_str(), true)) return nullptr;
    CVrDocument* doc = m_pDocument.get();
    if (!doc) return nullptr;
    if (!doc->SaveModified()) {
        LockProjectFileMain(doc->GetPathName().c_str(), false);
        return doc;
    }
    bool ok = false;
    try {
        ok = doc->OnOpenDocument(path);
    } catch (CVrException* e) {
        e->ReportError(nullptr);
        e->Delete();
        ok = false;
    }
    if (ok) {
        std::string shown = doc->ResolveOpenedPath(path);
        if (g_pApplicationInfo && !g_pApplicationInfo->IsBibliotheekModus()) g_pApplicationInfo->SetProjektDirFromFile(shown);
        doc->SetPathName(shown, true);
        return doc;
    }
    // The open project stays open: its file is locked again, as when the save question was cancelled.
    LockProjectFileMain(doc->GetPathName().c_str(), false);
    return nullptr;
}

bool CVrWinApp::MayAddToRecentFileList(const std::string& path)
{
    CVrApplicationInfo* info = g_pApplicationInfo;
    if (!info) return false;
    return !(info->IsBibliotheekModus() || info->IsNaamloos(path) || info->IsTempFile(path) || info->GetOptieW() ||
             info->IsVexoTestAuto() || KPLIB_GetVexoTestAuto() || info->IsZeb() || info->IsZebKlein());
}

void CVrWinApp::AddToRecentFileList(const std::string& path)
{
    if (!g_pApplicationInfo || !m_pRecentFileList) return;
    std::string full = path;
    if (!VR_MakeAbsolutePath(full)) return;
    if (MayAddToRecentFileList(full) && VR_FileExists(full.c_str()) && VR_HasFileName(full.c_str())) {
        m_pRecentFileList->Add(full);
        g_pApplicationInfo->SetProjektDirFromFile(full);
    }
}

bool CVrWinApp::OnOpenRecentFile(uint32_t commandId)
{
    if (!m_pRecentFileList) return false;
    int index = static_cast<int>(commandId) - static_cast<int>(kVrFirstRecentFileCommand);
    if (index < 0 || index >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[index].empty()) return false;
    const std::string path = (*m_pRecentFileList)[index];
    if (!VR_FileExists(path.c_str())) {
        std::string text = Format1(VrExceptionTekst(4), path);
        VrMessageBoxAfx(text.c_str(), MB_OK | MB_ICONEXCLAMATION, 0);
    }
    if (OpenDocumentFile(path)) return true;
    m_pRecentFileList->Remove(index);
    return false;
}

CVrDocument* CVrWinApp::ReopenDocumentFile(const std::string& path)
{
    CVrDocument* doc = m_pDocument.get();
    if (!doc) return nullptr;
    if (!doc->SaveModified()) return doc;
    bool ok = false;
    try {
        ok = doc->OnOpenDocument(path);
    } catch (CVrException* e) {
        e->ReportError(nullptr);
        e->Delete();
    }
    if (!ok) return nullptr;
    doc->SetPathName(path, true);
    return doc;
}

void CVrWinApp::OpenLibraryFile()
{
    CVrApplicationInfo* info = g_pApplicationInfo;
    if (!info) return;
    const std::string libraryTitle = info->GetBibliotheekDir() + info->GetNaamloosNaam();
    info->SetBibliotheekModus(1);
    OnFileOpen();
    info->SetBibliotheekModus(0);
    if (CVrDocument* doc = m_pDocument.get()) {
        const std::string path = doc->GetPathName();
        doc->SetPathName(path, false);
        SetDocumentTitle(doc, libraryTitle);
    }
    info->SetProjektDirFromFile(info->GetProjektDir());
}

void CVrWinApp::SetAppID(const std::string& id) { QGuiApplication::setDesktopFileName(QString::fromStdString(id)); }

const std::string& CVrWinApp::SetProfileName(const std::string& name)
{
    m_profileName = name;
    return m_profileName;
}

void CVrWinApp::OnFileNew()
{
    if (!m_pDocument || !m_pDocument->SaveModified()) return;
    m_pDocument->OnNewDocument();
    InitNewProject();
}

void CVrWinApp::OnFileOpen()
{
    CVrApplicationInfo* info = g_pApplicationInfo;
    if (!info) return;
    // Without an open filter every file is offered ("*.*").
    std::string filter = info->GetOpenFilter();
    CFileDialogEx dialog(true, nullptr, nullptr, 0x8180C, filter.c_str(), m_pMainFrame.get());
    dialog.SetInitialDir(info->IsBibliotheekModus() ? info->GetBibliotheekDir() : info->GetProjektDir());
    if (dialog.DoModal() != 1) return;
    OpenDocumentFile(dialog.GetPathName());
    if (!info->IsBibliotheekModus()) info->SetProjektDirFromFile(dialog.GetPathName());
}

void CVrWinApp::OnFileSave()
{
    if (CVrDocument* doc = m_pDocument.get()) doc->Save();
}

void CVrWinApp::OnFileSaveAs()
{
    if (CVrDocument* doc = m_pDocument.get()) doc->DoSave(nullptr, true);
}

void CVrWinApp::OnUpdateFileSave(CCmdUI& ui)
{
    const bool w = g_pApplicationInfo && g_pApplicationInfo->GetOptieW();
    std::string text = GetResTekst(nullptr, "TXT_WORDADDIN_KOPPELING", w ? 0 : 1);
    if (!text.empty()) ui.SetText(text);
}

void CVrWinApp::OnUpdateFileSaveAs(CCmdUI& ui) { ui.Enable(!(g_pApplicationInfo && g_pApplicationInfo->GetOptieW())); }

void CVrWinApp::ClearRecentFileList()
{
    if (!g_pApplicationInfo || !g_pApplicationInfo->GetOptieW() || !m_pRecentFileList) return;
    for (int i = m_pRecentFileList->GetSize() - 1; i >= 0; --i) m_pRecentFileList->Remove(i);
}

void CVrWinApp::OnAppAbout()
{
    CVrApplicationInfo* info = g_pApplicationInfo;
    if (!info) return;
    std::string text = info->GetProgramNameRef() + "\n" + info->GetVersieTekst(3);
    VrMessageBox(m_pMainFrame.get(), text.c_str(), info->GetProgramNameRef().c_str(), MB_OK | MB_ICONASTERISK);
}

void CVrWinApp::SetDocumentTitle(CVrDocument* document, const std::string& title)
{
    if (document) document->SetTitle(title);
}

// ---- resource library, language and project lock ---------------------------------------------------

bool CVrWinApp::LoadTaalDll(int taalCode, float release, const std::string& pattern, const std::string& export1,
                            const std::string& export2)
{
    // The binding reports the replacement; the message names the language asked for.
    m_taal.SetTaalVervangen([code = taalCode](int) {
        if (g_pApplicationInfo) {
            g_pApplicationInfo->SetTaalUI(278);
            g_pApplicationInfo->SetTaalUitvoer(278);
        }
        // Only the Dutch resource library exists: the user is told once (the
        // setting now holds Dutch) and the interface stays usable.
        const uint32_t nameId = code == 279 ? 301 : code == 280 ? 302 : 303;
        std::string language = LoadResString(nullptr, nameId).value_or(std::to_string(code));
        std::string text = Format1(GetResTekst(nullptr, "VRMFC_TAAL_MELDINGEN", 1), language);
        std::string caption = GetResTekst(nullptr, "VRMFC_TAAL_MELDINGEN", 0);
        VrTrace("LoadTaalDll: language %d is not available, Dutch is used\n", code);
        if (!text.empty()) VrMessageBox(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONASTERISK);
    });
    if (!m_taal.Load(taalCode, release, pattern, export1, export2)) return false;
    m_taalLib = m_taal.TaalNummer();
    return true;
}

bool CVrWinApp::LockProjectFile(void* owner, const char* path, bool askAllowed)
{
    const std::string remembered = m_lockedName;
    std::string copy = path ? std::string(path).substr(0, 259) : std::string();
    for (char& c : copy)
        if (c == '\\') c = '/';
    if (m_projectLock && copy == m_lockedName) return true;
    UnlockProjectFile();
    if (!path || IsBlank(path)) return true;
    // The lock file is keyed on the canonical real path; it is held shared while
    // the project is open and probed exclusively (probe and hold in one step).
    // A short guard lock makes probe and conversion one step for every copy of the program.
    auto lock = std::make_unique<kplib::NamedLock>(kplib::ProjectLockName(copy));
    kplib::NamedLock guard("project-lock-guard");
    const bool guarded = guard.LockWithin(2000);
    const bool alone = lock->TryLock(kplib::NamedLock::Mode::Exclusive);
    if (alone) lock->Convert(kplib::NamedLock::Mode::Shared);
    else lock->TryLock(kplib::NamedLock::Mode::Shared);
    if (guarded) guard.Unlock();
    m_projectLock = std::move(lock);
    m_lockedName = copy;
    // The calculation and concrete-check locks guard this project from now on.
    kplib::SetWorkLockProject(copy);
    if (alone) return true;
    if (!askAllowed) return false;
    int answer = VrResMessageBox(owner, KPLIB_GetTxtLib(), "TXT_MULTIFILEOPENERR", MB_YESNO | MB_ICONEXCLAMATION, path);
    if (answer == IDYES) return true;
    if (IsBlank(remembered.c_str())) UnlockProjectFile();
    else LockProjectFileMain(remembered.c_str(), false);
    return false;
}

bool CVrWinApp::LockProjectFileMain(const char* path, bool askAllowed)
{
    return LockProjectFile(m_pMainFrame.get(), path, askAllowed);
}

void CVrWinApp::UnlockProjectFile()
{
    m_projectLock.reset();
    m_lockedName.clear();
    kplib::SetWorkLockProject(std::string());
}

void CVrWinApp::SetTaal(int taalCode, bool restart)
{
    const int remembered = g_pApplicationInfo ? g_pApplicationInfo->GetTaalUI() : m_taalCode;
    m_taalCode = taalCode == 279 || taalCode == 280 ? taalCode : 278;
    m_taalLib = VrTaalCodeNaarLib(m_taalCode);
    if (g_pApplicationInfo) {
        g_pApplicationInfo->SetTaalUI(m_taalCode);
        g_pApplicationInfo->SetTaalUitvoer(m_taalCode);
    }
    if (!restart || RestartForLanguage()) return;
    m_taalCode = remembered;
    m_taalLib = VrTaalCodeNaarLib(remembered);
    if (g_pApplicationInfo) {
        g_pApplicationInfo->SetTaalUI(remembered);
        g_pApplicationInfo->SetTaalUitvoer(remembered);
    }
}

bool CVrWinApp::RestartForLanguage()
{
    CVrDocument* doc = m_pDocument.get();
    if (doc && doc->IsModified() && g_pApplicationInfo) {
        std::string section = g_pApplicationInfo->GetSettingsKey() + "\\TaalHerstart";
        std::string name = VR_GetFileNamePart(doc->GetPathName().c_str());
        std::string title = name.substr(0, name.find_last_of('.'));
        VR_SettingSetString(section.c_str(), "Projecttitel", title.c_str(), GetProgramXmlFile());
        VR_SettingSetString(section.c_str(), "Projectfile", doc->GetPathName().c_str(), GetProgramXmlFile());
    }
    std::string question = GetResTekst(nullptr, "VRMFC_FOUTMELDINGEN_APPLICATIE", 5);
    int answer = VrMessageBoxAfx(question.c_str(), MB_YESNOCANCEL | MB_ICONQUESTION, 0);
    if (answer == IDCANCEL) return false;
    // Only a saved (or deliberately dropped) project may be closed, and only
    // once the new process runs; otherwise this program keeps running.
    if (answer == IDYES && doc && !doc->DoSave(nullptr, true)) return false;
    const QString program = QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string());
    if (!QProcess::startDetached(program, {})) return false;
    if (doc) doc->SetModifiedFlag(false);
    if (m_pMainFrame) m_pMainFrame->close();
    QApplication::quit();
    return true;
}

void CVrWinApp::OnUpdateTaal(CCmdUI& ui)
{
    int code = ui.m_nID == 32791 ? 278 : ui.m_nID == 32792 ? 279 : 280;
    ui.Enable(code == 278);   // only the Dutch resource library exists
    ui.SetCheck((g_pApplicationInfo ? g_pApplicationInfo->GetTaalUI() : m_taalCode) == code);
}
