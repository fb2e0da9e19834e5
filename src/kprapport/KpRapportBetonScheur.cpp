// KpRapportBetonScheur.cpp - crack control without direct calculation (EN 1992-1-1 7.3.3) in the concrete
// report: per design item the steel stress of the cracked section under the moment of the crack-width
// combinations, and the largest bar diameter (Table 7.2N with (7.6N)) and bar spacing (Table 7.3N) that this
// stress admits, against the bars the design provides.
#include "KpRapportBeton.h"
#include "KpRapportBetonIntern.h"

#include "KpRapportJob.h"
#include "KpRekenen.h"
#include "dazar.h"
#include "kpbet.h"
#include "kpbet_en2_7.h"
#include "kpbet_scheur.h"
#include "ruzer1_langswap.h"
#include "ruzer1_staven.h"

#include <algorithm>
#include <cmath>

using namespace betonrapport;
using ruzer1::BetonBalkData;
using ruzer1::WapItem;

namespace {

constexpr const char* kScheur = "BET_SCHEUR";
// The crack width the tables of 7.3.3 are read for (Table 7.1N, the limit the library checks as well).
constexpr double kWkTabel = 0.3;

// The largest bar of the item's face (its two layers); 0 without distributed bars.
double GrootsteStaaf(const WapItem& it, int zijde)
{
    double d = 0.0;
    if (it.verdeeld)
        for (int l : {zijde, zijde + 2})
            if (it.lagen[static_cast<size_t>(l)].aantal > 0)
                d = std::max(d, it.lagen[static_cast<size_t>(l)].diameter);
    return d;
}

// Bars of the stretch's default diameter with the required areas of both faces (the area layout has no bars of
// its own): the count rounded up, the area factor bringing it back to the required area.
ruzer1::WalgStrook* ZetItemOppervlak(BetonBalkData& d, const WapItem& it)
{
    ruzer1::WalgStrook* s = ruzer1::ZoekWapBereikNode(d, 0.5 * (it.xBegin + it.xEind));
    if (s == nullptr || !s->doorsnede)
        return nullptr;
    KpbetDoorsnede* ds = s->doorsnede.get();
    std::vector<KpbetLangsWap> lijst;
    for (int z : {0, 1}) {
        const double As = it.As[static_cast<size_t>(z)];
        const double phi = ruzer1::WalgStaafMaat(*s, z);
        if (As < 1.0 || phi <= 0.0)
            continue;
        const double A1 = 3.14159265358979323846 * phi * phi / 4.0;
        const int n = std::max(1, static_cast<int>(std::ceil(As / A1 - 1e-9)));
        VoegLaagStavenToe(*s, z, n, phi, ruzer1::WalgLaagPositieMetDekking(*s, z, d.rekenType), As / (n * A1), lijst);
    }
    if (lijst.empty())
        return nullptr;
    KPBET_Set_Drsn_Pos_LangsWapening(ds, ruzer1::WalgLaagPositieMetDekking(*s, 1, d.rekenType),
                                     ruzer1::WalgLaagPositieMetDekking(*s, 0, d.rekenType));
    KPBET_Set_Drsn_BasisLangsWapening(ds, 0, nullptr);
    KPBET_Set_Drsn_LangsWapening(ds, static_cast<int>(lijst.size()), lijst.data(), 0);
    return s;
}

// The cracking moment of the stretch's gross section for the face M stretches [Nmm, positive].
double ScheurMoment(const KpbetDoorsnede* ds, double M)
{
    double A = 0, W = 0, fck = 0, Ecm = 0, fcd = 0, fctm = 0;
    if (!KPBET_BepaalOngescheurdeOppervlakEnWeerstandsmoment(ds, M, &A, &W) ||
        !KPBET_BepaalBetonGegevensVanOppervlak(ds, 0, 0, &fck, &Ecm, &fcd, &fctm))
        return 0.0;
    return W * fctm;
}

}  // namespace

Scheurvorming733Uitslag Beton_VerzamelScheurvormingRijen(KpModel& m, BetonBalkData& d)
{
    Scheurvorming733Uitslag uit;
    kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel();
    if (d.resultaat[0].status.status < 0) {
        uit.status = -1;
        uit.tekst = d.resultaat[0].status.redenen.empty()
                        ? std::string()
                        : ruzer1::BetonRedenTekst(d.resultaat[0].status.redenen.front(), m.g_AlgGeg.Standard);
        return uit;
    }
    ruzer1::WapResultaten r;
    if (rm == nullptr || ruzer1::LeesWapResultaten(*rm, d.balkIndex, ruzer1::SITUATIE_NORMAAL, r) != 0 || !r.scheur) {
        // the project has no combination of the crack-width type
        uit.status = 0;
        uit.tekst = Regel(m, kOpmTabel, 91);
        return uit;
    }
    uit.status = 1;
    int type = 1;
    KPBET_Bepaal_Scheurtype(&type);
    kprek::RekContext ctx;
    for (const WapItem& it : d.resultaat[0].items) {
        const int zijde = it.Zijde();
        Scheurvorming733Rij rij;
        rij.nummer = it.index;
        rij.zijde = zijde;
        rij.positie = ruzer1::WapItemDoorsnedePositie(it);
        rij.label = Beton_PositieLabel(m, d.balkIndex, static_cast<float>(rij.positie / 1000.0));
        rij.status = it.status;
        const double M = ruzer1::WaardeMaxAbsOpPositie(ctx, 1, r.scheur->momenten, rij.positie);
        // the moment on this face: nothing where the combinations stretch the other face
        rij.MEd = (M < 0.0) == (zijde == 0) ? M : 0.0;
        ruzer1::WalgStrook* st = ruzer1::ZoekWapBereikNode(d, 0.5 * (it.xBegin + it.xEind));
        if (st == nullptr || !st->doorsnede)
            continue;
        rij.Mcr = ScheurMoment(st->doorsnede.get(), zijde == 0 ? -1.0 : 1.0);
        if (it.status == ruzer1::WAPSTATUS_ITEM_MISLUKT) {
            uit.rijen.push_back(std::move(rij));
            continue;
        }
        // below half the cracking moment the face does not crack under the combinations: no row
        if (std::fabs(rij.MEd) < 0.5 * rij.Mcr || std::fabs(std::fabs(rij.MEd) - 0.5 * rij.Mcr) < kEps)
            continue;
        rij.diameter = GrootsteStaaf(it, zijde);
        ruzer1::WalgStrook* gezet = it.verdeeld ? ZetItemStaven(d, it) : ZetItemOppervlak(d, it);
        if (gezet == nullptr)
            continue;
        // the cover to the longitudinal bars (the stretch's cover lies on the stirrups)
        const double dekking[2] = {st->gegevens.dekking[0] + st->gegevens.beugelDiameter,
                                   st->gegevens.dekking[1] + st->gegevens.beugelDiameter};
        double staaf[2] = {st->gegevens.staafMaat[0], st->gegevens.staafMaat[1]};
        if (rij.diameter > 0.0)
            staaf[zijde] = rij.diameter;
        const int lagen = it.lagen[static_cast<size_t>(zijde + 2)].aantal > 0 ? 2 : 1;
        double spanning[4] = {}, waarden[2] = {}, Mw = 0;
        int voldoet = 0;
        KpbetTussenResultaten tussen;
        const int ok = KPBET_Scheur_Volledig(st->doorsnede.get(), lagen, dekking, staaf, 2, 0.0, rij.MEd, 2, spanning,
                                             waarden, &Mw, &voldoet, &tussen);
        KPBET_Delete_TussenResultaten(&tussen);
        StavenWeg(gezet);
        if (ok == 0)
            continue;
        rij.berekend = true;
        rij.sigmaS = spanning[0];
        if (it.verdeeld)
            rij.hoh = waarden[1];
        // (7.6N): phi_s = phi_s* (f_ct,eff / 2.9) k_c h_cr / (2 (h - d)); the library gives phi_s* of the bar it
        // checked, so the ratio of the two carries the factor over to the table's diameter at sigma_s
        const double phi = staaf[zijde] > 0.0 ? staaf[zijde] : 0.0;
        bool binnen = false;
        const double tabel72 = EN2_P11_7_3_3_table_7_2_N(rij.sigmaS, kWkTabel, &binnen);
        if (binnen && tabel72 > 0.0 && waarden[0] > 0.0 && phi > 0.0)
            rij.diameterMax = tabel72 * phi / waarden[0];
        rij.buitenTabel = !(binnen && tabel72 > 0.0);
        // Table 7.3N holds for cracks mainly caused by loading (a fully developed pattern)
        bool binnen73 = false;
        const double tabel73 = EN2_P11_7_3_3_table_7_3_N(rij.sigmaS, kWkTabel, &binnen73);
        rij.hohVlag = type != 2 && binnen73;
        rij.hohMax = rij.hohVlag ? tabel73 : 0.0;
        rij.voldoet = voldoet == 1;
        uit.rijen.push_back(std::move(rij));
    }
    return uit;
}

namespace betonrapport {

void DrukScheurvorming733(tagTHDC* ctx, KpModel& m, BetonBalkData& d, const std::vector<BetonMelding>& meld,
                          const std::string& label, bool samenvoegenUit)
{
    (void)samenvoegenUit;  // one row per design item: there is nothing to merge
    if (UitvIsAfgebroken(ctx))
        return;
    const Scheurvorming733Uitslag u = Beton_VerzamelScheurvormingRijen(m, d);
    if (u.status < 1) {
        Melding(ctx, Regel(m, kScheur, 0), Regel(m, kScheur, 7));
        if (!u.tekst.empty()) {
            const std::string t = Fmt(Regel(m, kScheur, 8).c_str(), u.tekst.c_str());
            kpg_PrintLine(ctx, t.c_str(), -1);
        }
        return;
    }
    std::vector<BetonMelding> lijst = meld;
    for (const Scheurvorming733Rij& r : u.rijen)
        if (r.berekend && !r.voldoet)
            Beton_VoegMeldingToe(lijst, r.buitenTabel ? 25 : 24, r.positie, r.zijde, kMeldScheur);
    Kop kop{&m, kScheur, 0, {1, 2}, label};
    bool eerste = true;
    for (int zijde : {1, 0}) {
        for (const Scheurvorming733Rij& r : u.rijen) {
            if (r.zijde != zijde)
                continue;
            Rij(ctx, kop, eerste);
            const std::string z = Regel(m, kScheur, zijde == 1 ? 5 : 6);
            const float MEd = static_cast<float>(r.MEd / 1e6);
            if (!r.berekend) {
                kpg_Printf(ctx, Regel(m, kScheur, 4).c_str(), r.nummer + 1, r.label.c_str(), MEd, z.c_str());
                continue;
            }
            const std::string opm = Beton_MeldingNummers(lijst, kMeldScheur, r.positie, r.positie, r.positie, r.zijde, 0);
            const std::string sOpt = r.hoh > 0.0 ? Fmt("%4.0f", r.hoh) : std::string();
            const std::string sMax = r.hohVlag ? Fmt("%4.0f", r.hohMax) : std::string();
            const std::string dOpt = r.diameter > 0.0 ? Fmt("%4.1f", r.diameter) : std::string();
            const std::string dMax = Fmt("%4.1f", r.diameterMax);
            kpg_Printf(ctx, Regel(m, kScheur, 3).c_str(), r.nummer + 1, r.label.c_str(), MEd, z.c_str(), r.sigmaS,
                       "7.3.3", sOpt.c_str(), sMax.c_str(), dOpt.c_str(), dMax.c_str(), opm.c_str());
        }
    }
    if (!eerste) {
        kpg_PrintUnderLine(ctx);
        for (int r : {9, 10}) {
            const std::string t = Regel(m, kScheur, r);
            kpg_PrintLine(ctx, t.c_str(), -1);
        }
        DrukMeldingen(ctx, m, lijst, kMeldScheur);
    }
    EindeTabel(ctx);
}

}  // namespace betonrapport
