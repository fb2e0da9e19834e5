// The folder of the unit-test logs and pages.
#pragma once

// The unit-test folder with a trailing separator, created when missing: the folder set with
// KPAPP_SetUnitTestDir; else, in the automatic self-test with an overwrite mode other than -1, the
// self-test's results folder; else the work folder followed by "unit_testing/". Case is kept.
void KPAPP_GetUnitTestDir(char* buffer, int size);
// Fixes the unit-test folder (the headless command's --out); null or "" goes back to the rules.
void KPAPP_SetUnitTestDir(const char* folder);
