// CVrApplicationInfo.cpp - the process-wide application-info object: languages, folders, settings files, report layout, version, command-line values, derived file names.
#include "CVrApplicationInfo.h"

#include "CVrVersionInfo.h"

#include "VrAppFiles.h"
#include "VrException.h"
#include "kpio_file.h"
#include "kpio_path.h"
#include "kpio_str.h"
#include "kpio_strfmt.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kplib_taal.h"
#include "kplib_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <unistd.h>

CVrApplicationInfo theVrApplicationInfo;
CVrApplicationInfo* g_pApplicationInfo = &theVrApplicationInfo;

namespace {

std::string Limit(std::string s, std::size_t n)
{
    if (s.size() > n) s.resize(n);
    return s;
}

// The drive and folder of a path, in the separators the path uses.
std::string DriveDirectoryOf(const std::string& path)
{
    std::string dd = CCPPath(path).GetDriveDirectory();
    if (path.find('/') != std::string::npos && path.find('\\') == std::string::npos)
        std::replace(dd.begin(), dd.end(), '\\', '/');
    return dd;
}

int ParseIntOr(const std::string& text, int def)
{
    int v = def;
    const char* b = text.data();
    const char* e = b + text.size();
    while (b != e && *b == ' ') ++b;
    const auto r = std::from_chars(b, e, v);
    return (r.ec == std::errc() && b != e) ? v : def;
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && (a.empty() || VR_FindNoCase(a, b) == 0);
}

}  // namespace

int VrTaalCodeNaarLib(int code)
{
    if (code == kVrTaalEN) return 5;
    if (code == kVrTaalDE) return 4;
    return 0;
}

int VrLibTaalNaarCode(int number)
{
    if (number == 4) return kVrTaalDE;
    if (number == 5) return kVrTaalEN;
    return kVrTaalNL;
}

CVrApplicationInfo::CVrApplicationInfo()
{
    // Maximised position: minus the window border.
    mainWindow_.maxX = -4;
    mainWindow_.maxY = -4;
    VRTEST_ResetPars();
}

// ---- settings ------------------------------------------------------------------------------------

void CVrApplicationInfo::LoadSettings()
{
    if (settingsLoaded_) return;
    settingsLoaded_ = 1;
    ReadVersionInfo();
    CheckPakketDir();

    userDir_ = GetDirSetting("UserDir", VR_GetUserSubDir(""));
    projektDir_ = GetDirSetting("ProjektDir", VR_GetProjectsDir());
    bibliotheekDir_ = GetDirSetting("BibliotheekDir", VR_GetLibrarySubDir(VR_SettingGetCurrentPakketLibraryDir()));
    werkDir_ = VR_GetWerkDir();

    const char* prog = GetProgramXmlFile();
    kantlijnBoven_ = VR_SettingGetInt("Settings", "KantlijnBoven", 10, prog);
    kantlijnLinks_ = VR_SettingGetInt("Settings", "KantlijnLinks", 20, prog);
    kantlijnOnder_ = VR_SettingGetInt("Settings", "KantlijnOnder", 10, prog);
    kantlijnRechts_ = VR_SettingGetInt("Settings", "KantlijnRechts", 20, prog);
    hoogteKop_ = VR_SettingGetInt("Settings", "HoogteKopTD", 50, prog);
    paginaBreedte_ = VR_SettingGetInt("Settings", "PaginaBreedteTD", 170, prog);
    paginaHoogte_ = VR_SettingGetInt("Settings", "PaginaHoogteTD", 230, prog);
    const bool printerHeightsStored = VR_SettingGetInt("Settings", "FonthoogteTabelKopPrn", 0, prog) != 0;

    const bool flex = print_.getFlexFontSysteem && print_.getFlexFontSysteem() && print_.getFlexFontRecord &&
                      print_.getFlexFontRecord() != nullptr;
    if (flex) {
        LoadFlexFontHeights();
    } else {
        fonthoogteTabelKop_[0] = VR_SettingGetInt("Settings", "FonthoogteTabelKop", 12, prog);
        fonthoogteTabel_[0] = VR_SettingGetInt("Settings", "FonthoogteTabel", 10, prog);
        fonthoogteGrafiek_[0] = VR_SettingGetInt("Settings", "FonthoogteGrafiek", 10, prog);
    }

    if (printerHeightsStored || fonthoogteGrafiek_[0] == 10) {
        fonthoogteTabelKop_[1] = VR_SettingGetInt("Settings", "FonthoogteTabelKopPrn", fonthoogteTabelKop_[0], prog);
        fonthoogteTabel_[1] = VR_SettingGetInt("Settings", "FonthoogteTabelPrn", fonthoogteTabel_[0], prog);
        fonthoogteGrafiek_[1] = VR_SettingGetInt("Settings", "FonthoogteGrafiekPrn", fonthoogteGrafiek_[0], prog);
    } else {
        // Settings of an older release without printer heights.
        fonthoogteGrafiek_[0] += 2;
        fonthoogteTabelKop_[1] = fonthoogteTabelKop_[0];
        fonthoogteTabel_[1] = fonthoogteTabel_[0];
        fonthoogteGrafiek_[1] = fonthoogteGrafiek_[0];
    }

    maxHoogteGrafiek_ = static_cast<float>(VR_SettingGetDouble("Settings", "MaxHoogteGrafiek", 150.0, prog));
    mainWindow_ = VR_SettingGetWndPlacement("Settings", "MainFrame", mainWindow_, prog);
    viewRect_ = VR_SettingGetRect("Settings", "WinView", viewRect_, prog);

    if (KPLIB_GetVexoTestAuto()) {
        taalUI_ = kVrTaalNL;
        taalUitvoer_ = kVrTaalNL;
    } else {
        taalUI_ = ParseIntOr(GetUserSetting(programSection_.c_str(), "TaalUI", "278"), kVrTaalNL);
        taalUitvoer_ = ParseIntOr(GetUserSetting(programSection_.c_str(), "TaalUitvoer", "278"), kVrTaalNL);
    }

    if (maxHoogteGrafiek_ <= 0.999999f) maxHoogteGrafiek_ = 150.0f;
    if (taalUI_ < kVrTaalNL || taalUI_ > kVrTaalDE) taalUI_ = kVrTaalNL;
    if (taalUitvoer_ < kVrTaalNL || taalUitvoer_ > kVrTaalDE) taalUitvoer_ = kVrTaalNL;

    SetBeginBlad(0, 1);
    GetBladPrefix("");
}

void CVrApplicationInfo::SaveSettings()
{
    if (projektDir_.empty() || userSettingsFile_.empty() || programSection_.empty() || settingsKey_.empty()) return;
    SaveProjektDir();

    const char* prog = GetProgramXmlFile();
    VR_SettingSetString("Settings", "LaatstGebruikteVersie", GetVersieTekst(3).c_str(), prog);
    VR_SettingSetInt("Settings", "KantlijnBoven", kantlijnBoven_, prog);
    VR_SettingSetInt("Settings", "KantlijnLinks", kantlijnLinks_, prog);
    VR_SettingSetInt("Settings", "KantlijnOnder", kantlijnOnder_, prog);
    VR_SettingSetInt("Settings", "KantlijnRechts", kantlijnRechts_, prog);
    VR_SettingSetInt("Settings", "HoogteKopTD", hoogteKop_, prog);
    VR_SettingSetInt("Settings", "PaginaBreedteTD", paginaBreedte_, prog);
    VR_SettingSetInt("Settings", "PaginaHoogteTD", paginaHoogte_, prog);
    VR_SettingSetInt("Settings", "FonthoogteTabelKop", fonthoogteTabelKop_[0], prog);
    VR_SettingSetInt("Settings", "FonthoogteTabel", fonthoogteTabel_[0], prog);
    VR_SettingSetInt("Settings", "FonthoogteGrafiek", fonthoogteGrafiek_[0], prog);
    VR_SettingSetInt("Settings", "FonthoogteTabelKopPrn", fonthoogteTabelKop_[1], prog);
    VR_SettingSetInt("Settings", "FonthoogteTabelPrn", fonthoogteTabel_[1], prog);
    VR_SettingSetInt("Settings", "FonthoogteGrafiekPrn", fonthoogteGrafiek_[1], prog);
    VR_SettingSetDouble("Settings", "MaxHoogteGrafiek", static_cast<double>(maxHoogteGrafiek_), prog);
    VR_SettingSetWndPlacement("Settings", "MainFrame", mainWindow_, prog);
    VR_SettingSetRect("Settings", "WinView", viewRect_, prog);
    FlushProgramXmlFile();

    if (!KPLIB_GetVexoTestAuto()) {
        VR_SettingSetString(programSection_.c_str(), "TaalUI", std::to_string(taalUI_).c_str(), userSettingsFile_.c_str());
        VR_SettingSetString(programSection_.c_str(), "TaalUitvoer", std::to_string(taalUitvoer_).c_str(),
                            userSettingsFile_.c_str());
    }
    VR_SettingFlushIniOrXmlFile(userSettingsFile_.c_str());
    ApplyBladPrefix();
}

// ---- languages ------------------------------------------------------------------------------------

int CVrApplicationInfo::GetTaalUI() const
{
    if (KPLIB_GetVexoTestPars()->on || KPLIB_GetVexoTestAuto()) return VrLibTaalNaarCode(KPLIB_GetTaal());
    return taalUI_;
}

void CVrApplicationInfo::SetTaalUI(const int& code)
{
    taalUI_ = code;
    KPLIB_SetTaal(VrTaalCodeNaarLib(code), KPLIB_GetTxtLib());
}

void CVrApplicationInfo::SetTaalUitvoer(const int& code)
{
    taalUitvoer_ = code;
    KPLIB_SetTaal(VrTaalCodeNaarLib(code), KPLIB_GetTxtLib());
}

std::string CVrApplicationInfo::GetCultureName() const
{
    switch (taalUI_) {
    case kVrTaalNL: return "nl-NL";
    case kVrTaalEN: return "en-US";
    case kVrTaalDE: return "de-DE";
    case kVrTaalFR: return "fr-FR";
    default: return std::string();
    }
}

// ---- version ---------------------------------------------------------------------------------------

void CVrApplicationInfo::SetVersion(int major, int minor, int release, int build, int debug, const char* preRelease)
{
    versie_.major = major;
    versie_.minor = minor;
    versie_.release = release;
    versie_.build = build;
    versie_.debug = debug;
    char buf[64];
    // Type 0: major + minor / 100 with two decimals (6.80).
    VR_SnprintfC(buf, sizeof buf, "%.2f", major + minor / 100.0);
    versie_.tekst[0] = buf;
    std::string t1 = buf;
    if (release >= 1 && release <= 26) {
        t1 += static_cast<char>('a' + release - 1);
    } else if (release >= 27) {
        VR_SnprintfC(buf, sizeof buf, ".%4.4d", release);
        t1 += buf;
    }
    versie_.tekst[1] = t1;
    std::string t2 = t1;
    if (preRelease) t2 += " BETA";
    if (debug) t2 += " (debug)";
    versie_.tekst[2] = t2;
    VR_SnprintfC(buf, sizeof buf, " (build %4.4d)", build);
    versie_.tekst[3] = t2 + buf;
}

void CVrApplicationInfo::SetVersionResource(const VrVersionResource& resource)
{
    versionResource_ = resource;
    hasVersionResource_ = true;
}

void CVrApplicationInfo::ReadVersionInfo()
{
    // Without a resource handed over, the version resource of the running program itself.
    if (!hasVersionResource_) {
        CVrVersionInfo info;
        if (info.Load()) {
            const VrFixedFileInfo& f = *info.GetFixedInfo();
            VrVersionResource r;
            r.major = static_cast<int32_t>(f.fileVersionMS >> 16);
            r.minor = static_cast<int32_t>(f.fileVersionMS & 0xFFFF);
            r.release = static_cast<int32_t>(f.fileVersionLS >> 16);
            r.build = static_cast<int32_t>(f.fileVersionLS & 0xFFFF);
            r.debug = (f.fileFlags & kVrVersieDebug) != 0;
            r.preRelease = (f.fileFlags & kVrVersiePreRelease) != 0;
            r.productName = info.GetString("Productname");
            r.fileDescription = info.GetString("FileDescription");
            SetVersionResource(r);
        }
    }
    if (hasVersionResource_) {
        const VrVersionResource& r = versionResource_;
        SetVersion(r.major, r.minor, r.release, r.build, r.debug ? 1 : 0, r.preRelease ? "" : nullptr);
        if (!r.productName.empty()) programName_ = r.productName;
        if (!r.fileDescription.empty()) fileDescription_ = r.fileDescription;
    }
    shortVersion_ = versie_.tekst[2];
}

const std::string& CVrApplicationInfo::GetVersieTekst(int type) const
{
    if (type < 0 || type > 3) type = 1;
    return versie_.tekst[type];
}

// ---- help ------------------------------------------------------------------------------------------

void CVrApplicationInfo::InitHelp(const std::string& helpFile) { helpFile_ = helpFile; }

// ---- report layout --------------------------------------------------------------------------------

void CVrApplicationInfo::LoadFlexFontHeights()
{
    const VrFlexFontRecord* rec = print_.getFlexFontRecord ? print_.getFlexFontRecord() : nullptr;
    if (rec) {
        fonthoogteTabelKop_[0] = static_cast<int32_t>(std::lround(rec->tabelKop));
        fonthoogteTabel_[0] = static_cast<int32_t>(std::lround(rec->tabel));
        fonthoogteGrafiek_[0] = static_cast<int32_t>(std::lround(rec->grafiek));
        fontNamen_[0] = rec->fontNaam[0];
        fontNamen_[1] = rec->fontNaam[1];
        if (print_.setTabelFont) print_.setTabelFont(fonthoogteTabel_[0], fontNamen_[0]);
        return;
    }
    const char* prog = GetProgramXmlFile();
    fonthoogteTabelKop_[0] = VR_SettingGetInt("Settings", "FonthoogteTabelKop", 12, prog);
    fonthoogteTabel_[0] = VR_SettingGetInt("Settings", "FonthoogteTabel", 10, prog);
    fonthoogteGrafiek_[0] = VR_SettingGetInt("Settings", "FonthoogteGrafiek", 10, prog);
}

int CVrApplicationInfo::SetBeginBlad(int a, int b)
{
    beginBlad_ = print_.getBeginBlad ? print_.getBeginBlad(a, b) : a;
    return beginBlad_;
}

void CVrApplicationInfo::GetBladPrefix(const std::string& text)
{
    bladPrefix_ = Limit(print_.getBladPrefix ? print_.getBladPrefix() : text, 20);
}

void CVrApplicationInfo::ApplyBladPrefix()
{
    if (print_.setBladPrefix) print_.setBladPrefix(bladPrefix_);
}

int CVrApplicationInfo::GetFonthoogteTabelKop(int index) const { return index >= 0 && index <= 2 ? fonthoogteTabelKop_[index] : 0; }
void CVrApplicationInfo::SetFonthoogteTabelKop(int height, int index)
{
    if (index >= 0 && index <= 2) fonthoogteTabelKop_[index] = height;
}
int CVrApplicationInfo::GetFonthoogteTabel(int index) const { return index >= 0 && index <= 2 ? fonthoogteTabel_[index] : 0; }
void CVrApplicationInfo::SetFonthoogteTabel(int height, int index)
{
    if (index >= 0 && index <= 2) fonthoogteTabel_[index] = height;
}
int CVrApplicationInfo::GetFonthoogteGrafiek(int index) const { return index >= 0 && index <= 2 ? fonthoogteGrafiek_[index] : 0; }
void CVrApplicationInfo::SetFonthoogteGrafiek(int height, int index)
{
    if (index >= 0 && index <= 2) fonthoogteGrafiek_[index] = height;
}

// ---- family ------------------------------------------------------------------------------------

void CVrApplicationInfo::SetFamilie(int family)
{
    familie_ = family;
    VR_SettingSetCurrentFamilie(family);
}

void CVrApplicationInfo::InitFamilie(int family) { SetFamilie(family); }

// ---- derived file names and folders ------------------------------------------------------------

std::string CVrApplicationInfo::GetProductExtension(int code) const
{
    const VrProductRow* r = VrFindProductRow(code);
    return r ? r->extension : std::string();
}

std::string CVrApplicationInfo::GetProductExtension2(int code) const
{
    const VrProductRow* r = VrFindProductRow(code);
    return r ? r->extension2 : std::string();
}

std::string CVrApplicationInfo::GetProductExtension3(int code) const
{
    const VrProductRow* r = VrFindProductRow(code);
    return r ? r->extension3 : std::string();
}

std::string CVrApplicationInfo::GetProductCode(int code) const
{
    const VrProductRow* r = VrFindProductRow(code);
    if (!r || r->settingsFile.size() < 3) return std::string();
    return r->settingsFile.substr(2, 3);
}

std::string CVrApplicationInfo::GetTempFileName(bool wildcard) const
{
    const int family = VR_SettingGetCurrentFamilie();
    const std::string pid = wildcard ? std::string("*") : std::to_string(static_cast<unsigned>(::getpid()));
    return "~kp" + GetProductCode(family) + "tm-" + pid + "." + GetProductExtension(family);
}

std::string CVrApplicationInfo::GetTempFilePath(bool wildcard) const
{
    return std::string(VR_GetWerkDir()) + GetTempFileName(wildcard);
}

void CVrApplicationInfo::DeleteTempFile() const
{
    const std::string path = GetTempFilePath(false);
    if (VR_FileExists(path.c_str())) std::remove(VR_NativePath(path).c_str());
}

bool CVrApplicationInfo::IsTempFile(const std::string& path) const
{
    if (path.empty()) return false;
    if (EqualNoCase(path, GetTempFilePath(false))) return true;
    const std::string name = GetTempFileName(false);
    const std::string prefix = name.substr(0, name.find('-'));
    return !prefix.empty() && VR_FindNoCase(path, prefix, 1) >= 1;
}

std::string CVrApplicationInfo::GetNaamloosTekst() const { return GetResTekst(nullptr, "IDTXT_BESTANDAFHANDELING", 0); }

std::string CVrApplicationInfo::GetNaamloosNaam() const
{
    return GetNaamloosTekst() + "." + GetProductExtension(VR_SettingGetCurrentFamilie());
}

bool CVrApplicationInfo::IsNaamloos(const std::string& path) const
{
    const std::string naam = GetNaamloosNaam();
    return naam.size() > 1 && VR_FindNoCase(path, naam) >= 0;
}

bool CVrApplicationInfo::InSelfTestOrBatch() const
{
    return KPLIB_GetVexoTestAuto() != 0 || KPLIB_GetShellVerbs()[15] != 0;
}

std::string CVrApplicationInfo::GetDefaultFile() const
{
    std::string file = bibliotheekDir_ + "Default." + GetProductExtension(VR_SettingGetCurrentFamilie());
    // Unattended runs use the self-test's copy, or none.
    if (InSelfTestOrBatch() && !VRTEST_GetTestDataFile(KPLIB_GetVexoTestPars(), VR_SettingGetCurrentFamilie(), file, 0))
        return std::string();
    return file;
}

bool CVrApplicationInfo::IsDefaultFile(const std::string& path) const
{
    const std::string def = GetDefaultFile();
    return !def.empty() && EqualNoCase(path, def);
}

std::string CVrApplicationInfo::GetFileFilter(const std::string& e1, const std::string& e2, const std::string& e3)
{
    std::string f = "*." + e1;
    if (!e2.empty()) f += ";*." + e2;
    if (!e3.empty()) f += ";*." + e3;
    return f;
}

std::string CVrApplicationInfo::GetUserSetting(const char* section, const char* key, const char* def) const
{
    const std::string file = userSettingsFile_.empty() ? std::string(VR_GetVrWinXmlFile()) : userSettingsFile_;
    return Limit(VR_SettingGetString(section, key, def, file.c_str()), 259);
}

std::string CVrApplicationInfo::GetDirSetting(const char* key, const char* def) const
{
    std::string v = GetUserSetting(programSection_.c_str(), key, def);
    VR_AddBackslash(v);
    return v;
}

void CVrApplicationInfo::CheckPakketDir()
{
    if (GetDirSetting("PakketDir", "?\\") == "?\\") {
        const std::string file = userSettingsFile_.empty() ? std::string(VR_GetVrWinXmlFile()) : userSettingsFile_;
        char text[1024];
        std::snprintf(text, sizeof text,
                      "Section '%s' in '%s' does not exist. Please reinstall the program or call the Korvane helpdesk.",
                      programSection_.c_str(), file.c_str());
        AfxThrowVrException(0, text, 0);
    }
    pakketDir_ = kplib::ProgramDir();
    pakketDir_ = GetDirSetting("PakketDir", pakketDir_.c_str());
}

void CVrApplicationInfo::SaveProjektDir() const
{
    const std::string file = userSettingsFile_.empty() ? std::string(VR_GetVrWinXmlFile()) : userSettingsFile_;
    VR_SettingSetString(programSection_.c_str(), "ProjektDir", projektDir_.c_str(), file.c_str());
}

void CVrApplicationInfo::SetProjektDirFromFile(const std::string& path)
{
    if (IsBibliotheekModus()) {
        SetBibliotheekDirFromFile(path);
        return;
    }
    if (IsDefaultFile(path) || IsTempFile(path)) return;
    const std::string folder = DriveDirectoryOf(path);
    if (!folder.empty()) projektDir_ = folder;
}

void CVrApplicationInfo::SetBibliotheekDirFromFile(const std::string& path)
{
    const std::string folder = DriveDirectoryOf(path);
    if (!folder.empty()) bibliotheekDir_ = folder;
}

std::string CVrApplicationInfo::GetDatumTekst() const
{
    if (InSelfTestOrBatch()) return "01/01/2000";
    std::tm tm{};
    if (dateSource_) {
        tm = dateSource_();
    } else {
        const std::time_t now = std::time(nullptr);
        localtime_r(&now, &tm);
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%2.2d/%2.2d/%4.4d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    return buf;
}

void CVrApplicationInfo::SetAutoSaveTimer(void* window, int minutes, uintptr_t* timerHandle) const
{
    if (minutes > 0) {
        const uintptr_t h = timers_.start ? timers_.start(window, autoSaveTimerId_, minutes * 60000) : 0;
        if (timerHandle) *timerHandle = h;
    } else if (timers_.stop) {
        timers_.stop(window, autoSaveTimerId_);
    }
}

// ---- self-test parameters ---------------------------------------------------------------------------

bool CVrApplicationInfo::IsVexoTestAuto() const { return KPLIB_GetVexoTestAuto() != 0; }
void CVrApplicationInfo::SetVexoTestAuto(uint8_t on)
{
    KPLIB_SetVexoTestAuto(on ? 1 : 0);
    KPLIB_GetVexoTestPars()->on = on != 0;
}
void CVrApplicationInfo::SetVexoTestGUI(uint8_t on) { KPLIB_GetVexoTestPars()->gui = on != 0; }
bool CVrApplicationInfo::IsVexoTestIO() const { return KPLIB_GetVexoTestPars()->io; }
void CVrApplicationInfo::SetVexoTestIO(uint8_t on) { KPLIB_GetVexoTestPars()->io = on != 0; }
bool CVrApplicationInfo::IsVexoTestBatch() const { return KPLIB_GetVexoTestPars()->batch; }
void CVrApplicationInfo::SetVexoTestBatch(uint8_t on) { KPLIB_GetVexoTestPars()->batch = on != 0; }
int CVrApplicationInfo::GetVexoTestOverwrite() const { return KPLIB_GetVexoTestPars()->overwrite; }
void CVrApplicationInfo::SetVexoTestOverwrite(int mode) { KPLIB_GetVexoTestPars()->overwrite = mode; }
std::string CVrApplicationInfo::GetVexoTestPath() const { return KPLIB_GetVexoTestPars()->testPath; }
void CVrApplicationInfo::SetVexoTestPath(const std::string& path) { VRTEST_SetPath(KPLIB_GetVexoTestPars()->testPath, path); }
std::string CVrApplicationInfo::GetVexoResultPath() const { return KPLIB_GetVexoTestPars()->resultPath; }
void CVrApplicationInfo::SetVexoResultPath(const std::string& path)
{
    VRTEST_SetPath(KPLIB_GetVexoTestPars()->resultPath, path);
}
void CVrApplicationInfo::SetVexoTestPath2(const char* path) { KPLIB_GetVexoTestPars()->path2 = Limit(path ? path : "", 259); }
