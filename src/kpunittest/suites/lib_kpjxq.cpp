// The bolt and anchor capacity tables of the steel suite: per size the resistances of the bolt
// capacity function and three unity checks under a fixed load (30 kN tension, 10 kN shear), printed as
// one line of a text; under the Dutch annex the whole text must equal the text the table's printed
// values give. Nothing is logged: the outcome counts once for each of the two tested functions.
#include <cmath>
#include <cstdio>
#include <string>

#include "KpUnitTestCall.h"
#include "KpUnitTestFolders.h"
#include "KpUnitTestSuiteRows.h"
#include "LibrarySuites.h"
#include "VrTrace.h"
#include "kpio_str.h"
#include "kpjxq.h"
#include "kplib_folders.h"
#include "kput_wrappers.h"
#include "kpstl_norm.h"
#include "kputl_num.h"

namespace {

constexpr float kTension = 30000.0f, kShear = 10000.0f;

// The text computed by the library and the text the table's printed values give.
std::string g_computed, g_expected;

std::string Line(int norm, double d, double ab, double abs, const double v[8])
{
    char buffer[250];
    std::snprintf(buffer, sizeof buffer,
                  "                                %d %2.0f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.3f %6.3f "
                  "%6.3f \n",
                  norm, d, ab, abs, v[0], v[1], v[2], v[3], v[4], kTension / 1000.0, kShear / 1000.0, v[5], v[6], v[7]);
    return buffer;
}

// One size: grade 8.8 (640 / 800 N/mm2), plate 360 N/mm2 and 10 mm, gamma_M2 1.25, no governing edge
// distances or pitches (9999); the punching diameter is the width across corners s / cos 30 degrees.
BOOL CapacityLine(STR_VRLIB_UNITTEST_CONTEXT*, const kpunittest::CallArgs& a)
{
    const float d = static_cast<float>(a.Double("var_d")), d0 = static_cast<float>(a.Double("var_d0"));
    const float ab = static_cast<float>(a.Double("var_Ab")), abs = static_cast<float>(a.Double("var_Abs"));
    const float across = static_cast<float>(a.Double("var_s")) / static_cast<float>(std::cos(0.5235987755982988));
    float fvb = 0, fvbs = 0, fb = 0, fb2 = 0, ft = 0, bp = 0, x[8] = {};
    KPJXQ_BepBoutCapaciteiten(static_cast<JXQ_BOUTSOORT>(a.Int("var_soort")), static_cast<int>(a.Int("var_type")), 1, NEE,
                              NEE, d, d0, across, 9999, 9999, 9999, 9999, 8.8f, 640, 800, ab, abs, 360, 10, 1.25f, &fvb,
                              &fvbs, &fb, &fb2, &ft, &bp, &x[0], &x[1], &x[2], &x[3], &x[4], &x[5], &x[6], &x[7]);
    const float fv = fvb < fvbs ? fvb : fvbs;
    const float ucInt = (ft > 0.001 && fv > 0.001) ? KPJXQ_ToetsBoutInteractie(kTension, ft, kShear, fv)
                                                   : KPUTL_DoubleToFloat(999.0);
    const float ucT = KPUTL_fSafeDivide(kTension, ft, KPUTL_DoubleToFloat(999.0), 1e-15f);
    const float ucV = KPUTL_fSafeDivide(kShear, fv, KPUTL_DoubleToFloat(999.0), 1e-15f);
    const double computed[8] = {fvb / 1000.0, fvbs / 1000.0, fb / 1000.0, ft / 1000.0, bp / 1000.0, ucInt, ucT, ucV};
    g_computed += Line(KPLIB_GetNormStaal(), d, ab, abs, computed);
    const char* names[8] = {"test_FvRd_b", "test_FvRd_bs", "test_FbRd", "test_FtRd", "test_BpRd", "test_fUcInt", "test_fUcT", "test_fUcV"};
    double expected[8];
    for (int i = 0; i < 8; ++i) expected[i] = a.Double(names[i]);
    g_expected += Line(2, a.Double("var_d"), a.Double("var_Ab"), a.Double("var_Abs"), expected);
    return TRUE;
}

BOOL CapacityTable(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* procedure, const char* header)
{
    if (KPLIB_GetNormStaal() == 1) return TRUE;
    g_computed = g_expected = header;
    kpunittest::RunProcedure(ctx, "KPSTL", procedure, KPLIB_GetNormStaal());
    BOOL result = TRUE;
    switch (KPLIB_GetNormStaal()) {
    case 2:
        result = g_computed == g_expected ? TRUE : FALSE;
        if (!result) VrTrace("%s: the text differs\n%s\nexpected\n%s\n", procedure, g_computed.c_str(), g_expected.c_str());
        break;
    case 3:
    case 4: break;  // computed, not compared
    default: VrTrace("%s: Unknown Eurocode NA\n", procedure); break;
    }
    // The bolt capacity function has no catalogue entry: it counts in slot 0.
    const kpunittest::GeneratedWrapper* interaction = kpunittest::FindWrapper("KPJXQ_ToetsBoutInteractie");
    VrLib_UnitTest_EndTest(ctx, result, &ctx->lib[UTLIB_KPSTL].pair[0]);
    VrLib_UnitTest_EndTest(ctx, result, &ctx->lib[UTLIB_KPSTL].pair[interaction != nullptr ? interaction->slot : 0]);
    return result;
}

BOOL BoltCapacities(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    return CapacityTable(ctx, "TESTMAIN_JXQ_boutcapaciteiten",
                         "\nTESTMAIN_JXQ_boutcapaciteiten nrm  M     Ab    Abs FvRd_b FvRd_bs  FbRd   FtRd   BpRd FtsdBt FvsdBt "
                         "fUcInt   fUcT   fUcV \n");
}

BOOL AnchorCapacities(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    return CapacityTable(ctx, "TESTMAIN_JXQ_ankercapaciteiten",
                         "\nTESTMAIN_JXQ_ankercapaciteiten nrm M     Ab    Abs FvRd_b FvRd_bs  FbRd   FtRd   BpRd FtsdBt FvsdBt "
                         "fUcInt   fUcT   fUcV \n");
}

// A folder in the symbolic form the connections library expands: this process's own subfolder of the
// work folder ("~" and the process id) becomes "\%ProcessIdSubDir%\" and every path component equal to
// the computer user name (without regard to case) becomes "%USER%"; separators are written as '\'.
std::string SymbolicFolder(const std::string& folder)
{
    std::string work = VR_GetWerkDir();
    for (char& c : work)
        if (c == '\\') c = '/';
    const std::string user = KPLIB_GetComputerUserName();
    std::string out;
    std::size_t start = 0;
    while (start < folder.size()) {
        const std::size_t sep = folder.find_first_of("\\/", start);
        const std::string part = folder.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
        const std::string upTo = folder.substr(0, sep == std::string::npos ? folder.size() : sep + 1);
        std::string normal = upTo;
        for (char& c : normal)
            if (c == '\\') c = '/';
        if (!part.empty() && part[0] == '~' && (normal == work || normal + "/" == work)) {
            if (!out.empty() && out.back() == '\\') out.pop_back();
            out += "\\%ProcessIdSubDir%";
        } else if (!user.empty() && part.size() == user.size() && VR_FindNoCase(part, user) == 0) {
            out += "%USER%";
        } else {
            out += part;
        }
        if (sep == std::string::npos) break;
        out += '\\';
        start = sep + 1;
    }
    return out;
}

// The version of a connections XML file in the unit-test folder under its symbolic name: written as
// 1.23, read back through the wrapper (the one case), then left holding 4.56.
BOOL XmlFileVersie(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    char folder[260] = {};
    KPAPP_GetUnitTestDir(folder, sizeof folder);
    const std::string name = SymbolicFolder(folder) + "kpjxqxmltest.xml";
    float version = 1.23f;
    KPJXQ_IO_XmlFileVersie(FSAVE, name.c_str(), &version);
    const BOOL ok = TESTPROC_KPJXQ_IO_XmlFileVersie(ctx, FLOAD, name.c_str(), 1.23f, 0.001) ? TRUE : FALSE;
    version = 4.56f;
    KPJXQ_IO_XmlFileVersie(FSAVE, name.c_str(), &version);
    return ok;
}

}  // namespace

namespace kpunittest {
std::string SymbolicXmlFolder(const std::string& folder) { return SymbolicFolder(folder); }

void RegisterConnectionSuites()
{
    RegisterProcedure("TESTMAIN_JXQ_XmlFileVersie", XmlFileVersie);
    RegisterCaseProcedure("JXQ_Capaciteitregel", CapacityLine);
    RegisterProcedure("TESTMAIN_JXQ_boutcapaciteiten", BoltCapacities);
    RegisterProcedure("TESTMAIN_JXQ_ankercapaciteiten", AnchorCapacities);
}
// The text of the last capacity table (tests).
const std::string& LastCapacityText() { return g_computed; }
}  // namespace kpunittest
