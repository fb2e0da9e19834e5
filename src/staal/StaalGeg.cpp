// The steel data of a project and the services around them (see StaalGeg.h).
#include "StaalGeg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <new>

#include "KpMateriaalLijst.h"
#include "KpModelGewijzigd.h"
#include "KpStaalVelden.h"
#include "StaalVelden.h"
#include "VrGArray.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"
#include "kplib_texts.h"
#include "kpprf.h"
#include "rek_model.h"

namespace {

constexpr const char* kInitSectie = "StlInitGeg";

std::string KleineLetters(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

const uint8_t* Doorsnede(const KpModel& m, int s) {
    return s >= 0 && s < static_cast<int>(m.proj.doorsneden.size()) ? m.proj.doorsneden[static_cast<std::size_t>(s)].img.data()
                                                                       : nullptr;
}

const Materiaal* MateriaalRec(const KpModel& m, int i) {
    return m.g_pMaterialen && i >= 0 && i < m.g_pMaterialen->count ? m.g_pMaterialen->At<Materiaal>(i) : nullptr;
}

std::string ProfielNaam(const uint8_t* s) {
    char naam[49] = {};
    std::memcpy(naam, s + kDoorsnedeOmschrijving, 48);
    return naam;
}

// The section of the first analysis bar of element e (0-based), -1 when there is none.
int DoorsnedeVanElement(const StaalContext& c, const StaalElement& e) {
    const int s = StaalStaafOpPositie(c, e.EersteStaaf);
    if (s < 0) return -1;
    const int rij = c.rek->deelRij(s);
    if (rij < 0 || rij >= static_cast<int>(c.rek->staafDelen.size())) return -1;
    return c.rek->staafDelen[static_cast<std::size_t>(rij)].doorsnede - 1;
}

void MeldWijziging(const StaalContext& c, int soort) {
    if (&c.m == &g_Model) ModelGewijzigd(soort, 1);
}

template <class R, class F> void ZetLijst(std::vector<KpBytes>& lijst, std::size_t n, F maak) {
    lijst.resize(n);
    for (std::size_t i = 0; i < n; ++i) lijst[i] = StaalImage<R>(maak(static_cast<int>(i)));
}

}  // namespace

// ---- The lists ---------------------------------------------------------------------------------------------

ToetsGegevens Toets_GetGegevens(KpModel& m, int soort) {
    ToetsGegevens t;
    if (soort == kStaalSoort) t = {&m.proj.stlKnik, &m.proj.stlKip, &m.proj.stlDrb, &m.proj.stlVelden};
    else if (soort == kHoutSoort) t = {&m.proj.houtKnik, &m.proj.houtKip, &m.proj.houtDrb, &m.proj.houtVelden};
    return t;
}
ToetsGegevens Toets_GetGegevens(int soort) { return Toets_GetGegevens(g_Model, soort); }

KpProjectData* GetStaalAlgGeg(KpModel& m, int altijd) {
    return altijd || (m.g_AlgGeg.CalculationType & (2 | 4)) ? &m.proj : nullptr;
}
KpProjectData* GetStaalAlgGeg(int altijd) { return GetStaalAlgGeg(g_Model, altijd); }

StaalAlgGegRec StaalAlgGeg_Lees(const KpProjectData& p) {
    StaalAlgGegRec r;
    StaalRecord_Uit(r, p.stlAlg.data(), kStaalAlgLengte);
    return r;
}
void StaalAlgGeg_Schrijf(KpProjectData& p, const StaalAlgGegRec& r) { StaalRecord_Naar(r, p.stlAlg.data(), kStaalAlgLengte); }
StlInitGeg StlInitGeg_Uit(const KpProjectData& p) {
    StlInitGeg r;
    StaalRecord_Uit(r, p.stlInit.data(), kStlInitGegLengte);
    return r;
}
void StlInitGeg_Naar(KpProjectData& p, const StlInitGeg& r) { StaalRecord_Naar(r, p.stlInit.data(), kStlInitGegLengte); }

// ---- Records and their reset values ---------------------------------------------------------------------------

StaalAlgGegRec InitStaalGegevens(int variant) {
    StaalAlgGegRec r;
    r.CLimitationForSupports = variant == 2 ? 1 : 0;
    r.SecondOrderEffectsIncreasingFactor = variant == 2 ? 1.1f : 1.0f;
    return r;
}

void StaalAlgGeg_Herstel(StaalAlgGegRec& r) {
    r.FrameType = 2;
    r.SwayBucklingLoadCaseID = 0;
    r.CLimitationForSupports = r.CLimitationForFixedBarConnections = r.CLimitationForHingedBarConnections = 0;
    r.SecondOrderEffectsIncreasingFactor = 1.0f;
    r.NumberOfFloors = 1;
    r.ConstructionType = 1;
    r.RelativeLimitForOverallHorizontalDisplacement = 300.0f;
    r.SmallestFloorHeight = 0.0f;
    r.InitBgVlag = 1;
}

void StaalVeld_Init(KnikGeg& r) {
    r = KnikGeg{};
    r.KeuzeHerInitKnikLengte = {1, 1};
}

void DoorbEis_Init(DoorbEis& r) { r = DoorbEis{}; }

StaalOplegSet OplegSet_Standaard(int i) {
    StaalOplegSet r;
    r.SteelElementID = i + 1;
    return r;
}

void TorsieSet_Reset(StaalTorsieSet& r) { r = StaalTorsieSet{}; }

int StaalGeg_MaakLijsten(KpProjectData& p, int s, int n) {
    try {
        if (s > 0) p.stlMat.reserve(static_cast<std::size_t>(s));
        if (n > 0)
            for (auto* l : {&p.stlKnik, &p.stlKip, &p.stlDrb, &p.stl3dKracht, &p.stlTorsie, &p.stlOnderflens,
                            &p.stlVelden, &p.stlIntLig})
                l->reserve(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        VrOutOfMemory();
        return 0;
    }
    return 1;
}

void StaalGeg_MaakLeeg(KpProjectData& p) {
    for (auto* l : {&p.stlMat, &p.stlKnik, &p.stlKip, &p.stlDrb, &p.stl3dKracht, &p.stlTorsie, &p.stlOnderflens,
                    &p.stlVelden, &p.stlIntLig})
        l->clear();
}

void StaalGeg_NaInit(KpModel& m) {
    StaalGeg_Hernummer(m.proj);
    if (StaalGegHaken().tabellenVerversen) StaalGegHaken().tabellenVerversen();
}

void StlInitGeg_Lees(StlInitGeg& r) {
    r.PlaatsAangrijpen = fGetAlgInstStr(kInitSectie, "PlaatsAangrijpen", r.PlaatsAangrijpen);
    r.KipSteunAfstand = fGetAlgInstStr(kInitSectie, "KipSteunAfstand", r.KipSteunAfstand);
    r.TypeBalkAansl = iGetAlgInstStr(kInitSectie, "TypeBalkAansl", r.TypeBalkAansl);
    r.TypeOpleg = iGetAlgInstStr(kInitSectie, "TypeOpleg", r.TypeOpleg);
    r.TypeKipsteun = iGetAlgInstStr(kInitSectie, "TypeKipsteun", r.TypeKipsteun);
    r.DrbConstrSoort = iGetAlgInstStr(kInitSectie, "DrbConstrSoort", r.DrbConstrSoort);
}

void StlInitGeg_Schrijf(const StlInitGeg& r) {
    fSetAlgInstStr(kInitSectie, "PlaatsAangrijpen", r.PlaatsAangrijpen, "%.3f");
    fSetAlgInstStr(kInitSectie, "KipSteunAfstand", r.KipSteunAfstand, "%.3f");
    iSetAlgInstStr(kInitSectie, "TypeBalkAansl", r.TypeBalkAansl);
    iSetAlgInstStr(kInitSectie, "TypeOpleg", r.TypeOpleg);
    iSetAlgInstStr(kInitSectie, "TypeKipsteun", r.TypeKipsteun);
    iSetAlgInstStr(kInitSectie, "DrbConstrSoort", r.DrbConstrSoort);
}

void StaalGeg_NieuwProject(KpModel& m) {
    StaalAlgGegRec alg = InitStaalGegevens(2);
    StaalAlgGeg_Herstel(alg);
    m.proj.stlAlg.fill(0);
    StaalAlgGeg_Schrijf(m.proj, alg);
    StlInitGeg init;
    StlInitGeg_Lees(init);
    init.Bevestigd = 0;
    m.proj.stlInit.fill(0);
    StlInitGeg_Naar(m.proj, init);
    // a new project asks for a complete initialisation of its steel data (a file read over it brings its own)
    m.g_AlgGeg.Status[3] = static_cast<int16_t>(kVlagAlles);
}

// ---- Material kinds -------------------------------------------------------------------------------------------

int16_t BepMateriaalSoortUitNaam(const std::string& naam) {
    const std::string n = KleineLetters(naam);
    for (const char* w : {"staal", "steel", "stahl", "acier", "s235", "s275", "s355"})
        if (n == w) return kStaalSoort;
    if (n == "beton" || n == "concrete") return kBetonSoort;
    KPPRF_ZoekFilter f;
    if (const KPPRF_MatSoortRecord* r = Profiel_ZoekInLijst(naam.c_str(), 0, f)) return r->soort;
    return 0;
}

int16_t Materiaal_GetSoort(const KpModel& m, int i) {
    const Materiaal* r = MateriaalRec(m, i);
    return r ? r->MaterialType : 0;
}

int16_t Materiaal_BepSoortUitNaam(const KpModel& m, int i) {
    const Materiaal* r = MateriaalRec(m, i);
    return r ? BepMateriaalSoortUitNaam(KpTekst(r->Description)) : 0;
}

int16_t BepMateriaalSoortBalk(const KpModel& m, int s) {
    const uint8_t* d = Doorsnede(m, s);
    if (!d) return 0;
    const int mat = KpImgI16(d, kDoorsnedeMateriaal);
    if (mat > 0) {
        const int16_t k = Materiaal_GetSoort(m, mat - 1);
        return k != 0 ? k : Materiaal_BepSoortUitNaam(m, mat - 1);
    }
    const int vorm = KpImgI16(d, kDoorsnedeType);
    if (vorm == 0) return 0;
    if (vorm == 1 || vorm == 2 || vorm == 13) return kBetonSoort;
    if ((vorm >= 3 && vorm <= 12) || vorm == 14 || vorm == 15 || (vorm >= 17 && vorm <= 27) || vorm == 40 ||
        vorm == 41 || vorm == 50 || vorm == 52)
        return kStaalSoort;
    ProfielRecord rec;
    ProfielRecord_Init(&rec);
    const KPPRF_TYPE t = KPPRF_GetType(ProfielNaam(d).c_str(), &rec);
    return KPPRF_IsProfKenmerk_I_Vormig(t) == JA && KPPRF_IsProfKenmerk_DubbelSymmetrisch(t) == JA ? kStaalSoort : 0;
}

// ---- Per-cross-section records ----------------------------------------------------------------------------

void StaalDoorsnedeGeg_Init(KpModel& model, StaalDoorsnedeGeg& r, int m) {
    r.fy = 0.0f;
    Materiaal* mat = m > 0 && model.g_pMaterialen && m <= model.g_pMaterialen->count
                         ? model.g_pMaterialen->At<Materiaal>(m - 1)
                         : nullptr;
    if (mat) {
        const std::string naam = KpTekst(mat->Description);
        if (mat->MaterialType == kStaalSoort) {
            KPPRF_ZoekFilter f;
            KPPRF_InitZoekFilter(&f, 0, 99, 1);
            const KPPRF_MatSoortRecord* lib = Profiel_ZoekInLijst(naam.c_str(), 0, f);
            r.fy = lib ? lib->kwaliteit : 235.0f;
        } else if (BepMateriaalSoortUitNaam(naam) == kStaalSoort) {
            mat->MaterialType = kStaalSoort;  // a material named as steel becomes steel
            r.fy = 235.0f;
        }
    }
    r.EersteBuffer = -1;
    r.AantalBuffer = 1;
    r.Materiaal = static_cast<int16_t>(m - 1);
}

void StaalDoorsnedeGeg_InitProfiel(KpModel& model, StaalDoorsnedeGeg& r, int m, int s) {
    StaalDoorsnedeGeg_Init(model, r, m);
    const uint8_t* d = Doorsnede(model, s);
    int32_t gewalst = 0, soort = 0;
    KPPRF_GetDefaultProdMethode(d ? ProfielNaam(d).c_str() : "", &gewalst, &soort);
    r.Productie = static_cast<int16_t>(gewalst == 1 ? 1 : 2);
    r.ProductieMethode = static_cast<int16_t>(soort);
    r.KlasseKeuze = 1;
    r.IsStaal = r.fy > 0.1f ? 1 : 0;
}

void StaalProfiel_Init(KpModel& model, StaalDoorsnedeGeg& r, int s) {
    const uint8_t* d = Doorsnede(model, s);
    const int mat = d ? KpImgI16(d, kDoorsnedeMateriaal) : 0;
    const Materiaal* mr = MateriaalRec(model, mat - 1);
    r.fy = mr ? static_cast<float>(mr->Quality) : 0.0f;
    r.KlasseKeuze = 1;
    int32_t methode = 0, tweede = 0;
    KPPRF_GetDefaultProdMethode(d ? ProfielNaam(d).c_str() : "", &methode, &tweede);
    r.Productie = static_cast<int16_t>(methode == 1 ? 1 : 2);
    r.ProductieMethode = static_cast<int16_t>(tweede == 0 ? 1 : tweede);
    r.Materiaal = static_cast<int16_t>(mat - 1);
    // the steel flag (the input check's): a steel section that has a yield strength
    r.IsStaal = BepMateriaalSoortBalk(model, s) == kStaalSoort && r.fy > 0.1f ? 1 : 0;
}

void StaalProfielen_Bijwerken(StaalContext& c) {
    std::vector<KpBytes>& lijst = c.m.proj.stlMat;
    const std::size_t n = c.m.proj.doorsneden.size();
    if (lijst.size() == n && !(c.m.g_AlgGeg.Status[3] & kVlagMaterialen)) return;
    std::vector<KpBytes> nieuw(n);
    for (std::size_t s = 0; s < n; ++s) {
        StaalDoorsnedeGeg r = s < lijst.size() ? StaalLees<StaalDoorsnedeGeg>(lijst[s]) : StaalDoorsnedeGeg{};
        StaalProfiel_Init(c.m, r, static_cast<int>(s));
        nieuw[s] = s < lijst.size() ? lijst[s] : KpBytes{};
        StaalSchrijf(nieuw[s], r);
    }
    lijst = std::move(nieuw);
    MeldWijziging(c, 4);
}

void StaalProfiel_Gewijzigd(StaalContext& c, int s, const std::string& nieuweNaam, int code) {
    std::vector<KpBytes>& lijst = c.m.proj.stlMat;
    if (s < 0 || s >= static_cast<int>(lijst.size())) return;
    StaalDoorsnedeGeg r = StaalLees<StaalDoorsnedeGeg>(lijst[static_cast<std::size_t>(s)]);
    int32_t methode = 0, tweede = 0;
    KPPRF_GetDefaultProdMethode(nieuweNaam.c_str(), &methode, &tweede);
    r.Productie = static_cast<int16_t>(methode == 1 ? 1 : 2);
    r.ProductieMethode = static_cast<int16_t>(std::max(tweede, 1));
    r.KlasseKeuze = std::max<int16_t>(r.KlasseKeuze, 1);
    StaalSchrijf(lijst[static_cast<std::size_t>(s)], r);
    if (!c.rek) return;
    const std::vector<StaalElement> velden = Staalvelden_Lees(c);
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    for (std::size_t i = 0; i < velden.size() && t.knik && i < t.knik->size(); ++i) {
        bool raakt = false;
        for (int p = velden[i].EersteStaaf; p < velden[i].EersteStaaf + velden[i].AantalStaven && !raakt; ++p) {
            const int staaf = StaalStaafOpPositie(c, p);
            if (staaf < 0) continue;
            const int eerste = c.rek->deelRij(staaf);
            for (int j = 0; j < c.rek->staven[static_cast<std::size_t>(staaf)].aantalDelen; ++j) {
                const std::size_t rij = static_cast<std::size_t>(eerste + j);
                if (rij < c.rek->staafDelen.size() && c.rek->staafDelen[rij].doorsnede == s + 1) raakt = true;
            }
        }
        if (!raakt) continue;
        KnikGeg k = StaalLees<KnikGeg>((*t.knik)[i]);
        k.HerInitCodeKnikLengte = code;
        StaalSchrijf((*t.knik)[i], k);
    }
}

// ---- Per-element lists kept in step with the element list -------------------------------------------------------

namespace {
std::size_t AantalVelden(const StaalContext& c) {
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    return t.velden ? t.velden->size() : 0;
}
bool HerinitGevraagd(const StaalContext& c) { return (c.m.g_AlgGeg.Status[3] & kVlagIndeling) != 0; }
}  // namespace

void StaalGeg_HerinitKrachtSets(StaalContext& c) {
    const std::size_t n = AantalVelden(c);
    if (c.m.proj.stl3dKracht.size() == n && !HerinitGevraagd(c)) return;
    ZetLijst<StaalKrachtSet>(c.m.proj.stl3dKracht, n, [](int i) {
        StaalKrachtSet r;
        r.SteelElementID = i + 1;
        return r;
    });
}

void StaalGeg_HerinitOplegSets(StaalContext& c) {
    const std::size_t n = AantalVelden(c);
    if (c.m.proj.stlOnderflens.size() == n && !HerinitGevraagd(c)) return;
    ZetLijst<StaalOplegSet>(c.m.proj.stlOnderflens, n, [](int i) { return OplegSet_Standaard(i); });
}

void GeintegreerdeBalk_Init(StaalContext& c, int i) {
    if (!c.rek) return;
    std::vector<KpBytes>& lijst = c.m.proj.stlIntLig;
    // element i's record alone (the initialisation comes here for every element: reading the whole list each time
    // made it quadratic in the number of elements)
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    if (!t.velden || i < 0 || i >= static_cast<int>(t.velden->size())) return;
    const int s = DoorsnedeVanElement(c, StaalLees<StaalElement>((*t.velden)[static_cast<std::size_t>(i)]));
    const uint8_t* d = Doorsnede(c.m, s);
    if (!d) return;
    if (static_cast<int>(lijst.size()) <= i) lijst.resize(static_cast<std::size_t>(i) + 1);
    StaalIntLig r = StaalLees<StaalIntLig>(lijst[static_cast<std::size_t>(i)]);
    const KPPRF_TYPE type = KpImgI16(d, kDoorsnedeType);
    if (KPPRF_IsGeintegreerdProfiel(type)) {
        double bu1 = 0, bu2 = 0;
        int32_t fout = 0;
        const int rand = KPPRF_Intlig_IsRandligNameType(ProfielNaam(d).c_str(), type, &bu1, &bu2, &fout);
        if (r.Geintegreerd == 0 || r.Vlag12 == 0) r.Vlag12 = 1;
        r.Geintegreerd = 1;
        r.RandSoort = rand;
        if (r.Handmatig == 0) r.Waarde = rand == 1 ? 0.0f : rand == 2 ? 100.0f : 50.0f;
    } else {
        r = StaalIntLig{};
        r.SteelElementID = i + 1;
    }
    r.ReInitCode = 0;
    StaalSchrijf(lijst[static_cast<std::size_t>(i)], r);
}

void StaalGeg_HerinitGeintegreerd(StaalContext& c) {
    const std::size_t n = AantalVelden(c);
    std::vector<KpBytes>& lijst = c.m.proj.stlIntLig;
    const int status = static_cast<uint16_t>(c.m.g_AlgGeg.Status[3]);
    if (lijst.size() == n && !(status & (kVlagIndeling | kVlagMaterialen))) return;
    lijst.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        StaalIntLig r;
        r.SteelElementID = static_cast<int32_t>(i) + 1;
        lijst[i] = StaalImage(r);
        GeintegreerdeBalk_Init(c, static_cast<int>(i));
    }
}

void StaalGeg_BijwerkenGeintegreerd(StaalContext& c) {
    const std::size_t n = AantalVelden(c);
    std::vector<KpBytes>& lijst = c.m.proj.stlIntLig;
    if (lijst.size() != n) {
        const std::size_t oud = lijst.size();
        lijst.resize(n);
        for (std::size_t i = oud; i < n; ++i) {
            StaalIntLig r;
            r.SteelElementID = static_cast<int32_t>(i) + 1;
            lijst[i] = StaalImage(r);
        }
    }
    if (!c.rek) return;
    const std::vector<StaalElement> velden = Staalvelden_Lees(c);
    for (std::size_t i = 0; i < n; ++i) {
        const uint8_t* d = Doorsnede(c.m, DoorsnedeVanElement(c, velden[i]));
        if (!d) continue;
        const KPPRF_TYPE type = KpImgI16(d, kDoorsnedeType);
        const int geint = KPPRF_IsGeintegreerdProfiel(type) ? 1 : 0;
        int rand = 0;
        if (geint) {
            double bu1 = 0, bu2 = 0;
            int32_t fout = 0;
            rand = KPPRF_Intlig_IsRandligNameType(ProfielNaam(d).c_str(), type, &bu1, &bu2, &fout);
        }
        const StaalIntLig r = StaalLees<StaalIntLig>(lijst[i]);
        if (r.Geintegreerd != geint || r.RandSoort != rand) GeintegreerdeBalk_Init(c, static_cast<int>(i));
    }
}

// ---- Mode values and codes ----------------------------------------------------------------------------------------

bool StaalToets_GetAltModus() { return false; }
int Brand_GetBerekeningsSoort() { return 0; }
bool Brand_IsBrandError(int code) { return code == 1001 || code == 1002 || code == 1004; }

// ---- Hooks and messages ---------------------------------------------------------------------------------------------

StaalHaken& StaalGegHaken() {
    static StaalHaken h;
    return h;
}

namespace {
template <class T>
std::string TabelTekstVan(T tabel, int van, const char* scheiding, std::initializer_list<KpMeldingArg> args) {
    std::string tekst;
    for (int r = van;; ++r) {
        const std::string regel = GetResTekst(nullptr, tabel, r);
        if (regel.empty()) break;
        if (r > van) tekst += scheiding;
        tekst += regel;
    }
    return KpFormatteer(tekst, args);
}
template <class T> int MeldingVan(void* venster, T tabel, unsigned type, std::initializer_list<KpMeldingArg> args) {
    const std::string titel = GetResTekst(nullptr, tabel, 0);
    const std::string tekst = TabelTekstVan(tabel, 1, "\n", args);
    return VrMessageBoxRegular(venster, tekst.c_str(), titel.c_str(), type);
}
}  // namespace

std::string StaalTabelTekst(int tabel, int van, const char* scheiding, std::initializer_list<KpMeldingArg> args) {
    return TabelTekstVan(tabel, van, scheiding, args);
}
std::string StaalTabelTekst(const char* tabel, int van, const char* scheiding, std::initializer_list<KpMeldingArg> args) {
    return TabelTekstVan(tabel, van, scheiding, args);
}
int StaalMelding(void* venster, int tabel, unsigned type, std::initializer_list<KpMeldingArg> args) {
    return MeldingVan(venster, tabel, type, args);
}
int StaalMelding(void* venster, const char* tabel, unsigned type, std::initializer_list<KpMeldingArg> args) {
    return MeldingVan(venster, tabel, type, args);
}
