// The section object in fire (EN 1992-1-2 4.2 with annex B.1, the 500 degree isotherm method): the requirement,
// the switch to the reduced section with the design values in fire, the temperatures of the bars and stirrups.
#include <algorithm>
#include <cmath>

#include "kpbet_brand.h"
#include "kpbet_doorsnede.h"
#include "kpbet_intern.h"
#include "kpbet_materialen.h"
#include "kpbet_temperatuur.h"

namespace {

constexpr double kIsotherm = 500.0;  // annex B.1

bool Eindig(double v) { return std::isfinite(v); }

// Extent of the section's outlines.
bool Omvang(const std::vector<std::vector<ContourPunt>>& c, double& x0, double& x1, double& y0, double& y1) {
  x0 = y0 = INFINITY;
  x1 = y1 = -INFINITY;
  for (const auto& o : c)
    for (const ContourPunt& p : o) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
  return x1 > x0 && y1 > y0;
}

// One outline whose area fills its extent: a rectangle.
bool IsRechthoek(const std::vector<std::vector<ContourPunt>>& contouren) {
  if (contouren.size() != 1 || contouren.front().size() < 4) return false;
  double x0, x1, y0, y1;
  if (!Omvang(contouren, x0, x1, y0, y1)) return false;
  const auto& c = contouren.front();
  double a = 0.0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const ContourPunt& p = c[i];
    const ContourPunt& q = c[(i + 1) % c.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return std::fabs(0.5 * std::fabs(a) - (x1 - x0) * (y1 - y0)) <= 1e-9 * (x1 - x0) * (y1 - y0);
}

bool IsVloer(const KpbetDoorsnede& d) { return d.soort == 1 || d.soort == 4; }

// The section as the fire sees it, and the map from section coordinates into the field's.
KpbetBrandDoorsnede BrandVorm(const KpbetDoorsnede& d, double x0, double x1, double y0, double y1) {
  KpbetBrandDoorsnede b;
  b.vorm = IsVloer(d) ? kpbet::BRANDVORM_PLAAT : kpbet::BRANDVORM_RECHTHOEK;
  b.h = y1 - y0;
  b.b = x1 - x0;
  return b;
}

double VeldY(const KpbetBrandGegevens& g, double y) { return g.zijde == kpbet::VERHIT_BOVEN ? g.ymax - y : y - g.ymin; }

double Temperatuur(const KpbetBrandGegevens& g, double x, double y) {
  return g.veld ? g.veld->Temperatuur(x - g.xmin, VeldY(g, y)) : -1.0;
}

// Depth at which the temperature falls below the isotherm along a line into the section (0.25 mm steps, then
// bisection); `punt` gives the field's temperature at a depth; `tot` the far end.
template <class F>
double Diepte(F punt, double tot) {
  if (punt(0.0) < kIsotherm) return 0.0;
  double lo = 0.0;
  for (double s = 0.25; s <= tot + 1e-9; s += 0.25) {
    if (punt(s) < kIsotherm) {
      double hi = s;
      for (int i = 0; i < 30; ++i) {
        const double m = 0.5 * (lo + hi);
        (punt(m) < kIsotherm ? hi : lo) = m;
      }
      return 0.5 * (lo + hi);
    }
    lo = s;
  }
  return tot;
}

// The fire values of a bar at the section's temperatures.
void StaafInBrand(const KpbetBrandGegevens& g, KpbetLangsWap& w) {
  w.brand.theta = Temperatuur(g, w.x, w.y);
  w.brand.ks = KPBET_Brand_ks(&w.staal, w.brand.theta);
  w.brand.ksc = EN2_P12_4_2_4_3_ks_Compression_Class_N(w.brand.theta);
  w.brand.bepaald = 1;
}

}  // namespace

double KPBET_Brand_ks(const KpbetBetonStaal* staal, double theta) {
  const bool klasseA = staal != nullptr && staal->eps_uk > 0.0 && staal->eps_uk < 0.05;
  return EN2_P12_3_2_3_Tabel_3_2a(theta, klasseA ? kpbet::KOUDBEWERKT : kpbet::WARMGEWALST);
}

int KPBET_Set_Drsn_Brandeis(KpbetDoorsnede* d, double minuten, int verhittingszijde) {
  if (d == nullptr || !Eindig(minuten) || minuten <= 0.0 || minuten > 600.0) return 0;
  if (d->brand.aan) KPBET_Set_RekenMetBrand(d, 0);
  d->brand.minuten = minuten;
  d->brand.zijde = verhittingszijde == kpbet::VERHIT_BOVEN ? kpbet::VERHIT_BOVEN : kpbet::VERHIT_ONDER;
  d->brand.veld.reset();
  return 1;
}

int KPBET_IsBrandToegestaan(const KpbetDoorsnede* d) {
  if (d == nullptr || !(d->brand.minuten > 0.0)) return 0;
  if (d->soort != 0 && !IsVloer(*d)) return 0;  // beams and floors
  return IsRechthoek(d->brand.aan ? d->brand.contouren : d->contouren) ? 1 : 0;
}

namespace {

// The temperature field of the section's requirement (the normal section's extent).
bool ZorgVoorVeld(KpbetDoorsnede& d) {
  KpbetBrandGegevens& g = d.brand;
  const auto& c = g.aan ? g.contouren : d.contouren;
  double x0, x1, y0, y1;
  if (!(g.minuten > 0.0) || !Omvang(c, x0, x1, y0, y1)) return false;
  g.xmin = x0;
  g.xmax = x1;
  g.ymin = y0;
  g.ymax = y1;
  if (!g.veld) g.veld = KPBET_Brand_TemperatuurVeld(BrandVorm(d, x0, x1, y0, y1), g.minuten);
  return static_cast<bool>(g.veld);
}

}  // namespace

int KPBET_Set_RekenMetBrand(KpbetDoorsnede* d, int bBrand) {
  if (d == nullptr) return 0;
  KpbetBrandGegevens& g = d->brand;
  if (!bBrand) {
    if (!g.aan) return 1;
    d->contouren = g.contouren;
    d->betons = g.betons;
    d->betonDwk = g.betonDwk;
    d->staalLangs = g.staalLangs;
    d->staalDwk = g.staalDwk;
    g.aan = 0;
    KPBET_Delete_Drsn_Ber(d);
    return KPBET_Bepaal_Drsn_Grootheden(d, kpbet::DRSN_ALLES, 2, 0, 0);
  }
  if (g.aan) return 1;
  if (!KPBET_IsBrandToegestaan(d) || !ZorgVoorVeld(*d)) return 0;
  const double b = g.xmax - g.xmin, h = g.ymax - g.ymin;
  const bool vloer = IsVloer(*d);
  // the isotherm's depth at the heated face along the middle, and at the sides halfway up
  g.a500 = Diepte([&](double s) { return g.veld->Temperatuur(0.5 * b, s); }, h);
  g.a500Zijkant = vloer ? 0.0 : Diepte([&](double s) { return g.veld->Temperatuur(s, 0.5 * h); }, 0.5 * b);
  const double bFi = b - 2.0 * g.a500Zijkant, hFi = h - g.a500;
  if (!(bFi > 1.0) || !(hFi > 1.0)) return 0;  // the isotherms leave no section
  g.contouren = d->contouren;
  g.betons = d->betons;
  g.betonDwk = d->betonDwk;
  g.staalLangs = d->staalLangs;
  g.staalDwk = d->staalDwk;
  const double x0 = g.xmin + g.a500Zijkant, x1 = g.xmax - g.a500Zijkant;
  const double y0 = g.zijde == kpbet::VERHIT_BOVEN ? g.ymin : g.ymin + g.a500;
  const double y1 = g.zijde == kpbet::VERHIT_BOVEN ? g.ymax - g.a500 : g.ymax;
  d->contouren.assign(1, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  d->betons.resize(1);

  for (KpbetBeton& c : d->betons) kpbet::intern::BetonInBrand(c);
  kpbet::intern::BetonInBrand(d->betonDwk);
  auto staal = [](KpbetBetonStaal& s) {
    s.gamma_s = 1.0;
    s.fyd = s.fyk;
  };
  staal(d->staalLangs);
  staal(d->staalDwk);
  const double fck = d->betons.front().fck;
  const int type = vloer ? kpbet::ELEMENT_PLAAT : kpbet::ELEMENT_BALK;
  g.km = std::min(EN2_P12_NA_6_4_2_2_h2(type, fck, h, g.zijde, 0), EN2_P12_NA_6_4_2_2_h2(type, fck, h, g.zijde, 1));
  if (!(g.km > 0.0)) g.km = 1.0;  // fire class 3 has no factor: the isotherm method is not refused for it here
  for (KpbetLangsWap& w : d->staven) StaafInBrand(g, w);
  g.aan = 1;
  KPBET_Delete_Drsn_Ber(d);
  if (KPBET_Bepaal_Drsn_Grootheden(d, kpbet::DRSN_ALLES, 2, 0, 1) != 1) {
    KPBET_Set_RekenMetBrand(d, 0);
    return 0;
  }
  return 1;
}

int KPBET_Bepaal_Temperatuur_Wapening(KpbetDoorsnede* d, double afstand) {
  if (d == nullptr || !Eindig(afstand) || !ZorgVoorVeld(*d)) return 0;
  KpbetBrandGegevens& g = d->brand;
  const int zijde = afstand > 0.5 * (g.ymin + g.ymax) ? 1 : 0;
  KpbetBrandLaag& l = g.laag[zijde];
  l = KpbetBrandLaag{};
  l.y = afstand;
  l.randafstand = zijde == 1 ? g.ymax - afstand : afstand - g.ymin;
  double A = 0.0, At = 0.0, Aks = 0.0, Aksc = 0.0;
  for (KpbetLangsWap& w : d->staven) {
    if (std::fabs(w.y - afstand) > 0.5) continue;
    StaafInBrand(g, w);
    const double a = w.As() > 0.0 ? w.As() : 1.0;
    A += a;
    At += a * w.brand.theta;
    Aks += a * w.brand.ks;
    Aksc += a * w.brand.ksc;
  }
  const KpbetBetonStaal& s = g.aan ? g.staalLangs : d->staalLangs;
  if (A > 0.0) {
    l.theta = At / A;
    l.ks = Aks / A;
    l.ksc = Aksc / A;
  } else {
    // no bars at the level: the layer's corner bar, as far from the side as from its face (the hottest place)
    l.theta = Temperatuur(g, g.xmin + l.randafstand, afstand);
    l.ks = KPBET_Brand_ks(&s, l.theta);
    l.ksc = EN2_P12_4_2_4_3_ks_Compression_Class_N(l.theta);
  }
  // gamma_s,fi = 1.0
  l.fsdfi = l.ks * s.fyk;
  l.fscdfi = l.ksc * s.fyk;
  l.bepaald = 1;
  return 1;
}

double KPBET_Drsn_Temperatuur(const KpbetDoorsnede* d, double x, double y) {
  if (d == nullptr || !Eindig(x) || !Eindig(y)) return -1.0;
  KpbetDoorsnede kopie;  // the field is made on a copy of the requirement, the section stays as it is
  kopie.soort = d->soort;
  kopie.contouren = d->brand.aan ? d->brand.contouren : d->contouren;
  kopie.brand.minuten = d->brand.minuten;
  kopie.brand.zijde = d->brand.zijde;
  kopie.brand.veld = d->brand.veld;
  if (!ZorgVoorVeld(kopie)) return -1.0;
  return Temperatuur(kopie.brand, x, y);
}

int KPBET_Bepaal_Temperatuur_Beugels(KpbetDoorsnede* d, double xBeen, double y, const KpbetBetonStaal* staal) {
  if (d == nullptr || staal == nullptr || !Eindig(xBeen) || !Eindig(y) || !ZorgVoorVeld(*d)) return 0;
  KpbetBrandGegevens& g = d->brand;
  g.thetaP = Temperatuur(g, g.xmin + xBeen, y);
  g.fswdfi = KPBET_Brand_ks(staal, g.thetaP) * staal->fyk;  // gamma_s,fi = 1.0
  // in fire the section's stirrup steel works at that strength (the normal steel is kept to return to)
  if (g.aan && d->heeftStaalDwk) {
    d->staalDwk.gamma_s = 1.0;
    d->staalDwk.fyd = g.fswdfi;
  }
  return 1;
}

namespace kpbet::intern {

// gamma_M,fi = 1.0 (2.3), alpha_cc = 1.0: f_cd,fi = f_ck within the isotherm
void BetonInBrand(KpbetBeton& c) {
  const double fctk = c.alpha_ct > 0.0 ? c.fctd * c.gamma_c / c.alpha_ct : c.fctd * c.gamma_c;
  c.gamma_c = 1.0;
  c.alpha_cc = 1.0;
  c.alpha_ct = 1.0;
  c.fcd = c.fck;
  c.fctd = fctk;
}

bool InBrand(const KpbetDoorsnede& d) { return d.brand.aan != 0 && d.brand.veld != nullptr; }

void BrandStaafFactoren(const KpbetDoorsnede& d, std::vector<double>& kt, std::vector<double>& kc) {
  kt.assign(d.staven.size(), 1.0);
  kc.assign(d.staven.size(), 1.0);
  if (!InBrand(d)) return;
  for (std::size_t i = 0; i < d.staven.size(); ++i) {
    KpbetLangsWap w = d.staven[i];
    if (!w.brand.bepaald) StaafInBrand(d.brand, w);  // a bar given after the switch to fire
    // the bar's stress-strain diagram is its design one: the factor also lifts f_yd to f_yk (gamma_s,fi 1.0)
    const double gamma = w.staal.fyd > 0.0 ? w.staal.fyk / w.staal.fyd : 1.0;
    kt[i] = w.brand.ks * gamma;
    kc[i] = w.brand.ksc * gamma;
  }
}

void BrandLaagFactoren(const KpbetDoorsnede& d, int zijde, double& ks, double& ksc) {
  ks = ksc = 1.0;
  if (!InBrand(d)) return;
  const KpbetBrandLaag& l = d.brand.laag[zijde != 0 ? 1 : 0];
  const double y = zijde != 0 ? d.yBoven : d.yOnder;
  if (l.bepaald && std::fabs(l.y - y) <= 0.5) {
    ks = l.ks;
    ksc = l.ksc;
    return;
  }
  // not determined for the layer's level: its corner bar
  const double rand = zijde != 0 ? d.brand.ymax - y : y - d.brand.ymin;
  const double theta = Temperatuur(d.brand, d.brand.xmin + rand, y);
  ks = KPBET_Brand_ks(&d.staalLangs, theta);
  ksc = EN2_P12_4_2_4_3_ks_Compression_Class_N(theta);
}

double BrandKm(const KpbetDoorsnede& d) { return InBrand(d) ? d.brand.km : 1.0; }

}  // namespace kpbet::intern
