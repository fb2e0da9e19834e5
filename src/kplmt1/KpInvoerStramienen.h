// Grid-line input: names and their rules, references that follow a rename, parallel and repeated lines, the
// series generator, moving and rotating a line with its parallels and nearby nodes.
//
// Every operation works on a model, records its undo step in the process-wide undo store and reports the
// change; messages come from the program's text tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "KpModel.h"

// The grid-line table of the input holds at most 100 lines.
inline constexpr int kInvoerMaxStramienen = 100;

// The line count and record i (null outside the table).
int StramienAantal(KpModel& m);
Stramien* StramienRecord(KpModel& m, int i);

// Stores line i (appends when i is the count): the name (at most 3 characters), the coordinates, the CAD
// flag, ExtendedGridLine 0; with undo registers the record first (new or change, kind 13). i becomes the
// current line and the project is marked modified. False when i lies past the count or the table is full.
bool StramienZetRecord(KpModel& m, int i, std::string_view naam, double xs, double ys, double xe, double ye,
                       int acad, bool undo);
// Line i := line j shifted by d to the left of j's direction; the flags copied. Nothing when j is shorter
// than 0.001 or i is not a stored line or the next one. True when line i was set.
bool StramienParallel(KpModel& m, int j, double d, int i);
// Line i := line j shifted by the difference of the start points of j and a (repeats the last spacing).
bool StramienHerhaal(KpModel& m, int a, int j, int i);
// Whether both end points of b lie at the same distance from line a (within 0.001).
bool StramiensEvenwijdig(KpModel& m, int a, int b);
// Whether a beam reference (either grid name, ignoring case) or a dimension line of a drawing uses line i.
bool StramienInGebruik(KpModel& m, int i);
// Whether no grid line has this name (blanks removed, ignoring case).
bool StramienNaamUniek(KpModel& m, std::string_view naam);

// The result of the name rules for row r: accepted unchanged, accepted as a new name (already carried into
// the beam references), or refused with its message shown.
enum class StramienNaamUitslag { Ongewijzigd, Nieuw, Geweigerd };
StramienNaamUitslag StramienNaamControle(KpModel& m, int r, std::string_view naam);
// Replaces the old name by the new one in every two-name beam reference; the reference becomes
// "first;second". Returns the number of references changed.
int StramienHernoemReferenties(KpModel& m, std::string_view oud, std::string_view nieuw);

// The name proposed for line i (after line i - 1, "A" for the first, or before the following line).
std::string StramienStandaardNaam(KpModel& m, int i);

// A name typed into the empty row after the last line, moving on to another column: the new line's
// geometry follows the last two lines (repeated spacing when they are parallel), else the last line at 6 m,
// else (0,0)-(6,0) (or (0,6)-(0,0) when verticaal). Registers undo. False when the table is full.
bool StramienNieuweRij(KpModel& m, std::string_view naam, bool verticaal = false);

// Edits a cell of the grid-lines table (0 name, 1..4 coordinates, 5 CAD flag) of row r; a row past the
// count is refused (the new row comes from StramienNieuweRij). True when stored.
bool StramienZetCel(KpModel& m, int r, int kolom, std::string_view tekst);

// Deletes line i unless it is in use (then STRAM_NOG_IN_GEBRUIK is shown). Registers undo.
bool StramienVerwijder(KpModel& m, int i);

// Reads the spacing text of the generator: only "0123456789,.; *" and at most 1500 characters; values
// separated by ';', a decimal comma, "n*v" n times v (n whole, 1 to 500). False when unreadable.
bool StramienLeesMaten(const char* tekst, std::vector<double>& waarden);

// The generator's settings, kept while the program runs.
struct StramienGeneratorInstelling {
    int startLijn = 0;
    int naamPlus = 1;
    int richtingPlus = 1;
    std::string maten = "3*6.0";
};
StramienGeneratorInstelling& StramienGenerator();
// Generates lines from the start line with the settings: a whole-model undo snapshot, then one line per
// value while the table has room. The number of lines made; -1 when the text is unreadable or there is no
// start line ("Er zijn nog geen stramienlijnen" shown).
int StramienGenereer(KpModel& m, const StramienGeneratorInstelling& s);

// Shift of a new start point (x, y) of line i: minus its signed distance from the line (positive to the left).
double StramienVerschuivingUitPunt(KpModel& m, int i, double x, double y);
// The start point of line i moved perpendicular by a shift (positive to the left).
void StramienPuntUitVerschuiving(KpModel& m, int i, double verschuiving, double& x, double& y);
// The lines parallel to line i (indices, i excluded).
std::vector<int> StramienenEvenwijdigAan(KpModel& m, int i);

// Moves line i so that its start point becomes (x, y); each of the listed lines by the same difference;
// with a node distance, every node within that distance of a moved line (and along it within the line
// extended by that distance) follows. Undo per record; beam coordinates recomputed. False for a bad index.
bool StramienVerplaats(KpModel& m, int i, double x, double y, const std::vector<int>& mee, double knoopAfstand);
// Rotates line i about (cx, cy) by dHoek degrees (anticlockwise), with the listed lines and nearby nodes.
bool StramienRoteer(KpModel& m, int i, double cx, double cy, double dHoek, const std::vector<int>& mee,
                    double knoopAfstand);
// The angle of line i with the x axis in degrees.
double StramienHoek(KpModel& m, int i);

// Swaps start and end of line i.
void StramienWisselBeginEind(KpModel& m, int i);

// One crossing of a searched line with a grid line: the grid line's index and the distance along the searched
// line from its start point.
struct MaatlijnSnijpunt {
    int32_t lijn = 0;
    float afstand = 0;
};
// The crossings of the segment (x1,y1)-(x2,y2), carried on, with the grid lines, sorted by distance: only where
// a grid line crosses at 45 degrees or more (about 76 with steil) and its parameter lies within -10..10
// (-0.1..1.1 with begrensd); with alleenTekening only the lines that go into the drawing.
std::vector<MaatlijnSnijpunt> ZoekStramienSnijpuntenLangsLijn(KpModel& m, double x1, double y1, double x2, double y2,
                                                              bool begrensd, bool steil, bool alleenTekening);
// Stretches line i to its first and last crossing with the other grid lines along it (at least two crossings,
// a line of at least 0.001); ExtendedGridLine cleared. Records its undo step. False when nothing changed.
bool StramienUitlijnen(KpModel& m, int i);

// Graphic input of a grid line through a plan point (x, y): a horizontal line at y across the x range of the
// nearest horizontal grid line (its CAD flag copied), else across the beam within 0.1 of the point, else from
// x 0 to 6; a vertical line at x likewise. The default name; undo recorded. False when the table is full.
bool StramienToevoegenHorizontaal(KpModel& m, double x, double y);
bool StramienToevoegenVerticaal(KpModel& m, double x, double y);

// Graphic drawing of a new line: the start point, the rubber band's end, and the end, which stores the line
// (default name, CAD flag on, undo recorded). Cancelled, or shorter than 0.001, nothing is stored.
struct StramienTekening {
    bool actief = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
void StramienTekenStart(StramienTekening& t, double x, double y);
void StramienTekenVolg(StramienTekening& t, double x, double y);
// The index of the stored line, or -1.
int StramienTekenEind(KpModel& m, StramienTekening& t, bool annuleer);
