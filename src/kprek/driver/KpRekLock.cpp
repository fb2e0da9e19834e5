// The calculation lock.
#include "KpRekLock.h"

#include <memory>
#include <string>

#include "VrResMessage.h"
#include "VrTrace.h"
#include "kplib_locks.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"

namespace kprekdrv {

namespace {

std::unique_ptr<kplib::NamedLock> g_lock;
bool g_gehouden = false;
bool g_driverBezig = false;

}  // namespace

std::string RekenLockNaam() { return kplib::WorkLockName(kRekenLockNaam); }

int RekCheckSemaphore(const char* naam) {
    VrTrace("::> RekCheckSemaphore   %s\n", naam ? naam : "");
    if (KPLIB_GetVexoTestAuto()) return 0;
    // The lock of the project worked on now (another project opened since the last run has its own).
    if (!g_gehouden && (!g_lock || g_lock->Name() != RekenLockNaam()))
        g_lock = std::make_unique<kplib::NamedLock>(RekenLockNaam());
    // Nobody to ask (the unattended run): a run that finds the project's calculation running elsewhere says so
    // at once and waits for that run to end (the lock dies with its holder).
    if (!g_gehouden && !kplib::CanAskUser()) {
        if (!g_lock->TryLock()) {
            kplib::ReportLockWait("the calculation of this project is running in another run; waiting for it");
            while (!g_lock->LockWithin(kRekenLockWachtMs)) {
            }
        }
        g_gehouden = true;
        return 0;
    }
    for (;;) {
        // The lock of this process is not taken twice: a nested request waits as any other would.
        if (!g_gehouden && g_lock->LockWithin(kRekenLockWachtMs)) {
            g_gehouden = true;
            return 0;
        }
        if (g_gehouden) {
            kplib::NamedLock ander(g_lock->Name());
            ander.LockWithin(kRekenLockWachtMs);  // cannot succeed while this process holds it
        }
        const int antwoord = VrMessageBox(nullptr, "The calculation module is locked. Abort?",
                                          "Korvane: RekCheckSemaphore()", MB_YESNO);
        // Yes gives up without touching the lock (it belongs to another request); No waits again.
        if (antwoord == IDYES) return -1;
    }
}

int RekReleaseSemaphore(const char* naam) {
    VrTrace("::< RekReleaseSemaphore %s\n", naam ? naam : "");
    if (g_lock && g_gehouden) {
        g_lock->Unlock();
        g_gehouden = false;
        VrTrace("::: RekReleaseSemaphore ReleaseSemaphore ok, count:%d\n", 0);
    }
    return 0;
}

void RekDestroySemaphore() {
    VrTrace("Close semaphore\n");
    if (g_lock) {
        if (g_gehouden) RekReleaseSemaphore("RekDestroySemaphore");
        g_lock.reset();
        VrTrace("Close semaphore is ok\n");
    }
    g_gehouden = false;
}

bool RekLockGehouden() { return g_gehouden; }

void RekZetDriverBezig(bool bezig) { g_driverBezig = bezig; }
bool RekDriverBezig() { return g_driverBezig; }

}  // namespace kprekdrv
