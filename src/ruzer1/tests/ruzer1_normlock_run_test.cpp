// The concrete-check lock between unattended runs: it guards one project. A run of another project goes on beside
// a held lock and ends with its full output; a second run of the same project says that it waits, waits, and then
// ends with exit 0 and the same output (never exit 3 after doing the analysis).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "kplib_locks.h"
#include "ruzer1_run.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Lees(const fs::path& pad) {
    std::ifstream f(pad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// kplmt_analyse --concrete on `project`, started in the background (the home, and so the lock folder, is this
// test's); its concrete output and messages lie beside the project.
struct AnalyseRun {
    fs::path project;
    std::string naam;  // the outputs: <project><naam>.concrete.txt, ...
    pid_t pid = -1;
    AnalyseRun(fs::path p, std::string n) : project(std::move(p)), naam(std::move(n)) {
        const std::string opdracht = "'" KPLMT_ANALYSE "' --text='" + Pad(".results.txt") + "' --concrete='" +
                                     Pad(".concrete.txt") + "' '" + project.string() + "' 2>'" + Pad(".err") + "'";
        pid = fork();
        if (pid == 0) {
            execl("/bin/sh", "sh", "-c", opdracht.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    std::string Pad(const char* achter) const { return project.string() + naam + achter; }
    std::string Uitvoer() const { return Lees(Pad(".concrete.txt")); }
    std::string Meldingen() const { return Lees(Pad(".err")); }
    bool LooptNog() const {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) == 0;
    }
    int Wacht() const {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// The full output of the hand case: beam 1 designed with its three items (598 mm2 bottom in the spans, 1103 mm2
// top over the support; checked to the value by kplmt_analyse_concrete_handgeval).
bool IsVolledig(const std::string& uit) {
    std::size_t items = 0;
    for (std::size_t p = uit.find("\nitem "); p != std::string::npos; p = uit.find("\nitem ", p + 1)) ++items;
    return uit.rfind("KPLMT CONCRETE 1\nbeam 1 1\n", 0) == 0 && items == 3 && uit.find("locked") == std::string::npos;
}

constexpr const char* kWachtTekst = "the concrete check of this project is running in another run; waiting for it";

TEST(NormLockRuns, AnotherProjectGoesOnBesideAHeldLockAndTheSameProjectWaitsThenEndsWithItsOutput) {
    const char* thuis = std::getenv("KPLMT_HOME");
    ASSERT_NE(thuis, nullptr);
    const fs::path map = fs::path(thuis) / "normlock-runs";
    fs::remove_all(map);
    fs::create_directories(map / "a");
    fs::create_directories(map / "b");
    // the hand case twice, under the same file name in two folders: two projects with the same output
    const fs::path a = map / "a" / "balken.lmw", b = map / "b" / "balken.lmw";
    fs::copy_file(fs::path(KP_BETON_DATA_DIR) / "twee_velden.lmw", a);
    fs::copy_file(fs::path(KP_BETON_DATA_DIR) / "twee_velden.lmw", b);

    // Another run of project a holds its concrete-check lock (as a run in the middle of its design would).
    kplib::SetWorkLockProject(a.string());
    kplib::NamedLock ander(ruzer1::NormLockNaam());
    kplib::SetWorkLockProject(std::string());
    ASSERT_TRUE(ander.TryLock());

    AnalyseRun runA(a, ""), runB(b, "");
    ASSERT_GT(runA.pid, 0);
    ASSERT_GT(runB.pid, 0);
    // Project b does not wait for project a's lock.
    EXPECT_EQ(runB.Wacht(), 0) << runB.Meldingen();
    EXPECT_EQ(runB.Meldingen().find("waiting"), std::string::npos) << runB.Meldingen();
    const std::string uitvoerB = runB.Uitvoer();
    ASSERT_TRUE(IsVolledig(uitvoerB)) << uitvoerB;

    // Project a's run has analysed and now waits, and says so.
    for (int i = 0; i < 200 && runA.Meldingen().find(kWachtTekst) == std::string::npos; ++i)
        std::this_thread::sleep_for(50ms);
    EXPECT_NE(runA.Meldingen().find(std::string("kplmt: ") + kWachtTekst), std::string::npos) << runA.Meldingen();
    EXPECT_TRUE(runA.LooptNog());
    EXPECT_FALSE(fs::exists(runA.Pad(".concrete.txt")));
    // Once the other run lets go, it designs and ends as a run that never waited.
    ander.Unlock();
    EXPECT_EQ(runA.Wacht(), 0) << runA.Meldingen();
    EXPECT_EQ(runA.Uitvoer(), uitvoerB);

    // Two runs of one project started together: both end with exit 0 and the same full output.
    AnalyseRun eerste(a, "-1"), tweede(a, "-2");
    EXPECT_EQ(eerste.Wacht(), 0) << eerste.Meldingen();
    EXPECT_EQ(tweede.Wacht(), 0) << tweede.Meldingen();
    EXPECT_EQ(eerste.Uitvoer(), uitvoerB);
    EXPECT_EQ(tweede.Uitvoer(), uitvoerB);
}

}  // namespace
