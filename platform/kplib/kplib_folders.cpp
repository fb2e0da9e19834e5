// kplib_folders.cpp - per-user folders (XDG, redirected by KPLMT_HOME), the package, user, library, project and work-folder getters, path macros.
#include "kplib_folders.h"

#include "kpio_file.h"
#include "kpio_str.h"
#include "kpio_workdir.h"
#include "kplib_locks.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kKonfig = "Korvane-konfiguratie";
constexpr const char* kRegKey = "Software\\Korvane Structural Analysis";

struct FolderState {
    std::map<std::string, std::string> cache;
    std::string programDirOverride;
    bool processDependent = true;
};

FolderState& F()
{
    static auto* state = new FolderState();
    return *state;
}

std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string Slash(std::string s)
{
    if (!s.empty() && s.back() != '/' && s.back() != '\\') s += '/';
    return s;
}

std::string Str(const char* s) { return s ? s : ""; }

// A cached folder: computed on the first call and again while empty.
const char* Cached(const std::string& key, const auto& compute)
{
    std::string& slot = F().cache[key];
    if (slot.empty()) slot = compute();
    return slot.c_str();
}

std::string Redirected(const char* sub)
{
    const std::string home = Env("KPLMT_HOME");
    if (home.empty()) return std::string();
    return Slash(home) + sub + "/";
}

std::string XdgOr(const char* var, const char* fallbackBelowHome)
{
    const std::string v = Env(var);
    if (!v.empty() && v[0] == '/') return Slash(v);
    return Slash(kplib::HomeDir()) + fallbackBelowHome + "/";
}

std::string Pakket() { return std::string(kVrPakketNaam) + "/"; }

const char* UserFile() { return VR_GetVrWinXmlFile(); }

std::string GroupSettingDir(const char* key, const std::string& def)
{
    std::string v = VR_GetGroupSetting(key, def.c_str());
    if (v.empty()) return v;
    v = VR_ExpandPathString(v);
    VR_AddBackslash(v);
    return v;
}

std::string SubDir(const char* subDir)
{
    const std::string s = Str(subDir);
    return s.empty() ? s : Slash(s);
}

}  // namespace

namespace kplib {

std::string HomeDir()
{
    const std::string redirected = Env("KPLMT_HOME");
    if (!redirected.empty()) return Slash(redirected);
    std::string home = Env("HOME");
    if (home.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir ? pw->pw_dir : "";
    }
    return Slash(home.empty() ? std::string("/tmp") : home);
}

std::string ConfigHome()
{
    const std::string r = Redirected("config");
    return r.empty() ? XdgOr("XDG_CONFIG_HOME", ".config") : r;
}

std::string DataHome()
{
    const std::string r = Redirected("data");
    return r.empty() ? XdgOr("XDG_DATA_HOME", ".local/share") : r;
}

std::string CacheHome()
{
    const std::string r = Redirected("cache");
    return r.empty() ? XdgOr("XDG_CACHE_HOME", ".cache") : r;
}

std::string RuntimeDir()
{
    std::string dir = Redirected("runtime");
    bool shared = false;   // a folder in a place every user can write to
    if (dir.empty()) {
        const std::string x = Env("XDG_RUNTIME_DIR");
        shared = x.empty() || x[0] != '/';
        dir = shared ? "/tmp/kplmt-" + std::to_string(::getuid()) + "/" : Slash(x) + "kplmt/";
    }
    std::error_code ec;
    if (!fs::exists(dir, ec)) {
        ::mkdir(dir.c_str(), 0700);
        fs::create_directories(dir, ec);
        ::chmod(dir.c_str(), 0700);
    }
    if (shared) {
        // Only a real folder of our own, closed to others, may hold our locks.
        struct stat st {};
        const std::string bare = dir.substr(0, dir.size() - 1);
        if (::lstat(bare.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
            (st.st_mode & 0077) != 0) {
            dir = CacheHome() + "locks/";
            fs::create_directories(dir, ec);
            ::chmod(dir.c_str(), 0700);
        }
    }
    return dir;
}

std::string DocumentsDir()
{
    const std::string r = Redirected("Documents");
    if (!r.empty()) return r;
    return XdgOr("XDG_DOCUMENTS_DIR", "Documents");
}

std::string ProgramDir()
{
    if (!F().programDirOverride.empty()) return Slash(F().programDirOverride);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "./";
    return Slash(exe.parent_path().string());
}

void SetProgramDirForTests(const std::string& folder)
{
    F().programDirOverride = folder;
    F().cache.clear();
}

void ResetFolderCache() { F().cache.clear(); }

}  // namespace kplib

// ---- shell folders ------------------------------------------------------------------------

const char* VR_GetAppDataDir() { return Cached("appdata", [] { return kplib::ConfigHome(); }); }
const char* VR_GetLocalAppDataDir() { return Cached("localappdata", [] { return kplib::CacheHome(); }); }
const char* VR_GetMyDocumentsDir() { return Cached("documents", [] { return kplib::DocumentsDir(); }); }
const char* VR_GetLibraryDataDir() { return Cached("data", [] { return kplib::DataHome(); }); }

const char* VR_GetProgramFilesDir()
{
    // The installation prefix: the parent of the program folder.
    return Cached("programfiles", [] {
        fs::path p(kplib::ProgramDir());
        p = p.parent_path().parent_path();
        return Slash(p.string());
    });
}

// ---- installation and settings files ------------------------------------------------------

const char* VR_GetBaseDir()
{
    return Cached("basedir", [] {
        char buf[4096] = {};
        uint32_t size = sizeof buf;
        uint32_t type = 0;
        if (VR_ReadRegistryValue(nullptr, kRegKey, "VrBaseDir", &type, buf, &size) && buf[0]) {
            return VR_ExpandPathString(Slash(buf));
        }
        const std::string prog = kplib::ProgramDir();
        const std::string parent = Slash(fs::path(prog).parent_path().parent_path().string());
        std::string base;
        if (fs::exists(parent + "vrwin_master.xml")) {
            base = parent;
        } else if (fs::exists(prog + "vrwin_master.xml")) {
            base = prog;
        }
        if (!base.empty()) {
            if (!VR_WriteRegistryValue(nullptr, kRegKey, "VrBaseDir", VR_REG_SZ, base.c_str(),
                                       static_cast<uint32_t>(base.size())))
                VR_ShowLastError(nullptr, "Failed to save data in register!", nullptr);
        } else {
            base = parent;   // no installation found: the program folder's parent
        }
        return VR_ExpandPathString(base);
    });
}

const char* VR_GetMasterXmlFile()
{
    return Cached("masterxml", [] { return std::string(VR_GetBaseDir()) + "vrwin_master.xml"; });
}

const char* VR_GetVrWinXmlFile()
{
    return Cached("vrwinxml", [] {
        const std::string user = std::string(VR_GetAppDataDir()) + Pakket() + "vrwin.xml";
        const std::string master = VR_GetMasterXmlFile();
        if (!VR_FileExists(user.c_str()) && !VR_IsCurrentFamilieMaatwerk() && VR_FileExists(master.c_str())) {
            const std::string name = KPLIB_GetComputerUserName();
            if (VR_CopyFileIf("", master.c_str(), user.c_str(), VR_COPY_IFMISSING) ||
                VR_FileExists(user.c_str())) {
                VR_SettingEndXML(user.c_str(), 0);   // read the copy afresh
                for (const char* key : {"BibliotheekDirProfiel", "BibliotheekDirBelasting", "BibliotheekDirLoads"}) {
                    if (!VR_SettingHasKey(kKonfig, key, user.c_str())) continue;
                    std::string v = VR_SettingGetString(kKonfig, key, "", user.c_str());
                    const std::size_t at = v.find("{User}");
                    if (at != std::string::npos) {
                        v.replace(at, 6, name);
                        VR_SettingSetString(kKonfig, key, v.c_str(), user.c_str());
                    }
                }
                VR_SettingFlushIniOrXmlFile(user.c_str());
            }
        }
        return VR_ExpandPathString(user);
    });
}

std::string GetVrWinXmlMasterEntry(const char* section, const char* key, const char* def)
{
    return VR_SettingGetString(section, key, def, VR_GetMasterXmlFile());
}

// ---- package, user, work, project and library folders -------------------------------------

void VR_AppendPakketSubDir(std::string& buffer, const char* subDir)
{
    buffer = Slash(buffer);
    buffer += VR_IsCurrentFamilieMaatwerk() ? SubDir(subDir) : Pakket();
}

const char* VR_GetProductProgramDir(const char* subDir)
{
    return Cached(std::string("productprogram:") + Str(subDir), [&] {
        std::string base = VR_GetBaseDir();
        if (base.empty()) {
            base = VR_GetProgramFilesDir();
            VR_AppendPakketSubDir(base, "");
        }
        return VR_ExpandPathString(Slash(base) + SubDir(subDir));
    });
}

const char* VR_GetPakketDir(const char* subDir)
{
    return Cached(std::string("pakket:") + Str(subDir), [&] {
        const std::string sub = Str(subDir).empty() ? Str(VR_SettingGetCurrentPakketSubDir()) : Str(subDir);
        if (VR_IsCurrentFamilieMaatwerk()) return std::string(VR_GetProductProgramDir(subDir));
        return GroupSettingDir("PakketDir", VR_GetProductProgramDir(sub.c_str()));
    });
}

const char* VR_GetUserSubDir(const char* subDir)
{
    return Cached(std::string("usersub:") + Str(subDir), [&] {
        std::string d = VR_GetLibraryDataDir();
        if (!VR_IsCurrentFamilieMaatwerk()) d += Pakket();
        return VR_ExpandPathString(d + SubDir(subDir));
    });
}

const char* VR_GetUserDir(const char* subDir)
{
    return Cached(std::string("user:") + Str(subDir), [&] {
        const std::string sub = Str(subDir).empty() ? Str(VR_SettingGetCurrentPakketSubDir()) : Str(subDir);
        if (VR_IsCurrentFamilieMaatwerk()) return std::string(VR_GetUserSubDir(subDir));
        return GroupSettingDir("UserDir", VR_GetUserSubDir(sub.c_str()));
    });
}

const char* VR_GetDefaultWerkDir()
{
    return Cached("defaultwerk", [] { return VR_ExpandPathString(std::string(VR_GetLocalAppDataDir()) + Pakket()); });
}

const char* VR_GetWerkDirBase()
{
    return Cached("werkbase", [] {
        if (VR_IsCurrentFamilieMaatwerk()) return std::string(VR_GetDefaultWerkDir());
        return GroupSettingDir("WerkDir", VR_GetDefaultWerkDir());
    });
}

const char* VR_GetProjectsDir()
{
    return Cached("projects", [] {
        return VR_ExpandPathString(std::string(VR_GetMyDocumentsDir()) + Pakket() + "Projects/");
    });
}

const char* VR_GetProjektDir()
{
    return Cached("projekt", [] { return GroupSettingDir("ProjektDir", VR_GetProjectsDir()); });
}

const char* VR_GetDefaultBibliotheekDirProfiel()
{
    return Cached("defbibprofiel", [] {
        std::string v = VR_SettingGetString(kKonfig, "BibliotheekDirProfiel", "", UserFile());
        if (v.empty()) v = std::string(VR_GetLibraryDataDir()) + Pakket() + "Library/Sections/";
        v = VR_ExpandPathString(v);
        VR_AddBackslash(v);
        return v;
    });
}

const char* VR_GetBibliotheekDirProfiel()
{
    return Cached("bibprofiel", [] {
        std::string v = VR_SettingGetString(kKonfig, "BibliotheekDirProfiel", VR_GetDefaultBibliotheekDirProfiel(),
                                            UserFile());
        v = VR_ExpandPathString(v);
        VR_AddBackslash(v);
        return v;
    });
}

const char* VR_GetLibraryRootDir()
{
    return Cached("libroot", [] {
        const std::string profiel = VR_GetBibliotheekDirProfiel();
        const std::size_t at = profiel.find("Sections");
        if (at != std::string::npos) return profiel.substr(0, at);
        return std::string(VR_GetLibraryDataDir()) + "Library/";
    });
}

const char* VR_GetLibrarySubDir(const char* subDir)
{
    return Cached(std::string("libsub:") + Str(subDir), [&] {
        return VR_ExpandPathString(std::string(VR_GetLibraryRootDir()) + SubDir(subDir));
    });
}

const char* VR_GetBibliotheekDir(const char* subDir)
{
    return Cached(std::string("bib:") + Str(subDir), [&] {
        const std::string sub = Str(subDir).empty() ? Str(VR_SettingGetCurrentPakketLibraryDir()) : Str(subDir);
        return GroupSettingDir("BibliotheekDir", VR_GetLibrarySubDir(sub.c_str()));
    });
}

const char* VR_GetBibliotheekDirLoads()
{
    return Cached("bibloads", [] {
        std::string v = VR_SettingGetString(kKonfig, "BibliotheekDirLoads", "", UserFile());
        if (v.empty()) {
            v = std::string(VR_GetLibraryRootDir()) + "Loads/";
            VR_SettingSetString(kKonfig, "BibliotheekDirLoads", v.c_str(), UserFile());
            VR_SettingFlushIniOrXmlFile(UserFile());
        }
        v = VR_ExpandPathString(v);
        VR_AddBackslash(v);
        return v;
    });
}

const char* VR_GetBibliotheekDirBelasting()
{
    return Cached("bibbelasting", [] {
        std::string v =
            VR_SettingGetString(kKonfig, "BibliotheekDirBelasting", VR_GetBibliotheekDirLoads(), UserFile());
        v = VR_ExpandPathString(v);
        VR_AddBackslash(v);
        return v;
    });
}

const char* VR_GetVexoTestIniFile()
{
    return Cached("vexotestini", [] {
        const std::string folder = std::string(VR_GetAppDataDir()) + Pakket() + "VexoTest/";
        VR_CreateDirectories(folder.c_str());
        return folder + "VexTest.ini";
    });
}

const char* VR_GetStandaardMateriaalFile()
{
    return Cached("standaardmateriaal",
                  [] { return std::string(VR_GetAppDataDir()) + Pakket() + "StandaardMateriaal.xml"; });
}

std::string VR_GetGroupSetting(const char* key, const char* def)
{
    const std::string fallback = Str(def);
    return VR_SettingGetString(VR_SettingGetCurrentSettingsGroep(), key, fallback.c_str(), UserFile());
}

// ---- path macros ---------------------------------------------------------------------------

namespace {

// Our meaning of the Windows folder variables; other names come from the environment.
std::string MacroValue(const std::string& name)
{
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "APPDATA") return VR_GetAppDataDir();
    if (upper == "LOCALAPPDATA") return VR_GetLocalAppDataDir();
    if (upper == "USERPROFILE" || upper == "HOME") return kplib::HomeDir();
    if (upper == "PROGRAMFILES") return VR_GetProgramFilesDir();
    if (upper == "SYSTEMDRIVE") return std::string();
    if (upper == "SRC_DIR" || upper == "USER") return "%" + name + "%";   // handled afterwards
    const char* v = std::getenv(name.c_str());
    return v ? std::string(v) : "%" + name + "%";
}

// Joins a folder value and the rest of a path without doubling the separator.
void AppendAfterFolder(std::string& out, const std::string& value, const std::string& rest, std::size_t& i)
{
    out += value;
    if (!value.empty() && (value.back() == '/' || value.back() == '\\') && i < rest.size() &&
        (rest[i] == '\\' || rest[i] == '/'))
        ++i;
}

}  // namespace

std::string VR_ExpandPathString(const std::string& path)
{
    std::string out;
    std::size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '%') {
            const std::size_t end = path.find('%', i + 1);
            if (end != std::string::npos && end > i + 1) {
                const std::string name = path.substr(i + 1, end - i - 1);
                i = end + 1;
                AppendAfterFolder(out, MacroValue(name), path, i);
                continue;
            }
        }
        out += path[i++];
    }
    // "%SRC_DIR%\" and "%USER%", any case.
    if (VR_FindNoCase(out, "%SRC_DIR%") >= 0) {
        const std::string src = KPLIB_GetVRUserSourceBaseDir(KPLIB_GetVRUserNameShort());
        out = VR_ReplaceNoCase(out, "%SRC_DIR%\\", src);
        out = VR_ReplaceNoCase(out, "%SRC_DIR%/", src);
    }
    if (VR_FindNoCase(out, "%USER%") >= 0) out = VR_ReplaceNoCase(out, "%USER%", KPLIB_GetComputerUserName());
    return out;
}

const char* VR_ExpandPath(const char* path, int)
{
    static std::string buffer;
    buffer = VR_ExpandPathString(Str(path));
    return buffer.c_str();
}

std::string VR_UnexpandPathString(const std::string& path)
{
    std::string out = path;
    auto replacePrefix = [&out](const std::string& folder, const std::string& macro) {
        if (folder.size() > 1 && out.compare(0, folder.size(), folder) == 0) {
            out = macro + out.substr(folder.size());
            return true;
        }
        return false;
    };
    // The user's source folder, then our folders, longest first.
    const std::string src = KPLIB_GetVRUserSourceBaseDir(KPLIB_GetVRUserNameShort());
    if (!replacePrefix(src, "%SRC_DIR%\\") && !replacePrefix(VR_GetAppDataDir(), "%APPDATA%/") &&
        !replacePrefix(VR_GetLocalAppDataDir(), "%LOCALAPPDATA%/")) {
        replacePrefix(kplib::HomeDir(), "%USERPROFILE%/");
    }
    // The user name only as a whole path component.
    const std::string user = KPLIB_GetComputerUserName();
    if (!user.empty()) {
        std::string result;
        std::size_t start = 0;
        while (start <= out.size()) {
            const std::size_t sep = out.find_first_of("\\/", start);
            const std::string part = out.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
            result += (part.size() == user.size() && VR_FindNoCase(part, user) == 0) ? "%USER%" : part;
            if (sep == std::string::npos) break;
            result += out[sep];
            start = sep + 1;
        }
        out = result;
    }
    return out;
}

const char* VR_UnexpandPath(const char* path, int)
{
    static std::string buffer;
    buffer = VR_UnexpandPathString(Str(path));
    return buffer.c_str();
}

void VR_GetSymbolicPath_Handler(const char* key, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0) return;
    std::string path = buffer;
    static const char* const kKeys[] = {"PakketDir",   "UserDir",     "BibliotheekDir", "WerkDir",
                                        "ProjektDir", "BibliotheekDirProfiel", "BibliotheekDirBelasting",
                                        "BibliotheekDirLoads"};
    bool expand = false;
    const std::string k = Str(key);
    for (const char* folderKey : kKeys)
        if (k.size() == std::strlen(folderKey) && VR_FindNoCase(k, folderKey) == 0) expand = true;
    for (const char* macro : {"%APPDATA%", "%USERPROFILE%", "%SYSTEMDRIVE%", "%PROGRAMFILES%"})
        if (path.find(macro) != std::string::npos) expand = true;
    if (expand) path = VR_ExpandPathString(path);
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", path.c_str());
}

const char* KPLIB_GetComputerUserName()
{
    static std::string name;
    if (name.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid())) name = pw->pw_name ? pw->pw_name : "";
        if (name.empty()) name = Env("USER");
    }
    return name.c_str();
}

const char* KPLIB_GetVRUserNameShort() { return KPLIB_GetComputerUserName(); }

const char* KPLIB_GetVRUserSourceBaseDir(const char*)
{
    static std::string dir;
    dir = kplib::HomeDir() + "src/";
    return dir.c_str();
}

// ---- checks ---------------------------------------------------------------------------------

bool VR_IsPakketXmlWritable(const char* file)
{
    const std::string f = VR_ExpandPathString(Str(file));
    const int first = VR_SettingGetInt("Korvane-special", "iTestNr", 1, f.c_str());
    VR_SettingSetInt("Korvane-special", "iTestNr", -first, f.c_str());
    VR_SettingFlushIniOrXmlFile(f.c_str());
    VR_SettingEndXML(f.c_str(), 0);   // read it back from the disk
    return VR_SettingGetInt("Korvane-special", "iTestNr", 1, f.c_str()) != first;
}

bool VR_IsVrWinXmlWritable() { return VR_IsPakketXmlWritable(VR_GetVrWinXmlFile()); }

bool VR_IsLimitedSizeRoamingProfile() { return VR_SettingGetInt("System", "LimitedSizeRoamingProfile", 0, UserFile()) == 1; }

void VR_ShowLastError(void* owner, const char* caption, const char* firstLine)
{
    std::string text = VR_GetLastErrorText();
    if (firstLine) text = std::string(firstLine) + "\n" + text;
    VrMessageBoxRegular(owner, text.c_str(), caption, MB_OK | MB_ICONINFORMATION);
}

bool EnsureExistenceOfDirectory(const char* folder, const char* message)
{
    if (!folder || !*folder) return false;
    VR_CreateDirectories(folder);
    std::error_code ec;
    const std::string native = VR_NativePath(folder);
    if (!native.empty() && fs::is_directory(native, ec)) return true;
    if (message) {
        char text[1024];
        std::snprintf(text, sizeof text, message, folder);
        VrMessageBoxRegular(nullptr, text, "Korvane system warning", MB_OK | MB_ICONEXCLAMATION);
    }
    return false;
}

// ---- per-process work folder ----------------------------------------------------------------

const char* KPLIB_GetWorkMapPakketId() { return KPLIB_GetAppGroupName(VR_SettingGetCurrentFamilie()); }

bool KPLIB_IsProcessDependentWorkMap() { return F().processDependent; }

void KPLIB_SetProcessDependentWorkMap(bool on)
{
    F().processDependent = on;
    F().cache.erase("werkdir");
}

const char* VR_GetWerkDir()
{
    return Cached("werkdir", [] {
        std::string base = VR_GetWerkDirBase();
        if (KPLIB_IsProcessDependentWorkMap() && base.size() < 244) {
            const std::string folder =
                VR_FormatWerkDir(base, KPLIB_GetWorkMapPakketId(), static_cast<unsigned>(::getpid()));
            // A clean-up of another process may hold the folder's lock for a moment (a dead
            // process had our number): wait for it, then make the folder again.
            for (int attempt = 0; attempt < 40; ++attempt) {
                if (!EnsureExistenceOfDirectory(folder.c_str(),
                                                "Working directory '%s' does not exist or is not accessible!"))
                    break;
                if (VR_HoldWorkMapLock(folder)) break;
                ::usleep(50000);
            }
            return folder;
        }
        VR_AddBackslash(base);
        EnsureExistenceOfDirectory(base.c_str(), "Working directory '%s' does not exist or is not accessible!");
        return base;
    });
}

int GetCurrentProcessIdTempPath(int size, char* buffer)
{
    std::string temp = Env("TMPDIR");
    if (temp.empty()) temp = "/tmp";
    temp = Slash(temp);
    const int result = static_cast<int>(temp.size());
    std::string path = temp;
    if (KPLIB_IsProcessDependentWorkMap() && temp.size() < 244) {
        path = VR_FormatWerkDir(temp, KPLIB_GetWorkMapPakketId(), static_cast<unsigned>(::getpid()));
        EnsureExistenceOfDirectory(path.c_str(),
                                   "GetCurrentProcessIdTempPath: directory '%s' does not exist or is not accessible!");
    }
    if (buffer && size > 0) {
        const std::size_t n = std::min(path.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(buffer, path.data(), n);
        buffer[n] = '\0';
    }
    return result;
}

int VR_ClearStaleWorkMaps()
{
    const std::time_t now = std::time(nullptr);
    kplib::NamedLock clear(kVrWorkClearLockName);
    if (!clear.LockWithin(10, kplib::NamedLock::Mode::Exclusive, 5)) return 0;
    const int removed =
        VR_ClearStaleWorkMapsIn(VR_FormatWerkDirParent(VR_GetWerkDirBase(), KPLIB_GetWorkMapPakketId()), now);
    clear.Unlock();
    return removed;
}

bool VR_RemoveOwnWorkMap()
{
    auto it = F().cache.find("werkdir");
    if (it == F().cache.end() || it->second.empty() || !KPLIB_IsProcessDependentWorkMap()) return false;
    const std::string folder = it->second;
    if (VR_WorkMapProcessId(folder) != static_cast<unsigned>(::getpid())) return false;  // the shared base
    VR_ReleaseWorkMapLock(folder);
    F().cache.erase(it);
    return VR_RemoveDirectoryTree(folder);
}

void VR_ClearWorkMetafiles()
{
    VR_ClearWorkMetafilesIn(VR_GetWerkDir(), {".wmf", ".wmfovz"},
                            [](const char* text) { std::fputs(text, stderr); });
}

// ---- library copies --------------------------------------------------------------------------

bool VR_CopyBelastingBibliotheek(const char* sourceFolder, const char* targetFolder, int flags)
{
    return VR_CopyFileIf("kpbelbib.dat", sourceFolder, targetFolder, flags);
}

bool VR_UpdateProfielBibliotheek(const char*, const char* targetFolder, int flags)
{
    const std::string available =
        GetVrWinXmlMasterEntry(kKonfig, "BibliotheekDirProfielUpdateAvailable", "1111-11-11 11:11.11").substr(0, 63);
    const std::string copied =
        VR_SettingGetString(kKonfig, "BibliotheekDirProfielUpdateCopied", "0000-00-00 00:00.00", UserFile());
    const std::string target = Slash(Str(targetFolder));
    if (available == copied && VR_FileExists((target + "vrprofiel.mdb").c_str())) return true;
    // The profile program's package folder.
    const std::string source =
        VR_SettingGetString("Kpprf", "PakketDir", VR_GetProductProgramDir("Kpprf"), UserFile());
    VR_CreateDirectories(target.c_str());
    bool result = VR_CopyFileIf("vrprofiel.mdb", source.c_str(), target.c_str(), flags | VR_COPY_ALWAYS);
    result = VR_CopyFileIf("usprofiel.mdb", source.c_str(), target.c_str(), VR_COPY_IFMISSING);
    if (!VR_IsLimitedSizeRoamingProfile()) {
        const std::string bmp = target + "bmp/";
        VR_CreateDirectories(bmp.c_str());
        std::error_code ec;
        const std::string nativeSource = VR_NativePath(source);
        if (!nativeSource.empty() && fs::is_directory(nativeSource, ec)) {
            int count = 0;
            for (fs::recursive_directory_iterator it(nativeSource, ec), end; it != end && count < 30000;
                 it.increment(ec)) {
                if (ec) break;
                if (!it->is_regular_file(ec) || it->path().extension() != ".bmp") continue;
                result = VR_CopyFileIf(it->path().filename().string().c_str(), it->path().parent_path().string().c_str(),
                                       bmp.c_str(), flags | VR_COPY_ALWAYS);
                ++count;
            }
        }
    }
    VR_SettingSetString(kKonfig, "BibliotheekDirProfielUpdateCopied", available.c_str(), UserFile());
    VR_SettingSetString(kKonfig, "BibliotheekDirProfielUpdateAvailable", available.c_str(), UserFile());
    VR_SettingFlushIniOrXmlFile(UserFile());
    return result;
}
