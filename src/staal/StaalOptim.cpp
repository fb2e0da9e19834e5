// The profile optimisation's engine (see StaalOptim.h).
#include "StaalOptim.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <new>

#include "KpDoorsnedeProfiel.h"
#include "KpModelGewijzigd.h"
#include "KpProjectData.h"
#include "KpUndo.h"
#include "StaalBuffers.h"
#include "StaalGeg.h"
#include "KpRekenen.h"
#include "StaalToetsRun.h"
#include "kplib_selftest.h"
#include "kpprf.h"
#include "kpstl.h"
#include "kpstl_meldingen.h"

namespace {

constexpr int kUndoOptimalisatie = 18;
constexpr float kMinWaarde = 0.001f;

std::string Hoofdletters(std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// The name without its direction decoration, upper case, without blanks ("IPE 300" and "IPE300" are one
// profile).
std::string Sleutel(const std::string& naam) {
    char t[64] = {};
    std::memcpy(t, naam.data(), std::min<std::size_t>(naam.size(), 63));
    int32_t rich = 0;
    KPPRF_Strip_Rich(t, &rich, NEE);
    std::string s;
    for (const char* c = t; *c; ++c)
        if (*c != ' ') s += *c;
    return Hoofdletters(s);
}

std::string DoorsnedeNaam(const KpModel& m, std::size_t i) {
    const auto& img = m.proj.doorsneden[i].img;
    char n[49] = {};
    std::memcpy(n, img.data() + kDoorsnedeOmschrijving, 48);
    n[47] = '\0';
    std::string s(n);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

bool HeeftGegevens(const OptimProfiel& p) {
    return p.A >= kMinWaarde && p.Iy >= kMinWaarde && p.Iz >= kMinWaarde && p.Wely >= kMinWaarde &&
           p.Welz >= kMinWaarde;
}

}  // namespace

OptimToestand& Optim() {
    static OptimToestand o;
    return o;
}

bool Optim_IsOptimaliseerbaarType(int t) {
    return (t >= 3 && t <= 12) || (t >= 14 && t <= 20) || (t >= 22 && t <= 39) || (t >= 42 && t <= 45) ||
           (t >= 50 && t <= 52);
}

uint64_t Optim_TypeMasker(int type) { return Optim_IsOptimaliseerbaarType(type) ? (uint64_t{1} << type) : 1; }

int OptimCatalogus_Laad(OptimToestand& o) {
    if (o.catalogus.size() > 100) return 1;
    try {
        o.catalogus.reserve(2048);
        for (const ProfielLijstRecord& r : KPPRF_GetProfielenLijst(0)) {
            if (r.type < 1 || r.type > 52) continue;
            OptimProfiel p;
            p.naam = std::string(r.naam, strnlen(r.naam, sizeof r.naam));
            p.type = r.type;
            o.catalogus.push_back(std::move(p));
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

int OptimCatalogus_Zoek(OptimToestand& o, const std::string& naam) {
    if (o.catalogus.empty()) OptimCatalogus_Laad(o);
    const std::string s = Sleutel(naam);
    for (std::size_t i = 0; i < o.catalogus.size(); ++i)
        if (Sleutel(o.catalogus[i].naam) == s) return static_cast<int>(i);
    return -1;
}

int OptimCatalogus_VoegToe(OptimToestand& o, const std::string& naam, int type, bool alleenNieuw) {
    if (alleenNieuw && OptimCatalogus_Zoek(o, naam) >= 0) return 1;
    char t[64] = {};
    std::memcpy(t, naam.data(), std::min<std::size_t>(naam.size(), 63));
    int32_t rich = 0;
    KPPRF_Strip_Rich(t, &rich, NEE);
    std::string s(t);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    if (s.size() > 47) s.resize(47);
    try {
        OptimProfiel p;
        p.naam = s;
        p.type = static_cast<int16_t>(type);
        o.catalogus.push_back(std::move(p));
    } catch (const std::bad_alloc&) {
        return 3;
    }
    return 0;
}

int OptimProfiel_LaadGegevens(OptimProfiel& p) {
    p.geladen = true;
    ProfielWaarden w;
    ProfielRecord rec;
    ProfielRecord_Init(&rec);
    if (KPPRF_GetProfielData(p.naam.c_str(), &rec, &w) != 0) {
        p.h = p.b = p.A = p.Iy = p.Iz = p.Wely = p.Welz = -1;
        return 0;
    }
    p.h = w.h, p.b = w.b, p.A = w.a, p.Iy = w.Iy, p.Iz = w.Iz, p.Wely = w.Wely, p.Welz = w.Welz;
    return 1;
}

void OptimCatalogus_LaadGegevensSet(std::vector<OptimProfiel>& lijst, int type) {
    for (OptimProfiel& p : lijst)
        if (!p.geladen && (type == 0 || p.type == type)) OptimProfiel_LaadGegevens(p);
}

bool OptimGroep_Past(OptimToestand& o, const OptimGroep& g, OptimProfiel& p) {
    if ((Optim_TypeMasker(p.type) & g.masker) == 0) return false;
    if (g.criterium == 0) return true;
    if (!p.geladen) OptimCatalogus_LaadGegevensSet(o.catalogus, p.type);
    if (!p.geladen) OptimProfiel_LaadGegevens(p);
    const float v = g.criterium == 1 ? p.A : (g.criterium == 2 ? p.h : p.b);
    const std::size_t k = static_cast<std::size_t>(std::clamp(g.criterium, 1, 3));
    return v >= g.minimum[k] * 0.999f && v <= g.maximum[k] * 1.001f;
}

void OptimGroepen_Init(OptimToestand& o, const KpModel& m) {
    if (o.catalogus.empty()) OptimCatalogus_Laad(o);
    const std::size_t n = m.proj.doorsneden.size();
    o.groepen.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        OptimGroep& g = o.groepen[i];
        const std::string naam = DoorsnedeNaam(m, i);
        if (o.groepenGezet && Hoofdletters(naam) == Hoofdletters(g.naam)) continue;
        g = OptimGroep{};
        g.naam = naam;
        ProfielRecord rec;
        ProfielRecord_Init(&rec);
        const int type = naam.empty() ? 0 : KPPRF_GetType(naam.c_str(), &rec);
        g.type = static_cast<int16_t>(type > 52 ? 0 : type);
        if (!Optim_IsOptimaliseerbaarType(g.type)) continue;
        g.masker = Optim_TypeMasker(g.type);
        const ROTATIE_AS r = KPPRF_BepaalProfielRichtingUitProfielnaam(naam.c_str());
        g.letter = r != 0 && r != 2 ? 'Z' : 'Y';
        OptimProfiel eigen;
        eigen.naam = naam;
        if (OptimProfiel_LaadGegevens(eigen)) {
            g.minimum[1] = 0.5f * eigen.A, g.maximum[1] = 2.0f * eigen.A;
            g.minimum[2] = 0.75f * eigen.h, g.maximum[2] = 1.5f * eigen.h;
            g.minimum[3] = 0.75f * eigen.b, g.maximum[3] = 1.5f * eigen.b;
        }
        for (OptimProfiel& p : o.catalogus)
            if (OptimGroep_Past(o, g, p)) g.kandidaten.push_back(p);
    }
    o.groepenGezet = true;
}

void OptimGroepen_Voorbereiden(OptimToestand& o) {
    for (OptimGroep& g : o.groepen) {
        if (g.masker == 0) {
            g.resultaten.assign(g.kandidaten.size(), OptimResultaat{});
            continue;
        }
        const std::string eigen = Sleutel(g.naam);
        const bool aanwezig = std::any_of(g.kandidaten.begin(), g.kandidaten.end(),
                                          [&](const OptimProfiel& p) { return Sleutel(p.naam) == eigen; });
        if (!aanwezig) {
            OptimProfiel p;
            p.naam = g.naam;
            p.type = g.type;
            g.kandidaten.push_back(p);
        }
        OptimCatalogus_LaadGegevensSet(g.kandidaten, 0);
        std::stable_sort(g.kandidaten.begin(), g.kandidaten.end(),
                         [](const OptimProfiel& a, const OptimProfiel& b) { return a.A < b.A; });
        g.gekozen = -1;
        g.resultaten.assign(g.kandidaten.size(), OptimResultaat{});
    }
}

void Optim_WisResultaten(OptimToestand& o) {
    for (OptimGroep& g : o.groepen)
        for (OptimResultaat& r : g.resultaten) r = OptimResultaat{};
}

void Optim_BepSterkteResultaat(const KpstlWerkRecord& w, int rij, OptimResultaat& r) {
    int ernst = 0;
    for (const KpstlUc& e : w.uc) {
        if (!KPSTL_IsStaalWarning(e.soort) || e.code < 1 || e.code > kpstl::kMldMax) continue;
        const int s = KPSTL_Bepaal_Ernst_Melding(e.code);
        if (s > 5) ernst = std::max(ernst, 6);
        else if (s >= 2) ernst = std::max(ernst, 2);
    }
    if (rij < 0 || rij >= static_cast<int>(w.uc.size())) {
        r.unity = 0, r.spanning = 0, r.eigenschap = 0, r.schaal = 0, r.aandeelN = 1, r.ernst = 0;
        return;
    }
    r.ernst = ernst;
    const KpstlUc& e = w.uc[static_cast<std::size_t>(rij)];
    int32_t prof = 0, mat = 0, pi = -1;
    KPSTL_GetProfMatIndices(w, e.punt, &prof, &mat, &pi, 1);
    const KpstlPg* pg = prof >= 0 && prof < static_cast<int>(w.pg.size()) ? &w.pg[static_cast<std::size_t>(prof)] : nullptr;
    // the section's real class from the check
    const KpstlDg* dg = pi >= 0 && pi < static_cast<int>(w.ig.punten.size()) ? &w.ig.punten[static_cast<std::size_t>(pi)] : nullptr;
    const double fyd = dg ? dg->fy : KPSTL_GetFydReken(w, pi);
    const int klasse = dg ? dg->klasse : 3;
    const KpstlSoortArtikel soort = KPSTL_SoortArtikel(e.soort, e.artikel);
    r.unity = e.unity;
    const double A = pg ? pg->A : 0.0;
    if (soort.bAfschuiving) {
        r.spanning = static_cast<float>(e.unity * fyd / std::sqrt(3.0));
        r.eigenschap = static_cast<float>(A), r.schaal = 2, r.aandeelN = 1;
        return;
    }
    r.spanning = static_cast<float>(e.unity * fyd);
    if (soort.bNormKr) {
        r.eigenschap = static_cast<float>(A), r.schaal = 2, r.aandeelN = 1;
        return;
    }
    const bool omZ = pg && pg->orientatie != 0 && pg->orientatie != 2;
    if (pg)
        r.eigenschap = klasse <= 2 ? (omZ ? pg->Wplz : pg->Wply) : (omZ ? pg->Welz : pg->Wely);
    // the shares of the axial force and the bending
    double N = 0, My = 1e5, Mz = 1e5;
    const auto& k = w.kr.krachten;
    if (!k.empty()) N = std::min(k.front().N, k.back().N);
    for (const KpstlKrD& f : k) My = std::max(My, static_cast<double>(std::fabs(f.My))), Mz = std::max(Mz, static_cast<double>(std::fabs(f.Mz)));
    const double sN = A > 0 ? std::fabs(N) / A : 0.0;
    const double sM = pg && pg->Wely > 0 && pg->Welz > 0 ? My / pg->Wely + Mz / pg->Welz : 0.0;
    const double alpha = w.kr.vergrotingsFactor;
    const double a = alpha > 1.0 ? alpha / (alpha - 1.0) : 1.0;
    if (a > 1.4) {
        r.schaal = 0;
        r.aandeelN = static_cast<float>(sN + (a / 1.4) * sM > 0 ? sN / ((a / 1.4) * sM + sN) : 0.0);
    } else if (sN < 0.1 * sM) {
        r.schaal = 3, r.aandeelN = 1;
    } else if (sM < 0.1 * sN) {
        r.schaal = 2, r.aandeelN = 1;
    } else {
        r.schaal = 0, r.aandeelN = static_cast<float>(sN / (sN + sM));
    }
}

bool Optim_Vervangt(const OptimResultaat& oud, const OptimResultaat& nieuw) {
    if (oud.ernst < nieuw.ernst && nieuw.ernst > 5) return true;
    if (std::fabs(nieuw.unity - oud.unity) < 1e-4f && oud.ernst < nieuw.ernst) return true;
    return nieuw.unity > oud.unity;
}

double Optim_SchatFactor(const OptimResultaat& r, const OptimProfiel& n, const OptimProfiel& q, char letter) {
    const bool z = letter == 'Z';
    if (r.soort != 1) return z ? static_cast<double>(n.Iz) / q.Iz : static_cast<double>(n.Iy) / q.Iy;
    const double rA = static_cast<double>(n.A) / q.A;
    const double rW = z ? static_cast<double>(n.Welz) / q.Welz : static_cast<double>(n.Wely) / q.Wely;
    if (r.schaal == 2) return rA;
    if (r.schaal == 3) return rW;
    const double s = r.aandeelN;
    return std::pow(s * rA + (1.0 - s) * rW, 1.5);
}

namespace {

// The governing result of a kind-2 or kind-3 check from the two deflection stores.
OptimResultaat VerplaatsingsResultaat(const KpstlDrb& sB, const KpstlDrb& sF) {
    OptimResultaat r;
    auto verhouding = [](const KpstlDrbToets& t, int schakelaar) {
        if (!schakelaar) return 0.0f;
        return t.referentie > 1e-10f ? std::min(t.getoetst / t.referentie, 999.0f) : 999.0f;
    };
    if (sF.elementType == 1) {
        const float d = sF.F.getoetst;
        r.soort = 3;
        r.unity = std::fabs(d) > 0.001f ? std::min(std::fabs(sF.F.waarden[0] / d), 999.0f) : 999.0f;
        r.spanning = d;
    } else if (sF.elementType != 0) {
        float b = verhouding(sB.B, sB.isWbij), f = verhouding(sF.F, sF.isWmax);
        if (sF.elementType == 4) {
            if (sB.B.nvt) b = std::min(b, 0.1f);
            if (sF.F.nvt) f = std::min(f, 0.1f);
            if (b <= -1 || f <= -1) b = -b, f = -f;
            else b = std::fabs(b), f = std::fabs(f);
        } else {
            b = std::fabs(b), f = std::fabs(f);
        }
        r.soort = 2;
        r.unity = f > b ? f : b;
        r.spanning = f > b ? sF.F.getoetst : sB.B.getoetst;
    }
    r.schaal = 4, r.aandeelN = 1, r.ernst = 0;
    return r;
}

}  // namespace

void Optim_Lus(OptimToestand& o, const StaalToetsRun& run, bool sterkte, bool verplaatsing, bool alle) {
    const auto& el = run.Elementen();
    const auto& kopie = run.MaatgevendeKopieen();
    for (std::size_t e = 0; e < el.size(); ++e) {
        if (!alle && !run.IsGeselecteerd(static_cast<int>(e))) continue;
        std::array<OptimResultaat, 4> soort{};
        int profiel = -1, materiaal = -1;
        std::string naamBuffer;
        // kind 1: the governing entry of the governing copy
        if (sterkte && e < kopie.size() && kopie[e] && kopie[e]->ig.eersteStaaf != 0) {
            const KpstlWerkRecord& w = *kopie[e];
            float u = 0;
            int32_t rij = 0;
            KPSTL_Bep_Maatg_Unity(w.uc, &u, &rij);
            int32_t prof = -1, mat = -1, pi = -1;
            if (rij > 0) {
                KPSTL_GetProfMatIndices(w, w.uc[static_cast<std::size_t>(rij - 1)].punt, &prof, &mat, &pi, 1);
            } else {
                KPSTL_GetProfMatIndices(w, 0, &prof, &mat, &pi, 1);
            }
            profiel = prof, materiaal = mat;
            if (prof >= 0 && prof < static_cast<int>(w.pg.size())) naamBuffer = w.pg[static_cast<std::size_t>(prof)].naam;
            OptimResultaat& r = soort[0];
            r.soort = 1;
            if (!KPSTL_IsBerekeningOk(w.uc)) {
                r.unity = 999, r.spanning = 999, r.eigenschap = 999, r.schaal = 0, r.aandeelN = 1, r.ernst = 10;
            } else {
                Optim_BepSterkteResultaat(w, rij - 1, r);
            }
            r.combinatie = static_cast<int16_t>(-w.ig.belastingGeval);
            r.combinatieType = w.ig.combinatieType;
            r.eersteStaaf = w.ig.eersteStaaf, r.laatsteStaaf = w.ig.laatsteStaaf;
        }
        // kinds 2 and 3: the deflection stores
        if (verplaatsing && e < run.EindDoorbuiging().size()) {
            const KpstlDrb& sF = run.EindDoorbuiging()[e];
            const KpstlDrb& sB = run.BijkomendeDoorbuiging()[e];
            OptimResultaat r = VerplaatsingsResultaat(sB, sF);
            if (r.soort != 0) {
                r.eersteStaaf = sF.eersteStaaf, r.laatsteStaaf = sF.laatsteStaaf;
                r.combinatie = static_cast<int16_t>(-sF.ident1[0]);
                r.combinatieType = sF.ident1[2];
                if (profiel < 0) profiel = sF.profiel - 1, materiaal = sF.materiaal - 1, naamBuffer = sF.profielNaam;
                soort[static_cast<std::size_t>(r.soort - 1)] = r;
            }
        }
        // the governing kind: a strictly larger value replaces, ties keep the lower kind
        int g = -1;
        for (int k = 0; k < 4; ++k)
            if (soort[static_cast<std::size_t>(k)].soort != 0 &&
                (g < 0 || soort[static_cast<std::size_t>(k)].unity > soort[static_cast<std::size_t>(g)].unity))
                g = k;
        if (g < 0 || profiel < 0 || profiel >= static_cast<int>(o.groepen.size())) continue;
        OptimResultaat nieuw = soort[static_cast<std::size_t>(g)];
        nieuw.profiel = static_cast<int16_t>(profiel);
        nieuw.materiaal = static_cast<int16_t>(std::max(materiaal, 0));
        nieuw.geldig = 1;
        OptimGroep& grp = o.groepen[static_cast<std::size_t>(profiel)];
        const std::string sleutel = Sleutel(naamBuffer.empty() ? grp.naam : naamBuffer);
        for (std::size_t c = 0; c < grp.kandidaten.size() && c < grp.resultaten.size(); ++c) {
            if (Sleutel(grp.kandidaten[c].naam) != sleutel) continue;
            OptimResultaat& oud = grp.resultaten[c];
            if (oud.geldig == 0 || Optim_Vervangt(oud, nieuw)) oud = nieuw;
            break;
        }
    }
    Optim_Schatten(o);
}

void Optim_Schatten(OptimToestand& o) {
    for (std::size_t p = 0; p < o.groepen.size(); ++p) {
        OptimGroep& g = o.groepen[p];
        for (std::size_t n = 0; n < g.kandidaten.size() && n < g.resultaten.size(); ++n) {
            const OptimResultaat bron = g.resultaten[n];
            if (bron.profiel != static_cast<int16_t>(p) || bron.geldig != 1 || bron.ernst == 10 ||
                !HeeftGegevens(g.kandidaten[n]))
                continue;
            for (std::size_t q = 0; q < g.kandidaten.size() && q < g.resultaten.size(); ++q) {
                if (!HeeftGegevens(g.kandidaten[q])) continue;
                const double d = Optim_SchatFactor(bron, g.kandidaten[n], g.kandidaten[q], g.letter);
                OptimResultaat r = bron;
                r.geldig = g.resultaten[q].geldig;
                r.unity = static_cast<float>(bron.unity * d);
                r.spanning = static_cast<float>(bron.spanning * d);
                g.resultaten[q] = r;
            }
        }
    }
}

int Optim_SchrijfTerug(OptimToestand& o, KpModel& m) {
    int gewijzigd = 0;
    bool undo = false;
    for (std::size_t i = 0; i < o.groepen.size() && i < m.proj.doorsneden.size(); ++i) {
        OptimGroep& g = o.groepen[i];
        if (g.gekozen < 0 || g.gekozen >= static_cast<int>(g.kandidaten.size())) continue;
        char naam[64] = {};
        const std::string& k = g.kandidaten[static_cast<std::size_t>(g.gekozen)].naam;
        std::memcpy(naam, k.data(), std::min<std::size_t>(k.size(), 47));
        KPPRF_AddRichtingLetter(naam, sizeof naam, g.letter == 'Z' ? 1 : 0, KPPRF_BepaalProfielTypeUitNaam(naam));
        if (!undo && &m == &g_Model) UndoRegistreerSnapshotGlobaal(kUndoOptimalisatie);
        undo = true;
        auto& img = m.proj.doorsneden[i].img;
        if (!Doorsnede_ZetProfielNaam(img.data(), naam)) continue;
        g.naam = naam;
        ++gewijzigd;
    }
    if (gewijzigd > 0) {
        // the sections' stiffness changed: the analysis and the per-cross-section steel records follow (the next
        // check run builds its buffers from them)
        m.g_AlgGeg.Status[3] = static_cast<int16_t>(m.g_AlgGeg.Status[3] | kVlagMaterialen);
        if (&m == &g_Model) ModelGewijzigd(3, 0);
    }
    return gewijzigd;
}

void Optim_Start(bool mislukt, StaalToetsRun& run, bool sterkte, bool verplaatsing, bool alle) {
    if (mislukt) return;
    Optim_Lus(Optim(), run, sterkte, verplaatsing, alle);
    run.Afronden();
}

bool Optim_VoerStaalToetsingUit(void* venster, KpModel& m) {
    struct Bezig {
        Bezig() { KPLIB_SetOptimalisatieBezig(1); }
        ~Bezig() { KPLIB_SetOptimalisatieBezig(0); }
    } bezig;
    Optim_WisResultaten(Optim());
    StaalToetsOpties o;
    o.uitvoerSoort = 2;  // the governing copy of every element is what the recording reads
    o.selectieModus = 2;
    StaalToetsRun run(m, kprekdrv::KpHuidigRekenModel(), o);
    return StaalToetsing_Combinaties(venster, run, m).gelukt;
}
