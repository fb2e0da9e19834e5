#include "ruzer1_vwapspion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "KpRekenen.h"
#include "KpVwapBereik.h"
#include "kpbet_buiging.h"
#include "kpbet_doorsnede.h"
#include "ruzer1_doorbuiging.h"
#include "ruzer1_run.h"
#include "ruzer1_verificatie.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwapgebruik.h"
#include "ruzer1_vwaplijnen.h"

namespace ruzer1 {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The envelope's moment stretching each side at x (mm): [0] the least (sagging, negative or 0), [1] the largest
// (hogging, positive or 0), over both sides of a jump. False without the envelope.
bool EnvelopMomenten(kprek::RekenModel& rm, const BetonBalkData& d, int balk, int type, double x,
                     std::array<double, 2>& M) {
    WapResultaatSet r;
    if (!LeesOmhullendeLangsBalk(rm, balk, type, 1, r)) return false;
    kprek::RekContext ctx;
    M = {0.0, 0.0};
    bool gelezen = false;
    for (int s = 0; s < r.Sets(); ++s)
        for (double dx : {-0.001, 0.001}) {
            double xm = std::clamp(x + dx, 0.0, std::max(d.lengte, 0.0)), w = 0.0;
            if (WaardeOpPositie(0, ctx, r, s, 1, xm, w) != 0 || !std::isfinite(w)) continue;
            gelezen = true;
            M[0] = std::min(M[0], w);
            M[1] = std::max(M[1], w);
        }
    return gelezen;
}

// The bars of a layer (their diameters, basic bars first) spread evenly over the width inside the stirrups at
// the layer's level.
void LaagStaven(const KpbetDoorsnede& ds, const WalgStrook& s, int laag, double y, const std::vector<double>& diameters,
                std::vector<VwapSpionStaaf>& uit) {
    const int n = static_cast<int>(diameters.size());
    if (n == 0) return;
    double links = 0, rechts = 0;
    bool eerste = true;
    for (const auto& c : ds.contouren)
        for (const ContourPunt& p : c) {
            links = eerste ? p.x : std::min(links, p.x);
            rechts = eerste ? p.x : std::max(rechts, p.x);
            eerste = false;
        }
    const double midden = 0.5 * (links + rechts);
    const double breedte = KPBET_BreedteOpNiveau(&ds, y);
    const double dikst = *std::max_element(diameters.begin(), diameters.end());
    const double rand = s.gegevens.dekking[static_cast<std::size_t>(laag % 2)] + s.gegevens.beugelDiameter + 0.5 * dikst;
    const double van = midden - 0.5 * breedte + rand, tot = midden + 0.5 * breedte - rand;
    for (int i = 0; i < n; ++i) {
        VwapSpionStaaf b;
        b.x = n == 1 ? midden : van + (tot - van) * i / (n - 1);
        b.y = y;
        b.diameter = diameters[static_cast<std::size_t>(i)];
        b.laag = laag;
        uit.push_back(b);
    }
}

}  // namespace

bool VwapSpionWaarden(KpModel& m, int balk, double positie, VwapSpionUitvoer& uit, bool metDoorsnede) {
    uit = VwapSpionUitvoer{};
    const int n = m.g_pBalken ? m.g_pBalken->count : 0;
    if (balk < 0 || balk >= n || balk != std::clamp(m.g_pBalken->current, 0, n - 1)) return false;
    BetonBalkData* d = GetBalkBetonResultaat(m, balk);
    const Balk* b = GetBalk(m, balk);
    if (d == nullptr || b == nullptr) return false;
    const double x = std::clamp(std::isfinite(positie) ? positie * 1000.0 : 0.0, 0.0, std::max(d->lengte, 0.0));
    uit.positie = x;

    // the bars that cross the position, as the ranges give them
    const VwapBereikTabel t = VwapTabel_Lees(*b);
    VwapItemStaven st;
    if (VwapStavenOpPositie(*d, t, x, st)) {
        for (int l = 0; l < 4; ++l) {
            const auto som = [&](const VwapSlot& k) {
                if (k.aantal > 0.0 && k.diameter > 0.0)
                    uit.aanwezig[static_cast<std::size_t>(l % 2)] += k.aantal * 0.25 * kPi * k.diameter * k.diameter;
            };
            for (const VwapSlot& k : st.basis[static_cast<std::size_t>(l)]) som(k);
            for (const VwapSlot& k : st.bijleg[static_cast<std::size_t>(l)]) som(k);
        }
        // ranges given as an area only carry no bars
        for (int z = 0; z < 2; ++z)
            uit.aanwezig[static_cast<std::size_t>(z)] = std::max(uit.aanwezig[static_cast<std::size_t>(z)],
                                                                 st.oppervlak[static_cast<std::size_t>(z)]);
    }

    WalgStrook* s = ZoekWapBereikNode(*d, x);
    if (s == nullptr || !s->doorsnede || !s->isBeton) return false;
    // a varying section: its quantities at the position
    if (WalgSectorOpPositie(m, balk, x / 1000.0) == 1) WalgDoorsnedeGrootheden(*s, x);
    KpbetDoorsnede* ds = s->doorsnede.get();

    kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel();
    if (rm == nullptr) return false;
    const int momType = GetVwapMomType();
    const int type = VwapMomentCombinatieType(momType, d, momType == 9 || momType == 10
                                                              ? VwapDoorbuigingCombType(m, momType == 10)
                                                              : 0);
    std::array<double, 2> M{};
    if (!EnvelopMomenten(*rm, *d, balk, type, x, M)) return false;

    // in fire the section as the fire leaves it; the layers take the temperatures of the provided bars at their
    // places across the width (the section without a fire design shows nothing in fire)
    const bool brand = momType == 8;
    const VwapBrandSectie inBrand(*s, brand);
    if (brand && !inBrand.Aan()) return false;
    const double yBoven = WalgLaagPositieMetDekking(*s, 1, d->rekenType);
    const double yOnder = WalgLaagPositieMetDekking(*s, 0, d->rekenType);
    if (brand) {
        const std::vector<KpbetLangsWap> lijst = VwapStaafRecords(*s, *d, st, true);
        KPBET_Set_Drsn_LangsWapening(ds, static_cast<int>(lijst.size()), lijst.data(), 0);
        KPBET_Bepaal_Temperatuur_Wapening(ds, yOnder);
        KPBET_Bepaal_Temperatuur_Wapening(ds, yBoven);
    }

    // the design of the section for each side's moment (no bars of an item: the required area alone)
    KPBET_Set_Drsn_LangsWapening(ds, 0, nullptr, 0);
    KPBET_Set_Drsn_Pos_LangsWapening(ds, yBoven, yOnder);
    KPBET_Set_Drsn_BasisLangsWapening(ds, 0, nullptr);
    bool ontworpen = true;
    for (int z = 0; z < 2; ++z) {
        const std::size_t k = static_cast<std::size_t>(z);
        // moments below 0.01 Nmm are none
        if (std::fabs(M[k]) < 0.01) continue;
        uit.Med[k] = std::fabs(M[k]) / 1e6;
        KpbetBuigingVraag vraag;
        vraag.doorsnede = ds;
        vraag.MEd = M[k];
        KpbetWapRes r;
        const int code = KPBET_Bereken_Wapening(vraag, &r);
        // a section that cannot resist the moment has no required area: the design failed, nothing is shown
        if (code == kpbet::WAPRES_ONMOGELIJK || code == kpbet::WAPRES_OVERSCHREDEN) {
            ontworpen = false;
            continue;
        }
        uit.nodig[k] = r.As[k];
    }
    // the moment the provided bars resist, in the direction that stretches the side
    for (int z = 0; z < 2; ++z)
        if (uit.aanwezig[static_cast<std::size_t>(z)] > 0.0)
            uit.Mrd[static_cast<std::size_t>(z)] = std::fabs(VwapMRdOpPositie(*d, t, x, z, brand)) / 1e6;

    if (metDoorsnede) {
        // the section with the bars of both faces becomes the one the cross-section verification shows, with the
        // face of the larger design moment in tension
        std::vector<KpbetLangsWap> lijst;
        if (brand) lijst = VwapStaafRecords(*s, *d, st, true);
        for (int l = 0; l < 4 && !brand; ++l) {
            const double y = WalgLaagPositieMetDekking(*s, l, d->rekenType);
            const auto voeg = [&](const VwapSlot& k) {
                if (k.aantal <= 1e-9 || k.diameter <= 0.0) return;
                const int aantal = std::max(1, static_cast<int>(std::ceil(k.aantal - 1e-9)));
                KpbetLangsWap w;
                KPBET_SetLangsWapItem(&w, 0.0, y, k.diameter, aantal, 2, &ds->staalLangs, k.aantal / aantal, 1.0, 0, l,
                                      0.0, 0, 0.0, 0.0, 0);
                lijst.push_back(w);
            };
            for (const VwapSlot& k : st.basis[static_cast<std::size_t>(l)]) voeg(k);
            for (const VwapSlot& k : st.bijleg[static_cast<std::size_t>(l)]) voeg(k);
        }
        KPBET_Set_Drsn_LangsWapening(ds, static_cast<int>(lijst.size()), lijst.data(), 0);
        char tekst[16];
        std::snprintf(tekst, sizeof tekst, "%.0f", x);
        BetonVerificatie_ZetDoorsnede(tekst, *ds, uit.Med[1] > uit.Med[0] ? 1 : 0);
        KPBET_Set_Drsn_LangsWapening(ds, 0, nullptr, 0);
        uit.contouren = ds->contouren;
        for (int l = 0; l < 4; ++l) {
            std::vector<double> diameters;
            const auto voeg = [&](const VwapSlot& k) {
                if (k.diameter <= 0.0) return;
                for (int i = static_cast<int>(std::ceil(k.aantal - 1e-6)); i > 0; --i) diameters.push_back(k.diameter);
            };
            for (const VwapSlot& k : st.basis[static_cast<std::size_t>(l)]) voeg(k);
            for (const VwapSlot& k : st.bijleg[static_cast<std::size_t>(l)]) voeg(k);
            LaagStaven(*ds, *s, l, WalgLaagPositieMetDekking(*s, l, d->rekenType), diameters, uit.staven);
        }
    }
    return ontworpen;
}

}  // namespace ruzer1
