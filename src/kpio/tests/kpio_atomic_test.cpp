// Files replaced whole: unique temporaries, a failing write that leaves the old file, stale temporaries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kp_test_home.h"
#include "kpio_atomic.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {
std::string Lees(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
void Schrijf(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
int AantalBestanden(const fs::path& map) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(map)) (void)e, ++n;
  return n;
}
// A process id that no process has now: a child that has ended and been reaped.
long DodePid() {
  const pid_t p = ::fork();
  if (p == 0) ::_exit(0);
  int st = 0;
  ::waitpid(p, &st, 0);
  return p;
}
}  // namespace

TEST(VrAtomicFile, ReplacesTheFileWholeAndKeepsItsMode) {
  KpTestHome home("atomic");
  const fs::path f = home.Path() / "a.xml";
  Schrijf(f, "oud");
  ::chmod(f.c_str(), 0640);
  ASSERT_TRUE(VR_WriteFileAtomic(f.string(), std::string(200000, 'n')));
  EXPECT_EQ(Lees(f), std::string(200000, 'n'));
  EXPECT_EQ(AantalBestanden(home.Path()), 1);  // no temporary left
  struct stat st {};
  ASSERT_EQ(::stat(f.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(VrAtomicFile, AWriteThatFailsMidwayLeavesTheOldFileByteForByte) {
  KpTestHome home("atomic");
  const fs::path f = home.Path() / "a.bin";
  const std::string oud = "old content\0with a zero"s;
  Schrijf(f, oud);
  VR_SetAtomicWriteFailureHook([](std::size_t geschreven) { return geschreven >= 65536; });
  EXPECT_FALSE(VR_WriteFileAtomic(f.string(), std::string(300000, 'x')));
  VR_SetAtomicWriteFailureHook(nullptr);
  EXPECT_EQ(Lees(f), oud);
  EXPECT_EQ(AantalBestanden(home.Path()), 1);
}

TEST(VrAtomicFile, AbortAndDestructionWithoutCommitKeepTheTarget) {
  KpTestHome home("atomic");
  const fs::path f = home.Path() / "a.txt";
  Schrijf(f, "oud");
  {
    VR_AtomicFile a;
    ASSERT_TRUE(a.Open(f.string()));
    std::fputs("nieuw", a.File());
    EXPECT_NE(a.TempName(), f.string());
    EXPECT_TRUE(fs::exists(a.TempName()));
  }
  EXPECT_EQ(Lees(f), "oud");
  EXPECT_EQ(AantalBestanden(home.Path()), 1);
  EXPECT_FALSE(VR_WriteFileAtomic((home.Path() / "geen map" / "b").string(), "x"));
}

TEST(VrAtomicFile, StaleTemporariesOfEndedProcessesAreRemovedOthersStay) {
  KpTestHome home("atomic");
  const fs::path f = home.Path() / "kplmt.xml";
  Schrijf(f, "<settings/>");
  const std::string dood = std::to_string(DodePid()), levend = std::to_string(::getpid());
  // The patterns of this layer and the "<file>.~<pid>.tmp" of the project saves of earlier releases.
  const std::string namen[] = {"kplmt.xml.tmp" + dood, "kplmt.xml.tmp" + dood + ".AbC123",
                               "kplmt.xml.~" + dood + ".tmp", "kplmt.xml.tmp" + levend + ".XyZ789",
                               "kplmt.xml.~" + levend + ".tmp", "kplmt.xml.tmp1", "kplmt.xml.tmpx" + dood,
                               "ander.xml.tmp" + dood, "kplmt.xml.~" + dood + ".tmpx", "kplmt.xml.~" + dood};
  const bool weg[] = {true, true, true, false, false, false, false, false, false, false};
  for (const std::string& n : namen) Schrijf(home.Path() / n, "half");
  EXPECT_EQ(VR_RemoveStaleTemporaries(f.string()), 3);
  for (std::size_t i = 0; i < std::size(namen); ++i) EXPECT_EQ(fs::exists(home.Path() / namen[i]), !weg[i]) << namen[i];
  EXPECT_EQ(Lees(f), "<settings/>");
  // Every save of the file clears what killed saves of it left behind.
  Schrijf(home.Path() / namen[2], "half");
  ASSERT_TRUE(VR_WriteFileAtomic(f.string(), "<settings a=\"1\"/>"));
  EXPECT_FALSE(fs::exists(home.Path() / namen[2]));
}

// A link stays a link: the file it points to (through a chain of links, relative or absolute) is replaced,
// in its own folder, with its mode; a link to a file that does not exist yet makes that file.
TEST(VrAtomicFile, ALinkIsWrittenThroughToItsTarget) {
  KpTestHome home("atomic");
  const fs::path map = home.Path() / "doel";
  fs::create_directory(map);
  const fs::path echt = map / "project.lmw";
  Schrijf(echt, "oud");
  ::chmod(echt.c_str(), 0600);
  const fs::path tussen = home.Path() / "tussen.lmw", link = home.Path() / "link.lmw";
  fs::create_symlink("doel/project.lmw", tussen);
  fs::create_symlink(tussen, link);
  EXPECT_EQ(VR_FollowLinks(link.string()), (home.Path() / "doel/project.lmw").string());
  ASSERT_TRUE(VR_WriteFileAtomic(link.string(), "nieuw"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_symlink(tussen));
  EXPECT_EQ(Lees(echt), "nieuw");
  struct stat st {};
  ASSERT_EQ(::stat(echt.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(AantalBestanden(map), 1);
  const fs::path los = home.Path() / "los.lmw";
  fs::create_symlink("doel/nieuw.lmw", los);
  ASSERT_TRUE(VR_WriteFileAtomic(los.string(), "eerste"));
  EXPECT_TRUE(fs::is_symlink(los));
  EXPECT_EQ(Lees(map / "nieuw.lmw"), "eerste");
}

// A target that is no regular file is never replaced: a folder, a pipe (as a device would be), a link to a
// folder.  Nothing is left beside them.
TEST(VrAtomicFile, ATargetThatIsNoRegularFileIsRefused) {
  KpTestHome home("atomic");
  const fs::path map = home.Path() / "map";
  fs::create_directory(map);
  const fs::path pijp = home.Path() / "pijp";
  ASSERT_EQ(::mkfifo(pijp.c_str(), 0600), 0);
  const fs::path link = home.Path() / "link";
  fs::create_directory_symlink(map, link);
  const struct {
    fs::path pad;
    int fout;
  } gevallen[] = {{map, EISDIR}, {pijp, EINVAL}, {link, EISDIR}};
  for (const auto& g : gevallen) {
    errno = 0;
    EXPECT_FALSE(VR_WriteFileAtomic(g.pad.string(), "x")) << g.pad;
    EXPECT_EQ(errno, g.fout) << g.pad;
    VR_AtomicFile a;
    EXPECT_FALSE(a.Open(g.pad.string())) << g.pad;
  }
  EXPECT_TRUE(fs::is_directory(map));
  EXPECT_TRUE(fs::is_fifo(pijp));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(AantalBestanden(home.Path()), 3);
  EXPECT_TRUE(fs::is_empty(map));
}
