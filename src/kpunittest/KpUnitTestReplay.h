// The project replay without a window: each project of the test set opened and analysed by the
// unattended run, whose results text is the project's reference file.
#pragma once

#include <string>

namespace kpunittest {
// Runs the replay over a tests folder into a results folder (overwriting reference files).
// Returns the run's status: 9 completed, 2 aborted.
int RunReplay(const std::string& tests, const std::string& results, int* total, int* tested);
}  // namespace kpunittest
