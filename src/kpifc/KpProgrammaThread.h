// KpProgrammaThread.h - starting an outside program and waiting for its end on a thread of its own.
//
// The owner keeps a ProgrammaThread record, starts the program with StartProgrammaThread and is told on its
// notify target (command 2) when the program has ended, the wait was stopped, or the program could not start.
// The thread waits in steps of 1000 ms and looks at the stop request between the steps; a stopped wait leaves
// the program running on its own (its end is still collected, so that it leaves no zombie).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

// The longest texts the record takes: a longer program, command line or folder would be cut to something that
// names another program or place, so it is refused as a failed start.
inline constexpr std::size_t kProgrammaMax = 259;
inline constexpr std::size_t kOpdrachtregelMax = 519;
inline constexpr std::size_t kProgrammaMapMax = 259;

// The notify command posted when the wait ends.
inline constexpr int kProgrammaKlaarCommando = 2;

struct ProgrammaThread {
    std::string programma;      // the program file (a bare name is looked up on PATH)
    std::string opdrachtregel;  // the whole command line, the program's own name as its first word
    std::string map;            // working folder of the program; empty: the current folder
    uint32_t creatieVlaggen = 0;  // kept for the record; Linux starts every program the same way

    std::atomic<int> loopt{0};        // 1 while the thread waits for the program
    std::atomic<int> stopVerzoek{0};  // set by the owner: stop waiting
    std::atomic<int> foutcode{0};     // 2: the program could not be started
    pid_t pid = 0;                    // the started program (0 when none)

    // Stops the wait (within a second) and waits for the thread.
    ~ProgrammaThread();
    void Stop();

    std::thread thread;
    // The notify target, called once from the thread (or, when the start fails, at once) with command 2. It
    // decides itself whether its window still exists and moves the call to its own thread.
    std::function<void(int)> melden;
};

// Flushes the settings files, starts `programma` with the words of `opdrachtregel` (split as a Windows command
// line: blanks separate words, double quotes group them, \" is a quote) in folder `map`, and lets a thread wait
// for it. 1 when the thread runs. When the program cannot start: the message "CreateProcess:%s %s\n%s" (program,
// command line, the system's reason) with caption "Error: loading application", error code 2, the notify target
// told, result 0. A record whose thread still runs is refused (0) and left as it is.
int StartProgrammaThread(ProgrammaThread& rec, std::function<void(int)> melden, const std::string& programma,
                         const std::string& opdrachtregel, const std::string& map, uint32_t creatieVlaggen);

// The words of a Windows command line (the C runtime's rule: 2n backslashes before a quote are n backslashes
// and the quote toggles grouping; 2n+1 are n backslashes and a literal quote; other backslashes are literal).
std::vector<std::string> OpdrachtregelWoorden(const std::string& regel);
