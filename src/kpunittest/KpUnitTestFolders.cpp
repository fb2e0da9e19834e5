// The folder of the unit-test logs and pages.
#include "KpUnitTestFolders.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "VrAppFiles.h"
#include "VrTestSwitches.h"
#include "kpio_file.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace {
std::string g_fixed;

std::string ResultsDir() { return VRTEST_GetResultsDir(KPLIB_GetVexoTestPars()); }
}  // namespace

void KPAPP_SetUnitTestDir(const char* folder) { g_fixed = folder != nullptr ? folder : ""; }

void KPAPP_GetUnitTestDir(char* buffer, int size)
{
    if (buffer == nullptr || size <= 0) return;
    std::string dir = g_fixed;
    if (dir.empty() && KPLIB_GetVexoTestAuto() && KPLIB_GetVexoTestPars() != nullptr &&
        KPLIB_GetVexoTestPars()->overwrite != -1) {
        dir = ResultsDir();
    }
    if (dir.empty()) {
        dir = VR_GetWerkDir();
        VR_AddBackslash(dir);
        dir += "unit_testing/";
    }
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
    if (!VR_CreateDirectories(dir.c_str()) && !KPLIB_GetVexoTestAuto()) {
        char text[400];
        std::snprintf(text, sizeof text, "Probleem met maken van directory %s.", dir.c_str());
        VrMessageBoxRegular(nullptr, text, "KPAPP_Unit_Test_Main - Fout", MB_OK | MB_ICONWARNING);
    }
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", dir.c_str());
}
