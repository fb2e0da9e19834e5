// Maatlijnen.h - the dimension lines that the engineer lays out for a drawing (1 pile plan, 2 beam plan,
// 3 reinforcement drawing): the dimension mode of the graphic windows (which drawing's lines are edited), the
// lines of a drawing in the project (added, changed and deleted one at a time, each an undo step), the rule for
// a new line, and the grid lines a line's section crosses.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "KpInvoerStramienen.h"
#include "TekenInstellingen.h"

class KpModel;

// Flags of a dimension line: what it dimensions.
enum MaatlijnVlag : int16_t {
    kMaatStramienen = 1, kMaatPalen = 2, kMaatBalken = 4, kMaatSectoren = 8, kMaatPasmaten = 16, kMaatTotaal = 32
};
inline constexpr int kMaatlijnMaximum = 65000;

// The drawing in dimension mode (0 off, 1..3).
int GetMaatvoeringTekening();
// Commands 21303 .. 21305: the drawing into dimension mode (the same one: nothing changes). False for a drawing
// outside 1..3.
bool ZetMaatvoeringTekening(int tekening);
// The mode toggled: off when on, else on with the drawing used last (1 at first).
bool StartStopMaatvoeringModus();
// The mode off; the drawing is remembered for the next start. Always true.
bool StopMaatvoeringModus();

// The drawing's lines in the project (the project's drawing settings are made from the standard ones first when
// it has none); the records as stored (12 bytes each).
std::vector<std::array<uint8_t, 12>>& MaatlijnenVan(KpModel& m, int tekening);
int MaatlijnAantal(KpModel& m, int tekening);
DxfMaatlijn MaatlijnLees(KpModel& m, int tekening, int index);

// The grid lines that the section along grid line `stramien` crosses (bounded, steep, drawing grid lines only),
// by distance.
std::vector<MaatlijnSnijpunt> MaatlijnKruisingen(KpModel& m, int stramien);
// A new line after the ones in the list: in an empty list grid line 0 at -50, from and to the first and last
// crossing; after a line with "Totaal" the next grid line at +-50 without "Totaal" (from and to its first and
// last crossing); after one without it the same grid line with "Totaal", 5 further from the section.
DxfMaatlijn NieuweMaatlijn(KpModel& m, int tekening);
// Stores line `index` (index == count adds it): one undo step, the change reported. False outside the list or
// beyond the maximum.
bool MaatlijnBewaar(KpModel& m, int tekening, int index, const DxfMaatlijn& lijn);
// Deletes line `index` (the lines behind it move up): one undo step, the change reported.
bool MaatlijnVerwijder(KpModel& m, int tekening, int index);
