// Solution of one load case: base band plus non-linear bars and supports, factorisation, and the iteration of
// spring curves, tension- and compression-only bars and bedding with lift-off.
#include "rek_oplossen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "rek_bedding_liftoff.h"
#include "rek_bewaard.h"
#include "rek_gevallen.h"

namespace kprek {

namespace {

// The line of a curve's segment from point p1 to p2: F = k u + F0; a segment too short is rigid.
void segmentLijn(const RekVeerKurvePunt& p1, const RekVeerKurvePunt& p2, double& k, double& F0) {
  if (p2.u - p1.u < 1e-10) {
    k = 1e38;
    F0 = 0;
    return;
  }
  // k = max((F2 - F1)/(x2 - x1), 1e-10), F0 = F1 - k x1
  k = std::max((p2.f - p1.f) / (p2.u - p1.u), 1e-10);
  F0 = p1.f - k * p1.u;
}

}  // namespace

void RekSpringCurveSegment(const RekenModel& m, int kurve, double u, double& k, double& F0) {
  const int eerste = 4 * kurve;
  const int laatste = std::min(eerste + 3, static_cast<int>(m.veerKurve.size()) - 1);
  if (kurve < 0 || eerste + 1 > laatste) {
    k = 1e38;
    F0 = 0;
    return;
  }
  int i = eerste;
  while (i <= laatste && u > m.veerKurve[i].u) ++i;
  if (i > laatste) i = laatste;
  if (i == eerste) i = eerste + 1;
  segmentLijn(m.veerKurve[i - 1], m.veerKurve[i], k, F0);
}

void RekKurveGeheugen::neem(const RekenModel& m, std::size_t i, double u, double& k, double& F0) {
  if (i >= rij_.size()) rij_.resize(std::max(m.steunpunten.size(), i + 1));
  const int kurve = m.steunpunten[i].kurve;
  const int aantal = static_cast<int>(m.veerKurve.size());
  if (kurve < 0 || 4 * kurve + 1 > std::min(4 * kurve + 3, aantal - 1)) {
    RekSpringCurveSegment(m, kurve, u, k, F0);
  } else {
    if (static_cast<std::size_t>(kurve) >= kurven_.size()) kurven_.resize(static_cast<std::size_t>(kurve) + 1);
    Kurve& c = kurven_[static_cast<std::size_t>(kurve)];
    if (!c.gemaakt) {
      // Each segment's line as RekSpringCurveSegment takes it.
      const int eerste = 4 * kurve, laatste = std::min(eerste + 3, aantal - 1);
      c.punten = laatste - eerste + 1;
      for (int j = 0; j < c.punten; ++j) c.u[j] = m.veerKurve[static_cast<std::size_t>(eerste + j)].u;
      for (int j = 1; j < c.punten; ++j)
        segmentLijn(m.veerKurve[static_cast<std::size_t>(eerste + j - 1)],
                    m.veerKurve[static_cast<std::size_t>(eerste + j)], c.k[j], c.F0[j]);
      c.gemaakt = true;
    }
    // The point the displacement does not lie beyond, as RekSpringCurveSegment finds it.
    int j = 0;
    while (j < c.punten && u > c.u[j]) ++j;
    if (j >= c.punten) j = c.punten - 1;
    if (j == 0) j = 1;
    k = c.k[j];
    F0 = c.F0[j];
  }
  rij_[i] = {u, k, F0, true};
}

void RekRotateSupportBlock(RekBandMatrix& b, std::vector<double>& rhs, int p, double hoekGraden) {
  const double h = hoekGraden * M_PI / 180.0;
  const double c = std::cos(h), s = std::sin(h);
  const int e0 = 3 * p, e2 = 3 * p + 2;
  // new slot 0 = c old0 + s old2, new slot 2 = -s old0 + c old2 (slot 1 unchanged)
  auto zet = [&](int i, int j, double v) {
    if (i > j) std::swap(i, j);
    if (j - i < b.W && j < b.N && i >= 0) b.op(i, j) = v;
  };
  for (int j = std::max(0, e0 - b.W + 1); j < std::min(b.N, e2 + b.W); ++j) {
    if (j >= e0 && j <= e2) continue;
    const double a0 = RekBandWaarde(b, e0, j), a2 = RekBandWaarde(b, e2, j);
    if (a0 == 0 && a2 == 0) continue;
    zet(e0, j, c * a0 + s * a2);
    zet(e2, j, -s * a0 + c * a2);
  }
  double K[3][3], R[3][3] = {{c, 0, s}, {0, 1, 0}, {-s, 0, c}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) K[i][j] = RekBandWaarde(b, e0 + i, e0 + j);
  for (int i = 0; i < 3; ++i)
    for (int j = i; j < 3; ++j) {
      double v = 0;
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) v += R[i][k] * K[k][l] * R[j][l];
      b.op(e0 + i, e0 + j) = v;
    }
  const double r0 = rhs[e0], r2 = rhs[e2];
  rhs[e0] = c * r0 + s * r2;
  rhs[e2] = -s * r0 + c * r2;
}

namespace {

bool steunActief(const RekSteunpunt& r, const RekOplosInvoer& in, const std::vector<char>& inactief, int nKnopen) {
  if (r.knoop < 1 || r.knoop > nKnopen) return false;
  if (!inactief.empty() && inactief[r.knoop - 1]) return false;
  if (in.brand && r.brandUitgesloten) return false;
  return true;
}

bool vanGeval(const RekSteunpunt& r, const RekOplosInvoer& in) {
  return r.belastingGeval == 0 || r.belastingGeval == in.gevalIndex + 1;
}

}  // namespace

namespace {

// The working band as the target of the assembly and of the supports.
struct BandDoel {
  RekBandMatrix& b;
  void staaf(const RekStaafWerk& w, const RekMat6& Kg, std::size_t, const std::vector<int>& positie) {
    RekAddBarToBand(w, Kg, b, positie);
  }
  double& diagonaal(int e) { return b.op(e, e); }
  void voorschrijven(double* rhs, int e, double v) { RekBandVoorschrijven(b, rhs, e, v); }
  bool draai(std::vector<double>& rhs, int p, double hoek) {
    RekRotateSupportBlock(b, rhs, p, hoek);
    return true;
  }
};

// The stored values of the sparse factorisation as the target: every entry gets the band's operations in the
// band's order (the base value, the non-linear bars in their order, the supports in theirs), so the values
// equal those the band would hand over, bit for bit.  plaatsen: per bar work record the stored value of each
// of the 36 entries of RekAddBarToBand (-1 where it adds nothing).
struct SpaarsDoel {
  SpaarsDoel(RekSpaarsFactor& f, const std::vector<std::array<int, 36>>& plaatsen)
      : v(f.waarden()), plaatsen(plaatsen), diag(f.diagonalen()), start(f.burenStart()), buren(f.buren()),
        burenPlaats(f.burenPlaats()) {}
  double* v;
  const std::vector<std::array<int, 36>>& plaatsen;
  const int *diag, *start, *buren, *burenPlaats;
  void staaf(const RekStaafWerk&, const RekMat6& Kg, std::size_t wi, const std::vector<int>&) {
    const std::array<int, 36>& pl = plaatsen[wi];
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 6; ++c) {
        const int k = pl[static_cast<std::size_t>(6 * r + c)];
        if (k >= 0) v[k] += Kg[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      }
  }
  double& diagonaal(int e) { return v[diag[e]]; }
  // As RekBandVoorschrijven on a band that is zero outside the pattern.
  void voorschrijven(double* rhs, int e, double w) {
    for (int k = start[e]; k < start[e + 1]; ++k) {
      double& c = v[burenPlaats[k]];
      rhs[buren[k]] -= c * w;
      c = 0;
    }
    v[diag[e]] = 1;
    rhs[e] = w;
  }
  // A turned support needs the band (RekSolveCase does not come here with one).
  bool draai(std::vector<double>&, int, double) { return false; }
};

// The places of SpaarsDoel::staaf for the bar: false when an entry lies outside the pattern.
bool staafPlaatsen(const RekSpaarsFactor& f, const RekStaafWerk& w, const std::vector<int>& positie,
                   std::array<int, 36>& pl) {
  const int p = positie[w.begin], q = positie[w.eind];
  const int e[6] = {3 * p, 3 * p + 1, 3 * p + 2, 3 * q, 3 * q + 1, 3 * q + 2};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      int& k = pl[static_cast<std::size_t>(6 * r + c)];
      k = -1;
      if (e[r] > e[c]) continue;
      k = f.plaats(e[r], e[c]);
      if (k < 0) return false;
    }
  return true;
}

// The support rows a solve applies, in their order: the rows without a curve, then the curve rows (fixed
// within a solve: the case, the fire flag and the inactive nodes decide).
void steunOrde(const RekenModel& m, const RekOplosInvoer& in, const std::vector<char>& inactief,
               std::vector<std::size_t>& orde) {
  orde.clear();
  const int nK = m.aantalKnopen();
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < m.steunpunten.size(); ++i) {
      const RekSteunpunt& r = m.steunpunten[i];
      const bool curve = r.soort == STEUN_VEERKURVE;
      if ((pass == 0) != curve || !steunActief(r, in, inactief, nK)) continue;
      if (curve && !vanGeval(r, in)) continue;
      if (r.soort == STEUN_VOORGESCHREVEN && !vanGeval(r, in)) continue;
      orde.push_back(i);
    }
}

// The curve rows of the convergence measure, in their order.
void veerOrde(const RekenModel& m, const RekOplosInvoer& in, const std::vector<char>& inactief,
              std::vector<std::size_t>& orde) {
  orde.clear();
  for (std::size_t i = 0; i < m.steunpunten.size(); ++i) {
    const RekSteunpunt& r = m.steunpunten[i];
    if (r.soort != STEUN_VEERKURVE || !steunActief(r, in, inactief, m.aantalKnopen()) || !vanGeval(r, in)) continue;
    if (r.vrijheidsgraad != 1 && r.vrijheidsgraad != 3 && r.vrijheidsgraad != 5) continue;
    orde.push_back(i);
  }
}

void kurveSegment(const RekenModel& m, RekKurveGeheugen* g, std::size_t i, double u, double& k, double& F0) {
  if (g)
    g->segment(m, i, u, k, F0);
  else
    RekSpringCurveSegment(m, m.steunpunten[i].kurve, u, k, F0);
}

template <class Doel>
bool steunpunten(const RekenModel& m, Doel& d, std::vector<double>& rhs, const std::vector<std::size_t>& orde,
                 const std::vector<int>& positie, RekOplosToestand& tst, double minVeer, RekKurveGeheugen* g) {
  bool kracht = false;
  auto hoek = [&](const RekSteunpunt& r) {
    return (r.richtingRij > 0 && r.richtingRij <= static_cast<int>(m.steunRichtingen.size()))
               ? m.steunRichtingen[r.richtingRij - 1].hoek
               : 0.0;
  };
  for (const std::size_t i : orde) {
    const RekSteunpunt& r = m.steunpunten[i];
    const int p = positie[r.knoop - 1];
    const int e = 3 * p + r.slot();
    const double A = hoek(r);
    if (A != 0) d.draai(rhs, p, A);
    switch (r.soort) {
      case STEUN_VEERKURVE: {
        double k, F0;
        kurveSegment(m, g, i, tst.veerVerplaatsing[i], k, F0);
        d.diagonaal(e) += std::max(minVeer, k);
        rhs[e] -= F0;
        if (std::fabs(F0) > 1e-10) kracht = true;
        break;
      }
      case STEUN_VAST: d.voorschrijven(rhs.data(), e, 0.0); break;
      case STEUN_VOORGESCHREVEN: d.voorschrijven(rhs.data(), e, r.waarde); break;
      case STEUN_VEER: d.diagonaal(e) += r.waarde; break;
      default: break;
    }
    if (A != 0) d.draai(rhs, p, -A);
  }
  return kracht;
}

// Whether a support of the model is turned (its block needs the band).
bool gedraaideSteun(const RekenModel& m) {
  for (const RekSteunpunt& r : m.steunpunten)
    if (r.richtingRij > 0 && r.richtingRij <= static_cast<int>(m.steunRichtingen.size()) &&
        m.steunRichtingen[r.richtingRij - 1].hoek != 0)
      return true;
  return false;
}

}  // namespace

bool RekApplySupports(const RekenModel& m, RekBandMatrix& b, std::vector<double>& rhs, const RekOplosInvoer& in,
                      const std::vector<int>& positie, const std::vector<char>& inactief, RekOplosToestand& tst,
                      double minVeer) {
  BandDoel d{b};
  std::vector<std::size_t> orde;
  steunOrde(m, in, inactief, orde);
  return steunpunten(m, d, rhs, orde, positie, tst, minVeer, nullptr);
}

bool RekIsNietLineair(const RekenModel& m, const RekStaafWerk& w) {
  if (w.soort == STAAF_TREK || w.soort == STAAF_DRUK) return true;
  return w.gebed() && !m.beddingZonderLoslaten && w.liftOffMogelijk();
}

namespace {

// The kept matrices of the bar's present contact pattern, connections and loads; null when there are none.
RekGebedCache::Matrices* zoekGebed(RekGebedCache& c, const RekStaafWerk& w, unsigned oplossing) {
  if (oplossing == 0 || c.lastenVan != oplossing) {
    RekLijnLasten(w.stukken, c.lasten);
    c.lastenVan = oplossing;
  }
  ++c.klok;
  const std::uint64_t sleutel = RekContactSleutel(w.contact);
  auto past = [&](RekGebedCache::Matrices& s) {
    if (s.contactSleutel != sleutel) return false;
    if (oplossing == 0 || s.oordeelVan != oplossing) {
      s.lastenGelijk = RekZelfdeGetallen(s.lasten, c.lasten);
      s.oordeelVan = oplossing;
    }
    return s.lastenGelijk && RekZelfdeContact(s.contact, w.contact) &&
           std::memcmp(s.begin.data(), w.beginAansluiting.data(), sizeof s.begin) == 0 &&
           std::memcmp(s.eind.data(), w.eindAansluiting.data(), sizeof s.eind) == 0;
  };
  return RekZoekBewaard(c.sets, c.laatste, c.klok, past);
}

// A place for new matrices of the bar (the least recently used one when all are taken).
RekGebedCache::Matrices& nieuwGebed(RekGebedCache& c, const RekStaafWerk& w) {
  RekGebedCache::Matrices* s = &RekPlaatsBewaard(c.sets, RekGebedCache::kMax, c.laatste);
  s->contact = w.contact;
  s->contactSleutel = RekContactSleutel(w.contact);
  s->begin = w.beginAansluiting;
  s->eind = w.eindAansluiting;
  s->lasten = c.lasten;
  s->oordeelVan = c.lastenVan;
  s->lastVan = 0;
  s->lastenGelijk = true;
  s->gebruikt = c.klok;
  return *s;
}

}  // namespace

namespace {

template <class Doel>
int assembleer(RekContext& ctx, const RekenModel& m, std::vector<RekStaafWerk>& werk, Doel& d,
               std::vector<double>& rhs, const std::vector<int>& positie, RekBandWerk* cache) {
  for (std::size_t wi = 0; wi < werk.size(); ++wi) {
    RekStaafWerk& w = werk[wi];
    if (w.inactief || !RekIsNietLineair(m, w)) continue;
    // The bar's global matrix of this pass; kept per bar where the pass may go on to build the band from it.
    RekMat6 eigenKg;
    if (cache && cache->staafKg.size() != werk.size()) cache->staafKg.assign(werk.size(), RekMat6{});
    RekMat6& Kg = cache ? cache->staafKg[wi] : eigenKg;
    RekVec6 last = w.lastBewaard;
    RekMat6 Kstar{};
    RekGebedCache::Matrices* bewaar = nullptr;  // where new matrices of a bedded bar are kept
    bool globaal = false;                       // w.K and Kg as assembled already
    RekGebedCache::Matrices* termen = nullptr;  // where the load terms of this pass are kept
    RekGebedCache* c = nullptr;
    if (w.gebed()) {
      // Kept per bar work record, made when a model has bedded bars.
      if (cache && cache->gebed.size() != werk.size()) {
        cache->gebed.clear();
        cache->gebed.resize(werk.size());
      }
      // Matrices and load terms of the current contact pattern; the saved terms hold the fixed-end part.
      c = cache ? &cache->gebed[wi] : nullptr;
      RekVec6 l2{};
      if (RekGebedCache::Matrices* s = c ? zoekGebed(*c, w, cache->oplossing) : nullptr) {
        if (cache->oplossing != 0 && s->lastVan == cache->oplossing) {
          // Met before in this solve: the same load terms (the rotation w.T was made then too).  The work
          // record and the pass's global matrix hold these matrices still when the bar's last pass met them.
          const std::size_t plaats = static_cast<std::size_t>(s - c->sets.data());
          if (c->inWerk != plaats || c->inWerkVan != cache->oplossing) {
            w.K = s->K;
            Kg = s->Kg;
            c->inWerk = plaats;
            c->inWerkVan = cache->oplossing;
          }
          w.last = s->last;
          d.staaf(w, Kg, wi, positie);
          const int p = positie[w.begin], q = positie[w.eind];
          const int e[6] = {3 * p, 3 * p + 1, 3 * p + 2, 3 * q, 3 * q + 1, 3 * q + 2};
          for (int j = 0; j < 6; ++j) rhs[static_cast<std::size_t>(e[j])] += s->lastGlobaal[static_cast<std::size_t>(j)];
          continue;
        }
        w.K = s->K;
        Kg = s->Kg;
        Kstar = s->Kstar;
        l2 = s->l2;
        globaal = true;
        termen = s;
      } else {
        RekVec6 l1;
        const int rc = RekBeddedBarMatricesBeide(ctx, m, w, w.K, l1, Kstar, l2);
        if (rc != REK_OK) return rc;
        if (c) {
          bewaar = &nieuwGebed(*c, w);
          bewaar->Kstar = Kstar;
          bewaar->l2 = l2;
          termen = bewaar;
        }
      }
      for (int i = 0; i < 6; ++i) last[i] += l2[i];
    } else {
      RekStaafWerk kopie = w;
      int rc = RekBarStiffness(ctx, m, kopie, true);
      if (rc != REK_OK) return rc;
      Kstar = kopie.K;
      rc = RekBarStiffness(ctx, m, w, false);
      if (rc != REK_OK) return rc;
    }
    RekBarRotation(w.T, w, m);
    if (!globaal) {
      RekCondenseEndSprings(w.K, w, false, nullptr);
      const double ks = w.beginAansluiting[0], ke = w.eindAansluiting[0];
      if (ks < 1e10 || ke < 1e10) {
        // m = 1 / (|K00|/max(0.001, ks) + 1 + |K00|/max(0.001, ke))
        const double k00 = std::fabs(w.K[0][0]);
        const double f = 1.0 / (k00 / std::max(0.001, ks) + 1.0 + k00 / std::max(0.001, ke));
        w.K[0][0] *= f;
        w.K[3][3] *= f;
        w.K[0][3] *= f;
        w.K[3][0] *= f;
      }
      RekBarToGlobal(w, w.K, Kg);
      if (bewaar) {
        bewaar->K = w.K;
        bewaar->Kg = Kg;
      }
    }
    d.staaf(w, Kg, wi, positie);
    RekCondenseEndSprings(Kstar, w, true, &last);
    w.last = last;
    RekVec6 g;
    RekBarLoadTermsGlobal(w, w.last, g);
    const int p = positie[w.begin], q = positie[w.eind];
    const int e[6] = {3 * p, 3 * p + 1, 3 * p + 2, 3 * q, 3 * q + 1, 3 * q + 2};
    for (int j = 0; j < 6; ++j) rhs[static_cast<std::size_t>(e[j])] += g[static_cast<std::size_t>(j)];
    if (termen) {
      termen->last = w.last;
      termen->lastGlobaal = g;
      termen->lastVan = cache->oplossing;
      // w.K and Kg are the set's K and Kg now (taken from it, or kept in it just above).
      c->inWerk = static_cast<std::size_t>(termen - c->sets.data());
      c->inWerkVan = cache->oplossing;
    }
  }
  return REK_OK;
}

}  // namespace

int RekAssembleNonlinearBars(RekContext& ctx, const RekenModel& m, std::vector<RekStaafWerk>& werk,
                             RekBandMatrix& b, std::vector<double>& rhs, const std::vector<int>& positie,
                             RekBandWerk* cache) {
  BandDoel d{b};
  return assembleer(ctx, m, werk, d, rhs, positie, cache);
}

namespace {
// |a - b| / max(|a|, |b|); 0 when |a| = |b|
double relatief(double a, double b) {
  if (std::fabs(a) == std::fabs(b)) return 0;
  return std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b));
}
}  // namespace

namespace {

double veerConvergentie(const RekenModel& m, const std::vector<double>& verpl, const std::vector<std::size_t>& orde,
                        const std::vector<int>& positie, RekOplosToestand& tst, double deler, int& aantal,
                        RekKurveGeheugen* g) {
  aantal = 0;
  double maat = 0;
  for (const std::size_t i : orde) {
    const RekSteunpunt& r = m.steunpunten[i];
    ++aantal;
    const double u0 = tst.veerVerplaatsing[i];
    double k0, F0, k1, F1;
    kurveSegment(m, g, i, u0, k0, F0);
    const double u1 = verpl[3 * positie[r.knoop - 1] + r.slot()];
    kurveSegment(m, g, i, u1, k1, F1);
    double c = 0;
    if (k1 > 1e-8) {
      tst.veerVerplaatsing[i] = u1;
    } else {
      const double u = (u1 - u0) / deler + u0;
      tst.veerVerplaatsing[i] = u;
      kurveSegment(m, g, i, u, k1, F1);
      c = relatief(u0, u);
    }
    maat = std::max({maat, relatief(k0, k1), c, relatief(F0, F1)});
  }
  return maat * 100.0;
}

}  // namespace

double RekSpringConvergence(const RekenModel& m, const std::vector<double>& verpl, const RekOplosInvoer& in,
                            const std::vector<int>& positie, const std::vector<char>& inactief, RekOplosToestand& tst,
                            double deler, int& aantal) {
  std::vector<std::size_t> orde;
  veerOrde(m, in, inactief, orde);
  return veerConvergentie(m, verpl, orde, positie, tst, deler, aantal, nullptr);
}

bool RekUpdateBarStatus(const RekenModel& m, std::vector<RekStaafWerk>& werk, const std::vector<double>& verpl,
                        const std::vector<int>& positie, double S) {
  (void)verpl;
  (void)positie;
  bool ongewijzigd = true;
  for (RekStaafWerk& w : werk) {
    if (w.inactief || (w.soort != STAAF_TREK && w.soort != STAAF_DRUK)) continue;
    // Distance of the displaced ends in the plane: the grillage's nodes do not move in plan, so the bar
    // keeps its length (less the length change of its stretch loads, none here).
    const double l = w.L;
    const double afstand = l;
    const bool wasUit = w.uitgeschakeld || w.vorigUitgeschakeld;
    const double f = wasUit ? 1.000001 : 1.00000000001;
    const bool trek = afstand > f * l, druk = afstand < l / f;
    const bool toegestaan = (!trek && !druk) || (w.soort == STAAF_TREK && trek) || (w.soort == STAAF_DRUK && druk);
    w.vorigUitgeschakeld = w.uitgeschakeld;
    if (toegestaan) {
      if (wasUit) {
        w.beginAansluiting = w.beginBewaard;
        w.eindAansluiting = w.eindBewaard;
        w.uitgeschakeld = false;
        ongewijzigd = false;
      }
      continue;
    }
    if (w.uitgeschakeld) {
      if (w.soort == STAAF_DRUK && !(S < 0.02)) ongewijzigd = false;
      continue;
    }
    w.uitgeschakeld = true;
    ongewijzigd = false;
    if (w.soort == STAAF_DRUK) {
      const bool beginVrij = !(m.knopen[w.begin].y < m.knopen[w.eind].y);
      w.vrijgegevenEinde = beginVrij ? 1 : 2;
      (beginVrij ? w.beginAansluiting : w.eindAansluiting)[0] = S;
    } else {
      w.beginAansluiting = w.eindAansluiting = {1e-5, 1e15, 1e15, 0, 0, 0};
    }
  }
  return ongewijzigd;
}

std::string RekKnoopPositieTekst(const RekenModel& m, int knoop) {
  char buf[512];
  for (int b = 0; b < m.aantalStaven(); ++b) {
    const RekStaaf& s = m.staven[b];
    const std::string naam =
        (s.balk >= 1 && s.balk <= static_cast<int>(m.balken.size())) ? m.balken[s.balk - 1].naam : std::string();
    if (s.beginKnoop == knoop) {
      if (s.posInVeld == 0)
        std::snprintf(buf, sizeof buf, "Balk:%s Veld:%d begin", naam.c_str(), s.veld);
      else
        std::snprintf(buf, sizeof buf, "Balk:%s pos:%.3f Veld:%d pos:%.3f", naam.c_str(), s.posInBalk, s.veld,
                      s.posInVeld);
      return buf;
    }
    if (s.eindKnoop == knoop) {
      const bool laatsteVanVeld = b + 1 >= m.aantalStaven() || m.staven[b + 1].veld != s.veld;
      if (laatsteVanVeld) {
        std::snprintf(buf, sizeof buf, "Balk:%s Veld:%d eind", naam.c_str(), s.veld);
        return buf;
      }
    }
  }
  return {};
}

namespace {

void meldInstabieleKnoop(RekContext& ctx, const RekenModel& m, int knoop, const bool slots[3]) {
  static const char* namen[3] = {"X-rotatie", "Z-translatie", "Y-rotatie"};
  const RekKnoop& k = m.knopen[knoop];
  char kop[160];
  std::snprintf(kop, sizeof kop, "Knoop: %d (Positie:%.3f,%.3f) is instabiel in de richting(en):", knoop + 1, k.x,
                k.y);
  std::string tekst = std::string(kop) + " \n";
  bool eerste = true;
  for (int s = 0; s < 3; ++s)
    if (slots[s]) {
      if (!eerste) tekst += ",";
      tekst += namen[s];
      eerste = false;
    }
  tekst += " \nen is daarom in deze richting(en) vastgezet!";
  const std::string pos = RekKnoopPositieTekst(m, knoop + 1);
  if (!pos.empty()) tekst += " \n" + pos;
  ctx.melding(6, "Waarschuwing", tekst);
}

}  // namespace

void RekReportIterationFailure(RekContext& ctx, const RekenModel& m, const std::vector<RekStaafWerk>& werk,
                               bool limiet, int gevalIndex) {
  bool trekDruk = false, uit = false;
  double gebed = 0, contact = 0;
  for (const RekStaafWerk& w : werk) {
    if (w.soort == STAAF_TREK || w.soort == STAAF_DRUK) {
      trekDruk = true;
      if (w.uitgeschakeld) uit = true;
    }
    if (w.liftOffMogelijk() && !w.inactief) {
      gebed += w.L;
      contact += RekContactLengte(w);
    }
  }
  if (limiet ? trekDruk : uit) {
    ctx.melding(0, "Constructie instabiel", "Constructie instabiel door uitgeschakelde trek- of drukstaven.");
  } else if (gebed > 0 && contact < 0.25 * gebed) {
    ctx.melding(0, "Constructie instabiel", "Meer dan 75 % van de bedding is losgekomen.");
  }
  ctx.melding(6, "Maximum aantal iteraties bereikt.", RekCaseLabel(m, gevalIndex));
}

RekSpaarsFactor* RekWerkSpaars(RekBandWerk& bw, const RekBandOplosser& oplosser) {
  const int N = oplosser.N();
  if (!bw.spaars || bw.spaarsGeneratie != oplosser.generatie() || bw.spaars->N() != N) {
    // A new analysis: the same pattern keeps its order and factorisation (the values decide as before).
    if (!bw.spaars) bw.spaars = std::make_shared<RekSpaarsFactor>();
    bw.bandSchoon = false;
    // The kept lines and bedded matrices belong to the bars of the analysis before.
    bw.lijnen.clear();
    bw.lijnenBekeken = false;
    bw.gebed.clear();
    bw.staafPlaatsen.clear();
    bw.plaatsenKlaar.clear();
    if (bw.spaars->analyseer(N, oplosser.posParen()) != REK_OK) bw.spaars.reset();
    bw.spaarsGeneratie = oplosser.generatie();
  }
  return bw.spaars.get();
}

namespace {

// The places of SpaarsDoel::staaf of bar work record wi in the kept storage (made once per pattern).
bool kentPlaatsen(RekBandWerk& bw, const RekStaafWerk& w, std::size_t wi, const std::vector<int>& positie,
                  std::size_t aantal) {
  if (bw.staafPlaatsen.size() != aantal) {
    bw.staafPlaatsen.assign(aantal, {});
    bw.plaatsenKlaar.assign(aantal, 0);
  }
  if (!bw.plaatsenKlaar[wi]) {
    if (!staafPlaatsen(*bw.spaars, w, positie, bw.staafPlaatsen[wi])) return false;
    bw.plaatsenKlaar[wi] = 1;
  }
  return true;
}

}  // namespace

bool RekAddBaseBarsSpaars(const RekenModel& m, std::vector<RekStaafWerk>& werk, RekBandWerk& bw,
                          const std::vector<int>& positie, std::vector<double>& waarden, RekBasisStaven* bewaard) {
  if (!bw.spaars) return false;
  RekSpaarsFactor& f = *bw.spaars;
  for (std::size_t wi = 0; wi < werk.size(); ++wi)
    if (!werk[wi].inactief && !RekIsNietLineair(m, werk[wi]) && !kentPlaatsen(bw, werk[wi], wi, positie, werk.size()))
      return false;
  if (bewaard && bewaard->staven.size() != werk.size()) bewaard->staven.assign(werk.size(), RekBasisStaven::Staaf{});
  waarden.assign(f.aantalWaarden(), 0.0);
  double* v = waarden.data();
  for (std::size_t wi = 0; wi < werk.size(); ++wi) {
    RekStaafWerk& w = werk[wi];
    if (w.inactief || RekIsNietLineair(m, w)) continue;
    RekMat6 eigenKg;
    const RekMat6* Kg = &eigenKg;
    if (bewaard) Kg = &RekBasisKg(w, wi, *bewaard);
    else RekBarToGlobal(w, w.K, eigenKg);
    // As RekAddBarToBand (SpaarsDoel::staaf): each entry of the pattern gets the band's additions in its order.
    const std::array<int, 36>& pl = bw.staafPlaatsen[wi];
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 6; ++c) {
        const int k = pl[static_cast<std::size_t>(6 * r + c)];
        if (k >= 0) v[k] += (*Kg)[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      }
  }
  return true;
}

int RekVasteMatrix::maak(const RekenModel& m, std::vector<RekStaafWerk>& werk, const RekBandOplosser& oplosser) {
  metBand_ = false;
  RekBandFree(band_);
  const int N = oplosser.N();
  const std::vector<int>& positie = oplosser.positie();
  RekOplosInvoer in;
  const std::vector<char> inactief;
  RekOplosToestand tst;
  tst.veerVerplaatsing.resize(m.steunpunten.size(), 0.0);
  std::vector<double> rhs(static_cast<std::size_t>(N), 0.0);
  std::vector<std::size_t> orde;
  steunOrde(m, in, inactief, orde);
  // The places of every bar's entries (a bar outside the pattern, or a turned support, leaves it to the band).
  std::vector<std::array<int, 36>> plaatsen(werk.size());
  bool spaars = spaars_.analyseer(N, oplosser.posParen()) == REK_OK && !gedraaideSteun(m);
  for (std::size_t wi = 0; wi < werk.size() && spaars; ++wi)
    if (!werk[wi].inactief && !RekIsNietLineair(m, werk[wi])) spaars = staafPlaatsen(spaars_, werk[wi], positie, plaatsen[wi]);
  auto stijfheidLoos = [N](auto& d) {
    for (int e = 0; e < N; ++e)
      if (std::fabs(d.diagonaal(e)) < 1e-10) return true;
    return false;
  };
  if (spaars) {
    double* v = spaars_.waarden();
    std::fill(v, v + spaars_.aantalWaarden(), 0.0);
    SpaarsDoel d(spaars_, plaatsen);
    for (std::size_t wi = 0; wi < werk.size(); ++wi) {
      RekStaafWerk& w = werk[wi];
      if (w.inactief || RekIsNietLineair(m, w)) continue;
      RekMat6 Kg;
      RekBarToGlobal(w, w.K, Kg);
      d.staaf(w, Kg, wi, positie);
    }
    steunpunten(m, d, rhs, orde, positie, tst, 0.001, nullptr);
    if (stijfheidLoos(d)) return REK_INSTABIEL;
    if (spaars_.factoriseer(1e-6)) return REK_OK;
  }
  // The band decides: the same values, or (without the sparse factorisation) the band assembled as it was.
  if (oplosser.maakBand(band_) != REK_OK) return REK_GEHEUGEN;
  if (spaars) {
    spaars_.naarBand(band_);
  } else {
    RekAddBaseBars(m, werk, band_, positie);
    BandDoel d{band_};
    steunpunten(m, d, rhs, orde, positie, tst, 0.001, nullptr);
    if (stijfheidLoos(d)) return REK_INSTABIEL;
  }
  int fout = 0;
  if (RekBandFactor(band_, fout) != REK_OK) return REK_INSTABIEL;
  metBand_ = true;
  return REK_OK;
}

void RekVasteMatrix::los(double* v) const {
  if (metBand_) RekBandSolve(band_, v);
  else spaars_.los(v);
}

int RekSolveCase(RekContext& ctx, RekenModel& m, const RekBandOplosser& oplosser, const RekBandMatrix& basis,
                 std::vector<double>& rhs, const RekOplosInvoer& in, const std::vector<char>& inactief,
                 std::vector<RekStaafWerk>& werk, RekOplosToestand& tst, int& iteraties, int& mislukteVergelijking) {
  iteraties = 0;
  mislukteVergelijking = 0;
  const int N = oplosser.N();
  RekBandMatrix eigenBand;
  RekBandWerk* bw = in.werkBanden;
  RekBandMatrix& band = bw ? bw->band : eigenBand;
  // The sparse factorisation of the pattern of this solver's analysis (built once per model).
  RekSpaarsFactor* spaars = bw ? RekWerkSpaars(*bw, oplosser) : nullptr;
  // The base bars' values given in the sparse order instead of a base band (RekAddBaseBarsSpaars).
  const std::vector<double>* basisWaarden =
      spaars && in.basisWaarden && in.basisWaarden->size() == spaars->aantalWaarden() ? in.basisWaarden : nullptr;
  const bool basisBand = RekBandPast(basis, N, oplosser.W());
  if (!basisBand && !basisWaarden) return REK_GEHEUGEN;
  // The bands are made when the band path runs (with the sparse factorisation only where a pivot is refused,
  // or with a turned support); a band made afresh is zero, outside the pattern too.
  auto werkBand = [&]() {
    if (RekBandPast(band, N, oplosser.W())) return true;
    if (oplosser.maakBand(band) != REK_OK) return false;
    if (bw) bw->bandSchoon = spaars != nullptr;
    return true;
  };
  auto factorBanden = [&]() {
    if (!bw || (RekBandPast(bw->vorige, N, oplosser.W()) && RekBandPast(bw->factor, N, oplosser.W()))) return true;
    bw->geldig = false;
    return oplosser.maakBand(bw->vorige) == REK_OK && oplosser.maakBand(bw->factor) == REK_OK;
  };
  if (!spaars && (!werkBand() || !factorBanden())) return REK_GEHEUGEN;
  if (bw && spaars && !RekBandPast(band, N, oplosser.W())) bw->bandSchoon = true;  // made zero when needed
  // The bars' loads stay as they are during this solve: their keys in the kept storage are made once.
  struct Oplossing {
    RekBandWerk* bw;
    ~Oplossing() {
      if (!bw) return;
      bw->oplossing = 0;
      for (RekLijnCache& c : bw->lijnen) c.oplossing = 0;
    }
  } oplossing{bw};
  if (bw) {
    bw->oplossing = ++bw->laatsteOplossing;
    if (bw->oplossing == 0) bw->oplossing = ++bw->laatsteOplossing;  // 0 means none
    // Only the contact search of bars that may lift off keeps lines (a record per bar, some 270 bytes).
    if (bw->lijnen.size() != werk.size() && (!bw->lijnenBekeken || !bw->lijnen.empty())) {
      bw->lijnenBekeken = true;
      if (std::any_of(werk.begin(), werk.end(), [](const RekStaafWerk& w) { return w.liftOffMogelijk(); }))
        bw->lijnen.resize(werk.size());
    }
    for (RekLijnCache& c : bw->lijnen) c.oplossing = bw->oplossing;
  }
  // Straight assembly into the sparse values needs the place of every entry of the non-linear bars, and no
  // turned support (its block is turned in the band).
  bool direct = spaars && bw->rechtstreeks && !gedraaideSteun(m);
  if (direct)
    for (std::size_t wi = 0; wi < werk.size() && direct; ++wi) {
      const RekStaafWerk& w = werk[wi];
      if (w.inactief || !RekIsNietLineair(m, w)) continue;
      direct = kentPlaatsen(*bw, w, wi, oplosser.positie(), werk.size());
    }
  bool basisGenomen = false;  // the base band's values taken for this solve
  // The base bars on the work band (zero outside the pattern, or made zero): the base band's pattern entries or
  // the values given in their place.
  auto basisOpBand = [&]() {
    if (basisBand) spaars->kopieerPatroon(band, basis);
    else spaars->naarBand(band, basisWaarden->data());
  };
  std::vector<std::size_t> steunen, veren;  // the support rows applied, the curve rows measured
  steunOrde(m, in, inactief, steunen);
  veerOrde(m, in, inactief, veren);
  RekKurveGeheugen kurven;
  std::vector<double> werkRhs(N), verpl(N, 0.0);
  tst.veerVerplaatsing.resize(m.steunpunten.size(), 0.0);
  tst.gemeld.resize(m.knopen.size(), 0);

  bool nietLineair = false;
  for (const RekSteunpunt& r : m.steunpunten)
    if (r.soort == STEUN_VEERKURVE) nietLineair = true;
  for (const RekStaafWerk& w : werk)
    if (!w.inactief && RekIsNietLineair(m, w)) nietLineair = true;

  // The curve rows among the supports applied, and the segments (k, F0 per row) and least spring stiffness of
  // the system solved last; bars that switch on and off change the system in ways not followed here.
  std::vector<std::size_t> kurveRijen;
  for (const std::size_t i : steunen)
    if (m.steunpunten[i].soort == STEUN_VEERKURVE) kurveRijen.push_back(i);
  std::vector<double> stelselSegment(2 * kurveRijen.size());
  double stelselR = 0;
  bool stelselBekend = false, drukTrek = false;
  for (const RekStaafWerk& w : werk)
    if (!w.inactief && (w.soort == STAAF_TREK || w.soort == STAAF_DRUK)) drukTrek = true;
  double Q = 1e38, R = 0.001, S = 1e7, B = 1e38;
  double deler = in.relaxatie;
  int n = 0, Lnl = nietLineair ? 1 : 0;
  bool stavenRustig = false, beddingRustig = false, afgebroken = false;
  bool veerKracht = false, beddingOpgelicht = false;
  double opgelichteLengte = 0;
  const double tol = in.tolerantie;

  while ((Q > tol && n < 50) || (Lnl > 0 && (n < 5 || R != 0)) || (!beddingRustig && n < 50) ||
         (!stavenRustig && n < 50)) {
    if (ctx.afgebroken()) {
      afgebroken = true;
      break;
    }
    if (n > 50) break;
    deler *= 1.01;
    if (!in.voortgangFormaat.empty() && ctx.voortgang) {
      char t[128];
      std::snprintf(t, sizeof t, in.voortgangFormaat.c_str(), n + 1);
      ctx.voortgang(t);
    }
    if (3 * tol > Q || n > 48) R = 0;
    ++n;

    // A pass whose system is the last one's bit for bit (the same curve segments and least spring stiffness, the
    // contact patterns and bars as they were) has the last pass's solution: only the relaxation of the curve
    // rows' displacements moves on, so nothing is assembled or solved again.
    bool zelfdeStelsel = in.gelijkeStapOverslaan && stelselBekend && R == stelselR;
    for (std::size_t j = 0; j < kurveRijen.size() && zelfdeStelsel; ++j) {
      double k, F0;
      kurveSegment(m, &kurven, kurveRijen[j], tst.veerVerplaatsing[kurveRijen[j]], k, F0);
      zelfdeStelsel = std::memcmp(&k, &stelselSegment[2 * j], sizeof k) == 0 &&
                      std::memcmp(&F0, &stelselSegment[2 * j + 1], sizeof F0) == 0;
    }
    if (zelfdeStelsel) {
      if (bw) {
        ++bw->hergebruikt;  // as the solve with the kept factorisation it stands for
        ++bw->gelijkeStappen;
      }
    } else {
      stelselR = R;
      for (std::size_t j = 0; j < kurveRijen.size(); ++j)
        kurveSegment(m, &kurven, kurveRijen[j], tst.veerVerplaatsing[kurveRijen[j]], stelselSegment[2 * j],
                     stelselSegment[2 * j + 1]);
      werkRhs = rhs;
      // Equations without stiffness are held (1e10) and their node is reported once, in the first pass.
      auto houdVast = [&](auto& d) {
        for (int p = 0; p < N / 3; ++p) {
          bool slots[3] = {false, false, false};
          bool iets = false;
          for (int s = 0; s < 3; ++s) {
            double& dg = d.diagonaal(3 * p + s);
            if (std::fabs(dg) < 1e-10) {
              dg = 1e10;
              slots[s] = iets = true;
            }
          }
          if (!iets) continue;
          const int knoop = oplosser.knoopOpPositie(p);
          const bool actief = inactief.empty() || !inactief[knoop];
          if (!tst.gemeld[p] && actief && n == 1) {
            meldInstabieleKnoop(ctx, m, knoop, slots);
            tst.gemeld[p] = 1;
          }
        }
      };
      // The band of the values assembled straight into the sparse storage, for the band's own factorisation:
      // the same operations on the band (the bars' global matrices are those of this pass).
      auto bouwBand = [&]() {
        if (!werkBand()) return false;
        basisOpBand();
        for (std::size_t wi = 0; wi < werk.size(); ++wi) {
          const RekStaafWerk& w = werk[wi];
          if (!w.inactief && RekIsNietLineair(m, w)) RekAddBarToBand(w, bw->staafKg[wi], band, oplosser.positie());
        }
        band.burenStart = spaars->burenStart();
        band.buren = spaars->buren();
        std::vector<double> klad(werkRhs);  // the supports' right-hand side is that of the sparse pass already
        BandDoel d{band};
        steunpunten(m, d, klad, steunen, oplosser.positie(), tst, R, &kurven);
        band.burenStart = band.buren = nullptr;
        houdVast(d);
        return true;
      };

      // While the band would take only the pattern's entries of the base band (it holds zeros elsewhere), the
      // matrix is assembled straight into the sparse factorisation's values.
      const bool rechtstreeks = direct && bw->bandSchoon;
      if (rechtstreeks) {
        if (!basisGenomen && basisBand) spaars->neem(basis, bw->basisWaarden);
        basisGenomen = true;
        const double* bron = basisBand ? bw->basisWaarden.data() : basisWaarden->data();
        std::memcpy(spaars->waarden(), bron, spaars->aantalWaarden() * sizeof(double));
        SpaarsDoel d(*spaars, bw->staafPlaatsen);
        const int rc = assembleer(ctx, m, werk, d, werkRhs, oplosser.positie(), bw);
        if (rc != REK_OK) return rc;
        if (ctx.afgebroken()) {
          afgebroken = true;
          break;
        }
        veerKracht = steunpunten(m, d, werkRhs, steunen, oplosser.positie(), tst, R, &kurven);
        houdVast(d);
      } else {
        if (!werkBand()) return REK_GEHEUGEN;
        if (spaars && bw->bandSchoon) {
          basisOpBand();
        } else if (basisBand) {
          RekBandCopy(band, basis);
          if (bw) bw->bandSchoon = spaars != nullptr;
        } else {
          RekBandZero(band);
          basisOpBand();
          bw->bandSchoon = true;
        }
        BandDoel d{band};
        const int rc = assembleer(ctx, m, werk, d, werkRhs, oplosser.positie(), bw);
        if (rc != REK_OK) return rc;
        if (ctx.afgebroken()) {
          afgebroken = true;
          break;
        }
        // The band holds zeros outside the pattern here: a prescribed equation visits only its coupled ones.
        if (spaars && bw->bandSchoon) {
          band.burenStart = spaars->burenStart();
          band.buren = spaars->buren();
        }
        veerKracht = steunpunten(m, d, werkRhs, steunen, oplosser.positie(), tst, R, &kurven);
        band.burenStart = band.buren = nullptr;
        houdVast(d);
      }

      // The same matrix as the last one factorised: its factorisation serves again.
      bool opgelost = false;
      if (spaars) {
        if (rechtstreeks ? spaars->vergelijk() : spaars->verzamel(band)) {
          ++bw->hergebruikt;
          opgelost = true;
        } else if (!spaars->zelfdeAlsMislukt() && spaars->factoriseer(1e-6)) {
          // Pivots well above the band's limit: the sparse order decides as the band order would.
          ++bw->factorisaties;
          opgelost = true;
        } else {
          // The band decides (and names a failing equation); its fill leaves entries outside the pattern.
          if (rechtstreeks && !bouwBand()) return REK_GEHEUGEN;
          bw->bandSchoon = false;
        }
        if (opgelost) spaars->los(werkRhs.data());
      }
      if (!opgelost) {
        if (!factorBanden()) return REK_GEHEUGEN;
        const RekBandMatrix* factor = &band;
        if (bw && bw->geldig && RekBandGelijk(band, bw->vorige)) {
          factor = &bw->factor;
          ++bw->hergebruikt;
        } else {
          if (bw) {
            RekBandCopy(bw->vorige, band);
            bw->geldig = false;
          }
          int fout = 0;
          if (RekBandFactor(band, fout) != REK_OK) {
            mislukteVergelijking = fout;
            RekReportIterationFailure(ctx, m, werk, false, in.gevalIndex);
            ctx.melding(0, "Constructie instabiel",
                        "Constructie instabiel\nBv : geen (onvoldoende) opleggingen\nof : teveel scharnieren aan een knoop");
            return REK_INSTABIEL;
          }
          if (bw) {
            ++bw->factorisaties;
            std::swap(bw->factor, band);
            bw->geldig = true;
            factor = &bw->factor;
          }
        }
        RekBandSolve(*factor, werkRhs.data());
      }
      verpl.swap(werkRhs);  // werkRhs is filled afresh at the next pass
    }

    const double Qnieuw = veerConvergentie(m, verpl, veren, oplosser.positie(), tst, deler, Lnl, &kurven);
    stavenRustig = RekUpdateBarStatus(m, werk, verpl, oplosser.positie(), S);
    // The next pass may stand on this one's system unless the contact search below moves a pattern.
    stelselBekend = !drukTrek;
    if (B > 0.15) {
      stelselBekend = false;
      const double vorige = opgelichteLengte;
      B = RekBeddingConvergence(ctx, m, werk, verpl.data(), oplosser.positie(), beddingOpgelicht, opgelichteLengte,
                                vorige, bw ? &bw->lijnen : nullptr);
      beddingRustig = B < 1e-4;
      if (ctx.afgebroken()) {
        afgebroken = true;
        break;
      }
    } else {
      beddingRustig = true;
    }
    if (!stavenRustig && S > 0.02) {
      S /= 4;
      for (RekStaafWerk& w : werk)
        if (w.soort == STAAF_DRUK && w.uitgeschakeld)
          (w.vrijgegevenEinde == 2 ? w.eindAansluiting : w.beginAansluiting)[0] = S;
    }
    Q = Qnieuw;
  }

  if (!afgebroken) {
    for (RekStaafWerk& w : werk)
      if (w.soort == STAAF_DRUK) w.uitgeschakeld = w.vorigUitgeschakeld = false;
    rhs = verpl;
  }
  (void)veerKracht;
  (void)beddingOpgelicht;
  iteraties = n;
  if (n >= 50) {
    RekReportIterationFailure(ctx, m, werk, true, in.gevalIndex);
    iteraties = 50;
    return REK_MAX_ITERATIES;
  }
  if (!afgebroken)
    for (int i = 0; i < N; ++i)
      if (!std::isfinite(rhs[i])) {
        const int knoop = oplosser.knoopOpPositie(i / 3);
        ctx.melding(0, "Rekenmodel",
                    RekCaseLabel(m, in.gevalIndex) + ": de verplaatsing van knoop " + std::to_string(knoop + 1) +
                        " is geen eindig getal.");
        mislukteVergelijking = i + 1;
        return REK_NIET_EINDIG;
      }
  for (const RekStaafWerk& w : werk)
    if (w.soort == STAAF_TREK && (w.uitgeschakeld || w.vorigUitgeschakeld) && w.belast) {
      ctx.melding(6, "[m130]", "[m130] Belastingen op druk/trekstaven vervallen.");
      m.vervallenStaven.emplace_back(in.gevalIndex + 1, w.staaf + 1);
    }
  return REK_OK;
}

}  // namespace kprek
