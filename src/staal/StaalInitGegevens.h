// The initial data of new steel elements as the dialog "Staal initialisatie gegevens" edits them: which fields
// the dialog offers, the lines of its construction-type list, the ranges of its numbers, and the confirmation
// that makes the next initialisation start from the new data.
#pragma once

#include <string>

#include "KpModel.h"
#include "StaalRecords.h"

// The spacing of the lateral supports counts only when they sit on top at a spacing.
bool StlInitGeg_AfstandActief(const StlInitGeg& g);
// Support width and end distance count when supports or beam connections restrain the bottom flange.
bool StlInitGeg_OnderflensActief(const StlInitGeg& g);
// The line of the construction-type list (text table 20701) of a code and back: code 8 is line 6.
int StlInitGeg_LijnVanSoort(int code);
int StlInitGeg_SoortVanLijn(int lijn);
// The message of a value outside its range (support width 20 to 9999 mm, end distance 0 to 9999 mm, load point
// -0.5 to 1.5); empty when the values are valid. Only the fields the dialog offers are checked.
std::string StlInitGeg_Controleer(const StlInitGeg& g);
// OK of the dialog on the project: the values, confirmed, the change reported, every steel list emptied and the
// re-initialisation flags set, so that the next initialisation starts from the new data.
void StlInitGeg_Bevestig(KpModel& m, const StlInitGeg& g);
