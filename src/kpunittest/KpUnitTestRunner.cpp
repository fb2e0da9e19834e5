// The unit-test runner and its result pages.
#include "KpUnitTestRunner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

#include "KpUnitTestCall.h"
#include "KpUnitTestFolders.h"
#include "VrAppFiles.h"
#include "VrTestSwitches.h"
#include "VrTrace.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"
#include "kpprf.h"

namespace {

const char* const kOrder[] = {"KPREK", "KPINV", "KPZEBLIB", "KPLIB", "KPIO", "KPPRF", "DAZAR", "VORAR", "KPUTL", "VRMFC",
                              "KDFRM", "KPGEW", "KPBEL", "KPBET", "KPBET_UI", "KPKPV", "KPHRVDLL", "ZEVUZODO", "KPSTL"};

std::map<std::string, KpUnitTestEntry>& Entries()
{
    static std::map<std::string, KpUnitTestEntry> entries;
    return entries;
}

std::string Rule(int n) { return std::string(static_cast<std::size_t>(n), '-') + "\r\n"; }

template <typename... A>
std::string Fmt(const char* fmt, A... args)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, fmt, args...);
    return buffer;
}

VR_HANDLE CreatePage(const std::string& path)
{
    VR_OFSTRUCT ofs{};
    return VR_OpenFile(path.c_str(), &ofs, VR_OPEN_CREATE | VR_OPEN_READWRITE | VR_SHARE_DENYNONE);
}

bool Valid(VR_HANDLE h) { return h != 0 && h != VR_INVALID_HANDLE; }

void ClosePage(VR_HANDLE h)
{
    VrLib_UnitTest_Flush(nullptr);
    VR_CloseFile(h);
}

void PageFailed(void* window, const std::string& path, int quiet)
{
    char text[400];
    std::snprintf(text, sizeof text, "Probleem met schrijven van file %s.", path.c_str());
    if (quiet) {
        VrTrace("%s\n", text);
        return;
    }
    VrMessageBoxRegular(window, text, "KPAPP_Unit_Test_Main - Fout", MB_OK | MB_ICONEXCLAMATION);
}

std::string PageName(const char* folder, const char* app, const char* suffix)
{
    return Fmt("%s%s%s%s", folder, "unittest_", app, suffix);
}

std::string IniSection(const char* app) { return Fmt("UnitTesting_%s", app); }

struct Line {
    int group;
    const char* name;
    int index;
};
const Line kOverview[] = {{0, "KPPRF", 0},  {0, "KPUTL", 1},    {0, "KPZEBLIB", 2}, {0, "KPREK", 4},     {0, "KPIO", 3},
                          {0, "KDFRM", 10}, {0, "VRMFC", 11},   {0, "KPLIB", 12},   {1, "KPBEL", 14},    {1, "KPGEW", 15},
                          {2, "KPBET", 16}, {2, "KPBET_UI", 17}, {2, "KPHRVDLL", 18}, {3, "KPSTL", 21}, {3, "ZEVUZODO", 22},
                          {4, "KPSTB", 23}, {5, "KPHOUT", 24},  {6, "KPMET", 26},   {7, "KPGEO", 27},    {7, "KPGEO_UI", 28}};
const Line kPercentages[] = {{0, "KPPRF", 0},  {0, "KPUTL", 1},    {0, "KPZEBLIB", 2}, {0, "KPREK", 4},     {0, "KPIO", 3},
                             {0, "KDFRM", 10}, {0, "VRMFC", 11},   {0, "KPLIB", 12},   {1, "KPBEL", 14},    {1, "KPGEW", 15},
                             {2, "KPBET", 16}, {2, "KPBET_UI", 17}, {2, "KPHRVDLL", 18}, {3, "KPSTL", 21}, {3, "ZEVUZODO", 22},
                             {4, "KPSTB", 23}, {5, "KPHOUT", 24},  {5, "KPHT", 25},    {6, "KPMET", 26},    {7, "KPGEO", 27},
                             {7, "KPGEO_UI", 28}};

}  // namespace

namespace kpunittest {

void RegisterSuite(const char* key, KpUnitTestEntry entry) { Entries()[key] = entry; }

std::vector<SuiteRow> SuiteTable()
{
    std::vector<SuiteRow> rows;
    for (const char* k : kOrder) {
        const auto it = Entries().find(k);
        rows.push_back({k, it == Entries().end() ? nullptr : it->second});
    }
    return rows;
}

int RunSuite(const char* key, STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    const auto it = Entries().find(key);
    if (it == Entries().end() || it->second == nullptr) return -1;
    return it->second(ctx);
}

int WriteNotBuiltList(const char* folder)
{
    static const char* const names[VRCHECK_LIBRARIES] = {
        "KPPRF", "KPUTL", "KPZEBLIB", "KPIO", "KPREK", "KPINV", "DAZAR", "KPGEN", "KPGENLIB", "VORAR",
        "KDFRM", "VRMFC", "KPLIB", "KPPYRDLL", "KPBEL", "KPGEW", "KPBET", "KPBET_UI", "KPHRVDLL", "KPCONTOUR",
        "KPKPV", "KPSTL", "ZEVUZODO", "KPSTB", "KPHOUT", "KPHT", "KPMET", "KPGEO", "KPGEO_UI"};
    // Every wrapper whose function the libraries do not offer yet, with the reason; a name called
    // while not built is marked with "*".
    std::string text;
    int n = 0;
    int count = 0;
    const GeneratedWrapper* all = GeneratedWrappers(&count);
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(all[i].status, "built") == 0) continue;
        const int lib = all[i].lib;
        const auto it = NotBuiltTally().find(lib);
        const bool called = it != NotBuiltTally().end() && it->second.count(all[i].name) != 0;
        text += std::string(lib >= 0 && lib < VRCHECK_LIBRARIES ? names[lib] : "?") + " " + all[i].name + " (" +
                all[i].status + ")" + (called ? " *" : "") + ": " +
                (all[i].reason != nullptr && all[i].reason[0] != '\0' ? all[i].reason : "no reason given") + "\n";
        ++n;
    }
    const std::string path = std::string(folder) + "unittest_niet_gebouwd.txt";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    return n;
}

std::string TestsDir() { return VRTEST_GetTestsDir(KPLIB_GetVexoTestPars(), 4); }

}  // namespace kpunittest

const char* KPAPP_Unit_Test_GetFunctionName(int lib, int slot)
{
    int count = 0;
    const char* const* names = kpunittest::GeneratedCatalogue(lib, &count);
    if (names == nullptr) return nullptr;
    return slot >= 0 && slot < count ? names[slot] : "";
}

const char* KPAPP_Unit_Test_FormatCounts(int mode, int without, int a, int b)
{
    static char buffer[80];
    const int t = without + a + b;
    if (mode == 1) {
        const double p = t != 0 ? static_cast<double>(a) / t * 100.0 : 0.0;
        std::snprintf(buffer, sizeof buffer, "     %8d  %8d  %8d  %8.1f%%", t, a, b, p);
    } else {
        const double p = (t != 0 && a + b != 0) ? static_cast<double>(a) / (a + b) * 100.0 : 0.0;
        std::snprintf(buffer, sizeof buffer, "%5.1f%%", p);
    }
    return buffer;
}

int KPAPP_Unit_Test_GetNumWithTest(structVrCheckDllEnLib* h, int i)
{
    return (h == nullptr || h->entries == nullptr || i < 0 || i > 28) ? 0 : h->entries[i].withWrapper;
}
int KPAPP_Unit_Test_GetNumWithoutTest(structVrCheckDllEnLib* h, int i)
{
    return (h == nullptr || h->entries == nullptr || i < 0 || i > 28) ? 0 : h->entries[i].withoutWrapper;
}
int KPAPP_Unit_Test_SumWithTest(structVrCheckDllEnLib* h)
{
    int s = 0;
    for (int i = 0; i < VRCHECK_LIBRARIES; ++i) s += KPAPP_Unit_Test_GetNumWithTest(h, i);
    return s;
}
int KPAPP_Unit_Test_SumWithoutTest(structVrCheckDllEnLib* h)
{
    int s = 0;
    for (int i = 0; i < VRCHECK_LIBRARIES; ++i) s += KPAPP_Unit_Test_GetNumWithoutTest(h, i);
    return s;
}

void KPAPP_Unit_Test_WriteGeneratedOverview(VR_HANDLE f, STR_VRLIB_UNITTEST_CONTEXT*, structVrCheckDllEnLib* h)
{
    std::string t = "\r\n\r\n" + Rule(59) + "Overzicht automatisch gegenereerde unit test functies\r\n" + Rule(59) +
                    "Bibliotheek          TOTAAL       WEL      NIET       PERC\r\n" + Rule(59);
    for (const Line& l : kOverview) {
        const std::string counts = KPAPP_Unit_Test_FormatCounts(1, 0, KPAPP_Unit_Test_GetNumWithTest(h, l.index),
                                                                KPAPP_Unit_Test_GetNumWithoutTest(h, l.index));
        t += Fmt(" %d  %8.8s  %s\r\n", l.group, l.name, counts.c_str());
    }
    t += Rule(59);
    t += Fmt("Totalen       %s\r\n", KPAPP_Unit_Test_FormatCounts(1, 0, KPAPP_Unit_Test_SumWithTest(h), KPAPP_Unit_Test_SumWithoutTest(h)));
    VrLib_UnitTest_WriteRaw(f, t);
}

void KPAPP_Unit_Test_WritePercentages(VR_HANDLE f, STR_VRLIB_UNITTEST_CONTEXT*, structVrCheckDllEnLib* h)
{
    if (h == nullptr || h->entries == nullptr) return;
    for (int i = 0; i < VRCHECK_LIBRARIES; ++i) {
        structVrCheckDllEnLib_SingleEntry& e = h->entries[i];
        if (e.withWrapper <= 0) continue;
        e.covered = 0;
        e.notCovered = 0;
        for (int s = 1; s <= e.withWrapper; ++s) {
            if (e.calls != nullptr && e.calls[s] > 0) ++e.covered;
            else ++e.notCovered;
        }
    }
    std::string t = "\r\n\r\n" + Rule(67) + "Samenvatting percentages code met actieve unit testing testset\r\n" +
                    "                                                      PERC. t.o.v. \r\n" +
                    "Bibliotheek          TOTAAL       WEL      NIET     TOTAAL WEL+NIET\r\n" + Rule(67);
    int sumW = 0, sumA = 0, sumB = 0;
    for (const Line& l : kPercentages) {
        const structVrCheckDllEnLib_SingleEntry& e = h->entries[l.index];
        sumW += e.withoutWrapper;
        sumA += e.covered;
        sumB += e.notCovered;
        if (e.covered < 1) continue;
        const std::string m1 = KPAPP_Unit_Test_FormatCounts(1, e.withoutWrapper, e.covered, e.notCovered);
        const std::string m0 = KPAPP_Unit_Test_FormatCounts(0, e.withoutWrapper, e.covered, e.notCovered);
        t += Fmt(" %d  %-8.8s  %s  %s%s\r\n", l.group, l.name, m1.c_str(), m0.c_str(), "");
    }
    t += Rule(67);
    const std::string m1 = KPAPP_Unit_Test_FormatCounts(1, sumW, sumA, sumB);
    const std::string m0 = KPAPP_Unit_Test_FormatCounts(0, sumW, sumA, sumB);
    t += Fmt("Totalen       %s  %s\r\n", m1.c_str(), m0.c_str()) + Rule(67);
    VrLib_UnitTest_WriteRaw(f, t);
}

void KPAPP_Unit_Test_WriteLibraryDetail(VR_HANDLE f, STR_VRLIB_UNITTEST_CONTEXT* ctx, int lib, const char* name, int n, int32_t* c)
{
    std::string trimmed = name != nullptr ? name : "";
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    while (!trimmed.empty() && trimmed.front() == ' ') trimmed.erase(trimmed.begin());
    for (int s = 0; s <= n && s < VRLIB_UNITTEST_SLOTS; ++s) {
        const int sum = ctx->lib[lib].pair[s].calls + ctx->lib[lib].pair[s].fails;
        if (sum > 0) c[s] += sum;
    }
    std::string t = "\r\n\r\n" + Rule(59) + Fmt("Overzicht %s-functies MET UNIT-tests\r\n", trimmed.c_str()) + Rule(59);
    int listed = 0;
    float total = 0.0f;
    for (int s = 0; s <= n; ++s) {
        if (c[s] <= 0) continue;
        ++listed;
        total += static_cast<float>(c[s]);
        const char* fn = KPAPP_Unit_Test_GetFunctionName(lib, s);
        t += Fmt("%4d - %4d %4d %s\r\n", listed, s, c[s], fn != nullptr ? fn : "");
    }
    t += Rule(59);
    if (listed == 0) t += Fmt("Aantal calls = %d  \r\n", listed);
    else t += Fmt("Aantal calls = %d  Gem. per functie = %.2f \r\n", listed, static_cast<double>(total / static_cast<float>(listed)));
    t += "\r\n\r\n" + Rule(59) + Fmt("Overzicht %s-functies ZONDER UNIT-tests\r\n", trimmed.c_str()) + Rule(59);
    int k = 0;
    for (int s = 0; s <= n; ++s) {
        if (c[s] != 0) continue;
        const char* fn = KPAPP_Unit_Test_GetFunctionName(lib, s);
        t += Fmt("%4d - %4d %4d %s\r\n", ++k, s, c[s], fn != nullptr ? fn : "");
    }
    t += Rule(59);
    VrLib_UnitTest_WriteRaw(f, t);
}

void KPAPP_Unit_Test_WriteResults(void* window, const char* app, char* folder, int size, STR_VRLIB_UNITTEST_CONTEXT* ctx,
                                  structVrCheckDllEnLib* h, int failures, int quiet)
{
    if (h == nullptr || h->entries == nullptr) return;
    KPAPP_GetUnitTestDir(folder, size);
    const std::string summary = PageName(folder, app, ".res.htm");
    const std::string detail = PageName(folder, app, "_details.res.htm");
    if (failures && !quiet) {
        std::string logName = summary;
        const std::size_t pos = logName.find(".res");
        if (pos != std::string::npos) logName.replace(pos, 4, ".log");
        char text[800];
        std::snprintf(text, sizeof text,
                      "Zie bestand '%s' voor totaal aantal fouten m.b.t. de zojuist uitgevoerde unit testing.\r\n\r\n"
                      "Zoek ook in subdirectories naar *.LOG bestanden naar tekst 'FAIL'.\r\n\r\n Wilt u de resultaten bekijken?",
                      logName.c_str());
        VrMessageBoxRegular(window, text, "KPAPP_Unit_Test_Main - Unit Testing MET fouten", MB_YESNO | MB_ICONQUESTION);
    }
    VrTrace("%s\n", summary.c_str());
    VR_HANDLE f = CreatePage(detail);
    if (!Valid(f)) {
        PageFailed(window, detail, quiet);
        return;
    }
    VrLib_UnitTest_WriteHtmlHeader(f);
    VrLib_UnitTest_WriteRaw(f, Rule(65) + Fmt("UNIT TESTING pakket %s - aantallen unit testing voor bibliotheken - detailoverzicht\r\n", app) + Rule(65));
    for (int i = 0; i < VRCHECK_LIBRARIES; ++i) {
        structVrCheckDllEnLib_SingleEntry& e = h->entries[i];
        int count = 0;
        if (e.calls == nullptr || kpunittest::GeneratedCatalogue(i, &count) == nullptr) continue;
        KPAPP_Unit_Test_WriteLibraryDetail(f, ctx, i, e.name, e.withWrapper, e.calls);
    }
    VrLib_UnitTest_WriteHtmlFooter(f);
    ClosePage(f);
    f = CreatePage(summary);
    if (!Valid(f)) {
        PageFailed(window, summary, quiet);
        return;
    }
    VrLib_UnitTest_WriteHtmlHeader(f);
    std::string t = Rule(65) + Fmt("UNIT TESTING pakket %s - aantallen unit testing voor bibliotheken - samenvatting\r\n", app) + Rule(65) +
                    "Test overzicht\r\n" + Fmt("OK    = %5d\r\n", ctx->cumOk);
    if (ctx->cumFail > 0) t += Fmt("FAIL  = %5d ???? \r\n", ctx->cumFail);
    t += Rule(65);
    VrLib_UnitTest_WriteRaw(f, t);
    KPAPP_Unit_Test_WriteGeneratedOverview(f, ctx, h);
    KPAPP_Unit_Test_WritePercentages(f, ctx, h);
    if (ctx->cumFail > 0) VrLib_UnitTest_WriteRaw(f, "LET OP: FAILURES! Niet inchecken svp!\r\n");
    VrLib_UnitTest_WriteHtmlFooter(f);
    ClosePage(f);
    if (!failures && !quiet && !KPLIB_GetVexoTestAuto()) {
        char text[800];
        std::snprintf(text, sizeof text,
                      "Zie bestand '%s' voor detail-resultaten en statistieken van de zojuist uitgevoerde unit testing.\r\n\r\n"
                      "Wilt u de resultaten bekijken?",
                      summary.c_str());
        VrMessageBoxRegular(window, text, "KPAPP_Unit_Test_Main - Unit Testing zonder fouten", MB_YESNO | MB_ICONQUESTION);
    }
}

void KPAPP_Unit_Test_WriteLog(void* window, STR_VRLIB_UNITTEST_CONTEXT* ctx, structVrCheckDllEnLib* h, const char* app, int quiet)
{
    char folder[260];
    KPAPP_GetUnitTestDir(folder, sizeof folder);
    const std::string path = PageName(folder, app, ".log.htm");
    VrTrace("%s\n", path.c_str());
    const VR_HANDLE f = CreatePage(path);
    if (!Valid(f)) {
        PageFailed(window, path, quiet);
        return;
    }
    VrLib_UnitTest_WriteHtmlHeader(f);
    std::string t = Rule(61) + Fmt("UNIT TESTING pakket %s - bibliotheken\r\n", app) + Rule(61) + Rule(61) + Fmt("OK    = %5d\r\n", ctx->cumOk);
    if (ctx->cumFail > 0) t += Fmt("FAIL  = %5d ???? \r\n", ctx->cumFail);
    t += Rule(61);
    t += ctx->cumFail != 0 ? "\r\n****** Conclusie: FOUT = FAIL ******\r\n" : "\r\nConclusie: GOED \r\n";
    if (h == nullptr || h->entries == nullptr) t += "Geen bibliotheekregister: de versiecontrole heeft niet gelopen; geen dekkingsoverzicht.\r\n";
    VrLib_UnitTest_WriteRaw(f, t);
    VrLib_UnitTest_WriteHtmlFooter(f);
    ClosePage(f);
    KPAPP_Unit_Test_WriteResults(window, app, folder, sizeof folder, ctx, h, ctx->cumFail != 0, quiet);
}

int KPAPP_Unit_Test_HoursSince(const char* stored, int year, int month, int day, int hour)
{
    int y = year - 1, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (stored != nullptr && std::strlen(stored) >= 19 &&
        std::sscanf(stored, "%4d-%2d-%2d/%2d:%2d.%2d", &y, &mo, &d, &h, &mi, &s) == 6) {
        mo -= 1;
    } else {
        y = year - 1;
        mo = d = h = 0;
    }
    return (year - y) * 8760 + (month - mo) * 744 + (day - d) * 24 + (hour - h);
}

int KPAPP_IsUnitTestDue(const char* app)
{
    const std::string sec = IniSection(app);
    const char* ini = VR_GetVexoTestIniFile();
    const int interval = VR_SettingGetInt(sec.c_str(), "TestHoursInterval", 24, ini);
    const int lastErrors = VR_SettingGetInt(sec.c_str(), "LastRunErrorCount", 0, ini);
    const std::string last = VR_SettingGetString(sec.c_str(), "LastRunTime", "", ini);
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    const int hours = KPAPP_Unit_Test_HoursSince(last.c_str(), tm.tm_year + 1900, tm.tm_mon, tm.tm_mday, tm.tm_hour);
    return (hours >= interval || lastErrors > 0) ? 1 : 0;
}

void KPAPP_SetUnitTestLastRun(const char* app, int failCount)
{
    const std::string sec = IniSection(app);
    const char* ini = VR_GetVexoTestIniFile();
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    const std::string text = Fmt("%4.4d-%2.2d-%2.2d/%2.2d:%2.2d.%2.2d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                                 tm.tm_hour, tm.tm_min, tm.tm_sec);
    VR_SettingSetString(sec.c_str(), "LastRunTime", text.c_str(), ini);
    VR_SettingSetInt(sec.c_str(), "LastRunErrorCount", failCount, ini);
    VR_SettingFlushIniOrXmlFile(ini);
}

int KPAPP_Unit_Test_Main(const char* app, void* window, int autoFlag, void*, structVrCheckDllEnLib* holder)
{
    if (KPLIB_GetVRUserLevel() <= 3) return -1;
    const int savedAuto = KPLIB_GetVexoTestAuto();
    KPLIB_SetVexoTestUnit(1);
    const std::string tests = kpunittest::TestsDir();
    KPLIB_SetVexoTestUnit(0);
    if (autoFlag) {
        if (tests.find("unit_testing") == std::string::npos) return -1;
    } else if (!KPAPP_IsUnitTestDue(app)) {
        return -1;
    }
    const bool profOpen = KPPRF_IsOpendb() != 0;
    const int boxesOn = isMessageBoxOn();
    const int questions = KPLIB_AreQuestionsAllowed();
    setMessageBoxOn(0);
    KPLIB_SetQuestionsAllowed(0);
    KPLIB_SetVexoTestUnit(1);
    KPLIB_SetVexoTestAuto(1);
    STR_VRLIB_UNITTEST_CONTEXT* ctx = VrLib_UnitTest_GetContext();
    ctx->cumOk = 0;
    ctx->cumFail = 0;
    kpunittest::RegisterBuiltinSuites();
    int total = 0;
    for (const kpunittest::SuiteRow& row : kpunittest::SuiteTable()) {
        VrTrace("%s\n", row.key);
        if (row.entry != nullptr) total += row.entry(ctx);
    }
    if (profOpen && KPPRF_IsOpendb() == 0) {
        KPPRF_Opendb(VR_GetBibliotheekDirProfiel(), VR_GetBibliotheekDirProfiel(), 4);
    } else if (!profOpen && KPPRF_IsOpendb() != 0) {
        KPPRF_Closedb();
    }
    KPLIB_SetVexoTestAuto(savedAuto);
    KPAPP_SetUnitTestLastRun(app, total);
    if (total >= 1) {
        char text[800];
        // A blank before "en zoek" that the message lacked.
        std::snprintf(text, sizeof text,
                      "Gedurende de UNIT TEST run zijn %d fouten gevonden.\nKijk in de diverse *.LOG files in de werkdirectory '%s' en zoek naar het trefwoord 'FAIL'.",
                      total, VR_GetWerkDir());
        if (!autoFlag) VrMessageBoxRegular(window, text, "KPAPP_Unit_Test_Main", MB_OK | MB_ICONWARNING);
        else VrTrace("%s\n", text);
    }
    KPAPP_Unit_Test_WriteLog(window, ctx, holder, app, autoFlag);
    char folder[260];
    KPAPP_GetUnitTestDir(folder, sizeof folder);
    kpunittest::WriteNotBuiltList(folder);
    KPLIB_SetVexoTestUnit(0);
    setMessageBoxOn(boxesOn);
    KPLIB_SetQuestionsAllowed(questions);
    return total;
}

int KPAPP_RunUnitTests(void* window)
{
    const int saved = KPLIB_GetVexoTestAuto();
    KPLIB_SetVexoTestAuto(1);
    const int r = KPAPP_Unit_Test_Main("KPLMT", window, saved, nullptr, KPAPP_GetRegistry());
    KPLIB_SetVexoTestAuto(saved);
    return r;
}
