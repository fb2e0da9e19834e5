// What the profile suite's tests share: the folder of the profile store, its symbolic form, and the
// function and double-profile tests the suite runs after the profile-type test.
#pragma once

#include <string>

#include "VrLibUnitTest.h"

BOOL UnitTest_KPPRF_ProfielFuncties(STR_VRLIB_UNITTEST_CONTEXT* ctx);
// Composed double profiles: TRUE when all checks held; writes no log line and counts nothing.
BOOL UnitTest_KPPRF_SamenGesteldProf();

namespace kpunittest {
// The folder that holds the profile store: the configured one, else the store installed beside the
// program.
std::string ProfileStoreFolder();
// A folder with the application-data and program-files folders written as their macros.
std::string SymbolicFolder(const std::string& folder);
void RegisterProfileFunctionTest();
}  // namespace kpunittest
