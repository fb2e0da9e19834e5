// The program's main frame: the frame levels of the calculation programs (work modes, pane-state map,
// toolbox), the command handlers of the grillage program and its panes: 50 table panes (identifiers 0-49),
// the load-combination pane 70, the general pane 99, the view pane 120 and the span-load pane 122.
#pragma once

#include <QTimer>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "CGenPane.h"
#include "CToolbox.h"
#include "CVrMainFrame.h"
#include "KpModelGewijzigd.h"
#include "LmtCommandoRegels.h"
#include "LmtIpc.h"
#include "LmtOpstart.h"
#include "LmtWerkModus.h"
#include "VrCommandTable.h"

class CUndoMenu;
class CLmtView;
class StaalToetsRun;

struct tagPaneOpenInfo {
    int pane = 0;
    int modus = 0;
    int zichtbaar = 0;
    int actieveTab = 0;
};

class CMainFrame : public CVrMainFrame, public KpModelWaarnemer {
public:
    static constexpr int kTabelPanes = 50;

    CMainFrame();
    ~CMainFrame() override;

    bool OnCreate() override;
    const ToolbarDefinition* GetToolbarDefinition() override;
    ToolboxDefinition* GetToolboxDefinition() override;
    CGenPane* GetPane(int paneId) override;
    void UpdateStatusTexts(CVrDocument* document) override;

    // Work modes.
    int GetWerkModus() const { return toolboxIndeling_; }
    int ZetWerkModus(int modus) { return wissel_.ZetWerkModus(modus); }
    int ZetWerkModusAlsAnders(int modus) { return wissel_.ZetWerkModusAlsAnders(modus); }
    int LaatstGevraagdeModus() const { return wissel_.laatstGevraagd(); }
    bool VerlaatWerkModus(int huidig, int volgend);
    bool StartWerkModus(int modus);
    void ZetToolboxIndeling(int modus);

    // Pane-state map (key: pane + 1000 x mode).
    void BewaarPaneIndeling(int modus);
    void HerstelInvoerPanes();
    void ActiveerPanesVanModus(int modus);
    bool IsPaneZichtbaarInModus(int pane, int modus);
    std::map<int, tagPaneOpenInfo>& PaneToestanden() { return paneMap_; }
    void ZetPaneOpname(bool aan) { paneOpname_ = aan; }
    void StandaardTabelIndeling();
    // What OK of the general-data dialog asks of the frame (norm libraries, work mode).
    struct AlgGegOkHaken AlgGegHaken();
    // After a project was loaded: the input tables closed (the grid-lines table keeps its place with the
    // new rows), then reopened in the input mode with the rows of the new project.
    void NaProjectGeladen();
    // The refresh that the load queued must not mark the just opened project as changed.
    void VerversingNaLaden() { verversingNaLaden_ = true; }

    // The command rule's snapshot of the model and the tools.
    LmtCommandoToestand Toestand() const;
    // Greys the popups that follow a command (anchor and offset).
    void PasPopupsAan();

    // Requests of other programs (the local socket). The socket is served on a thread of its own; each
    // request is answered here, on the window's thread, by IpcAntwoord.
    int32_t IpcAntwoord(int32_t code, const std::string& payload);
    bool OpenIpc(const std::string& pad);
    // The serving thread's handler: hands the request to the window's thread and waits for its answer (0 when
    // the server stops meanwhile). An open request waits there until no modal dialog is up, so that a project
    // is never opened under a message box or a question.
    int32_t IpcVanDraad(int32_t code, const std::string& payload, const std::atomic<bool>& stop);
    LmtIpcServer& Ipc() { return ipc_; }

    // Command 1901: the model's refresh requests.
    void VerversVerzoek(bool synchroon) override;
    void DocumentGewijzigd(bool gewijzigd) override;
    void OnFirstLayout() override;
    void RekenResultatenWissen() override {}
    int Invalidaties() const { return invalidaties_; }
    void VerwerkVerversing();

    CLmtView* View() const { return view_; }
    // The drop-downs of the undo (0) and redo (1) toolbar buttons.
    CUndoMenu* UndoMenu(int welke) const { return welke >= 0 && welke < static_cast<int>(undoMenus_.size()) ? undoMenus_[static_cast<std::size_t>(welke)] : nullptr; }
    // Fills the popups that change with the model (undo and redo steps, load combinations, envelope
    // types) and the texts of the option w.
    bool OnShowPopupMenu(QMenu* menu) override;

    // Calculating: the input check, the analysis with its progress window, then the results of a load case
    // (itemSoort 3) or a combination (6), index from 0, in the view window. False when no results came.
    bool BerekenEnToon(int itemSoort, int waarde);
    // "Norm": the checks of the project's calculation type: the concrete design of the concrete beams and the
    // steel check over all combinations, each with the progress and abort window; the outcome in the status
    // bar (what is not designed or fails also in a message). False when a check did not run to its end.
    bool NormToets();
    // The concrete design of every beam with a concrete section over the envelopes of all combinations.
    bool BetonToets();
    // The steel check over all combinations (the calculation type must have steel).
    bool StaalToets();
    // The last steel check run of "Norm" whose results the steel windows show (null before the first); the frame
    // owns it until the next check or its own end.
    const StaalToetsRun* StaalRun() const { return staalRun_.get(); }

private:
    void RegistreerCommandos();
    // The active graphic input mode shown: its tool chosen in the toolbox, what a click does in the status
    // bar, the mode's cursor in the graphic windows.
    void ToonInvoerModus(int modus);
    void VerbindGrafischeVensters();
    void ZetOp(uint32_t id, CVrCommandTable::Command c);
    // A toolbox tool that the command rule has no row for: enabled as long as its handler exists.
    void ZetGereedschap(uint32_t id, CVrCommandTable::Command c);
    void NieuwProject(int commando);
    // Library and XML project files (14006, 14007, 14008): the program's own dialogs; after a read the
    // document and windows follow the model.
    void BestandCommando(uint32_t commando);

    CVrCommandTable commandos_;
    std::unique_ptr<ToolbarDefinition> toolbar_;
    std::unique_ptr<ToolboxDefinition> toolboxDef_;
    std::vector<CGenPane*> tabelPanes_;
    CGenPane* pane70_ = nullptr;
    CGenPane* pane99_ = nullptr;
    CGenPane* pane120_ = nullptr;
    CGenPane* pane122_ = nullptr;
    CLmtView* view_ = nullptr;
    int toolboxIndeling_ = -1;
    // The widths of the toolbox and of the view window in the input mode, taken when it is left (0: none yet):
    // the other modes keep the toolbox's width and the input mode gets both back.
    int toolboxBreedte_ = 0, aanzichtBreedte_ = 0;
    void HerstelDockBreedtes(int modus);
    LmtWerkModusWissel wissel_;
    std::map<int, tagPaneOpenInfo> paneMap_;
    bool paneOpname_ = true;
    LmtIpcServer ipc_;
    LmtVerversing verversing_;
    int invalidaties_ = 0;
    bool verversingNaLaden_ = false;  // the refresh a project load queued: it leaves the project unchanged
    KpModelWaarnemer* vorigeWaarnemer_ = nullptr;
    LmtProjectWandeling wandeling_;  // F3: the projects of the project folder
    QTimer popupTimer_;
    std::vector<CUndoMenu*> undoMenus_;
    std::unique_ptr<StaalToetsRun> staalRun_;
};

// Selects the pointer tool (21200) in the main frame's toolbox; with `uitvoeren` its command is sent too (the
// graphic input mode goes back to 0). Nothing without a main frame.
void SelecteerAanwijsGereedschap(bool uitvoeren);
// Runs the steel check over all load combinations: the frame's Norm command (`CMainFrame::NormToets`) of
// `venster` when that is the main frame, else of the application's main frame. True when the run succeeded.
bool StaalToets_AlleCombinatiesUitvoeren(QWidget* venster);

// The scoped keeper of the pane layout across a modal operation.
class ModusBewaarder {
public:
    explicit ModusBewaarder(CMainFrame* frame);
    ~ModusBewaarder();

private:
    CMainFrame* frame_;
    std::map<int, tagPaneOpenInfo> kopie_;
};
