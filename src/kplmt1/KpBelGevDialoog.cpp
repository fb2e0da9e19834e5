// The load-cases dialog without windows.
#include "KpBelGevDialoog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "KpBelGevallen.h"
#include "KpBelastingData.h"
#include "KpCombinatieRegels.h"
#include "KpFactorTeksten.h"
#include "KpInvoerBalken.h"
#include "KpModelGewijzigd.h"
#include "KpUndo.h"
#include "KpVeldLasten.h"
#include "kpbel_en0.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

constexpr int kUndoTekstBelGevallen = 8;  // "Belastinggevallen"
constexpr int kCategorieGebruiker = 15;
constexpr int kTypeVoorspanning = 47;    // never offered in the type list

std::string Fmt(const char* f, double v) {
    char b[48];
    std::snprintf(b, sizeof b, f, v);
    std::string s = b;
    const std::size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a);
}

bool HoutToetsAan() { return (g_Model.g_AlgGeg.CalculationType & 16) != 0 && BelNormCode() > 1; }

// The load-type table of the norm: "8006" under the Belgian annex, else "8003".
std::string TypeTekst(int type) {
    return GetResTekst(nullptr, BelNormCode() == 3 ? 8006 : 8003, type);
}

KpKeuzes TypeLijst() {
    KpKeuzes l;
    for (int t = 0; t <= 46; ++t) {
        const std::string s = TypeTekst(t);
        if (s.empty()) break;
        if (t == kTypeVoorspanning) continue;
        l.push_back({t, std::to_string(t) + ":" + s});
    }
    return l;
}

KpKeuzes BelOnbLijst() {
    KpKeuzes l;
    const int data[3] = {0, 1, 4};
    const int n = BelNormCode() == 1 ? 1 : 3;
    for (int k = 0; k < n; ++k) {
        std::string s = GetResTekst(nullptr, "AFD_BELONB_EUROCODE", k);
        if (s.empty()) s = std::to_string(k);
        l.push_back({data[k], s});
    }
    return l;
}

class CategorieDoel : public KpLijstDoel {
public:
    KpKeuzes& l;
    explicit CategorieDoel(KpKeuzes& lijst) : l(lijst) {}
    void VoegToe(const std::string& tekst, int data) override { l.push_back({data, tekst}); }
};

// A typed number; false with the message when it is not one or lies outside [min, max].
bool LeesWaarde(void* owner, const std::string& tekst, const char* naam, double min, double max, double& v) {
    if (!KpLeesGetal(tekst, v)) {
        KpBelMelding(owner, "BELGEV_GETAL_ERR", MB_OK | MB_ICONEXCLAMATION, {std::string(naam), tekst});
        return false;
    }
    if (v < min || v > max) {
        KpBelMelding(owner, "BELGEV_BEREIK_ERR", MB_OK | MB_ICONEXCLAMATION, {std::string(naam), tekst, min, max});
        return false;
    }
    return true;
}

int HuidigeBalk() {
    VrDynArray* t = g_Model.g_pBalken;
    return t && t->count > 0 ? std::clamp(t->current, 0, t->count - 1) : -1;
}

}  // namespace

int BelGevDuurklasseVanCategorie(int categorie) {
    // Load class of the category, then the duration class (EN 1995-1-1 table 2.2 with the Dutch annex):
    // imposed loads medium term, snow and rain short term, wind instantaneous, temperature short term.
    int klasse = 3;
    if (categorie == 11 || categorie == 14) klasse = 12;
    else if (categorie == 12) klasse = 5;
    else if (categorie == 13) klasse = 13;
    switch (klasse) {
    case 12: return 3;
    case 5: return 4;
    case 13: return 3;
    default: return 2;
    }
}

// ------------------------------------------------------------------ the dialog

KpBelGevDialoog::KpBelGevDialoog(bool kiezen)
    : kiezen_(kiezen), actiefBijOpenen_(GetActiefBelastingGeval()), sessie_(kUndoTekstBelGevallen) {
    BelGevActiefBegrenzen();
    if (const LoadCase* r = BelGevRecord(GetActiefBelastingGeval())) BelGevKopieerBewaard(BelGevEditBuffer(), *r);
}

std::vector<std::string> KpBelGevDialoog::Regels() const {
    std::vector<std::string> r;
    for (int i = 0; i < BelGevAantal(); ++i) {
        char b[64];
        std::snprintf(b, sizeof b, "%2.2d:", i + 1);
        r.push_back(b + KpTekst(BelGevRecord(i)->Description));
    }
    return r;
}

int KpBelGevDialoog::Actief() const { return GetActiefBelastingGeval(); }

KpBelGevWeergave KpBelGevDialoog::Toon(int i) {
    VrDynArray* t = BelGevTabelDescriptor();
    if (!t) return {};
    i = std::clamp(i, 0, std::min(t->count, kMaxBelGevallen - 1));
    if (i >= t->count && !kiezen_) {
        sessie_.Wijziging();
        t->current = i;
        if (i > 0) BelGevNieuwAlsVorige();
        else BelGevNieuwPermanent();
        BelGevKopieerBewaard(BelGevEditBuffer(), *t->At<LoadCase>(i));
        // The index counts as active before the record is stored.
        SetActiefBelastingGeval(i);
        BelGevKopieerBewaard(BelGevEditBuffer(), *t->At<LoadCase>(i));
        ModelGewijzigd(5, 1);
        return Weergave();
    }
    t->current = i;
    SetActiefBelastingGeval(i);
    if (const LoadCase* r = BelGevRecord(i)) BelGevKopieerBewaard(BelGevEditBuffer(), *r);
    return Weergave();
}

KpBelGevWeergave KpBelGevDialoog::Weergave() const {
    const LoadCase& r = BelGevEditBuffer();
    const int norm = BelNormCode();
    KpBelGevWeergave w;
    w.nummer = GetActiefBelastingGeval() + 1;
    w.omschrijving = KpTekst(r.Description);
    if (kiezen_) return w;
    w.belOnbLijst = BelOnbLijst();
    w.typeLijst = TypeLijst();
    w.gegenereerd = r.Generated != 0;
    w.type = r.LoadCaseType;
    w.typeAan = !w.gegenereerd;
    int a = r.LoadUnloadType;
    if (norm != 1 && (a == 2 || a == 3)) a = 1;
    if (norm == 1 && a != 0 && a != 4) a = 0;
    w.belOnb = a;
    const int getoond = r.LoadUnloadType;
    // Self weight Z: permanent load cases (and, under the older standard, those of kind 0).
    w.egZAan = getoond == 4 || (getoond == 0 && norm == 1);
    w.egZ = w.egZAan ? Fmt("%10.3f", r.SelfWeightZ) : std::string();
    // Psi factors, momentary factor and category.
    if (getoond != 4) {
        if (norm == 1) {
            w.momentZichtbaar = true;
            w.momentAan = getoond == 0 || getoond == 1;
            w.moment = w.momentAan ? Fmt("%10.3f", r.FactorMomentaryTGB) : std::string();
        } else if (!w.gegenereerd && r.LoadCaseType != 0) {
            w.psiZichtbaar = true;
            double p[3] = {r.Psi0, r.Psi1, r.Psi2};
            if (r.LoadCategory != kCategorieGebruiker && r.LoadCategory >= 0) {
                BelVolgLastNorm();
                KPBEL_BepaalBelastingReductieFactoren(r.LoadCategory, &p[0], &p[1], &p[2]);
            }
            for (int k = 0; k < 3; ++k) w.psi[static_cast<std::size_t>(k)] = Fmt("%3.2f", p[k]);
            // Psi factors per load case (coupling 1), or a load case without loads of its own (the span loads
            // of this program carry none): the user's category takes typed factors.
            const bool eigenLasten = r.lastenA.count > 0 || r.lastenB.count > 0 || r.lastenC.count > 0;
            w.psiBewerkbaar = r.LoadCategory == kCategorieGebruiker && (r.PsiFactorsCoupling == 1 || !eigenLasten);
        }
        w.categorieZichtbaar = norm > 1 && !w.gegenereerd && r.LoadCaseType != 0 &&
                               (getoond == 0 || r.LoadCaseType >= 0);
        if (w.categorieZichtbaar) {
            CategorieDoel doel(w.categorieLijst);
            VulGebouwCategorieLijst(doel, true, norm);
            w.categorie = r.LoadCategory;
        }
    }
    if (HoutToetsAan()) {
        w.houtZichtbaar = true;
        w.houtAan = getoond != 4;
        for (int k = 0;; ++k) {
            const std::string s = GetResTekst(nullptr, "BELASTINGDUURKLASSES_EC5", k);
            if (s.empty()) break;
            w.houtLijst.push_back(s);
        }
        w.duurklasse = getoond == 4 ? 0 : std::max(0, r.LoadDurationClass);
    }
    return w;
}

KpBelGevWeergave KpBelGevDialoog::BelOnbGewijzigd(void* owner, int waarde) {
    LoadCase& r = BelGevEditBuffer();
    const int balk = HuidigeBalk();
    if (waarde != 5 && balk >= 0 && Balk_HeeftKraanLasten(balk, GetActiefBelastingGeval())) {
        waarde = 5;
        KpBelMelding(owner, "BELGEV_TYPE_KRAANBAAN", MB_OK | MB_ICONINFORMATION);
    }
    r.LoadUnloadType = waarde;
    if (waarde == 4) {
        r.LoadDurationClass = 0;
        if (std::fabs(r.SelfWeightZ) < 1e-12) r.SelfWeightZ = 0.0;
    } else if (HoutToetsAan() && r.LoadDurationClass <= 0) {
        r.LoadCategory = r.LoadCategory < 0 ? 1 : r.LoadCategory;
        r.LoadDurationClass = BelGevDuurklasseVanCategorie(r.LoadCategory);
    }
    return Weergave();
}

KpBelGevWeergave KpBelGevDialoog::TypeGewijzigd(int type, const std::string& omschrijving) {
    LoadCase& r = BelGevEditBuffer();
    if (omschrijving.find_first_not_of(' ') == std::string::npos)
        KpZetTekstUtf8(r.Description, 36, TypeTekst(type).substr(0, 35));
    else
        KpZetTekstUtf8(r.Description, 36, omschrijving);
    if (type != r.LoadCaseType) {
        r.LoadCaseType = type;
        BelVolgLastNorm();
        int at = 3, ac = 0;
        GetActionTypeAndCategory(type, &at, &ac);
        r.ActionType = at;
        r.ActionCategory = ac;
        // A permanent type takes no psi factors; another one the category the loads library gives it.
        if (BelNormCode() > 1 && type != 0) {
            const int cat = EN1_GetCategoryOfLoadCase(ac);
            if (cat >= 0 && cat != kCategorieGebruiker) r.LoadCategory = static_cast<int16_t>(cat);
        }
    }
    return Weergave();
}

KpBelGevWeergave KpBelGevDialoog::CategorieGewijzigd(int categorie) {
    LoadCase& r = BelGevEditBuffer();
    r.LoadCategory = static_cast<int16_t>(categorie);
    if (categorie != kCategorieGebruiker && categorie != 16 && categorie != 19 && categorie != -1)
        BelGevPsiFactorenBepalen(r, categorie);
    if (HoutToetsAan()) r.LoadDurationClass = BelGevDuurklasseVanCategorie(categorie);
    return Weergave();
}

void KpBelGevDialoog::OmschrijvingGewijzigd(const std::string& omschrijving) {
    KpZetTekstUtf8(BelGevEditBuffer().Description, 36, omschrijving.substr(0, 35));
}

bool KpBelGevDialoog::Bewaar(void* owner, const KpBelGevInvoer& in) {
    if (kiezen_) return true;
    VrDynArray* t = BelGevTabelDescriptor();
    const int i = GetActiefBelastingGeval();
    if (!t || i < 0 || i >= kMaxBelGevallen) return false;
    LoadCase r = BelGevEditBuffer();  // the stored part only counts
    const int norm = BelNormCode();
    const LoadCase* vorig = i < t->count ? t->At<LoadCase>(i) : nullptr;
    if (in.type < 0) {
        KpBelMelding(owner, "BG_TYPE_ERR", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Every typed value is checked before anything is stored.
    double psi[3] = {r.Psi0, r.Psi1, r.Psi2};
    static const char* const kPsiNaam[3] = {"Psi 0", "Psi 1", "Psi 2"};
    for (int k = 0; k < 3; ++k) {
        const std::string& s = in.psi[static_cast<std::size_t>(k)];
        if (s.find_first_not_of(' ') == std::string::npos) continue;
        if (!LeesWaarde(owner, s, kPsiNaam[k], 0.0, 1.0, psi[k])) return false;
    }
    double moment = 1.0;
    if (in.momentAan && in.moment.find_first_not_of(' ') != std::string::npos &&
        !LeesWaarde(owner, in.moment, "Psi momentaan", 0.0, 1.0, moment))
        return false;
    if (!in.momentAan) moment = r.FactorMomentaryTGB;
    double egZ = 0.0;
    if (in.egZAan && in.egZ.find_first_not_of(' ') != std::string::npos &&
        !LeesWaarde(owner, in.egZ, "Factor eigengewicht Z", -1e6, 1e6, egZ))
        return false;
    sessie_.Wijziging();
    KpZetTekstUtf8(r.Description, 36, in.omschrijving);
    r.LoadUnloadType = in.belOnb;
    if (in.type != r.LoadCaseType) {
        r.LoadCaseType = in.type;
        BelVolgLastNorm();
        int at = 3, ac = 0;
        GetActionTypeAndCategory(in.type, &at, &ac);
        r.ActionType = at;
        r.ActionCategory = ac;
    }
    r.Psi0 = static_cast<float>(psi[0]);
    r.Psi1 = static_cast<float>(psi[1]);
    r.Psi2 = static_cast<float>(psi[2]);
    r.FactorMomentaryTGB = moment;
    r.SelfWeightZ = in.egZAan ? egZ : 0.0;
    // The self-weight check by the load/unload kind.
    switch (r.LoadUnloadType) {
    case 0:
        if (norm == 1) {
            if (r.FactorMomentaryTGB < 0.9999 && std::fabs(r.SelfWeightZ) > 1e-4) {
                KpBelMelding(owner, "FAC_EG_BGT0", MB_OK | MB_ICONEXCLAMATION, {i + 1});
                r.SelfWeightZ = 0;
            }
        } else if (std::fabs(r.SelfWeightZ) > 2.220446049250313e-16) {
            r.SelfWeightZ = 0;
        }
        break;
    case 1:
    case 6: r.SelfWeightZ = 0; break;
    case 4:
        if (r.FactorMomentaryTGB < 0.999) r.FactorMomentaryTGB = 1.0;
        break;
    case 5:
        if (r.FactorMomentaryTGB < 0.999) r.FactorMomentaryTGB = 1.0;
        if (norm >= 2) r.SelfWeightZ = 0;
        break;
    default: break;
    }
    if (in.categorie >= 0) r.LoadCategory = static_cast<int16_t>(in.categorie);
    if (in.duurklasse >= 0) r.LoadDurationClass = in.duurklasse;
    BelGevEditBuffer() = r;
    // A new load case, or another type or load/unload kind, asks for the combinations to be generated again.
    const bool soortGewijzigd = !vorig || vorig->LoadCaseType != r.LoadCaseType || vorig->LoadUnloadType != r.LoadUnloadType;
    LoadCase& doel = *t->At<LoadCase>(i);
    BelGevKopieerBewaard(doel, r);
    if (i >= t->count) t->count = i + 1;
    ModelGewijzigd(soortGewijzigd ? 19 : 5, 1);
    return true;
}

bool KpBelGevDialoog::Toevoegen(void* owner, const KpBelGevInvoer& invoer) {
    if (kiezen_ || !Bewaar(owner, invoer)) return false;
    VrDynArray* t = BelGevTabelDescriptor();
    if (t->count >= kMaxBelGevallen) {
        KpBelMelding(owner, "BELGEV_MAX", MB_OK | MB_ICONEXCLAMATION, {kMaxBelGevallen});
        return false;
    }
    Toon(t->count);
    // The new record is stored at once: it joins the list.
    LoadCase& r = BelGevEditBuffer();
    const int i = GetActiefBelastingGeval();
    BelGevKopieerBewaard(*t->At<LoadCase>(i), r);
    t->count = std::max(t->count, i + 1);
    ModelGewijzigd(5, 1);
    return true;
}

bool BelComGebruiktBelGevVanaf(int d) {
    for (int c = 0; c < BelComAantal(); ++c) {
        const LoadCombination& comb = *BelComRecord(c);
        for (int s = 0; s < kMaxCombinatieTermen && comb.Sets[s].LoadCaseID != 0; ++s)
            if (comb.Sets[s].LoadCaseID >= d + 1) return true;
    }
    return false;
}

// Per combination: its first term is empty, or it equals an earlier combination.
std::vector<bool> BelComLeegOfDubbel() {
    std::vector<bool> uit(static_cast<size_t>(std::max(0, BelComAantal())), false);
    for (int c = 0; c < BelComAantal(); ++c) {
        bool d = BelComRecord(c)->Sets[0].LoadCaseID == 0;
        for (int e = 0; e < c && !d; ++e) d = BelComGelijk(e, c);
        uit[static_cast<size_t>(c)] = d;
    }
    return uit;
}

std::vector<int> BelComNieuwLeegOfDubbel(const std::vector<bool>& voor) {
    std::vector<int> uit;
    const std::vector<bool> na = BelComLeegOfDubbel();
    for (size_t c = 0; c < na.size(); ++c)
        if (na[c] && (c >= voor.size() || !voor[c])) uit.push_back(static_cast<int>(c));
    return uit;
}

bool BelComNieuweDubbelenVerwijderen(void* owner, const std::vector<bool>& voor) {
    const std::vector<int> weg = BelComNieuwLeegOfDubbel(voor);
    if (weg.empty()) return false;
    if (VrMessageBoxRegular(owner, GetResTekst(nullptr, "BELKOM_VERW_DUBBEL", 1).c_str(),
                            GetResTekst(nullptr, "BELKOM_VERW_DUBBEL", 0).c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    for (auto it = weg.rbegin(); it != weg.rend(); ++it) BelComVerwijderen(*it);
    return true;
}

int BelComNaBelGevVerwijderen(void* owner, int d, bool vragen) {
    if (!BelComGebruiktBelGevVanaf(d)) return 0;
    if (vragen && VrMessageBoxRegular(owner, GetResTekst(nullptr, "BELKOM_VERW_BELGEV", 1).c_str(),
                                      GetResTekst(nullptr, "BELKOM_VERW_BELGEV", 0).c_str(),
                                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return -1;
    const int nummer = d + 1;
    const std::vector<bool> voor = BelComLeegOfDubbel();
    bool gewijzigd = false;
    for (int c = 0; c < BelComAantal(); ++c) {
        LoadCombination& comb = *BelComRecord(c);
        int schrijf = 0;
        for (int s = 0; s < kMaxCombinatieTermen; ++s) {
            CombinatieTerm t = comb.Sets[s];
            if (t.LoadCaseID == 0) continue;
            if (t.LoadCaseID == nummer) {
                gewijzigd = true;
                continue;
            }
            if (t.LoadCaseID > nummer) {
                --t.LoadCaseID;
                gewijzigd = true;
            }
            comb.Sets[schrijf++] = t;
        }
        for (int s = schrijf; s < kMaxCombinatieTermen; ++s) comb.Sets[s] = CombinatieTerm{};
        // Terms beyond the tenth follow the numbering too; they are never taken by the analysis.
        for (int s = kMaxCombinatieTermen; s < kCombinatieSlots; ++s) {
            CombinatieTerm& t = comb.Sets[s];
            if (t.LoadCaseID == nummer) t = CombinatieTerm{};
            else if (t.LoadCaseID > nummer) --t.LoadCaseID;
        }
        BelComAantalTermenBijwerken(comb);
    }
    if (!gewijzigd) return 0;
    // Only the combinations this deletion emptied or made equal to an earlier one are offered for removal;
    // duplicates the project had before stay.
    if (vragen) BelComNieuweDubbelenVerwijderen(owner, voor);
    if (BelHaken().combinatieDlgVernieuwen) BelHaken().combinatieDlgVernieuwen();
    return 1;
}

bool KpBelGevDialoog::Verwijderen(void* owner) {
    if (kiezen_ || BelGevAantal() == 0) return false;
    const int i = GetActiefBelastingGeval();
    const LoadCase* r = BelGevRecord(i);
    if (!r) return false;
    const std::string vraag = KpFormatteer(GetResTekst(nullptr, "BELGEV_VERW_LASTEN", 0), {i + 1});
    if (VrMessageBoxRegular(owner, vraag.c_str(), nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    // A combination that uses the load case or a later one follows the new numbers, or nothing is deleted:
    // a combination is never left naming a load case that is not there.
    if (BelComGebruiktBelGevVanaf(i) &&
        VrMessageBoxRegular(owner, GetResTekst(nullptr, "BELKOM_VERW_BELGEV", 1).c_str(),
                            GetResTekst(nullptr, "BELKOM_VERW_BELGEV", 0).c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    sessie_.Wijziging();
    if (BelHaken().grafiekSelectieWissen) BelHaken().grafiekSelectieWissen();
    const std::vector<bool> voor = BelComLeegOfDubbel();
    BelGevVerwijderUitTabel(i);
    --BelGevTabelDescriptor()->count;
    BelComNaBelGevVerwijderen(owner, i, false);
    // Combinations this deletion left without terms or made equal to an earlier one, after the question
    // (asked only when there are such).
    BelComNieuweDubbelenVerwijderen(owner, voor);
    BelGevActiefBegrenzen();
    const int nieuw = GetActiefBelastingGeval();
    SetActiefBelastingGeval(-1);
    SetActiefBelastingGeval(nieuw);
    if (const LoadCase* n = BelGevRecord(nieuw)) BelGevKopieerBewaard(BelGevEditBuffer(), *n);
    ModelGewijzigd(19, 1);
    if (BelHaken().combinatieDlgVernieuwen) BelHaken().combinatieDlgVernieuwen();
    if (BelHaken().grafiekHerteken) BelHaken().grafiekHerteken();
    return true;
}

bool KpBelGevDialoog::Kopieer(int bron, int doel, bool overschrijven) {
    if (kiezen_ || bron < 0 || bron >= BelGevAantal() || doel < 0 || doel > BelGevAantal()) return false;
    if (doel == BelGevAantal() && doel >= kMaxBelGevallen) return false;
    sessie_.Wijziging();
    if (!KopieerVeldlastenNaarGeval(bron, doel, overschrijven)) return false;
    // A copied generated load case of generated type 3 becomes a user load case.
    if (doel == BelGevAantal() - 1 && doel != bron) BelGevGenereerdLosmaken(BelGevTabelDescriptor()->At<LoadCase>(0), doel);
    ModelGewijzigd(5, 1);
    return true;
}

bool KpBelGevDialoog::Ok(void* owner, const KpBelGevInvoer& invoer) {
    // Without load cases the dialog shows the proposal of the first one: given a description, OK keeps it (the
    // engineer's input is never dropped); left blank, the project stays without load cases.
    const bool voorstelIngevuld = invoer.omschrijving.find_first_not_of(' ') != std::string::npos;
    if (!kiezen_ && (BelGevAantal() > 0 || voorstelIngevuld) && !Bewaar(owner, invoer)) return false;
    Bevestig();
    return true;
}

void KpBelGevDialoog::Bevestig() {
    VrDynArray* t = BelGevTabelDescriptor();
    if (t) t->current = std::max(0, std::min(t->current, t->count - 1));
    BelGevActiefBegrenzen();
    sessie_.Bevestig();
    if (sessie_.Gewijzigd()) {
        if (BelHaken().vlastDlgHerlaadPagina) BelHaken().vlastDlgHerlaadPagina();
        if (BelHaken().combinatieDlgVernieuwen) BelHaken().combinatieDlgVernieuwen();
        if (BelHaken().grafiekHerteken) BelHaken().grafiekHerteken();
    }
}

void KpBelGevDialoog::Annuleer() {
    sessie_.Annuleer();
    VrDynArray* t = BelGevTabelDescriptor();
    if (t) t->current = std::max(0, std::min(t->current, t->count - 1));
    const int actief = std::clamp(actiefBijOpenen_, 0, std::max(0, BelGevAantal() - 1));
    SetActiefBelastingGeval(-1);
    SetActiefBelastingGeval(actief);
    if (const LoadCase* r = BelGevRecord(actief)) BelGevKopieerBewaard(BelGevEditBuffer(), *r);
    if (BelHaken().vlastDlgHerlaadPagina) BelHaken().vlastDlgHerlaadPagina();
    if (BelHaken().combinatieDlgVernieuwen) BelHaken().combinatieDlgVernieuwen();
    if (BelHaken().grafiekHerteken) BelHaken().grafiekHerteken();
}
