// kpio_file_test.cpp - tests of the file layer: lines, names and backups, conditional copies, folders and path splitting.
#include "kpio_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class KpioFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("KPLMT_HOME");
        root_ = fs::path(home ? home : fs::temp_directory_path().string()) /
                ("kpio_file_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        dir_ = root_.string() + "/";
    }
    void TearDown() override
    {
        VR_ClearDriveMap();
        fs::remove_all(root_);
    }
    void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(dir_ + name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name)
    {
        std::ifstream in(dir_ + name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path root_;
    std::string dir_;
};

TEST_F(KpioFileTest, ReadLineGivesEmptyLinesAsZeroAndEndAsMinusOne)
{
    Write("a.txt", "abc\r\n\nxy\n\r\nlast");
    const VR_HANDLE h = VR_OpenFile((dir_ + "a.txt").c_str(), nullptr, VR_OPEN_READ);
    ASSERT_TRUE(VR_IsValidHandle(h));
    char buf[64];
    EXPECT_EQ(VR_ReadLine(h, buf, sizeof buf, false), 3);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(VR_ReadLine(h, buf, sizeof buf, false), 0);
    EXPECT_EQ(VR_ReadLine(h, buf, sizeof buf, false), 2);
    EXPECT_EQ(VR_ReadLine(h, buf, sizeof buf, false), 0);   // "\r\n"
    EXPECT_EQ(VR_ReadLine(h, buf, sizeof buf, false), 4);
    EXPECT_STREQ(buf, "last");
    EXPECT_EQ(VR_ReadLine(h, buf, sizeof buf, false), -1);
    EXPECT_TRUE(VR_CloseFile(h));
}

TEST_F(KpioFileTest, ReadLineCutsLongLinesAndSkipsTheRestOnRequest)
{
    Write("b.txt", "0123456789\nnext\n");
    char buf[5];
    VR_HANDLE h = VR_OpenFile((dir_ + "b.txt").c_str(), nullptr, VR_OPEN_READ);
    EXPECT_EQ(VR_ReadLine(h, buf, sizeof buf, true), 4);
    EXPECT_STREQ(buf, "0123");
    EXPECT_EQ(VR_ReadLine(h, buf, sizeof buf, true), 4);
    EXPECT_STREQ(buf, "next");
    VR_CloseFile(h);
    h = VR_OpenFile((dir_ + "b.txt").c_str(), nullptr, VR_OPEN_READ);
    EXPECT_EQ(VR_ReadLine(h, buf, sizeof buf, false), 4);
    EXPECT_EQ(VR_ReadLine(h, buf, sizeof buf, false), 4);
    EXPECT_STREQ(buf, "4567");
    VR_CloseFile(h);
}

TEST_F(KpioFileTest, CopyTextFileGoesPastEmptyLinesAndReplacesFirstOccurrence)
{
    Write("src.txt", "Pad={User}\\x {User}\n\nName=bob\nEND\n");
    const char* search[] = {"{user}", "BOB"};
    const char* repl[] = {"anna", "kees"};
    ASSERT_TRUE(VR_CopyTextFileReplace((dir_ + "src.txt").c_str(), (dir_ + "dst.txt").c_str(), search, repl, 2, true));
    EXPECT_EQ(Read("dst.txt"), "Pad=anna\\x {User}\r\n\r\nName=kees\r\nEND\r\n");
    // Case-sensitive: nothing matches.
    ASSERT_TRUE(VR_CopyTextFileReplace((dir_ + "src.txt").c_str(), (dir_ + "dst2.txt").c_str(), search, repl, 2, false));
    EXPECT_EQ(Read("dst2.txt"), "Pad={User}\\x {User}\r\n\r\nName=bob\r\nEND\r\n");
}

TEST_F(KpioFileTest, OpenMissingFileReportsNotFound)
{
    VR_OFSTRUCT ofs;
    EXPECT_EQ(VR_OpenFile((dir_ + "none").c_str(), &ofs, VR_OPEN_READ), VR_INVALID_HANDLE);
    EXPECT_EQ(ofs.nErrCode, 2);
    EXPECT_EQ(VR_GetFileSize((dir_ + "none").c_str()), -1);
}

TEST_F(KpioFileTest, HandlesWriteSeekAppendAndSize)
{
    const std::string f = dir_ + "h.bin";
    VR_HANDLE h = VR_OpenFile(f.c_str(), nullptr, VR_OPEN_CREATE | VR_OPEN_WRITE);
    ASSERT_TRUE(VR_IsValidHandle(h));
    EXPECT_EQ(VR_WriteFile(h, "hello world", 11), 11u);
    EXPECT_EQ(VR_SetFilePointer(h, 6, 0), 6u);
    char buf[8] = {};
    EXPECT_EQ(VR_ReadFile(h, buf, 5), 5u);
    EXPECT_STREQ(buf, "world");
    EXPECT_TRUE(VR_SetFileSize(h, 5));
    VR_CloseFile(h);
    h = VR_OpenFile(f.c_str(), nullptr, VR_OPEN_APPEND);
    EXPECT_EQ(VR_WriteFile(h, "!", 1), 1u);
    VR_CloseFile(h);
    EXPECT_EQ(Read("h.bin"), "hello!");
    EXPECT_EQ(VR_GetFileSize(f.c_str()), 6);
    EXPECT_FALSE(VR_IsValidHandle(0));
    EXPECT_FALSE(VR_IsValidHandle(-1));
}

struct NameCase {
    const char* name;
    int kind;
    const char* expected;   // null: refused
};
class KpioBackupNameTest : public ::testing::TestWithParam<NameCase> {};
TEST_P(KpioBackupNameTest, Rows)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s", GetParam().name);
    const bool ok = VR_BackupName(buf, sizeof buf, GetParam().kind);
    if (GetParam().expected) {
        EXPECT_TRUE(ok);
        EXPECT_STREQ(buf, GetParam().expected);
    } else {
        EXPECT_FALSE(ok);
        EXPECT_STREQ(buf, GetParam().name);
    }
}
INSTANTIATE_TEST_SUITE_P(Rows, KpioBackupNameTest,
                         ::testing::Values(NameCase{"vrwin.xml", 2, "vrwin.xml.bak"},
                                           NameCase{"vrwin.xml", 1, "vrwin.bak"},
                                           NameCase{"C:\\p\\projectfile", 1, "C:\\p\\projectfile.bak"},
                                           NameCase{"C:\\p\\projectfile", 2, "C:\\p\\projectfile.bak"},
                                           NameCase{"a.b", 1, "a.b.bak"},            // shorter than five: never cut
                                           NameCase{"C:\\x.y\\file", 1, "C:\\x.y\\file.bak"},
                                           NameCase{"beam.lmw", 3, nullptr}));

struct ExtCase {
    const char* name;
    const char* ext;
    const char* expected;
};
class KpioSetExtensionTest : public ::testing::TestWithParam<ExtCase> {};
TEST_P(KpioSetExtensionTest, Rows)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s", GetParam().name);
    VR_SetExtension(buf, sizeof buf, GetParam().ext);
    EXPECT_STREQ(buf, GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Rows, KpioSetExtensionTest,
                         ::testing::Values(ExtCase{"beam.lmw", "rtf", "beam.rtf"}, ExtCase{"beam.lmw", ".txt", "beam.txt"},
                                           ExtCase{"beam", "rtf", "beam.rtf"},
                                           ExtCase{"beam.lmw", "longer", "beam"},     // five or more without dot
                                           ExtCase{"beam.lmw", ".xmlx", "beam.xml"}));

TEST(KpioFileNames, BackslashRulesAndNameParts)
{
    std::string s;
    VR_AddBackslash(s);
    EXPECT_EQ(s, "\\");
    s = "C:\\p/";
    VR_AddBackslash(s);
    EXPECT_EQ(s, "C:\\p/");
    s = "/tmp/x";
    VR_AddBackslash(s);
    EXPECT_EQ(s, "/tmp/x/");
    s = "C:\\p";
    VR_AddBackslash(s);
    EXPECT_EQ(s, "C:\\p\\");
    VR_RemoveBackslash(s);
    EXPECT_EQ(s, "C:\\p");
    EXPECT_STREQ(VR_GetFileNamePart("C:\\p\\beam.lmw"), "beam.lmw");
    EXPECT_STREQ(VR_GetFileNamePart("beam.lmw"), "beam.lmw");
    char name[] = "a/b<c>d:e\"f?g*h|i";
    VR_ReplaceInvalidFileChars(name, "_");
    EXPECT_STREQ(name, "a_b_c_d_e_f_g_h_i");
    char q[32] = "my file";
    VR_QuoteIfSpaces(q, sizeof q);
    EXPECT_STREQ(q, "\"my file\"");
    VR_QuoteIfSpaces(q, sizeof q);
    EXPECT_STREQ(q, "\"my file\"");
}

struct SplitCase {
    const char* path;
    const char* drive;
    const char* folder;
    const char* name;
    const char* ext;
};
class KpioSplitPathPartsTest : public ::testing::TestWithParam<SplitCase> {};
TEST_P(KpioSplitPathPartsTest, Rows)
{
    std::string d, f, n, e;
    VR_SplitPathParts(GetParam().path, d, f, n, e);
    EXPECT_EQ(d, GetParam().drive);
    EXPECT_EQ(f, GetParam().folder);
    EXPECT_EQ(n, GetParam().name);
    EXPECT_EQ(e, GetParam().ext);
}
INSTANTIATE_TEST_SUITE_P(Rows, KpioSplitPathPartsTest,
                         ::testing::Values(SplitCase{"C:\\p\\beam.lmw", "C:", "\\p", "beam", "lmw"},
                                           SplitCase{"C:\\rel1.5\\beam", "C:", "\\rel1.5", "beam", ""},
                                           SplitCase{"\\\\srv\\share\\d\\f.txt", "\\\\srv\\share", "\\d", "f", "txt"},
                                           SplitCase{"\\\\srv", "\\\\srv", "", "", ""},
                                           SplitCase{"/home/u/a.b.c", "", "/home/u", "a.b", "c"}));

TEST(KpioFilePaths, FolderAndFileNameTests)
{
    EXPECT_TRUE(VR_IsFolderPath(nullptr));
    EXPECT_TRUE(VR_IsFolderPath("C:\\p\\"));
    EXPECT_FALSE(VR_IsFolderPath("C:\\p\\x.lmw"));
    EXPECT_TRUE(VR_HasFileName("C:\\p\\x"));
    EXPECT_FALSE(VR_HasFileName("/tmp/"));
    EXPECT_TRUE(VR_IsValidPathPart("\\a\\b"));
    EXPECT_FALSE(VR_IsValidPathPart("a*b"));
}

TEST(KpioFilePaths, XmlFileNameByTheExtensionOfTheFileOnly)
{
    const struct {
        const char* path;
        bool xml;
    } cases[] = {{"c:\\test\\test.xml", true}, {"test.XML", true},     {"test.xmlt", false}, {"test.txml", false},
                 {"test.lmx", false},            {"c:\\test.xml\\test.lmx", false}, {"/a.xml/b", false}, {nullptr, false}};
    for (const auto& c : cases) EXPECT_EQ(IsXmlBestandsnaam(c.path), c.xml) << (c.path != nullptr ? c.path : "null");
}

TEST_F(KpioFileTest, MakeAbsolutePathClimbsWithDotDotSteps)
{
    fs::create_directories(root_ / "a/b/c");
    const fs::path old = fs::current_path();
    fs::current_path(root_ / "a/b/c");
    std::string p = "..\\..\\x\\y\\f.txt";
    EXPECT_TRUE(VR_MakeAbsolutePath(p));
    EXPECT_EQ(p, (fs::canonical(root_) / "a/x/y/f.txt").string());
    std::string rel = "sub/g.txt";
    EXPECT_TRUE(VR_MakeAbsolutePath(rel));
    EXPECT_EQ(rel, (fs::canonical(root_) / "a/b/c/sub/g.txt").string());
    std::string bad = "a*b";
    EXPECT_FALSE(VR_MakeAbsolutePath(bad));
    fs::current_path(old);
}

TEST_F(KpioFileTest, CreateDirectoriesAndDriveMap)
{
    EXPECT_FALSE(VR_CreateDirectories(""));
    EXPECT_TRUE(VR_CreateDirectories((dir_ + "x\\y\\z").c_str()));
    EXPECT_TRUE(fs::is_directory(root_ / "x/y/z"));
    // A drive path without a mapping is not found; with one it lands below the mapped folder.
    EXPECT_FALSE(VR_FileExists("Q:\\p\\f.txt"));
    VR_SetDriveMap('q', dir_);
    Write("f.txt", "1");
    EXPECT_TRUE(VR_FileExists("Q:\\f.txt"));
    EXPECT_EQ(VR_NativePath("q:\\sub\\g.txt"), dir_ + "sub/g.txt");
}

TEST_F(KpioFileTest, CopyConditionsAndBackup)
{
    fs::create_directories(root_ / "s");
    Write("s/kpbelbib.dat", "new");
    const std::string s = dir_ + "s", t = dir_ + "t";
    // Missing target: copied (and its folder created).
    EXPECT_TRUE(VR_CopyFileIf("kpbelbib.dat", s.c_str(), t.c_str(), VR_COPY_IFMISSING));
    EXPECT_EQ(Read("t/kpbelbib.dat"), "new");
    // Present and not older: left alone, still true.
    Write("t/kpbelbib.dat", "mine");
    EXPECT_TRUE(VR_CopyFileIf("kpbelbib.dat", s.c_str(), t.c_str(), VR_COPY_IFMISSING));
    EXPECT_EQ(Read("t/kpbelbib.dat"), "mine");
    // Always, with a backup of the target.
    EXPECT_TRUE(VR_CopyFileIf("kpbelbib.dat", s.c_str(), t.c_str(), VR_COPY_ALWAYS | VR_COPY_BACKUP));
    EXPECT_EQ(Read("t/kpbelbib.dat"), "new");
    EXPECT_EQ(Read("t/kpbelbib.dat.bak"), "mine");
    // Whole file names (empty name); a missing source fails.
    EXPECT_FALSE(VR_CopyFileIf("", (dir_ + "none").c_str(), (dir_ + "out").c_str(), VR_COPY_ALWAYS));
    EXPECT_FALSE(VR_MakeBackup((dir_ + "none").c_str(), 2));
}

TEST_F(KpioFileTest, NewerTest)
{
    Write("a", "1");
    Write("b", "2");
    fs::last_write_time(root_ / "a", fs::last_write_time(root_ / "b") - std::chrono::hours(1));
    EXPECT_TRUE(VR_IsFileNewer((dir_ + "b").c_str(), (dir_ + "a").c_str()));
    EXPECT_FALSE(VR_IsFileNewer((dir_ + "a").c_str(), (dir_ + "b").c_str()));
    EXPECT_TRUE(VR_IsFileNewer((dir_ + "a").c_str(), (dir_ + "missing").c_str()));
}

TEST_F(KpioFileTest, RemoveDirectoryTree)
{
    fs::create_directories(root_ / "t/u");
    Write("t/u/f", "x");
    EXPECT_TRUE(VR_RemoveDirectoryTree(dir_ + "t"));
    EXPECT_FALSE(fs::exists(root_ / "t"));
}

}  // namespace
