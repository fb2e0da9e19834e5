// The plain-text results file of the unattended run (C locale, format in docs/OUTPUTS.md).
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "KpRekDriver.h"
#include "kpio_schrijver.h"

namespace kprekdrv {

// Writes the results of an analysis: per result set node displacements and rotations, support reactions and
// per beam its end forces; per beam the extremes with position and governing set; the messages.  The text goes
// out as it is made (kpio_schrijver.h), so its size does not weigh on the memory.
void KpSchrijfResultaten(VR_TekstSchrijver& uit, const KpModel& m, const KpAnalyse& a, const std::string& project);
void KpSchrijfResultaten(std::ostream& uit, const KpModel& m, const KpAnalyse& a, const std::string& project);

// Opens a binary or XML project into g_Model, analyses it and writes the results to `resultaten`.  Returns the
// exit code of the unattended run: 0 success; 2 the project could not be read; 3 the analysis refused the
// model or failed; 4 the results file could not be written.  A message goes to `fouten`.  `daarna`, when given,
// runs after the results file is written (the concrete design of --concrete) and its exit code counts when the
// analysis succeeded.  An empty `resultaten` writes no results file.
int KpOnbemandeRun(const std::string& project, const std::string& resultaten, std::ostream& fouten,
                   const std::function<int()>& daarna = {});

// The same run on the project that is open in g_Model already (read by the caller from `project`): the input
// check, the analysis and the results file. Returns 3 or 4 as KpOnbemandeRun, else the code of `daarna`.
int KpOnbemandeAnalyse(const std::string& project, const std::string& resultaten, std::ostream& fouten,
                       const std::function<int()>& daarna = {});

}  // namespace kprekdrv
