// Bar element of the grillage: local stiffness, end springs and hinges, rotation, eccentric ends, band assembly, end forces.
#include "rek_element.h"

#include "rek_bedding_liftoff.h"

#include <cmath>
#include <utility>
#include <vector>

namespace kprek {

void RekResetDeflectionLoads(RekStaafWerk& w) { w.lijn = RekStaafWerk::LijnTemperatuur{}; }

std::vector<RekStaafWerk> RekMaakStaafWerk(const RekenModel& m) {
  std::vector<RekStaafWerk> werk(m.staven.size());
  for (int b = 0; b < m.aantalStaven(); ++b) {
    const RekStaaf& s = m.staven[b];
    RekStaafWerk& w = werk[b];
    w.staaf = b;
    w.begin = s.beginKnoop - 1;
    w.eind = s.eindKnoop - 1;
    w.L = s.lengte;
    const int nDelen = std::max<int32_t>(1, s.aantalDelen);
    const RekStaafDeel& d = m.staafDelen[m.deelRij(b)];
    w.doorsnede = d.doorsnede - 1;
    w.materiaal = d.materiaal - 1;
    const RekDoorsnede& ds = m.doorsneden[w.doorsnede];
    const RekMateriaal& mt = m.materialen[w.materiaal];
    w.s1 = ds.s1;
    w.s2 = ds.s2;
    w.E = mt.E;
    w.Es2 = mt.E * ds.s2;
    w.Es1 = mt.E * ds.s1;
    w.E2 = mt.E2;
    if (nDelen > 1 && w.L > 0) {
      double som = 0;
      for (int j = 0; j < nDelen; ++j) {
        const RekStaafDeel& dj = m.staafDelen[m.deelRij(b, j)];
        som += m.materialen[dj.materiaal - 1].E * m.doorsneden[dj.doorsnede - 1].s1 * dj.lengte;
      }
      w.Es1 = som / w.L;
    }
    w.vlaggen = 0;
    if (d.bedding >= 0.01) w.vlaggen |= WERK_GEBED;
    if (s.soort != STAAF_GEWOON) w.vlaggen |= WERK_NIET_LINEAIR;
    if (nDelen > 1) w.vlaggen |= WERK_MEER_DELEN;
    w.soort = s.soort;
    w.bedding = d.bedding;
    w.beddingRichting = d.beddingRichting;
    w.beginAansluiting = w.beginBewaard = s.beginAansluiting;
    w.eindAansluiting = w.eindBewaard = s.eindAansluiting;
    w.stukken.L = s.lengte;
    w.stukken.identDoorsnede = w.doorsnede;
    w.stukken.identMateriaal = w.materiaal;
    RekResetDeflectionLoads(w);
  }
  for (const RekEindZone& z : m.eindZones) {
    if (z.staaf < 1 || z.staaf > m.aantalStaven()) continue;
    RekStaafWerk& w = werk[z.staaf - 1];
    w.eindZone = true;
    w.bx = z.bx;
    w.by = z.by;
    w.ex = z.ex;
    w.ey = z.ey;
  }
  return werk;
}

// c = dX/L, s = dY/L of the offset end points; local = [[c,0,s],[0,1,0],[-s,0,c]] global
void RekBarRotation(RekMat3& T, const RekStaafWerk& w, const RekenModel& m) {
  const RekKnoop& a = m.knopen[w.begin];
  const RekKnoop& b = m.knopen[w.eind];
  const double dx = (b.x + w.ex) - (a.x + w.bx), dy = (b.y + w.ey) - (a.y + w.by);
  const double L = std::sqrt(dx * dx + dy * dy);
  const double c = L > 0 ? dx / L : 1.0, s = L > 0 ? dy / L : 0.0;
  T = RekMat3{{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}

void RekRotationMatrix(RekMat3& R, double hoekGraden) {
  const double h = hoekGraden * M_PI / 180.0;
  const double c = std::cos(h), s = std::sin(h);
  R = RekMat3{{{c, 0, -s}, {0, 1, 0}, {s, 0, c}}};
}

// w_end = w + dy rx - dx ry (rotation vector (rx, ry) acting on the offset (dx, dy))
void RekEccentricLink(RekMat3& E, double dx, double dy) { E = RekMat3{{{1, 0, 0}, {dy, 1, -dx}, {0, 0, 1}}}; }

namespace {

std::array<double, 6> lokaleVeren(const RekStaafWerk& w, bool zonderVeren) {
  if (zonderVeren) return {1e15, 1e15, 1e15, 1e15, 1e15, 1e15};
  return {w.beginAansluiting[0], w.beginAansluiting[2], w.beginAansluiting[4],
          w.eindAansluiting[0],  w.eindAansluiting[2],  w.eindAansluiting[4]};
}

}  // namespace

int RekBarStiffness(RekContext& ctx, const RekenModel& m, RekStaafWerk& w, bool zonderVeren) {
  const RekStaaf& st = m.staven[w.staaf];
  const int nDelen = std::max<int32_t>(1, st.aantalDelen);
  const std::array<double, 6> v = lokaleVeren(w, zonderVeren);
  w.K = RekMat6{};
  const bool gebed = m.staafDelen[m.deelRij(w.staaf)].bedding >= 0.01;
  if (nDelen == 1 && !gebed) {
    const RekStaafDeel& d = m.staafDelen[m.deelRij(w.staaf)];
    const RekDoorsnede& ds = m.doorsneden[d.doorsnede - 1];
    const RekMateriaal& mt = m.materialen[d.materiaal - 1];
    // RekStaafStijfheid takes {t1, -, s1, t2, -, s2}: torsion at 0 and 3, bending rotation at 2 and 5.
    const std::array<double, 6> veren{v[0], v[1], v[2], v[3], v[4], v[5]};
    RekStaafStijfheid(w.L, ds.A, RekTraagheid(ds, mt), ds.It, true, mt.nu, ds.kappa, mt.E, mt.gereduceerdeG != 0, veren, w.K);
    return REK_OK;
  }
  // Several segments or bedding: the chained segment form over the bar's intervals.
  RekVec6 last;
  return RekBeddedBarMatrices(ctx, m, w, zonderVeren, w.K, last);
}

void RekCondenseEndSprings(RekMat6& K, const RekStaafWerk& w, bool lastVlag, RekVec6* last) {
  const double c[6] = {w.beginAansluiting[0], w.beginAansluiting[2], w.beginAansluiting[4],
                       w.eindAansluiting[0],  w.eindAansluiting[2],  w.eindAansluiting[4]};
  if (!lastVlag) {
    for (int i = 0; i < 6; ++i) {
      if (c[i] >= 0.001 || std::fabs(K[i][i]) <= 1e-10) continue;
      const double kii = K[i][i];
      for (int j = 0; j < 6; ++j) {
        if (j == i) continue;
        const double f = K[j][i] / kii;
        if (f == 0) continue;
        for (int k = 0; k < 6; ++k)
          if (k != i) K[j][k] -= f * K[i][k];
      }
      for (int j = 0; j < 6; ++j) K[i][j] = K[j][i] = 0;
    }
    return;
  }
  if (!last) return;
  // An end at or above the rigid threshold is a constraint (its end displacement 0), not a penalty
  // stiffness: the condensed loads are then exact to rounding, also on very stiff short bars.
  int vrij[6], n = 0;
  for (int i = 0; i < 6; ++i)
    if (c[i] < REK_STAR_GRENS) vrij[n++] = i;
  if (n == 0) return;
  // (K + D) x = q over the ends that are not rigid, then q := q - K x: the loads that the end springs pass
  // on to the nodes.
  double A[6][6], x[6];
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b < n; ++b) A[a][b] = K[vrij[a]][vrij[b]];
    A[a][a] += c[vrij[a]];
    x[a] = (*last)[vrij[a]];
  }
  for (int p = 0; p < n; ++p) {
    if (std::fabs(A[p][p]) < 1e-300) continue;
    for (int i = p + 1; i < n; ++i) {
      const double f = A[i][p] / A[p][p];
      if (f == 0) continue;
      for (int j = p; j < n; ++j) A[i][j] -= f * A[p][j];
      x[i] -= f * x[p];
    }
  }
  for (int i = n - 1; i >= 0; --i) {
    if (std::fabs(A[i][i]) < 1e-300) {
      x[i] = 0;
      continue;
    }
    double s = x[i];
    for (int j = i + 1; j < n; ++j) s -= A[i][j] * x[j];
    x[i] = s / A[i][i];
  }
  for (int i = 0; i < 6; ++i) {
    double s = 0;
    for (int a = 0; a < n; ++a) s += K[i][vrij[a]] * x[a];
    (*last)[i] -= s;
  }
}

int RekBarMatrices(RekContext& ctx, const RekenModel& m, RekStaafWerk& w) {
  const int rc = RekBarStiffness(ctx, m, w, false);
  if (rc != REK_OK) return rc;
  RekBarRotation(w.T, w, m);
  RekCondenseEndSprings(w.K, w, false, nullptr);
  return REK_OK;
}

namespace {

// 6 x 6 transformation of both ends: local = X global, X = blockdiag(T E_start, T E_end).
void transformatie(const RekStaafWerk& w, double X[6][6]) {
  bool eindig = true;
  for (const auto& rij : w.T)
    for (double t : rij) eindig = eindig && std::isfinite(t);
  if (!w.eindZone && eindig) {
    // Without end zones both links are E0 = {{1, 0, 0}, {0, 1, -0}, {0, 0, 1}}: each sum below is one term
    // T[i][j] and two zeros, so it gives T[i][j], or +0 where that is a zero of either sign (T[i][j] + 0).
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) X[i][j] = 0;
    for (int e = 0; e < 2; ++e)
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) X[3 * e + i][3 * e + j] = w.T[i][j] + 0.0;
    return;
  }
  RekMat3 Es, Ee;
  RekEccentricLink(Es, w.eindZone ? w.bx : 0.0, w.eindZone ? w.by : 0.0);
  RekEccentricLink(Ee, w.eindZone ? w.ex : 0.0, w.eindZone ? w.ey : 0.0);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) X[i][j] = 0;
  for (int e = 0; e < 2; ++e) {
    const RekMat3& L = e == 0 ? Es : Ee;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        double s = 0;
        for (int k = 0; k < 3; ++k) s += w.T[i][k] * L[k][j];
        X[3 * e + i][3 * e + j] = s;
      }
  }
}

}  // namespace

void RekBarToGlobal(const RekStaafWerk& w, const RekMat6& K, RekMat6& Kg) {
  double X[6][6];
  transformatie(w, X);
  double KX[6][6];
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      double s = 0;
      for (int k = 0; k < 6; ++k) s += K[i][k] * X[k][j];
      KX[i][j] = s;
    }
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      double s = 0;
      for (int k = 0; k < 6; ++k) s += X[k][i] * KX[k][j];
      Kg[i][j] = s;
    }
}

void RekAddBarToBand(const RekStaafWerk& w, const RekMat6& Kg, RekBandMatrix& band, const std::vector<int>& positie) {
  const int p = positie[w.begin], q = positie[w.eind];
  const int e[6] = {3 * p, 3 * p + 1, 3 * p + 2, 3 * q, 3 * q + 1, 3 * q + 2};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c)
      if (e[r] <= e[c]) band.op(e[r], e[c]) += Kg[r][c];
}

namespace {

// g = X^T v for the transformation X of the bar.  Without end zones X is the rotation twice on its diagonal
// (transformatie): then each sum takes only the three terms of its block, the same number as the sum over all
// six, as long as every factor is finite, since the others are exact zeros and a sum that starts at +0 is never
// -0, so adding a zero leaves it as it is.
void naarGlobaal(const RekStaafWerk& w, const RekVec6& v, RekVec6& g) {
  bool eindig = !w.eindZone;
  for (const auto& rij : w.T)
    for (double t : rij) eindig = eindig && std::isfinite(t);
  for (double x : v) eindig = eindig && std::isfinite(x);
  if (eindig) {
    for (int e = 0; e < 2; ++e)
      for (int j = 0; j < 3; ++j) {
        double s = 0;
        for (int i = 0; i < 3; ++i) s += (w.T[i][j] + 0.0) * v[3 * e + i];
        g[3 * e + j] = s;
      }
    return;
  }
  double X[6][6];
  transformatie(w, X);
  for (int j = 0; j < 6; ++j) {
    double s = 0;
    for (int i = 0; i < 6; ++i) s += X[i][j] * v[i];
    g[j] = s;
  }
}

}  // namespace

void RekBarLoadTermsGlobal(const RekStaafWerk& w, const RekVec6& last, RekVec6& g) { naarGlobaal(w, last, g); }

void RekAddBarLoadTerms(const RekStaafWerk& w, const RekVec6& last, double* rhs, const std::vector<int>& positie) {
  RekVec6 g;
  RekBarLoadTermsGlobal(w, last, g);
  const int p = positie[w.begin], q = positie[w.eind];
  const int e[6] = {3 * p, 3 * p + 1, 3 * p + 2, 3 * q, 3 * q + 1, 3 * q + 2};
  for (int j = 0; j < 6; ++j) rhs[e[j]] += g[j];
}

RekVec6 RekBarEndDisplacementsGlobal(const RekStaafWerk& w, const double* verpl, const std::vector<int>& positie) {
  const int p = positie[w.begin], q = positie[w.eind];
  RekVec6 d{verpl[3 * p], verpl[3 * p + 1], verpl[3 * p + 2], verpl[3 * q], verpl[3 * q + 1], verpl[3 * q + 2]};
  if (w.eindZone) {
    d[1] += w.by * d[0] - w.bx * d[2];
    d[4] += w.ey * d[3] - w.ex * d[5];
  }
  return d;
}

void RekBarEndForces(RekStaafWerk& w, const RekMat6& K, const RekVec6& last, const double* verpl,
                     const std::vector<int>& positie) {
  const RekVec6 dg = RekBarEndDisplacementsGlobal(w, verpl, positie);
  RekVec6 dl{};
  for (int e = 0; e < 2; ++e)
    for (int i = 0; i < 3; ++i) {
      double s = 0;
      for (int k = 0; k < 3; ++k) s += w.T[i][k] * dg[3 * e + k];
      dl[3 * e + i] = s;
    }
  for (int i = 0; i < 6; ++i) {
    double s = 0;
    for (int j = 0; j < 6; ++j) s += K[i][j] * dl[j];
    w.eindKracht[i] = s - last[i];
  }
}

RekVec6 RekBarGlobalEndForces(const RekStaafWerk& w) {
  RekVec6 g{};
  naarGlobaal(w, w.eindKracht, g);
  return g;
}

}  // namespace kprek
