// The project replay on a small test set with an application of the test's own: reports, reference
// files, fatal lines of the guard and the run's status.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "VexoTest.h"
#include "VrAppFiles.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"

#include "SuiteTestBestanden.h"

namespace {

namespace fs = std::filesystem;

void Touch(const std::string& path, const std::string& text = "project")
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Opens every file that starts with "project"; writes "output of <name>" into the reference file.
struct FakeApp final : VexoTestApp {
    std::string ref;
    bool OpenProjectForTest(const std::string& project, const std::string& refFile) override
    {
        ref = refFile;
        return ReadFile(project).rfind("project", 0) == 0;
    }
    int RunCurrentTest() override
    {
        std::ofstream(ref, std::ios::binary | std::ios::app) << "output\r\n";
        return 1;
    }
    bool DocumentInfo(int* version, int* norm) override
    {
        *version = 0x1234;
        *norm = 2;
        return true;
    }
    bool WriteCounts(VR_HANDLE alg, const std::string& name) override
    {
        const std::string line = name + " counts\r\n";
        return VR_WriteFile(alg, line.data(), static_cast<uint32_t>(line.size())) == line.size();
    }
};

struct NoBoxUi final : kplib::MessageBoxUi {
    int Show(const kplib::MessageBoxRequest& r) override
    {
        ADD_FAILURE() << "message box: " << r.caption << ": " << r.text;
        return IDOK;
    }
};

struct Replay : ::testing::Test {
    std::string root;
    NoBoxUi noBox;
    kplib::MessageBoxUi* prev = nullptr;
    void SetUp() override
    {
        root = (fs::temp_directory_path() / ("kput-replay-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))).string() + "/";
        fs::remove_all(root);
        KPLIB_SetVexoTestAuto(1);
        prev = kplib::SetMessageBoxUi(&noBox);
    }
    void TearDown() override
    {
        kplib::SetMessageBoxUi(prev);
        KPLIB_SetVexoTestAuto(0);
        KPLIB_SetVexoTestIO(0);
        KPLIB_GetVexoTestPars()->io = false;
        fs::remove_all(root);
    }
};

TEST(ReplayFormats, TimeClassesCodeNamesAndFatalLine)
{
    const struct {
        long s;
        const char* cls;
    } times[] = {{0, " 0- 3"}, {3, " 0- 3"}, {4, " 3-15"}, {15, " 3-15"}, {60, "15-60"}, {61, ">  60"}};
    for (const auto& t : times) EXPECT_STREQ(CVexoTest::TimeClass(t.s), t.cls) << t.s;
    EXPECT_EQ(CVexoTest::GetExceptionCodeName(0xC000008Eu), "EXCEPTION_FLT_DIVIDE_BY_ZERO      ");
    EXPECT_EQ(CVexoTest::GetExceptionCodeName(0x12345678u), "");
    const std::string name45 = std::string(41, 'a') + ".lmw";
    EXPECT_EQ(CVexoTest::FatalLine("/x/" + name45, "CFileException", "d"),
              std::string(40, 'a') + "  Er is een 'fatal' exception geconstateerd, (type 'CFileException', omschrijving 'd').\r\n");
    EXPECT_EQ(CVexoTest::ReportFileName("kplmt", 4), "kplmt_vextest.alg");
}

TEST_F(Replay, TestSetWithProjectsABrokenFileAndTheExceptionProjects)
{
    const std::string tests = root + "tests/";
    const std::string special = root + "tests/specials/exception_handling/";
    Touch(tests + "a.lmw");
    Touch(tests + "B.lmw");
    Touch(tests + "broken.lmw", "not a project");
    Touch(tests + "notes.txt");
    const std::string results = root + "results/";
    FakeApp app;
    CVexoTest vt;
    EXPECT_EQ(vt.RunTestSet(app, tests, results, "*.lmw;*.hrw", 6), 9);
    EXPECT_EQ(vt.Total(), 3);
    EXPECT_EQ(vt.Tested(), 3);
    EXPECT_EQ(ReadFile(results + "a.ref"), "output\r\n");
    const std::string tim = ReadFile(results + "kplmt_vextest.tim");
    EXPECT_NE(tim.find("Project                                     sec \r\n" + std::string(67, '-') + "\r\n"), std::string::npos);
    EXPECT_NE(tim.find("a.lmw                                    0x1234 ( 4660)  0- 3 \r\n"), std::string::npos) << tim;
    for (const char* ext : {"out", "tim", "res", "omh", "alg"}) {
        const std::string rep = ReadFile(results + "kplmt_vextest." + ext);
        EXPECT_NE(rep.find("broken.lmw                                ongeldig bestandstype \r\n"), std::string::npos) << ext;
        EXPECT_EQ(rep.substr(rep.size() - 69), std::string(67, '-') + "\r\n") << ext;
    }
    EXPECT_NE(ReadFile(results + "kplmt_vextest.alg").find("b.lmw counts\r\n"), std::string::npos);
    EXPECT_EQ(KPLIB_VexoTest_GetStatus(results.c_str()), 9);

    // The exception projects: file and memory exceptions and a division by zero.
    Touch(special + "vrtest_fileexception.lmw");
    Touch(special + "vrtest_memoryexception.lmw");
    Touch(special + "vrtest_floatdividebyzero.lmw");
    const std::string res2 = root + "results2/";
    CVexoTest vt2;
    EXPECT_EQ(vt2.RunTestSet(app, special, res2, "*.lmw", 6), 9);
    const std::string out = ReadFile(res2 + "kplmt_vextest.out");
    EXPECT_NE(out.find("(type 'CFileException'"), std::string::npos) << out;
    EXPECT_NE(out.find("(type 'CMemoryException'"), std::string::npos);
    EXPECT_NE(out.find("vrtest_floatdividebyzero.lmw              Er is een 'fatal' exception geconstateerd, (type 'MATH exception', "
                       "omschrijving 'except code=3221225614 (c000008e) file=vexotest.cpp"),
              std::string::npos)
        << out;
    // The MATH line stands twice in its reference file, each after a line end.
    const std::string ref = ReadFile(res2 + "vrtest_floatdividebyzero.ref");
    const std::size_t first = ref.find("\r\nvrtest_floatdividebyzero.lmw");
    ASSERT_NE(first, std::string::npos) << ref;
    EXPECT_NE(ref.find("\r\nvrtest_floatdividebyzero.lmw", first + 10), std::string::npos);
}

TEST_F(Replay, EmptyTestSetGivesHeadersAndClosingRule)
{
    const std::string tests = root + "empty/";
    fs::create_directories(tests);
    for (int i = 0; i < 50; ++i) Touch(tests + "other" + std::to_string(i) + ".txt");
    FakeApp app;
    CVexoTest vt;
    EXPECT_EQ(vt.RunTestSet(app, tests, root + "res/", "*.lmw;*.hrw", 6), 9);
    EXPECT_EQ(vt.Total(), 0);
    const std::string out = ReadFile(root + "res/kplmt_vextest.out");
    EXPECT_NE(out.find("VrTest: Auto=1 "), std::string::npos);
    EXPECT_NE(out.find("Filesize   x  versie hex/dec Project\r\n" + std::string(67, '-') + "\r\n" + std::string(67, '-') + "\r\n"),
              std::string::npos)
        << out;
}

TEST_F(Replay, KeptReferenceFilesAreNotTestedAgain)
{
    const std::string tests = root + "tests/";
    Touch(tests + "a.lmw");
    Touch(root + "res/a.ref", "old");
    FakeApp app;
    CVexoTest vt;
    EXPECT_EQ(vt.RunTestSet(app, tests, root + "res/", "*.lmw", 7), 9);
    EXPECT_EQ(vt.Tested(), 0);
    EXPECT_EQ(ReadFile(root + "res/a.ref"), "old");
}

TEST_F(Replay, AnUnwritableResultsFolderAbortsTheRun)
{
    Touch(root + "tests/a.lmw");
    Touch(root + "file", "x");
    kplib::SetMessageBoxUi(prev);  // the box goes to the log of the headless interface
    FakeApp app;
    CVexoTest vt;
    EXPECT_EQ(vt.RunTestSet(app, root + "tests/", root + "file/res/", "*.lmw", 6), 2);
    EXPECT_EQ(vt.Tested(), 0);
    bool said = false;
    for (const auto& b : kplib::MessageBoxLog()) said |= b.request.text.rfind("Unable to create testoutputfile:", 0) == 0;
    EXPECT_TRUE(said);
}

// The replay writes only into its results folder, and only regular files: a reference file that is a link to a
// file elsewhere, or a single project's reference file that is a pipe, is not written (the project is not tested
// and every report says so); the other projects run as before.
TEST_F(Replay, NothingIsWrittenOutsideTheResultsFolderOrIntoAnotherKindOfFile)
{
    const std::string tests = root + "tests/", results = root + "results/";
    Touch(tests + "a.lmw");
    Touch(tests + "b.lmw");
    Touch(root + "elders/a.txt", "van iemand anders");
    fs::create_directories(results);
    fs::create_symlink(root + "elders/a.txt", results + "a.ref");
    FakeApp app;
    CVexoTest vt;
    EXPECT_EQ(vt.RunTestSet(app, tests, results, "*.lmw", 6), 9);
    EXPECT_EQ(vt.Tested(), 1);
    EXPECT_EQ(ReadFile(root + "elders/a.txt"), "van iemand anders");
    EXPECT_EQ(ReadFile(results + "b.ref"), "output\r\n");
    for (const char* ext : {"out", "tim", "res", "omh", "alg"})
        EXPECT_NE(ReadFile(results + "kplmt_vextest." + ext)
                      .find("a.lmw                                     niet getest: " + results + "a.ref ligt niet in de "
                            "resultatenmap of is geen gewoon bestand \r\n"),
                  std::string::npos)
            << ext;

    // One project whose reference file is a pipe: nothing is written into it.
    const std::string pijp = root + "uit/pijp.ref";
    fs::create_directories(root + "uit");
    ASSERT_EQ(::mkfifo(pijp.c_str(), 0600), 0);
    CVexoTest een;
    EXPECT_EQ(een.RunTestSet(app, tests + "b.lmw", pijp, "*.lmw", 6), 9);
    EXPECT_EQ(een.Tested(), 0);
    EXPECT_TRUE(fs::is_fifo(pijp));
    EXPECT_NE(ReadFile(root + "uit/kplmt_vextest.out").find("niet getest: " + pijp), std::string::npos);

    // The IO test's saved copy of a project lies in the results folder beside the reference files (it was saved
    // beside the project in the tests folder), and is gone after its test.
    struct IoApp final : VexoTestApp {
        FakeApp gewoon;
        std::string kopie;
        bool OpenProjectForTest(const std::string& p, const std::string& r) override { return gewoon.OpenProjectForTest(p, r); }
        int RunCurrentTest() override { return gewoon.RunCurrentTest(); }
        std::string TestProjectFile(const std::string&, const std::string& copy) override
        {
            kopie = copy;
            Touch(copy);
            return copy;
        }
    } io;
    Touch(tests + "io_testing/c.lmw");
    KPLIB_GetVexoTestPars()->io = true;
    CVexoTest ioRun;
    EXPECT_EQ(ioRun.RunTestSet(io, tests + "io_testing/", root + "io/", "*.lmw", 6), 9);
    EXPECT_EQ(io.kopie, root + "io/c.lmw_IO_Test.lmw");
    EXPECT_FALSE(fs::exists(io.kopie));
    EXPECT_EQ(ReadFile(root + "io/c.lmw_IO_Test.ref"), "output\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(tests + "io_testing"), fs::directory_iterator()), 1);
}

}  // namespace
