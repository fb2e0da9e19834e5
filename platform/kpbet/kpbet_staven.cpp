// Bar texts, bar combinations, bundles and layers.
#include "kpbet_staven.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kpbet_intern.h"

using namespace kpbet;
using namespace kpbet::intern;

void WapCombDiam::Set(int soort, double n, double d, int nBundel, int eBundelSoort) {
  merk = soort;
  aantal = n;
  diam = d;
  bundel = nBundel;
  bundelSoort = eBundelSoort;
}

double WapCombDiam::CalcAs() const { return Pos(aantal) && Pos(diam) ? aantal * kPi * diam * diam / 4.0 : 0.0; }

bool WapCombDiam::operator==(const WapCombDiam& o) const {
  return std::fabs(aantal - o.aantal) < 1e-6 && std::fabs(diam - o.diam) < 1e-6 && bundel == o.bundel &&
         bundelSoort == o.bundelSoort;
}

void WapComb::Init() { *this = WapComb{}; }

double WapComb::CalcAs() const { return groep[0].CalcAs() + groep[1].CalcAs(); }

double WapComb::GetTotaalAantalStaven() const { return groep[0].aantal + groep[1].aantal; }

bool WapComb::operator==(const WapComb& o) const {
  return (groep[0] == o.groep[0] && groep[1] == o.groep[1]) || (groep[0] == o.groep[1] && groep[1] == o.groep[0]);
}

namespace {

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Whole text is one unsigned decimal number.
bool ParseNumber(const std::string& s, double& v) {
  if (s.empty()) return false;
  size_t dots = 0;
  for (char c : s) {
    if (c == '.') ++dots;
    else if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  if (dots > 1 || s == ".") return false;
  v = std::strtod(s.c_str(), nullptr);
  return std::isfinite(v);
}

struct Groep {
  double n = 0, d = 0;
  int bundel = 0, soort = 0;
  bool hoh = false;   // spacing group
  double s = 0;       // spacing
};

// One group: "NxD", "N*D", "D-s", each optionally followed by "(kB)" or "(kBV)".
bool ParseGroep(const std::string& text, double breedte, Groep& g) {
  std::string t = Trim(text);
  const size_t open = t.find('(');
  if (open != std::string::npos) {
    const size_t close = t.find(')', open);
    if (close == std::string::npos || !Trim(t.substr(close + 1)).empty()) return false;
    std::string b = Trim(t.substr(open + 1, close - open - 1));
    size_t k = 0;
    while (k < b.size() && std::isdigit(static_cast<unsigned char>(b[k]))) ++k;
    if (k == 0) return false;
    g.bundel = std::atoi(b.substr(0, k).c_str());
    std::string suffix = b.substr(k);
    for (char& c : suffix) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (suffix == "B") g.soort = BUNDEL_B;
    else if (suffix == "BV") g.soort = BUNDEL_BV;
    else return false;
    t = Trim(t.substr(0, open));
  }
  size_t pos = t.find_first_of("xX*");
  if (pos != std::string::npos) {
    return ParseNumber(Trim(t.substr(0, pos)), g.n) && ParseNumber(Trim(t.substr(pos + 1)), g.d);
  }
  pos = t.find('-');
  if (pos != std::string::npos) {
    if (!ParseNumber(Trim(t.substr(0, pos)), g.d) || !ParseNumber(Trim(t.substr(pos + 1)), g.s) || g.s <= 0.0)
      return false;
    g.hoh = true;
    g.n = NonNeg(breedte) ? breedte / g.s : 0.0;
    return true;
  }
  return false;
}

}  // namespace

int KPBET_str2diam(const char* str, int /*soort*/, double breedte, WapCombDiam* groepen, int capacity,
                   double /*waarde*/, double* totaalOpp, double* hoh) {
  if (totaalOpp) *totaalOpp = 0.0;
  if (hoh) *hoh = 0.0;
  for (int i = 0; groepen != nullptr && i < capacity; ++i) groepen[i] = WapCombDiam{};
  if (str == nullptr || groepen == nullptr || capacity <= 0) return 0;
  const std::string text = Trim(str);
  double area = 0;
  if (ParseNumber(text, area)) {  // an area given directly [mm2]
    if (totaalOpp) *totaalOpp = area;
    return -1;
  }
  std::vector<Groep> gs;
  size_t start = 0;
  while (true) {
    const size_t plus = text.find('+', start);
    Groep g;
    if (!ParseGroep(text.substr(start, plus == std::string::npos ? std::string::npos : plus - start), breedte, g))
      return 0;
    gs.push_back(g);
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  if (static_cast<int>(gs.size()) > capacity) return 0;
  double som = 0;
  for (size_t i = 0; i < gs.size(); ++i) {
    groepen[i].Set(0, gs[i].n, gs[i].d, gs[i].bundel, gs[i].soort);
    som += groepen[i].CalcAs();
  }
  if (totaalOpp) *totaalOpp = som;
  if (hoh && gs.size() == 1 && gs[0].hoh) *hoh = gs[0].s;
  return static_cast<int>(gs.size());
}

namespace {
// Adds a group to a combination, merging with a group of the same diameter. False when full.
bool Voegtoe(WapComb& c, const WapCombDiam& g) {
  if (g.IsLeeg()) return true;
  for (WapCombDiam& h : c.groep) {
    if (!h.IsLeeg() && std::fabs(h.diam - g.diam) < 1e-6) {
      h.aantal += g.aantal;
      if (g.bundel != 0) {
        h.bundel = g.bundel;
        h.bundelSoort = g.bundelSoort;
      }
      return true;
    }
  }
  for (WapCombDiam& h : c.groep) {
    if (h.IsLeeg()) {
      h = g;
      return true;
    }
  }
  return false;
}
}  // namespace

int KPBET_wapstr2WapComb(const char* str, int soort, double breedte, double waarde, WapComb* comb) {
  if (comb == nullptr) return 0;
  WapCombDiam g[10];
  double opp = 0, hoh = 0;
  const int n = KPBET_str2diam(str, soort, breedte, g, 10, waarde, &opp, &hoh);
  WapComb c;
  c.waarde = comb->waarde;
  for (int i = 0; i < n; ++i) {
    if (!Voegtoe(c, g[i])) return 0;
  }
  if (n <= 0) return 0;
  *comb = c;
  return 1;
}

int KPBET_WapComb2wapstr(const WapComb* comb, double /*breedte*/, int /*merk1*/, int /*merk2*/, char* tekst,
                         int dim) {
  if (tekst == nullptr || dim <= 0) return 0;
  tekst[0] = '\0';
  if (comb == nullptr) return 0;
  std::string s;
  for (const WapCombDiam& g : comb->groep) {
    if (g.IsLeeg() || g.aantal <= 0.0) continue;
    if (!Ok(g.aantal) || !Ok(g.diam) || g.aantal > 1e6) return 0;
    char part[64];
    const double n = g.aantal;
    if (std::fabs(n - std::round(n)) < 1e-9)
      std::snprintf(part, sizeof part, "%dx%g", static_cast<int>(std::lround(n)), g.diam);
    else
      std::snprintf(part, sizeof part, "%.2fx%g", n, g.diam);
    if (!s.empty()) s += "+";
    s += part;
    if (g.bundel > 0 && g.bundelSoort != BUNDEL_GEEN) {
      std::snprintf(part, sizeof part, " (%d%s)", g.bundel, g.bundelSoort == BUNDEL_BV ? "BV" : "B");
      s += part;
    }
  }
  if (s.empty() || static_cast<int>(s.size()) >= dim) return 0;
  std::memcpy(tekst, s.c_str(), s.size() + 1);
  return 1;
}

int KPBET_add_wapcomb2WapComb(const WapComb* a, const WapComb* b, double /*breedte*/, WapComb* som) {
  if (a == nullptr || b == nullptr || som == nullptr) return 0;
  WapComb c;
  c.waarde = a->waarde;
  for (const WapComb* x : {a, b})
    for (const WapCombDiam& g : x->groep)
      if (!Voegtoe(c, g)) return 0;
  *som = c;
  return 1;
}

int KPBET_IsWapCombGelijk(const WapComb* a, const WapComb* b) {
  if (a == nullptr || b == nullptr) return 0;
  return *a == *b ? 1 : 0;
}

int KPBET_wap_bundel(WapComb* comb, const WapComb* basis, int, int, int modus, int, int, int bVerschillend,
                     double breedte, double phiBeugel, double dekking, double sH, double /*sV*/, int* resultaat) {
  if (resultaat) *resultaat = 1;
  if (comb == nullptr || basis == nullptr || (modus != 1 && modus != 2) || !Pos(breedte) || !NonNeg(phiBeugel) ||
      !NonNeg(dekking) || !NonNeg(sH))
    return 0;
  struct Groep {
    double d = 0;
    int extra = 0, bundels = 0;
  };
  Groep g[2];
  std::vector<double> basisStaven;
  std::vector<int> belasting;
  int staven = 0;
  double somPhi = 0;
  for (int i = 0; i < 2; ++i) {
    const WapCombDiam& c = comb->groep[i];
    if (c.IsLeeg()) continue;
    if (!NonNeg(c.aantal) || c.aantal > 1000.0 || !NonNeg(c.diam)) return 0;
    const int n = static_cast<int>(std::lround(c.aantal));
    int nb = 0;
    for (const WapCombDiam& b : basis->groep) {
      if (b.IsLeeg() || std::fabs(b.diam - c.diam) >= 1e-6) continue;
      if (!NonNeg(b.aantal) || b.aantal > 1000.0) return 0;
      nb += static_cast<int>(std::lround(b.aantal));
    }
    if (n < 0 || nb > n) return 0;
    g[i].d = c.diam;
    g[i].extra = n - nb;
    staven += n;
    somPhi += n * c.diam;
    basisStaven.insert(basisStaven.end(), static_cast<size_t>(nb), c.diam);
  }
  belasting.assign(basisStaven.size(), 0);
  const double beschikbaar = breedte - 2.0 * (dekking + phiBeugel);
  int bundels = 0;
  auto Past = [&] { return somPhi + (staven - bundels - 1) * sH <= beschikbaar + 1e-9; };
  const int maxLast = modus == 1 ? 1 : 2;
  bool verder = true;
  while (!Past() && verder) {
    verder = false;
    for (Groep& gr : g) {
      if (Past()) break;
      if (gr.extra <= 0) continue;
      // a basic bar of the same diameter first, then (when allowed) of another diameter within the ratio 1.7
      int keuze = -1;
      for (int pass = 0; pass < 2 && keuze < 0; ++pass) {
        for (size_t j = 0; j < basisStaven.size(); ++j) {
          if (belasting[j] >= maxLast) continue;
          const bool gelijk = std::fabs(basisStaven[j] - gr.d) < 1e-6;
          const double r = std::max(basisStaven[j], gr.d) / std::min(basisStaven[j], gr.d);
          if ((pass == 0 && gelijk) || (pass == 1 && bVerschillend && r <= EN2_P11_8_9_1_h1_diameterVerhouding())) {
            keuze = static_cast<int>(j);
            break;
          }
        }
      }
      if (keuze >= 0) {
        ++belasting[keuze];
        --gr.extra;
      } else if (modus == 1 && gr.extra >= 2) {
        gr.extra -= 2;
      } else {
        continue;
      }
      ++gr.bundels;
      ++bundels;
      verder = true;
    }
  }
  for (int i = 0; i < 2; ++i) {
    if (g[i].bundels > 0) {
      comb->groep[i].bundel = g[i].bundels;
      comb->groep[i].bundelSoort = BUNDEL_B;
    }
  }
  if (resultaat) *resultaat = Past() ? 0 : 1;
  return 1;
}

double EN2_P11_8_9_1_h2_frm_8_14(double dPhi, int n, int vert) {
  if (!Pos(dPhi) || n <= 0) return 0.0;
  const int nMax = vert ? 4 : 3;
  return std::min(dPhi * std::sqrt(static_cast<double>(std::min(n, nMax))), 55.0);
}

double KPBET_BepaalFictieveKenmiddellijnBijBundels(double dPhi, int n, int vert) {
  return EN2_P11_8_9_1_h2_frm_8_14(dPhi, n, vert);
}

double EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(const double* d, int n, int vert) {
  if (d == nullptr || n <= 0) return 0.0;
  const int nMax = std::min(n, vert ? 4 : 3);
  double s = 0;
  for (int i = 0; i < nMax; ++i) {
    if (!NonNeg(d[i])) return 0.0;
    s += d[i] * d[i];
  }
  return std::min(std::sqrt(s), 55.0);
}

double EN2_P11_8_9_1_h1_diameterVerhouding() { return 1.7; }

int KPBET_GetLaagNrFromZijdeAndLaagTeller(int zijde, int teller, int /*aantalLagen*/) {
  if ((zijde != ZIJDE_ONDER && zijde != ZIJDE_BOVEN) || (teller != 1 && teller != 2)) return -1;
  return zijde + 2 * (teller - 1);
}
int KPBET_GetWapZijdeFromLaagNr(int laagNr) { return laagNr >= 0 && laagNr <= 3 ? laagNr % 2 : -1; }
int KPBET_GetLaagTellerFromLaagNr(int laagNr) { return laagNr >= 0 && laagNr <= 3 ? laagNr / 2 + 1 : 0; }
