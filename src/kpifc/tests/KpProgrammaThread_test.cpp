// Starting an outside program on a thread: the end of the program is told once with command 2, the working
// folder and the quoted words of the command line reach the program, a stopped wait ends within a second and
// leaves the program running, a program that cannot start gives the message and error code 2.
#include "KpProgrammaThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <condition_variable>

#include "kplib_msgbox.h"

namespace fs = std::filesystem;

namespace {

// Collects the notify calls and waits for the first.
struct Melder {
    std::mutex m;
    std::condition_variable cv;
    std::vector<int> commandos;
    std::function<void(int)> Functie()
    {
        return [this](int c) {
            std::lock_guard<std::mutex> l(m);
            commandos.push_back(c);
            cv.notify_all();
        };
    }
    bool WachtOp(std::chrono::milliseconds t)
    {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, t, [this] { return !commandos.empty(); });
    }
};

TEST(ProgrammaThread, CommandLineWordsFollowTheWindowsRule)
{
    struct Geval { const char* regel; std::vector<std::string> woorden; };
    const Geval gevallen[] = {
        {"", {}},
        {"  prog  a b ", {"prog", "a", "b"}},
        {"prog \"C:\\Program Files\\x\" y", {"prog", "C:\\Program Files\\x", "y"}},
        {"prog a\\\\\"b c\" d", {"prog", "a\\b c", "d"}},
        {"prog a\\\"b", {"prog", "a\"b"}},
        {"prog \"\"", {"prog", ""}},
        {"prog a\\b\\", {"prog", "a\\b\\"}},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(OpdrachtregelWoorden(g.regel), g.woorden) << g.regel;
}

TEST(ProgrammaThread, TheProgramRunsInItsFolderAndItsEndIsToldOnce)
{
    const fs::path map = fs::temp_directory_path() / ("kp_progthread_" + std::to_string(getpid()));
    fs::create_directories(map);
    ProgrammaThread rec;
    Melder melder;
    ASSERT_EQ(StartProgrammaThread(rec, melder.Functie(), "/bin/sh",
                                   "sh -c \"sleep 0.2; pwd > 'uit vak.txt'\"", map.string(), 0), 1);
    EXPECT_EQ(rec.loopt.load(), 1);
    EXPECT_GT(rec.pid, 0);
    ASSERT_TRUE(melder.WachtOp(std::chrono::seconds(10)));
    rec.Stop();
    EXPECT_EQ(melder.commandos, std::vector<int>{kProgrammaKlaarCommando});
    EXPECT_EQ(rec.loopt.load(), 0);
    EXPECT_EQ(rec.foutcode.load(), 0);
    std::ifstream in(map / "uit vak.txt");
    std::string regel;
    std::getline(in, regel);
    EXPECT_EQ(fs::canonical(regel), fs::canonical(map));
    fs::remove_all(map);
}

TEST(ProgrammaThread, AStoppedWaitEndsAtOnceAndLeavesTheProgramRunning)
{
    ProgrammaThread rec;
    Melder melder;
    ASSERT_EQ(StartProgrammaThread(rec, melder.Functie(), "sleep", "sleep 30", "", 0), 1);
    EXPECT_EQ(StartProgrammaThread(rec, melder.Functie(), "sleep", "sleep 1", "", 0), 0);  // still running
    const auto t0 = std::chrono::steady_clock::now();
    rec.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1500));
    EXPECT_EQ(melder.commandos, std::vector<int>{kProgrammaKlaarCommando});
    EXPECT_EQ(rec.loopt.load(), 0);
    EXPECT_EQ(kill(rec.pid, 0), 0);  // the program itself goes on
    kill(rec.pid, SIGTERM);
}

TEST(ProgrammaThread, AProgramThatCannotStartIsReportedWithErrorCodeTwo)
{
    kplib::ClearMessageBoxLog();
    struct Geval { std::string programma, regel, map, reden; };
    const Geval gevallen[] = {
        {"/geen/zulk/programma", "programma -x", "", "No such file or directory"},
        {"/bin/true", "true", "/geen/zulke/map", "No such file or directory"},
        {std::string(300, 'p'), "p", "", "too long"},
    };
    for (const Geval& g : gevallen) {
        ProgrammaThread rec;
        Melder melder;
        kplib::ClearMessageBoxLog();
        EXPECT_EQ(StartProgrammaThread(rec, melder.Functie(), g.programma, g.regel, g.map, 0), 0) << g.programma;
        EXPECT_EQ(rec.foutcode.load(), 2);
        EXPECT_EQ(rec.loopt.load(), 0);
        EXPECT_EQ(melder.commandos, std::vector<int>{kProgrammaKlaarCommando});
        ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
        const auto& box = kplib::MessageBoxLog()[0].request;
        EXPECT_EQ(box.caption, "Error: loading application");
        EXPECT_EQ(box.text.rfind("CreateProcess:" + g.programma + " " + g.regel + "\n", 0), 0u) << box.text;
        EXPECT_NE(box.text.find(g.reden), std::string::npos) << box.text;
    }
}

}  // namespace
