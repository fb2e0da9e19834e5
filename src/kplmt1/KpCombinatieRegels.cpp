// Combination rules: set order, equality, leading action, output intensity types, permanent factors.
#include "KpCombinatieRegels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KpBelGevallen.h"
#include "VrSmallQueries.h"
#include "kpbel_en0.h"

namespace {

const LoadCase* GevalVan(const VrDynArray* lcs, int loadCaseId) {
    const int i = loadCaseId - 1;
    if (!lcs || i < 0 || i >= lcs->count) return nullptr;
    return lcs->At<LoadCase>(i);
}

int CategorieVan(const VrDynArray* lcs, int loadCaseId) {
    const LoadCase* r = GevalVan(lcs, loadCaseId);
    return r ? r->ActionCategory : -1;
}

int Gebruikt(const LoadCombination& c) { return std::min<int>(c.NumberOfSets, kMaxCombinatieTermen); }

bool IsVariabel(int soort) { return KPBEL_IsVeranderlijkeBelasting(soort); }

}  // namespace

// -------------------------------------------------------------- set order

int CombVoorloopSets(const LoadCombination& c, const VrDynArray* lcs) {
    int k = 0;
    while (k < std::min<int>(c.NumberOfSets, kCombinatieSlots) && CategorieVan(lcs, c.Sets[k].LoadCaseID) == 1) ++k;
    return k;
}

int CombEersteTeVerplaatsenSet(const LoadCombination& c, const VrDynArray* lcs) {
    for (int i = 0; i < std::min<int>(c.NumberOfSets, kCombinatieSlots); ++i) {
        const int cat = CategorieVan(lcs, c.Sets[i].LoadCaseID);
        if (cat != -1 && cat != 0 && cat != 1 && c.Sets[i].IntensityType == 2) return i;
    }
    return -1;
}

void CombSorteerSets(LoadCombination& c, const VrDynArray*, int from, int to) {
    from = std::clamp(from, 0, kCombinatieSlots);
    to = std::clamp(to, from, kCombinatieSlots);
    CombinatieTerm kopie[kCombinatieSlots];
    std::memcpy(kopie, c.Sets, sizeof kopie);
    int pos = from;
    for (int i = from; i < to; ++i)
        if (kopie[i].LoadCaseID > 0 && kopie[i].IntensityType == 2) c.Sets[pos++] = kopie[i];
    for (int i = from; i < to; ++i)
        if (kopie[i].LoadCaseID > 0 && kopie[i].IntensityType != 2) c.Sets[pos++] = kopie[i];
    c.NumberOfSets = static_cast<int16_t>(pos);
    for (int i = pos; i < to; ++i) c.Sets[i] = CombinatieTerm{0, 0, 0.0};
}

void CombSorteerAlleSets(VrDynArray* combs, const VrDynArray* lcs, int n) {
    if (!combs) return;
    for (int i = 0; i < combs->count; ++i) {
        LoadCombination& c = *combs->At<LoadCombination>(i);
        if (c.Generated == 0 || (c.Flags & kCombinatieBewerkt)) continue;
        const int k = CombVoorloopSets(c, lcs);
        const int m = CombEersteTeVerplaatsenSet(c, lcs);
        if (m > k) CombSorteerSets(c, lcs, k, n);
    }
}

bool CombGelijk(const LoadCombination& a, const LoadCombination& b, int n) {
    if (a.Type != b.Type) return false;
    n = std::clamp(n, 0, kCombinatieSlots);
    int na = 0, nb = 0;
    for (int i = 0; i < n; ++i) {
        if (b.Sets[i].LoadCaseID > 0) ++nb;
        const CombinatieTerm& t = a.Sets[i];
        if (t.LoadCaseID <= 0) continue;
        ++na;
        bool partner = false;
        for (int j = 0; j < n && !partner; ++j) {
            const CombinatieTerm& u = b.Sets[j];
            partner = u.LoadCaseID == t.LoadCaseID && u.IntensityType == t.IntensityType &&
                      std::fabs(u.Factor - t.Factor) < 0.001;
        }
        if (!partner) return false;
    }
    return na == nb;
}

// --------------------------------------------------------- leading action

bool BelComPermanenteFactoren(double* hoog, double* laag) {
    double h = 0.0, l = 10000.0;
    for (int c = 0; c < BelComAantal(); ++c) {
        const LoadCombination& comb = *BelComRecord(c);
        if (comb.Type != 1) continue;
        for (int s = 0; s < Gebruikt(comb); ++s) {
            const CombinatieTerm& t = comb.Sets[s];
            if (t.LoadCaseID <= 0 || BelGevRekenType(t.LoadCaseID - 1) != 1 || !(t.Factor > 1.0)) continue;
            h = std::max(h, t.Factor);
            l = std::min(l, t.Factor);
        }
    }
    if (std::fabs(l - h) < 0.01) {
        // One value (or none): complete it with the library's two default factors.
        const AlgGeg& a = g_Model.g_AlgGeg;
        const int klasse = g_Model.g_BelGenAlgGeg.ReliabilityClass;
        BelVolgLastNorm();
        double A = 0.0, B = 0.0;
        KPBEL_BepaalDefaultBelastingFactor(1, 1, klasse, true, true, a.ExistingBuilding != 0, a.PriorTo2003 != 0,
                                           a.AlterationRejection, &A);
        KPBEL_BepaalDefaultBelastingFactor(1, 1, klasse, true, false, a.ExistingBuilding != 0, a.PriorTo2003 != 0,
                                           a.AlterationRejection, &B);
        if (l > B + 0.01)
            l = B;
        else if (h < A - 0.01)
            h = A;
    }
    if (hoog) *hoog = h;
    if (laag) *laag = l;
    return l < 100.0 && h > 0.0;
}

bool BelComIsLeidendeBelasting(int comb, int n, int slot) {
    const LoadCombination* c = BelComRecord(comb);
    if (!c || n < 0) return false;
    const int norm = BelNormCode();
    const int gebruikt = Gebruikt(*c);
    if (gebruikt == 0) return false;
    if (gebruikt == 1) {
        // The single term leads when it is this load case and not permanent.
        const int id = c->Sets[0].LoadCaseID;
        if (id - 1 != n || !BelGevRecord(n)) return false;
        const int soort = BelGevRekenType(n);
        return soort == 0 || (IsVariabel(soort) && norm != 1);
    }
    double hoog = 0.0, laag = 0.0;
    const bool factoren = BelComPermanenteFactoren(&hoog, &laag) && laag < hoog;
    bool gemerkt = false, tweede = false;
    int p = 0, m = 100;
    for (int i = 0; i < gebruikt; ++i) {
        const CombinatieTerm& t = c->Sets[i];
        if (t.LoadCaseID <= 0) continue;
        const int lc = t.LoadCaseID - 1;
        const int soort = BelGevRekenType(lc);
        if (soort == 1 && factoren && t.Factor > laag + 0.001) gemerkt = true;
        if (lc == n) {
            if (p == 0)
                p = i + 1;
            else
                tweede = true;
        } else if (soort == 0 || (IsVariabel(soort) && norm != 1)) {
            m = std::min(m, i + 1);
        }
    }
    return !gemerkt && p > 0 && p < m && (!tweede || slot + 1 == p);
}

bool BelComLeidtBelGev(const LoadCombination& c, int n) {
    if (n < 0) return false;
    const int norm = BelNormCode();
    const int gebruikt = Gebruikt(c);
    if (gebruikt == 0) return false;
    if (gebruikt == 1) {
        const int id = c.Sets[0].LoadCaseID;
        if (id - 1 != n) return false;
        const int soort = id > 0 ? BelGevRekenType(n) : 1;
        return soort == 0 || IsVariabel(soort);
    }
    double hoog = 0.0, laag = 0.0;
    const bool factoren = norm != 1 && BelComPermanenteFactoren(&hoog, &laag) && laag < hoog;
    bool gemerkt = false;
    int p = 0, m = 100;
    for (int i = 0; i < gebruikt; ++i) {
        const CombinatieTerm& t = c.Sets[i];
        if (t.LoadCaseID <= 0) continue;
        const int lc = t.LoadCaseID - 1;
        const int soort = BelGevRekenType(lc);
        if (soort == 1 && factoren && t.Factor > laag + 0.001) gemerkt = true;
        if (lc == n)
            p = i + 1;
        else if (soort == 0 || IsVariabel(soort))
            m = std::min(m, i + 1);
    }
    return !gemerkt && p > 0 && p < m;
}

int BelComLeidendBelGev(const LoadCombination& c) {
    const int gebruikt = Gebruikt(c);
    auto gebruiktSlot = [&](int i) { return c.Sets[i].LoadCaseID > 0 && std::fabs(c.Sets[i].Factor) > 0.001; };
    for (int i = 0; i < gebruikt; ++i) {
        if (!gebruiktSlot(i)) continue;
        const LoadCase* r = BelGevRecord(c.Sets[i].LoadCaseID - 1);
        if (r && !KPBEL_IsPermanenteBelasting(r->LoadCaseType) && c.Sets[i].IntensityType == 2)
            return c.Sets[i].LoadCaseID - 1;
    }
    int gevonden = -1;
    for (int i = 0; i < gebruikt; ++i) {
        if (!gebruiktSlot(i)) continue;
        const int lc = c.Sets[i].LoadCaseID - 1;
        const LoadCase* r = BelGevRecord(lc);
        if (!r) continue;
        if (gevonden < 0 && KPBEL_IsPermanenteBelasting(r->LoadCaseType)) gevonden = lc;
        if (BelComLeidtBelGev(c, lc)) return lc;
    }
    return gevonden;
}

// ------------------------------------------------------ output intensity

int BelComPsiNummer(int type, bool leidend, bool wind) {
    if (BelNormCode() == 1) return 3;
    BelVolgLastNorm();
    const int nr = KPBEL_GetPsiFactorNr(type, 3, leidend, wind);
    return nr < 0 ? 2 : 4 + nr;
}

int BelComUitvoerSoort(int t, int a, bool leidend, int, bool wind, int soort) {
    int r;
    if (a == 4) {
        r = 1;
    } else if ((t == 1 || t == 2) && leidend) {
        r = 2;
    } else if (t == 1 || t == 2 || t == 3 || t == 8 || t == 9 || t == 10) {
        r = BelComPsiNummer(t, leidend, wind);
    } else {
        r = 2;
    }
    const bool blijft = ((soort == 1 || soort == 3) && BelNormCode() != 1) || soort == 2;
    if (!blijft && r > 3) r = 3;
    return r;
}

// ------------------------------------------------------------ type usage

int BelComTypesGebruikt(int* vlaggen, int n) {
    if (!vlaggen || n < 12) return 0;
    for (int c = 0; c < BelComAantal(); ++c) {
        const int t = BelComRecord(c)->Type;
        if (t >= 1 && t <= 10) vlaggen[t] = 1;
    }
    return 1;
}

bool BelComGelijk(int a, int b) {
    const LoadCombination* ca = BelComRecord(a);
    const LoadCombination* cb = BelComRecord(b);
    if (!ca || !cb) return false;
    return CombGelijk(*ca, *cb, kCombinatieSlots);
}

const char* BelComTypeTekstBuffer(int type) {
    static char buffer[128];
    MarkeerCombTypeGebruikt2(type);
    GetCombTypeTekst(type, false, 1, buffer, sizeof buffer);
    return buffer;
}
