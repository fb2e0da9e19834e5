// The checked-call wrappers: the departures of the pattern on small functions of this test (the
// log page byte for byte), and the generated wrappers of the libraries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "KpUnitTestCall.h"
#include "VrLibUnitTest.h"
#include "kplib_selftest.h"
#include "kput_extra_wrappers.h"
#include "kput_wrappers.h"

#include "SuiteTestBestanden.h"

namespace {

TEST(Wrappers, EveryDepartureWritesItsBlockByteForByte)
{
    const std::string dir = (std::filesystem::temp_directory_path() / "kput-departures").string() + "/";
    std::filesystem::remove_all(dir);
    auto* ctx = new STR_VRLIB_UNITTEST_CONTEXT{};
    KPLIB_SetVexoTestAuto(1);
    int flag = 0;
    VrLib_UnitTest_BeginLog(ctx, (dir + "departures-unittest.log.htm").c_str(), &flag);
    // A 32-bit BOOL return is reduced to 0 or 1, a one-byte return compared as it is, a BOOL
    // out-parameter compared whole.
    EXPECT_EQ(TESTPROC_DepBoolRet(ctx, 5, 1), 1);
    EXPECT_EQ(TESTPROC_DepByteRet(ctx, 2, 1), 0);
    EXPECT_EQ(TESTPROC_DepBoolOut(ctx, 5, 1), 0);
    EXPECT_EQ(TESTPROC_DepUnlogged(ctx, 1.0, 0.5f, 1.5, 0.001), 1);
    EXPECT_EQ(TESTPROC_DepInOut(ctx, 2.5, 0.001), 1);
    EXPECT_EQ(TESTPROC_DepByteArg(ctx, 7, 1.0, 0.001), 1);
    EXPECT_EQ(TESTPROC_DepText(ctx, "abc", 4, "abc"), 1);  // "abc!" cut to 3 characters
    EXPECT_EQ(TESTPROC_DepUnusedTol(ctx, 2.9f, 2, 0.5), 1);
    EXPECT_EQ(TESTPROC_DepNoRcode(ctx, 3.0, 1.5, 0.001), 1);
    EXPECT_EQ(TESTPROC_DepNothing(ctx, 4), 1);
    EXPECT_EQ(TESTPROC_DepNoVar(ctx, 235.0, 235.0, 0.001), 1);
    EXPECT_EQ(TESTPROC_DepByteShort(ctx, 200), 1);
    EXPECT_EQ(TESTPROC_DepNoCall(ctx), 1);
    VrLib_UnitTest_EndLog(ctx, &flag);
    KPLIB_SetVexoTestAuto(0);
    EXPECT_EQ(ctx->lib[1].pair[2].calls, 1);
    EXPECT_EQ(ctx->lib[1].pair[2].fails, 1);
    EXPECT_EQ(ctx->cumFail, 2);
    EXPECT_EQ(ctx->cumOk, 11);
    const std::string golden = ReadFile(std::string(KP_TEST_DATA_DIR) + "/departures-unittest.log.htm");
    EXPECT_EQ(ReadFile(dir + "departures-unittest.log.htm"), golden);
    delete ctx;
    std::filesystem::remove_all(dir);
}

TEST(Wrappers, GeneratedWrappersCallTheLibrariesThroughTheirAdapters)
{
    int n = 0;
    const kpunittest::GeneratedWrapper* all = kpunittest::GeneratedWrappers(&n);
    EXPECT_EQ(n, 982);
    int built = 0;
    for (int i = 0; i < n; ++i) built += std::string(all[i].status) == "built" ? 1 : 0;
    EXPECT_GT(built, 700);
    auto* ctx = new STR_VRLIB_UNITTEST_CONTEXT{};
    // Line length 5 of (0,0)-(3,4); a wrong expectation fails.
    EXPECT_EQ(kpunittest::CallWrapper(ctx, "BepaalLijnLengte", "var_x1=0 var_y1=0 var_x2=3 var_y2=4 test_rcode=5 tol=0.001"), 1);
    EXPECT_EQ(kpunittest::CallWrapper(ctx, "BepaalLijnLengte", "var_x1=0 var_y1=0 var_x2=3 var_y2=4 test_rcode=5.1 tol=0.001"), 0);
    EXPECT_EQ(kpunittest::CallWrapper(ctx, "NoSuchFunction", ""), 0);
    const kpunittest::GeneratedWrapper* w = kpunittest::FindWrapper("BepaalLijnLengte");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ctx->lib[w->lib].pair[w->slot].calls, 2);
    EXPECT_EQ(ctx->lib[w->lib].pair[w->slot].fails, 1);
    // A wrapper whose function is not built writes nothing, counts nothing and passes.
    kpunittest::ClearNotBuiltTally();
    for (int i = 0; i < n; ++i) {
        if (std::string(all[i].status) == "built") continue;
        EXPECT_EQ(all[i].call(ctx, kpunittest::CallArgs("")), 1);
        EXPECT_EQ(ctx->lib[all[i].lib].pair[all[i].slot].calls, 0);
        EXPECT_EQ(kpunittest::NotBuiltTally().at(all[i].lib).count(all[i].name), 1u);
        break;
    }
    int count = 0;
    const char* const* cat = kpunittest::GeneratedCatalogue(w->lib, &count);
    ASSERT_NE(cat, nullptr);
    EXPECT_STREQ(cat[0], "");
    EXPECT_STREQ(cat[w->slot], "BepaalLijnLengte");
    delete ctx;
}

}  // namespace
