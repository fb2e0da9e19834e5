// The longitudinal shear between the web and the flange of a T or L beam.
#include "ruzer1_flensschuif.h"

#include <algorithm>
#include <cmath>

#include "kpbet_doorsnede.h"
#include "kpbet_materialen.h"
#include "ruzer1_uitslag.h"

namespace ruzer1 {

void ToetsFlensSchuif(double vEd, double hf, double fck, double fcd, double fctd, double fyd, FlensSchuif& r) {
    const double nu = 0.6 * (1.0 - fck / 250.0);  // (6.6N)
    const double vMax = nu * fcd;
    r.vEd = vEd;
    r.hf = hf;
    r.kfctd = 0.4 * fctd;
    // sin theta cos theta = cot / (1 + cot^2): the flattest strut that holds v_Ed, cot theta_f = 2 at most
    const double t = vMax > 0.0 ? vEd / vMax : INFINITY;
    if (!(t <= 0.5)) {
        r.cotTheta = 1.0;
        r.vRdMax = 0.5 * vMax;
        r.AsfNodig = 0.0;
        r.status = -1;
        return;
    }
    r.cotTheta = t <= 0.4 ? 2.0 : std::clamp((1.0 + std::sqrt(1.0 - 4.0 * t * t)) / (2.0 * t), 1.0, 2.0);
    r.vRdMax = vMax * r.cotTheta / (1.0 + r.cotTheta * r.cotTheta);
    if (vEd <= r.kfctd) {
        r.AsfNodig = 0.0;
        r.status = 1;
        return;
    }
    r.AsfNodig = fyd > 0.0 ? 1000.0 * vEd * hf / (fyd * r.cotTheta) : INFINITY;
    r.status = 2;
}

namespace {

// The stress of the design diagram at a compressive strain e (parabola-rectangle or bilinear).
double Spanning(const KpbetBeton& b, double e) {
    if (!(e > 0.0)) return 0.0;
    if (e >= b.eps_c) return b.fcd;
    if (b.diagram == kpbet::SPAN_REK_BILINEAIR) return b.fcd * e / b.eps_c;
    return b.fcd * (1.0 - std::pow(1.0 - e / b.eps_c, b.n));
}

// The force and the moment about the compressed face of the zone's stresses between depths a and b of a zone
// x deep (the strain eps_cu at the face, 0 at x), over a width of 1 mm.
void Strook(const KpbetBeton& b, double x, double a, double c, double& F, double& S) {
    F = S = 0.0;
    a = std::clamp(a, 0.0, x), c = std::clamp(c, 0.0, x);
    if (!(c > a)) return;
    // the diagram's kink lies at the depth where the strain is eps_c: integrate both sides of it apart
    const double knik = x * (1.0 - b.eps_c / b.eps_cu);
    double grenzen[3] = {a, std::clamp(knik, a, c), c};
    for (int deel = 0; deel < 2; ++deel) {
        const double lo = grenzen[deel], hi = grenzen[deel + 1];
        if (!(hi > lo)) continue;
        constexpr int n = 64;  // Simpson over a smooth stretch
        const double h = (hi - lo) / n;
        for (int i = 0; i <= n; ++i) {
            const double y = lo + i * h;
            const double w = i == 0 || i == n ? 1.0 : i % 2 == 1 ? 4.0 : 2.0;
            const double s = Spanning(b, b.eps_cu * (1.0 - y / x));
            F += w * s * h / 3.0;
            S += w * s * y * h / 3.0;
        }
    }
}

// The force of the compression zone x deep in the web and the overhangs o of thicknesses t, its moment about
// the tension bars at d, and the part of overhang `i`.
void Zone(const KpbetBeton& b, const WalgStrook& s, const std::array<double, 2>& o, double x, double d, double& F,
          double& M, double& Fi, int i) {
    double f = 0, sm = 0;
    Strook(b, x, 0.0, x, f, sm);
    F = s.breedte * f;
    M = s.breedte * (f * d - sm);
    Fi = 0.0;
    for (int k = 0; k < 2; ++k) {
        if (!(o[static_cast<std::size_t>(k)] > 0.0)) continue;
        Strook(b, x, 0.0, s.flensDikte[static_cast<std::size_t>(k)], f, sm);
        F += o[static_cast<std::size_t>(k)] * f;
        M += o[static_cast<std::size_t>(k)] * (f * d - sm);
        if (k == i) Fi = o[static_cast<std::size_t>(k)] * f;
    }
}

}  // namespace

double FlensOverstekKracht(const WalgStrook& s, const std::array<double, 2>& o, double d, double M, int overstek) {
    const KpbetBeton* b = s.doorsnede ? KPBET_Drsn_Beton(s.doorsnede.get()) : nullptr;
    M = std::fabs(M);
    if (b == nullptr || !(d > 0.0) || !(M > 0.0) || !(b->eps_cu > b->eps_c) || !(b->eps_c > 0.0)) return 0.0;
    double F = 0, Mz = 0, Fi = 0;
    Zone(*b, s, o, d, d, F, Mz, Fi, overstek);
    if (Mz <= M) return Fi;
    double lo = 0.0, hi = d;
    for (int k = 0; k < 60 && hi - lo > 1e-7; ++k) {
        const double x = 0.5 * (lo + hi);
        Zone(*b, s, o, x, d, F, Mz, Fi, overstek);
        (Mz < M ? lo : hi) = x;
    }
    Zone(*b, s, o, 0.5 * (lo + hi), d, F, Mz, Fi, overstek);
    return Fi;
}

namespace {

// The moment of the envelope at x with the sign of the item's moment (0 when no set has that sign there).
double MomentMetTeken(kprek::RekContext& ctx, const WapResultaatSet& r, double x, double teken) {
    double best = 0.0;
    for (int set = 0; set < r.Sets(); ++set) {
        double xx = x, v = 0;
        if (WaardeOpPositie(0, ctx, r, set, 1, xx, v) != 0) continue;
        if (v * teken > best * teken) best = v;
    }
    return std::fabs(best);
}

// The flange's overhangs of the region at x.
std::array<double, 2> OverstekOp(const WalgStrook& s, double x) {
    std::array<double, 2> o = s.overstek;
    for (const FlensGebied& g : s.flensGebieden)
        if (x >= g.van && x <= g.tot) o = g.overstek;
    return o;
}

}  // namespace

void BerekenFlensSchuif(kprek::RekContext& ctx, BetonBalkData& d, const WapResultaten& r) {
    BetonSituatieResultaat& res = d.resultaat[0];
    res.flensSchuif.clear();
    if (d.situatie != SITUATIE_NORMAAL || !r.momenten.gelezen) return;
    for (const WapItem& it : res.items) {
        if (it.status == WAPSTATUS_ITEM_MISLUKT || !(std::fabs(it.mMaatgevend) > 0.0)) continue;
        const WalgStrook* s = ZoekWapBereikNode(d, it.xMaatgevend);
        // the flange on the face opposite the item's tension face is in compression
        if (s == nullptr || !s->doorsnede || s->flensZijde < 0 || s->flensZijde == it.Zijde()) continue;
        const KpbetBeton* b = KPBET_Drsn_Beton(s->doorsnede.get());
        if (b == nullptr) continue;
        const double fyd = s->doorsnede->staalDwk.fyd > 0.0 ? s->doorsnede->staalDwk.fyd : s->doorsnede->staalLangs.fyd;
        const std::array<double, 2> o = OverstekOp(*s, it.xMaatgevend);
        const double teken = it.mMaatgevend >= 0.0 ? 1.0 : -1.0;
        const double dEff = it.doorsnedeWaarde;
        const double xm = it.xMaatgevend;
        const double Mmax = MomentMetTeken(ctx, r.momenten, xm, teken);
        for (const double eind : {it.xBegin, it.xEind}) {
            const double lengte = std::fabs(xm - eind);
            if (lengte < 1.0) continue;
            const double midden = 0.5 * (xm + eind);
            const double Meind = MomentMetTeken(ctx, r.momenten, eind, teken);
            const double Mmidden = MomentMetTeken(ctx, r.momenten, midden, teken);
            FlensSchuif f;
            f.van = std::min(eind, xm), f.tot = std::max(eind, xm);
            f.flensZijde = s->flensZijde;
            f.dx = 0.5 * lengte;
            double vEd = -1.0;
            for (int i = 0; i < 2; ++i) {
                const double hf = s->flensDikte[static_cast<std::size_t>(i)];
                if (!(o[static_cast<std::size_t>(i)] > 0.0) || !(hf > 0.0)) continue;
                const double Fe = FlensOverstekKracht(*s, o, dEff, Meind, i);
                const double Fm = FlensOverstekKracht(*s, o, dEff, Mmidden, i);
                const double Fx = FlensOverstekKracht(*s, o, dEff, Mmax, i);
                const double dF = std::max({Fm - Fe, Fx - Fm, 0.0});
                const double v = dF / (hf * f.dx);
                if (v > vEd) vEd = v, f.overstek = i, f.dF = dF, f.hf = hf;
            }
            if (vEd < 0.0) continue;
            ToetsFlensSchuif(vEd, f.hf, b->fck, b->fcd, b->fctd, fyd, f);
            // the remark stands at the governing point of the stirrup zone that holds the half's middle: the
            // report gives it in that zone's row
            double plaats = 0.5 * (f.van + f.tot);
            for (const DwkZone& z : res.zones)
                if (plaats >= z.start && plaats <= z.eind) {
                    plaats = z.referentie;
                    break;
                }
            if (f.status == -1) {
                BetonReden x = MaakReden(kOpmFlensSchuifDrukdiagonaal, kRedenDwarskracht, BetonGevolg::VoldoetNiet,
                                         plaats);
                x.waarde = std::round(100.0 * f.vEd) / 100.0;
                x.grens = std::round(100.0 * f.vRdMax) / 100.0;
                f.uitslag.Voeg(x);
            } else if (f.status == 2) {
                BetonReden x = MaakReden(kOpmFlensSchuifWapening, kRedenDwarskracht, BetonGevolg::Opmerking, plaats);
                x.waarde = std::round(f.AsfNodig);
                x.grens = std::round(100.0 * f.vEd) / 100.0;
                f.uitslag.Voeg(x);
            }
            res.flensSchuif.push_back(std::move(f));
        }
    }
}

}  // namespace ruzer1
