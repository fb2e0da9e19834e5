// The resource library's exported C interface: release information and resource lookup.
#pragma once

#if defined(__GNUC__)
#define KPLMTTN_EXPORT __attribute__((visibility("default")))
#else
#define KPLMTTN_EXPORT
#endif

extern "C" {
// Stores the library's release number (6.8002 in single precision) into
// `*release` and returns `release`.
KPLMTTN_EXPORT float* Rel_Info_KPLMTTN(float* release);
// The stored text (Windows-1252, NUL-terminated) of the "VR-TEKST" table with
// number `id` (id != 0) or name `name` (id == 0; compared without regard to
// case); null when there is none. `*len` gets the length without the NUL.
KPLMTTN_EXPORT const char* KpRes_FindTekst(int id, const char* name, unsigned* len);
// The string-table entry `id` (Windows-1252, NUL-terminated), or null.
KPLMTTN_EXPORT const char* KpRes_FindString(unsigned id, unsigned* len);
// The stored dialog template (Windows-1252 text, NUL-terminated; format in
// dialogs/README.md) with number `id` (id != 0) or name `name` (id == 0;
// compared without regard to case); null when there is none.
KPLMTTN_EXPORT const char* KpRes_FindDialog(int id, const char* name, unsigned* len);
}

namespace kpres {
// One embedded table or string, as the generator writes them.
struct Entry {
  int id;            // number, or 0 for a named table
  const char* name;  // name in capitals, or "" for a numbered table / string
  const char* data;  // stored bytes, NUL-terminated
  unsigned len;      // length without the NUL
};
extern const Entry kTables[];
extern const unsigned kTableCount;
extern const Entry kStrings[];
extern const unsigned kStringCount;
extern const Entry kDialogs[];
extern const unsigned kDialogCount;
}  // namespace kpres
