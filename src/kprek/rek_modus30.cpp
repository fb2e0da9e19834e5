// Partial results of the load cases (analysis mode -30).
#include "rek_modus30.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "rek_gevallen.h"
#include "rek_lasten.h"

namespace kprek {

double RekEigenGewichtMiddenMoment(const RekenModel& m, const RekStaafWerk& w, double fz) {
  if (std::fabs(fz) < 1e-6 || !(w.L > 0)) return 0.0;  // the load vector skips such a pass
  const RekStaaf& st = m.staven[w.staaf];
  const int n = std::max<int32_t>(1, st.aantalDelen);
  const double L = w.L, xm = L / 2;
  double M = 0, x = 0;
  for (int j = 0; j < n; ++j) {
    const RekStaafDeel& d = m.staafDelen[m.deelRij(w.staaf, j)];
    const double l = n == 1 ? L : d.lengte;
    const double rho = m.materialen[d.materiaal - 1].dichtheid;
    const double a = x, b = std::min(L, x + l);
    x += l;
    if (std::fabs(rho) < 2.220446049250313e-16 || !(b > a)) continue;
    // q over [a, b] on a simply supported span: R_A = q (b - a) (L - c) / L with c the middle of [a, b];
    // M(xm) = R_A xm - integral of q (xm - s) over [a, min(b, xm)].  With q upward positive this is the
    // moment in the model's sign (sagging negative).
    const double q = rho * m.doorsneden[d.doorsnede - 1].A * fz;
    const double c = (a + b) / 2;
    M += q * (b - a) * (L - c) / L * xm;
    const double e = std::min(b, xm);
    if (e > a) M -= q * ((xm - a) * (xm - a) - (xm - e) * (xm - e)) / 2;
  }
  return M;
}

int RekModus30Rij(RekContext& ctx, RekenModel& m, std::vector<RekStaafWerk>& werk, int g,
                  const std::vector<double>& verpl, const std::vector<int>& positie) {
  const int nS = m.aantalStaven(), nBG = m.aantalGevallen();
  if (g < 0 || g >= nBG || nS == 0) return REK_OK;
  if (m.deelResultaten.size() != static_cast<std::size_t>(nBG) * nS)
    m.deelResultaten.assign(static_cast<std::size_t>(nBG) * nS, {0.0, 0.0, 0.0});
  const double fz = RekEigenGewichtFactorZ(m, g, -30);
  for (RekStaafWerk& w : werk) {
    std::array<double, 3>& r = m.deelResultaten[static_cast<std::size_t>(g) * nS + w.staaf];
    r = {0.0, 0.0, 0.0};
    if (w.inactief) continue;
    RekBarEndForces(w, w.K, w.last, verpl.data(), positie);
    // A tension-only bar that the solver switched off carries nothing.
    if (w.soort == STAAF_TREK && (w.beginAansluiting[0] < 1 || w.eindAansluiting[0] < 1)) continue;
    // Local slot 2 is the bending moment about y'; u = minus the start value, v = the end value.
    const double u = -w.eindKracht[2], v = w.eindKracht[5];
    const double M0 = w.staaf == g && RekStaafNeemtEigenGewicht(m, w, -30, g) ? RekEigenGewichtMiddenMoment(m, w, fz) : 0.0;
    r = {u, v, (u + v) / 2 + M0};
    for (double d : r)
      if (!std::isfinite(d)) {
        ctx.melding(0, "Rekenmodel",
                    RekCaseLabel(m, g) + ": de deelresultaten van staaf " + std::to_string(w.staaf + 1) +
                        " bevatten een getal dat niet eindig is.");
        return REK_NIET_EINDIG;
      }
  }
  return REK_OK;
}

int RekModus30Geval(RekContext& ctx, RekAnalyse& an, RekenModel& m, int g) {
  if (m.aantalStaven() == 0) return REK_OK;
  const int rc = an.berekenGeval(g);
  if (rc != REK_OK) return rc;
  return RekModus30Rij(ctx, m, an.werk(), g, an.verplaatsingen(), an.oplosser().positie());
}

bool RekHeeftDeelResultaten(const RekenModel& m) {
  return m.aantalStaven() > 0 && !m.deelResultaten.empty() &&
         m.deelResultaten.size() % static_cast<std::size_t>(m.aantalStaven()) == 0;
}

int RekDeelResultaatGevallen(const RekenModel& m) {
  return RekHeeftDeelResultaten(m) ? static_cast<int>(m.deelResultaten.size() / m.aantalStaven()) : 0;
}

std::array<double, 3> RekDeelResultaat(const RekenModel& m, int geval, int staaf) {
  const int nS = m.aantalStaven();
  if (geval < 0 || geval >= RekDeelResultaatGevallen(m) || staaf < 0 || staaf >= nS) return {0.0, 0.0, 0.0};
  return m.deelResultaten[static_cast<std::size_t>(geval) * nS + staaf];
}

RekModus30Run::RekModus30Run(RekAnalyse& an, RekenModel& m)
    : an_(an), m_(m), modus_(an.modus), factoren_(std::move(an.factoren)), voortgang_(an.voortgangFormaat),
      kop_(m.gevalKop), A_(m.knoopResA), B_(m.knoopResB), staven_(m.staafRes), nietActueel_(m.tabellenNietActueel) {
  an.modus = -30;
  an.factoren = RekFactorFuncties{};
  m.deelResultaten.assign(static_cast<std::size_t>(m.aantalGevallen()) * m.aantalStaven(), {0.0, 0.0, 0.0});
}

RekModus30Run::~RekModus30Run() {
  an_.modus = modus_;
  an_.factoren = std::move(factoren_);
  an_.voortgangFormaat = voortgang_;
  m_.gevalKop = kop_;
  m_.knoopResA = std::move(A_);
  m_.knoopResB = std::move(B_);
  m_.staafRes = std::move(staven_);
  m_.tabellenNietActueel = nietActueel_;
  if (!geslaagd_) m_.deelResultaten.clear();
}

}  // namespace kprek
