// The calculation lock: one analysis of a project at a time over every process of the user, held as the named
// lock "Local\VrRekenLockSemLmt-<project key>" (a lock file, released with its holder also after a crash; runs
// of other projects do not wait for it).  A request polls it for 5 s, then asks "The calculation module is
// locked. Abort?"; Yes gives up, No waits again.  Without a user to ask (the unattended run) it says once on
// standard error that it waits, and waits.  The automatic self-test runs without the lock.
#pragma once

#include <string>

namespace kprekdrv {

inline constexpr const char* kRekenLockNaam = "Local\\VrRekenLockSemLmt";
inline constexpr int kRekenLockWachtMs = 5000;
// The name of the calculation lock of the current project (kplib::WorkLockName).
std::string RekenLockNaam();

// 0: the lock is taken (or no lock is used); -1: the user chose to abort.
int RekCheckSemaphore(const char* naam);
// Releases the lock when this process holds it; returns 0.
int RekReleaseSemaphore(const char* naam);
// At document close: releases the lock when held and closes it.
void RekDestroySemaphore();
// Whether this process holds the lock.
bool RekLockGehouden();

// Set while the driver holds the lock for its run (a nested request keeps asking).
void RekZetDriverBezig(bool bezig);
bool RekDriverBezig();

}  // namespace kprekdrv
