// Crack width (EN 1992-1-1 7.3.4), cracking moment and the M-N-kappa diagram of a section.
#include "kpbet_scheur.h"

#include <algorithm>
#include <cmath>

#include "kpbet_buiging.h"
#include "kpbet_en2_7.h"
#include "kpbet_intern.h"

using namespace kpbet;
using namespace kpbet::intern;

namespace {

bool Geldig(const KpbetDoorsnede* d) {
  return d != nullptr && d->geldig && d->A > 0.0 && !d->betons.empty() && d->niveau.size() >= 2 &&
         d->ymax > d->ymin;
}

// Integral of b(y) g(y) over [ya, yb] (g a polynomial of degree <= 3: exact with 3 Gauss points per level)
template <class G>
double Integraal(const KpbetDoorsnede& d, double ya, double yb, G g) {
  static const double gx[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
  static const double gw[3] = {0.5555555555555556, 0.8888888888888888, 0.5555555555555556};
  double som = 0.0;
  const auto& lv = d.niveau;
  for (size_t i = 0; i + 1 < lv.size(); ++i) {
    const double y0 = lv[i], y1 = lv[i + 1];
    const double a = std::max(y0, ya), c = std::min(y1, yb);
    if (c <= a) continue;
    for (int j = 0; j < 3; ++j) {
      const double y = 0.5 * (a + c) + 0.5 * (c - a) * gx[j];
      const double u = (y - y0) / (y1 - y0);
      const double b = d.bOnder[i] + u * (d.bBoven[i] - d.bOnder[i]);
      som += 0.5 * (c - a) * gw[j] * b * g(y);
    }
  }
  return som;
}

// Cracked elastic section under a moment only: depth x of the neutral axis from the compression edge, second
// moment I_cr (in concrete units) and the tension bars' area, centroid depth, largest diameter and spacing.
struct Gescheurd {
  double x = 0, Icr = 0, As = 0, d = 0, phiMax = 0, hoh = 0, h = 0;
  bool ok = false;
};

Gescheurd Analyse(const KpbetDoorsnede& D, int zijde, double ae) {
  Gescheurd r;
  const int s = zijde == 0 ? 1 : -1;  // +1: compression at the top
  const double yRand = s > 0 ? D.ymax : D.ymin;
  r.h = D.ymax - D.ymin;
  auto U = [&](double y) { return s * (yRand - y); };  // depth below the compression edge
  double Sd = 0.0;
  std::vector<double> xs;
  for (const KpbetLangsWap& w : D.staven) {
    if (U(w.y) > 0.5 * r.h) {
      const double a = w.As() * w.fOpp;
      r.As += a;
      Sd += a * U(w.y);
      r.phiMax = std::max(r.phiMax, w.diam);
      xs.push_back(w.x);
    }
  }
  if (!(r.As > 0.0)) return r;
  r.d = Sd / r.As;
  std::sort(xs.begin(), xs.end());
  for (size_t i = 0; i + 1 < xs.size(); ++i) r.hoh = std::max(r.hoh, xs[i + 1] - xs[i]);
  // first moment of the transformed section about the neutral axis at depth x (increasing in x)
  auto F = [&](double x) {
    const double yNA = yRand - s * x;
    const double ya = s > 0 ? yNA : D.ymin, yb = s > 0 ? D.ymax : yNA;
    double f = Integraal(D, ya, yb, [&](double y) { return x - U(y); });
    for (const KpbetLangsWap& w : D.staven) {
      const double u = U(w.y);
      f += (u < x ? ae - 1.0 : ae) * w.As() * w.fOpp * (x - u);
    }
    return f;
  };
  double lo = 0.0, hi = r.h;
  if (F(hi) <= 0.0) return r;
  for (int it = 0; it < 60; ++it) {
    const double m = 0.5 * (lo + hi);
    (F(m) < 0.0 ? lo : hi) = m;
  }
  r.x = 0.5 * (lo + hi);
  const double yNA = yRand - s * r.x;
  const double ya = s > 0 ? yNA : D.ymin, yb = s > 0 ? D.ymax : yNA;
  r.Icr = Integraal(D, ya, yb, [&](double y) { return (r.x - U(y)) * (r.x - U(y)); });
  for (const KpbetLangsWap& w : D.staven) {
    const double u = U(w.y);
    r.Icr += (u < r.x ? ae - 1.0 : ae) * w.As() * w.fOpp * (u - r.x) * (u - r.x);
  }
  r.ok = r.Icr > 0.0 && r.d > r.x;
  return r;
}

}  // namespace

void KPBET_Delete_TussenResultaten(KpbetTussenResultaten* t) {
  if (t == nullptr) return;
  delete[] t->blok;
  t->blok = nullptr;
  t->marker = 0;
  t->reserve = 0;
}

int KPBET_Bepaal_Scheurwijdte(const KpbetDoorsnede* D, int /*nLagen*/, const double dekking[2], const double staaf[2],
                              int /*r1*/, int mnkType, double N, double M, int /*r2*/, int /*r3*/, int /*r4*/,
                              int /*r5*/, int /*programma*/, double* Mw, KpbetScheurRecord* rec,
                              const void* /*mnkToestand*/, KpbetTussenResultaten* tussen) {
  if (Mw) *Mw = 0.0;
  const double wkMax = rec && Pos(rec->wkMax) ? rec->wkMax : 0.3;
  KpbetScheurRecord r;
  r.wkMax = wkMax;
  if (rec) *rec = r;
  if (tussen) KPBET_Delete_TussenResultaten(tussen);
  if (!Geldig(D) || dekking == nullptr || staaf == nullptr || !Ok(M) || N != 0.0) return 0;
  const KpbetBeton& b = D->betons.front();
  const int zijde = M <= 0.0 ? 0 : 1;  // a negative moment (or none) puts the bottom in tension
  const double c = dekking[zijde];
  if (!NonNeg(c) || !NonNeg(staaf[zijde]) || !Pos(b.Ecm) || !Pos(b.fctm) || D->staven.empty()) return 0;
  const double Es = D->staven.front().staal.Es;
  const double ae = EN2_P11_7_3_4_alpha_e(Es, b.Ecm);  // 7.3.4(2)
  const Gescheurd g = Analyse(*D, zijde, ae);
  if (!g.ok) return 0;
  const double phi = staaf[zijde] > 0.0 ? staaf[zijde] : g.phiMax;
  r.zijde = zijde;
  r.x = g.x;
  r.d = g.d;
  r.As = g.As;
  r.alpha_e = ae;
  r.kt = EN2_P11_7_3_4_kt(mnkType);
  r.fct_eff = b.fctm;  // f_ct,eff = f_ctm: cracking expected after 28 days   7.3.2(2)
  r.hc_ef = EN2_P11_7_3_2_h_cef(g.h, g.d, g.x, 0, 0);
  const double yTrek = zijde == 0 ? D->ymin : D->ymax;
  r.Ac_eff = zijde == 0 ? Integraal(*D, yTrek, yTrek + r.hc_ef, [](double) { return 1.0; })
                        : Integraal(*D, yTrek - r.hc_ef, yTrek, [](double) { return 1.0; });
  if (!Pos(r.Ac_eff) || !Pos(phi) || !Pos(r.kt)) return 0;
  r.rho_p_eff = g.As / r.Ac_eff;  // (7.10), no prestressing steel
  const bool geribd = D->staven.front().type != 1;
  const double k1 = geribd ? 0.8 : 1.6;  // 7.3.4(3)
  const double k2 = 0.5;                 // bending
  r.s_rmax = EN2_P11_7_3_4_s_rmax(c, k1, k2, phi, r.rho_p_eff, g.hoh, g.h, g.x);
  // steel stress of the cracked section at the tension bars' centroid
  const double sigmaPerM = ae * (g.d - g.x) / g.Icr;
  r.sigma_s = std::fabs(M) * sigmaPerM;
  r.eps_verschil = EN2_P11_7_3_4_eps_sm_Min_eps_cm(r.sigma_s, r.kt, r.fct_eff, r.rho_p_eff, ae, Es, nullptr, nullptr);
  r.wk = EN2_P11_7_3_4_h1(r.s_rmax, r.eps_verschil);
  // M_w: the steel stress at which (7.8) and (7.9) give w_k,max
  const double de = wkMax / r.s_rmax;
  const double K = r.kt * r.fct_eff / r.rho_p_eff * (1.0 + ae * r.rho_p_eff);
  const double sigmaW = std::min(de * Es + K, de * Es / 0.6);
  r.Mw = (zijde == 0 ? -1.0 : 1.0) * sigmaW / sigmaPerM;
  const double v = zijde == 0 ? D->yc - D->ymin : D->ymax - D->yc;
  r.Mcr = (zijde == 0 ? -1.0 : 1.0) * b.fctm * Div(D->I, v);
  if (!Ok(r.Mw) || !Ok(r.wk) || !Pos(r.s_rmax)) return 0;
  if (rec) *rec = r;
  if (Mw) *Mw = r.Mw;
  if (tussen) {
    tussen->blok = new double[KPBET_TUSSENRESULTATEN_AANTAL]();
    const double w[] = {r.wk, r.sigma_s, r.x, r.d, r.hc_ef, r.Ac_eff, r.rho_p_eff, r.s_rmax, r.eps_verschil, r.kt,
                        r.alpha_e, r.fct_eff, r.As, r.Mcr, r.Mw, c, phi, k1, k2, g.Icr, g.hoh};
    std::copy(std::begin(w), std::end(w), tussen->blok);
    tussen->marker = TUSSENRESULTATEN_MARKER;
  }
  return 1;
}

namespace {

// The largest steel stress that Table 7.2N admits for a bar diameter (limits of the table: 160 .. 450);
// 0 when even 160 N/mm2 needs a smaller bar.
double ToelaatbaarTabel72(double phi, double wk) {
  bool binnen = false;
  if (!(EN2_P11_7_3_3_table_7_2_N(160.0, wk, &binnen) >= phi) || !binnen) return 0.0;
  const double top = EN2_P11_7_3_3_table_7_2_N(450.0, wk, &binnen);
  if (binnen && top >= phi) return 450.0;
  double lo = 160.0, hi = 450.0;
  for (int i = 0; i < 50; ++i) {
    const double m = 0.5 * (lo + hi);
    const double dm = EN2_P11_7_3_3_table_7_2_N(m, wk, &binnen);
    (binnen && dm >= phi ? lo : hi) = m;
  }
  return lo;
}

// The largest steel stress that Table 7.3N admits for a bar spacing; 0 when even 160 N/mm2 needs closer bars
double ToelaatbaarTabel73(double hoh, double wk) {
  auto rij = [wk](int i) { return EN2_P11_7_3_3_table_7_3_N_rij(i, wk); };
  auto spanning = [](int i) { return EN2_P11_7_3_3_table_7_3_N_spanning(i); };
  if (!(wk >= 0.2 - 1e-12) || !(rij(0) >= hoh)) return 0.0;
  for (int i = 0; i < 5; ++i) {
    const double s0 = rij(i), s1 = rij(i + 1);
    if (s1 >= hoh) continue;
    if (s1 == 0.0) return spanning(i);
    return spanning(i) + (s0 - hoh) / (s0 - s1) * (spanning(i + 1) - spanning(i));
  }
  return spanning(5);
}

int ScheurZonderBerekening(const KpbetDoorsnede* D, const double dekking[2], const double staaf[2], double N,
                           double M, bool volledig, double spanning[4], double waarden[2], double* Mw,
                           int* voldoet) {
  if (spanning) std::fill(spanning, spanning + 4, 0.0);
  if (waarden) std::fill(waarden, waarden + 2, 0.0);
  if (Mw) *Mw = 0.0;
  if (voldoet) *voldoet = 0;
  if (!Geldig(D) || dekking == nullptr || staaf == nullptr || !Ok(M) || N != 0.0 || D->staven.empty()) return 0;
  const KpbetBeton& b = D->betons.front();
  const int zijde = M <= 0.0 ? 0 : 1;  // a negative moment (or none) puts the bottom in tension
  if (!NonNeg(dekking[zijde]) || !NonNeg(staaf[zijde]) || !Pos(b.Ecm) || !Pos(b.fctm)) return 0;
  const double Es = D->staven.front().staal.Es;
  const double ae = EN2_P11_7_3_4_alpha_e(Es, b.Ecm);
  const Gescheurd g = Analyse(*D, zijde, ae);
  if (!g.ok) return 0;
  const double phi = staaf[zijde] > 0.0 ? staaf[zijde] : g.phiMax;
  const double hcr = zijde == 0 ? D->yc - D->ymin : D->ymax - D->yc;  // tension depth before cracking
  if (!Pos(phi) || !Pos(hcr) || !Pos(g.h - g.d)) return 0;
  constexpr double wk = 0.3, kc = 0.4;  // Table 7.1N; k_c for bending 7.3.2(2)
  // (7.6N) turned round: the table diameter that the bar corresponds to
  const double phiTabel = phi * 2.9 / b.fctm * 2.0 * (g.h - g.d) / (kc * hcr);
  const double s72 = ToelaatbaarTabel72(phiTabel, wk);
  const double hoh = g.hoh;  // largest centre spacing of the face's bars
  const double s73 = volledig && g.hoh > 0.0 ? ToelaatbaarTabel73(hoh, wk) : 0.0;
  const double sAdm = std::max(s72, s73);
  const double sigmaPerM = ae * (g.d - g.x) / g.Icr;  // steel stress of the cracked section per unit moment
  const double sigma = std::fabs(M) * sigmaPerM;
  if (!Ok(sigma)) return 0;
  if (spanning) {
    spanning[0] = sigma;
    spanning[1] = s72;
    spanning[2] = s73;
    spanning[3] = sAdm;
  }
  if (waarden) {
    waarden[0] = phiTabel;
    waarden[1] = hoh;
  }
  if (Mw) *Mw = (zijde == 0 ? -1.0 : 1.0) * sAdm / sigmaPerM;
  if (voldoet) *voldoet = sAdm > 0.0 && sigma <= sAdm ? 1 : 0;
  return 1;
}

}  // namespace

int KPBET_Scheur_Volledig(const KpbetDoorsnede* D, int, const double dekking[2], const double staaf[2], int,
                          double N, double M, int, double spanning[4], double waarden[2], double* Mw, int* voldoet,
                          KpbetTussenResultaten* tussen) {
  if (tussen) KPBET_Delete_TussenResultaten(tussen);
  return ScheurZonderBerekening(D, dekking, staaf, N, M, true, spanning, waarden, Mw, voldoet);
}

int KPBET_Scheur_Onvolledig(const KpbetDoorsnede* D, int, const double dekking[2], const double staaf[2], int,
                            double N, double M, int, int, double l, double b, int, double spanning[4],
                            double waarden[2], double* Mw, int* voldoet) {
  if (!Ok(l) || !Ok(b)) {
    ScheurZonderBerekening(nullptr, dekking, staaf, N, M, false, spanning, waarden, Mw, voldoet);
    return 0;
  }
  return ScheurZonderBerekening(D, dekking, staaf, N, M, false, spanning, waarden, Mw, voldoet);
}

int KPBET_BepaalOngescheurdeOppervlakEnWeerstandsmoment(const KpbetDoorsnede* D, double M, double* A, double* W) {
  if (A) *A = 0.0;
  if (W) *W = 0.0;
  if (!Geldig(D) || !Ok(M)) return 0;
  const double v = M <= 0.0 ? D->yc - D->ymin : D->ymax - D->yc;
  if (!Pos(v) || !Pos(D->I)) return 0;
  if (A) *A = D->A;
  if (W) *W = D->I / v;
  return 1;
}

int KPBET_BepaalBetonGegevensVanOppervlak(const KpbetDoorsnede* D, int, int, double* fck, double* Ecm, double* fcd,
                                          double* fctm) {
  const bool ok = D != nullptr && !D->betons.empty();
  const KpbetBeton b = ok ? D->betons.front() : KpbetBeton{};
  if (fck) *fck = b.fck;
  if (Ecm) *Ecm = b.Ecm;
  if (fcd) *fcd = b.fcd;
  if (fctm) *fctm = b.fctm;
  return ok ? 1 : 0;
}

int KPBET_BepaalScheurBelasting(double M, double N, double A, double W, double fct, double* sigma, double* Mcr,
                                int* gescheurd) {
  if (sigma) *sigma = 0.0;
  if (Mcr) *Mcr = 0.0;
  if (gescheurd) *gescheurd = 0;
  if (!Ok(M) || !Ok(N) || !Pos(A) || !Pos(W) || !NonNeg(fct)) return 0;
  const double teken = M <= 0.0 ? -1.0 : 1.0;
  const double s = std::fabs(M) / W + N / A;  // tension of the extreme fibre
  const double mcr = W * std::max(0.0, fct - N / A);
  if (sigma) *sigma = s;
  if (Mcr) *Mcr = teken * mcr;
  if (gescheurd) *gescheurd = s > fct ? 1 : 0;
  return 1;
}

int KPBET_Bepaal_MnkDiagram(const KpbetDoorsnede* D, double N, int mnkType, int zijde, int, int,
                            KpbetMnkDiagram* dia, int nPunten) {
  if (dia) *dia = KpbetMnkDiagram{};
  if (dia == nullptr || !Geldig(D) || D->staven.empty() || !Ok(N) || (zijde != 0 && zijde != 1)) return 0;
  if (nPunten == 0) nPunten = 50;
  if (nPunten < 4 || nPunten > 100000) return 0;
  const KpbetBeton& b = D->betons.front();
  const double teken = zijde == 0 ? -1.0 : 1.0;
  // ultimate strain plane
  KpbetWapRes u;
  const int st = KPBET_Bepaal_Opneembaar_Moment(D, teken, N, &u);
  if (st == WAPRES_ONMOGELIJK || (st == WAPRES_OVERSCHREDEN && u.MRd == 0.0) || !Ok(u.k) || u.k == 0.0) return 0;
  double A = 0, W = 0, Mcr = 0;
  if (!KPBET_BepaalOngescheurdeOppervlakEnWeerstandsmoment(D, teken, &A, &W) ||
      !KPBET_BepaalScheurBelasting(teken, N, A, W, b.fctm, nullptr, &Mcr, nullptr) || !Pos(b.Ecm))
    return 0;
  dia->type = mnkType;
  dia->N = N;
  dia->MRd = u.MRd;
  dia->kappa_u = u.k;
  dia->Mcr = std::fabs(Mcr) < std::fabs(u.MRd) ? Mcr : u.MRd;
  dia->kappa_cr = dia->Mcr / (b.Ecm * D->I);  // M = E I k for the strain plane eps = e0 + k y
  dia->kappa.push_back(0.0);
  dia->M.push_back(0.0);
  dia->kappa.push_back(dia->kappa_cr);
  dia->M.push_back(dia->Mcr);
  // cracked branch: for each curvature the strain plane in equilibrium with N
  const int n = nPunten - 2;
  const double k0 = std::fabs(dia->kappa_cr), k1 = std::fabs(u.k);
  const double eLo = -0.05, eHi = 0.05;
  for (int i = 1; i <= n; ++i) {
    const double kk = k0 + (k1 - k0) * i / n;
    const double k = (u.k > 0 ? 1.0 : -1.0) * kk;
    double M = u.MRd;
    if (i < n) {
      // strain at the centroid: the internal force grows with it
      double lo = eLo, hi = eHi, Nl = 0, Ml = 0;
      for (int it = 0; it < 44; ++it) {  // the bracket of 0.1 down to 1e-14
        const double m = 0.5 * (lo + hi);
        KPBET_Drsn_Krachten(D, m - k * D->yc, k, &Nl, &Ml);
        (Nl < N ? lo : hi) = m;
      }
      KPBET_Drsn_Krachten(D, 0.5 * (lo + hi) - k * D->yc, k, &Nl, &Ml);
      M = Ml;
      if (std::fabs(M) < std::fabs(dia->Mcr)) M = dia->Mcr;  // not below the cracking moment
      if (std::fabs(M) > std::fabs(u.MRd)) M = u.MRd;
    }
    dia->kappa.push_back(k);
    dia->M.push_back(M);
  }
  return 1;
}

double KPBET_MnkMoment(const KpbetMnkDiagram* dia, double kappa) {
  if (dia == nullptr || dia->kappa.size() < 2 || !Ok(kappa)) return 0.0;
  const auto& K = dia->kappa;
  const double a = std::fabs(kappa);
  for (size_t i = 0; i + 1 < K.size(); ++i) {
    const double k0 = std::fabs(K[i]), k1 = std::fabs(K[i + 1]);
    if (a <= k1) return k1 > k0 ? dia->M[i] + (a - k0) / (k1 - k0) * (dia->M[i + 1] - dia->M[i]) : dia->M[i + 1];
  }
  return dia->M.back();
}
