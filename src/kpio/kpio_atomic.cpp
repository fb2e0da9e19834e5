// kpio_atomic.cpp - files replaced whole: a unique temporary file beside the target, synced, renamed over it.
#include "kpio_atomic.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

std::function<bool(std::size_t)>& FailureHook() {
    static std::function<bool(std::size_t)> hook;
    return hook;
}

mode_t DefaultMode() {
    // The umask can only be read by setting it: once, before any thread of ours writes files.
    static const mode_t mask = [] {
        const mode_t m = ::umask(022);
        ::umask(m);
        return m;
    }();
    return static_cast<mode_t>(0666 & ~mask);
}

std::string Folder(const std::string& path) {
    const std::size_t p = path.find_last_of('/');
    if (p == std::string::npos) return ".";
    return p == 0 ? "/" : path.substr(0, p);
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A target that exists and is no regular file (a folder, a device, a pipe, a socket) is never replaced:
// renaming over it would put a file where the system keeps something else.  errno tells which.
bool IsVervangbaar(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return true;  // absent: a new file
    if (S_ISREG(st.st_mode)) return true;
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return false;
}

bool ProcessGone(long pid) {
    if (pid <= 0 || pid == static_cast<long>(::getpid())) return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string VR_FollowLinks(const std::string& path) {
    std::string p = path;
    for (int stap = 0; stap < 40; ++stap) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::string doel(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4095) + 1, '\0');
        const ssize_t n = ::readlink(p.c_str(), doel.data(), doel.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= doel.size()) return p;
        doel.resize(static_cast<std::size_t>(n));
        p = doel.front() == '/' ? doel : Folder(p) + "/" + doel;
    }
    return p;
}

bool VR_IsReadOnlyFile(const std::string& path) {
    if (path.empty()) return false;
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           (::access(path.c_str(), W_OK) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0);
}

bool VR_AtomicFile::Open(const std::string& target) {
    Abort();
    if (target.empty()) return false;
    // A link is written through: the file it points to is replaced, the link stays.
    const std::string echt = VR_FollowLinks(target);
    if (!IsVervangbaar(echt)) return false;
    m_target = echt;
    VR_RemoveStaleTemporaries(echt);  // what killed saves of this file left behind
    std::string pattern = echt + ".tmp" + std::to_string(::getpid()) + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;
    m_temp = pattern;
    struct stat st {};
    const mode_t mode = ::stat(echt.c_str(), &st) == 0 ? (st.st_mode & 07777) : DefaultMode();
    ::fchmod(fd, mode);
    m_file = ::fdopen(fd, "w+b");
    if (!m_file) {
        ::close(fd);
        ::unlink(m_temp.c_str());
        m_temp.clear();
        return false;
    }
    return true;
}

bool VR_AtomicFile::Commit() {
    if (!m_file) return false;
    bool ok = std::fflush(m_file) == 0 && !std::ferror(m_file);
    ok = ok && ::fsync(::fileno(m_file)) == 0;
    ok = (std::fclose(m_file) == 0) && ok;
    m_file = nullptr;
    ok = ok && IsVervangbaar(m_target);  // not changed into something else meanwhile
    if (ok && std::rename(m_temp.c_str(), m_target.c_str()) == 0) {
        m_temp.clear();
        SyncFolder(Folder(m_target));
        return true;
    }
    ::unlink(m_temp.c_str());
    m_temp.clear();
    return false;
}

void VR_AtomicFile::Abort() {
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
}

bool VR_WriteFileAtomic(const std::string& target, std::string_view data) {
    VR_AtomicFile f;
    if (!f.Open(target)) return false;
    // Written in pieces so that the test hook can fail a write midway, as a full disk does.
    constexpr std::size_t kStuk = 1 << 16;
    std::size_t gedaan = 0;
    while (gedaan < data.size()) {
        if (VR_AtomicWriteShouldFail(gedaan)) {
            errno = ENOSPC;
            return false;
        }
        const std::size_t n = std::min(kStuk, data.size() - gedaan);
        if (std::fwrite(data.data() + gedaan, 1, n, f.File()) != n) return false;
        gedaan += n;
    }
    if (VR_AtomicWriteShouldFail(gedaan)) return false;
    return f.Commit();
}

namespace {

// The process number of a temporary of `base` (the target's file name): "<base>.tmp<pid>",
// "<base>.tmp<pid>.XXXXXX" or "<base>.~<pid>.tmp"; 0 when the name is none of these.
long TemporaryPid(const std::string& name, const std::string& base) {
    auto cijfers = [&](std::size_t i, long& pid) {
        const std::size_t begin = i;
        pid = 0;
        while (i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < 100000000) pid = pid * 10 + (name[i++] - '0');
        return i == begin ? std::string::npos : i;
    };
    long pid = 0;
    const std::string tmp = base + ".tmp", tilde = base + ".~";
    if (name.compare(0, tmp.size(), tmp) == 0) {
        const std::size_t i = cijfers(tmp.size(), pid);
        if (i == std::string::npos) return 0;
        return i == name.size() || (name[i] == '.' && name.size() - i == 7) ? pid : 0;
    }
    if (name.compare(0, tilde.size(), tilde) == 0) {
        const std::size_t i = cijfers(tilde.size(), pid);
        if (i == std::string::npos) return 0;
        return name.compare(i, std::string::npos, ".tmp") == 0 ? pid : 0;
    }
    return 0;
}

}  // namespace

int VR_RemoveStaleTemporaries(const std::string& target) {
    const std::string folder = Folder(target);
    const std::size_t p = target.find_last_of('/');
    const std::string base = p == std::string::npos ? target : target.substr(p + 1);
    DIR* d = ::opendir(folder.c_str());
    if (!d) return 0;
    int removed = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        const long pid = TemporaryPid(name, base);
        if (pid <= 0 || !ProcessGone(pid)) continue;
        const std::string full = folder + "/" + name;
        struct stat st {};
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(full.c_str()) == 0) ++removed;
    }
    ::closedir(d);
    return removed;
}

void VR_SetAtomicWriteFailureHook(std::function<bool(std::size_t)> hook) { FailureHook() = std::move(hook); }

bool VR_AtomicWriteShouldFail(std::size_t geschreven) {
    const auto& h = FailureHook();
    return h && h(geschreven);
}
