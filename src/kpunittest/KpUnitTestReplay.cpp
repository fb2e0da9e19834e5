// The project replay without a window.
#include "KpUnitTestReplay.h"

#include <filesystem>
#include <sstream>

#include "KpRekUitvoer.h"
#include "KpRelease.h"
#include "VexoTest.h"
#include "kplib_selftest.h"
#include "kplib_taal.h"

namespace kpunittest {

namespace {

ExtraTekeningenHaak& Haak()
{
    static ExtraTekeningenHaak h;
    return h;
}

class HeadlessReplayApp final : public VexoTestApp {
public:
    bool OpenProjectForTest(const std::string& project, const std::string& refFile) override
    {
        std::ostringstream errors;
        // The extra drawings while the project is still open after its run.
        code_ = kprekdrv::KpOnbemandeRun(project, refFile, errors, [&]() -> int {
            if (!Haak() || !IsExtraTest(project)) return 0;
            return Haak()(project, refFile) ? 0 : 5;
        });
        return code_ != 2;
    }
    int RunCurrentTest() override { return code_ == 0 ? 1 : 0; }

private:
    int code_ = 0;
};

}  // namespace

void ZetExtraTekeningen(ExtraTekeningenHaak haak) { Haak() = std::move(haak); }

bool IsExtraTest(const std::string& project)
{
    std::error_code fout;
    const std::filesystem::path marker = std::filesystem::path(project).parent_path() / "VRTESTEXTRA";
    return KPLIB_GetVexoTestExtra() != 0 || std::filesystem::exists(marker, fout);
}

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
