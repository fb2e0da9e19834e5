// Load-combination generator: settings per norm, the run through the loads library (field-by-field copies), descriptions and ordering.
#include "KpBelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "KpBelGevallen.h"
#include "KpCombinatieRegels.h"
#include "VrGArray.h"
#include "VrSmallQueries.h"
#include "kpbel_en0.h"
#include "kpbel_generator.h"
#include "kpbel_norm.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"
#include "kplib_texts.h"

namespace {

constexpr const char* kInstellingenBestand = "kplmt.xml";

KpbelLoadCase NaarBibliotheek(const LoadCase& r) {
    KpbelLoadCase k;
    k.loadCaseType = r.LoadCaseType;
    k.actionType = r.ActionType;
    k.actionCategory = r.ActionCategory;
    // The action kind follows the load-case type (a project read from XML carries neither field).
    int at = 0, ac = 0;
    if (GetActionTypeAndCategory(r.LoadCaseType, &at, &ac)) {
        k.actionType = at;
        k.actionCategory = ac;
    }
    k.psi0 = r.Psi0;
    k.psi1 = r.Psi1;
    k.psi2 = r.Psi2;
    k.anyLoadsPresent = r.AnyLoadsPresent != 0;
    return k;
}

KpbelCombination NaarBibliotheek(const LoadCombination& c) {
    KpbelCombination k;
    k.description = KpTekst(c.Description);
    k.type = c.Type;
    // Every slot up to the last one in use, empty slots included, so that positions stay.
    int laatste = 0;
    for (int s = 0; s < kCombinatieSlots; ++s)
        if (c.Sets[s].LoadCaseID != 0) laatste = s + 1;
    laatste = std::max<int>(laatste, std::min<int>(c.NumberOfSets, kCombinatieSlots));
    for (int s = 0; s < laatste; ++s)
        k.terms.push_back(KpbelTerm{c.Sets[s].LoadCaseID, c.Sets[s].IntensityType, c.Sets[s].Factor});
    k.generated = c.Generated;
    k.designCase = c.DesignCase;
    k.combinationTypeFormula = c.CombinationTypeFormula;
    k.generatedType = c.GeneratedType;
    k.prestressed = c.Prestressed;
    k.leadingLoadCaseType = c.LeadingLoadCaseType;
    k.flags = c.Flags;
    return k;
}

LoadCombination UitBibliotheek(const KpbelCombination& k) {
    LoadCombination c = BelComLeeg();
    KpZetTekst(c.Description, k.description);
    c.Type = k.type;
    const std::size_t n = std::min<std::size_t>(k.terms.size(), kCombinatieSlots);
    for (std::size_t s = 0; s < n; ++s)
        c.Sets[s] = CombinatieTerm{k.terms[s].loadCaseId, k.terms[s].intensityType, k.terms[s].factor};
    c.Generated = k.generated;
    c.DesignCase = k.designCase;
    c.CombinationTypeFormula = k.combinationTypeFormula;
    c.GeneratedType = k.generatedType;
    c.Prestressed = k.prestressed;
    c.LeadingLoadCaseType = k.leadingLoadCaseType;
    c.Flags = k.flags;
    return c;
}

// The description line of a formula (-1: leave the description).
int OmschrijvingRegel(int formule) {
    switch (formule) {
        case 0: return 4;
        case 1: return 5;
        case 2: return 6;
        case 3: return 7;
        case 4: return 8;
        case 5: return 9;
        case 6: return 10;
        case 7: return 0;
        case 8: return 1;
        case 9: return 2;
        case 10: return 11;
        default: return -1;
    }
}

int TypeRang(int type) {
    static const int volgorde[] = {1, 2, 3, 4, 8, 7, 5, 6, 9, 10, 0};
    for (int i = 0; i < 11; ++i)
        if (volgorde[i] == type) return i;
    return 11;
}

// factor x 100 to the nearest integer, halves down.
long Honderdsten(double f) { return static_cast<long>(std::ceil(f * 100.0 - 0.5)); }

}  // namespace

BelGenAlgGeg& BelGenInstellingenInit(BelGenAlgGeg& r, int norm) {
    const bool nooit = r.InitNorm == 0;
    if (nooit) {
        r.ReliabilityClass = 2;
        r.ReferencePeriod = 50;
        r.BuildingType = static_cast<int16_t>(VR_SettingGetInt("init", "GebouwType", 3, kInstellingenBestand));
        r.FavourableEffectOfPermanentLoads = 1;
        r.Schakelaar56 = 1;
    }
    if (norm != r.InitNorm && norm != 1) {
        r.FavourableEffectOfPermanentLoads = 1;
        if (norm >= 2 && norm <= 4) {
            r.Schakelaar60 = 1;
            r.Schakelaar56 = 1;
            r.GroupBLoadCombinations = 1;
            r.CharacteristicLoadCombinations = 1;
            r.FrequentLoadCombinations = 1;
            r.QuasiPermanentLoadCombinations = 1;
            if (nooit) r.Waarde36 = 0.0f;
        } else {
            r.Schakelaar56 = 0;
        }
    }
    r.InitNorm = static_cast<int16_t>(norm);
    return r;
}

int BelGen_GetBetrouwbaarheidsKlasse() { return g_Model.g_BelGenAlgGeg.ReliabilityClass; }
void BelGen_ZetBetrouwbaarheidsKlasse(int klasse) { g_Model.g_BelGenAlgGeg.ReliabilityClass = static_cast<int16_t>(klasse); }
int BelGen_GetWaarde2() { return g_Model.g_BelGenAlgGeg.ReferencePeriod; }
bool BelGen_IsActief() { return g_Model.g_BelGenAlgGeg.LoadGeneratorStatus != 0; }

int GenereerBelastingCombinaties(void* frame, const BelGenAlgGeg& gen, int bestaandeBouw, int voor2003,
                                 int verbouwAfkeur, VrDynArray* belGevallen, VrDynArray* combinaties) {
    if (!belGevallen || !combinaties) return -3;
    std::vector<KpbelLoadCase> gevallen;
    for (int i = 0; i < belGevallen->count; ++i) gevallen.push_back(NaarBibliotheek(*belGevallen->At<LoadCase>(i)));
    std::vector<KpbelCombination> combs;
    for (int i = 0; i < combinaties->count; ++i) combs.push_back(NaarBibliotheek(*combinaties->At<LoadCombination>(i)));

    BelVolgLastNorm();
    const int code = EN0_6_4_3(gen.GroupALoadCombinations != 0, gen.GroupBLoadCombinations != 0,
                               gen.GroupCLoadCombinations != 0, gen.FavourableEffectOfPermanentLoads != 0, 1,
                               gen.CharacteristicLoadCombinations != 0, gen.FrequentLoadCombinations != 0,
                               gen.QuasiPermanentLoadCombinations != 0, gen.FireLoadCombinations != 0,
                               gen.AccidentalLoadCombinations != 0, gen.SeismicLoadCombinations != 0,
                               gen.ReliabilityClass, bestaandeBouw != 0, voor2003 != 0, verbouwAfkeur, gevallen, combs);

    // Back into the table, record by record; what lies beyond the maximum is not taken.
    const int n = std::min<int>(static_cast<int>(combs.size()), combinaties->maximum);
    if (n > combinaties->capacity && VrGArrayAlloc(combinaties, n) != VRGARRAY_OK) return -3;
    for (int i = 0; i < n; ++i) {
        LoadCombination& c = *combinaties->At<LoadCombination>(i);
        c = UitBibliotheek(combs[static_cast<std::size_t>(i)]);
        BelComAantalTermenBijwerken(c);
    }
    for (int i = n; i < combinaties->count; ++i) *combinaties->At<LoadCombination>(i) = BelComLeeg();
    combinaties->count = n;

    if (code == KPBEL_GEN_GEEN_GEHEUGEN) {
        VrOutOfMemory();
    } else if (code == KPBEL_GEN_MAXIMUM) {
        // The real limits: 999 combinations and 10 terms in one combination.
        KpBelMelding(frame, "BELCOM_GEN_MAX", MB_OK | MB_ICONERROR,
                     {combinaties->maximum, KPBEL_MAX_TERMEN_PER_COMBINATIE});
    } else if (code == KPBEL_GEN_GEEN_PERMANENT &&
               std::any_of(gevallen.begin(), gevallen.end(), [](const KpbelLoadCase& g) { return g.anyLoadsPresent; })) {
        // Only once loads were entered: in a project whose load cases are all still empty (a new project under a
        // Eurocode) there is nothing to combine yet, and no error to report.
        KpBelMelding(frame, "BELBIEB_ONTBREKEND_BELASTINGGEVAL", MB_OK | MB_ICONERROR);
    }

    const char* tabel = BelNormCode() == 3 ? "IDT_BGEN_BC_OMS_EC1_NAD_B" : "IDT_BGEN_BC_OMS_EC1_NAD_CEN";
    std::vector<std::string> regels;
    for (int r = 0; r < 36; ++r) {
        std::string regel = GetResTekst(nullptr, tabel, r);
        if (regel.empty()) break;
        regels.push_back(regel);
    }
    if (regels.empty()) return -3;
    for (int i = 0; i < combinaties->count; ++i) {
        LoadCombination& c = *combinaties->At<LoadCombination>(i);
        if (c.Generated == 0 || (c.Flags & kCombinatieBewerkt)) continue;
        const int r = OmschrijvingRegel(c.CombinationTypeFormula);
        if (r >= 0 && r < static_cast<int>(regels.size())) KpZetTekst(c.Description, regels[static_cast<std::size_t>(r)]);
    }
    return code;
}

int VergelijkCombinaties(const LoadCombination& a, const LoadCombination& b) {
    const int ra = TypeRang(a.Type), rb = TypeRang(b.Type);
    if (ra != rb) return ra < rb ? -1 : 1;
    if (a.NumberOfSets != b.NumberOfSets) return a.NumberOfSets < b.NumberOfSets ? -1 : 1;
    const int n = std::clamp<int>(a.NumberOfSets, 0, kCombinatieSlots);
    for (int i = 0; i < n; ++i) {
        if (a.Sets[i].LoadCaseID != b.Sets[i].LoadCaseID) return a.Sets[i].LoadCaseID < b.Sets[i].LoadCaseID ? -1 : 1;
        const long fa = Honderdsten(a.Sets[i].Factor), fb = Honderdsten(b.Sets[i].Factor);
        if (fa != fb) return fa > fb ? -1 : 1;
    }
    return 0;
}

bool IsAutoSortBC() { return VR_SettingGetInt("TekInstAlg", "AutoSortBC", 0, kInstellingenBestand) != 0; }

void SorteerGegenereerdeCombinaties(void*, VrDynArray* belGevallen, VrDynArray* combinaties, int n) {
    if (!combinaties) return;
    CombSorteerAlleSets(combinaties, belGevallen, n);
    if (!IsAutoSortBC() || combinaties->count < 2) return;
    LoadCombination* c = combinaties->At<LoadCombination>(0);
    std::sort(c, c + combinaties->count,
              [](const LoadCombination& a, const LoadCombination& b) { return VergelijkCombinaties(a, b) < 0; });
}
