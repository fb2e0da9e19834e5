// kplmt_selftest: the program's built-in self-test without a window.
//
//   kplmt_selftest --suite NAME [--out DIR]   runs the entry of one library (KPGEW, KPBET_UI, ...)
//   kplmt_selftest --all [--out DIR]          runs the runner: every entry, the result pages
//   kplmt_selftest --list                     lists the runner's entries
//   kplmt_selftest --replay TESTS --results DIR  the project replay of a tests folder (status 9: completed)
//
// The run is the automatic self-test at user level 4: no question is asked; every message box is
// answered with its default and written to stderr. The exit code is the number of failures (at most
// 125, so that no count reads as success); the last line of stdout is "N passed, N failed", followed by
// ", N listed deviations (failing, not counted as failures)" when cases of the deviation table failed.
#include <cstdio>
#include <cstring>
#include <string>

#include "KpLibCheck.h"
#include "KpUnitTestCall.h"
#include "KpUnitTestFolders.h"
#include "KpUnitTestRunner.h"
#include "KpUnitTestReplay.h"
#include "KpUnitTestSelfTestRun.h"
#include "KpModel.h"
#include "Tekening.h"
#include "VrAppFiles.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"

namespace {

void Usage()
{
    std::fprintf(stderr, "usage: kplmt_selftest (--suite NAME | --all | --list | --replay TESTS --results DIR) [--out DIR]\n");
}

}  // namespace

int main(int argc, char** argv)
{
    std::string suite, out, replay, results;
    bool all = false, list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--suite" && i + 1 < argc) suite = argv[++i];
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--all") all = true;
        else if (a == "--replay" && i + 1 < argc) replay = argv[++i];
        else if (a == "--results" && i + 1 < argc) results = argv[++i];
        else if (a == "--list") list = true;
        else {
            Usage();
            return 2;
        }
    }
    if (!replay.empty()) {
        if (results.empty()) {
            Usage();
            return 2;
        }
        kpunittest::SelfTestRun run(out);
        // The extra test: the project's drawings beside its reference file.
        kpunittest::ZetExtraTekeningen(
            [](const std::string& project, const std::string& ref) { return VexoTest_ExtraTekeningen(project, ref); });
        int total = 0, tested = 0;
        const int status = kpunittest::RunReplay(replay, results, &total, &tested);
        std::printf("replay: status %d, %d of %d projects tested\n", status, tested, total);
        return status == 9 ? 0 : 1;
    }
    if (suite.empty() && !all && !list) {
        Usage();
        return 2;
    }
    kpunittest::SelfTestRun run(out);
    if (list) {
        for (const kpunittest::SuiteRow& r : kpunittest::SuiteTable()) {
            std::printf("%s%s\n", r.key, r.entry != nullptr ? "" : " (none)");
        }
        return 0;
    }
    const kpunittest::SelfTestResult r = all ? run.RunAll() : run.RunOne(suite.c_str());
    if (r.unknown) {
        std::fprintf(stderr, "kplmt_selftest: no suite entry \"%s\"\n", suite.c_str());
        return 2;
    }
    std::printf("%s\n", kpunittest::SelfTestHeadline(r).c_str());
    return kpunittest::SelfTestExitCode(r.failed);
}
