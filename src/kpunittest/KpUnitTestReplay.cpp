// The project replay without a window.
#include "KpUnitTestReplay.h"

#include <sstream>

#include "KpRekUitvoer.h"
#include "KpRelease.h"
#include "VexoTest.h"
#include "kplib_taal.h"

namespace kpunittest {

namespace {

class HeadlessReplayApp final : public VexoTestApp {
public:
    bool OpenProjectForTest(const std::string& project, const std::string& refFile) override
    {
        std::ostringstream errors;
        code_ = kprekdrv::KpOnbemandeRun(project, refFile, errors);
        return code_ != 2;
    }
    int RunCurrentTest() override { return code_ == 0 ? 1 : 0; }

private:
    int code_ = 0;
};

}  // namespace

int RunReplay(const std::string& tests, const std::string& results, int* total, int* tested)
{
    // The message texts come from the resource library beside the program.
    KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                      computeReleaseNumber(kReleaseMajor, kReleaseMinor, kReleaseBuild, 1), 1, nullptr);
    HeadlessReplayApp app;
    CVexoTest vt;
    std::string t = tests, r = results;
    if (!t.empty() && t.back() != '/') t += '/';
    if (!r.empty() && r.back() != '/') r += '/';
    const int status = vt.RunTestSet(app, t, r, "*.lmw;*.hrw", 6);
    if (total != nullptr) *total = vt.Total();
    if (tested != nullptr) *tested = vt.Tested();
    return status;
}

}  // namespace kpunittest
