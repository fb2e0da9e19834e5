// The detailed shear verification at a position (see ruzer1_dwarsdetail.h).
#include "ruzer1_dwarsdetail.h"

#include <algorithm>
#include <cmath>

#include "KpBelasting.h"
#include "KpRekenen.h"
#include "KpWapeningInvoer.h"
#include "kpbet_dwarskracht.h"
#include "kpbet_en2_6.h"
#include "kpbet_staven.h"
#include "ruzer1_doorbuiging.h"
#include "ruzer1_dwarskracht.h"

namespace ruzer1 {

namespace {

constexpr const char* kTabel = "AFD_TOB_DWK_DETAIL";

std::string Regel(int n, std::initializer_list<KpMeldingArg> args = {}) {
    return KpFormatteer(BetonTekstRegel(kTabel, n), args);
}

}  // namespace

DwarsDetail BepaalDwarsDetail(KpModel& m, BetonBalkData& d, double x) {
    DwarsDetail w;
    w.x = x;
    const auto& zones = d.resultaat[0].zones;
    const DwkZone* z = nullptr;
    for (std::size_t i = 0; i < zones.size(); ++i)
        if (x >= zones[i].start - 0.5 && x <= zones[i].eind + 0.5) {
            z = &zones[i];
            w.zone = static_cast<int>(i) + 1;
            break;
        }
    if (z == nullptr || z->status == -1) return w;
    w.referentie = std::clamp(z->referentie, z->start, z->eind);
    WalgStrook* st = ZoekWapBereikNode(d, w.referentie);
    if (st == nullptr || !st->doorsnede) return w;
    DwkSectie s;
    BetonReden fout;
    if (!BouwDwkSectie(m, d, *st, w.referentie, z->soort, BeugelDiameterReeks(), s, fout)) return w;
    w.gevonden = true;
    const KpbetDoorsnede* ds = s.doorsnede;
    // the moment at the governing point under the envelope of the ultimate combinations
    if (kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel()) {
        WapResultaatSet r;
        kprek::RekContext ctx;
        if (LeesOmhullendeLangsBalk(*rm, d.balkIndex, 1, 1, r)) w.MEd = OmhullendeMoment(ctx, r, w.referentie);
    }
    w.trekzijde = w.MEd > 0.0 ? 1 : 0;
    w.profiel = "B*H " + KpFormatteer("%.0f*%.0f", {st->breedte, st->hoogte});
    w.h = st->hoogte;
    w.b = s.bw;
    w.Aonder = LangsOppervlakOpPositie(d, w.referentie, -1.0);
    w.Aboven = LangsOppervlakOpPositie(d, w.referentie, 1.0);
    w.diameter = z->diameter;
    w.hoh = z->hoh;
    w.poten = z->poten;
    w.extra = z->extra;
    w.sneden = (z->extra + 1) * z->poten;
    w.fyk = s.fyk;
    w.fywd = s.fywd;
    w.fck = s.fck;
    const KpbetBeton* beton = ds->heeftBetonDwk ? &ds->betonDwk : KPBET_Drsn_Beton(ds);
    if (beton != nullptr) {
        w.fcd = beton->fcd;
        w.gammaC = beton->gamma_c;
    }
    w.VEd = z->VEd;
    w.TEd = z->TEd;
    w.d = KPBET_Bepaal_Nuttige_Hoogte(ds, w.trekzijde == 1 ? 1.0 : -1.0);
    w.dekking = w.h - w.d;
    w.z = 0.9 * w.d;
    // the strut angle the zone was designed with
    w.theta = z->theta;
    // a set of n stirrups of `poten` legs: "n*" in front when n > 1
    w.beugels = (w.extra > 0 ? KpFormatteer("%d*", {w.extra + 1}) : std::string()) + "\xC3\x98" +
                KpFormatteer("%.0f-%.0f(%ds)", {w.diameter, w.hoh, w.poten});
    // 6.2: the stresses of the zone's design
    w.vEd = z->vEd;
    w.vRdc = z->vRdc;
    w.vRds = z->vRds;
    w.vRdmax = z->vRdmax;
    // 6.2.2 (6.2.a), (6.2.b), (6.3N)
    w.Asl = LangsOppervlakOpPositie(d, w.referentie, w.trekzijde == 1 ? 1.0 : -1.0);
    w.k = EN2_P11_6_2_2_h1_k(w.d);
    w.k1 = NA2_P11_6_2_2_h1_k1();
    w.CRdc = NA2_P11_6_2_2_h1_CRd_c(w.gammaC);
    w.vmin = NA2_P11_6_2_2_h1_frm_6_3N_vmin(w.fck, w.k);
    w.rho1 = EN2_P11_6_2_2_h1_rho_l(w.Asl, w.b, w.d, 0, 0.0, w.fyk);
    w.Ac = w.b * w.h;
    // 6.2.3: nu of (6.6N), the largest effective stirrup area of (6.12) with alpha_cw 1
    w.nu = 0.6 * (1.0 - w.fck / 250.0);
    w.AswNodig = z->Asw;
    w.AswToegepast = w.hoh > 0.0 ? w.sneden * KPBET_WapOpp(w.diameter) / w.hoh * 1000.0 : 0.0;
    w.AswMax = w.fywd > 0.0 ? 0.5 * w.alphaCw * w.nu * w.fcd * w.b / w.fywd * 1000.0 : 0.0;
    // 9.2.2 (5) and the largest spacings (9.6N), (9.7N) for bars bent up at 45 degrees, (9.8N)
    w.rhoWmin = KPBET_rho_w_min(w.fck, w.fyk);
    w.AswMin = w.rhoWmin * w.b * 1000.0;
    KPBET_bep_max_hoh_bgl(w.d, 90.0, &w.slMax, &w.stMax);
    w.sbMax = 0.6 * w.d * (1.0 + 1.0);
    w.aansluit = z->aansluit.vlag != 0;
    w.vEdi = z->aansluit.vEdi;
    w.vRdi = z->aansluit.vRdi;
    w.AsiNodig = z->aansluit.AsNodig;
    w.AsiAanwezig = z->aansluit.AsAanwezig;
    w.torsie = z->soort == 1 && z->TEd > 0.0;
    w.AswTorsie = z->AswTorsie;
    w.Alangs = z->Alangs;
    w.status = z->status;
    return w;
}

std::vector<std::string> DwarsDetailRegels(const DwarsDetail& w, const std::string& balkLabel) {
    std::vector<std::string> r;
    r.push_back(BetonTekstRegel(kTabel, 0));
    if (!w.gevonden) {
        r.push_back(Regel(7, {w.x}));
        return r;
    }
    const double kN = 1000.0, kNm = 1e6;
    r.push_back(Regel(1, {balkLabel, w.x / 1000.0}));
    r.push_back("");
    r.push_back(Regel(10, {w.profiel}));
    r.push_back(Regel(11, {w.h, w.b}));
    r.push_back(Regel(12, {w.Aboven, w.Aonder}));
    r.push_back(Regel(13, {w.dekking}));
    r.push_back(Regel(14, {w.diameter, w.sneden}));
    r.push_back(Regel(15, {w.fyk}));
    r.push_back(Regel(16, {w.alpha, 45.0}));
    r.push_back(Regel(18, {w.VEd / kN, w.TEd / kNm}));
    r.push_back(Regel(20, {std::fabs(w.MEd) / kNm, w.NEd / kN}));
    r.push_back("");
    r.push_back(Regel(26));
    const std::string zijde = BetonTekstToken(BetonTekstRegel(kTabel, 29), w.trekzijde);
    r.push_back(Regel(28, {w.beugels, zijde}));
    r.push_back(Regel(31, {w.z, BetonTekstToken(BetonTekstRegel(kTabel, 32), 3)}));
    r.push_back("");
    const double bd = w.b * w.d;
    r.push_back(Regel(41));
    r.push_back(Regel(43, {w.vEd * bd / kN, w.vEd}));
    r.push_back(Regel(45, {w.vRdc * bd / kN, w.vRdc}));
    r.push_back(Regel(47, {w.vRds * bd / kN, w.vRds}));
    r.push_back(Regel(49, {w.vRdmax * bd / kN, w.vRdmax}));
    r.push_back(Regel(51, {w.AswToegepast, 0.0}));
    r.push_back("");
    // the verdict of the zone: the concrete alone, or the stirrups up to the struts' resistance
    const double vRd = w.vEd <= w.vRdc ? w.vRdc : std::min(w.vRds, w.vRdmax);
    const std::string oordeel = BetonTekstToken(BetonTekstRegel(kTabel, 6), w.vEd <= vRd * 1.001 ? 1 : 0);
    r.push_back(Regel(53, {std::string("Art 6.2.2 (1)"), oordeel}));
    r.push_back(Regel(55, {w.d, w.k, w.k1, w.gammaC}));
    r.push_back(Regel(57, {w.CRdc, w.vmin, w.rho1, w.Asl}));
    r.push_back(Regel(59, {w.sigmaCp, w.NEd / kN, w.Ac / 1e6, w.vRdc * bd / kN}));
    r.push_back("");
    r.push_back(Regel(61));
    r.push_back(Regel(63, {w.b, w.NEd / kN, std::fabs(w.MEd) / kNm, w.VEd / kN}));
    r.push_back(Regel(65, {w.AswToegepast, w.hoh, w.z, w.sigmaCp}));
    r.push_back(Regel(67, {w.Ac / 1e6, w.fcd, w.nu, w.theta}));
    r.push_back(Regel(69, {w.alphaCw, w.fck, w.fywd, w.alpha}));
    r.push_back(Regel(71, {w.AswNodig, w.AswToegepast, w.AswMax}));
    const double VRds = w.vRds * bd, VRdmax = w.vRdmax * bd;
    r.push_back(Regel(73, {std::min(VRds, VRdmax) / kN, VRds / kN, VRdmax / kN}));
    if (w.aansluit) {
        r.push_back("");
        r.push_back(Regel(75));
        r.push_back(Regel(92, {w.vEdi, w.vRdi, w.AsiNodig, w.AsiAanwezig}));
    }
    if (w.torsie) {
        r.push_back("");
        r.push_back(Regel(96));
        r.push_back(Regel(98, {w.VEd / kN, w.TEd / kNm, w.AswTorsie, w.Alangs}));
    }
    if (w.AswMin > 0.001) {
        r.push_back("");
        r.push_back(Regel(112));
        r.push_back(Regel(114, {w.fck, w.fyk, w.b, w.alpha}));
        r.push_back(Regel(116, {1000.0, w.rhoWmin, w.AswMin}));
    }
    r.push_back("");
    r.push_back(Regel(118));
    r.push_back(Regel(121, {w.d, w.slMax, w.sbMax, w.stMax}));
    r.push_back("");
    for (int n : {123, 124, 125, 127, 128, 129}) r.push_back(BetonTekstRegel(kTabel, n));
    if (w.torsie) r.push_back(BetonTekstRegel(kTabel, 130));
    r.push_back(BetonTekstRegel(kTabel, 131));
    return r;
}

}  // namespace ruzer1
