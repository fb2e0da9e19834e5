// kplib_locks.h - cross-process named locks of the program as lock files in the runtime folder (the work-folder clean-up, projects, the calculation).
//
// A named lock is the file <runtime folder>/<name>.lock (names are made safe
// for a file name). It is held with flock, so it dies with its last holder,
// also after a crash. Known names: "VrWorkClear" (clean-up of stale work
// folders, one try), the calculation lock, the concrete-check lock; a project
// lock is keyed on the canonical real path of the project file.
#pragma once

#include "kpio_filelock.h"

#include <functional>
#include <string>

namespace kplib {

// The file that backs a named lock.
std::string LockFilePath(const std::string& name);
// The name of the lock of a project: "project-" + hex hash of its canonical
// real path (the path as given when it does not exist yet).
std::string ProjectLockName(const std::string& projectPath);

// The work locks of a run (the calculation, the concrete check) guard one project, not every run of the user:
// their names end in a key of the project this process works on (the hash of the project file's canonical real
// path, as the project lock), or, for a project without a file, of this process's own work folder. Opening a
// project or saving it under a new name sets it; an empty path means a project without a file.
void SetWorkLockProject(const std::string& projectPath);
// `base` + "-" + the key of the current project.
std::string WorkLockName(const std::string& base);

// A run that must wait for a work lock and cannot ask the user (no window, or questions are off) says so once
// and waits. The default notice writes "kplmt: <text>" to standard error; the previous one is returned.
using LockWaitNotice = std::function<void(const std::string& text)>;
LockWaitNotice SetLockWaitNotice(LockWaitNotice notice);
void ReportLockWait(const std::string& text);

class NamedLock {
public:
    using Mode = KpFileLock::Mode;
    explicit NamedLock(const std::string& name);
    ~NamedLock() = default;
    NamedLock(const NamedLock&) = delete;
    NamedLock& operator=(const NamedLock&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& FilePath() const { return lock_.Path(); }

    // One try.
    bool TryLock(Mode mode = Mode::Exclusive) { return lock_.TryLock(mode); }
    // Polls for up to timeoutMs milliseconds.
    bool LockWithin(int timeoutMs, Mode mode = Mode::Exclusive, int pollMs = 50)
    {
        return lock_.LockWithin(timeoutMs, mode, pollMs);
    }
    // Polls for timeoutMs; then asks keepWaiting (e.g. a question to the user) and, while it
    // answers true, waits another timeoutMs. False when keepWaiting answers false.
    bool LockAsking(int timeoutMs, const std::function<bool()>& keepWaiting, Mode mode = Mode::Exclusive);
    bool Convert(Mode mode) { return lock_.Convert(mode); }
    void Unlock() { lock_.Unlock(); }
    bool IsHeld() const { return lock_.IsHeld(); }
    // True when another holder has it in a mode that conflicts with mode.
    bool IsLockedByOther(Mode mode = Mode::Exclusive) const { return KpFileLock::IsLockedByOther(lock_.Path(), mode); }

private:
    std::string name_;
    KpFileLock lock_;
};

}  // namespace kplib

// The name of the clean-up lock of the work folders.
inline constexpr const char* kVrWorkClearLockName = "VrWorkClear";
