// kplib_settings.cpp - the common library's settings store: settings files by section and key, the registry file, the program family.
#include "kplib_settings.h"

#include "kpio_atomic.h"
#include "kpio_file.h"
#include "kpio_strfmt.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool EqualNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
};

struct SettingsFile {
    std::string path;
    std::vector<Section> sections;
    bool dirty = false;
    bool blocked = false;   // exists but unreadable: never overwritten
};

struct Store {
    std::map<std::string, SettingsFile> files;
    std::vector<kplib::SettingsProblem> problems;
    int indent = 0;
    int family = 4;
    std::string pakketSubDir;
    bool atExitRegistered = false;
};

Store& S()
{
    static auto* store = new Store();
    return *store;
}

std::string Str(const char* s) { return s ? s : ""; }

void Report(const std::string& file, const std::string& keptAs, const std::string& message)
{
    S().problems.push_back({file, keptAs, message});
    VrMessageBoxRegular(nullptr, message.c_str(), "Korvane system warning", MB_OK | MB_ICONEXCLAMATION);
}

// Moves a damaged file aside: "<file>.damaged", or ".damaged2", ... when taken. Empty on failure.
std::string KeepAside(const std::string& path)
{
    for (int i = 1; i < 1000; ++i) {
        const std::string candidate = path + ".damaged" + (i == 1 ? std::string() : std::to_string(i));
        std::error_code ec;
        if (fs::exists(candidate, ec)) continue;
        fs::rename(path, candidate, ec);
        return ec ? std::string() : candidate;
    }
    return std::string();
}

void Load(SettingsFile& f)
{
    std::error_code ec;
    if (!fs::exists(f.path, ec)) return;
    std::ifstream probe(f.path, std::ios::binary);
    if (!probe) {
        f.blocked = true;
        Report(f.path, std::string(),
               "Settings file '" + f.path + "' cannot be read; the defaults are used and the file is left as it is.");
        return;
    }
    if (probe.peek() == std::char_traits<char>::eof()) return;   // an empty file holds no settings
    probe.close();
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_file(f.path.c_str(), pugi::parse_default, pugi::encoding_auto);
    const pugi::xml_node root = doc.child("settings");
    if (!r || !root) {
        const std::string kept = KeepAside(f.path);
        if (kept.empty()) f.blocked = true;
        const std::string why = r ? std::string("no <settings> element") : std::string(r.description());
        Report(f.path, kept,
               "Settings file '" + f.path + "' is damaged (" + why + "); the defaults are used." +
                   (kept.empty() ? std::string(" The file is left as it is.")
                                 : " The damaged file is kept as '" + kept + "'."));
        return;
    }
    for (const pugi::xml_node sec : root.children("section")) {
        Section s;
        s.name = sec.attribute("name").as_string();
        for (const pugi::xml_node v : sec.children("value")) {
            s.values.emplace_back(v.attribute("key").as_string(), v.text().as_string());
        }
        // Sections of one name written twice are merged.
        auto it = std::find_if(f.sections.begin(), f.sections.end(),
                               [&](const Section& e) { return EqualNoCase(e.name, s.name); });
        if (it == f.sections.end()) {
            f.sections.push_back(std::move(s));
        } else {
            for (auto& kv : s.values) it->values.push_back(std::move(kv));
        }
    }
}

bool Write(SettingsFile& f)
{
    if (!f.dirty) return true;
    if (f.blocked) return false;
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("settings");
    for (const Section& s : f.sections) {
        pugi::xml_node sec = root.append_child("section");
        sec.append_attribute("name") = s.name.c_str();
        for (const auto& [k, v] : s.values) {
            pugi::xml_node n = sec.append_child("value");
            n.append_attribute("key") = k.c_str();
            n.text().set(v.c_str());
        }
    }
    const fs::path target(f.path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // "<file>.tmp<pid>.XXXXXX", synced and renamed over the old file (VR_WriteFileAtomic).
    std::ostringstream text;
    doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    if (!VR_WriteFileAtomic(f.path, text.str())) return false;
    f.dirty = false;
    return true;
}

void FlushAtExit() { VR_SettingFlushAll(); }

SettingsFile& File(const char* file)
{
    const std::string path = VR_SettingResolveFile(file);
    Store& st = S();
    auto it = st.files.find(path);
    if (it != st.files.end()) return it->second;
    if (!st.atExitRegistered) {
        st.atExitRegistered = true;
        std::atexit(&FlushAtExit);
    }
    SettingsFile& f = st.files[path];
    f.path = path;
    // Temporaries of saves whose process was killed are removed once, when the file is first used.
    VR_RemoveStaleTemporaries(path);
    Load(f);
    return f;
}

Section* FindSection(SettingsFile& f, const std::string& section)
{
    for (Section& s : f.sections)
        if (EqualNoCase(s.name, section)) return &s;
    return nullptr;
}

const std::string* Find(const char* section, const char* key, const char* file)
{
    SettingsFile& f = File(file);
    Section* s = FindSection(f, Str(section));
    if (!s) return nullptr;
    for (const auto& kv : s->values)
        if (EqualNoCase(kv.first, Str(key))) return &kv.second;
    return nullptr;
}

bool Set(const char* section, const char* key, const std::string& value, const char* file)
{
    if (!section || !key) return false;
    SettingsFile& f = File(file);
    Section* s = FindSection(f, section);
    if (!s) {
        f.sections.push_back(Section{section, {}});
        s = &f.sections.back();
    }
    for (auto& kv : s->values) {
        if (EqualNoCase(kv.first, key)) {
            if (kv.second != value) {
                kv.second = value;
                f.dirty = true;
            }
            return true;
        }
    }
    s->values.emplace_back(key, value);
    f.dirty = true;
    return true;
}

std::string Trim(const std::string& t)
{
    const std::size_t a = t.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    const std::size_t b = t.find_last_not_of(" \t\r\n");
    return t.substr(a, b - a + 1);
}

bool ParseInt(const std::string& text, int& out)
{
    const std::string t = Trim(text);
    const char* b = t.data();
    const char* e = b + t.size();
    if (b != e && *b == '+') ++b;
    const auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && b != e;
}

bool ParseDouble(const std::string& text, double& out)
{
    std::string t = Trim(text);
    std::replace(t.begin(), t.end(), ',', '.');   // a decimal comma written by hand
    const char* b = t.data();
    const char* e = b + t.size();
    if (b != e && *b == '+') ++b;
    const auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && b != e;
}

std::string FormatDouble(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::vector<int> ParseInts(const std::string& text)
{
    std::vector<int> out;
    std::stringstream ss(text);
    std::string part;
    while (std::getline(ss, part, ',')) {
        int v = 0;
        if (!ParseInt(part, v)) return {};
        out.push_back(v);
    }
    return out;
}

double ReadDoubleForFiles(const char* file, const char* section, const char* key, double def)
{
    return VR_SettingGetDouble(section, key, def, file);
}

// The notice of a settings file replaced by a newer version: line 1 of "TXT_KPIO_TEKSTEN" with
// the target and source names (at most 780 characters), line 0 as caption.
void ShowCopyNotice(const char* targetFile, const char* sourceFile)
{
    const std::string format = GetResTekst(nullptr, "TXT_KPIO_TEKSTEN", 1);
    const std::string caption = GetResTekst(nullptr, "TXT_KPIO_TEKSTEN", 0);
    char text[781];
    if (format.empty()) {
        std::snprintf(text, sizeof text, "%s <- %s", targetFile, sourceFile);
    } else {
        // The table text has exactly two "%s"; anything else is shown as it is.
        std::size_t count = 0;
        bool onlyStrings = true;
        for (std::size_t at = format.find('%'); at != std::string::npos; at = format.find('%', at + 1)) {
            ++count;
            if (at + 1 >= format.size() || format[at + 1] != 's') onlyStrings = false;
        }
        if (count == 2 && onlyStrings) {
            std::snprintf(text, sizeof text, format.c_str(), targetFile, sourceFile);
        } else {
            std::snprintf(text, sizeof text, "%s", format.c_str());
        }
    }
    VrMessageBoxRegular(nullptr, text, caption.c_str(), MB_OK);
}

// Lets the file layer read the version of a settings file and show its copy notice.
const bool g_readerInstalled = [] {
    VR_SetSettingsDoubleReader(&ReadDoubleForFiles);
    VR_SetCopyNoticeHandler(&ShowCopyNotice);
    return true;
}();

}  // namespace

// ---- values ----------------------------------------------------------------------------------

int VR_SettingGetString(const char* section, const char* key, const char* def, char* buffer, int size,
                        const char* file, int)
{
    const std::string v = VR_SettingGetString(section, key, def, file);
    if (!buffer || size <= 0) return 0;
    const std::size_t n = std::min(v.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, v.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

std::string VR_SettingGetString(const char* section, const char* key, const char* def, const char* file)
{
    const std::string fallback = Str(def);   // def may point into a caller's buffer
    const std::string* v = Find(section, key, file);
    return v ? *v : fallback;
}

int VR_SettingGetInt(const char* section, const char* key, int def, const char* file)
{
    const std::string* v = Find(section, key, file);
    int out = def;
    if (v && ParseInt(*v, out)) return out;
    double d = 0;
    if (v && ParseDouble(*v, d) && d > -2147483648.0 && d < 2147483648.0) return static_cast<int>(d);
    return def;
}

double VR_SettingGetDouble(const char* section, const char* key, double def, const char* file)
{
    const std::string* v = Find(section, key, file);
    double out = def;
    if (v && ParseDouble(*v, out)) return out;
    return def;
}

bool VR_SettingSetString(const char* section, const char* key, const char* value, const char* file)
{
    return Set(section, key, Str(value), file);
}

bool VR_SettingSetInt(const char* section, const char* key, int value, const char* file)
{
    return Set(section, key, std::to_string(value), file);
}

bool VR_SettingSetDouble(const char* section, const char* key, double value, const char* file)
{
    return Set(section, key, FormatDouble(value), file);
}

bool VR_SettingPrivDbl(int, const char* section, const char* key, double def, double* out, const char* file)
{
    const std::string* v = Find(section, key, file);
    double d = def;
    const bool found = v && ParseDouble(*v, d);
    if (out) *out = found ? d : def;
    return found;
}

bool VR_SettingPrivStr(const char* section, const char* key, const char* value, const char* file)
{
    return Set(section, key, Str(value), file);
}

int VR_SettingPrivStr(int, const char* section, const char* key, const char* def, char* buffer, int size,
                      const char* file)
{
    return VR_SettingGetString(section, key, def, buffer, size, file);
}

int VR_SettingGetFileType(const char* file)
{
    const std::string f = Str(file);
    const std::size_t dot = f.find_last_of('.');
    const std::size_t sep = f.find_last_of("/\\");
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return 0;
    std::string ext = f.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "ini") return 1;
    if (ext == "xml") return 3;
    return 0;
}

bool VR_SettingHasKey(const char* section, const char* key, const char* file) { return Find(section, key, file) != nullptr; }

bool VR_SettingHasSection(const char* section, const char* file)
{
    return FindSection(File(file), Str(section)) != nullptr;
}

bool VR_SettingDeleteKey(const char* section, const char* key, const char* file)
{
    SettingsFile& f = File(file);
    Section* s = FindSection(f, Str(section));
    if (!s) return false;
    const auto it = std::find_if(s->values.begin(), s->values.end(),
                                 [&](const auto& kv) { return EqualNoCase(kv.first, Str(key)); });
    if (it == s->values.end()) return false;
    s->values.erase(it);
    f.dirty = true;
    return true;
}

VrRect VR_SettingGetRect(const char* section, const char* key, const VrRect& def, const char* file)
{
    const std::string* v = Find(section, key, file);
    if (!v) return def;
    const std::vector<int> n = ParseInts(*v);
    if (n.size() != 4) return def;
    return VrRect{n[0], n[1], n[2], n[3]};
}

bool VR_SettingSetRect(const char* section, const char* key, const VrRect& r, const char* file)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "%d,%d,%d,%d", r.left, r.top, r.right, r.bottom);
    return Set(section, key, buf, file);
}

VrWindowPlacement VR_SettingGetWndPlacement(const char* section, const char* key, const VrWindowPlacement& def,
                                            const char* file)
{
    const std::string* v = Find(section, key, file);
    if (!v) return def;
    const std::vector<int> n = ParseInts(*v);
    if (n.size() != 11) return def;
    VrWindowPlacement p;
    p.length = static_cast<uint32_t>(n[0]);
    p.flags = static_cast<uint32_t>(n[1]);
    p.showCmd = static_cast<uint32_t>(n[2]);
    p.minX = n[3];
    p.minY = n[4];
    p.maxX = n[5];
    p.maxY = n[6];
    p.normal = VrRect{n[7], n[8], n[9], n[10]};
    return p;
}

bool VR_SettingSetWndPlacement(const char* section, const char* key, const VrWindowPlacement& p, const char* file)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, "%u,%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.length, p.flags, p.showCmd, p.minX, p.minY,
                  p.maxX, p.maxY, p.normal.left, p.normal.top, p.normal.right, p.normal.bottom);
    return Set(section, key, buf, file);
}

// ---- files --------------------------------------------------------------------------------

std::string VR_SettingResolveFile(const char* file)
{
    std::string f = (file && *file) ? file : GetProgramXmlFile();
    const bool bare = f.find_first_of("\\/") == std::string::npos && !(f.size() >= 2 && f[1] == ':');
    if (bare) return std::string(VR_GetAppDataDir()) + kVrPakketNaam + "/" + f;
    const std::string native = VR_NativePath(f);
    if (native.empty()) {
        // A drive that is not mapped: the file name in the settings folder.
        return std::string(VR_GetAppDataDir()) + kVrPakketNaam + "/" + VR_GetFileNamePart(f.c_str());
    }
    return native;
}

bool VR_SettingStartXML(const char*, const char* file)
{
    File(file);
    return true;
}

bool VR_SettingEndXML(const char* file, int write)
{
    const std::string path = VR_SettingResolveFile(file);
    auto it = S().files.find(path);
    if (it == S().files.end()) return true;
    const bool ok = write ? Write(it->second) : true;
    if (ok || !write) S().files.erase(it);
    return ok;
}

bool VR_SettingFlushIniOrXmlFile(const char* file)
{
    const std::string path = VR_SettingResolveFile(file);
    auto it = S().files.find(path);
    if (it == S().files.end()) return true;
    return Write(it->second);
}

bool VR_SettingFlushAll()
{
    bool ok = true;
    for (auto& [path, f] : S().files) ok = Write(f) && ok;
    return ok;
}

namespace {
std::string g_programXmlElders;  // the program settings file redirected (automatic self-test, batch run)
}

const char* GetProgramXmlFile()
{
    return g_programXmlElders.empty() ? VR_SettingGetFamilieXmlName(VR_SettingGetCurrentFamilie())
                                      : g_programXmlElders.c_str();
}

void ReSetProgramXmlFileLocation(const char* file) { g_programXmlElders = file ? file : ""; }

bool FlushProgramXmlFile() { return VR_SettingFlushIniOrXmlFile(GetProgramXmlFile()); }

std::string GetAlgInstStr(const char* section, const char* key, const char* def)
{
    return VR_SettingGetString(section, key, def, GetProgramXmlFile());
}

bool SetAlgInstStr(const char* section, const char* key, const char* value)
{
    return VR_SettingSetString(section, key, value, GetProgramXmlFile());
}

int iGetAlgInstStr(const char* section, const char* key, int def)
{
    return VR_SettingGetInt(section, key, def, GetProgramXmlFile());
}

bool iSetAlgInstStr(const char* section, const char* key, int value)
{
    return VR_SettingSetInt(section, key, value, GetProgramXmlFile());
}

float fGetAlgInstStr(const char* section, const char* key, float def)
{
    return static_cast<float>(VR_SettingGetDouble(section, key, def, GetProgramXmlFile()));
}

bool fSetAlgInstStr(const char* section, const char* key, float value, const char* format)
{
    char buf[128];
    VR_SnprintfC(buf, sizeof buf, (format && *format) ? format : "%g", static_cast<double>(value));
    return VR_SettingSetString(section, key, buf, GetProgramXmlFile());
}

int VR_SettingSetIndentSerializeIncr() { return ++S().indent; }
int VR_SettingSetIndentSerializeDecr()
{
    if (S().indent > 0) --S().indent;
    return S().indent;
}
int VR_SettingGetIndentSerialize() { return S().indent; }

// ---- family -------------------------------------------------------------------------------

int VR_SettingGetCurrentFamilie() { return S().family; }
void VR_SettingSetCurrentFamilie(int family) { S().family = family; }
bool VR_IsCurrentFamilieMaatwerk() { return false; }

const char* KPLIB_GetAppGroupName(int family) { return family == 4 ? "Kplmt" : ""; }

const char* VR_SettingGetCurrentSettingsGroep() { return KPLIB_GetAppGroupName(VR_SettingGetCurrentFamilie()); }

const char* VR_SettingGetCurrentPakketSubDir()
{
    if (!S().pakketSubDir.empty()) return S().pakketSubDir.c_str();
    return KPLIB_GetAppGroupName(VR_SettingGetCurrentFamilie());
}

void VR_SettingSetCurrentPakketSubDir(const char* subDir) { S().pakketSubDir = Str(subDir); }

const char* VR_SettingGetCurrentPakketLibraryDir() { return VR_SettingGetCurrentPakketSubDir(); }

const char* VR_SettingGetFamilieXmlName(int family) { return family == 4 ? "kplmt.xml" : "vrsettings.xml"; }

// ---- registry -----------------------------------------------------------------------------

const char* VR_GetRegistryFile()
{
    static std::string path;
    path = std::string(VR_GetAppDataDir()) + kVrPakketNaam + "/registry.xml";
    return path.c_str();
}

bool VR_ReadRegistryValue(const void*, const char* subKey, const char* valueName, uint32_t* typeOut, void* buffer,
                          uint32_t* size)
{
    const std::string* v = Find(subKey, valueName, VR_GetRegistryFile());
    if (!v) return false;
    // Stored as "sz:<text>" or "dword:<number>".
    uint32_t type = VR_REG_SZ;
    std::string data = *v;
    if (data.rfind("dword:", 0) == 0) {
        type = VR_REG_DWORD;
        int n = 0;
        if (!ParseInt(data.substr(6), n)) return false;
        if (typeOut) *typeOut = type;
        if (buffer && size && *size >= 4) {
            const auto u = static_cast<uint32_t>(n);
            auto* b = static_cast<unsigned char*>(buffer);
            for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(u >> (8 * i));
            *size = 4;
            return true;
        }
        return false;
    }
    if (data.rfind("sz:", 0) == 0) data.erase(0, 3);
    if (typeOut) *typeOut = type;
    if (!buffer || !size || *size == 0) return false;
    const std::size_t n = std::min<std::size_t>(data.size(), *size - 1);
    std::memcpy(buffer, data.data(), n);
    static_cast<char*>(buffer)[n] = '\0';
    *size = static_cast<uint32_t>(n);
    return true;
}

bool VR_WriteRegistryValue(const void*, const char* subKey, const char* valueName, uint32_t type, const void* data,
                           uint32_t length)
{
    if (!subKey || !valueName) return false;
    std::string text;
    if (type == VR_REG_DWORD) {
        if (!data || length < 4) return false;
        const auto* b = static_cast<const unsigned char*>(data);
        const uint32_t u = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
        text = "dword:" + std::to_string(static_cast<int32_t>(u));
    } else {
        std::string s(static_cast<const char*>(data ? data : ""), data ? length : 0);
        const std::size_t zero = s.find('\0');
        if (zero != std::string::npos) s.resize(zero);
        text = "sz:" + s;
    }
    return Set(subKey, valueName, text, VR_GetRegistryFile()) && VR_SettingFlushIniOrXmlFile(VR_GetRegistryFile());
}

namespace kplib {

const std::vector<SettingsProblem>& SettingsProblems() { return S().problems; }

void SettingsDiscardAll()
{
    S().files.clear();
    S().problems.clear();
}

void SettingsResetForTests()
{
    SettingsDiscardAll();
    S().indent = 0;
    S().family = 4;
    S().pakketSubDir.clear();
    ResetFolderCache();
}

}  // namespace kplib
