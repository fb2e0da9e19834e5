// The composite (steel-concrete) norm record that the composite sections follow, its selection and release,
// and the warning reporter of the composite code.
#pragma once

#include <cstdint>

#include "kpbet_norm.h"
#include "kpprf_materialen.h"
#include "kpstl_norm.h"

// The composite norm record: the owner, the norm code (0 none, 1 former Dutch standards, 2 Dutch annex,
// 3 Belgian annex, 4 recommended values), the profile search filter of the program, the unit-test flag and
// the concrete and steel norm records it goes with.
struct KpstbNormRecord {
    void* eigenaar = nullptr;
    int16_t norm = 0;
    KPPRF_ZoekFilter filter;
    int32_t isUnitTesting = 0;
    KpbetNormRecord* beton = nullptr;
    KpstlNormRecord* staal = nullptr;
};

// The process-wide composite norm record.
KpstbNormRecord* KPSTB_GetNormRecord();
// The composite norm code of the process-wide record, and its unit-test flag.
int KPLIB_GetNormStaalBeton();
int KPLIB_GetNormStaalBeton_isUnitTesting();

// Selects the composite norm set. The set is kept when the requested code equals the current composite code
// or when both are above 1: the code is then only stored in the three records and the record pointers in the
// composite record. Otherwise a current set is released first (the unit-test flag is kept), and owner, record
// pointers, the current profile search filter and the code are stored. Always true.
bool Init_StaalBeton_Dlls(void* eigenaar, int norm, KpstbNormRecord* record, KpbetNormRecord* beton,
                          KpstlNormRecord* staal);
// Releases the composite set: the record is cleared.
void Desel_StaalBeton_Dlls(KpstbNormRecord* record);

// Warning reporter: condition text, source file, source line, description ("Unknown Eurocode NA",
// "Unknown section type"). Installs a reporter; nullptr restores the default (a line on standard error).
using KpstbWarningFn = void (*)(const char* condition, const char* file, int line, const char* description);
KpstbWarningFn KPSTB_SetWarningHandler(KpstbWarningFn fn);
void KPSTB_Warning(const char* file, int line, const char* description);
