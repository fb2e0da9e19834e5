// Steel queries and small services (see StaalVragen.h).
#include "StaalVragen.h"

#include <array>
#include <cmath>
#include <string>

#include "KpToegang.h"
#include "StaalVelden.h"
#include "kpprf.h"
#include "kpstl_doorbuiging.h"
#include "rek_aansluiting.h"
#include "rek_model.h"

namespace {

const uint8_t* Doorsnede(const KpModel& m, int s) {
    return s >= 0 && s < static_cast<int>(m.proj.doorsneden.size()) ? m.proj.doorsneden[static_cast<std::size_t>(s)].img.data()
                                                                       : nullptr;
}

std::string ProfielNaam(const uint8_t* s) {
    char naam[49] = {};
    std::memcpy(naam, s + kDoorsnedeOmschrijving, 48);
    return naam;
}

const BalkRecord* BalkRec(const KpModel& m, int b) {
    return b >= 0 && b < GetAantalBalken(m) ? &GetBalk(const_cast<KpModel&>(m), b)->rec : nullptr;
}

// The cross-section (0-based) of analysis bar `staaf` (0-based), -1 when it has none.
int StaafDoorsnede(const StaalContext& c, int staaf) {
    if (!c.rek || staaf < 0 || staaf >= c.rek->aantalStaven()) return -1;
    const int rij = c.rek->deelRij(staaf);
    if (rij < 0 || rij >= static_cast<int>(c.rek->staafDelen.size())) return -1;
    return c.rek->staafDelen[static_cast<std::size_t>(rij)].doorsnede - 1;
}

bool IsScharnier(const char* code) {
    std::array<double, 6> w{};
    const std::string s = code;
    if (!kprek::ParseAansluitCodeOpgeslagen(s.empty() ? "NDM" : s, w)) return false;
    return w[4] < 1.0;
}

}  // namespace

// ---- Check family and material kinds --------------------------------------------------------------------------

int Toets_ActieveMateriaalSoort() {
    const int norm = AlgGeg_GetNorm();
    if (norm < 2 || norm > 4) return 0;
    if (IsBetonToetsing()) return kBetonSoort;
    if (IsStaalToetsing()) return kStaalSoort;
    if (IsHoutToetsing()) return kHoutSoort;
    return 0;
}

int Toets_GetStatus(const KpModel& m, int soort) {
    if (soort == kStaalSoort) return static_cast<uint16_t>(m.g_AlgGeg.Status[3]);
    if (soort == kHoutSoort) return static_cast<uint16_t>(m.g_AlgGeg.Status[4]);
    return 0;
}

int Staaf_GetMateriaalSoort(const StaalContext& c, int staaf) {
    const int s = StaafDoorsnede(c, staaf);
    return s >= 0 ? BepMateriaalSoortBalk(c.m, s) : 0;
}

bool Staaf_HeeftMateriaalSoort(const StaalContext& c, int staaf, int soort) {
    return static_cast<int16_t>(Staaf_GetMateriaalSoort(c, staaf)) == static_cast<int16_t>(soort);
}

bool Veld_HeeftMateriaalSoort(const StaalContext& c, int i, int soort) {
    return Veld_HeeftMateriaalSoort(c, Staalvelden_Lees(c), i, soort);
}

bool Veld_HeeftMateriaalSoort(const StaalContext& c, const std::vector<StaalElement>& lijst, int i, int soort) {
    if (i < 0 || i >= static_cast<int>(lijst.size())) return false;
    const StaalElement& e = lijst[static_cast<std::size_t>(i)];
    if (e.AantalStaven <= 0) return false;
    if (c.rek) {
        for (int p = e.EersteStaaf; p < e.EersteStaaf + e.AantalStaven; ++p) {
            const int staaf = StaalStaafOpPositie(c, p);
            if (staaf < 0 || !Staaf_HeeftMateriaalSoort(c, staaf, soort)) return false;
        }
        return true;
    }
    // without an analysis model: the sections along the element's stretch of its beam
    const int b = e.Balk - 1;
    int eerste = 0;
    ZoekStaalVeldenVanBalk(lijst, b, &eerste);
    const double x0 = Staalveld_AfstandLangsBalk(lijst, b, i - eerste, 0), x1 = x0 + e.Lengte;
    Balk* balk = b >= 0 && b < GetAantalBalken(c.m) ? GetBalk(c.m, b) : nullptr;
    if (!balk) return false;
    double s = 0;
    bool geraakt = false;
    if (balk->sectoren)
        for (int k = 0; k < balk->sectoren->count; ++k) {
            const Sector& sec = *balk->sectoren->At<Sector>(k);
            const double a = s;
            s += sec.Length;
            if (s <= x0 + 1e-6 || a >= x1 - 1e-6) continue;
            geraakt = true;
            for (int d : {sec.SectionStartID, sec.SectionEndID})
                if (d > 0 && BepMateriaalSoortBalk(c.m, d - 1) != soort) return false;
        }
    if (!geraakt || s < x1 - 1e-6) return BepMateriaalSoortBalk(c.m, balk->rec.DefaultSectionID - 1) == soort;
    return true;
}

int Doorsnede_Richting(const KpModel& m, int s) {
    const uint8_t* d = Doorsnede(m, s);
    if (!d) return 0;
    const KPPRF_TYPE vorm = KpImgI16(d, kDoorsnedeType);
    if (KPPRF_IsBalkProfiel(vorm) || vorm == 15) {
        const double h = KpImgF64(d, 26), b = KpImgF64(d, 34);
        return b > 1.001 * h ? 1 : 0;
    }
    return KPPRF_BepaalProfielRichtingUitProfielnaam(ProfielNaam(d).c_str()) == ROTATIE_Z ? 1 : 0;
}

bool Staaf_BuigtOmY(const StaalContext& c, int staaf) {
    if (!c.rek || staaf < 0 || staaf >= c.rek->aantalStaven()) return true;
    const int r = Doorsnede_Richting(c.m, StaafDoorsnede(c, staaf));
    return r == 0 || r == 2;
}

bool StaafProfiel_BuigtOmY(const StaalContext& c, int staaf) {
    const uint8_t* d = Doorsnede(c.m, StaafDoorsnede(c, staaf));
    if (!d) return true;
    const int r = KPPRF_BepaalProfielRichtingUitProfielnaam(ProfielNaam(d).c_str());
    return r == 0 || r == 2;
}

int StaalVeld_Doorsnede(const StaalContext& c, int i) { return StaalVeld_Doorsnede(c, Staalvelden_Lees(c), i); }

int StaalVeld_Doorsnede(const StaalContext& c, const std::vector<StaalElement>& lijst, int i) {
    if (i < 0 || i >= static_cast<int>(lijst.size())) return -1;
    const StaalElement& e = lijst[static_cast<std::size_t>(i)];
    if (c.rek) return StaafDoorsnede(c, StaalStaafOpPositie(c, e.EersteStaaf));
    int eerste = 0;
    ZoekStaalVeldenVanBalk(lijst, e.Balk - 1, &eerste);
    const double x0 = Staalveld_AfstandLangsBalk(lijst, e.Balk - 1, i - eerste, 0);
    return StaalBalk_ProfielOpPositie(c.m, e.Balk - 1, x0 + 0.001);
}

// ---- Beam and bar ends ----------------------------------------------------------------------------------------------

bool StaalBalk_BeginIsRand(const KpModel& m, int balk) {
    const BalkRecord* r = BalkRec(m, balk);
    if (!r) return false;
    switch (r->EdgeCode) {
    case 1: case 3: case 5: case 6: case 7: case 8: return true;
    default: return false;
    }
}

bool StaalBalk_EindIsRand(const KpModel& m, int balk) {
    const BalkRecord* r = BalkRec(m, balk);
    if (!r) return false;
    switch (r->EdgeCode) {
    case 1: case 2: case 5: case 6: case 7: case 9: return true;
    default: return false;
    }
}

bool HeeftScharnierBegin(const KpModel& m, int balk) {
    const BalkRecord* r = BalkRec(m, balk);
    return r && IsScharnier(r->ConnectionCodeStart);
}

bool HeeftScharnierEind(const KpModel& m, int balk) {
    const BalkRecord* r = BalkRec(m, balk);
    return r && IsScharnier(r->ConnectionCodeEnd);
}

int Balk_Richting(const KpModel& m, int balk) {
    const BalkRecord* r = BalkRec(m, balk);
    if (!r) return 0;
    const double dx = std::fabs(r->Xend - r->Xstart), dy = std::fabs(r->Yend - r->Ystart);
    return (dy > 0.5 * dx ? 1 : 0) | (dx > 0.5 * dy ? 2 : 0);
}

int Staaf_EindIngeklemd(const StaalContext& c, int staaf, int knoop) {
    if (!c.rek || staaf < 1 || staaf > c.rek->aantalStaven()) return 1;
    const kprek::RekStaaf& s = c.rek->staven[static_cast<std::size_t>(staaf - 1)];
    const auto& eigen = knoop == s.eindKnoop ? s.eindAansluiting : s.beginAansluiting;
    if (eigen[4] < 1.0) return 0;
    for (const kprek::RekSteunpunt& r : c.rek->steunpunten) {
        if (r.knoop != knoop || r.vrijheidsgraad != 5) continue;
        if (r.soort == kprek::STEUN_VAST || r.soort == kprek::STEUN_VOORGESCHREVEN) return 1;
        if (r.soort == kprek::STEUN_VEER && r.waarde >= 1.0) return 1;
    }
    int anderen = 0;
    for (int i = 0; i < c.rek->aantalStaven(); ++i) {
        if (i == staaf - 1) continue;
        const kprek::RekStaaf& o = c.rek->staven[static_cast<std::size_t>(i)];
        if (o.beginKnoop == knoop) {
            if (o.beginAansluiting[4] >= 1.0) return 1;
            ++anderen;
        }
        if (o.eindKnoop == knoop) {
            if (o.eindAansluiting[4] >= 1.0) return 1;
            ++anderen;
        }
    }
    return anderen == 0 ? 1 : 0;
}

void Staaf_EindenIngeklemd(const StaalContext& c, int staafA, int knoopA, int staafB, int knoopB, int* a, int* b) {
    int ra = 1, rb = 1;
    if (c.rek && c.rek->aantalStaven() >= std::max(staafA, staafB) &&
        c.rek->aantalKnopen() >= std::max(knoopA, knoopB)) {
        ra = Staaf_EindIngeklemd(c, staafA, knoopA);
        rb = Staaf_EindIngeklemd(c, staafB, knoopB);
    }
    if (a) *a = ra;
    if (b) *b = rb;
}

// ---- Displacement limits -----------------------------------------------------------------------------------------

void BepDoorbuigingsEisen(const KpModel& m, int elementType, float* wmax, float* wbij) {
    // the timber library offers no requirements: timber leaves them as they are
    if (m.g_AlgGeg.CalculationType & 2) KPSTL_Bep_Doorb_Eisen(elementType, wmax, wbij);
}

void BepHorVerplEisen(const KpModel& m, float* a, float* b, float* c, float* d) {
    if (m.g_AlgGeg.CalculationType & 2) KPSTL_Bep_HorVerpl_Eisen(a, b, c, d);
}

void DoorbEis_ZetCombinatieTypen(DoorbEis& r, int soort) {
    if (soort == kHoutSoort) {
        r.CombinationTypeWbij = r.CombinationTypeWmax = 3;
        return;
    }
    if (soort != kStaalSoort) return;
    switch (r.ElementType) {
    case 1: case 8: r.CombinationTypeWbij = 3, r.CombinationTypeWmax = 3; break;
    case 4: r.CombinationTypeWbij = 3, r.CombinationTypeWmax = 2; break;
    case 2: case 3: case 5: case 6: case 7: r.CombinationTypeWbij = 1, r.CombinationTypeWmax = 2; break;
    default: break;
    }
}

void DoorbEis_InitStandaard(const KpModel& m, DoorbEis& r, int soort) {
    if (r.ElementType == 1) {
        float a = 0, b = 0, c = 0, d = 0;
        BepHorVerplEisen(m, &a, &b, &c, &d);
        const KpProjectData* p = GetStaalAlgGeg(const_cast<KpModel&>(m), 0);
        const StaalAlgGegRec alg = p ? StaalAlgGeg_Lees(*p) : StaalAlgGegRec{};
        const bool hal = p && alg.NumberOfFloors <= 1 && alg.ConstructionType == 1;
        r.HorTranslatie = r.HorDoorbuiging = hal ? a : c;
    } else if (r.ElementType >= 2 && r.ElementType <= 8) {
        float wmax = r.Wmax, wbij = r.Wbij;
        BepDoorbuigingsEisen(m, r.ElementType, &wmax, &wbij);
        r.Wbij = wbij;
        r.Wmax = wmax;
    }
    DoorbEis_ZetCombinatieTypen(r, soort);
}

int ElementType_NaarKlasse(int code) {
    switch (code) {
    case 1: return 2;
    case 2: case 3: case 6: case 7: case 8: return 1;
    case 4: case 5: return 3;
    default: return 0;
    }
}

int Staaf_BepElementKlasse(const StaalContext& c, int staaf) {
    return c.rek && staaf >= 0 && staaf < c.rek->aantalStaven() ? 1 : 0;
}

void DoorbEis_BepUitkragingen(const KpModel& m, const std::vector<StaalElement>& lijst, int i, int klasse, int* begin,
                              int* eind) {
    int a = 0, b = 0;
    if (klasse != 2 && i >= 0 && i < static_cast<int>(lijst.size())) {
        const int balk = lijst[static_cast<std::size_t>(i)].Balk;
        const bool eerste = i == 0 || lijst[static_cast<std::size_t>(i - 1)].Balk != balk;
        const bool laatste = i + 1 == static_cast<int>(lijst.size()) || lijst[static_cast<std::size_t>(i + 1)].Balk != balk;
        a = eerste && !StaalBalk_BeginIsRand(m, balk - 1) ? 1 : 0;
        b = laatste && !StaalBalk_EindIsRand(m, balk - 1) ? 1 : 0;
    }
    if (begin) *begin = a;
    if (eind) *eind = b;
}

int CombType_NaarDoorbKeuze(int type) {
    switch (type) {
    case 2: return 3;
    case 3: return 2;
    case 8: return 1;
    default: return 0;
    }
}

int CombType_NaarDoorbIndex(int type) {
    switch (type) {
    case 2: return 0;
    case 3: return 1;
    case 4: case 7: return 2;
    case 8: return 3;
    default: return -1;
    }
}

int DoorbKeuze_NaarIndex(int keuze) {
    switch (keuze) {
    case 1: return 3;
    case 2: return 1;
    case 3: return 0;
    default: return -1;
    }
}

int DoorbIndex_NaarKeuze(int index) {
    switch (index) {
    case 0: return 3;
    case 1: return 2;
    case 3: return 1;
    default: return 0;
    }
}

int DoorbIndex_NaarCombType(int index) {
    switch (index) {
    case 0: return 2;
    case 1: return 3;
    case 3: return 8;
    default: return 0;
    }
}
