// The steel norm record, the norm switch, the warning reporter and the entries of the steel library.
#include "kpstl_norm.h"

#include <cstdio>

#include "kpprf.h"

namespace {

KpstlNormRecord g_record;

void DefaultWarning(const char* condition, const char* file, int line, const char* description) {
  std::fprintf(stderr, "Warning: %s (%s) in %s line %d\n", description, condition, file, line);
}

KpstlWarningFn g_warning = &DefaultWarning;

}  // namespace

KpstlNormRecord* KPSTL_GetNormRecord() { return &g_record; }

int KPLIB_GetNormStaal() { return g_record.norm; }

int KPLIB_GetNormStaal_isUnitTesting() { return g_record.isUnitTesting; }

int Init_Staal_Dlls(void* /*window*/, int norm, KpstlNormRecord* record) {
  if (norm < kpstl::NORM_NEN || norm > kpstl::NORM_EC_CEN) return 0;
  if (record == nullptr) record = &g_record;
  record->norm = static_cast<int16_t>(norm);
  if (record != &g_record) g_record.norm = static_cast<int16_t>(norm);
  return 1;
}

void Desel_Staal_Dlls(KpstlNormRecord* /*record*/) {}

KpstlWarningFn KPSTL_SetWarningHandler(KpstlWarningFn fn) {
  KpstlWarningFn previous = g_warning;
  g_warning = fn != nullptr ? fn : &DefaultWarning;
  return previous;
}

void KPSTL_WarnUnknownNorm(const char* file, int line) { g_warning("FALSE", file, line, "Unknown Eurocode NA"); }

int KPSTL_NormNLofCEN(const char* file, int line) {
  const int norm = KPLIB_GetNormStaal();
  if (norm == kpstl::NORM_EC_NL || norm == kpstl::NORM_EC_CEN) return norm;
  if (norm != kpstl::NORM_EC_B || KPLIB_GetNormStaal_isUnitTesting() == 0) KPSTL_WarnUnknownNorm(file, line);
  return 0;
}

float Rel_Info_KPSTL() { return 1.0f; }

float Rel_Info_KPSTL_2_KPPRF() { return Rel_Info_KPPRF(); }

int KPSTL_Check_EN2006() { return 1; }

int Init_of_Exit_KPSTL(const char* /*applicatie*/, bool /*init*/) { return 1; }
