// The load-combinations window without windows: load-case table, combinations table, matrix pages.
#include "KpCombinatieTabel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "KpBalkHulp.h"
#include "KpBelGevallen.h"
#include "KpBelastingData.h"
#include "KpCombinatieRegels.h"
#include "KpFactorTeksten.h"
#include "KpInvoerBalken.h"
#include "KpModelGewijzigd.h"
#include "KpUndo.h"
#include "VrSmallQueries.h"
#include "kpbel_en0.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

constexpr int kMaxTermen = kMaxCombinatieTermen;
constexpr int kProgrammaSoort = 3;

std::string Getrimd(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string Fmt(const char* f, double v) {
    char b[48];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

// A whole number typed in a cell (blanks around it).
bool LeesGeheel(const std::string& tekst, int& v) {
    const std::string t = Getrimd(tekst);
    if (t.empty()) return false;
    char* eind = nullptr;
    const long l = std::strtol(t.c_str(), &eind, 10);
    if (!eind || *eind != '\0' || l < -100000 || l > 100000) return false;
    v = static_cast<int>(l);
    return true;
}

std::string TypeTekst(int type) { return GetResTekst(nullptr, BelNormCode() == 3 ? 8006 : 8003, type); }

int LoadCaseType(int belGev) {
    const LoadCase* r = BelGevRecord(belGev);
    return r ? BelGevRekenType(belGev) : 0;
}

// The library's default factor of a load case in a combination type.
double StandaardFactor(int combType, int belGev) {
    const AlgGeg& a = g_Model.g_AlgGeg;
    BelVolgLastNorm();
    double f = 1.0;
    if (!KPBEL_BepaalDefaultBelastingFactor(combType, LoadCaseType(belGev), g_Model.g_BelGenAlgGeg.ReliabilityClass,
                                            true, false, a.ExistingBuilding != 0, a.PriorTo2003 != 0,
                                            a.AlterationRejection, &f))
        f = 1.0;
    return f;
}

void Leidend(LoadCombination& c) {
    const int l = BelComLeidendBelGev(c);
    const LoadCase* r = BelGevRecord(l);
    c.LeadingLoadCaseType = r ? r->LoadCaseType : 1;
}

// The intensity type a term gets when its load case is typed (k: the slot).
int IntensiteitVoorBelGev(const LoadCombination& c, int k, int belGev, int huidig) {
    const int t = LoadCaseType(belGev);
    if (t == 0 || t == 1) return 1;
    BelVolgLastNorm();
    if (c.Type == 6) return KPBEL_GetIntensiteitTypeBijBrand(k == 0);
    if (c.Type == 9 || c.Type == 10) return KPBEL_GetIntensiteitTypeBijBijzonder(k == 0);
    return std::max(2, huidig);
}

// A cell edit: one step per row while it stays open (the edits of a record join it).
void UndoWijziging(int comb) {
    const LoadCombination* c = BelComRecord(comb);
    if (c) UndoRegistreerGlobaal(kUndoWijzigen, kUndoCombinatie, 0, comb, 0, sizeof(LoadCombination), c);
}
void UndoNieuw(int comb) { UndoRegistreerGlobaal(kUndoInvoegen, kUndoCombinatie, 0, comb, 0, 0, nullptr); }

// Entries of a step that a header opened.
void PushWijziging(int comb) {
    const LoadCombination* c = BelComRecord(comb);
    if (c) UndoPushGlobaal(kUndoWijzigen, kUndoCombinatie, 0, comb, 0, sizeof(LoadCombination), c);
}
void PushNieuw(int comb) { UndoPushGlobaal(kUndoInvoegen, kUndoCombinatie, 0, comb, 0, 0, nullptr); }
void PushVerwijderd(int comb) {
    const LoadCombination* c = BelComRecord(comb);
    if (c) UndoPushGlobaal(kUndoVerwijderen, kUndoCombinatie, 0, comb, 0, sizeof(LoadCombination), c);
}

void Bewerkt(LoadCombination& c) {
    if (c.Generated != 0) c.Flags |= kCombinatieBewerkt;
    c.CombinationTypeFormula = KPBEL_KT2CombinationType(c.Type);
    BelComAantalTermenBijwerken(c);
}

int Weiger(void* owner, const char* tabel, std::initializer_list<KpMeldingArg> args) {
    KpBelMelding(owner, tabel, MB_OK | MB_ICONEXCLAMATION, args);
    return kCombCelGeweigerd;
}

// A factor text of a term of load case belGev; false (message shown) when it is not accepted.
bool LeesFactor(void* owner, const std::string& tekst, int belGev, double& f, int& it) {
    char buf[40] = {};
    std::snprintf(buf, sizeof buf, "%s", Getrimd(tekst).c_str());
    if (!BelComFactorLezen(owner, buf, sizeof buf, LoadCaseType(belGev), kProgrammaSoort, true, &f, &it)) return false;
    if (!(std::fabs(f) >= 0.001 && std::fabs(f) <= 10.0)) {
        Weiger(owner, "BELCOM_FACTOR_ERR", {Getrimd(tekst)});
        return false;
    }
    return true;
}

}  // namespace

int CombPaginaType(int pagina) {
    static const int types[kCombPaginas] = {0, 0, 1, 2, 8, 3, 7, 6, 9, 10};
    return pagina >= 0 && pagina < kCombPaginas ? types[pagina] : 0;
}

std::vector<std::string> CombPaginaTitels() {
    std::vector<std::string> t;
    for (int p = 0; p < kCombPaginas; ++p) {
        std::string s = GetResTekst(nullptr, "BC_TITLES_EUROCODE", p);
        t.push_back(s.empty() ? std::to_string(p + 1) : s);
    }
    return t;
}

// ------------------------------------------------------------ load-case table

int CombBelGevRijen() { return std::min(kMaxBelGevallen, BelGevAantal() + 1); }

std::vector<std::pair<int, std::string>> CombBelGevTypeLijst() {
    std::vector<std::pair<int, std::string>> l;
    for (int t = 0; t <= 46; ++t) {
        const std::string s = TypeTekst(t);
        if (s.empty()) break;
        l.push_back({t, std::to_string(t) + ":" + s});
    }
    return l;
}

std::string CombBelGevCel(int rij, int kolom) {
    const LoadCase* r = BelGevRecord(rij);
    if (!r) return {};
    switch (kolom) {
    case kBgKolType: return std::to_string(r->LoadCaseType) + ":" + TypeTekst(r->LoadCaseType);
    case kBgKolOmschrijving: return KpTekst(r->Description);
    case kBgKolEgX: return Fmt("%.3f", r->SelfWeightX);
    case kBgKolEgZ: return Fmt("%.3f", r->SelfWeightZ);
    default: return {};
    }
}

bool CombBelGevBewerkbaar(int rij, int kolom) {
    if (rij < 0 || rij >= CombBelGevRijen()) return false;
    if (rij == BelGevAantal()) return kolom == kBgKolType;
    const LoadCase* r = BelGevRecord(rij);
    return kolom != kBgKolType || !r || r->Generated == 0;
}

int CombBelGevZetCel(void* owner, int rij, int kolom, const std::string& tekst) {
    VrDynArray* t = BelGevTabelDescriptor();
    if (!t || rij < 0 || rij > t->count || rij >= kMaxBelGevallen || !CombBelGevBewerkbaar(rij, kolom))
        return kCombCelGeweigerd;
    if (kolom == kBgKolType) {
        int type = -1;
        const std::string s = Getrimd(tekst);
        const std::size_t dp = s.find(':');
        if (!LeesGeheel(dp == std::string::npos ? s : s.substr(0, dp), type) || TypeTekst(type).empty() || type == 47)
            return Weiger(owner, "BG_TYPE_ERR", {});
        if (rij == t->count) {
            LoadCase& r = *t->At<LoadCase>(rij);
            BelGevLijstenVrij(r);
            BelGevRecordInit(r, type == 1 ? 4 : 0, type);
            KpZetTekstUtf8(r.Description, 36, TypeTekst(type).substr(0, 35));
            if (type == 1) r.SelfWeightZ = -1.0;
            for (int b = 0; b < GetAantalBalken(g_Model); ++b) BelGevLastLijstInit(KpVeldlastLijst(*GetBalk(g_Model, b), rij));
            UndoRegistreerGlobaal(kUndoInvoegen, kUndoBelastingGeval, 0, rij, 0, 0, nullptr);
            ++t->count;
            MarkeerModelGewijzigdNaTabel(13, rij, 8191);
            ModelGewijzigd(19, 0);
            return kCombCelGeaccepteerd;
        }
        LoadCase& r = *t->At<LoadCase>(rij);
        if (r.LoadCaseType == type) return kCombCelGeaccepteerd;
        const std::vector<uint8_t> voor = LoadCase_Image(r);
        UndoRegistreerGlobaal(kUndoWijzigen, kUndoBelastingGeval, 0, rij, 0, kLoadCaseLengte, voor.data());
        r.LoadCaseType = type;
        BelVolgLastNorm();
        int at = 3, ac = 0;
        GetActionTypeAndCategory(type, &at, &ac);
        r.ActionType = at;
        r.ActionCategory = ac;
        MarkeerModelGewijzigdNaTabel(13, rij, 2);
        ModelGewijzigd(19, 0);
        return kCombCelGeaccepteerd;
    }
    LoadCase& r = *t->At<LoadCase>(rij);
    const std::vector<uint8_t> voor = LoadCase_Image(r);
    if (kolom == kBgKolOmschrijving) {
        if (Getrimd(tekst) == Getrimd(KpTekst(r.Description))) return kCombCelGeaccepteerd;
        UndoRegistreerGlobaal(kUndoWijzigen, kUndoBelastingGeval, 0, rij, 0, kLoadCaseLengte, voor.data());
        KpZetTekstUtf8(r.Description, 36, Getrimd(tekst).substr(0, 35));
        MarkeerModelGewijzigdNaTabel(13, rij, 1);
        return kCombCelGeaccepteerd;
    }
    double v = 0;
    if (!KpLeesGetal(tekst, v))
        return Weiger(owner, "BELGEV_GETAL_ERR", {std::string(kolom == kBgKolEgX ? "Factor Eg X" : "Factor Eg Z"), Getrimd(tekst)});
    double& veld = kolom == kBgKolEgX ? r.SelfWeightX : r.SelfWeightZ;
    if (veld == v) return kCombCelGeaccepteerd;
    UndoRegistreerGlobaal(kUndoWijzigen, kUndoBelastingGeval, 0, rij, 0, kLoadCaseLengte, voor.data());
    veld = v;
    MarkeerModelGewijzigdNaTabel(13, rij, 4);
    return kCombCelGeaccepteerd;
}

void CombBelGevRijVerlaten(int rij) {
    LoadCase* r = BelGevRecord(rij);
    if (!r || Getrimd(KpTekst(r->Description)).size() > 0) return;
    KpZetTekstUtf8(r->Description, 36, TypeTekst(r->LoadCaseType).substr(0, 35));
}

// ------------------------------------------------------------ combinations table

int CombRijen() { return std::min(GetMaxAantalBelCom(), BelComAantal() + 1); }

int CombZichtbareParen() {
    int n = 0;
    for (int c = 0; c < BelComAantal(); ++c) {
        const LoadCombination& comb = *BelComRecord(c);
        for (int s = kMaxTermen - 1; s >= n; --s)
            if (comb.Sets[s].LoadCaseID > 0) {
                n = s + 1;
                break;
            }
    }
    return std::min(n + 1, kMaxTermen);
}

std::vector<std::pair<int, std::string>> CombTypeLijst() { return CombinatieTypeLijst(); }

std::string CombCel(int rij, int kolom) {
    const LoadCombination* c = BelComRecord(rij);
    if (!c) return {};
    if (kolom == kCombKolOmschrijving) return KpTekst(c->Description);
    if (kolom == kCombKolType) return c->Type >= 1 ? GetCombTypeTekst(c->Type, false, 1) : std::string();
    const int k = kolom / 2 - 1;
    if (k < 0 || k >= kMaxTermen) return {};
    const CombinatieTerm& t = c->Sets[k];
    if (t.LoadCaseID <= 0 || std::fabs(t.Factor) <= 0.001) return {};
    if (kolom % 2 == 0) return std::to_string(t.LoadCaseID);
    return BelComFactorTekst(t.Factor, t.IntensityType, true);
}

bool CombBewerkbaar(int rij, int kolom) {
    if (rij < 0 || rij >= CombRijen() || kolom < 0 || kolom >= kCombKolommen) return false;
    if (kolom < 2) return true;
    const int k = kolom / 2 - 1;
    if (k >= CombZichtbareParen()) return false;
    if (kolom % 2 == 0) return true;
    const LoadCombination* c = BelComRecord(rij);
    return c && c->Sets[k].LoadCaseID > 0;
}

bool CombGegenereerd(int rij) {
    const LoadCombination* c = BelComRecord(rij);
    return c && c->Generated != 0 && !(c->Flags & kCombinatieBewerkt);
}

int CombZetCel(void* owner, int rij, int kolom, const std::string& tekst) {
    VrDynArray* t = BelComTabelDescriptor();
    if (!t || rij < 0 || rij >= GetMaxAantalBelCom() || rij > t->count || !CombBewerkbaar(rij, kolom))
        return kCombCelGeweigerd;
    const std::string s = Getrimd(tekst);
    const int k = kolom >= 2 ? kolom / 2 - 1 : -1;
    // Everything typed is checked before the record changes.
    int belGev = -1, type = -1;
    double factor = 0;
    int intensiteit = 0;
    if (kolom == kCombKolType) {
        int n = 0;
        for (const auto& [code, naam] : CombTypeLijst())
            if (Getrimd(naam) == s || (LeesGeheel(s, n) && n == code)) type = code;
        if (type < 0) return Weiger(owner, "BELCOM_TYPE_ERR", {s});
    } else if (k >= 0 && kolom % 2 == 0 && !s.empty()) {
        if (!LeesGeheel(s, belGev) || belGev < 1 || belGev > BelGevAantal())
            return Weiger(owner, "BELCOM_BELGEV_ERR", {s, BelGevAantal()});
        --belGev;
    } else if (k >= 0 && kolom % 2 == 1) {
        const LoadCombination* c = BelComRecord(rij);
        if (!c || c->Sets[k].LoadCaseID <= 0) return kCombCelGeweigerd;
        if (!LeesFactor(owner, s, c->Sets[k].LoadCaseID - 1, factor, intensiteit)) return kCombCelGeweigerd;
    }
    // A new row: a new combination (typing a description after the first row copies the previous one).
    if (rij == t->count) {
        if (s.empty()) return kCombCelGeaccepteerd;
        if (!BelComInvoegen(owner, rij)) return kCombCelGeweigerd;
        UndoNieuw(rij);
        LoadCombination& n = *BelComRecord(rij);
        if (rij > 0) {
            const LoadCombination& vorige = *BelComRecord(rij - 1);
            n.Type = vorige.Type;
            if (kolom == kCombKolOmschrijving) {
                std::memcpy(n.Sets, vorige.Sets, sizeof n.Sets);
                n.NumberOfSets = vorige.NumberOfSets;
            }
        } else {
            n.Type = 1;
        }
        n.Flags = 0;
        n.CombinationTypeFormula = KPBEL_KT2CombinationType(n.Type);
    } else {
        UndoWijziging(rij);
    }
    LoadCombination& c = *BelComRecord(rij);
    if (kolom == kCombKolOmschrijving) {
        KpZetTekstUtf8(c.Description, 36, s.substr(0, 35));
    } else if (kolom == kCombKolType) {
        if (type != c.Type) {
            c.Type = type;
            BelVolgLastNorm();
            for (int j = 0; j < kMaxTermen; ++j) {
                CombinatieTerm& term = c.Sets[j];
                if (term.LoadCaseID <= 0) continue;
                term.Factor = StandaardFactor(type, term.LoadCaseID - 1);
                if (type == 7) term.IntensityType = 6;
                else if (term.IntensityType >= 3 && term.IntensityType <= 6) {
                    const LoadCase* r = BelGevRecord(term.LoadCaseID - 1);
                    term.IntensityType = KPBEL_GetPsiFactorBC(type, r ? r->LoadCategory : 15,
                                                              BelComLeidtBelGev(c, term.LoadCaseID - 1),
                                                              r && KPBEL_IsWindBelasting(r->LoadCaseType));
                }
            }
        }
    } else if (kolom % 2 == 0) {
        CombinatieTerm& term = c.Sets[k];
        if (belGev < 0) {
            term = CombinatieTerm{};
        } else {
            const int vorigType = term.LoadCaseID > 0 ? LoadCaseType(term.LoadCaseID - 1) : -1;
            term.LoadCaseID = static_cast<int16_t>(belGev + 1);
            term.IntensityType = IntensiteitVoorBelGev(c, k, belGev, term.IntensityType);
            if (std::fabs(term.Factor) < 1e-5 || vorigType != LoadCaseType(belGev))
                term.Factor = StandaardFactor(c.Type, belGev);
        }
        Leidend(c);
    } else {
        CombinatieTerm& term = c.Sets[k];
        term.Factor = factor;
        if (intensiteit == 3) {
            Leidend(c);
            const LoadCase* r = BelGevRecord(term.LoadCaseID - 1);
            BelVolgLastNorm();
            intensiteit = KPBEL_GetPsiFactorBC(c.Type, r ? r->LoadCategory : 15, BelComLeidtBelGev(c, term.LoadCaseID - 1),
                                               r && KPBEL_IsWindBelasting(r->LoadCaseType));
        }
        term.IntensityType = intensiteit;
    }
    Bewerkt(c);
    if (c.NumberOfSets < k + 1 && k >= 0 && c.Sets[k].LoadCaseID > 0) c.NumberOfSets = static_cast<int16_t>(k + 1);
    MarkeerModelGewijzigdNaTabel(14, rij, kolom);
    if (BelHaken().grafiekHerteken) BelHaken().grafiekHerteken();
    return kCombCelGeaccepteerd;
}

bool CombInvoegen(int rij) {
    if (rij < 0 || rij > BelComAantal() || !BelComInvoegen(nullptr, rij)) return false;
    UndoRegistreerOmschrijvingGlobaal(kUndoInvoegen, kUndoCombinatie, 0, rij, 0);
    PushNieuw(rij);
    LoadCombination& c = *BelComRecord(rij);
    c.Type = rij > 0 ? BelComRecord(rij - 1)->Type : 1;
    c.CombinationTypeFormula = KPBEL_KT2CombinationType(c.Type);
    UndoSluitLaatsteStapGlobaal();
    MarkeerModelGewijzigdNaTabel(14, rij, 8191);
    return true;
}

bool CombVerwijder(int rij) {
    if (!BelComRecord(rij)) return false;
    UndoRegistreerOmschrijvingGlobaal(kUndoVerwijderen, kUndoCombinatie, 0, rij, 0);
    PushVerwijderd(rij);
    const bool gegenereerd = BelComRecord(rij)->Generated != 0;
    BelComVerwijderen(rij);
    BelGevComIndexBijwerken(rij);
    UndoSluitLaatsteStapGlobaal();
    if (gegenereerd) ModelGewijzigd(15, 0);
    MarkeerModelGewijzigdNaTabel(14, rij, 8192);
    return true;
}

int CombDubbeleVerwijderen() {
    int weg = 0;
    bool stap = false;
    for (int c = 0; c < BelComAantal();) {
        const LoadCombination& comb = *BelComRecord(c);
        bool dubbel = comb.Sets[0].LoadCaseID == 0;
        for (int e = 0; e < c && !dubbel; ++e) dubbel = BelComGelijk(e, c);
        if (!dubbel) {
            ++c;
            continue;
        }
        if (!stap) {
            UndoRegistreerOmschrijvingGlobaal(kUndoVerwijderen, kUndoCombinatie, 0, c, 0);
            stap = true;
        }
        PushVerwijderd(c);
        BelComVerwijderen(c);
        BelGevComIndexBijwerken(c);
        ++weg;
    }
    if (stap) {
        UndoSluitLaatsteStapGlobaal();
        MarkeerModelGewijzigdNaTabel(14, 0, 8);
    }
    return weg;
}

void CombNaarEigen(int type) {
    bool stap = false;
    for (int c = 0; c < BelComAantal(); ++c) {
        LoadCombination& comb = *BelComRecord(c);
        if (comb.Generated == 0 || (type != 0 && comb.Type != type)) continue;
        if (!stap) {
            UndoRegistreerOmschrijvingGlobaal(kUndoWijzigen, kUndoCombinatie, 0, c, 0);
            stap = true;
        }
        PushWijziging(c);
        comb.Generated = 0;
    }
    if (stap) {
        UndoSluitLaatsteStapGlobaal();
        MarkeerModelGewijzigdNaTabel(14, 0, 8);
    }
}

// ------------------------------------------------------------ matrix pages

KpCombMatrix CombMatrixBouw(int type) {
    KpCombMatrix m;
    m.type = type;
    for (int c = 0; c < BelComAantal() && static_cast<int>(m.kolomComb.size()) < kMatrixKolommen; ++c)
        if (BelComRecord(c)->Type == type) m.kolomComb.push_back(c);
    m.gebruikt = static_cast<int>(m.kolomComb.size());
    if (m.gebruikt < kMatrixKolommen && BelComAantal() < GetMaxAantalBelCom()) m.kolomComb.push_back(-1);
    return m;
}

std::string CombMatrixKolomTitel(int type, int kolom) {
    const std::string f = GetResTekst(nullptr, 3955, std::max(type - 1, 0));
    return KpFormatteer(f.empty() ? std::string("%d") : f, {kolom + 1});
}

std::string CombMatrixCel(const KpCombMatrix& m, int rij, int kolom) {
    if (kolom < 0 || kolom >= static_cast<int>(m.kolomComb.size())) return {};
    const LoadCombination* c = BelComRecord(m.kolomComb[static_cast<std::size_t>(kolom)]);
    if (!c) return {};
    for (int s = 0; s < kMaxTermen; ++s)
        if (c->Sets[s].LoadCaseID == rij + 1 && std::fabs(c->Sets[s].Factor) > 0.001)
            return BelComFactorTekst(c->Sets[s].Factor, c->Sets[s].IntensityType, true);
    return {};
}

int CombMatrixZetKolom(void* owner, KpCombMatrix& m, int kolom, std::vector<std::string> cellen) {
    if (kolom < 0 || kolom >= static_cast<int>(m.kolomComb.size())) return kCombCelGeweigerd;
    const int n = std::min<int>(static_cast<int>(cellen.size()), BelGevAantal());
    // The terms in load-case order, every cell checked first.
    std::vector<CombinatieTerm> termen;
    for (int r = 0; r < n; ++r) {
        std::string s = Getrimd(cellen[static_cast<std::size_t>(r)]);
        if (s.empty()) continue;
        if (s == "+" || s == "-") {
            const double f = StandaardFactor(m.type, r);
            s = Getrimd(Fmt("%5.2f", s == "-" ? -f : f));
        }
        char buf[40] = {};
        std::snprintf(buf, sizeof buf, "%s", s.c_str());
        double f = 0;
        int it = 0;
        if (!BelComFactorLezen(owner, buf, sizeof buf, LoadCaseType(r), kProgrammaSoort, true, &f, &it))
            return kCombCelGeweigerd;
        if (std::fabs(f) <= 0.001) continue;
        if (std::fabs(f) > 10.0) return Weiger(owner, "BELCOM_FACTOR_ERR", {s});
        termen.push_back(CombinatieTerm{static_cast<int16_t>(r + 1), it, f});
    }
    if (static_cast<int>(termen.size()) > kMaxTermen) {
        KpInvoerMelding(5259, MB_OK | MB_ICONEXCLAMATION, {kolom + 1, kMaxTermen});
        return kCombCelGeweigerd;
    }
    int comb = m.kolomComb[static_cast<std::size_t>(kolom)];
    if (termen.empty()) {
        if (comb < 0) return kCombCelGeaccepteerd;
        CombVerwijder(comb);
        m = CombMatrixBouw(m.type);
        return kCombCelGeaccepteerd;
    }
    UndoRegistreerOmschrijvingGlobaal(comb < 0 ? kUndoInvoegen : kUndoWijzigen, kUndoCombinatie, 0, std::max(comb, 0), 0);
    if (comb < 0) {
        // After the previous column's combination, or before the first combination of a later type.
        int plaats = BelComAantal();
        if (kolom > 0 && m.kolomComb[static_cast<std::size_t>(kolom - 1)] >= 0) {
            plaats = m.kolomComb[static_cast<std::size_t>(kolom - 1)] + 1;
        } else {
            for (int c = 0; c < BelComAantal(); ++c)
                if (BelComRecord(c)->Type >= m.type) {
                    plaats = c;
                    break;
                }
        }
        if (!BelComInvoegen(owner, plaats)) return kCombCelGeweigerd;
        PushNieuw(plaats);
        comb = plaats;
        LoadCombination& c = *BelComRecord(comb);
        c.Type = m.type;
        c.Flags = 0;
        KpZetTekstUtf8(c.Description, 36, CombMatrixKolomTitel(m.type, kolom));
    } else {
        PushWijziging(comb);
    }
    LoadCombination& c = *BelComRecord(comb);
    for (CombinatieTerm& t : c.Sets) t = CombinatieTerm{};
    for (std::size_t j = 0; j < termen.size(); ++j) c.Sets[j] = termen[j];
    c.NumberOfSets = static_cast<int16_t>(termen.size());
    // Momentary factors take the psi factor the library gives the term in this combination.
    for (std::size_t j = 0; j < termen.size(); ++j) {
        CombinatieTerm& t = c.Sets[j];
        if (t.IntensityType != 3) continue;
        Leidend(c);
        const int lc = t.LoadCaseID - 1;
        const LoadCase* r = BelGevRecord(lc);
        const bool leidend = m.type == 6 ? true : BelComLeidtBelGev(c, lc);
        BelVolgLastNorm();
        t.IntensityType = KPBEL_GetPsiFactorBC(c.Type, r ? r->LoadCategory : 15, leidend,
                                               r && KPBEL_IsWindBelasting(r->LoadCaseType));
    }
    Leidend(c);
    Bewerkt(c);
    c.NumberOfSets = static_cast<int16_t>(termen.size());
    UndoSluitLaatsteStapGlobaal();
    MarkeerModelGewijzigdNaTabel(14, comb, 8);
    m = CombMatrixBouw(m.type);
    return kCombCelGeaccepteerd;
}

int CombMatrixDubbeleKolommenWissen(KpCombMatrix& m) {
    int gewist = 0;
    const int n = BelGevAantal();
    auto gelijk = [&](int a, int b) {
        for (int r = 0; r < n; ++r) {
            const std::string x = Getrimd(CombMatrixCel(m, r, a)), y = Getrimd(CombMatrixCel(m, r, b));
            if (x == y) continue;
            double fx = 0, fy = 0;
            if (x.empty() || y.empty() || !KpLeesGetal(x.substr(0, x.find_first_of("Mm")), fx) ||
                !KpLeesGetal(y.substr(0, y.find_first_of("Mm")), fy))
                return false;
            const bool mx = x.find_first_of("Mm") != std::string::npos, my = y.find_first_of("Mm") != std::string::npos;
            if (std::fabs(fx - fy) >= 0.001 || mx != my) return false;
        }
        return true;
    };
    for (int i = 1; i < m.gebruikt; ++i) {
        for (int j = 0; j < i; ++j) {
            if (!gelijk(j, i)) continue;
            CombVerwijder(m.kolomComb[static_cast<std::size_t>(i)]);
            m = CombMatrixBouw(m.type);
            ++gewist;
            --i;
            break;
        }
    }
    return gewist;
}

void CombRijStapSluiten() { UndoSluitLaatsteStapGlobaal(); }
