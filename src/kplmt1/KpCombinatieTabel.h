// The load-combinations window without windows: its load-case table, its table of combinations (rows of
// terms) and its matrix pages (one per combination type: a column per combination, a row per load case).
// Cell texts come from the model; a typed cell goes through the rules of its column, with its undo entry,
// its change notification and, for bad input, the program's message (the cell is then refused: 3).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "KpModel.h"

inline constexpr int kCombCelGeaccepteerd = 0;
inline constexpr int kCombCelGeweigerd = 3;

// Pages of the window and the combination type each matrix page shows (0 for the first two pages).
inline constexpr int kCombPaginas = 10;
int CombPaginaType(int pagina);
// The tab titles ("BC_TITLES_EUROCODE").
std::vector<std::string> CombPaginaTitels();

// ------------------------------------------------------------ load-case table

inline constexpr int kBgKolType = 0, kBgKolOmschrijving = 1, kBgKolEgX = 2, kBgKolEgZ = 3, kBgKolommen = 4;
// Rows offered: the load cases and one empty row, at most 80.
int CombBelGevRijen();
std::string CombBelGevCel(int rij, int kolom);
// Editable columns: all four, only the type on the empty row.
bool CombBelGevBewerkbaar(int rij, int kolom);
// The type list of the first column ("%d:%s"; item data the load type).
std::vector<std::pair<int, std::string>> CombBelGevTypeLijst();
int CombBelGevZetCel(void* owner, int rij, int kolom, const std::string& tekst);
// Leaving the type column of a row without description gives it the text of its type.
void CombBelGevRijVerlaten(int rij);

// ------------------------------------------------------------ combinations table

inline constexpr int kCombKolOmschrijving = 0, kCombKolType = 1, kCombKolommen = 2 + 2 * 10;
// Rows offered: the combinations and one empty row, at most 999.
int CombRijen();
// Term pairs shown: the most any combination uses and one empty pair to type into (at most 10).
int CombZichtbareParen();
std::string CombCel(int rij, int kolom);
// Editable: description, type, every shown load-case column, and a factor column only when its
// load-case column holds a number.
bool CombBewerkbaar(int rij, int kolom);
int CombZetCel(void* owner, int rij, int kolom, const std::string& tekst);
// Whether the row is a generated combination that the user did not edit (marked in the table).
bool CombGegenereerd(int rij);
// Row commands: insert an empty combination before row, delete a combination.
bool CombInvoegen(int rij);
bool CombVerwijder(int rij);
// "Verwijder dubbele combinaties": combinations without a first term and those equal to an earlier one.
int CombDubbeleVerwijderen();
// "Alle combinaties naar 'eigen' converteren" (type 0: all types).
void CombNaarEigen(int type = 0);
// The combination types offered in the type column.
std::vector<std::pair<int, std::string>> CombTypeLijst();

// ------------------------------------------------------------ matrix pages

inline constexpr int kMatrixKolommen = 500;
struct KpCombMatrix {
    int type = 0;
    std::vector<int> kolomComb;  // per column (0-based) the combination index, -1 empty
    int gebruikt = 0;            // columns that map to a combination
};
// The columns of a type: its combinations in table order and one empty column to type into.
KpCombMatrix CombMatrixBouw(int type);
// Column title "F.C.%d" ... from "3955" (kolom 0-based).
std::string CombMatrixKolomTitel(int type, int kolom);
// Cell of load case `rij` in column `kolom`: the term's factor text, empty without a term.
std::string CombMatrixCel(const KpCombMatrix& m, int rij, int kolom);
// Stores a column from its cells (one per load case): "+"/"-" become the default factor; cells of 0.001 or
// less are emptied; a column with content and no combination makes one (after the last combination of the
// page's type), an empty column deletes its combination. More than 10 terms, an unreadable factor or one
// out of range: the message, the column is refused (3) and the model stays as it was.
int CombMatrixZetKolom(void* owner, KpCombMatrix& m, int kolom, std::vector<std::string> cellen);
// "Verwijder dubbele combinaties" of a matrix page: columns equal to an earlier one are emptied.
int CombMatrixDubbeleKolommenWissen(KpCombMatrix& m);

// After every change: the undo step of a row is closed when the cursor leaves the row.
void CombRijStapSluiten();
