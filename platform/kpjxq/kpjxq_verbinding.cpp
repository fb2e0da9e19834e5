// Connection types, fastening methods, profile admissibility, sides and the geometry of angled connections
// and consoles of the connections part.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "kpjxq.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double g) { return g * kPi / 180.0; }
bool Eindig(float x) { return std::isfinite(x); }

// The connection-type table: group, members, beams, continuous profile, upper profile, shear into the
// continuous profile. Types 15 and 16 have no member count here (0).
struct VerbType {
  VBT_VERBTYPE type;
  VBG_VERBGROEP groep;
  int staven, liggers;
  bool doorgaand, boven, dwarskracht;
};
constexpr VerbType kTypen[] = {
    {0, VBG_GEEN, 0, 0, false, false, false},
    {1, VBG_LIGGERS, 1, 1, false, false, false},
    {2, VBG_LIGGERS, 2, 1, true, false, true},
    {3, VBG_LIGGERS, 2, 2, false, false, false},
    {4, VBG_LIGGERS, 3, 1, true, true, true},
    {5, VBG_LIGGERS, 3, 2, true, false, true},
    {6, VBG_LIGGERS, 4, 2, true, true, true},
    {11, VBG_GROEP2, 3, 0, false, false, false},
    {12, VBG_GROEP2, 4, 0, false, false, false},
    {13, VBG_GROEP2, 4, 0, false, false, false},
    {14, VBG_GROEP2, 5, 0, false, false, false},
    {15, VBG_GROEP2, 0, 0, false, false, false},
    {16, VBG_GROEP2, 0, 0, false, false, false},
    {21, VBG_VOETEN, 2, 0, false, false, false},
    {22, VBG_VOETEN, 2, 0, false, false, false},
};
const VerbType* Zoek(VBT_VERBTYPE t) {
  for (const VerbType& v : kTypen)
    if (v.type == t) return &v;
  return nullptr;
}

}  // namespace

int KPJXQ_IsVerbDwarskrMogelijk(VBT_VERBTYPE t) {
  const VerbType* v = Zoek(t);
  return v && v->dwarskracht ? 1 : 0;
}
VBG_VERBGROEP KPJXQ_GetVerbGroep(VBT_VERBTYPE t) {
  const VerbType* v = Zoek(t);
  return v ? v->groep : VBG_GEEN;
}
NEE_JA KPJXQ_DoorgaandProfielAanwezig(VBT_VERBTYPE t) {
  const VerbType* v = Zoek(t);
  return v && v->doorgaand ? JA : NEE;
}
int KPJXQ_BepAantalStavenBijVerbindingstype(VBT_VERBTYPE t) {
  const VerbType* v = Zoek(t);
  return v ? v->staven : 0;
}
int KPJXQ_BepAantalLiggers(VBT_VERBTYPE t) {
  const VerbType* v = Zoek(t);
  return v ? v->liggers : 0;
}
NEE_JA KPJXQ_IsBovenProfielAanwezig(VBT_VERBTYPE t) {
  const VerbType* v = Zoek(t);
  return v && v->boven ? JA : NEE;
}

bool KPJXQ_BepGammaModel(float* b, float* r, float* p, float* w) {
  float* uit[] = {b, r, p, w};
  for (float* x : uit)
    if (x) *x = 0.0f;
  if (KPSTL_NormNLofCEN(__FILE__, __LINE__) == 0) return false;
  float gM2 = 0.0f;
  NA3_P18_2_2_h2_Tabel_2_1_Gamma_M(false, &gM2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  for (float* x : uit)
    if (x) *x = gM2;  // bolts, rivets, pins and welds: gamma_M2   EN 1993-1-8 Table 2.1
  return true;
}

float KPJXQ_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte(float beta, float tfb, JXQ_CONFIG_KON kon, float h,
                                                             float l, float tfCon, JXQ_DOORGAANDZIJDE_VERB kant) {
  if (!Eindig(beta) || std::fabs(beta) >= 90.0f || !Eindig(tfb) || tfb < 0 || (kant != BOV && kant != OND))
    return 0.0f;
  switch (kon) {
    case 0:
      return static_cast<float>(-tfb / 2.0 / std::cos(Rad(beta)));
    case 1:
    case 3:
      if (!Eindig(h) || h <= 0) return 0.0f;
      return 0.75f * h;
    case 2: {
      if (!Eindig(h) || !Eindig(l) || !Eindig(tfCon) || h <= 0 || l <= 0 || tfCon < 0) return 0.0f;
      const double hoek = Rad(kant == OND ? 90.0 - beta : 90.0 + beta);  // corner between face and beam
      const double ab = std::sqrt(double(h) * h + double(l) * l - 2.0 * h * l * std::cos(hoek));
      const double sinA = l * std::sin(hoek) / ab;  // law of sines, angle at the face
      if (!(sinA > 1e-9)) return 0.0f;
      return static_cast<float>(h + tfCon / 2.0 / sinA);
    }
    default:
      return 0.0f;
  }
}

bool KPJXQ_IsDwarskrachtMethode(VRM_BEVESTIGINGSMETHODE m) { return m >= VRM_DWK_1 && m <= VRM_DWK_3; }
bool KPJXQ_IsGelasteMethode(VRM_BEVESTIGINGSMETHODE m) { return m == VRM_GELAST; }
bool KPJXQ_IsGebouteMethode(VRM_BEVESTIGINGSMETHODE m) {
  return m == VRM_GEBOUT_KOPPLAAT || m == VRM_GEBOUT_FLENSHOEK;
}
bool KPJXQ_IsProfielToegestaan_BijDwkOfNvt(VRM_BEVESTIGINGSMETHODE m) {
  return KPJXQ_IsDwarskrachtMethode(m) || m == -1 || m == VRM_GEEN;
}

bool KPJXQ_IsProfielToegestaan(VBT_VERBTYPE type, const char* naam, NEE_JA eIsZ, VRM_BEVESTIGINGSMETHODE re,
                               VRM_BEVESTIGINGSMETHODE li, JXQ_PLTS_VERB_PROF zijde) {
  const VerbType* v = Zoek(type);
  if (v == nullptr || type <= 0 || naam == nullptr || (zijde != 1 && zijde != LIGRE && zijde != LIGLI)) return false;
  const size_t n = strnlen(naam, KPPRF_MAX_PROFLEN);
  if (n == 0 || n >= static_cast<size_t>(KPPRF_MAX_PROFLEN)) return false;
  std::string basis(naam, n);
  bool z = eIsZ == JA;
  if (basis.back() == 'Z' || basis.back() == 'z') {
    z = true;
    basis.pop_back();
  }
  const KPPRF_TYPE pt = KPPRF_BepaalProfielTypeUitNaam(basis.c_str());
  const bool iVorm = pt != PRF_GEEN && KPPRF_I_Vorm_Type(pt);
  const bool koker = pt != PRF_GEEN && KPPRF_IsKokerProfiel(pt);
  VRM_BEVESTIGINGSMETHODE m = zijde == LIGLI ? li : re;
  if (m == -1) m = zijde == LIGLI ? re : li;
  if (m < VRM_GEBOUT_KOPPLAAT || m > VRM_DWK_3) return false;
  if (m == VRM_VOETPLAAT) return v->groep == VBG_VOETEN && iVorm && !z;
  if (zijde == 1 && KPJXQ_IsDwarskrachtMethode(m)) return iVorm || koker;  // supporting profile
  if (m == VRM_GEBOUT_FLENSHOEK) return (iVorm && !z) || koker;
  return iVorm && !z;
}

JXQ_PLTS_VERB_PROF AndereZijde(JXQ_PLTS_VERB_PROF z) { return z == LIGRE ? LIGLI : z == LIGLI ? LIGRE : z; }
JXQ_PLTS_VERB_PROF_cp ipGetAndereZijde(JXQ_PLTS_VERB_PROF_cp z) {
  return z == cpLIGRE ? cpLIGLI : z == cpLIGLI ? cpLIGRE : z;
}
JXQ_AANSLUITZIJDE_VERB icGetAndereZijde(JXQ_AANSLUITZIJDE_VERB z) {
  return z == cLIGRE ? cLIGLI : z == cLIGLI ? cLIGRE : z;
}

float KPJXQ_ConvertCapacity(float alpha, float C) {
  if (!Eindig(alpha) || !Eindig(C) || std::fabs(alpha) >= 90.0f) return 0.0f;
  return static_cast<float>(C * std::cos(Rad(alpha)));
}

bool KPJXQ_ConvertForces(JXQ_PLTS_VERB_PROF zijde, float alpha, float N, float D, float* Nv, float* Dv) {
  if (Nv) *Nv = 0.0f;
  if (Dv) *Dv = 0.0f;
  if ((zijde != LIGRE && zijde != LIGLI) || !Eindig(alpha) || !Eindig(N) || !Eindig(D) || std::fabs(alpha) > 90.0f)
    return false;
  const double a = Rad(zijde == LIGRE ? alpha : -alpha);
  if (Nv) *Nv = static_cast<float>(N * std::cos(a) - D * std::sin(a));
  if (Dv) *Dv = static_cast<float>(N * std::sin(a) + D * std::cos(a));
  return true;
}

float KPJXQ_BepaalLasRuimteBijHoeklas(JXQ_PLTS_VERB_PROF zijde, JXQ_DOORGAANDZIJDE_VERB kant, float pltsPlt,
                                      float pltsLig, float beta, float a) {
  if ((zijde != LIGRE && zijde != LIGLI) || (kant != BOV && kant != OND) || !Eindig(pltsPlt) || !Eindig(pltsLig) ||
      !Eindig(beta) || std::fabs(beta) >= 90.0f || !Eindig(a) || a <= 0)
    return 0.0f;
  if (pltsPlt != pltsLig) return static_cast<float>(a * std::sqrt(2.0));
  const double phi = kant == BOV ? 90.0 + beta : 90.0 - beta;  // corner between flange and plate
  return static_cast<float>(a / std::sin(Rad(phi / 2.0)));
}

float KPJXQ_BepConPlaats(float d, float l, float beta) {
  if (!Eindig(d) || !Eindig(l) || !Eindig(beta) || std::fabs(beta) >= 90.0f) return 0.0f;
  return static_cast<float>(d / std::cos(Rad(beta)) + l);
}

float KPJXQ_OntwerpConsoleLengte(float beta, float L, float theta, JXQ_DOORGAANDZIJDE_VERB kant, float h) {
  if (!Eindig(beta) || std::fabs(beta) >= 90.0f || !Eindig(L) || L <= 0 || !Eindig(theta) || theta <= 0 ||
      theta >= 180.0f || (kant != BOV && kant != OND) || !Eindig(h) || h <= 0)
    return 0.0f;
  const double gamma = kant == BOV ? 90.0 - beta : 90.0 + beta;
  const double sinB = std::sin(Rad(180.0 - gamma - theta));
  if (!(sinB > 1e-9)) return 0.0f;
  return static_cast<float>(std::min<double>(h * std::sin(Rad(theta)) / sinB, L));
}

bool KPJXQ_IsTypeOfVerbindingType(VBT_VERBTYPE t, JXQ_TEST_TYPE test, JXQ_TEST_MODE mode) {
  const VerbType* v = Zoek(t);
  if (v == nullptr || t <= 0 || test < JXQ_TEST_ZONDER_DOORGAAND || test > JXQ_TEST_GROEP2) return false;
  if (mode == ISJXQ_TOEGESTAAN) return true;
  if (mode != ISJXQ_CORRECT) return false;
  switch (test) {
    case JXQ_TEST_ZONDER_DOORGAAND: return v->groep == VBG_LIGGERS && !v->doorgaand;
    case JXQ_TEST_MET_DOORGAAND: return v->groep == VBG_LIGGERS && v->doorgaand;
    case JXQ_TEST_GROEP2_STAVEN: return v->groep == VBG_GROEP2 && v->staven > 0;
    case JXQ_TEST_VOET: return v->groep == VBG_VOETEN;
    case JXQ_TEST_LIGGERS: return v->groep == VBG_LIGGERS;
    default: return v->groep == VBG_GROEP2;
  }
}

int KPJXQ_GetLaatstePgTeller(VBT_VERBTYPE t) {
  switch (KPJXQ_GetVerbGroep(t)) {
    case VBG_LIGGERS: return 2;
    case VBG_GROEP2: return 3;
    case VBG_VOETEN: return 1;
    default: return 0;
  }
}

bool KPJXQ_SGboek_MomentVerb(JXQ_STIJFHEIDSKLASSIFIKATIE klasse, KNIKCLASSIFICATIE raamwerk, float Ed, float Ibm,
                             float lb, float Cv, float* Cmin, float* Cmax, STL_LIT_FRM* Formule) {
  if (Cmin) *Cmin = 0.0f;
  if (Cmax) *Cmax = JXQ_STIJFHEID_ONBEGRENSD;
  if (Formule) *Formule = 0;
  const bool geschoord = raamwerk == KNIK_GESCHOORD;
  if ((raamwerk != KNIK_GESCHOORD && raamwerk != KNIK_ONGESCHOORD) || !(Ed > 0) || !(Ibm > 0) || !(lb > 0) ||
      !Eindig(Ed) || !Eindig(Ibm) || !Eindig(lb) || !Eindig(Cv) || Cv < 0)
    return false;
  const double eil = double(Ed) * Ibm / lb;
  if (!std::isfinite(eil) || eil <= 0) return false;
  if (klasse == STIJFHEIDSKLASS_STIJF) {
    if (Cmin) *Cmin = static_cast<float>((geschoord ? 8.0 : 25.0) * eil);  // k_b E I_b / L_b   5.2.2.5
    if (Formule) *Formule = geschoord ? 46601 : 46600;
    return true;
  }
  if (klasse != STIJFHEIDSKLASS_FLEXIBEL) return true;
  const double k = geschoord ? 2.0 : 6.0;  // end stiffness of the beam: 2 EI/L single, 6 EI/L double curvature
  const double c = Cv / eil;
  const double f = c / (c + k);  // fixity of the beam end
  const double fMin = 0.8 * f, fMax = 1.25 * f;
  if (Cmin) *Cmin = static_cast<float>(k * fMin / (1.0 - fMin) * eil);
  if (Cmax && fMax < 1.0) *Cmax = static_cast<float>(std::min<double>(k * fMax / (1.0 - fMax) * eil, JXQ_STIJFHEID_ONBEGRENSD));
  if (Formule) *Formule = geschoord ? 46603 : 46602;
  return true;
}
