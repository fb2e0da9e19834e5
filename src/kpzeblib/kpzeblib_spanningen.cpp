// Stresses in a beam's profile at the extreme fibre, at the web-flange junction and at the centroid.
#include "kpzeblib_spanningen.h"

#include "kputl_contour.h"
#include "kputl_contour2.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The section data of the last profile looked up by name. Own sections may
// share a name while their dimensions differ, so the section's own values are
// part of the key.
struct SpanningsCache {
  bool geldig = false;
  SpanningsGeg g;
  int16_t type = 0, vorm = 0;
  double sleutel[8] = {};
};
SpanningsCache& Cache() {
  static SpanningsCache c;
  return c;
}

void Sleutel(const DoorsnedeGeg* d, double k[8]) {
  const double v[8] = {d->Height, d->Width, d->Area, d->InertiaY, d->InertiaZ, d->NeutralAxisVertical,
                       d->GapWidthLowerLeft + 2 * d->GapHeightLowerLeft, d->GapWidthUpperLeft + 2 * d->GapHeightUpperLeft};
  std::copy(v, v + 8, k);
}

void KopieerDoorsnedeData(const SpanningsGeg& van, SpanningsGeg* naar, bool metNaam) {
  if (metNaam) std::memcpy(naar->naam, van.naam, sizeof naar->naam);
  naar->vormSoort = van.vormSoort;
  naar->as = van.as;
  naar->h = van.h, naar->tf = van.tf, naar->tw = van.tw, naar->r = van.r, naar->k1 = van.k1, naar->k2 = van.k2;
  naar->t = van.t, naar->z = van.z, naar->A = van.A, naar->Av = van.Av, naar->I = van.I, naar->W = van.W;
  naar->S = van.S, naar->S1 = van.S1, naar->reserve = van.reserve, naar->Wt = van.Wt;
  naar->status = van.status;
}

// sigma_v = sqrt(sigma^2 + 3 (tau_V + tau_T)^2)   [N/mm2]
double Vergelijking(double s, double u, double w) { return std::sqrt(s * s + 3 * (u + w) * (u + w)); }

// First moment S about the horizontal centroidal axis of a library outline: the part above the centroid.
// The first moment at the centroid from the outline of the profile's values record, in the direction of its
// name, without a second look-up of the name.
bool FirstMomentUitOmtrek(const ProfielWaarden& data, int32_t richting, double* S) {
  VProfielVorm vorm;
  ProfielRecord rec;
  ProfielRecord_Init(&rec);
  rec.vorm = -1;
  if (KPPRF_GetVProfielVormVanProfielGeg(&data, &rec, &vorm, 3, richting) != 0) return false;
  double r[25] = {};
  const int32_t uit = KPPRF_BepaalDrsnGrootheden(&vorm, 2, r);
  KPPRF_FreeVProfielVorm(&vorm);
  if (uit != 0) return false;
  *S = r[12];
  return true;
}

}  // namespace

bool IsEigenIProfielNaam(const char* tekst, int32_t lengte) {
  return tekst != nullptr && lengte == 4 && std::strncmp(tekst, "~^~/", 4) == 0;
}

void Balk_VergeetSpanningsCache() { Cache() = SpanningsCache{}; }

void Balk_BepaalSpanningen(int32_t /*programma*/, double N, double V, double M, double T, SpanningsGeg* s) {
  // A grillage is loaded perpendicular to its plane: no normal force in its beams.
  N = 0;
  s->N = N, s->V = V, s->M = M, s->T = T;
  s->vlaggen = 0;
  s->status = SPS_GELDIG;
  if (s->A <= 0 || s->W <= 0) {
    s->status = SPS_GEEN_WAARDEN;
    return;
  }
  // sigma = |N|/A + |M|/W   [N/mm2; kN -> N, kNm -> Nmm]
  s->sigma = std::fabs(N) * 1000 / s->A + std::fabs(M) * 1e6 / s->W;
  s->vlaggen |= SPV_SIGMA;
  // tau_T = |T| / W_t
  if (s->Wt > 0) {
    s->tauT = std::fabs(T) * 1e6 / s->Wt;
    s->vlaggen |= SPV_TAU_T;
  } else {
    s->tauT = 0;
  }
  if (s->S <= 0 || s->t <= 0 || s->I <= 0 || s->h == 0) {
    // No web data: the mean shear stress over the shear area.
    if (s->Av <= 0) {
      s->tauV = s->tauJ = 0;
      return;
    }
    s->tauV = std::fabs(V) * 1000 / s->Av;
    s->vlaggen |= SPV_TAU_V;
    s->tauJ = 0;
    s->sigmaG = s->sigma;
    s->tauG = s->tauV;
    s->sigmaV = Vergelijking(s->sigma, s->tauV, s->tauT);
    s->p = s->h / 2;
    s->vlaggen |= SPV_SIGMA_V | SPV_AFSCHUIFOPP;
    return;
  }
  // tau = V S / (t I)   (Jourawski), at the centroid and with S1 at the junction
  s->tauV = std::fabs(V) * 1000 * s->S / (s->t * s->I);
  s->vlaggen |= SPV_TAU_V;
  s->sigmaJ = std::fabs(N) * 1000 / s->A + std::fabs(M) * 1e6 * s->z / s->I;
  s->tauJ = std::fabs(V) * 1000 * s->S1 / (s->t * s->I);
  s->sigmaVJ = Vergelijking(s->sigmaJ, s->tauJ, s->tauT);
  s->sigmaG = s->sigmaJ, s->tauG = s->tauJ, s->sigmaV = s->sigmaVJ, s->p = s->z;
  s->sigmaVE = Vergelijking(s->sigma, 0, s->tauT);
  if (s->sigmaVE > s->sigmaV) s->sigmaV = s->sigmaVE, s->sigmaG = s->sigma, s->tauG = s->tauJ, s->p = s->h / 2;
  s->sigmaN = std::fabs(N) * 1000 / s->A;
  s->tauC = s->tauV;
  s->sigmaVC = Vergelijking(s->sigmaN, s->tauV, s->tauT);
  if (s->sigmaVC > s->sigmaV) s->sigmaV = s->sigmaVC, s->sigmaG = s->sigmaN, s->tauG = s->tauV, s->p = 0;
  s->vlaggen |= SPV_SIGMA_V | SPV_AANSLUITING;
}

int32_t Balk_BepaalDoorsnedeGrootheden(int32_t programma, const char* naam, const DoorsnedeGeg* d,
                                       double afschuifOpp, double N, double V, double M, double T, SpanningsGeg* s) {
  s->N = s->V = s->M = s->T = 0;
  s->vlaggen = 0;
  s->status = SPS_GELDIG;
  if (naam == nullptr) naam = "";
  const bool vastType = KPPRF_IsBalkProfiel(d->Type) || d->Type == 15;
  SpanningsCache& c = Cache();
  double sleutel[8];
  Sleutel(d, sleutel);
  if (c.geldig && !vastType && std::strncmp(c.g.naam, naam, sizeof c.g.naam) == 0 && c.type == d->Type &&
      c.vorm == d->ShapeType && std::equal(sleutel, sleutel + 8, c.sleutel)) {
    KopieerDoorsnedeData(c.g, s, true);
    s->vorm = c.vorm;
    if (s->vormSoort == 0) s->Av = afschuifOpp;
    if (s->A <= 0 || s->W <= 0) {
      s->status = SPS_GEEN_WAARDEN;
      return s->status;
    }
    Balk_BepaalSpanningen(programma, N, V, M, T, s);
    return s->status;
  }
  SpanningsGeg g;
  std::snprintf(g.naam, sizeof g.naam, "%s", naam);
  g.vorm = d->ShapeType;
  if (IsEigenIProfielNaam(naam, 4)) {
    double h = 0, b = 0, tw = 0, tf = 0, r = 0;
    std::string rest = naam + 4;
    // Read with the C locale's decimal point whatever the process locale.
    double v[5] = {};
    int32_t n = 0;
    std::size_t pos = 0;
    while (n < 5 && pos <= rest.size()) {
      const std::size_t eind = rest.find('/', pos);
      const std::string deel = rest.substr(pos, eind == std::string::npos ? std::string::npos : eind - pos);
      double w = 0;
      if (TekstNaarGetal(deel.c_str(), &w, 0) == 0) break;
      v[n++] = w;
      if (eind == std::string::npos) break;
      pos = eind + 1;
    }
    if (n == 5) h = v[0], b = v[1], tw = v[2], tf = v[3], r = v[4];
    g.vormSoort = 0;
    g.as = 'Y';
    g.h = h, g.tw = tw, g.tf = tf, g.r = r;
    const auto f = [](double x) { return static_cast<float>(x); };
    g.A = KPPRF_I_Opp(f(h), f(b), f(tf), f(tw), f(r));
    g.I = KPPRF_I_Iy(f(h), f(b), f(tf), f(tw), f(r));
    g.W = h > 0 ? g.I / (h / 2) : 0;
    g.Av = 0;
    if (tf <= 0.0001 || tw <= 0.0001) {
      g.t = g.z = 0;
      g.S = b * h * h / 4;
      g.S1 = g.Wt = 0;
    } else {
      g.t = tw;
      g.z = h / 2 - tf - r;
      g.S = KPPRF_I_Sy(h, b, tf, tw, r);
      g.S1 = g.S - g.z * g.t * g.z / 2;
      g.Wt = programma == 4 ? KPPRF_I_Wt(f(h), f(b), f(tf), f(tw), f(r)) : 0;
    }
  } else {
    ProfielRecord rec;
    ProfielRecord_Init(&rec);
    rec.vorm = d->ShapeType;
    ProfielWaarden w;
    if (KPPRF_GetProfielData(naam, &rec, &w) != 0) {
      s->vormSoort = 0;
      s->status = SPS_ONBEKEND;
      return s->status;
    }
    const int16_t soort = static_cast<int16_t>(w.type);
    g.vormSoort = soort;
    g.as = KPPRF_BepaalProfielRichtingUitProfielnaam(naam) == ROTATIE_Z ? 'Z' : 'Y';
    const double h = w.h, b = w.b, tw = w.tw, tf = w.tf, r = w.r;
    switch (soort) {
      case 0:
        g.as = 'Y';
        g.Av = afschuifOpp;
        break;
      case 1: case 2: case 13: case 15:
        g.as = h < 0.99999 * b ? 'Z' : 'Y';
        g.t = g.z = 0;
        if (d->ShapeType == 0) {
          g.Av = b * h;
          g.S = b * h * h / 4;
        } else {
          g.Av = d->Area * 1e6;
        }
        g.S1 = g.Wt = 0;
        break;
      case 3: case 5: case 26: case 27: {
        double S = 0;
        if (!FirstMomentUitOmtrek(w, KPPRF_BepaalProfielRichtingUitProfielnaam(naam), &S)) {
          s->status = SPS_GEEN_WAARDEN;
          return s->status;
        }
        g.t = tw, g.z = h / 2 - tf - r, g.Av = 0;
        if (g.as == 'Y') {
          g.S = S;
          g.S1 = g.S - g.z * g.t * g.z / 2;
        } else {
          g.t = g.z = 0, g.Av = 2 * tf * b, g.S = g.S1 = 0;
        }
        g.Wt = 0;
        break;
      }
      case 11: case 14:
        g.as = 'Y';
        g.t = g.z = 0, g.Av = w.a, g.S = w.Wply / 2, g.S1 = g.Wt = 0;
        break;
      case 12:
        if (g.as == 'Y') {
          g.t = 2 * tw, g.z = h / 2 - tf - w.r2;
          g.S = KPPRF_K_Sy(h, b, tw, w.r1, w.r2);
        } else {
          g.t = tf, g.z = b / 2 - tw - r;
          g.S = KPPRF_K_Sy(b, h, tw, w.r1, w.r2);
        }
        g.S1 = g.S - g.z * g.t * g.z / 2;
        g.Av = 0;
        break;
      default:
        if (KPPRF_IsProfKenmerk_I_Vormig(soort) != 1) {
          s->vormSoort = soort;
          s->status = SPS_ONBEKEND;
          return s->status;
        }
        g.t = tw, g.z = h / 2 - tf - r, g.Av = 0;
        if (g.as == 'Y') {
          g.S = KPPRF_I_Sy(h, b, tf, tw, r);
          g.S1 = g.S - g.z * g.t * g.z / 2;
        } else {
          g.t = g.z = 0, g.Av = 2 * tf * b, g.S = g.S1 = 0;
        }
        g.Wt = KPPRF_I_Wt(w.h, w.b, w.tf, w.tw, w.r);
        break;
    }
    if (soort == 2 && d->ShapeType != 0) {
      g.A = d->Area * 1e6;
      g.I = d->InertiaY * 1e12;
      const double e = std::max(d->NeutralAxisVertical, d->Height - d->NeutralAxisVertical);
      g.W = e > 0 ? d->InertiaY / e * 1e9 : 0;
    } else {
      g.h = g.as == 'Y' ? h : b;
      g.tf = tf, g.tw = tw, g.r = r, g.k1 = w.r1, g.k2 = w.r2, g.A = w.a;
      g.I = g.as == 'Y' ? w.Iy : w.Iz;
      g.W = g.as == 'Y' ? w.Wely : w.Welz;
    }
  }
  // A rolled profile stands upright in the library's record even when its name turns it; the
  // values above are those of the record as the library gives it.
  c.geldig = true;
  c.g = g;
  c.type = d->Type;
  c.vorm = d->ShapeType;
  std::copy(sleutel, sleutel + 8, c.sleutel);
  KopieerDoorsnedeData(g, s, true);
  s->vorm = g.vorm;
  Balk_BepaalSpanningen(programma, N, V, M, T, s);
  return s->status;
}

int32_t Balk_BepaalMaxSpanningen(int32_t programma, const char* naam, const DoorsnedeGeg* d, double afschuifOpp,
                                 const BalkKrachtenTabel& krachten, SpanningsGeg s[3]) {
  for (int i = 0; i < 3; ++i) s[i] = SpanningsGeg{};
  for (int eind = 0; eind < 2; ++eind) {
    const double t0 = krachten.set[0][eind].T, t1 = krachten.set[1][eind].T;
    const double T = std::fabs(t1) > std::fabs(t0) ? t1 : t0;
    for (int set = 0; set < 2; ++set) {
      SpanningsGeg g;
      const int32_t st = Balk_BepaalDoorsnedeGrootheden(programma, naam, d, afschuifOpp, 0, krachten.set[set][eind].V,
                                                        krachten.set[set][eind].M, T, &g);
      if (st != 0) {
        for (int i = 0; i < 3; ++i) s[i].status = st;
        return st;
      }
      if ((g.vlaggen & SPV_SIGMA) && g.sigma > s[0].sigma) s[0] = g;
      if ((g.vlaggen & SPV_TAU_V) && g.tauV > s[1].tauV) s[1] = g;
      if ((g.vlaggen & SPV_SIGMA_V) && g.sigmaV > s[2].sigmaV) s[2] = g;
    }
  }
  return 0;
}
