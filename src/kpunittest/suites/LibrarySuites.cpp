// What the suite entries of the outside libraries share.
#include "LibrarySuites.h"

#include "KpUnitTestRunner.h"
#include "KpUnitTestSuiteRows.h"
#include "VrTrace.h"

namespace kpunittest {

SuiteLog::SuiteLog(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* format, int norm, int* flagWord) : ctx_(ctx), flag_(flagWord)
{
    char path[260];
    VrLib_UnitTest_GetLogFileName(format, static_cast<int16_t>(norm), path, sizeof path);
    VrLib_UnitTest_BeginLog(ctx_, path, flag_);
    ctx_->logSwitch1 = 1;
}

SuiteLog::~SuiteLog() { VrLib_UnitTest_EndLog(ctx_, flag_); }

SuiteCount::SuiteCount() : listed_(ListedFailures().size()), stale_(StaleDeviations().size()) {}

void SuiteCount::AddRound(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    const int listed = static_cast<int>(ListedFailures().size() - listed_);
    const int stale = static_cast<int>(StaleDeviations().size() - stale_);
    listed_ = ListedFailures().size();
    stale_ = StaleDeviations().size();
    const int fails = VrLib_UnitTest_FailCount(ctx->failCount) - listed;
    total_ += (fails > 0 ? fails : 0) + stale;
    // The run's totals (the runner's pages, the command's count) leave the listed cases out and count the
    // stale rows; the library's own log keeps its FAIL lines and its count.
    ctx->cumFail += stale - listed;
    if (ctx->cumFail < 0) ctx->cumFail = 0;
}

int RunPerNorm(STR_VRLIB_UNITTEST_CONTEXT* ctx, const std::function<void(int)>& select, const std::function<void()>& suite,
               const std::function<void()>& restore)
{
    SuiteCount count;
    for (int code = 2; code <= 4; ++code) {
        ctx->okCount = 0;
        ctx->failCount = 0;
        select(code);
        if (code == 2 || code == 4) {
            suite();
            count.AddRound(ctx);
        }
    }
    restore();
    return count.Result();
}

void TraceWarning(const char* condition, const char* file, int line, const char* description)
{
    VrTrace("%s(%d): %s (%s)\n", file != nullptr ? file : "", line, description != nullptr ? description : "",
            condition != nullptr ? condition : "");
}

}  // namespace kpunittest
