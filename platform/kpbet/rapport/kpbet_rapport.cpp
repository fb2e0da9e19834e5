// Printing of the concrete library's messages into a report.
#include "kpbet_rapport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "kplib_texts.h"

namespace {

bool HeeftWaarde(double v) { return std::isfinite(v) && v > KPBET_GEEN_WAARDE + 0.5; }

// A value in the C locale: whole numbers without decimals, others with two.
std::string Getal(double v) {
  char buf[64];
  const bool heel = std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15;
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, heel ? 0 : 2);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string();
}

void Vervang(std::string& s, const std::string& wat, double v) {
  if (!HeeftWaarde(v)) return;
  const std::string door = Getal(v);
  for (size_t p = s.find(wat); p != std::string::npos; p = s.find(wat, p + door.size())) s.replace(p, wat.size(), door);
}

std::string Tekst(const KpbetMelding& m) {
  std::string t = m.tekst;
  if (t.empty() && !m.tabel.empty() && m.nummer >= 0) t = KPLIB_GetResTekst(nullptr, m.tabel.c_str(), m.nummer + 1);
  if (t.empty()) t = "[" + std::to_string(m.nummer) + "]";
  Vervang(t, "$VAL", m.waarden[0]);
  Vervang(t, "$MIN", m.waarden[2]);
  return t;
}

int Tekens(const std::string& t) {
  return static_cast<int>(std::count_if(t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A message within the page's characters a line: broken at spaces, the lines after the first under the text after
// its number ("[143] ..."); a word longer than a line stays whole.
std::vector<std::string> Afgebroken(const std::string& tekst, int breedte) {
  if (Tekens(tekst) <= breedte) return {tekst};
  const size_t haak = tekst.find("] ");
  const int inspringen = tekst.rfind('[', 0) == 0 && haak < 8 ? static_cast<int>(haak) + 2 : 0;
  std::vector<std::string> regels(1);
  int lengte = 0;
  bool leeg = true;
  size_t i = 0;
  while (i < tekst.size()) {
    size_t eind = tekst.find(' ', i);
    if (eind == std::string::npos) eind = tekst.size();
    const std::string w = tekst.substr(i, eind - i);
    i = eind + 1;
    if (w.empty()) continue;
    const int n = Tekens(w);
    if (!leeg && lengte + 1 + n > breedte) {
      regels.emplace_back(static_cast<size_t>(inspringen), ' ');
      lengte = inspringen;
      leeg = true;
    }
    if (!leeg) regels.back() += ' ', ++lengte;
    regels.back() += w;
    lengte += n;
    leeg = false;
  }
  return regels;
}

}  // namespace

int KPBET_PrintMeldingen_v2(tagTHDC* ctx, const KpbetMeldingLijst* lijst, double positie, int soort,
                            KpgKopRoutine kop, const KpbetPrintOpties* /*opties*/) {
  if (ctx == nullptr || lijst == nullptr) return -1;
  if (ctx->afgebroken) return 0;
  const bool alle = !HeeftWaarde(positie);
  std::vector<const KpbetMelding*> gekozen;
  for (const KpbetMelding& m : *lijst)
    if (m.soort == soort && (alle || std::fabs(m.positie - positie) < 0.5)) gekozen.push_back(&m);
  std::stable_sort(gekozen.begin(), gekozen.end(), [](const KpbetMelding* a, const KpbetMelding* b) {
    return a->tabel != b->tabel ? a->tabel < b->tabel : a->nummer < b->nummer;
  });
  std::vector<std::string> regels;
  for (const KpbetMelding* m : gekozen) {
    std::string t = Tekst(*m);
    if (std::find(regels.begin(), regels.end(), t) == regels.end()) regels.push_back(std::move(t));
  }
  int n = 0;
  for (const std::string& r : regels) {
    if (ctx->afgebroken) break;
    const std::vector<std::string> delen = Afgebroken(r, std::max(20, ctx->doc->inst.tekensPerRegel));
    const int32_t blok[2] = {static_cast<int32_t>(delen.size()), 0};
    kpg_PrintVrij(ctx, blok, 1, 0.0f, kop, nullptr, 0);
    for (const std::string& d : delen) kpg_PrintLine(ctx, d.c_str(), static_cast<int>(d.size()));
    ++n;
  }
  return n;
}
