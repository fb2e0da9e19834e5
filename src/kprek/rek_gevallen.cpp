// Services of the kernel's load-case loop: case ranges, progress texts, case labels, axial-member warnings.
#include "rek_gevallen.h"

#include "rek_oplossen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace kprek {

bool RekCaseRange(const RekenModel& m, int n, int& eerste, int& laatste) {
  const int nBG = m.aantalGevallen(), nBC = m.aantalKombinaties();
  if (n > 0) {
    eerste = laatste = n - 1;
    return n <= nBG + nBC;
  }
  switch (n) {
    case -1:
    case -10:
      eerste = 0;
      laatste = nBG + nBC - 1;
      return true;
    case -30:
    case -2:
      eerste = 0;
      laatste = nBG - 1;
      return true;
    case -3: case -15: case -16: case -24: case -22: case -12: case -5: case -4:
      eerste = nBG;
      laatste = nBG + nBC - 1;
      return true;
    default:
      if (n >= -98 && n <= -50) {
        eerste = nBG;
        laatste = nBG + nBC - 1;
        return true;
      }
      return false;
  }
}

int RekEnvelopeModeOrOne(int modus) { return (modus >= -99 && modus <= -51) ? modus : 1; }

std::string RekCaseLabel(const RekenModel& m, int g) {
  const int nBG = m.aantalGevallen();
  if (g < nBG) return "Belastinggeval :" + std::to_string(g + 1);
  return "Combinatie :" + std::to_string(g - nBG + 1);
}

bool RekSetProgress(RekContext& ctx, const RekenModel& m, int modus, int g, int situatie, int fase, int iteratie) {
  const long nu = ctx.klok ? ctx.klok()
                           : static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(
                                                   std::chrono::steady_clock::now().time_since_epoch())
                                                   .count());
  if (nu - ctx.laatsteVoortgang <= 2) return false;
  ctx.laatsteVoortgang = nu;
  static const char* fasen[] = {"initialisatie", "iteratie:%d", "verwerken resultaten", "bijhouden omhullende"};
  char faseTekst[40] = "";
  if (fase >= 4 && fase <= 7) std::snprintf(faseTekst, sizeof faseTekst, fasen[fase - 4], iteratie);
  char tekst[121];
  const int nBG = m.aantalGevallen();
  if (modus == -30)
    std::snprintf(tekst, sizeof tekst, "Belast/onbelast init %d van %d ", g + 1, nBG);
  else if (g < nBG)
    std::snprintf(tekst, sizeof tekst, "Belastinggeval %d, situatie:%d %s", g + 1, situatie, faseTekst);
  else
    std::snprintf(tekst, sizeof tekst, "Combinatie %d, situatie:%d %s", g - nBG + 1, situatie, faseTekst);
  if (ctx.voortgang) ctx.voortgang(tekst);
  return true;
}

// t = min(1, s1 1e6 (p/100) / 1000 / 10) with p the material's percentage, else 0.1   [kN]
int RekCheckAxialMember(RekContext& ctx, const RekenModel& m, int soort, double N, int g, int staafNummer) {
  double t = 0.1;
  const int b = staafNummer - 1;
  if (b >= 0 && b < m.aantalStaven() && !m.staafDelen.empty()) {
    const RekStaafDeel& d = m.staafDelen[m.deelRij(b)];
    const double p = m.materialen[d.materiaal - 1].percentage;
    if (p > 0) t = std::min(1.0, m.doorsneden[d.doorsnede - 1].s1 * 1e6 * (p / 100.0) / 1000.0 / 10.0);
  }
  const bool trekMetDruk = soort == STAAF_TREK && N < -t;
  const bool drukMetTrek = soort == STAAF_DRUK && N > t;
  if (!trekMetDruk && !drukMetTrek) return 0;
  const int nBG = m.aantalGevallen();
  const std::string woord = g < nBG ? "Belastinggeval " : "Combinatie ";
  const int nr = g < nBG ? g + 1 : g - nBG + 1;
  char kracht[40];
  std::snprintf(kracht, sizeof kracht, "%.3f", N);
  const std::string staaf = std::to_string(staafNummer);
  ctx.melding(4, woord + ":" + std::to_string(nr),
              trekMetDruk ? "Staaf:" + staaf + " is een trekstaaf met een drukkracht.\nDeze Normaalkracht is " +
                                kracht + "."
                          : "Staaf:" + staaf + " is een drukstaaf met een trekkracht.\nDeze Normaalkracht is " +
                                kracht + ".");
  return 1;
}

void RekOutOfMemory(RekContext& ctx) {
  ctx.melding(0, "WAARSCHUWING",
              "Er is te weinig intern geheugen beschikbaar.\nHuidige programma onderdeel wordt afgebroken.\n"
              "Sluit 1 of meer andere applicaties,\nof herstart windows.");
}

void RekRestoreBarConnections(RekenModel& m, std::vector<RekStaafWerk>& werk) {
  for (RekStaafWerk& w : werk) {
    w.beginAansluiting = w.beginBewaard;
    w.eindAansluiting = w.eindBewaard;
    m.staven[w.staaf].beginAansluiting = w.beginBewaard;
    m.staven[w.staaf].eindAansluiting = w.eindBewaard;
    w.uitgeschakeld = w.vorigUitgeschakeld = false;
    w.vrijgegevenEinde = 0;
  }
}

void RekStartCase(RekenModel& m, std::vector<RekStaafWerk>& werk, int g) {
  m.gevalKop = RekGevalKop{};
  m.gevalKop.geval = g + 1;
  for (RekStaafWerk& w : werk) {
    w.last.fill(0);
    w.lastBewaard.fill(0);
    w.eindKracht.fill(0);
    w.stukken.stukken.clear();
    RekResetDeflectionLoads(w);
    w.contact.clear();
    w.toegepast.clear();
    w.belast = false;
  }
  RekRestoreBarConnections(m, werk);
}

void RekAddBaseBars(const RekenModel& m, std::vector<RekStaafWerk>& werk, RekBandMatrix& band,
                    const std::vector<int>& positie) {
  for (RekStaafWerk& w : werk) {
    if (w.inactief || RekIsNietLineair(m, w)) continue;
    RekMat6 Kg;
    RekBarToGlobal(w, w.K, Kg);
    RekAddBarToBand(w, Kg, band, positie);
  }
}

namespace {

bool ZelfdeBron(const RekBasisStaven::Staaf& b, const RekStaafWerk& w) {
  // Bit for bit (memcmp): a zero of the other sign or another NaN is a change too.
  return b.geldig && b.eindZone == w.eindZone && std::memcmp(&b.K, &w.K, sizeof b.K) == 0 &&
         std::memcmp(&b.T, &w.T, sizeof b.T) == 0 && std::memcmp(&b.bx, &w.bx, sizeof b.bx) == 0 &&
         std::memcmp(&b.by, &w.by, sizeof b.by) == 0 && std::memcmp(&b.ex, &w.ex, sizeof b.ex) == 0 &&
         std::memcmp(&b.ey, &w.ey, sizeof b.ey) == 0;
}

}  // namespace

const RekMat6& RekBasisKg(const RekStaafWerk& w, std::size_t i, RekBasisStaven& bewaard) {
  if (bewaard.staven.size() <= i) bewaard.staven.resize(i + 1);
  RekBasisStaven::Staaf& b = bewaard.staven[i];
  if (ZelfdeBron(b, w)) {
    ++bewaard.hergebruikt;
  } else {
    // Kg depends on K, T and the end zone's offsets alone (RekBarToGlobal).
    RekBarToGlobal(w, w.K, b.Kg);
    b.geldig = true;
    b.K = w.K;
    b.T = w.T;
    b.eindZone = w.eindZone;
    b.bx = w.bx;
    b.by = w.by;
    b.ex = w.ex;
    b.ey = w.ey;
    ++bewaard.gemaakt;
  }
  return b.Kg;
}

void RekAddBaseBars(const RekenModel& m, std::vector<RekStaafWerk>& werk, RekBandMatrix& band,
                    const std::vector<int>& positie, RekBasisStaven& bewaard) {
  if (bewaard.staven.size() != werk.size()) bewaard.staven.assign(werk.size(), RekBasisStaven::Staaf{});
  for (std::size_t i = 0; i < werk.size(); ++i) {
    RekStaafWerk& w = werk[i];
    if (w.inactief || RekIsNietLineair(m, w)) continue;
    const RekMat6& Kg = RekBasisKg(w, i, bewaard);
    // As RekAddBarToBand: the same entries in the same order, each row's address looked up once.
    const int p = positie[w.begin], q = positie[w.eind];
    const int e[6] = {3 * p, 3 * p + 1, 3 * p + 2, 3 * q, 3 * q + 1, 3 * q + 2};
    for (int r = 0; r < 6; ++r) {
      double* rij = band.rij(e[r]);  // rij[k] = K(e[r], e[r] + k)
      for (int c = 0; c < 6; ++c)
        if (e[r] <= e[c]) rij[e[c] - e[r]] += Kg[r][c];
    }
  }
}

RekVec6 RekBarEndDisplacementsLocal(const RekStaafWerk& w, const double* verpl, const std::vector<int>& positie) {
  const RekVec6 dg = RekBarEndDisplacementsGlobal(w, verpl, positie);
  RekVec6 dl{};
  for (int e = 0; e < 2; ++e)
    for (int i = 0; i < 3; ++i) {
      double s = 0;
      for (int k = 0; k < 3; ++k) s += w.T[i][k] * dg[3 * e + k];
      dl[3 * e + i] = s;
    }
  return dl;
}

void RekCollectCaseLoads(const RekenModel& m, int k, int lg, int sit, std::vector<RekStaafLast>& staaf,
                         std::vector<RekKnoopLast>& knoop, const RekLastFactorFunctie& staafFactor,
                         const RekLastFactorFunctie& knoopFactor) {
  if (lg < 0 || lg >= m.aantalGevallen()) return;
  const RekBelastingGeval& bg = m.belastingGevallen[lg];
  double term = 1.0;
  if (k >= 0) {
    term = 0;
    if (k < m.aantalKombinaties()) {
      const RekKombinatie& c = m.kombinaties[k];
      for (int t = c.eersteTerm; t < c.eersteTerm + c.aantalTermen && t < static_cast<int>(m.termen.size()); ++t)
        if (m.termen[t].belastingGeval == lg + 1) {
          term = m.termen[t].factor;
          break;
        }
    }
    if (std::fabs(term) <= 0.001) term = 0;
  }
  for (size_t i = 0; i < bg.staafLasten.size(); ++i) {
    RekStaafLast l = bg.staafLasten[i];
    if (l.situatie != sit + 1 || l.code == 40 || l.code == 41 || l.code == 42) continue;
    double f;
    if (staafFactor) f = staafFactor(lg, sit, static_cast<int>(i));
    else if (l.factor > 0.001) f = l.factor;
    else if (k < 0 && bg.factor <= 0.001) f = 1.0;
    else f = bg.factor;
    l.eersteWoord = 1;
    l.factor = k >= 0 ? term * f : f;
    if (k >= 0 && term == 0) l.factor = 0;
    l.waarde1 *= l.factor;
    l.waarde2 *= l.factor;
    staaf.push_back(l);
  }
  for (size_t i = 0; i < bg.knoopLasten.size(); ++i) {
    RekKnoopLast l = bg.knoopLasten[i];
    if (l.situatie != sit + 1) continue;
    const double f = knoopFactor ? knoopFactor(lg, sit, static_cast<int>(i)) : 1.0;
    l.eersteWoord = 1;
    l.factor = k >= 0 ? term * f : f;
    l.waarde *= l.factor;
    knoop.push_back(l);
  }
}

}  // namespace kprek
