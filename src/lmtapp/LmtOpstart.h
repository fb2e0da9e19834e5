// Start-up and shut-down pieces of the grillage program that need no window: the program's identity, the
// steps runner with its log and exit codes, the start-up lock, the data-file check, the analysis settings
// of section "init", the refresh coalescer, the help topics, the project walk of F3, the first-run file
// type registration and the "New" command with its way back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct KpResModule;

class KpModel;
struct AlgGeg;
namespace kplib {
class NamedLock;
}

// The seventeen identity values the application object hands to its base.
struct LmtIdentiteit {
    int documentSjabloon = 14000;
    int programmaNummer = 4;
    const char* basisNaam = "kplmt";
    const char* programmaNaam = "Korvane Vededode";
    const char* applicatieId = "Korvane.Vededode.NoVersion";
    const char* instellingenOud = "kplmt.ini";
    const char* instellingen = "kplmt.xml";
    const char* productKort = "Vededode";
    const char* productVersie = "Vededode V6";
    const char* productTitel = "Vededode voor Windows V6";
    const char* releaseExport = "_Rel_Info_KPLMTTN@4";
    int releaseMajor = 6;
    int releaseMinor = 80;
    int releaseBuild = 2;
    const char* documentKlasse = "CLmtDoc";
    const char* frameKlasse = "CMainFrame";
    const char* viewKlasse = "CLmtView";
};
const LmtIdentiteit& GetLmtIdentiteit();
constexpr int kLmtBuildNummer = 9464;

// Exit codes of a start that ends early.
enum LmtExitCode {
    kLmtExitOk = 0,
    kLmtExitStartMislukt = 1,
    kLmtExitGeenTaalBibliotheek = 2,
    kLmtExitInstellingen = 3,
    kLmtExitDataBestand = 4,
    kLmtExitZelftest = 5,
};

// Runs named steps in order; the first that fails ends the run with its exit code. Every step is logged
// ("start <n> <name>" and "start <n> <name> fails") to the trace and kept in the log.
class LmtOpstartStappen {
public:
    struct Stap {
        std::string naam;
        std::function<bool()> uitvoeren;
        int exitCode = kLmtExitStartMislukt;
    };
    void Voeg(std::string naam, std::function<bool()> f, int exitCode = kLmtExitStartMislukt);
    // True when every step succeeded; `exitCode` then 0, else the failed step's code.
    bool Voer();
    int exitCode() const { return exitCode_; }
    const std::vector<std::string>& log() const { return log_; }
    const std::string& mislukteStap() const { return misluktNaam_; }

private:
    std::vector<Stap> stappen_;
    std::vector<std::string> log_;
    int exitCode_ = kLmtExitOk;
    std::string misluktNaam_;
};

// The start-up "mutex": a lock file named after the program name, held shared for the life of the
// process (a second start finds it held and goes on). Null when no lock file could be made.
std::unique_ptr<kplib::NamedLock> LmtNeemStartSlot(const char* programmaNaam);

// Finds a data file in `map` without regard to case; empty when absent.
std::string LmtZoekDataBestand(const std::string& map, const std::string& naam);
// Checks "VRPAAL.DXF" and "VRWAP.DAT" in the program folder, in that order; the first missing gives the
// message "DATA_FILE_NOT_FOUND" with its full path and false.
bool ControleerDataBestanden(const std::string& programmaMap);

// The check of a freshly bound resource library: the text tables "ALG_KPVERSIE_RCT" and
// "ALG_KP_NORMEN_OVERZICHT_RCT", and the texts "VR_TABEL" of the input tables (our grid control keeps
// no bitmap of its own; its texts take the place of the replaced grid's bitmap 20028). Returns the
// tables `module` lacks, in that order; empty when all are there.
std::vector<std::string> LmtOntbrekendeTaalTabellen(KpResModule* module,
                                                    const std::vector<std::string>& tabellen = {
                                                        "ALG_KPVERSIE_RCT", "ALG_KP_NORMEN_OVERZICHT_RCT",
                                                        "VR_TABEL"});

// Section "init" of the program settings: "Bertype", "Norm" into the general data, "Herverd" and
// "DeelLenDrb" into the shell's copy (the concrete general data keep them once they are built).
struct LmtAnalyseInstellingen {
    int herverd = 0;
    float deelLenDrb = 0.0f;
};
LmtAnalyseInstellingen& GetAnalyseInstellingen();
void LeesAnalyseInstellingen(KpModel& m);
// The user's defaults of a new project: project number, name, engineer and principal of "UserInfo" in the
// user settings (not in the automatic self-test), the "init" settings, and "Project"/"Onderdeel" of
// "Algemeen" when the user settings file exists. Installed as the general data's settings hook.
void LmtLeesProjectStandaarden(AlgGeg& a);
// Writes the four keys only after a completed start-up; in all cases a Standard of 1 becomes 2.
void BewaarAnalyseInstellingen(KpModel& m, bool opstartKlaar);

// Command 1901: the refreshes the model posts are coalesced. Each post counts; a handled refresh does
// nothing while another is still waiting or a calculation runs, else it invalidates the results once.
class LmtVerversing {
public:
    void Post() { ++wachtend_; }
    int wachtend() const { return wachtend_; }
    // Handles one posted refresh; true when it invalidated the results.
    bool Verwerk(bool rekenBezig, const std::function<void()>& invalideer);

private:
    int wachtend_ = 0;
};

// Help topics of the dialogs: number of a key (ASCII case folded), 0 for an unknown key.
uint32_t HelpId_Zoek(const char* sleutel);
// The program's table of help topics: its 35 entries {key, topic}.
struct HelpId {
    const char* sleutel;
    uint32_t nummer;
};
inline constexpr int kAantalHelpIds = 35;
struct HelpIdTabel {
    int aantal;
    const HelpId* tabel;
};
HelpIdTabel HelpId_GetTabel();
// The HTML page of a help topic in `helpMap` ("<topic>.html"), empty when absent.
std::string LmtHelpPagina(const std::string& helpMap, uint32_t topic);

// Texts of the shell.
std::string NormaliseerAansluitCode(const std::string& code);
std::string ProjectTitel(const std::string& nummer, const std::string& naam);
bool IsBasisCombinatieType(int i);

// The walk through the project files of a folder and its subfolders (F3).
class LmtProjectWandeling {
public:
    // Builds the list of "*.lmw" files (case folded) below `map`, sorted; the position goes to the start,
    // or just after `huidig` when that project is in the list.
    void Bouw(const std::string& map, const std::string& huidig = {});
    bool gebouwd() const { return gebouwd_; }
    // The next project, or empty at the end (after the message "Er zijn geen projecten meer in huidige map").
    std::string Volgende();
    const std::vector<std::string>& lijst() const { return lijst_; }

private:
    std::vector<std::string> lijst_;
    std::size_t positie_ = 0;
    bool gebouwd_ = false;
};

// F3 of the graphic windows: the walk is built below `map` when it has not been built yet or `opnieuw`
// (Shift held), starting after the open project `huidig`; then the next project is opened through
// `open` (which asks to save a changed project). At the end of the list the message; false when nothing
// was opened.
bool VolgendProjectInMap(LmtProjectWandeling& wandeling, const std::string& map, const std::string& huidig, bool opnieuw,
                         const std::function<bool(const std::string& pad)>& open);

// The "New" command (14001, 14002) with the way back on Cancel. The steps are the program's; the order,
// and that nothing is reset when the temporary copy could not be written, are kept here.
struct LmtNieuwProjectStappen {
    std::function<bool(const std::string& pad)> bewaarTijdelijk;   // save the project into the copy
    std::function<bool()> initNieuwProject;                        // reset with the save question
    std::function<bool()> vanBibliotheek;                          // 14002: the library open dialog
    std::function<void()> laadStandaard;                           // 14001: the template project
    std::function<bool()> algemeneGegevens;                        // the general-data dialog; false on Cancel
    std::function<bool(const std::string& pad)> leesTijdelijk;     // read the copy back
    std::function<void(const std::string& pad)> zetProjectPad;     // path of the document and general data
    std::function<void(bool gewijzigd)> zetGewijzigd;
    std::function<void(const std::string& melding)> meld;
};
enum class LmtNieuwUitslag { Nieuw, Teruggezet, NietGestart, ResetMislukt };
// `tijdelijkPad` is the copy's file; `onbeheerd` (self-test, batch) skips the copy.
LmtNieuwUitslag NieuwProjectCommando(int commando, const std::string& huidigPad, bool wasGewijzigd,
                                     const std::string& tijdelijkPad, bool onbeheerd, const LmtNieuwProjectStappen& s);

// First-run registration of the ".lmw" project files with the desktop below `xdgDataHome`: a MIME type
// "application/x-vededode-project" (packages/x-vededode-project.xml) and "applications/kplmt.desktop".
bool LmtRegistreerBestandsType(const std::string& xdgDataHome, const std::string& programma);

// The interface-language table: whether program `programma` may use language `code` (278 Dutch, 279
// English, 280 German). This program (4) has a Dutch interface only; a number without a row has none.
bool IsTaalBeschikbaar(int programma, int code);
