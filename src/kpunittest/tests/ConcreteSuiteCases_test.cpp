// Cases of the concrete suite added to its table: the bored-pile blocks written by hand (under the Dutch
// annex the minimum area 589 mm2 of 12 mm bars, 981.7 mm2 of 16 mm bars under the recommended values; 8
// bars) and the fire-design chapter of EN 1992-1-2 (annex A's profiles by heat conduction, their differences
// from the figures' readings listed).
#include <gtest/gtest.h>

#include "KpUnitTestRunner.h"
#include "KpUnitTestSuiteRows.h"
#include "VrLibUnitTest.h"
#include "kpbet_norm.h"

namespace {

TEST(ConcreteSuiteCases, BoredPileBlocksPassUnderBothAnnexes)
{
    kpunittest::RegisterBuiltinSuites();
    STR_VRLIB_UNITTEST_CONTEXT* ctx = VrLib_UnitTest_GetContext();
    const int saved = KPLIB_GetNormBeton();
    for (int norm : {2, 4}) {
        SCOPED_TRACE(norm);
        KPBET_SetNorm(norm);
        const int ok = ctx->okCount, fail = ctx->failCount, calls = ctx->lib[UTLIB_KPBET].pair[0].calls;
        EXPECT_TRUE(kpunittest::RunProcedure(ctx, "KPBET", "TESTMAIN_KPBET_Boorpaal", norm));
        EXPECT_EQ(ctx->failCount, fail);
        EXPECT_EQ(ctx->okCount - ok, 12);                                 // eleven blocks and the head length
        EXPECT_EQ(ctx->lib[UTLIB_KPBET].pair[0].calls - calls, 11);       // the blocks written by hand
    }
    KPBET_SetNorm(saved);
}

TEST(ConcreteSuiteCases, FireDesignChapterPasses)
{
    kpunittest::RegisterBuiltinSuites();
    STR_VRLIB_UNITTEST_CONTEXT* ctx = VrLib_UnitTest_GetContext();
    const int saved = KPLIB_GetNormBeton();
    KPBET_SetNorm(2);
    const int fail = ctx->failCount;
    const std::size_t listed = kpunittest::ListedFailures().size();
    EXPECT_TRUE(kpunittest::RunProcedure(ctx, "KPBET", "TESTMAIN_KPBET_EN2_P12", 2));
    EXPECT_TRUE(kpunittest::RunProcedure(ctx, "KPBET", "TESTMAIN_KPBET_Brand", 2));
    // the cases of annex A's temperature profiles that heat conduction answers differently are listed
    // deviations: logged as failures, none unlisted
    const std::size_t afwijkingen = kpunittest::ListedFailures().size() - listed;
    EXPECT_EQ(afwijkingen, 45u);
    EXPECT_EQ(static_cast<std::size_t>(ctx->failCount - fail), afwijkingen);
    KPBET_SetNorm(saved);
}

}  // namespace
