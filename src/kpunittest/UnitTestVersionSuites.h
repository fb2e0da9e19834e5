// The version-only suites and their entries.
#pragma once

#include "VrLibUnitTest.h"

void UnitTest_KPGEW_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx);
void UnitTest_KPHRVDLL_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx);
void UnitTest_Steel_UI_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx);
void UnitTest_KPBET_UI_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx);
int UnitTest_KPGEW_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx);
int UnitTest_KPHRVDLL_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx);
int UnitTest_Steel_UI_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx);
int UnitTest_KPBET_UI_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx);
