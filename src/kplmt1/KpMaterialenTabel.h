// The materials table without windows: the 14 columns of a row, which cells are editable, the cell edits with their refusals, filling from the library, insert and delete with the renumbering of the sections, and the context menu.
//
// Rows are the records of the model's material table (material n is row n - 1). Every edit records its
// undo entries in the project's undo store (materials kind 4, sections kind 3) and closes the step.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "KpMateriaalLijst.h"
#include "KpModel.h"

enum : int {
    kMatKolSoort = 0,
    kMatKolOmschrijving = 1,
    kMatKolEmodulus = 2,
    kMatKolSG = 3,
    kMatKolPoisson = 4,
    kMatKolUitzetting = 5,
    kMatKolKruip = 6,
    kMatKolToeslag = 7,
    kMatKolRho = 8,
    kMatKolCement = 9,
    kMatKolFabricage = 10,
    kMatKolKlimaat = 11,
    kMatKolSteen = 12,
    kMatKolMetselwerk = 13,
    kMatKolommen = 14,
};
inline constexpr int kMaterialenCapaciteit = 100;
// Results of an edit, as the table layer takes them.
inline constexpr int kMatGeaccepteerd = 0;
inline constexpr int kMatGeweigerd = 3;

// One column: title, width in characters, list column, format and limits of a number column.
struct KpMatKolom {
    const char* titel;
    int breedte;
    bool lijst;
    const char* formaat;  // null for text and list columns
    double minimum, maximum;
    double factor;        // shown value = field x factor
};
const std::array<KpMatKolom, kMatKolommen>& MaterialenTabel_Kolommen();

// The kind name (line `soort` of "PMP_MATERIAALSOORT_NAMEN").
std::string MateriaalSoortNaam(int soort);
// The items of the list columns: (code, text).
std::vector<std::pair<int, std::string>> MaterialenTabel_LijstItems(int kolom);

// The texts of the 14 cells of a row (C-locale numbers); a row of kind 17 shows only kind and description.
std::array<std::string, kMatKolommen> MaterialenTabel_RijTeksten(const Materiaal& m);
// Which cells of row `rij` are editable (the row beyond the last one is a new row of kind 0).
std::array<bool, kMatKolommen> MaterialenTabel_CelStatus(int rij);

// A cell edit of row `rij` (at most the number of rows: that one is a new row). Text and number columns
// take `tekst`; list columns take `code`. kMatGeaccepteerd or kMatGeweigerd (the model unchanged).
int MaterialenTabel_WijzigCel(int rij, int kolom, const std::string& tekst, int code = 0);

// Whether a section uses material `nummer` (from 1): the first such section (0-based) or -1.
int MaterialenTabel_IsInGebruik(int nummer);
int Materiaal_InGebruik(const KpModel& m, int nummer);
// Deletes material `rij` of model m without undo entries (the caller registered a snapshot): false while a
// section uses it; the material numbers of the sections above it move down by one.
bool Materiaal_VerwijderZonderUndo(KpModel& m, int rij);
// Whether the sections that use material `nummer` accept kind `soort`; on refusal the section (0-based).
bool MaterialenTabel_SoortPast(int nummer, int16_t soort, int* doorsnede);
// The material kinds a section may have (bit k for kind k; kind 0 always).
uint32_t DoorsnedeToegestaneSoorten(const KpDoorsnede& d);

// The row callback's parts (the table layer moves the records itself):
// before inserting a row at `rij`: refused at the capacity; sections renumbered (n >= rij + 1 -> n + 1).
bool MaterialenTabel_VoorInvoegen(int rij);
// before deleting row `rij`: "MATGEG_VERW_ERR" when material rij + 1 is used; else n > rij + 1 -> n - 1.
bool MaterialenTabel_VoorVerwijderen(int rij);
// Insert and delete as one undo step (for callers without a table window).
bool MaterialenTabel_VoegIn(int rij);
bool MaterialenTabel_Verwijder(int rij);

// Fills row `rij` from a library material (growing the rows when needed).
void MaterialenTabel_VulUitBibliotheek(int rij, const KPPRF_MatSoortRecord& rec);
// The library list of a kind for the current norm (at most 100).
std::vector<KPPRF_MatSoortRecord> MaterialenTabel_BibliotheekLijst(int16_t soort);
// The context menu of column 1 of row `rij`: (command, text); 0 is a separator.
std::vector<std::pair<int, std::string>> MaterialenTabel_MenuItems(int rij);
// A command of that menu: 11000 + index of the library list, 12000 + timber grade id. True when handled.
bool MaterialenTabel_MenuCommando(int rij, int commando);

// The cement classes of the section's materials into its reinforced-section data: the main material's class
// (main material number at least 1), and, with a top layer thicker than 0.001 m, the top-layer material's
// (number 0 or below taken as 1). True when a value changed.
bool Doorsnede_KopieerCement(const KpDoorsnede& d, KpWapDoorsnede& w);
// The cement class of material row + 1 into the reinforced-section data of every section that uses it as main
// or top-layer material (each changed record recorded in the open undo step). The number of records changed.
int Materiaal_KopieerCementNaarDoorsneden(int rij);
// The first value (yield strength) of the steel data of every section whose main material is index + 1.
// The number of records changed (each recorded in the open undo step).
int StaalGeg_ZetWaardeVoorProfielNr(int index, float waarde);
// The highest load-combination type among 2, 3 and 8 that the displacement limits of the check data of a
// material kind (1 steel, 3 timber) need; 0 when none.
int DoorbKeuzeNaarCombType(int keuze);
int DoorbCombTypeMax(int soort);
// Row rij gets the grade name as its description; a timber grade the library knows fills the record from the
// library (short-term values, the project's timber norm). True when the library knew it.
bool MaterialenTabel_VulHoutRij(int rij, const std::string& naam);

// Byte offsets of the cement classes in the reinforced-section record.
inline constexpr int kWapCementElement = 108;
inline constexpr int kWapCementDruklaag = 112;

// The items "%d:%s" (number, description) of a material list of another table.
std::vector<std::string> MateriaalKeuzelijstItems();
// The section numbers that hold material numbers (main, top layer, plates, second material), for tests.
std::vector<int> DoorsnedeMateriaalNummers(const KpDoorsnede& d);
