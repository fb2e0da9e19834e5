// Loads read from a project file: load-case upgrades, the check of span loads, the repairs after loading.
#include "KpBelastingLezen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "KpBalkHulp.h"
#include "KpBelGevallen.h"
#include "KpBelastingData.h"
#include "KpCombinatieRegels.h"
#include "KpModelGewijzigd.h"
#include "KpVeldLasten.h"
#include "VrMeldingen.h"
#include "CVrArchive.h"
#include "KpFactorTeksten.h"
#include "KpProjectData.h"
#include "kpbel_en0.h"
#include "kpbel_norm.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"
#include "kpprf.h"

namespace {

constexpr float kEps = 1e-6f;
bool Ouder(float v, float drempel) { return v < drempel - kEps; }

// The action kind of the former standard, from a load case's load/unload kind (files before 2.74).
int16_t TypeUitOudeLastSoort(int losSoort) {
    switch (losSoort) {
    case 1:
    case 2:
    case 3: return 2;
    case 4: return 1;
    case 6: return 6;
    default: return 0;
    }
}

constexpr unsigned kUitroep = MB_OK | MB_ICONEXCLAMATION;
constexpr int kProgrammaSoort = 3;  // the grillage program

// The loads library follows the norm of the model being read.
void VolgNorm(const KpModel& m) {
    const int n = m.g_AlgGeg.Standard;
    if (n >= 1 && n <= 4 && KPBEL_GetNormLast() != n) KPBEL_SetNormLast(n);
}

bool GelijkZonderHoofdletters(const std::string& a, const char* b) {
    const std::size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        auto klein = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (klein(a[i]) != klein(b[i])) return false;
    }
    return true;
}

std::string Getrimd(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    std::size_t a = 0;
    while (a < s.size() && s[a] == ' ') ++a;
    return s.substr(a);
}

// The loads code works on the open project; while the repairs run, the model being read takes its place.
class AlsOpenProject {
public:
    explicit AlsOpenProject(KpModel& m) : m_(m), wissel_(&m != &g_Model) {
        if (wissel_) KpModel_WisselAlles(g_Model, m_);
    }
    ~AlsOpenProject() {
        if (wissel_) KpModel_WisselAlles(g_Model, m_);
    }
    AlsOpenProject(const AlsOpenProject&) = delete;
    AlsOpenProject& operator=(const AlsOpenProject&) = delete;

private:
    KpModel& m_;
    bool wissel_;
};

// The load-change flag set for the duration of a repair.
class WijzigVlag {
public:
    WijzigVlag() { SetBelastingWijzigVlag(1); }
    ~WijzigVlag() { SetBelastingWijzigVlag(0); }
};

// The output intensity type of a term of combination c (slot s) for its load case.
int UitvoerSoort(int c, int s) {
    const LoadCombination& comb = *BelComRecord(c);
    const CombinatieTerm& t = comb.Sets[s];
    const LoadCase* r = BelGevRecord(t.LoadCaseID - 1);
    if (!r) return t.IntensityType;
    const bool leidend = r->LoadUnloadType == 4 || BelComIsLeidendeBelasting(c, t.LoadCaseID - 1, s);
    return BelComUitvoerSoort(comb.Type, r->LoadUnloadType, leidend, BelNormCode() != 1 ? 1 : 0,
                              KPBEL_IsWindBelasting(r->LoadCaseType), kProgrammaSoort);
}

const char* const kPermanenteNamen[] = {"permanent",  "permanente belasting", "permanente belastingen",
                                        "perm. bel.", "rustende belasting",   "G",
                                        "eigen gewicht", "eg",               "permanent load",
                                        "pb"};

// The load-case type repair of older files (step 14 of the repairs), on the open project.
void BelGevTypeHerstel(float versie) {
    WijzigVlag vlag;
    int permanentGemaakt = 0;
    if (Ouder(versie, 2.4599f)) {
        for (int i = 0; i < BelGevAantal(); ++i) {
            LoadCase& r = *BelGevRecord(i);
            if (r.LoadUnloadType != 0) continue;
            const std::string naam = Getrimd(KpTekst(r.Description));
            bool permanent = std::fabs(r.SelfWeightZ) > 0.0001;
            for (const char* p : kPermanenteNamen) permanent = permanent || GelijkZonderHoofdletters(naam, p);
            if (!permanent) continue;
            r.LoadUnloadType = 4;
            r.LoadCaseType = 1;
            ++permanentGemaakt;
        }
    }
    if (Ouder(versie, 2.4699f)) {
        bool verwijzing = false;
        for (int c = 0; c < BelComAantal(); ++c) {
            LoadCombination& comb = *BelComRecord(c);
            for (int s = 0; s < kMaxCombinatieTermen; ++s) {
                CombinatieTerm& t = comb.Sets[s];
                const bool geldig = t.LoadCaseID >= 1 && t.LoadCaseID <= kMaxBelGevallen;
                if (!geldig) {
                    t = CombinatieTerm{};
                    continue;
                }
                if (t.IntensityType < 0 || t.IntensityType > 3) t.IntensityType = 0;
                if (std::fabs(t.Factor) < 0.0001) {
                    t = CombinatieTerm{};
                    continue;
                }
                verwijzing = true;
                const LoadCase* r = BelGevRecord(t.LoadCaseID - 1);
                t.IntensityType = r && r->LoadUnloadType == 4 ? 1 : 0;
            }
            BelComAantalTermenBijwerken(comb);
        }
        const bool gewijzigd = Combinaties_TermenBijwerken(0);
        if (Ouder(versie, 2.4399f)) {
            if (gewijzigd && verwijzing) KpBelMelding(nullptr, "BEL_GEVAL_TYPE_HERBEPAALD", kUitroep);
            if (permanentGemaakt > 0) KpBelMelding(nullptr, "BEL_ONB_TYPE_PERMANENT_HERBEPAALD", kUitroep);
        }
    }
    // Every file: terms of intensity type 0 get the output class of their combination.
    for (int c = 0; c < BelComAantal(); ++c) {
        LoadCombination& comb = *BelComRecord(c);
        for (int s = 0; s < std::min<int>(comb.NumberOfSets, kMaxCombinatieTermen); ++s)
            if (comb.Sets[s].IntensityType == 0 && comb.Sets[s].LoadCaseID > 0 && BelGevRecord(comb.Sets[s].LoadCaseID - 1))
                comb.Sets[s].IntensityType = UitvoerSoort(c, s);
    }
}

// Only the first term of a checkerboard load case (LoadUnloadType 1) stays in each combination.
void BelComTermenType1Beperken() {
    for (int c = 0; c < BelComAantal(); ++c) {
        LoadCombination& comb = *BelComRecord(c);
        bool eerste = true;
        for (int s = 0; s < kMaxCombinatieTermen; ++s) {
            CombinatieTerm& t = comb.Sets[s];
            const LoadCase* r = BelGevRecord(t.LoadCaseID - 1);
            if (t.LoadCaseID <= 0 || !r || r->LoadUnloadType != 1) continue;
            if (eerste) {
                eerste = false;
                continue;
            }
            t.LoadCaseID = 0;
            t.Factor = 0;
            if (comb.NumberOfSets > 0) --comb.NumberOfSets;
        }
        BelComAantalTermenBijwerken(comb);
    }
}

// Whether load case i holds a load: its own lists (the loads library's emptiness test) or a span load.
bool BelGevMetLast(int i) {
    return !BelGevEigenLijstenLeeg(*BelGevRecord(i)) || BelGevallen_HeeftBelasting(i);
}

// Generation types: the group of a term's load-case type decides its intensity type; true when one changed.
bool GeneratieTypenHerstellen() {
    bool gewijzigd = false;
    for (int c = 0; c < BelComAantal(); ++c) {
        LoadCombination& comb = *BelComRecord(c);
        for (int s = 0; s < kMaxCombinatieTermen; ++s) {
            CombinatieTerm& t = comb.Sets[s];
            const LoadCase* r = BelGevRecord(t.LoadCaseID - 1);
            if (t.LoadCaseID <= 0 || !r) break;
            const int groep = KPBEL_GetBGTGroep(r->LoadCaseType);
            int soort = t.IntensityType;
            if (groep == 101) soort = 1;
            else if (groep >= 102 && groep <= 108 && (soort < 2 || soort > 6)) soort = 2;
            if (soort != t.IntensityType) {
                t.IntensityType = soort;
                gewijzigd = true;
            }
        }
    }
    return gewijzigd;
}

// Beam-profile sections of files before 1.1199: their material becomes the concrete of the first
// reinforced section.
void BalkProfielMaterialen(KpModel& m) {
    if (m.proj.wapDoorsneden.empty() || !m.g_pMaterialen) return;
    const uint8_t* w = m.proj.wapDoorsneden.front().img.data();
    const double v = KpImgF64(w, 56), kruip = KpImgF64(w, 64);
    for (const KpDoorsnede& d : m.proj.doorsneden) {
        if (!KPPRF_IsBalkProfiel(static_cast<KPPRF_TYPE>(KpImgI16(d.img.data(), kDoorsnedeType)))) continue;
        const int nr = KpImgI16(d.img.data(), kDoorsnedeMateriaal);
        if (nr < 1 || nr > m.g_pMaterialen->count) continue;
        Materiaal& mat = *KpRecord<Materiaal>(m.g_pMaterialen, nr - 1);
        char naam[32];
        if (m.g_AlgGeg.Standard == 1) {
            const bool tiental = std::fabs(std::fmod(v, 10.0)) < 1e-9;
            std::snprintf(naam, sizeof naam, tiental ? "B%.1f" : "B%.0f", v);
        } else {
            std::snprintf(naam, sizeof naam, "C%.1f", v);
        }
        KpZetTekst(mat.Description, naam);
        mat.MaterialType = 2;
        mat.Quality = v;
        mat.Creep = kruip;
    }
}

}  // namespace

// ---------------------------------------------------------------- load cases

void BelGevOudNaLezen(KpModel& m, LoadCase& r, int n, float versie) {
    const int norm = m.g_AlgGeg.Standard;
    if (Ouder(versie, 1.9299f)) {
        switch (r.LoadUnloadType) {
        case 0:
            if (r.FactorMomentaryTGB < 0.001) r.FactorMomentaryTGB = 1.0;
            if (r.FactorMomentaryTGB < 0.99999) {
                KpBelMelding(nullptr, "FAC_MOM_BGT0", kUitroep, {n});
                if (std::fabs(r.SelfWeightZ) > 0.0001) {
                    KpBelMelding(nullptr, "FAC_EG_BGT0", kUitroep, {n});
                    r.SelfWeightZ = 0;
                }
            }
            break;
        case 1:
        case 2:
        case 3:
            if (std::fabs(r.SelfWeightZ) > 0.0001) {
                KpBelMelding(nullptr, "FAC_EG_BGT123", kUitroep, {n});
                r.SelfWeightZ = 0;
            }
            break;
        case 4:
            if (r.FactorMomentaryTGB < 0.001) r.FactorMomentaryTGB = 1.0;
            if (r.FactorMomentaryTGB < 0.99999) {
                KpBelMelding(nullptr, "FAC_MOMBGT4", kUitroep, {n});
                r.FactorMomentaryTGB = 1.0;
            }
            break;
        case 5: r.FactorMomentaryTGB = 1.0; break;
        default: break;
        }
    }
    if (Ouder(versie, 2.3599f) && r.GeneratedType == 5) {
        const std::string d = Getrimd(KpTekst(r.Description));
        if (GelijkZonderHoofdletters(d, "Montage") || GelijkZonderHoofdletters(d, "Erection")) r.GeneratedType = 15;
    }
    if (Ouder(versie, 2.4099f) && norm != 1 && r.LoadUnloadType == 0 && std::fabs(r.SelfWeightZ) > 0.0001) {
        r.LoadUnloadType = 4;
        KpBelMelding(nullptr, "BELTYPE_WYZ_0_2", kUitroep, {n, KpTekst(r.Description)});
    }
    if (r.LoadUnloadType != 0 && r.LoadUnloadType != 4) r.LoadUnloadType = 0;
    if (Ouder(versie, 2.4899f)) {
        VolgNorm(m);
        r.LoadCategory = static_cast<int16_t>(norm < 2 ? 15 : EN0_TA1_1_find(r.Psi0, r.Psi1, r.Psi2));
        if (norm >= 2)
            r.LoadDurationClass = r.LoadUnloadType == 0 || r.LoadUnloadType == 1 ? 2 : r.LoadUnloadType == 5 ? 3 : 0;
        else
            r.LoadDurationClass = 0;
        r.LoadDurationClassPermanent = 1;
    } else if (Ouder(versie, 2.549f)) {
        if (r.LoadCategory == 13) r.LoadCategory = 3;
        else if (r.LoadCategory >= 3 && r.LoadCategory <= 12) ++r.LoadCategory;
    } else if (Ouder(versie, 2.569f) && r.LoadCategory >= 3 && r.LoadCategory <= 16) {
        std::vector<std::string> teksten;
        std::vector<int> codes;
        VolgNorm(m);
        LeesGebouwCategorieTeksten(teksten, codes, true, std::max(norm, 2));
        const std::string cat = r.LoadCategory < static_cast<int>(teksten.size())
                                    ? teksten[static_cast<std::size_t>(r.LoadCategory)]
                                    : std::to_string(r.LoadCategory);
        KpBelMelding(nullptr, "BEST_BELCATC_WARN", kUitroep, {n, KpTekst(r.Description), cat});
    }
    if (norm > 1 && r.LoadCategory != 15) {
        VolgNorm(m);
        KPBEL_BepaalBelastingReductieFactoren(r.LoadCategory, &r.Psi0, &r.Psi1, &r.Psi2);
    }
    if (Ouder(versie, 2.7399f)) {
        r.LoadCaseType = TypeUitOudeLastSoort(r.LoadUnloadType);
    }
}

void BelGevNieuwNaLezen(KpModel& m, LoadCase& r, int, float versie) {
    AlgGeg& g = m.g_AlgGeg;
    if (Ouder(versie, 2.7399f)) {
        r.LoadCaseType = TypeUitOudeLastSoort(r.LoadUnloadType);
    }
    if (Ouder(versie, 2.8699f) && r.GeneratedType == 3) {
        r.ActionType = 4;
        r.ActionCategory = 2;
        r.LoadCaseType = 47;
        g.Status[5] = static_cast<int16_t>(g.Status[5] | 64);
    }
    if (Ouder(versie, 2.9399f) && (r.PsiFactorsCoupling == 0 || r.GeneratedType == 3))
        g.Status[5] = static_cast<int16_t>(g.Status[5] | 64);
}

// ---------------------------------------------------------------- span loads

bool VeldLastNaLezen(KpModel& m, FieldLoad& r, int balk, int belGev, int index, float versie) {
    if (versie >= 0 && Ouder(versie, 2.4101f)) r.Description[19] = '\0';
    // The column limits follow the model being read (the beam column: its number of beams).
    const bool heel = VeldLast_ControleerGelezen(r);
    if (heel) return true;
    const auto tekst = [](const char* tabel, int regel, const char* standaard) {
        std::string t = KPLIB_GetResTekst(KPLIB_GetTxtLib(), tabel, regel);
        return t.empty() ? std::string(standaard) : t;
    };
    const std::string onderwerp = tekst("BEST_WARN_ALG", 0, "Veld last beschadigd");
    std::string format;
    for (int regel = 0;; ++regel) {
        const std::string t = KPLIB_GetResTekst(KPLIB_GetTxtLib(), "BEST_VELDLAST_WARN", regel);
        if (t.empty()) break;
        format += (regel ? "\n" : "") + t;
    }
    if (format.empty()) format = "Ligger:%s\nBelastinggeval:%s\nlast:%s is beschadigd.\nControleer de invoer!";
    const Balk* b = balk >= 0 && balk < GetAantalBalken(m) ? GetBalk(m, balk) : nullptr;
    const LoadCase* g = m.g_pBelGevallen && belGev >= 0 && belGev < m.g_pBelGevallen->count
                            ? m.g_pBelGevallen->At<LoadCase>(belGev)
                            : nullptr;
    const std::string ligger = std::to_string(balk + 1) + ":" + (b ? KpTekst(b->rec.Description) : std::string());
    const std::string geval = std::to_string(belGev + 1) + ":" + (g ? KpTekst(g->Description) : std::string());
    VrMeldingAddText(nullptr, onderwerp, KpFormatteer(format, {ligger, geval, std::to_string(index + 1)}));
    return false;
}

// ---------------------------------------------------------------- after the last record

bool VerplaatsingenSamenvoegen(KpModel& m, void* venster) {
    if (GetAantalBalken(m) < 1) return false;
    VrDynArray* l = GetBalk(m, 0)->verplaatsingen;
    if (!l) return false;
    bool gebonden = false;
    int32_t gehouden = 0;
    for (int32_t i = 0; i < l->count; ++i) {
        VerplaatsingRecord e = *l->At<VerplaatsingRecord>(i);
        if (VrGetI16(e.bytes + 4) > 0) {
            gebonden = true;
            VrPutI16(e.bytes + 4, 0);
            bool dubbel = false;
            for (int32_t k = 0; k < gehouden && !dubbel; ++k)
                dubbel = std::memcmp(l->At<VerplaatsingRecord>(k)->bytes, e.bytes, 4) == 0;
            if (dubbel) continue;
        }
        *l->At<VerplaatsingRecord>(gehouden++) = e;
    }
    l->count = gehouden;
    if (gebonden) KpBelMelding(venster, "BEST_VVERP_BG", kUitroep);
    return gebonden;
}

void BelastingenNaLaden(KpModel& m, float versie) {
    if (Ouder(versie, 1.03f)) VerplaatsingenSamenvoegen(m, nullptr);
    if (Ouder(versie, 1.1199f)) BalkProfielMaterialen(m);
    AlsOpenProject open(m);
    const int norm = BelNormCode();
    BelVolgLastNorm();
    if (Ouder(versie, 2.4f) && norm != 1) {
        BelGevFactorenBijwerken();
        BelComTermenType1Beperken();
    }
    if (Ouder(versie, 2.43f) && norm != 1) {
        for (int c = 0; c < BelComAantal(); ++c) {
            LoadCombination& comb = *BelComRecord(c);
            if (comb.Type == 3) comb.Type = 8;
            else if (comb.Type == 4) comb.Type = 3;
        }
    }
    BelGevTypeHerstel(versie);
    if (Ouder(versie, 2.7699f) && norm != 1) {
        for (int c = 0; c < BelComAantal(); ++c) {
            LoadCombination& comb = *BelComRecord(c);
            const int leidend = BelComLeidendBelGev(comb);
            const LoadCase* lr = BelGevRecord(leidend);
            comb.LeadingLoadCaseType = lr ? lr->LoadCaseType : 1;
            for (int s = 0; s < kMaxCombinatieTermen; ++s) {
                CombinatieTerm& t = comb.Sets[s];
                const LoadCase* r = BelGevRecord(t.LoadCaseID - 1);
                if (t.IntensityType != 3 || !r) continue;
                t.IntensityType = KPBEL_GetPsiFactorBC(comb.Type, r->LoadCategory, t.LoadCaseID - 1 == leidend,
                                                       KPBEL_IsWindBelasting(r->LoadCaseType));
            }
        }
    }
    if (Ouder(versie, 2.7799f)) {
        const bool eurocode = BelIsEurocodeNorm();
        bool schaakbord = false;
        for (int i = 0; i < BelGevAantal(); ++i) {
            LoadCase& r = *BelGevRecord(i);
            r.PsiFactorsCoupling = 1;
            if (eurocode) {
                if (BelGevMetLast(i)) r.AnyLoadsPresent = 1;
                r.RainwaterFlags = 0;
            }
            schaakbord = schaakbord || r.LoadUnloadType == 1;
        }
        if (g_Model.g_BelGenAlgGeg.LoadGeneratorStatus == 1) ModelGewijzigd(5, 1);
        if (eurocode && schaakbord) KpBelMelding(nullptr, "BEST_EGGUNSTIG_WARN", kUitroep);
    }
    {
        // Intensity types out of range get the output class of their combination.
        WijzigVlag vlag;
        for (int c = 0; c < BelComAantal(); ++c) {
            LoadCombination& comb = *BelComRecord(c);
            for (int s = 0; s < kCombinatieSlots; ++s) {
                CombinatieTerm& t = comb.Sets[s];
                if (t.LoadCaseID <= 0 || !BelGevRecord(t.LoadCaseID - 1)) continue;
                if (t.IntensityType < 0 || t.IntensityType > 6)
                    t.IntensityType = s < kMaxCombinatieTermen ? UitvoerSoort(c, s) : 2;
            }
        }
    }
    if (GeneratieTypenHerstellen()) KpBelMelding(nullptr, "BELCOM_FOUTGENTYPES_WARN", kUitroep);
}

void TgbNaarGeenNorm(KpModel& m) {
    AlsOpenProject open(m);
    g_Model.g_AlgGeg.Standard = 0;
    g_Model.g_AlgGeg.CalculationType = 0;
    // The generator settings as a new project without a norm has them, none of its generation switches on.
    BelGenAlgGeg& gen = g_Model.g_BelGenAlgGeg;
    BelGenZonderGeneratie(gen, 0);
    for (int i = 0; i < BelGevAantal(); ++i) {
        LoadCase& r = *BelGevRecord(i);
        BelGevNormVeldenAfleiden(r);
        // Its own loads by the load library's test, and the span loads the beams hold in it.
        r.AnyLoadsPresent = BelGevallen_HeeftBelasting(i) ? 1 : 0;
    }
    BelComNormVeldenHerstellen();
    for (KpWapDoorsnede& w : g_Model.proj.wapDoorsneden) {
        w.staven.clear();
        w.groepen.clear();
        w.bereiken.clear();
    }
}
