// The grillage program's application object: CRekApp, the base shared by the maker's calculation programs
// (identity, start-up flags, main-frame access), and CLmtApp with the program's start-up and shut-down.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CVrDocument.h"
#include "CVrWinApp.h"
#include "VrCommandLine.h"
#include "LmtOpstart.h"
#include "LmtShellVerbs.h"

class CLmtView;
class CMainFrame;
class CGenPane;
namespace kplib {
class NamedLock;
}

// The project document: opens binary and XML project files into the model and saves the model.
class CLmtDoc : public CVrDocument {
public:
    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;
    // A value still being typed into an input table counts before the question (or is refused there).
    bool SaveModified() override;
    bool SaveToFile(const char* requestedPath, const std::string& fileName) override;
    std::string GetProjectText() override;
    std::string GetPartText() override;
    std::string GetNormCode() override;
};

// The services the shell installs at start-up (undo store, table layer, shared queries) and removes at
// the end.
void LmtInstalleerDiensten();
void LmtVerwijderDiensten();

class CRekApp : public CVrWinApp {
public:
    explicit CRekApp(const LmtIdentiteit& id);
    ~CRekApp() override;

    const LmtIdentiteit& Identiteit() const { return id_; }
    bool IsInitInstanceKlaar() const { return initKlaar_; }
    void ZetInitInstanceKlaar() { initKlaar_ = true; }
    bool IsModusWisselBezig() const { return modusWissel_ != 0; }
    void ZetModusWisselBezig(int b) { modusWissel_ = b; }
    bool IsShellVerbBezig() const { return shellVerb_; }
    bool IsZelftestAuto() const { return zelftestAuto_; }

    // Main-frame access; nothing (or null) without a CMainFrame.
    CMainFrame* Frame() const;
    void ActiveerPanesVanModus(int modus);
    int ZetWerkModusAlsAnders(int modus);
    void ZetWerkModus(int modus);
    bool IsPaneZichtbaar(int paneId);
    void ToonPaneVenster(int paneId, bool tonen);
    void ActiveerPaneVenster(int paneId);
    CGenPane* GetPane(int paneId);

    // The shell verbs of the command line, run once the main window exists and the project is open.
    bool OnFrameCreated(CVrMainFrame* frame) override;
    // The profile library: the store installed with the program copied into the library folder when that has
    // none yet, then opened there (a missing store ends the start-up with its message).
    bool OpenProgramDatabases() override;
    const LmtShellUitslag& ShellUitslag() const { return shellUitslag_; }

    // The start-up log ("start <n> <step>") and the step that failed.
    const std::vector<std::string>& OpstartLog() const { return log_; }

protected:
    // The common start-up; false ends the program (the exit code is set).
    bool RekInitInstance();
    int RekExitInstance();

    LmtIdentiteit id_;
    bool initKlaar_ = false;
    int modusWissel_ = 0;
    bool shellVerb_ = false;
    bool zelftestAuto_ = false;
    bool batch_ = false;
    std::unique_ptr<kplib::NamedLock> startSlot_;
    std::vector<std::string> log_;
    LmtShellUitslag shellUitslag_;
};

class CLmtApp : public CRekApp {
public:
    CLmtApp();
    ~CLmtApp() override;
    static CLmtApp* Get();

    bool InitInstance() override;
    int ExitInstance() override;
    // The framework's parse, then a project named by an absolute path ("/..." reads as a flag there) or by
    // a path relative to the folder the program was started in.
    int ParseCommandLine(CVrCommandLineInfo& cmdInfo) override;

    // The program's virtual operations.
    std::string GetHelpBestand(int& contextBasis) const { contextBasis = 32930; return "kplmttn.chm"; }
    std::string GetTaalDllPatroon() const { return "kplmtt?.dll"; }
    int GetAnalyseProgrammaSoort() const { return 3; }
    // The current document (the project), null before it exists.
    CLmtDoc* GetDocument() const { return dynamic_cast<CLmtDoc*>(GetCurrentDocument()); }
    void ToonView();
    void ZetView(CLmtView* v) { view_ = v; }
    CLmtView* View() const { return view_; }
    // Opens a binary or XML project file in the current document (after its save question).
    bool OpenProject(const std::string& pad);
    // Opens the HTML page of a help topic; nothing when there is none.
    bool ToonHelp(uint32_t topic);
    // The program folder the data files and help pages are looked up in (tests change it).
    void ZetProgrammaMap(const std::string& map) { programmaMap_ = map; }
    const std::string& ProgrammaMap() const { return programmaMap_; }

private:
    CLmtView* view_ = nullptr;
    std::string programmaMap_;
    std::string startMap_;
};
