// The profile name grammar: types from names, normalisation, directions and names built from dimensions.
#include "kpprf.h"
#include "kpprf_intern.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace kpprf {

bool GelijkZonderHoofdletters(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b)
    if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}

std::string Hoofdletters(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void KopieerNaar(char* doel, int dim, const std::string& bron) {
  if (doel == nullptr || dim <= 0) return;
  const std::size_t n = std::min(bron.size(), static_cast<std::size_t>(dim - 1));
  std::memcpy(doel, bron.data(), n);
  doel[n] = '\0';
}

std::vector<double> Getallen(const std::string& s) {
  std::vector<double> v;
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const bool start = std::isdigit(c) || ((c == '.' || c == ',') && i + 1 < s.size() &&
                                           std::isdigit(static_cast<unsigned char>(s[i + 1])));
    if (!start) {
      ++i;
      continue;
    }
    std::string t;
    bool punt = false;
    while (i < s.size()) {
      const char d = s[i];
      if (std::isdigit(static_cast<unsigned char>(d))) {
        t += d;
      } else if ((d == '.' || d == ',') && !punt) {
        punt = true;
        t += '.';
      } else {
        break;
      }
      ++i;
    }
    if (t.front() == '.') t.insert(t.begin(), '0');
    double x = 0;
    std::from_chars(t.data(), t.data() + t.size(), x);
    v.push_back(x);
  }
  return v;
}

namespace {

struct Prefix {
  const char* tekst;
  KPPRF_TYPE type;
};

// Designations in upper case; the longest matching one wins.
const Prefix kPrefixen[] = {
    {"RONDE BUIS", 11}, {"RONDSTAAL", 14}, {"ROND", 14}, {"HOEKSTAAL", 10}, {"T-STAAL", 9}, {"KOKER", 12},
    {"BUIS", 11}, {"BALK", 13}, {"H*B", 13}, {"B*H", 2}, {"STRIP", 15}, {"INP", 3}, {"IPE750", 31},
    {"IPEA", 28}, {"IPEO", 29}, {"IPEV", 30}, {"IPET", 33}, {"IPE", 4}, {"I=", 4}, {"IFB", 18}, {"HEAA", 32},
    {"HEAT", 34}, {"HEBT", 35}, {"HEMT", 36}, {"HEA", 6}, {"HEB", 7}, {"HEM", 8}, {"HEC", 39}, {"HD", 17},
    {"HP", 37}, {"HLZ", 51}, {"HL", 38}, {"HKD", 107}, {"HT", 108}, {"HOESCH LICHTPROFIEL", 106},
    {"HOESCH KANAALDEEL", 107}, {"HOESCH TAFELPROFIEL", 108}, {"HOESCH UNION", 105}, {"HOESCH", 104},
    {"H", 10}, {"UNP", 5}, {"UAP", 26}, {"UPE", 27}, {"UB", 44}, {"UC", 45}, {"THQ", 20}, {"T", 9}, {"K", 12},
    {"B", 11}, {"SFB", 19}, {"SIGMABEAM", 50}, {"JM SIGMABEAM", 50}, {"SAB", 151}, {"RAAT-IPE", 22},
    {"RAAT IPE", 22}, {"RAAT-HEA", 23}, {"RAAT HEA", 23}, {"RAAT-HEB", 24}, {"RAAT HEB", 24},
    {"RAAT-HEM", 25}, {"RAAT HEM", 25}, {"CC-K", 40}, {"CC_K", 40}, {"CC-B", 41}, {"CC_B", 41},
    {"DELTABEAM", 52}, {"DR", 52}, {"D", 52}, {"OMEGA", 101}, {"Z", 102}, {"LARSSEN", 103}, {"FL", 105},
    {"PU", 109}, {"BU", 110}, {"L", 111}, {"BZ", 112}, {"AZ", 113}, {"RZ", 114}, {"AU", 115}, {"DWUM", 116},
    {"DWU", 116}, {"DWZ", 117}, {"JSP", 118}, {"LX", 119}, {"PAL", 120}, {"PAU", 121}, {"PAZ", 122},
    {"GU", 123}, {"WRL", 124}, {"WRS", 125}, {"WRU", 126}, {"WRZ", 127}, {"FMO", 128}, {"PZC", 129},
    {"PS", 130}, {"ZZ", 131}, {"RC", 132}, {"ARBED PU", 109}, {"ARBED BU", 110}, {"ARBED L", 111},
    {"ARBED BZ", 112}, {"ARBED AZ", 113}, {"ARBED AU", 115}, {"ARBED DWU", 116}, {"ARBED DWZ", 117},
    {"ARBED JSP", 118}, {"BRITISH STEEL LX", 119}, {"PROFILARBED PAL", 120}, {"PROFILARBED PAU", 121},
    {"PROFILARBED PAZ", 122}, {"ARBED GU", 123}, {"WANHUI WRL", 124}, {"WANHUI WRS", 125},
    {"WANHUI WRU", 126}, {"WANHUI WRZ", 127}, {"GERDAU PZC", 129}, {"GERDAU PS", 130}, {"ZIZHU ZZ", 131},
    {"ARCELORMITTAL RC", 132},
};

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

bool IsCijfer(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// "HE400A" -> "HEA400" (also B, M, AA); the rest of the name is kept.
std::string HeVorm(const std::string& u) {
  if (u.size() < 4 || u.compare(0, 2, "HE") != 0 || !IsCijfer(u[2])) return u;
  std::size_t i = 2;
  while (i < u.size() && (IsCijfer(u[i]) || u[i] == '.')) ++i;
  std::size_t j = i;
  while (j < u.size() && (u[j] == 'A' || u[j] == 'B' || u[j] == 'M')) ++j;
  if (j == i || j - i > 2) return u;
  return "HE" + u.substr(i, j - i) + u.substr(2, i - 2) + u.substr(j);
}

// Composed profiles "2xIPE200", "2*UNP100", "2xHea300+2x100x10".
bool SplitsSamengesteld(const std::string& u, int* aantal, std::string* deel) {
  std::size_t i = 0;
  while (i < u.size() && IsCijfer(u[i])) ++i;
  if (i == 0 || i >= u.size() || (u[i] != 'X' && u[i] != '*')) return false;
  std::size_t j = i + 1;
  while (j < u.size() && u[j] == ' ') ++j;
  if (j >= u.size() || !std::isalpha(static_cast<unsigned char>(u[j]))) return false;
  *aantal = std::atoi(u.substr(0, i).c_str());
  *deel = u.substr(j);
  return true;
}

KPPRF_TYPE PrefixType(const std::string& u, std::size_t* lengte) {
  KPPRF_TYPE best = 0;
  std::size_t bestLen = 0;
  for (const Prefix& p : kPrefixen) {
    const std::size_t n = std::strlen(p.tekst);
    if (n > bestLen && u.compare(0, n, p.tekst) == 0) {
      best = p.type;
      bestLen = n;
    }
  }
  *lengte = bestLen;
  return best;
}

}  // namespace

std::string SleutelVanNaam(const std::string& naam) {
  std::string u;
  for (char c : Hoofdletters(Trim(naam)))
    if (c != ' ') u += c;
  u = HeVorm(u);
  std::size_t n = 0;
  const KPPRF_TYPE t = PrefixType(u, &n);
  if (t == 9 || t == 10 || t == 11 || t == 12 || t == 40 || t == 41) {
    for (std::size_t i = n + 1; i + 1 < u.size(); ++i)
      if ((u[i] == '*' || u[i] == 'X') && IsCijfer(u[i - 1]) && (IsCijfer(u[i + 1]) || u[i + 1] == '.')) u[i] = '/';
  }
  if (t == 17 || t == 44 || t == 45) {  // HD320x198, UB610x229x113: one spelling
    for (std::size_t i = n; i < u.size(); ++i)
      if (u[i] == '*') u[i] = 'X';
  }
  return u;
}

KPPRF_TYPE TypeUitNaam(const std::string& naam, char modus) {
  const std::string u = HeVorm(Hoofdletters(Trim(naam)));
  if (u.empty()) return 0;
  int aantal = 0;
  std::string deel;
  if (SplitsSamengesteld(u, &aantal, &deel)) {
    const KPPRF_TYPE dt = TypeUitNaam(deel, 'N');
    if (deel.find('+') != std::string::npos) return (aantal == 2 && KPPRF_I_Vorm_Type(dt)) ? 49 : 0;
    if (aantal == 2 && (dt == 5 || dt == 26 || dt == 27)) return 46;
    if (aantal == 2 && dt == 10) return 47;
    if ((aantal == 2 || aantal == 3) && KPPRF_I_Vorm_Type(dt) && !KPPRF_IsGeintegreerdProfiel(dt)) return 48;
    return 0;
  }
  std::size_t n = 0;
  KPPRF_TYPE t = PrefixType(u, &n);
  if (t == 0) return 0;
  const std::string rest = u.substr(n);
  if (modus != 'T') {
    if (t == 13 && u.compare(0, 4, "BALK") == 0 && !rest.empty()) return 1;
    if (t == 31) return 4;
  } else if (t == 38 && !rest.empty() && IsCijfer(rest[0])) {
    // Hoesch light sections carry small numbers, the HL beams their heights.
    const auto g = Getallen(rest);
    if (!g.empty() && g[0] < 100 && rest.find_first_not_of("0123456789.") == std::string::npos) return 106;
  }
  return t;
}

}  // namespace kpprf

using namespace kpprf;

KPPRF_TYPE KPPRF_BepaalProfielTypeUitNaam(const char* naam) {
  return naam == nullptr ? 0 : TypeUitNaam(naam, 'T');
}

KPPRF_TYPE KPPRF_nrProfVanNaam(const char* naam) { return naam == nullptr ? 0 : TypeUitNaam(naam, 'N'); }

void KPPRF_I_Vorm(char* naam) {
  if (naam == nullptr) return;
  const std::string s = HeVorm(std::string(naam));
  KopieerNaar(naam, KPPRF_MAX_PROFLEN, s);
}

void KPPRF_ProfielNormalize(char* naam, int32_t dim, ProfielRecord* /*rec*/) {
  if (naam == nullptr || dim <= 0) return;
  std::string s(naam, strnlen(naam, static_cast<std::size_t>(dim)));
  s = Trim(s);
  std::string u = Hoofdletters(s);
  std::size_t n = 0;
  const KPPRF_TYPE t = PrefixType(HeVorm(u), &n);
  s = HeVorm(s.size() == u.size() ? s : u);
  if (t == 6 || t == 7 || t == 8) s = HeVorm(Hoofdletters(s));
  if (t == 9 || t == 10 || t == 11 || t == 12 || t == 40 || t == 41) {
    for (std::size_t i = n + 1; i + 1 < s.size(); ++i)
      if ((s[i] == '*' || s[i] == 'x' || s[i] == 'X') && IsCijfer(s[i - 1]) && IsCijfer(s[i + 1])) s[i] = '/';
  }
  KopieerNaar(naam, dim, s);
}

ROTATIE_AS KPPRF_BepaalProfielRichtingUitProfielnaam(const char* naam) {
  if (naam == nullptr) return ROTATIE_Y;
  const std::string s = Trim(naam);
  if (s.size() < 2 || (s.back() != 'Z' && s.back() != 'z')) return ROTATIE_Y;
  return s.find_first_of("0123456789") != std::string::npos ? ROTATIE_Z : ROTATIE_Y;
}

void KPPRF_Strip_Rich(char* naam, int32_t* rich, NEE_JA richtingInNaamZetten) {
  if (naam == nullptr) return;
  std::string s = Trim(naam);
  if (richtingInNaamZetten == JA) {
    if (rich != nullptr && *rich == ROTATIE_Z && KPPRF_BepaalProfielRichtingUitProfielnaam(s.c_str()) == ROTATIE_Y)
      s += 'Z';
  } else {
    const ROTATIE_AS r = KPPRF_BepaalProfielRichtingUitProfielnaam(s.c_str());
    if (r == ROTATIE_Z) s.pop_back();
    if (rich != nullptr) *rich = r;
  }
  KopieerNaar(naam, KPPRF_MAX_PROFLEN, s);
}

void KPPRF_ZetProfielRichtingInProfielnaam(char* naam, int32_t dim, ROTATIE_AS rich) {
  if (naam == nullptr) return;
  std::string s = Trim(naam);
  if (KPPRF_BepaalProfielRichtingUitProfielnaam(s.c_str()) == ROTATIE_Z) s.pop_back();
  if (rich == ROTATIE_Z) s += 'Z';
  KopieerNaar(naam, dim, s);
}

void KPPRF_AddRichtingLetter(char* naam, int32_t dim, int32_t rich, KPPRF_TYPE type) {
  if (naam == nullptr) return;
  std::string s = Trim(naam);
  if (KPPRF_BepaalProfielRichtingUitProfielnaam(s.c_str()) == ROTATIE_Z) s.pop_back();
  const bool draaibaar = !(type == 1 || type == 2 || type == 11 || type == 13 || type == 14 || type == 15);
  if (rich == ROTATIE_Z && draaibaar) s += "(90)";
  KopieerNaar(naam, dim, s);
}

ROTATIE_AS KPPRF_GetRichtingUitNaam(const char* naam, int32_t rekenModule) {
  if (naam == nullptr) return ROTATIE_Y;
  if (KPPRF_BepaalProfielRichtingUitProfielnaam(naam) == ROTATIE_Z) return ROTATIE_Z;
  // A strip written width*thickness lies flat in the grillage module.
  if (TypeUitNaam(naam, 'N') == 15 && rekenModule == 2) {
    const auto g = Getallen(naam);
    if (g.size() >= 2 && g[0] > g[1]) return ROTATIE_Z;
  }
  return ROTATIE_Y;
}

std::string KPPRF_GetSimplifiedName(const char* naam) { return naam == nullptr ? "" : SleutelVanNaam(naam); }

// Numbers written into names: with exact decimals n is the number of
// decimals, otherwise n counts two digits before the point; trailing zeros
// are never written.
void KPPRF_ConvertDoubleToText(char* tekst, int32_t len, double waarde, int32_t nDigits, double exacteDecimalen) {
  int dec = exacteDecimalen != 0.0 ? nDigits : nDigits - 2;
  dec = std::clamp(dec, 0, 10);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", dec, waarde);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  KopieerNaar(tekst, len, s);
}

namespace {
std::string Getal(double v, int32_t nDigits) {
  char buf[64];
  KPPRF_ConvertDoubleToText(buf, sizeof buf, v, nDigits, 0.0);
  return buf;
}
const char* MethodeSuffix(int32_t m) { return m == 1 ? "HF" : m == 2 ? "CF" : ""; }
KPPRF_STATUS Schrijf(char* naam, int32_t dim, const std::string& s) {
  if (naam == nullptr || dim <= 0 || static_cast<int32_t>(s.size()) >= dim) {
    KopieerNaar(naam, dim, s);
    return KPPRF_FOUT;
  }
  KopieerNaar(naam, dim, s);
  return KPPRF_OK;
}
}  // namespace

KPPRF_STATUS KPPRF_MakeProfName1(char* naam, int32_t dim, const char* type, float v1, int32_t nDigits) {
  return Schrijf(naam, dim, std::string(type) + Getal(v1, nDigits));
}
KPPRF_STATUS KPPRF_MakeProfName2(char* naam, int32_t dim, const char* type, float v1, const char* sep, float v2,
                                 int32_t nDigits) {
  return Schrijf(naam, dim, std::string(type) + Getal(v1, nDigits) + sep + Getal(v2, nDigits));
}
KPPRF_STATUS KPPRF_MakeProfName3(char* naam, int32_t dim, const char* type, float v1, float v2, float v3,
                                 int32_t nDigits) {
  return Schrijf(naam, dim, std::string(type) + Getal(v1, nDigits) + "/" + Getal(v2, nDigits) + "/" +
                                Getal(v3, nDigits));
}
KPPRF_STATUS KPPRF_MakeProfNameBuis(char* naam, int32_t dim, const char* type, double d, double t, int32_t nDigits,
                                    int32_t methode) {
  return Schrijf(naam, dim, std::string(type) + Getal(d, nDigits) + "/" + Getal(t, nDigits) + MethodeSuffix(methode));
}
KPPRF_STATUS KPPRF_MakeProfNameKoker(char* naam, int32_t dim, const char* type, double h, double b, double t,
                                     int32_t nDigits, int32_t methode) {
  return Schrijf(naam, dim, std::string(type) + Getal(h, nDigits) + "/" + Getal(b, nDigits) + "/" +
                                Getal(t, nDigits) + MethodeSuffix(methode));
}
KPPRF_STATUS KPPRF_MakeProfNameKoker5(char* naam, int32_t dim, const char* type, double h, double b, double t,
                                      double r1, double r2, int32_t nDigits, int32_t methode) {
  return Schrijf(naam, dim, std::string(type) + Getal(h, nDigits) + "/" + Getal(b, nDigits) + "/" +
                                Getal(t, nDigits) + "/" + Getal(r1, nDigits) + "/" + Getal(r2, nDigits) +
                                MethodeSuffix(methode));
}
KPPRF_STATUS KPPRF_MakeProfNameRaat(char* naam, int32_t dim, KPPRF_TYPE type, double h, double a, double hs,
                                    double sn) {
  if (!KPPRF_IsRaatProfiel(type)) return Schrijf(naam, dim, "") == KPPRF_OK ? KPPRF_FOUT : KPPRF_FOUT;
  std::string s = std::string(NaamVanType(type)) + Getal(h, 0);
  for (double v : {a, hs, sn})
    if (v > 0) s += "-" + Getal(v, 0);
  return Schrijf(naam, dim, s);
}

// h = (hi + (hj - hi) x) f, b = (bi + (bj - bi) x) f   [mm; x = place 0..1, f = factor]
void KPPRF_MakeProfNameVerlI(char* naam, int32_t dim, double hi, double hj, double bi, double bj, double plaats,
                             double tw, double tf, double r, double factor) {
  const double h = (hi + (hj - hi) * plaats) * factor;
  const double b = (bi + (bj - bi) * plaats) * factor;
  KPPRF_MakeProfNameVerlopendI(naam, dim, h, b, tw * factor, tf * factor, r * factor, 1.0);
}

void KPPRF_MakeProfNameVerlopendI(char* naam, int32_t dim, double h, double b, double tw, double tf, double r,
                                  double factor) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "I=%.1f/%.1f/%.1f/%.1f/%.1f", h * factor, b * factor, tw * factor, tf * factor,
                r * factor);
  KopieerNaar(naam, dim, buf);
}

Ok_or_Not_Ok KPPRF_raat_afm(const char* naam, double* a, double* hs, double* sn, char* basis, int32_t dimBasis,
                            double* h) {
  *a = *hs = *sn = *h = 0;
  KopieerNaar(basis, dimBasis, "");
  if (naam == nullptr) return PRF_NOT_OK;
  const std::string u = SleutelVanNaam(naam);
  const KPPRF_TYPE t = TypeUitNaam(u, 'N');
  if (!KPPRF_IsRaatProfiel(t) || u.size() < 6) return PRF_NOT_OK;
  const std::string rest = u.substr(5);  // after "RAAT-"
  const std::size_t streep = rest.find('-');
  const std::string ouder = rest.substr(0, streep);
  KopieerNaar(basis, dimBasis, ouder);
  std::vector<double> g;
  if (streep != std::string::npos) g = Getallen(rest.substr(streep));
  *a = g.size() > 0 ? g[0] : 0;
  *hs = g.size() > 1 ? g[1] : 0;
  *sn = g.size() > 2 ? g[2] : 2 * *a;  // default weld length: twice the tee height
  ProfielWaarden w;
  KPPRF_TYPE ot = 0;
  if (!ZoekInStore(ouder, &w, &ot)) return PRF_NOT_OK;
  *h = w.h;
  // The cut is usable when the tee height reaches half the parent's height.
  return (*a >= *h / 2) ? PRF_OK : PRF_NOT_OK;
}

PRODMETH_BUISKOKER KPPRF_GetBuisKokerProdMethodeUitNaam(const char* naam) {
  if (naam == nullptr) return PRODMETH_BUISKOKER_ONBEKEND;
  const KPPRF_TYPE t = TypeUitNaam(naam, 'N');
  if (!KPPRF_IsKokerProfiel(t) && !KPPRF_IsRondeBuisProfiel(t)) return PRODMETH_BUISKOKER_ONBEKEND;
  std::string u = Hoofdletters(Trim(naam));
  if (KPPRF_BepaalProfielRichtingUitProfielnaam(u.c_str()) == ROTATIE_Z) u.pop_back();
  if (u.size() >= 2 && u.compare(u.size() - 2, 2, "CF") == 0) return PRODMETH_BUISKOKER_KOUD;
  return PRODMETH_BUISKOKER_WARM;  // without a suffix: hot finished
}

GEWALST_OF_GELAST KPPRF_GetDefaultGewalstOfGelast(const char* naam) {
  return IsGelastType(TypeUitNaam(naam == nullptr ? "" : naam, 'N')) || KPPRF_IsGelastIvormigProfiel(naam) ? GELAST
                                                                                                          : GEWALST;
}

void KPPRF_GetDefaultProdMethode(const char* naam, int32_t* gewalst, int32_t* methode) {
  const PRODMETH_BUISKOKER m = KPPRF_GetBuisKokerProdMethodeUitNaam(naam);
  *methode = m == PRODMETH_BUISKOKER_ONBEKEND ? PRODMETH_BUISKOKER_WARM : m;
  *gewalst = KPPRF_GetDefaultGewalstOfGelast(naam) == GEWALST ? JA : NEE;
}

STLPRODMETH KPPRF_GetDefaultStaalProdMethode(const char* naam) {
  if (naam == nullptr) return STLPRODMETH_ONBEKEND;
  const KPPRF_TYPE t = TypeUitNaam(naam, 'N');
  if (t == 0) return STLPRODMETH_ONBEKEND;
  if (IsGelastType(t) || KPPRF_IsGelastIvormigProfiel(naam)) return STLPRODMETH_GELAST;
  if (KPPRF_GetBuisKokerProdMethodeUitNaam(naam) == PRODMETH_BUISKOKER_KOUD) return STLPRODMETH_KOUDGEVORMD;
  if (KPPRF_IsDamwandProfiel(t) && KPPRF_GetDamwandProcede(t) == 2) return STLPRODMETH_KOUDGEVORMD;
  if (KPPRF_IsDakPlaatProfiel(t)) return STLPRODMETH_KOUDGEVORMD;
  return STLPRODMETH_GEWALST;
}

STLPRODMETH KPPRF_ConvertProductieMethode(int32_t gewalst, int32_t methode) {
  if (methode == PRODMETH_BUISKOKER_WARM) return gewalst == JA ? STLPRODMETH_GEWALST : STLPRODMETH_GELAST;
  if (methode == PRODMETH_BUISKOKER_KOUD && gewalst == JA) return STLPRODMETH_KOUDGEVORMD;
  return STLPRODMETH_ONBEKEND;
}

bool KPPRF_WijzigBuisKokerNaam_WarmOfKoud(char* naam, int32_t dim, int32_t methode) {
  if (naam == nullptr) return false;
  const KPPRF_TYPE t = TypeUitNaam(naam, 'N');
  if (!KPPRF_IsKokerProfiel(t) && !KPPRF_IsRondeBuisProfiel(t)) return false;
  std::string s = Trim(naam);
  const bool z = KPPRF_BepaalProfielRichtingUitProfielnaam(s.c_str()) == ROTATIE_Z;
  if (z) s.pop_back();
  const std::string u = Hoofdletters(s);
  if (u.size() >= 2 && (u.compare(u.size() - 2, 2, "CF") == 0 || u.compare(u.size() - 2, 2, "HF") == 0))
    s.resize(s.size() - 2);
  s += MethodeSuffix(methode);
  if (z) s += 'Z';
  const bool gewijzigd = s != Trim(naam);
  KopieerNaar(naam, dim, s);
  return gewijzigd;
}

bool KPPRF_IsSamenGesteldProf(const char* naam) {
  if (naam == nullptr) return false;
  int aantal = 0;
  std::string deel;
  return SplitsSamengesteld(Hoofdletters(Trim(naam)), &aantal, &deel) && aantal >= 2;
}

bool KPPRF_GetSamenGesteldProfielType(const char* naam, SamenGesteldProfiel* sp) {
  if (naam == nullptr || sp == nullptr) return false;
  int aantal = 0;
  std::string deel;
  if (!SplitsSamengesteld(Hoofdletters(Trim(naam)), &aantal, &deel) || aantal < 2) return false;
  const KPPRF_TYPE dt = TypeUitNaam(deel, 'N');
  if (dt == 0) return false;
  sp->aantal = aantal;
  sp->deelType = dt;
  KopieerNaar(sp->deelNaam, KPPRF_MAX_PROFLEN, deel);
  return true;
}

bool KPPRF_IsGelastIvormigProfiel(const char* naam) {
  if (naam == nullptr) return false;
  const std::string u = Hoofdletters(Trim(naam));
  return u.compare(0, 2, "I=") == 0;
}

bool KPPRF_IsGelijkbenigProfiel(const char* naam) {
  if (naam == nullptr) return false;
  const KPPRF_TYPE t = TypeUitNaam(naam, 'N');
  if (t != 9 && t != 10 && t != 12 && t != 2 && t != 13 && t != 40) return false;
  const auto g = Getallen(naam);
  return g.size() >= 2 && g[0] == g[1];
}

namespace kpprf {
int32_t gFamilie = 0;  // product family passed to KPPRF_Opendb
}

bool KPPRF_IsStijfProfiel(const char* naam) {
  if (naam == nullptr || kpprf::gFamilie != 2) return false;
  for (const char* w : {"STIJF", "STEIF", "STIFF", "RIGID"})
    if (GelijkZonderHoofdletters(Trim(naam).c_str(), w)) return true;
  return false;
}

NEE_JA KPPRF_IsLichtBeton(const char* materiaal) {
  if (materiaal == nullptr) return NEE;
  const std::string u = Hoofdletters(Trim(materiaal));
  return (u.size() > 2 && u.compare(0, 2, "LC") == 0 && IsCijfer(u[2])) ? JA : NEE;
}

NEE_JA KPPRF_IsStaal(const char* materiaal) {
  if (materiaal == nullptr) return NEE;
  const std::string u = Hoofdletters(Trim(materiaal));
  return (u.size() > 1 && u[0] == 'S' && IsCijfer(u[1])) ? JA : NEE;
}

PROFIELSYMMETRIE KPPRF_Intlig_IsRandligNameType(const char* naam, KPPRF_TYPE type, double* bu1, double* bu2,
                                                int32_t* fout) {
  *bu1 = *bu2 = 0;
  *fout = ERR_GEINT_OK;
  if (naam == nullptr || !KPPRF_IsGeintegreerdProfiel(type)) return PRF_SYMMETRISCH;
  const std::string u = Hoofdletters(Trim(naam));
  // The bottom plate is the part "w*t" or "w1/w2*t": after the '+' of an IFB,
  // SFB and Sigmabeam name, the last part of a THQ name.
  std::string plaat;
  if (type == 20) {
    plaat = u.substr(u.rfind('-') == std::string::npos ? 0 : u.rfind('-') + 1);
  } else if (type == 19) {
    plaat = u.find('+') == std::string::npos ? "" : u.substr(u.find('+') + 1);
  } else if (type == 18) {
    const auto m = u.find('-'), p = u.find('+');
    if (m != std::string::npos && p != std::string::npos && p > m) plaat = u.substr(m + 1, p - m - 1);
  } else if (type == 50) {
    const auto g = Getallen(u);
    if (u.find('*') == std::string::npos && g.size() >= 1) {
      // "Sigmabeam H400/22/40": standard bottom plate of 500 mm
      *bu1 = *bu2 = 250;
      return PRF_SYMMETRISCH;
    }
    const auto p = u.rfind('-');
    if (p != std::string::npos) plaat = u.substr(p + 1);
  }
  if (plaat.empty() || plaat.find('*') == std::string::npos) {
    *fout = ERR_GEINT_FOUT;
    return PRF_SYMMETRISCH;
  }
  const std::string breedte = plaat.substr(0, plaat.find('*'));
  const auto g = Getallen(breedte);
  if (g.empty() || breedte.find_first_not_of("0123456789./") != std::string::npos) {
    *fout = ERR_GEINT_FOUT;
    return PRF_SYMMETRISCH;
  }
  if (breedte.find('/') != std::string::npos && g.size() >= 2) {
    *bu1 = g[0];
    *bu2 = g[1];
  } else {
    *bu1 = *bu2 = g[0] / 2;
  }
  if (*bu1 < *bu2) return PRF_BREDER_RECHTS;
  if (*bu1 > *bu2) return PRF_BREDER_LINKS;
  return PRF_SYMMETRISCH;
}

void KPPRF_Intlig_Get_BovenEnOnderplaatBreedte(const char* naam, double* bovenplaat, double* bu1, double* bu2) {
  *bovenplaat = *bu1 = *bu2 = 0;
  if (naam == nullptr) return;
  const KPPRF_TYPE t = TypeUitNaam(naam, 'N');
  int32_t fout = 0;
  double b1 = 0, b2 = 0;
  KPPRF_Intlig_IsRandligNameType(naam, t, &b1, &b2, &fout);
  if (fout != 0 || !KPPRF_IsGeintegreerdProfiel(t)) return;
  const std::string u = SleutelVanNaam(naam);
  double boven = 0;
  if (t == 20) {  // THQ h*tw-bo*to-...: top plate plus both webs
    const auto g = Getallen(u);
    if (g.size() >= 3) boven = g[2] + 2 * g[1];
  } else if (t == 18 || t == 19) {  // the width of the rolled section
    std::string ouder;
    if (t == 18) {
      ouder = u.substr(u.find('+') + 1);
    } else {
      const auto m = u.find('-'), p = u.find('+');
      ouder = (m != std::string::npos && p != std::string::npos) ? u.substr(m + 1, p - m - 1) : "";
    }
    ProfielWaarden w;
    KPPRF_TYPE ot = 0;
    if (!ZoekInStore(ouder, &w, &ot)) return;
    boven = w.b;
  } else if (t == 50) {
    boven = 300;
  }
  *bovenplaat = boven;
  *bu1 = b1;
  *bu2 = b2;
}


namespace {
// Where the bottom plate "w*t" of an integrated section's name begins and ends (the width is before '*').
bool PlaatDeel(const std::string& u, KPPRF_TYPE type, std::size_t* begin, std::size_t* eind) {
  std::size_t b = std::string::npos, e = u.size();
  if (type == 20 || type == 50) {
    const auto m = u.rfind('-');
    b = m == std::string::npos ? std::string::npos : m + 1;
  } else if (type == 19) {
    const auto p = u.find('+');
    if (p != std::string::npos) b = p + 1;
  } else if (type == 18) {
    const auto m = u.find('-'), p = u.find('+');
    if (m != std::string::npos && p != std::string::npos && p > m) b = m + 1, e = p;
  }
  if (b == std::string::npos || u.find('*', b) == std::string::npos || u.find('*', b) >= e) return false;
  *begin = b;
  *eind = u.find('*', b);
  return true;
}

std::string Maat(double v) {
  char b[32];
  if (std::fabs(v - std::round(v)) < 1e-6) std::snprintf(b, sizeof b, "%.0f", v);
  else std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}
}  // namespace

bool KPPRF_Intlig_SetName_OnderplaatBreedte(char* naam, int32_t dim, double bu1, double bu2) {
  if (naam == nullptr || dim <= 0) return false;
  const KPPRF_TYPE t = TypeUitNaam(naam, 'N');
  if (!KPPRF_IsGeintegreerdProfiel(t)) return false;
  std::string s = Trim(naam);
  std::size_t b = 0, e = 0;
  if (!PlaatDeel(Hoofdletters(s), t, &b, &e)) return false;
  const std::string breedte = std::fabs(bu1 - bu2) < 1e-6 ? Maat(bu1 + bu2) : Maat(bu1) + "/" + Maat(bu2);
  s = s.substr(0, b) + breedte + s.substr(e);
  KopieerNaar(naam, dim, s);
  return true;
}

bool KPPRF_Intlig_ChkRandtypeName(char* naam, int32_t dim, int32_t randCode) {
  if (naam == nullptr) return false;
  const KPPRF_TYPE t = TypeUitNaam(naam, 'N');
  double totaal = 0, bu1 = 0, bu2 = 0;
  KPPRF_Intlig_Get_BovenEnOnderplaatBreedte(naam, &totaal, &bu1, &bu2);
  if (totaal <= 0 && bu1 <= 0 && bu2 <= 0) return false;
  if (t == 20) {
    const auto g = Getallen(Hoofdletters(Trim(naam)));
    if (g.size() >= 2) totaal += 1.8 * g[1];
  }
  const double m = std::max(bu1, bu2);
  return KPPRF_Intlig_SetName_OnderplaatBreedte(naam, dim, randCode == 1 ? totaal / 2 : m, randCode == 2 ? totaal / 2 : m);
}

int32_t KPPRF_ProfielNaam2Getallen(const char* naam, int32_t maximum, int32_t* aantal, double* getallen) {
  *aantal = 0;
  if (naam == nullptr || getallen == nullptr) return 0;
  // A number is a run of digits with at most one decimal point; everything else separates.
  const char* p = naam;
  while (*p != '\0' && *aantal < maximum) {
    if (!(std::isdigit(static_cast<unsigned char>(*p)) ||
          (*p == '.' && std::isdigit(static_cast<unsigned char>(p[1]))))) {
      ++p;
      continue;
    }
    const char* begin = p;
    bool punt = false;
    while (std::isdigit(static_cast<unsigned char>(*p)) || (*p == '.' && !punt)) {
      if (*p == '.') punt = true;
      ++p;
    }
    double v = 0;
    std::from_chars(begin, p, v);
    getallen[(*aantal)++] = v;
  }
  return *aantal;
}
