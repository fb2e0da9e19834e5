// The steel data of a project and the services around them: the steel lists in the project data, the general
// record and the initial data, material kinds, the per-cross-section records, the per-element list resets,
// the integrated-beam records, the mode values of the steel check, and the hooks through which the user
// interface takes part (dialogs, table refresh, abort poll, posted commands).
//
// Where the data live: KpModel::proj holds every steel record as its stored image (StaalRecords.h); the lists
// of the check-data header (flexural and lateral-torsional buckling, displacement limits, steel elements) and
// the further per-element lists hold one record per steel element after every initialisation, record i
// belonging to element i and carrying SteelElementID i + 1.
//
// The analysis model: the operations that work on the analysis bars take it through the context; without one
// they answer from the model itself (a beam's sectors in place of its bars), which is what the project
// loader has.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KpBelasting.h"
#include "KpModel.h"
#include "StaalRecords.h"

namespace kprek {
struct RekenModel;
}

// Material kinds of the check families.
inline constexpr int kStaalSoort = 1;
inline constexpr int kBetonSoort = 2;
inline constexpr int kHoutSoort = 3;

// Re-initialisation flags (the steel status word of the general data, Status[3]).
inline constexpr int kVlagMaterialen = 1;     // materials changed: the per-cross-section records again
inline constexpr int kVlagGeometrie = 2;      // cross-sections or geometry changed: the elements again
inline constexpr int kVlagIndeling = 4;       // the element layout and every per-element list again
inline constexpr int kVlagAlles = 0xFFFF;

// What the steel operations work on: the project, the analysis model of its last conversion (null: answers
// from the model), the check family and the owner window of messages.
struct StaalContext {
    KpModel& m;
    kprek::RekenModel* rek = nullptr;
    int soort = kStaalSoort;
    void* venster = nullptr;
};

// ---- The lists --------------------------------------------------------------------------------------------

// The check-data header of a material kind: its four per-element lists (null for a kind without them).
struct ToetsGegevens {
    std::vector<KpBytes>* knik = nullptr;
    std::vector<KpBytes>* kip = nullptr;
    std::vector<KpBytes>* doorb = nullptr;
    std::vector<KpBytes>* velden = nullptr;
};
// Kind 1 the steel lists, kind 3 the timber lists; any other kind none.
ToetsGegevens Toets_GetGegevens(KpModel& m, int soort);
ToetsGegevens Toets_GetGegevens(int soort);  // of the open project

// The steel data block when the project's calculation type has the steel (2) or the connections (4) bit, or
// when `altijd` is non-zero; null otherwise. Every caller refuses with a message when it gets null.
KpProjectData* GetStaalAlgGeg(KpModel& m, int altijd);
KpProjectData* GetStaalAlgGeg(int altijd);  // of the open project

// The general record and the initial data of a project.
StaalAlgGegRec StaalAlgGeg_Lees(const KpProjectData& p);
void StaalAlgGeg_Schrijf(KpProjectData& p, const StaalAlgGegRec& r);
StlInitGeg StlInitGeg_Uit(const KpProjectData& p);
void StlInitGeg_Naar(KpProjectData& p, const StlInitGeg& r);

// A list record as a typed record (reset values for what its stored length does not cover).
template <class R> R StaalLijstRecord(const std::vector<KpBytes>& lijst, std::size_t i) {
    return i < lijst.size() ? StaalLees<R>(lijst[i]) : R{};
}

// ---- Records and their reset values -------------------------------------------------------------------------

// The general record's defaults: variant 2 gives CLimitationForSupports 1 and the factor 1.1.
StaalAlgGegRec InitStaalGegevens(int variant);
// The reset values of a new or loaded project: FrameType 2, no sway load case, the three limitations 0, factor
// 1.0, one floor, industrial, 300, 0 and the library flag 1; the other four fields keep their values.
void StaalAlgGeg_Herstel(StaalAlgGegRec& r);
// A flexural buckling record reset: all zero, both length choices 1 (automatic).
void StaalVeld_Init(KnikGeg& r);
// A displacement-limit record reset: element type -1, everything else 0, both combination choices 3.
void DoorbEis_Init(DoorbEis& r);
// A support set reset for element i: fork supports at both ends, SteelElementID i + 1.
StaalOplegSet OplegSet_Standaard(int i);
// A torsional buckling set zeroed.
void TorsieSet_Reset(StaalTorsieSet& r);

// Room for the lists: s per-cross-section records when s > 0, n records in each per-element list. 1, or 0
// after the out-of-memory message when the room cannot be had.
int StaalGeg_MaakLijsten(KpProjectData& p, int s, int n);
// Every steel list emptied (the storage kept).
void StaalGeg_MaakLeeg(KpProjectData& p);
// The common step after every initialisation: identifiers renumbered, then the steel input pages refresh.
void StaalGeg_NaInit(KpModel& m);

// The settings section "StlInitGeg": the six keys with the fields' current values as defaults, and written
// back ("%.3f" for the two lengths).
void StlInitGeg_Lees(StlInitGeg& r);
void StlInitGeg_Schrijf(const StlInitGeg& r);
// The steel data of a new project (and of a project before its file is read): the general record reset,
// the initial data from the settings, not confirmed; the re-initialisation flags ask for a complete initialisation.
void StaalGeg_NieuwProject(KpModel& m);

// ---- Material kinds --------------------------------------------------------------------------------------

// 1 for "staal", "steel", "stahl", "acier", "s235", "s275", "s355" (ignoring case), 2 for "beton", "concrete";
// else the kind of the name in the profile library's material list, 0 when it is not there.
int16_t BepMateriaalSoortUitNaam(const std::string& naam);
int16_t Materiaal_GetSoort(const KpModel& m, int i);
int16_t Materiaal_BepSoortUitNaam(const KpModel& m, int i);
// Material kind of cross-section s: its material's kind (or the kind of its name), else by the shape code.
int16_t BepMateriaalSoortBalk(const KpModel& m, int s);

// ---- Per-cross-section records --------------------------------------------------------------------------

// fy from the section's material (its library yield strength for a steel material, 235 when the library does
// not know it; a material of kind 0 whose name says steel is marked steel), buffer index -1, one entry,
// material index m - 1.
void StaalDoorsnedeGeg_Init(KpModel& model, StaalDoorsnedeGeg& r, int m);
// The same with the production values of the section's profile, class choice 1 and the steel flag (fy > 0.1).
void StaalDoorsnedeGeg_InitProfiel(KpModel& model, StaalDoorsnedeGeg& r, int m, int s);
// The record of cross-section s as the initialisation fills it: fy the material's quality, class choice 1,
// production from the profile library, the steel flag for a steel section with a yield strength.
void StaalProfiel_Init(KpModel& model, StaalDoorsnedeGeg& r, int s);
// Refills every per-cross-section record when their count differs from the sections or flag bit 1 is set.
void StaalProfielen_Bijwerken(StaalContext& c);
// Production values of record s refreshed after its profile changed; every flexural buckling record of an
// element with a bar of that section gets the buckling-length code `code`.
void StaalProfiel_Gewijzigd(StaalContext& c, int s, const std::string& nieuweNaam, int code);

// ---- Per-element lists kept in step with the element list ---------------------------------------------------

void StaalGeg_HerinitKrachtSets(StaalContext& c);
void StaalGeg_HerinitOplegSets(StaalContext& c);
void StaalGeg_HerinitGeintegreerd(StaalContext& c);
void StaalGeg_BijwerkenGeintegreerd(StaalContext& c);
// The integrated-beam record of element i from the cross-section of its first analysis bar.
void GeintegreerdeBalk_Init(StaalContext& c, int i);

// ---- Mode values and codes -----------------------------------------------------------------------------------

bool StaalToets_GetAltModus();         // always false: no fire verification
int Brand_GetBerekeningsSoort();       // always 0
bool Brand_IsBrandError(int code);     // 1001, 1002, 1004

// ---- Hooks of the user interface ----------------------------------------------------------------------------

// Each hook is optional; without it the headless answer stands (noted with each).
struct StaalHaken {
    // The initial-data dialog: edits the record, returns 1 for OK. Headless: OK with the values of the
    // settings section "StlInitGeg".
    std::function<int(void* venster, StlInitGeg& geg)> initDialoog;
    // The steel input pages reload their rows (after every initialisation).
    std::function<void()> tabellenVerversen;
    // A command posted to the main frame (20690: the re-initialisation review).
    std::function<void(int commando)> postCommando;
    // The abort window of a long initialisation: started with its caption and text, polled, ended.
    std::function<void(const std::string& titel, const std::string& tekst)> afbreekStart;
    std::function<bool()> afgebroken;
    std::function<void()> afbreekEinde;
    // The input tables switched off (false) and on again (true) around an initialisation.
    std::function<void(bool aan)> invoerTabellen;
    // The graphic windows redraw.
    std::function<void()> herteken;
    // True while the application serves a shell request.
    std::function<bool()> shellVerzoekBezig;
};
StaalHaken& StaalGegHaken();

// The lines `van` and further of a numbered or named text table joined with `scheiding`, the printf
// conversions filled by KpFormatteer; empty when the table is missing.
std::string StaalTabelTekst(int tabel, int van, const char* scheiding, std::initializer_list<KpMeldingArg> args = {});
std::string StaalTabelTekst(const char* tabel, int van, const char* scheiding,
                            std::initializer_list<KpMeldingArg> args = {});
// A message box from a numbered or named text table: line 0 the caption, the further lines the text. Returns
// the answer.
int StaalMelding(void* venster, int tabel, unsigned type, std::initializer_list<KpMeldingArg> args = {});
int StaalMelding(void* venster, const char* tabel, unsigned type, std::initializer_list<KpMeldingArg> args = {});
