// Messages of the concrete library.
#include "kpbet_melding.h"

#include <algorithm>

#include "kpbet_buiging.h"

using namespace kpbet;

int KPBET_AddMelding(KpbetMeldingLijst* lijst, const KpbetMelding* m) {
  if (lijst == nullptr || m == nullptr) return 0;
  lijst->push_back(*m);
  return 1;
}

int KPBET_AddMeldingA(KpbetMeldingLijst* lijst, const KpbetMeldingTekst& t, int prioriteit, int sleutel,
                      const double* waarden, int soort, double positie, const char* arg) {
  if (lijst == nullptr) return 0;
  KpbetMelding m;
  m.tabel = t.tabel ? t.tabel : "";
  m.nummer = t.nummer;
  m.tekst = t.tekst ? t.tekst : "";
  const size_t p = m.tekst.find("%s");
  if (p != std::string::npos) m.tekst.replace(p, 2, arg ? arg : "");
  m.prioriteit = prioriteit;
  m.sleutel = sleutel;
  if (waarden != nullptr) std::copy(waarden, waarden + 4, m.waarden);
  m.soort = soort;
  m.positie = positie;
  lijst->push_back(std::move(m));
  return 1;
}

void KPBET_SorteerMeldingen(KpbetMeldingLijst* lijst) {
  if (lijst == nullptr) return;
  std::stable_sort(lijst->begin(), lijst->end(), [](const KpbetMelding& a, const KpbetMelding& b) {
    if (a.soort != b.soort) return a.soort > b.soort;
    if (a.prioriteit != b.prioriteit) return a.prioriteit > b.prioriteit;
    if (a.sleutel != b.sleutel) return a.sleutel < b.sleutel;
    return a.positie < b.positie;
  });
}

int KPBET_FindMelding(const KpbetMeldingLijst* lijst, const char* tabel, int nummer, int sleutel) {
  if (lijst == nullptr) return -1;
  for (size_t i = 0; i < lijst->size(); ++i) {
    const KpbetMelding& m = (*lijst)[i];
    if (m.nummer == nummer && m.tabel == (tabel ? tabel : "") && (sleutel < 0 || m.sleutel == sleutel))
      return static_cast<int>(i);
  }
  return -1;
}

int KPBET_MaxPrioriteit(const KpbetMeldingLijst* lijst) {
  int p = 0;
  if (lijst != nullptr)
    for (const KpbetMelding& m : *lijst) p = std::max(p, m.prioriteit);
  return p;
}

int KPBET_ConvertBuigError2BetonMelding(int status) {
  switch (status) {
    case WAPRES_DRUKWAPENING_NODIG: return KPBETMLD_BUIG_DRUKWAP;
    case WAPRES_ONMOGELIJK:
    case WAPRES_OVERSCHREDEN: return KPBETMLD_BUIG_ONMOGELIJK;
    case WAPRES_MINIMUM_NIET: case WAPRES_MINIMUM_NIET_DRUK: return KPBETMLD_BUIG_MINIMUM;
    case WAPRES_DRUKZONE_TE_GROOT: return KPBETMLD_BUIG_DRUKZONE;
    default: return KPBETMLD_GEEN;
  }
}

int KPBET_ZoekMelding(const KpbetMeldingLijst* lijst, const char* tabel, int nummer, int sleutel) {
  return KPBET_FindMelding(lijst, tabel, nummer, sleutel);
}

int KPBET_IsMeldingen(const KpbetMeldingLijst* lijst) { return lijst != nullptr && !lijst->empty() ? 1 : 0; }

int KPBET_GetMeldingPrio(const char* /*tabel*/, int nummer) {
  switch (nummer) {
    case KPBETMLD_DWK_VRDMAX: case KPBETMLD_DWK_OPGEBOGEN: case KPBETMLD_BUIG_ONMOGELIJK: case KPBETMLD_HEFBOOMARM:
    case KPBETMLD_DWK_ONBEKEND:
      return 3;
    case KPBETMLD_DWK_GEEN_BEUGELS: case KPBETMLD_DWK_HOH_TE_KLEIN: case KPBETMLD_BUIG_DRUKWAP:
    case KPBETMLD_BUIG_MINIMUM: case KPBETMLD_BUIG_DRUKZONE:
      return 2;
    default: return 1;
  }
}

int KPBET_GetMaxErnstSterkte(const KpbetMeldingLijst* lijst) {
  int s = -1;
  if (lijst != nullptr)
    for (const KpbetMelding& m : *lijst) s = std::max(s, m.soort);
  return s;
}

int KPBET_ConvertWapError2BetonMelding(int status) { return KPBET_ConvertBuigError2BetonMelding(status); }

int KPBET_ConvertHefboomArmError2BetonMelding(int status) { return status != 0 ? KPBETMLD_HEFBOOMARM : KPBETMLD_GEEN; }

void KPBET_DebugPrintMeldingen(const KpbetMeldingLijst* lijst, std::FILE* uit) {
  if (lijst == nullptr || uit == nullptr) return;
  for (const KpbetMelding& m : *lijst)
    std::fprintf(uit, "%s %d %d %d %d %.1f %s\n", m.tabel.c_str(), m.nummer, m.soort, m.prioriteit, m.sleutel,
                 m.positie, m.tekst.c_str());
}
