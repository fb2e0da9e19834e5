// The library registry, the version check against the check file and the sign-on of all libraries.
#include "KpLibCheck.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "KpBetonUi.h"
#include "SteelUiRelease.h"
#include "VrTrace.h"
#include "kpbel_norm.h"
#include "kdfrm.h"
#include "kpbet_norm.h"
#include "kpio_file.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"
#include "kpprf.h"
#include "kpstl_norm.h"
#include "kput_outside.h"

namespace {

structVrCheckDllEnLib g_registry{};
std::string g_checkFile;
std::string g_lastGroup;     // the group of the previous check line
char g_message[2048];
std::string g_atExitApp;
structVrCheckDllEnLib* g_atExitHolder = nullptr;
bool g_atExitRegistered = false;

struct EntryDef {
    int index;
    const char* name;
    int group;
    int with;
    int without;
};
// Filled in this order; index 25 stays empty.
const EntryDef kEntries[] = {
    {0, "KPPRF    ", 0, 140, 113},  {1, "KPUTL    ", 0, 57, 34},    {2, "KPZEBLIB ", 0, 4, 1},
    {4, "KPREK    ", 0, 10, 0},     {3, "KPIO     ", 0, 10, 11},    {10, "KDFRM    ", 0, 4, 4},
    {11, "VRMFC    ", 0, 5, 0},     {12, "KPLIB    ", 0, 58, 14},   {5, "KPINV    ", 0, 0, 0},
    {6, "DAZAR    ", 0, 0, 0},      {7, "KPGEN    ", 0, 0, 0},      {8, "KPGENLIB ", 0, 0, 0},
    {9, "VORAR    ", 0, 0, 0},      {14, "KPBEL    ", 1, 194, 37},  {15, "KPGEW    ", 1, 11, 4},
    {13, "KPPYRDLL ", 1, 0, 0},     {16, "KPBET    ", 2, 356, 361}, {17, "KPBET_UI ", 2, 2, 0},
    {18, "KPHRVDLL ", 2, 1, 0},     {19, "KPCONTOUR", 2, 0, 0},      {20, "KPKPV    ", 2, 0, 0},
    {21, "KPSTL    ", 3, 526, 696}, {22, "ZEVUZODO ", 3, 5, 1},     {23, "KPSTB    ", 4, 62, 44},
    {24, "KPHOUT   ", 5, 216, 51},  {26, "KPMET    ", 6, 60, 8},    {27, "KPGEO    ", 7, 485, 25},
    {28, "KPGEO_UI ", 7, 2, 0},
};

const char* kGroups[] = {"ALGEMEEN", "BELASTING", "BETON", "STAAL"};

struct CheckDef {
    float (*release)();
    int group;
    const char* key;
    int entry;
};
const CheckDef kChecks[] = {
    {Rel_Info_KPREK, 0, "KPREKxxx", 4},     {Rel_Info_KPINVIEW, 0, "KPINVxxx", 5},
    {Rel_Info_KPZEBLIB, 0, "KPZEBLvx", 2},  {Rel_Info_KPLIB, 0, "KPLIBxxx", 12},
    {Rel_Info_KPIO, 0, "KPIO_xxx", 3},      {Rel_Info_KPPRF, 0, "KPPRF_vx", 0},
    {Rel_Info_DAZAR, 0, "KPGRFxxx", 6},     {Rel_Info_VORAR, 0, "KPTKNxxx", 9},
    {Rel_Info_UTL, 0, "KPUTLxxx", 1},       {Rel_Info_VRMFC, 0, "VRMFCxxx", 11},
    {Rel_Info_KDFRM, 0, "KDFRMxxx", 10},    {Rel_Info_KPGEW, 1, "KPGEWxxx", 15},
    {Rel_Info_KPBEL, 1, "KPBEL_vx", 14},    {Rel_Info_KPBET, 2, "KPBET_vx", 16},
    {Rel_Info_KPBET_UI, 2, "KPBET_UI", 17}, {Rel_Info_KPKPV, 2, "KPKPV_vx", 20},
    {Rel_Info_KPHRVDLL, 2, "KPHRV_vx", 18}, {Rel_Info_Steel_UI, 3, "ZEBSTLvx", 22},
    {Rel_Info_KPSTL, 3, "KPSTL_vx", 21},
};

// The size of the drawing library's output context this program was built with.
constexpr long kDcSize = 1276;

void Append(char* msg, int size, const char* text)
{
    if (msg == nullptr || size <= 0) return;
    const std::size_t used = std::strlen(msg);
    if (used + 1 >= static_cast<std::size_t>(size)) return;
    std::snprintf(msg + used, static_cast<std::size_t>(size) - used, "%s", text);
}

}  // namespace

structVrCheckDllEnLib* KPAPP_GetRegistry() { return &g_registry; }

const char* KPAPP_GetCheckFile()
{
    static std::string path;
    if (!g_checkFile.empty()) return g_checkFile.c_str();
    const char* env = std::getenv("KPLMT_CHECK_FILE");
    if (env != nullptr && *env != '\0') {
        path = env;
    } else {
        path = VR_GetAppDataDir();
        VR_AddBackslash(path);
        path += "vr_check_dll_en_lib.ini";
    }
    return path.c_str();
}

void KPAPP_SetCheckFile(const char* path) { g_checkFile = path != nullptr ? path : ""; }

const char* KPAPP_CheckMessage() { return g_message; }

void LibCheck_SwapDecimalSeparator(char* text, int mode)
{
    if (text == nullptr) return;
    for (char* p = text; *p != '\0'; ++p) {
        if (mode == 2 && *p == ',') *p = '.';
        else if (mode != 2 && *p == '.') *p = ',';
    }
}

void LibCheck_IniFloat(int write, const char* section, const char* key, float def, float* value, const char* iniPath)
{
    if (value == nullptr) return;
    if (write) {
        char text[64];
        std::snprintf(text, sizeof text, "%f", static_cast<double>(*value));
        VR_SettingSetString(section, key, text, iniPath);
        VR_SettingFlushIniOrXmlFile(iniPath);
        return;
    }
    char text[256];
    VR_SettingGetString(section, key, "", text, sizeof text, iniPath);
    if (text[0] == '\0') {
        *value = def;
        return;
    }
    LibCheck_SwapDecimalSeparator(text, 2);
    // Letters, NaN and values beyond a float read as nothing recorded.
    char* end = nullptr;
    const double d = std::strtod(text, &end);
    const bool read = end != text && std::isfinite(d) && std::fabs(d) <= 3.4e38 &&
                      std::strncmp(text, "nan", 3) != 0 && std::strncmp(text, "NAN", 3) != 0;
    *value = read ? static_cast<float>(d) : 0.0f;
}

int LibCheck_SetEntry(structVrCheckDllEnLib* holder, int group, const char* name, int index, int with, int without)
{
    if (holder == nullptr || holder->entries == nullptr || index < 0 || index >= VRCHECK_LIBRARIES) return 1;
    structVrCheckDllEnLib_SingleEntry& e = holder->entries[index];
    std::snprintf(e.name, sizeof e.name, "%.11s", name);
    e.group = group;
    e.index = index;
    e.withWrapper = with;
    e.withoutWrapper = without;
    e.covered = 0;
    e.notCovered = 0;
    e.calls = static_cast<int32_t*>(std::calloc(static_cast<std::size_t>(with) + 1, sizeof(int32_t)));
    e.testData = static_cast<STR_VRLIB_UNITTEST_TESTDATA*>(
        std::calloc(static_cast<std::size_t>(with) + 1, sizeof(STR_VRLIB_UNITTEST_TESTDATA)));
    return (e.calls != nullptr && e.testData != nullptr) ? 1 : 0;
}

void LibCheck_FreeRegistry(structVrCheckDllEnLib* holder)
{
    if (holder == nullptr || holder->entries == nullptr) return;
    for (int i = 0; i < VRCHECK_LIBRARIES; ++i) {
        std::free(holder->entries[i].calls);
        std::free(holder->entries[i].testData);
    }
    std::free(holder->entries);
    holder->entries = nullptr;
}

int LibCheck_InitRegistry(structVrCheckDllEnLib* holder)
{
    if (holder == nullptr) return 0;
    LibCheck_FreeRegistry(holder);
    holder->entries = static_cast<structVrCheckDllEnLib_SingleEntry*>(
        std::calloc(VRCHECK_LIBRARIES, sizeof(structVrCheckDllEnLib_SingleEntry)));
    if (holder->entries == nullptr) return 0;
    for (const EntryDef& d : kEntries) {
        if (!LibCheck_SetEntry(holder, d.group, d.name, d.index, d.with, d.without)) return 0;
    }
    return 1;
}

int LibCheck_CheckVersie(void*, char* msg, int size, int write, const char* group, const char* key, float release)
{
    char line[300];
    if (g_lastGroup != group) {
        g_lastGroup = group;
        std::snprintf(line, sizeof line, "\nGroep %s \n", group);
        Append(msg, size, line);
    }
    float recorded = 0.0f;
    LibCheck_IniFloat(0, group, key, 0.0f, &recorded, KPAPP_GetCheckFile());
    const float d = std::fabs(recorded - release);
    int result;
    bool record = false;
    if (d < 0.001f) {
        std::snprintf(line, sizeof line, "%s (v%4.2f). Up-to-date.\n", key, release);
        result = 0;
    } else if (recorded > release) {
        std::snprintf(line, sizeof line, "Error  : %s (v%4.2f). Niet de NIEUWSTE versie %4.2f.\n", key, release, recorded);
        result = 2;
    } else if (recorded < 1.0f) {
        if (write) {
            std::snprintf(line, sizeof line, "Warning: %s (v%4.2f). NIEUW. Wordt nu toegevoegd.\n", key, release);
        } else {
            std::snprintf(line, sizeof line, "Warning: %s (v%4.2f). ONBEKEND. Geen toegang tot f:\\bin.\n", key, release);
        }
        result = 1;
        record = true;
    } else {
        std::snprintf(line, sizeof line, "%s (v%4.2f). NIEUWER. Wordt nu toegevoegd.\n", key, release);
        result = 0;
        record = true;
    }
    Append(msg, size, line);
    if (record && write) LibCheck_IniFloat(1, group, key, 0.0f, &release, KPAPP_GetCheckFile());
    return result;
}

int KPAPP_Check_DLL_en_LIB(void* window, const char* title, int major, int minor, int letter, int quiet,
                           structVrCheckDllEnLib* holder)
{
    if (KPLIB_GetVRUserLevel() <= 3 || holder == nullptr) return -1;
    LibCheck_FreeRegistry(holder);
    *holder = structVrCheckDllEnLib{};
    float version = 0.0f;
    LibCheck_IniFloat(0, "INFO", "Versie", 0.0f, &version, KPAPP_GetCheckFile());
    holder->checkFileVersion = version;
    if (version < 1.0f) return -1;
    holder->major = major;
    holder->minor = minor;
    holder->letter = letter;
    holder->programVersion = static_cast<float>(minor) / 100.0f + static_cast<float>(major);
    if (!LibCheck_InitRegistry(holder)) return -1;
    char letterText[8] = "";
    if (letter > 0) std::snprintf(letterText, sizeof letterText, "%c", 'a' + letter - 1);
    std::snprintf(g_message, sizeof g_message, "Controles met KPAPP_Check_DLL_en_LIB\nvan programma %s (v%4.2f%s)\n",
                  title != nullptr ? title : "", holder->programVersion, letterText);
    g_lastGroup.clear();
    int sum = 0;
    for (const CheckDef& c : kChecks) {
        const float v = c.release();
        holder->entries[c.entry].version = v;
        sum += LibCheck_CheckVersie(window, g_message, sizeof g_message, 1, kGroups[c.group], c.key, v);
        if (c.entry == 6 && kpg_thDCsize() != kDcSize) {
            char text[300];
            std::snprintf(text, sizeof text,
                          "DAZAR bibliotheek versie %5.2f geeft KPG structsize %ld, terwijl %ld wordt gebruikt in deze applicatie.",
                          static_cast<double>(v), kpg_thDCsize(), kDcSize);
            if (!quiet) {
                VrMessageBoxRegular(window, text, "DAZAR error", MB_OK | MB_ICONWARNING);
            } else {
                VrTrace("%s\n", text);
            }
        }
    }
    if (sum > 0 && !quiet) VrMessageBoxRegular(window, g_message, KPAPP_GetCheckFile(), MB_OK | MB_ICONWARNING);
    return sum;
}

int KPAPP_CheckProgramLibraries(void* window)
{
    return KPAPP_Check_DLL_en_LIB(window, "Korvane Vededode", 6, 80, 2, KPLIB_GetVexoTestAuto(), KPAPP_GetRegistry());
}

bool KPAPP_EnsureCheckFile()
{
    const char* path = KPAPP_GetCheckFile();
    if (VR_FileExists(path)) return true;
    float one = 1.0f;
    LibCheck_IniFloat(1, "INFO", "Versie", 0.0f, &one, path);
    for (const CheckDef& c : kChecks) {
        float v = c.release();
        LibCheck_IniFloat(1, kGroups[c.group], c.key, 0.0f, &v, path);
    }
    return VR_FileExists(path);
}

void KPAPP_Init_of_Exit_AtExit()
{
    if (g_atExitApp.empty()) return;
    KPAPP_Init_of_Exit(g_atExitApp.c_str(), 0, g_atExitHolder);
    g_atExitApp.clear();
}

int KPAPP_Init_of_Exit(const char* app, int bInit, structVrCheckDllEnLib* holder)
{
    if (bInit) {
        g_atExitHolder = holder;
        g_atExitApp = app != nullptr ? app : "";
        if (!g_atExitRegistered) {
            std::atexit(KPAPP_Init_of_Exit_AtExit);
            g_atExitRegistered = true;
        }
    } else {
        LibCheck_FreeRegistry(holder);
        g_atExitHolder = nullptr;
    }
    const int b = bInit ? 1 : 0;
    struct Step {
        const char* name;
        void (*call)(const char*, int);
    };
    static const Step steps[] = {
        {"KPREK", [](const char* a, int i) { Init_of_Exit_KPREK(a, i); }},
        {"KPINV", [](const char* a, int i) { Init_of_Exit_KPINV(a, i); }},
        {"KPZEBLIB", [](const char* a, int i) { Init_of_Exit_KPZEBLIB(a, i); }},
        {"KPLIB", [](const char* a, int i) { Init_of_Exit_KPLIB(a, i); }},
        {"KPIO", [](const char* a, int i) { Init_of_Exit_KPIO(a, i); }},
        {"KPPRF", [](const char* a, int i) { Init_of_Exit_KPPRF(a, i != 0); KPAPP_Init_of_Exit_SigningOn(a, "KPPRF", i); }},
        {"DAZAR", [](const char* a, int i) { Init_of_Exit_DAZAR(a, i); }},
        {"KPUTL", [](const char* a, int i) { Init_of_Exit_KPUTL(a, i); }},
        {"VRMFC", [](const char* a, int i) { Init_of_Exit_VRMFC(a, i); }},
        {"KDFRM", [](const char* a, int i) { Init_of_Exit_KDFRM(a, i); KPAPP_Init_of_Exit_SigningOn(a, "KDFRM", i); }},
        {"KPIO", [](const char* a, int i) { Init_of_Exit_KPIO(a, i); }},
        {"KPGEW", [](const char* a, int i) { Init_of_Exit_KPGEW(a, i); }},
        {"KPBEL", [](const char* a, int i) { Init_of_Exit_KPBEL(a, i); }},
        {"KPBET", [](const char* a, int i) { Init_of_Exit_KPBET(a, i); KPAPP_Init_of_Exit_SigningOn(a, "KPBET", i); }},
        {"KPBET_UI", [](const char* a, int i) { Init_of_Exit_KPBET_UI(a, i); }},
        {"KPKPV", [](const char* a, int i) { Init_of_Exit_KPKPV(a, i); }},
        {"KPHRVDLL", [](const char* a, int i) { Init_of_Exit_KPHRVDLL(a, i); }},
        {"ZEVUZODO", [](const char* a, int i) { Init_of_Exit_ZEVUZODO(a, i); }},
        {"KPSTL", [](const char* a, int i) { Init_of_Exit_KPSTL(a, i != 0); KPAPP_Init_of_Exit_SigningOn(a, "KPSTL", i); }},
    };
    for (const Step& s : steps) {
        kpunittest::RecordSignOn(s.name, b);
        s.call(app, b);
    }
    return 1;
}
