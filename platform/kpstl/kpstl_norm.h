// The steel norm record that every steel-library function reads, the warning reporter and the library entries.
#pragma once

#include <cstdint>

namespace kpstl {
// Norm codes of the steel norm (16-bit).
enum NORM_STAAL : int {
  NORM_GEEN = 0,    // no norm
  NORM_NEN = 1,     // the former Dutch standards
  NORM_EC_NL = 2,   // Eurocode with the Dutch national annex
  NORM_EC_B = 3,    // Eurocode with the Belgian national annex
  NORM_EC_CEN = 4,  // Eurocode with the recommended values
};
}  // namespace kpstl

// The steel norm record. The common library owns one process-wide record; the steel library follows
// whatever norm it holds at the moment of each call. The norm is a 16-bit field at byte offset 8 of
// the stored record; the is-unit-testing flag is the 32-bit word after it.
struct KpstlNormRecord {
  int32_t reserved0 = 0;
  int32_t reserved1 = 0;
  int16_t norm = kpstl::NORM_EC_NL;
  int16_t pad = 0;
  int32_t isUnitTesting = 0;
};

// The process-wide steel norm record.
KpstlNormRecord* KPSTL_GetNormRecord();
// The current steel norm code (the common library's query answers from the steel record).
int KPLIB_GetNormStaal();
// Nonzero while the built-in unit tests run (the record's flag).
int KPLIB_GetNormStaal_isUnitTesting();

// Makes the library follow a norm: stores the code in the record (the window is not used). Returns 1,
// 0 for a code outside 1-4 (the record is left as it was).
int Init_Staal_Dlls(void* window, int norm, KpstlNormRecord* record);
// Releases the library from a record (nothing to release: kept for the callers' pairing).
void Desel_Staal_Dlls(KpstlNormRecord* record);

// Warning reporter: condition text, source file, source line, description.
using KpstlWarningFn = void (*)(const char* condition, const char* file, int line, const char* description);
// Installs a reporter; nullptr restores the default (a line on standard error). Returns the previous one.
KpstlWarningFn KPSTL_SetWarningHandler(KpstlWarningFn fn);
// Reports "Unknown Eurocode NA" for a norm code that a function could not serve.
void KPSTL_WarnUnknownNorm(const char* file, int line);
// The current norm when it is one of the Eurocode annexes 2 (NL) or 4 (CEN); for any other code the
// warning is given (for 3 only outside unit testing) and 0 is returned, so the caller gives its
// neutral value.
int KPSTL_NormNLofCEN(const char* file, int line);

// Release number of the library.
float Rel_Info_KPSTL();
// Release number of the profile library as the steel library reports it (= Rel_Info_KPPRF()).
float Rel_Info_KPSTL_2_KPPRF();
// 1: the library follows the 2006 editions of the Eurocode annexes.
int KPSTL_Check_EN2006();
// Library start and end (nothing to set up: the tables are constants). Returns 1.
int Init_of_Exit_KPSTL(const char* applicatie, bool init);
