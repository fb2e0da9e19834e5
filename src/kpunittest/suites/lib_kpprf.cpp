// The profile library's suite: one log "kpprf-unittest.log.htm" with the library version, the
// database-open test with symbolic folders, the value and weight test (one header, three counted
// slots) and the four sections of profile-type calls from the profile suite table.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "KpUnitTestCall.h"
#include "KpUnitTestSuiteRows.h"
#include "LibrarySuites.h"
#include "StaalUitvoer.h"
#include "kplib_folders.h"
#include "kpio_str.h"
#include "kpprf.h"
#include "kput_wrappers.h"
#include "lib_kpprf.h"

namespace {

constexpr int kLib = UTLIB_KPPRF;
constexpr double kTol = 0.01;

// The one profile record of the type test: created before its first call, never reset between calls.
ProfielRecord g_typeRecord;

STR_VRLIB_UNITTEST_COUNTER* Slot(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* function)
{
    const kpunittest::GeneratedWrapper* w = function != nullptr ? kpunittest::FindWrapper(function) : nullptr;
    return &ctx->lib[kLib].pair[w != nullptr ? w->slot : 0];
}

BOOL Opendb(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    // the maker's store and the user's own profiles, each in its own folder, as the program opens them
    const std::string folder = kpunittest::ProfileStoreFolder();
    const std::string userFolder = VR_GetUserSubDir("");
    const std::string symbolic = kpunittest::SymbolicFolder(folder);
    const std::string symbolicUser = kpunittest::SymbolicFolder(userFolder);
    BOOL ok = TRUE;
    ok &= TESTPROC_KPPRF_Closedb(ctx, 0) ? TRUE : FALSE;
    ok &= TESTPROC_KPPRF_IsOpendb(ctx, 0) ? TRUE : FALSE;
    ok &= TESTPROC_KPPRF_Opendb(ctx, symbolic.c_str(), symbolicUser.c_str(), 4, 0) ? TRUE : FALSE;
    ok &= TESTPROC_KPPRF_IsOpendb(ctx, 1) ? TRUE : FALSE;
    ok &= TESTPROC_KPPRF_Closedb(ctx, 0) ? TRUE : FALSE;
    // reopened on the real folders, without a log line, for the tests that follow
    ok &= KPPRF_Opendb(folder.c_str(), userFolder.c_str(), 4) == KPPRF_OK ? TRUE : FALSE;
    return ok;
}

// One weight case of the value test: the weight per length of a named section from its mean area.
BOOL ProfielGewicht(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a)
{
    ProfielWaarden w;
    ProfielWaarden_Init(&w);
    ProfielRecord rec;
    ProfielRecord_Init(&rec);
    KPPRF_GetProfWaarden(a.Text("var_naam"), &w, &rec, 1, 0, 1);
    const double weight = KPPRF_BepaalProfielGewicht(static_cast<double>(w.agem), a.Double("var_dichtheid"), "[mm2]",
                                                     "[kN/m3]", a.Text("var_eenheid"));
    return VrLib_UnitTest_CompareFloat(ctx, "float", a.Text("var_label"), static_cast<float>(a.Double("test_gewicht")),
                                       static_cast<float>(weight), kTol, "");
}

BOOL Values(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* name, int selector, int ierr, const ProfielWaarden& want,
            bool allFields)
{
    ProfielWaarden w;
    std::memset(&w, 0, sizeof w);
    ProfielRecord rec;
    ProfielRecord_Init(&rec);
    const int got = KPPRF_GetProfWaarden(name, &w, &rec, selector, 0, 1);
    BOOL ok = VrLib_UnitTest_CompareEnum(ctx, "int", "ierr", ierr, got, "");
    const struct {
        const char* label;
        float ProfielWaarden::*field;
    } fields[] = {{"h", &ProfielWaarden::h},       {"b", &ProfielWaarden::b},       {"tw", &ProfielWaarden::tw},
                  {"tf", &ProfielWaarden::tf},     {"r", &ProfielWaarden::r},       {"a", &ProfielWaarden::a},
                  {"agem", &ProfielWaarden::agem}, {"averf", &ProfielWaarden::averf}, {"Iy", &ProfielWaarden::Iy},
                  {"Iz", &ProfielWaarden::Iz},     {"It", &ProfielWaarden::It},     {"Wely", &ProfielWaarden::Wely},
                  {"Wply", &ProfielWaarden::Wply}, {"Welz", &ProfielWaarden::Welz}, {"Wplz", &ProfielWaarden::Wplz}};
    for (const auto& f : fields) {
        if (!allFields && want.*(f.field) == 0.0f && std::strcmp(f.label, "h") != 0) continue;
        ok &= VrLib_UnitTest_CompareFloat(ctx, "float", f.label, want.*(f.field), w.*(f.field), kTol, "");
    }
    return ok;
}

ProfielWaarden Ipe300(bool turned, float it)
{
    ProfielWaarden v{};
    v.h = 300, v.b = 150, v.tw = 7.1f, v.tf = 10.7f, v.r = 15, v.a = 5380, v.agem = 5380, v.averf = 1160, v.It = it;
    v.Iy = turned ? 6040000 : 83560000, v.Iz = turned ? 83560000 : 6040000;
    v.Wely = turned ? 80500 : 557000, v.Wply = turned ? 125200 : 628400;
    v.Welz = turned ? 557000 : 80500, v.Wplz = turned ? 628400 : 125200;
    return v;
}

// Section values and weights: all comparisons under one header, the outcome counted three times.
BOOL ProfielenTest(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    ++Slot(ctx, nullptr)->calls;
    VrLib_UnitTest_BeginTest(ctx, "TESTMAIN_KPPRF_ProfielenTest", 0);
    BOOL ok = kpunittest::RunProcedure(ctx, "KPPRF", "TESTMAIN_KPPRF_ProfielenTest", 0);
    // the boxes and a name the library does not know (error 600, height 0)
    ProfielWaarden k8{}, k10{}, none{};
    k8.h = 100, k8.b = 100, k8.tw = 8, k8.tf = 8, k8.a = 2875;
    k10.h = 100, k10.b = 100, k10.tw = 10, k10.tf = 10, k10.a = 3493;
    ok &= Values(ctx, "K100/100/8", 1, 0, k8, false);
    ok &= Values(ctx, "K100/100/10", 3, 0, k10, false);
    ok &= Values(ctx, "IPE300test", 1, 600, none, false);
    // the IPE300 turned and upright: the letter Z swaps the y and z values
    ok &= Values(ctx, "IPE300Z", 1, 0, Ipe300(true, 199200), true);
    ok &= Values(ctx, "IPE300", 1, 0, Ipe300(false, 199200), true);
    ok &= Values(ctx, "IPE300Z", 1, 0, Ipe300(true, 199200), true);
    // the dimension name of a tapered I with equal ends made from the IPE300's dimensions: an unturned
    // section with its own torsion constant
    char name[48] = {};
    KPPRF_MakeProfNameVerlI(name, sizeof name, 300, 300, 150, 150, 0.0, 7.1, 10.7, 15, 1.0);
    ok &= Values(ctx, name, 3, 0, Ipe300(false, 201185), true);
    VrLib_UnitTest_EndTest(ctx, ok, Slot(ctx, nullptr));
    VrLib_UnitTest_EndTest(ctx, ok, Slot(ctx, "KPPRF_MakeProfNameVerlI"));
    VrLib_UnitTest_EndTest(ctx, ok, Slot(ctx, "KPPRF_BepaalProfielGewicht"));
    return ok;
}

// KPPRF_GetType through the hand-written wrappers of the type test (one header name for both).
BOOL GetType(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a, const char* logName, const char* descr)
{
    STR_VRLIB_UNITTEST_COUNTER* slot = Slot(ctx, nullptr);
    ++slot->calls;
    VrLib_UnitTest_BeginTest(ctx, "KPPRF_GetType", 0);
    VrLib_UnitTest_WriteLine(ctx, "[input]");
    const char* name = a.Text("var_profiel");
    VrLib_UnitTest_PrintString(ctx, "char", logName, name, descr);
    const int got = static_cast<int16_t>(KPPRF_GetType(name, &g_typeRecord));
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    const BOOL ok = VrLib_UnitTest_CompareEnum(ctx, "enum2 KPPRF_TYPE", "test_rcode", static_cast<int16_t>(a.Int("test_rcode")),
                                               got, "u Test returncode");
    kpunittest::WriteVerdict(ctx, ok);
    VrLib_UnitTest_EndTest(ctx, ok, slot);
    return ok;
}
BOOL GetTypeProfiel(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a) { return GetType(ctx, a, "var_profiel", ""); }
BOOL GetTypeSzProfiel(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a)
{
    return GetType(ctx, a, "var_szProfiel", "i   Profielnaam");
}

BOOL ProfielTypen(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    ProfielRecord_Init(&g_typeRecord);
    return kpunittest::RunProcedure(ctx, "KPPRF", "UnitTest_KPPRF_ProfielTypen", 0);
}

}  // namespace

void UnitTest_KPPRF_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    int flag = 0;
    kpunittest::SuiteLog log(ctx, "kpprf-unittest.log.htm", 0, &flag);
    ctx->logSwitch2 = 1;
    const float release = Rel_Info_KPPRF();
    TESTPROC_Rel_Info_KPPRF(ctx, release, 0.001);
    Opendb(ctx);
    ProfielenTest(ctx);
    ProfielTypen(ctx);
    // The Sigmabeam section tests run only with a store that holds Sigmabeam sections; ours holds none.
    UnitTest_KPPRF_ProfielFuncties(ctx);
    UnitTest_KPPRF_SamenGesteldProf();
}

int UnitTest_KPPRF_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    const bool wasOpen = KPPRF_IsOpendb() != 0;
    kpunittest::SuiteCount count;
    ctx->okCount = 0;
    ctx->failCount = 0;
    UnitTest_KPPRF_Suite(ctx);
    count.AddRound(ctx);
    // the suite leaves the store open on the real folders; a run that found it closed closes it again
    if (!wasOpen) KPPRF_Closedb();
    return count.Result();
}

namespace kpunittest {
std::string ProfileStoreFolder()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string folder = VR_GetBibliotheekDirProfiel();
    if (fs::exists(fs::path(folder) / KPPRF_DatabaseBestand, ec)) return folder;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) folder = (exe.parent_path().parent_path() / "share" / "kplmt" / "profielen").string() + "/";
    return folder;
}

std::string SymbolicFolder(const std::string& folder)
{
    char buffer[260] = {};
    std::snprintf(buffer, sizeof buffer, "%s", folder.c_str());
    VR_ReplaceFirst(buffer, sizeof buffer, VR_GetAppDataDir(), "%APPDATA%\\");
    VR_ReplaceFirst(buffer, sizeof buffer, VR_GetProgramFilesDir(), "%PROGRAMFILES%\\");
    return buffer;
}

void RegisterProfileSuite()
{
    RegisterCaseProcedure("KPPRF_ProfielGewicht", ProfielGewicht);
    RegisterCaseProcedure("KPPRF_GetType_profiel", GetTypeProfiel);
    RegisterCaseProcedure("KPPRF_GetType_szProfiel", GetTypeSzProfiel);
    RegisterCondition("deltabeam", [] { return KPPRF_IsMDBmetDeltaBeam() == JA; });
    RegisterCondition("sigmabeam", [] { return KPPRF_IsMDBmetSigmabeam() == JA; });
    RegisterProfileFunctionTest();
}
}  // namespace kpunittest
