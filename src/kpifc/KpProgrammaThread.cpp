// KpProgrammaThread.cpp - an outside program started and waited for on a thread (see the header).
#include "KpProgrammaThread.h"

#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kplib_msgbox.h"
#include "kplib_settings.h"

extern char** environ;

std::vector<std::string> OpdrachtregelWoorden(const std::string& regel)
{
    std::vector<std::string> woorden;
    std::string woord;
    bool inWoord = false, tussenAanhalingstekens = false;
    for (std::size_t i = 0; i < regel.size(); ++i) {
        const char c = regel[i];
        if (c == '\\') {
            std::size_t n = 0;
            while (i < regel.size() && regel[i] == '\\') { ++n; ++i; }
            if (i < regel.size() && regel[i] == '"') {
                woord.append(n / 2, '\\');
                if (n % 2) {
                    woord += '"';
                } else {
                    tussenAanhalingstekens = !tussenAanhalingstekens;
                }
            } else {
                woord.append(n, '\\');
                --i;
            }
            inWoord = true;
        } else if (c == '"') {
            tussenAanhalingstekens = !tussenAanhalingstekens;
            inWoord = true;
        } else if ((c == ' ' || c == '\t') && !tussenAanhalingstekens) {
            if (inWoord) woorden.push_back(woord);
            woord.clear();
            inWoord = false;
        } else {
            woord += c;
            inWoord = true;
        }
    }
    if (inWoord) woorden.push_back(woord);
    return woorden;
}

namespace {

// Collects the end of a program that is no longer waited for.
void LaatLopen(pid_t pid)
{
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
}

// True when the program has ended (and its end is collected).
bool Geeindigd(pid_t pid)
{
    int status = 0;
    pid_t r;
    while ((r = waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR) {}
    return r == pid || (r < 0 && errno == ECHILD);
}

void Wacht(ProgrammaThread* rec)
{
    // A process file descriptor wakes the wait the moment the program ends; without one (older kernels) the
    // wait looks every 50 ms.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, rec->pid, 0));
    bool klaar = false;
    while (!klaar && !rec->stopVerzoek.load()) {
        if (pidfd >= 0) {
            pollfd p{pidfd, POLLIN, 0};
            for (int ms = 0; ms < 1000 && !rec->stopVerzoek.load(); ms += 50)
                if (poll(&p, 1, 50) > 0) break;
        } else {
            for (int ms = 0; ms < 1000 && !rec->stopVerzoek.load() && !Geeindigd(rec->pid); ms += 50)
                usleep(50 * 1000);
        }
        klaar = Geeindigd(rec->pid);
    }
    if (pidfd >= 0) close(pidfd);
    if (!klaar) LaatLopen(rec->pid);
    rec->stopVerzoek = 0;
    rec->loopt = 0;
    if (rec->melden) rec->melden(kProgrammaKlaarCommando);
}

int StartMislukt(ProgrammaThread& rec, const std::string& reden)
{
    const std::string tekst = "CreateProcess:" + rec.programma + " " + rec.opdrachtregel + "\n" + reden;
    VrMessageBoxRegular(nullptr, tekst.c_str(), "Error: loading application", MB_OK | MB_ICONEXCLAMATION);
    rec.foutcode = 2;
    rec.loopt = 0;
    rec.pid = 0;
    if (rec.melden) rec.melden(kProgrammaKlaarCommando);
    return 0;
}

}  // namespace

void ProgrammaThread::Stop()
{
    stopVerzoek = 1;
    if (thread.joinable()) thread.join();
}

ProgrammaThread::~ProgrammaThread() { Stop(); }

int StartProgrammaThread(ProgrammaThread& rec, std::function<void(int)> melden, const std::string& programma,
                         const std::string& opdrachtregel, const std::string& map, uint32_t creatieVlaggen)
{
    if (rec.loopt.load()) return 0;
    if (rec.thread.joinable()) rec.thread.join();  // the thread of an earlier start has ended
    rec.programma = programma;
    rec.opdrachtregel = opdrachtregel;
    rec.map = map;
    rec.creatieVlaggen = creatieVlaggen;
    rec.melden = std::move(melden);
    rec.stopVerzoek = 0;
    rec.foutcode = 0;
    rec.pid = 0;

    if (programma.empty()) return StartMislukt(rec, "No program named.");
    if (programma.size() > kProgrammaMax || opdrachtregel.size() > kOpdrachtregelMax || map.size() > kProgrammaMapMax)
        return StartMislukt(rec, "The program, command line or folder is too long.");

    // The program reads the settings the way this program left them.
    VR_SettingFlushAll();

    std::vector<std::string> woorden = OpdrachtregelWoorden(opdrachtregel);
    if (woorden.empty()) woorden.push_back(programma);
    std::vector<char*> argv;
    for (std::string& w : woorden) argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    if (!map.empty()) posix_spawn_file_actions_addchdir_np(&acties, map.c_str());
    pid_t pid = 0;
    const int fout = posix_spawnp(&pid, programma.c_str(), &acties, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acties);
    if (fout != 0) return StartMislukt(rec, std::strerror(fout));

    rec.pid = pid;
    rec.loopt = 1;
    rec.thread = std::thread(Wacht, &rec);
    return 1;
}
