// Text lookups of the common library: tables and strings of a resource module, norm and picture rules.
#include "kplib_texts.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "kplib_resmodule.h"

namespace {

// Unicode code points of the bytes 0x80..0x9F in Windows-1252 (0 = unassigned).
constexpr uint16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Upper(const char* s) {
  std::string u = s ? s : "";
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

KpModule Resolve(KpModule module) { return module ? module : KPLIB_GetTxtLib(); }

// The non-empty pieces of a stored text split on line feeds.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t i = 0;
  while (i < text.size()) {
    size_t e = text.find('\n', i);
    if (e == std::string_view::npos) e = text.size();
    if (e > i) lines.push_back(text.substr(i, e - i));
    i = e + 1;
  }
  return lines;
}

std::optional<std::string_view> RawTable(KpModule module, int tableNr, const char* table) {
  std::size_t len = 0;
  const char* raw = kplib::FindTekstRaw(module, tableNr, table, &len);
  if (!raw) return std::nullopt;
  return std::string_view(raw, len);
}

// Line `line` of the non-empty pieces SplitLines gives, found without splitting the whole table.
std::string LineOf(KpModule module, int tableNr, const char* table, int line) {
  auto raw = RawTable(module, tableNr, table);
  if (!raw || line < 0) return {};
  const std::string_view text = *raw;
  size_t i = 0;
  for (int n = 0; i < text.size();) {
    size_t e = text.find('\n', i);
    if (e == std::string_view::npos) e = text.size();
    if (e > i && n++ == line) return kplib::Cp1252ToUtf8(text.substr(i, e - i));
    i = e + 1;
  }
  return {};
}

int LinesOf(KpModule module, int tableNr, const char* table, char** lines, int maximum,
            ResTekstenHandle** release);

}  // namespace

struct ResTekstenHandle {
  std::vector<std::string> lines;
};

namespace {

int LinesOf(KpModule module, int tableNr, const char* table, char** lines, int maximum,
            ResTekstenHandle** release) {
  if (release) *release = nullptr;
  auto raw = RawTable(module, tableNr, table);
  if (!raw || maximum <= 0 || !lines) return 0;
  auto pieces = SplitLines(*raw);
  auto handle = std::make_unique<ResTekstenHandle>();
  int n = std::min<int>(maximum, static_cast<int>(pieces.size()));
  handle->lines.reserve(n);
  for (int i = 0; i < n; ++i) handle->lines.push_back(kplib::Cp1252ToUtf8(pieces[i]));
  for (int i = 0; i < n; ++i) lines[i] = handle->lines[i].data();
  if (release) *release = handle.release();
  return n;
}

// Splits a message line at ";[" into subject and text.
std::pair<std::string, std::string> SplitSubject(const std::string& line) {
  size_t pos = line.find(";[");
  if (pos == std::string::npos) return {line, line};
  return {line.substr(0, pos), line.substr(pos + 1)};
}

}  // namespace

std::string GetResTekst(KpModule module, const char* table, int line) { return LineOf(module, 0, table, line); }
std::string GetResTekst(KpModule module, int tableNr, int line) {
  return tableNr == 0 ? std::string() : LineOf(module, tableNr, nullptr, line);
}
std::string KPLIB_GetResTekst(KpModule module, const char* table, int line) { return GetResTekst(module, table, line); }
std::string KPLIB_GetResTekst(KpModule module, int tableNr, int line) { return GetResTekst(module, tableNr, line); }

std::optional<std::string> LoadResTekst(KpModule module, const char* table) {
  auto raw = RawTable(module, 0, table);
  if (!raw) return std::nullopt;
  return kplib::Cp1252ToUtf8(*raw);
}
std::optional<std::string> LoadResTekst(KpModule module, int tableNr) {
  if (tableNr == 0) return std::nullopt;
  auto raw = RawTable(module, tableNr, nullptr);
  if (!raw) return std::nullopt;
  return kplib::Cp1252ToUtf8(*raw);
}

int GetResTeksten(KpModule module, const char* table, char** lines, int maximum, ResTekstenHandle** release) {
  return LinesOf(module, 0, table, lines, maximum, release);
}
int GetResTeksten(KpModule module, int tableNr, char** lines, int maximum, ResTekstenHandle** release) {
  if (tableNr == 0) {
    if (release) *release = nullptr;
    return 0;
  }
  return LinesOf(module, tableNr, nullptr, lines, maximum, release);
}
void FreeResTeksten(ResTekstenHandle* release) { delete release; }

std::string GetResTekst_Norm(KpModule module, const char* table, int line, int norm) {
  std::string text = kplib::ResolveNormString(GetResTekst(module, table, line), norm, nullptr);
  return SplitSubject(text).second;
}

std::string GetResTekst_Norm_Onderwerp(KpModule module, const char* table, int line, int norm) {
  std::string text = kplib::ResolveNormString(GetResTekst(module, table, line), norm, nullptr);
  return SplitSubject(text).first;
}

int KPLIB_SplitTxt(std::string_view text, std::string_view separator, std::vector<std::string>& parts, int maximum) {
  parts.clear();
  if (maximum <= 0) return 0;
  if (separator.empty()) {
    parts.emplace_back(text);
    return 1;
  }
  size_t i = 0;
  while (static_cast<int>(parts.size()) + 1 < maximum) {
    size_t e = text.find(separator, i);
    if (e == std::string_view::npos) break;
    parts.emplace_back(text.substr(i, e - i));
    i = e + separator.size();
  }
  parts.emplace_back(text.substr(i));
  return static_cast<int>(parts.size());
}

std::optional<std::string> LoadResString(KpModule module, uint32_t id) {
  KpModule m = Resolve(module);
  if (!m) return std::nullopt;
  if (m->findString) {
    unsigned len = 0;
    const char* s = m->findString(id, &len);
    if (!s) return std::nullopt;
    return kplib::Cp1252ToUtf8(std::string_view(s, len));
  }
  auto it = m->strings.find(id);
  if (it == m->strings.end()) return std::nullopt;
  return kplib::Cp1252ToUtf8(it->second);
}

namespace kplib {

namespace {
std::atomic<OntbrekendeTekstWaarnemer> gOntbrekendeTekstWaarnemer{nullptr};
}  // namespace

std::string MeldingFormaat(const std::string& regel, const std::string& tabel, int nummer) {
  const std::string n = std::to_string(nummer);
  if (!regel.empty() && regel != n) return regel;
  MeldOntbrekendeTekst(tabel + " " + n);
  return regel.empty() ? "Nr:" + n : regel;
}

void MeldOntbrekendeTekst(const std::string& wat) {
  if (const OntbrekendeTekstWaarnemer w = gOntbrekendeTekstWaarnemer.load()) w(wat);
}

OntbrekendeTekstWaarnemer ZetOntbrekendeTekstWaarnemer(OntbrekendeTekstWaarnemer waarnemer) {
  return gOntbrekendeTekstWaarnemer.exchange(waarnemer);
}

const char* FindTekstRaw(KpModule module, int tableNr, const char* table, std::size_t* len) {
  KpModule m = Resolve(module);
  if (!m) return nullptr;
  if (tableNr == 0 && (!table || !*table)) return nullptr;
  if (m->findTekst) {
    unsigned n = 0;
    const char* s = m->findTekst(tableNr, tableNr != 0 ? nullptr : table, &n);
    if (s && len) *len = n;
    return s;
  }
  const std::string* text = nullptr;
  if (tableNr != 0) {
    auto it = m->numbered.find(tableNr);
    if (it != m->numbered.end()) text = &it->second;
  } else {
    auto it = m->named.find(Upper(table));
    if (it != m->named.end()) text = &it->second;
  }
  if (!text) return nullptr;
  if (len) *len = text->size();
  return text->c_str();
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size());
  for (char ch : cp1252) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push_back(ch);
    } else if (c < 0xA0) {
      uint16_t cp = kCp1252High[c - 0x80];
      AppendUtf8(out, cp ? cp : 0xFFFD);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    uint32_t cp = c;
    size_t n = 1;
    if (c >= 0xF0) { cp = c & 0x07; n = 4; }
    else if (c >= 0xE0) { cp = c & 0x0F; n = 3; }
    else if (c >= 0xC0) { cp = c & 0x1F; n = 2; }
    else if (c >= 0x80) { out.push_back('?'); ++i; continue; }
    if (i + n > utf8.size()) { out.push_back('?'); break; }
    bool ok = true;
    for (size_t k = 1; k < n; ++k) {
      unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    i += ok ? n : 1;
    if (!ok) { out.push_back('?'); continue; }
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    char b = '?';
    for (int k = 0; k < 32; ++k)
      if (kCp1252High[k] != 0 && kCp1252High[k] == cp) b = static_cast<char>(0x80 + k);
    out.push_back(b);
  }
  return out;
}

int PictureFieldToFormat(const char* p, char* out, std::size_t outSize, bool tableLetters) {
  if (!p || !out || outSize == 0 || *p != '%') return 0;
  int i = 1;
  bool leadingDot = false;
  if (p[i] == '.') {
    leadingDot = true;
    ++i;
  }
  const char letter = p[i];
  const char* letters = tableLetters ? "ABCSaIDFEG" : "ADEFGIa";
  if (letter == '\0' || !std::strchr(letters, letter)) return 0;
  const bool decimalLetter = std::strchr("DEFG", letter) != nullptr;
  if (leadingDot && !decimalLetter && tableLetters) return 0;  // A B C I S a: no '.'
  ++i;
  bool dot = leadingDot;
  int dotPos = leadingDot ? 1 : -1;
  for (;;) {
    if (p[i] == letter) {
      ++i;
    } else if (p[i] == '.' && decimalLetter && !dot && p[i + 1] == letter) {
      dot = true;
      dotPos = i;
      ++i;
    } else {
      break;
    }
  }
  const int n = i;
  int d = dot && decimalLetter ? n - dotPos - 1 : 0;
  if (letter == 'E' || letter == 'G') d = n - 8 > 0 ? n - 8 : 0;
  int written = 0;
  switch (letter) {
    case 'A': written = std::snprintf(out, outSize, "%%-%ds", n); break;
    case 'B': written = std::snprintf(out, outSize, "%%-%d.%ds", n, n); break;
    case 'C': written = std::snprintf(out, outSize, "%%%d.%ds", n, n); break;
    case 'S':
    case 'a': written = std::snprintf(out, outSize, "%%%ds", n); break;
    case 'I': written = std::snprintf(out, outSize, "%%%dd", n); break;
    case 'D': written = std::snprintf(out, outSize, "%%%d.%dlf", n, d); break;
    case 'F': written = std::snprintf(out, outSize, "%%%d.%df", n, d); break;
    case 'E': written = std::snprintf(out, outSize, "%%%d.%de", n, d); break;
    case 'G': written = std::snprintf(out, outSize, "%%%d.%dg", n, d); break;
    default: return 0;
  }
  if (written < 0 || static_cast<std::size_t>(written) >= outSize) {
    out[0] = '\0';
    return 0;
  }
  return n;
}

std::string ConvertPictureFields(std::string_view text, bool tableLetters, std::size_t maxLen,
                                 std::size_t outSize) {
  std::string s(text.substr(0, std::min(text.size(), maxLen)));
  std::vector<char> out(outSize);
  size_t i = 0;
  while ((i = s.find('%', i)) != std::string::npos) {
    if (s.size() >= maxLen) break;
    int len = PictureFieldToFormat(s.c_str() + i, out.data(), out.size(), tableLetters);
    if (len == 0) {
      ++i;
      continue;
    }
    std::string conv(out.data());
    s.replace(i, static_cast<size_t>(len), conv);
    i += conv.size();
  }
  if (s.size() > maxLen) s.resize(maxLen);
  return s;
}

const char* NormTag(int norm) {
  switch (norm) {
    case 1: return "|NEN:";
    case 2: return "|EC-NL:";
    case 3: return "|EC-B:";
    case 4: return "|EC-CEN:";
    default: return "|ELSE:";
  }
}

namespace {

// The picture conversion of free texts: a text beginning with '~' or '&'
// (fewer than 1000 characters) loses that character and gets its fields
// converted; any other text stays.
std::string ConvertFreePicture(const std::string& s) {
  if (s.empty() || (s[0] != '~' && s[0] != '&') || s.size() >= 1000) return s;
  return ConvertPictureFields(std::string_view(s).substr(1), false, 1000, 300);
}

}  // namespace

std::string ResolveNormString(const std::string& s, int norm, bool* resolved) {
  if (resolved) *resolved = false;
  if (norm < 1 || norm > 4) norm = 0;
  if (s.find("{norm}") != std::string::npos) {
    const char last = s.empty() ? '\0' : s.back();
    for (const char* tag : {NormTag(norm), NormTag(0)}) {
      size_t pos = s.find(tag);
      if (pos == std::string::npos) continue;
      size_t start = pos + std::strlen(tag);
      size_t end = s.find('|', start);
      std::string alt = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (alt.empty()) continue;
      if ((last == '\n' || last == '\r') && alt.back() != last) alt.push_back(last);
      alt = ConvertFreePicture(alt);
      if (alt.size() > s.size() - 1) alt.resize(s.size() - 1);
      if (resolved) *resolved = true;
      return alt;
    }
    return s;
  }
  if (!s.empty() && s[0] == '~') {
    if (s.find('%') == std::string::npos) return s.substr(1);
    std::string conv = ConvertFreePicture(s);
    if (conv.size() + 1 >= s.size()) {
      while (!conv.empty() && conv.back() == ' ') conv.pop_back();
    }
    if (conv.size() > s.size()) conv.resize(s.size());
    return conv;
  }
  return s;
}

MemoryModule::MemoryModule() : module_(new KpResModule) {}
MemoryModule::~MemoryModule() {
  if (KPLIB_GetTxtLib() == module_) BindTxtLib(nullptr);
  delete module_;
}
void MemoryModule::AddTable(const std::string& name, std::string_view utf8) {
  module_->named[Upper(name.c_str())] = Utf8ToCp1252(utf8);
}
void MemoryModule::AddTable(int number, std::string_view utf8) { module_->numbered[number] = Utf8ToCp1252(utf8); }
void MemoryModule::AddString(uint32_t id, std::string_view utf8) { module_->strings[id] = Utf8ToCp1252(utf8); }

}  // namespace kplib
