// The project replay without a window: each project of the test set opened and analysed by the
// unattended run, whose results text is the project's reference file.
#pragma once

#include <functional>
#include <string>

namespace kpunittest {

// The extra test of a replayed project: with the marker file "VRTESTEXTRA" beside the project or the extra flag
// of the self-test on, after the run (the project still open) the hook writes the project's drawings beside
// its reference file; false from the hook fails the project. The program's self-test installs it.
using ExtraTekeningenHaak = std::function<bool(const std::string& project, const std::string& refFile)>;
void ZetExtraTekeningen(ExtraTekeningenHaak haak);
// Whether the extra test applies to the project (marker file or flag).
bool IsExtraTest(const std::string& project);
// Runs the replay over a tests folder into a results folder (overwriting reference files).
// Returns the run's status: 9 completed, 2 aborted.
int RunReplay(const std::string& tests, const std::string& results, int* total, int* tested);
}  // namespace kpunittest
