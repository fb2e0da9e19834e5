// The steel verification run (see StaalToetsRun.h).
#include "StaalToetsRun.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "KpRekDriver.h"
#include "KpRekVoortgang.h"
#include "KpRekenen.h"
#include "StaalBuffers.h"
#include "StaalDoorsneden.h"
#include "StaalInit.h"
#include "StaalInvoer.h"
#include "StaalSchotten.h"
#include "StaalOptim.h"
#include "StaalUitvoer.h"
#include "StaalVelden.h"
#include "VrResMessage.h"
#include "kpbel_en0.h"
#include "kplib_selftest.h"
#include "kplib_texts.h"
#include "kpstl.h"
#include "kpstl_doorbuiging.h"
#include "kpstl_kip.h"
#include "kpstl_meldingen.h"
#include "rek_model.h"
#include "rek_selectiepunten.h"
#include "rek_zebkop.h"

namespace {

constexpr double kOverschrijding = 1.004999;  // a unity above this counts as exceeded
constexpr int kMeldingNietGeselecteerd = 58;
constexpr int kMeldingNormaalkrachtVarieert = 47;  // the axial force varies along a compressed element
constexpr int kMeldingGeenStaal = 49;              // a bar of the element is not of steel
constexpr int kTekstKipsteunenOnbetrouwbaar = 20741;  // the lateral-support distances make the check unreliable

bool IsBijArtikel(STL_LIT_ART a, STL_LIT_ART van, STL_LIT_ART tot) { return a >= van && a <= tot; }

// The category of a check entry by its article; -1 for a message or an article outside the four kinds.
int Categorie(const KpstlUc& e) {
    if (KPSTL_IsStaalWarning(e.soort)) return -1;
    if (e.artikel == ART_EN3_P11_6_3_1) return kUcKnik;
    if (e.artikel == ART_EN3_P11_6_3_2) return kUcKip;
    if (e.artikel == ART_EN3_P11_6_3_3) return kUcKnikKip;
    if (IsBijArtikel(e.artikel, ART_EN3_P11_6_2_1, ART_EN3_P11_6_2_9) || e.artikel == ART_EN3_P15_4_4 ||
        e.artikel == ART_EN3_P15_5 || e.artikel == ART_EN3_P15_7_1)
        return kUcDoorsnede;
    return -1;
}

void ZetUc(StaalUcElement& u, int soort, float unity, int geval) {
    if (!u.gezet[soort] || unity > u.unity[soort]) u.unity[soort] = unity, u.geval[soort] = geval;
    u.gezet[soort] = true;
}

void Maatgevend(StaalUcElement& u, float unity, int geval) {
    if (u.status == 0 || unity > u.maatgevend) u.maatgevend = unity, u.maatgevendGeval = geval;
}

// The larger in magnitude of the minimum and the maximum of an envelope of situations.
// A quantity the selection does not carry comes back as the largest double (or not finite) and counts as 0.
double Grootste(double mn, double mx) {
    if (!std::isfinite(mn) || std::fabs(mn) > 1e30) mn = 0;
    if (!std::isfinite(mx) || std::fabs(mx) > 1e30) mx = 0;
    return std::fabs(mx) >= std::fabs(mn) ? mx : mn;
}

// The position of the vertex of the parabola through three points, kept within the outer two; false when the
// points lie on a line.
bool ParaboolTop(double x0, double x1, double x2, double y0, double y1, double y2, double* top) {
    const double n = (x0 - x1) * (x0 - x2) * (x1 - x2);
    if (n == 0) return false;
    const double A = (x2 * (y1 - y0) + x1 * (y0 - y2) + x0 * (y2 - y1)) / n;
    const double B = (x2 * x2 * (y0 - y1) + x1 * x1 * (y2 - y0) + x0 * x0 * (y1 - y2)) / n;
    if (A == 0) return false;
    *top = std::clamp(-B / (2 * A), x0, x2);
    return true;
}

// The lists of the element just checked emptied for the next element (bars, check points, forces, the library's
// per-point data, the check entries). They keep their room from element to element; the run gives it back at
// its end (KPSTL_Free_Sg_till_Uc).
void LeegElementLijsten(KpstlWerkRecord& w) {
    w.ig.staven.clear(), w.ig.punten.clear(), w.kr.krachten.clear(), w.belD.clear(), w.resD.clear();
    w.brandIntLig.clear(), w.sigmaBeamRes.clear(), w.uc.clear();
}

std::string StaafTekst(int eerste, int laatste) {
    char t[32];
    if (eerste == laatste)
        std::snprintf(t, sizeof t, "%d", eerste);
    else
        std::snprintf(t, sizeof t, "%d-%d", eerste, laatste);
    return t;
}

}  // namespace

// The section class and the stress of a check entry at its point (a check of the whole member: at the point of the
// element's profile with the governing class); each absent where the work record holds none.
StaalToetsPunt StaalToets_PuntVanToets(const KpstlWerkRecord& w, const KpstlUc& m) {
    StaalToetsPunt r;
    int32_t prof = -1, mat = -1, pi = -1;
    KPSTL_GetProfMatIndices(w, m.punt > 0 ? m.punt : 0, &prof, &mat, &pi, 1);
    if (m.punt <= 0) pi = KPSTL_GetMtgDrsnKlassePerProfiel(w, prof, 0, 1) - 1;
    if (pi < 0 || pi >= static_cast<int>(w.ig.punten.size())) return r;
    const KpstlDg& d = w.ig.punten[static_cast<std::size_t>(pi)];
    if (d.klasse >= DRSN_PLAST_MET_ROT_KAP && d.klasse <= DRSN_SLANK) r.klasse = d.klasse;
    r.fyd = KPSTL_GetFydReken(w, pi);
    float sterkte = r.fyd;
    if (KPSTL_IsDwarskrachtToetsing(m.norm, m.artikel, m.formule))
        sterkte = d.klasse == DRSN_SLANK && d.tauKlasse4 > 0 ? d.tauKlasse4 : KPSTL_Bep_Tauyd(r.fyd);
    if (sterkte > 0 && std::isfinite(m.unity)) r.spanning = m.unity * sterkte;
    return r;
}

StaalToetsRun::StaalToetsRun(KpModel& m, kprek::RekenModel* rm, StaalToetsOpties opties)
    : m_(m), rm_(rm), opties_(std::move(opties)) {}

StaalToetsRun::~StaalToetsRun() { Afronden(); }

bool StaalToetsRun::Start() {
    c_ = std::make_unique<StaalContext>(StaalContext{m_, rm_});
    KpProjectData* p = GetStaalAlgGeg(m_, 0);
    if (p == nullptr) return false;
    alg_ = StaalAlgGeg_Lees(*p);
    elementen_ = Staalvelden_Lees(*c_);
    const ToetsGegevens tg = Toets_GetGegevens(m_, kStaalSoort);
    const std::size_t n = elementen_.size();
    knik_.assign(n, KnikGeg{});
    kip_.assign(n, KipGeg{});
    doorb_.assign(n, DoorbEis{});
    kracht_.assign(n, StaalKrachtSet{});
    opleg_.assign(n, StaalOplegSet{});
    torsie_.assign(n, StaalTorsieSet{});
    kipLezing_.assign(n, KipLezing{});
    vasteDoorsneden_.assign(n, StaalVasteDoorsneden{});
    // the nodes of the Sigmabeam bulkheads, when the model has Sigmabeam beams
    schotKnopen_.clear();
    if (Model_HeeftSigmabeamBalken(m_))
        for (const KpBytes& b : m_.proj.stlSchotten) schotKnopen_.push_back(StaalLees<SigmabeamSchot>(b).Knoop);
    for (std::size_t i = 0; i < n; ++i) {
        kracht_[i] = StaalLijstRecord<StaalKrachtSet>(m_.proj.stl3dKracht, i);
        opleg_[i] = StaalLijstRecord<StaalOplegSet>(m_.proj.stlOnderflens, i);
        torsie_[i] = StaalLijstRecord<StaalTorsieSet>(m_.proj.stlTorsie, i);
        if (tg.knik) knik_[i] = StaalLijstRecord<KnikGeg>(*tg.knik, i);
        if (tg.kip) kip_[i] = StaalLijstRecord<KipGeg>(*tg.kip, i);
        if (tg.doorb) doorb_[i] = StaalLijstRecord<DoorbEis>(*tg.doorb, i);
    }
    onmiddellijk_ = false;
    for (int c = 0; m_.g_pCombinaties != nullptr && c < m_.g_pCombinaties->count; ++c)
        onmiddellijk_ = onmiddellijk_ ||
                        KPBEL_IsCombTypeOnmiddellijk(m_.g_AlgGeg.Standard, m_.g_pCombinaties->At<LoadCombination>(c)->Type);
    ucLijsten_ = StaalUCLijsten(m_.g_pCombinaties != nullptr ? m_.g_pCombinaties->count : 0);
    norm_ = m_.g_AlgGeg.Standard;
    buffers_ = StaalBufferSet{};
    uitslagen_.clear();
    gebonden_ = true;
    return InitNormDlls(nullptr, m_.g_AlgGeg.Standard) != 0;
}

kprekdrv::KpRekCallbacks StaalToetsRun::Callbacks() {
    kprekdrv::KpRekCallbacks cb;
    cb.cb1 = [this](kprek::RekenModel& rm) { return CbInit(rm); };
    cb.cb2 = [this](kprek::RekenModel& rm, int code) { CbEinde(rm, code); };
    cb.cb3 = [this](kprek::RekenModel& rm, int i) { return CbStartCombinatie(rm, i); };
    cb.cb4 = [this](kprek::RekenModel& rm, int i) { return CbEindeCombinatie(rm, i); };
    cb.cb5 = [this](kprek::RekenModel& rm, int i, int s) { return CbVoorSituatie(rm, i, s); };
    cb.cb6 = [this](kprek::RekenModel& rm, int i, int s) { return CbSituatie(rm, i, s); };
    cb.alleenLezen = true;  // the check reads the results of a combination and changes nothing they depend on
    if (opties_.scherm) {
        cb.ketenStaven = [this](kprek::RekenModel& rm, int i, const std::vector<std::pair<int, double>>& termen,
                                std::vector<uint8_t>& staven) { return CbKetenStaven(rm, i, termen, staven); };
        cb.tabellen = [this](kprek::RekenModel& rm, int i) { return CbTabellen(rm, i); };
    }
    return cb;
}

unsigned StaalToetsRun::CbTabellen(kprek::RekenModel& rm, int index) {
    // a hook may read anything of the combination
    if (!gebonden_ || !gealloceerd_ || voorGeval || naElement || KPLIB_GetOptimalisatieBezig()) return kprek::kRekTabelAlle;
    const int kombIndex = index - rm.aantalGevallen();
    if (kombIndex < 0 || m_.g_pCombinaties == nullptr || kombIndex >= m_.g_pCombinaties->count) return kprek::kRekTabelAlle;
    const int type = m_.g_pCombinaties->At<LoadCombination>(kombIndex)->Type;
    unsigned t = 0;
    if (type == 2) t |= kprek::kRekTabelKnoopA;
    if ((type == 1 || type == 6) && OplegKrachtenNodig()) t |= kprek::kRekTabelKnoopB | kprek::kRekTabelStaven;
    return t;
}

bool StaalToets_SelectieUitBalken(const std::string& tekst, const std::vector<StaalElement>& elementen,
                                  int aantalBalken, std::vector<uint8_t>& vlaggen) {
    std::vector<uint8_t> balk(static_cast<std::size_t>(std::max(aantalBalken, 0)) + 1, 0);
    std::size_t i = 0;
    auto spatie = [&] {
        while (i < tekst.size() && (tekst[i] == ' ' || tekst[i] == ',' || tekst[i] == ';')) ++i;
    };
    auto getal = [&](long& v) {
        const std::size_t b = i;
        v = 0;
        while (i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9' && i - b < 9) v = v * 10 + (tekst[i++] - '0');
        return i > b;
    };
    spatie();
    while (i < tekst.size()) {
        long a = 0, b = 0;
        if (!getal(a)) return false;
        b = a;
        if (i < tekst.size() && tekst[i] == '-') {
            ++i;
            if (!getal(b)) return false;
        }
        if (a > b) std::swap(a, b);
        for (long k = std::max(a, 1L); k <= std::min<long>(b, aantalBalken); ++k) balk[static_cast<std::size_t>(k)] = 1;
        spatie();
    }
    vlaggen.assign(elementen.size(), 0);
    for (std::size_t e = 0; e < elementen.size(); ++e) {
        const int b = elementen[e].Balk;
        if (b >= 1 && b <= aantalBalken && balk[static_cast<std::size_t>(b)]) vlaggen[e] = 1;
    }
    return true;
}

int StaalToets_SelecteerElementen(StaalToetsRun& r) {
    r.selectie_.assign(r.elementen_.size(), 1);
    const int nBalken = r.rm_ ? static_cast<int>(r.rm_->balken.size()) : 0;
    if (r.opties_.selectieModus == 0) {
        char t[32];
        std::snprintf(t, sizeof t, "%d-%d", static_cast<int16_t>(r.opties_.van), static_cast<int16_t>(r.opties_.tot));
        StaalToets_SelectieUitBalken(t, r.elementen_, nBalken, r.selectie_);
    } else if (r.opties_.selectieModus == 1) {
        StaalToets_SelectieUitBalken(r.opties_.selectieTekst, r.elementen_, nBalken, r.selectie_);
    }
    return 0;
}

int StaalToetsRun::CbInit(kprek::RekenModel& rm) {
    ++initAanroepen_;
    // the analysis model of this driver call (the same one unless the driver converted the project again)
    rm_ = &rm;
    if (c_) c_->rek = &rm;
    kprek::RekSetBarIndexModel(ctx_, rm);
    if (gealloceerd_) return 0;
    ++toewijzingen_;
    const std::size_t n = elementen_.size();
    try {
        KPSTL_Init_Alg(&werk_);
        if (StaalBuffers_Aanmaken(*c_, buffers_) != 0) return 3;
        samenvatting_.assign(n, {});
        kopie_.assign(n, std::nullopt);
        drbBij_.assign(n, KpstlDrb{});
        drbEind_.assign(n, KpstlDrb{});
        onmiddellijkBlok_.assign(n, KpstlDrbBlok{});
        meldingen_.assign(n, {});
        uc_.assign(n, {});
        scherm_.assign(n, {});
        schermMax_.clear(), schermKlaar_ = false, schermUit_ = false, schermBron_ = {nullptr, nullptr}, schermTel_ = {-1, -1};
        schermBesluit_ = -1, schermWeg_.assign(n, 0), schermStaven_.clear(), schermStavenModel_ = nullptr;
        schermKracht_.assign(n * 3, 0.0), schermKrachtVan_.assign(n, -1), schermAbs_.clear(), schermStempel_ = 0;
        schermGewicht_.clear(), schermSnel_.clear(), schermSnelWeg_.assign(n, 0);
        kipLezing_.assign(n, {});
        vasteDoorsneden_.assign(n, {});
        if (opties_.ucLijsten)
            ucLijsten_.Reserveer(rm.aantalStaven(), static_cast<int>(m_.proj.doorsneden.size()), static_cast<int>(n));
        // the element of every bar order position
        elementVanPositie_.assign(static_cast<std::size_t>(StaalAantalPosities(*c_)), -1);
        for (std::size_t e = 0; e < n; ++e)
            for (int k = 0; k < elementen_[e].AantalStaven; ++k) {
                const int p = elementen_[e].EersteStaaf + k;
                if (p >= 0 && p < static_cast<int>(elementVanPositie_.size()) && elementVanPositie_[p] < 0)
                    elementVanPositie_[p] = static_cast<int>(e);
            }
    } catch (const std::bad_alloc&) {
        VrResMessageBox(nullptr, KPLIB_GetTxtLib(), "REK_MEMORY", MB_OK | MB_ICONEXCLAMATION);
        return 3;
    }
    StaalToets_SelecteerElementen(*this);
    voortgangFormaat_ = KPLIB_GetResTekst(KPLIB_GetTxtLib(), "REK_ALG", 11);
    // the text is a format of two integers; anything else is not used as one
    int procent = 0, getallen = 0;
    for (std::size_t i = 0; i < voortgangFormaat_.size(); ++i)
        if (voortgangFormaat_[i] == '%') ++procent, getallen += i + 1 < voortgangFormaat_.size() && voortgangFormaat_[i + 1] == 'd';
    if (procent != 2 || getallen != 2) voortgangFormaat_ = "Berekenen staalspanningen Comb:%d situatie:%d";
    gealloceerd_ = true;
    return 0;
}

void StaalToetsRun::CbEinde(kprek::RekenModel&, int) {}

int StaalToetsRun::CbStartCombinatie(kprek::RekenModel&, int) { return 0; }
int StaalToetsRun::CbEindeCombinatie(kprek::RekenModel&, int) { return 0; }
int StaalToetsRun::CbVoorSituatie(kprek::RekenModel&, int, int) { return 0; }

int StaalToetsRun::CbSituatie(kprek::RekenModel& rm, int index, int situatie) {
    if (!gebonden_ || !gealloceerd_) return 0;
    const int nBG = rm.aantalGevallen();
    if (index < nBG) return 0;  // the steel check runs on combinations only
    const int kombIndex = index - nBG;
    const int geval = -(kombIndex + 1);
    const int type = kombIndex < rm.aantalKombinaties() && m_.g_pCombinaties != nullptr &&
                             kombIndex < m_.g_pCombinaties->count
                         ? m_.g_pCombinaties->At<LoadCombination>(kombIndex)->Type
                         : 0;
    // the abort window shows what is being checked
    char tekst[80];
    std::snprintf(tekst, sizeof tekst, voortgangFormaat_.c_str(), kombIndex + 1, situatie);
    kprekdrv::KpRekVoortgang().Melding(tekst);
    if (!StaalBuffers_NaarWerkrecord(buffers_, type, &werk_)) return 10002;
    situatie_ = situatie;
    if (voorGeval) voorGeval(geval, situatie, type);
    // a table the driver did not sum for the combination: the run cannot be trusted
    if (type == 2 && !HorizontaleVerplaatsing(rm, geval, type)) return 10002;
    if ((type == 1 || type == 6) && !OplegKrachtenTabel(rm)) return 10002;
    // the screen: only a fundamental combination summed from its load cases, in its one situation; decided before
    // the sum when the driver asked which chains to sum (CbKetenStaven), else here
    schermTermen_ = nullptr;
    const kprekdrv::KpRekGevalSom* som = kprekdrv::KpRekenToestand().gevalSom;
    const bool besloten = schermBesluit_ == index && SchermActief(type) && situatie == 1 && som && som->LaatsteSom() == index;
    schermBesluit_ = -1;
    if (besloten) {
        schermTermen_ = &som->LaatsteTermen();
    } else if (SchermActief(type) && situatie == 1) {
        if (som && som->LaatsteSom() == index && SchermMaxima(rm, index, kombIndex, *som) &&
            SchermKrachten(som->LaatsteTermen()))
            schermTermen_ = &som->LaatsteTermen();
    }
    try {
        for (int p = 0; p < static_cast<int>(elementVanPositie_.size()); ++p) {
            const int e = elementVanPositie_[p];
            if (e < 0) continue;
            if (!IsGeselecteerd(e) && type != 6) {
                Melding(e, geval, type, kMeldingNietGeselecteerd, 2, 0, 0, 0, 0);
                continue;
            }
            if (p != elementen_[e].EersteStaaf) continue;
            if (schermTermen_ && IsGeselecteerd(e) &&
                (besloten ? schermWeg_[static_cast<std::size_t>(e)] != 0 : SchermOverslaan(e))) {
                // the check cannot change what the element keeps; it counts as a situation checked
                ++uc_[static_cast<std::size_t>(e)].situaties;
                ++overgeslagen_;
                continue;
            }
            const int rc = ElementToets(rm, e, geval, situatie, type, kombIndex);
            if (rc == 0 && naElement && werk_.ig.eersteStaaf != 0) naElement(e, geval, situatie, type);
            LeegElementLijsten(werk_);
            if (rc != 0) return rc;
            // a check that found its bars' chains not summed: the run cannot be trusted
            if (ketenFouten_ > 0) return 10002;
        }
    } catch (const std::bad_alloc&) {
        return 3;
    }
    if (afgebroken && afgebroken()) return 10002;
    return 0;
}

void StaalToetsRun::Melding(int e, int geval, int type, int code, int soort, int aantal, float w1, float w2,
                            float w3) {
    StaalMeldingRec r;
    r.geval = geval, r.type = type, r.situatie = situatie_, r.code = code, r.soort = soort, r.aantal = aantal;
    r.waarden = {w1, w2, w3};
    meldingen_.at(static_cast<std::size_t>(e)).push_back(r);
}

int StaalToetsRun::UnityTeHoog(int e, int geval, int type, float unity, int code) {
    if (!StaalUnityOverschreden(unity)) return 0;
    Melding(e, geval, type, code, 1, 1, unity, 0, 0);
    return 0;
}

int StaalToetsRun::ElementToets(kprek::RekenModel& rm, int e, int geval, int situatie, int type, int kombIndex) {
    switch (type) {
        case 1:
            if (IsGeselecteerd(e)) Fundamenteel(rm, e, geval, situatie, type, kombIndex);
            return 0;
        case 2:
        case 3:
        case 8:
            return Doorbuiging(rm, e, geval, situatie, type, kombIndex) ? 0 : 3;
        case 6: {
            // the design forces for stability only: no fire verification is made
            if (IsGeselecteerd(e)) BereidElementVoor(rm, e, geval, situatie, type, kombIndex, resultaatSel_);
            return 0;
        }
        case 7:
            OnmiddellijkeWaarden(rm, e, geval, situatie, type, kombIndex);
            return 0;
        default:
            return 0;
    }
}

// ---- Element preparation ----------------------------------------------------------------------------------

// The model's bars of the element, position by position, up to the first position without one.
void StaalToetsRun::ElementStaven(const kprek::RekenModel& rm, const StaalElement& el, std::vector<int>& staven) const {
    staven.clear();
    for (int k = 0; k < el.AantalStaven; ++k) {
        const int b = StaalStaafOpPositie(*c_, el.EersteStaaf + k);
        if (b < 0 || b >= rm.aantalStaven()) break;
        staven.push_back(b);
    }
}

// The kind of result selection of the element's bars: an element of one bar that the bar order holds is the selection
// of that bar (0, no search of the order), else the bars from the first to the last in the order (3).
int StaalToetsRun::SelectieSoort(const kprek::RekenModel& rm, const StaalElement& el, const std::vector<int>& staven) {
    const std::vector<int32_t>& volgorde = rm.lijsten.staafVolgorde;
    const bool eenStaaf = staven.size() == 1 && el.EersteStaaf >= 0 && el.EersteStaaf < static_cast<int>(volgorde.size()) &&
                          volgorde[static_cast<std::size_t>(el.EersteStaaf)] == staven.front();
    return eenStaaf ? 0 : 3;
}

bool StaalToetsRun::BereidElementVoor(kprek::RekenModel& rm, int e, int geval, int situatie, int type, int kombIndex,
                                      std::unique_ptr<kprek::RekResultSelection>& sel, bool alleenDoorbuiging) {
    const StaalElement& el = elementen_[static_cast<std::size_t>(e)];
    KpstlWerkRecord& w = werk_;
    KPSTL_Init_Bg(alg_.InitBgVlag, &w.bg);
    {
        // the records start as new; their lists keep their room for this element
        std::vector<KpstlDg> punten;
        std::vector<KpstlSg> sg;
        std::vector<KpstlKrD> krachten;
        punten.swap(w.ig.punten), sg.swap(w.ig.staven), krachten.swap(w.kr.krachten);
        KPSTL_Init_Ig(&w.ig);
        KPSTL_Init_Kr(&w.kr);
        punten.clear(), sg.clear(), krachten.clear();
        punten.swap(w.ig.punten), sg.swap(w.ig.staven), krachten.swap(w.kr.krachten);
    }
    KPSTL_Init_Res(&w.res);
    KPSTL_Init_Uc(&w.uc);
    KPSTL_Init_Err(&w.err);
    KPSTL_Init_Drb(&w.drb);
    // the bars of the element and their positions along it
    std::vector<int>& staven = staven_;
    ElementStaven(rm, el, staven);
    if (staven.empty()) {
        KPSTL_Next_Error(&w.err, kpstl::MLD_ELEMENTGEGEVENS, KPSTL_Bepaal_Ernst_Melding(kpstl::MLD_ELEMENTGEGEVENS));
        return false;
    }
    w.ig.eersteStaaf = static_cast<int16_t>(staven.front() + 1);
    w.ig.laatsteStaaf = static_cast<int16_t>(staven.back() + 1);
    w.ig.combinatieType = type;
    w.ig.belastingGeval = static_cast<int16_t>(geval);
    w.ig.situatie = static_cast<int16_t>(situatie);
    w.ig.balkNummer = knik_[static_cast<std::size_t>(e)].BalkNr + 1;
    w.ig.veldNummer = knik_[static_cast<std::size_t>(e)].VeldNr;
    w.ig.elementIndex = e;
    double x = 0;
    for (int b : staven) {
        KpstlSg sg;
        sg.start = static_cast<float>(x * 1000.0);
        sg.lengte = static_cast<float>(rm.staven[static_cast<std::size_t>(b)].lengte * 1000.0);
        sg.staaf = static_cast<int16_t>(b + 1);
        const int deel = rm.deelRij(b);
        const kprek::RekStaafDeel* d =
            deel >= 0 && deel < static_cast<int>(rm.staafDelen.size()) ? &rm.staafDelen[static_cast<std::size_t>(deel)] : nullptr;
        sg.profiel = static_cast<int16_t>(d ? d->doorsnede : 0);
        sg.materiaal = static_cast<int16_t>(d ? d->materiaal : 0);
        sg.maatgevendProfiel = sg.profiel, sg.maatgevendMateriaal = sg.materiaal;
        w.ig.staven.push_back(sg);
        x += rm.staven[static_cast<std::size_t>(b)].lengte;
    }
    const double L = x * 1000.0;  // mm
    w.ig.lengte = static_cast<float>(L);
    w.kr.systeemLengte = {static_cast<float>(L), static_cast<float>(L)};
    // a profile outside the buffer: the element is skipped this situation
    for (const KpstlSg& sg : w.ig.staven)
        if (sg.profiel < 1 || sg.profiel > static_cast<int>(w.pg.size())) return false;
    // every bar of a steel element must be of steel
    for (const KpstlSg& sg : w.ig.staven) {
        const int mat = sg.materiaal - 1;
        if (Materiaal_GetSoort(m_, mat) != kStaalSoort && Materiaal_BepSoortUitNaam(m_, mat) != kStaalSoort) {
            KPSTL_Next_Error(&w.err, kMeldingGeenStaal, KPSTL_Bepaal_Ernst_Melding(kMeldingGeenStaal));
            return false;
        }
    }
    const DoorbEis& de = doorb_[static_cast<std::size_t>(e)];
    w.ig.uitkraging = {de.CantileverStart != 0 ? 1 : 0, de.CantileverEnd != 0 ? 1 : 0};
    // the governing profile, its bending axis and the limits below which a value counts as zero
    int32_t prof = 0, mat = 0, pi = -1;
    KPSTL_GetProfMatIndices(w, 0, &prof, &mat, &pi, 1);
    if (prof < 0 || prof >= static_cast<int>(w.pg.size())) prof = w.ig.staven.front().profiel - 1;
    const KpstlPg& pg = w.pg[static_cast<std::size_t>(prof)];
    const int as = pg.orientatie == 0 || pg.orientatie == 2 ? 0 : 1;
    const float nGrens = KPSTL_NGrensWaarde(static_cast<float>(pg.A));
    const float vGrens = KPSTL_VGrensWaarde(static_cast<float>(pg.A / 2));
    const float mGrens = KPSTL_MGrensWaarde(static_cast<float>(as == 0 ? pg.Wely : pg.Welz));

    // the lateral-torsional supports: the parts of both flanges give check sections
    const KnikGeg& kn = knik_[static_cast<std::size_t>(e)];
    const KipGeg& kp = kip_[static_cast<std::size_t>(e)];
    KipLezing& kl = kipLezing_[static_cast<std::size_t>(e)];
    if (!kl.teksten) kl.boven = StaalTekst(kp.Boven), kl.onder = StaalTekst(kp.Onder), kl.teksten = true;
    w.kr.kipTekstBoven = kl.boven;
    w.kr.kipTekstOnder = kl.onder;
    const float vork = kp.LengthBetweenForkSupports > 0 ? kp.LengthBetweenForkSupports * 1000.0f : static_cast<float>(L);
    for (KpstlKipSet& set : w.kr.kip) {
        set.aangrijpHoogte = kp.LoadApplicationPoint;
        set.vorkLengte = vork;
    }
    const int m = KPSTL_SetKipKnikResMode(0);
    {
        int32_t code = 0, ok[2] = {0, 0}, status = 0;
        const int mk = std::clamp(m, 0, 1);
        // the set read before for the same texts, fork length and length is the one reading them again gives
        KpstlKipSet& set = w.kr.kip[static_cast<std::size_t>(mk)];
        if (kl.gelezen && kl.m == mk && kl.vork == vork && kl.lengte == w.kr.systeemLengte[0]) {
            set.vorkLengte = kl.vorkLengte;
            set.steunSoort = kl.steunSoort, set.aantalDelen = kl.aantalDelen, set.steunLengte = kl.steunLengte;
            for (std::size_t z = 0; z < 2; ++z) std::copy(kl.delen[z].begin(), kl.delen[z].end(), set.lengte[z].begin());
            code = kl.code;
        } else {
            KPSTL_BepaalKipSteunAfst(&w.kr, w.kr.kipTekstBoven.c_str(), w.kr.kipTekstOnder.c_str(), vork, 0, 1, mk,
                                     &code, ok, &status);
            kl.gelezen = true, kl.m = mk, kl.vork = vork, kl.lengte = w.kr.systeemLengte[0];
            kl.vorkLengte = set.vorkLengte;
            kl.steunSoort = set.steunSoort, kl.aantalDelen = set.aantalDelen, kl.steunLengte = set.steunLengte;
            for (std::size_t z = 0; z < 2; ++z) {
                // the lengths up to the last that is not +0 (the rest the reading leaves cleared)
                std::size_t n = set.lengte[z].size();
                while (n > 0 && std::bit_cast<uint32_t>(set.lengte[z][n - 1]) == 0) --n;
                kl.delen[z].assign(set.lengte[z].begin(), set.lengte[z].begin() + static_cast<std::ptrdiff_t>(n));
            }
            kl.code = code;
        }
        if (code == kpstl::MLD_KIPSTEUNEN_FOUT || code == kpstl::MLD_KIPSTEUNEN_TE_LANG || code == kpstl::MLD_LST_ONGELIJK)
            KPSTL_Next_Error(&w.err, code, 10);
        else if (code != 0)
            KPSTL_Next_Error(&w.err, code, KPSTL_Bepaal_Ernst_Melding(code));
    }

    // the result selection of the element's bars for the current combination: bending and torsion chains
    int twee = 0;
    if (const int rc = kprek::ZEBKOP4(rm, staven.front(), staven.back(), SelectieSoort(rm, el, staven), 1, kombIndex, 1, twee, sel);
        rc != 0 || !sel) {
        if (rc == kprek::kRekKetenNietActueel) ++ketenFouten_;
        return false;
    }
    kprek::RekResultSelection& s = *sel;
    double uit[12];
    // the analysis values at a position: a position asked again (the stretch ends are characteristic positions
    // of every quantity) is read once per element
    std::vector<std::pair<double, std::array<double, 12>>>& gelezen = gelezen_;
    gelezen.clear();
    // the quantities the element needs: shear, moment and torsion; the deflection data also the deflection (the
    // rotation is read by neither)
    const unsigned grootheden = alleenDoorbuiging ? 0x1Bu : 0x13u;
    kprek::RekSelectieLezer& lezer = lezer_;
    lezer.Bind(rm, s, grootheden);
    auto waarden = [&](double xm, double* doel) {
        for (const auto& g : gelezen)
            if (g.first == xm) {
                std::copy(g.second.begin(), g.second.end(), doel);
                return;
            }
        lezer.MinMax(ctx_, xm, doel);
        gelezen.emplace_back(xm, std::array<double, 12>{});
        std::copy(doel, doel + 12, gelezen.back().second.begin());
    };

    // the check sections: standard, lateral supports, then the characteristic positions of torsion, shear and
    // moment and the positions where the load changes; two or three sections 2 mm apart where a result jumps
    StaalVasteDoorsneden& vast = vasteDoorsneden_[static_cast<std::size_t>(e)];
    StaalElement_VasteDoorsneden(w.ig, w.kr, m, vast);
    std::vector<KpstlDg>& d = w.ig.punten;
    d.clear();
    auto sprong = [&](double p) {
        waarden(p, uit);
        auto verschil = [&](int q) {
            return std::isfinite(uit[q]) && std::isfinite(uit[6 + q]) && std::fabs(uit[q]) < 1e30 && std::fabs(uit[6 + q]) < 1e30
                       ? std::fabs(uit[6 + q] - uit[q])
                       : 0.0;
        };
        return verschil(1) * 1e6 > mGrens || verschil(0) * 1e3 > vGrens || verschil(4) * 1e6 > mGrens;
    };
    std::vector<double>& punten = punten_;
    const struct {
        int grootheid;
        int32_t vlag;
        int k;
    } soorten[] = {{4, PUNT_TORSIE, 2}, {0, PUNT_DWARSKRACHT, 2}, {1, PUNT_MOMENT, 3}};
    // (the deflection check reads its line at the standard sections and at its own extremes)
    for (const auto& g : soorten) {
        if (alleenDoorbuiging) break;
        s.grootheid = g.grootheid;
        if (kprek::RekSelectionPunten(ctx_, rm, s, punten) != 0) return false;
        Doorsneden_VanResultaatPunten(punten, g.vlag, g.k, sprong, d);
        // after the shear: a Sigmabeam's sections at the bulkheads of its end nodes, two either side of a jump
        if (g.grootheid == 0 && !schotKnopen_.empty() && Staaf_IsSigmabeam(m_, &rm, staven.front())) {
            schotVrij_ = {1, 1};
            punten = Sigmabeam_SchotPosities(schotKnopen_, el.BeginKnoop, el.EindKnoop, static_cast<float>(L),
                                              schotVrij_);
            if (!punten.empty())
                Doorsneden_VanResultaatPunten(punten, PUNT_DWARSKRACHT | kPuntSchot | PUNT_RAPPORT, 2, sprong, d);
        }
    }
    if (!alleenDoorbuiging && kprek::RekSelectionLoadPoints(ctx_, rm, s, punten) == 0)
        Doorsneden_VanResultaatPunten(punten, PUNT_TIENDE, 3, sprong, d);
    s.grootheid = 1;
    // the largest of the out-of-plane moments the engineer entered gets a section of its own
    const StaalKrachtSet& uv = kracht_[static_cast<std::size_t>(e)];
    {
        const float xu = StaalToets_UitVlakMomentPositie(uv.StartBendingMoment, uv.MiddleBendingMoment, uv.EndBendingMoment,
                                                         static_cast<float>(L), mGrens);
        if (xu > 0.005 * L && xu < 0.995 * L) {
            w.kr.posMaxMoment[static_cast<std::size_t>(1 - as)] = xu;
            Doorsnede_Toevoegen(d, xu, PUNT_TIENDE);
        }
    }
    const int np = Doorsneden_Opschonen(w.ig, static_cast<float>(L), vast, d);

    // the forces and loads at every section: the governing (larger) of both sides, kN and kNm into N and Nmm;
    // the library's shear has the opposite sign; the distributed load the smaller of both sides
    std::vector<Monster>& ms = monsters_;
    ms.assign(static_cast<std::size_t>(np), Monster{});
    KPSTL_Malloc_Kr_D(np, &w.kr);
    std::vector<float>& moment = moment_;
    moment.assign(static_cast<std::size_t>(np), 0.0f);
    const float teken = pg.orientatie == 2 || pg.orientatie == 3 ? -1.0f : 1.0f;
    for (int i = 0; i < np; ++i) {
        KpstlDg& p = d[static_cast<std::size_t>(i)];
        Monster& mo = ms[static_cast<std::size_t>(i)];
        mo.positie = p.positie, mo.vlaggen = p.vlaggen, mo.gelezen = true;
        const double xm = std::clamp(p.positie / 1000.0, 0.0, x);
        waarden(xm, uit);
        mo.V = Grootste(uit[0], uit[6]), mo.M = Grootste(uit[1], uit[7]), mo.w = Grootste(uit[3], uit[9]);
        mo.Mx = Grootste(uit[4], uit[10]);
        kprek::RekLastOpPositie last;
        const bool lasten = lezer.LastOpPositie(ctx_, xm, last) == 0;
        KpstlKrD& f = w.kr.krachten[static_cast<std::size_t>(i)];
        float V = static_cast<float>(-mo.V * 1000.0), M = static_cast<float>(mo.M * 1e6);
        if (teken < 0) {
            if (std::fabs(V) > 2.220446049250313e-16f) V = -V;
            if (std::fabs(M) > 2.220446049250313e-16f) M = -M;
        }
        (as == 0 ? f.Vz : f.Vy) = V;
        (as == 0 ? f.My : f.Mz) = M;
        f.Mx = static_cast<float>(mo.Mx * 1e6);
        if (lasten) {
            f.q[static_cast<std::size_t>(as)] = static_cast<float>(std::min(last.links, last.rechts));
            f.F[static_cast<std::size_t>(as)] = static_cast<float>(last.puntLast * 1000.0);
        }
        moment[static_cast<std::size_t>(i)] = M;
        p.gevuld = 1;
    }
    StaalElement_ZetDoorsnedeBereik(w.ig);
    // mid-span and the largest moment: the interior moment point of the largest |M|, unless it is negligible
    const float xM = StaalElement_GrootsteMomentPositie(d, moment, mGrens);
    w.kr.posMaxMoment[static_cast<std::size_t>(as)] = xM;
    w.ig.middenPunt = {-1, -1};
    w.ig.mMaxPunt = {-1, -1};
    for (int i = 1; i + 1 < np; ++i) {
        KpstlDg& p = d[static_cast<std::size_t>(i)];
        if (p.vlaggen & PUNT_MIDDEN) w.ig.middenPunt = {static_cast<int16_t>(i + 1), static_cast<int16_t>(i + 1)};
        if (xM > 0 && std::fabs(p.positie - xM) < 1.0f && std::fabs(moment[static_cast<std::size_t>(i)]) > mGrens)
            w.ig.mMaxPunt[static_cast<std::size_t>(as)] = static_cast<int16_t>(i + 1);
    }
    for (int i = 0; i < np; ++i) {
        // the ends, mid-span and the largest moment are the points the report shows
        KpstlDg& p = d[static_cast<std::size_t>(i)];
        if ((p.vlaggen & (PUNT_BEGIN | PUNT_EIND | PUNT_MIDDEN)) || i + 1 == w.ig.mMaxPunt[static_cast<std::size_t>(as)])
            p.vlaggen |= PUNT_RAPPORT;
    }
    w.ig.maatgevendPunt = w.ig.mMaxPunt[static_cast<std::size_t>(as)];
    w.ig.aantalPunten = static_cast<int16_t>(np);
    w.ig.laatstePunt = static_cast<int16_t>(np);
    if (alleenDoorbuiging) return true;
    // the out-of-plane forces along the element
    StaalToets_UitVlakKrachtlijnen(w, as, pg.orientatie, uv.StartBendingMoment, uv.MiddleBendingMoment, uv.EndBendingMoment,
                                   uv.StartShearForce, uv.ShearForceAtMaximumBendingMoment, uv.EndShearForce,
                                   w.kr.posMaxMoment[static_cast<std::size_t>(1 - as)],
                                   KPSTL_MGrensWaarde(static_cast<float>(as == 0 ? pg.Welz : pg.Wely)), nGrens, vGrens,
                                   kp.SteelBucklingCalculationModel);
    // the support forces at the ends restrained at their bottom flange, with those of the neighbouring element
    const StaalOplegSet& os = opleg_[static_cast<std::size_t>(e)];
    w.ig.eindSteunType = {os.StartType, os.EindType};
    w.kr.oplegBreedte = {os.StartBreedte, os.EindBreedte};
    w.kr.oplegEindMaat = {os.StartRandAfstand, os.EindRandAfstand};
    // the critical torsional forces the engineer gave for the element
    w.kr.NcrT = torsie_[static_cast<std::size_t>(e)].CriticalTorsionalBucklingForce;
    w.kr.NcrTF = torsie_[static_cast<std::size_t>(e)].CriticalTorsionalFlexuralBucklingForce;
    w.kr.eindOplegKrachten = {0, 0, 0, 0};
    for (int eind = 0; eind < 2; ++eind) {
        const int soort = eind == 0 ? os.StartType : os.EindType;
        if (soort != 2 && soort != 3) continue;
        const int staaf = eind == 0 ? staven.front() : staven.back();
        const int knoop = eind == 0 ? el.BeginKnoop : el.EindKnoop;
        w.kr.eindOplegKrachten[static_cast<std::size_t>(2 * eind)] = StaalToets_ZoekOplegKracht(oplegKrachten_, staaf, knoop);
        w.kr.eindOplegKrachten[static_cast<std::size_t>(2 * eind + 1)] =
            StaalToets_ZoekOplegKrachtBuur(oplegKrachten_, eind == 0 ? 1 : 0, staaf, knoop);
    }

    // buckling data of the element
    for (int k = 0; k < 2; ++k) {
        w.ig.classificatie[k] = kn.Classificatie[k] == 1 ? KNIK_ONGESCHOORD : KNIK_GESCHOORD;
        w.kr.knikLengte[k] = kn.KnikLengte[k] > 0 ? kn.KnikLengte[k] : static_cast<float>(L);
    }
    w.bg.zijdelingsKnikGeval = static_cast<int16_t>(alg_.SwayBucklingLoadCaseID);
    w.bg.chsVolgensNA = alg_.CHS_MNVerificationAccordingToNA;
    w.bg.mcrVoorInteractie = alg_.McrForInteractionVerification != 1 ? 1 : 0;
    // first-order sway effects are amplified only in a sway frame
    w.kr.vergrotingsFactor = alg_.FrameType == 2 ? 1.0f
                             : (alg_.SecondOrderEffectsIncreasingFactor > 0 ? alg_.SecondOrderEffectsIncreasingFactor : 1.0f);

    // the load shape and the equivalent load of the lateral-torsional check
    KPSTL_Bep_BelastingVorm(&w, 0, &w.belastingVorm);
    StaalElement_EquivalenteBelasting(w, as, mGrens, nGrens, kp.SteelBucklingCalculationModel);
    {
        KpstlKipSet& set = w.kr.kip[static_cast<std::size_t>(std::clamp(m, 0, 1))];
        auto inDelen = [&](int z) { return set.steunSoort[static_cast<std::size_t>(z)] == KIPSTEUN_SOORT_DELEN ||
                                           set.steunSoort[static_cast<std::size_t>(z)] == KIPSTEUN_SOORT_FOUT; };
        if ((inDelen(0) || inDelen(1)) && (set.aantalDelen[0] > 0 || set.aantalDelen[1] > 0)) {
            // the moments at the ends, inside and at the largest moment of every part from the analysis, and the
            // loads of the parts from them
            const double xs = w.kr.posMaxMoment[static_cast<std::size_t>(as)];
            const int ps = w.ig.mMaxPunt[static_cast<std::size_t>(as)];
            auto momentOp = [&](double xmm) {
                waarden(std::clamp(xmm / 1000.0, 0.0, x), uit);
                return static_cast<float>(Grootste(uit[1], uit[7]) * 1e6 * teken);
            };
            for (int z = 0; z < 2; ++z) {
                const std::size_t zi = static_cast<std::size_t>(z);
                const int n = std::min<int>(set.aantalDelen[zi], kpstl::kMaxKipDelen);
                if (n <= 0) continue;
                double xj = 0;
                for (int j = 0; j + 1 < n; ++j) {
                    const std::size_t ji = static_cast<std::size_t>(j);
                    const double xn = xj + set.lengte[zi][ji];
                    const float Mn = momentOp(xn);
                    set.mEind[zi][ji] = Mn, set.mBegin[zi][ji + 1] = Mn;
                    // the largest moment inside the part, its position from the part's start
                    if (ps >= 1 && xj < xs && xs < xn)
                        set.mMax[zi][ji] = moment[static_cast<std::size_t>(ps - 1)], set.posMax[zi][ji] = static_cast<float>(xs - xj);
                    if (std::fabs(set.mBinnen[zi][ji]) < mGrens) set.mBinnen[zi][ji] = momentOp((xj + xn) / 2);
                    xj = xn;
                    if (z == 0 && xn > L) break;
                }
                const std::size_t laatste = static_cast<std::size_t>(n - 1);
                set.mBegin[zi][0] = moment.front();
                set.mEind[zi][laatste] = moment.back();
                if (ps >= 1 && xj < xs)
                    set.mMax[zi][laatste] = moment[static_cast<std::size_t>(ps - 1)], set.posMax[zi][laatste] = static_cast<float>(xs - xj);
                if (std::fabs(set.mBinnen[zi][laatste]) < mGrens) set.mBinnen[zi][laatste] = momentOp((xj + L) / 2);
            }
            KPSTL_Bep_Kip_q_en_P_voor_delen(w.ig, &w.kr, as, std::clamp(m, 0, 1));
        } else {
            // without parts every part carries the equivalent load
            for (int zijde = 0; zijde < 2; ++zijde)
                for (int j = 0; j < kpstl::kMaxKipDelen; ++j)
                    set.q[static_cast<std::size_t>(zijde)][static_cast<std::size_t>(j)] = set.qEquiv,
                    set.F[static_cast<std::size_t>(zijde)][static_cast<std::size_t>(j)] = 0;
        }
    }
    // the design axial force for stability; an axial force that varies much along a compressed element
    const float nStab = KPSTL_Bep_Ncsd_Stab(w.ig, w.kr, w.belastingVorm);
    for (int k = 0; k < 2; ++k) w.kr.nStab[k] = nStab - kn.AanpBel[k];
    if (nStab < -1.0f && np > 0 &&
        std::fabs(w.kr.krachten.front().N - w.kr.krachten.back().N) > 10.0f * nGrens)
        KPSTL_Next_Error(&w.err, kMeldingNormaalkrachtVarieert, KPSTL_Bepaal_Ernst_Melding(kMeldingNormaalkrachtVarieert));
    return true;
}

// ---- Strength and stability ------------------------------------------------------------------------------

void StaalToetsRun::Fundamenteel(kprek::RekenModel& rm, int e, int geval, int situatie, int type, int kombIndex) {
    KpstlWerkRecord& w = werk_;
    if (!BereidElementVoor(rm, e, geval, situatie, type, kombIndex, resultaatSel_) && w.err.fouten.empty()) return;
    ++elementToetsen_;
    StaalToets_KipWaarschuwing(w, KPSTL_SetKipKnikResMode(0));
    KPSTL_Init_Uc(&w.uc);
    for (const KpstlFout& f : w.err.fouten) KPSTL_Next_Warning(&w.uc, 0, 0.0f, 0, 0, 0, 0, f.code);
    const int fouten = KPSTL_Check_Error(w.err, 10);
    const int invoer = fouten ? 0 : KPSTL_InvoerKontrole(&w);
    if (!fouten) {
        if (invoer != 0)
            KPSTL_Next_Warning(&w.uc, 0, 0.0f, 0, 0, 0, 0, invoer);
        else
            KPSTL_Toets_Sterkte_Stab(&w, invoer);
    }
    if (invoer == kpstl::MLD_NIET_GETOETST || invoer == kpstl::MLD_STAALBETON) {
        // the kind of section the member check does not verify, for the reason of the verdict
        for (const KpstlSg& sg : w.ig.staven)
            if (sg.profiel >= 1 && sg.profiel <= static_cast<int>(w.pg.size()) && w.pg[static_cast<std::size_t>(sg.profiel - 1)].type != 0) {
                uc_[static_cast<std::size_t>(e)].profielType = w.pg[static_cast<std::size_t>(sg.profiel - 1)].type;
                break;
            }
    }
    // the governing entry (none when the combination leaves the element unloaded: nothing to check, no failure)
    float u = 0;
    int32_t g = 0;
    KPSTL_Bep_Maatg_Unity(w.uc, &u, &g);
    StaalUcElement& ue = uc_[static_cast<std::size_t>(e)];
    ++ue.situaties;
    std::array<float, kUcAantal> deze{};
    std::array<bool, kUcAantal> gezet{};
    for (const KpstlUc& entry : w.uc) {
        const int k = Categorie(entry);
        if (k < 0) continue;
        if (!gezet[k] || entry.unity > deze[k]) deze[k] = entry.unity;
        gezet[k] = true;
    }
    // a check the library could not make (an error among its messages)
    const bool ok = KPSTL_IsBerekeningOk(w.uc);
    if (opties_.ucLijsten) {
        StaalUcSamenvatting U;
        StaalUC_Classificeer(w, U.cat, true);
        U.geldig = 1, U.unity = g > 0 ? u : 0.0f;
        if (U.unity > 0) RegistreerUc(e, kombIndex, type, std::move(U));
    }
    if (ok) {
        for (int k = 0; k < kUcAantal; ++k)
            if (gezet[k]) ZetUc(ue, k, deze[k], geval);
        if (g > 0) {
            Maatgevend(ue, u, geval);
            if (!ue.sterkte || u > ue.sterkte->unity) ue.sterkte = SterkteToets(g, geval, situatie);
        }
    }
    ue.status = std::max(ue.status, ok ? 1 : 2);
    if (schermTermen_) SchermNaToets(e, ok, g > 0 ? u : 0.0f, deze, gezet);
    // library messages
    for (const KpstlUc& entry : w.uc)
        if (KPSTL_IsStaalWarning(entry.soort) && KPSTL_Bepaal_Ernst_Melding(entry.code) >= 2)
            Melding(e, geval, type, entry.code, 2, entry.aantalWaarden, entry.waarden[0], entry.waarden[1],
                    entry.waarden[2]);
    // exceedance messages
    if (ok) {
        if (gezet[kUcKnik]) UnityTeHoog(e, geval, type, deze[kUcKnik], kpstl::MLD_KNIK_TE_HOOG);
        if (gezet[kUcKip]) UnityTeHoog(e, geval, type, deze[kUcKip], kpstl::MLD_KIP_TE_HOOG);
        if (gezet[kUcKnikKip]) UnityTeHoog(e, geval, type, deze[kUcKnikKip], kpstl::MLD_KNIK_EN_KIP_TE_HOOG);
        if (gezet[kUcDoorsnede]) UnityTeHoog(e, geval, type, deze[kUcDoorsnede], kpstl::MLD_DOORSNEDE_TE_HOOG);
    }
    // The governing copy and the summary keep the governing situation: one the library could not check before any
    // checked one (the report then shows why), else the largest unity; an equal one keeps the earlier.
    auto vervangt = [&](bool heeft, bool oudMogelijk, float oud) {
        if (!heeft) return true;
        if (!ok) return oudMogelijk;
        return oudMogelijk && u > oud;
    };
    std::optional<KpstlWerkRecord>& kopie = kopie_[static_cast<std::size_t>(e)];
    if (opties_.uitvoerSoort == 2) {
        float uk = 0;
        int32_t gk = 0;
        if (kopie) KPSTL_Bep_Maatg_Unity(kopie->uc, &uk, &gk);
        if (vervangt(kopie && kopie->ig.eersteStaaf != 0, !kopie || KPSTL_IsBerekeningOk(kopie->uc), uk)) {
            kopie.emplace();
            KPSTL_Copy_WerkRecord(&*kopie, w);
        }
    }
    StaalElementSamenvatting& s = samenvatting_[static_cast<std::size_t>(e)];
    if (opties_.uitvoerSoort != 2 || vervangt(s.eersteStaaf != 0, s.mogelijk, s.unity)) {
        VulSamenvatting(type, geval, situatie, g, s);
        s.mogelijk = ok;
        if (!ok) s.voldoet = 0;
    }
}

// ---- The screen of the unattended run ----------------------------------------------------------------------
//
// Scope: the run keeps no unity lists, no governing copies and has no per-element hooks, so that what a check of a
// fundamental combination leaves is only the element's largest unity per category with its combination (the first
// one kept on a tie), its governing unity and strength check, its status, its messages and a count of situations
// (the summary's fields that reach the output, the bars and the profile name, are the same in every check of a
// screened element: one profile along it). The combination must be the factored sum of its load cases as the driver
// made it (KpRekGevalSom::LaatsteSom): its chains are the sums of theirs, so at every section
//   |M| <= sum_i |f_i| max|M_i|, and the same for V and T,
// with max|Q_i| the largest value of load case i along the element (at the ends of its stretches and the extremes
// inside them, which the selection finds exactly on polynomial chains). An element is screened from its first
// check, when that check had no message at all and the library finds it of the kind whose unities it can bound
// (KPSTL_SchermGrenzen: an I section of class 1 or 2 without axial force, out-of-plane forces or chosen class, not a
// cantilever, loads at the shear centre; its messages then cannot arise under other forces: they depend on the
// profile, the norm, the supports' texts and the element's data only, or need an axial force, a class 3 or 4, a
// cantilever or forces that are not finite). A check is left out only when both bounds lie strictly below the
// element's largest section and lateral-torsional unities so far, below its governing unity and strength check,
// and below an exceedance: then no maximum, tie, governing value, status, message or reason can change.

bool StaalToetsRun::SchermActief(int type) const {
    return type == 1 && opties_.scherm && !opties_.ucLijsten && opties_.uitvoerSoort != 2 && !voorGeval && !naElement &&
           !naRun && !samenvatting && !KPLIB_GetOptimalisatieBezig() && !schermUit_;
}

bool StaalToetsRun::SchermElementMaxima(kprek::RekenModel& rm, kprek::RekContext& ctx, int e, int kombIndex,
                                        double* uit) {
    const StaalElement& el = elementen_[static_cast<std::size_t>(e)];
    std::vector<int>& staven = staven_;
    ElementStaven(rm, el, staven);
    if (staven.empty()) return false;
    int twee = 0;
    std::unique_ptr<kprek::RekResultSelection>& sel = resultaatSel_;
    if (kprek::ZEBKOP4(rm, staven.front(), staven.back(), SelectieSoort(rm, el, staven), 1, kombIndex, 1, twee, sel) != 0 ||
        !sel)
        return false;
    const double lengte = kprek::RekSelectionLength(rm, *sel);
    std::vector<double>& punten = punten_;
    const int grootheid[3] = {0, 1, 4};
    const double eenheid[3] = {1000.0, 1e6, 1e6};
    for (int k = 0; k < 3; ++k) {
        const int q = grootheid[k];
        sel->grootheid = q;
        if (kprek::RekSelectionPunten(ctx, rm, *sel, punten) != 0) return false;
        punten.push_back(0.0), punten.push_back(lengte);
        // the values of this quantity alone, as RekSelectionMinMax gives them for it (the reader finds the bars
        // and the length once)
        kprek::RekSelectieLezer& lezer = schermLezer_;
        lezer.Bind(rm, *sel, 1u << q);
        double m = 0;
        for (double x : punten) {
            double v[12];
            lezer.MinMax(ctx, std::clamp(x, 0.0, lengte), v);
            // as the check reads them: a value the selection does not carry counts as 0
            for (double w : {v[q], v[6 + q]})
                if (std::isfinite(w) && std::fabs(w) <= 1e30) m = std::max(m, std::fabs(w));
                else if (std::isnan(w)) return false;
        }
        uit[k] = m * eenheid[k];
    }
    sel->grootheid = 1;
    return true;
}

bool StaalToetsRun::SchermMaxima(kprek::RekenModel& rm, int index, int kombIndex, const kprekdrv::KpRekGevalSom& som) {
    const int nG = rm.aantalGevallen();
    const std::array<const void*, 2> bron{&rm, &som};
    const std::array<int, 2> tel{som.opgelost(), som.overgenomen()};
    if (bron == schermBron_ && tel == schermTel_) return schermKlaar_;
    schermBron_ = bron, schermTel_ = tel, schermKlaar_ = false;
    const std::size_t n = elementen_.size();
    schermGevallen_ = nG;
    schermMax_.assign(n * static_cast<std::size_t>(nG) * 3, HUGE_VAL);
    // the quick sums weigh these maxima: every corner found again
    schermGewicht_.assign(n * static_cast<std::size_t>(std::max(nG, 0)), HUGE_VAL);
    for (SchermElement& s : scherm_) s.drempel[0] = s.drempel[1] = NAN, s.hoekGeldig = false;
    if (nG < 1) return false;
    // Every load case's chains into result block 0 in turn, read along every element as the check reads the
    // combination's; then block 0 and the current lists are the combination's again, the very same lists.
    kprek::RekResultaatLijsten& r = rm.lijsten;
    kprek::RekResultBlok& b0 = r.blok[0];
    const std::array<kprek::RekLijstArrayPtr, 12> slots = b0.slot;
    auto kompakt = std::move(b0.kompakt);
    const kprek::RekLijstArrayPtr A = r.huidigA, B = r.huidigB;
    std::vector<uint8_t> nietActueel = std::move(r.ketenNietActueel);
    // the selections read block 0 as the case `index` (asked before that case is summed, the model says it holds
    // the one before)
    const int status = rm.status;
    rm.status = index + 1;
    kprek::RekContext ctx;
    kprek::RekSetBarIndexModel(ctx, rm);
    std::vector<std::pair<const kprek::RekGevalTerm*, double>> een(1);
    bool goed = true;
    for (int c = 0; c < nG && goed; ++c) {
        const kprek::RekGevalTerm* t = som.Geval(c);
        if (!t) continue;  // a case the sums do not use: no combination screened with it
        een[0] = {t, 1.0};
        if (kprek::RekSuperponeerKetens(ctx, rm, index, een, 0, rm.aantalStaven()) != kprek::REK_OK) {
            goed = false;
            break;
        }
        for (std::size_t e = 0; e < n; ++e) {
            if (!IsGeselecteerd(static_cast<int>(e))) continue;
            double m[3];
            if (SchermElementMaxima(rm, ctx, static_cast<int>(e), kombIndex, m))
                std::copy(m, m + 3, schermMax_.begin() + static_cast<std::ptrdiff_t>((e * static_cast<std::size_t>(nG) + static_cast<std::size_t>(c)) * 3));
        }
    }
    b0.slot = slots;
    b0.kompakt = std::move(kompakt);
    r.huidigA = A, r.huidigB = B;
    r.ketenNietActueel = std::move(nietActueel);
    rm.status = status;
    schermKlaar_ = goed;
    return goed;
}

// The bounds of a combination: for element e the forces sum |f_i| max_i over its terms, made when asked (the
// checks of a few elements need them), and first a quick sum that decides most elements without them.
//
// The quick decision. For the thresholds an element has (SchermDrempels), SchermHoek finds a corner of forces
// (V*, M*, T*) whose bounds lie strictly below them. The library's bounds hold for every force field with |M| <= M,
// |V| <= V and |T| <= T, so every combination whose forces lie within the corner is left out as well: then its
// bounds are those of the field it gives, at most those of the corner. With w_i = max(max|V_i| / V*, max|M_i| / M*,
// max|T_i| / T*) per load case, each force of the combination is at most (sum |f_i| w_i) times its corner value;
// a quick sum up to 1 - 1e-12 puts it strictly within the corner, the rounding of the sums (a few units of 1e-16
// per term) far below that margin. Such an element is left out without its forces; every other one is decided
// on its forces as before. The two give the same decision: the bounds are formed by roundings that never
// decrease when a force grows (products, quotients and square roots of positive values, maxima), so forces
// within the corner give bounds no larger than the corner's.
namespace {
constexpr double kSnelGrens = 1.0 - 1e-12;
constexpr std::size_t kSnelTermen = 1000;  // more terms: the margin of the quick sum no longer covers its rounding
}  // namespace

bool StaalToetsRun::SchermKrachten(const std::vector<std::pair<int, double>>& termen) {
    const std::size_t n = elementen_.size();
    ++schermStempel_;
    schermAbs_.clear();
    schermSnelWeg_.assign(n, 0);
    if (termen.empty()) return false;
    for (const auto& [c, f] : termen) {
        if (c < 0 || c >= schermGevallen_) return false;
        schermAbs_.emplace_back(c, std::fabs(f));
    }
    if (schermAbs_.size() > kSnelTermen) return true;
    // The elements that may be left out and their corners (found again where their thresholds changed). The
    // thresholds stay as read here until the element's own check in this combination (the checks of the
    // others change nothing of it), so a quick decision taken now is the one taken when the element comes.
    for (std::size_t e = 0; e < n; ++e) {
        double ud = 0, uk = 0;
        if (!SchermDrempels(static_cast<int>(e), ud, uk)) continue;
        const SchermElement& s = scherm_[e];
        if (!(s.drempel[0] == ud && s.drempel[1] == uk)) SchermHoek(static_cast<int>(e), ud, uk);
        schermSnelWeg_[e] = s.hoekGeldig ? 1 : 0;
    }
    // the quick sums, case by case over all elements (each case's weights read in order)
    schermSnel_.assign(n, 0.0);
    double* __restrict som = schermSnel_.data();
    for (const auto& [c, a] : schermAbs_) {
        const double* __restrict w = schermGewicht_.data() + static_cast<std::size_t>(c) * n;
        for (std::size_t e = 0; e < n; ++e) som[e] += a * w[e];
    }
    for (std::size_t e = 0; e < n; ++e) schermSnelWeg_[e] = schermSnelWeg_[e] && som[e] <= kSnelGrens ? 1 : 0;
    return true;
}

bool StaalToetsRun::SchermDrempels(int e, double& doorsnede, double& kip) const {
    // a bound must lie strictly below the largest section and lateral-torsional unities so far, the governing unity,
    // the strength check and an exceedance
    const StaalUcElement& ue = uc_[static_cast<std::size_t>(e)];
    if (scherm_[static_cast<std::size_t>(e)].staat != 1 || ue.status != 1 || !ue.gezet[kUcDoorsnede] || !ue.gezet[kUcKip] ||
        !ue.sterkte)
        return false;
    const double boven = std::min({static_cast<double>(ue.maatgevend), static_cast<double>(ue.sterkte->unity), kOverschrijding});
    doorsnede = std::min(static_cast<double>(ue.unity[kUcDoorsnede]), boven);
    kip = std::min(static_cast<double>(ue.unity[kUcKip]), boven);
    return true;
}

namespace {
// the forces of a check are single precision and the sums rounded: a margin far above both
constexpr double kSchermMarge = 1.0 + 1e-6;

void SchermGrenzenVan(const KpstlSchermGrenzen& g, double V, double M, double T, double* doorsnede, double* kip) {
    constexpr double marge = kSchermMarge;
    KPSTL_SchermBovengrens(g, M * marge, V * marge, T * marge, doorsnede, kip);
    *doorsnede *= marge, *kip *= marge;
}
}  // namespace

void StaalToetsRun::SchermHoek(int e, double doorsnede, double kip) {
    SchermElement& s = scherm_[static_cast<std::size_t>(e)];
    s.drempel[0] = doorsnede, s.drempel[1] = kip;
    s.hoekGeldig = false;
    const KpstlSchermGrenzen& g = s.g;
    // A guess from the resistances the bounds divide by, below the margins: the moment up to its section and
    // lateral-torsional limits, a quarter of the torsional resistance, the shear up to half the shear resistance
    // under that torque (no interaction with the moment below it); accepted only when its bounds are below the
    // thresholds, else smaller ones are tried.
    const double r = (1.0 - 1e-9) / (kSchermMarge * kSchermMarge);
    auto eindig = [](double x) { return std::isfinite(x) && x > 0 ? x : 0.0; };
    double M = std::min(doorsnede * g.McRd, kip * g.MbRd) * r;
    if (std::isfinite(g.kipVerwaarloosd)) M = std::min(M, g.kipVerwaarloosd / kSchermMarge * (1.0 - 1e-9));
    const double T = eindig(0.25 * doorsnede * g.TRd * r);
    double VRd = g.VplRd;
    if (g.Wt > 0 && g.tauRd > 0) VRd *= std::sqrt(std::max(0.0, 1.0 - T * kSchermMarge / g.Wt / (1.25 * g.tauRd)));
    double V = std::min(doorsnede * VRd, 0.5 * VRd);
    if (g.VbRd > 0) V = std::min(V, doorsnede * g.VbRd);
    const double hoek0[3] = {eindig(V * r), eindig(M), T};
    for (double f : {1.0, 0.5, 0.25}) {
        const double h[3] = {hoek0[0] * f, hoek0[1] * f, hoek0[2] * f};
        double ud = 0, uk = 0;
        SchermGrenzenVan(g, h[0], h[1], h[2], &ud, &uk);
        if (ud < doorsnede && uk < kip) {
            std::copy(h, h + 3, s.hoek);
            s.hoekGeldig = true;
            break;
        }
    }
    // the weights of the load cases: the largest of the case's maxima each over its corner value
    const std::size_t n = elementen_.size();
    const double* maxima = schermMax_.data() + static_cast<std::size_t>(e) * static_cast<std::size_t>(schermGevallen_) * 3;
    for (int c = 0; c < schermGevallen_; ++c) {
        const double* mx = maxima + static_cast<std::size_t>(c) * 3;
        double w = s.hoekGeldig ? 0.0 : HUGE_VAL;
        for (int j = 0; j < 3 && s.hoekGeldig; ++j)
            if (mx[j] != 0) w = std::max(w, s.hoek[j] > 0 ? mx[j] / s.hoek[j] : HUGE_VAL);
        schermGewicht_[static_cast<std::size_t>(c) * n + static_cast<std::size_t>(e)] = w;
    }
}

bool StaalToetsRun::SchermBovengrens(int e, double* doorsnede, double* kip) {
    const SchermElement& s = scherm_[static_cast<std::size_t>(e)];
    if (s.staat != 1) return false;
    double* k = schermKracht_.data() + static_cast<std::size_t>(e) * 3;
    if (schermKrachtVan_[static_cast<std::size_t>(e)] != schermStempel_) {
        // sum |f_i| max_i over the terms in their order
        const double* maxima = schermMax_.data() + static_cast<std::size_t>(e) * static_cast<std::size_t>(schermGevallen_) * 3;
        k[0] = k[1] = k[2] = 0.0;
        for (const auto& [c, a] : schermAbs_) {
            const double* mx = maxima + static_cast<std::size_t>(c) * 3;
            for (int j = 0; j < 3; ++j) k[j] += a * mx[j];
        }
        schermKrachtVan_[static_cast<std::size_t>(e)] = schermStempel_;
    }
    const double V = k[0], M = k[1], T = k[2];
    if (!(std::isfinite(V) && std::isfinite(M) && std::isfinite(T))) return false;
    SchermGrenzenVan(s.g, V, M, T, doorsnede, kip);
    return true;
}

bool StaalToetsRun::SchermOverslaan(int e) {
    const bool snel = schermSnelWeg_[static_cast<std::size_t>(e)] != 0;
    if (snel) ++snelOvergeslagen_;
    if (snel && !opties_.schermNagaan) return true;
    double doorsnede = 0, kip = 0, ud = 0, uk = 0;
    const bool weg = SchermDrempels(e, doorsnede, kip) && SchermBovengrens(e, &ud, &uk) && ud < doorsnede && uk < kip;
    if (snel && !weg) ++snelNietBevestigd_;
    return snel || weg;
}

bool StaalToetsRun::SchermStaven(kprek::RekenModel& rm, int e, std::vector<uint8_t>& staven) {
    if (schermStavenModel_ != &rm || schermStaven_.size() != elementen_.size()) {
        schermStaven_.assign(elementen_.size(), {});
        schermStavenModel_ = &rm;
    }
    std::vector<int>& eigen = schermStaven_[static_cast<std::size_t>(e)];
    if (eigen.empty()) {
        // the bars of the selection the check makes (BereidElementVoor): those from its first to its last bar in
        // the bar order, or its one bar
        const StaalElement& el = elementen_[static_cast<std::size_t>(e)];
        std::vector<int> lijst;
        ElementStaven(rm, el, lijst);
        if (lijst.empty()) return true;  // the check reads no chains
        std::unique_ptr<kprek::RekResultSelection> sel;
        int twee = 0;
        if (kprek::ZEBKOP4(rm, lijst.front(), lijst.back(), SelectieSoort(rm, el, lijst), -1, 0, 1, twee, sel) != 0 || !sel)
            return false;
        eigen.assign(sel->elementen.begin(), sel->elementen.end());
        eigen.insert(eigen.end(), lijst.begin(), lijst.end());
    }
    for (int b : eigen)
        if (b >= 0 && b < static_cast<int>(staven.size())) staven[static_cast<std::size_t>(b)] = 1;
    return true;
}

bool StaalToetsRun::CbKetenStaven(kprek::RekenModel& rm, int index, const std::vector<std::pair<int, double>>& termen,
                                  std::vector<uint8_t>& staven) {
    schermBesluit_ = -1;
    if (!gebonden_ || !gealloceerd_) return false;
    const int nBG = rm.aantalGevallen();
    const int kombIndex = index - nBG;
    if (kombIndex < 0 || kombIndex >= rm.aantalKombinaties() || m_.g_pCombinaties == nullptr ||
        kombIndex >= m_.g_pCombinaties->count)
        return false;
    const int type = m_.g_pCombinaties->At<LoadCombination>(kombIndex)->Type;
    // a summed combination has one situation (the driver sums none with situations)
    const kprekdrv::KpRekGevalSom* som = kprekdrv::KpRekenToestand().gevalSom;
    if (!SchermActief(type) || !som || !SchermMaxima(rm, index, kombIndex, *som) || !SchermKrachten(termen)) return false;
    // What CbSituatie would decide element by element: a decision reads only the element's own records, which no
    // other element's check changes, the bounds of these terms and the screen's state.
    const std::size_t n = elementen_.size();
    schermWeg_.assign(n, 0);
    staven.assign(static_cast<std::size_t>(rm.aantalStaven()), 0);
    for (int p = 0; p < static_cast<int>(elementVanPositie_.size()); ++p) {
        const int e = elementVanPositie_[p];
        if (e < 0 || !IsGeselecteerd(e) || p != elementen_[e].EersteStaaf) continue;
        if (SchermOverslaan(e)) {
            schermWeg_[static_cast<std::size_t>(e)] = 1;
            continue;
        }
        if (!SchermStaven(rm, e, staven)) return false;
    }
    schermBesluit_ = index;
    ++deelsGesommeerd_;
    return true;
}

void StaalToetsRun::SchermNaToets(int e, bool ok, float u, const std::array<float, kUcAantal>& deze,
                                  const std::array<bool, kUcAantal>& gezet) {
    SchermElement& s = scherm_[static_cast<std::size_t>(e)];
    if (s.staat == 0) {
        const StaalKrachtSet& k = kracht_[static_cast<std::size_t>(e)];
        const bool zonderKrachten = k.StartBendingMoment == 0 && k.MaximumBendingMoment == 0 && k.MiddleBendingMoment == 0 &&
                                    k.EndBendingMoment == 0 && k.StartShearForce == 0 &&
                                    k.ShearForceAtMaximumBendingMoment == 0 && k.EndShearForce == 0 && k.TorsionalMoment == 0;
        s.g = KPSTL_SchermGrenzen(werk_);
        s.staat = ok && zonderKrachten && s.g.geschikt ? 1 : 2;
    }
    if (s.staat != 1) return;
    // every check of a screened element against its bound: a bound that fails ends the screen
    double ud = 0, uk = 0;
    if (!SchermBovengrens(e, &ud, &uk)) return;
    // (tests: once the screen has left checks out, a check compared with its bound lowered, so that the net finds
    // one above it)
    if (overgeslagen_ > 0 && opties_.schermGrensFactor != 1.0)
        ud *= opties_.schermGrensFactor, uk *= opties_.schermGrensFactor;
    bool binnen = ok && static_cast<double>(u) <= std::max(ud, uk);
    for (int k = 0; k < kUcAantal; ++k) {
        if (!gezet[static_cast<std::size_t>(k)]) continue;
        const double d = deze[static_cast<std::size_t>(k)];
        binnen = binnen && (k == kUcDoorsnede ? d <= ud : k == kUcKip ? d <= uk : false);
    }
    if (!binnen) ++schermFouten_, schermUit_ = true;
}

// The governing strength or stability check of the element in the work record: entry g (1-based) of its unity list.
StaalSterkteToets StaalToetsRun::SterkteToets(int g, int geval, int situatie) const {
    const KpstlWerkRecord& w = werk_;
    StaalSterkteToets t;
    const KpstlUc& m = w.uc[static_cast<std::size_t>(g - 1)];
    t.unity = m.unity;
    t.combinatie = std::abs(geval), t.situatie = situatie;
    t.codes = {m.norm, m.artikel, m.formule};
    const StaalToetsPunt p = StaalToets_PuntVanToets(w, m);
    t.klasse = p.klasse, t.spanning = p.spanning;
    if (m.punt > 0) t.positie = m.positie;
    return t;
}

StaalHorVerplaatsing StaalToets_HorizontaleVerplaatsing(const kprek::RekenModel& rm, const StaalAlgGegRec& alg,
                                                        const std::function<int(int staaf)>& elementVan) {
    StaalHorVerplaatsing r;
    r.limiet = alg.RelativeLimitForOverallHorizontalDisplacement;
    // the floor level the displacement is read at: around the smallest floor height, else every raised node
    const double h = alg.SmallestFloorHeight;
    const double onder = h >= 0.01 ? h / 1000.0 - 0.1 : 0.1, boven = h >= 0.01 ? h / 1000.0 + 0.1 : 99999.9;
    const bool versterkt = alg.SecondOrderEffectsIncreasingFactor > 1.001f && alg.FrameType != 2;
    double zMin = 99999;
    for (const kprek::RekKnoop& k : rm.knopen) zMin = std::min(zMin, k.z);
    for (std::size_t i = 0; i < rm.knopen.size(); ++i) {
        const double z = rm.knopen[i].z;
        if (z < onder || z > boven || i >= rm.knoopResA.size()) continue;
        double u = rm.knoopResA[i].v[0] * 1000.0;
        if (versterkt) u *= alg.SecondOrderEffectsIncreasingFactor;
        if (r.knoop < 0 || std::fabs(u) > std::fabs(r.u)) r.knoop = static_cast<int>(i), r.u = static_cast<float>(u), r.hoogte = static_cast<float>(z * 1000.0);
    }
    if (r.knoop < 0) return r;  // no node at the floor level: nothing to exceed
    r.hoogte -= static_cast<float>(zMin * 1000.0);
    r.toegestaan = r.limiet != 0 ? r.hoogte / r.limiet : 0.0f;
    r.ok = std::fabs(r.toegestaan) >= std::fabs(r.u) ? 1 : 0;
    // the steel bar that comes down to the node from above: its lower node horizontally nearest to the node
    const kprek::RekKnoop& k = rm.knopen[static_cast<std::size_t>(r.knoop)];
    double beste = 1e300;
    for (int b = 0; b < rm.aantalStaven(); ++b) {
        const kprek::RekStaaf& st = rm.staven[static_cast<std::size_t>(b)];
        int ander = 0;
        if (st.beginKnoop == r.knoop + 1) ander = st.eindKnoop;
        else if (st.eindKnoop == r.knoop + 1) ander = st.beginKnoop;
        if (ander < 1 || ander > rm.aantalKnopen()) continue;
        const kprek::RekKnoop& o = rm.knopen[static_cast<std::size_t>(ander - 1)];
        if (!(o.z < k.z - 0.05) || !elementVan || elementVan(b) < 0) continue;
        if (std::fabs(o.x - k.x) < beste) beste = std::fabs(o.x - k.x), r.staaf = b;
    }
    if (r.staaf >= 0) {
        r.element = elementVan(r.staaf);
        r.verhouding = r.toegestaan != 0 ? std::fabs(r.u / r.toegestaan) : 999.0f;
    }
    return r;
}

// The magnitude [N] of the vertical force at an element end: the bar's own end shear (the start negated) plus
// what every bar meeting at the node and the node's reaction bring there.
float StaalElement_EindKracht(const kprek::RekenModel& rm, int staaf, int knoop, int eind) {
    auto eindWaarde = [&](int b, int k) {  // the vertical end force of bar b at end k (0 start, 1 end)
        if (b < 0 || b >= static_cast<int>(rm.staafRes.size())) return 0.0;
        return rm.staafRes[static_cast<std::size_t>(b)].v[static_cast<std::size_t>(6 * k + 2)];
    };
    const double eigen = eind == 0 ? -eindWaarde(staaf, 0) : eindWaarde(staaf, 1);
    double som = 0;
    for (int b = 0; b < rm.aantalStaven(); ++b) {
        const kprek::RekStaaf& st = rm.staven[static_cast<std::size_t>(b)];
        if (st.beginKnoop == knoop) som += eindWaarde(b, 0);
        if (st.eindKnoop == knoop) som -= eindWaarde(b, 1);
    }
    if (knoop >= 1 && knoop <= static_cast<int>(rm.knoopResB.size())) som += rm.knoopResB[static_cast<std::size_t>(knoop - 1)].v[2];
    return static_cast<float>(std::fabs(eigen + som) * 1000.0);
}

bool StaalToetsRun::OplegKrachtenNodig() const {
    for (const StaalOplegSet& o : opleg_)
        if (o.StartType == 2 || o.StartType == 3 || o.EindType == 2 || o.EindType == 3) return true;
    return false;
}

bool StaalToetsRun::OplegKrachtenTabel(kprek::RekenModel& rm) {
    oplegKrachten_.clear();
    if (!OplegKrachtenNodig()) return true;
    if (!kprek::RekTabelActueel(rm, kprek::kRekTabelKnoopB | kprek::kRekTabelStaven)) {
        ++tabelFouten_;
        return false;
    }
    for (std::size_t e = 0; e < elementen_.size(); ++e) {
        const StaalElement& el = elementen_[e];
        StaalOplegKracht r;
        r.balk = el.Balk;
        r.eersteStaaf = StaalStaafOpPositie(*c_, el.EersteStaaf);
        r.laatsteStaaf = StaalStaafOpPositie(*c_, el.EersteStaaf + el.AantalStaven - 1);
        r.beginKnoop = el.BeginKnoop, r.eindKnoop = el.EindKnoop;
        r.kracht = {StaalElement_EindKracht(rm, r.eersteStaaf, r.beginKnoop, 0),
                    StaalElement_EindKracht(rm, r.laatsteStaaf, r.eindKnoop, 1)};
        oplegKrachten_.push_back(r);
    }
    return true;
}

bool StaalToetsRun::HorizontaleVerplaatsing(kprek::RekenModel& rm, int geval, int type) {
    if (!kprek::RekTabelActueel(rm, kprek::kRekTabelKnoopA)) {
        ++tabelFouten_;
        return false;
    }
    const StaalHorVerplaatsing r = StaalToets_HorizontaleVerplaatsing(rm, alg_, [this](int staaf) {
        for (std::size_t p = 0; p < elementVanPositie_.size(); ++p)
            if (StaalStaafOpPositie(*c_, static_cast<int>(p)) == staaf) return elementVanPositie_[p];
        return -1;
    });
    // the run's largest: |u| / allowed compared crosswise
    if (horMax_.toegestaan <= 0 || std::fabs(horMax_.u) * r.toegestaan < std::fabs(r.u) * horMax_.toegestaan) horMax_ = r;
    if (r.element < 0 || r.element >= static_cast<int>(uc_.size())) return true;
    const float u = std::min(r.verhouding, 999.0f);
    StaalUcElement& ue = uc_[static_cast<std::size_t>(r.element)];
    ++ue.situaties;
    ZetUc(ue, kUcHorVerplaatsing, u, geval);
    Maatgevend(ue, std::max(u, 0.0001f), geval);
    ue.status = std::max(ue.status, 1);
    UnityTeHoog(r.element, geval, type, u, kpstl::MLD_HORIZONTALE_VERPLAATSING);
    return true;
}

bool StaalToets_KipWaarschuwing(const KpstlWerkRecord& w, int m) {
    const int norm = KPLIB_GetNormStaal();
    if (norm == 1 || norm == 2 || m < 0 || m > 1) return false;
    const KpstlKipSet& set = w.kr.kip[static_cast<std::size_t>(m)];
    if (set.steunSoort[0] != KIPSTEUN_SOORT_FOUT && set.steunSoort[1] != KIPSTEUN_SOORT_FOUT) return false;
    if (KPLIB_GetVexoTestAuto()) return false;
    VrResMessageBox(nullptr, KPLIB_GetTxtLib(), kTekstKipsteunenOnbetrouwbaar, 0, static_cast<int>(w.ig.eersteStaaf),
                    static_cast<int>(w.ig.laatsteStaaf));
    return true;
}

bool StaalUnityOverschreden(float unity) { return static_cast<double>(unity) > kOverschrijding; }

bool StaalSamenvatting_VoegMeldingToe(StaalElementSamenvatting& s, const StaalSamenvattingMelding& mld) {
    if (s.aantalMeldingen >= kSamenvattingMeldingen) return false;
    for (int k = 0; k < s.aantalMeldingen; ++k) {
        const StaalSamenvattingMelding& o = s.meldingen[static_cast<std::size_t>(k)];
        if (o.code != mld.code || o.aantal != mld.aantal) continue;
        if (mld.aantal == 0) return false;
        bool gelijk = o.tekst == mld.tekst;
        for (int v = 0; v < 3 && gelijk; ++v)
            gelijk = std::fabs(o.waarden[static_cast<std::size_t>(v)] - mld.waarden[static_cast<std::size_t>(v)]) <= 0.001f;
        if (gelijk) return false;
    }
    s.meldingen[static_cast<std::size_t>(s.aantalMeldingen++)] = mld;
    return true;
}

void StaalToetsRun::VulSamenvatting(int type, int geval, int situatie, int g, StaalElementSamenvatting& s) {
    const KpstlWerkRecord& w = werk_;
    s = StaalElementSamenvatting{};
    int32_t prof = 0, mat = 0, pi = -1;
    KPSTL_GetProfMatIndices(w, 0, &prof, &mat, &pi, 1);
    s.eersteStaaf = w.ig.eersteStaaf, s.laatsteStaaf = w.ig.laatsteStaaf;
    s.materiaal = mat + 1, s.profiel = prof + 1;
    if (prof >= 0 && prof < static_cast<int>(w.pg.size())) s.profielNaam = w.pg[static_cast<std::size_t>(prof)].naam;
    s.lengte = w.kr.systeemLengte, s.knikLengte = w.kr.knikLengte;
    s.geval = geval, s.situatie = situatie, s.type = type, s.aantal = 1;
    s.balk = w.ig.balkNummer, s.veld = w.ig.veldNummer;
    s.fyd = KPSTL_GetFydReken(w, pi);
    if (g > 0 && g <= static_cast<int>(w.uc.size())) {
        const KpstlUc& m = w.uc[static_cast<std::size_t>(g - 1)];
        s.punt = m.punt;
        s.positie = m.positie;
        s.codes = {m.norm, m.artikel, m.formule};
        s.unity = m.unity;
        const StaalToetsPunt p = StaalToets_PuntVanToets(w, m);
        s.klasse = p.klasse.value_or(0);
        s.spanning = p.spanning.value_or(0.0f);
        if (p.fyd > 0) s.fyd = p.fyd;
        s.voldoet = StaalUnityOverschreden(m.unity) ? 0 : 1;
    } else {
        s.voldoet = 1;  // unloaded in this situation: nothing is exceeded
    }
    std::string staaf;  // the bars' text, made for the first message
    for (const KpstlUc& entry : w.uc) {
        if (s.aantalMeldingen >= kSamenvattingMeldingen) break;
        if (!KPSTL_IsStaalWarning(entry.soort)) continue;
        const int ernst = KPSTL_Bepaal_Ernst_Melding(entry.code);
        if (ernst < 2 && entry.code != 57 && entry.code != 127) continue;
        StaalSamenvattingMelding mld;
        mld.code = entry.code, mld.ernst = ernst, mld.soort = 2, mld.aantal = entry.aantalWaarden;
        if (staaf.empty()) staaf = StaafTekst(s.eersteStaaf, s.laatsteStaaf);
        mld.tekst = staaf.substr(0, 31);
        mld.waarden = entry.waarden;
        StaalSamenvatting_VoegMeldingToe(s, mld);
    }
}

// ---- Serviceability -------------------------------------------------------------------------------------

namespace {
// The library's code of a combination kind: 2 characteristic -> 0, 3 quasi-permanent -> 1, 8 frequent -> 3.
int LibCode(int type) { return type == 2 ? 0 : (type == 3 ? 1 : (type == 8 ? 3 : -1)); }
// The combination type of a displacement-limit choice (1 frequent, 2 quasi-permanent, 3 characteristic).
int TypeVanKeuze(int keuze) { return keuze == 1 ? 8 : (keuze == 2 ? 3 : (keuze == 3 ? 2 : 0)); }
}  // namespace

bool StaalToetsRun::DoorbuigingsGegevens(kprek::RekenModel& rm, int e, int type, int kombIndex) {
    std::unique_ptr<kprek::RekResultSelection>& sel = resultaatSel_;
    if (!BereidElementVoor(rm, e, -(kombIndex + 1), 1, type, kombIndex, sel, true) || !sel) return false;
    KpstlDrb& d = werk_.drb;
    const DoorbEis& de = doorb_[static_cast<std::size_t>(e)];
    const double L = werk_.ig.lengte;
    d.L = static_cast<float>(L);
    d.elementType = de.ElementType < 0 ? 0 : de.ElementType;
    d.uitkragingBegin = de.CantileverStart, d.uitkragingEind = de.CantileverEnd;
    d.zeeg = de.Camber;
    d.relLimietWmax = de.Wmax, d.relLimietWbij = de.Wbij;
    d.relLimietHorTranslatie = de.HorTranslatie, d.relLimietHorDoorbuiging = de.HorDoorbuiging;
    d.combCode = LibCode(type);
    d.combCodeWbij = LibCode(TypeVanKeuze(de.CombinationTypeWbij));
    d.combCodeWmax = LibCode(TypeVanKeuze(de.CombinationTypeWmax));
    d.isWbij = d.combCode >= 0 && d.combCode == d.combCodeWbij ? 1 : 0;
    d.isWmax = d.combCode >= 0 && d.combCode == d.combCodeWmax ? 1 : 0;
    d.eersteStaaf = werk_.ig.eersteStaaf, d.laatsteStaaf = werk_.ig.laatsteStaaf;
    d.ident1 = {static_cast<int16_t>(-(kombIndex + 1)), 1, static_cast<int16_t>(type)};
    if (!werk_.pg.empty() && !werk_.ig.staven.empty()) {
        d.profiel = werk_.ig.staven.front().profiel;
        d.materiaal = werk_.ig.staven.front().materiaal;
        const int p = werk_.ig.staven.front().profiel - 1;
        if (p >= 0 && p < static_cast<int>(werk_.pg.size())) {
            d.profielNaam = werk_.pg[static_cast<std::size_t>(p)].naam;
            d.I = static_cast<float>(werk_.pg[static_cast<std::size_t>(p)].Iy);
        }
    }
    // the deflection line [mm] from the check points: start, largest against the chord (the vertex of the
    // parabola through the largest point and its neighbours), mid-span, end
    const std::vector<Monster>& ms = monsters_;
    double w0 = 0, w3 = 0, wm = 0;
    for (const Monster& p : ms) {
        if (p.vlaggen & PUNT_BEGIN) w0 = p.w * 1000.0;
        if (p.vlaggen & PUNT_EIND) w3 = p.w * 1000.0;
        if (p.vlaggen & PUNT_MIDDEN) wm = p.w * 1000.0;
    }
    auto rel = [&](const Monster& p) { return p.w * 1000.0 - (w0 + (w3 - w0) * p.positie / L); };
    std::size_t k = 0;
    for (std::size_t i = 1; i < ms.size(); ++i)
        if (std::fabs(rel(ms[i])) > std::fabs(rel(ms[k]))) k = i;
    double xb = ms.empty() ? L / 2 : ms[k].positie, wb = ms.empty() ? wm : ms[k].w * 1000.0;
    // the extremes of the deflection line itself (exact where the ends do not move)
    {
        std::vector<double> extremen;
        sel->grootheid = 3;
        if (kprek::RekSelectionPunten(ctx_, rm, *sel, extremen) == 0)
            for (double xe : extremen) {
                double uit[12];
                kprek::RekSelectionMinMax(ctx_, rm, *sel, xe, uit);
                const double v = Grootste(uit[3], uit[9]) * 1000.0;
                if (std::fabs(v - (w0 + (w3 - w0) * xe * 1000.0 / L)) > std::fabs(wb - (w0 + (w3 - w0) * xb / L)))
                    xb = xe * 1000.0, wb = v;
            }
        sel->grootheid = 1;
    }
    double xt = 0;
    if (k > 0 && k + 1 < ms.size() &&
        ParaboolTop(ms[k - 1].positie, ms[k].positie, ms[k + 1].positie, rel(ms[k - 1]), rel(ms[k]), rel(ms[k + 1]), &xt)) {
        double uit[12];
        kprek::RekSelectionMinMax(ctx_, rm, *sel, xt / 1000.0, uit);
        const double v = Grootste(uit[3], uit[9]) * 1000.0;
        if (std::fabs(v - (w0 + (w3 - w0) * xt / L)) > std::fabs(wb - (w0 + (w3 - w0) * xb / L))) xb = xt, wb = v;
    }
    const int blok = d.combCode >= 0 ? d.combCode : 2;
    KpstlDrbBlok& b = d.blokken[static_cast<std::size_t>(blok)];
    b.w = {static_cast<float>(w0), static_cast<float>(wb), static_cast<float>(wm), static_cast<float>(w3)};
    b.pos = {0.0f, static_cast<float>(xb), static_cast<float>(L / 2), static_cast<float>(L)};
    return true;
}

void StaalToetsRun::OnmiddellijkeWaarden(kprek::RekenModel& rm, int e, int, int, int type, int kombIndex) {
    if (!KPBEL_IsCombTypeOnmiddellijk(m_.g_AlgGeg.Standard, 7)) return;
    if (!DoorbuigingsGegevens(rm, e, type, kombIndex)) return;
    onmiddellijkBlok_[static_cast<std::size_t>(e)] = werk_.drb.blokken[2];
}

bool StaalToetsRun::Doorbuiging(kprek::RekenModel& rm, int e, int geval, int, int type, int kombIndex) {
    if (!DoorbuigingsGegevens(rm, e, type, kombIndex)) return true;  // skipped this situation
    KpstlDrb& d = werk_.drb;
    d.blokken[2] = onmiddellijkBlok_[static_cast<std::size_t>(e)];
    StaalUcElement& ue = uc_[static_cast<std::size_t>(e)];
    ++ue.situaties;
    KpstlDrb& sB = drbBij_[static_cast<std::size_t>(e)];
    KpstlDrb& sF = drbEind_[static_cast<std::size_t>(e)];
    auto verhouding = [](const KpstlDrbToets& t, float teller) {
        return t.referentie > 1e-10f ? std::min(std::fabs(teller / t.referentie), 999.0f) : 999.0f;
    };
    if (d.elementType == 0) {
        sB = d, sF = d;
        return true;
    }
    if (d.elementType == 1) {
        KPSTL_Toets_HorVerpl(&werk_, &d);
        if (std::fabs(d.F.waarden[0]) > std::fabs(sF.F.waarden[0]) || sF.elementType == 0 || opties_.uitvoerSoort != 2)
            sF = d;
        const float v = d.F.keuze == 1 ? d.F.waarden[1] : d.F.waarden[0];
        const float u = std::fabs(d.F.getoetst) > 0.001f ? std::min(std::fabs(v / d.F.getoetst), 999.0f) : 999.0f;
        if (!d.F.nvt) {
            StaalUcSamenvatting U;
            U.geldig = 1, U.unity = std::max(u, 0.0001f);
            U.cat.van = 0, U.cat.tot = werk_.ig.lengte, U.cat.doorbType = 1;
            U.cat.doorb1 = std::min(u, 0.0001f), U.cat.doorb2 = std::max(u, 0.0001f);
            RegistreerUc(e, kombIndex, type, std::move(U));
            ZetUc(ue, kUcHorVerplaatsing, u, geval);
            Maatgevend(ue, std::max(u, 0.0001f), geval);
            ue.status = std::max(ue.status, 1);
            UnityTeHoog(e, geval, type, u, kpstl::MLD_HORIZONTALE_VERPLAATSING);
        }
        return true;
    }
    KPSTL_Toets_Doorb(&werk_, &d);
    if (!onmiddellijk_) {
        // without an immediate combination there is no additional deflection to check
        d.B.waarden[0] = 0, d.B.getoetst = 0, d.B.nvt = 1;
    }
    const float rB = d.isWbij && d.B.referentie > 1e-10f ? d.B.getoetst / d.B.referentie : 0.0f;
    const float rF = d.isWmax && d.F.referentie > 1e-10f ? d.F.getoetst / d.F.referentie : 0.0f;
    const float sB1 = sB.isWbij ? verhouding(sB.B, sB.B.getoetst) : 0.0f;
    const float sF1 = sF.isWmax ? verhouding(sF.F, sF.F.getoetst) : 0.0f;
    if (d.isWbij && (std::fabs(rB) > std::fabs(sB1) || sB.elementType == 0 || opties_.uitvoerSoort != 2)) sB = d;
    if (d.isWmax && (std::fabs(rF) > std::fabs(sF1) || sF.elementType == 0 || opties_.uitvoerSoort != 2)) sF = d;
    if (!onmiddellijk_) sB.B.nvt = 1;
    if (!d.B.nvt) {
        const float uB = d.isWbij ? verhouding(d.B, d.B.getoetst) : 0.0f;
        ZetUc(ue, kUcBijkomendeDoorbuiging, uB, geval);
        Maatgevend(ue, std::max(uB, 0.0001f), geval);
        ue.status = std::max(ue.status, 1);
        UnityTeHoog(e, geval, type, uB, kpstl::MLD_BIJKOMENDE_DOORBUIGING);
    }
    float uB = 0, uF = 0;
    if (!d.F.nvt) {
        uF = d.isWmax ? verhouding(d.F, d.F.getoetst) : 0.0f;
        ZetUc(ue, kUcEindDoorbuiging, uF, geval);
        Maatgevend(ue, std::max(uF, 0.0001f), geval);
        ue.status = std::max(ue.status, 1);
        UnityTeHoog(e, geval, type, uF, kpstl::MLD_EINDDOORBUIGING);
    }
    if (!d.B.nvt && d.isWbij) uB = verhouding(d.B, d.B.getoetst);
    StaalUcSamenvatting U;
    U.geldig = 1;
    U.unity = std::max(std::max(uB, 0.0001f), uF);
    U.cat.van = 0, U.cat.tot = werk_.ig.lengte, U.cat.doorbType = d.elementType;
    U.cat.doorb1 = uB, U.cat.doorb2 = uF;
    if (d.F.nvt && d.B.nvt) U.unity = 0;
    if (U.unity > 0) RegistreerUc(e, kombIndex, type, std::move(U));
    return true;
}

void StaalToetsRun::RegistreerUc(int e, int kombIndex, int type, StaalUcSamenvatting u) {
    if (!opties_.ucLijsten) return;
    std::vector<StaalUcStaaf> staven;
    for (const KpstlSg& sg : werk_.ig.staven) staven.push_back({sg.staaf - 1, sg.profiel - 1, sg.lengte});
    ucLijsten_.RegistreerElement(kombIndex, type, e, staven, std::move(u));
}

void StaalToetsRun::Afronden() {
    if (!gealloceerd_) return;
    buffers_ = StaalBufferSet{};
    KPSTL_Free_Pg_till_Mg(&werk_);
    KPSTL_Free_Sg_till_Uc(&werk_);
    gealloceerd_ = false;
}

void StaalToetsRun::Reset() {
    Afronden();
    samenvatting_.clear();
    kopie_.clear();
    drbBij_.clear();
    drbEind_.clear();
    onmiddellijkBlok_.clear();
    meldingen_.clear();
    uc_.clear();
    uitslagen_.clear();
    horMax_ = StaalHorVerplaatsing{};
    ucLijsten_.Vrijgeven();
}

std::vector<std::string> StaalToetsRun::InvoerFouten(kprek::RekenModel& rm) {
    std::vector<std::string> fouten;
    if (!c_) return fouten;
    c_->rek = &rm;
    if (StaalBuffers_Aanmaken(*c_, buffers_) != 0) return fouten;  // the run reports what it cannot make
    const std::vector<KpstlPg>& prof = buffers_.Profielen(1);
    std::vector<uint8_t> gezien(m_.proj.doorsneden.size() + 1, 0);
    for (const StaalElement& el : elementen_)
        for (int k = 0; k < el.AantalStaven; ++k) {
            const int b = StaalStaafOpPositie(*c_, el.EersteStaaf + k);
            if (b < 0 || b >= rm.aantalStaven()) continue;
            const int deel = rm.deelRij(b);
            if (deel < 0 || deel >= static_cast<int>(rm.staafDelen.size())) continue;
            const int d = rm.staafDelen[static_cast<std::size_t>(deel)].doorsnede;  // 1-based
            if (d < 1 || d >= static_cast<int>(gezien.size()) || gezien[static_cast<std::size_t>(d)]) continue;
            gezien[static_cast<std::size_t>(d)] = 1;
            // a bar of another material is the run's own message (49)
            const int mat = KpImgI16(m_.proj.doorsneden[static_cast<std::size_t>(d - 1)].img.data(), kDoorsnedeMateriaal) - 1;
            if (Materiaal_GetSoort(m_, mat) != kStaalSoort && Materiaal_BepSoortUitNaam(m_, mat) != kStaalSoort) continue;
            if (d - 1 < static_cast<int>(prof.size()) && prof[static_cast<std::size_t>(d - 1)].type != 0) continue;
            char naam[49] = {};
            std::memcpy(naam, m_.proj.doorsneden[static_cast<std::size_t>(d - 1)].img.data() + kDoorsnedeOmschrijving, 48);
            const std::string doorsnede = "Doorsnede " + std::to_string(d) + " \"" + KpTekst(naam) + "\"";
            const float fy = d - 1 < static_cast<int>(m_.proj.stlMat.size())
                                 ? StaalLees<StaalDoorsnedeGeg>(m_.proj.stlMat[static_cast<std::size_t>(d - 1)]).fy
                                 : 0.0f;
            if (!(fy >= 0.1f)) {
                const bool heeft = m_.g_pMaterialen != nullptr && mat >= 0 && mat < m_.g_pMaterialen->count;
                const std::string materiaal = heeft ? KpTekst(m_.g_pMaterialen->At<Materiaal>(mat)->Description) : std::string();
                fouten.push_back(doorsnede + ": het materiaal \"" + materiaal +
                                 "\" is geen bekende staalsoort (de vloeigrens ontbreekt).");
            } else {
                fouten.push_back(doorsnede + ": dit profiel staat niet in de profielenbibliotheek.");
            }
        }
    return fouten;
}

void StaalToetsRun::BesluitUitslagen() {
    uitslagen_.assign(elementen_.size(), StaalElementUitslag{});
    static const std::vector<StaalMeldingRec> geen;
    for (std::size_t e = 0; e < elementen_.size() && e < uc_.size(); ++e)
        uitslagen_[e] = StaalBesluitUitslag(
            {uc_[e], e < meldingen_.size() ? meldingen_[e] : geen, IsGeselecteerd(static_cast<int>(e))});
}

// ---- Texts ----------------------------------------------------------------------------------------------

std::string StaalMeldingTypenTekst(const std::vector<int>& typen) {
    std::vector<int> t;
    for (int k : typen)
        if (k > 0 && std::find(t.begin(), t.end(), k) == t.end()) t.push_back(k);
    std::sort(t.begin(), t.end());
    std::string s = "B.C.";
    for (std::size_t i = 0; i < t.size();) {
        std::size_t j = i;
        while (j + 1 < t.size() && t[j + 1] == t[j] + 1) ++j;
        if (i > 0) s += ", ";
        s += std::to_string(t[i]);
        if (j > i) s += "-" + std::to_string(t[j]);
        i = j + 1;
    }
    if (s.size() > 10239) s.resize(10239);
    return s;
}

// ---- The check command -------------------------------------------------------------------------------------

namespace {

// The progress of the check command: the driver's window stays up from the first combination to the last and
// its bar counts combinations; the driver's own start, end and steps inside one combination are left out.
class CommandoVoortgang : public kprekdrv::KpRekVoortgangUi {
public:
    explicit CommandoVoortgang(kprekdrv::KpRekVoortgangUi& venster) : venster_(venster) {}
    void Start(const std::string&, const std::string&) override {}
    void Melding(const std::string& tekst) override { venster_.Melding(tekst); }
    void Stap(int, int) override {}
    bool Afgebroken() override { return venster_.Afgebroken(); }
    void Einde() override {}

private:
    kprekdrv::KpRekVoortgangUi& venster_;
};

// Installs the command's progress for its lifetime and puts the window up and down once.
class CommandoVoortgangBereik {
public:
    CommandoVoortgangBereik() : venster_(kprekdrv::KpRekVoortgang()), commando_(venster_) {
        venster_.Start(kprekdrv::KpRekVoortgangTitel(), kprekdrv::KpRekVoortgangTekst());
        vorige_ = kprekdrv::KpRekZetVoortgangUi(&commando_);
    }
    ~CommandoVoortgangBereik() {
        kprekdrv::KpRekZetVoortgangUi(vorige_);
        venster_.Einde();
    }
    CommandoVoortgangBereik(const CommandoVoortgangBereik&) = delete;
    CommandoVoortgangBereik& operator=(const CommandoVoortgangBereik&) = delete;
    void Stap(int klaar, int totaal) { venster_.Stap(klaar, totaal); }
    bool Afgebroken() { return venster_.Afgebroken(); }

private:
    kprekdrv::KpRekVoortgangUi& venster_;
    CommandoVoortgang commando_;
    kprekdrv::KpRekVoortgangUi* vorige_ = nullptr;
};

int CombinatieType(const KpModel& m, int c) { return m.g_pCombinaties->At<LoadCombination>(c)->Type; }

}  // namespace

int StaalToetsing_HoogsteType(const StaalToetsRun& run) {
    int hoogste = 0;
    for (const DoorbEis& d : run.Doorbuigingseisen())
        for (int keuze : {d.CombinationTypeWbij, d.CombinationTypeWmax}) hoogste = std::max(hoogste, TypeVanKeuze(keuze));
    return hoogste;
}

void StaalToetsRun::Beeindig(bool mislukt, bool sterkte, bool doorbuiging) {
    if (!mislukt && samenvatting) samenvatting(sterkte, doorbuiging);
    Afronden();
}

StaalToetsUitslag StaalToetsing_Combinaties(void* venster, StaalToetsRun& run, KpModel& m) {
    const int nBC = m.g_pCombinaties != nullptr ? m.g_pCombinaties->count : 0;
    return StaalToetsing_Combinaties(venster, run, m, 1, nBC, 1, -1);
}

StaalToetsUitslag StaalToetsing_Combinaties(void* venster, StaalToetsRun& run, KpModel& m, int eerste, int eind,
                                            int laagsteType, int hoogsteType) {
    StaalToetsUitslag u;
    if ((m.g_AlgGeg.CalculationType & 2) == 0) {
        u.melding = "Dit project heeft geen staaltoetsing: kies bij de algemene gegevens een berekening met staal.";
        return u;
    }
    // the profiles of the check come from the profile library
    if (!StaalProfielen_Openen()) {
        u.melding = "De profielenbibliotheek kan niet worden geopend; de staaltoetsing heeft haar profielgegevens nodig.";
        return u;
    }
    // the steel input with the current page: converted model, current combinations, initialised steel data
    if (!StaalInvoer_Activeer(venster, m, kStaalPaginaHoud, true, true)) {
        u.melding = "De staalgegevens konden niet worden voorbereid.";
        return u;
    }
    if (!run.Start()) {
        u.melding = "De staalnorm van het project kan niet worden ingesteld.";
        return u;
    }
    // a steel grade or a profile the check does not know is an input error: nothing is checked
    if (kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel()) {
        const std::vector<std::string> fouten = run.InvoerFouten(*rm);
        if (!fouten.empty()) {
            u.melding = "De staalcontrole kan niet worden uitgevoerd:";
            for (const std::string& f : fouten) u.melding += "\n" + f;
            return u;
        }
    }
    // the displacement limits name the serviceability types to check; the fundamental ones are always checked
    if (hoogsteType < 0) hoogsteType = std::max(1, StaalToetsing_HoogsteType(run));
    const int nBG = m.g_pBelGevallen != nullptr ? m.g_pBelGevallen->count : 0;
    const int nBC = m.g_pCombinaties != nullptr ? m.g_pCombinaties->count : 0;
    const int norm = m.g_AlgGeg.Standard;
    auto onmiddellijk = [&](int c) { return KPBEL_IsCombTypeOnmiddellijk(norm, CombinatieType(m, c)) != 0; };
    const StaalToetsOpties& o = run.opties();
    auto geselecteerd = [&](int c) {
        return o.uitvoerSoort != 3 || (c < static_cast<int>(o.combinaties.size()) && o.combinaties[c] != 0);
    };
    // the immediate combinations of the whole model first (the deflection checks read their values), then
    // the selected combinations of the range within the type range
    std::vector<int> eerstePas, tweedePas;
    for (int c = 0; c < nBC; ++c)
        if (onmiddellijk(c)) eerstePas.push_back(c);
    bool sterkte = false, doorbuiging = false;
    for (int c = std::max(eerste, 1) - 1; c < std::min(eind, nBC); ++c) {
        const int type = CombinatieType(m, c);
        if (onmiddellijk(c) || !geselecteerd(c) || type < laagsteType || type > hoogsteType) continue;
        tweedePas.push_back(c);
        sterkte = sterkte || type == 1;
        doorbuiging = doorbuiging || type == 2 || type == 3 || type == 8;
    }
    // the driver replays a combination it holds without the callbacks: nothing is held when the check starts
    if (kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel()) kprek::RekModel_ResetStatus(*rm);
    const int stappen = static_cast<int>(eerstePas.size() + tweedePas.size()) + 1;
    int klaar = 0;
    bool mislukt = false;
    {
        CommandoVoortgangBereik voortgang;
        voortgang.Stap(0, stappen);
        auto afgebroken = [&] { return (run.afgebroken && run.afgebroken()) || voortgang.Afgebroken(); };
        const kprekdrv::KpRekCallbacks cb = run.Callbacks();
        // The load cases are solved once for the command; every combination that is the factored sum of its
        // load cases is checked on their results summed (the check only reads them), the others are solved.
        kprekdrv::KpRekGevalSom som;
        kprekdrv::KpRekenStaat& staat = kprekdrv::KpRekenToestand();
        struct Terug {
            kprekdrv::KpRekenStaat& s;
            kprekdrv::KpRekGevalSom* was;
            ~Terug() { s.gevalSom = was; }
        } terug{staat, staat.gevalSom};
        if (!staat.gevalSom) staat.gevalSom = &som;
        for (const std::vector<int>* pas : {&eerstePas, &tweedePas}) {
            for (int c : *pas) {
                if (afgebroken()) {
                    u.afgebroken = true;
                    break;
                }
                if (!kprekdrv::RekenenFn(venster, m, nBG + c + 1, cb)) {
                    mislukt = true;
                    u.afgebroken = afgebroken();
                    u.melding = "De berekening van combinatie " + std::to_string(c + 1) + " is mislukt.";
                    const std::vector<std::string>& waarom = kprekdrv::KpRekenToestand().meldingen;
                    if (run.AantalKetenFouten() > 0)
                        u.melding += " (de toetsing las krachtlijnen van staven die voor deze combinatie niet waren "
                                     "berekend: een programmafout)";
                    else if (run.AantalTabelFouten() > 0)
                        u.melding += " (de toetsing las resultaattabellen die voor deze combinatie niet waren "
                                     "berekend: een programmafout)";
                    else if (!waarom.empty())
                        u.melding += " (" + waarom.front() + ")";
                    break;
                }
                u.combinaties.push_back(c + 1);
                ++u.aantalCombinaties;
                voortgang.Stap(++klaar, stappen);
            }
            if (mislukt || u.afgebroken) break;
        }
        // The model holds the last combination checked for whoever asks for it next: its chains whole (the screen
        // has them summed for the bars of the elements it checks only); when they cannot be, it holds no case.
        if (kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel(); rm && staat.gevalSom && staat.ctx)
            if (staat.gevalSom->VulAan(*staat.ctx, *rm) != 0) kprek::RekModel_ResetStatus(*rm);
        if (!mislukt && !u.afgebroken && (afgebroken() || kprekdrv::KpHuidigRekenModel() == nullptr)) u.afgebroken = true;
        // the optimisation takes the results over while it runs; otherwise the run ends with its summary
        const bool fout = mislukt || u.afgebroken;
        if (!fout) run.BesluitUitslagen();
        // the report's end of run, while the run's stores still hold everything
        if (!fout && run.naRun) run.naRun(sterkte, doorbuiging);
        if (KPLIB_GetOptimalisatieBezig())
            Optim_Start(fout, run, sterkte, doorbuiging, false);
        else
            run.Beeindig(fout, sterkte, doorbuiging);
        voortgang.Stap(stappen, stappen);
    }
    if (StaalInvoer_GetPagina() != 0 && StaalInvoerHakenVan().herteken) StaalInvoerHakenVan().herteken();
    // a failed analysis or an abort keeps nothing of the run: no summary, no optimisation, nothing written back
    if (mislukt || u.afgebroken) run.Reset();
    u.gelukt = !mislukt && !u.afgebroken;
    return u;
}
