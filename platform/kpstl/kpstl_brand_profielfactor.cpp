// Section factors of unprotected steel sections in fire: the heated surface A_m per length, the volume V per
// length and A_m/V, by the sides the fire reaches. Rolled I and H sections, channels and cellular beams from the
// profile library; THQ slim-floor boxes from their name.
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kpprf.h"
#include "kpstl_brand.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

int32_t Zet(double Oa_mm, double A_mm2, int32_t eDim, double* Oa, double* A, double* P) {
  const bool ok = std::isfinite(Oa_mm) && std::isfinite(A_mm2) && Oa_mm > 0.0 && A_mm2 > 0.0;
  double o = 0, a = 0, p = 0;
  if (ok) {
    if (eDim == 2) {  // millimetres: mm2/mm, mm3/mm, 1/mm
      o = Oa_mm, a = A_mm2;
    } else {  // metres: m2/m, m3/m, 1/m
      o = Oa_mm / 1000.0, a = A_mm2 / 1e6;
    }
    p = o / a;
  }
  if (Oa) *Oa = o;
  if (A) *A = a;
  if (P) *P = p;
  return ok ? 1 : 0;
}

enum class Zijden { Alle, DrieZonderBoven, Onder, Anders };

Zijden Verhit(int32_t boven, int32_t onder, int32_t links, int32_t rechts) {
  if (boven && onder && links && rechts) return Zijden::Alle;
  if (!boven && onder && links && rechts) return Zijden::DrieZonderBoven;
  if (!boven && onder && !links && !rechts) return Zijden::Onder;
  return Zijden::Anders;
}

// An I or H section (a cellular beam with its raised height): the contour 4b + 2h - 2tw - 8r + 2 pi r.
bool IVorm(const ProfielWaarden& w, Zijden z, double* Oa, double* A) {
  const double h = w.h, b = w.b, tw = w.tw, tf = w.tf, r = w.r;
  if (!(h > 0 && b > 0 && tw > 0 && tf > 0 && r >= 0 && w.a > 0)) return false;
  const double omtrek = 4 * b + 2 * h - 2 * tw - 8 * r + 2 * kPi * r;
  switch (z) {
    case Zijden::Alle: *Oa = omtrek, *A = w.a; return true;
    case Zijden::DrieZonderBoven: *Oa = omtrek - b, *A = w.a; return true;
    case Zijden::Onder: *Oa = b + 2 * tf, *A = b * tf; return true;  // the bottom flange alone
    default: return false;
  }
}

// A channel: 2h + 4b - 2tw less (2 - pi/2) r at each of its two root fillets.
bool UVorm(const ProfielWaarden& w, Zijden z, double* Oa, double* A) {
  const double h = w.h, b = w.b, tw = w.tw, tf = w.tf, r = w.r;
  if (!(h > 0 && b > 0 && tw > 0 && tf > 0 && r >= 0 && w.a > 0)) return false;
  const double omtrek = 2 * h + 4 * b - 2 * tw - (4.0 - kPi) * r;
  switch (z) {
    case Zijden::Alle: *Oa = omtrek, *A = w.a; return true;
    case Zijden::DrieZonderBoven: *Oa = omtrek - b, *A = w.a; return true;
    case Zijden::Onder: *Oa = b + 2 * tf, *A = b * tf; return true;
    default: return false;
  }
}

bool Waarden(const char* naam, ProfielWaarden* w, KPPRF_TYPE* type) {
  if (!naam || !*naam) return false;
  ProfielRecord rec{};
  if (KPPRF_GetProfWaarden(naam, w, &rec, 0, 0, 0) != 0) return false;
  *type = KPPRF_BepaalProfielTypeUitNaam(naam);
  if (KPPRF_IsRaatProfiel(*type)) {
    // A cellular beam: the web of the parent section cut and welded again at 1.5 times the parent height when the
    // library holds the parent's values; the web is taken whole (the openings are not deducted).
    double a = 0, hs = 0, sn = 0, h = 0;
    char basis[48];
    if (KPPRF_raat_afm(naam, &a, &hs, &sn, basis, sizeof basis, &h) != PRF_OK || !(h > 0)) h = w->h;
    if (!(h > 0)) return false;
    if (!(w->h > h + 0.5)) {
      const double extra = 0.5 * h;
      w->h = static_cast<float>(h + extra);
      w->a = static_cast<float>(w->a + w->tw * extra);
    }
  }
  return true;
}

// The numbers of "THQ h*tw-bo*to-bu*tu" (web height and thickness, top plate, bottom plate).
bool ThqMaten(const char* naam, double m[6]) {
  if (!naam) return false;
  std::string s = naam;
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (s.rfind("THQ", 0) != 0) return false;
  const char* p = naam + 3;
  const char* eind = naam + std::strlen(naam);
  const char scheiding[6] = {'*', '-', '*', '-', '*', '\0'};
  for (int i = 0; i < 6; ++i) {
    while (p < eind && *p == ' ') ++p;
    const auto r = std::from_chars(p, eind, m[i]);
    if (r.ec != std::errc() || !std::isfinite(m[i]) || !(m[i] > 0)) return false;
    p = r.ptr;
    if (i < 5) {
      if (p >= eind || *p != scheiding[i]) return false;
      ++p;
    }
  }
  return p == eind;
}

// The parts of "IFB h-bu*tu+parent" (also "bu1/bu2*tu"): the tee's height, the plate and the parent's values.
bool IfbMaten(const char* naam, double* hT, double* bu, double* tu, ProfielWaarden* ouder) {
  if (!naam) return false;
  std::string s = naam;
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (s.rfind("IFB", 0) != 0) return false;
  const std::size_t streep = s.find('-'), plus = s.find('+');
  if (streep == std::string::npos || plus == std::string::npos || plus < streep) return false;
  auto getal = [&](std::size_t van, std::size_t tot, double* v) {
    while (van < tot && s[van] == ' ') ++van;
    const auto r = std::from_chars(s.data() + van, s.data() + tot, *v);
    return r.ec == std::errc() && std::isfinite(*v) && *v > 0;
  };
  if (!getal(3, streep, hT)) return false;
  const std::size_t ster = s.find('*', streep);
  if (ster == std::string::npos || ster > plus || !getal(ster + 1, plus, tu)) return false;
  const std::string breedte = s.substr(streep + 1, ster - streep - 1);
  const std::size_t deel = breedte.find('/');
  double b1 = 0, b2 = 0;
  if (deel == std::string::npos) {
    if (!getal(streep + 1, ster, bu)) return false;
  } else {
    if (!getal(streep + 1, streep + 1 + deel, &b1) || !getal(streep + 2 + deel, ster, &b2)) return false;
    *bu = b1 + b2;
  }
  ProfielRecord rec{};
  if (KPPRF_GetProfWaarden(s.c_str() + plus + 1, ouder, &rec, 0, 0, 0) != 0) return false;
  return ouder->b > 0 && ouder->tw > 0 && ouder->tf > 0 && ouder->r >= 0 && *hT > ouder->tf + ouder->r &&
         *hT <= ouder->h && *bu >= ouder->tw;
}

}  // namespace

int32_t KPSTL_Brand_IFB_Profielfactor(const char* naam, int32_t boven, int32_t onder, int32_t links, int32_t rechts,
                                      int32_t eDim, double* Oa, double* A, double* P) {
  double hT = 0, bu = 0, tu = 0, o = 0, a = 0;
  ProfielWaarden ouder;
  bool ok = IfbMaten(naam, &hT, &bu, &tu, &ouder);
  if (ok) {
    const double b = ouder.b, tw = ouder.tw, tf = ouder.tf, r = ouder.r;
    const double tee = 2 * b + 2 * hT - tw - (4.0 - kPi) * r;
    const double plaat = 2 * (bu + tu) - tw;
    ProfielWaarden w;
    ProfielRecord rec{};
    a = KPPRF_GetProfWaarden(naam, &w, &rec, 0, 0, 0) == 0 && w.a > 0
            ? w.a
            : b * tf + (hT - tf) * tw + (4.0 - kPi) / 2.0 * r * r + bu * tu;
    switch (Verhit(boven, onder, links, rechts)) {
      case Zijden::Alle: o = tee + plaat; break;
      case Zijden::DrieZonderBoven: o = tee + plaat - b; break;
      case Zijden::Onder: o = bu + 2 * tu, a = bu * tu; break;
      default: ok = false;
    }
  }
  return Zet(ok ? o : 0, ok ? a : 0, eDim, Oa, A, P);
}

int32_t KPSTL_Brand_Bep_ProfielFactorOnbekleed(const char* naam, int32_t boven, int32_t onder, int32_t links,
                                               int32_t rechts, int32_t eDim, double* Oa, double* A, double* P) {
  ProfielWaarden w;
  KPPRF_TYPE type = 0;
  double o = 0, a = 0;
  const Zijden z = Verhit(boven, onder, links, rechts);
  bool ok = Waarden(naam, &w, &type);
  if (ok) {
    if (KPPRF_IsProfKenmerk_I_Vormig(type) || KPPRF_IsRaatProfiel(type))
      ok = IVorm(w, z, &o, &a);
    else if (KPPRF_IsProfKenmerk_U_Vormig(type))
      ok = UVorm(w, z, &o, &a);
    else
      ok = false;
  }
  return Zet(ok ? o : 0, ok ? a : 0, eDim, Oa, A, P);
}

int32_t KPSTL_Brand_RAAT_Profielfactor(const char* naam, int32_t boven, int32_t onder, int32_t links, int32_t rechts,
                                       int32_t eDim, double* Oa, double* A, double* P) {
  ProfielWaarden w;
  KPPRF_TYPE type = 0;
  double o = 0, a = 0;
  const bool ok = Waarden(naam, &w, &type) && KPPRF_IsRaatProfiel(type) && IVorm(w, Verhit(boven, onder, links, rechts), &o, &a);
  return Zet(ok ? o : 0, ok ? a : 0, eDim, Oa, A, P);
}

int32_t KPSTL_Brand_THQ_Profielfactor(const char* naam, int32_t boven, int32_t onder, int32_t links, int32_t rechts,
                                      int32_t eDim, double* Oa, double* A, double* P) {
  // A box of two webs with the top plate between them, flush with their tops, on a wider bottom plate; the
  // inside of the box is closed and not heated.
  double m[6];
  double o = 0, a = 0;
  bool ok = ThqMaten(naam, m);
  if (ok) {
    const double h = m[0], tw = m[1], bo = m[2], bu = m[4], tu = m[5];
    const double box = bo + 2 * tw;
    ok = bu >= box;
    switch (Verhit(boven, onder, links, rechts)) {
      case Zijden::Alle: o = bu + 2 * tu + (bu - box) + 2 * h + box; break;
      case Zijden::DrieZonderBoven: o = bu + 2 * tu + (bu - box) + 2 * h; break;
      case Zijden::Onder: o = bu + 2 * tu, a = bu * tu; break;
      default: ok = false;
    }
    if (a == 0) a = 2 * h * tw + bo * m[3] + bu * tu;
  }
  return Zet(ok ? o : 0, ok ? a : 0, eDim, Oa, A, P);
}

int32_t KPSTL_Brand_JM_Sigmabeam_Profielfactor(const char* naam, int32_t boven, int32_t onder, int32_t links,
                                               int32_t rechts, int32_t eDim, double* Oa, double* A, double* P) {
  // A Sigmabeam lies in the floor with its bottom plate exposed: heated from below, the plate (the last part of
  // "Sigmabeam h*tw-bo*to-bu*tu") takes the heat alone.
  double o = 0, a = 0;
  bool ok = naam && Verhit(boven, onder, links, rechts) == Zijden::Onder;
  if (ok) {
    std::string s = naam;
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ok = s.rfind("SIGMABEAM ", 0) == 0;
    double bu = 0, tu = 0;
    if (ok) {
      const std::size_t streep = s.rfind('-'), ster = s.rfind('*');
      ok = streep != std::string::npos && ster != std::string::npos && ster > streep;
      if (ok) {
        const char* b = naam + streep + 1;
        const char* e = naam + s.size();
        auto r1 = std::from_chars(b, naam + ster, bu);
        auto r2 = std::from_chars(naam + ster + 1, e, tu);
        ok = r1.ec == std::errc() && r1.ptr == naam + ster && r2.ec == std::errc() && r2.ptr == e &&
             std::isfinite(bu) && std::isfinite(tu) && bu > 0 && tu > 0;
      }
    }
    if (ok) o = bu + 2 * tu, a = bu * tu;
  }
  return Zet(ok ? o : 0, ok ? a : 0, eDim, Oa, A, P);
}
