// The concrete norm record, the norm switch and the warning reporter of the concrete library.
#include "kpbet_norm.h"

#include <cstdio>

namespace {

KpbetNormRecord g_record;

void DefaultWarning(const char* condition, const char* file, int line, const char* description) {
  std::fprintf(stderr, "Warning: %s (%s) in %s line %d\n", description, condition, file, line);
}

KpbetWarningFn g_warning = &DefaultWarning;

}  // namespace

KpbetNormRecord* KPBET_GetNormRecord() { return &g_record; }

int KPBET_GetNorm() { return g_record.norm; }

void KPBET_SetNorm(int norm) { g_record.norm = static_cast<int16_t>(norm); }

int KPLIB_GetNormBeton() { return g_record.norm; }

void Init_Beton_Dlls(void* /*window*/, int norm, KpbetNormRecord* record) {
  if (record == nullptr) record = &g_record;
  record->norm = static_cast<int16_t>(norm);
}

void Desel_Beton_Dlls(KpbetNormRecord* /*record*/) {}

KpbetWarningFn KPBET_SetWarningHandler(KpbetWarningFn fn) {
  KpbetWarningFn previous = g_warning;
  g_warning = fn != nullptr ? fn : &DefaultWarning;
  return previous;
}

void KPBET_WarnUnknownNorm(const char* file, int line) { g_warning("FALSE", file, line, "Unknown Eurocode NA"); }

bool KPBET_IsEurocodeNorm(int norm) {
  return norm == kpbet::NORM_EC_NL || norm == kpbet::NORM_EC_B || norm == kpbet::NORM_EC_CEN;
}

float Rel_Info_KPBET() { return 1.0f; }

int Init_of_Exit_KPBET(const char* /*szApp*/, int /*bInit*/) { return 1; }
