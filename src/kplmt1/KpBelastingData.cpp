// Load data of the project as a whole: regeneration before analysis, standard load cases, term refresh, older projects, span-load copies, combination clean-up.
#include "KpBelastingData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KpBalkHulp.h"
#include "KpBelGenerator.h"
#include "KpBelGevallen.h"
#include "KpCombinatieRegels.h"
#include "KpModelGewijzigd.h"
#include "VrGArray.h"
#include "VrSmallQueries.h"
#include "kpbel_en0.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"
#include "kpzeblib_combtypes.h"

namespace {

int16_t& StatusWoord5() { return g_Model.g_AlgGeg.Status[5]; }

std::vector<double> EigenWaarden(const LoadCase& r) {
    std::vector<double> w;
    for (int32_t k = 0; k < r.lastenA.count; ++k) w.push_back(r.lastenA.At<LastElementA>(k)->waarde);
    for (int32_t k = 0; k < r.lastenB.count; ++k) {
        w.push_back(r.lastenB.At<LastElementB>(k)->waarde1);
        w.push_back(r.lastenB.At<LastElementB>(k)->waarde2);
    }
    for (int32_t k = 0; k < r.lastenC.count; ++k) {
        w.push_back(r.lastenC.At<LastElementC>(k)->waarde1);
        w.push_back(r.lastenC.At<LastElementC>(k)->waarde2);
    }
    return w;
}

bool HeeftVeldLast(int i) {
    for (int b = 0; b < GetAantalBalken(g_Model); ++b) {
        const VrDynArray* l = KpVeldlastLijst(*GetBalk(g_Model, b), i);
        if (!l) continue;
        for (int k = 0; k < l->count; ++k) {
            const FieldLoad& v = *l->At<FieldLoad>(k);
            if (std::fabs(v.LoadStart) > 1e-4f || (v.Type == 1 && std::fabs(v.LoadEnd) > 1e-4f)) return true;
        }
    }
    return false;
}

bool IsGegenereerd(const LoadCombination& c) { return c.Generated != 0 && !(c.Flags & kCombinatieBewerkt); }

}  // namespace

bool BelGevallen_HeeftBelasting(int i) {
    const LoadCase* r = BelGevRecord(i);
    if (!r) return false;
    return !KPBEL_IsBelgevalLeeg_ZEB(EigenWaarden(*r)) || HeeftVeldLast(i);
}

bool BelGevallen_BijwerkenGevuld() {
    bool gewijzigd = false;
    for (int i = 0; i < BelGevAantal(); ++i) {
        LoadCase& r = *BelGevRecord(i);
        const int32_t p0 = std::fabs(r.Psi0) > 1e-4 ? 1 : 0;
        const int32_t p1 = std::fabs(r.Psi1) > 1e-4 ? 1 : 0;
        const int32_t p2 = std::fabs(r.Psi2) > 1e-4 ? 1 : 0;
        const int32_t gevuld = BelGevallen_HeeftBelasting(i) ? 1 : 0;
        if (p0 != r.Psi0Present || p1 != r.Psi1Present || p2 != r.Psi2Present || gevuld != r.AnyLoadsPresent)
            gewijzigd = true;
        r.Psi0Present = p0;
        r.Psi1Present = p1;
        r.Psi2Present = p2;
        r.AnyLoadsPresent = gevuld;
    }
    if (gewijzigd) StatusWoord5() = static_cast<int16_t>(StatusWoord5() | kStatusBelGevGewijzigd);
    return gewijzigd;
}

void Combinaties_WisGegenereerde() {
    for (int c = BelComAantal() - 1; c >= 0; --c)
        if (IsGegenereerd(*BelComRecord(c))) {
            BelComVerwijderen(c);
            BelGevComIndexBijwerken(c);
        }
}

std::vector<int> CombinatiesMetTermenVoorbijTien() {
    std::vector<int> uit;
    for (int c = 0; c < BelComAantal(); ++c) {
        const LoadCombination& r = *BelComRecord(c);
        for (int s = kMaxCombinatieTermen; s < kCombinatieSlots; ++s)
            if (r.Sets[s].LoadCaseID > 0 && std::fabs(r.Sets[s].Factor) > 1e-4) {
                uit.push_back(c + 1);
                break;
            }
    }
    return uit;
}

int WaarschuwTermenVoorbijTien(void* owner) {
    const std::vector<int> lijst = CombinatiesMetTermenVoorbijTien();
    for (int nummer : lijst)
        KpBelMelding(owner, "BELCOM_TERMEN_VOORBIJ_MAX", MB_OK | MB_ICONWARNING,
                     {nummer, kMaxCombinatieTermen, kMaxCombinatieTermen});
    return static_cast<int>(lijst.size());
}

int GenereerCombinatiesIndienNodig(void* frame, bool vragen) {
    return GenereerCombinatiesIndienNodigWerker(frame, vragen, true);
}

int GenereerCombinatiesIndienNodigWerker(void* frame, bool vragen, bool verversen) {
    if (!BelIsEurocodeNorm()) return 1;
    BelGevallen_BijwerkenGevuld();
    BelGenAlgGeg& gen = g_Model.g_BelGenAlgGeg;
    if (!(StatusWoord5() & kStatusBelGevGewijzigd) || gen.LoadGeneratorStatus == 0) return 1;
    if (vragen) {
        const std::string tekst = KpBelMeldingTekst("IDD_BGEN_OPNIEUW");
        const std::string caption = GetResTekst(nullptr, "IDD_BGEN_OPNIEUW", 0);
        if (VrMessageBoxRegular(frame, tekst.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) {
            gen.LoadGeneratorStatus = 0;  // "Nee, generator uitschakelen"
            return 0;
        }
    }
    BelUndo().UndoRegistreerSnapshotGlobaal(43);
    Combinaties_WisGegenereerde();
    const AlgGeg& a = g_Model.g_AlgGeg;
    GenereerBelastingCombinaties(frame, gen, a.ExistingBuilding, a.PriorTo2003, a.AlterationRejection,
                                 BelGevTabelDescriptor(), BelComTabelDescriptor());
    if (BelComAantal() > 0)
        SorteerGegenereerdeCombinaties(frame, BelGevTabelDescriptor(), BelComTabelDescriptor(), kMaxCombinatieTermen);
    g_Model.g_AlgGeg.Status[1] = 0;
    StatusWoord5() = static_cast<int16_t>(StatusWoord5() & ~kStatusBelGevGewijzigd);
    if (verversen && BelHaken().combinatieDlgVernieuwen) BelHaken().combinatieDlgVernieuwen();
    return 1;
}

void StandaardBelastingenMaken(void* frame, bool vragen, int) {
    const int norm = BelNormCode();
    if (norm == 0) return;
    VrDynArray* t = BelGevTabelDescriptor();
    if (!t) return;
    BelVolgLastNorm();
    if (t->count == 0) {
        const bool nieuw = g_Model.projectVersion <= -2.0f;
        for (int k = 0; k < 2; ++k) {
            LoadCase& r = *t->At<LoadCase>(k);
            const int lu = k == 0 ? 4 : 1;
            BelGevRecordInit(r, lu, 0);
            std::string naam = GetResTekst(nullptr, "ENNL_BELGEV_TEKSTEN", k);
            KpZetTekst(r.Description, naam.empty() ? std::string("??") : naam);
            r.GeneratedType = k == 0 ? 1 : 2;
            r.FactorMomentaryTGB = 0.0;
            r.SelfWeightZ = k == 0 ? -1.0 : 0.0;
            r.LoadCategory = 1;
            if (k == 0) {
                r.Psi0 = r.Psi1 = r.Psi2 = 0.0;
            } else {
                r.Psi0 = 0.5;
                r.Psi1 = 0.5;
                r.Psi2 = 0.3;
                KPBEL_BepaalBelastingReductieFactoren(1, &r.Psi0, &r.Psi1, &r.Psi2);
            }
            t->count = k + 1;
            r.LoadCaseType = BelGevActieSoort(k);
            if (nieuw && (r.LoadUnloadType == 1 || r.LoadUnloadType == 3)) {
                r.LoadUnloadType = 0;
                r.LoadCaseType = 2;
            }
            if (norm >= 2 && norm <= 4) {
                int at = 3, ac = 0;
                GetActionTypeAndCategory(r.LoadCaseType, &at, &ac);
                r.ActionType = at;
                r.ActionCategory = ac;
            }
            BelGevDuurklasseBepalen(r);
        }
        ModelGewijzigd(19, 0);
        if (BelHaken().belastingResultatenWissen) BelHaken().belastingResultatenWissen();
    }
    if (t->count > 0 && norm != 1)
        for (int i = 0; i < t->count; ++i) {
            LoadCase& r = *t->At<LoadCase>(i);
            if (r.LoadUnloadType == 2 || r.LoadUnloadType == 3) r.LoadUnloadType = 1;
        }
    (void)vragen;
    GenereerCombinatiesIndienNodigWerker(frame, false, true);
}

void StandaardBelastingenHerstellen(void* frame) {
    VerwijderAlleCombinaties();
    BelVolgLastNorm();
    StandaardBelastingenMaken(frame, true, 0);
}

bool Combinaties_TermenBijwerken(int eerste) {
    bool gewijzigd = false;
    const int norm = BelNormCode();
    for (int c = std::max(eerste, 0); c < BelComAantal(); ++c) {
        LoadCombination& comb = *BelComRecord(c);
        for (int s = 0; s < kMaxCombinatieTermen; ++s) {
            CombinatieTerm& t = comb.Sets[s];
            const LoadCase* r = BelGevRecord(t.LoadCaseID - 1);
            if (t.LoadCaseID <= 0 || !r) continue;
            const bool leidend = r->LoadUnloadType == 4 || BelComIsLeidendeBelasting(c, t.LoadCaseID - 1, s);
            const int soort = BelComUitvoerSoort(comb.Type, r->LoadUnloadType, leidend, norm != 1 ? 1 : 0,
                                                 KPBEL_IsWindBelasting(r->LoadCaseType), 3);
            if (soort != t.IntensityType) gewijzigd = true;
            t.IntensityType = soort;
        }
        if (comb.Description[0] == '\0') {
            bool tweede = false;
            if (comb.Type == 1 && norm != 1) {
                const AlgGeg& a = g_Model.g_AlgGeg;
                double f = 0.0;
                BelVolgLastNorm();
                if (!KPBEL_BepaalDefaultBelastingFactor(1, 1, g_Model.g_BelGenAlgGeg.ReliabilityClass, true, false,
                                                        a.ExistingBuilding != 0, a.PriorTo2003 != 0,
                                                        a.AlterationRejection, &f))
                    f = 1.2;
                tweede = std::fabs(comb.Sets[0].Factor - f) < 0.01;
            }
            KpZetTekst(comb.Description, GetCombTypeTekst(comb.Type, tweede, 2));
        }
    }
    return gewijzigd;
}

void Combinaties_Omzetten(void* frame, int aantal) {
    aantal = std::min(aantal, BelComAantal());
    for (int c = 0; c < aantal; ++c) {
        const int t = BelComRecord(c)->Type;
        if (t != 0 && t != 1) return;
    }
    VrDynArray* tabel = BelComTabelDescriptor();
    for (int c = 0; c < aantal; ++c) {
        BelComRecord(c)->Type = 1;
        if (tabel->count >= tabel->maximum) break;
        LoadCombination& bron = *BelComRecord(c);
        for (int s = 0; s < 3; ++s) {
            CombinatieTerm& t = bron.Sets[s];
            const LoadCase* r = BelGevRecord(t.LoadCaseID - 1);
            if (t.LoadCaseID > 0 && r && t.IntensityType == 0)
                t.IntensityType = BelComUitvoerSoort(1, r->LoadUnloadType, BelComIsLeidendeBelasting(c, t.LoadCaseID - 1, s),
                                                     0, KPBEL_IsWindBelasting(r->LoadCaseType), 3);
        }
        LoadCombination k = BelComLeeg();
        k.Type = 2;
        k.NumberOfSets = bron.NumberOfSets;
        for (int s = 0; s < 3; ++s)
            if (bron.Sets[s].LoadCaseID > 0) k.Sets[s] = {bron.Sets[s].LoadCaseID, bron.Sets[s].IntensityType, 1.0};
        BelComAantalTermenBijwerken(k);
        *tabel->At<LoadCombination>(tabel->count++) = k;
    }
    StandaardBelastingenMaken(frame, false, aantal);
    g_Model.g_AlgGeg.Status[1] = 0;
}

bool KopieerVeldlastenNaarGeval(int s, int t, bool vervang) {
    VrDynArray* gevallen = BelGevTabelDescriptor();
    if (!gevallen || s < 0 || s >= gevallen->count || t < 0) return false;
    if (s == t && vervang) return true;
    if (t >= gevallen->count) {
        if (gevallen->count >= gevallen->maximum) return false;
        t = gevallen->count;
        LoadCase& nieuw = *gevallen->At<LoadCase>(t);
        BelGevLijstenVrij(nieuw);
        BelGevKopieerBewaard(nieuw, *gevallen->At<LoadCase>(s));
        nieuw.Dominant = 0;
        nieuw.DrawingXminStart = nieuw.DrawingYminStart = nieuw.DrawingXmaxStart = nieuw.DrawingYmaxStart = 0.0f;
        nieuw.DrawingXminEnd = nieuw.DrawingYminEnd = nieuw.DrawingXmaxEnd = nieuw.DrawingYmaxEnd = 0.0f;
        ++gevallen->count;
        for (int b = 0; b < GetAantalBalken(g_Model); ++b) BelGevLastLijstInit(KpVeldlastLijst(*GetBalk(g_Model, b), t));
        if (BelHaken().uitvoerWoordKopieren) BelHaken().uitvoerWoordKopieren(s, t);
    } else if (vervang) {
        for (int b = 0; b < GetAantalBalken(g_Model); ++b)
            if (VrDynArray* l = KpVeldlastLijst(*GetBalk(g_Model, b), t)) l->count = 0;
    }
    for (int b = 0; b < GetAantalBalken(g_Model); ++b) {
        VrDynArray* bron = KpVeldlastLijst(*GetBalk(g_Model, b), s);
        VrDynArray* doel = KpVeldlastLijst(*GetBalk(g_Model, b), t);
        if (!bron || !doel || bron->count == 0) continue;
        const int n = bron->count;  // s = t without replacing doubles the list
        const int nodig = doel->count + n;
        const int maximum = doel->maximum > 0 ? doel->maximum : GetMaxAantalPerProduct();
        if (nodig > maximum) {
            VrOutOfMemory();
            return false;
        }
        if (nodig > doel->capacity) {
            if (doel->elementSize == 0) doel->elementSize = sizeof(FieldLoad);
            if (VrGArrayAlloc(doel, std::min(nodig + 10, maximum)) != VRGARRAY_OK) {
                VrOutOfMemory();
                return false;
            }
        }
        for (int k = 0; k < n; ++k) {
            FieldLoad l = *bron->At<FieldLoad>(k);
            l.LoadIndex = doel->count;
            *doel->At<FieldLoad>(doel->count++) = l;
        }
    }
    if (t == GetActiefBelastingGeval()) {
        if (BelHaken().grafiekSelectieWissen) BelHaken().grafiekSelectieWissen();
        if (BelHaken().grafiekHerteken) BelHaken().grafiekHerteken();
    }
    ModelGewijzigd(5, 0);
    if (BelHaken().vlastDlgHerlaadPagina) BelHaken().vlastDlgHerlaadPagina();
    return true;
}

bool VerwijderAlleCombinaties() {
    if (BelComAantal() == 0) return true;
    const std::string tekst = KpBelMeldingTekst("IDT_VERWIJD_BELCOM_WARN");
    const std::string caption = GetResTekst(nullptr, "IDT_VERWIJD_BELCOM_WARN", 0);
    if (VrMessageBoxRegular(nullptr, tekst.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    // One step for the whole deletion: a snapshot (the deletion itself records no entries).
    BelUndo().UndoRegistreerSnapshotGlobaal(kUndoVerwijderen);
    while (BelComAantal() > 0) {
        BelComVerwijderen(0);
        BelGevComIndexBijwerken(0);
        ModelGewijzigd(13, 0);
    }
    return true;
}

void VrijBelastingGevalLijsten(int index) {
    LoadCase* r = BelGevRecord(index);
    if (!r) return;
    if (BelHaken().grafiekSelectieWissen) BelHaken().grafiekSelectieWissen();
    BelGevLijstenVrij(*r);
}

void MarkeerModelGewijzigdNaTabel(int melding, int index, int vlaggen) {
    if (melding == 13) {
        ModelGewijzigd(5, 0);
    } else if (melding == 14) {
        const LoadCombination* c = BelComRecord(index);
        if (vlaggen == 8192 && c && IsGegenereerd(*c)) ModelGewijzigd(15, 0);
        ModelGewijzigd(13, 0);
    } else {
        ModelGewijzigd(0, 0);
    }
}

int ConverteerCombinatieTypen(int norm) {
    int resultaat = 0;
    for (int c = 0; c < BelComAantal(); ++c) {
        LoadCombination& comb = *BelComRecord(c);
        if (norm == 1) {
            if (comb.Type == 8) comb.Type = 3, resultaat = 2;
            else if (comb.Type == 7) comb.Type = 4, resultaat = 2;
            continue;
        }
        if (comb.Type == 4) comb.Type = 7, resultaat = 2;
        bool eerste = false;
        for (int s = 0; s < kMaxCombinatieTermen; ++s) {
            CombinatieTerm& t = comb.Sets[s];
            const LoadCase* r = BelGevRecord(t.LoadCaseID - 1);
            if (t.LoadCaseID <= 0 || !r || r->LoadUnloadType != 1) continue;
            if (!eerste) {
                eerste = true;
                continue;
            }
            t = CombinatieTerm{0, t.IntensityType, 0.0};
            comb.NumberOfSets = static_cast<int16_t>(std::max(comb.NumberOfSets - 1, 0));
            resultaat = 1;
        }
        BelComAantalTermenBijwerken(comb);
    }
    return resultaat;
}

void KpBelastingDienstenInstalleren(VrSmallQueryServices& s) {
    s.getCombinatieTypes = [] {
        std::vector<int> t;
        for (int c = 0; c < BelComAantal(); ++c) t.push_back(BelComRecord(c)->Type);
        return t;
    };
    s.omhTypesBepalen = [] {
        std::vector<int> l;
        const int n = kpdgr::OmhTypesBepalen();
        for (int i = 0; i < n; ++i) l.push_back(kpdgr::OmhTypeOpIndex(i, 0));
        return l;
    };
    s.omhTypeTekst = [](int code) { return kpdgr::OmhTypeTekst(code); };
    kpdgr::CombTypeDiensten d;
    d.normCode = [] { return BelNormCode(); };
    kpdgr::ZetCombTypeDiensten(d);
}
