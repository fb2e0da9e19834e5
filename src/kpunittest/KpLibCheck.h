// The library registry and the developers' version check of all libraries against a check file.
#pragma once

#include <cstdint>

struct STR_VRLIB_UNITTEST_TESTDATA {
    int32_t reserved[4];
};

struct structVrCheckDllEnLib_SingleEntry {
    int32_t reserved;
    float version;         // release number, filled by the version check
    int32_t group;         // 0..7
    char name[12];         // 9 characters padded with blanks
    int32_t index;         // 0..28: also the block of the unit-test context and the catalogue
    int32_t withWrapper;   // functions with a generated wrapper (n)
    int32_t withoutWrapper;
    int32_t covered;       // of the n functions, called in the last report
    int32_t notCovered;
    int32_t* calls;        // [n + 1], per catalogue slot
    STR_VRLIB_UNITTEST_TESTDATA* testData;  // [n + 1], allocated zeroed
};

struct structVrCheckDllEnLib {
    float programVersion;  // major + minor / 100
    float checkFileVersion;
    int32_t major;
    int32_t minor;
    int32_t letter;        // printed as 'a' + letter - 1
    structVrCheckDllEnLib_SingleEntry* entries;  // 29, or null
};

inline constexpr int VRCHECK_LIBRARIES = 29;

// The one registry of the process.
structVrCheckDllEnLib* KPAPP_GetRegistry();

int LibCheck_InitRegistry(structVrCheckDllEnLib* holder);
int LibCheck_SetEntry(structVrCheckDllEnLib* holder, int group, const char* name, int index, int with, int without);
void LibCheck_FreeRegistry(structVrCheckDllEnLib* holder);
// 0 up to date or newer (recorded), 1 new, 2 older than recorded; appends one line to msg.
int LibCheck_CheckVersie(void* window, char* msg, int size, int write, const char* group, const char* key, float release);
// Reads (write 0) or writes one float of the check file; a value that does not read as a finite
// number reads as the default.
void LibCheck_IniFloat(int write, const char* section, const char* key, float def, float* value, const char* iniPath);
// mode 2: every ',' becomes '.'; any other mode: every '.' becomes ','.
void LibCheck_SwapDecimalSeparator(char* text, int mode);
// Number of findings, or -1 when the check does not run.
int KPAPP_Check_DLL_en_LIB(void* window, const char* title, int major, int minor, int letter, int quiet,
                           structVrCheckDllEnLib* holder);
int KPAPP_CheckProgramLibraries(void* window);
// Signs every library on (bInit set) or off, in one fixed order. Returns 1.
int KPAPP_Init_of_Exit(const char* app, int bInit, structVrCheckDllEnLib* holder);
void KPAPP_Init_of_Exit_AtExit();

// The check file: KPLMT_CHECK_FILE, else "vr_check_dll_en_lib.ini" in the settings folder; a
// path set here wins.
const char* KPAPP_GetCheckFile();
void KPAPP_SetCheckFile(const char* path);
// Writes a check file holding the current release numbers when none exists (the headless self-test
// does, so that the registry and the coverage pages are always made). True when one exists after.
bool KPAPP_EnsureCheckFile();
// The text of the last check run.
const char* KPAPP_CheckMessage();
