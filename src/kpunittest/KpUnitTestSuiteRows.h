// The data-driven cases of the library suites: the suite tables compiled into the program (one row
// per wrapper call, per test procedure, in the order the suite runs them), the procedures written by
// hand that rows may call, and the table of deliberate deviations.
#pragma once

#include <string>
#include <vector>

#include "VrLibUnitTest.h"

namespace kpunittest {

// One row of a suite table (generated from data/<library>_suites.tsv).
struct SuiteRowData {
    const char* library;    // "KPBEL", "KPBET", "KPSTL", "KPPRF"
    const char* procedure;  // the test procedure that runs the row
    unsigned norms;         // bit n: the row runs under norm code n
    const char* condition;  // "-" or a registered condition
    const char* function;   // the tested function, or "@<procedure>"
    const char* key;        // the case key of the vector table
    const char* values;     // the wrapper's values by log name
};
const SuiteRowData* GeneratedSuiteRows(int* count);
// The text of the deviation table, compiled in.
const char* GeneratedDeviationText();

// A procedure written by hand (more than one wrapper call per case, or values found at run time).
using SuiteProcedure = BOOL (*)(STR_VRLIB_UNITTEST_CONTEXT* ctx);
void RegisterProcedure(const char* name, SuiteProcedure procedure);
// A case written by hand that rows of a table call like a wrapper, with the row's named values.
class CallArgs;
using SuiteCase = BOOL (*)(STR_VRLIB_UNITTEST_CONTEXT* ctx, const CallArgs& values);
void RegisterCaseProcedure(const char* name, SuiteCase procedure);
// A condition rows can run under (for example: the profile store holds slim-floor sections).
using SuiteCondition = bool (*)();
void RegisterCondition(const char* name, SuiteCondition condition);

// Runs the rows of one procedure of a library's table whose norms hold the code and whose condition
// holds, in order; "@" rows run the named procedure (a hand-written one first, else the table's).
// TRUE when every call passed. An unknown procedure runs nothing and returns FALSE.
BOOL RunProcedure(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* library, const char* procedure, int norm);
// The number of rows of a library's procedure (all norms).
int ProcedureRowCount(const char* library, const char* procedure);

// A row of the deviation table (data/deviations.tsv): a case the library answers differently on
// purpose. norm "*" holds for every code; a key of "name=value" tokens matches every case whose
// values hold them all (numbers compared as numbers), the key "*" every case of the function, any other
// key the case key exactly.
struct Deviation {
    std::string library, function, norm, key, reason;
};
const std::vector<Deviation>& Deviations();
// Replaces the compiled table by another text (empty: back to the compiled one).
void SetDeviationTable(const std::string& text);
// Parses the text of a deviation table (tab separated; '#' lines are comments).
std::vector<Deviation> ParseDeviations(const std::string& text);
// The listed deviation of a case, or null.
const Deviation* FindDeviation(const char* library, const char* function, int norm, const char* key, const char* values);

// What the suites met of the table since the last clear: listed cases that failed (their FAIL lines
// stay in the log, they are not counted), and listed cases that passed (stale rows).
struct DeviationHit {
    const Deviation* deviation;
    int norm;
    std::string key;
};
const std::vector<DeviationHit>& ListedFailures();
const std::vector<DeviationHit>& StaleDeviations();
void ClearDeviationHits();
// A check inside a hand-written case that the deviation table may name on its own (library, function, norm,
// case key and values as for a row): a failing listed check is recorded as a listed deviation, a passing
// listed one as stale. True when the check passed or its failure is listed.
bool CheckWithDeviations(const char* library, const char* function, int norm, const char* key, const char* values,
                         bool ok);

}  // namespace kpunittest
