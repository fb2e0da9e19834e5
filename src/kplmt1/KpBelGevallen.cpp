// Load-case and load-combination record operations.
#include "KpBelGevallen.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "KpBelGenerator.h"
#include "VrSmallQueries.h"
#include "kpbel_en0.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

uint8_t g_wijzigVlag = 0;
int g_actief = 0;

LoadCase& EditBuffer() {
    static LoadCase buffer = [] {
        LoadCase r;
        BelGevConstrueer(r);
        return r;
    }();
    return buffer;
}

// The stored part of a record cleared; its in-memory part stays.
void WisBewaard(LoadCase& r) {
    const std::vector<uint8_t> nul(kLoadCaseLengte, 0);
    LoadCase_UitImage(r, nul.data(), kLoadCaseLengte);
}

// Whether a load case holds loads in its own three lists.
bool HeeftEigenLasten(const LoadCase& r) { return r.lastenA.count > 0 || r.lastenB.count > 0 || r.lastenC.count > 0; }

// Whether some beam carries span loads of load case `index`.
bool HeeftVeldLasten(int index) {
    for (int b = 0; b < GetAantalBalken(g_Model); ++b) {
        const Balk* balk = GetBalk(g_Model, b);
        if (!balk->veldlastLijsten || index >= balk->veldlastLijsten->capacity) continue;
        if (balk->veldlastLijsten->At<VrDynArray>(index)->count > 0) return true;
    }
    return false;
}

}  // namespace

int BelGevStandaardCategorie() { return 1; }

void BelGevDuurklasseBepalen(LoadCase& r) {
    if (BelNormCode() > 1) {
        if (r.LoadUnloadType == 0 || r.LoadUnloadType == 1)
            r.LoadDurationClass = 2;
        else if (r.LoadUnloadType == 5)
            r.LoadDurationClass = 3;
        else
            r.LoadDurationClass = 0;
    } else {
        r.LoadDurationClass = 0;
    }
    r.LoadDurationClassPermanent = 1;
}

void BelGevPsiFactorenBepalen(LoadCase& r, int categorie) {
    const int norm = BelNormCode();
    if (norm == 0) {
        r.Psi0 = r.Psi1 = r.Psi2 = 1.0;
    } else if (norm != 1) {
        BelVolgLastNorm();
        KPBEL_BepaalBelastingReductieFactoren(categorie, &r.Psi0, &r.Psi1, &r.Psi2);
    }
}

LoadCase& BelGevRecordInit(LoadCase& r, int loadUnloadType, int loadCaseType) {
    WisBewaard(r);
    r.LoadUnloadType = loadUnloadType;
    r.LoadCaseType = loadCaseType;
    r.FactorMomentaryTGB = 1.0;
    r.LoadCategory = static_cast<int16_t>(BelGevStandaardCategorie());
    r.PsiFactorsCoupling = 1;
    BelGevPsiFactorenBepalen(r, r.LoadCategory);
    BelVolgLastNorm();
    int at = 3, ac = 0;
    GetActionTypeAndCategory(loadCaseType, &at, &ac);
    r.ActionType = at;
    r.ActionCategory = ac;
    BelGevDuurklasseBepalen(r);
    return r;
}

void BelGevCategorieUitPsi(LoadCase& r) {
    if (BelNormCode() < 2) {
        r.LoadCategory = 15;
        return;
    }
    BelVolgLastNorm();
    r.LoadCategory = static_cast<int16_t>(EN0_TA1_1_find(r.Psi0, r.Psi1, r.Psi2));
}

int BelGevActieSoort(int index) {
    const LoadCase* r = BelGevRecord(index);
    if (!r) return 0;
    switch (r->LoadUnloadType) {
        case 1:
        case 2:
        case 3: return 2;
        case 4: return 1;
        case 6: return 6;
        default: return 0;
    }
}

int BelGevRekenType(int index) {
    if (BelNormCode() == 1) return BelGevActieSoort(index);
    const LoadCase* r = BelGevRecord(index);
    return r ? r->LoadCaseType : 0;
}

void BelComAantalTermenBijwerken(LoadCombination& c) {
    int n = 0;
    for (int s = kMaxCombinatieTermen - 1; s >= 0; --s) {
        if (c.Sets[s].LoadCaseID > 0 && std::fabs(c.Sets[s].Factor) > 1e-4) {
            n = s + 1;
            break;
        }
    }
    c.NumberOfSets = static_cast<int16_t>(n);
}

void BelComTermZetten(void*, int comb, int slot, int belGev, int intensiteit, float factor, int flags) {
    LoadCombination* c = BelComRecord(comb);
    if (!c || slot < 0 || slot >= kMaxCombinatieTermen) return;
    CombinatieTerm& t = c->Sets[slot];
    t.LoadCaseID = static_cast<int16_t>(belGev + 1);
    t.IntensityType = (intensiteit < 0 || intensiteit > 6) ? 2 : intensiteit;
    t.Factor = factor;
    c->Flags = flags;
    if (BelHaken().combinatieDlgTermGewijzigd) BelHaken().combinatieDlgTermGewijzigd(comb, slot);
}

bool BelComTermVerschilt(const CombinatieTerm& a, const CombinatieTerm& b) {
    return a.LoadCaseID != b.LoadCaseID || a.IntensityType != b.IntensityType || std::fabs(a.Factor - b.Factor) > 1e-5;
}

void BelGevLastLijstInit(VrDynArray* lijst) {
    if (!lijst) return;
    VrGArrayFree(lijst);
    VrDynArray_Init(lijst, nullptr, 0, 0, GetMaxAantalPerProduct(), sizeof(FieldLoad), 0, nullptr);
}

void SetBelastingWijzigVlag(uint8_t vlag) { g_wijzigVlag = vlag; }
uint8_t GetBelastingWijzigVlag() { return g_wijzigVlag; }

void BelGevNieuwPermanent() {
    VrDynArray* t = BelGevTabelDescriptor();
    if (!t || t->current < 0 || t->current >= t->capacity) return;
    BelGevRecordInit(*t->At<LoadCase>(t->current), 4, 1);
}

void BelGevNieuwAlsVorige() {
    VrDynArray* t = BelGevTabelDescriptor();
    if (!t || t->current < 1 || t->current >= t->capacity) return;
    // The stored part only: a new load case never shares the lists of the previous one.
    LoadCase& nieuw = *t->At<LoadCase>(t->current);
    BelGevLijstenVrij(nieuw);
    BelGevKopieerBewaard(nieuw, *t->At<LoadCase>(t->current - 1));
    BelGevGenereerdLosmaken(t->At<LoadCase>(0), t->current);
    nieuw.GeneratedType = 0;
    if (BelHaken().uitvoerWoordKopieren) BelHaken().uitvoerWoordKopieren(t->current - 1, t->current);
}

void BelGevGenereerdLosmaken(LoadCase* eerste, int index) {
    if (!eerste || index < 0) return;
    LoadCase& r = eerste[index];
    if (r.GeneratedType != 3) return;
    std::memset(r.Description, 0, sizeof r.Description);
    r.LoadCaseType = 0;
    r.GeneratedType = 0;
    r.ActionCategory = 0;
    r.ActionType = 3;
    r.Generated = 0;
}

void BelGevVerwijderUitTabel(int index) {
    VrDynArray* t = BelGevTabelDescriptor();
    if (!t || index < 0 || index >= t->capacity) return;
    for (int b = 0; b < GetAantalBalken(g_Model); ++b) {
        VrDynArray* lijsten = GetBalk(g_Model, b)->veldlastLijsten;
        if (!lijsten || index >= lijsten->capacity) continue;
        VrDynArray* l = lijsten->At<VrDynArray>(0);
        VrGArrayFree(&l[index]);
        const int laatste = lijsten->capacity - 1;
        std::memmove(static_cast<void*>(&l[index]), &l[index + 1], sizeof(VrDynArray) * (laatste - index));
        VrDynArray_Init(&l[laatste], nullptr, 0, 0, GetMaxAantalPerProduct(), sizeof(FieldLoad), 0, nullptr);
    }
    LoadCase* r = t->At<LoadCase>(0);
    BelGevLijstenVrij(r[index]);
    const int laatste = t->capacity - 1;
    std::memmove(static_cast<void*>(&r[index]), &r[index + 1], sizeof(LoadCase) * (laatste - index));
    // The last record keeps its stored contents but gets lists of its own,
    // so that it never shares them with the record below it.
    if (index < laatste) {
        LoadCase oud = r[laatste];
        BelGevConstrueer(r[laatste]);
        BelGevKopieerBewaard(r[laatste], oud);
    }
    if (BelHaken().vlastDlgHerlaadPagina) BelHaken().vlastDlgHerlaadPagina();
}

bool BelGevVerwijderenMetCombinaties(void* owner, int index) {
    LoadCase* r = BelGevRecord(index);
    if (!r) return false;
    const int nummer = index + 1;
    if (r->Generated == 1 && r->LoadCaseType != 21) {
        if (!GetResTekst(nullptr, "BELGEV_VERW_BCGEN", 0).empty())
            KpBelMelding(owner, "BELGEV_VERW_BCGEN", MB_OK | MB_ICONINFORMATION, {nummer});
        return false;
    }
    if (HeeftEigenLasten(*r) || HeeftVeldLasten(index)) {
        const std::string tekst = KpFormatteer(GetResTekst(nullptr, "BELGEV_VERW_LASTEN", 0), {nummer});
        if (VrMessageBoxRegular(owner, tekst.c_str(), nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    }
    BelGevVerwijderUitTabel(index);
    --BelGevTabelDescriptor()->count;
    BelGevActiefBegrenzen();
    // Renumber the terms of every combination: all 25 slots, so that terms
    // beyond the tenth never keep a number of another load case.
    for (int c = 0; c < BelComAantal(); ++c) {
        LoadCombination& comb = *BelComRecord(c);
        for (int s = 0; s < kCombinatieSlots;) {
            CombinatieTerm& t = comb.Sets[s];
            if (t.LoadCaseID == nummer) {
                for (int k = s; k + 1 < kCombinatieSlots; ++k) comb.Sets[k] = comb.Sets[k + 1];
                comb.Sets[kCombinatieSlots - 1] = CombinatieTerm{0, 0, 0.0};
                // The same slot is visited again; stop when only empty slots remain.
                bool rest = false;
                for (int k = s; k < kCombinatieSlots && !rest; ++k) rest = comb.Sets[k].LoadCaseID != 0;
                if (!rest) break;
                continue;
            }
            if (t.LoadCaseID > nummer) --t.LoadCaseID;
            ++s;
        }
        BelComAantalTermenBijwerken(comb);
    }
    return true;
}

bool BelComInvoegen(void*, int index) {
    VrDynArray* t = BelComTabelDescriptor();
    if (!t || t->count + 1 > GetMaxAantalBelCom() || index < 0 || index > t->count) return false;
    for (int i = 0; i < kMaxBelGevallen; ++i) {
        LoadCaseLink* l = BelGevTabelDescriptor()->At<LoadCase>(i)->link;
        if (l && l->combinationIndex > index) ++l->combinationIndex;
    }
    LoadCombination* c = t->At<LoadCombination>(0);
    std::memmove(static_cast<void*>(&c[index + 1]), &c[index], sizeof(LoadCombination) * (t->count - index));
    c[index] = BelComLeeg();
    ++t->count;
    return true;
}

void BelComVerwijderen(int index) {
    VrDynArray* t = BelComTabelDescriptor();
    if (!t || index < 0 || index >= t->count) return;
    LoadCombination* c = t->At<LoadCombination>(0);
    std::memmove(static_cast<void*>(&c[index]), &c[index + 1], sizeof(LoadCombination) * (t->count - index - 1));
    // The vacated record is zeroed also when it was the removed one itself:
    // records beyond the count stay zero.
    c[t->count - 1] = BelComLeeg();
    --t->count;
}

void BelGevComIndexBijwerken(int verwijderd) {
    VrDynArray* t = BelGevTabelDescriptor();
    if (!t) return;
    for (int i = 0; i < t->capacity; ++i) {
        LoadCaseLink* l = t->At<LoadCase>(i)->link;
        if (!l) continue;
        if (l->combinationIndex == verwijderd)
            l->combinationIndex = -1;
        else if (l->combinationIndex > verwijderd)
            --l->combinationIndex;
    }
}

int BelGevFactorenBijwerken() {
    if (BelNormCode() == 1) return 1;
    BelVolgLastNorm();
    for (int i = 0; i < BelGevAantal(); ++i) {
        LoadCase& r = *BelGevRecord(i);
        const int t = BelGevRekenType(i);
        if (t == 1) {
            r.Psi0 = r.Psi1 = r.Psi2 = 1.0;
        } else if (KPBEL_IsVeranderlijkeBelasting(t)) {
            if (r.LoadUnloadType == 2 || r.LoadUnloadType == 3) {
                r.LoadUnloadType = 1;
                r.Psi0 = r.Psi1 = r.Psi2 = r.FactorMomentaryTGB;
            }
        } else if (t == 0) {
            if (r.LoadUnloadType == 0) {
                r.SelfWeightZ = 0.0;
                r.Psi0 = r.Psi1 = r.Psi2 = r.FactorMomentaryTGB;
            } else if (r.LoadUnloadType == 1) {
                r.Psi0 = r.Psi1 = r.Psi2 = r.FactorMomentaryTGB;
            }
        }
    }
    return 1;
}

void BelGevPsiAanwezigBepalen(const LoadCase& r, int32_t* p0, int32_t* p1, int32_t* p2) {
    int32_t* uit[3] = {p0, p1, p2};
    for (int32_t* u : uit)
        if (u) *u = 0;
    auto merk = [&](bool waarde, const auto& psi) {
        if (!waarde) return;
        for (int k = 0; k < 3; ++k)
            if (uit[k] && psi[k] > 1e-4) *uit[k] = 1;
    };
    for (int32_t i = 0; i < r.lastenA.count; ++i) {
        const LastElementA& e = *r.lastenA.At<LastElementA>(i);
        merk(std::fabs(e.waarde) > 1e-4, e.psi);
    }
    for (int32_t i = 0; i < r.lastenB.count; ++i) {
        const LastElementB& e = *r.lastenB.At<LastElementB>(i);
        merk(std::fabs(e.waarde1) > 1e-4 || std::fabs(e.waarde2) > 1e-4, e.psi);
    }
    for (int32_t i = 0; i < r.lastenC.count; ++i) {
        const LastElementC& e = *r.lastenC.At<LastElementC>(i);
        merk(std::fabs(e.waarde1) > 1e-4f || std::fabs(e.waarde2) > 1e-4f, e.psi);
    }
}

void BelGevFreeGArray(LoadCase* eerste, int index) {
    if (eerste && index >= 0) VrGArrayFree(&eerste[index].werkLijst);
}

void BelGenZonderGeneratie(BelGenAlgGeg& gen, int norm) {
    gen = BelGenAlgGeg{};
    BelGenInstellingenInit(gen, norm);
    gen.ImposedLoads = gen.WindLoadsByWindFromLeft = gen.WindLoadsByWindPerpendicularToFrame = 0;
    gen.WindLoadsByWindFromRight = gen.SnowLoads = 0;
}

void BelGevNormVeldenAfleiden(LoadCase& r) {
    r.LoadUnloadType = 0;
    int at = 3, ac = 0;
    GetActionTypeAndCategory(r.LoadCaseType, &at, &ac);
    r.ActionType = at;
    r.ActionCategory = ac;
    r.LoadCategory = EN1_GetCategoryOfLoadCase(r.ActionCategory);
    BelGevPsiFactorenBepalen(r, r.LoadCategory);
    r.LoadDurationClass = r.LoadCaseType == 1 ? 0 : 2;
    r.LoadDurationClassPermanent = 1;
}

void BelastingenNaImportHerstellen(void*, int16_t* uit1, int16_t* uit2, BelGenAlgGeg& gen) {
    BelGenZonderGeneratie(gen, BelNormCode());
    if (uit1) *uit1 = 0;
    if (uit2) *uit2 = 0;
    BelVolgLastNorm();
    for (int i = 0; i < BelGevAantal(); ++i) {
        LoadCase& r = *BelGevRecord(i);
        if (r.GeneratedType == 3) {
            VrGArrayFree(&r.lastenA);
            VrGArrayFree(&r.lastenB);
            VrGArrayFree(&r.lastenC);
        }
        BelGevNormVeldenAfleiden(r);
        r.Generated = 0;
        r.Dominant = 0;
        r.GeneratedType = 0;
        r.RainwaterFlags = 0;
        r.OldRainwaterPositionIndex = i;
        r.PsiFactorsCoupling = 0;
        BelGevPsiAanwezigBepalen(r, &r.Psi0Present, &r.Psi1Present, &r.Psi2Present);
        r.AnyLoadsPresent = BelGevEigenLijstenLeeg(r) ? 0 : 1;
        VrGArrayFree(&r.werkLijst);
    }
    BelComNormVeldenHerstellen();
}

void BelComNormVeldenHerstellen() {
    for (int c = 0; c < BelComAantal(); ++c) {
        LoadCombination& comb = *BelComRecord(c);
        for (CombinatieTerm& t : comb.Sets) {
            const LoadCase* lc = t.LoadCaseID > 0 ? BelGevRecord(t.LoadCaseID - 1) : nullptr;
            if (lc) t.IntensityType = lc->LoadCaseType == 1 ? 1 : 2;
        }
        comb.Generated = 0;
        comb.DesignCase = -1;
        comb.CombinationTypeFormula = 0;
        comb.GeneratedType = 0;
        comb.Prestressed = 0;
        comb.LeadingLoadCaseType = -1;
        comb.Flags = kCombinatieBewerkt;
    }
}

int GetActiefBelastingGeval() { return g_actief; }

namespace {
void MaakActief(int index) {
    if (BelHaken().grafiekSelectieWissen) BelHaken().grafiekSelectieWissen();
    g_actief = index;
    if (const LoadCase* r = BelGevRecord(index)) BelGevKopieerBewaard(EditBuffer(), *r);
    if (BelHaken().belGevBufferGezet) BelHaken().belGevBufferGezet(EditBuffer());
    if (BelHaken().grafiekHerteken) BelHaken().grafiekHerteken();
}
}  // namespace

void SetActiefBelastingGeval(int index) {
    if (index != g_actief) MaakActief(index);
}

void BelGevActiefNaLaden() { MaakActief(0); }

LoadCase& BelGevEditBuffer() { return EditBuffer(); }

void BelGevActiefBegrenzen() {
    if (g_actief >= BelGevAantal()) g_actief = BelGevAantal() - 1;
    if (g_actief < 0) g_actief = 0;
}

bool BelGevEigenLijstenLeeg(const LoadCase& r) {
    std::vector<double> waarden;
    for (int32_t k = 0; k < r.lastenA.count; ++k) waarden.push_back(r.lastenA.At<LastElementA>(k)->waarde);
    for (int32_t k = 0; k < r.lastenB.count; ++k) {
        waarden.push_back(r.lastenB.At<LastElementB>(k)->waarde1);
        waarden.push_back(r.lastenB.At<LastElementB>(k)->waarde2);
    }
    for (int32_t k = 0; k < r.lastenC.count; ++k) {
        waarden.push_back(r.lastenC.At<LastElementC>(k)->waarde1);
        waarden.push_back(r.lastenC.At<LastElementC>(k)->waarde2);
    }
    return KPBEL_IsBelgevalLeeg_ZEB(waarden);
}
