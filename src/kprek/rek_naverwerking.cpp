// Post-processing of result lists: pairs of envelope kind 1 and the accidental-fixity moment lines.
#include "rek_naverwerking.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "rek_omhullende.h"
#include "rek_veldextremen.h"

namespace kprek {

namespace {

bool heeftVeelterm(const RekLijst& l) {
  for (const RekResultPoint& p : l)
    if (!p.lineair()) return true;
  return false;
}

bool heeftGebed(const RekLijst& l) {
  for (const RekResultPoint& p : l)
    if (p.gebed()) return true;
  return false;
}

// Linearised copy (0.1 m) of a list; false when it does not fit.
bool lineariseer(RekContext& ctx, RekLijst& l, int cap) {
  RekLijst uit;
  int fout = 0;
  RekGenerateBarPoints(ctx, l.data(), static_cast<int>(l.size()), uit, cap, 0.1, fout);
  if (fout != 0) return false;
  l = std::move(uit);
  return true;
}

RekLijstArray& zorgArray(RekResultBlok& b, int e, int nS) {
  if (!b.slot[e]) b.slot[e] = std::make_unique<RekLijstArray>(nS);
  RekEigenLijsten(b.slot[e]);
  if (static_cast<int>(b.slot[e]->size()) < nS) b.slot[e]->resize(nS);
  return *b.slot[e];
}

}  // namespace

int RekMergeInPaar(RekContext& ctx, RekenModel& m, int staaf, int eerste, int capaciteit, const RekLijst& lijst) {
  if (eerste < 0 || eerste + 1 >= 12 || staaf < 0 || staaf >= m.aantalStaven()) return 1;
  const int nS = m.aantalStaven();
  try {
    RekResultBlok& blok = m.lijsten.blok[1];
    RekDropEnvelopeCopy(blok);  // the pair changes outside the envelope update
    RekLijstArray& aMin = zorgArray(blok, eerste, nS);
    RekLijstArray& aMax = zorgArray(blok, eerste + 1, nS);
    RekLijst mn = aMin[staaf] ? *aMin[staaf] : RekLijst{};
    RekLijst mx = aMax[staaf] ? *aMax[staaf] : RekLijst{};
    // A full polynomial pair is linearised first, so that the merge finds room for its splits.
    const bool vol = (!mn.empty() && !mn[0].lineair() && static_cast<int>(mn.size()) > REK_PAAR_VOL) ||
                     (!mx.empty() && !mx[0].lineair() && static_cast<int>(mx.size()) > REK_PAAR_VOL);
    if (vol && (!lineariseer(ctx, mn, capaciteit) || !lineariseer(ctx, mx, capaciteit))) return 11000 + 10;
    const bool eersteGeval = mn.empty() || mx.empty();
    const int familie = eerste < 8 ? 3 : 4;
    const int niveau = familie == 3 ? eerste / 2 + 1 : (eerste - 8) / 2 + 1;
    const int rc = RekEnvelopeMerge(ctx, mn, mx, capaciteit, lijst.data(), static_cast<int>(lijst.size()), familie,
                                    niveau, eersteGeval, false, 0);
    if (rc == 3) return 0;
    if (rc != 0) return 11000 + rc;
    // The minimum goes back to the even entry and the maximum to the odd one, as the block keeps them.
    aMin[staaf] = std::move(mn);
    aMax[staaf] = std::move(mx);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

int RekVoorbereidSoort1(RekContext& ctx, RekenModel& m) {
  RekResultBlok& blok = m.lijsten.blok[1];
  if (!blok.slot[0] || blok.slot[1]) return 1;
  RekDropEnvelopeCopy(blok);
  try {
    blok.slot[1] = std::make_unique<RekLijstArray>(*blok.slot[0]);
    const int nS = std::min(m.aantalStaven(), static_cast<int>(blok.slot[0]->size()));
    for (int i = 0; i < nS; ++i) {
      if (!(*blok.slot[0])[i]) continue;
      const RekLijst lijst = *(*blok.slot[0])[i];
      const int rc = RekMergeInPaar(ctx, m, i, 0, REK_MAX_PUNTEN, lijst);
      if (rc != 1) return rc;
    }
    for (int k = 2; k < 8; ++k)
      blok.slot[k] = blok.slot[k - 2] ? std::make_unique<RekLijstArray>(*blok.slot[k - 2]) : nullptr;
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

void RekCopyPair(RekLijstArrayPtr* doel, const std::array<RekLijstArrayPtr, 2>& bron, int aantal) {
  for (int i = 0; i < aantal; ++i) doel[i].reset();
  const int basis = aantal < 8 ? 0 : 6;
  for (int k = 0; k < 2 && basis + k < std::max(aantal, 2); ++k)
    if (bron[k]) doel[basis + k] = std::make_unique<RekLijstArray>(*bron[k]);
}

namespace {

// The field's fixity flag of an end (0 start, 1 end) and side (0 first, 1 second).
int32_t& vlagVan(RekVeld& v, int eind, int kant) {
  if (eind == 0) return kant == 0 ? v.vlagBegin : v.vlagBeginTweede;
  return kant == 0 ? v.vlagEind : v.vlagEindTweede;
}

// The extreme moment inside a field on a side and its position: the first side takes the minimum (sagging),
// the second the maximum.
void extreem(const RekVeld& v, int kant, double& P, double& O) {
  P = kant == 0 ? v.d(16) : v.d(15);
  O = kant == 0 ? v.d(6) : v.d(5);
}

// Shifts the moment of one bar's list over [van, tot] (bar positions) and merges it into the pair (2, 3).
int verschuifStaaf(RekContext& ctx, RekenModel& m, int staaf, int kant, double van, double tot, bool vanafBegin,
                   double verschuiving) {
  RekResultBlok& blok = m.lijsten.blok[1];
  const int entry = kant == 0 ? 3 : 2;
  const RekLijstArray* bron = blok.slot[entry] ? blok.slot[entry].get() : blok.slot[0].get();
  if (!bron || staaf >= static_cast<int>(bron->size()) || !(*bron)[staaf] || (*bron)[staaf]->empty()) return 1;
  RekLijst buf = *(*bron)[staaf];
  // A full polynomial list, or one with bedded stretches (whose moment has no constant term to shift), is
  // shifted as a linearised list.
  if (heeftVeelterm(buf) && (static_cast<int>(buf.size()) > REK_PAAR_VOL || heeftGebed(buf)) &&
      !lineariseer(ctx, buf, REK_MAX_PUNTEN))
    return 11000 + 10;
  const double oorsprong = buf[0].oorsprong;
  const double snede = vanafBegin ? tot : van;  // where the shifted length ends inside the bar
  bool grensDichtbij = false;
  for (const RekResultPoint& p : buf)
    if (std::fabs(p.start - snede) <= 0.005 || std::fabs(p.start + p.lengte - snede) <= 0.005) grensDichtbij = true;
  if (!grensDichtbij) RekSplitResultPoint(buf, oorsprong + snede, REK_MAX_PUNTEN);
  for (RekResultPoint& p : buf) {
    const double midden = p.start + p.lengte / 2;
    if (midden < van || midden > tot) continue;
    p.bg |= REK_INKLEMMING_BIT;
    // Moment constant: c2 of a linearised point, c3 of a polynomial one (M = c3 + c2 x + c1 x^2/2 + c0 x^3/6).
    p.c[p.lineair() ? 2 : 3] -= verschuiving;
  }
  for (size_t i = 0; i < buf.size(); ++i) buf[i].punt = static_cast<int32_t>(i + 1);
  return RekMergeInPaar(ctx, m, staaf, 2, REK_MAX_PUNTEN, buf);
}

}  // namespace

int RekToevalligeInklemming(RekContext& ctx, RekenModel& m, int balk, const bool vlag[3], const double factor[3]) {
  if (!vlag[0] && !vlag[1] && !vlag[2]) return 1;
  RekResultaatLijsten& r = m.lijsten;
  RekResultBlok& blok = r.blok[1];
  if (!blok.slot[0] && !blok.slot[1]) return 0;
  if (!blok.slot[1]) {
    const int rc = RekVoorbereidSoort1(ctx, m);
    if (rc != 1) return rc;
  }
  // The beam's fields, in order.
  std::vector<int> velden;
  for (int i = 0; i < static_cast<int>(r.velden.size()); ++i)
    if (r.velden[i].balk == balk) velden.push_back(i);
  const int nV = static_cast<int>(velden.size());
  bool gewijzigd = false;
  for (int kant = 0; kant < 2; ++kant) {
    for (int j = 0; j < nV; ++j) {
      for (int eind = 0; eind < 2; ++eind) {
        RekVeld& v = r.velden[velden[j]];
        const bool balkBegin = j == 0 && eind == 0, balkEind = j == nV - 1 && eind == 1;
        double t = 0;
        int buur = -1;  // the field on the other side of an inner support
        if (balkBegin) {
          if (!vlag[0] || !(v.steunpunt & 1)) continue;
          t = factor[0];
        } else if (balkEind) {
          if (!vlag[1] || !(v.steunpunt & 2)) continue;
          t = factor[1];
        } else {
          if (!vlag[2]) continue;
          t = factor[2];
          buur = eind == 0 ? j - 1 : j + 1;
          // The neighbour already carries the fixity of this support on this side.
          if (vlagVan(r.velden[velden[buur]], 1 - eind, kant) != 0) continue;
        }
        // The field's extreme; near a field end or negligible: the neighbouring field's.
        const RekVeld* bronVeld = &v;
        double P = 0, O = 0;
        extreem(v, kant, P, O);
        if ((O < 0.005 || O > v.lengte - 0.005 || std::fabs(P) < 0.01) && buur >= 0) {
          bronVeld = &r.velden[velden[buur]];
          extreem(*bronVeld, kant, P, O);
        }
        if (O < 0.005 || O > bronVeld->lengte - 0.005) continue;
        // The two moments at this end: M1 of the side (first side: the maximum), M2 the other.
        const double mMax = v.d(eind == 0 ? 13 : 17), mMin = v.d(eind == 0 ? 14 : 18);
        const double M1 = kant == 0 ? mMax : mMin, M2 = kant == 0 ? mMin : mMax;
        const double S = -M1 - t * P;
        if (kant == 0 ? S < 0.001 : S > -0.001) continue;
        const double verschuiving = -M2 - t * P;
        const double lengte =
            std::min(v.lengte, eind == 0 ? std::max(0.25, O * t) : std::max(0.25, (bronVeld->lengte - O) * t));
        const double van = eind == 0 ? 0.0 : v.lengte - lengte, tot = eind == 0 ? lengte : v.lengte;
        vlagVan(v, eind, kant) = 1;
        // The bars of the field that the shifted length reaches.
        double a = 0;
        for (int k = 0; k < v.aantalStaven; ++k) {
          const int rij = v.eersteInVolgorde + k;
          if (rij < 0 || rij >= static_cast<int>(r.staafVolgorde.size())) break;
          const int s = r.staafVolgorde[rij];
          const double L = m.staven[s].lengte;
          const double lo = std::max(van, a) - a, hi = std::min(tot, a + L) - a;
          if (hi - lo > 1e-9) {
            const int rc = verschuifStaaf(ctx, m, s, kant, lo, hi, eind == 0, verschuiving);
            gewijzigd = true;
            if (rc != 1) return rc;
          }
          a += L;
        }
      }
    }
  }
  // Block 1 changed: field extremes held for it are no longer current (the field records themselves keep the
  // values this step read, so the other beams of a run still see them).
  if (gewijzigd && m.tussenResultaatSoort == 1) m.tussenResultaatSoort = -1;
  return 1;
}

int RekVerwerkToevalligeInklemmingBalken(RekContext& ctx, RekenModel& m, std::vector<RekInklemmingBalk>& balken) {
  const bool tussen = RekCalcIntermediateResults(ctx, &m, 1) == 0;
  RekResultaatLijsten& r = m.lijsten;
  const int nB = std::min(static_cast<int>(balken.size()), static_cast<int>(m.balken.size()));
  for (int b = 0; b < nB; ++b) {
    RekInklemmingBalk& ib = balken[b];
    bool vlag[3];
    for (int k = 0; k < 3; ++k) vlag[k] = ib.factor[k] > 0.001;
    ib.uitgeschakeld = false;
    int eerste = -1, laatste = -1, aantal = 0;
    for (int i = 0; i < static_cast<int>(r.velden.size()); ++i)
      if (r.velden[i].balk == b + 1) {
        if (eerste < 0) eerste = i;
        laatste = i;
        ++aantal;
      }
    if (aantal == 0) continue;
    if (aantal == 1 && (vlag[0] || vlag[1])) {
      const RekVeld& v = r.velden[eerste];
      const double L = v.lengte;
      auto telt = [&](double waarde, double x) {
        return (x > 0.4 * L && x < 0.6 * L) || x < 0.05 * L || x > 0.95 * L ? 0.0 : waarde;
      };
      const double m1 = telt(v.d(15), v.d(5)), m2 = telt(v.d(16), v.d(6));
      if (-m2 / 5 < m1 && m2 < -m1 / 5) {
        const std::string naam = m.balken[b].naam.empty() ? std::to_string(b + 1) : m.balken[b].naam;
        ctx.melding(6, "REK_GEEN_TOEVINKL_ERR1",
                    "Balk " + naam + ": het veld heeft zowel een positief als een negatief extreem moment; "
                    "toevallige inklemming is voor deze balk uitgeschakeld.");
        vlag[0] = vlag[1] = false;
        ib.uitgeschakeld = true;
      }
    }
    ib.randMomenten[0] = r.velden[eerste].d(13);
    ib.randMomenten[1] = r.velden[eerste].d(14);
    ib.randMomenten[2] = r.velden[laatste].d(17);
    ib.randMomenten[3] = r.velden[laatste].d(18);
    if (!tussen) continue;
    const int rc = RekToevalligeInklemming(ctx, m, b + 1, vlag, ib.factor);
    if (rc != 1) return rc;
  }
  return 1;
}

std::vector<RekHerverdelingGrens> RekBouwHerverdelingTabel(const RekenModel& m) {
  std::vector<RekHerverdelingGrens> tabel;
  tabel.reserve(m.lijsten.velden.size());
  for (const RekVeld& v : m.lijsten.velden) tabel.push_back({v.d(13), v.d(17)});
  return tabel;
}

void RekHerverdeelMomenten(RekenModel& m, const std::vector<RekHerverdelingGrens>& tabel) {
  const RekResultaatLijsten& r = m.lijsten;
  const int nS = std::min(m.aantalStaven(), static_cast<int>(m.staafRes.size()));
  const int nK = static_cast<int>(m.knoopResB.size());
  const int nV = std::min(static_cast<int>(r.velden.size()), static_cast<int>(tabel.size()));
  for (int i = 0; i < nV; ++i) {
    const RekVeld& v = r.velden[i];
    const double L = v.lengte;
    if (v.aantalStaven < 1 || L <= 0) continue;
    const int eersteRij = v.eersteInVolgorde, laatsteRij = v.eersteInVolgorde + v.aantalStaven - 1;
    if (eersteRij < 0 || laatsteRij >= static_cast<int>(r.staafVolgorde.size())) continue;
    const int eerste = r.staafVolgorde[eersteRij], laatste = r.staafVolgorde[laatsteRij];
    if (eerste < 0 || eerste >= nS || laatste < 0 || laatste >= nS) continue;
    const double dS = std::max(0.0, m.staafRes[eerste].v[4] - tabel[i].begin);
    const double dE = std::max(0.0, m.staafRes[laatste].v[10] - tabel[i].eind);
    if (dS < 1e-10 && dE < 1e-10) continue;
    const double a = dS / L, b = dE / L;
    if (static_cast<int>(m.ketenCorrectie.size()) != m.aantalStaven()) m.ketenCorrectie.assign(m.staven.size(), {0, 0});
    double x = 0;
    for (int rij = eersteRij; rij <= laatsteRij; ++rij) {
      const int s = r.staafVolgorde[rij];
      if (s < 0 || s >= nS) break;
      const double x1 = x + m.staven[s].lengte;
      std::array<double, 12>& e = m.staafRes[s].v;
      e[4] -= (L - x) * a + x * b;
      e[2] += a - b;
      e[10] -= (L - x1) * a + x1 * b;
      e[8] += a - b;
      const int kb = m.staven[s].beginKnoop - 1, ke = m.staven[s].eindKnoop - 1;
      if (kb >= 0 && kb < nK) m.knoopResB[kb].v[2] -= a - b;
      if (ke >= 0 && ke < nK) m.knoopResB[ke].v[2] += a - b;
      // The chains have the sagging moment positive: they rise by (L - x) a + x b.
      m.ketenCorrectie[s][0] += L * a + x * (b - a);
      m.ketenCorrectie[s][1] += b - a;
      x = x1;
    }
  }
}

void RekPasKetenCorrectieToe(RekenModel& m) {
  RekResultaatLijsten& r = m.lijsten;
  if (r.huidigA) {
    RekLijstArray& a = *RekEigenLijsten(r.huidigA);
    const int n = std::min(static_cast<int>(a.size()), static_cast<int>(m.ketenCorrectie.size()));
    for (int s = 0; s < n; ++s) {
      const double alfa = m.ketenCorrectie[s][0], beta = m.ketenCorrectie[s][1];
      if ((alfa == 0 && beta == 0) || !a[s]) continue;
      for (RekResultPoint& p : *a[s]) {
        if (p.RI != 3) continue;
        if (p.lineair()) {
          // Shear c0 + c1 x, moment c2 + c3 x.
          p.c[0] += beta;
          p.c[2] += alfa;
          p.c[3] += beta;
        } else if (!p.gebed()) {
          // Shear c2 + c1 x + ..., moment c3 + c2 x + ...
          p.c[2] += beta;
          p.c[3] += alfa;
        }
      }
    }
  }
  m.ketenCorrectie.clear();
}

}  // namespace kprek
