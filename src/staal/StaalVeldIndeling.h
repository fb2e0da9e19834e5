// The element layout of the steel (and timber) check: the check fields ("velden") of every beam, runs of
// consecutive analysis bars verified as one member, shown in a table of one row per beam and one column per field,
// where the engineer changes a field by typing the range of its bars.
//
// Positions: a field counts its bars by their positions in the analysis model's bar order (first position and
// count, StaalElement); the engineer sees and types analysis bar numbers (1-based). Fields of one beam follow each
// other without gaps. Every change keeps the order index (`Volgorde`) of the field a part came from, so that the
// carry-over of the element data (StaalHerinit.h) gives each new field the data of the old field it came from.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "StaalVelden.h"

inline constexpr int kMaxVeldKolommen = 50;  // field columns of the table
inline constexpr int kMinVeldKolommen = 20;  // columns shown however few fields the beams have

// Bar and beam maps of a field list: per analysis bar {field index + 1, beam number} ({0, 0} when no field holds
// it), per model beam the 1-based index of its first and last field ({0, 0} without fields).
struct ToetsVeldKaart {
    std::vector<std::pair<int, int>> staaf;
    std::vector<StaalBalkIndex> balk;
};

// The field's end nodes (begin node of its first bar, end node of its last), its length (the sum of its bars'
// lengths, m) and its name "%d" / "%d-%d" of its first and last bar; then all fields are renumbered.
void Toets_VeldTotalen(const StaalContext& c, std::vector<StaalElement>& lijst, int veld);
void Toets_AlleVeldTotalen(const StaalContext& c, std::vector<StaalElement>& lijst);
// Field numbers 1 .. count in list order.
void Toets_NummerVelden(std::vector<StaalElement>& lijst);
// Splits a field after its first n bars: the field keeps n, a new field after it takes the rest (a copy of the
// record: it keeps the order index). Nothing when n is 0 or not smaller than the field's count.
void Toets_SplitsVeld(const StaalContext& c, std::vector<StaalElement>& lijst, int veld, int n);
// Moves the border between field a and its neighbour b. When a precedes b: a keeps n bars and b takes the rest
// of a's (n 0 removes a). When b precedes a: n bars move from a's start to b's end (a removed when it becomes
// empty). A field that would keep fewer than one bar, or give more than it has, is refused with message 20758
// and nothing changes (false).
bool Toets_VerschuifVeldGrens(const StaalContext& c, std::vector<StaalElement>& lijst, int a, int n, int b);

// The fields of beam b (0-based) in the list: the index of its first field, the count (0 when none).
int Toets_AantalVelden(const std::vector<StaalElement>& lijst, int balk, int* eerste = nullptr);
// The largest field count of any beam.
int Toets_MaxAantalVelden(const std::vector<StaalElement>& lijst);
// The rows of the table: the model's beams.
int Toets_AantalRijen(const KpModel& m);
// The table's field columns shown: the larger of 20 and the largest field count, at most 50.
int Toets_ZichtbareVeldKolommen(const std::vector<StaalElement>& lijst);

// The element (list index) of cell (beam row, element column from 1) of the table, -1 when the cell holds none; and
// back: the cell of element e (false when e is outside the list or beyond the 50 columns).
int Toets_VeldVanCel(const std::vector<StaalElement>& lijst, int balk, int kolom);
bool Toets_CelVanVeld(const std::vector<StaalElement>& lijst, int e, int* balk, int* kolom);

// The bar and beam maps of the list (without an analysis model: empty bar map).
ToetsVeldKaart Toets_BouwVeldKaart(const StaalContext& c, const std::vector<StaalElement>& lijst);

// The row of beam b: column 0 the beam number, then one cell per field (the first 50): "%d" for one bar, else
// "%d-%d" of its first and last bar (1-based analysis bars).
std::vector<std::string> Toets_VeldTabelRij(const StaalContext& c, const std::vector<StaalElement>& lijst, int balk);

// The engineer's entry `tekst` in cell (beam b, field column n, 1-based) of kind c.soort: a bar number or a range
// "a-b" of bars of that beam and of that material kind that overlaps or touches field n. The neighbouring fields
// give up bars or are removed and field n is split where the range begins or ends inside it, so that field n is
// the range. The list is written back, the change reported (layout changed) and the number of the range's field
// within its beam returned; -1 with a message (20759, 20754, 20755, 20752, 20756) and nothing changed otherwise.
int Toets_VeldBereikInvoer(StaalContext& c, const std::string& tekst, int balk, int n);
// The same on a list in hand: the list is changed only when the entry is accepted; nothing is written.
int Toets_VeldBereikBepaal(const StaalContext& c, const std::string& tekst, int balk, int n,
                           std::vector<StaalElement>& lijst);
// Writes a changed layout and reports it (the element data follow it at the next initialisation).
void Toets_VeldIndelingOpslaan(StaalContext& c, const std::vector<StaalElement>& lijst);

// ---- Coverage of the bars by the fields ------------------------------------------------------------------------

// The field of `lijst` that holds the bar at order position p: its index in `veld` and the number of the field's
// bars from that one on (0 when no field holds it).
int Toets_ZoekVeldVanStaafIn(const std::vector<StaalElement>& lijst, int p, int* veld);
// True when no field of the list holds order position p.
bool Toets_IsStaafVrij(const std::vector<StaalElement>& lijst, int p);
// True when some order position of the analysis model is held by no field.
bool Toets_HeeftVrijeStaven(const StaalContext& c, const std::vector<StaalElement>& lijst);
// Every free position of `doel` gets the field of `bron` that holds it, cut to start there and to end where the
// source field ends or the next field of the target begins; the target stays in order of position, numbered anew.
void Toets_VulOntbrekendeVelden(const StaalContext& c, const std::vector<StaalElement>& bron,
                                std::vector<StaalElement>& doel);
// The order positions of the list's fields one after another (first, first + 1, ..., first + count - 1).
std::vector<int> Toets_BouwStaafVolgorde(const std::vector<StaalElement>& lijst);

// The combination type of a combined index that counts the load cases first and one more position: the type of
// load combination i - load-case count - 1, 0 for a load case or an index outside the combinations.
int BelComTypeVanIndex(const KpModel& m, int i);
