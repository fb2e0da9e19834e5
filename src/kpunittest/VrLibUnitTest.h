// The unit-test context record and the log engine of the built-in self-test.
//
// Every suite, checked-call wrapper and the runner share one process-wide context record: the open
// log, the counts of the log and of the whole run, and one block of call and failure counters per
// library. The engine writes plain-text logs wrapped in a minimal HTML page, line by line with CR LF.
#pragma once

#include <cstdint>
#include <string>

#include "kpio_file.h"

// A 32-bit boolean as the tested libraries declare it; a one-byte boolean is uint8_t.
using BOOL = int32_t;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

inline constexpr int VRLIB_UNITTEST_LIBRARIES = 29;
inline constexpr int VRLIB_UNITTEST_SLOTS = 700;

// One counter pair per tested function.
struct STR_VRLIB_UNITTEST_COUNTER {
    int32_t calls;
    int32_t fails;
};

// The counters of one library: three reserved ints, then the pairs by catalogue slot.
struct STR_VRLIB_UNITTEST_LIBBLOCK {
    int32_t reserved[3];
    STR_VRLIB_UNITTEST_COUNTER pair[VRLIB_UNITTEST_SLOTS];
};

struct STR_VRLIB_UNITTEST_CONTEXT {
    char logPath[260];          // the current log file
    VR_HANDLE handle;           // 0 no log, VR_INVALID_HANDLE creating it failed, else open
    int32_t logSwitch1;         // set by the suites, read by nothing
    int32_t logSwitch2;
    char testName[80];          // name of the function under test of the last test
    int32_t runningIndex;       // consecutive tests of that name, 1 for the first
    int32_t okCount;            // of the open log
    int32_t failCount;
    int32_t cumOk;              // of the logs closed since the runner cleared them
    int32_t cumFail;
    STR_VRLIB_UNITTEST_LIBBLOCK lib[VRLIB_UNITTEST_LIBRARIES];
};

// The one context of the process (zero at load).
STR_VRLIB_UNITTEST_CONTEXT* VrLib_UnitTest_GetContext();

// Library indexes of the registry (also the context's blocks and the function catalogue).
enum VRLIB_UNITTEST_LIB : int {
    UTLIB_KPPRF = 0, UTLIB_KPUTL = 1, UTLIB_KPZEBLIB = 2, UTLIB_KPIO = 3, UTLIB_KPREK = 4,
    UTLIB_KPINV = 5, UTLIB_DAZAR = 6, UTLIB_KPGEN = 7, UTLIB_KPGENLIB = 8, UTLIB_VORAR = 9,
    UTLIB_KDFRM = 10, UTLIB_VRMFC = 11, UTLIB_KPLIB = 12, UTLIB_KPPYRDLL = 13, UTLIB_KPBEL = 14,
    UTLIB_KPGEW = 15, UTLIB_KPBET = 16, UTLIB_KPBET_UI = 17, UTLIB_KPHRVDLL = 18,
    UTLIB_KPCONTOUR = 19, UTLIB_KPKPV = 20, UTLIB_KPSTL = 21, UTLIB_ZEVUZODO = 22, UTLIB_KPSTB = 23,
    UTLIB_KPHOUT = 24, UTLIB_KPHT = 25, UTLIB_KPMET = 26, UTLIB_KPGEO = 27, UTLIB_KPGEO_UI = 28,
};

// The unit-test folder followed by the file name: fmt formatted with the norm when it is not 0,
// fmt unchanged otherwise.
void VrLib_UnitTest_GetLogFileName(const char* fmt, int16_t norm, char* buffer, int size);
void VrLib_UnitTest_BeginLog(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* logPath, int* flagWord);
STR_VRLIB_UNITTEST_CONTEXT* VrLib_UnitTest_EndLog(STR_VRLIB_UNITTEST_CONTEXT* ctx, int* flagWord);
BOOL VrLib_UnitTest_BeginTest(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* name, int16_t norm);
void VrLib_UnitTest_EndTest(STR_VRLIB_UNITTEST_CONTEXT* ctx, BOOL passed, STR_VRLIB_UNITTEST_COUNTER* pair);
BOOL VrLib_UnitTest_WriteLine(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* text);

void VrLib_UnitTest_PrintInt(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int value, const char* descr);
void VrLib_UnitTest_PrintBool(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int value, const char* descr);
void VrLib_UnitTest_PrintEnum(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int value, const char* descr);
void VrLib_UnitTest_PrintShort(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int16_t value, const char* descr);
void VrLib_UnitTest_PrintDouble(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, double value, const char* descr);
void VrLib_UnitTest_PrintFloat(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, float value, const char* descr);
void VrLib_UnitTest_PrintString(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, const char* value, const char* descr);
void VrLib_UnitTest_PrintDoubleArray(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, const double* values, int count, const char* descr);

BOOL VrLib_UnitTest_CompareInt(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int expected, int actual, const char* descr);
BOOL VrLib_UnitTest_CompareBool(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int expected, int actual, const char* descr);
BOOL VrLib_UnitTest_CompareEnum(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int expected, int actual, const char* descr);
BOOL VrLib_UnitTest_CompareShort(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int16_t expected, int16_t actual, const char* descr);
BOOL VrLib_UnitTest_CompareDouble(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, double expected, double actual, double tol, const char* descr);
BOOL VrLib_UnitTest_CompareFloat(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, float expected, float actual, double tol, const char* descr);
BOOL VrLib_UnitTest_CompareString(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, const char* expected, const char* actual, const char* descr);
void VrLib_UnitTest_PrintCompareResult(STR_VRLIB_UNITTEST_CONTEXT* ctx, BOOL equal, const char* type, const char* name, const char* expected, const char* actual);

// Path-aware compare; actual is changed in place (the machine's folder put back into its macro).
BOOL VrLib_UnitTest_StrCmp(const std::string& expected, std::string& actual, BOOL exact);
int VrLib_UnitTest_strcmp(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* expected, const char* actual);
int VrLib_UnitTest_stricmp(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* expected, const char* actual);

inline int VrLib_UnitTest_FailCount(int value) { return value > 0 ? value : 0; }
inline int VrLib_UnitTest_OkCount(int value) { return value; }

void VrLib_UnitTest_WriteHtmlHeader(VR_HANDLE handle);
void VrLib_UnitTest_WriteHtmlFooter(VR_HANDLE handle);

// Writes bytes to a page file and counts them (the runner's pages share the engine's writer).
void VrLib_UnitTest_WriteRaw(VR_HANDLE handle, const std::string& text);
// Writes lines held back for the open log (the engine writes a test block at a time).
void VrLib_UnitTest_Flush(STR_VRLIB_UNITTEST_CONTEXT* ctx);

namespace kpunittest {
// The log name shown in banners: the text after the last separator of either kind in the
// automatic self-test, the full path otherwise.
std::string LogDisplayName(const char* path);
// "%18d" and "%18.6f" value texts.
std::string IntText(int value);
std::string DoubleText(double value);
// One line "%30s %30s %18s %s".
std::string Line(const char* type, const char* name, const char* value, const char* fourth);
// Called once when a log cannot be created (the headless command reports it on stderr).
using LogErrorFn = void (*)(const char* path);
void SetLogErrorHandler(LogErrorFn fn);
}  // namespace kpunittest
