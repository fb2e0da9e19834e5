// Node and beam input: cell edits of the nodes and beams tables, row insert and delete with the references
// kept consistent, copying beam data, graphic beam input, and sorting of nodes and beams.
//
// Results of the cell edits follow the table layer: 0 accepted, 3 refused (the cell stays in edit).
#pragma once

#include <initializer_list>
#include <string>
#include <variant>
#include <string_view>

#include "KpModel.h"

inline constexpr int kInvoerGeaccepteerd = 0;
inline constexpr int kInvoerGeweigerd = 3;

// A number as the user types it: blanks around it, a decimal point or comma; false for anything else or a
// value that is not finite.
bool KpLeesGetal(std::string_view tekst, double& waarde);

// A message from a numbered text table (line 0 the caption, the further lines the text), filled as
// KpFormatteer fills; the answer of the message box.
int KpInvoerMelding(int tabel, unsigned type, std::initializer_list<std::variant<int, double, std::string>> args = {});

// The end coordinates of every beam from its references, then the spans of every beam; change kind 3.
void HerberekenBalkCoordinaten(KpModel& m);

// ---------------------------------------------------------------- nodes

int KnoopAantal(KpModel& m);
// The node number a reference names when it is a single whole number, else 0.
int GetKnoopNrUitReferentie(std::string_view referentie);
// Edits X (column 0) or Y (column 1) of node r; r may be the count (a new node). Undo, coordinates, spans.
int KnoopZetCel(KpModel& m, int r, int kolom, std::string_view tekst);
// Inserts an empty node before row r and renumbers the beam references; false when the table is full.
bool KnoopInvoegen(KpModel& m, int r);
// Deletes node r unless a beam refers to it (KNP_IN_GEBR shown); renumbers the later references.
bool KnoopVerwijderen(KpModel& m, int r);
// A node at a plan point, unless one lies within 0.001 in x and y; false when the table is full.
bool KnoopToevoegenOpPunt(KpModel& m, double x, double y);

// ---------------------------------------------------------------- beams

inline constexpr int kBalkKolommen = 12;
// The text of a beams-table cell as the table shows it.
std::string BalkCelTekst(KpModel& m, int r, int kolom);
// The cell edit of the beams table (row r, column 0..11, r may be the count: a new beam). With plakken the
// edit is part of a paste and records no undo step of its own.
int BalkZetCel(KpModel& m, int r, int kolom, std::string_view tekst, bool plakken = false);
// After an accepted cell edit of row r, column kolom (not a paste): where the cursor goes. The table layer
// proposes the target cell in doelRij, doelKolom; capaciteit is the table's row capacity. Answers
// kInvoerGeweigerd (the cursor stays: a target at or beyond the capacity or past the empty row, or a blank
// reference just left going down) or kInvoerCursorGezet with the target corrected: the cursor never passes
// a blank reference of the target row. Moving into the empty row appends a beam with a proposed name; moving
// there from another column than the name gives it the previous beam's section and connection codes.
// omhoog: the edited row itself lies at or beyond the capacity (the table moves up first).
inline constexpr int kInvoerCursorGezet = 10;
int BalkTabelVerplaats(KpModel& m, int r, int kolom, int& doelRij, int& doelKolom, int capaciteit,
                       bool* omhoog = nullptr);
// Inserts an empty beam before row r (defaults of the previous beam); the supports on later beams follow.
bool BalkInvoegen(KpModel& m, int r);
// Deletes beam r after the questions about its supports and span loads (No refuses). Whole-model undo.
bool BalkVerwijderen(KpModel& m, int r);
// Every beam's name becomes its number.
void HernummerBalkNamen(KpModel& m);

// The copy-beam-data switches, kept while the program runs.
struct BalkKopieerInstelling {
    bool steunpunten = true;
    bool sectoren = true;
    bool belastingen = true;
    bool overschrijven = false;
};
BalkKopieerInstelling& BalkKopieerInstellingen();
// The proposed target of a copy: the first later beam whose Length differs by less than 0.1; -1 when none.
int BalkKopieerVoorstel(KpModel& m, int bron);
// Whether the two lengths differ by 0.1 or more (the dialog's warning).
bool BalkKopieerLengteVerschilt(KpModel& m, int bron, int doel);
// Copies supports, sectors and span loads of beam bron onto beam doel (whole-model undo). False when the
// beams are the same or out of range.
bool KopieerBalkGegevens(KpModel& m, int bron, int doel, const BalkKopieerInstelling& s);

// Graphic beam input: the start point, the rubber line and the end.
struct GrafischeBalk {
    int rij = -1;          // the working row, -1 when no input runs
    double x0 = 0, y0 = 0; // start point
    std::string eindReferentie;
};
// Starts a beam at the reference nearest to the point; false (BALK_REF_ERR shown) when there is none.
bool GrafischeBalkStart(KpModel& m, GrafischeBalk& g, double x, double y);
// The reference under the point, shown as the end reference (not yet stored).
std::string GrafischeBalkVolg(KpModel& m, GrafischeBalk& g, double x, double y);
// Ends the input: 1 a beam was made; 0 the row was deleted (cancelled, or the end equals the start).
int GrafischeBalkEinde(KpModel& m, GrafischeBalk& g, bool annuleer);
// The reference nearest to a plan point: a node within 0.5 m, else the crossing of the two nearest
// non-parallel grid lines. False when there is none.
bool BepReferentieBijPunt(KpModel& m, double x, double y, std::string& tekst, double& px, double& py);

// ---------------------------------------------------------------- sorting

struct SorteerInstelling {
    int knopen = 0;      // 0 not, 1 by X, 2 by Y
    int balken = 0;      // 0 not, 1 by X, 2 by Y
    bool perHoek = false;
    bool hernoem = false;
};
SorteerInstelling& SorteerInstellingen();
void SorteerKnopen(KpModel& m, int modus);
void SorteerBalken(KpModel& m, int modus, bool perHoek);
// The command after the dialog: a whole-model undo snapshot, then the sorts and the renaming.
void SorteerKnopenEnBalken(KpModel& m, const SorteerInstelling& s);
