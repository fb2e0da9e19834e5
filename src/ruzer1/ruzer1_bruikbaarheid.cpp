// ruzer1_bruikbaarheid.cpp - the serviceability checks of a designed beam (see ruzer1_bruikbaarheid.h).
#include "ruzer1_bruikbaarheid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "KpBetonAlgGeg.h"
#include "KpProjectData.h"
#include "kpbet_en2_7.h"
#include "kpbet_scheur.h"
#include "ruzer1_langswap.h"
#include "ruzer1_scheur.h"
#include "ruzer1_uitslag.h"

namespace ruzer1 {

namespace {

constexpr double kEps = 2.2204460492503131e-16;
// The crack width the tables of 7.3.3 are read for (Table 7.1N, the limit the library checks as well).
constexpr double kWkTabel = 0.3;

// The largest bar of the item's face (its two layers); 0 without distributed bars.
double GrootsteStaaf(const WapItem& it, int zijde) {
    double d = 0.0;
    if (it.verdeeld)
        for (int l : {zijde, zijde + 2})
            if (it.lagen[static_cast<size_t>(l)].aantal > 0)
                d = std::max(d, it.lagen[static_cast<size_t>(l)].diameter);
    return d;
}

// Bars of the stretch's default diameter with the required areas of both faces (the area layout has no bars of
// its own): the count rounded up, the area factor bringing it back to the required area.
WalgStrook* ZetItemOppervlak(BetonBalkData& d, const WapItem& it) {
    WalgStrook* s = ZoekWapBereikNode(d, 0.5 * (it.xBegin + it.xEind));
    if (s == nullptr || !s->doorsnede) return nullptr;
    KpbetDoorsnede* ds = s->doorsnede.get();
    std::vector<KpbetLangsWap> lijst;
    for (int z : {0, 1}) {
        const double As = it.As[static_cast<size_t>(z)];
        const double phi = WalgStaafMaat(*s, z);
        if (As < 1.0 || phi <= 0.0) continue;
        const double A1 = 3.14159265358979323846 * phi * phi / 4.0;
        const int n = std::max(1, static_cast<int>(std::ceil(As / A1 - 1e-9)));
        VoegLaagStavenToe(*s, z, n, phi, WalgLaagPositieMetDekking(*s, z, d.rekenType), As / (n * A1), lijst);
    }
    if (lijst.empty()) return nullptr;
    KPBET_Set_Drsn_Pos_LangsWapening(ds, WalgLaagPositieMetDekking(*s, 1, d.rekenType),
                                     WalgLaagPositieMetDekking(*s, 0, d.rekenType));
    KPBET_Set_Drsn_BasisLangsWapening(ds, 0, nullptr);
    KPBET_Set_Drsn_LangsWapening(ds, static_cast<int>(lijst.size()), lijst.data(), 0);
    return s;
}

// The cracking moment of the stretch's gross section for the face M stretches [Nmm, positive].
double ScheurMoment(const KpbetDoorsnede* ds, double M) {
    double A = 0, W = 0, fck = 0, Ecm = 0, fcd = 0, fctm = 0;
    if (!KPBET_BepaalOngescheurdeOppervlakEnWeerstandsmoment(ds, M, &A, &W) ||
        !KPBET_BepaalBetonGegevensVanOppervlak(ds, 0, 0, &fck, &Ecm, &fcd, &fctm))
        return 0.0;
    return W * fctm;
}

}  // namespace

void VoegLaagStavenToe(const WalgStrook& s, int laag, int n, double phi, double y, double fOpp,
                       std::vector<KpbetLangsWap>& lijst) {
    // the bars stand evenly over the width inside the stirrup; only their spacing matters to the section
    const int z = laag % 2;
    const double rand = s.gegevens.dekking[static_cast<size_t>(z)] + s.gegevens.beugelDiameter + phi / 2.0;
    const double tussen = n > 1 ? std::max(0.0, s.breedte - 2.0 * rand) / (n - 1) : 0.0;
    KpbetDoorsnede* ds = s.doorsnede.get();
    for (int i = 0; i < n; ++i) {
        lijst.emplace_back();
        KPBET_SetLangsWapItem(&lijst.back(), -(n > 1 ? rand + i * tussen : 0.5 * s.breedte), y, phi, 1, 2,
                              &ds->staalLangs, fOpp, 1.0, 0, laag, 0.0, 0, 0.0, 0.0, 0);
    }
}

WalgStrook* ZetItemStaven(BetonBalkData& d, const WapItem& it) {
    WalgStrook* s = ZoekWapBereikNode(d, 0.5 * (it.xBegin + it.xEind));
    if (s == nullptr || !s->doorsnede || !it.verdeeld) return nullptr;
    KpbetDoorsnede* ds = s->doorsnede.get();
    std::vector<KpbetLangsWap> lijst;
    for (int l = 0; l < 4; ++l) {
        const WapLaag& w = it.lagen[static_cast<size_t>(l)];
        if (w.aantal <= 0 || w.diameter <= 0) continue;
        VoegLaagStavenToe(*s, l, w.aantal, w.diameter, WalgLaagPositieMetDekking(*s, l, d.rekenType), 1.0, lijst);
    }
    KPBET_Set_Drsn_Pos_LangsWapening(ds, WalgLaagPositieMetDekking(*s, 1, d.rekenType),
                                     WalgLaagPositieMetDekking(*s, 0, d.rekenType));
    KPBET_Set_Drsn_BasisLangsWapening(ds, 0, nullptr);
    KPBET_Set_Drsn_LangsWapening(ds, static_cast<int>(lijst.size()), lijst.data(), 0);
    return s;
}

void StavenWeg(WalgStrook* s) {
    if (s && s->doorsnede) KPBET_Set_Drsn_LangsWapening(s->doorsnede.get(), 0, nullptr, 0);
}

int ScheurControleMethode(const KpModel& m) { return KpImgI32(m.proj.betonAlgGeg.data(), kBetCrackControl); }

double DoorbuigingsEis(const KpModel& m, double L) {
    const uint8_t* b = m.proj.betonAlgGeg.data();
    double rel = KpImgF32(b, kBetRelativeLimitForDeflectionWmax);
    if (!(rel > 0.0) || !std::isfinite(rel)) rel = 0.004;
    double grens = L * rel;
    const double abs = KpImgF32(b, kBetAbsoluteLimitForDeflectionWmax);
    if (abs > 0.0 && std::isfinite(abs)) grens = std::min(grens, abs);
    return grens;
}

bool ScheurwijdteTelt(const ScheurwijdteUitkomst& r) {
    if (r.wk > 100.0) return false;
    if (r.wk < 0.0001 && r.uc < 1.0) return false;
    if (std::fabs(r.MEd) < 0.01 && std::fabs(r.NEd) < 0.01) return false;
    return true;
}

Scheur733Uitslag BerekenScheur733(KpModel& m, kprek::RekenModel* rm, BetonBalkData& d) {
    (void)m;
    Scheur733Uitslag uit;
    if (d.resultaat[0].status.status < 0) {
        uit.status = -1;
        return uit;
    }
    WapResultaten r;
    if (rm == nullptr || LeesWapResultaten(*rm, d.balkIndex, SITUATIE_NORMAAL, r) != 0 || !r.scheur) {
        // the project has no combination of the crack-width type
        uit.status = 0;
        return uit;
    }
    uit.status = 1;
    int type = 1;
    KPBET_Bepaal_Scheurtype(&type);
    kprek::RekContext ctx;
    for (const WapItem& it : d.resultaat[0].items) {
        const int zijde = it.Zijde();
        Scheur733Rij rij;
        rij.nummer = it.index;
        rij.zijde = zijde;
        rij.positie = WapItemDoorsnedePositie(it);
        rij.status = it.status;
        const double M = WaardeMaxAbsOpPositie(ctx, 1, r.scheur->momenten, rij.positie);
        // the moment on this face: nothing where the combinations stretch the other face
        rij.MEd = (M < 0.0) == (zijde == 0) ? M : 0.0;
        WalgStrook* st = ZoekWapBereikNode(d, 0.5 * (it.xBegin + it.xEind));
        if (st == nullptr || !st->doorsnede) continue;
        rij.Mcr = ScheurMoment(st->doorsnede.get(), zijde == 0 ? -1.0 : 1.0);
        if (it.status == WAPSTATUS_ITEM_MISLUKT) {
            uit.rijen.push_back(rij);
            continue;
        }
        // below half the cracking moment the face does not crack under the combinations: no row
        if (std::fabs(rij.MEd) < 0.5 * rij.Mcr || std::fabs(std::fabs(rij.MEd) - 0.5 * rij.Mcr) < kEps) continue;
        rij.diameter = GrootsteStaaf(it, zijde);
        WalgStrook* gezet = it.verdeeld ? ZetItemStaven(d, it) : ZetItemOppervlak(d, it);
        if (gezet == nullptr) continue;
        // the cover to the longitudinal bars (the stretch's cover lies on the stirrups)
        const double dekking[2] = {st->gegevens.dekking[0] + st->gegevens.beugelDiameter,
                                   st->gegevens.dekking[1] + st->gegevens.beugelDiameter};
        double staaf[2] = {st->gegevens.staafMaat[0], st->gegevens.staafMaat[1]};
        if (rij.diameter > 0.0) staaf[zijde] = rij.diameter;
        const int lagen = it.lagen[static_cast<size_t>(zijde + 2)].aantal > 0 ? 2 : 1;
        double spanning[4] = {}, waarden[2] = {}, Mw = 0;
        int voldoet = 0;
        KpbetTussenResultaten tussen;
        const int ok = KPBET_Scheur_Volledig(st->doorsnede.get(), lagen, dekking, staaf, 2, 0.0, rij.MEd, 2, spanning,
                                             waarden, &Mw, &voldoet, &tussen);
        KPBET_Delete_TussenResultaten(&tussen);
        StavenWeg(gezet);
        if (ok == 0) continue;
        rij.berekend = true;
        rij.sigmaS = spanning[0];
        if (it.verdeeld) rij.hoh = waarden[1];
        // (7.6N): phi_s = phi_s* (f_ct,eff / 2.9) k_c h_cr / (2 (h - d)); the library gives phi_s* of the bar it
        // checked, so the ratio of the two carries the factor over to the table's diameter at sigma_s
        const double phi = staaf[zijde] > 0.0 ? staaf[zijde] : 0.0;
        bool binnen = false;
        const double tabel72 = EN2_P11_7_3_3_table_7_2_N(rij.sigmaS, kWkTabel, &binnen);
        if (binnen && tabel72 > 0.0 && waarden[0] > 0.0 && phi > 0.0) rij.diameterMax = tabel72 * phi / waarden[0];
        rij.buitenTabel = !(binnen && tabel72 > 0.0);
        // Table 7.3N holds for cracks mainly caused by loading (a fully developed pattern)
        bool binnen73 = false;
        const double tabel73 = EN2_P11_7_3_3_table_7_3_N(rij.sigmaS, kWkTabel, &binnen73);
        rij.hohVlag = type != 2 && binnen73;
        rij.hohMax = rij.hohVlag ? tabel73 : 0.0;
        rij.voldoet = voldoet == 1;
        uit.rijen.push_back(rij);
    }
    return uit;
}

std::vector<ScheurwijdteUitkomst> BerekenScheur734(KpModel& m, kprek::RekenModel* rm, BetonBalkData& d) {
    std::vector<ScheurwijdteUitkomst> rijen;
    if (rm == nullptr || d.resultaat[0].status.status < 0) return rijen;
    WapResultaten r;
    if (LeesWapResultaten(*rm, d.balkIndex, SITUATIE_NORMAAL, r) != 0 || !r.scheur) return rijen;
    kprek::RekContext ctx;
    const std::vector<BalkSteunpunt> steun = BalkSteunpunten(m, d.balkIndex);
    for (int zijde : {1, 0}) {
        for (const WapItem& it : d.resultaat[0].items) {
            if (it.Zijde() != zijde || it.status == WAPSTATUS_ITEM_MISLUKT) continue;
            const double x = WapItemDoorsnedePositie(it);
            const double M = WaardeMaxAbsOpPositie(ctx, 1, r.scheur->momenten, x);
            ScheurwijdteUitkomst rij;
            rij.positie = x;
            rij.zijde = zijde;
            rij.MEd = M;
            for (const BalkSteunpunt& s : steun)
                if (s.x < x - 0.5) rij.groep = std::max(0, static_cast<int>(&s - steun.data()));
            ScheurwijdteRecord rec;
            double Mw = 0;
            if ((M < 0.0) != (zijde == 0) || std::fabs(M) < 1.0) {
                // the combination does not stretch the face of the item
                rij.status = 0;
            } else if (WalgStrook* st = ZetItemStaven(d, it);
                       st != nullptr && BepaalScheurwijdteBijItem(d, it, zijde, M, Mw, &rec, true) == 1 &&
                       (StavenWeg(st), true)) {
                rij.wk = rec.rec.wk;
                rij.wmax = rec.rec.wkMax;
                rij.srmax = rec.rec.s_rmax;
                rij.eps = rec.rec.eps_verschil;
                rij.uc = rec.rec.wkMax > 0 ? rec.rec.wk / rec.rec.wkMax : 0.0;
                rij.kx = rec.rec.d > 0 ? rec.rec.x / rec.rec.d : 0.0;
                rij.sigmaS = rec.rec.sigma_s;
                rij.kt = rec.rec.kt;
                rij.rhoPeff = rec.rec.rho_p_eff;
                rij.As = rec.rec.As;
                rij.AcEff = rec.rec.Ac_eff;
                rij.alphaE = rec.rec.alpha_e;
                rij.formule = 711;
            } else {
                StavenWeg(ZoekWapBereikNode(d, 0.5 * (it.xBegin + it.xEind)));
                rij.status = -1;
            }
            rijen.push_back(rij);
        }
    }
    return rijen;
}

BruikbaarheidUitslag BerekenBruikbaarheid(KpModel& m, kprek::RekenModel* rm, BetonBalkData& d) {
    BruikbaarheidUitslag u;
    u.scheurMethode = ScheurControleMethode(m);
    if (u.scheurMethode == 2)
        u.scheur734 = BerekenScheur734(m, rm, d);
    else
        u.scheur733 = BerekenScheur733(m, rm, d);
    if (d.resultaat[0].status.status < 0) return u;
    u.doorbuigingType = DoorbuigingCombinatieType(m);
    u.doorbuiging = BerekenBetonDoorbuiging(m, rm, d, u.doorbuigingType);
    for (const DoorbuigingVeld& v : u.doorbuiging.velden) u.doorbuigingGrens.push_back(DoorbuigingsEis(m, v.eind - v.start));
    return u;
}

void VoegBruikbaarheidRedenenToe(const BruikbaarheidUitslag& u, BetonBalkData& d) {
    if (u.scheurMethode != 2 && u.scheur733.status == 1)
        for (const Scheur733Rij& r : u.scheur733.rijen)
            if (r.berekend && !r.voldoet) {
                BetonReden x = MaakReden(r.buitenTabel ? kOpmScheur733Buiten : kOpmScheur733, kRedenScheur,
                                         BetonGevolg::VoldoetNiet, r.positie, r.zijde);
                VoegRedenToe(d.redenen, x);
            }
    if (u.scheurMethode == 2)
        for (const ScheurwijdteUitkomst& r : u.scheur734)
            if (r.status == 0 && r.uc > 1.0 && ScheurwijdteTelt(r)) {
                BetonReden x = MaakReden(kOpmScheurwijdte, kRedenScheur, BetonGevolg::VoldoetNiet, r.positie, r.zijde);
                VoegRedenToe(d.redenen, x);
            }
    if (u.doorbuiging.status == 1)
        for (std::size_t i = 0; i < u.doorbuiging.velden.size() && i < u.doorbuigingGrens.size(); ++i) {
            const DoorbuigingVeld& v = u.doorbuiging.velden[i];
            const double grens = u.doorbuigingGrens[i];
            if (v.status != 1 || !(grens > 0.0)) continue;
            const double w = std::fabs(v.Maatgevend());
            if (!DoorbuigingVoldoetNiet(w / grens)) continue;
            BetonReden x = MaakReden(kOpmDoorbuiging, kRedenBalk, BetonGevolg::VoldoetNiet);
            x.argumenten.push_back({"$NR", std::to_string(v.veld)});
            x.waarde = std::round(w * 100.0) / 100.0;
            x.grens = std::round(grens * 100.0) / 100.0;
            VoegRedenToe(d.redenen, x);
        }
}

}  // namespace ruzer1
