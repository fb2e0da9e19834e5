// The fire situation of the concrete design of a beam: requirement, the normal design's bars, the stirrups, the
// design of the fire situation.
#include "ruzer1_brand.h"

#include <algorithm>
#include <cmath>

#include "KpModelHulp.h"
#include "kpbet_brand.h"
#include "kpbet_materialen.h"
#include "kplib_settings.h"
#include "ruzer1_langswap.h"
#include "ruzer1_run.h"

namespace ruzer1 {

BrandEis BrandEisVanProject(const KpModel& m) {
    BrandEis e;
    if (!IsBrandToetsNodig(m)) return e;
    e.minuten = GetBrandduur(m);
    e.zijde = GetVerhittingszijde(m) == 1 ? kpbet::VERHIT_BOVEN : kpbet::VERHIT_ONDER;
    return e;
}

bool ZetBrandEis(BetonBalkData& d, const BrandEis& eis) {
    bool brand = false;
    for (WalgStrook& s : d.stroken) {
        if (!s.doorsnede || !s.isBeton) continue;
        if (!(eis.minuten > 0.0) || KPBET_Set_Drsn_Brandeis(s.doorsnede.get(), eis.minuten, eis.zijde) != 1) continue;
        brand = brand || KPBET_IsBrandToegestaan(s.doorsnede.get()) == 1;
    }
    return brand;
}

namespace {

// The least x of the section object's normal outline.
double Xmin(const KpbetDoorsnede& d) {
    double x = INFINITY;
    for (const auto& c : d.brand.aan ? d.brand.contouren : d.contouren)
        for (const ContourPunt& p : c) x = std::min(x, p.x);
    return std::isfinite(x) ? x : 0.0;
}

// The side cover of a face: its own, else its cover.
double ZijDekking(const BetonGeg& g, int zijde) {
    const BetonZijdeGeg& z = g.Zijde(zijde);
    return z.zijDekking > 0.1 ? z.zijDekking : z.dekking;
}

// The normal design's item at x with bars on the face, null when none.
const WapItem* NormaalItem(const BetonBalkData& d, double x, int zijde) {
    for (const WapItem& it : d.resultaat[0].items)
        if (it.verdeeld && x >= it.xBegin - 1.0 && x <= it.xEind + 1.0 &&
            it.lagen[static_cast<std::size_t>(zijde)].aantal > 0)
            return &it;
    return nullptr;
}

// The area of the bars the normal design laid on a face at x (both layers of the face).
double GelegdOppervlak(const BetonBalkData& d, double x, int zijde) {
    const WapItem* it = NormaalItem(d, x, zijde);
    if (it == nullptr) return 0.0;
    double a = 0.0;
    for (int l : {zijde, zijde + 2}) {
        const WapLaag& laag = it->lagen[static_cast<std::size_t>(l)];
        a += laag.aantal * M_PI * laag.diameter * laag.diameter / 4.0;
    }
    return a;
}

}  // namespace

std::vector<double> StaafPlaatsenOverBreedte(const WalgStrook& s, int zijde, double phi, int n) {
    std::vector<double> x;
    if (n <= 0) return x;
    const double c = ZijDekking(s.betonGeg, zijde) + s.betonGeg.beugelDiameter + 0.5 * phi;
    // in the web of a flanged section
    const double x0 = (s.doorsnede ? Xmin(*s.doorsnede) + s.overstek[0] : 0.0) + c,
                 breedte = std::max(0.0, s.breedte - 2.0 * c);
    for (int i = 0; i < n; ++i) x.push_back(n > 1 ? x0 + breedte * i / (n - 1) : x0 + 0.5 * breedte);
    return x;
}

std::vector<KpbetLangsWap> NormaleStavenOpZijde(const BetonBalkData& d, const WalgStrook& s, double x, int zijde,
                                                double y) {
    std::vector<KpbetLangsWap> uit;
    if (!s.doorsnede) return uit;
    const WapItem* item = NormaalItem(d, x, zijde);
    if (item == nullptr) return uit;
    const WapLaag& laag = item->lagen[static_cast<std::size_t>(zijde)];
    const int n = laag.aantal;
    const double phi = laag.diameter;
    const std::vector<double> plaats = StaafPlaatsenOverBreedte(s, zijde, phi, n);
    const KpbetBetonStaal& staal = s.doorsnede->brand.aan ? s.doorsnede->brand.staalLangs : s.doorsnede->staalLangs;
    for (int i = 0; i < n; ++i) {
        KpbetLangsWap w;
        const double xi = plaats[static_cast<std::size_t>(i)];
        if (KPBET_SetLangsWapItem(&w, xi, y, phi, 1, 2, &staal, 1.0, 1.0, i == 0 || i == n - 1 ? 1 : 0, zijde, 0.0, 0,
                                  0.0, 0.0, 0) == 1)
            uit.push_back(w);
    }
    return uit;
}

void BrandStavenVoorItem(const BetonBalkData& d, WalgStrook& s, double x, double zOnder, double zBoven) {
    if (d.situatie != SITUATIE_BRAND || !s.doorsnede || !s.doorsnede->brand.aan) return;
    KpbetDoorsnede* ds = s.doorsnede.get();
    std::vector<KpbetLangsWap> staven = NormaleStavenOpZijde(d, s, x, 0, zOnder);
    const std::vector<KpbetLangsWap> boven = NormaleStavenOpZijde(d, s, x, 1, zBoven);
    staven.insert(staven.end(), boven.begin(), boven.end());
    // the bars only give the layers their temperatures: the design asks for the area at the layers' levels
    KPBET_Set_Drsn_LangsWapening(ds, static_cast<int>(staven.size()), staven.data(), 0);
    KPBET_Bepaal_Temperatuur_Wapening(ds, zOnder);
    KPBET_Bepaal_Temperatuur_Wapening(ds, zBoven);
    KPBET_Set_Drsn_LangsWapening(ds, 0, nullptr, 0);
}

int BrandBeugelWaarden(WalgStrook& s, int rekenType) {
    if (!s.doorsnede) return 0;
    KpbetDoorsnede& ds = *s.doorsnede;
    const int verhit = ds.brand.zijde == kpbet::VERHIT_BOVEN ? 1 : 0;
    const BetonGeg& g = s.betonGeg;
    KpbetBetonStaal staal;
    staal.fyk = g.beugelSterkte > 0.0 ? g.beugelSterkte : g.fsrep;
    double fyk = 0, k = 0, euk = 0;
    // the stirrup steel's ductility class decides hot rolled or cold worked (a grade 1-based as the record keeps)
    staal.eps_uk = g.beugelStaal >= 1 && KPBET_StaalsoortGegevens(g.beugelStaal - 1, &fyk, &k, &euk) ? euk : 0.05;
    // the leg's middle at the level of the heated face's first bars
    const double xBeen = ZijDekking(g, verhit) + 0.5 * g.beugelDiameter;
    return KPBET_Bepaal_Temperatuur_Beugels(&ds, xBeen, WalgLaagPositieMetDekking(s, verhit, rekenType), &staal);
}

namespace {

// theta_p and f_swd,fi of the fire zones from the stretch at each zone's reference position.
void VulBrandZones(BetonBalkData& d) {
    for (DwkZone& z : d.resultaat[1].zones) {
        const WalgStrook* s = ZoekWapBereikNode(const_cast<const BetonBalkData&>(d), z.referentie);
        if (s == nullptr || !s->doorsnede) continue;
        z.thetaP = s->doorsnede->brand.thetaP;
        z.fswdfi = s->doorsnede->brand.fswdfi;
    }
}

// The verdicts of the fire items: the bars the normal design laid on the item's face against the area required
// in fire.
void BeoordeelBrandItems(BetonBalkData& d) {
    for (WapItem& it : d.resultaat[1].items) {
        if (it.status == WAPSTATUS_ITEM_MISLUKT) continue;
        for (int z : {0, 1}) {
            const double nodig = it.As[static_cast<std::size_t>(z)] + it.AsTorsie[static_cast<std::size_t>(z)];
            if (!(nodig > 0.1)) continue;
            const double gelegd = GelegdOppervlak(d, it.xMaatgevend, z);
            // 5 mm2 of rounding between the required area and the bars is no shortage
            if (gelegd + 5.0 < nodig) {
                BetonReden r = MaakReden(kOpmBrandTeWeinig, kRedenHoofdwapening, BetonGevolg::VoldoetNiet,
                                         it.xMaatgevend, z);
                r.waarde = std::round(gelegd);
                r.grens = std::round(nodig);
                it.uitslag.Voeg(r);
            }
        }
    }
}

}  // namespace

bool OntwerpBrandSituatie(KpModel& m, const kprek::RekenModel* rm, kprek::RekContext& ctx, BetonBalkData& d,
                          DwkRunVlaggen& vlag, const BetonOntwerpInstellingen& inst) {
    // fire class 3 (above C80/95) has no factor k_m: the fire situation is not checked
    for (const WalgStrook& s : d.stroken)
        if (s.doorsnede && s.doorsnede->brand.minuten > 0.0 && !s.doorsnede->betons.empty() &&
            EN2_P12_NA_6_1(s.doorsnede->betons.front().fck) == kpbet::BRANDKLASSE_3) {
            VoegRedenToe(d.redenen, MaakReden(kOpmBrandKlasse3, kRedenBalk, BetonGevolg::NietGetoetst));
            return false;
        }
    WapResultaten r;
    if (rm != nullptr) LeesWapResultaten(const_cast<kprek::RekenModel&>(*rm), d.balkIndex, SITUATIE_BRAND, r);
    if (!r.momenten.gelezen) {
        VoegRedenToe(d.redenen, MaakReden(kOpmBrandGeenResultaten, kRedenBalk, BetonGevolg::NietGetoetst));
        return false;
    }
    d.situatie = SITUATIE_BRAND;
    ZetBrandSituatie(&d);
    for (WalgStrook& s : d.stroken)
        if (s.doorsnede && s.doorsnede->brand.aan) BrandBeugelWaarden(s, d.rekenType);
    BerekenLangsWapeningSituatie(m, rm, ctx, d, r, inst);
    BetonSituatieResultaat& res = d.resultaat[1];
    if (res.status.status > 0 || res.status.status == WAPSTATUS_ITEM_MISLUKT) {
        BerekenDwarskrachtWapening(m, rm, ctx, d, r, vlag, inst);
        VulBrandZones(d);
    }
    BeoordeelBetonSituatie(d);
    BeoordeelBrandItems(d);
    d.situatie = SITUATIE_NORMAAL;
    ZetBrandSituatie(&d);
    // the stirrups of both situations made to agree zone by zone (shear alone), then judged again
    const bool vloer = d.elementSoort == ELEMENT_VLOER || d.elementSoort == ELEMENT_BREEDPLAAT;
    const int soort = VR_SettingGetCurrentFamilie() == 1 || vloer ? 0 : 1;
    if (!res.zones.empty() && !d.resultaat[0].zones.empty()) {
        VerenigDwkZonesNormaalEnBrand(d.resultaat[0].zones, res.zones, soort, d.resultaat[0].dwkStatus.status,
                                      res.dwkStatus.status);
        d.situatie = SITUATIE_BRAND;
        BeoordeelBetonSituatie(d);
        BeoordeelBrandItems(d);
        d.situatie = SITUATIE_NORMAAL;
        BeoordeelBetonSituatie(d);
    }
    return true;
}

}  // namespace ruzer1
