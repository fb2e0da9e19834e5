// kpio_workdir.cpp - per-process work folders: their names, the owner lock each live process holds, and the clean-up of stale ones.
#include "kpio_workdir.h"

#include "kpio_file.h"
#include "kpio_filelock.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool IsSep(char c) { return c == '\\' || c == '/'; }

char SepOf(const std::string& base) { return base.find('\\') != std::string::npos && base.find('/') == std::string::npos ? '\\' : '/'; }

std::string WithSep(std::string s)
{
    if (s.empty() || !IsSep(s.back())) s += SepOf(s);
    return s;
}

std::string LowerAscii(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The executable name of a running process: the name of /proc/<pid>/exe, else the command name.
bool ProcessExeName(unsigned pid, std::string& name)
{
    const std::string proc = "/proc/" + std::to_string(pid);
    struct stat st {};
    if (::stat(proc.c_str(), &st) != 0) return false;
    std::error_code ec;
    const fs::path exe = fs::read_symlink(proc + "/exe", ec);
    if (!ec) {
        std::string n = exe.filename().string();
        const std::string deleted = " (deleted)";
        if (n.size() > deleted.size() && n.compare(n.size() - deleted.size(), deleted.size(), deleted) == 0)
            n.resize(n.size() - deleted.size());
        name = n;
        return true;
    }
    std::ifstream comm(proc + "/comm");
    std::getline(comm, name);
    return true;
}

// The folders of this process's owner locks, kept for the life of the process.
std::vector<std::unique_ptr<KpFileLock>>& HeldOwnerLocks()
{
    static auto* locks = new std::vector<std::unique_ptr<KpFileLock>>();
    return *locks;
}

std::string OwnerLockPath(const std::string& folder) { return VR_NativePath(WithSep(folder)) + kVrWorkMapLockFile; }

}  // namespace

std::string VR_FormatWerkDir(const std::string& base, const std::string& pakketId, unsigned pid)
{
    const std::string b = WithSep(base);
    const char sep = SepOf(b);
    return b + pakketId + sep + "~" + std::to_string(pid) + sep;
}

std::string VR_FormatWerkDirParent(const std::string& base, const std::string& pakketId)
{
    const std::string b = WithSep(base);
    return b + pakketId + SepOf(b);
}

bool VR_HoldWorkMapLock(const std::string& folder)
{
    const std::string path = OwnerLockPath(folder);
    for (const auto& l : HeldOwnerLocks())
        if (l->Path() == path && l->IsHeld()) return true;
    VR_CreateDirectories(folder.c_str());
    auto lock = std::make_unique<KpFileLock>(path);
    if (!lock->TryLock(KpFileLock::Mode::Exclusive)) return false;
    HeldOwnerLocks().push_back(std::move(lock));
    return true;
}

bool VR_IsWorkMapLocked(const std::string& folder)
{
    const std::string path = OwnerLockPath(folder);
    for (const auto& l : HeldOwnerLocks())
        if (l->Path() == path && l->IsHeld()) return true;
    return KpFileLock::IsLockedByOther(path, KpFileLock::Mode::Exclusive);
}

bool VR_ReleaseWorkMapLock(const std::string& folder)
{
    const std::string path = OwnerLockPath(folder);
    auto& locks = HeldOwnerLocks();
    for (auto it = locks.begin(); it != locks.end(); ++it)
        if ((*it)->Path() == path) {
            (*it)->Unlock();
            locks.erase(it);
            return true;
        }
    return false;
}

unsigned VR_WorkMapProcessId(const std::string& path)
{
    std::string p = path;
    while (!p.empty() && IsSep(p.back())) p.pop_back();
    const std::size_t sep = p.find_last_of("\\/");
    const std::string name = sep == std::string::npos ? p : p.substr(sep + 1);
    std::size_t i = 0;
    while (i < name.size()) {
        while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
        unsigned long long value = 0;
        bool overflow = false;
        while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) {
            value = value * 10 + static_cast<unsigned>(name[i] - '0');
            if (value > 0xFFFFFFFFull) overflow = true;
            ++i;
        }
        if (value != 0 && !overflow) return static_cast<unsigned>(value);
    }
    return 0;
}

bool VR_IsWorkMapOwnerRunning(const std::string& path)
{
    const unsigned pid = VR_WorkMapProcessId(path);
    if (pid == 0) return false;
    return VR_IsProcessRunning(pid, VR_GetOwnExeName());
}

bool VR_IsProcessRunning(unsigned pid, const std::string& exeName)
{
    if (pid == 0) return false;
    std::string name;
    if (!ProcessExeName(pid, name)) return false;
    if (exeName.empty()) return true;
    return LowerAscii(name) == LowerAscii(exeName);
}

const char* VR_GetOwnExeName()
{
    static std::string own;
    if (own.empty()) ProcessExeName(static_cast<unsigned>(::getpid()), own);
    return own.c_str();
}

std::vector<std::string> VR_SelectStaleWorkMaps(std::vector<VrStaleWorkMap> candidates)
{
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const VrStaleWorkMap& a, const VrStaleWorkMap& b) { return a.ageDays > b.ageDays; });
    std::vector<std::string> remove;
    std::size_t next = 0;
    for (;;) {
        const std::size_t left = candidates.size() - next;
        if (left == 0) break;
        const double oldest = candidates[next].ageDays;
        if (left < 16 && !(oldest > 7.0)) break;
        if (oldest < 1.0) break;
        remove.push_back(candidates[next].path);
        ++next;
    }
    return remove;
}

std::vector<VrStaleWorkMap> VR_FindStaleWorkMaps(const std::string& parent, std::time_t now)
{
    std::vector<VrStaleWorkMap> found;
    const std::string nativeParent = VR_NativePath(WithSep(parent));
    if (nativeParent.empty()) return found;
    DIR* dir = ::opendir(nativeParent.c_str());
    if (!dir) return found;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.empty() || name[0] != '~') continue;
        const std::string full = nativeParent + name;
        struct stat st {};
        if (::lstat(full.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        if (VR_IsWorkMapLocked(full)) continue;          // its owner lives
        if (VR_IsWorkMapOwnerRunning(full)) continue;    // an owner without lock (older release) still runs
        found.push_back({static_cast<double>(now - st.st_mtim.tv_sec) / 86400.0, full + "/"});
    }
    ::closedir(dir);
    return found;
}

int VR_ClearStaleWorkMapsIn(const std::string& parent, std::time_t now)
{
    int removed = 0;
    for (const std::string& folder : VR_SelectStaleWorkMaps(VR_FindStaleWorkMaps(parent, now))) {
        // Take the owner lock ourselves so that no process can claim the folder while it goes.
        KpFileLock lock(OwnerLockPath(folder));
        const bool hadLockFile = VR_FileExists(lock.Path().c_str());
        if (hadLockFile && !lock.TryLock(KpFileLock::Mode::Exclusive)) continue;
        // A new process of this program may have been given the folder's number meanwhile.
        if (VR_IsWorkMapOwnerRunning(folder)) continue;
        if (VR_RemoveDirectoryTree(folder)) ++removed;
        lock.Unlock();
    }
    return removed;
}

void VR_ClearWorkMetafilesIn(const std::string& folder, const std::vector<std::string>& extensions,
                             void (*trace)(const char* text))
{
    const std::string native = VR_NativePath(folder);
    std::error_code ec;
    if (native.empty() || !fs::is_directory(native, ec)) return;
    fs::directory_iterator it(native, ec), end;
    if (ec) {
        if (trace) {
            char buf[1024];
            std::snprintf(buf, sizeof buf, "Failure on removing files in directory '%s': %.512s\n", folder.c_str(),
                          ec.message().c_str());
            trace(buf);
        }
        return;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        const std::string ext = it->path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
        if (!fs::remove(it->path(), e2) && trace) {
            char buf[1024];
            std::snprintf(buf, sizeof buf, "Failure on removing files in directory '%s': %.512s\n", folder.c_str(),
                          e2.message().c_str());
            trace(buf);
        }
    }
}
