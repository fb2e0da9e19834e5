// kplib_locks.cpp - cross-process named locks of the program as lock files in the runtime folder.
#include "kplib_locks.h"

#include "kplib_folders.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

#include <unistd.h>

namespace kplib {

namespace {

std::string SafeName(const std::string& name)
{
    std::string out;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_' || c == '.';
        out += ok ? c : '_';
    }
    if (out.empty() || out[0] == '.') out.insert(out.begin(), '_');
    return out;
}

// 64-bit FNV-1a.
uint64_t Fnv1a(const std::string& text)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

std::string LockFilePath(const std::string& name) { return RuntimeDir() + SafeName(name) + ".lock"; }

namespace {

std::string Hex(uint64_t h)
{
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

std::string ProjectKey(const std::string& projectPath)
{
    std::string canonical = projectPath;
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(projectPath.c_str(), nullptr), &std::free);
    if (real) canonical = real.get();
    return Hex(Fnv1a(canonical));
}

struct WorkLockState {
    std::mutex mutex;
    std::string key;  // empty: no project file yet
    LockWaitNotice notice;
};

WorkLockState& WorkLocks()
{
    static WorkLockState state;
    return state;
}

}  // namespace

std::string ProjectLockName(const std::string& projectPath) { return "project-" + ProjectKey(projectPath); }

void SetWorkLockProject(const std::string& projectPath)
{
    const std::string key = projectPath.empty() ? std::string() : ProjectKey(projectPath);
    std::lock_guard<std::mutex> g(WorkLocks().mutex);
    WorkLocks().key = key;
}

std::string WorkLockName(const std::string& base)
{
    std::string key;
    {
        std::lock_guard<std::mutex> g(WorkLocks().mutex);
        key = WorkLocks().key;
    }
    // A project without a file is this process's own: its work folder "~<pid>" is the key.
    if (key.empty()) key = Hex(Fnv1a("~" + std::to_string(static_cast<long long>(::getpid()))));
    return base + "-" + key;
}

LockWaitNotice SetLockWaitNotice(LockWaitNotice notice)
{
    std::lock_guard<std::mutex> g(WorkLocks().mutex);
    LockWaitNotice before = WorkLocks().notice;
    WorkLocks().notice = std::move(notice);
    return before;
}

void ReportLockWait(const std::string& text)
{
    LockWaitNotice notice;
    {
        std::lock_guard<std::mutex> g(WorkLocks().mutex);
        notice = WorkLocks().notice;
    }
    if (notice) {
        notice(text);
        return;
    }
    std::fprintf(stderr, "kplmt: %s\n", text.c_str());
    std::fflush(stderr);
}

NamedLock::NamedLock(const std::string& name) : name_(name), lock_(LockFilePath(name)) {}

bool NamedLock::LockAsking(int timeoutMs, const std::function<bool()>& keepWaiting, Mode mode)
{
    for (;;) {
        if (lock_.LockWithin(timeoutMs, mode)) return true;
        if (!keepWaiting || !keepWaiting()) return false;
    }
}

}  // namespace kplib
