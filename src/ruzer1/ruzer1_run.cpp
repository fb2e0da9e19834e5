// The concrete design of a model, headless.
#include "ruzer1_run.h"
#include "ruzer1_scheurmodel.h"
#include "KpBetonInvoerControle.h"
#include "KpMinDekking.h"
#include "ruzer1_vwap.h"

#include "ruzer1_aansluitvlak.h"
#include "ruzer1_brand.h"
#include "ruzer1_doorbuiging.h"
#include "ruzer1_dwarskracht.h"
#include "ruzer1_eindverankering.h"
#include "ruzer1_flensschuif.h"
#include "ruzer1_staafgroepen.h"
#include "ruzer1_staven.h"
#include "ruzer1_verschuiving.h"
#include "ruzer1_vloer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "KpRekLock.h"
#include "VrResMessage.h"
#include "VrTrace.h"
#include "kpbet_norm.h"
#include "kplib_locks.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kputl_contour.h"
#include "KpUtilBet.h"

namespace ruzer1 {

// ---------------------------------------------------------------- the concrete-check lock

namespace {
std::unique_ptr<kplib::NamedLock> g_normLock;
bool g_normGehouden = false;
}  // namespace

std::string NormLockNaam() { return kplib::WorkLockName(kNormLockNaam); }

int NormCheckSemaphore(const char* naam) {
    VrTrace("::> NormCheckSemaphore   %s\n", naam ? naam : "");
    if (KPLIB_GetVexoTestAuto()) return 0;
    // no analysis may be running: the calculation lock is taken and given back
    if (kprekdrv::RekCheckSemaphore(naam) != 0) return -1;
    kprekdrv::RekReleaseSemaphore(naam);
    if (g_normGehouden) return 0;
    // The lock of the project worked on now (another project opened since the last run has its own).
    if (!g_normLock || g_normLock->Name() != NormLockNaam())
        g_normLock = std::make_unique<kplib::NamedLock>(NormLockNaam());
    // Nobody to ask (the unattended run): a run that finds the project's concrete check running elsewhere says so
    // at once and waits for that run to end (the lock dies with its holder).
    if (!kplib::CanAskUser()) {
        if (!g_normLock->TryLock()) {
            kplib::ReportLockWait("the concrete check of this project is running in another run; waiting for it");
            while (!g_normLock->LockWithin(kNormLockWachtMs)) {
            }
        }
        g_normGehouden = true;
        return 0;
    }
    const bool ok = g_normLock->LockAsking(kNormLockWachtMs, [] {
        return VrMessageBox(nullptr, "Reken module Gelocked, Afbreken?", "Korvane: NormCheckSemaphore()", MB_YESNO) !=
               IDYES;
    });
    g_normGehouden = ok;
    return ok ? 0 : -1;
}

int NormReleaseSemaphore(const char* naam) {
    VrTrace("::< NormReleaseSemaphore %s\n", naam ? naam : "");
    if (g_normLock && g_normGehouden) {
        g_normLock->Unlock();
        g_normGehouden = false;
    }
    return 0;
}

bool NormLockGehouden() { return g_normGehouden; }

// ---------------------------------------------------------------- the beam's data

namespace {

struct SectorStuk {
    double van = 0, tot = 0;  // mm
    int doorsnede = -1;       // 0-based
};

// The runs of one section along the beam (sectors, or the default section over the whole length).
std::vector<SectorStuk> Stukken(KpModel& m, int balk, double L) {
    std::vector<SectorStuk> uit;
    Balk* b = GetBalk(m, balk);
    if (b->sectoren != nullptr && b->sectoren->count > 0) {
        double x = 0;
        for (int i = 0; i < b->sectoren->count; ++i) {
            const Sector& s = *b->sectoren->At<Sector>(i);
            const double eind = i + 1 == b->sectoren->count ? L : std::min(L, x + 1000.0 * s.Length);
            const int nr = s.SectionStartID - 1;
            if (!uit.empty() && uit.back().doorsnede == nr) uit.back().tot = eind;
            else uit.push_back({x, eind, nr});
            x = eind;
        }
    } else {
        uit.push_back({0.0, L, b->rec.DefaultSectionID - 1});
    }
    return uit;
}

// The zones of a wide-slab floor beam: one per run of sectors with the same zone number (0: no zone).
std::vector<BreedplaatZone> BreedplaatZones(KpModel& m, int balk, double L) {
    std::vector<BreedplaatZone> uit;
    Balk* b = GetBalk(m, balk);
    if (b->sectoren == nullptr) return uit;
    double x = 0;
    int16_t vorig = 0;
    for (int i = 0; i < b->sectoren->count; ++i) {
        const Sector& s = *b->sectoren->At<Sector>(i);
        const double eind = i + 1 == b->sectoren->count ? L : std::min(L, x + 1000.0 * s.Length);
        if (s.SlabID != 0 && s.SlabID == vorig && !uit.empty()) uit.back().tot = eind;
        else if (s.SlabID != 0) uit.push_back({s.SlabID, static_cast<int32_t>(uit.size()) + 1, x, eind});
        vorig = s.SlabID;
        x = eind;
    }
    return uit;
}

bool IsBeton(KpModel& m, int nr) {
    return nr >= 0 && nr < static_cast<int>(m.proj.doorsneden.size()) &&
           UtilBet_IsBetonDoorsnede(m.proj.doorsneden[static_cast<std::size_t>(nr)], m);
}

// The flange of a T or L outline of the profile dialog whose flange lies on the top or the bottom face: the
// web's width and, per side of the web (0 left, 1 right), the overhang and the flange's thickness [mm].
struct FlensVorm {
    int zijde = -1;                          // 1 top, 0 bottom
    double bw = 0;
    std::array<double, 2> overstek{}, dikte{};
};

// The flange of section `ds` of height h and width b [mm]; false for every other outline (a rectangle too). The
// recesses are those of the outline: a T has one under (over) each overhang, an L one beside its web.
bool LeesFlens(const KpDoorsnede& ds, double h, double b, FlensVorm& f) {
    f = FlensVorm{};
    const uint8_t* img = ds.img.data();
    if (KpImgI16(img, kDoorsnedeType) != 2) return false;  // a parametric outline of the profile dialog
    const int vorm = KpImgI16(img, kDoorsnedeVormType);
    const double b1 = 1000.0 * KpImgF64(img, 90), h1 = 1000.0 * KpImgF64(img, 98);
    const double b2 = 1000.0 * KpImgF64(img, 106), h2 = 1000.0 * KpImgF64(img, 114);
    auto maat = [&](double v) { return std::isfinite(v) && v >= 0.0; };
    if (!maat(b1) || !maat(h1) || !maat(b2) || !maat(h2)) return false;
    switch (vorm) {
    case CONTOUR_T1:  // flange on top, recesses under both overhangs
    case CONTOUR_T2:  // the same upside down
        f.zijde = vorm == CONTOUR_T1 ? 1 : 0;
        f.overstek = {b1, b2};
        f.dikte = {b1 > 0.0 ? h - h1 : 0.0, b2 > 0.0 ? h - h2 : 0.0};
        break;
    case CONTOUR_L3:  // flange on top over a web on the left
    case CONTOUR_L4:  // flange on top over a web on the right
    case CONTOUR_L1:  // flange at the bottom under a web on the left
    case CONTOUR_L2:  // flange at the bottom under a web on the right
        f.zijde = vorm == CONTOUR_L3 || vorm == CONTOUR_L4 ? 1 : 0;
        if (vorm == CONTOUR_L3 || vorm == CONTOUR_L1) f.overstek = {0.0, b1}, f.dikte = {0.0, h - h1};
        else f.overstek = {b1, 0.0}, f.dikte = {h - h1, 0.0};
        break;
    default:
        return false;
    }
    f.bw = b - f.overstek[0] - f.overstek[1];
    for (int i = 0; i < 2; ++i)
        if (f.overstek[i] > 0.0 && !(f.dikte[i] > 0.0 && f.dikte[i] < h)) return false;
    return f.bw > 0.0 && (f.overstek[0] > 0.0 || f.overstek[1] > 0.0);
}

// The outline of a flanged stretch (web s.breedte, overhangs s.overstek, thicknesses s.flensDikte), clockwise
// from the top left, y from 0 at the top to -h; a bottom flange is the top one mirrored.
std::vector<ContourPunt> FlensOmtrek(const WalgStrook& s) {
    const double h = s.hoogte, l = s.overstek[0], r = s.overstek[1];
    const double c = 0.5 * s.FlensBreedte();
    std::vector<ContourPunt> p;
    auto voeg = [&](double x, double y) { p.push_back({x, y, 0}); };
    voeg(-c, 0.0);
    voeg(c, 0.0);
    if (r > 0.0) voeg(c, -s.flensDikte[1]), voeg(c - r, -s.flensDikte[1]);
    voeg(c - r, -h);
    voeg(l - c, -h);
    if (l > 0.0) voeg(l - c, -s.flensDikte[0]), voeg(-c, -s.flensDikte[0]);
    if (s.flensZijde == 0) {
        for (ContourPunt& q : p) q.y = -h - q.y;
        std::reverse(p.begin(), p.end());
    }
    return p;
}

// The regions of a beam of length L [mm] with the distance between points of zero moment l_0 that
// EN 1992-1-1 5.3.2.1 (figure 5.2) gives them, from the supports on the beam: a span 0.85 l with one
// continuous end, 0.7 l with two, l without; 0.15 (l1 + l2) over an inner support from 0.15 l1 before it to
// 0.15 l2 after it; 0.15 l + l3 from 0.15 l into the span over a cantilever of l3. A beam without supports of
// its own is one span. Each region {from, to, l_0}, in order and covering 0..L.
struct L0Gebied {
    double van = 0, tot = 0, l0 = 0;
    bool steunpunt = false;                  // a region over a support (or a cantilever)
};
std::vector<L0Gebied> L0Gebieden(KpModel& m, int balk, double L) {
    std::vector<double> xs;
    for (const BalkSteunpunt& p : BalkSteunpunten(m, balk))
        if (p.x > -1.0 && p.x < L + 1.0 && (xs.empty() || p.x - xs.back() > 1.0)) xs.push_back(std::clamp(p.x, 0.0, L));
    if (xs.empty()) return {{0.0, L, L}};
    const bool uitkragingLinks = xs.front() > 1.0, uitkragingRechts = xs.back() < L - 1.0;
    // the spans' regions
    std::vector<L0Gebied> uit;
    if (uitkragingLinks) uit.push_back({0.0, xs.front(), xs.front(), true});
    for (std::size_t i = 1; i < xs.size(); ++i) {
        const int doorgaand = (i > 1 || uitkragingLinks ? 1 : 0) + (i + 1 < xs.size() || uitkragingRechts ? 1 : 0);
        const double l = xs[i] - xs[i - 1];
        uit.push_back({xs[i - 1], xs[i], l * (doorgaand == 0 ? 1.0 : doorgaand == 1 ? 0.85 : 0.7)});
    }
    if (uitkragingRechts) uit.push_back({xs.back(), L, L - xs.back(), true});
    // the support regions laid over them
    auto leg = [&](double van, double tot, double l0) {
        van = std::max(0.0, van), tot = std::min(L, tot);
        std::vector<L0Gebied> nieuw;
        for (const L0Gebied& g : uit) {
            if (g.tot <= van || g.van >= tot) {
                nieuw.push_back(g);
                continue;
            }
            if (g.van < van) nieuw.push_back({g.van, van, g.l0, g.steunpunt});
            nieuw.push_back({std::max(g.van, van), std::min(g.tot, tot), l0, true});
            if (g.tot > tot) nieuw.push_back({tot, g.tot, g.l0, g.steunpunt});
        }
        uit = std::move(nieuw);
    };
    for (std::size_t j = 0; j < xs.size(); ++j) {
        const double x = xs[j];
        const double links = j > 0 ? x - xs[j - 1] : x, rechts = j + 1 < xs.size() ? xs[j + 1] - x : L - x;
        const bool kraagLinks = j == 0 && uitkragingLinks, kraagRechts = j + 1 == xs.size() && uitkragingRechts;
        const bool veldLinks = j > 0, veldRechts = j + 1 < xs.size();
        if (veldLinks && veldRechts) leg(x - 0.15 * links, x + 0.15 * rechts, 0.15 * (links + rechts));
        else if (veldLinks && kraagRechts) leg(x - 0.15 * links, L, 0.15 * links + rechts);
        else if (kraagLinks && veldRechts) leg(0.0, x + 0.15 * rechts, links + 0.15 * rechts);
    }
    return uit;
}

// The effective overhang b_eff,i = 0.2 b_i + 0.1 l_0 <= 0.2 l_0 and <= b_i of an overhang b_i (5.3.2.1 (5.7a)).
double EffectieveOverstek(double bi, double l0) {
    if (!(bi > 0.0)) return 0.0;
    return std::clamp(std::min(0.2 * bi + 0.1 * l0, 0.2 * l0), 0.0, bi);
}

// A reason why the beam is not designed that names section `nr` (0-based).
BetonReden DoorsnedeReden(int nummer, int nr, double waarde = kGeenPlaats, double grens = kGeenPlaats) {
    BetonReden r = MaakReden(nummer, kRedenBalk, BetonGevolg::NietOntworpen);
    r.argumenten.push_back({"$NR", std::to_string(nr + 1)});
    r.waarde = waarde;
    r.grens = grens;
    return r;
}

// The section object of a concrete stretch: rectangle h x b, the concrete of the section's material, the steel
// of the record, the layer levels of the first layers.
bool BouwDoorsnede(KpModel& m, WalgStrook& s, BetonReden& reden) {
    const KpDoorsnede& ds = m.proj.doorsneden[static_cast<std::size_t>(s.doorsnedeNr)];
    const uint8_t* img = ds.img.data();
    s.hoogte = 1000.0 * KpImgF64(img, 26);
    s.breedte = 1000.0 * KpImgF64(img, 34);
    if (!(s.hoogte > 0.0) || !(s.breedte > 0.0) || !std::isfinite(s.hoogte) || !std::isfinite(s.breedte)) {
        reden = DoorsnedeReden(kOpmGeenAfmetingen, s.doorsnedeNr);
        return false;
    }
    FlensVorm flens;
    if (LeesFlens(ds, s.hoogte, s.breedte, flens)) {
        // a T or L: the web carries the bars and the shear, the flange takes its effective overhangs
        s.breedte = flens.bw;
        s.flensZijde = flens.zijde;
        s.flensDikte = flens.dikte;
        for (int i = 0; i < 2; ++i) s.overstek[i] = std::clamp(s.overstek[i], 0.0, flens.overstek[i]);
    } else if (!UtilBet_IsRechthoekigeDoorsnede(ds)) {
        reden = DoorsnedeReden(kOpmNietRechthoekig, s.doorsnedeNr);
        return false;
    } else {
        s.flensZijde = -1;
        s.overstek = s.flensDikte = {};
    }
    const BetonGeg& g = s.betonGeg;
    // a negative cover and one of half the height or more are different faults of the record
    for (int z = 0; z < 2; ++z) {
        const double c = g.Zijde(z).dekking;
        if (!(c >= 0.0)) {
            reden = DoorsnedeReden(kOpmDekkingNegatief + z, s.doorsnedeNr, std::isfinite(c) ? c : kGeenPlaats);
            return false;
        }
        if (c >= 0.5 * s.hoogte) {
            reden = DoorsnedeReden(kOpmDekkingHalf + z, s.doorsnedeNr, c, 0.5 * s.hoogte);
            return false;
        }
    }
    const int matNr = std::max(0, KpImgI16(img, kDoorsnedeMateriaal) - 1);
    const double fck = m.g_pMaterialen->At<Materiaal>(matNr)->Quality;
    KpbetBeton* beton = nullptr;
    if (KPBET_Create_Beton(fck, std::max(1, g.cementElement), 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 0.0, s.hoogte,
                           kpbet::SPAN_REK_PARABOOL, &beton) != 1) {
        reden = DoorsnedeReden(kOpmBetonsterkte, s.doorsnedeNr, std::isfinite(fck) ? fck : kGeenPlaats);
        return false;
    }
    const int soort = g.staalsoort >= 1 && g.staalsoort <= 9 ? g.staalsoort - 1 : kpbet::STAAL_USER;
    KpbetBetonStaal* staal = nullptr;
    if (KPBET_Create_BetonStaal(soort, g.fsrep, g.breukrek > 0.0 ? g.breukrek : 0.0, kpbet::STAAL_HORIZONTAAL, 0, 0,
                                &staal, 0) != 1) {
        KPBET_Delete_Materiaal(&beton);
        reden = DoorsnedeReden(kOpmStaalOnbekend, s.doorsnedeNr);
        return false;
    }
    ContourPunt* contour = nullptr;
    int32_t aantal = 0;
    s.doorsnede = std::make_unique<KpbetDoorsnede>();
    KPBET_Init_Drsn(s.doorsnede.get(), 0, 28);
    bool ok = false;
    if (s.flensZijde >= 0) {
        const std::vector<ContourPunt> p = FlensOmtrek(s);
        contour = AllocContour(static_cast<int32_t>(p.size()));
        for (const ContourPunt& q : p)
            if (contour != nullptr) AddContourPoint(contour, &aantal, q.x, q.y, 0);
        ok = contour != nullptr;
    } else {
        ok = CreateContour(0, s.hoogte, s.breedte, 0, 0, 0, 0, 0, 0, 0, 0, &contour, &aantal) == 1;
    }
    if (ok) {
        KpbetOppervlak opp;
        opp.beton = beton;
        opp.aantal = aantal;
        opp.contour = contour;
        ok = KPBET_Set_Drsn_Oppervlak(s.doorsnede.get(), 0, 1, &opp) == 1;
    }
    FreeContour(contour);
    s.materialen.clear();
    if (beton != nullptr) s.materialen.push_back(*beton);
    // the concrete of a compression layer cast on the section, for the shear checks that ask for it
    if (const double fLaag = DruklaagSterkte(m, s); fLaag > 0.0) {
        KpbetBeton* laag = nullptr;
        if (KPBET_Create_Beton(fLaag, std::max(1, g.cementDruklaag), 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 0.0,
                               s.hoogte, kpbet::SPAN_REK_PARABOOL, &laag) == 1)
            s.materialen.push_back(*laag);
        KPBET_Delete_Materiaal(&laag);
    }
    ok = ok && KPBET_Set_MateriaalDwarskrachtBeton(s.doorsnede.get(), beton) == 1 &&
         KPBET_Set_MateriaalLangsWapening(s.doorsnede.get(), staal) == 1 &&
         KPBET_Bepaal_Drsn_Grootheden(s.doorsnede.get(), kpbet::DRSN_ALLES, 2, 0, 0) == 1;
    KPBET_Delete_Materiaal(&beton);
    KPBET_Delete_Materiaal(&staal);
    if (ok) ok = KPBET_Set_Drsn_Pos_LangsWapening(s.doorsnede.get(), WalgLaagPositieMetDekking(s, 1, 0),
                                                  WalgLaagPositieMetDekking(s, 0, 0)) == 1;
    if (!ok) {
        s.doorsnede.reset();
        reden = DoorsnedeReden(kOpmDoorsnedeModel, s.doorsnedeNr);
    }
    return ok;
}

}  // namespace

bool BalkHeeftBetonDoorsnede(KpModel& m, int balk) {
    if (m.g_pBalken == nullptr || balk < 0 || balk >= m.g_pBalken->count) return false;
    for (const SectorStuk& s : Stukken(m, balk, 1.0))
        if (IsBeton(m, s.doorsnede)) return true;
    return false;
}

namespace {
// The first section along beam `balk` (0-based) whose material is concrete although its outline is none the design
// takes (a circle, an I, a T whose flange lies beside the web...), or -1: such a beam is said to be not
// designed, never left out of the run's output without a word.
int OnontwerpbareBetonDoorsnede(KpModel& m, int balk) {
    const VrDynArray* mat = m.g_pMaterialen;
    if (mat == nullptr) return -1;
    for (const SectorStuk& s : Stukken(m, balk, 1.0)) {
        if (s.doorsnede < 0 || s.doorsnede >= static_cast<int>(m.proj.doorsneden.size())) continue;
        const int nr = std::max(0, KpImgI16(m.proj.doorsneden[static_cast<std::size_t>(s.doorsnede)].img.data(), kDoorsnedeMateriaal) - 1);
        if (nr < 0 || nr >= mat->count) continue;
        const int soort = mat->At<Materiaal>(nr)->MaterialType;
        if (soort == 2 || soort == 11) return s.doorsnede;
    }
    return -1;
}
}  // namespace

bool BalkInBetonRun(KpModel& m, int balk) {
    return BalkHeeftBetonDoorsnede(m, balk) ||
           (m.g_pBalken != nullptr && balk >= 0 && balk < m.g_pBalken->count && OnontwerpbareBetonDoorsnede(m, balk) >= 0);
}

bool BouwBetonBalkData(KpModel& m, const kprek::RekenModel* rm, int balk, BetonBalkData& d, BetonReden& reden) {
    d = BetonBalkData{};
    d.balkIndex = balk;
    double L = 1000.0 * GetBalk(m, balk)->rec.Length;
    if (rm != nullptr) {
        double eind = 0;
        for (const kprek::RekStaaf& s : rm->staven)
            if (s.balk == balk + 1) eind = std::max(eind, 1000.0 * (s.posInBalk + s.lengte));
        if (eind > 0.0) L = eind;
    }
    if (!(L > 0.0)) {
        reden = MaakReden(kOpmGeenLengte, kRedenBalk, BetonGevolg::NietOntworpen);
        return false;
    }
    d.lengte = L;
    bool eerste = true;
    int vorigBeton = -1;
    std::vector<L0Gebied> gebieden;
    for (const SectorStuk& st : Stukken(m, balk, L)) {
        WalgStrook s;
        s.xVan = st.van;
        s.xTot = st.tot;
        s.doorsnedeNr = st.doorsnede;
        s.isBeton = IsBeton(m, st.doorsnede) ? 1 : 0;
        s.continuiteit = vorigBeton < 0 || vorigBeton == s.isBeton ? 1 : 0;
        vorigBeton = s.isBeton;
        if (s.isBeton) {
            if (st.doorsnede >= static_cast<int>(m.proj.wapDoorsneden.size())) {
                reden = DoorsnedeReden(kOpmGeenWapGegevens, st.doorsnede);
                return false;
            }
            s.betonGegNr = st.doorsnede;
            s.betonGeg = BetonGeg_UitOpslag(m.proj.wapDoorsneden[static_cast<std::size_t>(st.doorsnede)]);
            if (!BetonGeg_IsGeldig(s.betonGeg)) {
                reden = DoorsnedeReden(kOpmWapGegevensOngeldig, st.doorsnede);
                return false;
            }
            BetonGeg_Herstel(s.betonGeg, KPLIB_GetNormBeton());
            if (s.betonGeg.elementType == ELEMENT_BREEDPLAAT && s.betonGeg.tralieliggers != 0 &&
                s.betonGeg.bovenwapeningOpLigger != 0) {
                // top bars resting on lattice girders lie where the girders hold them (the diameters of the
                // nominal-cover inputs as the minimum covers give them)
                const KpDoorsnede& ds = m.proj.doorsneden[static_cast<std::size_t>(st.doorsnede)];
                BetonGeg k = s.betonGeg;
                for (int z : {1, 0}) BetonGeg_BepaalMinimumDekking(m, ds, k, z);
                if (BetonGeg_TralieDekking(k, 1000.0 * KpImgF64(ds.img.data(), 26)))
                    s.betonGeg.boven.dekking = k.boven.dekking;
            }
            const BetonGeg& g = s.betonGeg;
            for (int z = 0; z < 2; ++z) {
                const BetonZijdeGeg& f = g.Zijde(z);
                s.gegevens.dekking[static_cast<std::size_t>(z)] = f.dekking;
                s.gegevens.staafMaat[static_cast<std::size_t>(z)] =
                    g.rekenType == 1 ? UtilBet_StaafMaat(g, z) : f.hoofdDiameter;
                // the second layer's centres lie at least a bar and the least clear spacing between bars
                // (8.2(2)) beyond the first layer's, whatever the record says (a new record says 0)
                const double phi = s.gegevens.staafMaat[static_cast<std::size_t>(z)];
                s.gegevens.laagTussenruimte[static_cast<std::size_t>(z)] =
                    std::max(f.laagAfstand, phi + MinimaleVrijeTussenruimte(phi, g.grootsteKorrel));
            }
            s.gegevens.beugelDiameter = g.beugelDiameter;
            s.theta = BegrensDrukdiagonaalHoek(g.theta);
            s.soort = g.elementType;
            s.basisSchakelaar = 1;
            if (!BouwDoorsnede(m, s, reden)) return false;
            if (s.flensZijde >= 0) {
                // a flanged stretch: the effective overhangs of the regions it covers
                const KpDoorsnede& ds = m.proj.doorsneden[static_cast<std::size_t>(st.doorsnede)];
                FlensVorm f;
                LeesFlens(ds, s.hoogte, 1000.0 * KpImgF64(ds.img.data(), 34), f);
                if (gebieden.empty()) gebieden = L0Gebieden(m, balk, L);
                for (const L0Gebied& g : gebieden) {
                    const double van = std::max(g.van, s.xVan), tot = std::min(g.tot, s.xTot);
                    if (tot - van <= 0.0) continue;
                    s.flensGebieden.push_back({van, tot, g.l0, g.steunpunt,
                                               {EffectieveOverstek(f.overstek[0], g.l0),
                                                EffectieveOverstek(f.overstek[1], g.l0)}});
                }
                // The section takes the smallest flange of the regions where it is in compression: a flange on
                // top in the spans, one at the bottom over the supports (all regions when the stretch has none
                // of those).
                const bool steunpunt = s.flensZijde == 0;
                const bool heeft = std::any_of(s.flensGebieden.begin(), s.flensGebieden.end(),
                                               [&](const FlensGebied& g) { return g.steunpunt == steunpunt; });
                s.overstek = f.overstek;
                for (const FlensGebied& g : s.flensGebieden)
                    if (!heeft || g.steunpunt == steunpunt)
                        for (int i = 0; i < 2; ++i) s.overstek[i] = std::min(s.overstek[i], g.overstek[i]);
                if (!BouwDoorsnede(m, s, reden)) return false;
            }
            if (eerste) {
                d.elementSoort = g.elementType;
                d.rekenTypeGewoon = g.rekenType;
                d.rekenType = g.elementType == ELEMENT_BREEDPLAAT ? 1 : g.rekenType;
                d.beugelStrategie = g.beugelAlternatief;
                d.doorsnedeRef = st.doorsnede;
                eerste = false;
            }
        }
        d.stroken.push_back(std::move(s));
    }
    if (eerste) {
        reden = MaakReden(kOpmGeenBetonDoorsnede, kRedenBalk, BetonGevolg::NietOntworpen);
        return false;
    }
    if (d.elementSoort == ELEMENT_BREEDPLAAT) d.breedplaatZones = BreedplaatZones(m, balk, L);
    return true;
}

// ---------------------------------------------------------------- the verdicts

namespace {

double Oppervlak(double n, double d) { return n * M_PI * d * d / 4.0; }

// The area the item's bars give its face (its two layers).
double AanwezigOppervlak(const WapItem& it, int z) {
    double a = 0;
    for (int l : {z, z + 2})
        a += Oppervlak(it.lagen[static_cast<std::size_t>(l)].aantal, it.lagen[static_cast<std::size_t>(l)].diameter);
    return a;
}

// The verdict of an item: its bending design and, once distributed, the bars laid against the required area.
void BeoordeelItem(WapItem& it) {
    it.uitslag = BetonUitslag{};
    const int zijde = it.Zijde();
    if (it.teSmal != 0) {
        BetonReden r = MaakReden(kOpmTeSmal, kRedenHoofdwapening, BetonGevolg::VoldoetNiet, it.xMaatgevend, zijde);
        r.waarde = std::round(it.As[static_cast<std::size_t>(zijde)] + it.AsTorsie[static_cast<std::size_t>(zijde)]);
        it.uitslag.Voeg(r);
    } else if (it.status == WAPSTATUS_ITEM_MISLUKT) {
        BetonReden r = MaakReden(kOpmBuigingOnmogelijk, kRedenHoofdwapening, BetonGevolg::VoldoetNiet,
                                 it.xMaatgevend, zijde);
        r.waarde = it.code;
        it.uitslag.Voeg(r);
    }
    if (it.gedrongen == 1) it.uitslag.Voeg(MaakReden(kOpmGedrongen, kRedenHoofdwapening, BetonGevolg::Opmerking,
                                                     it.xMaatgevend, zijde));
    // the minimum reinforcement governs a face: a remark on the face, with A_s,min as its value
    for (int z : {0, 1})
        if (it.minimumToegepast[static_cast<std::size_t>(z)] != 0 && it.status != WAPSTATUS_ITEM_MISLUKT) {
            BetonReden r = MaakReden(kOpmMinimumWapening, kRedenHoofdwapening, BetonGevolg::Opmerking,
                                     it.xMaatgevend, z);
            r.waarde = std::round(it.AsMin[static_cast<std::size_t>(z)]);
            it.uitslag.Voeg(r);
        }
    if (!it.verdeeld || it.status == WAPSTATUS_ITEM_MISLUKT) return;
    for (int z : {0, 1}) {
        const double nodig = it.As[static_cast<std::size_t>(z)] + it.AsTorsie[static_cast<std::size_t>(z)];
        const double gelegd = AanwezigOppervlak(it, z);
        // 5 mm2 of rounding between the required area and the bars is no shortage
        if (nodig > 0.1 && gelegd + 5.0 < nodig) {
            BetonReden r = MaakReden(kOpmAanwezigTeKlein, kRedenHoofdwapening, BetonGevolg::VoldoetNiet,
                                     it.xMaatgevend, z);
            r.waarde = std::round(gelegd);
            r.grens = std::round(nodig);
            it.uitslag.Voeg(r);
        }
    }
}

// The verdict of a stirrup zone from its status bits, its legs and its interface.
void BeoordeelZone(const BetonBalkData& d, DwkZone& z) {
    z.uitslag = BetonUitslag{};
    if (std::fabs(z.eind - z.start) < 0.01) return;
    const double x = z.referentie;
    const bool vloer = d.elementSoort == ELEMENT_VLOER || d.elementSoort == ELEMENT_BREEDPLAAT;
    auto voeg = [&](int nummer, int soort, BetonGevolg g) { z.uitslag.Voeg(MaakReden(nummer, soort, g, x)); };
    // a zone of a beam with a torque envelope is of kind 1 also where it carries no torque
    const bool torsie = z.soort == 1 && std::fabs(z.TEd) > 1e4;
    if (z.status > 0 && (z.status & 0x47)) {
        if ((z.status & 0x7) == 0x7 || torsie) voeg(kOpmDwarskracht, kRedenDwarskracht, BetonGevolg::VoldoetNiet);
        // a shear zone says which limit: the struts (v_Ed above v_Rd,max) or the stirrups laid
        if (!torsie && z.vEd > 1.005 * z.vRdmax) {
            voeg(kOpmVRdMax, kRedenDwarskracht, BetonGevolg::VoldoetNiet);
        } else if (!torsie) {
            BetonReden r = MaakReden(kOpmBeugelsTekort, kRedenDwarskracht, BetonGevolg::VoldoetNiet, x);
            r.waarde = z.hoh > 0.0 ? std::round(1000.0 * z.poten * KPBET_WapOpp(z.diameter) * (z.extra + 1) / z.hoh)
                                   : 0.0;
            r.grens = std::round(z.Asw);
            z.uitslag.Voeg(r);
        }
    }
    if (z.status > 0 && (z.status & 0x80)) voeg(kOpmHohLangs, kRedenDwarskracht, BetonGevolg::VoldoetNiet);
    if (z.status > 0 && (z.status & 0x100)) voeg(kOpmOpgebogen, kRedenDwarskracht, BetonGevolg::Opmerking);
    if (z.poten > 2 && z.Asw > 0 && !vloer) voeg(kOpmMeerDanTweeSneden, kRedenDwarskracht, BetonGevolg::Opmerking);
    const AansluitvlakResultaat& a = z.aansluit;
    if (a.vlag && (a.teHoog || a.vEdi > a.vRdi + 1e-9)) {
        voeg(kOpmAansluitvlak, kRedenAansluitvlak, BetonGevolg::VoldoetNiet);
        BetonReden r = MaakReden(a.teHoog ? kOpmAansluitvlakTeHoog : kOpmAansluitvlakDicht, kRedenAansluitvlak,
                                 BetonGevolg::VoldoetNiet, x);
        r.waarde = a.teHoog ? a.vEdi : a.AsNodig;
        r.grens = a.teHoog ? a.vRdiMax : a.AsAanwezig;
        z.uitslag.Voeg(r);
    }
    if (vloer && z.soort == 1 && std::fabs(z.TEd) > 0.01)
        voeg(kOpmVloerWringing, kRedenDwarskracht, BetonGevolg::Opmerking);
}

}  // namespace

void BeoordeelBetonSituatie(BetonBalkData& d) {
    BetonSituatieResultaat& r = d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0];
    for (WapItem& it : r.items) BeoordeelItem(it);
    for (DwkZone& z : r.zones) BeoordeelZone(d, z);
    // the areas of a design in mm2 are without the shift of the moment line and the anchorage
    if (d.rekenType == 0 && !r.items.empty())
        VoegRedenToe(d.redenen, MaakReden(kOpmOppervlakteIndeling, kRedenHoofdwapening, BetonGevolg::Opmerking));
}

void VoegControleRedenenToe(const KpModel& m, int balk, BetonBalkData& d) {
    const VwapBalkResultaat* v = VwapResultaat(m, balk);
    if (v == nullptr) return;
    std::vector<WapItem>& items = d.resultaat[0].items;
    // the check runs item by item: its findings are the item's, on the face of its governing moment (an item whose
    // design failed has its reason already and no bars to check)
    for (std::size_t i = 0; i < v->controles.size() && i < items.size(); ++i)
        for (const std::string& f : v->controles[i].fouten) {
            if (items[i].status == WAPSTATUS_ITEM_MISLUKT) break;
            BetonReden r = MaakReden(kOpmControleStaven, kRedenHoofdwapening, BetonGevolg::VoldoetNiet,
                                     items[i].xMaatgevend, items[i].Zijde());
            r.argumenten.push_back({"$TEKST", f});
            items[i].uitslag.Voeg(r);
        }
}

void VoegInvoerRedenenToe(const KpModel& m, BetonBalkData& d) {
    if (KPLIB_GetNormBeton() == 0) return;
    // the faces on which the design laid bars in a second layer
    bool tweedeLaag[2] = {false, false};
    for (const LangsWapItem& b : d.resultaat[0].staven)
        if (b.laag >= 2 && b.laag <= 3) tweedeLaag[b.laag - 2] = true;
    std::vector<int> gezien;
    for (const WalgStrook& s : d.stroken) {
        if (!s.isBeton || s.doorsnedeNr < 0 || s.doorsnedeNr >= static_cast<int>(m.proj.doorsneden.size())) continue;
        if (std::find(gezien.begin(), gezien.end(), s.doorsnedeNr) != gezien.end()) continue;
        gezien.push_back(s.doorsnedeNr);
        const std::vector<BetonBevinding> lijst =
            BetonGeg_Bevindingen(m, m.proj.doorsneden[static_cast<std::size_t>(s.doorsnedeNr)], s.betonGeg);
        const bool tralie = std::any_of(lijst.begin(), lijst.end(), [](const BetonBevinding& b) {
            return b.soort == BetonBevindingSoort::Traliehoogte;
        });
        for (const BetonBevinding& b : lijst) {
            int nummer = 0;
            BetonGevolg gevolg = BetonGevolg::VoldoetNiet;
            switch (b.soort) {
            case BetonBevindingSoort::Dekking:
                // a girder too high is the reason of a top cover below its minimum: said once, as the girder's
                if (tralie && b.zijde == 1) continue;
                nummer = kOpmDekkingMinimum + b.zijde;
                break;
            case BetonBevindingSoort::ZijDekking: nummer = kOpmZijDekking; break;
            case BetonBevindingSoort::NuttigeHoogte:
                nummer = kOpmNuttigeHoogte, gevolg = BetonGevolg::Opmerking;
                break;
            case BetonBevindingSoort::Hoh: nummer = kOpmBasisHoh; break;
            case BetonBevindingSoort::VloerNotatie: nummer = kOpmVloerNotatie; break;
            case BetonBevindingSoort::Tussenruimte:
                nummer = kOpmTussenruimte, gevolg = BetonGevolg::Opmerking;
                break;
            case BetonBevindingSoort::LaagAfstandKlein:
                nummer = kOpmLaagAfstandKlein, gevolg = BetonGevolg::Opmerking;
                break;
            // a second layer that does not fit fails the beam only where the design lays bars in it
            case BetonBevindingSoort::LaagAfstandGroot:
                nummer = kOpmLaagAfstandGroot;
                if (!tweedeLaag[b.zijde]) gevolg = BetonGevolg::Opmerking;
                break;
            case BetonBevindingSoort::GeenTweedeLaag:
                nummer = kOpmGeenTweedeLaag;
                if (!tweedeLaag[b.zijde]) gevolg = BetonGevolg::Opmerking;
                break;
            case BetonBevindingSoort::Traliehoogte: nummer = kOpmTraliehoogte; break;
            }
            BetonReden r = MaakReden(nummer, kRedenBalk, gevolg);
            r.argumenten.push_back({"$NR", std::to_string(s.doorsnedeNr + 1)});
            if (b.zijde >= 0 && b.soort != BetonBevindingSoort::Dekking)
                r.argumenten.push_back({"$ZIJDE", b.zijde == 1 ? "bovenzijde" : "onderzijde"});
            if (!b.tekst.empty()) r.argumenten.push_back({"$TEKST", b.tekst});
            r.waarde = b.waarde;
            if (b.soort != BetonBevindingSoort::VloerNotatie && b.soort != BetonBevindingSoort::GeenTweedeLaag)
                r.grens = b.grens;
            VoegRedenToe(d.redenen, r);
        }
    }
}

void BeoordeelBetonBalk(const BetonBalkData& d, BetonBalkUitslag& uit) {
    const BetonSituatieResultaat& r = d.resultaat[0];
    BetonUitslag& u = uit.uitslag;
    for (const BetonReden& x : r.status.redenen) u.Voeg(x);
    if (r.items.empty() && r.status.status > 0)
        u.Voeg(MaakReden(kOpmGeenBerekening, kRedenHoofdwapening, BetonGevolg::NietOntworpen));
    for (const WapItem& it : r.items) {
        for (const BetonReden& x : it.uitslag.redenen) u.Voeg(x);
        for (const GroepBereik& g : it.groepen)
            for (const BetonReden& x : g.uitslag.redenen) u.Voeg(x);
    }
    for (const BetonReden& x : r.dwkStatus.redenen) u.Voeg(x);
    for (const DwkZone& z : r.zones)
        for (const BetonReden& x : z.uitslag.redenen) u.Voeg(x);
    for (const FlensSchuif& f : r.flensSchuif)
        for (const BetonReden& x : f.uitslag.redenen) u.Voeg(x);
    for (const EindVerankering& e : r.eindVerankering)
        if (e.soort == EindVerankeringSoort::Onmogelijk) u.Voeg(e.reden);
    // the fire situation: its status, items and zones, under the fire tables
    const BetonSituatieResultaat& f = d.resultaat[1];
    auto brand = [&](BetonReden x) {
        x.soort = BrandRedenSoort(x.soort);
        u.Voeg(std::move(x));
    };
    for (const BetonReden& x : f.status.redenen) brand(x);
    for (const WapItem& it : f.items)
        for (const BetonReden& x : it.uitslag.redenen) brand(x);
    for (const BetonReden& x : f.dwkStatus.redenen) brand(x);
    for (const DwkZone& z : f.zones)
        for (const BetonReden& x : z.uitslag.redenen) brand(x);
    for (const BetonReden& x : d.redenen) u.Voeg(x);
}

// ---------------------------------------------------------------- the run

void HerontwerpTweeLagen(BetonBalkData& d, const kprek::RekenModel* rm, const BetonOntwerpInstellingen& inst) {
    if (d.elementSoort == ELEMENT_VLOER || d.elementSoort == ELEMENT_BREEDPLAAT) return;
    std::vector<WapItem>& items = d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0].items;
    // the layer of a face whose bars take two layers lies at their centroid: the items are designed again with it
    // and their bars laid again, until the centroids stay within 0.5 mm (a few passes)
    for (int pas = 0; pas < 4; ++pas) {
        bool opnieuw = false;
        for (WapItem& it : items) {
            const WalgStrook* s = ZoekWapBereikNode(d, 0.5 * (it.xBegin + it.xEind));
            if (s == nullptr || !it.verdeeld || it.status == WAPSTATUS_ITEM_MISLUKT) continue;
            for (std::size_t z = 0; z < 2; ++z) {
                const WapLaag& a = it.lagen[z];
                const WapLaag& b = it.lagen[z + 2];
                const double A1 = a.aantal * KPBET_WapOpp(a.diameter), A2 = b.aantal * KPBET_WapOpp(b.diameter);
                const double e = A2 > 0.0 && A1 + A2 > 0.0 ? A2 / (A1 + A2) * s->gegevens.laagTussenruimte[z] : 0.0;
                if (std::fabs(e - it.laagZwaartepunt[z]) > 0.5) {
                    it.laagZwaartepunt[z] = e;
                    opnieuw = true;
                }
            }
        }
        if (!opnieuw) break;
        for (WapItem& it : items)
            if (it.verdeeld && it.status != WAPSTATUS_ITEM_MISLUKT) BerekenLangsWapeningItem(d, it, d.situatie, rm, inst);
        VerdeelWapItems(d);
    }
    if (d.situatie == SITUATIE_NORMAAL) VersterkTweeLagen(d);
}

namespace {
// Whether the bars laid at an item, each layer at its own depth, carry the item's moment by the rule of the check
// of the bars laid.
bool TweeLagenDragen(BetonBalkData& d, const WapItem& it) {
    WalgStrook* s = ZoekWapBereikNode(d, VwapItemPositie(it));
    if (s == nullptr || !s->doorsnede || !s->isBeton) return true;
    KpbetDoorsnede* ds = s->doorsnede.get();
    VwapItemStaven st;
    for (std::size_t l = 0; l < 4; ++l) {
        st.basis[l][0].aantal = it.lagen[l].aantal;
        st.basis[l][0].diameter = it.lagen[l].diameter;
    }
    std::vector<KpbetLangsWap> lijst = VwapStaafRecords(*s, d, st, false);
    if (lijst.empty()) return true;
    // the section is left with the layer positions the design gave it
    const double yBoven = ds->yBoven, yOnder = ds->yOnder;
    const bool posities = ds->heeftPosities;
    KpbetWapRes res;
    const int code = VwapOpneembaarMoment(*s, d, ds, lijst, it.mMaatgevend, res);
    KPBET_Set_Drsn_LangsWapening(ds, 0, nullptr, 0);
    ds->yBoven = yBoven, ds->yOnder = yOnder, ds->heeftPosities = posities;
    if (code == kpbet::WAPRES_ONMOGELIJK || !std::isfinite(res.MRd)) return true;  // the check says why
    return code != kpbet::WAPRES_OVERSCHREDEN && !VwapMomentOverschreden(it.mMaatgevend, res.MRd);
}
}  // namespace

void VersterkTweeLagen(BetonBalkData& d) {
    // The design takes the bars of a face in two layers at their centroid. Near the limit of the compression zone
    // the inner layer does not reach its yield strain, and the bars laid may carry a little less than the moment:
    // such an item gets one bar more at a time (on the compression face where it has compression bars, as that
    // keeps the compression zone down and the inner layer yielding; on the tension face otherwise) until its bars
    // carry the moment (a few bars at most).
    std::vector<WapItem>& items = d.resultaat[0].items;
    for (int pas = 0; pas < 4; ++pas) {
        bool opnieuw = false;
        for (WapItem& it : items) {
            if (!it.verdeeld || it.status == WAPSTATUS_ITEM_MISLUKT || std::fabs(it.mMaatgevend) < 1e4) continue;  // no moment (below 0.01 kNm)
            const std::size_t trek = static_cast<std::size_t>(it.Zijde()), druk = 1 - trek;
            if (it.lagen[trek + 2].aantal <= 0 || TweeLagenDragen(d, it)) continue;
            const std::size_t z = it.drukWapening > 0.0 && it.lagen[druk].aantal > 0 ? druk : trek;
            const WapLaag& l = it.lagen[z];
            if (l.aantal <= 0) continue;
            it.As[z] = std::max(it.As[z], (it.lagen[z].aantal + it.lagen[z + 2].aantal + 1) * KPBET_WapOpp(l.diameter));
            opnieuw = true;
        }
        if (!opnieuw) return;
        VerdeelWapItems(d);
    }
}

int OntwerpBetonSituatie(KpModel& m, const kprek::RekenModel* rm, kprek::RekContext& ctx, BetonBalkData& d,
                         const WapResultaten& r, DwkRunVlaggen& vlag, const BetonOntwerpInstellingen& inst) {
    BerekenLangsWapeningSituatie(m, rm, ctx, d, r, inst);
    const WapStatusRecord& st = d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0].status;
    if (st.status <= 0 && st.status != WAPSTATUS_ITEM_MISLUKT) return st.status;
    VerdeelWapItems(d);
    HerontwerpTweeLagen(d, rm, inst);
    OntwerpVloerNetten(d);
    LegStavenBalk(&m, rm, ctx, d, r);
    VerloopEgalBalk(&m, d);
    const std::size_t redenen = d.redenen.size();
    const DwkRunVlaggen vlagVoor = vlag;
    BerekenDwarskrachtWapening(m, rm, ctx, d, r, vlag, inst);
    // the longitudinal bars of torsion are added to the faces: the bars are laid out again and the stirrups
    // designed with them (the bars of torsion do not count for the shear concrete, so the zones stay)
    if (ZetTorsieLangsWapening(d)) {
        d.redenen.resize(redenen);
        vlag = vlagVoor;
        VerdeelWapItems(d);
        LegStavenBalk(&m, rm, ctx, d, r);
        VerloopEgalBalk(&m, d);
        BerekenDwarskrachtWapening(m, rm, ctx, d, r, vlag, inst);
    }
    BepaalDoorgaandeEinden(ctx, r, d);
    BouwStavenLijst(d);
    // the bottom bars at simple end supports anchored within the support (more of them carried on where needed)
    if (d.situatie == SITUATIE_NORMAAL) VerankerEindOpleggingen(m, ctx, d, r, d.resultaat[0].eindVerankering);
    // the ends of the items moved by the shift of the moment line
    for (WapItem& it : d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0].items) {
        it.xEindVerschoven = it.xEind;
        BepaalVerschuivingItem(rm, d, &it, 1, std::max(it.xBegin, it.xEind - 0.5), it.xEind, it.doorsnedeWaarde, 0.0,
                               it.xEindVerschoven);
    }
    // a T or L beam: the shear between web and flange where the flange is in compression
    if (d.situatie == SITUATIE_NORMAAL) BerekenFlensSchuif(ctx, d, r);
    BeoordeelBetonSituatie(d);
    return st.status;
}

BetonRunUitslag HRV_check_normen_rekenen(KpModel& m, kprek::RekenModel* rm, const BetonOntwerpInstellingen& inst) {
    // the new run is the model's from the start: what the design reads of the model's results is its own
    auto runPtr = std::make_shared<BetonOntwerpRun>(inst);
    m.betonOntwerp = runPtr;
    BetonOntwerpRun& run = *runPtr;
    BetonRunUitslag& uit = run.uitslag;
    const int nBalken = m.g_pBalken ? m.g_pBalken->count : 0;
    bool uiterst = false;
    for (int c = 0; m.g_pCombinaties != nullptr && c < m.g_pCombinaties->count; ++c)
        uiterst = uiterst || m.g_pCombinaties->At<LoadCombination>(c)->Type == 1;
    if (NormCheckSemaphore("HRV_check_normen_rekenen") != 0) {
        uit.lockGeweigerd = true;
        return uit;
    }
    // the concrete rules are those of the project's norm (a Eurocode with its annex), as in the steel check; a
    // project without a Eurocode norm keeps the library's
    if (KPBET_IsEurocodeNorm(m.g_AlgGeg.Standard)) Init_Beton_Dlls(nullptr, m.g_AlgGeg.Standard, KPBET_GetNormRecord());
    // the covers of every concrete section against their minimum, into the warnings list
    if (KPLIB_GetNormBeton() != 0) BetonGeg_ControleerAlleDoorsneden(m, true);
    const BrandEis eis = BrandEisVanProject(m);
    for (int b = 0; b < nBalken; ++b) {
        const bool beton = BalkHeeftBetonDoorsnede(m, b);
        const int vorm = beton || m.g_pBalken == nullptr ? -1 : OnontwerpbareBetonDoorsnede(m, b);
        if (!beton && vorm < 0) continue;
        BetonBalkUitslag bu;
        bu.balk = b;
        if (!beton) {
            bu.uitslag.Voeg(DoorsnedeReden(kOpmNietRechthoekig, vorm));
            uit.balken.push_back(std::move(bu));
            continue;
        }
        auto d = std::make_unique<BetonBalkData>();
        BetonReden reden;
        if (!uiterst) {
            bu.uitslag.Voeg(MaakReden(kOpmGeenUitersteComb, kRedenBalk, BetonGevolg::NietOntworpen));
        } else if (!BouwBetonBalkData(m, rm, b, *d, reden)) {
            bu.uitslag.Voeg(reden);
        } else {
            WapResultaten r;
            if (rm != nullptr) LeesWapResultaten(*rm, b, SITUATIE_NORMAAL, r);
            d->situatie = SITUATIE_NORMAAL;
            // a beam with a fire situation: its stirrup zones of both situations follow the stirrup intervals
            const bool brand = ZetBrandEis(*d, eis);
            if (brand) d->heeftBrand = 1;
            ZetBrandSituatie(d.get());
            OntwerpBetonSituatie(m, rm, run.ctx, *d, r, run.dwkVlag, inst);
            const WapStatusRecord& st = d->resultaat[0].status;
            bu.status = st.status;
            if (brand && (st.status > 0 || st.status == WAPSTATUS_ITEM_MISLUKT)) {
                OntwerpBrandSituatie(m, rm, run.ctx, *d, run.dwkVlag, inst);
            } else if (IsBrandwerendheidAan(m)) {
                // no section of the beam can be designed in fire (or the project has no fire combination)
                d->heeftBrand = 1;
                d->redenen.push_back(MaakReden(kOpmBrandBalk, kRedenBalk, BetonGevolg::NietGetoetst));
            }
            if (st.status > 0 || st.status == WAPSTATUS_ITEM_MISLUKT) {
                // the prescribed ranges: laid out from this design, or kept and checked on an edited beam
                VwapNaOntwerp(m, b, *d);
                VoegControleRedenenToe(m, b, *d);
                VoegInvoerRedenenToe(m, *d);
                BeoordeelBetonBalk(*d, bu);
                run.data[b] = std::move(d);
            } else {
                BeoordeelBetonBalk(*d, bu);
                bu.uitslag.oordeel = BetonOordeel::NietOntworpen;
            }
        }
        uit.balken.push_back(std::move(bu));
    }
    // the serviceability of every designed beam, now that the cracked model can take all of them: what fails is
    // a reason of the beam, judged again with it
    for (BetonBalkUitslag& bu : uit.balken) {
        BetonBalkData* d = run.Data(bu.balk);
        if (d == nullptr) continue;
        BruikbaarheidUitslag b = BerekenBruikbaarheid(m, rm, *d);
        const std::size_t voor = d->redenen.size();
        VoegBruikbaarheidRedenenToe(b, *d);
        run.bruikbaarheid[bu.balk] = std::move(b);
        if (d->redenen.size() == voor) continue;
        bu.uitslag = BetonUitslag{};
        BeoordeelBetonBalk(*d, bu);
    }
    NormReleaseSemaphore("HRV_check_normen_rekenen");
    return uit;
}

const BetonBalkUitslag* BetonRunUitslag::Balk(int balk) const {
    for (const BetonBalkUitslag& b : balken)
        if (b.balk == balk) return &b;
    return nullptr;
}

const BruikbaarheidUitslag* BetonOntwerpRun::Bruikbaarheid(int balk) const {
    const auto it = bruikbaarheid.find(balk);
    return it == bruikbaarheid.end() ? nullptr : &it->second;
}

BetonBalkData* BetonOntwerpRun::Data(int balk) {
    const auto it = data.find(balk);
    return it == data.end() ? nullptr : it->second.get();
}

void BetonOntwerpRun::VergeetAfgeleid() {
    lijnen = VwapLijnenGeheugen{};
    gebruik = VwapGebruikGeheugen{};
    std::lock_guard<std::mutex> slot(scheur.slot);
    scheur.modellen = {};
}

BetonOntwerpRun* BetonRun(const KpModel& m) { return m.betonOntwerp.get(); }

BetonOntwerpRun& BetonRunOfLeeg(KpModel& m) {
    if (!m.betonOntwerp) m.betonOntwerp = std::make_shared<BetonOntwerpRun>();
    return *m.betonOntwerp;
}

BetonBalkData* GetBalkBetonResultaat(const KpModel& m, int balk) {
    BetonOntwerpRun* run = BetonRun(m);
    return run == nullptr ? nullptr : run->Data(balk);
}

BetonBalkData* GetBalkBetonResultaat(int balk) { return GetBalkBetonResultaat(g_Model, balk); }

void BetonResultaten_Wis(KpModel& m) { m.betonOntwerp.reset(); }

void BetonResultaten_Wis() { BetonResultaten_Wis(g_Model); }

}  // namespace ruzer1
