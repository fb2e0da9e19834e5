#include "KpMateriaalLijst.h"
#include "CLmtApp.h"
#include "LmtTeksten.h"
#include "LmtVensterReplay.h"
#include "VrTestSwitches.h"
#include "kplib_selftest.h"
#include "kplib_folders.h"
#include "kpprf.h"
#include "kpio_file.h"
#include "LmtRekenVoortgang.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CLmtView.h"
#include "GrafTekenHulp.h"
#include "GrafVensters.h"
#include "CMainFrame.h"
#include "LmtInvoerTabellen.h"
#include "LmtRapportCommando.h"
#include "KpRapportJob.h"
#include "CVrProjectFile.h"
#include "CVrApplicationInfo.h"
#include "KpBalkVelden.h"
#include "KpBelastingData.h"
#include "KpUndoDiensten.h"
#include "KpDocument.h"
#include "KpIfc.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "StaalDiensten.h"
#include "KpProjectBestand.h"
#include "KpProjectHaken.h"
#include "KpRecords.h"
#include "KpXmlProject.h"
#include "KpXmlResultaten.h"
#include "KpRapportStaal.h"
#include "KpRekDriver.h"
#include "KpRekInvoer.h"
#include "VrResMessage.h"
#include "LmtInstellingen.h"
#include "LmtIpc.h"
#include "LmtTekenLagen.h"
#include "LmtXmlImportDialoog.h"
#include "Tekening.h"
#include "VrFpGuard.h"
#include "VrSmallQueries.h"
#include "VrStdDlg.h"
#include "VrTabelUi.h"
#include "VrToolbarRegistry.h"
#include "VrTrace.h"
#include "kplib_folders.h"
#include "kplib_locks.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"
#include "kplib_taal.h"
#include "kplib_texts.h"

namespace {

CLmtApp* g_theApp = nullptr;

// Release 6.80.2: major + minor/100 + build/10000 in single precision.
float ReleaseNummer()
{
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    return major + minor / 100.0f + build / 10000.0f;
}

bool HeeftArgument(const std::vector<std::string>& args, const char* item)
{
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string a = args[i];
        for (char& c : a)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (a == item) return true;
    }
    return false;
}

// The project named on the command line: the last argument that is an existing project file.
std::string ProjectArgument(const std::vector<std::string>& args)
{
    for (std::size_t i = args.size(); i-- > 1;) {
        std::error_code ec;
        std::filesystem::path p(args[i]);
        if (args[i].empty() || !std::filesystem::is_regular_file(p, ec)) continue;
        std::string ext = p.extension().string();
        for (char& c : ext)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (ext == ".lmw" || ext == ".xml") return std::filesystem::absolute(p, ec).lexically_normal().string();
    }
    return {};
}

}  // namespace

// ---- document ----------------------------------------------------------------------------

bool CLmtDoc::OnNewDocument()
{
    if (!CVrDocument::OnNewDocument()) return false;
    ZetGewijzigd(0);
    return true;
}

bool CLmtDoc::OnOpenDocument(const std::string& path)
{
    ClearMessages();
    std::string fout;
    if (!KpDocOpenen(path, &fout)) {
        if (!fout.empty()) ReportSaveLoadException(path, fout, false);
        // The open project stays as it was: changed when its changes were not saved (the save question
        // answered "No" clears only the document's flag).
        m_bModified = IsProjectGewijzigd();
        return false;
    }
    m_bModified = false;
    ZetGewijzigd(0);
    if (CVrWinApp* app = AfxGetApp())
        if (CVrMainFrame* f = app->GetMainFrame()) {
            f->SetProjectFileName(path);
            f->UpdateStatusTexts(this);
            if (auto* m = dynamic_cast<CMainFrame*>(f)) {
                m->NaProjectGeladen();
                if (IsModelVerversingAangevraagd()) m->VerversingNaLaden();
                HertekenGrafischeVensters();
            }
        }
    return true;
}

bool CLmtDoc::SaveModified()
{
    VrTabelEndEdit();
    return CVrDocument::SaveModified();
}

bool CLmtDoc::SaveToFile(const char*, const std::string& fileName)
{
    if (!KpDocOpslaan(fileName)) return false;
    m_bModified = false;
    ZetGewijzigd(0);
    return true;
}

std::string CLmtDoc::GetProjectText() { return KpDocProjectTitel(); }
std::string CLmtDoc::GetPartText() { return KpDocOnderdeel(); }
std::string CLmtDoc::GetNormCode() { return std::to_string(KpDocNorm()); }

// ---- CRekApp ---------------------------------------------------------------------------------

CRekApp::CRekApp(const LmtIdentiteit& id) : id_(id)
{
    SetAppID(id_.applicatieId);
}

CRekApp::~CRekApp() = default;

CMainFrame* CRekApp::Frame() const { return dynamic_cast<CMainFrame*>(GetMainFrame()); }

void CRekApp::ActiveerPanesVanModus(int modus)
{
    if (CMainFrame* f = Frame()) f->ActiveerPanesVanModus(modus);
}
int CRekApp::ZetWerkModusAlsAnders(int modus) { return Frame() ? Frame()->ZetWerkModusAlsAnders(modus) : 0; }
void CRekApp::ZetWerkModus(int modus)
{
    if (CMainFrame* f = Frame()) f->ZetWerkModus(modus);
}
bool CRekApp::IsPaneZichtbaar(int paneId) { return Frame() && Frame()->IsPaneVisible(paneId); }
void CRekApp::ToonPaneVenster(int paneId, bool tonen)
{
    if (CMainFrame* f = Frame()) f->ShowPane(paneId, tonen, false);
}
void CRekApp::ActiveerPaneVenster(int paneId)
{
    if (CMainFrame* f = Frame()) f->ActivatePane(paneId);
}
CGenPane* CRekApp::GetPane(int paneId) { return Frame() ? Frame()->GetPane(paneId) : nullptr; }

bool CRekApp::RekInitInstance()
{
    // Beam coordinates and spans follow from the references when a project is read or edited.
    KpInstalleerBalkGeometrie();
    // Materials read from a project take what their file does not hold from the material library.
    KpInstalleerMateriaalBibliotheek();
    LmtOpstartStappen s;
    const std::vector<std::string>& args = Arguments();
    s.Voeg("command line", [&] {
        zelftestAuto_ = HeeftArgument(args, "/vrtestauto");
        LmtLeesShellVerbs(args, ProjectArgument(args));
        batch_ = KPLIB_GetShellVerbs() && KPLIB_GetShellVerbs()[15] != 0;
        if (zelftestAuto_) KPLIB_SetVexoTestAuto(1);
        return true;
    });
    s.Voeg("self-test switches", [&] {
        // Only a self-test run has switches to read (a start without them keeps the state it was given).
        if (!zelftestAuto_ && !HeeftArgument(args, "/vrtest")) return true;
        // The automatic self-test is a developer's run: its switches and folders count at user level 4.
        if (zelftestAuto_) KPLIB_SetVRUserLevel(4);
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        // A tests folder outside the program's package ends the start.
        return VRTEST_ParseCommandLine(static_cast<int>(argv.size()), argv.data(), "kplmt.xml", 4, "Vededode V6",
                                       KPLIB_GetVexoTestPars());
    }, kLmtExitZelftest);
    s.Voeg("start-up lock", [&] {
        // The lock only marks that the program runs; none in the automatic self-test.
        if (!zelftestAuto_) startSlot_ = LmtNeemStartSlot(id_.programmaNaam);
        return true;
    });
    s.Voeg("resource library", [&] {
        if (!LoadTaalDll(278, ReleaseNummer(), "kplmtt?.dll", id_.releaseExport, "_TaalBit@0")) {
            std::fprintf(stderr, "kplmt: the resource library kplmttn cannot be loaded; the program ends.\n");
            return false;
        }
        // The library must hold the tables the program relies on.
        const std::vector<std::string> ontbrekend = LmtOntbrekendeTaalTabellen(KPLIB_GetTxtLib());
        for (const std::string& t : ontbrekend)
            std::fprintf(stderr, "kplmt: the resource library lacks the table %s; the program ends.\n", t.c_str());
        return ontbrekend.empty();
    }, kLmtExitGeenTaalBibliotheek);
    s.Voeg("settings", [&] {
        CVrApplicationInfo& info = *g_pApplicationInfo;
        VR_SettingSetCurrentFamilie(id_.programmaNummer);
        info.SetFamilie(id_.programmaNummer);
        info.SetProgramSection(id_.productTitel);
        info.SetConfigurationSection("Korvane-konfiguratie");
        info.SetUserSettingsFile(VR_GetVrWinXmlFile());
        info.SetProgramName(id_.programmaNaam);
        info.SetVersion(id_.releaseMajor, id_.releaseMinor, id_.releaseBuild, kLmtBuildNummer, 0, "");
        if (!VR_SettingHasKey(id_.productTitel, "PakketDir", VR_GetVrWinXmlFile()))
            VR_SettingSetString(id_.productTitel, "PakketDir", kplib::ProgramDir().c_str(), VR_GetVrWinXmlFile());
        return true;
    }, kLmtExitInstellingen);
    s.Voeg("floating point", [&] {
        VrInitFpExceptions(VR_SettingGetInt("init", "fp_exceptions", 1, GetProgramXmlFile()));
        return true;
    });
    s.Voeg("interface language", [&] {
        int taal = zelftestAuto_ ? 278 : VR_SettingGetInt(id_.productTitel, "TaalUI", 278, VR_GetVrWinXmlFile());
        if (!IsTaalBeschikbaar(id_.programmaNummer, taal)) taal = 278;
        g_pApplicationInfo->SetTaalUI(taal);
        g_pApplicationInfo->SetTaalUitvoer(taal);
        return LoadTaalDll(taal, ReleaseNummer(), "kplmtt?.dll", id_.releaseExport, "_TaalBit@0");
    }, kLmtExitGeenTaalBibliotheek);
    s.Voeg("texts", [] {
        VrLoadToolTexts(KPLIB_GetTxtLib(), 8202);
        return true;
    });
    s.Voeg("settings redirect", [&] {
        if (zelftestAuto_ || batch_) {
            const std::string kopie = std::string(VR_GetAppDataDir()) + "VexoTest/" + id_.instellingen;
            std::error_code ec;
            std::filesystem::create_directories(std::filesystem::path(kopie).parent_path(), ec);
            ReSetProgramXmlFileLocation(kopie.c_str());
        }
        VrTrace("GetProgramXmlFile () %s\n", GetProgramXmlFile());
        return true;
    });
    s.Voeg("program settings", [&] {
        LaadProgrammaInstellingen(zelftestAuto_, zelftestAuto_ || batch_);
        // Values of the wrong type or out of range were read as their defaults: say which.
        if (!InstellingenProblemen().empty()) {
            std::string lijst;
            for (const std::string& p : InstellingenProblemen()) lijst += p + "\n";
            VrResMessageBox(nullptr, nullptr, "INSTEL_ONGELDIG", MB_OK | MB_ICONEXCLAMATION,
                            VR_SettingResolveFile(GetProgramXmlFile()).c_str(), lijst.c_str());
        }
        ZetStandaardFonts();
        MaakTekenPennen(GetUitvoerInstellingen().PenDikte, GetUitvoerInstellingen().Kleur != 0);
        LeesAnalyseInstellingen(g_Model);
        KpZetAlgGegInstellingen(&LmtLeesProjectStandaarden);
        return true;
    });
    s.Voeg("undo store and tables", [] {
        LmtInstalleerDiensten();
        return true;
    });
    const bool ok = s.Voer();
    log_.insert(log_.end(), s.log().begin(), s.log().end());
    if (!ok) m_startFailure = s.exitCode();
    return ok;
}

void LmtInstalleerDiensten()
{
    // The undo store behind the loads, the dialogs, the drop-downs and the input tables.
    KpUndoDienstenInstalleren();
    VrSetUndoLijsten(&KpUndoLijstDienstVan(0), &KpUndoLijstDienstVan(1));
    // The table layer: its texts and the mouse hook that keeps a refused cell edited.
    VrTabelInit(KPLIB_GetTxtLib());
    VrTabelInstallMouseHook();
    // The shared queries and the combination types read the model's loads.
    VrSmallQueryServices q;
    q.getBerType = [] { return static_cast<int>(g_Model.g_AlgGeg.CalculationType); };
    q.getAnalyseProgrammaSoort = [] { return 3; };
    // The combination types a run meets are marked (the self-test's summary of combination types reads them).
    q.markeerTypeGebruikt = [](int type) { Combinaties_MarkeerTypeGebruikt(type); };
    KpBelastingDienstenInstalleren(q);
    VrSetSmallQueryServices(q);
    LmtRapportDienstenInstalleren();
    // The abort and progress window of every analysis.
    LmtRekenVoortgangInstalleren();
    // The steel records of the project files, the steel data of a new project, the check of filled tubes.
    StaalDienstenInstalleren();
    // The IFC link: the save synchronisation of a plain save and the check after opening a linked project.
    IfcInstalleer([](std::function<void()> controle) { QTimer::singleShot(0, qApp, std::move(controle)); });
    // The import method of an XML file read into the program from File > Importeren (dialog 12106).
    LmtXmlImportVraagInstalleren(true);
}

void LmtVerwijderDiensten()
{
    LmtXmlImportVraagInstalleren(false);
    KpZetNaOpslaan(nullptr);
    KpZetNaOpenen(nullptr);
    StaalDienstenVerwijderen();
    kprekdrv::KpRekZetVoortgangUi(nullptr);
    KpZetNaUndo(nullptr);
    VrSetUndoLijsten(nullptr, nullptr);
    KpUndoDienstenVerwijderen();
    VrTabelSetInputRedraw(nullptr);
    VrTabelExit();
}

bool CRekApp::OpenProgramDatabases()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path map = VR_NativePath(VR_GetBibliotheekDirProfiel());
    const fs::path bron = fs::path(kplib::ProgramDir()).parent_path().parent_path() / "share" / "kplmt" / "profielen" /
                          KPPRF_DatabaseBestand;
    if (!fs::exists(map / KPPRF_DatabaseBestand, ec) && fs::exists(bron, ec)) {
        fs::create_directories(map, ec);
        fs::copy_file(bron, map / KPPRF_DatabaseBestand, fs::copy_options::skip_existing, ec);
    }
    return OpenProfileDatabase();
}

bool CRekApp::OnFrameCreated(CVrMainFrame* frame)
{
    shellVerb_ = true;
    LmtShellDiensten d;
    d.schrijfModelXml = [](const std::string& pad) {
        std::vector<VrArchiveMelding> meldingen;
        return LaadProjectXml(pad, &meldingen, true);
    };
    d.openProject = [this](const std::string& pad) {
        CVrDocument* doc = GetCurrentDocument();
        return doc && ReopenDocumentFile(pad) != nullptr;
    };
    d.berekeningsType = [] { return static_cast<int>(g_Model.g_AlgGeg.CalculationType); };
    d.schrijfRapport = [this, frame](int rol, const std::string& pad) {
        const int soort = rol == VRPF_RTF ? kRapportRtf : rol == VRPF_CSV ? kRapportCsv : kRapportTekst;
        // A run without the user shows no progress window.
        const bool onbewaakt = batch_ || zelftestAuto_ || KPLIB_GetVexoTestAuto();
        return RapportNaarBestand(frame, soort, pad, !onbewaakt);
    };
    d.schrijfMechanicaXml = [](const std::string& pad) -> std::string {
        // The analysis numbers nodes into the model it converts: it runs on a copy.
        KpModel kopie;
        if (!KpModel_Kopieer(kopie, g_Model)) return "te weinig geheugen";
        std::vector<std::string> fouten, waarschuwingen;
        if (!kprekdrv::KpInvoerKontroleStil(kopie, fouten, waarschuwingen))
            return "de invoercontrole vond fouten" + (fouten.empty() ? std::string() : " (" + fouten.front() + ")");
        const kprekdrv::KpAnalyse a = kprekdrv::KpAnaliseerProject(kopie);
        if (a.code != 0)
            return "de berekening is mislukt" + (a.meldingen.empty() ? std::string() : " (" + a.meldingen.front() + ")");
        std::string fout;
        return XmlResultatenExporteren(pad, kopie, a, KpXmlExportSelectie{}, &fout) ? std::string()
                                                                                  : (fout.empty() ? "schrijffout" : fout);
    };
    d.schrijfStaalXml = [](const std::string& pad) { return KpStaalXmlSchrijven(g_Model, pad); };
    d.schrijfBetonXml = [](const std::string& pad) -> std::string {
        // the concrete results alone: the remarks of the input check and the results of the designed beams
        KpXmlExportSelectie s;
        s.mechanica = false;
        s.wapening = true;
        std::string fout;
        return XmlExportBestandSchrijven(pad, g_Model, nullptr, s, &fout) ? std::string()
                                                                          : (fout.empty() ? "schrijffout" : fout);
    };
    d.drukRapport = [this, frame] {
        const bool onbewaakt = batch_ || zelftestAuto_ || KPLIB_GetVexoTestAuto();
        return RapportNaarPrinter(frame, !onbewaakt);
    };
    d.schrijfTekeningen = [](const std::string& wapeningPad) {
        // The pile plan and the beam plan beside the reinforcement drawing's file (the project's name).
        const std::filesystem::path p(wapeningPad);
        TekenBestanden data;
        data.programmaMap = kplib::ProgramDir();
        data.userMap = VR_GetUserDir("");
        std::vector<LmtShellDiensten::Tekening> uit;
        for (const TekeningBestand& t :
             SchrijfProjectTekeningen(g_Model, p.parent_path().string(), p.stem().string(), wapeningPad, data))
            uit.push_back({t.pad, t.fout, t.kanGemaakt});
        return uit;
    };
    d.meld = [frame](const std::string& tekst) {
        std::fprintf(stderr, "kplmt: %s\n", tekst.c_str());
        KPLIB_VrTest_AddTekstMelding(tekst.c_str());
        VrMessageBox(frame, tekst.c_str(), "Vededode", MB_OK | MB_ICONEXCLAMATION);
    };
    CVrDocument* doc = GetCurrentDocument();
    shellUitslag_ = LmtVerwerkShellVerbs(doc && !doc->GetPathName().empty(), d);
    for (const std::string& f : shellUitslag_.gemaakt) std::fprintf(stdout, "kplmt: %s written\n", f.c_str());
    shellVerb_ = false;
    return true;
}

int CRekApp::RekExitInstance()
{
    LmtVerwijderDiensten();
    IfcDll_SluitDatabase(nullptr);
    VerwijderTekenPennen();
    if (initKlaar_) {
        BewaarProgrammaInstellingen(false);
        BewaarAnalyseInstellingen(g_Model, true);
        VR_SettingEndXML(GetProgramXmlFile(), 1);
        VR_SettingEndXML(VR_GetVrWinXmlFile(), 1);
    }
    startSlot_.reset();
    return CVrWinApp::ExitInstance();
}

// ---- CLmtApp -----------------------------------------------------------------------------------

CLmtApp::CLmtApp() : CRekApp(GetLmtIdentiteit()), programmaMap_(kplib::ProgramDir())
{
    g_theApp = this;
    std::error_code ec;
    startMap_ = std::filesystem::current_path(ec).string();
}

int CLmtApp::ParseCommandLine(CVrCommandLineInfo& cmdInfo)
{
    const int n = CVrWinApp::ParseCommandLine(cmdInfo);
    const std::vector<std::string>& args = Arguments();
    auto bestand = [](const std::string& p) {
        std::error_code ec;
        return !p.empty() && std::filesystem::is_regular_file(p, ec);
    };
    if (!cmdInfo.m_strFileName.empty() && cmdInfo.m_strFileName[0] != '/' && !startMap_.empty()) {
        const std::string absoluut = startMap_ + "/" + cmdInfo.m_strFileName;
        if (bestand(absoluut)) cmdInfo.m_strFileName = absoluut;
    }
    if (cmdInfo.m_strFileName.empty() || !bestand(cmdInfo.m_strFileName)) {
        for (std::size_t i = args.size(); i-- > 1;)
            if (args[i].size() > 1 && args[i][0] == '/' && bestand(args[i])) {
                cmdInfo.m_strFileName = args[i];
                cmdInfo.m_nShellCommand = CVrCommandLineInfo::FileOpen;
                break;
            }
    }
    return n;
}

CLmtApp::~CLmtApp()
{
    if (g_theApp == this) {
        g_theApp = nullptr;
        KpZetAlgGegInstellingen(nullptr);
    }
}

CLmtApp* CLmtApp::Get() { return g_theApp; }

bool CLmtApp::InitInstance()
{
    if (!RekInitInstance()) return false;
    LmtOpstartStappen s;
    s.Voeg("framework", [&] {
        return InitFramework(static_cast<uint32_t>(id_.documentSjabloon), [] { return new CLmtDoc; },
                             [] { return new CMainFrame; });
    });
    s.Voeg("first mode", [&] {
        // The Open dialog offers the program's projects in both forms: the binary ".lmw" that Save proposes
        // and the XML project.
        if (g_pApplicationInfo)
            g_pApplicationInfo->SetOpenFilter("Vededode-projecten|*.lmw;*.xml|Binaire projecten|*.lmw|XML-projecten|"
                                              "*.xml|Alle bestanden|*|");
        if (CMainFrame* f = Frame()) f->ZetWerkModus(24);
        ToonView();
        return true;
    });
    s.Voeg("data files", [&] { return ControleerDataBestanden(programmaMap_); }, kLmtExitDataBestand);
    s.Voeg("file type", [&] {
        // Once per user, never for a redirected (test) home.
        if (!std::getenv("KPLMT_HOME") &&
            !VR_SettingGetInt("Settings", "BestandsTypeGeregistreerd", 0, GetProgramXmlFile())) {
            const char* xdg = std::getenv("XDG_DATA_HOME");
            const std::string basis = xdg && *xdg ? xdg : kplib::HomeDir() + ".local/share";
            if (LmtRegistreerBestandsType(basis, programmaMap_ + "/kplmt"))
                VR_SettingSetInt("Settings", "BestandsTypeGeregistreerd", 1, GetProgramXmlFile());
        }
        return true;
    });
    s.Voeg("table menu window", [&] {
        CMainFrame* f = Frame();
        if (!f) return true;
        VrTabelCreateMenuWindow(f);
        VrTabelSetInputRedraw([f] {
            if (f->View()) f->View()->update();
        });
        // After an undo or redo: its description in the status bar and the drawing anew.
        KpZetNaUndo([f](const UndoUitslag&, const std::string& omschrijving) {
            f->SetStatusText(omschrijving);
            HertekenGrafischeVensters();
        });
        return true;
    });
    s.Voeg("requests of other programs", [&] {
        if (CMainFrame* f = Frame())
            if (!zelftestAuto_ && !f->OpenIpc(LmtIpcPad())) VrTrace("kplmt: another instance serves %s\n", LmtIpcPad().c_str());
        return true;
    });
    s.Voeg("input tables", [&] {
        if (!InvoerTabellenInPanes(Frame())) VrTrace("kplmt: the input tables could not be made\n");
        return true;
    });
    const bool ok = s.Voer();
    log_.insert(log_.end(), s.log().begin(), s.log().end());
    if (!ok) {
        m_startFailure = s.exitCode();
        return false;
    }
    ZetInitInstanceKlaar();
    // The automatic self-test (not with the option /w, not in a batch run): the replay of the test set in the
    // window, then the program ends.
    if (zelftestAuto_ && !batch_ && !(g_pApplicationInfo && g_pApplicationInfo->GetOptieW())) {
        const int status = LmtStartZelftest(Frame(), [this](const std::string& pad) {
            CVrDocument* doc = GetCurrentDocument();
            if (doc) doc->SetModifiedFlag(false);
            return ReopenDocumentFile(pad) != nullptr;
        });
        if (CVrDocument* doc = GetCurrentDocument()) doc->SetModifiedFlag(false);
        if (CMainFrame* f = Frame()) f->close();
        m_startFailure = status == 9 ? kLmtExitOk : kLmtExitZelftest;
        return false;
    }
    // The outputs of the command line are made: the program ends without waiting for the user.
    if (shellUitslag_.einde) {
        if (CVrDocument* doc = GetCurrentDocument()) doc->SetModifiedFlag(false);
        QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
    }
    return true;
}

int CLmtApp::ExitInstance()
{
    VernietigInvoerTabellen();
    const int code = RekExitInstance();
    return shellUitslag_.einde && shellUitslag_.code != 0 ? shellUitslag_.code : code;
}

void CLmtApp::ToonView()
{
    if (view_) view_->show();
}

bool CLmtApp::OpenProject(const std::string& pad)
{
    CVrDocument* doc = GetCurrentDocument();
    if (!doc || !doc->SaveModified()) return false;
    // The question was asked; the open below must not ask it again. The model's own flag stays: when the file
    // cannot be opened, the document takes it back (CLmtDoc::OnOpenDocument).
    doc->SetModifiedFlag(false);
    return ReopenDocumentFile(pad) != nullptr;
}

bool CLmtApp::ToonHelp(uint32_t topic)
{
    const std::string pagina = LmtHelpPagina(programmaMap_ + "/help", topic);
    if (pagina.empty()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pagina)));
}
