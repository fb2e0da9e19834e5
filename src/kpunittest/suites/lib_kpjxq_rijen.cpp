// The bolt-row forces of the steel suite: twelve resistance components acting on three bolt rows, the
// forces the rows can take compared with the table's, each row force traced. Nothing is logged: the
// outcome counts once, on the pair of the bolt capacity function (the row-force functions have no pair
// of their own).
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "KpUnitTestCall.h"
#include "KpUnitTestSuiteRows.h"
#include "LibrarySuites.h"
#include "VrTrace.h"
#include "kpjxq.h"
#include "kputl_num.h"

namespace {

// One component from its table text "code,resistance,row 1,row 2,row 3,group".
bool AddComponent(std::vector<STR_JXQ_BZWKR>& list, const std::string& text)
{
    double v[6] = {};
    std::istringstream s(text);
    for (double& x : v) {
        if (!(s >> x)) return false;
        s.ignore(1);
    }
    JXQ_BzwKrAdd(list, static_cast<int>(v[2]), static_cast<int>(v[3]), static_cast<int>(v[4]), static_cast<float>(v[1]),
                 static_cast<int>(v[0]), static_cast<int16_t>(v[5]));
    return true;
}

BOOL BoutrijKrachten(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a)
{
    std::vector<STR_JXQ_BZWKR> list;
    BOOL result = TRUE;
    for (int i = 1; i <= 99; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "var_comp%02d", i);
        if (!a.Has(name)) break;
        if (!AddComponent(list, a.Text(name))) result = FALSE;
    }
    STR_JXQ_RIJKRACHT rows[JXQ_MAX_BOUTRIJEN] = {};
    const int count = static_cast<int>(a.Int("var_nRijen"));
    if (!KPJXQ_BepBoutrijKrachten(count, list, rows)) result = FALSE;
    const float tol = static_cast<float>(a.Double("tol"));
    for (int i = 0; i < count && i < JXQ_MAX_BOUTRIJEN; ++i) {
        VrTrace(" i,FRij[i] = %2d %9.2f\n", i, rows[i].kracht);
        char name[16];
        std::snprintf(name, sizeof name, "test_FRij%d", i);
        if (a.Has(name) && !KPUTL_fTestEqualRel(rows[i].kracht, static_cast<float>(a.Double(name)), tol)) result = FALSE;
    }
    VrTrace(" \n");
    // The bolt capacity function has no catalogue entry: it counts in slot 0.
    VrLib_UnitTest_EndTest(ctx, result, &ctx->lib[UTLIB_KPSTL].pair[0]);
    return result;
}

}  // namespace

namespace kpunittest {
void RegisterBoltRowForces() { RegisterCaseProcedure("JXQ_BoutrijKrachten", BoutrijKrachten); }
}  // namespace kpunittest
