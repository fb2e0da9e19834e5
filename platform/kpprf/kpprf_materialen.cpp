// The material library: tables of the standards' grades and classes, the quality list, names and the timber calls.
#include "kpprf_materialen.h"

#include <cctype>
#include <cstring>
#include <string_view>

namespace {

struct StaalSoort {
  const char* naam;
  float fy, fu;  // t <= 40 mm   [N/mm2]
  int detail;    // 0 main grade, 1 product-standard designation
};

// EN 1993-1-1 Table 3.1 (t <= 40 mm); the bare grades first, then the designations of EN 10025-2 to -6.
constexpr StaalSoort kStaal[] = {
    {"S235", 235, 360, 0},    {"S275", 275, 430, 0},    {"S355", 355, 510, 0},    {"S420", 420, 520, 0},
    {"S450", 440, 550, 0},    {"S460", 460, 540, 0},
    // EN 10025-2
    {"S235JR", 235, 360, 1},  {"S235J0", 235, 360, 1},  {"S235J2", 235, 360, 1},  {"S275JR", 275, 430, 1},
    {"S275J0", 275, 430, 1},  {"S275J2", 275, 430, 1},  {"S355JR", 355, 510, 1},  {"S355J0", 355, 510, 1},
    {"S355J2", 355, 510, 1},  {"S355K2", 355, 510, 1},  {"S450J0", 440, 550, 1},
    // EN 10025-3
    {"S275N", 275, 390, 1},   {"S275NL", 275, 390, 1},  {"S355N", 355, 490, 1},   {"S355NL", 355, 490, 1},
    {"S420N", 420, 520, 1},   {"S420NL", 420, 520, 1},  {"S460N", 460, 540, 1},   {"S460NL", 460, 540, 1},
    // EN 10025-4
    {"S275M", 275, 370, 1},   {"S275ML", 275, 370, 1},  {"S355M", 355, 470, 1},   {"S355ML", 355, 470, 1},
    {"S420M", 420, 520, 1},   {"S420ML", 420, 520, 1},  {"S460M", 460, 540, 1},   {"S460ML", 460, 540, 1},
    // EN 10025-5
    {"S235J0W", 235, 360, 1}, {"S235J2W", 235, 360, 1}, {"S355J0W", 355, 510, 1}, {"S355J2W", 355, 510, 1},
    {"S355K2W", 355, 510, 1},
    // EN 10025-6
    {"S460Q", 460, 570, 1},   {"S460QL", 460, 570, 1},  {"S460QL1", 460, 570, 1},
};
constexpr float kStaalE = 210000.0f;      // EN 1993-1-1 3.2.6
constexpr float kStaalPoisson = 0.3f;     // EN 1993-1-1 3.2.6
constexpr float kStaalAlpha = 12e-6f;     // EN 1993-1-1 3.2.6
constexpr float kStaalGewicht = 78.5f;    // EN 1991-1-1 Table A.4

struct BetonKlasse {
  const char* naam;
  float fck, fcm, Ecm;  // [N/mm2]
};
// EN 1992-1-1 Table 3.1.
constexpr BetonKlasse kBeton[] = {
    {"C12/15", 12, 20, 27000}, {"C16/20", 16, 24, 29000}, {"C20/25", 20, 28, 30000}, {"C25/30", 25, 33, 31000},
    {"C30/37", 30, 38, 33000}, {"C35/45", 35, 43, 34000}, {"C40/50", 40, 48, 35000}, {"C45/55", 45, 53, 36000},
    {"C50/60", 50, 58, 37000}, {"C55/67", 55, 63, 38000}, {"C60/75", 60, 68, 39000}, {"C70/85", 70, 78, 41000},
    {"C80/95", 80, 88, 42000}, {"C90/105", 90, 98, 44000},
};
constexpr int kBetonStandaard = 2;        // C20/25
constexpr float kBetonPoisson = 0.2f;     // EN 1992-1-1 3.1.3(4), uncracked
constexpr float kBetonAlpha = 10e-6f;     // EN 1992-1-1 3.1.3(5)
constexpr float kBetonGewicht = 25.0f;    // EN 1991-1-1 Table A.1, reinforced normal-weight concrete
constexpr float kBetonKruip = 2.0f;       // our default creep factor

struct HoutKlasse {
  const char* naam;
  float fmk, E0mean, rhok, rhomean;  // [N/mm2], [kg/m3]
  int fabricage;                     // 0 solid, 1 glued laminated
};
// EN 338:2016 Tables 1 and 3, EN 14080:2013 Tables 4 and 5.
constexpr HoutKlasse kHout[] = {
    {"C14", 14, 7000, 290, 350, 0},    {"C16", 16, 8000, 310, 370, 0},    {"C18", 18, 9000, 320, 380, 0},
    {"C20", 20, 9500, 330, 400, 0},    {"C22", 22, 10000, 340, 410, 0},   {"C24", 24, 11000, 350, 420, 0},
    {"C27", 27, 11500, 360, 430, 0},   {"C30", 30, 12000, 380, 460, 0},   {"C35", 35, 13000, 390, 470, 0},
    {"C40", 40, 14000, 400, 480, 0},   {"C45", 45, 15000, 410, 490, 0},   {"C50", 50, 16000, 430, 520, 0},
    {"D18", 18, 9500, 475, 570, 0},    {"D24", 24, 10000, 485, 580, 0},   {"D27", 27, 10500, 510, 610, 0},
    {"D30", 30, 11000, 530, 640, 0},   {"D35", 35, 12000, 540, 650, 0},   {"D40", 40, 13000, 550, 660, 0},
    {"D45", 45, 13500, 580, 700, 0},   {"D50", 50, 14000, 620, 740, 0},   {"D55", 55, 15500, 660, 790, 0},
    {"D60", 60, 17000, 700, 840, 0},   {"D65", 65, 18500, 750, 900, 0},   {"D70", 70, 20000, 800, 960, 0},
    {"D75", 75, 22000, 850, 1020, 0},  {"D80", 80, 24000, 900, 1080, 0},
    {"GL20h", 20, 8400, 340, 370, 1},  {"GL22h", 22, 10500, 370, 410, 1}, {"GL24h", 24, 11500, 385, 420, 1},
    {"GL26h", 26, 12100, 405, 445, 1}, {"GL28h", 28, 12600, 425, 460, 1}, {"GL30h", 30, 13600, 430, 480, 1},
    {"GL32h", 32, 14200, 440, 490, 1},
    {"GL20c", 20, 10400, 355, 390, 1}, {"GL22c", 22, 10400, 355, 390, 1}, {"GL24c", 24, 11000, 365, 400, 1},
    {"GL26c", 26, 12000, 385, 420, 1}, {"GL28c", 28, 12500, 390, 420, 1}, {"GL30c", 30, 13000, 390, 430, 1},
    {"GL32c", 32, 13500, 400, 440, 1},
};
constexpr int kHoutAantal = static_cast<int>(sizeof kHout / sizeof kHout[0]);
constexpr int kHoutStandaard = 5;         // C24
constexpr float kHoutKdef = 0.6f;         // EN 1995-1-1 Table 3.2, service class 1
constexpr float kHoutAlpha = 5e-6f;       // along the grain
constexpr float kHoutPoisson = 0.3f;      // place holder (see the header)

constexpr const char* kNormNaamEN = "Eurocode EN";

std::string_view Trim(const char* s) {
  if (s == nullptr) return {};
  std::string_view v(s);
  while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
  while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
  return v;
}

bool Gelijk(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

void ZetNaam(char* doel, std::size_t dim, const char* bron) {
  std::memset(doel, 0, dim);
  std::strncpy(doel, bron, dim - 1);
}

KPPRF_MatSoortRecord StaalRecord(int i) {
  KPPRF_MatSoortRecord r;
  r.soort = KPPRF_MAT_STAAL;
  r.standaard = i == 0 ? 1 : 0;
  ZetNaam(r.naam, sizeof r.naam, kStaal[i].naam);
  r.kwaliteit = kStaal[i].fy;
  r.eModulus = r.eModulusLang = kStaalE;
  r.soortelijkGewicht = r.gemSoortelijkGewicht = kStaalGewicht;
  r.poisson = kStaalPoisson;
  r.uitzetting = kStaalAlpha;
  r.treksterkte = kStaal[i].fu;
  return r;
}

KPPRF_MatSoortRecord BetonRecord(int i) {
  KPPRF_MatSoortRecord r;
  r.soort = KPPRF_MAT_BETON;
  r.standaard = i == kBetonStandaard ? 1 : 0;
  ZetNaam(r.naam, sizeof r.naam, kBeton[i].naam);
  r.kwaliteit = kBeton[i].fck;
  r.eModulus = kBeton[i].Ecm;
  r.kruip = kBetonKruip;
  // E_c,eff = E_cm / (1 + phi)   EN 1992-1-1 (7.20)
  r.eModulusLang = kBeton[i].Ecm / (1.0f + kBetonKruip);
  r.soortelijkGewicht = r.gemSoortelijkGewicht = kBetonGewicht;
  r.poisson = kBetonPoisson;
  r.uitzetting = kBetonAlpha;
  r.treksterkte = kBeton[i].fcm;
  return r;
}

KPPRF_MatSoortRecord HoutRecord(int i) {
  KPPRF_MatSoortRecord r;
  r.soort = KPPRF_MAT_HOUT;
  r.standaard = i == kHoutStandaard ? 1 : 0;
  ZetNaam(r.naam, sizeof r.naam, kHout[i].naam);
  r.kwaliteit = kHout[i].fmk;
  r.eModulus = kHout[i].E0mean;
  // E_fin = E_0,mean / (1 + k_def)   EN 1995-1-1 (2.7)
  r.eModulusLang = kHout[i].E0mean / (1.0f + kHoutKdef);
  r.soortelijkGewicht = r.gemSoortelijkGewicht = kHout[i].rhomean / 100.0f;
  r.poisson = kHoutPoisson;
  r.uitzetting = kHoutAlpha;
  r.treksterkte = kHout[i].rhok;
  r.fabricage = kHout[i].fabricage;
  r.klimaatklasse = 0;
  return r;
}

bool Past(const KPPRF_ZoekFilter* f, int16_t soort, int detail) {
  if (f == nullptr) return true;
  if (f->vanSoort >= 0 && soort < f->vanSoort) return false;
  if (f->totSoort >= 0 && soort > f->totSoort) return false;
  return detail == 0 || f->volledig != 0;
}

// All library records in library order with their detail flags.
template <class F> void VoorAlle(F&& f) {
  int i = 0;
  for (const StaalSoort& s : kStaal) f(StaalRecord(i++), s.detail);
  for (int k = 0; k < static_cast<int>(sizeof kBeton / sizeof kBeton[0]); ++k) f(BetonRecord(k), 0);
  for (int k = 0; k < kHoutAantal; ++k) f(HoutRecord(k), 0);
}

int HoutIndex(std::string_view naam) {
  for (int i = 0; i < kHoutAantal; ++i)
    if (Gelijk(naam, kHout[i].naam)) return i;
  return -1;
}

// Reads 1 to 4 digits at p; 0 when there are none or more (the value above 0).
int LeesGetal(std::string_view s, std::size_t& p) {
  std::size_t n = 0;
  int v = 0;
  while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) {
    if (++n > 4) return 0;
    v = v * 10 + (s[p] - '0');
    ++p;
  }
  return v;
}

}  // namespace

void KPPRF_InitZoekFilter(KPPRF_ZoekFilter* f, int32_t vanSoort, int32_t totSoort, int32_t volledig) {
  if (f == nullptr) return;
  f->vanSoort = vanSoort;
  f->totSoort = totSoort;
  f->volledig = volledig;
}

void KPPRF_CopyZoekFilter(KPPRF_ZoekFilter* doel, const KPPRF_ZoekFilter* bron) {
  if (doel != nullptr && bron != nullptr) *doel = *bron;
}

bool KPPRF_IsIdenticalFilter(const KPPRF_ZoekFilter* a, const KPPRF_ZoekFilter* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return a->vanSoort == b->vanSoort && a->totSoort == b->totSoort && a->volledig == b->volledig;
}

std::vector<KPPRF_KwaliteitRecord> KPPRF_GetMaterialenKwaliteitLijst(const char* /*normNaam*/,
                                                                     const KPPRF_ZoekFilter* f) {
  std::vector<KPPRF_KwaliteitRecord> lijst;
  VoorAlle([&](const KPPRF_MatSoortRecord& r, int detail) {
    if (!Past(f, r.soort, detail)) return;
    KPPRF_KwaliteitRecord k;
    ZetNaam(k.naam, sizeof k.naam, r.naam);
    ZetNaam(k.normNaam, sizeof k.normNaam, kNormNaamEN);
    lijst.push_back(k);
  });
  return lijst;
}

int32_t KPPRF_ReadMatSoort(int16_t soort, const KPPRF_ZoekFilter* f, const char* naam, const void* /*eigenschappen*/,
                           KPPRF_MatSoortRecord* rec) {
  if (rec != nullptr) *rec = KPPRF_MatSoortRecord{};
  const std::string_view n = Trim(naam);
  if (n.empty()) return 600;
  bool gevonden = false;
  VoorAlle([&](const KPPRF_MatSoortRecord& r, int detail) {
    if (gevonden || (soort > 0 && r.soort != soort) || !Past(f, r.soort, detail) || !Gelijk(n, r.naam)) return;
    gevonden = true;
    if (rec != nullptr) *rec = r;
  });
  return gevonden ? 0 : 600;
}

std::string KPPRF_TotaleMateriaalNaam(int16_t soort, int32_t graad) {
  switch (soort) {
    case 0: return {};
    case KPPRF_MAT_STAAL: return graad == 0 ? "Staal" : "Staal-" + std::to_string(graad);
    case KPPRF_MAT_BETON: return graad == 0 ? "Beton" : "Beton-" + std::to_string(graad);
    case KPPRF_MAT_HOUT: return graad == 0 ? "Hout" : "Hout-" + std::to_string(graad);
    case KPPRF_MAT_GEINTEGREERD: return graad == 0 ? "Geintegreerd" : "Geintegreerd-" + std::to_string(graad);
    case KPPRF_MAT_STAALBETON:
      if (graad == 1) return "Staalbeton-Staal";
      if (graad == 2) return "Staalbeton-Beton";
      break;
    default: break;
  }
  return "Materiaal" + std::to_string(soort) + "-" + std::to_string(graad);
}

bool KPPRF_LeesMateriaalNaam(const char* naam, KPPRF_MateriaalNaamDelen* delen) {
  KPPRF_MateriaalNaamDelen d;
  if (delen != nullptr) *delen = d;
  const std::string_view ruw = Trim(naam);
  if (ruw.empty() || ruw.size() > 23) return false;
  std::string s(ruw);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::size_t p = 0;
  auto klaar = [&](int16_t soort, int waarde, int kubus, std::string_view rest) {
    if (waarde <= 0 || rest.size() >= sizeof d.achtervoegsel) return false;
    d.soort = soort;
    d.waarde = waarde;
    d.kubus = kubus;
    if (!rest.empty()) std::memcpy(d.achtervoegsel, rest.data(), rest.size());
    if (delen != nullptr) *delen = d;
    return true;
  };
  // Concrete "C fck / fck,cube" or lightweight "LC fck / fck,cube".
  auto beton = [&](int16_t soort) {
    const int fck = LeesGetal(s, p);
    if (fck <= 0 || p >= s.size() || s[p] != '/') return false;
    ++p;
    const int kubus = LeesGetal(s, p);
    if (kubus <= 0 || p != s.size()) return false;
    return klaar(soort, fck, kubus, {});
  };
  if (s.compare(0, 2, "LC") == 0) {
    p = 2;
    return beton(KPPRF_MAT_LICHTBETON);
  }
  if (s.compare(0, 2, "GL") == 0) {
    p = 2;
    const int v = LeesGetal(s, p);
    if (p + 1 != s.size() || (s[p] != 'H' && s[p] != 'C')) return false;
    return klaar(KPPRF_MAT_HOUT, v, 0, std::string_view(s).substr(p));
  }
  const char eerste = s[0];
  p = 1;
  if (eerste == 'C') {
    const int v = LeesGetal(s, p);
    if (p == s.size()) return klaar(KPPRF_MAT_HOUT, v, 0, {});
    p = 1;
    return beton(KPPRF_MAT_BETON);
  }
  if (eerste == 'D') {
    const int v = LeesGetal(s, p);
    return p == s.size() && klaar(KPPRF_MAT_HOUT, v, 0, {});
  }
  if (eerste == 'S') {
    const int v = LeesGetal(s, p);
    if (v <= 0) return false;
    for (std::size_t i = p; i < s.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(s[i]);
      if (!std::isalnum(c) && c != '+') return false;
    }
    return klaar(KPPRF_MAT_STAAL, v, 0, std::string_view(s).substr(p));
  }
  return false;
}

int32_t KPHOUT_GetMatSoortGeg_DataIntern(int32_t /*norm*/, const char* naam, int32_t* fabricage,
                                         int32_t* sterkteKlasse, KPPRF_MatSoortRecord* rec) {
  if (rec != nullptr) *rec = KPPRF_MatSoortRecord{};
  const int i = HoutIndex(Trim(naam));
  if (fabricage != nullptr) *fabricage = i < 0 ? -1 : kHout[i].fabricage;
  if (sterkteKlasse != nullptr) *sterkteKlasse = i;
  if (i < 0) return 600;
  if (rec != nullptr) *rec = HoutRecord(i);
  return 0;
}

int32_t KPHOUT_Bepaal_SoortelijkGewicht_uit_Sterkteklasse(int32_t /*fabricage*/, int32_t sterkteKlasse,
                                                        int32_t /*klimaatklasse*/) {
  if (sterkteKlasse < 0 || sterkteKlasse >= kHoutAantal) return 0;
  return static_cast<int32_t>(kHout[sterkteKlasse].rhomean);
}

int32_t KPHOUT_GetMatSoortNamen(int32_t /*norm*/, int32_t fabricage, int32_t beperkt, char (*namen)[16], int32_t* ids,
                                int32_t max) {
  int32_t n = 0;
  for (int i = 0; i < kHoutAantal && n < max; ++i) {
    const HoutKlasse& h = kHout[i];
    if (h.fabricage != fabricage) continue;
    if (beperkt != 0 && ((h.naam[0] == 'D' && h.fmk > 40) || h.naam[std::strlen(h.naam) - 1] == 'c')) continue;
    if (namen != nullptr) ZetNaam(namen[n], 16, h.naam);
    if (ids != nullptr) ids[n] = i;
    ++n;
  }
  return n;
}

bool KPHOUT_GetMatSoortVanId(int32_t id, std::string* naam, int32_t* fabricage) {
  if (id < 0 || id >= kHoutAantal) return false;
  if (naam != nullptr) *naam = kHout[id].naam;
  if (fabricage != nullptr) *fabricage = kHout[id].fabricage;
  return true;
}

int32_t ZUVAZ_BepaalSterkteKlasseUitNaam(const char* naam, int32_t /*sorteerSoort*/) {
  const int i = HoutIndex(Trim(naam));
  if (i >= 0) return static_cast<int32_t>(kHout[i].fmk);
  KPPRF_MateriaalNaamDelen d;
  if (KPPRF_LeesMateriaalNaam(naam, &d) && d.soort == KPPRF_MAT_HOUT) return d.waarde;
  return 0;
}
