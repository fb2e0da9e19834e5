// The material of a section from the profile library: keep, search the model's table, or add from the library.
#include "KpDoorsnedeMateriaal.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "KpMateriaalLijst.h"
#include "KpMaterialenTabel.h"
#include "KpModelRecords.h"
#include "VrResMessage.h"
#include "kpprf.h"
#include "kpzeblib_predicaten.h"

namespace {

bool NaamGelijk(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b)
    if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}

std::string MatNaam(const Materiaal& m) {
  char n[25] = {};
  std::memcpy(n, m.Description, sizeof m.Description);
  std::string s = n;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string ProfielNaam(const DoorsnedeGeg& d) {
  char n[49] = {};
  std::memcpy(n, d.Description, 48);
  return n;
}

// Hot (1) or cold (2) formed as the library has it for a name.
int32_t StandaardProductie(const DoorsnedeGeg& d) {
  int32_t gewalst = 0, methode = 0;
  KPPRF_GetDefaultProdMethode(ProfielNaam(d).c_str(), &gewalst, &methode);
  return methode;
}

}  // namespace

int32_t Damwand_ZoekStaalsoort(int16_t type, const KpModel& m, int32_t index) {
  const char* graad = Damwand_Staalsoort(type);
  if (*graad == '\0' || m.g_pMaterialen == nullptr || index < 0 || index >= m.g_pMaterialen->count) return -1;
  return NaamGelijk(MatNaam(*KpRecord<Materiaal>(m.g_pMaterialen, index)).c_str(), graad) ? index : -1;
}

int32_t KpModelMaterialen::Aantal() const { return m_.g_pMaterialen != nullptr ? m_.g_pMaterialen->count : 0; }

int16_t KpModelMaterialen::Soort(int32_t index) const {
  return index >= 0 && index < Aantal() ? KpRecord<Materiaal>(m_.g_pMaterialen, index)->MaterialType : 0;
}

double KpModelMaterialen::EModulus(int32_t index) const {
  return index >= 0 && index < Aantal() ? KpRecord<Materiaal>(m_.g_pMaterialen, index)->EmodulusX : 0;
}

int32_t KpModelMaterialen::VoegToeUitBibliotheek(const KPPRF_MatSoortRecord* rec) {
  // The table of a new project is made with its first material.
  VrDynArray* t = KpModel_Materialen(m_);
  // A full table (or one that holds fewer than three materials at most) takes nothing: overwriting a
  // material in use would change sections that have nothing to do with this one.
  if (t == nullptr || t->count >= t->maximum || t->maximum <= 2) {
    VrResMessageBox(ouder_, KPLIB_GetTxtLib(), "PRF_MATTABEL_VOL", MB_OK | MB_ICONEXCLAMATION,
                    t != nullptr ? static_cast<int>(t->maximum) : 0);
    return -1;
  }
  Materiaal nieuw;
  Materiaal_VulUitBibliotheek(nieuw, rec, false);
  nieuw.Cement = t->count == 0 ? 2 : KpRecord<Materiaal>(t, t->count - 1)->Cement;
  const int i = KpTabelVoegToe(t, &nieuw);
  if (i < 0) {
    VrResMessageBox(ouder_, KPLIB_GetTxtLib(), "PRF_MATTABEL_VOL", MB_OK | MB_ICONEXCLAMATION,
                    static_cast<int>(t->maximum));
    return -1;
  }
  if (nieuw.MaterialType == kMatStaal) StaalGeg_ZetWaardeVoorProfielNr(i, static_cast<float>(nieuw.Quality));
  return i;
}

int32_t KpModelMaterialen::ZoekMateriaal(const DoorsnedeGeg& d, int32_t huidig) {
  const int16_t type = d.Type;
  if (huidig >= 0 && huidig < Aantal()) {
    const int16_t s = Soort(huidig);
    if (KPPRF_IsBalkProfiel(type)) {
      if (s == 2 || s == 11 || s == 3 || s == 1) return huidig;
    } else {
      int16_t gewenst = -1;
      bool zoek = false;
      if (type >= 97 && type <= 99) gewenst = 2;
      else if (type == DRS_MECHANICA_EIGEN) gewenst = 0;
      else if (KPPRF_IsDakPlaatProfiel(type)) gewenst = 6;
      else if (KPPRF_IsDamwandProfiel(type)) {
        const Materiaal& m = *KpRecord<Materiaal>(m_.g_pMaterialen, huidig);
        if (s == 5 && GetWarmOfKoudUitMateriaalNaam(MatNaam(m).c_str()) == StandaardProductie(d)) return huidig;
        zoek = true;
      } else if (KPPRF_IsStaalBetonProfiel(type) || KPPRF_IsRegulierStaalProfiel(type) ||
                 KPPRF_IsSamengesteldStaalProfiel(type) || type == DRS_STAAL_EIGEN)
        gewenst = 1;
      else if (type == DRS_HOUT_EIGEN) gewenst = 3;
      else if (type == DRS_STIJF) gewenst = 17;
      else if (type == DRS_GEEN) return huidig;
      else zoek = true;
      if (!zoek && s == gewenst) return huidig;
    }
  }
  // The series' material kind, else the kind of the type.
  int16_t soort = 0;
  ProfielRecord rec;
  ProfielRecord_Init(&rec);
  ProfielWaarden w;
  if (KPPRF_GetProfielData(ProfielNaam(d).c_str(), &rec, &w) == 0) {
    ProfielTypeData td;
    if (KPPRF_GetProfielTypeData(static_cast<int16_t>(w.type), &td) == 0) soort = td.materiaal;
  }
  if (soort == 0) soort = Prf_GetMateriaalSoortSmart(type, berekeningsType_);
  return ZoekOfMaakSoort(d, soort, false);
}

int32_t KpModelMaterialen::ZoekOfMaakSoort(const DoorsnedeGeg& d, int16_t soort) {
  return ZoekOfMaakSoort(d, soort, false);
}

int32_t KpModelMaterialen::ZoekOfMaakSoort(const DoorsnedeGeg& d, int16_t k, bool alleenZoeken) {
  if (d.Type == DRS_GEEN) return 0;
  const int16_t gezocht = k == 16 ? 1 : k;
  const int32_t n = Aantal();
  const bool balk = KPPRF_IsBalkProfiel(d.Type);
  const bool damwand = KPPRF_IsDamwandProfiel(d.Type);
  if (!alleenZoeken) {
    const int32_t huidig = d.MaterialID - 1;
    if (huidig >= 0 && huidig < n) {
      const int16_t s = Soort(huidig);
      if (s == k || (k == 2 && (s == 2 || (s >= 7 && s <= 11)))) return huidig;
    }
  }
  bool heeftBeton = false;
  for (int32_t i = 0; i < n; ++i) heeftBeton = heeftBeton || Soort(i) == 2;
  for (int32_t i = 0; i < n; ++i) {
    const Materiaal& m = *KpRecord<Materiaal>(m_.g_pMaterialen, i);
    const int16_t s = m.MaterialType;
    if (damwand) {
      if (Damwand_ZoekStaalsoort(d.Type, m_, i) >= 0) return i;
      continue;
    }
    bool past = false;
    if (s == 1 || s == 5 || s == 6)
      past = s == gezocht && GetWarmOfKoudUitMateriaalNaam(MatNaam(m).c_str()) == StandaardProductie(d);
    else if (s == 2 || s == 4) past = s == gezocht;
    else if (s == 3) past = s == gezocht && balk;
    else if (s >= 7 && s <= 10) past = s == gezocht && balk && heeftBeton;
    else past = s == gezocht;
    if (past) return i;
  }
  // The standard material of the kind (a Deltabeam always asks for S355).
  if (norm_ != 1 && IsInstellingenBestandAanwezig() && gezocht != 0) {
    std::string naam;
    if (d.Type == DRS_DELTABEAM) {
      char s[16];
      std::snprintf(s, sizeof s, "S%.0f", DeltabeamGeg{}.fyStaal);
      naam = s;
    } else {
      const std::string pn = ProfielNaam(d);
      const bool cc = KPPRF_IsStaalBetonProfiel(d.Type) || pn.find("CC-B") != std::string::npos ||
                      pn.find("CC-K") != std::string::npos;
      naam = cc ? GetStandaardMateriaal(12, gezocht) : GetStandaardMateriaal(gezocht, 0);
    }
    if (!naam.empty()) {
      for (int32_t i = 0; i < n; ++i)
        if (NaamGelijk(MatNaam(*KpRecord<Materiaal>(m_.g_pMaterialen, i)).c_str(), naam.c_str())) return i;
      const KPPRF_MatSoortRecord* rec = Profiel_ZoekInLijst(naam.c_str(), gezocht, KPPRF_ZoekFilter{-1, -1, 1});
      if (rec != nullptr) return VoegToeUitBibliotheek(rec);
    }
  }
  // The library's default material of the kind.
  const KPPRF_ZoekFilter filter{-1, -1, 1};
  MateriaalLijst_Laad(gezocht, filter);
  for (int i = 0; i < MateriaalLijst_Aantal(); ++i) {
    const KPPRF_MatSoortRecord* rec = MateriaalLijst_Record(gezocht, i, filter);
    if (rec != nullptr && rec->soort == gezocht && rec->standaard == 1) return VoegToeUitBibliotheek(rec);
  }
  // A new material of the kind; a rigid one carries the profile's name and a nominal stiffness.
  KPPRF_MatSoortRecord leeg{};
  leeg.soort = gezocht;
  if (gezocht == kMatStijf) {
    leeg.eModulus = leeg.eModulusLang = 1000;
    std::snprintf(leeg.naam, sizeof leeg.naam, "%s", ProfielNaam(d).c_str());
  }
  return VoegToeUitBibliotheek(&leeg);
}
