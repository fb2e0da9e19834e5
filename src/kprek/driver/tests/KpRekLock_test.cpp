// The calculation lock across processes: a second request waits 5 s, then asks; No waits again, Yes gives
// "Calculation module is locked" and leaves the holder's lock alone.  No lock in the automatic self-test.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "KpRekLock.h"
#include "KpRekenen.h"
#include "kplib_locks.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"

namespace {

using Klok = std::chrono::steady_clock;

// Answers the lock question with the queued answers and notes when each box came.
class Vrager : public kplib::MessageBoxUi {
public:
    Klok::time_point begin = Klok::now();
    std::vector<std::pair<double, kplib::MessageBoxRequest>> vragen;
    std::vector<int> antwoorden;
    int Show(const kplib::MessageBoxRequest& r) override {
        vragen.push_back({std::chrono::duration<double>(Klok::now() - begin).count(), r});
        if (antwoorden.empty()) return kplib::DefaultMessageBoxAnswer(r.type);
        const int a = antwoorden.front();
        antwoorden.erase(antwoorden.begin());
        return a;
    }
};

// A child process that holds a lock (the calculation lock of this process's project unless named) until told to
// let go; it exits 0 when it still held the lock at that moment.
struct Houder {
    pid_t pid = -1;
    int naarKind = -1;
    explicit Houder(const std::string& naam = kprekdrv::RekenLockNaam()) {
        int klaar[2], los[2];
        if (pipe(klaar) != 0 || pipe(los) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(klaar[0]);
            close(los[1]);
            kplib::NamedLock lock(naam);
            const bool ok = lock.TryLock();
            char c = ok ? 1 : 0;
            if (write(klaar[1], &c, 1) != 1) _exit(3);
            if (read(los[0], &c, 1) != 1) _exit(4);
            _exit(ok && lock.IsHeld() ? 0 : 2);
        }
        close(klaar[1]);
        close(los[0]);
        naarKind = los[1];
        char c = 0;
        if (read(klaar[0], &c, 1) != 1 || c != 1) pid = -1;
        close(klaar[0]);
    }
    int LaatLos() {
        char c = 1;
        if (write(naarKind, &c, 1) != 1) return -1;
        close(naarKind);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

}  // namespace

TEST(KpRekLock, ASecondProcessWaitsAsksAfterFiveSecondsNoWaitsAgainYesGivesUp) {
    Houder houder;
    ASSERT_GT(houder.pid, 0);
    Vrager vrager;
    vrager.antwoorden = {IDNO, IDYES};
    kplib::MessageBoxUi* oud = kplib::SetMessageBoxUi(&vrager);
    KpModel m;
    const bool ok = kprekdrv::RekenenFnBasic(nullptr, m, 1);
    kplib::SetMessageBoxUi(oud);
    EXPECT_FALSE(ok);
    ASSERT_EQ(vrager.vragen.size(), 3u);
    EXPECT_EQ(vrager.vragen[0].second.text, "The calculation module is locked. Abort?");
    EXPECT_EQ(vrager.vragen[0].second.caption, "Korvane: RekCheckSemaphore()");
    EXPECT_GE(vrager.vragen[0].first, 4.9);
    EXPECT_LT(vrager.vragen[0].first, 9.0);
    EXPECT_GE(vrager.vragen[1].first, 9.9);  // "No" waited another 5 s
    EXPECT_EQ(vrager.vragen[2].second.text, "Calculation module is locked");
    // The holder keeps its lock; this process holds nothing.
    EXPECT_FALSE(kprekdrv::RekLockGehouden());
    kplib::NamedLock probe(kprekdrv::RekenLockNaam());
    EXPECT_TRUE(probe.IsLockedByOther());
    EXPECT_EQ(houder.LaatLos(), 0);
}

TEST(KpRekLock, AFreeLockIsTakenAndReleasedAndTheSelfTestUsesNone) {
    ASSERT_EQ(kprekdrv::RekCheckSemaphore("test"), 0);
    EXPECT_TRUE(kprekdrv::RekLockGehouden());
    kplib::NamedLock probe(kprekdrv::RekenLockNaam());
    EXPECT_TRUE(probe.IsLockedByOther());
    kprekdrv::RekReleaseSemaphore("test");
    EXPECT_FALSE(kprekdrv::RekLockGehouden());
    EXPECT_FALSE(probe.IsLockedByOther());
    // Releasing again touches nothing.
    kprekdrv::RekReleaseSemaphore("test");
    EXPECT_FALSE(kprekdrv::RekLockGehouden());

    KPLIB_SetVexoTestAuto(1);
    ASSERT_TRUE(probe.TryLock());  // even with the lock taken elsewhere the self-test runs at once
    EXPECT_EQ(kprekdrv::RekCheckSemaphore("test"), 0);
    EXPECT_FALSE(kprekdrv::RekLockGehouden());
    KPLIB_SetVexoTestAuto(0);
    probe.Unlock();
}

// The lock guards one project: the key is the project file's canonical path (two spellings of one file give one
// lock), another project has another lock, and a project without a file has a lock of this process alone.
TEST(KpRekLock, TheLockIsKeyedOnTheProject) {
    const std::string map = ::testing::TempDir();
    std::ofstream(map + "een.lmw") << "x";
    std::ofstream(map + "twee.lmw") << "x";
    kplib::SetWorkLockProject(map + "een.lmw");
    const std::string een = kprekdrv::RekenLockNaam();
    kplib::SetWorkLockProject(map + "./een.lmw");
    EXPECT_EQ(kprekdrv::RekenLockNaam(), een);
    kplib::SetWorkLockProject(map + "twee.lmw");
    const std::string twee = kprekdrv::RekenLockNaam();
    EXPECT_NE(twee, een);
    EXPECT_EQ(twee.rfind(std::string(kprekdrv::kRekenLockNaam) + "-", 0), 0u);
    kplib::SetWorkLockProject(std::string());
    EXPECT_NE(kprekdrv::RekenLockNaam(), een);
    EXPECT_NE(kprekdrv::RekenLockNaam(), twee);

    // Another process holds project een's lock: project twee's run takes its own at once.
    Houder houder(een);
    ASSERT_GT(houder.pid, 0);
    kplib::SetWorkLockProject(map + "twee.lmw");
    const auto begin = Klok::now();
    ASSERT_EQ(kprekdrv::RekCheckSemaphore("test"), 0);
    EXPECT_LT(std::chrono::duration<double>(Klok::now() - begin).count(), 1.0);
    kprekdrv::RekReleaseSemaphore("test");
    kplib::SetWorkLockProject(std::string());
    EXPECT_EQ(houder.LaatLos(), 0);
}

// Without a user to ask (no window: the unattended run) a run that finds its project's calculation running
// elsewhere says so at once and waits for it, past the 5 s after which the window asks; it never gives up.
TEST(KpRekLock, WithoutAUserTheRunSaysThatItWaitsAndWaits) {
    Houder houder;
    ASSERT_GT(houder.pid, 0);
    std::vector<std::pair<double, std::string>> meldingen;
    // as in kplmt_analyse: questions allowed, but no interface that shows them
    kplib::MessageBoxUi* oudeUi = kplib::SetMessageBoxUi(nullptr);
    const int oudeVragen = KPLIB_AreQuestionsAllowed();
    KPLIB_SetQuestionsAllowed(1);
    ASSERT_FALSE(kplib::CanAskUser());
    kplib::ClearMessageBoxLog();
    const auto begin = Klok::now();
    kplib::LockWaitNotice oud = kplib::SetLockWaitNotice([&](const std::string& t) {
        meldingen.push_back({std::chrono::duration<double>(Klok::now() - begin).count(), t});
    });
    std::thread laatLos([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(6000));
        EXPECT_EQ(houder.LaatLos(), 0);
    });
    const int c = kprekdrv::RekCheckSemaphore("test");
    const double gewacht = std::chrono::duration<double>(Klok::now() - begin).count();
    laatLos.join();
    kplib::SetLockWaitNotice(oud);
    kplib::SetMessageBoxUi(oudeUi);
    KPLIB_SetQuestionsAllowed(oudeVragen);
    EXPECT_EQ(c, 0);
    EXPECT_TRUE(kprekdrv::RekLockGehouden());
    EXPECT_GE(gewacht, 5.9);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_LT(meldingen[0].first, 1.0);
    EXPECT_EQ(meldingen[0].second, "the calculation of this project is running in another run; waiting for it");
    EXPECT_TRUE(kplib::MessageBoxLog().empty());  // no question that would have given up
    kprekdrv::RekReleaseSemaphore("test");
}
