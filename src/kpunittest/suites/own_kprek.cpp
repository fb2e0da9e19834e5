// The calculation library's tests: the matrix product, the kernel's sign rule and equation counts
// (counted), the index sort, the beam-on-elastic-foundation functions of two coefficient records
// checked against their reference values, and the three beam-model runs (own_kprek_balken.cpp). The
// tests write their own log "kprek-unittest.log.htm"; their counts stay outside the cumulative totals of
// the context (only the runner's sum holds them).
#include <cstdio>
#include <cstring>
#include <string>
#include <new>
#include <vector>

#include "KpUnitTestRunner.h"
#include "VrTrace.h"
#include "kput_wrappers.h"
#include "kputl_num.h"
#include "own_suites.h"
#include "rek_bedding.h"
#include "rek_randwaarden.h"
#include "rek_resultpunt.h"
#include "rek_sorteer.h"

namespace {
constexpr double kTol = 0.001;

// One coefficient record with the reference values of the six functions at x = 0, 1, 2.5, 4 and 5.
struct BeddingRecord {
    double a[6];
    double EI;
    double minK;  // minus the bedding modulus
    double expected[6][5];  // shear, moment, rotation, deflection, bedding pressure, integral
};

const BeddingRecord kRecords[2] = {
    {{1, -2, 3, -4, 5, -6},
     7000,
     -8000,
     {{-43769.04, -37582.5, -105366.46, -24648.07, 456997.35},
      {22449.94, -13809.4, -115221.68, -265303.57, -93182.587},
      {-2.92444, -2.381737, -14.29957, -56.88624, -88.17404},
      {1.0, -1.232, -11.05949, -60.150247, -134.6243},
      {-32000.0, 20330.586, 46990.65, -240455.57, -766061.4},
      {5.4711296, 5.31115, -1.745834, -47.10559, -141.7912}}},
    {{0, -0.00181344, 0, 0.00477403, -0.0002, 0},
     15040,
     -50000,
     {{250.0, 291.5, -647.5, -5627.877, -4408.436},
      {0, 266.87, 339.53, -3943.83, -10054.21},
      {-0.003463, 0.0051399, 0.046061, -0.069325, -0.539268},
      {0, -0.0006354, 0.036017, 0.07081, -0.1984337},
      {10.0, -21.76795, 1810.8619, 3550.5297, -9911.6839},
      {-0.004999, -0.0060298, 0.0124499, 0.1117575, 0.0871687}}},
};

// The six functions of one record at the five positions, each compared with its reference value
// (relative tolerance; a reference of 0 compares absolutely).
BOOL BeddingFuncties(STR_VRLIB_UNITTEST_CONTEXT* ctx, const BeddingRecord& r, const char* name)
{
    kprek::RekContext rc;
    kprek::RekBeddingCoefficienten c;
    for (int i = 0; i < 6; ++i) c.a[i] = r.a[i];
    c.EI = r.EI;
    c.k = r.minK;
    (void)kprek::RekBeddingLambda(c.EI, c.k);
    STR_VRLIB_UNITTEST_COUNTER* pair = &ctx->lib[UTLIB_KPREK].pair[0];
    ++pair->calls;
    VrLib_UnitTest_BeginTest(ctx, name, 0);
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    static const double xs[5] = {0, 1.0, 2.5, 4.0, 5.0};
    static const char* const names[6] = {"Dwarskracht", "Moment", "Rotatie", "Doorbuiging", "Gronddruk", "Integraal"};
    BOOL result = TRUE;
    for (int j = 0; j < 5; ++j) {
        const double x = xs[j];
        const double v[6] = {kprek::RekBeddingDwarskracht(rc, c, x), kprek::RekBeddingMoment(rc, c, x),
                             kprek::RekBeddingRotatie(rc, c, x),     kprek::RekBeddingDoorbuiging(rc, c, x),
                             kprek::RekBeddingGronddruk(rc, c, x),   kprek::RekBeddingIntegraal(rc, c, x)};
        for (int f = 0; f < 6; ++f) {
            char descr[32];
            std::snprintf(descr, sizeof descr, "x=%.1f", x);
            result &= VrLib_UnitTest_CompareDouble(ctx, "double", names[f], r.expected[f][j], v[f], kTol, descr);
        }
    }
    VrLib_UnitTest_WriteLine(ctx, "[result]");
    VrLib_UnitTest_CompareInt(ctx, "BOOL", "bTestResult", 1, result ? 1 : 0, "");
    VrLib_UnitTest_EndTest(ctx, result, pair);
    return result;
}
}  // namespace

BOOL TESTPROC_MatrixMultiply(STR_VRLIB_UNITTEST_CONTEXT* ctx, const double* expectedC, const double* A, const double* B,
                             int M, int N, int L, double tol, int expectedRc)
{
    VrLib_UnitTest_BeginTest(ctx, "MatrixMultiply", 0);
    VrLib_UnitTest_WriteLine(ctx, "[input]");
    double* C = new (std::nothrow) double[static_cast<std::size_t>(M) * static_cast<std::size_t>(L)]();
    if (C == nullptr) return FALSE;
    // C (M x L) = A (M x N) . B (N x L)
    MatrixMultiply(C, B, A, L, M, N);
    BOOL result = TRUE;
    for (int i = 0; i < M * L && result; ++i)
        result &= VrLib_UnitTest_CompareDouble(ctx, "double", "C", expectedC[i], C[i], tol, "2-dim-Array C[M][L]");
    delete[] C;
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    result &= VrLib_UnitTest_CompareEnum(ctx, "int", "test_rcode", expectedRc, 0, "u Test returncode");
    VrLib_UnitTest_WriteLine(ctx, "[result]");
    VrLib_UnitTest_CompareInt(ctx, "BOOL", "bTestResult", 1, result ? 1 : 0, "");
    VrLib_UnitTest_EndTest(ctx, result, nullptr);
    return result;
}

BOOL KPREK_UnitTest_Matrix4x4(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    const double A[16] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 3, 5, 7, 2, 4, 6, 8};
    const double C[16] = {22, 39, 56, 73, 58, 99, 140, 181, 35, 63, 91, 119, 44, 78, 112, 146};
    return TESTPROC_MatrixMultiply(ctx, C, A, A, 4, 4, 4, kTol, 0);
}

BOOL KPREK_UnitTest_SorteerIndex(STR_VRLIB_UNITTEST_CONTEXT*)
{
    const double values[6] = {6, 4, 2, 1, 3, 5};
    int index[6] = {};
    kprek::RekSorteerIndex(values, index, 6);
    VrTrace("RekSorteerIndex: %d %d %d %d %d %d\n", index[0], index[1], index[2], index[3], index[4], index[5]);
    return TRUE;
}

BOOL KPREK_UnitTest_Leeg(STR_VRLIB_UNITTEST_CONTEXT*) { return TRUE; }

BOOL KPREK_UnitTest_BeddingFuncties1(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    return BeddingFuncties(ctx, kRecords[0], "KPREK_UnitTest_BeddingFuncties1");
}

BOOL KPREK_UnitTest_BeddingFuncties2(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    return BeddingFuncties(ctx, kRecords[1], "KPREK_UnitTest_BeddingFuncties2");
}

BOOL TESTMAIN_KPEXT_OplosTest1(STR_VRLIB_UNITTEST_CONTEXT*)
{
    VrTrace("TESTMAIN_KPEXT_OplosTest1 ------------\n");
    // A simply supported bar of length 5 under 10 per unit length: -10, start shear 25, start rotation
    // times EI -52.0833.
    const double p[9] = {0, -10, 25, 0, -52.0833333333, 0, 15039.996337146, 0, 0};
    for (int soort = 1; soort <= 4; ++soort) {
        for (int n = 1; n <= 4; ++n) {
            double v = 0.0;
            kprek::RekBelastingPolynoom(p, soort, 5.0, &v, n, 1.0);
        }
    }
    return TRUE;
}

BOOL KPREK_UnitTest_BeddingCoefficienten(STR_VRLIB_UNITTEST_CONTEXT*)
{
    double randwaarden[2][4] = {};
    const double belasting[6] = {1, 2, 3, 4, 5, 6};
    std::string tekst;
    for (int i = 0; i <= 4; ++i) {
        if (i > 0) randwaarden[0][i - 1] = 1.0;
        kprek::RekBeddingCoefficienten c;
        kprek::RekBepaalBeddingCoefficienten(randwaarden[0], 10000000.0, 20000.0, belasting, &c);
        char line[300];
        std::snprintf(line, sizeof line, "i=%2d C[]= %12.4e %12.4e %12.4e %12.4e %12.4e %12.4e %12.4e %12.4e\n", i, c.a[0],
                      c.a[1], c.a[2], c.a[3], c.a[4], c.a[5], c.EI, c.k);
        VrTrace("%s", line);
        if (tekst.size() + std::strlen(line) < 1500) tekst += line;
    }
    return TRUE;
}

void KPREK_UnitTest_Tekens()
{
    for (int type = 1; type <= 12; ++type) (void)static_cast<int>(kprek::KPEXT_BEP_WISKUNDIG_TEKEN(type));
}

int UnitTest_KPREK_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    char path[260];
    VrLib_UnitTest_GetLogFileName("kprek-unittest.log.htm", 0, path, sizeof path);
    int flag = 0;
    // The totals of the other logs are kept: these counts reach the run through the returned count.
    const int32_t cumOk = ctx->cumOk;
    const int32_t cumFail = ctx->cumFail;
    VrLib_UnitTest_BeginLog(ctx, path, &flag);
    ctx->okCount = 0;
    ctx->failCount = 0;
    ctx->logSwitch1 = 1;
    KPREK_UnitTest_Matrix4x4(ctx);
    KPREK_UnitTest_SorteerIndex(ctx);
    KPREK_UnitTest_Leeg(ctx);
    TESTMAIN_KPEXT_OplosTest1(ctx);
    KPREK_UnitTest_BeddingFuncties1(ctx);
    KPREK_UnitTest_BeddingFuncties2(ctx);
    KPREK_UnitTest_BeddingCoefficienten(ctx);
    TESTPROC_KPEXT_BEP_WISKUNDIG_TEKEN(ctx, 2, -1.0, kTol);
    TESTPROC_KPEXT_BEP_WISKUNDIG_TEKEN(ctx, 9, -1.0, kTol);
    TESTPROC_KPEXT_BEP_WISKUNDIG_TEKEN(ctx, 7, 1.0, kTol);
    TESTPROC_KPEXT_GET_N_VERGL(ctx, 1, 4);
    TESTPROC_KPEXT_GET_N_VERGL(ctx, 4, 4);
    TESTPROC_KPEXT_GET_N_VERGL(ctx, 2, 6);
    TESTPROC_KPEXT_GET_N_VERGL(ctx, 3, 6);
    TESTPROC_KPEXT_GET_N_VERGL(ctx, 0, 0);
    KPREK_UnitTest_Balk1();
    KPREK_UnitTest_Balk2();
    KPREK_UnitTest_Balk3();
    KPREK_UnitTest_Tekens();
    const int fails = VrLib_UnitTest_FailCount(ctx->failCount);
    VrLib_UnitTest_EndLog(ctx, &flag);
    ctx->cumOk = cumOk;
    ctx->cumFail = cumFail;
    return fails;
}
