// Text lookups of the common library: "VR-TEKST" text tables and string-table entries by name or number.
//
// Tables are stored in Windows-1252 in the resource module; every lookup here
// returns UTF-8. Lines are the non-empty pieces of a table split on line
// feeds (a run of line feeds counts as one), index 0 first. A null module
// means the bound resource library (KPLIB_GetTxtLib). A lookup by number
// never finds a named table and a lookup by name never finds a numbered one;
// names are compared without regard to case.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kplib_taal.h"

// One line of a table; empty when the table or the line is missing.
std::string GetResTekst(KpModule module, const char* table, int line);
std::string GetResTekst(KpModule module, int tableNr, int line);
std::string KPLIB_GetResTekst(KpModule module, const char* table, int line);
std::string KPLIB_GetResTekst(KpModule module, int tableNr, int line);

// The whole table (UTF-8, line feeds kept); nullopt when missing.
std::optional<std::string> LoadResTekst(KpModule module, const char* table);
std::optional<std::string> LoadResTekst(KpModule module, int tableNr);

// The lines of a table as writable C strings (UTF-8): fills at most
// `maximum` pointers of `lines` and returns their count (0 when missing).
// The strings stay valid until FreeResTeksten of the handle stored in
// `*release` (null when nothing was loaded).
struct ResTekstenHandle;
int GetResTeksten(KpModule module, const char* table, char** lines, int maximum,
                  ResTekstenHandle** release);
int GetResTeksten(KpModule module, int tableNr, char** lines, int maximum,
                  ResTekstenHandle** release);
void FreeResTeksten(ResTekstenHandle* release);

// A numbered message "subject;text" with its norm alternatives resolved for
// `norm` (1 NEN, 2 EC-NL, 3 EC-B, 4 EC-CEN, other: ELSE). A message line has
// its subject and text separated by ";[" (as in "[m163] kort;[m163] lang");
// a line without that separator is both subject and text, whole.
std::string GetResTekst_Norm(KpModule module, const char* table, int line, int norm);
std::string GetResTekst_Norm_Onderwerp(KpModule module, const char* table, int line, int norm);

// Splits `text` at every occurrence of `separator` into at most `maximum`
// parts (the last part keeps the rest); returns the number of parts.
int KPLIB_SplitTxt(std::string_view text, std::string_view separator, std::vector<std::string>& parts,
                   int maximum);

// A string-table entry (UTF-8); nullopt when the number has no string.
std::optional<std::string> LoadResString(KpModule module, uint32_t id);

namespace kplib {

// The raw stored bytes (Windows-1252, NUL-terminated) of a table, or null.
// `len` (when given) receives the length without the NUL.
const char* FindTekstRaw(KpModule module, int tableNr, const char* table, std::size_t* len);

// Windows-1252 <-> UTF-8 for the texts of the resource module. Bytes without
// a character in the code page (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to U+FFFD;
// characters outside the code page map to '?'.
std::string Cp1252ToUtf8(std::string_view cp1252);
std::string Utf8ToCp1252(std::string_view utf8);

// Picture fields: converts the field that starts at `p` (a '%') into a
// printf conversion in `out` and returns the field's length, or 0 when no
// field starts there. `tableLetters` selects the letter set of the text-table
// reader (A B C S a I D F E G); otherwise the smaller set (A D E F G I a), in
// which A, I and a accept a leading '.'.
int PictureFieldToFormat(const char* p, char* out, std::size_t outSize, bool tableLetters);
// Converts every picture field of `text` from left to right (each '%' that
// starts no field is kept); stops converting once the text reaches `maxLen`
// characters and cuts it there.
std::string ConvertPictureFields(std::string_view text, bool tableLetters, std::size_t maxLen,
                                 std::size_t outSize);
// Resolves one string the way the norm resolution does: a "{norm}" line takes
// the alternative of `norm` (or "|ELSE:"), keeping a closing line feed or
// carriage return, cut to one character less than the original length; a
// line beginning with '~' gets its picture fields converted. `resolved` tells
// whether an alternative was chosen.
std::string ResolveNormString(const std::string& s, int norm, bool* resolved);
// The tag of a norm code: 1 "|NEN:", 2 "|EC-NL:", 3 "|EC-B:", 4 "|EC-CEN:", other "|ELSE:".
const char* NormTag(int norm);

// The format of numbered message `nummer` from `regel`, its line of table `tabel`: the line itself when it holds
// a text.  A line without its text (empty, or only its number: the lines that a table needs for its numbering but
// whose text is not known hold their number) is reported to the missing-text observer, and an empty one gives
// "Nr:<nummer>", what the program shows in its place.  Every test process sets an observer that fails the
// running test: a number is never what an engineer should read.
std::string MeldingFormaat(const std::string& regel, const std::string& tabel, int nummer);
// Reports a message that is left out because its text is missing (a message box of a resource text).
void MeldOntbrekendeTekst(const std::string& wat);
using OntbrekendeTekstWaarnemer = void (*)(const std::string& wat);
// Sets the observer (null: none) and returns the one set before.
OntbrekendeTekstWaarnemer ZetOntbrekendeTekstWaarnemer(OntbrekendeTekstWaarnemer waarnemer);
// While it lives no missing text is reported (a test of the fallback itself).
class OntbrekendeTekstToegestaan {
 public:
  OntbrekendeTekstToegestaan() : oud_(ZetOntbrekendeTekstWaarnemer(nullptr)) {}
  ~OntbrekendeTekstToegestaan() { ZetOntbrekendeTekstWaarnemer(oud_); }
  OntbrekendeTekstToegestaan(const OntbrekendeTekstToegestaan&) = delete;
  OntbrekendeTekstToegestaan& operator=(const OntbrekendeTekstToegestaan&) = delete;

 private:
  OntbrekendeTekstWaarnemer oud_;
};

// A resource module held in memory, for tests and tools: tables and strings
// given in UTF-8 are stored the way the resource library stores them.
class MemoryModule {
 public:
  MemoryModule();
  ~MemoryModule();
  MemoryModule(const MemoryModule&) = delete;
  MemoryModule& operator=(const MemoryModule&) = delete;
  // Adds a table under a name or a number; its stored text is `utf8` as is
  // (no line feed is added).
  void AddTable(const std::string& name, std::string_view utf8);
  void AddTable(int number, std::string_view utf8);
  void AddString(uint32_t id, std::string_view utf8);
  KpModule Module() const { return module_; }

 private:
  KpModule module_;
};

}  // namespace kplib
