// The deflection of a designed concrete beam with cracked stiffness (see ruzer1_doorbuiging.h).
#include "ruzer1_doorbuiging.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "KpBalkVelden.h"
#include "KpBetonAlgGeg.h"
#include "kpbet_materialen.h"
#include "rek_query.h"
#include "rek_zebkop.h"
#include "ruzer1_scheurmodel.h"

namespace ruzer1 {

bool LeesOmhullendeLangsBalk(kprek::RekenModel& rm, int balk, int type, int paar, WapResultaatSet& r) {
    r = WapResultaatSet{};
    if (balk < 0 || balk >= static_cast<int>(rm.balken.size())) return false;
    const kprek::RekBalk& rb = rm.balken[static_cast<std::size_t>(balk)];
    if (rb.aantalStaven < 1) return false;
    kprek::RekStaafReeks reeks;
    kprek::RekMakeBarChain(rm, reeks, rb.eersteStaaf + 1, rb.eersteStaaf + rb.aantalStaven);
    if (reeks.staven.empty()) return false;
    r.gelezen = kprek::ZEBKOP1(rm, reeks, kprek::GevalSelector{type, 2, type}, paar, r.aantal, r.punten, r.twee) == 0 &&
                r.aantal > 1;
    int n = 0;
    if (r.gelezen && r.Set(0, n) == nullptr) r.gelezen = false;
    return r.gelezen;
}

namespace {

constexpr double kPi = 3.14159265358979323846;
// Points per span of the integration; the report shows every tenth of the span.
constexpr int kIntegratiePunten = 400;

double StaafOpp(double n, double d) { return n * kPi * d * d / 4.0; }

// The provided area and its depth on face f at x from the items of the normal situation that hold x: the
// distributed bars of the face's two layers, else the required area; the largest over the items.
void WapeningOpPositie(const BetonBalkData& d, const WalgStrook& s, double x, int f, double& As, double& diepte) {
    As = 0;
    double diam = 0, zwaartepunt = 0;
    for (const WapItem& it : d.resultaat[0].items) {
        if (x < it.xBegin - 0.5 || x > it.xEind + 0.5) continue;
        double a = 0, dm = 0, tweede = 0;
        if (it.verdeeld) {
            for (int l : {f, f + 2}) {
                const WapLaag& laag = it.lagen[static_cast<std::size_t>(l)];
                a += StaafOpp(laag.aantal, laag.diameter);
                if (l == f) dm = laag.diameter;
                else tweede = StaafOpp(laag.aantal, laag.diameter);
            }
        }
        if (a <= 0.0) a = it.As[static_cast<std::size_t>(f)];
        // the bars of a second layer lie the layer distance deeper: the depth is that of the bars' centroid
        if (a > As) As = a, diam = dm, zwaartepunt = a > 0.0 ? tweede / a * s.gegevens.laagTussenruimte[static_cast<std::size_t>(f)] : 0.0;
    }
    if (diam <= 0.0) diam = WalgStaafMaat(s, f);
    diepte = s.hoogte - s.gegevens.dekking[static_cast<std::size_t>(f)] - s.gegevens.beugelDiameter - diam / 2.0 -
             zwaartepunt;
}

}  // namespace

double OmhullendeMoment(kprek::RekContext& ctx, const WapResultaatSet& r, double x) {
    double best = 0.0;
    bool gevonden = false;
    for (int s = 0; s < r.Sets(); ++s) {
        double xx = x, v = 0;
        if (WaardeOpPositie(0, ctx, r, s, 1, xx, v) != 0) continue;
        if (!gevonden || std::fabs(v) > std::fabs(best)) best = v;
        gevonden = true;
    }
    return best;
}

namespace {

double Moment(kprek::RekContext& ctx, const WapResultaatSet& r, double x) { return OmhullendeMoment(ctx, r, x); }

// Deflection (downward positive) of a span from the curvature at equally spaced points, zero at both ends:
// w'' = M / EI with sagging moments negative, the chord between the supports taken off.
std::vector<double> Integreer(const std::vector<double>& kappa, double h) {
    const std::size_t n = kappa.size();
    std::vector<double> theta(n, 0.0), w(n, 0.0);
    for (std::size_t i = 1; i < n; ++i) theta[i] = theta[i - 1] + 0.5 * h * (kappa[i - 1] + kappa[i]);
    for (std::size_t i = 1; i < n; ++i) w[i] = w[i - 1] + 0.5 * h * (theta[i - 1] + theta[i]);
    const double eind = n > 1 ? w[n - 1] : 0.0;
    for (std::size_t i = 0; i < n; ++i) w[i] -= eind * static_cast<double>(i) / static_cast<double>(n - 1);
    return w;
}

void Maximum(const std::vector<double>& w, double start, double h, double& wMax, double& xMax) {
    wMax = 0, xMax = start;
    for (std::size_t i = 0; i < w.size(); ++i)
        if (std::fabs(w[i]) > std::fabs(wMax)) wMax = w[i], xMax = start + h * static_cast<double>(i);
}

}  // namespace

StijfheidDoorsnede BetonDoorsnedeOpPositie(const BetonBalkData& d, double x, double M) {
    StijfheidDoorsnede s;
    const WalgStrook* st = ZoekWapBereikNode(d, x);
    if (st == nullptr) return s;
    s.b = st->breedte;
    s.h = st->hoogte;
    if (!st->materialen.empty()) {
        s.Ecm = st->materialen.front().Ecm;
        s.fctm = st->materialen.front().fctm;
    }
    // sagging (negative) moments stretch the bottom face
    WapeningOpPositie(d, *st, x, M < 0.0 ? 0 : 1, s.As, s.d);
    return s;
}

StijfheidPunt BepaalGescheurdeStijfheid(const StijfheidDoorsnede& s, double M, double E, double beta) {
    StijfheidPunt p;
    if (s.b <= 0.0 || s.h <= 0.0 || E <= 0.0) return p;
    p.II = s.b * s.h * s.h * s.h / 12.0;
    p.Mcr = s.fctm * s.b * s.h * s.h / 6.0;
    const double kappaI = M / (E * p.II);
    if (s.As > 0.0 && s.d > 0.0) {
        // cracked rectangle: b x^2 / 2 = alpha_e As (d - x)
        const double a = s.Es / E * s.As;
        p.x = (-a + std::sqrt(a * a + 2.0 * s.b * a * s.d)) / s.b;
        p.III = s.b * p.x * p.x * p.x / 3.0 + a * (s.d - p.x) * (s.d - p.x);
    }
    if (std::fabs(M) > p.Mcr && p.III > 0.0) {
        p.zeta = 1.0 - beta * (p.Mcr / M) * (p.Mcr / M);
        p.kappa = p.zeta * M / (E * p.III) + (1.0 - p.zeta) * kappaI;
    } else {
        p.kappa = kappaI;
    }
    p.EIeff = std::fabs(p.kappa) > 0.0 ? M / p.kappa : E * p.II;
    return p;
}

namespace {

// The points of a span and its largest deflections under the moment line `moment` (x [mm] -> M [Nmm]), the
// section at each point from `bron`.
void VulVeld(const std::function<double(double)>& moment, const std::function<double(double)>& kruipOp,
             const DoorsnedeBron& bron, DoorbuigingVeld& veld) {
    const double h = (veld.eind - veld.start) / kIntegratiePunten;
    std::vector<double> kI, kK, kL;
    bool kruip = false;
    veld.punten.clear();
    for (int i = 0; i <= kIntegratiePunten; ++i) {
        const double x = veld.start + h * i;
        const double M = moment(x);
        const DoorsnedeMetWapening dw = bron(x, M);
        const StijfheidDoorsnede& s = dw.doorsnede;
        const StijfheidPunt kort = BepaalGescheurdeStijfheid(s, M, s.Ecm, 1.0);
        const double phi = kruipOp(x);
        StijfheidPunt lang;
        if (phi > 0.0) {
            lang = BepaalGescheurdeStijfheid(s, M, s.Ecm / (1.0 + phi), 0.5);
            kruip = true;
        }
        kI.push_back(kort.II > 0.0 && s.Ecm > 0.0 ? M / (s.Ecm * kort.II) : 0.0);
        kK.push_back(kort.kappa);
        kL.push_back(lang.kappa);
        if (i % (kIntegratiePunten / 10) == 0) {
            DoorbuigingPunt p;
            p.x = x;
            p.M = M;
            p.Aonder = dw.Aonder;
            p.Aboven = dw.Aboven;
            p.doorsnede = s;
            p.kort = kort;
            p.lang = lang;
            veld.punten.push_back(p);
        }
    }
    Maximum(Integreer(kI, h), veld.start, h, veld.wOngescheurd, veld.xOngescheurd);
    const std::vector<double> wK = Integreer(kK, h);
    Maximum(wK, veld.start, h, veld.w, veld.xw);
    double x = 0;
    veld.wLang = 0.0;
    std::vector<double> wL;
    if (kruip) {
        wL = Integreer(kL, h);
        Maximum(wL, veld.start, h, veld.wLang, x);
    }
    veld.lijn = wK;
    veld.lijnLang = wL;
}

void VulVeld(const BetonBalkData& d, const std::function<double(double)>& moment,
             const std::function<double(double)>& kruipOp, DoorbuigingVeld& veld) {
    VulVeld(moment, kruipOp, [&d](double x, double M) {
        DoorsnedeMetWapening dw;
        dw.doorsnede = BetonDoorsnedeOpPositie(d, x, M);
        double diepte = 0;
        if (const WalgStrook* st = ZoekWapBereikNode(d, x)) {
            WapeningOpPositie(d, *st, x, 0, dw.Aonder, diepte);
            WapeningOpPositie(d, *st, x, 1, dw.Aboven, diepte);
        }
        return dw;
    }, veld);
}

}  // namespace

std::vector<DoorbuigingVeld> DoorbuigingVeldIndeling(KpModel& m, const BetonBalkData& d) {
    const std::vector<BalkSteunpunt> steun = BalkSteunpunten(m, d.balkIndex);
    // the spans: from support to support; a stretch before the first or after the last support is a cantilever
    std::vector<std::pair<double, double>> grenzen;
    if (!steun.empty() && steun.front().x > 1.0) grenzen.push_back({0.0, steun.front().x});
    for (std::size_t i = 1; i < steun.size(); ++i) grenzen.push_back({steun[i - 1].x, steun[i].x});
    if (!steun.empty() && steun.back().x < d.lengte - 1.0) grenzen.push_back({steun.back().x, d.lengte});
    std::vector<DoorbuigingVeld> velden;
    for (std::size_t v = 0; v < grenzen.size(); ++v) {
        DoorbuigingVeld veld;
        veld.veld = static_cast<int>(v) + 1;
        veld.start = grenzen[v].first;
        veld.eind = grenzen[v].second;
        const bool vrij = (v == 0 && steun.front().x > 1.0) ||
                          (v + 1 == grenzen.size() && steun.back().x < d.lengte - 1.0);
        if (vrij) {
            veld.status = -1;
            veld.reden = MaakReden(kOpmDoorbuigingUitkraging, kRedenBalk, BetonGevolg::NietGetoetst, veld.start);
            veld.reden.waarde = veld.veld;
        } else if (veld.eind - veld.start < 1.0) {
            veld.status = -1;
            veld.reden = MaakReden(kOpmDoorbuigingKortVeld, kRedenBalk, BetonGevolg::NietGetoetst, veld.start);
            veld.reden.waarde = veld.veld;
        }
        velden.push_back(std::move(veld));
    }
    return velden;
}

void VulDoorbuigingVeld(const std::function<double(double)>& moment, const std::function<double(double)>& kruipOp,
                        const DoorsnedeBron& bron, DoorbuigingVeld& veld) {
    VulVeld(moment, kruipOp, bron, veld);
}

double BetonKruipCoefficient(const KpModel& m, const WalgStrook& s) {
    if (s.materialen.empty()) return 0.0;
    const KpbetBeton& b = s.materialen.front();
    if (b.phi_ef > 0.0) return b.phi_ef;
    const uint8_t* alg = m.proj.betonAlgGeg.data();
    double RH = KpImgF32(alg, kBetRelativeHumidity);
    if (!(RH >= 0.0 && RH <= 100.0)) RH = 50.0;
    int t0 = KpImgI16(alg, kBetAgeAtLoading);
    if (t0 < 1) t0 = 28;
    if (!(s.breedte > 0.0) || !(s.hoogte > 0.0)) return 0.0;
    const double h0 = s.breedte * s.hoogte / (s.breedte + s.hoogte);  // 2 A_c / u
    // the cement class as the design creates the concrete (1 S, 2 N, 3 R)
    const int cement = std::clamp(s.betonGeg.cementElement, 1, 3);
    // the deflection asks for the coefficient at every point along a beam, mostly of one strip: the last answer
    // is kept with what it was worked out from
    struct Laatste {
        double fck = 0, h0 = 0, RH = 0;
        int t0 = 0, cement = 0;
        bool gezet = false;
        double phi = 0;
    };
    thread_local Laatste laatste;
    if (laatste.gezet && laatste.fck == b.fck && laatste.h0 == h0 && laatste.RH == RH && laatste.t0 == t0 &&
        laatste.cement == cement)
        return laatste.phi;
    KpbetKruipRecord rec;
    // phi(inf, t0) = phi_0: beta_c of (B.7) tends to 1
    EN2_P11_Bijlage_B1_tbv_3_1_4_h4(b.fck, h0, RH, t0, cement, 1e9, &rec);
    const double phi = std::isfinite(rec.phi_0) && rec.phi_0 > 0.0 ? rec.phi_0 : 0.0;
    laatste = Laatste{b.fck, h0, RH, t0, cement, true, phi};
    return phi;
}

std::vector<BalkSteunpunt> BalkSteunpunten(KpModel& m, int balk) {
    std::vector<BalkSteunpunt> uit;
    if (balk < 0 || balk >= GetAantalBalken(m)) return uit;
    std::vector<BalkPositie> lijst;
    int16_t code = 0;
    double L = 0;
    BepaalPositiesOpBalk(m, balk, lijst, code, L, 0.01);
    const int n = m.g_pSteunpunten ? m.g_pSteunpunten->count : 0;
    for (const BalkPositie& p : lijst)
        if (p.steunpunt >= 1 && p.steunpunt <= n) uit.push_back({1000.0 * p.positie, p.steunpunt});
    std::stable_sort(uit.begin(), uit.end(), [](const BalkSteunpunt& a, const BalkSteunpunt& b) { return a.x < b.x; });
    return uit;
}

int DoorbuigingCombinatieType(const KpModel& m) {
    bool heeft[11] = {};
    for (int c = 0; m.g_pCombinaties != nullptr && c < m.g_pCombinaties->count; ++c) {
        const int t = m.g_pCombinaties->At<LoadCombination>(c)->Type;
        if (t >= 0 && t <= 10) heeft[t] = true;
    }
    for (int t : {3, 8, 2}) if (heeft[t]) return t;
    return 0;
}

DoorbuigingResultaat BerekenBetonDoorbuiging(KpModel& m, kprek::RekenModel* rm, const BetonBalkData& d, int type) {
    DoorbuigingResultaat uit;
    uit.combinatieType = type;
    if (d.resultaat[0].status.status < 0 || d.resultaat[0].items.empty()) {
        uit.reden = MaakReden(kOpmDoorbuigingGeenWapening, kRedenBalk, BetonGevolg::NietGetoetst);
        return uit;
    }
    WapResultaatSet lijn;
    if (rm == nullptr || type <= 0 || !LeesOmhullendeLangsBalk(*rm, d.balkIndex, type, 1, lijn)) {
        uit.reden = MaakReden(kOpmDoorbuigingGeenResultaten, kRedenBalk, BetonGevolg::NietGetoetst);
        return uit;
    }
    kprek::RekContext ctx;
    const std::shared_ptr<const ScheurStijfheidModel> scheur = GeefScheurModel(m, rm, d, type, &uit.scheurTekst);
    if (scheur) {
        uit.gescheurdModel = true;
        for (const ScheurCombinatie& c : scheur->Combinaties()) {
            uit.iteraties = std::max(uit.iteraties, c.iteraties);
            if (c.code != 0) uit.scheurCode = c.code;
        }
    }
    const std::function<double(double)> kruipOp = [&m, &d](double x) {
        const WalgStrook* st = ZoekWapBereikNode(d, x);
        return st ? BetonKruipCoefficient(m, *st) : 0.0;
    };
    const bool kruipt = std::any_of(d.stroken.begin(), d.stroken.end(),
                                    [&m](const WalgStrook& s) { return s.isBeton && BetonKruipCoefficient(m, s) > 0.0; });
    std::shared_ptr<const ScheurStijfheidModel> lang;
    if (scheur && kruipt) {
        std::string tekst;
        lang = GeefScheurModel(m, rm, d, type, &tekst, true);
        if (lang) {
            uit.langModel = true;
            for (const ScheurCombinatie& c : lang->Combinaties()) {
                uit.iteratiesLang = std::max(uit.iteratiesLang, c.iteraties);
                if (c.code != 0) uit.scheurCodeLang = c.code;
            }
        }
    }
    // a span's points and deflections under the moment line of combination c of a re-analysed model; false when
    // the model does not give the moment at some point
    auto vulMetModel = [&](const ScheurStijfheidModel& sm, std::size_t c, DoorbuigingVeld& kandidaat) {
        bool gelezen = true;
        VulVeld(d, [&](double x) {
            double M = 0.0;
            if (!sm.Moment(d.balkIndex, c, x, M)) gelezen = false;
            return M;
        }, kruipOp, kandidaat);
        return gelezen;
    };
    for (DoorbuigingVeld& veld : DoorbuigingVeldIndeling(m, d)) {
        if (veld.status == 0) {
            veld.status = 1;
            veld.grens = (veld.eind - veld.start) / 250.0;
            VulVeld(d, [&](double x) { return Moment(ctx, lijn, x); }, kruipOp, veld);
            if (scheur) {
                // the cracked structure's own moment lines: the combination that deflects most governs
                DoorbuigingVeld beste;
                for (std::size_t c = 0; c < scheur->Combinaties().size(); ++c) {
                    DoorbuigingVeld kandidaat = veld;
                    const bool gelezen = vulMetModel(*scheur, c, kandidaat);
                    if (gelezen && (beste.punten.empty() || std::fabs(kandidaat.w) > std::fabs(beste.w)))
                        beste = std::move(kandidaat), beste.kombinatie = scheur->Combinaties()[c].kombinatie + 1;
                }
                if (!beste.punten.empty()) {
                    beste.wOngescheurd = veld.wOngescheurd;
                    beste.xOngescheurd = veld.xOngescheurd;
                    veld = std::move(beste);
                }
            }
            if (lang) {
                // the long-term structure's own moment lines: the combination that deflects most governs
                double wLang = 0.0;
                int kombinatie = 0;
                for (std::size_t c = 0; c < lang->Combinaties().size(); ++c) {
                    DoorbuigingVeld kandidaat = veld;
                    const bool gelezen = vulMetModel(*lang, c, kandidaat);
                    if (gelezen && (kombinatie == 0 || std::fabs(kandidaat.wLang) > std::fabs(wLang)))
                        wLang = kandidaat.wLang, kombinatie = lang->Combinaties()[c].kombinatie + 1;
                }
                if (kombinatie > 0) {
                    veld.wLang = wLang;
                    veld.kombinatieLang = kombinatie;
                }
            }
        }
        uit.velden.push_back(std::move(veld));
    }
    uit.status = 1;
    return uit;
}

}  // namespace ruzer1
