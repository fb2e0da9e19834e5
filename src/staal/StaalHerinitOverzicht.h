// What the review of a carry-over shows: per element and per reviewed table (lateral-torsional buckling 23,
// deflection 24, out-of-plane forces 26, bottom-flange restraint 28, integrated beams 30) the re-initialisation
// code of its record, the reason in words, and the approval that clears codes. The flexural buckling codes are
// no part of the review.
#pragma once

#include <string>
#include <vector>

#include "KpModel.h"

// The reviewed tables in their order; integrated beams only when the model has integrated profiles.
std::vector<int> StaalReview_Soorten(KpModel& m);
// The code of element e in table `soort` (0 when the record is missing).
int StaalReview_Code(KpModel& m, int soort, int e);
// Clears the code of element e in table `soort`; the project is modified.
void StaalReview_Goedkeuren(KpModel& m, int soort, int e);
// True when any element has a code in a reviewed table.
bool StaalInitDlg_HeeftMeldingen(KpModel& m);
// Clears every reviewed code of every element.
void StaalInitDlg_WisAlleCodes(KpModel& m);
// "Dit is een nieuw veld." (bit 4), "Veldindeling is gewijzigd." (bit 2), "Veldlengte is gewijzigd." (bit 1);
// empty for 0.
std::string StaalReview_Reden(int code);
// The name of a reviewed table and of an element.
std::string StaalReview_TabelNaam(int soort);
std::string StaalReview_ElementNaam(KpModel& m, int e);
// The elements with a code in one table, and the tables in which one element has a code.
std::vector<int> StaalReview_Elementen(KpModel& m, int soort);
std::vector<int> StaalReview_Tabellen(KpModel& m, int e);
