// Default check data of steel elements (see StaalStandaard.h).
#include "StaalStandaard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "KpBalkHulp.h"
#include "KpModelGewijzigd.h"
#include "StaalBuffers.h"
#include "StaalInit.h"
#include "StaalVelden.h"
#include "StaalVragen.h"
#include "VrFormat.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kpzeblib_nummerlijst.h"
#include "rek_model.h"

namespace {

constexpr double kLtbTol = 0.1;      // m: a restraint this close to an element end is at that end
constexpr double kStap = 0.101;      // m: the step past a restraint to the next one
constexpr int kMaxStukken = 50;

// The remembered answer to the calculation-model question (0 none, IDYES, IDNO).
int g_antwoord = 0;

std::string Drie(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}

int Vlaggen(const StaalContext& c, int mode) {
    return mode == 1 ? static_cast<uint16_t>(c.m.g_AlgGeg.Status[3]) : static_cast<uint16_t>(c.m.g_AlgGeg.Status[4]);
}

bool EersteVanBalk(const std::vector<StaalElement>& l, int i) {
    return i == 0 || l[static_cast<std::size_t>(i - 1)].Balk != l[static_cast<std::size_t>(i)].Balk;
}
bool LaatsteVanBalk(const std::vector<StaalElement>& l, int i) {
    return i + 1 == static_cast<int>(l.size()) || l[static_cast<std::size_t>(i + 1)].Balk != l[static_cast<std::size_t>(i)].Balk;
}

template <class R> R Bestaand(std::vector<KpBytes>& lijst, int i, R reset) {
    return i < static_cast<int>(lijst.size()) ? StaalLees<R>(lijst[static_cast<std::size_t>(i)]) : reset;
}
template <class R> void Zet(std::vector<KpBytes>& lijst, int i, const R& r) {
    if (static_cast<int>(lijst.size()) <= i) lijst.resize(static_cast<std::size_t>(i) + 1);
    StaalSchrijf(lijst[static_cast<std::size_t>(i)], r);
}

void MeldWijziging(const StaalContext& c, int soort) {
    if (&c.m == &g_Model) ModelGewijzigd(soort, 1);
}

StlInitGeg Init(const StaalContext& c) { return StlInitGeg_Uit(c.m.proj); }

// The span list of a beam (float span lengths).
int AantalVelden(Balk& b) { return b.velden ? b.velden->count : 0; }
float Veld(Balk& b, int k) { return *b.velden->At<float>(k); }

// Restraining nodes along a beam: the supports and the connected beams of the analysis model.
class Steunen {
public:
    Steunen(StaalContext& c) : c_(c) {
        if (!c.rek) return;
        const int nk = c.rek->aantalKnopen();
        opgelegd_.assign(static_cast<std::size_t>(nk) + 1, 0);
        for (const kprek::RekSteunpunt& r : c.rek->steunpunten)
            if (r.vrijheidsgraad == 3 && r.knoop >= 1 && r.knoop <= nk) opgelegd_[static_cast<std::size_t>(r.knoop)] = 1;
        balken_.assign(static_cast<std::size_t>(nk) + 1, {});
        eerste_.assign(static_cast<std::size_t>(GetAantalBalken(c.m)) + 2, 0);
        laatste_.assign(eerste_.size(), 0);
        for (const kprek::RekStaaf& s : c.rek->staven) {
            for (int k : {s.beginKnoop, s.eindKnoop})
                if (k >= 1 && k <= nk) {
                    auto& l = balken_[static_cast<std::size_t>(k)];
                    if (std::find(l.begin(), l.end(), s.balk) == l.end()) l.push_back(s.balk);
                }
        }
        // per beam its first and last node along the bar order
        const int n = StaalAantalPosities(c);
        for (int p = 0; p < n; ++p) {
            const int b = StaalStaafOpPositie(c, p);
            if (b < 0) continue;
            const kprek::RekStaaf& s = c.rek->staven[static_cast<std::size_t>(b)];
            if (s.balk < 1 || s.balk >= static_cast<int>(eerste_.size())) continue;
            if (eerste_[static_cast<std::size_t>(s.balk)] == 0) eerste_[static_cast<std::size_t>(s.balk)] = s.beginKnoop;
            laatste_[static_cast<std::size_t>(s.balk)] = s.eindKnoop;
            if (Opgelegd(s.beginKnoop)) steunBalk_.push_back(s.balk);
        }
        for (int b = 1; b < static_cast<int>(laatste_.size()); ++b)
            if (Opgelegd(laatste_[static_cast<std::size_t>(b)])) steunBalk_.push_back(b);
        std::sort(steunBalk_.begin(), steunBalk_.end());
    }
    bool Opgelegd(int k) const { return k >= 1 && k < static_cast<int>(opgelegd_.size()) && opgelegd_[static_cast<std::size_t>(k)]; }
    // Another beam at node k restrains beam `eigen`.
    bool AansluitendeBalk(int k, int eigen) const {
        if (k < 1 || k >= static_cast<int>(balken_.size())) return false;
        for (int b : balken_[static_cast<std::size_t>(k)]) {
            if (b == eigen || b < 1) continue;
            if (std::binary_search(steunBalk_.begin(), steunBalk_.end(), b)) return true;
            Balk* balk = b - 1 < GetAantalBalken(c_.m) ? GetBalk(c_.m, b - 1) : nullptr;
            if (balk && AantalVelden(*balk) > 1) return true;
            const bool begin = eerste_[static_cast<std::size_t>(b)] == k, eind = laatste_[static_cast<std::size_t>(b)] == k;
            if (begin && HeeftScharnierEind(c_.m, b - 1)) return true;
            if (eind && HeeftScharnierBegin(c_.m, b - 1)) return true;
            if (!begin && !eind && HeeftScharnierBegin(c_.m, b - 1) && HeeftScharnierEind(c_.m, b - 1)) return true;
        }
        return false;
    }

private:
    StaalContext& c_;
    std::vector<char> opgelegd_;
    std::vector<std::vector<int>> balken_;
    std::vector<int> eerste_, laatste_, steunBalk_;
};

// The first restraining node at or after x along beam a (0-based); vork: fork points, else lateral supports.
double Volgende(StaalContext& c, const Steunen& st, const std::vector<StaalElement>& lijst, int a, double x, bool vork) {
    int eerste = 0;
    const int n = ZoekStaalVeldenVanBalk(lijst, a, &eerste);
    if (n == 0 || !c.rek) return 1e10;
    const StlInitGeg init = Init(c);
    const int begin = lijst[static_cast<std::size_t>(eerste)].EersteStaaf;
    const StaalElement& l = lijst[static_cast<std::size_t>(eerste + n - 1)];
    const int eind = l.EersteStaaf + l.AantalStaven;
    double pos = 0;
    auto telt = [&](int knoop, bool laatsteKnoop) {
        if (st.Opgelegd(knoop)) return vork ? init.TypeOpleg == 1 : true;
        const bool aansluiting = st.AansluitendeBalk(knoop, a + 1);
        if (!aansluiting) return false;
        if (vork) return init.TypeBalkAansl == 1;
        return laatsteKnoop ? init.TypeBalkAansl == 1 : true;
    };
    for (int p = begin; p < eind; ++p) {
        const int b = StaalStaafOpPositie(c, p);
        if (b < 0) break;
        const kprek::RekStaaf& s = c.rek->staven[static_cast<std::size_t>(b)];
        if (pos >= x - 0.001 && telt(s.beginKnoop, false)) return pos;
        pos += s.lengte;
        if (p + 1 == eind && pos >= x - 0.001 && telt(s.eindKnoop, true)) return pos;
    }
    return 1e10;
}


}  // namespace

// ---- Flexural buckling ------------------------------------------------------------------------------------------

void KnikGeg_VulStandaard(StaalContext& c, const std::vector<StaalElement>& lijst, int i, int mode) {
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    if (!t.knik || i < 0 || i >= static_cast<int>(lijst.size())) return;
    const StaalElement& e = lijst[static_cast<std::size_t>(i)];
    const KnikGeg oud = Bestaand<KnikGeg>(*t.knik, i, KnikGeg{});
    KnikGeg r;
    StaalVeld_Init(r);
    r.BalkNr = static_cast<int16_t>(e.Balk - 1);
    r.VeldNr = static_cast<int16_t>(i + 1);
    std::memcpy(r.Staaf, e.Naam, sizeof r.Staaf);
    const KpProjectData* p = GetStaalAlgGeg(c.m, 0);
    const int16_t soort = static_cast<int16_t>(p ? StaalAlgGeg_Lees(*p).FrameType : 1);
    const int s = StaalVeld_Doorsnede(c, lijst, i);
    const int richting = c.rek ? (Staaf_BuigtOmY(c, StaalStaafOpPositie(c, e.EersteStaaf)) ? 0 : 1)
                               : Doorsnede_Richting(c.m, s);
    const bool omY = richting == 0 || richting == 2;
    r.Classificatie = omY ? std::array<int16_t, 2>{soort, 2} : std::array<int16_t, 2>{2, soort};
    const float L = e.Lengte * 1000.0f;
    r.VeldLengte = L;
    r.KnikResKeuze = {2, 2};
    r.KnikLengte = {L, L};
    r.SteelElementID = i + 1;
    Zet(*t.knik, i, r);
    if (mode == 1 && (oud.HerInitCodeKnikLengte & 2)) GeintegreerdeBalk_Init(c, i);
}

void KnikGeg_VulAlles(StaalContext& c, int mode) {
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    if (!t.knik) return;
    const std::vector<StaalElement> lijst = Staalvelden_Lees(c);
    if (mode == 1 && t.knik->size() == lijst.size() && !(Vlaggen(c, mode) & kVlagIndeling)) return;
    for (int i = 0; i < static_cast<int>(lijst.size()); ++i) KnikGeg_VulStandaard(c, lijst, i, mode);
    t.knik->resize(lijst.size());
    MeldWijziging(c, 18);
}

void KnikGeg_ZetHerinitCode(StaalContext& c, int a, int /*code*/, double x, double y, int waarde) {
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    if (!t.knik) return;
    const std::vector<StaalElement> lijst = Staalvelden_Lees(c);
    int eerste = 0;
    const int n = ZoekStaalVeldenVanBalk(lijst, a, &eerste);
    double s = 0;
    for (int k = 0; k < n; ++k) {
        const int i = eerste + k;
        const double begin = s, eind = s + lijst[static_cast<std::size_t>(i)].Lengte;
        s = eind;
        if (begin < x - 0.01 || eind > y + 0.01 || i >= static_cast<int>(t.knik->size())) continue;
        KnikGeg r = StaalLees<KnikGeg>((*t.knik)[static_cast<std::size_t>(i)]);
        r.HerInitCodeKnikLengte = waarde;
        StaalSchrijf((*t.knik)[static_cast<std::size_t>(i)], r);
    }
}

// ---- Lateral-torsional buckling -------------------------------------------------------------------------------

void KipGeg_VergeetAntwoord() { g_antwoord = 0; }

double KipGeg_VorkLengte(int model, double L) {
    switch (model) {
    case 1: return 2.0 * L;
    case 2: return 0.82 * L;
    case 3: return 1.13 * L;
    default: return L;
    }
}

int KipGeg_BepaalRekenmodel(StaalContext& c, const std::vector<StaalElement>& lijst, int i, int mode, bool vraag) {
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    if (mode != 1 || !t.kip || i < 0 || i >= static_cast<int>(lijst.size())) return 0;
    const int n = static_cast<int>(lijst.size());
    const StaalElement& e = lijst[static_cast<std::size_t>(i)];
    bool eerste = false, laatste = false;
    if (i == 0) eerste = true;
    else if (i == n - 1) laatste = true;
    else if (lijst[static_cast<std::size_t>(i - 1)].Balk != e.Balk) eerste = true;
    else if (lijst[static_cast<std::size_t>(i + 1)].Balk != e.Balk) laatste = true;
    KipGeg r = Bestaand<KipGeg>(*t.kip, i, KipGeg{});
    if (!eerste && !laatste) {
        r.SteelBucklingCalculationModel = 0;
        Zet(*t.kip, i, r);
        return 0;
    }
    const int b = e.Balk - 1;
    // a cantilever: the end of the beam is free (no edge, that is no support) and not hinged
    const bool kandidaat = eerste ? !StaalBalk_BeginIsRand(c.m, b) && !HeeftScharnierBegin(c.m, b)
                                  : !StaalBalk_EindIsRand(c.m, b) && !HeeftScharnierEind(c.m, b);
    int nieuw = 0, uitkomst = 0;
    if (kandidaat) {
        Balk* balk = b >= 0 && b < GetAantalBalken(c.m) ? GetBalk(c.m, b) : nullptr;
        bool verdeeld = false, punt = false, moment = false;
        if (balk && AantalVelden(*balk) > 0) {
            const double L = GetBalkLengte(*balk);
            const double grensBegin = Veld(*balk, 0) - 0.01;
            const double grensEind = L - Veld(*balk, AantalVelden(*balk) - 1) + 0.01;
            const int gevallen = c.m.g_pBelGevallen ? std::min(c.m.g_pBelGevallen->count, kMaxBelGevallen) : 0;
            for (int g = 0; g < gevallen; ++g) {
                VrDynArray* vl = balk->veldlastLijsten ? KpVeldlastLijst(*balk, g) : nullptr;
                if (!vl) continue;
                for (int k = 0; k < vl->count; ++k) {
                    const VeldLast& v = *vl->At<VeldLast>(k);
                    if (v.LoadStart == 0.0f && v.LoadEnd == 0.0f) continue;
                    // a distributed load by its start (its end) position, other loads by their position
                    const bool telt = eerste ? v.PositionStart < grensBegin
                                             : (v.Type == 1 ? v.PositionEnd : v.PositionStart) > grensEind;
                    if (!telt) continue;
                    if (v.Type == 1) verdeeld = true;
                    else if (v.Type == 8) punt = true;
                    else if (v.Type == 12) moment = true;
                }
            }
        }
        nieuw = verdeeld ? 2 : (!punt && !moment) ? 2 : punt ? 3 : 1;
        uitkomst = 1;
    } else {
        nieuw = 0;
        uitkomst = r.SteelBucklingCalculationModel != 0 ? 1 : 0;
    }
    if (g_antwoord == 0) {
        if (!vraag) g_antwoord = IDYES;
        else if (nieuw == r.SteelBucklingCalculationModel) g_antwoord = IDNO;
        else if (KPLIB_GetVexoTestAuto()) g_antwoord = IDYES;
        else g_antwoord = StaalMelding(c.venster, "IDT_STL_REKENMODELLEN_KIPSTABILITEIT_WIJZIGEN", MB_YESNO | MB_ICONQUESTION);
    }
    if (g_antwoord == IDYES && nieuw != r.SteelBucklingCalculationModel) {
        r.SteelBucklingCalculationModel = nieuw;
        Zet(*t.kip, i, r);
    }
    return uitkomst;
}

void KipGeg_HerbepaalRekenmodel(StaalContext& c, const std::vector<StaalElement>& lijst, int i, int mode, bool vraag) {
    if (KipGeg_BepaalRekenmodel(c, lijst, i, mode, vraag) != 1) return;
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    KipGeg r = Bestaand<KipGeg>(*t.kip, i, KipGeg{});
    const int model = r.SteelBucklingCalculationModel;
    if (model < 1 || model > 3) return;
    r.LengthBetweenForkSupports = static_cast<float>(KipGeg_VorkLengte(model, lijst[static_cast<std::size_t>(i)].Lengte));
    std::memset(r.Boven, 0, sizeof r.Boven);
    std::memset(r.Onder, 0, sizeof r.Onder);
    Zet(*t.kip, i, r);
}

void KipGeg_VulStandaard(StaalContext& c, const std::vector<StaalElement>& lijst, int i, int mode) {
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    if (!t.kip || i < 0 || i >= static_cast<int>(lijst.size())) return;
    const StaalElement& e = lijst[static_cast<std::size_t>(i)];
    const double L = e.Lengte;
    KipGeg r = Bestaand<KipGeg>(*t.kip, i, KipGeg{});
    r.Lengte = static_cast<float>(L * 1000.0);
    r.LengthBetweenForkSupports = static_cast<float>(L);
    r.SteelElementID = i + 1;
    if (!Veld_HeeftMateriaalSoort(c, lijst, i, c.soort)) {
        r.LoadApplicationPoint = 1.0f;
        Zet(*t.kip, i, r);
        return;
    }
    const bool eerste = EersteVanBalk(lijst, i);
    const bool vorigeAnders = !eerste && !Veld_HeeftMateriaalSoort(c, lijst, i - 1, c.soort);
    const std::string lengte = mode == 3 && (eerste || vorigeAnders) ? "0.000;" + Drie(L) : Drie(L);
    StaalZetTekst(r.Boven, lengte);
    StaalZetTekst(r.Onder, lengte);
    const int b = e.Balk - 1;
    bool beginRegel = false;
    if (eerste && !StaalBalk_BeginIsRand(c.m, b)) {
        r.LengthBetweenForkSupports = static_cast<float>(2.0 * L);
        beginRegel = true;
    }
    if (LaatsteVanBalk(lijst, i) && !StaalBalk_EindIsRand(c.m, b))
        r.LengthBetweenForkSupports = static_cast<float>(beginRegel ? L : 2.0 * L);
    Zet(*t.kip, i, r);
    KipGeg_VergeetAntwoord();
    KipGeg_HerbepaalRekenmodel(c, lijst, i, mode, false);
    r = StaalLees<KipGeg>((*t.kip)[static_cast<std::size_t>(i)]);
    const StlInitGeg init = Init(c);
    r.LoadApplicationPoint = init.PlaatsAangrijpen;
    if (init.TypeKipsteun == 0) {
        StaalZetTekst(r.Boven, Drie(0.0));
        StaalZetTekst(r.Onder, Drie(0.0));
    } else if (init.TypeKipsteun == 1 && init.KipSteunAfstand > 0 && L >= 2.0 * init.KipSteunAfstand) {
        StaalZetTekst(r.Boven, "LST=" + Drie(init.KipSteunAfstand));
    }
    Zet(*t.kip, i, r);
}

void KipGeg_VulAlles(StaalContext& c, int mode) {
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    if (!t.kip) return;
    const std::vector<StaalElement> lijst = Staalvelden_Lees(c);
    if (t.kip->size() == lijst.size() && !(Vlaggen(c, mode) & kVlagIndeling)) return;
    // the cantilever models of every element are decided without asking (the implementer's choice of how many)
    if (mode == 1) {
        KipGeg_VergeetAntwoord();
        for (int i = 0; i < static_cast<int>(lijst.size()); ++i) KipGeg_BepaalRekenmodel(c, lijst, i, mode, false);
    }
    for (int i = 0; i < static_cast<int>(lijst.size()); ++i) KipGeg_VulStandaard(c, lijst, i, mode);
    t.kip->resize(lijst.size());
}

// ---- Displacement limits ----------------------------------------------------------------------------------------

void DoorbEis_VulStandaard(StaalContext& c, const std::vector<StaalElement>& lijst, int i, int mode, bool controle) {
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    if (!t.doorb || i < 0 || i >= static_cast<int>(lijst.size())) return;
    if (!InitNormDlls(c.venster, c.m.g_AlgGeg.Standard)) return;
    DoorbEis init;
    DoorbEis_Init(init);
    DoorbEis r = Bestaand<DoorbEis>(*t.doorb, i, init);
    const int oudType = r.ElementType;
    const KpProjectData* p = GetStaalAlgGeg(c.m, 0);
    const StlInitGeg ig = StlInitGeg_Uit(c.m.proj);
    const int klasse = p ? ElementType_NaarKlasse(ig.DrbConstrSoort)
                         : Staaf_BepElementKlasse(c, StaalStaafOpPositie(c, lijst[static_cast<std::size_t>(i)].EersteStaaf));
    int begin = 0, eind = 0;
    DoorbEis_BepUitkragingen(c.m, lijst, i, klasse, &begin, &eind);
    float a = 0, b = 0, cc = 0, d = 0;
    BepHorVerplEisen(c.m, &a, &b, &cc, &d);
    r.CantileverStart = static_cast<int16_t>(begin);
    r.CantileverEnd = static_cast<int16_t>(eind);
    r.Wbij = r.Wmax = r.Camber = 0;
    r.HorTranslatie = r.HorDoorbuiging = b;
    if (p) {
        r.ElementType = static_cast<int16_t>(ig.DrbConstrSoort);
        if (r.ElementType <= 0) {
            r.Wbij = r.Wmax = 0;
        } else {
            float wmax = 0, wbij = 0;
            BepDoorbuigingsEisen(c.m, r.ElementType, &wmax, &wbij);
            r.Wbij = wbij, r.Wmax = wmax;
        }
        if (controle && ig.Bevestigd && r.ElementType != oudType) DoorbEis_ZetCombinatieTypen(r, mode == 1 ? kStaalSoort : kHoutSoort);
    } else if (klasse == 0) {
        r.ElementType = 0;
    } else if (klasse == 1) {
        r.ElementType = 2;
        float wmax = 0, wbij = 0;
        BepDoorbuigingsEisen(c.m, 2, &wmax, &wbij);
        r.Wbij = wbij, r.Wmax = wmax;
    } else if (klasse == 2) {
        r.ElementType = 1;
        const StaalAlgGegRec alg = StaalAlgGeg_Lees(c.m.proj);
        r.HorTranslatie = r.HorDoorbuiging = alg.NumberOfFloors <= 1 && alg.ConstructionType == 1 ? a : cc;
    } else if (klasse == 3) {
        r.ElementType = 4;
        float wmax = 0, wbij = 0;
        BepDoorbuigingsEisen(c.m, 4, &wmax, &wbij);
        r.Wbij = wbij, r.Wmax = wmax;
    }
    DoorbEis_InitStandaard(c.m, r, mode == 1 ? kStaalSoort : kHoutSoort);
    r.ReInitCode = 0;
    r.ElementID = i + 1;
    Zet(*t.doorb, i, r);
}

void DoorbEis_VulAlles(StaalContext& c, int mode, bool controle) {
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    if (!t.doorb) return;
    const std::vector<StaalElement> lijst = Staalvelden_Lees(c);
    if (t.doorb->size() == lijst.size() && !(Vlaggen(c, mode) & kVlagIndeling)) return;
    for (int i = 0; i < static_cast<int>(lijst.size()); ++i) DoorbEis_VulStandaard(c, lijst, i, mode, controle);
    t.doorb->resize(lijst.size());
}

// ---- Supports from the connections ----------------------------------------------------------------------------------

double Balk_VolgendeVorkpunt(StaalContext& c, const std::vector<StaalElement>& lijst, int a, double x) {
    const Steunen st(c);
    return Volgende(c, st, lijst, a, x, true);
}

double Balk_VolgendeKipsteun(StaalContext& c, const std::vector<StaalElement>& lijst, int a, double x) {
    const Steunen st(c);
    return Volgende(c, st, lijst, a, x, false);
}

namespace {

// The supports and lateral supports of the elements of beam a (0-based) from the restraining nodes st.
void BepaalKipsteunen(StaalContext& c, const Steunen& st, const std::vector<StaalElement>& lijst, int a, bool alleenNieuw) {
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    if (!t.kip || !c.rek) return;
    int eerste = 0;
    const int n = ZoekStaalVeldenVanBalk(lijst, a, &eerste);
    if (n == 0) return;
    const StlInitGeg init = Init(c);
    std::vector<KpBytes>& opleg = c.m.proj.stlOnderflens;
    double s = 0;
    for (int k = 0; k < n; ++k) {
        const int i = eerste + k;
        const double L = lijst[static_cast<std::size_t>(i)].Lengte, e = s + L;
        KipGeg kip = Bestaand<KipGeg>(*t.kip, i, KipGeg{});
        if (alleenNieuw && !(kip.ReInitCode & kHerinitNieuw)) {
            s = e;
            continue;
        }
        StaalOplegSet o = Bestaand<StaalOplegSet>(opleg, i, OplegSet_Standaard(i));
        double f = Volgende(c, st, lijst, a, s, true);
        if (f < s + kLtbTol) o.StartType = 1, o.StartBreedte = 0, o.StartRandAfstand = 0;
        else o.StartType = 2, o.StartBreedte = init.SteunBreedte, o.StartRandAfstand = init.EindMaat;
        while (f < e - kLtbTol) f = Volgende(c, st, lijst, a, f + kStap, true);
        if (f < e + kLtbTol) o.EindType = 1, o.EindBreedte = 0, o.EindRandAfstand = 0;
        else o.EindType = 2, o.EindBreedte = init.SteunBreedte, o.EindRandAfstand = init.EindMaat;
        o.SteelElementID = i + 1;
        Zet(opleg, i, o);
        if (init.TypeKipsteun == 2) {
            std::vector<float> stukken;
            double vorige = s;
            double p = Volgende(c, st, lijst, a, vorige + kStap, false);
            while (p < e - kLtbTol && static_cast<int>(stukken.size()) + 1 < kMaxStukken) {
                stukken.push_back(static_cast<float>(p - vorige));
                vorige = p;
                p = Volgende(c, st, lijst, a, vorige + kStap, false);
            }
            stukken.push_back(static_cast<float>(e - vorige));
            if (stukken.size() >= 2) {
                char tekst[kKipTekstLengte] = {};
                int32_t fout = 0;
                if (SchrijfGetallenLijst(stukken.data(), static_cast<int32_t>(stukken.size()), tekst, sizeof tekst, &fout)) {
                    const std::string met = PuntNaarDecimaal(std::string(tekst));
                    StaalZetTekst(kip.Boven, met);
                    StaalZetTekst(kip.Onder, met);
                    Zet(*t.kip, i, kip);
                }
            }
        }
        s = e;
    }
}

}  // namespace

void Balk_BepaalKipsteunen(StaalContext& c, const std::vector<StaalElement>& lijst, int a, bool alleenNieuw) {
    if (!c.rek) return;
    const Steunen st(c);
    BepaalKipsteunen(c, st, lijst, a, alleenNieuw);
}

void Balken_BepaalKipsteunen(StaalContext& c, const std::vector<StaalElement>& lijst, bool alleenNieuw) {
    if (!c.rek) return;
    // the restraining nodes come from the analysis model and the beams, which the supports written here do not
    // change: found once for all beams
    const Steunen st(c);
    for (int b = 0; b < GetAantalBalken(c.m); ++b) BepaalKipsteunen(c, st, lijst, b, alleenNieuw);
}
