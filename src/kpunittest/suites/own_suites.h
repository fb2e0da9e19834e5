// The suites of the program's own libraries (formula, IO, utility, framework, shared, calculation and
// common library): their entries for the runner and the procedures the entries run.
#pragma once

#include <string>
#include <vector>

#include "VrLibUnitTest.h"

// Formula library.
int UnitTest_KDFRM_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx);
void UnitTest_KDFRM_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL KDFRM_UnitTest_Formules(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL KDFRM_UnitTest_FormuleEx(const char* formule, double expected, int expectedStatus);

// IO library.
int UnitTest_KPIO_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx);
void UnitTest_KPIO_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL MANUAL_TESTPROC_KPIO_SplitPath(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL MANUAL_TESTPROC_KPIO_SplitCommandLine(STR_VRLIB_UNITTEST_CONTEXT* ctx);

// Utility library.
int UnitTest_KPUTL_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx);
void UnitTest_KPUTL_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL TESTPROC_KPUTL_BepaalStdAfwEnVarCoeff(STR_VRLIB_UNITTEST_CONTEXT* ctx, const double* values, int count, int kind,
                                           double som, double gem, double var, double std, double vac, double tol);
BOOL MANUAL_TESTPROC_KPUTL_LiggenLijnenInelkaarsVerlengde(STR_VRLIB_UNITTEST_CONTEXT* ctx);
void MANUAL_TESTPROC_KPUTL_StdAfwEnIntPol(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL MANUAL_TESTPROC_KPUTL_Matrix(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL MANUAL_TESTPROC_KPUTL_KleinsteKwadraten(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL MANUAL_TESTPROC_KPUTL_FloatPrecision(STR_VRLIB_UNITTEST_CONTEXT* ctx);

// Common library.
int UnitTest_KPLIB_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx);
void UnitTest_KPLIB_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL KPLIB_UnitTest_Settings(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL KPLIB_UnitTest_WindowsVersie(STR_VRLIB_UNITTEST_CONTEXT* ctx);
void KPLIB_UnitTest_SchermInfo();

// Calculation library (its tests write their own log; their counts stay outside the cumulative totals).
int UnitTest_KPREK_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL TESTPROC_MatrixMultiply(STR_VRLIB_UNITTEST_CONTEXT* ctx, const double* expectedC, const double* A, const double* B,
                             int M, int N, int L, double tol, int expectedRc);
BOOL KPREK_UnitTest_Matrix4x4(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL KPREK_UnitTest_SorteerIndex(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL KPREK_UnitTest_Leeg(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL KPREK_UnitTest_BeddingFuncties1(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL KPREK_UnitTest_BeddingFuncties2(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL TESTMAIN_KPEXT_OplosTest1(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL KPREK_UnitTest_BeddingCoefficienten(STR_VRLIB_UNITTEST_CONTEXT* ctx);
void KPREK_UnitTest_Tekens();
// The three beam-model runs (traced smoke runs); the kernel's status of the run.
int KPREK_UnitTest_Balk1();
int KPREK_UnitTest_Balk2();
int KPREK_UnitTest_Balk3();

// Shared library.
int UnitTest_KPZEBLIB_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx);
void UnitTest_KPZEBLIB_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL KPZEBLIB_UnitTest_Egaliseer(float* values, int count, const char* expected);
BOOL MANUAL_TESTPROC_KPZEBLIB_SelStrUnpack(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL MANUAL_TESTPROC_KPZEBLIB_SelStrPack(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL MANUAL_TESTPROC_KPZEBLIB_SelStrEgalisatie(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL KPZEBLIB_UnitTest_Tabellen(STR_VRLIB_UNITTEST_CONTEXT* ctx);
void KPZEBLIB_UnitTest_Projectie();
void KPZEBLIB_UnitTest_InvoerReeks();
void KPZEBLIB_UnitTest_NDMVCode();
void MANUAL_TESTPROC_KPZEBLIB_PostProcessNormTeksten(STR_VRLIB_UNITTEST_CONTEXT* ctx, int16_t norm);

// Framework library.
int UnitTest_VRMFC_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx);
void UnitTest_VRMFC_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL MANUAL_TESTPROC_VRMFC_VR_Serialize(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL MANUAL_TESTPROC_VRMFC_VR_CStringEx(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL MANUAL_TESTPROC_VRMFC_VR_CStringExCG(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL MANUAL_TESTPROC_VRMFC_BitArray1(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL MANUAL_TESTPROC_VRMFC_BitArray2(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL MANUAL_TESTPROC_VRMFC_UnpackSelectionString1(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL MANUAL_TESTPROC_VRMFC_StlSortStrings(STR_VRLIB_UNITTEST_CONTEXT* ctx);
BOOL MANUAL_TESTPROC_VRMFC_StlVector(STR_VRLIB_UNITTEST_CONTEXT* ctx);
void TraceIntVector(std::vector<int> v);

namespace kpunittest {
// Opens a suite's log (no norm number) in the unit-test folder with the suite's flag word and sets the
// first log switch, and the second when both is set.
void BeginSuiteLog(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* logName, int* flagWord, bool both);
// The screens the user-interface toolkit knows, one text each (size, position, dots per inch); the
// application installs it, a run without a display has none.
using ScreenListFn = std::vector<std::string> (*)();
void SetScreenListProvider(ScreenListFn fn);
// Registers the entries above with the runner (called by RegisterBuiltinSuites).
void RegisterOwnLibrarySuites();
}  // namespace kpunittest
