// The concrete norm record that every concrete-library function reads, the norm switch and the
// warning reporter of the concrete library.
#pragma once

#include <cstdint>

namespace kpbet {
// Norm codes of the concrete norm (16-bit in the record).
enum NORM_TYPE : int {
  NORM_GEEN = 0,    // no norm
  NORM_NEN = 1,     // the older Dutch standard (NEN 6720)
  NORM_EC_NL = 2,   // Eurocode with the Dutch national annex
  NORM_EC_B = 3,    // Eurocode with the Belgian national annex
  NORM_EC_CEN = 4,  // Eurocode with the recommended values
};
}  // namespace kpbet

// The concrete norm record. One process-wide record; the library follows whatever norm it holds
// at the moment of each call and never caches it.
struct KpbetNormRecord {
  int16_t norm = kpbet::NORM_EC_NL;
  int32_t isUnitTesting = 0;
};

// The process-wide concrete norm record.
KpbetNormRecord* KPBET_GetNormRecord();
// The current concrete norm (the record's 16-bit code).
int KPBET_GetNorm();
// Sets the norm of the process-wide record.
void KPBET_SetNorm(int norm);
// The common library's query of the concrete norm; answers from the same record.
int KPLIB_GetNormBeton();

// Makes the library follow a norm: stores the code in the record (the window is not used).
void Init_Beton_Dlls(void* window, int norm, KpbetNormRecord* record);
// Releases the library from a record (nothing is held: kept for the callers' pairing).
void Desel_Beton_Dlls(KpbetNormRecord* record);

// Warning reporter: condition text, source file, source line, description.
using KpbetWarningFn = void (*)(const char* condition, const char* file, int line, const char* description);
// Installs a reporter; nullptr restores the default (a line on standard error). Returns the previous one.
KpbetWarningFn KPBET_SetWarningHandler(KpbetWarningFn fn);
// Reports "Unknown Eurocode NA" for a norm code that a function could not serve.
void KPBET_WarnUnknownNorm(const char* file, int line);
// True for the Eurocode codes 2, 3 and 4.
bool KPBET_IsEurocodeNorm(int norm);

// Release number of the library.
float Rel_Info_KPBET();
// Sign-on (bInit non-zero) and sign-off of an application; nothing is held. Returns 1.
int Init_of_Exit_KPBET(const char* szApp, int bInit);
