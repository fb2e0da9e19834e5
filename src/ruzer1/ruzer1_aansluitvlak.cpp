// The interface shear of a compression layer and the concrete of the shear checks.
#include "ruzer1_aansluitvlak.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "KpUtilBet.h"
#include "kpbet_dwarskracht.h"
#include "kpbet_en2_6.h"
#include "ruzer1_dwarskracht.h"
#include "ruzer1_langswap.h"

namespace ruzer1 {

namespace {
constexpr int kTopLaagDikte = 236;      // thickness of the compression layer [m], double
constexpr int kTopLaagMateriaal = 244;  // its material (1-based), int32
constexpr int kAansluitvlak = 362;      // joint surface, int32

const KpDoorsnede* Sectie(const KpModel& m, const WalgStrook& s) {
    if (s.doorsnedeNr < 0 || s.doorsnedeNr >= static_cast<int>(m.proj.doorsneden.size())) return nullptr;
    return &m.proj.doorsneden[static_cast<std::size_t>(s.doorsnedeNr)];
}
}  // namespace

bool HeeftDruklaag(const KpModel& m, const WalgStrook& s) {
    const KpDoorsnede* ds = Sectie(m, s);
    if (ds == nullptr || !s.isBeton || !s.doorsnede) return false;
    const double t = KpImgF64(ds->img.data(), kTopLaagDikte);
    return std::isfinite(t) && t >= 0.001;
}

int AansluitvlakSoort(const KpModel& m, const WalgStrook& s) {
    const KpDoorsnede* ds = Sectie(m, s);
    const int v = ds ? KpImgI32(ds->img.data(), kAansluitvlak) : 0;
    return v >= kpbet::AANSLUIT_ZEER_GLAD && v <= kpbet::AANSLUIT_VERTAND ? v : kpbet::AANSLUIT_GLAD;
}

double DruklaagSterkte(const KpModel& m, const WalgStrook& s) {
    if (!HeeftDruklaag(m, s) || m.g_pMaterialen == nullptr) return 0.0;
    const int nr = std::max(1, KpImgI32(Sectie(m, s)->img.data(), kTopLaagMateriaal));
    if (nr > m.g_pMaterialen->count) return 0.0;
    const Materiaal& mat = *m.g_pMaterialen->At<Materiaal>(nr - 1);
    return UtilBet_IsBetonMateriaal(mat) && mat.Quality > 0.0 ? mat.Quality : 0.0;
}

void HerberekenAansluitvlak(AansluitvlakResultaat& r, double As) {
    if (!r.vlag) return;
    const double a = std::isfinite(As) ? std::max(0.0, As) : 0.0;
    r.AsAanwezig = 1000.0 * a;
    r.vRdi = std::max(0.0, std::min(r.vRdiBeton + r.staalFactor * a, r.vRdiMax));
}

int BerekenAansluitvlak(const KpModel& m, const BetonBalkData& d, double x, double VEd, double MEd, double As,
                        AansluitvlakResultaat& uit) {
    uit = AansluitvlakResultaat{};
    const WalgStrook* s = ZoekWapBereikNode(d, x);
    if (s == nullptr || !HeeftDruklaag(m, *s)) return 1;
    // the weaker concrete of element and layer
    const KpbetBeton* beton = nullptr;
    for (const KpbetBeton& b : s->materialen)
        if (beton == nullptr || b.fck < beton->fck) beton = &b;
    if (beton == nullptr) beton = KPBET_Drsn_Beton(s->doorsnede.get());
    double hoogte = 0, bi = 0, fck = 0;
    BepaalDwkAfmetingen(const_cast<KpModel&>(m), d, x, hoogte, bi, fck);
    const int soort = AansluitvlakSoort(m, *s);
    constexpr double beta = 1.0, sigmaN = 0.0, alpha = 90.0;
    KpbetAansluitvlakData data;
    const double fywd = BeugelFywd(s->betonGeg);
    const double dEff = KPBET_Bepaal_Nuttige_Hoogte(s->doorsnede.get(), MEd);
    KpbetSchuifvlak res;
    if (beton == nullptr || EN2_P11_NA_NL_6_1_h10_data(soort, beton->fck, beton->fcd, sigmaN, beta, bi, &data) != 1 ||
        !(dEff > 0.0) || KPBET_Schuifvlak(beton, soort, beta, VEd, 0.9 * dEff, bi, sigmaN, std::max(0.0, As), bi, fywd,
                                          alpha, &res) != 1)
        return 0;
    const double a = alpha * M_PI / 180.0;
    uit.vlag = 1;
    uit.soort = soort;
    uit.vEdi = res.vEdi;
    uit.vRdiMax = 0.5 * data.nu * beton->fcd;
    uit.vRdiBeton = data.c * beton->fctd + data.mu * data.sigma_n;
    uit.staalFactor = fywd * (data.mu * std::sin(a) + std::cos(a)) / bi;
    HerberekenAansluitvlak(uit, As);
    uit.vRdi = res.vRdi;  // the library's answer (the same formula)
    uit.teHoog = uit.vEdi > uit.vRdiMax ? 1 : 0;
    const double tekort = std::max(0.0, std::min(uit.vEdi, uit.vRdiMax) - uit.vRdiBeton);
    uit.AsNodig = uit.staalFactor > 0.0 ? 1000.0 * tekort / uit.staalFactor : 0.0;
    return 1;
}

int BerekenAansluitvlakGebied(const KpModel& m, const BetonBalkData& d, double x, double VEd, double MEd, double As,
                              double minimum, AansluitvlakResultaat& uit) {
    const int rc = BerekenAansluitvlak(m, d, x, VEd, MEd, As, uit);
    if (!uit.vlag) return rc;
    if (uit.AsNodig > 0.001) uit.vEdi = std::max(uit.vEdi, 0.1);
    uit.AsNodig = std::max(uit.AsNodig, minimum);
    return rc;
}

void ZetMateriaalDwarskrachtBeton(const KpModel& m, BetonBalkData& d) {
    for (WalgStrook& s : d.stroken) {
        if (!s.doorsnede || !s.isBeton) continue;
        double hoogte = 0, breedte = 0, fck = 0;
        BepaalDwkAfmetingen(const_cast<KpModel&>(m), d, 0.5 * (s.xVan + s.xTot), hoogte, breedte, fck);
        for (const KpbetBeton& b : s.materialen)
            if (std::fabs(b.fck - fck) < std::numeric_limits<double>::epsilon()) {
                KPBET_Set_MateriaalDwarskrachtBeton(s.doorsnede.get(), &b);
                break;
            }
    }
}

}  // namespace ruzer1
