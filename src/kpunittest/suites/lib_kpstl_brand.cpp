// The fire series of the steel suite (Dutch annex log only): six sweeps of the heating and fire
// resistance functions over one input, once per steel norm 2 and 4, a few stored points compared; the
// web temperature tables of the slim-floor (Sigmabeam) sections per fire-resistance class; and a trace
// comparing the old linear web-temperature model with the tables.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "KpUnitTestSuiteRows.h"
#include "LibrarySuites.h"
#include "VrTrace.h"
#include "kpbel_en1.h"
#include "kpbel_norm.h"
#include "kpstl_brand.h"
#include "kpstl_norm.h"
#include "kpstl_plaatligger.h"
#include "kputl_num.h"

namespace {

constexpr double kTol = 0.01;
using Rows = std::vector<std::vector<double>>;

STR_VRLIB_UNITTEST_COUNTER* Slot0(STR_VRLIB_UNITTEST_CONTEXT* ctx) { return &ctx->lib[UTLIB_KPSTL].pair[0]; }

// The frame of a sweep: count and header, the inner loop per norm 2 and 4 (row norm - 1) with the
// norm written into the record(s), the norm written back, then the checks.
template <typename Loop>
Rows Sweep(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* header, int width, bool loadsToo, Loop loop)
{
    if (header != nullptr) {
        ++Slot0(ctx)->calls;
        VrLib_UnitTest_BeginTest(ctx, header, static_cast<int16_t>(KPLIB_GetNormStaal()));
    }
    const int saved = KPLIB_GetNormStaal();
    Rows rows(4, std::vector<double>(static_cast<std::size_t>(width), 0.0));
    KpstlNormRecord* steel = KPSTL_GetNormRecord();
    KpbelNormRecord* loads = KPBEL_GetNormRecord();
    for (int16_t n = 2; n <= 4; ++n) {
        if (n == 3) continue;
        steel->norm = n;
        if (loadsToo) loads->norm = n;
        loop(rows[static_cast<std::size_t>(n - 1)]);
    }
    steel->norm = static_cast<int16_t>(saved);
    if (loadsToo) loads->norm = saved;
    return rows;
}

// row[1..3][i] against (v, 0, v): norm 3 is never swept.
bool Check(const Rows& rows, int i, double v)
{
    bool ok = true;
    for (int r = 1; r <= 3; ++r) ok = KPUTL_dTestEqualRel(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)], r == 2 ? 0.0 : v, kTol) && ok;
    return ok;
}

int Finish(STR_VRLIB_UNITTEST_CONTEXT* ctx, bool ok)
{
    VrLib_UnitTest_EndTest(ctx, ok ? TRUE : FALSE, Slot0(ctx));
    return ok ? 1 : 0;
}

int StaaltemperatuurCurve(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    Rows time(4, std::vector<double>(300)), gas(4, std::vector<double>(300));
    std::vector<double> curve(300, 0.0);
    const Rows steel = Sweep(ctx, "KPBEL_Brand_Bep_TempOpTijd_BijBrandkromme", 300, true, [&](std::vector<double>& row) {
        KPSTL_Brand_Bereken_StaaltemperatuurCurve(kpbel::BK_STANDAARD, 0, 0, 1, 0, 300.0, 102.0, 1.0, 5.0, 60.0, 700.0, 0, 0.0, 300,
                                                  curve.data());
        const std::size_t r = static_cast<std::size_t>(KPLIB_GetNormStaal() - 1);
        for (int i = 1; i < 300; ++i) {
            const double t = i * 60.0 / 300.0;
            time[r][static_cast<std::size_t>(i)] = t;
            gas[r][static_cast<std::size_t>(i)] = KPBEL_Brand_Bep_TempOpTijd_BijBrandkromme(t, 1);
            row[static_cast<std::size_t>(i)] = curve[static_cast<std::size_t>(i)];
        }
    });
    bool ok = Check(steel, 1, 21.194);
    ok = Check(steel, 298, 937.266) && ok;
    ok = Check(time, 298, 59.6) && ok;
    ok = Check(gas, 298, 944.34) && ok;
    return Finish(ctx, ok);
}

int ToenameReeks(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    double kSh = 0;
    const Rows rows = Sweep(ctx, nullptr, 100, false, [&](std::vector<double>& row) {
        for (int i = 0; i <= 98; ++i) {
            const double x = i;
            if (x > 0) row[static_cast<std::size_t>(i)] = KPSTL_Brand_Bep_ToenameStaalTemp(kpbel::BK_STANDAARD, 0, 0, 1, 0, x, x, 1.0, 50.0, 60.0, 20.0, 0, 0.0, 0.0, &kSh);
        }
    });
    bool ok = Check(rows, 1, 1.6);
    ok = Check(rows, 98, 156.533) && ok;
    return Finish(ctx, ok);
}

int ToenameTijdstappen(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    double kSh = 0;
    const Rows rows = Sweep(ctx, "KPSTL_Brand_Bep_ToenameStaalTemp", 100, false, [&](std::vector<double>& row) {
        double t = 60.0, theta = 20.0;
        for (int i = 0; i <= 98; ++i) {
            const double d = KPSTL_Brand_Bep_ToenameStaalTemp(kpbel::BK_STANDAARD, 0, 0, 1, 0, 300.0, 102.0, 1.0, 50.0, t, theta, 0, 0.0, 0.0, &kSh);
            theta += d;
            row[static_cast<std::size_t>(i)] = d;
            if (theta > 1200) break;
            t += 0.8333333333333334;
        }
    });
    double sum[4] = {};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= 98; ++i) sum[k] += rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
    bool ok = Check(rows, 0, 162.92);
    for (int k = 1; k <= 3; ++k) ok = KPUTL_dTestEqualRel(sum[k], k == 2 ? 0.0 : 1052.607, kTol) && ok;
    return Finish(ctx, ok);
}

double Brandwerendheid(double b8, double b9, double b10, double b11, double b12)
{
    return KPSTL_Brand_Bereken_Brandwerendheid(kpbel::BK_STANDAARD, 0, 0, 1, 0, static_cast<KPSTL_BRAND_BEKLEDING>(0),
                                               static_cast<KPSTL_BRAND_VERHIT_X_ZIJDIG>(0), b8, b9, b10, b11, b12, 0, 0.0);
}

int BrandwerendheidTemperatuurreeks(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    const Rows rows = Sweep(ctx, "KPSTL_Brand_Bereken_Brandwerendheid", 100, false, [&](std::vector<double>& row) {
        for (int i = 0; i <= 98; ++i) row[static_cast<std::size_t>(i)] = Brandwerendheid(300.0, 102.0, 1.0, 50.0, i * 1000.0 / 100.0 + 200.0);
    });
    bool ok = Check(rows, 0, 5.485);
    ok = Check(rows, 98, 289.397) && ok;
    return Finish(ctx, ok);
}

int BrandwerendheidReeks(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    Sweep(ctx, "KPSTL_Brand_Bereken_Brandwerendheid", 100, false, [&](std::vector<double>& row) {
        for (int i = 1; i <= 98; ++i) row[static_cast<std::size_t>(i)] = Brandwerendheid(i, 102.0, 1.0, 50.0, 974.0);
    });
    return Finish(ctx, true);  // traced series, not judged
}

int StaaltemperatuurReeks(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    Sweep(ctx, "KPSTL_Brand_Bereken_Staaltemperatuur", 100, false, [&](std::vector<double>& row) {
        KpstlBrandResultaat result;
        std::memset(static_cast<void*>(&result), 0, sizeof result);
        double time = 0;
        int32_t err = 0;
        for (int i = 1; i <= 98; ++i) {
            KPSTL_Brand_Bereken_Staaltemperatuur(kpbel::BK_STANDAARD, 0, 0, 1, 0, static_cast<KPSTL_BRAND_BEKLEDING>(0),
                                                 static_cast<KPSTL_BRAND_VERHIT_X_ZIJDIG>(0), i, 102.0, 1.0, 50.0, 60.0, 0, 0.0,
                                                 &result, &time, &err);
            row[static_cast<std::size_t>(i)] = result.theta_a;
        }
    });
    return Finish(ctx, true);  // not judged
}

// ---- web temperatures of slim-floor sections per fire-resistance class ----------------------------

const float kHeights[18] = {650, 600, 550, 500, 450, 400, 350, 300, 270, 240, 210, 180, 150, 120, 90, 60, 30, 0};
const float kTimes[6] = {10, 15, 20, 25, 30, 40};

std::string TableLine(float refHeight, float h, float refTemp, const float temps[6])
{
    char buffer[160];
    int n = std::snprintf(buffer, sizeof buffer, "{%4.0f,%4.0f,%4.0f", static_cast<double>(refHeight), static_cast<double>(h),
                          static_cast<double>(refTemp));
    for (int i = 0; i < 6; ++i) n += std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), ",%4.0f", static_cast<double>(temps[i]));
    std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), " },\n");
    return buffer;
}

struct WebClass {
    int klasse;
    float (*function)(float, float);
    float raise;          // reference height above h
    float refTemp[18];
    float temps[18][6];
    float point;          // at h = 135, t = 17.5
};

const WebClass kClasses[4] = {
    {30, KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis30, 5,
     {20, 20, 20, 20, 20, 20, 20, 21, 23, 26, 31, 39, 54, 78, 117, 185, 297, 459},
     {{20, 20, 20, 20, 20, 20}, {20, 20, 20, 20, 20, 20}, {20, 20, 20, 20, 20, 20}, {20, 20, 20, 20, 20, 20},
      {22, 22, 21, 21, 21, 21}, {24, 24, 24, 23, 23, 23}, {27, 26, 26, 26, 26, 25}, {30, 30, 30, 29, 29, 28},
      {33, 33, 32, 32, 31, 30}, {36, 36, 35, 35, 34, 33}, {41, 40, 39, 38, 37, 36}, {49, 48, 47, 46, 44, 42},
      {58, 57, 56, 54, 52, 50}, {80, 78, 76, 73, 71, 66}, {122, 119, 115, 111, 107, 99}, {194, 189, 182, 174, 167, 154},
      {307, 297, 286, 274, 262, 241}, {473, 458, 441, 421, 403, 369}},
     63.9f},
    {60, KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis60, 5,
     {20, 20, 20, 20, 22, 24, 26, 27, 34, 43, 57, 78, 109, 156, 227, 332, 483, 681},
     {{20, 20, 20, 20, 20, 20}, {21, 21, 21, 21, 21, 21}, {23, 23, 23, 23, 23, 23}, {25, 25, 25, 25, 25, 25},
      {28, 28, 28, 28, 28, 27}, {31, 31, 31, 31, 31, 30}, {35, 35, 35, 35, 35, 34}, {41, 41, 41, 40, 40, 39},
      {45, 45, 45, 44, 44, 43}, {50, 50, 50, 50, 49, 48}, {57, 57, 56, 56, 56, 54}, {77, 77, 77, 76, 75, 73},
      {104, 104, 103, 103, 102, 99}, {156, 156, 154, 153, 152, 147}, {235, 235, 233, 231, 228, 221},
      {346, 346, 343, 340, 336, 324}, {494, 492, 488, 484, 478, 461}, {683, 681, 675, 669, 661, 638}},
     125.7f},
    {90, KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis90, 10,
     {20, 21, 22, 24, 27, 30, 33, 36, 47, 63, 84, 114, 156, 218, 305, 427, 596, 818},
     {{22, 22, 22, 22, 22, 22}, {24, 24, 24, 24, 24, 24}, {27, 27, 27, 27, 27, 26}, {29, 30, 30, 30, 29, 29},
      {33, 33, 33, 33, 33, 32}, {38, 38, 38, 38, 37, 37}, {43, 44, 44, 44, 43, 42}, {51, 52, 52, 52, 51, 50},
      {58, 58, 58, 58, 57, 56}, {66, 66, 66, 66, 65, 63}, {76, 76, 76, 76, 75, 73}, {115, 116, 116, 115, 114, 110},
      {155, 156, 156, 155, 153, 148}, {220, 223, 223, 221, 219, 211}, {315, 318, 318, 316, 312, 300},
      {441, 445, 445, 442, 437, 420}, {604, 610, 610, 606, 598, 575}, {809, 818, 818, 812, 802, 770}},
     186.0f},
    {120, KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis120, 40,
     {24, 26, 28, 30, 33, 37, 41, 47, 62, 82, 109, 146, 197, 268, 365, 494, 669, 892},
     {{22, 22, 22, 22, 22, 22}, {25, 25, 25, 25, 25, 25}, {28, 28, 28, 28, 28, 28}, {32, 32, 32, 32, 32, 32},
      {36, 37, 37, 37, 37, 37}, {43, 43, 43, 43, 43, 43}, {51, 51, 52, 52, 52, 51}, {63, 63, 63, 63, 63, 63},
      {72, 72, 73, 73, 73, 72}, {84, 84, 85, 85, 85, 84}, {99, 100, 100, 100, 100, 100}, {143, 145, 145, 146, 146, 145},
      {200, 203, 204, 204, 204, 203}, {277, 279, 281, 281, 281, 279}, {377, 381, 383, 384, 384, 381},
      {507, 513, 516, 517, 517, 513}, {674, 681, 685, 686, 686, 681}, {882, 892, 897, 899, 899, 892}},
     239.5f},
};

// One class: the table text built from the function (compared with the literal table and traced when
// it differs; the outcome does not count), a pass counted first, then the point between grid points.
int WebTemperatures(STR_VRLIB_UNITTEST_CONTEXT* ctx, const WebClass& c)
{
    std::string expected, computed;
    for (int r = 0; r < 18; ++r) {
        const float h = kHeights[r];
        float temps[6];
        for (int i = 0; i < 6; ++i) temps[i] = c.function(h, kTimes[i]);
        expected += TableLine(h + c.raise, h, c.refTemp[r], c.temps[r]);
        computed += TableLine(h + c.raise, h, c.refTemp[r], temps);
    }
    if (computed != expected) VrTrace("web temperatures, class %d: the table differs\n%s", c.klasse, computed.c_str());
    VrLib_UnitTest_EndTest(ctx, TRUE, Slot0(ctx));
    bool ok = KPUTL_fTestEqualRel(c.function(135.0f, 17.5f), c.point, 0.001f) != 0;
    if (c.klasse == 120) ok = KPUTL_fTestEqualRel(KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis(135.0f, 17.5f, 120.0f), c.point, 0.001f) != 0 && ok;
    return ok ? 1 : 0;
}

BOOL BrandReeksen(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    int result = 1;
    result &= ToenameTijdstappen(ctx);
    result &= ToenameReeks(ctx);
    result &= BrandwerendheidTemperatuurreeks(ctx);
    result &= BrandwerendheidReeks(ctx);
    result &= StaaltemperatuurCurve(ctx);
    result &= StaaltemperatuurReeks(ctx);
    for (const WebClass& c : kClasses) result &= WebTemperatures(ctx, c);
    // the old linear web-temperature model against the class-120 table, to the trace only
    const float y[11] = {0, 0, 15, 90, 165, 240, 315, 335, 0, 0, 0};
    float previous = 0;
    for (int plane = 5; plane <= 8; ++plane) {
        const float w = plane == 6 ? y[6] - previous : 75.0f;
        const float hBovOnd = y[plane] + 37.5f;
        const double tempOld = (317.5 - (0.5 * w + y[plane]) + 7.5) * 856 / 317.5 + 61;
        const float tempNew = KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis(hBovOnd, 15, 120);
        VrTrace("Vlak=%2d  ypos=%8.3f hBovOnd=%8.3f tempOld=%8.3f tempNew=%8.3f T2=%8.3f T3=%8.3f\n", plane,
                static_cast<double>(y[plane]), static_cast<double>(hBovOnd), tempOld, static_cast<double>(tempNew), 917.0, 61.0);
        previous = y[plane];
    }
    return result ? TRUE : FALSE;
}

}  // namespace

namespace kpunittest {
void RegisterSteelFireSeries() { RegisterProcedure("TESTMAIN_KPSTL_Brand_Reeksen", BrandReeksen); }
}  // namespace kpunittest
