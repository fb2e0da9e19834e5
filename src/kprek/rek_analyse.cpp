// One load case of an analysis model from start to results: renumbering, bar work records, load vector, base
// band, solution and result tables.
#include "rek_analyse.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "rek_bedding_liftoff.h"
#include "rek_gevallen.h"
#include "rek_resultaten.h"

namespace kprek {

namespace {
int fout(RekContext& ctx, const std::string& tekst) {
  ctx.melding(0, "Rekenmodel", tekst);
  return REK_GEWEIGERD;
}
bool resultatenEindig(const RekenModel& m) {
  for (const auto* tabel : {&m.knoopResA, &m.knoopResB})
    for (const RekKnoopResultaat& r : *tabel)
      for (double v : r.v)
        if (!std::isfinite(v)) return false;
  for (const RekStaafResultaat& r : m.staafRes)
    for (double v : r.v)
      if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

int RekControleerModel(RekContext& ctx, const RekenModel& m) {
  const int nK = m.aantalKnopen(), nS = m.aantalStaven();
  const int nD = static_cast<int>(m.doorsneden.size()), nM = static_cast<int>(m.materialen.size());
  const int nDelen = static_cast<int>(m.staafDelen.size());
  auto staafTekst = [](int b) { return "Staaf " + std::to_string(b + 1) + ": "; };
  auto eindig = [](std::initializer_list<double> v) {
    for (double x : v)
      if (!std::isfinite(x)) return false;
    return true;
  };
  for (int k = 0; k < nK; ++k) {
    const RekKnoop& kn = m.knopen[k];
    if (!eindig({kn.x, kn.y, kn.z}))
      return fout(ctx, "Knoop " + std::to_string(k + 1) + ": coördinaat is geen eindig getal.");
  }
  // Sections and materials are checked where a segment uses them: an unused row may stay empty.
  std::vector<char> doorsnedeGoed(nD, 0), materiaalGoed(nM, 0);
  for (int b = 0; b < nS; ++b) {
    const RekStaaf& s = m.staven[b];
    if (s.beginKnoop < 1 || s.beginKnoop > nK || s.eindKnoop < 1 || s.eindKnoop > nK)
      return fout(ctx, staafTekst(b) + "onbekende knoop.");
    if (s.beginKnoop == s.eindKnoop) return fout(ctx, staafTekst(b) + "begin- en eindknoop zijn gelijk.");
    if (!std::isfinite(s.lengte)) return fout(ctx, staafTekst(b) + "lengte is geen eindig getal.");
    if (!(s.lengte > 0)) return fout(ctx, staafTekst(b) + "lengte is niet groter dan 0.");
    for (const auto* a : {&s.beginAansluiting, &s.eindAansluiting})
      for (double c : *a)
        if (!std::isfinite(c) || c < 0)
          return fout(ctx, staafTekst(b) + "aansluitingsstijfheid is geen eindig getal van 0 of meer.");
    const int delen = std::max<int32_t>(1, s.aantalDelen);
    for (int j = 0; j < delen; ++j) {
      const int r = m.deelRij(b, j);
      if (r < 0 || r >= nDelen) return fout(ctx, staafTekst(b) + "staafdeel ontbreekt.");
      const RekStaafDeel& d = m.staafDelen[r];
      if (d.doorsnede < 1 || d.doorsnede > nD) return fout(ctx, staafTekst(b) + "onbekende doorsnede.");
      if (d.materiaal < 1 || d.materiaal > nM) return fout(ctx, staafTekst(b) + "onbekend materiaal.");
      const RekMateriaal& mt = m.materialen[d.materiaal - 1];
      const RekDoorsnede& ds = m.doorsneden[d.doorsnede - 1];
      const std::string mtTekst = "Materiaal " + std::to_string(d.materiaal) + " (staaf " + std::to_string(b + 1) + "): ";
      const std::string dsTekst = "Doorsnede " + std::to_string(d.doorsnede) + " (staaf " + std::to_string(b + 1) + "): ";
      if (!materiaalGoed[d.materiaal - 1]) {
        if (!std::isfinite(mt.E)) return fout(ctx, mtTekst + "elasticiteitsmodulus is geen eindig getal.");
        if (!(mt.E > 0)) return fout(ctx, staafTekst(b) + "elasticiteitsmodulus is 0.");
        if (!std::isfinite(mt.nu) || !(mt.nu > -1.0))
          return fout(ctx, mtTekst + "dwarscontractiecoëfficiënt is geen eindig getal groter dan -1.");
        if (!eindig({mt.E2, mt.alpha, mt.dichtheid, mt.percentage}))
          return fout(ctx, mtTekst + "een materiaalwaarde is geen eindig getal.");
        materiaalGoed[d.materiaal - 1] = 1;
      }
      if (!doorsnedeGoed[d.doorsnede - 1]) {
        if (!eindig({ds.A, ds.I, ds.It, ds.kappa, ds.h, ds.s1, ds.s2, ds.buigStijfheid, ds.tweedeStijfheid,
                     ds.initieleBuigStijfheid}))
          return fout(ctx, dsTekst + "een doorsnedewaarde is geen eindig getal.");
        if (!(ds.A > 0)) return fout(ctx, dsTekst + "oppervlakte A is niet groter dan 0.");
        if (!(ds.I > 0)) return fout(ctx, dsTekst + "traagheidsmoment I is niet groter dan 0.");
        if (ds.It < 0) return fout(ctx, dsTekst + "torsieconstante It is negatief.");
        if (ds.kappa < 0) return fout(ctx, dsTekst + "afschuiffactor is negatief.");
        if (ds.buigStijfheid < 0) return fout(ctx, dsTekst + "buigstijfheid EI is negatief.");
        doorsnedeGoed[d.doorsnede - 1] = 1;
      }
      if (!std::isfinite(mt.E * RekTraagheid(ds, mt)) || !(mt.E * RekTraagheid(ds, mt) > 0) ||
          !std::isfinite(mt.E * ds.A))
        return fout(ctx, staafTekst(b) + "buigstijfheid EI of rekstijfheid EA is geen eindig getal groter dan 0.");
      if (!std::isfinite(d.lengte)) return fout(ctx, staafTekst(b) + "lengte van een staafdeel is geen eindig getal.");
      if (delen > 1 && !(d.lengte > 0)) return fout(ctx, staafTekst(b) + "staafdeel zonder lengte.");
      if (!std::isfinite(d.bedding) || d.bedding < 0)
        return fout(ctx, staafTekst(b) + "bedding is geen eindig getal van 0 of meer.");
      if (d.bedding >= 0.01) {
        // lambda = (k / 4EI)^(1/4): the bedded pieces (lambda x <= 2 each) must stay countable.
        const double lambda = std::pow(d.bedding / (4.0 * mt.E * RekTraagheid(ds, mt)), 0.25);
        const double lengte = delen > 1 ? d.lengte : s.lengte;
        if (!std::isfinite(lambda) || !(lambda * lengte / 2.0 <= REK_MAX_BEDDINGSTUKKEN))
          return fout(ctx, staafTekst(b) + "bedding is te stijf voor de buigstijfheid (lambda L te groot).");
      }
    }
  }
  const int nKurven = static_cast<int>(m.veerKurve.size()) / 4;
  for (size_t i = 0; i < m.veerKurve.size(); ++i)
    if (!eindig({m.veerKurve[i].u, m.veerKurve[i].f}))
      return fout(ctx, "Veerkurve " + std::to_string(m.veerKurve[i].kurve + 1) + ": punt is geen eindig getal.");
  for (size_t i = 0; i < m.steunRichtingen.size(); ++i)
    if (!eindig({m.steunRichtingen[i].hoek, m.steunRichtingen[i].tweede}))
      return fout(ctx, "Steunrichting " + std::to_string(i + 1) + ": hoek is geen eindig getal.");
  for (size_t i = 0; i < m.steunpunten.size(); ++i) {
    const RekSteunpunt& r = m.steunpunten[i];
    const std::string t = "Steunpunt " + std::to_string(i + 1) + " (knoop " + std::to_string(r.knoop) + "): ";
    if (r.knoop < 1 || r.knoop > nK) return fout(ctx, t + "onbekende knoop.");
    if (r.soort < STEUN_VAST || r.soort > STEUN_VEERKURVE) return fout(ctx, t + "onbekende soort.");
    if (r.soort == STEUN_VEERKURVE && (r.kurve < 0 || r.kurve >= nKurven)) return fout(ctx, t + "onbekende veerkurve.");
    if (r.richtingRij < 0 || r.richtingRij > static_cast<int>(m.steunRichtingen.size()))
      return fout(ctx, t + "onbekende richting.");
    if (!std::isfinite(r.waarde))
      return fout(ctx, t + (r.soort == STEUN_VOORGESCHREVEN ? "voorgeschreven waarde" : "veerwaarde") +
                           " is geen eindig getal.");
    if (r.soort == STEUN_VEER && r.waarde < 0) return fout(ctx, t + "veerwaarde is negatief.");
  }
  for (const RekEindZone& z : m.eindZones) {
    if (z.staaf < 1 || z.staaf > nS) return fout(ctx, "Eindzone van een onbekende staaf.");
    if (!eindig({z.bx, z.by, z.bz, z.ex, z.ey, z.ez}))
      return fout(ctx, staafTekst(z.staaf - 1) + "eindzone is geen eindig getal.");
  }
  for (size_t g = 0; g < m.belastingGevallen.size(); ++g) {
    const RekBelastingGeval& bg = m.belastingGevallen[g];
    const std::string t = "Belastinggeval " + std::to_string(g + 1) + ": ";
    if (!eindig({bg.factor, bg.eigenGewichtX, bg.eigenGewichtZ}))
      return fout(ctx, t + "factor of eigen gewicht is geen eindig getal.");
    for (const RekKnoopLast& l : bg.knoopLasten) {
      if (l.knoop < 1 || l.knoop > nK) return fout(ctx, t + "knooplast op een onbekende knoop.");
      if (!eindig({l.waarde, l.factor}))
        return fout(ctx, t + "knooplast op knoop " + std::to_string(l.knoop) + " is geen eindig getal.");
    }
    for (const RekStaafLast& l : bg.staafLasten) {
      if (l.staaf < 1 || l.staaf > nS) return fout(ctx, t + "staaflast op een onbekende staaf.");
      if (!eindig({l.waarde1, l.waarde2, l.a, l.b, l.factor}))
        return fout(ctx, t + "staaflast op staaf " + std::to_string(l.staaf) + " is geen eindig getal.");
    }
    for (const RekTemperatuurLast& l : bg.temperatuurLasten) {
      if (l.staaf < 1 || l.staaf > nS) return fout(ctx, t + "temperatuurlast op een onbekende staaf.");
      if (!eindig({l.T1, l.T2, l.e}))
        return fout(ctx, t + "temperatuurlast op staaf " + std::to_string(l.staaf) + " is geen eindig getal.");
    }
  }
  for (size_t k = 0; k < m.kombinaties.size(); ++k) {
    const RekKombinatie& c = m.kombinaties[k];
    if (c.eersteTerm < 0 || c.aantalTermen < 0 ||
        static_cast<int64_t>(c.eersteTerm) + c.aantalTermen > static_cast<int64_t>(m.termen.size()))
      return fout(ctx, "Combinatie " + std::to_string(k + 1) + ": termen ontbreken.");
  }
  for (size_t t = 0; t < m.termen.size(); ++t)
    if (!std::isfinite(m.termen[t].factor))
      return fout(ctx, "Combinatieterm " + std::to_string(t + 1) + ": factor is geen eindig getal.");
  return REK_OK;
}

int RekAnalyse::analyseer() {
  RekVulEersteDelen(m_);
  if (const int rc = RekControleerModel(ctx_, m_); rc != REK_OK) return rc;
  std::vector<double> xy;
  xy.reserve(2 * m_.knopen.size());
  for (const RekKnoop& k : m_.knopen) {
    xy.push_back(k.x);
    xy.push_back(k.y);
  }
  std::vector<std::pair<int, int>> paren;
  for (const RekStaaf& s : m_.staven) paren.emplace_back(s.beginKnoop - 1, s.eindKnoop - 1);
  const int rc = oplosser_.analyseer(ctx_, m_.aantalKnopen(), xy, paren);
  if (rc != REK_OK) return rc;
  werk_ = RekMaakStaafWerk(m_);
  return REK_OK;
}

int RekAnalyse::berekenGeval(int g) {
  const std::size_t meldingenVoor = ctx_.meldingen.size();
  const int rc = berekenGevalKern(g);
  if (rc != REK_OK && ctx_.meldingen.size() == meldingenVoor) {
    // A step below refused without saying why (e.g. a bedded piece whose stiffness cannot be inverted).
    const std::string geval = g >= 0 && g < m_.aantalGevallen() + m_.aantalKombinaties()
                                  ? RekCaseLabel(m_, g) : "Geval " + std::to_string(g + 1);
    if (rc == REK_INSTABIEL)
      ctx_.melding(0, "Constructie instabiel",
                   geval + ": constructie instabiel (een staafdeel is te kort of te slap om mee te rekenen).");
    else
      ctx_.melding(0, "Rekenmodel", geval + ": niet berekend (code " + std::to_string(rc) + ").");
  }
  return rc;
}

int RekAnalyse::berekenGevalKern(int g) {
  mislukteKnoop_ = mislukteSlot_ = -1;
  iteraties_ = 0;
  if (werk_.size() != m_.staven.size() || oplosser_.N() != 3 * m_.aantalKnopen()) {
    const int rc = analyseer();
    if (rc != REK_OK) return rc;
  }
  if (g < 0 || g >= m_.aantalGevallen() + m_.aantalKombinaties()) {
    ctx_.melding(0, "Rekenmodel", "Geval " + std::to_string(g + 1) + " bestaat niet.");
    return REK_GEWEIGERD;
  }
  RekStartCase(m_, werk_, g);
  RekOplosToestand tst;
  std::vector<double> rhs;
  int rc = RekBuildLoadVector(ctx_, m_, werk_, modus, g, factoren, rhs, oplosser_.positie(), inactief);
  if (rc != REK_OK) return rc;

  RekBandMatrix& basis = basis_;
  RekOplosInvoer in;
  // The base bars go straight into the sparse factorisation's order; the base band only where that cannot be.
  const bool bewaarStaven = werk_.size() <= bewaarStavenGrens;
  if (!bewaarStaven) std::vector<RekBasisStaven::Staaf>().swap(basisStaven_.staven);
  if (RekWerkSpaars(banden_, oplosser_) &&
      RekAddBaseBarsSpaars(m_, werk_, banden_, oplosser_.positie(), basisWaarden_,
                           bewaarStaven ? &basisStaven_ : nullptr)) {
    RekBandFree(basis);
    in.basisWaarden = &basisWaarden_;
  } else {
    // The base band takes only the bars' entries, so the band of the same pattern needs only those zeroed.
    if (RekBandPast(basis, oplosser_.N(), oplosser_.W())) {
      if (basisGeneratie_ == oplosser_.generatie()) RekBandNulPatroon(basis, oplosser_.posParen());
      else RekBandZero(basis);
    } else if (oplosser_.maakBand(basis) != REK_OK) {
      return REK_GEHEUGEN;
    }
    basisGeneratie_ = oplosser_.generatie();
    RekAddBaseBars(m_, werk_, basis, oplosser_.positie(), basisStaven_);
  }
  in.gevalIndex = g;
  in.tolerantie = tolerantie;
  in.relaxatie = relaxatie;
  in.werkBanden = &banden_;
  banden_.rechtstreeks = rechtstreeks;
  in.gelijkeStapOverslaan = gelijkeStapOverslaan;
  in.voortgangFormaat = voortgangFormaat;
  if (g >= m_.aantalGevallen() && g - m_.aantalGevallen() < m_.aantalKombinaties()) {
    in.kombinatieType = m_.kombinaties[g - m_.aantalGevallen()].type;
    in.brand = in.kombinatieType == 6;
  }
  int fout = 0;
  rc = RekSolveCase(ctx_, m_, oplosser_, basis, rhs, in, inactief, werk_, tst, iteraties_, fout);
  if (rc == REK_INSTABIEL && fout > 0) {
    mislukteKnoop_ = oplosser_.knoopOpPositie((fout - 1) / 3);
    mislukteSlot_ = (fout - 1) % 3;
  }
  if (rc == REK_OK && ctx_.afgebroken()) rc = REK_AFGEBROKEN;
  if (rc != REK_OK) {
    // A case that did not solve leaves no numbers behind.
    m_.knoopResA.clear();
    m_.knoopResB.clear();
    m_.staafRes.clear();
    verpl_.clear();
    return rc;
  }
  verpl_ = rhs;
  if (modus == -30) return REK_OK;  // the caller takes the end forces (rek_modus30.h)
  rc = RekAfterCase(ctx_, m_, werk_, g, verpl_, oplosser_.positie(), inactief, controles);
  if (rc == REK_OK && !resultatenEindig(m_)) {
    ctx_.melding(0, "Rekenmodel", RekCaseLabel(m_, g) + ": de resultaten bevatten een getal dat niet eindig is.");
    rc = REK_NIET_EINDIG;
  }
  if (rc == REK_NIET_EINDIG) {
    m_.knoopResA.clear();
    m_.knoopResB.clear();
    m_.staafRes.clear();
    verpl_.clear();
  }
  return rc;
}

}  // namespace kprek
