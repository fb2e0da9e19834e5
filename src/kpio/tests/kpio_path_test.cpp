// Tests of the CCPPath path class and the free path functions.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

#include "kpio_file.h"
#include "kpio_path.h"

namespace {

struct SplitCase {
  const char* path;
  const char* drive;
  const char* directory;
  const char* title;
  const char* extension;
  bool relative;
  bool hasDrive;
  std::vector<std::string> components;
};

void PrintTo(const SplitCase& r, std::ostream* os) { *os << r.path; }

class KpioPathSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(KpioPathSplitTest, Parts) {
  const SplitCase& c = GetParam();
  CCPPath p(c.path);
  EXPECT_EQ(p.GetDrive(), c.drive);
  EXPECT_EQ(p.GetDirectoryPart(), c.directory);
  EXPECT_EQ(p.GetFileTitle(), c.title);
  EXPECT_EQ(p.GetExtensionRaw(), c.extension);
  EXPECT_EQ(p.GetExtension(), std::string(c.extension).empty() ? "" : "." + std::string(c.extension));
  EXPECT_EQ(p.IsRelative(), c.relative);
  EXPECT_EQ(p.HasDrive(), c.hasDrive);
  ASSERT_EQ(p.GetDirectoryPartCount(), static_cast<int>(c.components.size()));
  for (std::size_t i = 0; i < c.components.size(); ++i) {
    EXPECT_EQ(p.GetDirectoryPart(static_cast<int>(i)), c.components[i]);
  }
  EXPECT_EQ(p.GetDirectoryPart(5), "");
}

INSTANTIATE_TEST_SUITE_P(
    KpioPaths, KpioPathSplitTest,
    ::testing::Values(
        SplitCase{"C:\\proj\\beam.lmw", "C:", "\\proj\\", "beam", "lmw", false, true, {"proj"}},
        SplitCase{"beam.lmw", "", "", "beam", "lmw", false, false, {}},
        SplitCase{"C:dir/sub/beam.lmw", "C:", "dir\\sub\\", "beam", "lmw", true, false, {"dir", "sub"}},
        SplitCase{"\"C:\\my dir\\a b.lmw\"", "C:", "\\my dir\\", "a b", "lmw", false, true, {"my dir"}},
        SplitCase{"C:\\proj\\archive.tar.gz", "C:", "\\proj\\", "archive.tar", "gz", false, true, {"proj"}},
        SplitCase{"C:\\proj\\.hidden", "C:", "\\proj\\", "", "", false, true, {"proj"}},
        SplitCase{"C:\\rel1.5\\beam", "C:", "\\rel1.5\\", "beam", "", false, true, {"rel1.5"}},
        SplitCase{"dir\\sub\\", "", "dir\\sub\\", "", "", true, false, {"dir", "sub"}},
        SplitCase{"\\\\server\\share\\dir\\f.txt", "", "\\\\server\\share\\dir\\", "f", "txt", false, false,
                  {"server", "share", "dir"}},
        SplitCase{"/home/user/p.lmw", "", "\\home\\user\\", "p", "lmw", false, false, {"home", "user"}},
        SplitCase{"", "", "", "", "", false, false, {}}));

TEST(KpioPath, BuildsPathsBack) {
  CCPPath p("C:dir/sub/beam.lmw");
  EXPECT_EQ(p.GetPath(), "C:dir\\sub\\beam.lmw");
  EXPECT_EQ(p.GetPath(false, true), "C:dir/sub/beam.lmw");
  EXPECT_EQ(p.GetDriveDirectory(), "C:dir\\sub\\");
  EXPECT_EQ(p.GetFileName(), "beam.lmw");
  EXPECT_STREQ(p.GetFullPathSz(), "C:dir\\sub\\beam.lmw");

  CCPPath q("beam.lmw");
  EXPECT_EQ(q.GetDriveDirectory(), "");
  EXPECT_EQ(q.GetPath(), "beam.lmw");

  CCPPath r("C:\\p\\proj.lmw");
  EXPECT_EQ(r.SetExtension("rtf"), "C:\\p\\proj.rtf");
  r.SetFileTitle("other");
  r.AppendDirectory("out");
  EXPECT_EQ(r.GetPath(), "C:\\p\\out\\other.rtf");
  r.SetDirectory("\\x\\");
  EXPECT_EQ(r.GetPath(), "C:\\x\\other.rtf");
  EXPECT_TRUE(r.HasFileTitle());
}

TEST(KpioPath, DirectoryFlagKeepsTheLastComponent) {
  CCPPath p("C:\\data\\rel1.2", true);
  EXPECT_EQ(p.GetDrive(), "C:");
  EXPECT_EQ(p.GetDirectoryPart(), "\\data\\rel1.2\\");
  EXPECT_FALSE(p.HasFileTitle());
  EXPECT_EQ(p.GetExtensionRaw(), "");
}

TEST(KpioPath, LongTextIsCut) {
  const std::string longPath = "C:\\" + std::string(300, 'a') + ".lmw";
  CCPPath p(longPath);
  EXPECT_EQ(p.GetPath().size(), 259U);
  EXPECT_EQ(p.GetPath(false, true), longPath);  // the given text is kept whole
}

// ---- Arguments ----

struct Arg {
  char switchChar;
  std::string name;
  std::string value;
};

struct ArgumentCase {
  const char* text;
  const char* argumentString;
  std::vector<Arg> expected;
};

void PrintTo(const ArgumentCase& r, std::ostream* os) { *os << r.text; }

class KpioPathArgumentsTest : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(KpioPathArgumentsTest, Parses) {
  const ArgumentCase& c = GetParam();
  CCPPath p(c.text, false, true);
  EXPECT_EQ(p.GetArgument(-1), c.argumentString);
  ASSERT_EQ(p.GetArgumentCount(), static_cast<int>(c.expected.size()));
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    const int n = static_cast<int>(i);
    EXPECT_EQ(p.GetArgument(n, true), c.expected[i].name) << i;
    EXPECT_EQ(p.GetArgument(n, false), c.expected[i].value) << i;
    if (!c.expected[i].name.empty()) {
      EXPECT_EQ(p.Arguments()[i].switchChar, c.expected[i].switchChar) << i;
    }
  }
  EXPECT_EQ(p.GetArgument(static_cast<int>(c.expected.size())), "");
}

INSTANTIATE_TEST_SUITE_P(
    KpioPathCommandStrings, KpioPathArgumentsTest,
    ::testing::Values(
        ArgumentCase{"C:\\prog.exe /o \"C:\\out dir\\r.txt\" -w",
                     "/o \"C:\\out dir\\r.txt\" -w",
                     {{'/', "o", "C:\\out dir\\r.txt"}, {'-', "w", ""}}},
        ArgumentCase{"prog /a /b c \"x y\" d",
                     "/a /b c \"x y\" d",
                     {{'/', "a", ""}, {'/', "b", "c"}, {'/', "", "x y"}, {'/', "", "d"}}},
        ArgumentCase{"prog /a \"unclosed", "/a \"unclosed", {{'/', "a", ""}}},
        ArgumentCase{"\"C:\\my dir\\prog.exe\" /q", "/q", {{'/', "q", ""}}},
        ArgumentCase{"prog", "", {}}));

TEST(KpioPathArguments, QuotedProgramKeepsItsPath) {
  CCPPath p("\"C:\\my dir\\prog.exe\" /q", false, true);
  EXPECT_EQ(p.GetDriveDirectory(), "C:\\my dir\\");
  EXPECT_EQ(p.GetFileName(), "prog.exe");
  EXPECT_EQ(p.GetPath(true), "C:\\my dir\\prog.exe/q");  // the argument string is appended directly
}

TEST(KpioPathArguments, ArgumentText) {
  CCPPath::CArgument a;
  a.Set("-/x y");  // '/' then '-' seen: the dash wins; blanks removed
  EXPECT_EQ(a.switchChar, '-');
  EXPECT_EQ(a.name, "xy");
  a.value = "C:\\a b";
  EXPECT_EQ(a.GetText(), " -xy \"C:\\a b\"");
  CCPPath::CArgument v;
  v.value = "plain";
  EXPECT_EQ(v.GetText(), " plain");
  v.Set("");
  EXPECT_EQ(v.switchChar, '/');
}

// ---- Free functions ----

TEST(KpioPathFunctions, Slashes) {
  EXPECT_EQ(CCPPath_AppendSlash(""), "");
  EXPECT_EQ(CCPPath_AppendSlash("C:\\a"), "C:\\a\\");
  EXPECT_EQ(CCPPath_AppendSlash("a", true), "a/");
  EXPECT_EQ(CCPPath_AppendSlash("a/"), "a/");
  EXPECT_EQ(CCPPath_StripSlash("C:\\a\\\\"), "C:\\a\\");
  EXPECT_EQ(CCPPath_StripSlash("a/"), "a");
  EXPECT_EQ(CCPPath_StripSlash(""), "");
}

struct ExtensionCase {
  const char* path;
  const char* extension;
  const char* expected;
};

void PrintTo(const ExtensionCase& r, std::ostream* os) { *os << r.path << " + " << r.extension; }

class KpioPathReplaceExtensionTest : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(KpioPathReplaceExtensionTest, ReplacesTheFileNamesExtension) {
  EXPECT_EQ(CCPPath_ReplaceExtension(GetParam().path, GetParam().extension), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    KpioPaths, KpioPathReplaceExtensionTest,
    ::testing::Values(ExtensionCase{"C:\\p\\proj.lmw", "rtf", "C:\\p\\proj.rtf"},
                      ExtensionCase{"C:\\p\\proj.lmw", "_model.xml", "C:\\p\\proj_model.xml"},
                      ExtensionCase{"C:\\p\\proj.lmw", ".csv", "C:\\p\\proj.csv"},
                      // A '.' in a folder name is no extension.
                      ExtensionCase{"C:\\my.dir\\proj", "rtf", "C:\\my.dir\\proj.rtf"},
                      ExtensionCase{"C:\\rel1.5\\beam", "rtf", "C:\\rel1.5\\beam.rtf"},
                      ExtensionCase{"dir/sub.d/x.y.z", "rtf", "dir/sub.d/x.y.rtf"},
                      ExtensionCase{"C:\\p\\proj", "_model.xml", "C:\\p\\proj_model.xml"},
                      ExtensionCase{"C:\\p\\.hidden", "rtf", "C:\\p\\.hidden.rtf"},
                      ExtensionCase{"beam", "rtf", "beam.rtf"}));

class KpioPathFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* home = std::getenv("KPLMT_HOME");
    std::filesystem::path base = home != nullptr ? home : std::filesystem::temp_directory_path().string();
    root_ = base / ("kpio_path_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
};

TEST_F(KpioPathFileSystemTest, CreatesAndFindsDirectories) {
  const std::string deep = root_.string() + "/a/b.1/c/file.txt";
  EXPECT_TRUE(CCPPath_CreateDirectoryTree(deep.c_str()));
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "a" / "b.1" / "c"));
  EXPECT_FALSE(std::filesystem::exists(root_ / "a" / "b.1" / "c" / "file.txt"));
  EXPECT_TRUE(CCPPath_CreateDirectoryTree((root_.string() + "/a/").c_str()));  // exists already

  EXPECT_TRUE(CCPPath_IsDirectory((root_.string() + "/a/b.1").c_str()));
  EXPECT_FALSE(CCPPath_IsDirectory((root_.string() + "/missing").c_str()));
  EXPECT_FALSE(CCPPath_IsDirectory(nullptr));
  EXPECT_FALSE(CCPPath_IsDirectory(""));
  EXPECT_FALSE(CCPPath_IsDirectory("C:\\Windows"));  // no drive letters here
  EXPECT_FALSE(CCPPath_CreateDirectoryTree(""));
  EXPECT_FALSE(CCPPath_CreateDirectoryTree("C:\\x\\y\\"));

  // An existing directory named without a trailing separator is taken as a directory.
  CCPPath dir(root_.string() + "/a/b.1");
  EXPECT_FALSE(dir.HasFileTitle());
  EXPECT_TRUE(dir.DirectoryExists());
  EXPECT_EQ(CCPPath(root_.string() + "/missing/f.txt").DirectoryExists(), false);

  CCPPath file(root_.string() + "/a/b.1/../b.1/c");
  EXPECT_EQ(file.GetLongPath(), std::filesystem::canonical(root_ / "a" / "b.1" / "c").string());
  EXPECT_EQ(CCPPath(root_.string() + "/none.txt").GetLongPath(), "");
}

TEST_F(KpioPathFileSystemTest, DrivePathsGoThroughTheDriveMap) {
  VR_SetDriveMap('Q', root_.string());
  EXPECT_TRUE(CCPPath_CreateDirectoryTree("Q:\\made\\here\\f.lmw"));
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "made" / "here"));
  EXPECT_TRUE(CCPPath_IsDirectory("Q:\\made"));
  EXPECT_TRUE(CCPPath("Q:\\made\\here\\f.lmw").DirectoryExists());
  VR_SetDriveMap('Q', "");
  EXPECT_FALSE(CCPPath_IsDirectory("Q:\\made"));
}

}  // namespace

// A path taken out of a CCPPath sets to the same path again: quotes are removed once, where a quoted path with
// blanks comes in, never again on a later Set.
TEST(CCPPath, SetOfItsOwnPathIsARoundTrip) {
  for (const char* tekst : {"\"C:\\my dir\\a b.lmw\"", "\"\"C:\\my dir\\a b.lmw\"\"", "\"abc\"", "\"C:\\x.lmw\"",
                            "C:\\\"q\"\\f.lmw", "\"\"", "/home/user/\"x y\""}) {
    CCPPath p;
    p.Set(tekst);
    const std::string eens = p.GetPath();
    CCPPath q;
    q.Set(eens);
    EXPECT_EQ(q.GetPath(), eens) << tekst;
    EXPECT_EQ(q.GetDrive(), p.GetDrive()) << tekst;
    EXPECT_EQ(q.GetFileName(), p.GetFileName()) << tekst;
  }
  CCPPath p;
  p.Set("\"C:\\my dir\\a b.lmw\"");
  EXPECT_EQ(p.GetPath(), "C:\\my dir\\a b.lmw");
}

// Dots at the end of a file name are dropped, as Windows does, so that the name splits the same way twice.
TEST(CCPPath, TrailingDotsOfAFileNameAreDropped) {
  for (const auto& [tekst, naam] : {std::pair<const char*, const char*>{"C:\\d\\a.b.", "a.b"}, {"C:\\d\\a.", "a"},
                                    {"C:\\d\\.x.", ""}, {"C:\\d\\r.txt..", "r.txt"}}) {
    CCPPath p;
    p.Set(tekst);
    EXPECT_EQ(p.GetFileName(), naam) << tekst;
    CCPPath q;
    q.Set(p.GetPath());
    EXPECT_EQ(q.GetPath(), p.GetPath()) << tekst;
  }
}
