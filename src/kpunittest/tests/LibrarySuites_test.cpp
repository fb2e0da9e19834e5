// The suite entries of the loads, concrete and steel libraries: their logs per norm round, the norms
// they leave behind, the deviation table and a log that cannot be written.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "KpUnitTestFolders.h"
#include "KpUnitTestRunner.h"
#include "KpUnitTestSelfTestRun.h"
#include "KpUnitTestSuiteRows.h"
#include "LibrarySuites.h"
#include "kpbel_norm.h"
#include "kpbet_norm.h"
#include "kplib_folders.h"
#include "kpstl_norm.h"

#include "SuiteTestBestanden.h"

namespace {

// Each per-norm entry writes the logs of norms 2 and 4 only, each ending good, and leaves its
// libraries on the norm they followed before (the steel entry both steel and loads, on the steel's).
TEST(LibrarySuites, PerNormEntriesWriteTwoLogsAndRestoreTheNorms)
{
    const struct {
        const char* key;
        const char* log;
    } cases[] = {{"KPBEL", "1bel-unittest-%d.log.htm"}, {"KPBET", "2bet-unittest-%d.log.htm"}, {"KPSTL", "3stl-unittest-%d.log.htm"}};
    kpunittest::RegisterBuiltinSuites();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string dir = Folder("kput-library-suites");
        kpunittest::SelfTestRun run(dir);
        Init_Staal_Dlls(nullptr, 1, KPSTL_GetNormRecord());
        Init_Last_Dlls(nullptr, 3, KPBEL_GetNormRecord());
        KPBET_SetNorm(1);
        const kpunittest::SelfTestResult r = run.RunOne(c.key);
        EXPECT_EQ(r.failed, 0);
        EXPECT_GT(r.passed, 100);
        for (int norm = 2; norm <= 4; ++norm) {
            char name[64];
            std::snprintf(name, sizeof name, c.log, norm);
            const std::string log = ReadFile(dir + name);
            if (norm == 3) {
                EXPECT_TRUE(log.empty()) << name;
                continue;
            }
            EXPECT_NE(log.find("Conclusie: "), std::string::npos) << name;
            // the listed deviations stay FAIL lines; every other case passes
            if (log.find("result=FAIL") == std::string::npos) EXPECT_NE(log.find("Conclusie: GOED "), std::string::npos) << name;
        }
        EXPECT_EQ(KPLIB_GetNormStaal(), 1);
        EXPECT_EQ(KPBEL_GetNormLast(), std::string(c.key) == "KPSTL" ? 1 : 3);
        EXPECT_EQ(KPBET_GetNorm(), 1);
    }
    Init_Staal_Dlls(nullptr, 2, KPSTL_GetNormRecord());
    Init_Last_Dlls(nullptr, 2, KPBEL_GetNormRecord());
    KPBET_SetNorm(2);
}

// The steel log: the library versions first, the float absolute-value block last with its own header,
// the second-order imperfection check nowhere (compared in memory only).
TEST(LibrarySuites, SteelLogOpensWithTheVersionsAndClosesWithTheAbsoluteValueBlock)
{
    const std::string dir = Folder("kput-steel-suite");
    kpunittest::SelfTestRun run(dir);
    kpunittest::RegisterBuiltinSuites();
    ASSERT_EQ(run.RunOne("KPSTL").failed, 0);
    for (const char* name : {"3stl-unittest-2.log.htm", "3stl-unittest-4.log.htm"}) {
        const std::string log = ReadFile(dir + name);
        const std::size_t first = log.find("[TESTPROC_");
        EXPECT_EQ(log.compare(first, 31, "[TESTPROC_Rel_Info_KPSTL-test-1"), 0) << name;
        EXPECT_NE(log.find("[TESTPROC_Rel_Info_KPSTL_2_KPPRF-test-1]"), std::string::npos);
        EXPECT_EQ(log.find("Imperfecties"), std::string::npos);
        const std::size_t utl = log.find("[TESTPROC_TESTMAIN_UTL-test-1 ]\r\n");
        ASSERT_NE(utl, std::string::npos) << name;
        EXPECT_EQ(log.find("[TESTPROC_", utl + 1), std::string::npos) << "the block is the last of the log";
        EXPECT_NE(log.find("                         float                       floatabs        6166.000000 (result=OK)\r\n", utl),
                  std::string::npos);
        // the fire series run in the Dutch annex's log only: two fire-resistance sweeps numbered 1 and 2
        const bool dutch = std::string(name).find("-2.") != std::string::npos;
        EXPECT_EQ(log.find("[TESTPROC_KPSTL_Brand_Bereken_Brandwerendheid-test-2 (Norm=2)]\r\n") != std::string::npos, dutch);
        EXPECT_EQ(log.find("[TESTPROC_KPBEL_Brand_Bep_TempOpTijd_BijBrandkromme-test-1 (Norm=2)]") != std::string::npos, dutch);
    }
}

// The deviation table: a key of name=value tokens matches the values as numbers, any other key the case
// key exactly; the norm "*" every code.
TEST(LibrarySuites, DeviationRowsMatchByValuesOrByKey)
{
    const std::string table =
        "# comment\n"
        "KPSTL\tF\t*\tvar_a=1e15 var_b=0\tsound value\n"
        "KPBET\tG\t4\t\"C5/10\"\tclass list\n";
    kpunittest::SetDeviationTable(table);
    const struct {
        const char *lib, *fn;
        int norm;
        const char *key, *values;
        bool listed;
    } cases[] = {
        {"KPSTL", "F", 2, "-", "var_a=1000000000000000 var_b=0.0 test_rcode=3", true},
        {"KPSTL", "F", 4, "-", "var_b=0 var_a=1e15", true},
        {"KPSTL", "F", 2, "-", "var_a=1e15 var_b=1", false},
        {"KPSTL", "F", 2, "-", "var_a=1e15", false},
        {"KPSTL", "H", 2, "-", "var_a=1e15 var_b=0", false},
        {"KPBET", "G", 4, "\"C5/10\"", "", true},
        {"KPBET", "G", 2, "\"C5/10\"", "", false},
        {"KPBET", "G", 4, "\"C5/100\"", "", false},
        {"KPSTL", "G", 4, "\"C5/10\"", "", false},
    };
    for (const auto& c : cases) {
        const kpunittest::Deviation* d = kpunittest::FindDeviation(c.lib, c.fn, c.norm, c.key, c.values);
        EXPECT_EQ(d != nullptr, c.listed) << c.lib << " " << c.fn << " " << c.norm << " " << c.key << " " << c.values;
    }
    kpunittest::SetDeviationTable("");
}

// A listed case that passes is stale: printed by the run and counted as a failure, so the table does
// not keep rows that no longer deviate.
TEST(LibrarySuites, AListedCaseThatPassesIsStale)
{
    const std::string dir = Folder("kput-stale-deviation");
    kpunittest::SelfTestRun run(dir);
    kpunittest::RegisterBuiltinSuites();
    // the compiled table (whose rows still deviate) and one row of a case that passes
    kpunittest::SetDeviationTable("");
    std::string tabel;
    for (const kpunittest::Deviation& d : kpunittest::Deviations())
        tabel += d.library + "\t" + d.function + "\t" + d.norm + "\t" + d.key + "\t" + d.reason + "\n";
    kpunittest::SetDeviationTable(tabel + "KPBEL\tKPBEL_stf_hoek_xy\t2\tvar_xb=180 var_yb=12\tthe angle is right after all\n");
    testing::internal::CaptureStdout();
    const kpunittest::SelfTestResult r = run.RunOne("KPBEL");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(r.failed, 1);
    EXPECT_NE(out.find("stale deviation (the case passes now): KPBEL KPBEL_stf_hoek_xy norm 2"), std::string::npos) << out;
    kpunittest::SetDeviationTable("");
}

// A log that cannot be created: the suite still runs and counts every case.
TEST(LibrarySuites, ASuiteWhoseLogCannotBeWrittenStillCounts)
{
    const std::string dir = Folder("kput-unwritable") + "file-not-folder";
    std::ofstream(dir) << "x";
    kpunittest::SelfTestRun run(dir + "/");
    kpunittest::RegisterBuiltinSuites();
    const kpunittest::SelfTestResult r = run.RunOne("KPBEL");
    EXPECT_EQ(r.failed, 0);
    EXPECT_GT(r.passed, 500);
}

}  // namespace

namespace {

// The profile suite: the type calls of sections A and B numbered as one run (the store holds no
// slim-floor or Deltabeam sections: three calls of B are skipped), the value test counted three times,
// the store opened through its folder written with the program-files macro.
TEST(LibrarySuites, ProfileSuiteNumbersTheTypeCallsAsOneRun)
{
    const std::string dir = Folder("kput-profile-suite");
    kpunittest::SelfTestRun run(dir);
    kpunittest::RegisterBuiltinSuites();
    const kpunittest::SelfTestResult r = run.RunOne("KPPRF");
    EXPECT_EQ(r.failed, 0);
    const std::string log = ReadFile(dir + "kpprf-unittest.log.htm");
    EXPECT_NE(log.find("[TESTPROC_KPPRF_GetType-test-68]"), std::string::npos);
    EXPECT_EQ(log.find("[TESTPROC_KPPRF_GetType-test-69]"), std::string::npos);
    EXPECT_NE(log.find("[TESTPROC_KPPRF_nrProfVanNaam-test-128]"), std::string::npos);
    EXPECT_NE(log.find("[TESTPROC_KPPRF_BepaalProfielTypeUitNaam-test-242]"), std::string::npos);
    EXPECT_NE(log.find("  gew staal RAAT-IPE400-100-100           0.000686 (result=OK)\r\n"), std::string::npos);
    // with the castellated sections' torsion constant and mean area
    EXPECT_NE(log.find("Aantal GOED doorlopen testen: 1238\r\n"), std::string::npos);
}

}  // namespace

namespace {

// The anchor capacity table under the Dutch annex: the M30 anchor with its gross area 706.0 (the bolt
// table has 706.9), the text equal to the printed values, counted as passed.
TEST(LibrarySuites, CapacityTablesCompareTheWholeTextUnderTheDutchAnnex)
{
    kpunittest::RegisterBuiltinSuites();
    const std::string dir = Folder("kput-capacity-tables");
    kpunittest::SelfTestRun run(dir);
    const int before = KPLIB_GetNormStaal();
    Init_Staal_Dlls(nullptr, 2, KPSTL_GetNormRecord());
    auto* ctx = new STR_VRLIB_UNITTEST_CONTEXT{};
    int flag = 0;
    VrLib_UnitTest_BeginLog(ctx, (dir + "capacities.log.htm").c_str(), &flag);
    kpunittest::RunProcedure(ctx, "KPSTL", "UnitTest_KPSTL_Suite", 2);
    VrLib_UnitTest_EndLog(ctx, &flag);
    const std::string& text = kpunittest::LastCapacityText();
    EXPECT_EQ(text.rfind("\nTESTMAIN_JXQ_ankercapaciteiten nrm M ", 0), 0u);
    EXPECT_NE(text.find(std::string(32, ' ') + "2 30  706.0  560.6 "), std::string::npos) << text;
    // both tables count in slot 0 (the capacity function has no catalogue entry), both passed
    EXPECT_EQ(ctx->lib[UTLIB_KPSTL].pair[0].fails, 0);
    delete ctx;
    Init_Staal_Dlls(nullptr, before, KPSTL_GetNormRecord());
}

}  // namespace

namespace {

// The concrete class and steel tests run their cases under the codes 2, 3 and 4 with the code written
// into the concrete record, and give the round's code back (the listed class strings fail in every
// round): the rest of the Dutch annex's log carries "(Norm=2)" again.
TEST(LibrarySuites, ConcreteCodeLoopsGiveTheRoundsCodeBack)
{
    const std::string dir = Folder("kput-concrete-suite");
    kpunittest::SelfTestRun run(dir);
    kpunittest::RegisterBuiltinSuites();
    ASSERT_EQ(run.RunOne("KPBET").failed, 0);
    const std::string log = ReadFile(dir + "2bet-unittest-2.log.htm");
    for (const char* header : {"[TESTPROC_KPBET_Str2Betonkwaliteit-test-14 (Norm=3)]", "[TESTPROC_KPBET_Str2Betonkwaliteit-test-27 (Norm=4)]",
                               "[TESTPROC_KPBET_BepStaalSoort-test-1 (Norm=3)]", "[TESTPROC_KPBET_BepStaalSoort-test-8 (Norm=4)]"})
        EXPECT_NE(log.find(header), std::string::npos) << header;
    // the bar areas: four sizes under each code, logged in blocks of their own
    int areas = 0;
    for (std::size_t at = log.find("[TESTPROC_KPBET_Bepaal_Staaf_Oppervlak-test-"); at != std::string::npos;
         at = log.find("[TESTPROC_KPBET_Bepaal_Staaf_Oppervlak-test-", at + 1))
        ++areas;
    EXPECT_EQ(areas, 12);
    const std::size_t last = log.rfind(" (Norm=");
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(log.compare(last, 10, " (Norm=2)]"), 0);
    EXPECT_EQ(KPBET_GetNorm(), 2);
}

}  // namespace

namespace {

// The symbolic name of the connections XML file: this process's subfolder of the work folder becomes
// "\%ProcessIdSubDir%\"; the user name only where it is a whole path component, in any case.
TEST(LibrarySuites, SymbolicXmlFolderReplacesWholeComponentsOnly)
{
    std::string work = VR_GetWerkDir();
    const std::string symbolic = kpunittest::SymbolicXmlFolder(work + "unit_testing/");
    EXPECT_NE(symbolic.find("\\%ProcessIdSubDir%\\unit_testing\\"), std::string::npos) << symbolic;
    EXPECT_EQ(symbolic.find('/'), std::string::npos);
    EXPECT_EQ(symbolic.find("\\~"), std::string::npos);
    const std::string user = KPLIB_GetComputerUserName();
    if (user.empty()) return;
    std::string upper = user;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const struct {
        std::string folder, symbolic;
    } cases[] = {
        {"/data/" + user + "/x" + user + "y/", "\\data\\%USER%\\x" + user + "y\\"},
        {"/data/" + upper + "/", "\\data\\%USER%\\"},
        {"/data/" + user + user + "/", "\\data\\" + user + user + "\\"},
        {"/tmp/~12/", "\\tmp\\~12\\"},  // a "~" folder that is not this process's work folder stays
    };
    for (const auto& c : cases) EXPECT_EQ(kpunittest::SymbolicXmlFolder(c.folder), c.symbolic) << c.folder;
}

}  // namespace

namespace {

// The silent bar checks of the concrete suite (combination sums, bundling, bar strings) hold under the
// Dutch annex; they count nothing, so their procedures' results are what tells.
TEST(LibrarySuites, ConcreteBarChecksHold)
{
    kpunittest::RegisterBuiltinSuites();
    const int before = KPBET_GetNorm();
    KPBET_SetNorm(2);
    auto* ctx = new STR_VRLIB_UNITTEST_CONTEXT{};
    for (const char* procedure :
         {"TESTMAIN_KPBET_WapCombOptellen", "TESTMAIN_KPBET_Bundels", "TESTMAIN_KPBET_Str2Diam", "TESTMAIN_KPBET_EN2_8_9_1"})
        EXPECT_EQ(kpunittest::RunProcedure(ctx, "KPBET", procedure, 2), TRUE) << procedure;
    EXPECT_GE(kpunittest::ProcedureRowCount("KPBET", "TESTMAIN_KPBET_Bundels"), 13);
    EXPECT_EQ(ctx->failCount, 0);
    delete ctx;
    KPBET_SetNorm(before);
}

}  // namespace
