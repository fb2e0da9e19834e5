// The moment envelope, the shifted (required) line and the provided line of the prescribed-reinforcement view.
#include "ruzer1_vwaplijnen.h"

#include <algorithm>
#include <cmath>

#include "KpRekenen.h"
#include "rek_zebkop.h"
#include "ruzer1_doorbuiging.h"
#include "ruzer1_langswap.h"
#include "ruzer1_run.h"
#include "ruzer1_verschuiving.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwapgebruik.h"

namespace ruzer1 {

namespace {

constexpr double kNul = 0.001;        // kNm: a smaller moment counts as none
constexpr double kSamen = 0.005;      // m: points this close are one
constexpr double kVergelijk = 0.0001; // kNm: tolerance of "more unfavourable"

// The extreme of a point on its side: the smaller value on the bottom side, the larger on the top side.
double Extreem(const MomentPunt& p, int zijde) {
    return zijde == 0 ? std::min(p.MLinks, p.MRechts) : std::max(p.MLinks, p.MRechts);
}
// a is more unfavourable than b on the side.
bool Slechter(double a, double b, int zijde) { return zijde == 0 ? a < b - kVergelijk : a > b + kVergelijk; }

double Knip(double v, int zijde) {
    if (std::fabs(v) < kNul) return 0.0;
    if (zijde == 0 ? v > 0.0 : v < 0.0) return 0.0;
    return v;
}

}  // namespace

int VwapElementPunten(double F, double staafLengte) {
    if (F <= 0.1250009983778) return 2;
    const double D = std::max(staafLengte / 10.0, 0.125);
    return static_cast<int>(F / D + 1.0) + 1;
}

void MomentPuntToevoegen(MomentTabel& t, double x, double links, double rechts) {
    if (!t.empty() && x < t.back().X + 0.002) {
        t.back().MRechts = rechts;
        return;
    }
    MomentPunt p;
    p.X = p.XLinks = p.XRechts = x;
    p.MLinks = links;
    p.MRechts = rechts;
    t.push_back(p);
}

int MomentPuntInterpoleren(const MomentTabel& t, double x, MomentPunt& uit) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].X < x - kSamen) continue;
        if (std::fabs(t[i].X - x) <= kSamen) {
            uit = t[i];
            return static_cast<int>(i);
        }
        const MomentPunt& b = t[i];
        const MomentPunt& a = i > 0 ? t[i - 1] : t[i];
        MomentPunt p;
        if (i == 0 || std::fabs(b.X - a.X) < 2.22e-16) {
            p.MLinks = p.MRechts = b.MLinks;
            p.MsLinks = p.MsRechts = b.MsLinks;
        } else {
            const double f = (x - a.X) / (b.X - a.X);
            p.MLinks = p.MRechts = a.MRechts + f * (b.MLinks - a.MRechts);
            p.MsLinks = p.MsRechts = a.MsRechts + f * (b.MsLinks - a.MsRechts);
        }
        p.X = p.XLinks = p.XRechts = x;
        p.Vast = 0;
        uit = p;
        return static_cast<int>(i);
    }
    return -1;
}

void VwapMomentLijnVormen(MomentTabel& t, int zijde, const VwapVerschuiving& verschuif) {
    // 1. a zero point where the moment changes sign between two points; then each side keeps its own sign
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        const double m1 = t[i].MRechts, m2 = t[i + 1].MLinks;
        if (!((m1 < -kNul && m2 > kNul) || (m1 > kNul && m2 < -kNul))) continue;
        MomentPunt p;
        p.X = p.XLinks = p.XRechts = t[i].X + m1 / (m1 - m2) * (t[i + 1].X - t[i].X);
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(i) + 1, p);
        ++i;
    }
    for (MomentPunt& p : t) {
        p.MLinks = Knip(p.MLinks, zijde);
        p.MRechts = Knip(p.MRechts, zijde);
        p.XLinks = p.XRechts = p.X;
        if (verschuif) verschuif(p);
    }
    // 2. points inside a flat stretch say nothing
    for (std::size_t i = 1; i + 1 < t.size();) {
        const MomentPunt &a = t[i - 1], &p = t[i], &b = t[i + 1];
        if (!p.Vast && std::fabs(p.MLinks - p.MRechts) <= kNul && std::fabs(p.MLinks - a.MRechts) <= kNul &&
            std::fabs(p.MRechts - b.MLinks) <= kNul)
            t.erase(t.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    // 3. the shifted envelope starts as the envelope
    for (MomentPunt& p : t) {
        p.MsLinks = p.MLinks;
        p.MsRechts = p.MRechts;
    }
    // 4. the shifted positions become points of the table
    std::vector<double> nieuw;
    for (const MomentPunt& p : t) {
        if (p.XLinks < p.X - kSamen) nieuw.push_back(p.XLinks);
        if (p.XRechts > p.X + kSamen) nieuw.push_back(p.XRechts);
    }
    for (double x : nieuw) {
        MomentPunt q;
        const int i = MomentPuntInterpoleren(t, x, q);
        if (i < 0 || std::fabs(t[static_cast<std::size_t>(i)].X - x) <= kSamen) continue;
        if (verschuif) verschuif(q);
        t.insert(t.begin() + i, q);
    }
    // 5. every extreme carried over its shifted range, up to a fixed point
    const std::size_t n = t.size();
    std::vector<double> e(n);
    std::vector<double> van(n), tot(n);
    for (std::size_t i = 0; i < n; ++i) {
        e[i] = Extreem(t[i], zijde);
        van[i] = t[i].XLinks;
        tot[i] = t[i].XRechts;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (e[i] == 0.0) continue;
        if (Slechter(e[i], t[i].MsLinks, zijde)) t[i].MsLinks = e[i];
        if (Slechter(e[i], t[i].MsRechts, zijde)) t[i].MsRechts = e[i];
        if (!t[i].Vast)
            for (std::size_t j = i + 1; j < n && t[j].X <= tot[i] + kSamen; ++j) {
                if (Slechter(e[i], t[j].MsLinks, zijde)) t[j].MsLinks = e[i];
                if (t[j].Vast) break;
                if (Slechter(e[i], t[j].MsRechts, zijde)) t[j].MsRechts = e[i];
            }
        if (!t[i].Vast)
            for (std::size_t j = i; j-- > 0 && t[j].X >= van[i] - kSamen;) {
                if (Slechter(e[i], t[j].MsRechts, zijde)) t[j].MsRechts = e[i];
                if (t[j].Vast) break;
                if (Slechter(e[i], t[j].MsLinks, zijde)) t[j].MsLinks = e[i];
            }
    }
    // between two points the envelope runs linearly: at the ends of a point's shifted range it takes the value
    // the envelope has there (the last stretch of the carrying), unless a fixed point lies in between
    const MomentTabel M = t;
    for (std::size_t j = 0; j < n; ++j) {
        if (M[j].Vast) continue;
        for (const double x : {van[j], tot[j]}) {
            if (std::fabs(x - M[j].X) <= kSamen) continue;
            bool vast = false;
            for (const MomentPunt& p : M)
                if (p.Vast && p.X > std::min(x, M[j].X) + kSamen && p.X < std::max(x, M[j].X) - kSamen) vast = true;
            MomentPunt q;
            if (vast || MomentPuntInterpoleren(M, x, q) < 0) continue;
            const double w = Extreem(q, zijde);
            if (Slechter(w, t[j].MsLinks, zijde)) t[j].MsLinks = w;
            if (Slechter(w, t[j].MsRechts, zijde)) t[j].MsRechts = w;
        }
    }
}

int VwapMomentCombinatieType(int momType, const BetonBalkData* d, int doorbuigingType) {
    if (momType == 1) return 1;
    if ((momType == 9 || momType == 10) && doorbuigingType > 0) return doorbuigingType;
    if (momType == 8) return 6;
    return GetScheurwijdteCombType(d);
}

namespace {

// The effective depth at x (mm): that of the item holding x, else 0.9 of the stretch's height.
double NuttigeHoogte(const BetonBalkData& d, double x) {
    for (const WapItem& it : d.resultaat[0].items)
        if (x >= it.xBegin && x <= it.xEind && it.doorsnedeWaarde > 0.0) return it.doorsnedeWaarde;
    const WalgStrook* s = ZoekWapBereikNode(d, x);
    return s != nullptr ? 0.9 * s->hoogte : 0.0;
}

}  // namespace

namespace {

// The positions (m) where the chains of the read take their local extremes of a level (2 moment, 1 shear force):
// the kernel's search along each set's chain (a zero of the level below, or a jump), so that the sampled
// envelope holds the exact peaks.
std::vector<double> EnvelopExtremen(kprek::RekContext& ctx, const WapResultaatSet& r, int niveau) {
    std::vector<double> uit;
    for (int s = 0; s < r.Sets(); ++s) {
        int n = 0;
        const kprek::RekResultPoint* p = r.Set(s, n);
        if (p == nullptr) continue;
        kprek::RekKetenVraag v;
        v.zoekModus = 1;
        v.familie = 3;
        v.niveau = niveau;
        v.positie = p[0].begin();
        v.nieuweZoektocht = true;
        const double eind = p[n - 1].eind();
        // each answer lies at least 0.001 m after the one before: a chain of n stretches has a bounded number
        for (int i = 0; i < 4 * n + 20; ++i) {
            kprek::RekChainValues(ctx, v, p, n);
            if (v.status != 0 || !(v.positie <= eind)) break;
            uit.push_back(v.positie);
            v.positie += 0.001;
            v.nieuweZoektocht = false;
        }
    }
    return uit;
}

// Samples the envelope of a combination type along the beam's analysis bars: quantity 1 moments (kNm), 0 shear
// forces (kN); [0] the least, [1] the largest value of the sets just before and after each point.
bool Bemonster(kprek::RekenModel& rm, const BetonBalkData& d, int balk, int type, int grootheid,
               std::array<MomentTabel, 2>& uit) {
    uit[0].clear();
    uit[1].clear();
    WapResultaatSet r;
    if (!LeesOmhullendeLangsBalk(rm, balk, type, grootheid == 1 ? 1 : 0, r)) return false;
    const kprek::RekBalk& rb = rm.balken[static_cast<std::size_t>(balk)];
    kprek::RekContext ctx;
    const double L = d.lengte;
    const double eenheid = grootheid == 1 ? 1e6 : 1e3;
    auto meet = [&](double x) {
        double v[2][2] = {{0, 0}, {0, 0}};  // [least, largest][before, after]
        bool eerste = true;
        for (int s = 0; s < r.Sets(); ++s) {
            double w[2] = {0, 0};
            for (int k = 0; k < 2; ++k) {
                double xm = std::clamp(x * 1000.0 + (k == 0 ? -0.001 : 0.001), 0.0, std::max(L, 0.0));
                WaardeOpPositie(0, ctx, r, s, grootheid, xm, w[k]);
                w[k] /= eenheid;
            }
            for (int k = 0; k < 2; ++k) {
                v[0][k] = eerste ? w[k] : std::min(v[0][k], w[k]);
                v[1][k] = eerste ? w[k] : std::max(v[1][k], w[k]);
            }
            eerste = false;
        }
        MomentPuntToevoegen(uit[0], x, v[0][0], v[0][1]);
        MomentPuntToevoegen(uit[1], x, v[1][0], v[1][1]);
    };
    // The sampled positions (the elements' ends kept as they are) and the extremes of every set between them.
    struct Plek {
        double x;
        int rang;  // 0 an element's end, 1 an extreme, 2 a sample between
    };
    std::vector<Plek> plekken;
    double begin = 0;
    for (int s = 0; s < rb.aantalStaven; ++s) {
        const std::size_t staaf = static_cast<std::size_t>(rb.eersteStaaf + s);
        if (staaf >= rm.staven.size()) break;
        const kprek::RekStaaf& st = rm.staven[staaf];
        const int delen = std::clamp(st.aantalDelen, 1, 500);
        const bool metDelen = staaf < rm.eersteDeel.size();
        double pos = 0;
        for (int e = 0; e < delen; ++e) {
            double F = st.lengte / delen;
            if (metDelen) {
                const std::size_t k = static_cast<std::size_t>(rm.eersteDeel[staaf] + e);
                if (k < rm.staafDelen.size()) F = rm.staafDelen[k].lengte;
            }
            const int n = VwapElementPunten(F, st.lengte);
            for (int i = 0; i < n; ++i) plekken.push_back({begin + pos + F * i / (n - 1), i == 0 || i == n - 1 ? 0 : 2});
            pos += F;
        }
        begin += st.lengte;
    }
    for (double x : EnvelopExtremen(ctx, r, grootheid == 1 ? 2 : 1)) plekken.push_back({x, 1});
    std::stable_sort(plekken.begin(), plekken.end(), [](const Plek& a, const Plek& b) { return a.x < b.x; });
    // Of two positions closer than the table merges (0.002 m), the extreme gives way to an element's end (a jump
    // there) and a sample to the extreme; of two of one rank the later goes.
    std::vector<char> weg(plekken.size(), 0);
    for (std::size_t i = 0; i < plekken.size(); ++i)
        for (std::size_t j = i + 1; j < plekken.size() && plekken[j].x < plekken[i].x + 0.002; ++j) {
            if (weg[i]) break;
            if (weg[j] || (plekken[i].rang == 0 && plekken[j].rang == 0)) continue;
            weg[plekken[j].rang >= plekken[i].rang ? j : i] = 1;
        }
    for (std::size_t i = 0; i < plekken.size(); ++i)
        if (!weg[i]) meet(plekken[i].x);
    return true;
}

}  // namespace

bool VwapDwarskrachtOmhullende(kprek::RekenModel& rm, const BetonBalkData& d, int balk,
                               std::array<MomentTabel, 2>& uit) {
    return Bemonster(rm, d, balk, 1, 0, uit);
}

bool VwapMomentOmhullende(kprek::RekenModel& rm, const BetonBalkData& d, int balk, int momType,
                          std::array<MomentTabel, 2>& uit, int doorbuigingType) {
    if (!Bemonster(rm, d, balk, VwapMomentCombinatieType(momType, &d, doorbuigingType), 1, uit)) return false;
    const double L = d.lengte;
    for (int zijde = 0; zijde < 2; ++zijde) {
        auto verschuif = [&](MomentPunt& p) {
            const double x = p.X * 1000.0;
            p.Vast = 0;
            for (const WalgStrook& s : d.stroken)
                if (std::fabs(x - s.xVan) < 5.0 || std::fabs(x - s.xTot) < 5.0) p.Vast = 1;
            const double z1 = NuttigeHoogte(d, x);
            double links = x, rechts = x;
            BepaalVerschuivingMomentLijn(&rm, d, 0, zijde, std::clamp(x - 2.0, 2.0, L - 2.0), x, z1, 0.0, links);
            BepaalVerschuivingMomentLijn(&rm, d, 1, zijde, std::clamp(x + 2.0, 2.0, L - 2.0), x, z1, 0.0, rechts);
            p.XLinks = std::min(links, x) / 1000.0;
            p.XRechts = std::max(rechts, x) / 1000.0;
        };
        VwapMomentLijnVormen(uit[static_cast<std::size_t>(zijde)], zijde, verschuif);
    }
    return true;
}

double VwapMRdOpPositie(BetonBalkData& d, const VwapBereikTabel& t, double x, int zijde, bool brand) {
    const auto& items = d.resultaat[0].items;
    if (items.empty()) return 0.0;
    const WapItem* bron = &items.front();
    for (const WapItem& it : items)
        if (x >= it.xBegin && x <= it.xEind) {
            bron = &it;
            break;
        }
    if (x > items.back().xEind) bron = &items.back();
    WapItem it = *bron;
    it.xBegin = x - 10.0;
    it.xEind = x + 10.0;
    it.xMaatgevend = x;
    it.klemBegin = it.klemEind = 0;
    // a token moment of the side's sign asks the capacity in that direction
    it.mMaatgevend = zijde == 1 ? 2.0 : -2.0;
    it.As = {0.0, 0.0};
    VwapControle c;
    if (!VwapControleerPositie(d, t, it, c, false, brand)) return 0.0;
    return zijde == 1 ? c.Mu : -c.Mu;
}

std::vector<VerloopPunt> VwapAanwezigLijn(BetonBalkData& d, const VwapBereikTabel& t, int zijde, bool brand) {
    std::vector<double> grenzen{0.0, d.lengte};
    for (const WapItem& it : d.resultaat[0].items) {
        grenzen.push_back(it.xBegin);
        grenzen.push_back(it.xEind);
    }
    for (const VwapBereik& r : t.r) {
        if (r.Zijde != zijde || !(r.Aantal > 0)) continue;
        double van = 0, tot = 0;
        VwapEffectiefBereik(r, van, tot);
        grenzen.push_back(van);
        grenzen.push_back(tot);
    }
    for (double& g : grenzen) g = std::clamp(g, 0.0, d.lengte);
    std::sort(grenzen.begin(), grenzen.end());
    std::vector<double> x;
    for (double g : grenzen)
        if (x.empty() || g > x.back() + 0.5) x.push_back(g);
    std::vector<VerloopPunt> lijn(x.size());
    for (std::size_t k = 0; k < x.size(); ++k) lijn[k].x = x[k] / 1000.0;
    for (std::size_t k = 0; k + 1 < x.size(); ++k) {
        const double M = VwapMRdOpPositie(d, t, 0.5 * (x[k] + x[k + 1]), zijde, brand) / 1e6;
        lijn[k].rechts = M;
        lijn[k + 1].links = M;
    }
    return lijn;
}

double VwapMarkeringWaarde(const std::vector<VerloopPunt>& lijn, double x) {
    constexpr double eps = 2.22e-16;
    for (std::size_t i = 0; i + 1 < lijn.size(); ++i)
        if (x >= lijn[i].x - eps && x <= lijn[i + 1].x + eps) {
            const double a = lijn[i].rechts, b = lijn[i + 1].links;
            return std::fabs(a) >= std::fabs(b) ? a : b;
        }
    return 0.0;
}

const VwapLijnen* VwapBerekenBeideZijden(KpModel& m, int balk, int momType) {
    BetonBalkData* d = GetBalkBetonResultaat(m, balk);
    const Balk* b = GetBalk(m, balk);
    if (d == nullptr || b == nullptr) return nullptr;
    VwapLijnenGeheugen& g = BetonRunOfLeeg(m).lijnen;
    VwapBereikTabel t = VwapTabel_Lees(*b);
    if (g.data == d && g.lijnen.balk == balk && g.lijnen.momType == momType && g.bereiken.r == t.r) return &g.lijnen;
    VwapLijnen l;
    l.balk = balk;
    l.momType = momType;
    if (kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel())
        l.geldig = VwapMomentOmhullende(*rm, *d, balk, momType, l.omhullende,
                                        momType == 9 || momType == 10 ? VwapDoorbuigingCombType(m, momType == 10) : 0);
    for (int z = 0; z < 2; ++z) {
        auto& aanwezig = l.aanwezig[static_cast<std::size_t>(z)];
        aanwezig = VwapAanwezigLijn(*d, t, z, momType == 8);
        // only the strength line is a check of the bars
        if (momType != 1) continue;
        for (const MomentPunt& p : l.omhullende[static_cast<std::size_t>(z)]) {
            const double Ms = z == 0 ? std::min(p.MsLinks, p.MsRechts) : std::max(p.MsLinks, p.MsRechts);
            const double Mr = VwapMarkeringWaarde(aanwezig, p.X);
            if (std::fabs(Ms) > kNul && std::fabs(Ms) > 1.001 * std::fabs(Mr) + kNul)
                l.tekorten[static_cast<std::size_t>(z)].push_back(p.X);
        }
    }
    g.lijnen = std::move(l);
    g.bereiken = std::move(t);
    g.data = d;
    return &g.lijnen;
}

void VwapLijnenVergeten(KpModel& m) {
    if (BetonOntwerpRun* r = BetonRun(m)) r->lijnen = VwapLijnenGeheugen{};
}

}  // namespace ruzer1
