#include "AlgGegDialoog.h"
#include "MaterialenTabelUi.h"
#include "kpbet_norm.h"
#include "CMainFrame.h"
#include "TekenInstellingenDialoog.h"
#include "BetonInstellingenDialogen.h"
#include "LmtRapportCommando.h"
#include "LmtXmlExport.h"
#include "RekSpionDlg.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <unistd.h>

#include "CLmtApp.h"
#include "CLmtView.h"
#include "CGrafVensterWidget.h"
#include "GrafCommandos.h"
#include "GrafInvoer.h"
#include "GrafOverzicht.h"
#include "Tekening.h"
#include "GrafSelectie.h"
#include "GrafVenster.h"
#include "GrafResultaten.h"
#include "GrafVensters.h"
#include "CVrApplicationInfo.h"
#include "KpBelGevallen.h"
#include "KpBestandDialoog.h"
#include "LmtDxfImportDialoog.h"
#include "KpInvoerBalken.h"
#include "KpInvoerKontrole.h"
#include "KpRekDriver.h"
#include "KpRekenen.h"
#include "KpRekVoortgang.h"
#include "KpDocument.h"
#include "KpModel.h"
#include "KpBelasting.h"
#include "KpInvoerStramienen.h"
#include "KpInvoerSteunpunten.h"
#include "KpNieuwProject.h"
#include "KpIfc.h"
#include "KpProjectBestand.h"
#include "KpUndo.h"
#include "ProfielenDialoog.h"
#include "BetonInvoerDialoog.h"
#include "KpBetonDlgWerk.h"
#include "KpBetonTabel.h"
#include "KpRekAlleCombinaties.h"
#include "ruzer1_run.h"
#include "BetonUitvoerDialoog.h"
#include "StandaardMaterialenDialoog.h"
#include "StaalUitvoerDialoog.h"
#include "KpUndoDiensten.h"
#include "KpRecords.h"
#include "kpzeblib_combtypes.h"
#include "VrMeldingen.h"
#include "VrResMessage.h"
#include "VrSmallQueries.h"
#include "VrDialogs.h"
#include "VrStdDlg.h"
#include "VrTabelUi.h"
#include "VrUndoDropDown.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"
#include "kplib_texts.h"
#include "LmtInstellingen.h"
#include "LmtBelastingCommandos.h"
#include "LmtInvoerDialogen.h"
#include "LmtInvoerTabellen.h"
#include "LmtInstellingCommandos.h"
#include "LmtMenuRedenen.h"
#include "LmtVwapCommandos.h"
#include "LmtMaatlijnen.h"
#include "LmtSteunpuntOptimalisatie.h"
#include "LmtWerkModi.h"
#include "LmtSpionPagina.h"
#include "StaalBuffers.h"
#include "StaalCommandos.h"
#include "StaalGrafKoppeling.h"
#include "StaalInvoer.h"
#include "StaalSchotten.h"
#include "StaalToetsRun.h"

namespace {

std::string ToolsTitel(int regel, const char* standaard)
{
    std::string t = GetResTekst(nullptr, "KPDGR_TOOLS_TITLES", regel);
    return t.empty() || t == std::to_string(regel) ? standaard : t;
}

int Aantal(const VrDynArray* t) { return t ? t->count : 0; }

// A greyed command's status tip says why it is greyed (also shown while the mouse is on its greyed menu item
// or tool); enabled again, it gets its own prompt back.
void ZetActieReden(QAction* a, const std::string& reden)
{
    if (!a) return;
    if (!a->property("vrPrompt").isValid()) a->setProperty("vrPrompt", a->statusTip());
    if (reden.empty()) {
        if (a->property("vrReden").isValid()) {
            a->setStatusTip(a->property("vrPrompt").toString());
            a->setProperty("vrReden", QVariant());
        }
        return;
    }
    const QString r = QString::fromStdString(reden);
    if (a->property("vrReden").toString() == r) return;
    a->setStatusTip(r);
    a->setProperty("vrReden", r);
}

}  // namespace

CMainFrame::CMainFrame()
{
    AddCommandLevel(&commandos_);
    // The table panes are made when a table asks for its pane (GetPane), never empty in advance.
    tabelPanes_.assign(kTabelPanes, nullptr);
    wissel_.huidigeModus = [this] { return GetWerkModus(); };
    wissel_.verlaat = [this](int h, int v) { return VerlaatWerkModus(h, v); };
    wissel_.start = [this](int m) { return StartWerkModus(m); };
    wissel_.zetBezig = [](bool b) {
        if (CLmtApp* app = CLmtApp::Get()) app->ZetModusWisselBezig(b ? 1 : 0);
    };
    // The pointer tool chosen and its command sent: the graphic input mode goes back to 0 with it.
    wissel_.kiesAanwijzer = [this] {
        if (GetToolbox()) GetToolbox()->SelectTool(21200, true);
    };
    wissel_.herteken = [] { HertekenGrafischeVensters(); };
    RegistreerCommandos();
    VerbindGrafischeVensters();
    ZetGrafModusWaarnemer([this](int modus) { ToonInvoerModus(modus); });
    // The mouse's position in the graphic windows goes to the status bar's position pane.
    ZetGrafStatusRoute([this](const std::string& tekst) {
        if (QLabel* l = GetStatusPane(kVrStatusPaneCursor)) l->setText(QString::fromStdString(tekst));
    });
    vorigeWaarnemer_ = KpZetModelWaarnemer(this);
    // The program's file dialogs ask through the framework's dialog (a test answer included).
    KpZetBestandKiezer([this](const KpBestandVraag& v) {
        CFileDialogEx d(v.openen, v.extensie.c_str(), v.voorstel.c_str(), v.vlaggen, v.filter.c_str(), this);
        d.SetTitle(v.titel);
        d.SetInitialDir(v.map);
        KpBestandAntwoord a;
        if (d.DoModal() == 1) a.pad = d.GetPathName();
        return a;
    });
    KpZetRecenteBestandenHaak([](const std::string& pad) {
        if (CVrWinApp* app = AfxGetApp()) app->AddToRecentFileList(pad);
    });
    // "Yes" to the program's save question saves as the Save command does: the file that was opened or
    // chosen, in its own format.
    KpZetDocumentOpslaan([](void*) {
        CVrDocument* doc = AfxGetApp() ? AfxGetApp()->GetCurrentDocument() : nullptr;
        return doc && doc->Save();
    });
}

CMainFrame::~CMainFrame()
{
    StaalGraf_RunGemaakt(nullptr);
    KpZetBestandKiezer({});
    KpZetRecenteBestandenHaak({});
    KpZetDocumentOpslaan({});
    ipc_.Sluit();
    ZetGrafFrameRoutes({}, {});
    ZetGrafModusWaarnemer({});
    ZetGrafStatusRoute({});
    ZetGrafVolgendProjectRoute({});
    ZetGrafBewerkHandler({});
    // The output spy's work-mode hook pointed at this frame.
    RekSpyZetModusHaak({});
    // A refresh still waiting for this frame would hold back the next one's.
    ModelVerversingAfgehandeld();
    KpZetModelWaarnemer(vorigeWaarnemer_);
}

// The graphic windows' routes: their context-menu commands through this frame, and editing an element
// opens its row of the input table (a sector: the sector table of the beam).
void CMainFrame::VerbindGrafischeVensters()
{
    // The overview's profile edges are the beam plan's outlines.
    ZetProfielrandenRoute(&TekenProfielranden);
    ZetGrafFrameRoutes([this](int id) { return ExecuteCommand(static_cast<uint32_t>(id)); },
                       [this](int id) {
                           QAction* a = FindAction(static_cast<uint32_t>(id));
                           return a ? a->text().remove('&').toStdString() : std::string();
                       });
    // F3: the next project of the project folder (Shift makes the list again), with the save question.
    ZetGrafVolgendProjectRoute([this](bool, bool shift) {
        CLmtApp* app = CLmtApp::Get();
        if (!app || !isEnabled()) return;
        const CVrDocument* doc = app->GetCurrentDocument();
        VolgendProjectInMap(wandeling_, g_pApplicationInfo ? g_pApplicationInfo->GetProjektDir() : std::string(),
                            doc ? doc->GetPathName() : std::string(), shift,
                            [app](const std::string& pad) { return app->OpenProject(pad); });
    });
    ZetGrafBewerkHandler([this](const RegioBewerking& b) {
        switch (b.soort) {
        case GrafBewerkSoort::knoop: InvoerTabelVernieuw(kTabelKnopen, b.rij); break;
        case GrafBewerkSoort::steunpunt: InvoerTabelVernieuw(kTabelSteunpunten, b.rij); break;
        case GrafBewerkSoort::stramien: InvoerTabelVernieuw(kTabelStramienen, b.rij); break;
        case GrafBewerkSoort::balk: InvoerTabelVernieuw(kTabelBalken, b.rij); break;
        case GrafBewerkSoort::sector: InvoerTabelVernieuw(kTabelSectoren, b.rij); break;
        case GrafBewerkSoort::veldLast: BewerkVeldLast(this, b); break;
        default: break;
        }
    });
}

void CMainFrame::ZetOp(uint32_t id, CVrCommandTable::Command c)
{
    commandos_.On(id, std::move(c), [this](CCmdUI& ui) {
        const LmtCommandoToestand t = Toestand();
        const LmtCommandoStatus s = IsCommandoActief(t, ui.m_nID);
        ui.Enable(s.actief);
        if (s.vinkje >= 0) ui.SetCheck(s.vinkje);
        ZetActieReden(Action(ui.m_nID), s.actief ? std::string() : CommandoUitReden(t, ui.m_nID));
    });
}

void CMainFrame::ZetGereedschap(uint32_t id, CVrCommandTable::Command c)
{
    commandos_.On(id, std::move(c), [](CCmdUI& ui) { ui.Enable(true); });
}

void CMainFrame::RegistreerCommandos()
{
    // Only commands whose target exists get a handler; every other identifier stays greyed.
    ZetOp(14001, [this] { NieuwProject(14001); });
    ZetOp(14002, [this] { NieuwProject(14002); });
    for (uint32_t id : {14006u, 14007u, 14008u}) ZetOp(id, [this, id] { BestandCommando(id); });
    ZetOp(14003, [] {
        ProfDlg_Sluit();
        AfxGetApp()->OnFileOpen();
    });
    ZetOp(14004, [] { AfxGetApp()->OnFileSave(); });
    ZetOp(14005, [] { AfxGetApp()->OnFileSaveAs(); });
    ZetOp(57665, [this] { close(); });
    // Undo and redo: the last step, or from step id - 15001 (id - 15051) of the list on.
    ZetOp(15000, [this] {
        ProfDlg_Sluit();
        ModusBewaarder b(this);
        KpUndoVoerUit(0);
    });
    ZetOp(15050, [this] {
        ProfDlg_Sluit();
        ModusBewaarder b(this);
        KpUndoVoerUit(1);
    });
    for (uint32_t id = 15001; id <= 15026; ++id)
        ZetOp(id, [this, id] {
            ProfDlg_Sluit();
            ModusBewaarder b(this);
            KpUndoVoerUit(0, static_cast<int>(id - 15001));
        });
    for (uint32_t id = 15051; id <= 15076; ++id)
        ZetOp(id, [this, id] {
            ProfDlg_Sluit();
            ModusBewaarder b(this);
            KpUndoVoerUit(1, static_cast<int>(id - 15051));
        });
    // The report commands: preview, printer (PDF through the print dialog), text, RTF, CSV; in input
    // mode, the pane layout kept across the job.
    for (const auto& [id, soort] : {std::pair{14053u, 0}, {14054u, 1}, {14056u, 5}, {14055u, 6}, {14057u, 8}})
        ZetOp(id, [this, soort = soort] {
            ProfDlg_Sluit();
            ZetWerkModus(24);
            ModusBewaarder b(this);
            UitvoerOpdracht(this, soort);
        });
    // The XML export: the selection dialog, then the file.
    ZetOp(14009, [this] { LmtXmlExportCommando(this); });
    // The output spy: opens over the frame (or closes when open); while it is open the frame is in work mode 20.
    RekSpyZetModusHaak([this](bool open) {
        if (open) ZetWerkModus(20);
        else ZetWerkModus(GetWerkModus() == 10 || GetWerkModus() == 13 ? 20 : 24);
    });
    ZetOp(14050, [this] { RekSpyOpen(this); });
    // The spy in its other form (compact or large), closed and opened again at the same point.
    ZetOp(14027, [this] { RekSpyToggleSize(this); });
    RekSpyGrootInstalleer();
    // Zoom, pan and grid commands of the graphic windows.
    for (int id : kGrafCommandos)
        ZetOp(static_cast<uint32_t>(id), [id] { GrafCommandoUitvoeren(id); });
    // Input tables: the table shown on its current row, then the graphic input mode that places that kind of
    // element (16/17 grid lines through a point, 18 an oblique grid line, 24 nodes, 19 beams, 4 sector
    // boundaries, 5 hinges, 1 supports).
    static const struct { uint32_t id; int tabel, modus; } kInvoer[] = {
        {20401, kTabelStramienen, 18}, {20351, kTabelStramienen, 17}, {20352, kTabelStramienen, 16},
        {20502, kTabelKnopen, 24},     {20313, kTabelBalken, 19},     {20305, kTabelSectoren, 4},
        {36008, kTabelSectoren, 5},    {20517, kTabelSteunpunten, 1}};
    for (const auto& c : kInvoer) {
        // Tools of the toolbox only (20351, 20352, 36008) have no row in the command rule.
        const bool alleenGereedschap = c.id == 20351 || c.id == 20352 || c.id == 36008;
        auto zet = [this, alleenGereedschap](uint32_t id, CVrCommandTable::Command cmd) {
            if (alleenGereedschap) ZetGereedschap(id, std::move(cmd));
            else ZetOp(id, std::move(cmd));
        };
        zet(c.id, [this, c] {
            if (!InvoerTabelVenster(c.tabel)) return;
            // A support refers to a support type: without one the supports table has nothing to offer.
            if (c.tabel == kTabelSteunpunten && SteunpuntTypeAantal(g_Model) == 0) {
                KpBelMelding(this, "STP_GEEN_TYPE", MB_OK | MB_ICONEXCLAMATION);
                return;
            }
            const VrTabelContext* ctx = InvoerTabelContext(c.tabel);
            const int rij = ctx && ctx->rows ? std::max(0, ctx->rows->current) : 0;
            InvoerTabelVernieuw(c.tabel, rij);
            if (const int pane = InvoerTabelPaneId(c.tabel); pane >= 0) ActivatePane(pane);
            ZetGrafischeInvoerModus(c.modus);
            HertekenGrafischeVensters();
        });
    }
    // Toolbar button 20420 offers the grid-line commands of the Edit menu (20423, 20421, 20422) in its drop-down.
    ZetOp(20420, [this] {
        if (QToolBar* bar = GetToolBar())
            if (auto* knop = qobject_cast<QToolButton*>(bar->widgetForAction(FindAction(20420)))) knop->showMenu();
    });
    // Copying the current beam's data to other beams (toolbar).
    ZetOp(21170, [this] {
        if (!InvoerKontroleVoorCommando(this, g_Model, 21170)) return;
        ZetGrafischeInvoerModus(0);
        const int balk = std::max(0, g_Model.g_pBalken ? g_Model.g_pBalken->current : 0);
        if (KopieerBalkGegevensDialoog(this, balk) > 0) HertekenGrafischeVensters();
    });
    // "Sluit alle tabellen".
    ZetOp(14026, [this] {
        SluitInvoerTabellen(0);
        if (CGenPane* materialen = GetPane(0)) materialen->hide();
    });
    // Calculating: File > Berekening > "Belastinggeval" (the active load case), the combinations of its
    // popup, and the toolbar's "Resultaten" (the active load case).
    for (uint32_t id : {4421u, 14051u})
        ZetOp(id, [this] { BerekenEnToon(3, std::max(0, GetActiefBelastingGeval())); });
    ZetOp(4422, [this] { BerekenEnToon(6, 0); });
    // "Norm": the code check of the project's calculation type (the steel check over all combinations).
    ZetOp(4447, [this] { NormToets(); });
    // The steel menu: the input pages and the unity-check window.
    StaalCommandos_Registreer(this, [this](uint32_t id, std::function<void()> h) { ZetOp(id, std::move(h)); },
                              [this] { return NormToets(); });
    for (uint32_t id = 450; id <= 529; ++id) ZetOp(id, [this, id] { BerekenEnToon(6, static_cast<int>(id - 450)); });
    // The envelope items: the envelope of the combinations of type id - 4422 in the view window.
    for (uint32_t id = 4423; id <= 4432; ++id) ZetOp(id, [this, id] { BerekenEnToon(7, static_cast<int>(id - 4422)); });
    // Prescribed reinforcement: the work mode and the commands of its toolbox page.
    VwapCommandos_Registreer(
        this, [this](uint32_t id, std::function<void()> h) { ZetOp(id, std::move(h)); },
        [this](uint32_t id, std::function<void()> h) { ZetGereedschap(id, std::move(h)); },
        [this] { return GetWerkModus(); }, [this](int m) { ZetWerkModus(m); });
    // The support optimisation: the work mode and the tools of its toolbox page.
    StpOptCommandos_Registreer(
        this, [this](uint32_t id, std::function<void()> h) { ZetOp(id, std::move(h)); },
        [this](uint32_t id, std::function<void()> h) { ZetGereedschap(id, std::move(h)); },
        [this] { return GetWerkModus(); }, [this](int m) { ZetWerkModus(m); });
    // The dimension lines of the drawings: the work mode and the commands of its toolbox page.
    MaatlijnCommandos_Registreer(
        this, [this](uint32_t id, std::function<void()> h) { ZetOp(id, std::move(h)); },
        [this](uint32_t id, std::function<void()> h) { ZetGereedschap(id, std::move(h)); },
        [this](int m) { ZetWerkModus(m); });
    // The pointer tool: no element is placed by a click.
    ZetGereedschap(21200, [] { ZetGrafischeInvoerModus(0); });
    // "Wissen": the highlighted element of the current graphic window (as its Delete key).
    ZetOp(14019, [] {
        GrafVenster* v = GetHuidigGrafVenster();
        if (v && v->painted && VerwijderGeselecteerd(*v, g_Model)) HertekenGrafischeVensters();
    });
    // Model input dialogs: the support types (20516), the grid-line generator (20423), moving and rotating
    // the current line of the grid-lines table (20421, 20422) and sorting nodes and beams (21010); each
    // refreshes the tables itself, the drawing follows.
    auto huidigeStramien = [] {
        const VrTabelContext* ctx = InvoerTabelContext(kTabelStramienen);
        const int n = StramienAantal(g_Model);
        const int r = ctx && ctx->rows ? ctx->rows->current : g_Model.g_pStramienen ? g_Model.g_pStramienen->current : 0;
        return std::clamp(r, 0, std::max(0, n - 1));
    };
    ZetOp(20516, [this] {
        SteunpuntTypenDialoog(this);
        HertekenGrafischeVensters();
    });
    ZetOp(20423, [this] {
        if (StramienGeneratorDialoog(this) > 0) HertekenGrafischeVensters();
    });
    ZetOp(20421, [this, huidigeStramien] {
        if (StramienVerplaatsenDialoog(this, huidigeStramien()) > 0) HertekenGrafischeVensters();
    });
    ZetOp(20422, [this, huidigeStramien] {
        if (StramienRoterenDialoog(this, huidigeStramien()) > 0) HertekenGrafischeVensters();
    });
    ZetOp(21010, [this] {
        if (SorteerKnopenEnBalkenDialoog(this) > 0) HertekenGrafischeVensters();
    });
    // Grid lines and beams from a DXF drawing: on success the beam coordinates from their references and both
    // graphic windows showing everything.
    ZetOp(53002, [this] {
        if (DxfImportDialoog(this, g_Model) != 1) return;
        HerberekenBalkCoordinaten(g_Model);
        HerberekenVensterSchaal(GetOverzichtRecord(), 2);
        HerberekenVensterSchaal(GetAanzichtRecord(), 2);
        HertekenGrafischeVensters();
    });
    // The drawing settings (20819, 20820) and the drawings as DXF files (20821 to 20823).
    for (uint32_t id = 20819; id <= 20823; ++id)
        ZetOp(id, [this, id] { TekeningCommando(this, static_cast<int>(id), IsCommandoActief(Toestand(), 21143).actief); });
    // The steel output of the report (20647) and its concrete output (21009).
    ZetOp(20647, [this] { StaalUitvoerCommando(this); });
    ZetOp(21009, [this] { BetonUitvoerCommando(this); });
    // Model input: the general-data dialog (20301) and the materials table (20303).
    ZetOp(20301, [this] { AlgemeneGegevensDialoog(this, AlgGegHaken()); });
    ZetOp(20303, [] { MaterialenTabel_Vernieuw(); });
    // The profile dialog (20311): its command opens and closes it; while it is open the graphic windows are in
    // their profile mode, their beam selection goes to its beam field and the profile shown is the current
    // section of the assignments.
    ProfDlgHaken profiel;
    profiel.geopend = [] {
        StartProfielToewijzing();
        ZetProfDlgSelectieRoute([](const std::string& lijst) { ProfDlg_ZetStaven(lijst); });
    };
    profiel.gesloten = [] {
        ZetProfDlgSelectieRoute(nullptr);
        StopProfielToewijzing();
        MaterialenTabel_Ververs();
    };
    profiel.standaardMaterialen = [](QWidget* ouder) { StandaardMaterialenDialoog(ouder); };
    profiel.kenToe = [](const std::string& lijst) { return KenProfielToeAanSelectie(g_Model, lijst); };
    profiel.herteken = [] {
        BetonDlg_ProfielGewijzigdVenster();
        HertekenGrafischeVensters();
        // a section of another family may have added its material
        MaterialenTabel_Ververs();
    };
    profiel.huidig = [](int nummer) { GrafHuidigeDoorsnede() = nummer; };
    profiel.wapening = [](QWidget* plaats, int index) -> QWidget* { return ToonBetonDlg(plaats, g_Model, index); };
    profiel.wapeningSluiten = [] { SluitBetonDlg(); };
    RegistreerBetonBundelVraag(this);
    ProfDlg_ZetHaken(profiel);
    ZetOp(20311, [this] { ProfDlg_Open(this, g_Model, 0, g_Model.g_AlgGeg.CalculationType); });
    // The load cases, combinations, span loads and the combination generator.
    RegistreerBelastingCommandos(this, [this](uint32_t id, std::function<void()> h) { ZetOp(id, std::move(h)); });
    // The settings dialog.
    RegistreerInstellingCommandos(this, [this](uint32_t id, std::function<void()> h) { ZetOp(id, std::move(h)); });
    RegistreerBetonInstellingCommandos([this](uint32_t id, std::function<void()> h) { ZetOp(id, std::move(h)); }, this);
    // The toolbox pane on and off (a framework command of the frame's own).
    commandos_.On(31000, [this] {
        if (GetToolbox()) GetToolbox()->setVisible(!GetToolbox()->isVisible());
    }, [this](CCmdUI& ui) {
        if (GetToolbox()) ui.SetCheck(GetToolbox()->isVisible());
    });
}

bool CMainFrame::BerekenEnToon(int itemSoort, int waarde)
{
    ProfDlg_Sluit();
    // One bundle configuration of the additional bars per beam (the engineer's choice is kept in the project).
    if (!ruzer1::ControleerBundelconfiguratieBijlegwapening(g_Model)) return false;
    {
        // The check reads (and corrects) a copy: calculating never changes the project.
        KpModel kopie;
        if (!KpModel_Kopieer(kopie, g_Model) || !InvoerKontrole(this, kopie)) return false;
    }
    const kprekdrv::KpAnalyse* a = GrafZorgVoorResultaten(g_Model, &kprekdrv::KpRekVoortgang());
    HertekenGrafischeVensters();
    if (!a) {
        const std::vector<std::string>& m = GrafLaatsteMeldingen();
        if (m.empty() || m.front() != "Berekening afgebroken.") {
            const std::string tekst = m.empty() ? std::string("De berekening is niet gelukt.") : m.front();
            VrMessageBoxRegular(this, tekst.c_str(), GetResTekst(nullptr, "REK_ALG", 23).c_str(), MB_OK | MB_ICONERROR);
        }
        return false;
    }
    if (pane120_) ActivatePane(120);
    return ToonResultaatInAanzicht(itemSoort, waarde);
}

bool CMainFrame::NormToets()
{
    ProfDlg_Sluit();
    ZetWerkModus(24);
    const int type = g_Model.g_AlgGeg.CalculationType;
    if ((type & 3) == 0) {
        VrMessageBoxRegular(this, "De normtoets is voor de berekeningssoort van dit project nog niet beschikbaar.",
                            "Norm", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    bool ok = true;
    if (type & 1) ok = BetonToets();
    if (ok && (type & 2)) ok = StaalToets();
    return ok;
}

bool CMainFrame::BetonToets()
{
    // One bundle configuration of the additional bars per beam, then the input check on a copy (as calculating).
    if (!ruzer1::ControleerBundelconfiguratieBijlegwapening(g_Model)) return false;
    {
        KpModel kopie;
        if (!KpModel_Kopieer(kopie, g_Model) || !InvoerKontrole(this, kopie)) return false;
    }
    // Every concrete section without usable reinforcement data gets the defaults of its group (as the report).
    ruzer1::BetonGeg_InitAlleBalken(g_Model);
    if (!kprekdrv::RekEnsureAllCombinations(this, g_Model)) {
        HertekenGrafischeVensters();
        const std::vector<std::string>& m = GrafLaatsteMeldingen();
        const std::string tekst = "Het betonontwerp heeft de resultaten van alle belastingcombinaties nodig; de "
                                  "berekening daarvan is niet gelukt." + (m.empty() ? std::string() : "\n" + m.front());
        VrMessageBoxRegular(this, tekst.c_str(), "Beton", MB_OK | MB_ICONEXCLAMATION);
        SetStatusText("Betonontwerp niet gelukt.");
        return false;
    }
    ruzer1::BetonResultaten_Wis();
    const ruzer1::BetonRunUitslag u = ruzer1::HRV_check_normen_rekenen(g_Model, kprekdrv::KpHuidigRekenModel());
    HertekenGrafischeVensters();
    if (u.lockGeweigerd) {
        SetStatusText("Betonontwerp afgebroken: een andere berekening houdt de betontoets vast.");
        return false;
    }
    // the run's verdicts: what passes, what was not checked in full, what fails and what could not be designed
    int voldoet = 0, nietGetoetst = 0, fout = 0, niet = 0;
    std::string lijst;
    for (const ruzer1::BetonBalkUitslag& b : u.balken) {
        const ruzer1::BetonOordeel o = b.uitslag.oordeel;
        if (o == ruzer1::BetonOordeel::Voldoet) {
            ++voldoet;
            continue;
        }
        const char* woord = "niet ontworpen";
        if (o == ruzer1::BetonOordeel::NietGetoetst) {
            ++nietGetoetst;
            woord = "niet alles getoetst";
        } else if (o == ruzer1::BetonOordeel::VoldoetNiet) {
            ++fout;
            woord = "voldoet niet";
        } else {
            ++niet;
        }
        lijst += "Balk " + std::to_string(b.balk + 1) + ": " + woord;
        if (!b.uitslag.redenen.empty())
            lijst += " (" + ruzer1::BetonRedenTekst(b.uitslag.redenen.front(), g_Model.g_AlgGeg.Standard) + ")";
        lijst += "\n";
    }
    char tekst[200];
    std::snprintf(tekst, sizeof tekst,
                  "Betonontwerp: %d balken ontworpen, waarvan %d voldoen niet en %d niet alles getoetst; %d niet ontworpen.",
                  voldoet + nietGetoetst + fout, fout, nietGetoetst, niet);
    SetStatusText(tekst);
    if (u.balken.empty()) {
        VrMessageBoxRegular(this, "Het project heeft geen balk met een betondoorsnede.", "Beton", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (!lijst.empty()) VrMessageBoxRegular(this, (std::string(tekst) + "\n\n" + lijst).c_str(), "Beton", MB_OK | MB_ICONEXCLAMATION);
    return true;
}

bool CMainFrame::StaalToets()
{
    // the windows let go of the previous run before it goes
    StaalGraf_RunGemaakt(nullptr);
    staalRun_ = std::make_unique<StaalToetsRun>(g_Model, kprekdrv::KpHuidigRekenModel());
    const std::unique_ptr<StaalToetsRun>& run = staalRun_;
    const StaalToetsUitslag u = StaalToetsing_Combinaties(this, *run, g_Model);
    if (u.gelukt) StaalGraf_RunGemaakt(run.get());
    HertekenGrafischeVensters();
    if (!u.gelukt) {
        if (!u.afgebroken && !u.melding.empty())
            VrMessageBoxRegular(this, u.melding.c_str(), "Staal", MB_OK | MB_ICONEXCLAMATION);
        SetStatusText(u.afgebroken ? "Staaltoetsing afgebroken." : "Staaltoetsing niet gelukt.");
        return false;
    }
    // the run's verdicts in the status bar: the governing element, those that fail, could not be checked or were
    // not checked
    const std::vector<StaalElementUitslag>& uit = run->Uitslagen();
    int element = -1, voldoetNiet = 0, nietTeToetsen = 0, nietGetoetst = 0;
    for (std::size_t e = 0; e < uit.size(); ++e) {
        voldoetNiet += uit[e].oordeel == StaalOordeel::VoldoetNiet;
        nietTeToetsen += uit[e].oordeel == StaalOordeel::NietTeToetsen;
        nietGetoetst += uit[e].oordeel == StaalOordeel::NietGetoetst;
        if (uit[e].unity && (element < 0 || *uit[e].unity > *uit[static_cast<std::size_t>(element)].unity))
            element = static_cast<int>(e);
    }
    std::string tekst = "Staaltoetsing: " + std::to_string(u.aantalCombinaties) + " combinaties, ";
    if (element < 0) {
        tekst += "geen element getoetst.";
    } else {
        char t[96];
        std::snprintf(t, sizeof t, "hoogste unity %.3f (element %d), %d voldoen niet", static_cast<double>(*uit[static_cast<std::size_t>(element)].unity),
                      element + 1, voldoetNiet);
        tekst += t;
        if (nietTeToetsen > 0) tekst += ", " + std::to_string(nietTeToetsen) + " niet te toetsen";
        if (nietGetoetst > 0) tekst += ", " + std::to_string(nietGetoetst) + " niet getoetst";
        tekst += ".";
    }
    SetStatusText(tekst);
    return true;
}

void CMainFrame::ToonInvoerModus(int modus)
{
    // The tool chosen, on its page opened.
    if (CToolbox* tb = GetToolbox())
        if (const uint32_t tool = LmtGereedschapVoorModus(modus)) {
            int pagina = 0, knop = 0;
            if (tb->FindTool(tool, &pagina, &knop)) tb->OpenPage(pagina);
            tb->SelectTool(tool, false);
        }
    // What a click does; with the pointer the idle prompt.
    const std::string tekst = GrafModusTekst(modus);
    SetStatusText(tekst.empty() ? LoadResString(nullptr, 57345).value_or("Gereed") : tekst);
    VolgModusCursors();
}

AlgGegOkHaken CMainFrame::AlgGegHaken()
{
    AlgGegOkHaken h;
    h.normBibliothekenVolgen = [](int norm) {
        if (norm >= 1 && norm <= 4) Init_Beton_Dlls(nullptr, norm, nullptr);
        return true;
    };
    h.werkModusInvoer = [this] { ZetWerkModus(24); };
    h.materialenTabelVernieuwen = [] { MaterialenTabel_VulKeuzelijsten(); };
    return h;
}

void CMainFrame::NieuwProject(int commando)
{
    ProfDlg_Sluit();
    // A value still being typed into an input table counts before the save question.
    VrTabelEndEdit();
    LmtNieuwProjectStappen s;
    CVrDocument* doc = AfxGetApp()->GetCurrentDocument();
    const std::string pad = doc ? doc->GetPathName() : std::string();
    const bool gewijzigd = IsProjectGewijzigd();
    char sjabloon[] = "/tmp/kpdlXXXXXX";
    std::string tijdelijk;
    {
        const std::string map = kplib::CacheHome();
        std::string t = map + "kpdlXXXXXX";
        std::vector<char> buf(t.begin(), t.end());
        buf.push_back('\0');
        const int fd = ::mkstemp(buf.data());
        if (fd >= 0) {
            ::close(fd);
            tijdelijk = buf.data();
        } else {
            const int fd2 = ::mkstemp(sjabloon);
            if (fd2 >= 0) ::close(fd2);
            tijdelijk = sjabloon;
        }
    }
    s.bewaarTijdelijk = [](const std::string& p) { return SchrijfProject(nullptr, p, 1) != 0; };
    // A new project holds no half-made record: its beams come from the beams table or the overview (an empty
    // first beam could be neither deleted nor analysed).
    s.initNieuwProject = [this] { return InitNieuwProject(this, true, false, true) != 0; };
    s.laadStandaard = [this] { LaadStandaardProject(this); };
    s.vanBibliotheek = [this] { return OpenProjectDialoog(this, kDlgBibliotheek) != 0; };
    s.algemeneGegevens = [this] { return AlgemeneGegevensDialoog(this, AlgGegHaken()) != 2; };
    s.leesTijdelijk = [](const std::string& p) { return LeesProject(nullptr, p, 1, true) != 0; };
    s.zetProjectPad = [doc](const std::string& p) {
        KpZetTekst(g_Model.g_AlgGeg.File, p.substr(0, 259));
        if (doc) doc->SetPathName(p, !p.empty());
    };
    s.zetGewijzigd = [](bool g) { ZetGewijzigd(g ? 1 : 0); };
    s.meld = [](const std::string& m) { VrMessageBox(nullptr, m.c_str(), "Fout", MB_OK | MB_ICONEXCLAMATION); };
    const LmtNieuwUitslag u = NieuwProjectCommando(commando, pad, gewijzigd, tijdelijk, CVrWinApp::IsUnattended(), s);
    if (u == LmtNieuwUitslag::Nieuw) {
        if (doc) doc->SetPathName("", false);
        NaProjectGeladen();
        // The new project is as new (its general data are part of making it): nothing to save until the engineer
        // enters something, so the next New or Open asks no save question.
        ZetGewijzigd(0);
        if (doc) doc->SetModifiedFlag(false);
        // the refresh the reset queued changes nothing in it either
        if (IsModelVerversingAangevraagd()) VerversingNaLaden();
    }
    HertekenGrafischeVensters();
}

void CMainFrame::BestandCommando(uint32_t commando)
{
    VrTabelEndEdit();
    if (commando == 14007) {
        OpslaanAlsDialoog(this, kDlgBibliotheek);
        return;
    }
    const int type = commando == 14008 ? kDlgXml : kDlgBibliotheek;
    if (!OpenProjectDialoog(this, type)) return;
    // A library has no file of its own, and an imported XML project is saved only where the engineer chooses:
    // the path its file holds may name another file than the one imported.
    if (CVrDocument* doc = AfxGetApp()->GetCurrentDocument()) {
        doc->SetPathName("", false);
        doc->SetModifiedFlag(false);
    }
    NaProjectGeladen();
    if (IsModelVerversingAangevraagd()) VerversingNaLaden();
    HertekenGrafischeVensters();
}

bool CMainFrame::OnCreate()
{
    if (!CVrMainFrame::OnCreate() || !LoadFrame(14000)) return false;
    SetPaneActivation(true);
    SetTitle(LoadResString(nullptr, 57344).value_or("Korvane Vededode").c_str());
    const VrIndicator ind[] = {{34000, 0, 0}, {34001, 250, 0}, {34002, 250, 0}, {34003, 200, 1},
                               {34006, 300, 0}, {34004, 100, 0}, {34005, 200, 0}};
    std::vector<VrIndicator> gebruikt;
    for (const VrIndicator& i : ind)
        if (i.width > 0) gebruikt.push_back(i);
    if (!CreateStatusBar(static_cast<int>(gebruikt.size()), gebruikt.data())) return false;
    const ToolbarDefinition* tb = GetToolbarDefinition();
    if (!CreateToolBar(tb->resourceId, tb->buttonCount, tb->buttonIds.data())) return false;
    // The toolbar's name in the pane list.
    GetToolBar()->setWindowTitle(QString::fromStdString(tb->title));
    // The drop-down of button 14058: the three dimension-line drawings.
    if (QAction* a = FindAction(14058)) {
        auto* menu = new QMenu(this);
        for (int r = 3; r <= 5; ++r) {
            static const char* namen[] = {"Palenplan", "Balkenplan", "Wapening"};
            std::string t = GetResTekst(nullptr, "MAATVTOOLBOX", r);
            if (t.empty() || t == std::to_string(r)) t = namen[r - 3];
            menu->addAction(Action(20818 + static_cast<uint32_t>(r)));
            Action(20818 + static_cast<uint32_t>(r))->setText(QString::fromStdString(t));
        }
        a->setMenu(menu);
        if (QToolBar* bar = GetToolBar())
            if (auto* knop = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
                knop->setPopupMode(QToolButton::MenuButtonPopup);
    }
    // The drop-down of button 20420: the grid-line commands of the Edit menu.
    if (QAction* a = FindAction(20420)) {
        auto* menu = new QMenu(this);
        for (uint32_t id : {20423u, 20421u, 20422u}) menu->addAction(Action(id));
        a->setMenu(menu);
        if (QToolBar* bar = GetToolBar())
            if (auto* knop = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
                knop->setPopupMode(QToolButton::InstantPopup);
    }
    // The drop-downs of the undo and redo buttons: the steps of the store, most recent first.
    for (uint32_t id : {kVrCmdUndo, kVrCmdRedo}) {
        QAction* a = FindAction(id);
        QToolBar* bar = GetToolBar();
        auto* knop = a && bar ? qobject_cast<QToolButton*>(bar->widgetForAction(a)) : nullptr;
        if (!knop) continue;
        auto* menu = new CUndoMenu(id, knop);
        connect(menu, &QMenu::aboutToShow, this, [menu, id] {
            std::vector<std::string>& lijst = VrUndoActionList();
            lijst.clear();
            if (VrUndoLijstUi* bron = VrGetUndoLijst(id == kVrCmdUndo ? 0 : 1)) lijst = bron->Omschrijvingen();
            menu->GetMenuBar()->Fill();
        });
        knop->setMenu(menu);
        knop->setPopupMode(QToolButton::MenuButtonPopup);
        undoMenus_.push_back(menu);
    }
    GetToolboxDefinition();
    auto* toolbox = new CToolbox(std::move(toolboxDef_));
    if (!toolbox->Create(this)) return false;
    SetToolbox(toolbox);
    addDockWidget(Qt::LeftDockWidgetArea, toolbox);
    // The toolbox shows the input mode, also after a tool that opens a dialog or table without a mode.
    toolbox->SetAfterClick([this](uint32_t) { ToonInvoerModus(GetGrafischeInvoerModus()); });

    // Panes 99 (general, hidden), 70 (load combinations), 120 (view), 122 (span loads).
    auto maak = [this](int id, const char* helpSleutel, QWidget* inhoud, bool zichtbaar, Qt::DockWidgetArea area) {
        auto* view = new CGenWndView;
        if (inhoud) view->SetHostedObject(inhoud, true);
        auto* p = new CGenPane;
        p->SetWndView(view, id, helpSleutel ? static_cast<int>(HelpId_Zoek(helpSleutel)) : 0, zichtbaar);
        p->Create(this, area);
        p->setVisible(zichtbaar);
        return p;
    };
    pane99_ = maak(99, nullptr, nullptr, false, Qt::RightDockWidgetArea);
    pane99_->setWindowTitle("...");
    pane70_ = maak(70, "BelCom", nullptr, false, Qt::RightDockWidgetArea);
    // The overview fills the frame; pane 120 holds the view window with its tab strips.
    view_ = new CLmtView;
    setCentralWidget(view_);
    pane120_ = maak(120, nullptr, new CAanzichtVenster, true, Qt::RightDockWidgetArea);
    pane120_->setFeatures(pane120_->features() & ~QDockWidget::DockWidgetClosable);
    pane122_ = maak(122, "VeldLasten", nullptr, false, Qt::RightDockWidgetArea);
    // The materials table in pane 0 (hidden until command 20303 shows it).
    MaterialenTabel_Maak(this, GetPane(0));
    SetStatusText(LoadResString(nullptr, 57345).value_or("Gereed"));
    SetPaneActivation(false);
    connect(&popupTimer_, &QTimer::timeout, this, [this] { PasPopupsAan(); });
    popupTimer_.start(250);
    for (QAction* a : MenuBarActions())
        if (QMenu* m = a->menu()) connect(m, &QMenu::aboutToShow, this, [this] { PasPopupsAan(); });
    ToonInvoerModus(GetGrafischeInvoerModus());
    // A menu command without a handler stays greyed and says why in the status bar.
    ZetRedenenOnbeschikbaar(this);
    return true;
}

const ToolbarDefinition* CMainFrame::GetToolbarDefinition()
{
    if (!toolbar_) {
        toolbar_ = std::make_unique<ToolbarDefinition>();
        toolbar_->resourceId = 14000;
        toolbar_->buttonIds = {14001, 14003, 14004, 0,     15206, 15207, 15208, 15210, 14021, 0,     15000,
                               15050, 0,     20420, 21170, 0,     21144, 21140, 21141, 21143, 21120, 21171,
                               0,     14050, 14051, 4447,  0,     14053, 14054, 14058, 14055};
        toolbar_->buttonCount = static_cast<int32_t>(toolbar_->buttonIds.size());
        toolbar_->title = ToolsTitel(0, "Standaard");
        toolbar_->largeButtons = GetTekenInstellingen().ToolbarIcoonAfmeting;
    }
    return toolbar_.get();
}

ToolboxDefinition* CMainFrame::GetToolboxDefinition()
{
    if (!toolboxDef_ && !GetToolbox()) {
        toolboxDef_ = std::make_unique<ToolboxDefinition>();
        toolboxDef_->largeButtons = GetTekenInstellingen().ToolboxIcoonAfmeting;
        struct P { uint32_t id; int regel; const char* titel; std::vector<uint32_t> ids; bool zichtbaar; };
        const P paginas[] = {
            {33200, 2, "Invoer", {21200, 20301}, true},
            {33201, 22, "Stramienen", {20402, 20352, 20351, 20401}, true},
            {33202, 23, "Profielen", {20303, 20311}, true},
            {33203, 24, "Geometrie", {20502, 20313, 20305, 36008}, true},
            {33204, 25, "Opleggingen", {20516, 20517}, true},
            {33207, 28, "Belastinggevallen", {20406, 20407}, true},
            {33208, 29, "Lasten", {20361, 20362, 36015, 36018, 36017}, true},
            {33215, 7, "Steunpuntoptimalisatie", {21200, 20517, 21125, 21127, 21128, 21129}, false},
            {33211, 10, "Staal", {20616, 20619, 20638, 20621, 20622, 20624, 20626, 20640, 20643, 20645}, false},
            {33214, 13, "Wapening", {21200, 20810, 20811, 20813, 20812, 20819}, false},
            {33216, 14, "Maatvoeringen", {21200, 21302, 21303, 21304, 21305}, false},
        };
        for (const P& p : paginas) {
            auto def = std::make_unique<ToolbarDefinition>();
            def->resourceId = p.id;
            def->buttonIds = p.ids;
            def->buttonCount = static_cast<int32_t>(p.ids.size());
            def->title = ToolsTitel(p.regel, p.titel);
            def->visible = p.zichtbaar;
            toolboxDef_->pages.push_back(std::move(def));
        }
    }
    return toolboxDef_ ? toolboxDef_.get() : (GetToolbox() ? GetToolbox()->Definition() : nullptr);
}

CGenPane* CMainFrame::GetPane(int paneId)
{
    if (paneId >= 0 && paneId < kTabelPanes) {
        CGenPane*& p = tabelPanes_[static_cast<std::size_t>(paneId)];
        if (!p) {
            // Hidden until its table gives it a title and content and docks it (CGenPane::IsReady).
            p = new CGenPane;
            p->setParent(this);
            p->hide();
        }
        return p;
    }
    switch (paneId) {
    case 70: return pane70_;
    case 99: return pane99_;
    case 120: return pane120_;
    case 122: return pane122_;
    default: return nullptr;
    }
}

void CMainFrame::UpdateStatusTexts(CVrDocument* document)
{
    if (document) {
        SetPaneText(34002, document->GetProjectText());
        SetPaneText(34003, document->GetPartText());
        SetPaneText(34004, document->GetNormCode());
    }
    CVrMainFrame::UpdateStatusTexts(document);
}

bool CMainFrame::VerlaatWerkModus(int huidig, int volgend)
{
    if (CLmtApp* app = CLmtApp::Get())
        if (app->View()) app->View()->hide();
    if (huidig != volgend) BewaarPaneIndeling(huidig);
    if (huidig == 24 && volgend != 24) {
        CToolbox* t = GetToolbox();
        toolboxBreedte_ = t && t->isVisible() ? t->width() : 0;
        aanzichtBreedte_ = pane120_ && pane120_->isVisible() ? pane120_->width() : 0;
    }
    // The steel pages are open in the input mode (10 itself is refused): every other mode leaves the steel input
    // (its unity-check window and its page); the output spy does not.
    if (volgend != 24 && volgend != 20 && volgend != 10) SluitStaalInvoer(this);
    if (huidig == 13 && volgend != 13) VwapWerkModusVerlaten();
    if (huidig == 7 && volgend != 7) StpOptWerkModusVerlaten();
    if (huidig == 14 && volgend != 14) MaatlijnWerkModusVerlaten();
    return true;
}

void CMainFrame::ZetToolboxIndeling(int modus)
{
    if (modus == toolboxIndeling_) return;
    toolboxIndeling_ = modus;
    CToolbox* tb = GetToolbox();
    if (!tb || !tb->Definition()) return;
    std::vector<uint32_t> lijst;
    switch (modus) {
    case 7: lijst = {33215}; break;
    case 10: lijst = {33211}; break;
    case 13: lijst = {33214}; break;
    case 14: lijst = {33216}; break;
    default: lijst = {33200, 33201, 33202, 33203, 33204, 33207, 33208}; break;
    }
    ToolboxDefinition* def = tb->Definition();
    for (ToolbarDefinition* p : def->GetPages()) def->VisibilityChanged(p, false);
    for (uint32_t id : lijst)
        for (ToolbarDefinition* p : def->GetPages())
            if (p->resourceId == id) def->VisibilityChanged(p, true);
}

bool CMainFrame::StartWerkModus(int modus)
{
    bool ok = true;
    switch (modus) {
    case 6:
    case 24:
        ZetToolboxIndeling(24);
        HerstelInvoerPanes();
        break;
    case 13:  // prescribed reinforcement
        ok = VwapWerkModusStarten(this);
        if (ok) ZetToolboxIndeling(13);
        break;
    case 7:   // support optimisation
        ok = StpOptWerkModusStarten(this);
        if (ok) ZetToolboxIndeling(7);
        break;
    case 14:  // dimension lines
        ok = MaatlijnWerkModusStarten();
        if (ok) ZetToolboxIndeling(14);
        break;
    case 9:   // weight calculation
    case 10:  // steel input
    case 12:  // timber input
    case 20:  // output spy
        ok = false;  // the tool of this mode is not part of the program yet: refused
        break;
    default:
        break;
    }
    if (CLmtApp* app = CLmtApp::Get())
        if (app->IsInitInstanceKlaar()) app->ToonView();
    if (ok) {
        HerstelDockBreedtes(modus);
        // once more after the panes have taken their new contents (a mode's tabs and option panel)
        QTimer::singleShot(0, this, [this, modus] {
            if (GetWerkModus() == modus) HerstelDockBreedtes(modus);
        });
    }
    return ok;
}

void CMainFrame::HerstelDockBreedtes(int modus)
{
    // A mode's wider pane contents (the tabs and options of the prescribed reinforcement in the view window) made
    // the docks take the overview's room, down to "Venster is te Klein", and kept it after the mode.
    CToolbox* t = GetToolbox();
    if (t && t->isVisible() && toolboxBreedte_ > 0 && t->width() != toolboxBreedte_)
        resizeDocks({t}, {std::max(t->minimumWidth(), toolboxBreedte_)}, Qt::Horizontal);
    if ((modus == 24 || modus == 6) && pane120_ && pane120_->isVisible() && aanzichtBreedte_ > 0 &&
        pane120_->width() != aanzichtBreedte_)
        resizeDocks({pane120_}, {aanzichtBreedte_}, Qt::Horizontal);
}

void CMainFrame::BewaarPaneIndeling(int modus)
{
    if (!paneOpname_) return;
    auto schrijf = [&](CGenPane* p, int id) {
        if (!p) return;
        const int sleutel = id + 1000 * modus;
        const bool zicht = p->isVisible();
        if (!zicht && !paneMap_.count(sleutel)) return;
        paneMap_[sleutel] = tagPaneOpenInfo{id, modus, zicht ? 1 : 0, p->IsActiveTab() ? 1 : 0};
    };
    for (int i = 0; i < kTabelPanes; ++i)
        if (CGenPane* p = tabelPanes_[static_cast<std::size_t>(i)]; p && p->GetWndView()) schrijf(p, i);
    schrijf(pane122_, 122);
    schrijf(pane70_, 70);
}

void CMainFrame::HerstelInvoerPanes()
{
    // The input tables and dialogs come with their own subsystems; the layout of mode 24 is applied to
    // the panes that exist.
    for (auto& [sleutel, info] : paneMap_)
        if (info.modus == 24)
            if (CGenPane* p = GetPane(info.pane)) p->setVisible(info.zichtbaar != 0 && p->GetWndView());
    // The input tables of the layout show the model as it is now (a project loaded, an edit in another mode).
    HeropenInvoerTabellen([this](int paneId) {
        auto it = paneMap_.find(paneId + 1000 * 24);
        return it != paneMap_.end() && it->second.modus == 24 && it->second.zichtbaar != 0;
    });
    ActiveerPanesVanModus(24);
    if (pane99_) pane99_->hide();
}

void CMainFrame::ActiveerPanesVanModus(int modus)
{
    for (CGenPane* p : Panes()) {
        auto it = paneMap_.find(p->GetPaneId() + 1000 * modus);
        if (it != paneMap_.end() && it->second.actieveTab) ActivatePane(p->GetPaneId());
    }
}

bool CMainFrame::IsPaneZichtbaarInModus(int pane, int modus)
{
    return paneMap_[pane + 1000 * modus].zichtbaar != 0;
}

void CMainFrame::StandaardTabelIndeling()
{
    if (CLmtApp* app = CLmtApp::Get())
        if (app->IsZelftestAuto()) return;
    // The input tables come with the table layer; panes 1 and 99 as the layout asks.
    if (pane99_) pane99_->hide();
    BewaarPaneIndeling(24);
}

void CMainFrame::NaProjectGeladen()
{
    // The steel input pages and the unity histogram belong to the project that was open.
    SluitStaalInvoer(this);
    VwapNaProjectGeladen();
    BelastingVenstersNaLaden();
    // the materials table shows the rows of the project now open
    MaterialenTabel_Ververs();
    StandaardTabelIndeling();
    // Before the tables exist (a project opened at start-up) there is nothing to close or reopen.
    if (!InvoerTabelVenster(kTabelStramienen)) return;
    SluitInvoerTabellen(1);
    if (GetWerkModus() == 24) HerstelInvoerPanes();
    else ZetWerkModus(24);
}

LmtCommandoToestand CMainFrame::Toestand() const
{
    LmtCommandoToestand t;
    KpModel& m = g_Model;
    t.belastingGevallen = Aantal(m.g_pBelGevallen);
    t.belastingCombinaties = Aantal(m.g_pCombinaties);
    for (int k = 1; k <= 10; ++k) t.combinatieTypeBeschikbaar[k] = IsCombTypeBeschikbaar(k);
    t.stramienen = Aantal(m.g_pStramienen);
    t.balken = GetAantalBalken(m);
    t.steunpuntTypen = Aantal(m.g_pSteunpuntTypen);
    t.veldenEersteBalk = t.balken > 0 ? Aantal(GetBalk(m, 0)->velden) : 0;
    t.berekeningsType = m.g_AlgGeg.CalculationType;
    t.normCode = m.g_AlgGeg.Standard;
    t.combinatieGenerator = m.g_BelGenAlgGeg.LoadGeneratorStatus != 0;
    t.undoStappen = UndoLijst_AantalStappen(GetUndoLijst());
    t.redoStappen = UndoLijst_AantalStappen(GetRedoLijst());
    CVrDocument* doc = AfxGetApp() ? AfxGetApp()->GetCurrentDocument() : nullptr;
    t.heeftDocument = doc != nullptr;
    t.documentGewijzigd = IsProjectGewijzigd() || (doc && doc->IsModified());
    t.werkModus = GetWerkModus();
    t.uitvoerSpyOpen = RekSpyIsOpen();
    t.gridTonen = GetTekenInstellingen().vlag[13].teken != 0;
    t.gridSnap = GetTekenInstellingen().vlag[14].teken != 0;
    t.grafischeInvoerModus = GetGrafischeInvoerModus();
    const GrafVenster* graf = GetHuidigGrafVenster();
    t.verwijderbareSelectie = graf && graf->painted && IsSelectieVerwijderbaar(*graf);
    t.optieW = g_pApplicationInfo && g_pApplicationInfo->GetOptieW();
    t.familie = VR_SettingGetCurrentFamilie();
    // the integrated-beam and Sigmabeam bulkhead pages of the steel input are there for such profiles only
    t.geintegreerdeBalken = Model_HeeftGeintegreerdeProfielen(m);
    t.sigmabeamBalken = Model_HeeftSigmabeamBalken(m);
    VwapVulToestand(t);
    StpOptVulToestand(t);
    MaatlijnVulToestand(t);
    return t;
}

void CMainFrame::PasPopupsAan()
{
    const LmtCommandoToestand t = Toestand();
    for (uint32_t id : {450u, 4421u, 15000u, 15050u, 15206u, 21000u, 21121u}) {
        const LmtPopupAnker* a = ZoekPopupAnker(id, t.familie);
        if (!a) continue;
        QAction* anker = FindAction(a->anker);
        if (!anker) continue;
        for (QAction* top : MenuBarActions()) {
            std::vector<QMenu*> stapel{top->menu()};
            while (!stapel.empty()) {
                QMenu* m = stapel.back();
                stapel.pop_back();
                if (!m) continue;
                const QList<QAction*> items = m->actions();
                for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
                    if (items[i]->menu()) stapel.push_back(items[i]->menu());
                    if (items[i] != anker) continue;
                    const int pos = i + a->offset;
                    if (pos >= 0 && pos < items.size() && items[pos]->menu())
                        items[pos]->setEnabled(IsCommandoActief(t, id).actief && commandos_.Handles(id));
                }
            }
        }
    }
}

namespace {

// The IFC manager's requests 1202 (a model from the database) and 1211 (refresh or open a project).
int32_t IfcVerzoek(CMainFrame* frame, int32_t code, const std::string& payload)
{
    IfcCopyData data;
    if (!frame->isEnabled() || !IfcCopyData_Lees(payload, data)) return 0;
    CVrDocument* doc = AfxGetApp()->GetCurrentDocument();
    IfcDiensten d;
    d.naarVoren = [frame] {
        frame->raise();
        frame->activateWindow();
    };
    d.nieuwProject = [frame, doc, &data] {
        ProfDlg_Sluit();
        VrTabelEndEdit();
        if (InitNieuwProject(frame, true, false, true) == 0) return false;
        if (doc) doc->SetPathName(data.pad, false);
        frame->NaProjectGeladen();
        return true;
    };
    d.verlaatProject = [frame] {
        VrTabelEndEdit();
        return VraagOpslaan(frame) != 0;
    };
    d.openProject = [](const std::string& pad) {
        CLmtApp* app = CLmtApp::Get();
        return app && LmtIpcIsProjectBestand(pad) && app->OpenProject(pad);
    };
    d.naModel = [frame] {
        HerberekenVensterSchaal(GetOverzichtRecord(), 2);
        HerberekenVensterSchaal(GetAanzichtRecord(), 2);
        HertekenGrafischeVensters();
        // The general data of the new project, as the manager expects the user to fill them in.
        if (!CVrWinApp::IsUnattended()) QTimer::singleShot(0, frame, [frame] { frame->ExecuteCommand(20301); });
    };
    return IfcSync_Antwoord(frame, code, payload, d);
}

}  // namespace

int32_t CMainFrame::IpcAntwoord(int32_t code, const std::string& payload)
{
    LmtIpcDiensten d;
    d.openProject = [this](const std::string& pad) {
        if (!isEnabled()) return false;
        CLmtApp* app = CLmtApp::Get();
        return app && app->OpenProject(pad);
    };
    d.naarVoren = [this] {
        raise();
        activateWindow();
        HertekenGrafischeVensters();
    };
    d.ifc = [this](int32_t c, const std::string& p) { return IfcVerzoek(this, c, p); };
    return LmtIpcAntwoord(code, payload, d);
}

bool CMainFrame::OpenIpc(const std::string& pad)
{
    if (!ipc_.Open(pad)) return false;
    if (ipc_.Start([this](int32_t c, const std::string& p, const std::atomic<bool>& stop) { return IpcVanDraad(c, p, stop); }))
        return true;
    ipc_.Sluit();
    return false;
}

namespace {

// One request's answer, given once: at the latest when its handling ends, earlier when its handling waits for the
// user (a question or a message of the open).
struct IpcBelofte {
    std::promise<int32_t> belofte;
    bool gegeven = false;
    void Geef(int32_t a)
    {
        if (gegeven) return;
        gegeven = true;
        belofte.set_value(a);
    }
};

// Answers one request on the window's thread (the socket's thread waits for it, and no other program is answered
// meanwhile). While a modal dialog of the user is up, a request that would open or build a project is refused at
// once (0; the status bar says why): no project is opened under a box or a question, and no other request waits
// for the user. A request whose handling asks the user something (the save question, a message of a damaged file)
// is answered kLmtIpcBijGebruiker as soon as the question shows; the other requests are answered as they come,
// also while a dialog is up.
void IpcOpVensterDraad(CMainFrame* frame, int32_t code, const std::string& payload, const std::shared_ptr<IpcBelofte>& b)
{
    const bool opent = code == kIpcOpenProject || code == kIpcIfcLaden || code == kIpcIfcProject;
    if (opent && QApplication::activeModalWidget()) {
        frame->SetStatusText("Een verzoek van een ander programma om een project te openen is geweigerd: er staat een "
                             "venster open dat eerst gesloten moet worden.");
        b->Geef(0);
        return;
    }
    QTimer bewaker;
    if (opent) {
        QObject::connect(&bewaker, &QTimer::timeout, frame, [b] {
            if (QApplication::activeModalWidget()) b->Geef(kLmtIpcBijGebruiker);
        });
        bewaker.start(50);
    }
    const int32_t a = frame->IpcAntwoord(code, payload);
    bewaker.stop();
    b->Geef(a);
}

}  // namespace

int32_t CMainFrame::IpcVanDraad(int32_t code, const std::string& payload, const std::atomic<bool>& stop)
{
    auto belofte = std::make_shared<IpcBelofte>();
    std::future<int32_t> antwoord = belofte->belofte.get_future();
    QMetaObject::invokeMethod(this, [this, code, payload, belofte] { IpcOpVensterDraad(this, code, payload, belofte); },
                              Qt::QueuedConnection);
    while (antwoord.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
        if (stop) return 0;
    return antwoord.get();
}

void CMainFrame::VerversVerzoek(bool synchroon)
{
    verversing_.Post();
    if (synchroon)
        VerwerkVerversing();
    else
        QTimer::singleShot(0, this, [this] { VerwerkVerversing(); });
}

void CMainFrame::VerwerkVerversing()
{
    ModelVerversingAfgehandeld();
    const bool wasGewijzigd = IsProjectGewijzigd();
    // The analysis run is not part of the program yet, so no calculation can be running.
    if (verversing_.Verwerk(false, [this] {
            InvalideerResultaten();
            ++invalidaties_;
        })) {
        // A project just opened is as it is on disk: the refresh its load queued changes nothing in it.
        if (verversingNaLaden_ && !wasGewijzigd) ZetGewijzigd(0);
        verversingNaLaden_ = false;
        HertekenGrafischeVensters();
    }
}

void CMainFrame::OnFirstLayout()
{
    // The toolbox as narrow as its buttons allow; the view window shows a beam in elevation: a third of the
    // frame; the overview keeps the rest.
    if (CToolbox* t = GetToolbox(); t && t->isVisible())
        resizeDocks({t}, {std::max(t->minimumWidth(), 200)}, Qt::Horizontal);
    if (pane120_ && pane120_->isVisible()) resizeDocks({pane120_}, {std::max(360, width() / 3)}, Qt::Horizontal);
}

void CMainFrame::DocumentGewijzigd(bool gewijzigd)
{
    if (CVrDocument* doc = AfxGetApp() ? AfxGetApp()->GetCurrentDocument() : nullptr) doc->SetModifiedFlag(gewijzigd);
}

ModusBewaarder::ModusBewaarder(CMainFrame* frame) : frame_(frame)
{
    if (!frame_) return;
    // The layout as it is now (tables opened since the last mode change included) is the one put back.
    frame_->BewaarPaneIndeling(frame_->GetWerkModus());
    kopie_ = frame_->PaneToestanden();
}

ModusBewaarder::~ModusBewaarder()
{
    if (!frame_) return;
    frame_->PaneToestanden() = kopie_;
    if (frame_->GetWerkModus() == 24) frame_->HerstelInvoerPanes();
}

// ---- popups filled when they open ----

namespace {

uint32_t Id(const QAction* a) { return a ? a->data().toUInt() : 0; }

}  // namespace

bool CMainFrame::OnShowPopupMenu(QMenu* menu)
{
    if (!menu) return true;
    CVrMainFrame::OnShowPopupMenu(menu);
    const QList<QAction*> items = menu->actions();
    const uint32_t eerste = items.empty() ? 0 : Id(items.front());
    // Undo and redo: one item per step, the most recent first; step n is item 15001 + n (15051 + n).
    for (uint32_t basis : {15000u, 15050u}) {
        if (eerste < basis || eerste > basis + 26) continue;
        for (QAction* a : items) menu->removeAction(a);
        const UndoLijst& l = basis == 15000 ? GetUndoLijst() : GetRedoLijst();
        const int n = std::min(UndoLijst_AantalStappen(l), 26);
        if (n == 0) {
            QAction* a = Action(basis);
            QString t = menu->title();
            a->setText(t.remove(QLatin1Char('&')));
            menu->addAction(a);
        }
        for (int k = n - 1; k >= 0; --k) {
            QAction* a = Action(basis + 1 + static_cast<uint32_t>(k));
            a->setText(QString::fromStdString(UndoLijst_StapTekst(l, k)).replace(QLatin1Char('&'), QStringLiteral("&&")));
            menu->addAction(a);
        }
    }
    // Load combinations: "%d: %s" per combination, item 450 + index.
    // (the popup is marked, since it keeps no item when there is no combination).
    if (eerste >= 450 && eerste <= 529) menu->setProperty("lmtCombinaties", true);
    if (menu->property("lmtCombinaties").toBool()) {
        for (QAction* a : items) menu->removeAction(a);
        const int n = std::min(Aantal(g_Model.g_pCombinaties), 80);
        for (int i = 0; i < n; ++i) {
            QAction* a = Action(450 + static_cast<uint32_t>(i));
            const std::string naam = KpTekst(g_Model.g_pCombinaties->At<LoadCombination>(i)->Description);
            a->setText(QString("%1: %2").arg(i + 1).arg(QString::fromStdString(naam).replace(QLatin1Char('&'), QStringLiteral("&&"))));
            menu->addAction(a);
        }
    }
    // Envelopes: from position 2 one item per envelope type the norm offers, item 4422 + type.
    if (eerste == 4421) {
        QAction* voor = nullptr;
        for (int i = 2; i < items.size(); ++i) {
            const uint32_t id = Id(items[i]);
            if (id >= 4423 && id <= 4432)
                menu->removeAction(items[i]);
            else if (!voor && !items[i]->isSeparator() && !items[i]->menu())
                voor = items[i];
        }
        const int n = kpdgr::OmhTypesBepalen();
        for (int i = 0; i < n; ++i) {
            const int type = kpdgr::OmhTypeOpIndex(i, 0);
            if (type < 1 || type > 10) continue;
            QAction* a = Action(4422 + static_cast<uint32_t>(type));
            a->setText(QString::fromStdString(kpdgr::OmhTypeTekst(type).substr(0, 79)));
            menu->insertAction(voor, a);
        }
    }
    // The Input menu's placeholder of the steel menu becomes the popup of menu 21141.
    InsertSubMenu(menu, true, 21141, 21141);
    // Save and exit: with the option w the texts of the word-processor link and no "Save as".
    const bool optieW = g_pApplicationInfo && g_pApplicationInfo->GetOptieW();
    for (QAction* a : menu->actions()) {
        const uint32_t id = Id(a);
        if (id == 57604 && optieW) menu->removeAction(a);
        if (id != 57603 && id != 57665) continue;
        const int regel = optieW ? (id == 57603 ? 0 : 3) : (id == 57603 ? 1 : 2);
        const std::string t = GetResTekst(nullptr, "TXT_WORDADDIN_KOPPELING", regel);
        if (!t.empty() && t != std::to_string(regel)) a->setText(QString::fromStdString(t));
    }
    // Items this popup filled or inserted (envelope types, the theme menu) that have no handler: greyed with
    // their reason, shown while the mouse is on them as for the menu bar's own items.
    const LmtCommandoToestand toestand = Toestand();
    std::vector<QMenu*> gevuld{menu};
    for (std::size_t m = 0; m < gevuld.size(); ++m)
        for (QAction* a : gevuld[m]->actions()) {
            if (a->menu()) {
                gevuld.push_back(a->menu());
                continue;
            }
            const uint32_t id = Id(a);
            if (id == 0 || a->isSeparator() || HasHandler(id) || a->property("vrReden").isValid()) continue;
            const std::string eigen = CommandoUitReden(toestand, id);
            const QString reden = QString::fromStdString(eigen.empty() ? CommandoNietBeschikbaarReden(id) : eigen);
            a->setStatusTip(reden);
            a->setProperty("vrReden", reden);
        }
    for (QAction* a : menu->actions())
        if (QMenu* sub = a->menu(); sub && !sub->property("lmtRedenHover").toBool()) {
            sub->setProperty("lmtRedenHover", true);
            connect(sub, &QMenu::hovered, this, [this](QAction* item) {
                if (item && !item->isEnabled() && item->property("vrReden").isValid())
                    SetStatusText(item->property("vrReden").toString().toStdString());
            });
        }
    UpdateCommandUI();
    return true;
}

void SelecteerAanwijsGereedschap(bool uitvoeren)
{
    CLmtApp* app = CLmtApp::Get();
    CVrMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (frame && frame->GetToolbox()) frame->GetToolbox()->SelectTool(21200, uitvoeren);
}

bool StaalToets_AlleCombinatiesUitvoeren(QWidget* venster)
{
    auto* frame = dynamic_cast<CMainFrame*>(venster);
    if (!frame)
        if (CLmtApp* app = CLmtApp::Get()) frame = dynamic_cast<CMainFrame*>(app->GetMainFrame());
    return frame && frame->NormToets();
}
