// The analysis model of the kernel: counts, typed element tables, loads and the result tables of one case.
#include "rek_model.h"

#include <algorithm>

namespace kprek {

// G = E / (2 (1 + nu))   [kN/m2]
double RekGlijdingsModulus(double E, double nu) { return E / (2.0 * (1.0 + nu)); }
double RekGlijdingsModulus(const RekMateriaal& m) {
  return m.gereduceerdeG ? m.E * 0.0625 : RekGlijdingsModulus(m.E, m.nu);
}

void RekAddSupportRow(RekSteunpunt& rij, int knoop, int soort, int vgIndex, double waarde, int richtingRij,
                      int kurve, int belastingGeval, int uitgesloten) {
  rij.knoop = knoop;
  rij.soort = soort;
  rij.vrijheidsgraad = vgIndex + 1;
  rij.waarde = waarde;
  rij.richtingRij = richtingRij;
  rij.kurve = kurve;
  rij.belastingGeval = belastingGeval;
  rij.brandUitgesloten = uitgesloten;
}

void RekModel_ResetStatus(RekenModel& m) {
  for (RekenModel* p = &m; p; p = p->volgende.get()) {
    p->status = 0;
    p->tussenResultaatSoort = -1;
  }
}

namespace {
void clearCaseResults(RekenModel& m) {
  m.gevalKop = RekGevalKop{};
  m.knoopResA.clear();
  m.knoopResB.clear();
  m.staafRes.clear();
  m.tabellenNietActueel = 0;  // no case held
}
}  // namespace

int RekResetModel(RekenModel* m, int niveau) {
  if (!m) return 1;
  if (niveau == 0) {
    if (m->volgende) RekResetModel(m->volgende.get(), 0);
    *m = RekenModel{};
    return 1;
  }
  if (niveau == 1 || niveau == 2 || (niveau >= -99 && niveau <= -50)) {
    clearCaseResults(*m);
    if (niveau != 2) {
      m->knoopResBPerGeval.clear();
      m->vervallenStaven.clear();
    }
  }
  RekResetResultLists(m->lijsten, niveau);
  int r = 1;
  if (m->volgende) r = RekResetModel(m->volgende.get(), niveau);
  if (niveau == 1) RekModel_ResetStatus(*m);
  return r;
}

int RekFreeModel(std::unique_ptr<RekenModel>& slot) {
  int r = 1;
  if (slot) r = RekResetModel(slot.get(), 0);
  slot.reset();
  return r;
}

void RekHerstelBuigStijfheid(RekenModel& m) {
  if (!m.gebruikAlternatieveStijfheid) return;
  for (RekDoorsnede& d : m.doorsneden) d.buigStijfheid = d.initieleBuigStijfheid;
}

RekKnoopStaven RekBuildNodeBars(const RekenModel& m) {
  RekKnoopStaven idx;
  idx.staven.resize(m.knopen.size());
  for (int b = 0; b < m.aantalStaven(); ++b) {
    const RekStaaf& s = m.staven[b];
    if (s.beginKnoop >= 1 && s.beginKnoop <= m.aantalKnopen()) idx.staven[s.beginKnoop - 1].push_back(b);
    if (s.eindKnoop >= 1 && s.eindKnoop <= m.aantalKnopen()) idx.staven[s.eindKnoop - 1].push_back(b);
  }
  return idx;
}

void RekVulEersteDelen(RekenModel& m) {
  if (m.eersteDeel.size() == m.staven.size()) return;
  m.eersteDeel.assign(m.staven.size(), 0);
  int rij = 0;
  for (int b = 0; b < m.aantalStaven(); ++b) {
    m.eersteDeel[b] = rij;
    rij += std::max<int32_t>(1, m.staven[b].aantalDelen);
  }
}

}  // namespace kprek
