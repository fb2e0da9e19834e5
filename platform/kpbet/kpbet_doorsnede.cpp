// The cross-section model: materials, surfaces, bars and section quantities.
#include "kpbet_doorsnede.h"

#include <algorithm>
#include <cmath>

#include "kpbet_en2_5.h"
#include "kpbet_intern.h"
#include "kpbet_materialen.h"

using namespace kpbet;
using namespace kpbet::intern;

double KpbetLangsWap::As() const {
  if (!Pos(diam) || aantal <= 0 || !NonNeg(fOpp)) return 0.0;
  return aantal * fOpp * kPi * diam * diam / 4.0;
}

// ------------------------------------------------------------------ materials

int KPBET_Create_Beton(double fck, int cement, int toeslag, double rho, int /*bGescheurd*/, int bKf, int eSituatie,
                       int /*eGewapend*/, int /*reserved*/, double alpha_cc, double alpha_ct, double gamma_c,
                       double phi_ef, double h, int eSpanRek, KpbetBeton** out) {
  if (out == nullptr) return 0;
  *out = nullptr;
  // Table 3.1 ends at C90/105: a higher strength has no design rules here
  if (!Pos(fck) || fck > 90.0 || !NonNeg(rho) || !NonNeg(alpha_cc) || !NonNeg(alpha_ct) || !NonNeg(gamma_c) || !NonNeg(phi_ef) ||
      !NonNeg(h) || eSpanRek < SPAN_REK_NIETLINEAIR || eSpanRek > SPAN_REK_BILINEAIR)
    return 0;
  auto* b = new KpbetBeton;
  b->fck = fck;
  b->fcm = EN2_P11_3_1_1_fcm(fck);
  b->fctm = EN2_P11_3_1_1_fctm(fck);
  b->Ecm = EN2_P11_3_1_1_Ecm(fck);
  double gc = 1.5, gs = 1.15, gp = 1.15;
  EN2_P11_NA_2_4_2_4_tabel_2_1N(eSituatie, &gc, &gs, &gp);
  b->gamma_c = gamma_c > 0.0 ? gamma_c : EN2_P11_2_4_2_5_h2_gamma_c(bKf, gc);
  double acc = 1.0, act = 1.0;
  EN2_P11_NA_3_1_6(&acc, &act);
  b->alpha_cc = alpha_cc > 0.0 ? alpha_cc : acc;
  b->alpha_ct = alpha_ct > 0.0 ? alpha_ct : act;
  b->fcd = b->alpha_cc * fck / b->gamma_c;                              // (3.15)
  b->fctd = b->alpha_ct * EN2_P11_3_1_1_fctk05(fck) / b->gamma_c;        // (3.16)
  // the nonlinear relation of 3.1.5 is a serviceability relation: sections are designed with the parabola
  b->diagram = eSpanRek == SPAN_REK_NIETLINEAIR ? SPAN_REK_PARABOOL : eSpanRek;
  b->eps_c = EN2_P11_3_1_1_eps_c23(fck, b->diagram);
  b->eps_cu = EN2_P11_3_1_1_eps_cu23(fck, b->diagram);
  b->n = EN2_P11_3_1_1_n(fck);
  b->cement = cement;
  b->toeslag = toeslag;
  b->rho = rho;
  b->phi_ef = phi_ef;
  b->h = h;
  b->situatie = eSituatie;
  *out = b;
  return 1;
}

int KPBET_Create_BetonStaal(int soort, double fyk, double eps_uk, int eDiagram, int eSituatie, int /*reserved*/,
                            KpbetBetonStaal** out, int /*reserved2*/) {
  if (out == nullptr) return 0;
  *out = nullptr;
  double fykS = 0, k = 1.0, euk = 0;
  const bool standaard = KPBET_StaalsoortGegevens(soort, &fykS, &k, &euk) != 0;
  if (!standaard && soort != STAAL_USER) return 0;
  if (!standaard) k = 1.05;
  const double f = Pos(fyk) ? fyk : fykS;
  const double e = Pos(eps_uk) ? eps_uk : euk;
  if (!Pos(f) || !Pos(e) || (eDiagram != STAAL_HORIZONTAAL && eDiagram != STAAL_HELLEND)) return 0;
  auto* s = new KpbetBetonStaal;
  s->soort = soort;
  s->fyk = f;
  s->k = k;
  s->eps_uk = e;
  s->eps_ud = EN2_P11_3_2_7_Bepaal_eps_sud(e);
  s->Es = EN2_P11_3_2_7_Es();
  double gc = 1.5, gs = 1.15, gp = 1.15;
  EN2_P11_NA_2_4_2_4_tabel_2_1N(eSituatie, &gc, &gs, &gp);
  s->gamma_s = gs;
  s->fyd = f / gs;
  s->diagram = eDiagram;
  *out = s;
  return 1;
}

void KPBET_Delete_Materiaal(KpbetBeton** m) {
  if (m == nullptr) return;
  delete *m;
  *m = nullptr;
}
void KPBET_Delete_Materiaal(KpbetBetonStaal** m) {
  if (m == nullptr) return;
  delete *m;
  *m = nullptr;
}

// ------------------------------------------------------------------ the section

KpbetDoorsnede* KPBET_New_Drsn() { return new KpbetDoorsnede; }

void KPBET_Delete_Drsn(KpbetDoorsnede** d) {
  if (d == nullptr) return;
  delete *d;
  *d = nullptr;
}

int KPBET_Init_Drsn(KpbetDoorsnede* d, int soort, double ouderdom) {
  if (d == nullptr) return 0;
  *d = KpbetDoorsnede{};
  d->soort = soort;
  d->ouderdom = Pos(ouderdom) ? ouderdom : 28.0;
  return 1;
}

int KPBET_Copy_Drsn(KpbetDoorsnede* dst, const KpbetDoorsnede* src) {
  if (dst == nullptr || src == nullptr) return 0;
  if (dst != src) *dst = *src;
  return 1;
}

void KPBET_Delete_Drsn_Ber(KpbetDoorsnede* d) {
  if (d == nullptr) return;
  d->geldig = 0;
  d->A = d->yc = d->I = d->ymin = d->ymax = 0;
  d->niveau.clear();
  d->bOnder.clear();
  d->bBoven.clear();
}

int KPBET_Set_Drsn_Oppervlak(KpbetDoorsnede* d, int index, int aantal, const KpbetOppervlak* opp) {
  if (d == nullptr || opp == nullptr || index < 0 || aantal <= 0) return 0;
  for (int i = 0; i < aantal; ++i) {
    const KpbetOppervlak& o = opp[i];
    if (o.contour == nullptr || o.aantal < 3 || o.beton == nullptr) return 0;
    for (int k = 0; k < o.aantal; ++k)
      if (!Ok(o.contour[k].x) || !Ok(o.contour[k].y)) return 0;
  }
  const size_t nodig = static_cast<size_t>(index + aantal);
  if (d->contouren.size() < nodig) {
    d->contouren.resize(nodig);
    d->betons.resize(nodig);
  }
  for (int i = 0; i < aantal; ++i) {
    d->contouren[index + i].assign(opp[i].contour, opp[i].contour + opp[i].aantal);
    d->betons[index + i] = *opp[i].beton;
  }
  d->brand.veld.reset();  // another outline: another temperature field
  KPBET_Delete_Drsn_Ber(d);
  return 1;
}

int KPBET_Set_MateriaalDwarskrachtBeton(KpbetDoorsnede* d, const KpbetBeton* beton) {
  if (d == nullptr || beton == nullptr) return 0;
  d->betonDwk = *beton;
  d->heeftBetonDwk = true;
  // a section in fire keeps the concrete for its normal state and works with it at its values in fire
  if (d->brand.aan) {
    d->brand.betonDwk = *beton;
    kpbet::intern::BetonInBrand(d->betonDwk);
  }
  return 1;
}

int KPBET_Set_MateriaalLangsWapening(KpbetDoorsnede* d, const KpbetBetonStaal* staal) {
  if (d == nullptr || staal == nullptr || !Pos(staal->fyd)) return 0;
  d->staalLangs = *staal;
  d->heeftStaalLangs = true;
  return 1;
}

namespace {
// Width of one closed outline at level y: |sum over crossing edges of sign(dy) x|
double ContourBreedte(const std::vector<ContourPunt>& c, double y) {
  double s = 0;
  const size_t n = c.size();
  for (size_t i = 0; i < n; ++i) {
    const ContourPunt& a = c[i];
    const ContourPunt& b = c[(i + 1) % n];
    if ((a.y < y && b.y > y) || (a.y > y && b.y < y)) {
      const double x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
      s += (b.y > a.y ? 1.0 : -1.0) * x;
    }
  }
  return std::fabs(s);
}
double Breedte(const KpbetDoorsnede& d, double y) {
  double b = 0;
  for (const auto& c : d.contouren) b += ContourBreedte(c, y);
  return b;
}
}  // namespace

int KPBET_Bepaal_Drsn_Grootheden(KpbetDoorsnede* d, int /*eAnalyse*/, int /*eRichting*/, int /*bGescheurd*/,
                                 int /*bBrand*/) {
  if (d == nullptr) return 0;
  KPBET_Delete_Drsn_Ber(d);
  std::vector<double> lv;
  for (const auto& c : d->contouren)
    for (const ContourPunt& p : c) lv.push_back(p.y);
  if (lv.size() < 3) return 0;
  std::sort(lv.begin(), lv.end());
  lv.erase(std::unique(lv.begin(), lv.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }), lv.end());
  if (lv.size() < 2) return 0;
  d->niveau = lv;
  d->bOnder.assign(lv.size() - 1, 0.0);
  d->bBoven.assign(lv.size() - 1, 0.0);
  double A = 0, Sy = 0;
  for (size_t i = 0; i + 1 < lv.size(); ++i) {
    const double h = lv[i + 1] - lv[i];
    const double b1 = Breedte(*d, lv[i] + 0.25 * h), b3 = Breedte(*d, lv[i] + 0.75 * h);
    d->bOnder[i] = std::max(0.0, 1.5 * b1 - 0.5 * b3);
    d->bBoven[i] = std::max(0.0, 1.5 * b3 - 0.5 * b1);
    // b linear over the interval: A and the first moment exactly
    const double bo = d->bOnder[i], bb = d->bBoven[i];
    A += (bo + bb) / 2.0 * h;
    Sy += h * (bo * (2 * lv[i] + lv[i + 1]) + bb * (lv[i] + 2 * lv[i + 1])) / 6.0;
  }
  if (A <= 0.0) return 0;
  d->A = A;
  d->yc = Sy / A;
  double I = 0;
  const double g = 1.0 / std::sqrt(3.0);
  for (size_t i = 0; i + 1 < lv.size(); ++i) {
    const double h = lv[i + 1] - lv[i];
    for (double t : {-g, g}) {
      const double u = 0.5 + 0.5 * t;
      const double y = lv[i] + u * h;
      const double b = d->bOnder[i] + u * (d->bBoven[i] - d->bOnder[i]);
      I += 0.5 * h * b * (y - d->yc) * (y - d->yc);
    }
  }
  d->I = I;
  d->ymin = lv.front();
  d->ymax = lv.back();
  if (!d->heeftPosities) {  // bar levels from the bars, else one tenth of the depth from the faces
    d->yBoven = d->ymax - 0.1 * (d->ymax - d->ymin);
    d->yOnder = d->ymin + 0.1 * (d->ymax - d->ymin);
  }
  d->geldig = 1;
  return 1;
}

int KPBET_Set_Drsn_Pos_LangsWapening(KpbetDoorsnede* d, double yBoven, double yOnder) {
  if (d == nullptr || !Ok(yBoven) || !Ok(yOnder) || yBoven <= yOnder) return 0;
  d->yBoven = yBoven;
  d->yOnder = yOnder;
  d->heeftPosities = true;
  return 1;
}

int KPBET_SetLangsWapItem(KpbetLangsWap* w, double x, double y, double diam, int aantal, int type,
                          const KpbetBetonStaal* staal, double fOpp, double fSterkte, int hoek, int laag,
                          double sigma_p0, int, double, double, int) {
  if (w == nullptr || staal == nullptr || !Ok(x) || !Ok(y) || !NonNeg(diam) || aantal < 0 || !NonNeg(fOpp) ||
      !NonNeg(fSterkte) || !NonNeg(sigma_p0))
    return 0;
  *w = KpbetLangsWap{};
  w->x = x;
  w->y = y;
  w->diam = diam;
  w->aantal = aantal;
  w->type = type;
  w->staal = *staal;
  w->fOpp = fOpp;
  w->fSterkte = fSterkte;
  w->hoek = hoek;
  w->laag = laag;
  w->sigma_p0 = sigma_p0;
  return 1;
}

int KPBET_Set_Drsn_LangsWapening(KpbetDoorsnede* d, int n, const KpbetLangsWap* staven, int) {
  if (d == nullptr || n < 0 || (n > 0 && staven == nullptr)) return 0;
  d->staven.assign(staven, staven + n);
  return 1;
}

int KPBET_Set_Drsn_BasisLangsWapening(KpbetDoorsnede* d, int n, const KpbetLangsWap* staven) {
  if (d == nullptr || n < 0 || (n > 0 && staven == nullptr)) return 0;
  d->basisStaven.assign(staven, staven + n);
  return 1;
}

double KPBET_BreedteOpNiveau(const KpbetDoorsnede* d, double y) {
  if (d == nullptr || !d->geldig || !Ok(y) || y < d->ymin || y > d->ymax) return 0.0;
  const auto& lv = d->niveau;
  size_t i = static_cast<size_t>(std::upper_bound(lv.begin(), lv.end(), y) - lv.begin());
  i = i == 0 ? 0 : std::min(i - 1, lv.size() - 2);
  const double u = (y - lv[i]) / (lv[i + 1] - lv[i]);
  return d->bOnder[i] + u * (d->bBoven[i] - d->bOnder[i]);
}

double KPBET_Bepaal_Breedte(const KpbetDoorsnede* d, double hoogte, int) {
  if (d == nullptr || !d->geldig || !Ok(hoogte)) return 0.0;
  return KPBET_BreedteOpNiveau(d, d->ymin + hoogte);
}

const KpbetBeton* KPBET_Drsn_Beton(const KpbetDoorsnede* d) {
  if (d == nullptr) return nullptr;
  if (!d->betons.empty()) return &d->betons.front();
  return d->heeftBetonDwk ? &d->betonDwk : nullptr;
}

int EN2_P11_5_8_5_table_NB1(const KpbetDoorsnede* d, double As, double fyd, double NEd, double /*M0Ed*/,
                            KpbetResultaatNB1* res) {
  KpbetResultaatNB1 r;
  const KpbetBeton* b = KPBET_Drsn_Beton(d);
  int ok = 0;
  if (b != nullptr && d->geldig && NonNeg(As) && NonNeg(fyd) && Ok(NEd)) {
    r.As = As;
    r.alpha_n = Div(NEd, b->fcd * d->A + As * fyd);  // alpha_n = N_Ed / (f_cd A_c + A_s f_yd)
    r.rho = As / d->A;                               // rho = A_s / A_c
    ok = 1;
  }
  if (res) *res = r;
  return ok;
}

int EN2_P11_NA_5_10_2_2_h5_Obsolete(const KpbetDoorsnede* d, double fck_t0, double fbr_t0, double Eb_t0, double Myg,
                                    int bLangs, KpbetResultaat_5_10_2_2* res, int* eGoodBad) {
  KpbetResultaat_5_10_2_2 r;
  int goed = 0;
  if (eGoodBad) *eGoodBad = 1;
  if (d == nullptr || !d->geldig || d->I <= 0.0 || !NonNeg(fbr_t0) || !NonNeg(Eb_t0) || !Ok(Myg)) {
    if (res) *res = r;
    return 0;
  }
  int gb = 1;
  EN2_P11_5_10_2_2_h5(fck_t0, bLangs, &r, &gb);
  if (gb != 0) {
    if (res) *res = r;
    return 0;
  }
  // P and its eccentricity from the bars' initial prestress; sigma = -P/A - P e (y - yc)/I + M (y - yc)/I,
  // with the self-weight moment Myg sagging (compression at the top)
  double P = 0, Pe = 0;
  for (const KpbetLangsWap& w : d->staven) {
    const double p = w.As() * w.sigma_p0;
    P += p;
    Pe += p * (w.y - d->yc);
  }
  r.Myg = Myg;
  r.Eb_t0 = Eb_t0;
  r.fbr_t0 = fbr_t0;
  const double boven = d->ymax - d->yc, onder = d->ymin - d->yc;
  r.sigma_boven = -P / d->A - Pe * boven / d->I - Myg * boven / d->I;
  r.sigma_onder = -P / d->A - Pe * onder / d->I - Myg * onder / d->I;
  const double druk = -std::min({r.sigma_boven, r.sigma_onder, 0.0});
  goed = druk <= r.Sigma_max ? 1 : 0;
  if (res) *res = r;
  if (eGoodBad) *eGoodBad = goed ? 0 : 1;
  return goed;
}
