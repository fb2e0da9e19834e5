// What a replayed project adds beyond its run, through the headless replay over small test sets: a binary steel
// project in an XML test folder tested through the XML file beside it (its unity checks in the "res" report), a
// broken XML giving "Error tijdens XML import", the IO test through a saved copy that is removed afterwards, the
// counts line of the "alg" report and the file version in the "out" report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "KpModel.h"
#include "KpProjectBestand.h"
#include "KpProjectLaden.h"
#include "KpReplayHaken.h"
#include "KpUnitTestReplay.h"
#include "KpUnitTestSelfTestRun.h"
#include "KpXmlProject.h"
#include "kplib_selftest.h"

#include "SuiteTestBestanden.h"

namespace {

namespace fs = std::filesystem;

// The line of a report that starts with the project's name.
std::string Regel(const std::string& rapport, const std::string& naam)
{
    std::istringstream in(rapport);
    std::string r;
    while (std::getline(in, r))
        if (r.rfind(naam, 0) == 0) return r;
    return {};
}

class ReplayHaken : public ::testing::Test {
protected:
    void SetUp() override
    {
        map_ = fs::temp_directory_path() / ("kp_replayhaken_" + std::to_string(getpid()));
        fs::remove_all(map_);
    }
    void TearDown() override { fs::remove_all(map_); }
    // The steel sample written as a binary project.
    void SchrijfStaalProject(const fs::path& pad)
    {
        fs::create_directories(pad.parent_path());
        ASSERT_TRUE(KpLaadProjectBestand(KPLMT_SAMPLES_DIR "/staal_ligger.xml").ok);
        ASSERT_EQ(SchrijfProject(nullptr, pad.string(), 0), 1);
    }
    fs::path map_;
};

TEST_F(ReplayHaken, ABinaryProjectInAnXmlTestFolderIsTestedThroughItsXmlFile)
{
    const fs::path tests = map_ / "xml_testing", uit = map_ / "uit";
    SchrijfStaalProject(tests / "staal.lmw");
    fs::copy_file(KPLMT_SAMPLES_DIR "/staal_ligger.xml", tests / "staal.lmw.xml");
    SchrijfStaalProject(tests / "kapot.lmw");
    std::ofstream(tests / "kapot.lmw.xml") << "<Korvane_Structural_Analysis><BasicData";
    kpunittest::SelfTestRun run("");
    int totaal = 0, getest = 0;
    EXPECT_EQ(kpunittest::RunReplay(tests.string(), uit.string(), &totaal, &getest), 9);
    EXPECT_EQ(totaal, 2);

    // The broken XML: its reference output says so, and the project counts as not opened.
    EXPECT_NE(ReadFile(uit / "kapot.ref").find("\r\nError tijdens XML import\r\n"), std::string::npos) << ReadFile(uit / "kapot.ref");
    EXPECT_EQ(Regel(ReadFile(uit / "kplmt_vextest.res"), "kapot.lmw"), "kapot.lmw                                 ongeldig bestandstype \r");

    // The steel project: its results, the unity check of the structure and of its one element (the hand case
    // IPE 300: lateral-torsional buckling 0.622), the counts and the version; its combination types.
    // The reference output is the project's report with the results of its analysis.
    const std::string staalRef = ReadFile(uit / "staal.ref");
    EXPECT_NE(staalRef.find("BELASTINGGEVALLEN"), std::string::npos) << staalRef;
    EXPECT_NE(staalRef.find("RESULTATEN"), std::string::npos) << staalRef;
    const std::string res = Regel(ReadFile(uit / "kplmt_vextest.res"), "staal.lmw");
    ASSERT_FALSE(res.empty());
    float hoogste = 0, eerste = 0;
    ASSERT_EQ(std::sscanf(res.c_str() + 40, "   UcStl %f %f", &hoogste, &eerste), 2) << res;
    EXPECT_NEAR(hoogste, 0.622f, 0.0015f) << res;
    EXPECT_FLOAT_EQ(hoogste, eerste) << res;
    const std::string omh = Regel(ReadFile(uit / "kplmt_vextest.omh"), "staal.lmw");
    EXPECT_EQ(omh.size(), 42u + 150u * 4u + 3u) << omh;
    const std::string alg = Regel(ReadFile(uit / "kplmt_vextest.alg"), "staal.lmw");
    EXPECT_EQ(alg.substr(0, 58), "staal.lmw                                   2   2   0   1 ") << alg;
    EXPECT_NE(alg.find("EC NL      "), std::string::npos) << alg;
    EXPECT_NE(Regel(ReadFile(uit / "kplmt_vextest.out"), "  ").find("0x cd1 ( 3281) staal.lmw"), std::string::npos)
        << ReadFile(uit / "kplmt_vextest.out");
}

TEST_F(ReplayHaken, AProjectTheInputCheckRefusesGetsTheReportOfItsInputWithTheCheckMessages)
{
    const fs::path tests = map_ / "invoer", uit = map_ / "uit";
    fs::create_directories(tests);
    ASSERT_TRUE(KpLaadProjectBestand(KPLMT_SAMPLES_DIR "/staal_ligger.xml").ok);
    g_Model.g_pMaterialen->count = 0;
    ASSERT_EQ(SchrijfProject(nullptr, (tests / "zonder.lmw").string(), 0), 1);
    kpunittest::SelfTestRun run("");
    int totaal = 0, getest = 0;
    EXPECT_EQ(kpunittest::RunReplay(tests.string(), uit.string(), &totaal, &getest), 9);
    const std::string ref = ReadFile(uit / "zonder.ref");
    EXPECT_NE(ref.find("BELASTINGGEVALLEN"), std::string::npos) << ref;
    EXPECT_EQ(ref.find("RESULTATEN"), std::string::npos) << ref;
    const auto kop = ref.find("VexoTest meldingen uit invoercontrole:");
    ASSERT_NE(kop, std::string::npos) << ref;
    const auto melding = ref.find("Er zijn geen materialen.", kop);
    ASSERT_NE(melding, std::string::npos) << ref;
    EXPECT_EQ(ref.find("Er zijn geen materialen.", melding + 1), std::string::npos) << ref;  // once
}

TEST_F(ReplayHaken, TheIoTestRunsTheSavedCopyAndRemovesIt)
{
    const fs::path tests = map_ / "io_testing", uit = map_ / "io_testing" / "uit";
    SchrijfStaalProject(tests / "staal.lmw");
    const int io = KPLIB_GetVexoTestIO();
    kpunittest::SelfTestRun run("");
    int totaal = 0, getest = 0;
    EXPECT_EQ(kpunittest::RunReplay(tests.string(), uit.string(), &totaal, &getest), 9);
    KPLIB_SetVexoTestIO(io);
    EXPECT_EQ(getest, 1);
    // The copy lay in the results folder, beside its reference file, and is gone; the tests folder holds only
    // what it held (and the results folder the test put in it).
    EXPECT_FALSE(fs::exists(tests / "staal.lmw_IO_Test.lmw"));
    EXPECT_FALSE(fs::exists(uit / "staal.lmw_IO_Test.lmw"));
    int inTests = 0;
    for (const auto& e : fs::directory_iterator(tests)) inTests += e.path().filename() != "uit";
    EXPECT_EQ(inTests, 1);
    const std::string ref = ReadFile(uit / "staal.lmw_IO_Test.ref");
    EXPECT_NE(ref.find("RESULTATEN"), std::string::npos) << ref;
    EXPECT_FALSE(Regel(ReadFile(uit / "kplmt_vextest.alg"), "staal.lmw_io_test.lmw").empty()) << ReadFile(uit / "kplmt_vextest.alg");
}

TEST(ReplayRegels, CountsAndUnityLines)
{
    KpModel m;
    m.g_AlgGeg.Standard = 2;
    m.g_AlgGeg.CalculationType = 32 | 2;
    const std::string alg = kpunittest::AantallenRegel(m, 7, "een_project_met_een_naam_van_meer_dan_veertig_tekens.lmw");
    EXPECT_EQ(alg.substr(0, 42), "een_project_met_een_naam_van_meer_dan_ve  ");
    EXPECT_EQ(alg.substr(42, 4 * 7), "  2  34   0   0   0   0   7 ");
    // the norm, then the columns mech, bet (blank), stl, jxq, kpv, hout (blank) and brpl ("????1" for bit 32)
    EXPECT_NE(alg.find(" EC NL " + std::string(10, ' ') + "    1" + std::string(15, ' ') + "????1"), std::string::npos)
        << alg;
    EXPECT_EQ(alg.substr(alg.size() - 2), "\r\n");

    kpunittest::ReplayStaal s;
    s.hoogste = 0.8765f;
    s.perElement = {0.5f, -2.0f, 0.8765f};
    EXPECT_EQ(kpunittest::UcRegel("p.lmw", s), "p.lmw" + std::string(35, ' ') + "   UcStl    0.877   0.500  -2.000   0.877\r\n");
}

}  // namespace
