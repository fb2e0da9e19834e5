// Steel grades by their properties and between norms, the older Dutch grades and the EN 10138 prestressing types.
#include "kpbet_staalsoorten.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "kpbet_intern.h"
#include "kpbet_materialen.h"

using namespace kpbet;
using namespace kpbet::intern;

namespace {

void KopieerTekst(const std::string& s, char* buf, int dim) {
  if (buf == nullptr || dim <= 0) return;
  const std::size_t n = std::min(s.size(), static_cast<std::size_t>(dim - 1));
  std::memcpy(buf, s.data(), n);
  buf[n] = '\0';
}

std::string Hoofdletters(const char* s) {
  std::string r;
  for (; s != nullptr && *s; ++s) r += static_cast<char>(std::toupper(static_cast<unsigned char>(*s)));
  return r;
}

// The Eurocode grade list: index k = 0..8 is B(400 + 100 (k / 3))(A, B, C by k % 3).
int EcIndex(const std::string& naam) {
  static const char* const kNamen[] = {"B400A", "B400B", "B400C", "B500A", "B500B", "B500C", "B600A", "B600B", "B600C"};
  for (int k = 0; k < 9; ++k)
    if (naam == kNamen[k]) return k;
  return -1;
}

}  // namespace

int KPBET_GetStandaardBetonstaalsoortFromVloeispanning(double fy) {
  if (!Ok(fy) || fy < 0.01) return 0;
  for (int k = 0; k < 9; ++k) {
    double fyk = 0;
    KPBET_StaalsoortGegevens(k, &fyk, nullptr, nullptr);
    if (std::fabs(fyk - fy) <= 0.01) return k + 1;
  }
  return 10;
}

int KPBET_Convert_BetonStaal(const char* naam, int oudeNorm, int nieuweNorm, char* nieuweNaam, int dim) {
  KopieerTekst("", nieuweNaam, dim);
  if (naam == nullptr) return 0;
  std::string n = Hoofdletters(naam);
  n.erase(0, n.find_first_not_of(' '));
  n.erase(n.find_last_not_of(' ') + 1);
  const bool ecOud = KPBET_IsEurocodeNorm(oudeNorm), ecNieuw = KPBET_IsEurocodeNorm(nieuweNorm);
  if (ecOud && ecNieuw) {
    const int k = EcIndex(n);
    if (k < 0) return 0;
    KopieerTekst(n, nieuweNaam, dim);
    return 1;
  }
  if (oudeNorm == NORM_NEN && ecNieuw) {
    // "FEB 500 HWL": the number after "FEB", the making after it
    if (n.rfind("FEB", 0) != 0) return 0;
    int f = 0;
    if (std::sscanf(n.c_str() + 3, "%d", &f) != 1) return 0;
    const int sterkte = f <= 400 ? 400 : f <= 500 ? 500 : 0;
    if (sterkte == 0 || f <= 0) return 0;
    const bool koud = n.find(" HK") != std::string::npos;
    char t[16];
    std::snprintf(t, sizeof t, "B%d%c", sterkte, koud ? 'A' : 'B');
    KopieerTekst(t, nieuweNaam, dim);
    return 1;
  }
  if (ecOud && nieuweNorm == NORM_NEN) {
    const int k = EcIndex(n);
    if (k < 0) return 0;
    const int sterkte = k < 3 ? 400 : 500;
    char t[24];
    std::snprintf(t, sizeof t, "FeB %d %s", sterkte, k % 3 == 0 ? "HK" : "HWL");
    KopieerTekst(t, nieuweNaam, dim);
    return 1;
  }
  if (oudeNorm == NORM_NEN && nieuweNorm == NORM_NEN && n.rfind("FEB", 0) == 0) {
    KopieerTekst(naam, nieuweNaam, dim);
    return 1;
  }
  return 0;
}

int KPBET_GetVbcStlSrtEnum(int soortCode) { return soortCode >= 1 && soortCode <= 5 ? soortCode : 0; }

int NEN6720_6_2_T_12(int vbcSoort, double* fsRep, double* epsU) {
  static const double kSterkte[] = {220.0, 400.0, 500.0, 500.0, 500.0};
  const bool ok = vbcSoort >= 1 && vbcSoort <= 5;
  if (fsRep) *fsRep = ok ? kSterkte[vbcSoort - 1] : 0.0;
  if (epsU) *epsU = 0.0;
  return ok ? 1 : 0;
}

int NEN6720_6_3_T_13(int vbcSoort, double* fpRep, double* epsU) {
  static const double kSterkte[] = {1030.0, 1080.0, 1230.0, 1670.0, 1770.0, 1860.0};
  const bool ok = vbcSoort >= VBC_FEP1030 && vbcSoort <= VBC_FEP1860;
  if (fpRep) *fpRep = ok ? kSterkte[vbcSoort - VBC_FEP1030] : 0.0;
  if (epsU) *epsU = 0.0;
  return ok ? 1 : 0;
}

namespace {

struct Reeks {
  int fpk;
  char soort;        // 'C', 'S' (with the wire count) or 'H'
  int draden;        // 3 or 7 for strands
  double fp01k;      // 0: 0.86 f_pk rounded to 10
  double diameters[12];
  int aantal;
};

// EN 10138-2 wires, -3 strands, -4 bars: 12 + 6 + 18 + 10 = 46 types.
constexpr Reeks kReeksen[] = {
    {1570, 'C', 0, 0, {9.4, 9.5, 10.0}, 3},
    {1670, 'C', 0, 0, {6.9, 7.0, 7.5, 8.0}, 4},
    {1770, 'C', 0, 0, {4.0, 5.0, 6.0}, 3},
    {1860, 'C', 0, 0, {4.0, 5.0}, 2},
    {1860, 'S', 3, 0, {6.5, 6.8, 7.5}, 3},
    {1960, 'S', 3, 0, {5.2, 6.5}, 2},
    {2060, 'S', 3, 0, {5.2}, 1},
    {1770, 'S', 7, 0, {15.2, 16.0, 18.0}, 3},
    {1860, 'S', 7, 0, {6.9, 9.0, 9.3, 9.6, 11.0, 12.5, 12.9, 15.2, 15.3, 15.7, 16.0, 18.0}, 12},
    {1960, 'S', 7, 0, {9.0, 9.3}, 2},
    {2060, 'S', 7, 0, {9.0}, 1},
    {1030, 'H', 0, 835, {26.0, 32.0, 36.0, 40.0, 50.0}, 5},
    {1100, 'H', 0, 900, {26.0, 32.0, 36.0, 40.0, 50.0}, 5},
};

}  // namespace

int KPBET_VoorspanStaal_Aantal_origineel() {
  int n = 0;
  for (const Reeks& r : kReeksen) n += r.aantal;
  return n;
}

KpbetVoorspanStaalType KPBET_VoorspanStaal_Data_Nr_origineel(int i) {
  KpbetVoorspanStaalType t;
  if (i < 0) return t;
  for (const Reeks& r : kReeksen) {
    if (i >= r.aantal) {
      i -= r.aantal;
      continue;
    }
    const double d = r.diameters[i];
    char naam[32];
    if (r.soort == 'S')
      std::snprintf(naam, sizeof naam, "Y%dS%d-%.1f", r.fpk, r.draden, d);
    else
      std::snprintf(naam, sizeof naam, "Y%d%c-%.1f", r.fpk, r.soort, d);
    KopieerTekst(naam, t.naam, sizeof t.naam);
    const char tweede[2] = {r.soort, '\0'};
    KopieerTekst(tweede, t.tweedeNaam, sizeof t.tweedeNaam);
    t.fpk = r.fpk;
    t.fp01k = r.fp01k > 0.0 ? r.fp01k : 10.0 * std::round(0.086 * r.fpk);
    t.eps_uk_procent = 3.5;
    t.diameter = d;
    double a = kPi * d * d / 4.0;
    if (r.soort == 'S') {
      int soort = 0, type = 0;
      KPBET_Bepaal_Staaf_Gegevens_Voorspanstaal(d, &soort, &type, &a);
    }
    t.oppervlak = a;
    return t;
  }
  return t;
}
