// Record upkeep, the profile and material buffers, the profile record from the profile library, errors and
// messages, and the queries of the element check (see kpstl_element.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>

#include "kpprf.h"
#include "kpstl_algemeen.h"
#include "kpstl_element.h"
#include "kpstl_intern.h"
#include "kpstl_meldingen.h"
#include "kpstl_na3p11.h"

using kpstl::Eindig;
using kpstl::Fl;
using kpstl::Positief;

namespace {

template <class T>
int32_t Maak(int32_t n, std::vector<T>* a) {
  if (a == nullptr || n < 0) return 0;
  try {
    a->assign(static_cast<size_t>(n), T{});
  } catch (const std::bad_alloc&) {
    return 0;
  } catch (const std::length_error&) {
    return 0;
  }
  return 1;
}

template <class T>
void Leeg(std::vector<T>* a) {
  if (a != nullptr) std::vector<T>().swap(*a);
}

template <class T>
int32_t Aantal(const std::vector<T>& a) {
  return static_cast<int32_t>(std::min<size_t>(a.size(), INT32_MAX));
}

}  // namespace

int32_t KPSTL_Pg_Count(const std::vector<KpstlPg>& a) { return Aantal(a); }
int32_t KPSTL_Malloc_Pg(int32_t n, std::vector<KpstlPg>* a) { return Maak(n, a); }
void KPSTL_Copy_Pg(KpstlPg* naar, const KpstlPg& van) {
  if (naar != nullptr && naar != &van) *naar = van;
}
void KPSTL_Free_Pg(std::vector<KpstlPg>* a) { Leeg(a); }
int32_t KPSTL_Mg_Count(const std::vector<KpstlMg>& a) { return Aantal(a); }
int32_t KPSTL_Malloc_Mg(int32_t n, std::vector<KpstlMg>* a) { return Maak(n, a); }
void KPSTL_Free_Mg(std::vector<KpstlMg>* a) { Leeg(a); }
int32_t KPSTL_Sg_Count(const KpstlIg& ig) { return Aantal(ig.staven); }
int32_t KPSTL_Malloc_Sg(int32_t n, KpstlIg* ig) { return ig ? Maak(n, &ig->staven) : 0; }
void KPSTL_Free_Sg(KpstlIg* ig) {
  if (ig) Leeg(&ig->staven);
}
int32_t KPSTL_Dg_Count(const KpstlIg& ig) { return Aantal(ig.punten); }
int32_t KPSTL_Malloc_Dg(int32_t n, KpstlIg* ig) { return ig ? Maak(n, &ig->punten) : 0; }
void KPSTL_Free_Dg(KpstlIg* ig) {
  if (ig) Leeg(&ig->punten);
}
int32_t KPSTL_Kr_Count(const KpstlKr& kr) { return Aantal(kr.krachten); }
int32_t KPSTL_Malloc_Kr_D(int32_t n, KpstlKr* kr) { return kr ? Maak(n, &kr->krachten) : 0; }
void KPSTL_Free_Kr_D(KpstlKr* kr) {
  if (kr) Leeg(&kr->krachten);
}
int32_t KPSTL_Bel_Count(const std::vector<float>& a) { return Aantal(a); }
int32_t KPSTL_Malloc_Bel_D(int32_t n, std::vector<float>* a) { return Maak(n, a); }
void KPSTL_Free_Bel_D(std::vector<float>* a) { Leeg(a); }
int32_t KPSTL_Res_Count(const std::vector<KpstlResD>& a) { return Aantal(a); }
int32_t KPSTL_Malloc_Res_D(int32_t n, std::vector<KpstlResD>* a) { return Maak(n, a); }
void KPSTL_Free_Res_D(std::vector<KpstlResD>* a) { Leeg(a); }
int32_t KPSTL_Uc_Count(const std::vector<KpstlUc>& a) { return Aantal(a); }
int32_t KPSTL_Malloc_Uc(int32_t n, std::vector<KpstlUc>* a) { return Maak(n, a); }
void KPSTL_Free_Uc(std::vector<KpstlUc>* a) { Leeg(a); }
int32_t KPSTL_Malloc_Uc_Detail(KpstlUc* uc) {
  if (uc == nullptr) return 0;
  uc->detail.emplace();
  return 1;
}
void KPSTL_Free_Uc_Detail(KpstlUc* uc) {
  if (uc) uc->detail.reset();
}
int32_t KPSTL_BrandIntLig_Count(const std::vector<KpstlBrandIntLig>& a) { return Aantal(a); }
int32_t KPSTL_Malloc_BrandIntLig(int32_t n, std::vector<KpstlBrandIntLig>* a) { return Maak(n, a); }
void KPSTL_Free_BrandIntLig(std::vector<KpstlBrandIntLig>* a) { Leeg(a); }
int32_t KPSTL_SigmaBeamRes_Count(const std::vector<KpstlSigmaBeamRes>& a) { return Aantal(a); }
int32_t KPSTL_Malloc_SigmaBeamRes(int32_t n, std::vector<KpstlSigmaBeamRes>* a) { return Maak(n, a); }
void KPSTL_Free_SigmaBeamRes(std::vector<KpstlSigmaBeamRes>* a) { Leeg(a); }

int32_t KPSTL_Alloc_Extra_PG(KpstlPg* pg) {
  if (pg == nullptr) return 0;
  if (!pg->extra) pg->extra.emplace();
  return 1;
}
namespace {
// a fresh part of the extra data of a profile entry
template <class T>
int32_t NieuwDeel(KpstlExtraPg* extra, std::optional<T> KpstlExtraPg::*deel) {
  if (extra == nullptr) return 0;
  (extra->*deel).emplace();
  return 1;
}
}  // namespace

int32_t KPSTL_Alloc_StaalBeton(KpstlExtraPg* extra) { return NieuwDeel(extra, &KpstlExtraPg::staalBeton); }
int32_t KPSTL_Alloc_JM_SigmaBeam(KpstlExtraPg* extra) { return NieuwDeel(extra, &KpstlExtraPg::sigmabeam); }
int32_t KPSTL_Alloc_DrsnGeg(KpstlExtraPg* extra) { return NieuwDeel(extra, &KpstlExtraPg::drsn); }
int32_t KPSTL_Alloc_OppervGeg(KpstlExtraPg* extra) { return NieuwDeel(extra, &KpstlExtraPg::opperv); }
int32_t KPSTL_Alloc_Deltabeam(KpstlExtraPg* extra) {
  if (!NieuwDeel(extra, &KpstlExtraPg::deltabeam)) return 0;
  DeltabeamGeg_Init(&*extra->deltabeam);
  return 1;
}
void KPSTL_Free_Extra_PG(KpstlPg* pg) {
  if (pg) pg->extra.reset();
}

int32_t KPSTL_Copy_WerkRecord(KpstlWerkRecord* naar, const KpstlWerkRecord& van) {
  if (naar == nullptr) return 0;
  if (naar != &van) *naar = van;
  return 1;
}

// ---- Initialisation ------------------------------------------------------------------------------------

void KPSTL_Init_Alg(KpstlWerkRecord* w) {
  if (w) *w = KpstlWerkRecord{};
}
void KPSTL_Init_Bg(int32_t vlag, KpstlBg* bg) {
  if (bg == nullptr) return;
  *bg = KpstlBg{};
  bg->vlag = vlag;
}
void KPSTL_Init_Ig(KpstlIg* ig) {
  if (ig) *ig = KpstlIg{};
}
// A record made new where it lies (a new record assigned would be built aside and copied over: the force record
// with its lateral-torsional parts is some 7 KB, made new for every element in every combination).
template <class T>
void Opnieuw(T* r) {
  std::destroy_at(r);
  ::new (static_cast<void*>(r)) T{};
}
void KPSTL_Init_Kr(KpstlKr* kr) {
  if (kr) Opnieuw(kr);
}
// The result record made new; its lists (the lateral-torsional parts of both blocks and the print flags per point)
// come back empty and keep their room, which the check of the next element fills again (no release and new request
// of the same memory per element and combination).
void KPSTL_Init_Res(KpstlRes* res) {
  if (res == nullptr) return;
  std::array<std::array<std::vector<KpstlKipDeelRes>, 2>, 2> delen;
  for (size_t b = 0; b < delen.size(); ++b)
    for (size_t s = 0; s < 2; ++s) delen[b][s].swap(res->kip[b].delen[s]);
  std::vector<int32_t> afdruk;
  afdruk.swap(res->vlaggen.afdrukPerPunt);
  Opnieuw(res);
  for (size_t b = 0; b < delen.size(); ++b)
    for (size_t s = 0; s < 2; ++s) delen[b][s].clear(), delen[b][s].swap(res->kip[b].delen[s]);
  afdruk.clear(), afdruk.swap(res->vlaggen.afdrukPerPunt);
}
// the list is emptied and keeps its room for the next element
void KPSTL_Init_Uc(std::vector<KpstlUc>* uc) {
  if (uc) uc->clear();
}
void KPSTL_Init_Err(KpstlErr* err) {
  if (err) err->fouten.clear();
}
void KPSTL_Init_Drb(KpstlDrb* drb) {
  if (drb) *drb = KpstlDrb{};
}
void KPSTL_Init_Pg(int32_t /*vlag*/, KpstlPg* pg, KpstlPg* pg2, KpstlBg* /*bg*/) {
  if (pg) *pg = KpstlPg{};
  if (pg2) *pg2 = KpstlPg{};
}
void KPSTL_Init_Mg(int32_t /*vlag*/, KpstlMg* mg, STLSRT staalSoort, float fy, float /*bgWaarde*/) {
  if (mg == nullptr) return;
  *mg = KpstlMg{};
  mg->E = 210000.0f, mg->nu = 0.3f, mg->rho = 0.0000785f;
  mg->G = KPSTL_Bep_G_Modulus(mg->E, mg->nu);
  mg->fy = Eindig(fy) ? fy : 0.0f;
  mg->staalSoort = staalSoort != STLSRT_ONBEKEND ? staalSoort : KPSTL_BepalingStaalsoort(fy);
  NA3_P11_6_1_h1(&mg->gammaM0, &mg->gammaM1, &mg->gammaM2);
  mg->isStaal = 1;
}

void KPSTL_Free_Sg_till_Uc(KpstlWerkRecord* w) {
  if (w == nullptr) return;
  Leeg(&w->ig.staven), Leeg(&w->ig.punten), Leeg(&w->kr.krachten), Leeg(&w->belD), Leeg(&w->resD);
  Leeg(&w->brandIntLig), Leeg(&w->sigmaBeamRes), Leeg(&w->uc);
}

void KPSTL_Free_Pg_till_Mg(KpstlWerkRecord* w) {
  if (w == nullptr) return;
  Leeg(&w->pg), Leeg(&w->pg2), Leeg(&w->mg);
}

// ---- Buffers -----------------------------------------------------------------------------------------

namespace {
struct Buffers {
  int32_t type = 0;
  std::map<int32_t, std::vector<KpstlPg>> prof;
  std::vector<KpstlMg> mat;
};
Buffers& Buf() {
  static Buffers b;
  return b;
}
}  // namespace

void KPSTL_SetProfBuffer_CombinatieType(int32_t type) { Buf().type = type; }
int32_t KPSTL_GetProfBuffer_CombinatieType() { return Buf().type; }
std::vector<KpstlPg>* KPSTL_GetProfBuffer_Pointer() { return &Buf().prof[Buf().type]; }
void KPSTL_SetProfBuffer_Pointer(std::vector<KpstlPg> buffer) { Buf().prof[Buf().type] = std::move(buffer); }
int32_t KPSTL_GetProfBuffer_Aantal() { return Aantal(*KPSTL_GetProfBuffer_Pointer()); }
void KPSTL_SetProfBuffer_Aantal(int32_t n) {
  if (n >= 0) KPSTL_GetProfBuffer_Pointer()->resize(static_cast<size_t>(n));
}
void KPSTL_SetProfBuffer_Aantal_InitAll() { Buf().prof.clear(); }
std::vector<KpstlMg>* KPSTL_GetMatBuffer_Pointer() { return &Buf().mat; }
void KPSTL_SetMatBuffer_Pointer(std::vector<KpstlMg> buffer) { Buf().mat = std::move(buffer); }
int32_t KPSTL_GetMatBuffer_Aantal() { return Aantal(Buf().mat); }
void KPSTL_SetMatBuffer_Aantal(int32_t n) {
  if (n >= 0) Buf().mat.resize(static_cast<size_t>(n));
}

// ---- Profile record ------------------------------------------------------------------------------------

float KPSTL_ProfAfm_Tmtg_ZEB(const KpstlPg& pg) {
  const float t = std::max(Eindig(pg.tf) ? pg.tf : 0.0f, Eindig(pg.tw) ? pg.tw : 0.0f);
  if (pg.type == 14 && Positief(pg.h)) return pg.h;  // a round bar: its diameter
  return t;
}

int32_t KPSTL_BerDrsGegNodig(int32_t type) {
  return kpstl::IsGeintegreerdProfiel(type) || KPPRF_IsSamengesteldStaalProfiel(static_cast<KPPRF_TYPE>(type)) ? 1 : 0;
}

int32_t KPSTL_Bep_ProfGeg(const char* naam, int32_t /*vlag*/, int32_t klasseKeuze, int32_t gewalst, int32_t prodSoort,
                          STLSRT staalSoort, float fy, float E, float rho, float nu, int32_t /*r1*/, int32_t /*r2*/,
                          int32_t programma, int32_t type, const KpstlExtraPg* extra, KpstlPg* pg, KpstlPg* pg2,
                          KpstlMg* mg) {
  if (pg == nullptr) return 0;
  KpstlPg p;
  p.naam = naam == nullptr ? "" : std::string(naam).substr(0, 47);
  p.klasseKeuze = klasseKeuze;
  p.E = Positief(E) ? E : 210000.0f, p.rho = Positief(rho) ? rho : 0.0000785f, p.nu = Eindig(nu) ? nu : 0.3f;
  p.G = KPSTL_Bep_G_Modulus(p.E, p.nu);
  p.programma = programma;
  p.fyOpgegeven = Eindig(fy) ? fy : 0.0f;
  if (extra != nullptr) p.extra = *extra;
  ProfielWaarden v;
  ProfielRecord rec;
  char werk[KPPRF_MAX_PROFLEN + 1] = {};
  std::strncpy(werk, p.naam.c_str(), KPPRF_MAX_PROFLEN);
  const bool gevonden = !p.naam.empty() && KPPRF_GetProfWaarden(werk, &v, &rec, 0, 0, 0) == 0 && Positief(v.a);
  if (gevonden) {
    p.geldig = 1;
    p.type = static_cast<int16_t>(type > 0 ? type : std::lround(v.type));
    if (p.type == 0) p.type = KPPRF_GetType(werk, &rec);
    p.orientatie = KPPRF_BepaalProfielRichtingUitProfielnaam(werk) == ROTATIE_Z ? 1 : 0;
    p.h = v.h, p.b = v.b, p.tw = v.tw, p.tf = v.tf, p.r = v.r, p.r1 = v.r1, p.r2 = v.r2, p.A = v.a;
    p.zy = v.z, p.zz = v.y;
    p.Iy = v.Iy, p.Iz = v.Iz, p.It = v.It, p.Iw = v.Iw, p.iy = v.ry, p.iz = v.rz;
    p.Wely = v.Wely, p.Welz = v.Welz, p.Wply = v.Wply, p.Wplz = v.Wplz;
    if (kpstl::IsBuisProfiel(p.type) || p.type == 14) p.tw = p.tf = p.type == 14 ? 0.0f : (p.tw > 0 ? p.tw : p.tf);
    if (kpstl::IsIProfiel(p.type)) p.Wt = Fl(KPPRF_I_Wt(p.h, p.b, p.tf, p.tw, p.r));
    else if (kpstl::IsKokerProfiel(p.type)) p.Wt = Fl(KPPRF_K_Wt(p.h, p.b, p.tw, p.r1, p.r2));
    else if ((kpstl::IsBuisProfiel(p.type) || p.type == 14) && Positief(p.h)) p.Wt = Fl(2.0 * p.It / p.h);
    else if (Positief(KPSTL_ProfAfm_Tmtg_ZEB(p))) p.Wt = Fl(p.It / KPSTL_ProfAfm_Tmtg_ZEB(p));
    const GEWALST_OF_GELAST standaard = KPPRF_GetDefaultGewalstOfGelast(werk);
    p.gewalst = gewalst == 1 || gewalst == 2 ? gewalst : static_cast<int32_t>(standaard);
    if (prodSoort == STLPRODMETH_GELAST) p.gewalst = 2;
    p.prodMethode = KPPRF_GetBuisKokerProdMethodeUitNaam(werk) == PRODMETH_BUISKOKER_KOUD || prodSoort == 2 ? 2 : 1;
  } else {
    p.geldig = 0;
    p.type = static_cast<int16_t>(type);
  }
  // grade and yield strength by the governing plate thickness
  p.staalSoort = staalSoort != STLSRT_ONBEKEND ? staalSoort : KPSTL_BepalingStaalsoort(fy);
  p.tMax = KPSTL_ProfAfm_Tmtg_ZEB(p);
  p.fy = p.fyOpgegeven;
  if (p.staalSoort != STLSRT_ONBEKEND && Positief(p.tMax)) {
    STLSPEC_NORM norm = STLSPEC_EN10025;
    if (kpstl::IsKokerProfiel(p.type) || kpstl::IsBuisProfiel(p.type))
      norm = p.prodMethode == 2 ? STLSPEC_EN10219 : STLSPEC_EN10210;
    float fyt = 0, fut = 0;
    STL_LIT_ART art = ART_GEEN;
    if (KPSTL_BepalingPlaatGegevens(norm, p.staalSoort, p.tMax, &fyt, &fut, &art) ||
        KPSTL_BepalingPlaatGegevens(STLSPEC_EN10025, p.staalSoort, p.tMax, &fyt, &fut, &art)) {
      p.fy = Positief(p.fyOpgegeven) ? std::min(p.fyOpgegeven, fyt) : fyt;
      p.fu = fut, p.fyArtikel = art;
    }
  }
  *pg = p;
  if (pg2 != nullptr) *pg2 = p;
  if (mg != nullptr) KPSTL_Init_Mg(0, mg, p.staalSoort, Positief(p.fyOpgegeven) ? p.fyOpgegeven : p.fy, 0.0f);
  return gevonden ? 1 : 0;
}

// ---- Errors and messages -------------------------------------------------------------------------------

int32_t KPSTL_Check_Error(const KpstlErr& err, int32_t ernst) {
  for (const KpstlFout& f : err.fouten)
    if (f.ernst >= ernst) return 1;
  return 0;
}

int32_t KPSTL_Next_Error(KpstlErr* err, int32_t code, STAT_MLD ernst) {
  if (err == nullptr || static_cast<int>(err->fouten.size()) >= kpstl::kMaxFouten) return 0;
  err->fouten.push_back({code, ernst});
  return 1;
}

void KPSTL_Next_Warning(std::vector<KpstlUc>* uc, int16_t punt, float positie, int32_t aantalWaarden, float w1,
                        float w2, float w3, int32_t code) {
  if (uc == nullptr || code == 0) return;
  KpstlUc e;
  e.punt = punt;
  e.positie = Eindig(positie) ? positie : 0.0f;
  e.code = code;
  e.soort = KPSTL_Bepaal_Ernst_Melding(code) > 5 ? STL_FOUT : STL_WAARSCHUWING;
  e.aantalWaarden = std::clamp(aantalWaarden, 0, 3);
  const float w[3] = {w1, w2, w3};
  for (int i = 0; i < 3; ++i) e.waarden[i] = i < e.aantalWaarden && Eindig(w[i]) ? w[i] : -1e15f;
  for (const KpstlUc& b : *uc)
    if (b.code == code && b.soort == e.soort && b.punt == punt && b.aantalWaarden == e.aantalWaarden &&
        b.waarden == e.waarden)
      return;
  uc->push_back(e);
}

// ---- Governing unity and queries -----------------------------------------------------------------------

int32_t KPSTL_Bep_Maatg_Unity(const std::vector<KpstlUc>& uc, float* unity, int32_t* index) {
  float max = 0.0f;
  int32_t idx = 0, n = 0;
  for (size_t i = 0; i < uc.size(); ++i) {
    if (uc[i].soort != STL_TOETS) continue;
    ++n;
    if (Eindig(uc[i].unity) && (idx == 0 || uc[i].unity > max)) max = uc[i].unity, idx = static_cast<int32_t>(i + 1);
  }
  if (unity) *unity = max;
  if (index) *index = idx;
  return n;
}

bool KPSTL_IsBerekeningOk(const std::vector<KpstlUc>& uc) {
  for (const KpstlUc& e : uc)
    if (KPSTL_IsStaalWarning(e.soort) && KPSTL_Bepaal_Ernst_Melding(e.code) > 5) return false;
  return true;
}

int32_t KPSTL_GetProfMatIndices(const KpstlWerkRecord& w, int32_t punt, int32_t* prof, int32_t* mat,
                                int32_t* puntIndex, int32_t /*vlag*/) {
  int32_t p = -1, m = -1;
  kpstl::ProfMatIndices(w, punt, &p, &m);
  if (prof) *prof = p;
  if (mat) *mat = m;
  if (puntIndex) *puntIndex = punt >= 1 && punt <= static_cast<int32_t>(w.ig.punten.size()) ? punt - 1 : -1;
  return p >= 0 && p < static_cast<int32_t>(w.pg.size()) ? 1 : 0;
}

int32_t KPSTL_GetMtgDrsnKlassePerProfiel(const KpstlWerkRecord& w, int32_t prof, int32_t /*keuze*/, int32_t /*vlag*/) {
  int32_t beste = 0;
  DRSN_KLASSE klasse = 0;
  for (size_t i = 0; i < w.ig.punten.size(); ++i) {
    int32_t p = -1;
    KPSTL_GetProfMatIndices(w, static_cast<int32_t>(i + 1), &p, nullptr, nullptr, 1);
    if (p == prof && w.ig.punten[i].klasse > klasse) klasse = w.ig.punten[i].klasse, beste = static_cast<int32_t>(i + 1);
  }
  return beste;
}

int32_t KPSTL_GetDrsnTypeOpDoorsnede(const KpstlWerkRecord& /*w*/, int32_t /*puntIndex*/) { return 0; }

KNIKKROMME KPSTL_GetKromme(const KpstlWerkRecord& w, XYZ_as as) { return w.res.kromme[as == AS_Z ? 1 : 0]; }

float KPSTL_GetFydReken(const KpstlWerkRecord& w, int32_t puntIndex) {
  if (puntIndex < 0 || puntIndex >= static_cast<int32_t>(w.ig.punten.size())) return 0.0f;
  const KpstlDg& d = w.ig.punten[puntIndex];
  return d.klasse == DRSN_SLANK && Positief(d.fyKlasse4) ? d.fyKlasse4 : d.fy;
}

int32_t KPSTL_GetMtgKipDeelAfhZijde(const KpstlRes& res, int32_t zijde) {
  const KpstlKipRes& k = res.kip[0];
  return k.zijde == zijde ? k.deel : -1;
}

int32_t KPSTL_Zoek_Uc_Artikel(const std::vector<KpstlUc>& uc, STL_LIT_ART artikel, int32_t start) {
  for (int32_t i = std::max(0, start); i < static_cast<int32_t>(uc.size()); ++i)
    if (uc[i].artikel == artikel && uc[i].soort == STL_TOETS) return i;
  return -1;
}
