// The profile suite's function test: its checks numbered per tested function, the checks that hold only
// for stores with integrated-beam products left out with this store, the checked calls written by hand
// in the wrappers' layout, and the unlogged checks (names compared directly, material against kind,
// composed double profiles) entering only the result.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "KpUnitTestRunner.h"
#include "KpUnitTestSelfTestRun.h"
#include "KpUnitTestSuiteRows.h"
#include "kpprf.h"
#include "lib_kpprf.h"

#include "SuiteTestBestanden.h"

namespace {

bool Has(const std::string& log, const std::string& text) { return log.find(text) != std::string::npos; }

TEST(ProfileSuite, FunctionTestRunsEveryCheckTheStoreAllows)
{
    const std::string dir = Folder("kput-profile-functions");
    kpunittest::SelfTestRun run(dir);
    kpunittest::RegisterBuiltinSuites();
    const kpunittest::SelfTestResult r = run.RunOne("KPPRF");
    EXPECT_EQ(r.failed, 0);
    const std::string log = ReadFile(dir + "kpprf-unittest.log.htm");
    ASSERT_FALSE(log.empty());
    // The store holds no Deltabeam sections: the type-52 checks of these groups are left out.
    const struct {
        const char* last;
        const char* beyond;
    } counts[] = {{"[TESTPROC_KPPRF_BepaalProfielNaamUitType-test-42]", "[TESTPROC_KPPRF_BepaalProfielNaamUitType-test-43]"},
                  {"[TESTPROC_KPPRF_MagProfWaardenUitGeg-test-51]", "[TESTPROC_KPPRF_MagProfWaardenUitGeg-test-52]"},
                  {"[TESTPROC_KPPRF_GetProfielTypeFromProfTypeNaam-test-39]", "[TESTPROC_KPPRF_GetProfielTypeFromProfTypeNaam-test-40]"},
                  {"[TESTPROC_KPPRF_Intlig_IsRandligNameType-test-7]", "[TESTPROC_KPPRF_Intlig_IsRandligNameType-test-8]"},
                  {"[TESTPROC_KPPRF_M2S_Type-test-51]", "[TESTPROC_KPPRF_M2S_Type-test-52]"},
                  {"[TESTPROC_KPPRF_S2M_Type-test-52]", "[TESTPROC_KPPRF_S2M_Type-test-53]"},
                  {"[TESTPROC_KPPRF_IsProfKenmerk_I_Vormig-test-30]", "[TESTPROC_KPPRF_IsProfKenmerk_I_Vormig-test-31]"}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.last);
        EXPECT_TRUE(Has(log, c.last));
        EXPECT_FALSE(Has(log, c.beyond));
    }
    // The checked calls written by hand: the type name with its input line, the normalisation without one.
    EXPECT_TRUE(Has(log, "[TESTPROC_KPPRF_BepaalProfielNaamUitType-test-1]\r\n[input]\r\n"
                         "              enum2 KPPRF_TYPE                   var_ePrfType                  3 i   Profieltype, bijv. PRF_IPE\r\n"
                         "[output]\r\n"
                         "                          char                 strProfielType                INP (result=OK)\r\n"));
    EXPECT_TRUE(Has(log, "[TESTPROC_KPPRF_ProfielNormalize-test-3]\r\n[input]\r\n[output]\r\n"
                         "                          char                  var_szProfiel             HEA400 (result=OK)\r\n"));
    // A few values of the formulas and the names.
    EXPECT_TRUE(Has(log, "var_szProfiel RAAT-HEM400-200-100-225 (result=OK)"));
    EXPECT_TRUE(Has(log, "var_string           246.2468 (result=OK)"));
    EXPECT_TRUE(Has(log, "test_rcode      119656.637061 (result=OK)"));
    // The store lies beside the program, not in the application-data folder: no picture checks.
    EXPECT_FALSE(Has(log, "KPPRF_GetBitmapFileName"));
}

TEST(ProfileSuite, UnloggedChecksEnterOnlyTheResult)
{
    const std::string dir = Folder("kput-profile-unlogged");
    kpunittest::SelfTestRun run(dir);
    kpunittest::RegisterBuiltinSuites();
    ASSERT_EQ(run.RunOne("KPPRF").failed, 0);  // leaves the store open when it was open, else closes it
    ASSERT_EQ(KPPRF_Opendb(kpunittest::ProfileStoreFolder().c_str(), "", 4), KPPRF_OK);
    // Composed double profiles: eleven checks, none of them logged.
    EXPECT_TRUE(UnitTest_KPPRF_SamenGesteldProf());
    // The function test's result carries the names compared directly and the material sweep as well.
    STR_VRLIB_UNITTEST_CONTEXT* ctx = VrLib_UnitTest_GetContext();
    EXPECT_TRUE(UnitTest_KPPRF_ProfielFuncties(ctx));
    KPPRF_Closedb();
}

}  // namespace
