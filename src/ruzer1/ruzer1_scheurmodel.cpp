// The second analysis model of the deflection check with cracked stiffness (see ruzer1_scheurmodel.h).
#include "ruzer1_scheurmodel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "KpBalkVelden.h"
#include "rek_analyse.h"
#include "ruzer1_doorbuiging.h"
#include "ruzer1_run.h"

namespace ruzer1 {

namespace {

// The chain value of level 2 (moment about the bar's axis, kNm, sagging positive) at local x [m].
bool KetenMoment(kprek::RekContext& ctx, const kprek::RekLijst& k, double x, double& M) {
    if (k.empty()) return false;
    int idx = 0, st = 0;
    kprek::RekChainLocate(k.data(), static_cast<int>(k.size()), idx, x, st);
    if (st != 0 || idx == 0) return false;
    kprek::RekResultPointValue(ctx, k[static_cast<std::size_t>(std::abs(idx) - 1)], 2, 3, x, M);
    return std::isfinite(M);
}

// kappa / kappa_I of the section of `d` at x [mm] under the design moment M [Nmm], kappa_I the short-term
// uncracked curvature M / (E_cm I): 1 where it stays uncracked. Long term (phi the creep coefficient): kappa with
// E_cm / (1 + phi) and beta 0.5, so 1 + phi where it stays uncracked.
double FlexibiliteitsVerhouding(const BetonBalkData& d, double x, double M, double phi, const ScheurInstellingen& inst) {
    const double ongescheurd = 1.0 + std::max(0.0, phi);
    const StijfheidDoorsnede s = inst.doorsnede ? inst.doorsnede(d, x, M) : BetonDoorsnedeOpPositie(d, x, M);
    if (s.b <= 0.0 || s.h <= 0.0 || s.Ecm <= 0.0 || std::fabs(M) < 1.0) return ongescheurd;
    const StijfheidPunt p = phi > 0.0 ? BepaalGescheurdeStijfheid(s, M, s.Ecm / ongescheurd, 0.5)
                                      : BepaalGescheurdeStijfheid(s, M, s.Ecm, 1.0);
    const double kappaI = M / (s.Ecm * p.II);
    const double f = p.kappa / kappaI;
    return std::isfinite(f) && f >= ongescheurd ? f : ongescheurd;
}

// Sums of |w|, |rx| and |ry| over the nodes of the current solution.
std::array<double, 3> KnoopSommen(const kprek::RekenModel& m) {
    std::array<double, 3> s{};
    for (const kprek::RekKnoopResultaat& r : m.knoopResA) {
        s[0] += std::fabs(r.v[2]);
        s[1] += std::fabs(r.v[3]);
        s[2] += std::fabs(r.v[4]);
    }
    return s;
}

struct Segment {
    int staaf = 0;        // 0-based bar
    int rij = 0;          // row in staafDelen
    double begin = 0;     // local start on the bar [m]
    double lengte = 0;    // m
    double EI0 = 0;       // the model's own E I [kNm2]
    const BetonBalkData* d = nullptr;
    double balkStart = 0; // the bar's start along the beam [m]
    double phi = 0;       // creep coefficient of the long-term model (0: short term)
};

}  // namespace

void KopieerRekenModelTabellen(const kprek::RekenModel& b, kprek::RekenModel& d) {
    d.knopen = b.knopen;
    d.steunpunten = b.steunpunten;
    d.veerKurve = b.veerKurve;
    d.balken = b.balken;
    d.staven = b.staven;
    d.eindZones = b.eindZones;
    d.staafDelen = b.staafDelen;
    d.doorsneden = b.doorsneden;
    d.materialen = b.materialen;
    d.belastingGevallen = b.belastingGevallen;
    d.termen = b.termen;
    d.kombinaties = b.kombinaties;
    d.steunRichtingen = b.steunRichtingen;
    d.eersteDeel = b.eersteDeel;
    d.gebruikAlternatieveStijfheid = b.gebruikAlternatieveStijfheid;
    d.beddingZonderLoslaten = b.beddingZonderLoslaten;
    d.geenEigenGewichtTrekstaven = b.geenEigenGewichtTrekstaven;
    d.verplaatsingsVerhouding = b.verplaatsingsVerhouding;
    d.rotatieGrens = b.rotatieGrens;
}

ScheurInstellingen ScheurInstellingenVan(const BelComDef& def) {
    ScheurInstellingen inst;
    inst.iteratieGrens = def.aantal;
    inst.verplaatsingsGrens = def.eersteAandeel;
    inst.rotatieGrens = def.tweedeAandeel;
    return inst;
}

bool ScheurStijfheidModel::Bouw(const kprek::RekenModel& rm, const std::vector<const BetonBalkData*>& balken, int type,
                                const ScheurInstellingen& inst) {
    model_ = kprek::RekenModel{};
    balkStaven_.clear();
    combinaties_.clear();
    tekst_.clear();
    code_ = 0;
    KopieerRekenModelTabellen(rm, model_);
    kprek::RekenModel& m = model_;
    kprek::RekVulEersteDelen(m);

    // the designed beams' bars, each cut into segments with a section of their own
    std::vector<const BetonBalkData*> perStaaf(m.staven.size(), nullptr);
    for (const BetonBalkData* d : balken) {
        if (d == nullptr || d->balkIndex < 0 || d->balkIndex >= static_cast<int>(m.balken.size())) continue;
        const kprek::RekBalk& rb = m.balken[static_cast<std::size_t>(d->balkIndex)];
        std::vector<int>& st = balkStaven_[d->balkIndex];
        for (int i = 0; i < rb.aantalStaven; ++i) {
            const int s = rb.eersteStaaf + i;
            if (s < 0 || s >= m.aantalStaven()) continue;
            st.push_back(s);
            perStaaf[static_cast<std::size_t>(s)] = d;
        }
    }
    std::vector<kprek::RekStaafDeel> delen;
    std::vector<int32_t> eerste(m.staven.size(), 0);
    std::vector<Segment> segmenten;
    for (int s = 0; s < m.aantalStaven(); ++s) {
        kprek::RekStaaf& staaf = m.staven[static_cast<std::size_t>(s)];
        eerste[static_cast<std::size_t>(s)] = static_cast<int32_t>(delen.size());
        const int n = std::max<int32_t>(1, staaf.aantalDelen);
        const BetonBalkData* d = perStaaf[static_cast<std::size_t>(s)];
        if (d == nullptr) {
            for (int j = 0; j < n; ++j) delen.push_back(m.staafDelen[static_cast<std::size_t>(m.deelRij(s, j))]);
            continue;
        }
        int aantal = 0;
        double begin = 0.0;
        for (int j = 0; j < n; ++j) {
            const kprek::RekStaafDeel oud = m.staafDelen[static_cast<std::size_t>(m.deelRij(s, j))];
            const double L = n == 1 ? staaf.lengte : oud.lengte;
            const int k = std::max({1, static_cast<int>(std::ceil(L / inst.segmentLengte - 1e-9)),
                                    static_cast<int>(std::ceil(4.0 * L / std::max(staaf.lengte, 1e-9) - 1e-9))});
            const kprek::RekDoorsnede ds = m.doorsneden[static_cast<std::size_t>(oud.doorsnede - 1)];
            const kprek::RekMateriaal& mt = m.materialen[static_cast<std::size_t>(oud.materiaal - 1)];
            for (int i = 0; i < k; ++i) {
                kprek::RekStaafDeel deel = oud;
                deel.lengte = L / k;
                m.doorsneden.push_back(ds);
                deel.doorsnede = static_cast<int32_t>(m.doorsneden.size());
                const double phi =
                    inst.kruip ? inst.kruip(*d, 1000.0 * (staaf.posInBalk + begin + 0.5 * deel.lengte)) : 0.0;
                segmenten.push_back({s, static_cast<int>(delen.size()), begin, deel.lengte,
                                     mt.E * kprek::RekTraagheid(ds, mt), d, staaf.posInBalk, phi});
                delen.push_back(deel);
                begin += deel.lengte;
                ++aantal;
            }
        }
        staaf.aantalDelen = aantal;
    }
    m.staafDelen = std::move(delen);
    m.eersteDeel = std::move(eerste);

    for (int c = 0; c < m.aantalKombinaties(); ++c) {
        if (m.kombinaties[static_cast<std::size_t>(c)].type != type) continue;
        ScheurCombinatie uit;
        uit.kombinatie = c;
        const int g = m.aantalGevallen() + c;
        for (const Segment& sg : segmenten)  // every combination starts uncracked (long term: crept)
            m.doorsneden[static_cast<std::size_t>(m.staafDelen[static_cast<std::size_t>(sg.rij)].doorsnede - 1)]
                .buigStijfheid = sg.EI0 / (1.0 + std::max(0.0, sg.phi));
        // bars that act in compression or tension only switch while the stiffness settles: two more solutions
        const bool schakelend = std::any_of(m.staven.begin(), m.staven.end(),
                                            [](const kprek::RekStaaf& s) { return s.soort != kprek::STAAF_GEWOON; });
        std::array<double, 3> vorige{};
        double maat = 100.0;
        for (int n = 0;; ++n) {
            kprek::RekContext ctx;
            kprek::RekAnalyse an(ctx, m);
            int rc = an.analyseer();
            if (rc == kprek::REK_OK) rc = an.berekenGeval(g);
            if (rc != kprek::REK_OK) {
                // the analysis says why in its own words; else the code of its failure
                code_ = rc;
                tekst_ = ctx.meldingen.empty() ? std::string() : ctx.meldingen.back().tekst;
                return false;
            }
            uit.iteraties = n + 1;
            const std::array<double, 3> som = KnoopSommen(m);
            if (n > 0) {
                maat = 0.0;
                for (int i = 0; i < 3; ++i)
                    if (vorige[static_cast<std::size_t>(i)] > 1e-10)
                        maat += std::fabs(som[static_cast<std::size_t>(i)] - vorige[static_cast<std::size_t>(i)]) /
                                vorige[static_cast<std::size_t>(i)];
                maat *= 100.0 / 3.0;
                double w = 0, r = 0;
                for (const kprek::RekKnoopResultaat& k : m.knoopResA) {
                    w = std::max(w, std::fabs(k.v[2]));
                    r = std::max({r, std::fabs(k.v[3]), std::fabs(k.v[4])});
                }
                if (w > inst.verplaatsingsGrens || r > inst.rotatieGrens) uit.code = kScheurWaardeGrens;
            }
            vorige = som;
            // the chains of this solution (the moment line the next stiffness and the deflection read)
            const kprek::RekLijstArray* lijsten = m.lijsten.huidigA.get();
            auto keten = [&](int s) -> const kprek::RekLijst* {
                if (lijsten == nullptr || s >= static_cast<int>(lijsten->size()) || !(*lijsten)[static_cast<std::size_t>(s)])
                    return nullptr;
                return &*(*lijsten)[static_cast<std::size_t>(s)];
            };
            const bool klaar = (n >= (schakelend ? 4 : 2) && maat < inst.maat) || uit.code != 0;
            if (klaar || n >= inst.iteratieGrens) {
                if (!klaar) uit.code = kScheurIteratieGrens;
                for (const auto& [balk, staven] : balkStaven_) {
                    std::vector<kprek::RekLijst>& k = uit.ketens[balk];
                    for (int s : staven) k.push_back(keten(s) ? *keten(s) : kprek::RekLijst{});
                }
                break;
            }
            // the stiffness of every segment from the moments of this solution
            for (const Segment& sg : segmenten) {
                const kprek::RekLijst* k = keten(sg.staaf);
                double f = 0.0;
                const double wt[3] = {1.0, 4.0, 1.0};
                for (int i = 0; i < 3; ++i) {
                    const double x = sg.begin + 0.5 * i * sg.lengte;
                    double M = 0.0;
                    if (k == nullptr || !KetenMoment(ctx, *k, x, M)) M = 0.0;
                    f += wt[i] / 6.0 * FlexibiliteitsVerhouding(*sg.d, 1000.0 * (sg.balkStart + x), -1e6 * M, sg.phi, inst);
                }
                m.doorsneden[static_cast<std::size_t>(m.staafDelen[static_cast<std::size_t>(sg.rij)].doorsnede - 1)]
                    .buigStijfheid = sg.EI0 / std::max(f, 1.0);
            }
        }
        combinaties_.push_back(std::move(uit));
    }
    return true;
}

bool ScheurStijfheidModel::Moment(int balk, std::size_t c, double x, double& M) const {
    const auto it = balkStaven_.find(balk);
    if (it == balkStaven_.end() || c >= combinaties_.size()) return false;
    const auto k = combinaties_[c].ketens.find(balk);
    if (k == combinaties_[c].ketens.end()) return false;
    const double xm = x / 1000.0;
    kprek::RekContext ctx;
    for (std::size_t i = 0; i < it->second.size() && i < k->second.size(); ++i) {
        const kprek::RekStaaf& s = model_.staven[static_cast<std::size_t>(it->second[i])];
        const bool laatste = i + 1 == it->second.size();
        if (xm < s.posInBalk - 1e-6 || (xm > s.posInBalk + s.lengte + 1e-6 && !laatste)) continue;
        if (xm > s.posInBalk + s.lengte + 1e-6) return false;
        double v = 0.0;
        const double lok = std::clamp(xm - s.posInBalk, 0.0, s.lengte);
        if (!KetenMoment(ctx, k->second[i], lok, v)) return false;
        M = -1e6 * v;
        return true;
    }
    return false;
}

std::string ScheurModelFoutTekst(const ScheurStijfheidModel& sm, int norm) {
    if (!sm.Tekst().empty()) return sm.Tekst();
    BetonReden r = MaakReden(kOpmScheurModelFout, kRedenBalk, BetonGevolg::Opmerking);
    r.waarde = sm.Code();
    return BetonRedenTekst(r, norm);
}

std::shared_ptr<const ScheurStijfheidModel> GeefScheurModel(KpModel& m, const kprek::RekenModel* rm,
                                                            const BetonBalkData& d, int type, std::string* tekst,
                                                            bool langeDuur) {
    if (rm == nullptr || type <= 0) {
        if (tekst)
            *tekst = BetonRedenTekst(MaakReden(kOpmDoorbuigingGeenResultaten, kRedenBalk, BetonGevolg::NietGetoetst),
                                     m.g_AlgGeg.Standard);
        return nullptr;
    }
    ScheurModelGeheugen& g = BetonRunOfLeeg(m).scheur;
    std::lock_guard<std::mutex> slot(g.slot);
    ScheurModelGeheugen::Slot& c = g.modellen[langeDuur ? 1 : 0];
    if (c.model && c.bron == rm && c.type == type && c.model->HeeftBalk(d.balkIndex)) return c.model;
    std::vector<const BetonBalkData*> balken;
    bool eigen = false;
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        const BetonBalkData* r = GetBalkBetonResultaat(m, b);
        if (b == d.balkIndex) r = &d, eigen = true;
        if (r != nullptr && r->resultaat[0].status.status >= 0 && !r->resultaat[0].items.empty()) balken.push_back(r);
    }
    if (!eigen) balken.push_back(&d);
    auto model = std::make_shared<ScheurStijfheidModel>();
    ScheurInstellingen inst = ScheurInstellingenVan(GetUitvoerBelComDef());
    if (langeDuur)
        inst.kruip = [&m](const BetonBalkData& b, double x) {
            const WalgStrook* s = ZoekWapBereikNode(b, x);
            return s ? BetonKruipCoefficient(m, *s) : 0.0;
        };
    if (!model->Bouw(*rm, balken, type, inst)) {
        if (tekst) *tekst = ScheurModelFoutTekst(*model, m.g_AlgGeg.Standard);
        return nullptr;
    }
    c.model = model;
    c.bron = rm;
    c.type = type;
    return c.model;
}

void ScheurModel_Wis(KpModel& m) {
    if (BetonOntwerpRun* r = BetonRun(m)) {
        std::lock_guard<std::mutex> slot(r->scheur.slot);
        r->scheur.modellen = {};
    }
}

}  // namespace ruzer1
