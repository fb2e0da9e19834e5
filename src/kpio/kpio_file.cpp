// kpio_file.cpp - the file layer: file handles, lines, names and backups, conditional copies, folder creation and path splitting.
#include "kpio_file.h"

#include "kpio_str.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::map<char, std::string>& DriveMap()
{
    static std::map<char, std::string> map;
    return map;
}

void (*g_copyNotice)(const char*, const char*) = nullptr;
double (*g_settingsDouble)(const char*, const char*, const char*, double) = nullptr;

bool IsSep(char c) { return c == '\\' || c == '/'; }

bool HasDrive(const std::string& p)
{
    return p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]));
}

void CopyOut(const std::string& text, char* buffer, int size)
{
    if (!buffer || size <= 0) return;
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

// Position from which an extension is cut (npos: none), looking only among the last five
// characters: a "." is cut there, a "\", "/" or ":" ends the search; the first character never counts.
std::size_t ExtensionCut(const char* name)
{
    const std::size_t len = std::strlen(name);
    if (len < 5) return std::string::npos;
    for (std::size_t i = len - 1; i >= 1 && i + 5 >= len; --i) {
        const char c = name[i];
        if (c == '.') return i;
        if (c == '\\' || c == '/' || c == ':') break;
    }
    return std::string::npos;
}

bool StatTime(const std::string& native, timespec& t)
{
    struct stat st {};
    if (native.empty() || ::stat(native.c_str(), &st) != 0) return false;
    t = st.st_mtim;
    return true;
}

std::string JoinFolder(const char* folder, const char* name)
{
    std::string f = folder ? folder : "";
    if (!f.empty() && !IsSep(f.back())) f += '/';
    return f + (name ? name : "");
}

bool CopyBinary(const std::string& source, const std::string& target)
{
    const std::string s = VR_NativePath(source), t = VR_NativePath(target);
    if (s.empty() || t.empty()) return false;
    std::error_code ec;
    return fs::copy_file(s, t, fs::copy_options::overwrite_existing, ec) && !ec;
}

}  // namespace

// ---- native paths ----------------------------------------------------------------------------

std::string VR_NativePath(const std::string& path)
{
    std::string p = path;
    if (HasDrive(p)) {
        const char d = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
        const auto it = DriveMap().find(d);
        if (it == DriveMap().end()) return std::string();
        std::string rest = p.substr(2);
        while (!rest.empty() && IsSep(rest.front())) rest.erase(rest.begin());
        std::string folder = it->second;
        if (!folder.empty() && folder.back() != '/') folder += '/';
        p = folder + rest;
    } else if (p.size() >= 2 && p[0] == '\\' && p[1] == '\\') {
        return std::string();   // network names are not reachable here
    }
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

void VR_SetDriveMap(char drive, const std::string& folder)
{
    const char d = static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
    if (folder.empty()) {
        DriveMap().erase(d);
    } else {
        DriveMap()[d] = folder;
    }
}

void VR_ClearDriveMap() { DriveMap().clear(); }

// ---- file handles ----------------------------------------------------------------------------

VR_HANDLE VR_OpenFile(const char* name, VR_OFSTRUCT* ofs, unsigned mode)
{
    const std::string native = name ? VR_NativePath(name) : std::string();
    int flags = O_CLOEXEC;
    if ((mode & VR_OPEN_CREATE) && !(mode & VR_OPEN_APPEND)) {
        flags |= O_RDWR | O_CREAT | O_TRUNC;
    } else if (mode & VR_OPEN_APPEND) {
        flags |= O_WRONLY | O_CREAT | O_APPEND;
    } else {
        switch (mode & 3u) {
        case 0: flags |= O_RDONLY; break;
        case 1: flags |= O_WRONLY; break;
        case 2: flags |= O_RDWR; break;
        default: flags |= O_RDONLY; break;   // "none": existence only
        }
    }
    int fd = -1;
    if (!native.empty()) {
        do {
            fd = ::open(native.c_str(), flags, 0644);
        } while (fd < 0 && errno == EINTR);
    } else {
        errno = ENOENT;
    }
    if (fd < 0) {
        if (ofs && errno == ENOENT) ofs->nErrCode = 2;
        return VR_INVALID_HANDLE;
    }
    return fd;
}

bool VR_CloseFile(VR_HANDLE handle)
{
    if (!VR_IsValidHandle(handle)) return false;
    return ::close(static_cast<int>(handle)) == 0;
}

bool VR_IsValidHandle(VR_HANDLE handle) { return handle != 0 && handle != VR_INVALID_HANDLE; }

uint32_t VR_ReadFile(VR_HANDLE handle, void* buffer, uint32_t count)
{
    if (!VR_IsValidHandle(handle) || !buffer) return 0;
    uint32_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(static_cast<int>(handle), static_cast<char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<uint32_t>(n);
    }
    return done;
}

uint32_t VR_WriteFile(VR_HANDLE handle, const void* buffer, uint32_t count)
{
    if (!VR_IsValidHandle(handle) || (!buffer && count)) return 0;
    uint32_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(static_cast<int>(handle), static_cast<const char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return 0;
        done += static_cast<uint32_t>(n);
    }
    return count;
}

uint32_t VR_SetFilePointer(VR_HANDLE handle, int32_t distance, int method)
{
    const int64_t pos = VR_Seek64(handle, distance, method);
    return pos < 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(pos);
}

int64_t VR_Seek64(VR_HANDLE handle, int64_t offset, int method)
{
    if (!VR_IsValidHandle(handle)) return -1;
    const int whence = method == 1 ? SEEK_CUR : (method == 2 ? SEEK_END : SEEK_SET);
    const off_t r = ::lseek(static_cast<int>(handle), static_cast<off_t>(offset), whence);
    return r < 0 ? -1 : static_cast<int64_t>(r);
}

bool VR_SetFileSize(VR_HANDLE handle, int64_t size)
{
    if (!VR_IsValidHandle(handle) || size < 0) return false;
    if (VR_Seek64(handle, size, 0) < 0) return false;
    return ::ftruncate(static_cast<int>(handle), static_cast<off_t>(size)) == 0;
}

int32_t VR_GetFileSize(const char* name)
{
    const VR_HANDLE h = VR_OpenFile(name, nullptr, VR_OPEN_READ);
    if (!VR_IsValidHandle(h)) return -1;
    struct stat st {};
    const int rc = ::fstat(static_cast<int>(h), &st);
    VR_CloseFile(h);
    if (rc != 0) return -1;
    return static_cast<int32_t>(static_cast<uint32_t>(st.st_size & 0xFFFFFFFF));
}

int VR_ReadLine(VR_HANDLE handle, char* buffer, int size, bool skipRest)
{
    if (!buffer || size <= 0) return -1;
    int n = 0;
    bool any = false;
    bool sawLf = false;
    char c = 0;
    while (n < size - 1) {
        if (VR_ReadFile(handle, &c, 1) != 1) break;
        any = true;
        if (c == '\n') {
            sawLf = true;
            break;
        }
        buffer[n++] = c;
    }
    if (n > 0 && buffer[n - 1] == '\r' && sawLf) --n;
    buffer[n] = '\0';
    if (!any) return -1;
    if (!sawLf && n == size - 1 && skipRest) {
        while (VR_ReadFile(handle, &c, 1) == 1 && c != '\n') {
        }
    }
    return n;
}

// ---- names and existence -----------------------------------------------------------------------

bool VR_FileExists(const char* path)
{
    if (!path) return false;
    const std::string native = VR_NativePath(path);
    if (native.empty()) return false;
    struct stat st {};
    return ::stat(native.c_str(), &st) == 0;
}

void VR_AddBackslash(std::string& text)
{
    if (!text.empty() && IsSep(text.back())) return;
    const bool forward = text.find('/') != std::string::npos;
    text += forward ? '/' : '\\';
}

void VR_AddBackslash(char* buffer, int size)
{
    if (!buffer) return;
    std::string t = buffer;
    VR_AddBackslash(t);
    if (static_cast<int>(t.size()) < size) std::memcpy(buffer, t.c_str(), t.size() + 1);
}

void VR_RemoveBackslash(std::string& text)
{
    if (!text.empty() && IsSep(text.back())) text.pop_back();
}

void VR_RemoveBackslash(char* buffer)
{
    if (!buffer) return;
    const std::size_t n = std::strlen(buffer);
    if (n && IsSep(buffer[n - 1])) buffer[n - 1] = '\0';
}

const char* VR_GetFileNamePart(const char* path)
{
    if (!path) return path;
    const char* last = nullptr;
    for (const char* p = path; *p; ++p)
        if (IsSep(*p)) last = p;
    return last ? last + 1 : path;
}

bool VR_SplitFileName(const char* path, char* folder, int folderSize, char* name, int nameSize)
{
    if (!path) return false;
    const char* part = VR_GetFileNamePart(path);
    CopyOut(part, name, nameSize);
    if (part != path) CopyOut(std::string(path, static_cast<std::size_t>(part - path)), folder, folderSize);
    return true;
}

bool VR_SetExtension(char* name, int size, const char* extension)
{
    if (!name || size <= 0) return false;
    const std::size_t cut = ExtensionCut(name);
    if (cut != std::string::npos) name[cut] = '\0';
    std::string ext = extension ? extension : "";
    if (!ext.empty() && ext[0] == '.') {
        ext = ext.substr(0, 4);
    } else {
        if (ext.size() >= 5) return false;
        ext = "." + ext.substr(0, 3);
    }
    const std::size_t len = std::strlen(name);
    if (len + ext.size() + 1 > static_cast<std::size_t>(size)) return false;
    std::memcpy(name + len, ext.c_str(), ext.size() + 1);
    return true;
}

bool VR_BackupName(char* name, int size, int kind)
{
    if (!name || size <= 5) return false;
    std::size_t len = std::strlen(name);
    if (static_cast<int>(len) >= size - 5 || kind == 1) {
        const std::size_t cut = ExtensionCut(name);
        if (cut != std::string::npos) name[cut] = '\0';
    } else if (kind != 2) {
        return false;
    }
    len = std::strlen(name);
    if (static_cast<int>(len) > size - 5) len = static_cast<std::size_t>(size - 5);   // make room for ".bak"
    std::memcpy(name + len, ".bak", 5);
    return true;
}

bool VR_MakeBackup(const char* file, int kind)
{
    if (!VR_FileExists(file)) return false;
    char backup[4096];
    CopyOut(file, backup, sizeof backup);
    if (!VR_BackupName(backup, sizeof backup, kind)) return false;
    const std::string nb = VR_NativePath(backup);
    std::error_code ec;
    fs::remove(nb, ec);
    return CopyBinary(file, backup);
}

void VR_QuoteIfSpaces(char* text, int size)
{
    if (!text || !std::strchr(text, ' ') || text[0] == '"') return;
    const std::string quoted = std::string("\"") + text + "\"";
    if (static_cast<int>(quoted.size()) < size) std::memcpy(text, quoted.c_str(), quoted.size() + 1);
}

void VR_ReplaceInvalidFileChars(char* name, const char* replacement)
{
    if (!name || !replacement || !*replacement) return;
    for (char* p = name; *p; ++p)
        if (std::strchr("/<>:\"?*|", *p)) *p = replacement[0];
}

bool VR_IsFileNewer(const char* a, const char* b)
{
    timespec ta{}, tb{};
    if (!a || !StatTime(VR_NativePath(a), ta)) return false;
    if (!b || !StatTime(VR_NativePath(b), tb)) tb = timespec{};
    if (ta.tv_sec != tb.tv_sec) return ta.tv_sec > tb.tv_sec;
    return ta.tv_nsec > tb.tv_nsec;
}

void VR_SetSettingsDoubleReader(double (*read)(const char*, const char*, const char*, double))
{
    g_settingsDouble = read;
}

// version = trunc((v * 10^4 + 5) / 10) / 10^3   (v - 5 for a negative version): three decimals.
double VR_GetFileVersionNr(const char* settingsFile)
{
    if (!g_settingsDouble || !settingsFile) return 0.0;
    double v = g_settingsDouble(settingsFile, "Info", "Version", 0.0);
    if (v < 0.0001) v = g_settingsDouble(settingsFile, "Info", "Versie", 0.0);
    double x = v * 1e4;
    x = v < 0 ? x - 5 : x + 5;
    x /= 10;
    return std::trunc(x) / 1e3;
}

bool VR_IsVersionNewer(const char* a, const char* b)
{
    return VR_GetFileVersionNr(a) - 0.00001 > VR_GetFileVersionNr(b);
}

// ---- copying ---------------------------------------------------------------------------------

void VR_SetCopyNoticeHandler(void (*show)(const char*, const char*)) { g_copyNotice = show; }

bool VR_CopyFileIf(const char* fileName, const char* source, const char* target, int flags)
{
    return VR_CopyFileIfEx(fileName, source, target, flags, nullptr, nullptr, 0, false);
}

bool VR_CopyFileIfEx(const char* fileName, const char* source, const char* target, int flags,
                     const char* const* search, const char* const* replace, int pairs, bool ignoreCase)
{
    const bool named = fileName && *fileName;
    const std::string src = named ? JoinFolder(source, fileName) : std::string(source ? source : "");
    const std::string dst = named ? JoinFolder(target, fileName) : std::string(target ? target : "");
    bool condition = ((flags & VR_COPY_IFMISSING) && !VR_FileExists(dst.c_str())) ||
                     ((flags & VR_COPY_IFNEWER) && VR_IsFileNewer(src.c_str(), dst.c_str()));
    if (named && (flags & VR_COPY_IFNEWERVERSION) && VR_IsVersionNewer(src.c_str(), dst.c_str())) {
        condition = true;
        if (VR_FileExists(dst.c_str())) {
            if (g_copyNotice) {
                g_copyNotice(dst.c_str(), src.c_str());
            } else {
                std::fprintf(stderr, "%s replaced by the newer %s\n", dst.c_str(), src.c_str());
            }
        }
    }
    if (!condition && !(flags & VR_COPY_ALWAYS)) return true;
    if (named) {
        std::string folder = target ? target : "";
        if (!folder.empty()) VR_CreateDirectories(folder.c_str());
    }
    if (flags & VR_COPY_BACKUP) VR_MakeBackup(dst.c_str(), 2);
    if (pairs > 0 && search && replace) {
        return VR_CopyTextFileReplace(src.c_str(), dst.c_str(), search, replace, pairs, ignoreCase);
    }
    return CopyBinary(src, dst);
}

bool VR_CopyTextFileReplace(const char* source, const char* target, const char* const* search,
                            const char* const* replace, int pairs, bool ignoreCase)
{
    if (!source || !target) return false;
    std::ifstream in(VR_NativePath(source), std::ios::binary);
    if (!in) return false;
    std::ofstream out(VR_NativePath(target), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    std::string line;
    // Every line to the end of the file, empty ones included.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (int i = 0; i < pairs && search && replace; ++i) {
            if (!search[i] || !*search[i]) continue;
            const std::string s = search[i];
            const std::string r = replace[i] ? replace[i] : "";
            const int pos = ignoreCase ? VR_FindNoCase(line, s, 0) : static_cast<int>(line.find(s));
            if (pos >= 0 && static_cast<std::size_t>(pos) != std::string::npos) {
                line.replace(static_cast<std::size_t>(pos), s.size(), r);
            }
        }
        line += "\r\n";
        if (!out.write(line.data(), static_cast<std::streamsize>(line.size()))) return false;
    }
    out.flush();
    return static_cast<bool>(out);
}

// ---- error texts -------------------------------------------------------------------------------

std::string VR_GetLastErrorText() { return std::strerror(errno); }

void VR_GetLastErrorText(void*, char* buffer, int size) { CopyOut(VR_GetLastErrorText(), buffer, size); }

// ---- paths -----------------------------------------------------------------------------------

bool VR_IsValidPathPart(const char* text)
{
    if (!text) return true;
    return !std::strpbrk(text, ":*?");
}

bool VR_MakeAbsolutePath(std::string& path)
{
    std::string drive, folder, name, ext;
    VR_SplitPathParts(path, drive, folder, name, ext);
    const bool valid = VR_IsValidPathPart(folder.c_str()) && VR_IsValidPathPart(name.c_str()) &&
                       VR_IsValidPathPart(ext.c_str());
    if (HasDrive(path)) return valid;
    if (path.size() >= 2 && IsSep(path[0]) && IsSep(path[1])) return valid;   // network path
    if (!path.empty() && IsSep(path[0])) return valid;                          // from the root
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    std::string rest = path;
    while (rest.size() >= 3 && rest[0] == '.' && rest[1] == '.' && IsSep(rest[2])) {
        rest.erase(0, 3);
        if (cwd.has_parent_path() && cwd != cwd.root_path()) cwd = cwd.parent_path();
    }
    if (rest.size() >= 2 && rest[0] == '.' && IsSep(rest[1])) rest.erase(0, 2);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    std::string base = cwd.string();
    if (base.empty() || base.back() != '/') base += '/';
    path = base + rest;
    return valid;
}

bool VR_NormaliseFolderPath(std::string& path)
{
    if (path.size() >= 2 && IsSep(path[0]) && IsSep(path[1]) && !HasDrive(path)) {
        VR_AddBackslash(path);
        return true;
    }
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || path.back() != '/') path += '/';
    return VR_MakeAbsolutePath(path);
}

bool VR_CreateDirectories(const char* path)
{
    if (!path || !*path) return false;
    std::string p = path;
    if (HasDrive(p)) {
        p = VR_NativePath(p);
        if (p.empty()) return false;
    }
    if (!VR_NormaliseFolderPath(p)) return false;
    const std::string native = VR_NativePath(p);
    if (native.empty()) return false;
    std::error_code ec;
    fs::create_directories(native, ec);
    return true;
}

bool VR_IsFolderPath(const char* path)
{
    if (!path || !*path) return true;
    std::string d, f, n, e;
    VR_SplitPathParts(path, d, f, n, e);
    return n.empty() && e.empty();
}

bool IsXmlBestandsnaam(const char* path)
{
    const char* name = VR_GetFileNamePart(path != nullptr ? path : "");
    const char* dot = std::strrchr(name, '.');
    if (dot == nullptr) return false;
    const char* e = dot + 1;
    return std::strlen(e) == 3 && (e[0] | 0x20) == 'x' && (e[1] | 0x20) == 'm' && (e[2] | 0x20) == 'l';
}

bool VR_HasFileName(const char* path)
{
    if (!path || !*path) return true;
    std::string d, f, n, e;
    VR_SplitPathParts(path, d, f, n, e);
    return !n.empty() || !e.empty();
}

void VR_SplitPathParts(const std::string& path, std::string& drive, std::string& folder, std::string& name,
                       std::string& extension)
{
    drive.clear();
    folder.clear();
    name.clear();
    extension.clear();
    std::size_t start = 0;
    if (path.size() >= 2 && IsSep(path[0]) && IsSep(path[1])) {
        // \\server\share: the drive ends before the separator after the share name.
        const std::size_t server = path.find_first_of("\\/", 2);
        const std::size_t share = server == std::string::npos ? std::string::npos : path.find_first_of("\\/", server + 1);
        if (server == std::string::npos || share == std::string::npos) {
            drive = path;
            return;
        }
        drive = path.substr(0, share);
        start = share;
    } else if (HasDrive(path)) {
        drive = path.substr(0, 2);
        start = 2;
    }
    const std::size_t lastSep = path.find_last_of("\\/");
    std::string file;
    if (lastSep == std::string::npos || lastSep < start) {
        file = path.substr(start);
    } else {
        folder = path.substr(start, lastSep - start);
        file = path.substr(lastSep + 1);
    }
    const std::size_t dot = file.rfind('.');
    if (dot == std::string::npos) {
        name = file;
    } else {
        name = file.substr(0, dot);
        extension = file.substr(dot + 1);
    }
}

void VR_SplitPath(const char* path, void*, char* drive, int driveSize, char* folder, int folderSize, char* name,
                  int nameSize, char* extension, int extensionSize)
{
    std::string d, f, n, e;
    VR_SplitPathParts(path ? path : "", d, f, n, e);
    if (driveSize > 0) CopyOut(d, drive, driveSize);
    if (folderSize > 0) CopyOut(f, folder, folderSize);
    if (nameSize > 0) CopyOut(n, name, nameSize);
    if (extensionSize > 0) CopyOut(e, extension, extensionSize);
}

float Rel_Info_KPIO()
{
    // release = major + minor / 100 + build / 10000, in single precision
    return 1.0f + 92.0f / 100.0f;
}

int KPIO_MSVS_CheckVersie() { return 17; }

bool VR_RemoveDirectoryTree(const std::string& folder)
{
    const std::string native = VR_NativePath(folder);
    if (native.empty()) return false;
    std::error_code ec;
    fs::remove_all(native, ec);
    return !fs::exists(native, ec);
}
