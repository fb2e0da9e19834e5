// The resource library's own code: its release export and the lookup of the embedded resources.
#include <cstring>
#include <string_view>
#include <unordered_map>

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

char Hoofdletter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Names hashed and compared as SameNameIgnoringCase compares them.
struct NaamHash {
  size_t operator()(std::string_view s) const {
    size_t h = 14695981039346656037ull;
    for (char c : s) h = (h ^ static_cast<unsigned char>(Hoofdletter(c))) * 1099511628211ull;
    return h;
  }
};
struct NaamGelijk {
  bool operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (Hoofdletter(a[i]) != Hoofdletter(b[i])) return false;
    return true;
  }
};

// The tables by number and by name, made once: a report looks up a table for nearly every line it prints, and
// a walk along the 481 tables cost more than the line itself. The first table of a number or name wins, as in
// the walk.
struct TabelIndex {
  std::unordered_map<int, unsigned> perNummer;
  std::unordered_map<std::string_view, unsigned, NaamHash, NaamGelijk> perNaam;
  TabelIndex() {
    for (unsigned i = 0; i < kpres::kTableCount; ++i) {
      const kpres::Entry& e = kpres::kTables[i];
      if (e.id != 0)
        perNummer.emplace(e.id, i);
      else
        perNaam.emplace(std::string_view(e.name), i);
    }
  }
};

const TabelIndex& Tabellen() {
  static const TabelIndex index;
  return index;
}

}  // namespace

extern "C" {

KPLMTTN_EXPORT float* Rel_Info_KPLMTTN(float* release) {
  if (release) *release = ReleaseNumber();
  return release;
}

KPLMTTN_EXPORT const char* KpRes_FindTekst(int id, const char* name, unsigned* len) {
  const TabelIndex& index = Tabellen();
  unsigned i = kpres::kTableCount;
  if (id != 0) {
    const auto it = index.perNummer.find(id);
    if (it != index.perNummer.end()) i = it->second;
  } else if (name) {
    const auto it = index.perNaam.find(std::string_view(name));
    if (it != index.perNaam.end()) i = it->second;
  }
  if (i == kpres::kTableCount) return nullptr;
  const kpres::Entry& e = kpres::kTables[i];
  if (len) *len = e.len;
  return e.data;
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
