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
    bool unknown = false;  // no entry of that name
};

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
