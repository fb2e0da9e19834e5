// The resource library's own code: its release export and the lookup of the embedded resources.
#include <cstring>

#include "kplmttn_api.h"

namespace {

// Release 6.80.2, type 1, computed as the program does, in single precision:
// release = major + minor/100 + build/10000
float ReleaseNumber() {
  volatile float major = 6.0f;
  volatile float minor = 80.0f;
  volatile float build = 2.0f;
  return major + minor / 100.0f + build / 10000.0f;
}

bool SameNameIgnoringCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    char ca = *a, cb = *b;
    if (ca >= 'a' && ca <= 'z') ca = static_cast<char>(ca - 'a' + 'A');
    if (cb >= 'a' && cb <= 'z') cb = static_cast<char>(cb - 'a' + 'A');
    if (ca != cb) return false;
  }
  return *a == *b;
}

}  // namespace

extern "C" {

KPLMTTN_EXPORT float* Rel_Info_KPLMTTN(float* release) {
  if (release) *release = ReleaseNumber();
  return release;
}

KPLMTTN_EXPORT const char* KpRes_FindTekst(int id, const char* name, unsigned* len) {
  for (unsigned i = 0; i < kpres::kTableCount; ++i) {
    const kpres::Entry& e = kpres::kTables[i];
    bool hit = id != 0 ? e.id == id : (e.id == 0 && name && SameNameIgnoringCase(e.name, name));
    if (hit) {
      if (len) *len = e.len;
      return e.data;
    }
  }
  return nullptr;
}

KPLMTTN_EXPORT const char* KpRes_FindString(unsigned id, unsigned* len) {
  for (unsigned i = 0; i < kpres::kStringCount; ++i) {
    if (static_cast<unsigned>(kpres::kStrings[i].id) == id) {
      if (len) *len = kpres::kStrings[i].len;
      return kpres::kStrings[i].data;
    }
  }
  return nullptr;
}

KPLMTTN_EXPORT const char* KpRes_FindDialog(int id, const char* name, unsigned* len) {
  for (unsigned i = 0; i < kpres::kDialogCount; ++i) {
    const kpres::Entry& e = kpres::kDialogs[i];
    bool hit = id != 0 ? e.id == id : (e.id == 0 && name && SameNameIgnoringCase(e.name, name));
    if (hit) {
      if (len) *len = e.len;
      return e.data;
    }
  }
  return nullptr;
}

}  // extern "C"
