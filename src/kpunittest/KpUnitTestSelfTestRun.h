// The frame of a headless self-test run: user level 4, the automatic and unit-test modes, every
// message box answered by its default and written to stderr, the check file in place.
#pragma once

#include <string>

namespace kplib {
class MessageBoxUi;
}

namespace kpunittest {

struct SelfTestResult {
    int passed = 0;
    int failed = 0;
    // Failing cases of the deviation table: their FAIL lines stay in the library logs (which then conclude
    // "FOUT"), they are printed with their reason and counted here, not in `failed`.
    int deviations = 0;
    bool unknown = false;  // no entry of that name
};
// The last line of a run: "N passed, N failed", and when cases of the deviation table failed ", N listed
// deviations (failing, not counted as failures)".
std::string SelfTestHeadline(const SelfTestResult& r);

class SelfTestRun {
public:
    // out: the unit-test folder (empty: the default rules).
    explicit SelfTestRun(const std::string& out);
    ~SelfTestRun();
    SelfTestRun(const SelfTestRun&) = delete;
    SelfTestRun& operator=(const SelfTestRun&) = delete;
    // One suite entry by key.
    SelfTestResult RunOne(const char* key);
    // The runner with its pages.
    SelfTestResult RunAll();

private:
    kplib::MessageBoxUi* previousUi_ = nullptr;
    int savedLevel_ = 0;
    int savedAuto_ = 0;
};

// The exit code of a run: the failures, at most 125.
int SelfTestExitCode(int failures);

}  // namespace kpunittest
