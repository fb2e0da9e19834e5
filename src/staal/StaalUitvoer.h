// The batch output of the steel check (kplmt_analyse --steel): plain text in the C locale, the rendering of the
// run's results (StaalToetsRun::Uitslagen); nothing here decides a verdict.
//
//     KPLMT STEEL 2
//     project "<path>"
//     norm <code> elements <n> combinations <n>
//     element <e> beam <b> bars <first> <last> length <m> profile "<name>"     (per element, numbered from 1)
//     check <e> <category> <unity> <set>                                       (per category with a value)
//     governing <e> <unity> <set> <category> [situation <s>] [class <k>] [stress <N/mm2>] [position <m>]
//     verdict <e> ok|fails|failed|not_checked ["<why, in a few words>"]
//     reason <e> <code> <severity> [combinations <list>] "<text>"
//     end
//
// <set> is the number of the load combination; categories section, buckling, ltb, buckling_ltb,
// additional_deflection, final_deflection, horizontal_displacement. The governing line is there when the element
// has a governing check; situation, class, stress and position when its governing check is a strength or stability
// check that has them (a check of the whole member has no position). failed: a check could not be made;
// not_checked: the run has no check for the element (its reason says why). A reason is a message of the element
// (code, severity above 5 an error, 2 to 5 a warning), once per text, with the combinations ("1-3,5") that gave it.
#pragma once

#include <ostream>
#include <string>

#include "KpModel.h"
#include "StaalToetsRun.h"

void SchrijfStaalUitvoer(std::ostream& o, const std::string& project, const StaalToetsRun& run, int aantalCombinaties);
// Opens the profile library when it is not open: the configured folder, else the store installed beside the
// program (share/kplmt/profielen). False when neither holds it.
bool StaalProfielen_Openen();
// What the unattended check needs before its run: the steel bit of the calculation type, the profile library
// (the configured folder, else the store beside the program), the quality of materials that hold none, the
// conversion, the default initial data when none were confirmed and the initialisation of the steel data.
// 0, or 3 after a message to `fouten`.
int StaalToetsing_Voorbereiden(KpModel& m, std::ostream& fouten);
// The steel check of the open project g_Model after its analysis, written to `bestand` ("-": standard output).
// Exit code of the unattended run: 0; 3 when the project has no steel check or the run failed; 4 when the file
// could not be written. Messages to `fouten`.
int KpStaalOnbemand(KpModel& m, const std::string& project, const std::string& bestand, std::ostream& fouten);
