// The shifted moment line and the cracking moment.
#include "ruzer1_verschuiving.h"

#include <algorithm>
#include <cmath>

#include "KpUtilBet.h"

namespace ruzer1 {

namespace {

const WalgStrook* StrookDieBevat(const BetonBalkData& d, double x) {
    for (const WalgStrook& s : d.stroken)
        if (x >= s.xVan && x <= s.xTot) return &s;
    return nullptr;
}

// Steps 1-3 of the shift: the library's a_l in the direction asked, then the limits at stretch borders.
bool Verschuif(const kprek::RekenModel* m, const BetonBalkData& d, int richting, double zoekX, double positie,
               double z1, double& uit) {
    uit = positie;
    const WalgStrook* s = ZoekWapBereikNode(d, zoekX);
    if (s == nullptr || !s->isBeton || zoekX < 0.0 || zoekX > d.lengte) return false;
    double start = 0, lengte = 0;
    ZoekStaafdeelOpPositie(m, d.balkIndex, zoekX, richting, start, lengte);
    WalgAnalyseVlagOpPositie(m, d.balkIndex, zoekX, 0);
    // vertical stirrups (90 degrees) and the strut angle the stirrups take there
    const double al = KPBET_bepaal_verschuiving_m_lijn(z1, DrukdiagonaalHoek(d, zoekX), 90.0, 1);
    uit = richting == 1 ? positie + al : positie - al;
    BeperkVerschuivingBijOvergang(d, positie, uit);
    return true;
}

void Bereik(const BetonBalkData& d, int zijde, double zoekX, double& uit) {
    double s = 0, l = 0;
    WalgBereikOpPositie(d, zijde, zoekX, s, l);
    uit = std::max(s, std::min(uit, s + l));
}

}  // namespace

void BepaalVerschuivingMomentLijn(const kprek::RekenModel* m, const BetonBalkData& d, int richting, int zijde,
                                  double zoekX, double positie, double z1, double /*z2*/, double& uit) {
    if (!Verschuif(m, d, richting, zoekX, positie, z1, uit)) return;
    Bereik(d, zijde, zoekX, uit);
}

void BepaalVerschuivingItem(const kprek::RekenModel* m, const BetonBalkData& d, const WapItem* it, int richting,
                            double zoekX, double positie, double z1, double /*z2*/, double& uit) {
    uit = positie;
    if (it == nullptr) return;
    if (!Verschuif(m, d, richting, zoekX, positie, z1, uit)) return;
    KlemPositieInItem(*it, uit);
    Bereik(d, it->Zijde(), zoekX, uit);
}

void KlemPositieInItem(const WapItem& it, double& x) {
    if (it.klemBegin) x = std::max(x, it.xBegin + 2.0);
    if (it.klemEind) x = std::min(x, it.xEind - 2.0);
}

int WalgAnalyseVlagOpPositie(const kprek::RekenModel* m, int balk, double x, int zijde) {
    return WalgAnalyseVlag(m, balk, x / 1000.0, zijde);
}

int BeperkVerschuivingBijOvergang(const BetonBalkData& d, double x, double& p) {
    if (x <= -1.0 || x >= d.lengte + 1.0 || std::fabs(x - p) < 1.0) return 0;
    const double oud = p;
    const double t = p - 1.0 > x ? 1.0e-3 : (x > p + 1.0 ? -1.0e-3 : 0.0);
    const WalgStrook* naast = StrookDieBevat(d, x + t);
    if (naast == nullptr || !naast->isBeton) {
        p = x;
        return p != oud ? 1 : 0;
    }
    const double lo = std::min(x, p), hi = std::max(x, p);
    const WalgStrook* begin = StrookDieBevat(d, lo);
    bool gestart = false;
    for (std::size_t i = 0; i < d.stroken.size(); ++i) {
        const WalgStrook& s = d.stroken[i];
        if (&s == begin) gestart = true;
        if (!gestart) continue;
        if (s.xTot >= hi) break;
        // a border that may not be crossed: the next stretch's continuity is 0
        const bool dicht = i + 1 < d.stroken.size() && d.stroken[i + 1].continuiteit == 0;
        if (!dicht) continue;
        if (t < 0.0) {
            p = std::max(p, s.xTot);
        } else if (s.xTot > x + t) {
            p = std::min(p, s.xTot);
            break;
        }
    }
    return p != oud ? 1 : 0;
}

int BepaalScheurmoment(const kprek::RekenModel* m, const BetonBalkData& d, const WapItem& it, double x, double M,
                       double& mcr) {
    mcr = 0.0;
    const int vlag = WalgAnalyseVlagOpPositie(m, d.balkIndex, x, it.mTweede >= 0 ? 1 : 0);
    if (vlag != 0 || KPLIB_GetNormBeton() != 2) return 1;
    const WalgStrook* s = ZoekWapBereikNode(d, it.xTweede >= 0 ? it.xTweede : x);
    if (s == nullptr || !s->doorsnede) return 1;
    double A = 0, W = 0, fck = 0, Ecm = 0, fcd = 0, fct = 0, sigma = 0, uit = 0;
    int gescheurd = 0;
    KPBET_BepaalOngescheurdeOppervlakEnWeerstandsmoment(s->doorsnede.get(), M, &A, &W);
    KPBET_BepaalBetonGegevensVanOppervlak(s->doorsnede.get(), vlag, 0, &fck, &Ecm, &fcd, &fct);
    KPBET_BepaalScheurBelasting(M, 0.0, A, W, fct, &sigma, &uit, &gescheurd);
    mcr = uit;
    if (std::fabs(mcr) > 1.25 * std::fabs(M)) mcr = 1.25 * M;
    return 1;
}

}  // namespace ruzer1
