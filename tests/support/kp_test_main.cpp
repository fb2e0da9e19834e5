// Entry point of every test executable: keeps the tests away from the real home folder.
//
// When KPLMT_HOME is not set, the process gets a fresh folder below the
// temporary folder as its home, removed again at the end; child processes
// inherit it. Each test process so has a home of its own, also when ctest
// runs tests in parallel. Qt tests run on the offscreen platform unless the
// environment names another.
//
// A message shown without its text (the bare number the program shows when
// the resource library lacks it) fails the running test, in every test
// executable whose code can compose one: the common library's observer is
// bound weakly, so executables without the texts layer link as before.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace kplib {
using OntbrekendeTekstWaarnemer = void (*)(const std::string& wat);
OntbrekendeTekstWaarnemer ZetOntbrekendeTekstWaarnemer(OntbrekendeTekstWaarnemer) __attribute__((weak));
}  // namespace kplib

namespace {

void OntbrekendeTekstFaalt(const std::string& wat) {
  ADD_FAILURE() << "a message without its text (" << wat << "): bind the resource library, or add the text";
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string ownHome;
  if (std::getenv("KPLMT_HOME") == nullptr) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kplmt-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("kplmt tests: no temporary home folder");
      return 2;
    }
    ::setenv("KPLMT_HOME", pattern.c_str(), 1);
    ownHome = pattern;
  }
  ::testing::InitGoogleTest(&argc, argv);
  if (kplib::ZetOntbrekendeTekstWaarnemer) kplib::ZetOntbrekendeTekstWaarnemer(&OntbrekendeTekstFaalt);
  const int result = RUN_ALL_TESTS();
  if (!ownHome.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(ownHome, ignored);
  }
  return result;
}
