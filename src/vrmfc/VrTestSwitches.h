// The self-test's command-line switches and folders: "/VRTEST" and its companions fill the
// self-test parameter record; the tests and results folders come from the command line, the
// self-test settings ("Tests", "Results") or the environment (KPLMT_TESTS_DIR, KPLMT_RESULTS_DIR).
#pragma once

#include <string>

#include "VrAppFiles.h"

// Reads the switches of the command line (argc < 0: the command line kept by the common library)
// into pars. False when the tests folder does not belong to the package (the start-up then ends).
bool VRTEST_ParseCommandLine(int argc, const char* const* argv, const char* packageFolder, int family,
                             const char* packageSubDir, VRTEST_PARAMETERS* pars);
bool VRTEST_DetectVexoTestRun(const char* commandLine, const char* packageFolder, int family, const char* packageSubDir,
                              VRTEST_PARAMETERS* pars);
// True when the tests folder lies in the package's test tree: its path holds the package mark
// ("/vr-lmt/" for this program, or KPLMT_TESTS_MARK), either separator, any case.
bool VRTEST_CheckCorrecteDirectoryBijPakket(const char* testsFolder, const char* packageFolder);
// The tests and results folders with a trailing separator, their case kept; empty when unknown.
std::string VRTEST_GetTestsDir(const VRTEST_PARAMETERS* pars, int family);
std::string VRTEST_GetResultsDir(const VRTEST_PARAMETERS* pars);
// Both folders, or both empty when either is shorter than 4 characters.
void VRTEST_GetTestAndResultDirs(const VRTEST_PARAMETERS* pars, std::string& tests, std::string& results);
// Clears the switches (the test and result paths stay) and switches the automatic mode off.
void VRTEST_ResetSwitches(VRTEST_PARAMETERS* pars);
// The command line as the common library keeps it.
const char* KPLIB_GetCommandLineAsText();
void KPLIB_SetCommandLineAsText(int argc, const char* const* argv);
