// The frame of a headless self-test run.
#include "KpUnitTestSelfTestRun.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "KpLibCheck.h"
#include "KpUnitTestFolders.h"
#include "KpUnitTestCall.h"
#include "KpUnitTestRunner.h"
#include "KpUnitTestSuiteRows.h"
#include "VrAppFiles.h"
#include "kpio_file.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"

namespace kpunittest {

namespace {

// Answers every box with its default; the text goes to stderr and, while a reference output is
// open, into it.
class StderrMessageBoxUi final : public kplib::MessageBoxUi {
public:
    int Show(const kplib::MessageBoxRequest& r) override
    {
        std::fprintf(stderr, "[%s] %s\n", r.caption.c_str(), r.text.c_str());
        const VR_HANDLE ref = KPLIB_GetVexoTestRefOutputHandle();
        if (ref != VR_INVALID_HANDLE && ref != 0) {
            const std::string line = r.text + "\r\n";
            VR_WriteFile(ref, line.data(), static_cast<uint32_t>(line.size()));
        }
        return kplib::DefaultMessageBoxAnswer(r.type);
    }
};
StderrMessageBoxUi g_ui;

bool g_logErrorShown = false;
void LogError(const char* path)
{
    if (g_logErrorShown) return;
    g_logErrorShown = true;
    std::fprintf(stderr, "kplmt_selftest: cannot write the unit-test log %s; the checks run without lines\n", path);
}

}  // namespace

SelfTestRun::SelfTestRun(const std::string& out)
{
    savedLevel_ = KPLIB_GetVRUserLevel();
    savedAuto_ = KPLIB_GetVexoTestAuto();
    KPLIB_SetVRUserLevel(4);
    KPLIB_SetVexoTestAuto(1);
    KPLIB_SetQuestionsAllowed(0);
    setMessageBoxOn(1);  // every box reaches the interface above, which only writes it
    previousUi_ = kplib::SetMessageBoxUi(&g_ui);
    SetLogErrorHandler(LogError);
    if (!out.empty()) {
        std::string o = out;
        if (o.back() != '/') o += '/';
        KPAPP_SetUnitTestDir(o.c_str());
    }
    RegisterBuiltinSuites();
}

SelfTestRun::~SelfTestRun()
{
    kplib::SetMessageBoxUi(previousUi_);
    SetLogErrorHandler(nullptr);
    KPLIB_SetVRUserLevel(savedLevel_);
    KPLIB_SetVexoTestAuto(savedAuto_);
    setMessageBoxOn(0);
    KPLIB_SetQuestionsAllowed(1);
    KPAPP_SetUnitTestDir(nullptr);
}

namespace {
// Prints the listed deviations the run met (their FAIL lines stay in the logs; the suites leave them
// out of the totals) and the stale rows of the deviation table (counted as failures).
void ReportDeviations(std::size_t listedBefore, std::size_t staleBefore)
{
    const auto& listed = ListedFailures();
    for (std::size_t i = listedBefore; i < listed.size(); ++i) {
        const DeviationHit& h = listed[i];
        std::printf("listed deviation: %s %s norm %d [%s]: %s\n", h.deviation->library.c_str(),
                    h.deviation->function.c_str(), h.norm, h.key.c_str(), h.deviation->reason.c_str());
    }
    const auto& stale = StaleDeviations();
    for (std::size_t i = staleBefore; i < stale.size(); ++i) {
        const DeviationHit& h = stale[i];
        std::printf("stale deviation (the case passes now): %s %s norm %d [%s]\n", h.deviation->library.c_str(),
                    h.deviation->function.c_str(), h.norm, h.key.c_str());
    }
}
}  // namespace

SelfTestResult SelfTestRun::RunOne(const char* key)
{
    SelfTestResult r;
    STR_VRLIB_UNITTEST_CONTEXT* ctx = VrLib_UnitTest_GetContext();
    ctx->cumOk = 0;
    ctx->cumFail = 0;
    KPLIB_SetVexoTestUnit(1);
    const std::size_t listed = ListedFailures().size(), stale = StaleDeviations().size();
    const int fails = RunSuite(key, ctx);
    KPLIB_SetVexoTestUnit(0);
    if (fails < 0) {
        r.unknown = true;
        return r;
    }
    ReportDeviations(listed, stale);
    r.passed = ctx->cumOk;
    r.failed = fails > ctx->cumFail ? fails : ctx->cumFail;
    r.deviations = static_cast<int>(ListedFailures().size() - listed);
    return r;
}

SelfTestResult SelfTestRun::RunAll()
{
    SelfTestResult r;
    // The registry comes from the version check, which needs a check file.
    KPAPP_EnsureCheckFile();
    KPAPP_CheckProgramLibraries(nullptr);
    // The runner starts in the automatic mode only for a tests folder of unit tests.
    VRTEST_PARAMETERS* pars = KPLIB_GetVexoTestPars();
    const std::string savedTests = pars->testPath;
    if (TestsDir().find("unit_testing") == std::string::npos) {
        char folder[260];
        KPAPP_GetUnitTestDir(folder, sizeof folder);
        pars->testPath = folder;
        if (pars->testPath.find("unit_testing") == std::string::npos) pars->testPath += "unit_testing/";
    }
    const std::size_t listed = ListedFailures().size(), stale = StaleDeviations().size();
    const int total = KPAPP_Unit_Test_Main("KPLMT", nullptr, 1, nullptr, KPAPP_GetRegistry());
    pars->testPath = savedTests;
    const STR_VRLIB_UNITTEST_CONTEXT* ctx = VrLib_UnitTest_GetContext();
    ReportDeviations(listed, stale);
    r.passed = ctx->cumOk;
    r.failed = total > ctx->cumFail ? total : ctx->cumFail;
    r.deviations = static_cast<int>(ListedFailures().size() - listed);
    // The tally of wrappers whose function is not built yet, per library.
    std::map<int, int> perLib;
    int count = 0;
    const GeneratedWrapper* all = GeneratedWrappers(&count);
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(all[i].status, "built") != 0) ++perLib[all[i].lib];
    }
    for (const auto& [lib, n] : perLib) {
        const structVrCheckDllEnLib_SingleEntry* e = KPAPP_GetRegistry()->entries != nullptr ? &KPAPP_GetRegistry()->entries[lib] : nullptr;
        std::printf("not built: %s %d wrappers\n", e != nullptr ? e->name : "library", n);
    }
    return r;
}

std::string SelfTestHeadline(const SelfTestResult& r)
{
    std::string t = std::to_string(r.passed) + " passed, " + std::to_string(r.failed) + " failed";
    if (r.deviations > 0)
        t += ", " + std::to_string(r.deviations) + " listed deviation" + (r.deviations == 1 ? "" : "s") +
             " (failing, not counted as failures)";
    return t;
}

int SelfTestExitCode(int failures)
{
    if (failures <= 0) return 0;
    return failures > 125 ? 125 : failures;
}

}  // namespace kpunittest
