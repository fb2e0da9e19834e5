// KpRapportOnbemand.h - the calculation report of the unattended run: the project's report as text, with the
// parts its stored output selection chooses and the results of an analysis of the model as it is.
#pragma once

#include <ostream>
#include <string>

class KpModel;

// Writes the report of `m` as text into `bestand` ("-": standard output). Returns 0, 4 when the file cannot be
// written (the reason on `fouten`).
int KpRapportOnbemand(KpModel& m, const std::string& bestand, std::ostream& fouten);
