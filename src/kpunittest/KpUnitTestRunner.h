// The unit-test runner: runs one suite entry per library, sums the failures, records the run and
// writes the result pages (log, summary with coverage, detail per library).
#pragma once

#include <string>
#include <vector>

#include "KpLibCheck.h"
#include "VrLibUnitTest.h"

// The entry of a library's suite: runs it and returns its number of failed checks.
using KpUnitTestEntry = int (*)(STR_VRLIB_UNITTEST_CONTEXT* ctx);

namespace kpunittest {
// Registers the entry of a library under its key ("KPGEW", "KPBET_UI", ... the status texts of the
// runner's table). An entry registered again replaces the earlier one.
void RegisterSuite(const char* key, KpUnitTestEntry entry);
// Registers the entries built into this program (called by the runner and the headless command).
void RegisterBuiltinSuites();
// The runner's table: the status texts in running order, and the entry of each (null: none).
struct SuiteRow {
    const char* key;
    KpUnitTestEntry entry;
};
std::vector<SuiteRow> SuiteTable();
// Runs one entry by key; -1 when there is none. The suite's failures are returned.
int RunSuite(const char* key, STR_VRLIB_UNITTEST_CONTEXT* ctx);
// Writes the not-built tally (one "<library> <function>" line each) beside the pages; returns the
// number of names.
int WriteNotBuiltList(const char* folder);
// The tests folder: the test path of the command line, setting "Tests" of the self-test settings
// file, or KPLMT_TESTS_DIR.
std::string TestsDir();
}  // namespace kpunittest

// The catalogue name of a slot, or null for a library without catalogue.
const char* KPAPP_Unit_Test_GetFunctionName(int lib, int slot);
int KPAPP_RunUnitTests(void* window);
int KPAPP_Unit_Test_Main(const char* app, void* window, int autoFlag, void* txtModule, structVrCheckDllEnLib* holder);
int KPAPP_IsUnitTestDue(const char* app);
void KPAPP_SetUnitTestLastRun(const char* app, int failCount);
void KPAPP_Unit_Test_WriteLog(void* window, STR_VRLIB_UNITTEST_CONTEXT* ctx, structVrCheckDllEnLib* holder, const char* app, int quiet);
void KPAPP_Unit_Test_WriteResults(void* window, const char* app, char* folder, int size, STR_VRLIB_UNITTEST_CONTEXT* ctx,
                                  structVrCheckDllEnLib* holder, int failures, int quiet);
void KPAPP_Unit_Test_WriteGeneratedOverview(VR_HANDLE file, STR_VRLIB_UNITTEST_CONTEXT* ctx, structVrCheckDllEnLib* holder);
void KPAPP_Unit_Test_WritePercentages(VR_HANDLE file, STR_VRLIB_UNITTEST_CONTEXT* ctx, structVrCheckDllEnLib* holder);
void KPAPP_Unit_Test_WriteLibraryDetail(VR_HANDLE file, STR_VRLIB_UNITTEST_CONTEXT* ctx, int lib, const char* name, int n, int32_t* counts);
const char* KPAPP_Unit_Test_FormatCounts(int mode, int without, int a, int b);
int KPAPP_Unit_Test_GetNumWithTest(structVrCheckDllEnLib* holder, int index);
int KPAPP_Unit_Test_GetNumWithoutTest(structVrCheckDllEnLib* holder, int index);
int KPAPP_Unit_Test_SumWithTest(structVrCheckDllEnLib* holder);
int KPAPP_Unit_Test_SumWithoutTest(structVrCheckDllEnLib* holder);
// The hours between a stored run time ("%4.4d-%2.2d-%2.2d/%2.2d:%2.2d.%2.2d") and now, as the
// schedule counts them (a year 8760, a month 744, a day 24 hours).
int KPAPP_Unit_Test_HoursSince(const char* stored, int year, int month, int day, int hour);
