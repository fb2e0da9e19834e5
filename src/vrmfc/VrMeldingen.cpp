// The global message list: table and free-text messages, de-duplication, list lines and explanations.
#include "VrMeldingen.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "kplib_texts.h"

namespace {

constexpr int kMaxArgs = 6;
constexpr std::size_t kExplanationMax = 1023;

struct Melding {
  const char* table = nullptr;   // the caller's constant string, compared by address
  int number = 0;
  std::unique_ptr<std::string> subject;  // free-text messages only
  const char* detailName = nullptr;      // the caller's constant string, compared by address
  int argCount = 0;
  std::string args[kMaxArgs];
  std::unique_ptr<std::string> detail;   // free-text messages only
};

struct MeldingenState {
  std::vector<Melding> items;
  VrMeldingenView* view = nullptr;
  int (*normQuery)() = nullptr;
};

MeldingenState& State() {
  static MeldingenState state;
  return state;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool ViewOpen() { return State().view && State().view->IsOpen(); }

// After an item was appended: add its line to an open window (selecting it
// when it is the only one), or open the window, which lists all items.
void Announce(void* owner, int index) {
  if (ViewOpen()) {
    State().view->AddLine(VrMeldingRegel(index));
    if (VrMeldingenAantal() == 1) State().view->Select(0);
  } else {
    VrMeldingenShow(owner);
  }
}

// Fills the %s conversions of `format` (flags, width and precision allowed)
// with the arguments in order; "%%" gives '%'; any other conversion is kept
// as it stands, so that a text cannot read arguments it was not given.
std::string FormatWithStrings(const std::string& format, const std::string* args, int count) {
  std::string out;
  int next = 0;
  for (size_t i = 0; i < format.size();) {
    if (format[i] != '%') {
      out.push_back(format[i++]);
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out.push_back('%');
      i += 2;
      continue;
    }
    size_t j = i + 1;
    while (j < format.size() && std::strchr("-+ #0123456789.", format[j])) ++j;
    if (j < format.size() && format[j] == 's') {
      const std::string spec = format.substr(i, j - i + 1);
      const char* arg = next < count ? args[next].c_str() : "";
      ++next;
      char buf[kExplanationMax + 1];
      std::snprintf(buf, sizeof buf, spec.c_str(), arg);
      out += buf;
      i = j + 1;
    } else {
      out.push_back(format[i++]);
    }
  }
  if (out.size() > kExplanationMax) out.resize(kExplanationMax);
  return out;
}

}  // namespace

VrMeldingenView* VrMeldingenSetView(VrMeldingenView* view) {
  VrMeldingenView* before = State().view;
  State().view = view;
  return before;
}

int VrMeldingAdd(void* owner, const char* table, int number, const char* detail, int argCount,
                 const char* const* args) {
  if (argCount < 0 || !args) argCount = 0;
  if (argCount > kMaxArgs) argCount = kMaxArgs;
  std::vector<Melding>& items = State().items;
  for (size_t k = 0; k < items.size(); ++k) {
    const Melding& m = items[k];
    if (m.subject || m.table != table || m.number != number || m.detailName != detail || m.argCount != argCount)
      continue;
    bool same = true;
    for (int a = 0; a < argCount && same; ++a) same = SameIgnoringCase(m.args[a], args[a] ? args[a] : "");
    if (same) return static_cast<int>(k);
  }
  try {
    Melding m;
    m.table = table;
    m.number = number;
    m.detailName = detail;
    m.argCount = argCount;
    for (int a = 0; a < argCount; ++a) m.args[a] = args[a] ? args[a] : "";
    items.push_back(std::move(m));
  } catch (const std::bad_alloc&) {
    return -1;
  }
  const int index = static_cast<int>(items.size()) - 1;
  Announce(owner, index);
  return index;
}

int VrMeldingAddText(void* owner, const std::string& subject, const std::string& detail) {
  const std::string& text = detail.empty() ? subject : detail;
  std::vector<Melding>& items = State().items;
  for (size_t k = 0; k < items.size(); ++k) {
    const Melding& m = items[k];
    if (m.subject && *m.subject == subject && m.detail && *m.detail == text) {
      if (!ViewOpen()) VrMeldingenShow(owner);
      return static_cast<int>(k);
    }
  }
  try {
    Melding m;
    m.subject = std::make_unique<std::string>(subject);
    m.detail = std::make_unique<std::string>(text);
    items.push_back(std::move(m));
  } catch (const std::bad_alloc&) {
    return -1;
  }
  const int index = static_cast<int>(items.size()) - 1;
  Announce(owner, index);
  return index;
}

int VrMeldingAddNorm(const char* table, int number) {
  const int norm = State().normQuery ? State().normQuery() : 0;
  const std::string subject = GetResTekst_Norm_Onderwerp(KPLIB_GetTxtLib(), table, number, norm);
  const std::string text = GetResTekst_Norm(KPLIB_GetTxtLib(), table, number, norm);
  if (subject.empty() && text.empty())
    kplib::MeldOntbrekendeTekst(std::string(table ? table : "") + " " + std::to_string(number));
  return VrMeldingAddText(nullptr, subject, text);
}

int VrMeldingAddBetOpm(int number) { return VrMeldingAddNorm("BET_OPM_EN2006", number + 1); }
int VrMeldingAddKpdgr(int number) { return VrMeldingAddNorm("KPDGR_MELDINGEN", number); }

void VrMeldingenToon(void* owner, int flag) {
  if (flag == 0) {
    VrMeldingenClear();
  } else if (VrMeldingenAanwezig()) {
    VrMeldingenShow(owner);
  }
}

void VrMeldingenClear() {
  if (ViewOpen()) State().view->Close();
  State().items.clear();
}

bool VrMeldingenAanwezig() { return !State().items.empty(); }

void* VrMeldingenGetHwnd() { return ViewOpen() ? State().view->Handle() : nullptr; }

void VrMeldingenSelect(int index) {
  if (ViewOpen() && index >= 0) State().view->Select(index);
}

void VrMeldingenShow(void* owner) {
  if (State().view) State().view->Open(owner);
}

int VrMeldingenAantal() { return static_cast<int>(State().items.size()); }

std::string VrMeldingRegel(int index) {
  if (index < 0 || index >= VrMeldingenAantal()) return {};
  const Melding& m = State().items[index];
  if (m.subject) return *m.subject;
  return m.table ? GetResTekst(KPLIB_GetTxtLib(), m.table, m.number) : std::string();
}

std::string VrMeldingToelichting(int index) {
  if (index < 0 || index >= VrMeldingenAantal()) return {};
  const Melding& m = State().items[index];
  std::string text;
  if (m.detailName) {
    const auto format = LoadResTekst(KPLIB_GetTxtLib(), m.detailName);
    if (!format) return {};
    text = FormatWithStrings(*format, m.args, m.argCount);
  } else if (m.detail) {
    text = *m.detail;
  }
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out.push_back('\r');
    out.push_back(text[i]);
  }
  return out;
}

void VrMeldingenSetNormQuery(int (*query)()) { State().normQuery = query; }
