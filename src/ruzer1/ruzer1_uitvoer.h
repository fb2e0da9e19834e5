// The batch output of the concrete design (kplmt_analyse --concrete): C locale, numbers "%.6e", units m, kNm,
// mm2:
//
//     KPLMT CONCRETE 1
//     beam <number> <status>                       (per beam with a concrete section)
//     item <bottom|top> <x begin> <x governing> <x end> <M governing> <As bottom> <As top> <code> <deep> <shifted x>
//     range <label> <bottom|top> <layer 1|2> <basic 0|1> <bars> <diameter> <begin> <end> <needed from> <needed to>
//     check <item> <M_Ed kNm> <A_s provided mm2> <M_Rd kNm> <0 | -5 findings>
//     error <item> <text of the error list>
//     mass <bars kg> <stirrups kg> <side bars kg> <concrete m3> <1: ranges prescribed by the engineer>
//     verdict <beam> <passes|fails|not-designed|not-checked>
//     reason <beam> <number> <table> <position mm|-> <bottom|top|-> <remark|fails|not-designed|not-checked> <text>
//
// The range, check, error and mass lines give the beam's prescribed reinforcement: laid out from the design, or
// the engineer's ranges of an edited beam, each item checked with the bars of the ranges (positions mm).
//
// Status 1 designed, -1 results missing, -4 an item failed, 0 not designed. The verdict and its reasons are the
// run's (the report, the XML results and the drawing show the same): the number of the remark, the report table
// it belongs to (0 the beam, 1058 shear, 1059 main reinforcement, 1060 course, 1062 interface, 15120 section),
// its place along the beam, its face, what it means for the beam and its Dutch text. The shifted x is the item's
// end moved forwards by the shift of the moment line (9.2.1.3(2)), limited to the beam.
#pragma once

#include <ostream>
#include <string>

#include "KpModel.h"
#include "ruzer1_run.h"

namespace ruzer1 {

// The output of the model's design run.
void SchrijfBetonUitvoer(std::ostream& o, KpModel& m);
// Gives every concrete section a usable record (BetonGeg_InitAlleBalken), makes sure every combination and the
// envelopes of the model are analysed (the calculation driver), designs the
// concrete beams and writes the output to `bestand` ("-": standard output). Exit code of the unattended run: 0,
// 3 when the design could not run (lock refused), 4 when the file could not be written; messages to `fouten`.
int KpBetonOnbemand(KpModel& m, const std::string& bestand, std::ostream& fouten);

}  // namespace ruzer1
