// The profile store: opening the SQLite file, looking up profiles and filling their values.
#include "kpprf.h"
#include "kpprf_intern.h"
#include "kplib_folders.h"
#include "kputl_torsie.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace kpprf {
extern int32_t gFamilie;
}

namespace {

using namespace kpprf;

struct Rij {
  KPPRF_TYPE type = 0;
  ProfielWaarden w;
};

struct Store {
  bool open = false;
  std::string map;  // profile library folder
  std::unordered_map<std::string, Rij> rijen;
  int32_t versieStandaard = 0;
  int32_t versieGebruiker = 2;
  bool sigmabeam = false, deltabeam = false;
  bool rapporteer = false;
  std::string fout;
  // Own profiles with an outline (from the user store): the outline parts by key.
  std::unordered_map<std::string, std::vector<Omtrek>> eigenOmtrekken;
  std::string gebruikerMap;  // folder of the user store; empty when none was given
  // Values of names that carry their dimensions, computed once per name.
  std::unordered_map<std::string, Rij> berekend;
  std::mutex berekendSlot;
};

Store& S() {
  static Store s;
  return s;
}

#define KPPRF_KOLOMMEN(X) KPPRF_KOLOMMEN_TOOL(X)

// Folder names may start with the symbolic folders "%APPDATA%\\" and
// "%PROGRAMFILES%\\" (and other %NAME% folders of the common library).
std::string VervangSymbolischeMap(const std::string& map) {
  std::string uit = VR_ExpandPathString(map);
  std::replace(uit.begin(), uit.end(), '\\', '/');
  for (std::size_t p = uit.find("//", 1); p != std::string::npos; p = uit.find("//", p)) uit.erase(p, 1);
  return uit;
}

bool Laad(const std::string& pad, std::unordered_map<std::string, Rij>* rijen, int32_t* versie, std::string* fout) {
  sqlite3* db = nullptr;
  if (!std::filesystem::is_regular_file(pad)) {
    *fout = "The profile library \"" + pad + "\" does not exist.";
    return false;
  }
  if (sqlite3_open_v2(pad.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    *fout = "The profile library \"" + pad + "\" cannot be opened: " + sqlite3_errmsg(db);
    sqlite3_close(db);
    return false;
  }
  bool ok = true;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT waarde FROM meta WHERE sleutel='versie'", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW) {
    *versie = sqlite3_column_int(st, 0);
  } else {
    ok = false;
  }
  sqlite3_finalize(st);
  st = nullptr;
#define KPPRF_SEL(n) ", " #n
  const std::string sql = std::string("SELECT naam, type" KPPRF_KOLOMMEN(KPPRF_SEL) " FROM profiel");
#undef KPPRF_SEL
  if (ok && sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
    int rc = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      Rij rij;
      const auto* naam = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      if (naam == nullptr) continue;
      rij.type = static_cast<KPPRF_TYPE>(sqlite3_column_int(st, 1));
      int k = 2;
#define KPPRF_LEES(n) rij.w.n = static_cast<float>(sqlite3_column_double(st, k++));
      KPPRF_KOLOMMEN(KPPRF_LEES)
#undef KPPRF_LEES
      rij.w.type = rij.type;
      KopieerNaar(rij.w.naam, sizeof rij.w.naam, naam);
      KopieerNaar(rij.w.eenheid, sizeof rij.w.eenheid, "[mm]");
      (*rijen)[SleutelVanNaam(naam)] = rij;
    }
    ok = rc == SQLITE_DONE;
  } else {
    ok = false;
  }
  sqlite3_finalize(st);
  if (!ok) *fout = "The profile library \"" + pad + "\" is damaged: " + sqlite3_errmsg(db);
  sqlite3_close(db);
  if (ok && rijen->empty()) {
    *fout = "The profile library \"" + pad + "\" holds no profiles.";
    ok = false;
  }
  return ok;
}

// The outlines of own profiles in a user store (table "omtrek": name, part, hole flag, point, x, y in mm);
// a store without the table has none.
void LaadOmtrekken(const std::string& pad, std::unordered_map<std::string, std::vector<Omtrek>>* uit) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(pad.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT naam, deel, gat, x, y FROM omtrek ORDER BY naam, deel, punt", -1, &st,
                         nullptr) == SQLITE_OK) {
    std::string vorige;
    int vorigDeel = -1;
    while (sqlite3_step(st) == SQLITE_ROW) {
      const auto* naam = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      const double x = sqlite3_column_double(st, 3), y = sqlite3_column_double(st, 4);
      if (naam == nullptr || !std::isfinite(x) || !std::isfinite(y)) continue;
      const std::string sleutel = SleutelVanNaam(naam);
      const int deel = sqlite3_column_int(st, 1);
      std::vector<Omtrek>& delen = (*uit)[sleutel];
      if (sleutel != vorige || deel != vorigDeel || delen.empty()) {
        delen.emplace_back();
        delen.back().gat = sqlite3_column_int(st, 2) != 0;
      }
      if (delen.back().p.size() < 32000) delen.back().p.emplace_back(x, y);
      vorige = sleutel;
      vorigDeel = deel;
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string UpperTrimZ(const char* naam, ROTATIE_AS* rich) {
  *rich = KPPRF_BepaalProfielRichtingUitProfielnaam(naam);
  std::string s = naam;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  if (*rich == ROTATIE_Z) s.pop_back();
  return s;
}

// Numbers of a name below 5 are metres (".3*.4"): millimetres from here on.
std::vector<double> Maten(const std::string& s) {
  std::vector<double> g = Getallen(s);
  if (!g.empty() && std::all_of(g.begin(), g.end(), [](double v) { return v < 5; }))
    for (double& v : g) v *= 1000;
  return g;
}

// Root radius of a rolled angle after EN 10056-1: equal legs by the leg,
// unequal legs by the pair of legs (else by the shorter leg)   [mm]
double HoekStraal(double h, double b) {
  static const std::pair<double, double> gelijk[] = {{20, 3.5}, {30, 5},   {40, 6},   {45, 7},   {50, 7},   {60, 8},
                                                     {65, 9},   {70, 9},   {80, 10},  {90, 11},  {100, 12}, {120, 13},
                                                     {150, 16}, {160, 17}, {180, 18}, {200, 18}, {250, 18}};
  struct Ongelijk {
    double lang, kort, r;
  };
  static const Ongelijk ongelijk[] = {{100, 50, 8},   {100, 65, 10},  {100, 75, 10}, {120, 80, 11},
                                      {150, 90, 12},  {150, 100, 12}, {200, 100, 15}};
  const double lang = std::max(h, b), kort = std::min(h, b);
  if (lang != kort)
    for (const Ongelijk& o : ongelijk)
      if (o.lang == lang && o.kort == kort) return o.r;
  double r = 3.5;
  for (const auto& [been, rr] : gelijk)
    if (kort >= been) r = rr;
  return r;
}

}  // namespace

namespace kpprf {
bool ParametrischeAfmetingen(KPPRF_TYPE t, const std::string& sleutel, Afmetingen* uit) {
  Afmetingen a;
  std::string rest = sleutel;
  if (t == 12 || t == 40 || t == 11 || t == 41) {
    const auto p = rest.find_first_of("0123456789.");
    rest = p == std::string::npos ? "" : rest.substr(p);
  }
  const std::vector<double> g = Maten(rest);
  auto nodig = [&](std::size_t n) {
    if (g.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
      if (!(g[i] > 0)) return false;
    return true;
  };
  switch (t) {
    case 4:  // I=h/b/tw/tf/r
      if (sleutel.compare(0, 2, "I=") != 0 || !nodig(4)) return false;
      a = {Vorm::I, g[0], g[1], g[2], g[3], g.size() > 4 ? g[4] : 0};
      if (2 * a.tf >= a.h || a.tw >= a.b) return false;
      break;
    case 12:
    case 40: {
      if (!nodig(3)) return false;
      a.vorm = Vorm::Koker;
      a.h = g[0];
      a.b = g[1];
      a.tw = a.tf = g[2];
      float ri = 0, ro = 0;
      if (sleutel.find("CF") != std::string::npos) KPPRF_EN_10219_2_A2_KokerStralenKoud(static_cast<float>(a.tw), &ri, &ro);
      else KPPRF_EN_10210_2_A2_KokerStralenWarm(static_cast<float>(a.tw), &ri, &ro);
      a.r1 = g.size() >= 5 ? g[3] : ri;
      a.r2 = g.size() >= 5 ? g[4] : ro;
      if (2 * a.tw >= std::min(a.h, a.b) || a.r2 > std::min(a.h, a.b) / 2) return false;
      break;
    }
    case 11:
    case 41:
      if (!nodig(2) || g[1] > g[0] / 2) return false;
      a = {Vorm::Buis, g[0], g[0], g[1], g[1]};
      break;
    case 10:  // H h/b/t (EN 10056-1: toe radius half the root radius)
      if (!nodig(3) || g[2] >= std::min(g[0], g[1])) return false;
      a = {Vorm::L, g[0], g[1], g[2], g[2], HoekStraal(g[0], g[1])};
      a.r2 = a.r / 2;
      break;
    case 9:  // T h/b/t (EN 10055: root radius t, flange toes t/2, web tip t/4; flange and web faces sloped 2 %)
      if (!nodig(3) || g[2] >= std::min(g[0], g[1])) return false;
      a = {Vorm::T, g[0], g[1], g[2], g[2], g[2], g[2] / 4, g[2] / 2, 0.02};
      break;
    case 14:
      if (!nodig(1)) return false;
      a = {Vorm::Rond, g[0], g[0]};
      break;
    case 15:  // STRIP height*thickness
    case 13:  // H*B h*b
      if (!nodig(2)) return false;
      a = {Vorm::Rechthoek, g[0], g[1]};
      break;
    case 1:   // BALK b*h
    case 2:   // B*H b*h
      if (!nodig(2)) return false;
      a = {Vorm::Rechthoek, g[1], g[0]};
      break;
    default:
      return false;
  }
  *uit = a;
  return true;
}
}  // namespace kpprf

namespace {
bool Parametrisch(KPPRF_TYPE t, const std::string& sleutel, ProfielWaarden* w) {
  Afmetingen a;
  if (!ParametrischeAfmetingen(t, sleutel, &a)) return false;
  BerekenWaarden(a, w);
  return true;
}

// Castellated beams: the section at the middle of a hole (two tees of the
// parent, height h + a + hs); the area for the weight is the parent's plus the
// infill plate over its share of the pitch: A_gem = A + hs tw s_n / (2 (a + s_n))   [mm2]
bool Raat(const std::string& sleutel, ProfielWaarden* w) {
  double a = 0, hs = 0, sn = 0, h = 0;
  char ouder[KPPRF_MAX_PROFLEN] = {};
  KPPRF_raat_afm(sleutel.c_str(), &a, &hs, &sn, ouder, sizeof ouder, &h);
  ProfielWaarden o;
  KPPRF_TYPE ot = 0;
  if (*ouder == '\0' || !ZoekInStore(ouder, &o, &ot) || !KPPRF_IsRegulierIvormigProfiel(ot)) return false;
  if (a < 0 || hs < 0 || a >= o.h - 2 * (o.tf + o.r)) return false;  // the cut must stay in the web
  BerekenRaat({Vorm::I, o.h, o.b, o.tw, o.tf, o.r, 0, o.r2, o.helling}, a, hs, w);
  w->agem = o.a;
  if (hs > 0 && a + sn > 0) w->agem = static_cast<float>(o.a + hs * o.tw * sn / (2 * (a + sn)));
  return true;
}

// The bottom plate "w*t" (split evenly about the web) or "w1/w2*t" (left and right of the web).
bool Onderplaat(const std::string& plaat, double* bu1, double* bu2, double* tu) {
  const auto g = Getallen(plaat);
  if (plaat.find('/') != std::string::npos && g.size() >= 3) {
    *bu1 = g[0];
    *bu2 = g[1];
  } else if (g.size() >= 2) {
    *bu1 = *bu2 = g[0] / 2;
  } else {
    return false;
  }
  *tu = g.back();
  return *bu1 > 0 && *bu2 > 0 && *tu > 0;
}

// Slim-floor beams from their parts: a tee cut from a rolled section (IFB) or
// a whole rolled section (SFB) on a bottom plate, or a box of two webs, a top
// plate between them and a bottom plate (THQ).
bool Geintegreerd(KPPRF_TYPE t, const std::string& u, ProfielWaarden* w) {
  std::vector<Omtrek> delen;
  double bu1 = 0, bu2 = 0, tu = 0, it = 0;
  if (t == 20) {  // THQ hw*tw-bo*to-plate
    const auto g = Getallen(u.substr(0, u.rfind('-')));
    if (g.size() < 4 || !Onderplaat(u.substr(u.rfind('-') + 1), &bu1, &bu2, &tu)) return false;
    const double hw = g[0], tw = g[1], bo = g[2], to = g[3];
    if (!(hw > to && tw > 0 && bo > 0 && to > 0)) return false;
    delen = {Rechthoek(-bu1, 0, bu2, tu), Rechthoek(-bo / 2 - tw, tu, -bo / 2, tu + hw),
             Rechthoek(bo / 2, tu, bo / 2 + tw, tu + hw), Rechthoek(-bo / 2, tu + hw - to, bo / 2, tu + hw)};
    // Bredt over the cell of the wall centre lines: I_t = 4 A_m^2 / sum(s/t)   [mm4]
    const double bm = bo + tw, hm = hw - to / 2 + tu / 2;
    it = 4 * (bm * hm) * (bm * hm) / (bm / to + bm / tu + 2 * hm / tw);
    BerekenUitOmtrekken(delen, w);
    w->tw = static_cast<float>(tw);
    w->tf = static_cast<float>(to);
    w->It = static_cast<float>(it);
    return true;
  }
  const auto p = u.find('+'), m = u.find('-');
  if (p == std::string::npos || m == std::string::npos || p < m) return false;
  const std::string ouder = t == 18 ? u.substr(p + 1) : u.substr(m + 1, p - m - 1);
  const std::string plaat = t == 18 ? u.substr(m + 1, p - m - 1) : u.substr(p + 1);
  ProfielWaarden o;
  KPPRF_TYPE ot = 0;
  if (!ZoekInStore(ouder, &o, &ot) || !KPPRF_IsRegulierIvormigProfiel(ot) || !Onderplaat(plaat, &bu1, &bu2, &tu))
    return false;
  double hDeel = o.h;
  if (t == 18) {  // the tee cut from the rolled section at the height in the name
    const auto gn = Getallen(u.substr(0, m));
    if (gn.empty() || gn[0] <= o.tf + o.r || gn[0] > o.h) return false;
    hDeel = gn[0];
    delen = Omtrekken({Vorm::T, hDeel, o.b, o.tw, o.tf, o.r});
    it = KPPRF_IFB_It(hDeel + tu, o.b, o.tf, o.tw, o.r, bu1 + bu2, tu);
  } else {
    delen = Omtrekken({Vorm::I, o.h, o.b, o.tw, o.tf, o.r});
    it = KPPRF_SFB_It(o.h, o.b, o.tf, o.tw, o.r, bu1 + bu2, tu);
  }
  Verschuif(&delen, 0, tu);
  delen.push_back(Rechthoek(-bu1, 0, bu2, tu));
  BerekenUitOmtrekken(delen, w);
  w->tw = o.tw;
  w->tf = o.tf;
  w->r = o.r;
  w->It = static_cast<float>(it);
  return true;
}

void Draai(ProfielWaarden* w) {
  std::swap(w->Iy, w->Iz);
  std::swap(w->Wely, w->Welz);
  std::swap(w->Wply, w->Wplz);
  std::swap(w->ry, w->rz);
}

}  // namespace

namespace kpprf {
bool ZoekEigenOmtrek(const std::string& sleutel, std::vector<Omtrek>* delen) {
  const Store& s = S();
  if (!s.open) return false;
  const auto it = s.eigenOmtrekken.find(sleutel);
  if (it == s.eigenOmtrekken.end()) return false;
  *delen = it->second;
  return true;
}

bool ZoekInStore(const std::string& sleutel, ProfielWaarden* w, KPPRF_TYPE* type) {
  const Store& s = S();
  if (!s.open) return false;
  const auto it = s.rijen.find(SleutelVanNaam(sleutel));
  if (it == s.rijen.end()) return false;
  *w = it->second.w;
  *type = it->second.type;
  return true;
}
}  // namespace kpprf

float Rel_Info_KPPRF() { return 6.8002f; }
int32_t KPPRF_MSVS_CheckVersie() { return 17; }
void Init_of_Exit_KPPRF(const char* /*applicatie*/, bool init) {
  if (!init) KPPRF_Closedb();
}

bool KPPRF_ControleerDatabase(const std::string& pad, std::string* reden) {
  std::unordered_map<std::string, Rij> rijen;
  int32_t versie = 0;
  std::string fout;
  const bool ok = Laad(pad, &rijen, &versie, &fout);
  if (reden != nullptr) *reden = fout;
  return ok;
}

KPPRF_STATUS KPPRF_Opendb(const char* bibdir, const char* bibdirUser, int32_t vrfFamilie) {
  Store& s = S();
  KPPRF_Closedb();
  s.fout.clear();
  s.versieStandaard = 0;
  s.versieGebruiker = 2;
  s.map.clear();
  if (bibdir == nullptr || *bibdir == '\0') {
    s.fout = "No profile library folder was given.";
    return KPPRF_FOUT;
  }
  const std::string map = VervangSymbolischeMap(bibdir);
  if (!Laad(map + "/" + KPPRF_DatabaseBestand, &s.rijen, &s.versieStandaard, &s.fout)) {
    s.rijen.clear();
    return KPPRF_FOUT;
  }
  if (bibdirUser != nullptr && *bibdirUser != '\0') {  // own profiles add to (and override) the standard ones
    const std::string gebruiker = VervangSymbolischeMap(bibdirUser) + "/" + KPPRF_DatabaseBestand;
    std::unordered_map<std::string, Rij> eigen;
    int32_t v = 0;
    std::string f;
    s.gebruikerMap = VervangSymbolischeMap(bibdirUser);
    if (std::filesystem::is_regular_file(gebruiker)) {
      if (Laad(gebruiker, &eigen, &v, &f)) {
        for (auto& [k, r] : eigen) s.rijen[k] = r;
        s.versieGebruiker = v;
        LaadOmtrekken(gebruiker, &s.eigenOmtrekken);
      } else {
        s.fout = f;  // the standard store stays usable; the caller may show why the own profiles are missing
      }
    }
  }
  s.map = map;
  s.open = true;
  kpprf::gFamilie = vrfFamilie;
  return KPPRF_OK;
}

KPPRF_STATUS KPPRF_Closedb() {
  Store& s = S();
  s.open = false;
  s.rijen.clear();
  s.eigenOmtrekken.clear();
  s.gebruikerMap.clear();
  std::lock_guard<std::mutex> slot(s.berekendSlot);
  s.berekend.clear();  // castellated and slim-floor values depend on the store
  return KPPRF_OK;
}

bool KPPRF_IsOpendb() { return S().open; }
std::string KPPRF_LaatsteFout() { return S().fout; }
NEE_JA KPPRF_IsMDBmetSigmabeam() { return S().open && S().sigmabeam ? JA : NEE; }
NEE_JA KPPRF_IsMDBmetDeltaBeam() { return S().open && S().deltabeam ? JA : NEE; }
int32_t KPPRF_AantalProfielen() { return static_cast<int32_t>(S().rijen.size()); }

KPPRF_STATUS KPPRF_GetAlgemeen(int32_t dbs, int32_t* versie) {
  if (versie == nullptr) return KPPRF_FOUT;
  if (dbs == KPPRF_DBS_STANDAARD) *versie = S().versieStandaard;
  else if (dbs == KPPRF_DBS_GEBRUIKER) *versie = S().versieGebruiker;
  else return KPPRF_FOUT;
  return KPPRF_OK;
}

KPPRF_STATUS KPPRF_SetAlgemeen(int32_t dbs, int32_t versie) {
  if (dbs != KPPRF_DBS_GEBRUIKER) return KPPRF_FOUT;  // the standard store is read-only
  S().versieGebruiker = versie;
  return KPPRF_OK;
}

void KPPRF_SetReportStatus(bool toonFouten) { S().rapporteer = toonFouten; }
bool KPPRF_GetReportStatus() { return S().rapporteer; }
void KPPRF_KillProfielDataBuffer() {}

KPPRF_TYPE KPPRF_GetType(const char* naam, ProfielRecord* /*rec*/) {
  if (naam == nullptr) return 0;
  ProfielWaarden w;
  return KPPRF_GetProfWaarden(naam, &w, nullptr, 1, 0, 1) == 0 ? static_cast<KPPRF_TYPE>(w.type)
         : [&]() -> KPPRF_TYPE {
             // Names the grammar knows whose values the library does not compute.
             ROTATIE_AS r;
             const KPPRF_TYPE t = TypeUitNaam(UpperTrimZ(naam, &r), 'N');
             return (t == 50 || t == 52 || (t >= 46 && t <= 49)) ? t : 0;
           }();
}

int32_t KPPRF_GetProfWaarden(const char* naam, ProfielWaarden* w, ProfielRecord* /*rec*/, int32_t /*selector*/,
                             int32_t /*a5*/, int32_t /*a6*/) {
  if (w == nullptr) return KPPRF_NIET_GEVONDEN;
  ProfielWaarden_Init(w);
  if (naam == nullptr || *naam == '\0') return KPPRF_NIET_GEVONDEN;
  ROTATIE_AS rich = ROTATIE_Y;
  const std::string kaal = UpperTrimZ(naam, &rich);
  const std::string sleutel = SleutelVanNaam(kaal);
  ProfielWaarden v;
  KPPRF_TYPE t = 0;
  bool ok = false;
  if (ZoekInStore(sleutel, &v, &t)) {  // the store first: own profiles may have any name
    ok = true;
  } else {
    t = TypeUitNaam(sleutel, 'N');
    if (t == 0) return KPPRF_NIET_GEVONDEN;
    Store& s = S();
    {
      std::lock_guard<std::mutex> slot(s.berekendSlot);
      const auto it = s.berekend.find(sleutel);
      if (it != s.berekend.end()) {
        v = it->second.w;
        ok = true;
      }
    }
    if (!ok) {
      if (KPPRF_IsRaatProfiel(t)) ok = Raat(sleutel, &v);
      else if (t == 18 || t == 19 || t == 20) ok = Geintegreerd(t, sleutel, &v);
      else ok = Parametrisch(t, sleutel, &v);
      if (ok) {
        std::lock_guard<std::mutex> slot(s.berekendSlot);
        if (s.berekend.size() > 10000) s.berekend.clear();
        s.berekend[sleutel] = Rij{t, v};
      }
    }
  }
  if (!ok) return KPPRF_NIET_GEVONDEN;
  *w = v;
  w->type = t;
  if (rich == ROTATIE_Z) Draai(w);
  if (w->gewicht == 0) w->gewicht = static_cast<float>(w->agem * 7850e-6);
  KopieerNaar(w->naam, sizeof w->naam, naam);
  KopieerNaar(w->eenheid, sizeof w->eenheid, "[mm]");
  return KPPRF_OK;
}

void KPPRF_ProfDim(ProfielWaarden* w, int32_t code) {
  if (w == nullptr) return;
  const bool inM = std::strcmp(w->eenheid, "[m]") == 0;
  double f = 0;
  if (code == 3 && !inM) f = 1e-3;
  else if (code == 1 && inM) f = 1e3;
  else return;
  for (float* p : {&w->h, &w->b, &w->tw, &w->tf, &w->r, &w->r1, &w->r2, &w->z, &w->y, &w->ry, &w->rz, &w->averf})
    *p = static_cast<float>(*p * f);
  for (float* p : {&w->a, &w->agem}) *p = static_cast<float>(*p * f * f);
  for (float* p : {&w->Wely, &w->Welz, &w->Wply, &w->Wplz}) *p = static_cast<float>(*p * f * f * f);
  for (float* p : {&w->Iy, &w->Iz, &w->It}) *p = static_cast<float>(*p * f * f * f * f);
  w->Iw = static_cast<float>(w->Iw * std::pow(f, 6));
  KopieerNaar(w->eenheid, sizeof w->eenheid, code == 3 ? "[m]" : "[mm]");
}

void KPPRF_ProfDim_Extra2m(ProfielRecord* rec) {
  if (rec == nullptr || rec->extraInMm == 0) return;
  SigmabeamGeg& s = rec->sigmabeam;
  for (double* p : {&s.heightFloor, &s.thicknessWeb, &s.widthBottomFlange, &s.thicknessBottomFlange,
                    &s.widthTopFlange, &s.thicknessTopFlange, &s.distanceSheetPile, &s.widthSheetPile,
                    &s.widthSlottedHoleFlange, &s.lengthSlottedHoleFlange, &s.spaceSlottedHoleFlange,
                    &s.widthSlottedHoleWeb, &s.lengthSlottedHoleWeb, &s.spaceSlottedHoleWeb,
                    &s.verticalPositionSlottedHoleWeb, &s.heightSidePlate, &s.sidePlateHeight, &s.sidePlateThickness})
    *p /= 1000;
  DeltabeamGeg& d = rec->deltabeam;
  for (double* p : {&d.width, &d.b1, &d.b2, &d.h, &d.tb, &d.tw, &d.tt}) *p /= 1000;
  rec->extraInMm = 0;
}

namespace {
double Factor(const std::string& e, bool* ok) {
  static const std::pair<const char*, double> tab[] = {
      {"[mm2]", 1e-6}, {"[cm2]", 1e-4}, {"[m2]", 1.0}, {"[kN/m3]", 1.0}, {"[N/mm3]", 1e6},
      {"[kN/m]", 1.0}, {"[kN/mm]", 1e3}, {"[N/mm]", 1.0}, {"[N/m]", 1e-3}, {"[kg/m]", 1e-2}};
  for (const auto& [n, f] : tab)
    if (e == n) return f;
  *ok = false;
  return 0;
}
}  // namespace

// G = A rho in the wanted unit; 1 kN/m counts as 100 kg/m   [kN/m, kN/mm, kg/m]
double KPPRF_BepaalProfielGewicht(double area, double soortelijkGewicht, const char* eenheidA,
                                  const char* eenheidSG, const char* eenheidG) {
  bool ok = true;
  const double fa = Factor(eenheidA ? eenheidA : "", &ok), fs = Factor(eenheidSG ? eenheidSG : "", &ok);
  const double fg = Factor(eenheidG ? eenheidG : "", &ok);
  if (!ok || fg == 0) return 0;
  return area * fa * soortelijkGewicht * fs / fg;
}

bool KPPRF_GetBitmapFileName(const void* /*vexoPars*/, const char* naam, KPPRF_TYPE type, char* bestand,
                             int32_t dim) {
  KopieerNaar(bestand, dim, "");
  if (naam == nullptr || !KPPRF_IsDamwandProfiel(type) || !S().open) return false;
  std::string n;
  for (char c : std::string(naam))
    if (c != ' ') n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string pad = S().map + "/BMP/" + n + ".bmp";
  if (static_cast<int32_t>(pad.size()) >= dim) return false;
  KopieerNaar(bestand, dim, pad);
  return true;
}

std::vector<ProfielLijstRecord> KPPRF_GetProfielenLijst(KPPRF_TYPE type) {
  std::vector<std::pair<float, ProfielLijstRecord>> rijen;
  for (const auto& [sleutel, rij] : S().rijen) {
    if (type != 0 && rij.type != type) continue;
    ProfielLijstRecord r;
    KopieerNaar(r.naam, sizeof r.naam, rij.w.naam);
    KopieerNaar(r.serie, sizeof r.serie, KPPRF_GetProfielTypeRecNaam(rij.type));
    r.type = rij.type;
    r.materiaal = KPPRF_GetMatFromPrfType(rij.type);
    rijen.emplace_back(rij.w.h, r);
  }
  std::sort(rijen.begin(), rijen.end(), [](const auto& a, const auto& b) {
    if (a.second.type != b.second.type) return a.second.type < b.second.type;
    if (a.first != b.first) return a.first < b.first;
    return std::strcmp(a.second.naam, b.second.naam) < 0;
  });
  std::vector<ProfielLijstRecord> uit;
  for (auto& r : rijen) uit.push_back(r.second);
  return uit;
}

int32_t KPPRF_GetProfielData(const char* naam, ProfielRecord* rec, ProfielWaarden* data) {
  return KPPRF_GetProfWaarden(naam, data, rec, 1, 0, 1);
}

int32_t KPPRF_GetProfielTypeData(KPPRF_TYPE type, ProfielTypeData* data) {
  if (data == nullptr) return KPPRF_NIET_GEVONDEN;
  *data = ProfielTypeData{};
  const std::string naam = KPPRF_GetProfielTypeRecNaam(type);
  if (naam == "?") return KPPRF_NIET_GEVONDEN;
  KopieerNaar(data->naam, sizeof data->naam, naam);
  data->materiaal = KPPRF_GetMatFromPrfType(type);
  return KPPRF_OK;
}

std::string KPPRF_GetProfielTypeRecNaam(KPPRF_TYPE type) {
  // The series of own profiles (no name of their own in front of dimensions).
  switch (type) {
    case 90: return "Eigen staal";
    case 97: return "Breedplaat";
    case 98: return "Kanaalplaat";
    case 99: return "Eigen beton";
    default: break;
  }
  const std::string naam = KPPRF_BepaalProfielNaamUitType(type);
  return naam.empty() ? "?" : naam;
}

bool KPPRF_HeeftEigenOmtrek(const char* naam) {
  std::string kaal = naam != nullptr ? std::string(naam, strnlen(naam, 48)) : "";
  while (!kaal.empty() && kaal.back() == ' ') kaal.pop_back();
  std::vector<Omtrek> delen;
  return !kaal.empty() && kpprf::ZoekEigenOmtrek(SleutelVanNaam(kaal), &delen);
}

int32_t KPPRF_BewaarEigenProfiel(const char* naam, KPPRF_TYPE type, const VProfielVorm* vorm, std::string* fout) {
  std::string reden;
  auto weiger = [&](const std::string& r) {
    if (fout != nullptr) *fout = r;
    return int32_t{1};
  };
  Store& s = S();
  if (!s.open || s.gebruikerMap.empty()) return weiger("No folder for own profiles.");
  std::string kaal = naam != nullptr ? naam : "";
  while (!kaal.empty() && kaal.back() == ' ') kaal.pop_back();
  while (!kaal.empty() && kaal.front() == ' ') kaal.erase(kaal.begin());
  if (kaal.empty() || kaal.size() > 24 ||
      std::any_of(kaal.begin(), kaal.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
    return weiger("The name is empty, longer than 24 characters or holds control characters.");
  if (!(type == 90 || (type >= 97 && type <= 99))) return weiger("Own profiles are of type 90 or 97 to 99.");
  const std::string sleutel = SleutelVanNaam(kaal);
  ROTATIE_AS rich = ROTATIE_Y;
  const std::string zonderZ = UpperTrimZ(kaal.c_str(), &rich);
  if (rich == ROTATIE_Z || SleutelVanNaam(zonderZ) != sleutel)
    return weiger("The name ends in the direction letter of a turned profile.");
  if (s.eigenOmtrekken.count(sleutel) == 0) {  // a name the library knows (stored or by its dimensions)
    ProfielWaarden bestaand;
    if (KPPRF_GetProfWaarden(kaal.c_str(), &bestaand, nullptr, 1, 0, 1) == 0)
      return weiger("The library holds a profile of that name.");
  }
  // The parts anticlockwise, x centred on the outline's extent and y from its underside.
  std::vector<Omtrek> delen;
  double xlo = 1e300, xhi = -1e300, ylo = 1e300;
  for (int32_t i = 0; vorm != nullptr && vorm->punten != nullptr && i < vorm->aantal; ++i) {
    const VProfielPunt& q = vorm->punten[i];
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return weiger("The outline holds a point that is no number.");
    if (i == 0 || q.soort != 0) {
      delen.emplace_back();
      delen.back().gat = q.soort == 2;
    }
    delen.back().p.emplace_back(q.x, q.y);
    xlo = std::min(xlo, q.x), xhi = std::max(xhi, q.x), ylo = std::min(ylo, q.y);
  }
  if (delen.empty() || delen.front().gat) return weiger("The outline has no outer part.");
  for (Omtrek& o : delen) {
    if (o.p.size() < 3) return weiger("A part of the outline has fewer than three points.");
    double a = 0;
    for (std::size_t i = 0; i < o.p.size(); ++i) {
      const auto& u = o.p[i];
      const auto& v = o.p[(i + 1) % o.p.size()];
      a += u.first * v.second - v.first * u.second;
    }
    if (a < 0) std::reverse(o.p.begin(), o.p.end());
  }
  Verschuif(&delen, -(xlo + xhi) / 2, -ylo);
  Rij rij;
  rij.type = type;
  BerekenUitOmtrekken(delen, &rij.w);
  if (!(rij.w.a > 0)) return weiger("The outline encloses no area.");
  {  // the torsion constant of an outline of any shape, closed cells included, solved on a grid
    std::vector<std::vector<std::pair<double, double>>> buiten, gaten;
    for (const Omtrek& o : delen) (o.gat ? gaten : buiten).push_back(o.p);
    rij.w.It = static_cast<float>(TorsieConstanteNumeriek(buiten, gaten));
  }
  rij.w.type = type;
  KopieerNaar(rij.w.naam, sizeof rij.w.naam, kaal);
  KopieerNaar(rij.w.eenheid, sizeof rij.w.eenheid, "[mm]");
  // Written in one transaction: the profile's values and its outline.
  std::error_code ec;
  std::filesystem::create_directories(s.gebruikerMap, ec);
  const std::string pad = s.gebruikerMap + "/" + KPPRF_DatabaseBestand;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(pad.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    reden = std::string("The own profile store \"") + pad + "\" cannot be opened: " + sqlite3_errmsg(db);
    sqlite3_close(db);
    return weiger(reden);
  }
#define KPPRF_KOL(n) ", " #n " REAL"
  const std::string maak =
      std::string("CREATE TABLE IF NOT EXISTS profiel(naam TEXT PRIMARY KEY, type INTEGER" KPPRF_KOLOMMEN(KPPRF_KOL) ");");
#undef KPPRF_KOL
  bool ok = Exec(db, "BEGIN IMMEDIATE;") &&
            Exec(db, "CREATE TABLE IF NOT EXISTS meta(sleutel TEXT PRIMARY KEY, waarde TEXT);") &&
            Exec(db, "INSERT OR IGNORE INTO meta VALUES('versie','2');") && Exec(db, maak.c_str()) &&
            Exec(db, "CREATE TABLE IF NOT EXISTS omtrek(naam TEXT, deel INTEGER, gat INTEGER, punt INTEGER, x REAL, y REAL);");
  sqlite3_stmt* st = nullptr;
  if (ok) {
    std::string ins = "INSERT OR REPLACE INTO profiel VALUES(?,?";
#define KPPRF_VR(n) ins += ",?";
    KPPRF_KOLOMMEN(KPPRF_VR)
#undef KPPRF_VR
    ins += ")";
    ok = sqlite3_prepare_v2(db, ins.c_str(), -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
      sqlite3_bind_text(st, 1, kaal.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(st, 2, type);
      int k = 3;
#define KPPRF_BIND(n) sqlite3_bind_double(st, k++, static_cast<double>(rij.w.n));
      KPPRF_KOLOMMEN(KPPRF_BIND)
#undef KPPRF_BIND
      ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    st = nullptr;
  }
  if (ok) {
    ok = sqlite3_prepare_v2(db, "DELETE FROM omtrek WHERE naam = ?", -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
      sqlite3_bind_text(st, 1, kaal.c_str(), -1, SQLITE_TRANSIENT);
      ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    st = nullptr;
  }
  if (ok) ok = sqlite3_prepare_v2(db, "INSERT INTO omtrek VALUES(?,?,?,?,?,?)", -1, &st, nullptr) == SQLITE_OK;
  for (std::size_t d = 0; ok && d < delen.size(); ++d) {
    for (std::size_t i = 0; ok && i < delen[d].p.size(); ++i) {
      sqlite3_reset(st);
      sqlite3_bind_text(st, 1, kaal.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(st, 2, static_cast<int>(d));
      sqlite3_bind_int(st, 3, delen[d].gat ? 1 : 0);
      sqlite3_bind_int(st, 4, static_cast<int>(i));
      sqlite3_bind_double(st, 5, delen[d].p[i].first);
      sqlite3_bind_double(st, 6, delen[d].p[i].second);
      ok = sqlite3_step(st) == SQLITE_DONE;
    }
  }
  sqlite3_finalize(st);
  if (!ok) reden = std::string("The own profile store \"") + pad + "\" cannot be written: " + sqlite3_errmsg(db);
  Exec(db, ok ? "COMMIT;" : "ROLLBACK;");
  sqlite3_close(db);
  if (!ok) return weiger(reden);
  s.rijen[sleutel] = rij;
  s.eigenOmtrekken[sleutel] = std::move(delen);
  return 0;
}
