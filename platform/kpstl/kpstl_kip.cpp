// Preparation of the lateral-torsional buckling check (see kpstl_kip.h).
#include "kpstl_kip.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "kpstl_intern.h"
#include "kpstl_na3p11.h"

using kpstl::Eindig;
using kpstl::Fl;
using kpstl::Positief;
using kpstl::Zet;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSomTolerantie = 0.001;  // distances and length agree within 1 mm (texts in m)

std::string Trim(const char* t) {
  std::string s = t == nullptr ? "" : t;
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  const auto b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

std::string Hoofd(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A number at position p (decimal point or comma); advances p. False when there is none.
bool LeesGetal(const std::string& s, size_t& p, double* v) {
  std::string t;
  const size_t start = p;
  while (p < s.size() && (std::isdigit(static_cast<unsigned char>(s[p])) || s[p] == '.' || s[p] == ',' ||
                          (p == start && (s[p] == '+' || s[p] == '-')))) {
    t += s[p] == ',' ? '.' : s[p];
    ++p;
  }
  if (t.empty() || t == "+" || t == "-") {
    p = start;
    return false;
  }
  const auto r = std::from_chars(t.data(), t.data() + t.size(), *v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(*v)) {
    p = start;
    return false;
  }
  return true;
}

void SlaOver(const std::string& s, size_t& p) {
  while (p < s.size() && (s[p] == ' ' || s[p] == '\t')) ++p;
}

struct Gelezen {
  bool ok = false;
  int32_t code = 0;  // error code (failure) or form code (read)
  std::vector<double> afstanden;
  bool lst = false;
  double lstAfstand = 0;
  bool lijst = false;  // more than one group or a plain distance among them
};

// The LST distance of a text, or -1 when the text is not of the LST form or has no distance.
double LstAfstand(const std::string& tekst) {
  const std::string s = Hoofd(Trim(tekst.c_str()));
  if (s.rfind("LST=", 0) != 0 && s.rfind("LST:", 0) != 0) return -1;
  size_t p = 4;
  SlaOver(s, p);
  double v = 0;
  if (!LeesGetal(s, p, &v)) return -1;
  SlaOver(s, p);
  return p == s.size() && v > 0 ? v : -1;
}

Gelezen Lees(const char* tekstIn, const char* ander, double L, int32_t soort) {
  Gelezen g;
  const std::string s = Trim(tekstIn);
  const std::string S = Hoofd(s);
  if (s.empty() || s == "0") {
    g.ok = true;
    return g;
  }
  if (S.rfind("L1=", 0) == 0) {
    g.code = KIPAFST_L1_NOTATIE;
    return g;
  }
  if (S.rfind("LST=", 0) == 0 || S.rfind("LST:", 0) == 0) {
    if (soort == 3) {
      g.code = KIPAFST_LST_HOUT;
      return g;
    }
    const double a = LstAfstand(s);
    if (a < 0) {
      g.code = KIPAFST_LST_ZONDER_AFSTAND;
      return g;
    }
    if (KPSTL_CheckKipSteunAfst_Lst_BovOnd(tekstIn, ander) != KIPAFST_OK) {
      g.code = KIPAFST_LST_ONGELIJK;
      return g;
    }
    // the distance is raised until it fits a whole number of times into the length
    // (counted in double first: a tiny distance on a long element must give "too many", not an overflow)
    const double delen = Positief(L) ? std::max(1.0, std::ceil(L / a - 1e-9)) : 1.0;
    if (!(delen <= kpstl::kMaxKipDelen)) {
      g.code = KIPAFST_TE_VEEL;
      return g;
    }
    const int n = static_cast<int>(delen);
    g.lst = true, g.lstAfstand = a;
    g.afstanden.assign(n, Positief(L) ? L / n : a);
    g.ok = true, g.code = KIPAFST_REGELMATIG;
    return g;
  }
  size_t p = 0;
  int groepen = 0;
  while (true) {
    SlaOver(s, p);
    const size_t begin = p;
    double a = 0;
    if (!LeesGetal(s, p, &a)) {
      g.code = static_cast<int32_t>(p);
      return g;
    }
    SlaOver(s, p);
    int n = 1;
    if (p < s.size() && s[p] == '*') {
      if (std::fabs(a - std::round(a)) > 1e-9 || a < 1) {
        g.code = a < 1 ? static_cast<int32_t>(begin) : KIPAFST_GEEN_GEHEEL_AANTAL;
        return g;
      }
      n = static_cast<int>(std::round(std::min(a, 1e6)));
      ++p;
      SlaOver(s, p);
      if (!LeesGetal(s, p, &a)) {
        g.code = static_cast<int32_t>(p);
        return g;
      }
      SlaOver(s, p);
    } else {
      g.lijst = true;
    }
    if (a < 0) {
      g.code = static_cast<int32_t>(begin);
      return g;
    }
    if (static_cast<int>(g.afstanden.size()) + n > kpstl::kMaxKipDelen) {
      g.code = KIPAFST_TE_VEEL;
      return g;
    }
    g.afstanden.insert(g.afstanden.end(), n, a);
    ++groepen;
    if (p == s.size()) break;
    if (s[p] != ';') {
      g.code = static_cast<int32_t>(p);
      return g;
    }
    ++p;
    SlaOver(s, p);
    if (p == s.size()) break;  // a closing ";" is allowed
  }
  if (groepen > 1) g.lijst = true;
  double som = 0;
  for (double a : g.afstanden) som += a;
  g.ok = true;
  if (som > L + kSomTolerantie) g.code = KIPAFST_TE_LANG;
  else if (som < L - kSomTolerantie) g.code = KIPAFST_TE_KORT;
  else g.code = KIPAFST_OK;
  return g;
}

bool Kipset(int32_t m) { return m >= 0 && m <= 1; }

KIP_OF_KNIKKIP_INDEX g_resMode = -1;
bool g_msdVerhoogd = false;

}  // namespace

int32_t KPSTL_GetKipSteunAfst(const char* tekst, const char* tekstAndereZijde, float L, float /*L2*/,
                              int32_t /*reserve*/, int32_t soort, float* lijst, int32_t maxAantal, int32_t* aantal,
                              int32_t* k1, int32_t* k2, int32_t* code) {
  const double lengte = Eindig(L) && L > 0 ? static_cast<double>(L) : 0.0;
  const Gelezen g = Lees(tekst, tekstAndereZijde, lengte, soort);
  int32_t n = 0;
  if (g.ok) {
    const int32_t max = std::clamp(maxAantal, 0, kpstl::kMaxKipDelen);
    n = std::min<int32_t>(static_cast<int32_t>(g.afstanden.size()), max);
    if (lijst != nullptr)
      for (int32_t i = 0; i < n; ++i) lijst[i] = Fl(g.afstanden[i]);
  }
  if (aantal) *aantal = n;
  if (k1) *k1 = g.lijst ? KIPTEKST_LIJST : KIPTEKST_REGELMATIG;
  if (k2) *k2 = g.lst ? 1 : 0;
  if (code) *code = g.code;
  return g.ok ? 1 : 0;
}

bool KPSTL_IsLstNotatie(const char* szKipsteunen) {
  const std::string s = Hoofd(Trim(szKipsteunen));
  return s.rfind("LST=", 0) == 0 || s.rfind("LST:", 0) == 0;
}

bool KPSTL_IsVolledigKipGesteund(const char* szKipsteunen) {
  const std::string s = Trim(szKipsteunen);
  return s.empty() || s == "0";
}

KIPAFST_TXT_ERR KPSTL_CheckKipSteunAfst_Lst_BovOnd(const char* KipAfstanden, const char* KipAfstandenAndereZijde) {
  if (!KPSTL_IsLstNotatie(KipAfstanden) || !KPSTL_IsLstNotatie(KipAfstandenAndereZijde)) return KIPAFST_OK;
  const double a = LstAfstand(KipAfstanden ? KipAfstanden : ""), b = LstAfstand(KipAfstandenAndereZijde);
  return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(a)) ? KIPAFST_OK : KIPAFST_LST_ONGELIJK;
}

void KPSTL_BepaalKipSteunAfst(KpstlKr* kr, const char* tekstBoven, const char* tekstOnder, float vorkLengte,
                              int32_t /*rapport*/, int32_t berekeningsType, int32_t m, int32_t* code, int32_t ok[2],
                              int32_t* status) {
  int32_t melding = 0, stat = 0;
  int32_t goed[2] = {0, 0};
  if (kr != nullptr && Kipset(m)) {
    KpstlKipSet& set = kr->kip[m];
    const double L = Eindig(kr->systeemLengte[0]) && kr->systeemLengte[0] > 0 ? kr->systeemLengte[0] / 1000.0 : 0.0;
    set.vorkLengte = Positief(vorkLengte) ? vorkLengte : kr->systeemLengte[0];
    const char* teksten[2] = {tekstBoven, tekstOnder};
    for (int s = 0; s < 2; ++s) {
      const Gelezen g = Lees(teksten[s], teksten[1 - s], L, berekeningsType == 3 ? 3 : 1);
      set.aantalDelen[s] = 0;
      for (auto* a : {&set.lengte, &set.mBegin, &set.mBinnen, &set.mEind, &set.mMax, &set.posMax, &set.q, &set.F})
        (*a)[s].fill(0.0f);
      const bool bruikbaar = g.ok && g.code != KIPAFST_TE_LANG;
      if (!bruikbaar) {
        set.steunSoort[s] = KIPSTEUN_SOORT_FOUT;
        if (stat == 0) stat = g.code;
        const int32_t mld = g.code == KIPAFST_TE_LANG ? 97 : (g.code == KIPAFST_LST_ONGELIJK ? 169 : 23);
        if (melding == 0) melding = mld;
        continue;
      }
      goed[s] = 1;
      if (g.afstanden.empty()) {
        set.steunSoort[s] = KIPSTEUN_SOORT_VOLLEDIG;
        set.steunLengte[s] = 0;
        continue;
      }
      set.steunSoort[s] = KIPSTEUN_SOORT_DELEN;
      std::vector<double> delen = g.afstanden;
      double som = 0;
      for (double a : delen) som += a;
      // a list that falls short of the length: the rest is one more part
      if (g.code == KIPAFST_TE_KORT && L - som > kSomTolerantie && delen.size() < kpstl::kMaxKipDelen)
        delen.push_back(L - som);
      set.aantalDelen[s] = static_cast<int16_t>(delen.size());
      double langst = 0;
      for (size_t j = 0; j < delen.size(); ++j) {
        set.lengte[s][j] = Fl(delen[j] * 1000.0);
        langst = std::max(langst, delen[j] * 1000.0);
      }
      set.steunLengte[s] = Fl(langst);
    }
  }
  if (code) *code = melding;
  if (ok) ok[0] = goed[0], ok[1] = goed[1];
  if (status) *status = stat;
}

void KPSTL_Kip_BepalingEffectieveKipsteunen(KpstlIg* /*ig*/, const std::vector<KpstlPg>& /*pg*/, KpstlKr* kr,
                                           KpstlRes* /*res*/, int32_t /*reserve*/, int32_t m, const char* tekstBoven,
                                           const char* tekstOnder) {
  if (kr == nullptr || !Kipset(m)) return;
  const KpstlKipSet& set = kr->kip[m];
  if (set.aantalDelen[0] > 0 || set.aantalDelen[1] > 0) return;
  if (set.steunSoort[0] == KIPSTEUN_SOORT_FOUT || set.steunSoort[1] == KIPSTEUN_SOORT_FOUT) return;
  int32_t code = 0, ok[2], status = 0;
  KPSTL_BepaalKipSteunAfst(kr, tekstBoven, tekstOnder, set.vorkLengte, 0, 1, m, &code, ok, &status);
}

float KPSTL_Kip_Get_Longest(const KpstlKr& kr, int32_t zijde, int32_t deel, int32_t m) {
  if (!Kipset(m) || zijde < 0 || zijde > 1 || deel < 0 || deel >= kr.kip[m].aantalDelen[zijde] ||
      deel >= kpstl::kMaxKipDelen)
    return 0.0f;
  return kr.kip[m].lengte[zijde][deel];
}

float KPSTL_Bep_Kip_q(float ml, float mx, float mr, float x, float l, float f) {
  if (!Positief(l) || !Eindig(x) || x <= 0 || x >= l || !Eindig(ml) || !Eindig(mx) || !Eindig(mr) || !Eindig(f))
    return 0.0f;
  const double X = x, L = l;
  const double lin = ml + (static_cast<double>(mr) - ml) * X / L;
  const double rest = mx - lin - static_cast<double>(f) * X * (L - X) / L;
  return Fl(2.0 * rest / (X * (L - X)));
}

float KPSTL_Bep_Kip_F(float ml, float mx, float mr, float x, float l, float q) {
  if (!Positief(l) || !Eindig(x) || x <= 0 || x >= l || !Eindig(ml) || !Eindig(mx) || !Eindig(mr) || !Eindig(q))
    return 0.0f;
  const double X = x, L = l;
  const double lin = ml + (static_cast<double>(mr) - ml) * X / L;
  const double rest = mx - lin - static_cast<double>(q) * X * (L - X) / 2.0;
  return Fl(rest * L / (X * (L - X)));
}

void KPSTL_Bep_Kip_Equiv_qlast(float ml, float mlh, float mx, float mrh, float mr, float x, float l,
                               NEE_JA_STL OverstekBegin, NEE_JA_STL OverstekEind, float MTestGrens, float /*FTestGrens*/,
                               int32_t /*ingesteldTypeRekenModel*/, int32_t bEquivalent, float* q, float* f,
                               NEE_JA_STL* eIs_q_eq, TABEL_NB_NB_1* soortBelasting) {
  double Q = 0, F = 0;
  int32_t eq = 0, soort = -1;
  const bool geldig = Positief(l) && Eindig(ml) && Eindig(mlh) && Eindig(mx) && Eindig(mrh) && Eindig(mr) && Eindig(x);
  if (geldig) {
    const double L = l, grens = Eindig(MTestGrens) ? std::fabs(static_cast<double>(MTestGrens)) : 0.0;
    const double mmax = std::max({std::fabs(ml), std::fabs(mlh), std::fabs(mx), std::fabs(mrh), std::fabs(mr)});
    const double tol = std::max(grens, 0.005 * mmax);
    auto lin = [&](double xi) { return ml + (static_cast<double>(mr) - ml) * xi / L; };
    const double r1 = mlh - lin(L / 4), rx = mx - lin(x), r3 = mrh - lin(3 * L / 4);
    auto gelijk = [&](double a, double b) { return std::fabs(a - b) <= tol; };
    if (OverstekBegin == 1 || OverstekEind == 1) {
      // cantilever: the fixed end carries the largest moment; the free end has none
      const double mVast = OverstekBegin == 1 ? mr : ml;
      const double mKwart = OverstekBegin == 1 ? mrh : mlh;  // at a quarter of the length from the fixed end
      if (mmax <= grens) {
        soort = -1;
      } else if (gelijk(ml, mr) && gelijk(mlh, ml)) {
        soort = 0;  // an end moment: constant moment
      } else if (gelijk(mKwart, 0.5625 * mVast)) {
        // a distributed load: M = -q s^2 / 2 from the free end (a downward, negative load hogs)
        soort = 1, Q = -2.0 * mVast / (L * L);
      } else {
        soort = 2, F = -mVast / L;  // a point load at the free end: a straight line
      }
    } else if (mmax > grens) {
      const bool eindMomenten = std::fabs(ml) > grens || std::fabs(mr) > grens;
      const bool midden = std::fabs(x - L / 2) <= 1e-3 * L;
      bool gevonden = false;
      // a uniform load: a parabola whose extreme lies at x
      const double qq = 32.0 * r1 / (3.0 * L * L);
      if (std::fabs(qq) > 0 && gelijk(r3, r1) && gelijk(rx, qq * x * (L - x) / 2.0)) {
        const double xs = L / 2 + (static_cast<double>(mr) - ml) / (qq * L);
        if (std::fabs(xs - x) <= 1e-3 * L) Q = qq, gevonden = true;
      }
      // a central point load
      if (!gevonden && midden) {
        const double ff = 4.0 * rx / L;
        if (std::fabs(ff) > 0 && gelijk(r1, ff * L / 8.0) && gelijk(r3, r1)) F = ff, gevonden = true;
      }
      // both, without end moments
      if (!gevonden && midden && !eindMomenten && gelijk(r3, r1)) {
        // r1 = 3 q L^2 / 32 + F L / 8, rx = q L^2 / 8 + F L / 4
        const double qq2 = (rx - 2.0 * r1) / (L * L / 8.0 - 3.0 * L * L / 16.0);
        const double ff2 = (rx - qq2 * L * L / 8.0) * 4.0 / L;
        if (std::fabs(qq2) > 0 && std::fabs(ff2) > 0 && (qq2 > 0) == (ff2 > 0)) Q = qq2, F = ff2, gevonden = true;
      }
      if (!gevonden && bEquivalent != 0 && x > 0 && x < L) {
        Q = 2.0 * rx / (x * (L - x)), F = 0, eq = 1;
      }
    }
  }
  Zet(q, Q), Zet(f, F);
  if (eIs_q_eq) *eIs_q_eq = eq;
  if (soortBelasting) *soortBelasting = soort;
}

void KPSTL_Bep_Kip_q_en_P_voor_delen(const KpstlIg& /*ig*/, KpstlKr* kr, int32_t /*as*/, int32_t m) {
  if (kr == nullptr || !Kipset(m)) return;
  KpstlKipSet& set = kr->kip[m];
  for (int s = 0; s < 2; ++s) {
    const int n = std::clamp<int>(set.aantalDelen[s], 0, kpstl::kMaxKipDelen);
    for (int j = 0; j < n; ++j) {
      const double l = set.lengte[s][j];
      set.q[s][j] = 0, set.F[s][j] = 0;
      if (!Positief(l)) continue;
      const double pos = set.posMax[s][j];
      const bool binnen = pos > 0.005 * l && pos < 0.995 * l && std::fabs(set.mMax[s][j]) > 0;
      // the mid-part moment gives the uniform load; a largest moment inside the part away from mid-length a point load
      set.q[s][j] = KPSTL_Bep_Kip_q(set.mBegin[s][j], set.mBinnen[s][j], set.mEind[s][j], Fl(l / 2), Fl(l), 0.0f);
      if (binnen && std::fabs(pos - l / 2) > 0.01 * l) {
        set.F[s][j] = KPSTL_Bep_Kip_F(set.mBegin[s][j], set.mMax[s][j], set.mEind[s][j], Fl(pos), Fl(l), set.q[s][j]);
      }
    }
  }
}

KIP_OF_KNIKKIP_INDEX KPSTL_SetKipKnikResMode(KIP_OF_KNIKKIP_INDEX eRes) {
  if (eRes >= -1 && eRes <= 1) g_resMode = eRes;
  return g_resMode;
}

KIP_OF_KNIKKIP_INDEX KPSTL_GetKipKnikResMode() { return g_resMode; }

namespace {
void VerschuifMomenten(KpstlKr* kr, double teken) {
  if (kr == nullptr) return;
  for (KpstlKipSet& set : kr->kip)
    for (int s = 0; s < 2; ++s) {
      const int n = std::clamp<int>(set.aantalDelen[s], 0, kpstl::kMaxKipDelen);
      for (int j = 0; j < n; ++j) {
        const double d = teken * set.mExtra[s][j];
        set.mBegin[s][j] = Fl(set.mBegin[s][j] + d), set.mBinnen[s][j] = Fl(set.mBinnen[s][j] + d);
        set.mEind[s][j] = Fl(set.mEind[s][j] + d), set.mMax[s][j] = Fl(set.mMax[s][j] + d);
      }
    }
}
}  // namespace

void KPSTL_Verhoog_Msd_met_Mst(KpstlIg* /*ig*/, KpstlKr* kr, KpstlRes* /*res*/, KpstlWerkRecord* /*w*/) {
  if (g_msdVerhoogd) return;
  VerschuifMomenten(kr, 1.0);
  g_msdVerhoogd = true;
}

void KPSTL_Verlaag_Msd_met_Mst(KpstlIg* /*ig*/, KpstlKr* kr, KpstlRes* /*res*/, KpstlWerkRecord* /*w*/) {
  if (!g_msdVerhoogd) return;
  VerschuifMomenten(kr, -1.0);
  g_msdVerhoogd = false;
}

NEE_JA_STL KPSTL_Is_Verhoging_Msd_met_Mst_Actief() { return g_msdVerhoogd ? 1 : 0; }

void KPSTL_Bep_C1_C2(float Ma, float Mb, float Mq, float MF, float* C1, float* C2, STL_LIT_FRM* tabel, float* Bster) {
  double a = Eindig(Ma) ? Ma : 0.0, b = Eindig(Mb) ? Mb : 0.0;
  const double mq = Eindig(Mq) ? Mq : 0.0, mf = Eindig(MF) ? MF : 0.0;
  if (std::fabs(b) > std::fabs(a)) std::swap(a, b);
  const double m0 = std::fabs(mq) + std::fabs(mf);
  const double klein = 1e-9 * std::max({std::fabs(a), m0, 1.0});
  double c1 = 1.0, c2 = 0.0, bster = 0.0;
  STL_LIT_FRM t = FRM_TABEL_NB_NB_1;
  if (m0 <= klein) {
    // end moments only: Table NB.NB.1, row 0
    const double beta = std::fabs(a) > klein ? b / a : 1.0;
    float x1 = 1, x2 = 0;
    NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1(0, Fl(beta), &x1, &x2);
    c1 = x1, c2 = x2;
  } else {
    const double beta = std::fabs(a) > klein ? b / a : 1.0;
    if (std::fabs(a) > klein) {
      const bool mee = (a > 0) == (mq + mf > 0);
      bster = (mee ? 1.0 : -1.0) * std::fabs(a) / (std::fabs(a) + m0);
    }
    const double wq = std::fabs(mq) / m0, wf = std::fabs(mf) / m0;
    float q1 = 0, q2 = 0, p1 = 0, p2 = 0;
    NA3_P11_Bijlage_NB_NB_4_3_h3_qlast(Fl(bster), Fl(beta), &q1, &q2);
    NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast(Fl(bster), Fl(beta), &p1, &p2);
    c1 = wq * q1 + wf * p1, c2 = wq * q2 + wf * p2;
    if ((wq > 0 && wf > 0) || std::fabs(a) > klein) t = FRM_TABEL_NB_NB_2;
  }
  Zet(C1, c1), Zet(C2, c2), Zet(Bster, bster);
  if (tabel) *tabel = t;
}

double KPSTL_Bep_Mcr(double C1, double C2, double aangrijp, double h, double L, double E, double G, double Iz,
                     double It, double Iw) {
  if (!Positief(C1) || !Eindig(C2) || !Eindig(aangrijp) || !Eindig(h) || !Positief(L) || !Positief(E) || !Positief(G) ||
      !Positief(Iz) || !Eindig(It) || It < 0 || !Eindig(Iw) || Iw < 0)
    return 0.0;
  const double ncr = kPi * kPi * E * Iz / (L * L);
  const double zg = (std::clamp(aangrijp, -0.1, 1.1) - 0.5) * h;
  const double c2zg = C2 * zg;
  const double w = Iw / Iz + L * L * G * It / (kPi * kPi * E * Iz) + c2zg * c2zg;
  const double m = C1 * ncr * (std::sqrt(w) - c2zg);
  return m > 0 && std::isfinite(m) ? m : 0.0;
}
