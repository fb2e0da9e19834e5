// The check tables of the steel and timber checks: per table its title, help key, undo kind, menu command, record
// size and rows, in the order the program builds them. The steel and the timber table of one check (buckling,
// lateral-torsional buckling, deflection, element layout) share their columns and row handling; each shows the
// per-element list of its own family. The legend colours of the unity-check histogram and the default records of
// the steel check's unity summaries belong with them.
//
// Rows are not capped at the 2000 (100 materials) of the tables' former fixed arrays: a table shows as many rows
// as the model has elements (cross-sections); only the Sigmabeam bulkheads, a list the engineer types, stop at
// 2000 entries.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "StaalGeg.h"

struct ToetsTabel {
    const char* titel;
    const char* help;     // help key, also the settings section of the stored column layout
    int undoSoort;        // undo kind of the edited records
    int commando;         // menu command that opens it, 0 when none does
    int recordGrootte;    // bytes of a row record
    int soort;            // family: 1 steel, 3 timber
    int pagina;           // steel input page that shows it, 0 when none does
    int maxInvoer;        // rows the engineer can add (0: the rows are the model's)
};

// The fourteen tables in the order they are built.
const std::vector<ToetsTabel>& ToetsTabellen();
// The table of a title (exact), null when there is none.
const ToetsTabel* ToetsTabel_Zoek(const std::string& titel);
// The table of the other family for the same check (buckling, lateral-torsional buckling, deflection, element
// layout), null for a table that exists for one family only.
const ToetsTabel* ToetsTabel_AndereFamilie(const ToetsTabel& t);
// The rows of a table in a project: the per-element list of its family, or the steel data's own list.
std::vector<KpBytes>* ToetsTabel_Rijen(KpModel& m, const ToetsTabel& t);

// The legend colours of the unity-check histogram, RGB in the order of the check kinds.
const std::array<uint32_t, 6>& HistStl_LegendaKleuren();

// A default record of the steel check's unity summaries: a flag and a value (its category values empty).
struct StaalStandaardUc {
    int32_t vlag;
    float waarde;
};
// The four defaults in their order (1, 0.0001), (0, -1.0), (0, -2.0), (1, 1000.0): the check's new records start as
// the second or the fourth, the steel input reads the third.
const std::array<StaalStandaardUc, 4>& StaalStandaardUcRecords();
