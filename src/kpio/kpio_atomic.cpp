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

bool VR_AtomicFile::Open(const std::string& target) {
    Abort();
    if (target.empty() || !IsVervangbaar(target)) return false;
    m_target = target;
    std::string pattern = target + ".tmp" + std::to_string(::getpid()) + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;
    m_temp = pattern;
    struct stat st {};
    const mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : DefaultMode();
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

int VR_RemoveStaleTemporaries(const std::string& target) {
    const std::string folder = Folder(target);
    const std::size_t p = target.find_last_of('/');
    const std::string prefix = (p == std::string::npos ? target : target.substr(p + 1)) + ".tmp";
    DIR* d = ::opendir(folder.c_str());
    if (!d) return 0;
    int removed = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        // "<pid>" or "<pid>.XXXXXX" after the prefix.
        std::size_t i = prefix.size();
        long pid = 0;
        while (i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < 100000000) pid = pid * 10 + (name[i++] - '0');
        if (i == prefix.size()) continue;
        if (i != name.size() && !(name[i] == '.' && name.size() - i == 7)) continue;
        if (!ProcessGone(pid)) continue;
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
