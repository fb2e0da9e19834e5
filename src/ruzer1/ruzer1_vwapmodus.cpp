#include "ruzer1_vwapmodus.h"
#include "ruzer1_vwapbreedte.h"
#include "ruzer1_vwapgebruik.h"

#include <algorithm>

#include "KpBelasting.h"
#include "KpBetonGeg.h"
#include "KpBetonTabel.h"
#include "KpModelGewijzigd.h"
#include "KpRekAlleCombinaties.h"
#include "KpRekenen.h"
#include "KpBetonHulp.h"
#include "kplib_msgbox.h"
#include "ruzer1_langswap.h"
#include "ruzer1_staafgroepen.h"
#include "ruzer1_vwap.h"
#include "KpUtilBet.h"
#include "kpbet_detaillering.h"
#include <cmath>

namespace ruzer1 {

namespace {

VwapModusHaken g_haken;

void Herteken() {
    if (g_haken.herteken) g_haken.herteken();
}
void ModusGewijzigd() {
    if (g_haken.modusGewijzigd) g_haken.modusGewijzigd();
}

int AantalBalken(const KpModel& m) { return m.g_pBalken ? m.g_pBalken->count : 0; }

int HuidigeBalk(const KpModel& m) {
    const int n = AantalBalken(m);
    return n == 0 ? -1 : std::clamp(m.g_pBalken->current, 0, n - 1);
}

bool HeeftBetonDoorsnede(KpModel& m) {
    for (int b = 0; b < AantalBalken(m); ++b)
        if (BalkHeeftBetonDoorsnede(m, b)) return true;
    return false;
}

// The reinforcement calculation type shared by the reinforced sections (the record of the first concrete
// section): 0 mm2, 1 bar diameters; -1 when there is none.
int WapeningRekenType(KpModel& m) {
    const auto& t = m.proj.wapDoorsneden;
    for (std::size_t i = 0; i < m.proj.doorsneden.size() && i < t.size(); ++i)
        if (BetonIsBetonSectie(m, m.proj.doorsneden[i])) return BetonGeg_UitOpslag(t[i]).rekenType;
    return -1;
}

}  // namespace

void VwapZetModusHaken(const VwapModusHaken& h) { g_haken = h; }

BetonRunUitslag BetonControleActueel(KpModel& m, void* venster, bool altijd) {
    const bool analyseActueel = kprekdrv::RekAlleCombinatiesActueel(m);
    kprek::RekenModel* rm = nullptr;
    if (m.g_pCombinaties != nullptr && m.g_pCombinaties->count > 0 && kprekdrv::RekEnsureAllCombinations(venster, m))
        rm = kprekdrv::KpHuidigRekenModel();
    bool nodig = altijd || !analyseActueel || rm == nullptr;
    for (int b = 0; !nodig && b < AantalBalken(m); ++b)
        if (BalkHeeftBetonDoorsnede(m, b))
            nodig = GetBalkBetonResultaat(m, b) == nullptr || GetBalk(m, b)->rec.ReinforcementCalculated == 0;
    // the current run's outcome, verdicts and reasons included
    if (!nodig && BetonRun(m) != nullptr) return BetonRun(m)->uitslag;
    // like the report, every concrete section first gets a usable record
    BetonGeg_InitAlleBalken(m);
    const BetonRunUitslag u = HRV_check_normen_rekenen(m, rm);
    for (const BetonBalkUitslag& b : u.balken)
        if (GetBalkBetonResultaat(m, b.balk) != nullptr) GetBalk(m, b.balk)->rec.ReinforcementCalculated = 1;
    return u;
}

bool VwapAfsluiten() {
    if (GetVwapModus() == 0) return true;
    SetVwapModus(0);
    ModusGewijzigd();
    Herteken();
    return true;
}

bool VwapInitBalk(KpModel& m, void* venster, int balk, int momType) {
    const int n = AantalBalken(m);
    if (n == 0) return false;
    balk = std::clamp(balk, 0, n - 1);
    m.g_pBalken->current = balk;
    ZetVwapInitBezig(balk + 1);
    if (!VwapHeeftCombinatieType(m, 1)) {
        KpBelMelding(venster, "BETON_GEEN_KOMB", MB_OK | MB_ICONWARNING);
        ZetVwapInitBezig(0);
        return false;
    }
    ZetVwapMomType(momType);
    bool ok = true;
    if (BalkHeeftBetonDoorsnede(m, balk)) {
        const BetonRunUitslag u = BetonControleActueel(m, venster);
        // a check refused by the lock, or no analysis of all combinations, leaves the beam unprepared
        ok = !u.lockGeweigerd && kprekdrv::KpHuidigRekenModel() != nullptr;
    }
    m.g_pBalken->current = balk;
    ZetVwapInitBezig(0);
    return ok;
}

bool VwapStarten(KpModel& m, void* venster, int waarde) {
    if (waarde == GetVwapModus()) return true;
    if (GetVwapModus() != 0) {
        SetVwapModus(waarde);
        Herteken();
        return true;
    }
    SetVwapModus(waarde);
    if (!VwapInitBalk(m, venster, std::max(0, HuidigeBalk(m)), GetVwapMomType())) return false;
    ModusGewijzigd();
    Herteken();
    return true;
}

bool VwapAanUit(KpModel& m, void* venster) {
    if (GetVwapModus() != 0 || !HeeftBetonDoorsnede(m)) return VwapAfsluiten();
    const int huidig = HuidigeBalk(m);
    if (huidig >= 0 && IsHuidigeBalkVoorgespannen(GetBalkBetonResultaat(m, huidig))) return false;
    if (WapeningRekenType(m) == 0 && !VwapHeeftCombinatieType(m, GetScheurwijdteCombType())) {
        KpBelMelding(venster, "VWAP_MM_OMH3_EUROCODE", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!VwapHeeftCombinatieType(m, 1)) {
        KpBelMelding(venster, "BETON_GEEN_KOMB", MB_OK | MB_ICONWARNING);
        return false;
    }
    ZetVwapMomType(1);
    bool ok = VwapStarten(m, venster, std::max(1, GetVwapLaatsteModus()));
    if (!ok) {
        SetVwapModus(0);
        ModusGewijzigd();
    }
    VwapGeomWijzigingMelden(m, venster);
    return ok;
}

bool VwapKiesBalk(KpModel& m, void* venster, int balk) {
    if (AantalBalken(m) == 0) return false;
    m.g_pBalken->current = std::clamp(balk, 0, AantalBalken(m) - 1);
    if (!VwapInitBalk(m, venster, balk, GetVwapMomType())) return false;
    Herteken();
    return true;
}

int VwapAllesOpnieuwOntwerpen(KpModel& m, void* venster) {
    const int antwoord = KpBelMelding(venster, "VWAP_INITNEW", MB_YESNO | MB_ICONQUESTION);
    if (antwoord != IDYES) return antwoord;
    bool gewijzigd = false;
    for (int b = 0; b < AantalBalken(m); ++b) {
        BalkRecord& r = GetBalk(m, b)->rec;
        if (r.PrescribedReinforcementPresent == 0) continue;
        r.PrescribedReinforcementPresent = 0;
        r.ReinforcementCalculated = 0;
        gewijzigd = true;
    }
    if (gewijzigd) {
        ZetGewijzigd(1);
        const int huidig = HuidigeBalk(m);
        // the check lays the ranges of those beams out from the design again
        BetonControleActueel(m, venster, true);
        if (GetVwapModus() != 0 && huidig >= 0) VwapInitBalk(m, venster, huidig, GetVwapMomType());
    }
    Herteken();
    return antwoord;
}

void VwapZetVoorschrijven(KpModel& m, void* venster, bool aan) {
    const int balk = std::max(0, HuidigeBalk(m));
    if (AantalBalken(m) == 0) return;
    BalkRecord& r = GetBalk(m, balk)->rec;
    if (aan == (r.PrescribedReinforcementPresent != 0)) return;
    r.ReinforcementCalculated = 0;
    r.PrescribedReinforcementPresent = aan ? 1 : 0;
    ZetGewijzigd(1);
    if (!aan) {
        BetonControleActueel(m, venster, true);
        if (GetVwapModus() != 0) VwapInitBalk(m, venster, balk, GetVwapMomType());
    }
    Herteken();
}

std::vector<int> VwapGeomWijzigingMelden(KpModel& m, void* venster) {
    std::vector<int> genoemd;
    for (int b = 0; b < AantalBalken(m); ++b) {
        BalkRecord& r = GetBalk(m, b)->rec;
        if (r.PrescribedReinforcementPresent != 2) continue;
        KpBelMelding(venster, "VWAP_GEOMWYZ_WARN", MB_OK, {b + 1});
        r.PrescribedReinforcementPresent = 0;
        r.ReinforcementCalculated = 0;
        genoemd.push_back(b);
    }
    return genoemd;
}

namespace {

// The end of an edit: every item rechecked with the ranges, the masses recomputed, the beam's results marked
// not current and the project modified.
void NaBewerking(KpModel& m, int balk, BetonBalkData* d, const VwapBereikTabel& t) {
    Balk* b = GetBalk(m, balk);
    VwapTabel_Schrijf(*b, t);
    if (d != nullptr) VwapControleerBalk(m, balk, *d, t);
    b->rec.ReinforcementCalculated = 0;
    ZetGewijzigd(1);
    Herteken();
}

void MarkeerBewerkt(KpModel& m, int balk) {
    BalkRecord& r = GetBalk(m, balk)->rec;
    if (r.PrescribedReinforcementPresent == 0) r.PrescribedReinforcementPresent = 1;
}

// Dissolves the joint at the start (`begin`) or end of range r on both sides.
void LosVerbinding(VwapBereikTabel& t, int r, bool begin) {
    VwapBereik& a = t.r[static_cast<std::size_t>(r)];
    const int ander = (begin ? a.VerbindingBegin : a.VerbindingEind) - 1;
    if (ander >= 0 && ander < t.Aantal()) {
        VwapBereik& b = t.r[static_cast<std::size_t>(ander)];
        if (begin) b.VerbindingEind = b.PartnerEind = 0, b.OverlapFactorEind = b.VerlengingEind = 0;
        else b.VerbindingBegin = b.PartnerBegin = 0, b.OverlapFactorBegin = b.VerlengingBegin = 0;
    }
    if (begin) a.VerbindingBegin = a.PartnerBegin = 0, a.OverlapFactorBegin = a.VerlengingBegin = 0;
    else a.VerbindingEind = a.PartnerEind = 0, a.OverlapFactorEind = a.VerlengingEind = 0;
}

}  // namespace

bool VwapKnip(KpModel& m, int balk, int ri, double x) {
    BetonBalkData* d = GetBalkBetonResultaat(m, balk);
    Balk* b = GetBalk(m, balk);
    if (d == nullptr || b == nullptr) return false;
    VwapBereikTabel t = VwapTabel_Lees(*b);
    if (ri < 0 || ri >= t.Aantal()) return false;
    const VwapBereik r = t.r[static_cast<std::size_t>(ri)];
    double van = 0, tot = 0;
    VwapEffectiefBereik(r, van, tot);
    const WapItem* voor = nullptr;
    const WapItem* na = nullptr;
    for (const WapItem& it : d->resultaat[0].items) {
        if (it.Zijde() != r.Laag % 2) continue;
        const double p = VwapItemPositie(it);
        if (p < x && p > van) voor = &it;
        if (na == nullptr && p > x && p < tot) na = &it;
    }
    // the piece that keeps serving an item is anchored beyond it as the item asks (VwapVerankeringEind/Begin);
    // without the analysis of all combinations: over the whole item and its full anchorage length beyond. A cut
    // never lengthens a piece.
    const VwapBereikTabel voorKnip = t;
    auto zetEind = [&](VwapBereik& a) {
        double e = 0, n = 0, l = 0;
        if (!VwapVerankeringEind(m, balk, *d, voorKnip, ri, *voor, e, n, l)) {
            l = VwapVerankeringslengte(*d, *voor, r.Laag, r.Diameter);
            n = voor->xEind;
            e = voor->xEind + l;
        }
        a.NodigEind = std::min(n, r.NodigEind);
        a.Eind = std::min(r.Eind, e);
        a.BenodigdeVerankeringEind = l;
    };
    auto zetBegin = [&](VwapBereik& a) {
        double e = 0, n = 0, l = 0;
        if (!VwapVerankeringBegin(m, balk, *d, voorKnip, ri, *na, e, n, l)) {
            l = VwapVerankeringslengte(*d, *na, r.Laag, r.Diameter);
            n = na->xBegin;
            e = na->xBegin - l;
        }
        a.NodigBegin = std::max(n, r.NodigBegin);
        a.Begin = std::max(r.Begin, e);
        a.BenodigdeVerankeringBegin = l;
    };
    if (voor != nullptr && na != nullptr) {
        int plek = -1;
        for (int k = ri + 1; k < t.Aantal() && plek < 0; ++k)
            if (!(t.r[static_cast<std::size_t>(k)].Aantal > 0)) plek = k;
        if (plek < 0) {
            if (!t.RuimteVoorEen()) return false;
            t.r.emplace_back();
            plek = t.Aantal() - 1;
        }
        VwapBereik rechts = r;
        zetBegin(rechts);
        rechts.Nummer = rechts.LabelNummer = static_cast<int16_t>(plek);
        // the right piece takes over the end joint; the cut leaves both pieces free at the cut
        rechts.VerbindingBegin = rechts.PartnerBegin = 0, rechts.OverlapFactorBegin = rechts.VerlengingBegin = 0;
        const int volgende = r.VerbindingEind - 1;
        if (volgende >= 0 && volgende < t.Aantal()) {
            t.r[static_cast<std::size_t>(volgende)].VerbindingBegin = plek + 1;
            t.r[static_cast<std::size_t>(volgende)].PartnerBegin = plek;
        }
        t.r[static_cast<std::size_t>(plek)] = rechts;
        VwapBereik& links = t.r[static_cast<std::size_t>(ri)];
        zetEind(links);
        links.VerbindingEind = links.PartnerEind = 0, links.OverlapFactorEind = links.VerlengingEind = 0;
    } else if (voor != nullptr) {
        zetEind(t.r[static_cast<std::size_t>(ri)]);
        LosVerbinding(t, ri, false);
    } else if (na != nullptr) {
        zetBegin(t.r[static_cast<std::size_t>(ri)]);
        LosVerbinding(t, ri, true);
    }
    // a piece that crosses a change of width and whose bars follow the width is split there
    VwapSplitsBijBreedteSprong(*d, t, true);
    NaBewerking(m, balk, d, t);
    return true;
}

bool VwapVerwijder(KpModel& m, int balk, int ri) {
    Balk* b = GetBalk(m, balk);
    if (b == nullptr) return false;
    VwapBereikTabel t = VwapTabel_Lees(*b);
    if (ri < 0 || ri >= t.Aantal()) return false;
    MarkeerBewerkt(m, balk);
    int k = VwapKetenBegin(t, ri);
    for (int stap = 0; stap < t.Aantal() && k >= 0 && k < t.Aantal(); ++stap) {
        t.r[static_cast<std::size_t>(k)].Aantal = 0;
        const int volgende = t.r[static_cast<std::size_t>(k)].VerbindingEind;
        if (volgende <= 1) break;
        k = volgende - 1;
    }
    NaBewerking(m, balk, GetBalkBetonResultaat(m, balk), t);
    return true;
}

namespace {

// Merges range r, whose start moved from s0 down to s1 (aanBegin) or whose end moved from s0 up to s1, with the
// free ends of the ranges of the same bars that it now reaches: the candidates nearest first; a range with at
// least as many bars gives r its far end and loses r's bars, a range with fewer bars takes r's far end over
// and r gives up those bars and goes back to its old end.
void Samenvoegen(const BetonBalkData& d, VwapBereikTabel& t, int ri, double s0, double s1, bool aanBegin) {
    VwapBereik& r = t.r[static_cast<std::size_t>(ri)];
    const WalgStrook* st = ZoekWapBereikNode(d, s1);
    const double hoogte = st != nullptr ? WalgLaagPositieMetDekking(*st, r.Laag, d.rekenType) : 0.0;
    std::vector<int> kandidaten;
    for (int k = 0; k < t.Aantal(); ++k) {
        const VwapBereik& b = t.r[static_cast<std::size_t>(k)];
        if (k == ri || b.Zijde != r.Zijde || b.IsBasis != 0 || std::fabs(b.Diameter - r.Diameter) > 0.1 ||
            !(b.Aantal > 0) || b.BreedteAfhankelijk != r.BreedteAfhankelijk)
            continue;
        const WalgStrook* sb = ZoekWapBereikNode(d, s1);
        const double hb = sb != nullptr ? WalgLaagPositieMetDekking(*sb, b.Laag, d.rekenType) : 0.0;
        if (std::fabs(hb - hoogte) > 5.0) continue;
        if (aanBegin ? (b.VerbindingEind == 0 && b.Eind >= s1 - 300.0 && b.Eind <= s0 + 100.0)
                     : (b.VerbindingBegin == 0 && b.Begin >= s0 - 100.0 && b.Begin <= s1 + 300.0))
            kandidaten.push_back(k);
    }
    std::sort(kandidaten.begin(), kandidaten.end(), [&](int a, int b) {
        const VwapBereik &ra = t.r[static_cast<std::size_t>(a)], &rb = t.r[static_cast<std::size_t>(b)];
        if (aanBegin ? ra.Eind != rb.Eind : ra.Begin != rb.Begin)
            return aanBegin ? ra.Eind > rb.Eind : ra.Begin < rb.Begin;
        return ra.LabelNummer < rb.LabelNummer;
    });
    for (int k : kandidaten) {
        VwapBereik& b = t.r[static_cast<std::size_t>(k)];
        if (aanBegin ? b.Eind > s0 + 100.0 : b.Begin < s0 - 100.0) continue;
        if (r.Aantal <= b.Aantal + 2.22e-16) {
            if (aanBegin) {
                r.Begin = b.Begin, r.NodigBegin = b.NodigBegin, r.BenodigdeVerankeringBegin = b.BenodigdeVerankeringBegin;
            } else {
                r.Eind = b.Eind, r.NodigEind = b.NodigEind, r.BenodigdeVerankeringEind = b.BenodigdeVerankeringEind;
            }
            b.Aantal = std::max(0.0, b.Aantal - r.Aantal);
            return;
        }
        if (aanBegin) {
            b.Eind = r.Eind, b.NodigEind = r.NodigEind, b.BenodigdeVerankeringEind = r.BenodigdeVerankeringEind;
            r.Begin = s0;
            r.NodigBegin -= s1 - s0;
        } else {
            b.Begin = r.Begin, b.NodigBegin = r.NodigBegin, b.BenodigdeVerankeringBegin = r.BenodigdeVerankeringBegin;
            r.Eind = s0;
            r.NodigEind -= s1 - s0;
        }
        r.Aantal = std::max(0.0, r.Aantal - b.Aantal);
    }
}

}  // namespace

bool VwapLengteToegestaan(const VwapBereik& r, double begin, double eind) {
    if (!std::isfinite(begin) || !std::isfinite(eind) || begin >= eind) return false;
    // a joined end stays at its joint
    constexpr double speling = 0.1 + 1e-9;
    if (r.VerbindingBegin > 0 && std::fabs(begin - r.Begin) > speling) return false;
    if (r.VerbindingEind > 0 && std::fabs(eind - r.Eind) > speling) return false;
    return true;
}

bool VwapSaveLen(KpModel& m, int balk, int ri, double begin, double eind, bool samenvoegen) {
    Balk* b = GetBalk(m, balk);
    if (b == nullptr) return false;
    VwapBereikTabel t = VwapTabel_Lees(*b);
    if (ri < 0 || ri >= t.Aantal()) return false;
    VwapBereik& r = t.r[static_cast<std::size_t>(ri)];
    if (!VwapLengteToegestaan(r, begin, eind)) return false;
    MarkeerBewerkt(m, balk);
    const double oudBegin = r.Begin, oudEind = r.Eind;
    r.Begin = begin;
    r.Eind = eind;
    BetonBalkData* d = GetBalkBetonResultaat(m, balk);
    if (samenvoegen && d != nullptr) {
        if (begin < oudBegin - 1.0) Samenvoegen(*d, t, ri, oudBegin, begin, true);
        if (eind > oudEind + 1.0) Samenvoegen(*d, t, ri, oudEind, eind, false);
    }
    // a range whose bars follow the width and that grew may now cross a change of width
    if (d != nullptr && t.r[static_cast<std::size_t>(ri)].BreedteAfhankelijk == 2 &&
        (begin < oudBegin - 1.0 || eind > oudEind + 1.0))
        VwapSplitsBijBreedteSprong(*d, t, true);
    NaBewerking(m, balk, d, t);
    return true;
}

double VwapMinimumMm2(const BetonBalkData& d, const VwapBereik& r) {
    double minimum = 0;
    const std::size_t z = r.Zijde == 1 ? 1 : 0;
    for (const WapItem& it : d.resultaat[0].items)
        if (it.xEind > r.Begin + 1.0 && it.xBegin < r.Eind - 1.0) minimum = std::max(minimum, it.As[z]);
    return minimum;
}

bool VwapSetMm2(KpModel& m, void* venster, int balk, int ri, double x, bool herbereken) {
    BetonBalkData* d = GetBalkBetonResultaat(m, balk);
    Balk* b = GetBalk(m, balk);
    if (d == nullptr || b == nullptr || !std::isfinite(x)) return false;
    VwapBereikTabel t = VwapTabel_Lees(*b);
    if (ri < 0 || ri >= t.Aantal()) return false;
    VwapBereik& r = t.r[static_cast<std::size_t>(ri)];
    MarkeerBewerkt(m, balk);
    const double minimum = VwapMinimumMm2(*d, r);
    if (x < minimum) {
        KpBelMelding(venster, "VWAP_TE_WEINIG", MB_OK | MB_ICONWARNING, {minimum});
        x = minimum;
    }
    // A_s,max of the section in the middle of the needed stretch
    if (const WalgStrook* s = ZoekWapBereikNode(*d, 0.5 * (r.NodigBegin + r.NodigEind)); s != nullptr && s->isBeton) {
        double maximum = 0, bijOverlap = 0;
        const int type = UtilBet_TypeNaarMaxWapType(d->elementSoort);
        if (KPBET_MaxWapPercentage(type, s->hoogte * s->breedte, &maximum, &bijOverlap) == 1 && maximum > 0 &&
            x > maximum) {
            KpBelMelding(venster, "VWAP_TE_VEEL", MB_OK | MB_ICONWARNING, {maximum});
            x = maximum;
        }
    }
    r.Mm2 = x;
    if (!herbereken) {
        VwapTabel_Schrijf(*b, t);
        ZetGewijzigd(1);
        return true;
    }
    NaBewerking(m, balk, d, t);
    return true;
}

namespace {

// The range's bars laid through the item (on a copy of it), with every bar the ranges give the item's face.
bool DoorgaandBereik(KpModel& m, int balk, BetonBalkData& d, const VwapBereikTabel& t, int ri, const WapItem& item,
                     GroepBereik& b) {
    if (ri < 0 || ri >= t.Aantal()) return false;
    const VwapBereik& r = t.r[static_cast<std::size_t>(ri)];
    kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel();
    if (rm == nullptr || r.Laag < 0 || r.Laag > 3) return false;
    WapResultaten res;
    if (LeesWapResultaten(*rm, balk, SITUATIE_NORMAAL, res) != 0) return false;
    WapItem it = item;
    const int zijde = r.Laag % 2;
    VwapItemStaven st;
    VwapItemWapening(d, t, it, zijde, st);
    std::vector<GroepStaaf> staven;
    bool eigen = false;
    for (int l = zijde; l < 4; l += 2) {
        auto neem = [&](const VwapSlot& k) {
            if (!(k.aantal > 0) || !(k.diameter > 0)) return;
            staven.push_back({k.aantal, k.diameter, l});
            eigen = eigen || std::find(k.bereiken.begin(), k.bereiken.end(), ri) != k.bereiken.end();
        };
        for (const VwapSlot& k : st.basis[static_cast<std::size_t>(l)]) neem(k);
        for (const VwapSlot& k : st.bijleg[static_cast<std::size_t>(l)]) neem(k);
    }
    // a range that the item does not count yet (a new one, or one in no free slot) is laid beside the others
    if (!eigen) staven.push_back({r.Aantal, r.Diameter, r.Laag});
    kprek::RekContext ctx;
    return BepaalDoorgaandGroepBereik(&m, rm, ctx, d, it, res, r.Laag, r.Aantal, r.Diameter, staven, b);
}

}  // namespace

bool VwapVerankeringBegin(KpModel& m, int balk, BetonBalkData& d, const VwapBereikTabel& t, int r, const WapItem& it,
                          double& eind, double& nodig, double& verankering) {
    GroepBereik b;
    if (!DoorgaandBereik(m, balk, d, t, r, it, b)) return false;
    // a bar ends in the concrete: an anchorage past the beam's end is made up by a hook there
    eind = std::max(0.0, b.BeginVerankerd());
    nodig = std::max(it.xBegin, b.start);
    verankering = b.verankeringStart;
    return true;
}

bool VwapVerankeringEind(KpModel& m, int balk, BetonBalkData& d, const VwapBereikTabel& t, int r, const WapItem& it,
                         double& eind, double& nodig, double& verankering) {
    GroepBereik b;
    if (!DoorgaandBereik(m, balk, d, t, r, it, b)) return false;
    eind = d.lengte > 0.0 ? std::min(d.lengte, b.EindVerankerd()) : b.EindVerankerd();
    nodig = std::min(it.xEind, b.eind);
    verankering = b.verankeringEind;
    return true;
}

bool VwapBereikEindenHerbepalen(KpModel& m, int balk, BetonBalkData& d, VwapBereikTabel& t, int ri,
                                const WapItem* paarEerste, const WapItem* paarTweede) {
    if (ri < 0 || ri >= t.Aantal()) return false;
    const VwapBereik oud = t.r[static_cast<std::size_t>(ri)];
    if (!(oud.Aantal > 0)) return false;
    const int zijde = oud.Laag % 2;
    const WapItem* eerste = nullptr;
    const WapItem* laatste = nullptr;
    if (paarEerste != nullptr && paarTweede != nullptr) {
        eerste = paarEerste;
        laatste = paarTweede;
    } else {
        for (const WapItem& it : d.resultaat[0].items) {
            if (it.Zijde() != zijde) continue;
            const double p = VwapItemPositie(it);
            if (eerste == nullptr && p > oud.Begin + 2.0 && p < oud.Eind) eerste = &it;
            if (p < oud.Eind - 2.0 && p > oud.Begin) laatste = &it;
        }
    }
    VwapBereik nieuw = oud;
    double e = 0, n = 0, l = 0;
    if (eerste != nullptr && oud.VerbindingBegin <= 0 && VwapVerankeringBegin(m, balk, d, t, ri, *eerste, e, n, l))
        nieuw.Begin = e, nieuw.NodigBegin = n, nieuw.BenodigdeVerankeringBegin = l;
    if (laatste != nullptr && oud.VerbindingEind <= 0 && VwapVerankeringEind(m, balk, d, t, ri, *laatste, e, n, l))
        nieuw.Eind = e, nieuw.NodigEind = n, nieuw.BenodigdeVerankeringEind = l;
    if (!(nieuw.Begin < nieuw.Eind) || !std::isfinite(nieuw.Begin) || !std::isfinite(nieuw.Eind)) return false;
    const bool gewijzigd = nieuw.Begin != oud.Begin || nieuw.Eind != oud.Eind || nieuw.NodigBegin != oud.NodigBegin ||
                           nieuw.NodigEind != oud.NodigEind;
    t.r[static_cast<std::size_t>(ri)] = nieuw;
    return gewijzigd;
}

}  // namespace ruzer1
