// The suite entries of the outside libraries (loads, concrete, steel, profiles) and what they share:
// the log of one norm round, the norm rounds of a per-norm entry and the count that leaves out the
// listed deviations.
#pragma once

#include <functional>
#include <string>

#include "VrLibUnitTest.h"

int UnitTest_KPBEL_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx);
int UnitTest_KPBET_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx);
int UnitTest_KPSTL_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx);
int UnitTest_KPPRF_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx);

namespace kpunittest {

// Registers the entries above with the runner and their hand-written procedures with the tables.
void RegisterLibrarySuites();
// The text of the last bolt or anchor capacity table the steel suite printed.
const std::string& LastCapacityText();
// A folder in the symbolic form of the connections XML test ("\%ProcessIdSubDir%\", "%USER%").
std::string SymbolicXmlFolder(const std::string& folder);

// One open log: the name formatted with the norm (0: no norm), the caller's flag word held at 1 while
// it is open, the first log switch set. Closed (summary, totals, flag restored) at the end of scope.
class SuiteLog {
public:
    SuiteLog(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* format, int norm, int* flagWord);
    ~SuiteLog();
    SuiteLog(const SuiteLog&) = delete;
    SuiteLog& operator=(const SuiteLog&) = delete;

private:
    STR_VRLIB_UNITTEST_CONTEXT* ctx_;
    int* flag_;
};

// The failures of the suite runs between construction and Result(): the FAIL count of the context
// less the listed deviations that failed, plus the listed deviations that passed (stale rows). The
// context's cumulative FAIL count is corrected the same way.
class SuiteCount {
public:
    SuiteCount();
    // Adds the FAIL count of the round just run (clamped at 0), less the listed ones.
    void AddRound(STR_VRLIB_UNITTEST_CONTEXT* ctx);
    int Result() const { return total_; }

private:
    int total_ = 0;
    std::size_t listed_ = 0;
    std::size_t stale_ = 0;
};

// Runs a per-norm entry: for the codes 2, 3 and 4 the counts of the context are cleared, select(code)
// makes the libraries follow the code and, for 2 and 4 only, suite() runs; afterwards restore() puts
// the libraries back on the code they had. Returns the failures by SuiteCount.
int RunPerNorm(STR_VRLIB_UNITTEST_CONTEXT* ctx, const std::function<void(int)>& select, const std::function<void()>& suite,
               const std::function<void()>& restore);

// "Unknown Eurocode NA" and the libraries' other warnings go to the trace while a suite runs.
void TraceWarning(const char* condition, const char* file, int line, const char* description);

}  // namespace kpunittest
