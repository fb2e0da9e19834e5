// The project replay without a window: each project of the test set opened and analysed by the
// unattended run, whose results text is the project's reference file.
#pragma once

#include <functional>
#include <string>

#include "KpReplayHaken.h"
#include "VexoTest.h"

namespace kpunittest {

// The extra test of a replayed project: with the marker file "VRTESTEXTRA" beside the project or the extra flag
// of the self-test on, after the run (the project still open) the hook writes the project's drawings beside
// its reference file; false from the hook fails the project. The program's self-test installs it.
using ExtraTekeningenHaak = std::function<bool(const std::string& project, const std::string& refFile)>;
void ZetExtraTekeningen(ExtraTekeningenHaak haak);
// Whether the extra test applies to the project (marker file or flag).
bool IsExtraTest(const std::string& project);

// What the replay does per project: open and analyse it by the unattended run into its reference file, check
// the steel of a steel project, write the extra drawings, and the counts, unity-check and combination-type lines
// of the summary reports. The window's replay builds on it.
class ReplayApp : public VexoTestApp {
public:
    bool OpenProjectForTest(const std::string& project, const std::string& refFile) override;
    int RunCurrentTest() override;
    std::string TestProjectFile(const std::string& project, const std::string& copy) override;
    bool DocumentInfo(int* version, int* norm) override;
    bool WriteCounts(VR_HANDLE alg, const std::string& name) override;
    bool WriteResults(VR_HANDLE res, VR_HANDLE omh, const std::string& name) override;

private:
    int code_ = 0;
    bool geopend_ = false;
    int staafVolgorde_ = 0;
    ReplayStaal staal_;
};

// The services a replay needs that the window installs at its start (beam geometry, material library, steel and
// load services, the resource texts); a run without the window installs them once before its replay.
void InstalleerReplayDiensten();
// Runs the replay over a tests folder into a results folder (overwriting reference files).
// Returns the run's status: 9 completed, 2 aborted.
int RunReplay(const std::string& tests, const std::string& results, int* total, int* tested);
}  // namespace kpunittest
