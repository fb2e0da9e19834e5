// Helpers shared by the files of the concrete library.
#include "kpbet_intern.h"

namespace kpbet::intern {

int EurocodeNorm(const char* file, int line) {
  const int norm = KPBET_GetNorm();
  if (KPBET_IsEurocodeNorm(norm)) return norm;
  KPBET_WarnUnknownNorm(file, line);
  return 0;
}

}  // namespace kpbet::intern
