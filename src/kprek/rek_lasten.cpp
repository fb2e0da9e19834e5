// Load vectors of a case: node loads, bar loads, temperature and self weight with their case and term factors.
#include "rek_lasten.h"

#include <cmath>
#include <cstdio>

#include "rek_bedding_liftoff.h"
#include "rek_oplossen.h"

namespace kprek {

std::string RekLastCode(int code) {
  switch (code) {
    case 1: return "WXL";
    case 4: return "QXL";
    case 5: return "PXL";
    case 6: return "MXL";
    case 7: return "QYL";
    case 8: return "PYL";
    case 9: return "MYL";
    case 10: return "QZL";
    case 11: return "PZL";
    case 12: return "MZL";
    case 16: return "QX ";
    case 17: return "PX ";
    case 18: return "MXG";
    case 19: return "QYG";
    case 20: return "PYG";
    case 21: return "MYG";
    case 22: return "QZ ";
    case 23: return "PZ ";
    case 24: return "MZG";
    case 28: return "QXG";
    case 29: return "PXP";
    case 30: return "MXP";
    case 31: return "QYP";
    case 32: return "PYP";
    case 33: return "MYP";
    case 34: return "QZG";
    case 35: return "PZP";
    case 36: return "MZP";
    case 40: return "LPA";
    case 41: return "LNP";
    case 42: return "LML";
    default: return {};
  }
}

bool RekStukkenPad(const RekStaafWerk& w) { return (w.vlaggen & (WERK_GEBED | WERK_MEER_DELEN)) != 0; }

namespace {

// Factor of a load: its own factor, else the case factor, else 1 (below 0.001 counts as not given).
double eigenFactor(double eigen, double geval) {
  if (std::fabs(eigen) >= 0.001) return eigen;
  if (std::fabs(geval) >= 0.001) return geval;
  return 1.0;
}

bool actiefKnoop(const std::vector<char>& inactief, int knoop) {
  return knoop >= 1 && (inactief.empty() || knoop > static_cast<int>(inactief.size()) || !inactief[knoop - 1]);
}

RekLastSectie sectie(const RekenModel& m, const RekStaafWerk& w) {
  const RekStaafDeel& d = m.staafDelen[m.deelRij(w.staaf)];
  const RekDoorsnede& ds = m.doorsneden[d.doorsnede - 1];
  const RekMateriaal& mt = m.materialen[d.materiaal - 1];
  RekLastSectie s;
  s.EA = mt.E * ds.A;
  const double Ieff = RekTraagheid(ds, mt);
  s.EIy = s.EIz = mt.E * Ieff;
  // phi = 6 psi = 6 kappa E I / (L^2 G A), with the bar stiffness's shear modulus (the reduced one when set)
  s.phiY = s.phiZ = 6.0 * RekAfschuifParameter(w.L, ds.A, Ieff, mt.E, RekGlijdingsModulus(mt), ds.kappa);
  s.h = ds.h;
  s.alpha = mt.alpha;
  return s;
}

// A bar load that the threshold leaves out (not one that is 0) is listed in the calculation messages.
void meldVervallenLast(RekContext& ctx, const RekenModel& m, int g, const RekStaafLast& l) {
  const std::string code = RekLastCode(l.code);
  if (code.size() != 3 || code[0] == 'L') return;
  const double w2 = (code[0] == 'P' || code[0] == 'M') ? l.waarde1 : l.waarde2;
  if (!RekLastVervalt(l.waarde1, w2) || (l.waarde1 == 0 && w2 == 0)) return;
  char waarde[64];
  std::snprintf(waarde, sizeof waarde, "%.3g", std::fabs(l.waarde1) >= std::fabs(w2) ? l.waarde1 : w2);
  const std::string geval = g < m.aantalGevallen() ? "Belastinggeval " + std::to_string(g + 1)
                                                   : "Combinatie " + std::to_string(g - m.aantalGevallen() + 1);
  ctx.melding(6, geval, "Staaflast " + code + " op staaf " + std::to_string(l.staaf) + " (" + waarde +
                            ") is kleiner dan 1e-05 en vervalt.");
}

// A plain bar (one segment, no bedding) whose end connections are all rigid (the values RekBarStiffness takes
// without springs) has the same stiffness with and without them, from the same numbers.
bool starZonderVeren(const RekenModel& m, const RekStaafWerk& w) {
  if (RekStukkenPad(w) || m.staven[w.staaf].aantalDelen > 1 || m.staafDelen[m.deelRij(w.staaf)].bedding >= 0.01)
    return false;
  for (int i : {0, 2, 4})
    if (!(w.beginAansluiting[i] == REK_STAR && w.eindAansluiting[i] == REK_STAR)) return false;
  return true;
}

// The bar's end points with their plan offsets.
void eindPunten(const RekenModel& m, const RekStaafWerk& w, double p1[3], double p2[3]) {
  const RekKnoop& k1 = m.knopen[w.begin];
  const RekKnoop& k2 = m.knopen[w.eind];
  p1[0] = k1.x + w.bx;
  p1[1] = k1.y + w.by;
  p1[2] = k1.z;
  p2[0] = k2.x + w.ex;
  p2[1] = k2.y + w.ey;
  p2[2] = k2.z;
}

void voegVastEind(RekStaafWerk& w, const RekVastEind& fe) {
  w.last[0] += fe[3];
  w.last[1] += fe[2];
  w.last[2] += fe[4];
  w.last[3] += fe[9];
  w.last[4] += fe[8];
  w.last[5] += fe[10];
}

}  // namespace

double RekCombTermFactor(const RekenModel& m, int lg, int k, int index,
                         const std::function<double(int, int, double)>& functie) {
  if (k < 0 || k >= m.aantalKombinaties()) return 0;
  const RekKombinatie& c = m.kombinaties[k];
  for (int t = c.eersteTerm; t < c.eersteTerm + c.aantalTermen && t < static_cast<int>(m.termen.size()); ++t) {
    if (m.termen[t].belastingGeval != lg) continue;
    const double f = m.termen[t].factor;
    if (functie && index != -1) return functie(lg - 1, index, f);
    return f;
  }
  return 0;
}

void RekAddNodeLoad(double a, double b, const RekKnoopLast& last, double* rhs, std::vector<RekKnoopResultaat>& resB,
                    const std::vector<int>& positie) {
  int slot;
  switch (last.code) {
    case 17: slot = 0; break;
    case 23: slot = 1; break;
    case 21: slot = 2; break;
    default: return;
  }
  const double v = a * b * last.waarde;
  rhs[3 * positie[last.knoop - 1] + slot] += v;
  static const int kolom[3] = {3, 2, 4};
  if (last.knoop - 1 < static_cast<int>(resB.size())) resB[last.knoop - 1].v[kolom[slot]] -= v;
}

int RekAddBarLoad(RekContext& ctx, const RekenModel& m, RekStaafWerk& w, double a, double b, const RekStaafLast& l) {
  const std::string code = RekLastCode(l.code);
  if (code.size() != 3 || code[0] == 'L') return REK_OK;
  RekSpanLast s;
  s.soort = code[0];
  s.richting = code[1];
  s.assen = code[2] == ' ' ? 'G' : code[2];
  s.w1 = l.waarde1;
  s.w2 = (s.soort == 'P' || s.soort == 'M') ? l.waarde1 : l.waarde2;
  s.a = l.a;
  s.b = l.b;
  s.factor = a * b;
  double p1[3], p2[3];
  eindPunten(m, w, p1, p2);
  RekVastEind fe{};
  const bool stukken = RekStukkenPad(w) && s.soort != 'T';
  w.toegepast.push_back(s);
  const int rc = RekElementLoad(ctx, fe, p1, p2, s, sectie(m, w), stukken ? &w.stukken : nullptr, false);
  // The stretches of a load that became fixed-end forces are placed only when the deflection line asks for
  // them (RekDeflectionLoads): on a large model they would take more memory than the bars' matrices.
  if (!stukken) voegVastEind(w, fe);
  return rc;
}

void RekDeflectionLoads(RekContext& ctx, const RekenModel& m, const RekStaafWerk& w, RekBarStretchModel& lijn) {
  lijn = RekBarStretchModel{};
  lijn.L = w.L;
  lijn.vlag = STUK_PAD1;
  lijn.identDoorsnede = w.doorsnede;
  lijn.identMateriaal = w.materiaal;
  lijn.tempUniform = w.lijn.tempUniform;
  lijn.tempGradient = w.lijn.tempGradient;
  if (RekStukkenPad(w)) return;
  double p1[3], p2[3];
  eindPunten(m, w, p1, p2);
  const RekLastSectie sec = sectie(m, w);
  // In the order the case applied them; the temperatures are in w.lijn and add no stretches.
  for (const RekSpanLast& s : w.toegepast) {
    if (s.soort == 'T') continue;
    RekVastEind leeg{};
    RekElementLoad(ctx, leeg, p1, p2, s, sec, &lijn, false);
  }
}

int RekAddBarTemperature(RekContext& ctx, const RekenModel& m, RekStaafWerk& w, double e,
                         const RekTemperatuurLast& t) {
  if (t.soort != 3) return REK_OK;
  RekSpanLast s;
  s.soort = 'T';
  s.richting = 'Z';
  s.assen = 'L';
  s.w1 = t.T1;
  s.w2 = t.T2;
  s.a = t.e;
  s.factor = e;
  w.toegepast.push_back(s);
  RekVastEind fe{};
  const int rc = RekElementLoadLocal(ctx, fe, w.L, s, sectie(m, w), nullptr, false);
  voegVastEind(w, fe);
  // The face temperatures for the deflection line (tempUniform: T1, tempGradient: T2), as a stretch model adds
  // them.
  w.lijn.tempUniform += s.w1 * s.factor;
  w.lijn.tempGradient += s.w2 * s.factor;
  return rc;
}

namespace {

// Factor of the self weight in one direction: term factor x case factor x direction factor; below 1e-6 none.
double eigenGewichtFactor(double t, double f, double richting) { return t * f * richting; }
bool eigenGewichtVervalt(double factor) { return std::fabs(factor) < 1e-6; }
bool geenEigenGewicht(double t, double f, double fx, double fz) {
  return eigenGewichtVervalt(eigenGewichtFactor(t, f, fx)) && eigenGewichtVervalt(eigenGewichtFactor(t, f, fz));
}

}  // namespace

// Self weight per segment: q = density x A x factor over the segment's stretch   [kN/m; kN/m3, m2]
void RekAddBarSelfWeight(RekContext& ctx, const RekenModel& m, RekStaafWerk& w, double t, double f, double fx,
                         double fz) {
  const RekStaaf& st = m.staven[w.staaf];
  const int n = std::max<int32_t>(1, st.aantalDelen);
  for (int pass = 0; pass < 2; ++pass) {
    const double factor = eigenGewichtFactor(t, f, pass == 0 ? fx : fz);
    if (eigenGewichtVervalt(factor)) continue;
    double x = 0;
    for (int j = 0; j < n; ++j) {
      const RekStaafDeel& d = m.staafDelen[m.deelRij(w.staaf, j)];
      const double l = n == 1 ? w.L : d.lengte;
      const double rho = m.materialen[d.materiaal - 1].dichtheid;
      if (std::fabs(rho) < 2.220446049250313e-16) {
        w.eigenGewicht = false;
      } else {
        w.eigenGewicht = true;
        RekStaafLast q;
        q.staaf = w.staaf + 1;
        q.code = pass == 0 ? 16 : 10;
        q.waarde1 = q.waarde2 = rho * m.doorsneden[d.doorsnede - 1].A;
        q.a = x;
        q.b = std::max(0.0, w.L - x - l);
        RekAddBarLoad(ctx, m, w, 1.0, factor, q);
      }
      x += l;
    }
  }
}

void RekAddCaseNodeLoads(const RekenModel& m, int g, const RekFactorFuncties& ff, double* rhs,
                         std::vector<RekKnoopResultaat>& resB, const std::vector<int>& positie,
                         const std::vector<char>& inactief) {
  const int nBG = m.aantalGevallen();
  if (g < nBG) {
    const RekBelastingGeval& bg = m.belastingGevallen[g];
    for (size_t i = 0; i < bg.knoopLasten.size(); ++i) {
      const RekKnoopLast& l = bg.knoopLasten[i];
      if (!actiefKnoop(inactief, l.knoop)) continue;
      double f;
      if (ff.knoopLast) {
        f = ff.knoopLast(g, static_cast<int>(i), positie[l.knoop - 1]);
        if (std::fabs(f) < 0.001) continue;
      } else {
        f = eigenFactor(l.factor, bg.factor);
      }
      RekAddNodeLoad(1.0, f, l, rhs, resB, positie);
    }
    return;
  }
  const int k = g - nBG;
  const RekKombinatie& c = m.kombinaties[k];
  for (int t = c.eersteTerm; t < c.eersteTerm + c.aantalTermen; ++t) {
    const int lg = m.termen[t].belastingGeval;
    if (lg < 1 || lg > nBG) continue;
    const RekBelastingGeval& bg = m.belastingGevallen[lg - 1];
    for (size_t i = 0; i < bg.knoopLasten.size(); ++i) {
      const RekKnoopLast& l = bg.knoopLasten[i];
      if (!actiefKnoop(inactief, l.knoop)) continue;
      const double tf = RekCombTermFactor(m, lg, k, l.knoop - 1, ff.termKnoop);
      if (std::fabs(tf) <= 1e-4) continue;
      double b;
      if (ff.knoopLast) {
        b = ff.knoopLast(lg - 1, static_cast<int>(i), positie[l.knoop - 1]);
        if (std::fabs(b) < 0.001) continue;
      } else {
        b = eigenFactor(l.factor, bg.factor);
      }
      RekAddNodeLoad(tf, b, l, rhs, resB, positie);
    }
  }
}

bool RekStaafNeemtLasten(const RekStaafWerk& w, int modus, int g) {
  return !w.inactief && (modus != -30 || w.staaf == g);
}

bool RekStaafNeemtEigenGewicht(const RekenModel& m, const RekStaafWerk& w, int modus, int g) {
  return RekStaafNeemtLasten(w, modus, g) && !(m.geenEigenGewichtTrekstaven && w.soort == STAAF_TREK);
}

double RekEigenGewichtFactorZ(const RekenModel& m, int g, int modus) {
  const int nBG = m.aantalGevallen();
  if (g < 0 || g >= nBG) return 0.0;
  const RekBelastingGeval& bg = m.belastingGevallen[g];
  const double f = std::fabs(bg.factor) < 0.001 ? 1.0 : bg.factor;
  return f * (modus == -30 ? m.belastingGevallen[0].eigenGewichtZ : bg.eigenGewichtZ);
}

void RekAddCaseBarLoads(RekContext& ctx, const RekenModel& m, std::vector<RekStaafWerk>& werk, int g,
                        const RekFactorFuncties& ff, int modus) {
  const int nBG = m.aantalGevallen();
  auto geldig = [&](int staaf) {
    return staaf >= 1 && staaf <= m.aantalStaven() && RekStaafNeemtLasten(werk[staaf - 1], modus, g);
  };
  if (g < nBG) {
    const RekBelastingGeval& bg = m.belastingGevallen[g];
    for (size_t i = 0; i < bg.staafLasten.size(); ++i) {
      const RekStaafLast& l = bg.staafLasten[i];
      if (!geldig(l.staaf)) continue;
      RekStaafWerk& w = werk[l.staaf - 1];
      const double f = ff.staafLast ? ff.staafLast(g, l.staaf - 1, static_cast<int>(i)) : eigenFactor(l.factor, bg.factor);
      if (std::fabs(f) > 1e-4) {
        w.belast = true;
        meldVervallenLast(ctx, m, g, l);
        RekAddBarLoad(ctx, m, w, 1.0, f, l);
      }
    }
    for (size_t i = 0; i < bg.temperatuurLasten.size(); ++i) {
      const RekTemperatuurLast& t = bg.temperatuurLasten[i];
      if (!geldig(t.staaf)) continue;
      const double e = ff.temperatuur ? ff.temperatuur(g, t.staaf - 1, static_cast<int>(i)) : 1.0;
      if (std::fabs(e) > 1e-4 && t.soort == 3) RekAddBarTemperature(ctx, m, werk[t.staaf - 1], e, t);
    }
    return;
  }
  const int k = g - nBG;
  const RekKombinatie& c = m.kombinaties[k];
  for (int tr = c.eersteTerm; tr < c.eersteTerm + c.aantalTermen; ++tr) {
    const int lg = m.termen[tr].belastingGeval;
    if (lg < 1 || lg > nBG) continue;
    const RekBelastingGeval& bg = m.belastingGevallen[lg - 1];
    for (size_t i = 0; i < bg.staafLasten.size(); ++i) {
      const RekStaafLast& l = bg.staafLasten[i];
      if (!geldig(l.staaf)) continue;
      const double tf = RekCombTermFactor(m, lg, k, l.staaf - 1, ff.termStaaf);
      const double b =
          ff.staafLast ? ff.staafLast(lg - 1, l.staaf - 1, static_cast<int>(i)) : eigenFactor(l.factor, bg.factor);
      if (std::fabs(tf * b) > 1e-4) {
        werk[l.staaf - 1].belast = true;
        meldVervallenLast(ctx, m, g, l);
        RekAddBarLoad(ctx, m, werk[l.staaf - 1], tf, b, l);
      }
    }
    const double tf = RekCombTermFactor(m, lg, k, -1, nullptr);
    for (size_t i = 0; i < bg.temperatuurLasten.size(); ++i) {
      const RekTemperatuurLast& t = bg.temperatuurLasten[i];
      if (!geldig(t.staaf)) continue;
      const double e = tf * (ff.temperatuur ? ff.temperatuur(lg - 1, t.staaf - 1, static_cast<int>(i)) : 1.0);
      if (std::fabs(e) > 1e-4 && t.soort == 3) RekAddBarTemperature(ctx, m, werk[t.staaf - 1], e, t);
    }
  }
}

void RekAddCaseSelfWeight(RekContext& ctx, const RekenModel& m, std::vector<RekStaafWerk>& werk, int g,
                          const RekFactorFuncties& ff, int modus) {
  const int nBG = m.aantalGevallen();
  auto meeDoen = [&](const RekStaafWerk& w) { return RekStaafNeemtEigenGewicht(m, w, modus, g); };
  auto caseFactor = [](double f) { return std::fabs(f) < 0.001 ? 1.0 : f; };
  if (g < nBG) {
    const RekBelastingGeval& bg = m.belastingGevallen[g];
    // In mode -30 every case takes the Z factor of the first load case.
    const double fz = modus == -30 ? m.belastingGevallen[0].eigenGewichtZ : bg.eigenGewichtZ;
    if (geenEigenGewicht(1.0, caseFactor(bg.factor), bg.eigenGewichtX, fz)) return;  // no bar takes any
    for (RekStaafWerk& w : werk)
      if (meeDoen(w)) RekAddBarSelfWeight(ctx, m, w, 1.0, caseFactor(bg.factor), bg.eigenGewichtX, fz);
    return;
  }
  const int k = g - nBG;
  const RekKombinatie& c = m.kombinaties[k];
  for (int tr = c.eersteTerm; tr < c.eersteTerm + c.aantalTermen; ++tr) {
    const int lg = m.termen[tr].belastingGeval;
    if (lg < 1 || lg > nBG) continue;
    const RekBelastingGeval& bg = m.belastingGevallen[lg - 1];
    // Without a factor per bar every bar takes the term's factor: a term without self weight gives no bar any.
    if (!ff.termStaaf &&
        geenEigenGewicht(RekCombTermFactor(m, lg, k, -1, nullptr), caseFactor(bg.factor), bg.eigenGewichtX,
                         bg.eigenGewichtZ))
      continue;
    for (RekStaafWerk& w : werk) {
      if (!meeDoen(w)) continue;
      const double tf = RekCombTermFactor(m, lg, k, w.staaf, ff.termStaaf);
      RekAddBarSelfWeight(ctx, m, w, tf, caseFactor(bg.factor), bg.eigenGewichtX, bg.eigenGewichtZ);
    }
  }
}

void RekSumAppliedLoads(RekenModel& m, const std::vector<RekStaafWerk>& werk, const std::vector<double>& rhs,
                        const std::vector<int>& positie) {
  double t1 = 0, t2 = 0;
  for (int i = 0; i < m.aantalKnopen(); ++i) {
    t1 += rhs[3 * positie[i]];
    t2 += rhs[3 * positie[i] + 1];
  }
  for (const RekStaafWerk& w : werk) {
    if (w.inactief || !RekIsNietLineair(m, w)) continue;
    // The loads of the iterated bars enter the right-hand side only in the iteration: count them here.
    t2 += w.lastBewaard[1] + w.lastBewaard[4];
    for (size_t i = 0; i < w.stukken.stukken.size(); ++i) {
      const RekStretch& s = w.stukken.stukken[i];
      const double volgende = i + 1 < w.stukken.stukken.size() ? w.stukken.stukken[i + 1].pos : w.L;
      const double l = volgende - s.pos;
      t2 += (s.dq[2] * l / 2 + s.q[2]) * l + s.P[2];
    }
  }
  m.gevalKop.totaal1 = t1;
  m.gevalKop.totaal2 = t2;
}

int RekBuildLoadVector(RekContext& ctx, RekenModel& m, std::vector<RekStaafWerk>& werk, int modus, int g,
                       const RekFactorFuncties& ff, std::vector<double>& rhs, const std::vector<int>& positie,
                       const std::vector<char>& inactief) {
  rhs.assign(3 * m.knopen.size(), 0.0);
  m.knoopResB.assign(m.knopen.size(), RekKnoopResultaat{});
  for (RekStaafWerk& w : werk) {
    w.last.fill(0);
    w.lastBewaard.fill(0);
    w.stukken.stukken.clear();
    w.stukken.L = w.L;
    w.stukken.vlag = RekStukkenPad(w) ? STUK_PAD1 : 0;
    RekResetDeflectionLoads(w);
    w.belast = false;
  }
  RekAddCaseNodeLoads(m, g, ff, rhs.data(), m.knoopResB, positie, inactief);
  RekAddCaseBarLoads(ctx, m, werk, g, ff, modus);
  RekAddCaseSelfWeight(ctx, m, werk, g, ff, modus);

  for (RekStaafWerk& w : werk) {
    if (w.inactief) continue;
    w.lastBewaard = w.last;
    if (RekIsNietLineair(m, w)) continue;
    RekMat6 Kstar;
    RekVec6 totaal = w.last;
    if (RekStukkenPad(w)) {
      RekVec6 keten;
      const int rc = RekBeddedBarMatrices(ctx, m, w, true, Kstar, keten);
      if (rc != REK_OK) return rc;
      for (int i = 0; i < 6; ++i) totaal[i] += keten[i];
    } else {
      // The stiffness with rigid connections, in w.K until RekBarMatrices below builds it again.
      const int rc = RekBarStiffness(ctx, m, w, true);
      if (rc != REK_OK) return rc;
      Kstar = w.K;
    }
    if (starZonderVeren(m, w)) {
      // w.K holds the stiffness RekBarMatrices would build again: its rotation and hinge condensation only.
      RekBarRotation(w.T, w, m);
      RekCondenseEndSprings(w.K, w, false, nullptr);
    } else {
      const int rc = RekBarMatrices(ctx, m, w);
      if (rc != REK_OK) return rc;
    }
    RekCondenseEndSprings(Kstar, w, true, &totaal);
    w.last = totaal;
    RekAddBarLoadTerms(w, w.last, rhs.data(), positie);
  }
  RekSumAppliedLoads(m, werk, rhs, positie);
  return REK_OK;
}

}  // namespace kprek
