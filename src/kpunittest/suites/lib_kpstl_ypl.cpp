// The traced sweep of the classification test: after the cases of each section, the plastic neutral
// axis of the section bent about its weak axis for normal forces from full compression to full tension
// in equal steps, called directly and traced line by line. Never judged, never logged, never counted.
#include "KpUnitTestCall.h"
#include "KpUnitTestSuiteRows.h"
#include "VrTrace.h"
#include "kpstl.h"

namespace {

BOOL YplSweep(STR_VRLIB_UNITTEST_CONTEXT*, const kpunittest::CallArgs& a)
{
    const char* section = a.Text("var_sectie");
    const double h = a.Double("var_h"), b = a.Double("var_b"), tw = a.Double("var_tw"), tf = a.Double("var_tf"),
                 r = a.Double("var_r"), area = a.Double("var_A"), wzel = a.Double("var_Wzel"), fy = a.Double("var_fy"),
                 mzEd = a.Double("var_MzEd"), nGrens = a.Double("var_NGrens"), mGrens = a.Double("var_MGrens");
    const double step = a.Double("var_stap"), divisor = a.Double("var_deler");
    const int from = static_cast<int>(a.Int("var_van")), to = static_cast<int>(a.Int("var_tot"));
    for (int i = from; i <= to; ++i) {
        const double nEd = i * step / divisor;
        const double ypl = EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl(h, b, tw, tf, r, area, wzel, fy, nEd, mzEd, nGrens, mGrens);
        VrTrace(" %s Ypl test %3d %10.0f %8.3f\n", section, i, nEd, ypl);
    }
    return TRUE;
}

}  // namespace

namespace kpunittest {
void RegisterClassificationSweep() { RegisterCaseProcedure("EN3_P11_Ypl_Sweep", YplSweep); }
}  // namespace kpunittest
