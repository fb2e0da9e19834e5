// The profile library's function test and its double-profile test. The function test runs the rows
// of the profile suite table under "UnitTest_KPPRF_ProfielFuncties" (names from dimensions, section
// formulas, type classification, sheet piles, housekeeping); the cases below are those the table
// cannot state as one wrapper call: the three checked calls written by hand (type name, picture
// file, normalisation), the name builders compared without a log line, the sweep of material against
// kind, the store settings of the maker's database and the slim-floor question asked twice.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CVrRct.h"
#include "KpUnitTestCall.h"
#include "KpUnitTestSuiteRows.h"
#include "LibrarySuites.h"
#include "VrAppFiles.h"
#include "kplib_folders.h"
#include "kplib_settings.h"
#include "kplib_taal.h"
#include "kpprf.h"
#include "lib_kpprf.h"

namespace {

constexpr int kLib = UTLIB_KPPRF;

// The profile record of the normalisation checks: in its initial state before the first, never reset.
ProfielRecord g_normRecord;

STR_VRLIB_UNITTEST_COUNTER* Slot0(STR_VRLIB_UNITTEST_CONTEXT* ctx) { return &ctx->lib[kLib].pair[0]; }

BOOL Finish(STR_VRLIB_UNITTEST_CONTEXT* ctx, BOOL ok)
{
    kpunittest::WriteVerdict(ctx, ok);
    VrLib_UnitTest_EndTest(ctx, ok, Slot0(ctx));
    return ok;
}

// The type name of a profile type.
BOOL BepaalProfielNaamUitType(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a)
{
    const auto type = static_cast<KPPRF_TYPE>(a.Int("var_ePrfType"));
    ++Slot0(ctx)->calls;
    VrLib_UnitTest_BeginTest(ctx, "KPPRF_BepaalProfielNaamUitType", 0);
    VrLib_UnitTest_WriteLine(ctx, "[input]");
    VrLib_UnitTest_PrintShort(ctx, "enum2 KPPRF_TYPE", "var_ePrfType", static_cast<int16_t>(type), "i   Profieltype, bijv. PRF_IPE");
    const std::string name = KPPRF_BepaalProfielNaamUitType(type);
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    const BOOL ok = VrLib_UnitTest_CompareString(ctx, "char", "strProfielType", a.Text("test_strProfielType"), name.c_str(),
                                                 "i/u Profieltype ");
    return Finish(ctx, ok);
}

// The picture file of a profile: the store's folder with the application-data folder as its macro,
// then the file the row names.
BOOL GetBitmapFileName(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a)
{
    const int dim = static_cast<int>(a.Int("var_dimBitmapFileName"));
    if (dim <= 0) return FALSE;
    std::vector<char> buffer(static_cast<std::size_t>(dim), '\0');
    std::string expected = a.Text("var_bestand");
    if (!expected.empty()) expected = kpunittest::SymbolicFolder(VR_GetBibliotheekDirProfiel()) + expected;
    const char* name = a.Text("var_szProfNaam");
    const auto type = static_cast<KPPRF_TYPE>(a.Int("var_ePrfType"));
    ++Slot0(ctx)->calls;
    VrLib_UnitTest_BeginTest(ctx, "KPPRF_GetBitmapFileName", 0);
    VrLib_UnitTest_WriteLine(ctx, "[input]");
    VrLib_UnitTest_PrintString(ctx, "char", "var_szProfNaam", name, "");
    VrLib_UnitTest_PrintShort(ctx, "enum2 KPPRF_TYPE", "var_ePrfType", static_cast<int16_t>(type), "");
    VrLib_UnitTest_PrintEnum(ctx, "int", "var_dimBitmapFileName", dim, "");
    const bool got = KPPRF_GetBitmapFileName(KPLIB_GetVexoTestPars(), name, type, buffer.data(), dim);
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    BOOL ok = VrLib_UnitTest_CompareString(ctx, "char", "var_szBitmapFileName", expected.c_str(), buffer.data(),
                                           "u {[dimBitmapFileName]}    LET OP: {[]} is een speciale syntax voor unit test code");
    ok &= VrLib_UnitTest_CompareBool(ctx, "BOOL", "test_rcode", static_cast<uint8_t>(a.Int("test_rcode")), got ? 1 : 0,
                                     "u Test returncode");
    return Finish(ctx, ok);
}

// A profile name in its normal spelling, in place in a buffer of 48 characters.
BOOL ProfielNormalize(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a)
{
    char buffer[KPPRF_MAX_PROFLEN] = {};
    std::strncpy(buffer, a.Text("var_szProfiel"), sizeof buffer - 1);
    ++Slot0(ctx)->calls;
    VrLib_UnitTest_BeginTest(ctx, "KPPRF_ProfielNormalize", 0);
    VrLib_UnitTest_WriteLine(ctx, "[input]");
    KPPRF_ProfielNormalize(buffer, sizeof buffer, &g_normRecord);
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    const BOOL ok = VrLib_UnitTest_CompareString(
        ctx, "char", "var_szProfiel", a.Text("test_szProfiel"), buffer,
        "i/u Profielnaam die genormaliseerd moet worden   {[MAX_PROFLEN]}    LET OP: {[]} is een speciale syntax voor unit test code");
    return Finish(ctx, ok);
}

// A name builder called directly and compared exactly, without a log line.
BOOL NaamZonderLog(STR_VRLIB_UNITTEST_CONTEXT*, const kpunittest::CallArgs& a)
{
    std::vector<double> v;
    const std::string numbers = a.Text("var_getallen");
    for (std::size_t p = 0; p <= numbers.size();) {
        const std::size_t q = numbers.find(';', p);
        v.push_back(std::strtod(numbers.substr(p, q == std::string::npos ? std::string::npos : q - p).c_str(), nullptr));
        if (q == std::string::npos) break;
        p = q + 1;
    }
    char name[KPPRF_MAX_PROFLEN] = {};
    const std::string function = a.Text("var_functie");
    if (function == "KPPRF_MakeProfNameVerlI" && v.size() == 9) {
        KPPRF_MakeProfNameVerlI(name, sizeof name, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    } else if (function == "KPPRF_MakeProfNameVerlopendI" && v.size() == 6) {
        KPPRF_MakeProfNameVerlopendI(name, sizeof name, v[0], v[1], v[2], v[3], v[4], v[5]);
    } else {
        return FALSE;
    }
    return std::strcmp(name, a.Text("test_naam")) == 0 ? TRUE : FALSE;
}

// The version of the maker's standard database, checked only where a product family other than 16 has
// a store with integrated beams: 14 with Deltabeam sections, else 13 with Sigmabeam sections.
BOOL GetAlgemeenStandaard(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs&)
{
    if (VR_SettingGetCurrentFamilie() == 16) return TRUE;
    if (KPPRF_IsMDBmetDeltaBeam() == JA) return kpunittest::CallWrapper(ctx, "KPPRF_GetAlgemeen", "var_eDBS=1 test_eMdbVersion=14 test_rcode=0");
    if (KPPRF_IsMDBmetSigmabeam() == JA) return kpunittest::CallWrapper(ctx, "KPPRF_GetAlgemeen", "var_eDBS=1 test_eMdbVersion=13 test_rcode=0");
    return TRUE;
}

// The slim-floor question asked directly, then through its wrapper expecting the same answer.
BOOL IsMDBmetSigmabeamDirect(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs&)
{
    const bool sigmabeam = KPPRF_IsMDBmetSigmabeam() == JA;
    return kpunittest::CallWrapper(ctx, "KPPRF_IsMDBmetSigmabeam", sigmabeam ? "test_rcode=1" : "test_rcode=0");
}

// The material of a profile type against its kind over the type numbers in use: the steel-concrete
// types 40 and 41 are steel by material and steel-concrete by kind, every other type the same by both.
BOOL MateriaalSweep(STR_VRLIB_UNITTEST_CONTEXT*)
{
    BOOL ok = TRUE;
    const auto skipped = [](int t) { return t == 16 || t == 42 || t == 43 || t == 100 || (t >= 53 && t <= 88) || (t >= 90 && t <= 95); };
    for (int16_t t = 0; t <= 100; ++t) {
        if (skipped(t)) continue;
        const KPMAT_TYPE mat = KPPRF_GetMatFromPrfType(t), kind = KPPRF_SoortFromType(t);
        if (t == 40 || t == 41) {
            if (mat != 1 || kind != 12) ok = FALSE;
        } else if (mat != kind) {
            ok = FALSE;
        }
    }
    for (int16_t t = 101; t <= 151; ++t) {
        if (t > 132 && t != 151) continue;
        if (KPPRF_GetMatFromPrfType(t) != KPPRF_SoortFromType(t)) ok = FALSE;
    }
    return ok;
}

// The Dutch display names of the types are checked only with their text table and Dutch as the language.
bool TypeNamesTable()
{
    if (KPLIB_GetTaal() != 0) return false;
    try {
        CVrRct table("PROFTDLG_NORMAAL", NewVrRctInfo());
        return table.GetCount() >= 1;
    } catch (const std::exception&) {
        return false;
    }
}

// The picture checks hold only for a store in the user's application-data folder.
bool StoreInAppData() { return kpunittest::SymbolicFolder(kpunittest::ProfileStoreFolder()).find("%APPDATA%\\") != std::string::npos; }

}  // namespace

BOOL UnitTest_KPPRF_ProfielFuncties(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    ProfielRecord_Init(&g_normRecord);
    return kpunittest::RunProcedure(ctx, "KPPRF", "UnitTest_KPPRF_ProfielFuncties", 0);
}

BOOL UnitTest_KPPRF_SamenGesteldProf()
{
    // Composed double profiles: eleven checks combined, nothing logged or counted.
    BOOL ok = TRUE;
    const struct {
        const char* name;
        bool expected;
    } names[] = {{"2xIPE", true}, {"2XIPE", true}, {"2*IPE", true}, {"2", false}, {"x", false}, {"*", false}};
    for (const auto& n : names) {
        if (KPPRF_IsSamenGesteldProf(n.name) != n.expected) ok = FALSE;
    }
    auto record = std::make_unique<SamenGesteldProfiel>();
    for (const char* name : {"2xUNP100", "2xUPE100", "2xH100/100/10", "2xIPE100", "2xHE100A"}) {
        char buffer[KPPRF_MAX_PROFLEN] = {};
        std::strncpy(buffer, name, sizeof buffer - 1);
        if (!KPPRF_GetSamenGesteldProfielType(buffer, record.get())) ok = FALSE;
    }
    return ok;
}

namespace kpunittest {
void RegisterProfileFunctionTest()
{
    RegisterCaseProcedure("KPPRF_BepaalProfielNaamUitType", BepaalProfielNaamUitType);
    RegisterCaseProcedure("KPPRF_GetBitmapFileName", GetBitmapFileName);
    RegisterCaseProcedure("KPPRF_ProfielNormalize", ProfielNormalize);
    RegisterCaseProcedure("KPPRF_NaamZonderLog", NaamZonderLog);
    RegisterCaseProcedure("KPPRF_GetAlgemeen_Standaard", GetAlgemeenStandaard);
    RegisterCaseProcedure("KPPRF_IsMDBmetSigmabeam_Direct", IsMDBmetSigmabeamDirect);
    RegisterProcedure("UnitTest_KPPRF_MateriaalSweep", MateriaalSweep);
    RegisterCondition("familie2", [] { return VR_SettingGetCurrentFamilie() == 2; });
    RegisterCondition("nietfamilie2", [] { return VR_SettingGetCurrentFamilie() != 2; });
    RegisterCondition("plaatjes", StoreInAppData);
    RegisterCondition("typenamen", TypeNamesTable);
    RegisterCondition("typenamen+deltabeam", [] { return TypeNamesTable() && KPPRF_IsMDBmetDeltaBeam() == JA; });
}
}  // namespace kpunittest
