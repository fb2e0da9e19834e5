// Crack widths, stiffnesses and deflections of a beam with its prescribed ranges (see ruzer1_vwapgebruik.h).
#include "ruzer1_vwapgebruik.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "KpBetonAlgGeg.h"
#include "KpRekenen.h"
#include "ruzer1_langswap.h"
#include "ruzer1_run.h"
#include "ruzer1_scheurmodel.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwaplijnen.h"

namespace ruzer1 {

namespace {

constexpr double kSegment = 500.0;  // mm: the longest stiffness segment

// The crack widths of side `zijde` at the positions xs [mm] under the envelope `r` of the crack-width
// combinations: just before and after each position the moment of the side's sign (sagging on the bottom,
// hogging on the top) of the most unfavourable set.
void VulScheur(BetonBalkData& d, const VwapBereikTabel& t, const WapResultaatSet& r, const std::vector<double>& xs,
               int zijde, std::vector<VwapScheurPunt>& wk, std::vector<VwapScheurPunt>& wkMax) {
    double grens = 0.3;
    kprek::RekContext ctx;
    auto breedte = [&](double x) {
        double M = 0.0;
        for (int s = 0; s < r.Sets(); ++s) {
            double xx = x, v = 0.0;
            if (WaardeOpPositie(0, ctx, r, s, 1, xx, v) != 0) continue;
            if (zijde == 0 ? v < M : v > M) M = v;
        }
        KpbetScheurRecord rec;
        if (std::fabs(M) < 1e3 || !VwapScheurwijdteOpPositie(d, t, x, M, rec)) return 0.0;
        if (rec.wkMax > 0.0) grens = rec.wkMax;
        return rec.wk;
    };
    for (double x : xs) {
        VwapScheurPunt w;
        w.x = x / 1000.0;
        w.links = breedte(std::clamp(x - 0.5, 0.0, d.lengte));
        w.rechts = breedte(std::clamp(x + 0.5, 0.0, d.lengte));
        wk.push_back(w);
    }
    for (const VwapScheurPunt& p : wk) wkMax.push_back({p.x, grens, grens});
}

// The stiffness segments of the beam's analysis bars under the moment line `moment` (x mm -> M Nmm).
std::vector<VwapStijfheidStaaf> VulStijfheden(const kprek::RekenModel& rm, const BetonBalkData& d,
                                              const VwapBereikTabel& t, int balk,
                                              const std::function<double(double)>& moment) {
    std::vector<VwapStijfheidStaaf> uit;
    if (balk < 0 || balk >= static_cast<int>(rm.balken.size())) return uit;
    const kprek::RekBalk& rb = rm.balken[static_cast<std::size_t>(balk)];
    double begin = 0;
    for (int s = 0; s < rb.aantalStaven; ++s) {
        const std::size_t staaf = static_cast<std::size_t>(rb.eersteStaaf + s);
        if (staaf >= rm.staven.size()) break;
        const double lengte = rm.staven[staaf].lengte * 1000.0;
        VwapStijfheidStaaf st;
        st.van = begin;
        st.tot = begin + lengte;
        const int n = std::max(1, static_cast<int>(std::ceil(lengte / kSegment - 1e-9)));
        for (int k = 0; k < n; ++k) {
            const double x = begin + (k + 0.5) * lengte / n;
            const double M = moment(x);
            const DoorsnedeMetWapening dw = VwapDoorsnedeOpPositie(d, t, x, M);
            const StijfheidPunt p = BepaalGescheurdeStijfheid(dw.doorsnede, M, dw.doorsnede.Ecm, 1.0);
            st.referentie = std::max(st.referentie, dw.doorsnede.Ecm * p.II / 1e9);
            st.delen.push_back({lengte / n, p.EIeff / 1e9});
        }
        uit.push_back(std::move(st));
        begin += lengte;
    }
    return uit;
}

// The deflection of one check along the beam's spans.
// The structure analysed again with cracked stiffness under the combinations of `type`: the segments of this beam
// with the bars of its ranges, the other designed beams with their design's bars; on the long term (creep) with
// E_cm / (1 + phi). Null when it cannot be made (tekst says why).
std::unique_ptr<ScheurStijfheidModel> VwapScheurModel(KpModel& m, const kprek::RekenModel& rm, const BetonBalkData& d,
                                                      const VwapBereikTabel& t, int type, bool langeDuur,
                                                      std::string& tekst) {
    std::vector<const BetonBalkData*> balken;
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        const BetonBalkData* r = b == d.balkIndex ? &d : GetBalkBetonResultaat(m, b);
        if (r != nullptr && r->resultaat[0].status.status >= 0 && !r->resultaat[0].items.empty()) balken.push_back(r);
    }
    ScheurInstellingen inst = ScheurInstellingenVan(GetUitvoerBelComDef());
    if (langeDuur)
        inst.kruip = [&m](const BetonBalkData& b, double x) {
            const WalgStrook* s = ZoekWapBereikNode(b, x);
            return s ? BetonKruipCoefficient(m, *s) : 0.0;
        };
    inst.doorsnede = [&d, &t](const BetonBalkData& b, double x, double M) {
        return b.balkIndex == d.balkIndex ? VwapDoorsnedeOpPositie(d, t, x, M).doorsnede : BetonDoorsnedeOpPositie(b, x, M);
    };
    auto sm = std::make_unique<ScheurStijfheidModel>();
    if (!sm->Bouw(rm, balken, type, inst)) {
        tekst = ScheurModelFoutTekst(*sm, m.g_AlgGeg.Standard);
        return nullptr;
    }
    return sm;
}

// The deflection line of a span under the moment line of the combination of a re-analysed model that deflects most
// (the long-term line where creep gives one); false when no combination gives the moments of the span.
bool GrootsteDoorbuiging(const ScheurStijfheidModel& sm, int balk, const DoorbuigingVeld& indeling,
                         const std::function<double(double)>& kruipOp, const DoorsnedeBron& bron, std::vector<double>& w) {
    double grootst = -1.0;
    for (std::size_t c = 0; c < sm.Combinaties().size(); ++c) {
        bool gelezen = true;
        DoorbuigingVeld a = indeling;
        VulDoorbuigingVeld([&](double x) {
            double M = 0.0;
            if (!sm.Moment(balk, c, x, M)) gelezen = false;
            return M;
        }, kruipOp, bron, a);
        const std::vector<double>& lijn = a.lijnLang.empty() ? a.lijn : a.lijnLang;
        if (!gelezen || lijn.empty()) continue;
        double piek = 0.0;
        for (double v : lijn) piek = std::max(piek, std::fabs(v));
        if (piek > grootst) grootst = piek, w = lijn;
    }
    return grootst >= 0.0;
}

VwapDoorbuiging VulDoorbuiging(KpModel& m, kprek::RekenModel& rm, const BetonBalkData& d, const VwapBereikTabel& t,
                               bool wmax) {
    VwapDoorbuiging uit;
    uit.type = VwapDoorbuigingCombType(m, wmax);
    WapResultaatSet tot, perm;
    if (uit.type == 0 || !VwapHeeftCombinatieType(m, uit.type) || !LeesOmhullendeLangsBalk(rm, d.balkIndex, uit.type, 1, tot)) {
        uit.tekst = "geen combinatie van het gekozen type";
        uit.type = 0;
        return uit;
    }
    // the permanent combinations give w1 of the additional deflection
    uit.permanent = !wmax && VwapHeeftCombinatieType(m, 7) && LeesOmhullendeLangsBalk(rm, d.balkIndex, 7, 1, perm);
    kprek::RekContext ctx;
    const DoorsnedeBron bron = [&](double x, double M) { return VwapDoorsnedeOpPositie(d, t, x, M); };
    const std::function<double(double)> kruipOp = [&m, &d](double x) {
        const WalgStrook* st = ZoekWapBereikNode(d, x);
        return st ? BetonKruipCoefficient(m, *st) : 0.0;
    };
    const std::function<double(double)> geenKruip = [](double) { return 0.0; };
    // the cracked structure of the check's combinations (the long-term one where the concrete creeps) and of the
    // permanent combinations
    const bool kruipt = std::any_of(d.stroken.begin(), d.stroken.end(),
                                    [&m](const WalgStrook& s) { return s.isBeton && BetonKruipCoefficient(m, s) > 0.0; });
    const std::unique_ptr<ScheurStijfheidModel> scheur = VwapScheurModel(m, rm, d, t, uit.type, kruipt, uit.scheurTekst);
    std::unique_ptr<ScheurStijfheidModel> scheurPerm;
    if (scheur && uit.permanent) {
        std::string tekst;
        scheurPerm = VwapScheurModel(m, rm, d, t, 7, false, tekst);
    }
    uit.gescheurd = scheur != nullptr && (!uit.permanent || scheurPerm != nullptr);
    if (uit.gescheurd)
        for (const ScheurCombinatie& c : scheur->Combinaties())
            if (c.code != 0) uit.scheurCode = c.code;
    for (const DoorbuigingVeld& indeling : DoorbuigingVeldIndeling(m, d)) {
        VwapDoorbuigingVeld v;
        v.veld = indeling.veld;
        v.start = indeling.start;
        v.eind = indeling.eind;
        v.status = indeling.status == 0 ? 1 : indeling.status;
        if (indeling.reden.nummer != 0) v.tekst = BetonRedenTekst(indeling.reden, m.g_AlgGeg.Standard);
        if (v.status == 1) {
            v.grens = VwapDoorbuigingGrens(m, wmax, v.eind - v.start);
            std::vector<double> w, w1;
            bool gescheurd = uit.gescheurd && GrootsteDoorbuiging(*scheur, d.balkIndex, indeling, kruipOp, bron, w);
            if (gescheurd && uit.permanent)
                gescheurd = GrootsteDoorbuiging(*scheurPerm, d.balkIndex, indeling, geenKruip, bron, w1);
            if (!gescheurd) {
                // the uncracked analysis's envelope
                uit.gescheurd = false;
                DoorbuigingVeld a = indeling;
                VulDoorbuigingVeld([&](double x) { return OmhullendeMoment(ctx, tot, x); }, kruipOp, bron, a);
                w = a.lijnLang.empty() ? a.lijn : a.lijnLang;
                w1.clear();
                if (uit.permanent) {
                    DoorbuigingVeld b = indeling;
                    VulDoorbuigingVeld([&](double x) { return OmhullendeMoment(ctx, perm, x); }, geenKruip, bron, b);
                    w1 = b.lijn;
                }
            }
            for (std::size_t i = 0; i < w.size() && i < w1.size(); ++i) w[i] -= w1[i];
            const double h = w.size() > 1 ? (v.eind - v.start) / static_cast<double>(w.size() - 1) : 0.0;
            for (std::size_t i = 0; i < w.size(); ++i) {
                v.x.push_back(v.start + h * static_cast<double>(i));
                v.w.push_back(w[i]);
                if (std::fabs(w[i]) > std::fabs(v.wMax)) v.wMax = w[i], v.xMax = v.x.back();
            }
        }
        uit.velden.push_back(std::move(v));
    }
    return uit;
}

}  // namespace

bool VwapHeeftCombinatieType(const KpModel& m, int type) {
    for (int c = 0; m.g_pCombinaties != nullptr && c < m.g_pCombinaties->count; ++c)
        if (m.g_pCombinaties->At<LoadCombination>(c)->Type == type) return true;
    return false;
}

bool HeeftScheurwijdteCombinaties(const KpModel& m) { return VwapHeeftCombinatieType(m, GetScheurwijdteCombType()); }

int VwapDoorbuigingCombType(const KpModel& m, bool wmax) {
    const int soort = KpImgI32(m.proj.betonAlgGeg.data(),
                               wmax ? kBetLoadCombinationForDeflectionWmax : kBetLoadCombinationForDeflectionWbij);
    switch (soort) {
    case 1: return 8;
    case 2: return 3;
    case 3: return 2;
    default: return 0;
    }
}

double VwapDoorbuigingGrens(const KpModel& m, bool wmax, double L) {
    const uint8_t* b = m.proj.betonAlgGeg.data();
    const double rel = KpImgF32(b, wmax ? kBetRelativeLimitForDeflectionWmax : kBetRelativeLimitForDeflectionWbij);
    const double abs = KpImgF32(b, wmax ? kBetAbsoluteLimitForDeflectionWmax : kBetAbsoluteLimitForDeflectionWbij);
    double grens = L * (rel > 0.0 && std::isfinite(rel) ? rel : wmax ? 0.004 : 0.002);
    if (abs > 0.0 && std::isfinite(abs)) grens = std::min(grens, abs);
    return grens;
}

DoorsnedeMetWapening VwapDoorsnedeOpPositie(const BetonBalkData& d, const VwapBereikTabel& t, double x, double M) {
    DoorsnedeMetWapening uit;
    const WalgStrook* s = ZoekWapBereikNode(d, x);
    if (s == nullptr) return uit;
    StijfheidDoorsnede& ds = uit.doorsnede;
    ds.b = s->breedte;
    ds.h = s->hoogte;
    if (!s->materialen.empty()) {
        ds.Ecm = s->materialen.front().Ecm;
        ds.fctm = s->materialen.front().fctm;
    }
    VwapItemStaven st;
    if (!VwapStavenOpPositie(d, t, x, st)) return uit;
    uit.Aonder = st.oppervlak[0];
    uit.Aboven = st.oppervlak[1];
    // sagging (negative) moments stretch the bottom face; the bars' centroid measured from the compression face
    const int f = M < 0.0 ? 0 : 1;
    double A = 0, Ad = 0;
    for (int l = f; l < 4; l += 2) {
        const double a = st.LaagOppervlak(l);
        const double pos = WalgLaagPositieMetDekking(*s, l, d.rekenType);  // from the top, downward negative
        A += a;
        Ad += a * (f == 0 ? -pos : s->hoogte + pos);
    }
    ds.As = A;
    ds.d = A > 0.0 ? Ad / A : 0.0;
    return uit;
}

const VwapGebruik* VwapBerekenGebruik(KpModel& m, int balk) {
    BetonBalkData* d = GetBalkBetonResultaat(m, balk);
    const Balk* b = GetBalk(m, balk);
    kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel();
    if (d == nullptr || b == nullptr || rm == nullptr) return nullptr;
    VwapGebruikGeheugen& g = BetonRunOfLeeg(m).gebruik;
    VwapBereikTabel t = VwapTabel_Lees(*b);
    if (g.geldig && g.data == d && g.gebruik.balk == balk && g.bereiken.r == t.r) return &g.gebruik;
    VwapGebruik u;
    u.balk = balk;
    // crack widths under the crack-width combinations
    u.scheurType = VwapMomentCombinatieType(3, d);
    std::array<MomentTabel, 2> omh;
    WapResultaatSet scheur;
    if (VwapMomentOmhullende(*rm, *d, balk, 3, omh) && LeesOmhullendeLangsBalk(*rm, balk, u.scheurType, 1, scheur))
        for (int z = 0; z < 2; ++z) {
            // the points of the side's envelope, its items' borders and governing points
            std::vector<double> xs;
            for (const MomentPunt& p : omh[static_cast<std::size_t>(z)]) xs.push_back(p.X * 1000.0);
            for (const WapItem& it : d->resultaat[0].items)
                if (it.Zijde() == z) xs.insert(xs.end(), {it.xBegin, it.xMaatgevend, it.xEind});
            std::sort(xs.begin(), xs.end());
            std::vector<double> uniek;
            for (double x : xs)
                if (uniek.empty() || x > uniek.back() + 1.0) uniek.push_back(std::clamp(x, 0.0, d->lengte));
            VulScheur(*d, t, scheur, uniek, z, u.wk[static_cast<std::size_t>(z)], u.wkMax[static_cast<std::size_t>(z)]);
        }
    // stiffness under the deflection combinations
    u.stijfheidType = DoorbuigingCombinatieType(m);
    WapResultaatSet lijn;
    if (u.stijfheidType > 0 && LeesOmhullendeLangsBalk(*rm, balk, u.stijfheidType, 1, lijn)) {
        kprek::RekContext ctx;
        u.stijfheden = VulStijfheden(*rm, *d, t, balk, [&](double x) { return OmhullendeMoment(ctx, lijn, x); });
    }
    u.doorbuiging[0] = VulDoorbuiging(m, *rm, *d, t, false);
    u.doorbuiging[1] = VulDoorbuiging(m, *rm, *d, t, true);
    g.gebruik = std::move(u);
    g.bereiken = std::move(t);
    g.data = d;
    g.geldig = true;
    return &g.gebruik;
}

void VwapGebruikVergeten(KpModel& m) {
    if (BetonOntwerpRun* r = BetonRun(m)) r->gebruik = VwapGebruikGeheugen{};
}

int VwapHerBerekenDoorb(KpModel& m) {
    const int n = m.g_pBalken ? m.g_pBalken->count : 0;
    const int balk = n == 0 ? 0 : std::clamp(m.g_pBalken->current, 0, n - 1);
    const int slot = NormCheckSemaphore("VwapHerBerekenDoorb");
    if (slot != 0) return slot;
    if (BetonBalkData* d = GetBalkBetonResultaat(m, balk)) {
        VwapControleerBalk(m, balk, *d, VwapTabel_Lees(*GetBalk(m, balk)));
        VwapBerekenGebruik(m, balk);
        VwapBerekenBeideZijden(m, balk, GetVwapMomType());
    }
    NormReleaseSemaphore("VwapHerBerekenDoorb");
    return 0;
}

}  // namespace ruzer1
