// The steel input pages without their windows: the registry of the pages, their columns (titles, units, ranges,
// lists), the texts of a row, the cells the cursor may reach, and the store of an edited cell with its undo step,
// its change notification and its messages.
//
// Units: the cells show m, kN and kNm; the records hold mm, N and Nmm (a column's factor converts: stored =
// shown x factor). A refused cell stores nothing and says why in a message box; the grid keeps the typed text.
#pragma once

#include <string>
#include <vector>

#include "KpModel.h"

// Kinds of column.
enum StaalKolomSoort : int {
    kKolLabel = 0,    // the row label, never editable
    kKolGetal,        // a typed number
    kKolTekst,        // a typed text
    kKolLijst,        // a list of "n=text" items, stored by n
    kKolLijstPositie, // a list stored by its position + 1
    kKolLijstGetal,   // a list of proposed numbers: an item or a typed number
    kKolBereik,       // a range of analysis bars "a-b" (the element layout)
};

struct StaalKolomDef {
    std::string titel;
    int soort = kKolGetal;
    const char* formaat = "%g";  // of the shown value
    double min = 1, max = 0;     // range of the shown value; min > max: none
    double factor = 1;           // stored = shown x factor
    int lijstNr = 0;             // text table of the list (number), or
    const char* lijstNaam = nullptr;  // by name
    bool verborgen = false;
};

struct StaalPaginaDef {
    int pagina = 0, commando = 0, tabel = 0, pane = 0, kopRegel = 0, masker = 0, wijzigSoort = 4;
    const char* help = "";
    std::string titel;
    std::vector<StaalKolomDef> kolommen;
    // The rows are entries the engineer adds by typing in the first free row (below the last entry); the first
    // column is a value of its own, not a row label.
    bool vrijeLijst = false;
};

// Pages 2 to 10 and 12; null for another page. Page 9 is the element layout: one row per beam, one column per
// element of the beam (its bars), see StaalVeldIndeling.h.
const StaalPaginaDef* StaalPagina_Def(int pagina);
// The pages in the order of the registry.
const std::vector<int>& StaalPagina_Lijst();
// The page of a menu command, 0 for none.
int StaalPagina_VanCommando(int commando);

// The items of a list column ("n=text" or a bare value), empty for another column.
std::vector<std::string> StaalPagina_LijstItems(int pagina, int kolom);
// The code of a list item or typed text: the number before "=" (or the leading number); position + 1 for the
// positional lists. False when the text gives none.
bool StaalPagina_LijstCode(int pagina, int kolom, const std::string& tekst, double& code);

// Rows: cross-sections (page 2), beams (page 9), steel elements, or the entries of a free list with its first free
// row (page 12, at most 2000 entries).
int StaalPagina_AantalRijen(KpModel& m, int pagina);
// The shown texts of a row, one per column (the label first; empty cells as empty texts).
std::vector<std::string> StaalPagina_RijTeksten(KpModel& m, int pagina, int rij);
// Which columns of the row the cursor may reach.
std::vector<bool> StaalPagina_Bewerkbaar(KpModel& m, int pagina, int rij);
// A row that cannot be selected (a Deltabeam element, a cross-section that is not of steel).
bool StaalPagina_RijGesloten(KpModel& m, int pagina, int rij);

// Uitkomsten of a cell.
inline constexpr int kStaalCelOpgeslagen = 0;
inline constexpr int kStaalCelGeweigerd = 3;
// Stores the typed (or chosen) text of a cell: reads it by the column's kind and range, records the whole record
// as one undo step, stores, reports the change with the page's mask. kStaalCelGeweigerd stores nothing (the
// message was shown). `waarschuwing` is set when the value stands but the engineer was warned (the cursor
// should stay).
int StaalPagina_ZetCel(KpModel& m, int pagina, int rij, int kolom, const std::string& tekst,
                       bool* waarschuwing = nullptr, void* venster = nullptr);

// The columns of a page the grid shows (page 9: the element columns up to the larger of 20 and the most elements a
// beam has; the hidden columns of the other pages).
std::vector<bool> StaalPagina_Zichtbaar(KpModel& m, int pagina);

// The change notification of the steel input: change kind 29 (pages 3, 4, 5) or 4 with the page's mask.
void StaalPagina_MeldWijziging(int soort, int rij, int masker);
