// The batch output of the concrete design.
#include "ruzer1_uitvoer.h"
#include "ruzer1_vwapmodus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "KpBetonTabel.h"
#include "KpProjectBestand.h"
#include "KpRekAlleCombinaties.h"
#include "KpRekenen.h"
#include "kpio_strfmt.h"
#include "ruzer1_verschuiving.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwapgebruik.h"

namespace ruzer1 {

namespace {
std::string G(double v) {
    char t[64];
    VR_SnprintfC(t, sizeof t, "%.6e", std::fabs(v) < 1e-300 || !std::isfinite(v) ? 0.0 : v);
    return t;
}
std::string Regel(std::string t) {
    for (char& c : t)
        if (c == '\n' || c == '\r') c = ' ';
    return t;
}
// The serviceability of a beam with its prescribed ranges: per side the largest crack width with its limit, the
// least bending stiffness with its reference, per check and span the largest deflection with its limit.
void SchrijfVwapGebruik(std::ostream& o, KpModel& m, int balk) {
    const VwapGebruik* u = VwapBerekenGebruik(m, balk);
    if (u == nullptr) return;
    for (int z = 0; z < 2; ++z) {
        const auto& wk = u->wk[static_cast<std::size_t>(z)];
        const VwapScheurPunt* p = nullptr;
        for (const VwapScheurPunt& q : wk)
            if (p == nullptr || std::max(q.links, q.rechts) > std::max(p->links, p->rechts)) p = &q;
        if (p == nullptr) continue;
        const double grens = u->wkMax[static_cast<std::size_t>(z)].empty() ? 0.0 : u->wkMax[static_cast<std::size_t>(z)].front().links;
        o << "crackwidth " << (z == 1 ? "top" : "bottom") << " " << G(p->x) << " " << G(std::max(p->links, p->rechts))
          << " " << G(grens) << "\n";
    }
    double x = 0, EI = 0, ref = 0;
    for (const VwapStijfheidStaaf& s : u->stijfheden) {
        double pos = s.van;
        for (const VwapStijfheidDeel& d : s.delen) {
            if (EI == 0.0 || d.EI < EI) x = pos + 0.5 * d.lengte, EI = d.EI, ref = s.referentie;
            pos += d.lengte;
        }
    }
    if (EI > 0.0) o << "stiffness " << G(x / 1000.0) << " " << G(EI) << " " << G(ref) << "\n";
    for (int k = 0; k < 2; ++k)
        for (const VwapDoorbuigingVeld& v : u->doorbuiging[static_cast<std::size_t>(k)].velden)
            if (v.status == 1)
                o << "deflection " << (k == 0 ? "wbij" : "wmax") << " " << v.veld << " " << G(v.xMax / 1000.0) << " "
                  << G(v.wMax) << " " << G(v.grens) << "\n";
}

// The reasons of a beam: its verdict, then one line per reason.
void SchrijfRedenen(std::ostream& o, const KpModel& m, const BetonBalkUitslag& b) {
    static const char* const kGevolg[] = {"remark", "not-checked", "fails", "not-designed"};
    o << "verdict " << b.balk + 1 << " " << BetonOordeelWoord(b.uitslag.oordeel) << "\n";
    for (const BetonReden& r : b.uitslag.redenen) {
        o << "reason " << b.balk + 1 << " " << r.nummer << " " << r.soort << " ";
        if (r.HeeftPlaats()) o << G(r.positie);
        else o << "-";
        o << " " << (r.zijde == 1 ? "top" : r.zijde == 0 ? "bottom" : "-") << " "
          << kGevolg[std::clamp(static_cast<int>(r.gevolg), 0, 3)] << " "
          << Regel(BetonRedenTekst(r, m.g_AlgGeg.Standard)) << "\n";
    }
}

}  // namespace

void SchrijfBetonUitvoer(std::ostream& o, KpModel& m) {
    o << "KPLMT CONCRETE 1\n";
    const BetonOntwerpRun* run = BetonRun(m);
    if (run == nullptr) return;
    const BetonRunUitslag& u = run->uitslag;
    if (u.lockGeweigerd) o << "locked\n";
    for (const BetonBalkUitslag& b : u.balken) {
        o << "beam " << b.balk + 1 << " " << b.status << "\n";
        if (const BetonBalkData* d = GetBalkBetonResultaat(m, b.balk)) {
            for (const WapItem& it : d->resultaat[0].items) {
                o << "item " << (it.Zijde() == 1 ? "top" : "bottom") << " " << G(it.xBegin / 1000.0) << " "
                  << G(it.xMaatgevend / 1000.0) << " " << G(it.xEind / 1000.0) << " " << G(it.mMaatgevend / 1e6) << " "
                  << G(it.As[0]) << " " << G(it.As[1]) << " " << it.code << " " << it.gedrongen << " "
                  << G(it.xEindVerschoven / 1000.0) << "\n";
            }
            const auto& items = d->resultaat[0].items;
            for (std::size_t i = 0; i < items.size(); ++i)
                for (int l = 0; l < 4; ++l) {
                    const WapLaag& w = items[i].lagen[static_cast<std::size_t>(l)];
                    if (w.aantal > 0)
                        o << "bars " << i + 1 << " " << (l % 2 == 1 ? "top" : "bottom") << " " << l / 2 + 1 << " "
                          << w.aantal << " " << G(w.diameter) << "\n";
                }
            for (std::size_t i = 0; i < items.size(); ++i)
                for (const GroepBereik& g : items[i].groepen)
                    o << "group " << i + 1 << " " << (g.laag % 2 == 1 ? "top" : "bottom") << " " << g.volgNr << " "
                      << G(g.start) << " " << G(g.eind) << " " << G(g.verschuivingStart) << " " << G(g.verschuivingEind)
                      << " " << G(g.verankeringStart) << " " << G(g.verankeringEind) << "\n";
            for (const DwkZone& z : d->resultaat[0].zones)
                o << "zone " << G(z.start) << " " << G(z.eind) << " " << G(z.VEd / 1000.0) << " " << G(z.Asw) << " "
                  << G(z.diameter) << " " << z.poten << " " << G(z.hoh) << " " << G(z.vEd) << " " << G(z.vRdc) << " "
                  << G(z.vRdmax) << " " << z.status << "\n";
            for (const DwkZone& z : d->resultaat[0].zones)
                if (z.soort == 1 && z.TEd > 0.0)
                    o << "torsion " << G(z.start) << " " << G(z.eind) << " " << G(z.TEd / 1e6) << " "
                      << G(z.AswTorsie) << " " << G(z.Alangs) << " " << G(0.5 * z.Alangs) << "\n";
            for (const DwkZone& z : d->resultaat[0].zones)
                if (z.aansluit.vlag)
                    o << "interface " << G(z.start) << " " << G(z.eind) << " " << G(z.aansluit.vEdi) << " "
                      << G(z.aansluit.vRdi) << " " << G(z.aansluit.AsNodig) << " " << G(z.aansluit.AsAanwezig) << " "
                      << z.aansluit.teHoog << "\n";
            // the shear between web and flange: the half of the item, the overhang, dx, dF_d, h_f, v_Ed, the strut's
            // nu f_cd sin theta_f cos theta_f, 0.4 f_ctd, cot theta_f, A_sf/s_f, status
            for (const FlensSchuif& f : d->resultaat[0].flensSchuif)
                o << "flangeshear " << G(f.van / 1000.0) << " " << G(f.tot / 1000.0) << " "
                  << (f.overstek == 0 ? "left" : "right") << " " << G(f.dx) << " " << G(f.dF / 1000.0) << " "
                  << G(f.hf) << " " << G(f.vEd) << " " << G(f.vRdMax) << " " << G(f.kfctd) << " " << G(f.cotTheta)
                  << " " << G(f.AsfNodig) << " " << f.status << "\n";
            // the anchorage at a simple end support: the end, how (straight, bent, fails), |V_Ed| [kN], cot theta,
            // F_E [kN], the item's bottom bars and the bars at the support [mm2], their number and diameter,
            // sigma_sd, alpha_1, l_bd straight and bent, the support's size, the length there straight and bent,
            // the groups carried on
            for (const EindVerankering& e : d->resultaat[0].eindVerankering) {
                if (e.soort == EindVerankeringSoort::Geen) continue;
                static const char* const kSoort[] = {"-", "straight", "bent", "fails"};
                o << "endanchor " << (e.x > 0.0 ? "end" : "start") << " "
                  << kSoort[std::clamp(static_cast<int>(e.soort), 0, 3)] << " " << G(e.VEd / 1000.0) << " "
                  << G(e.cotTheta) << " " << G(e.FE / 1000.0) << " " << G(e.AsVeld) << " " << G(e.AsOpleg) << " "
                  << G(e.aantal) << " " << G(e.diameter) << " " << G(e.sigma) << " " << G(e.alpha1) << " "
                  << G(e.lbdRecht) << " " << G(e.lbdOmgezet) << " " << G(e.oplegBreedte) << " "
                  << G(e.beschikbaarRecht) << " " << G(e.beschikbaarOmgezet) << " " << e.extraGroepen << "\n";
            }
            for (const LangsWapItem& s : d->resultaat[0].staven)
                o << "bar " << (s.zijde == 1 ? "top" : "bottom") << " " << s.laag / 2 + 1 << " " << G(s.aantal) << " "
                  << G(s.diameter) << " " << G(s.start) << " " << G(s.eind) << " " << G(s.veldStart) << " "
                  << G(s.veldEind) << " " << s.vulling << "\n";
            // the fire situation: its items (the area required in fire) and its stirrup zones
            if (d->resultaat[1].heeftStatus) {
                for (const WapItem& it : d->resultaat[1].items)
                    o << "fireitem " << (it.Zijde() == 1 ? "top" : "bottom") << " " << G(it.xBegin / 1000.0) << " "
                      << G(it.xMaatgevend / 1000.0) << " " << G(it.xEind / 1000.0) << " " << G(it.mMaatgevend / 1e6)
                      << " " << G(it.As[0]) << " " << G(it.As[1]) << " " << it.code << "\n";
                for (const DwkZone& z : d->resultaat[1].zones)
                    o << "firezone " << G(z.start) << " " << G(z.eind) << " " << G(z.VEd / 1000.0) << " " << G(z.Asw)
                      << " " << G(z.diameter) << " " << z.poten << " " << G(z.hoh) << " " << G(z.thetaP) << " "
                      << G(z.fswdfi) << " " << z.status << "\n";
            }
        }
        if (const VwapBalkResultaat* v = VwapResultaat(m, b.balk)) {
            for (const VwapBereik& r : v->bereiken.r)
                o << "range " << GetLetterLabel(r.LabelNummer) << " " << (r.Zijde == 1 ? "top" : "bottom") << " "
                  << r.Laag / 2 + 1 << " " << r.IsBasis << " " << G(r.Aantal) << " " << G(r.Diameter) << " "
                  << G(r.Begin) << " " << G(r.Eind) << " " << G(r.NodigBegin) << " " << G(r.NodigEind) << "\n";
            for (std::size_t i = 0; i < v->controles.size(); ++i) {
                const VwapControle& c = v->controles[i];
                o << "check " << i + 1 << " " << G(c.Md / 1e6) << " " << G(c.Aa) << " " << G(c.Mu / 1e6) << " "
                  << c.resultaat << "\n";
                for (const std::string& t : c.fouten) o << "error " << i + 1 << " " << Regel(t) << "\n";
            }
            o << "mass " << G(v->gewichten.bereiken) << " " << G(v->gewichten.beugels) << " "
              << G(v->gewichten.zijstaven) << " " << G(v->volume) << " " << (v->voorgeschreven ? 1 : 0) << "\n";
            if (v->voorgeschreven) SchrijfVwapGebruik(o, m, b.balk);
        }
        SchrijfRedenen(o, m, b);
    }
}

int KpBetonOnbemand(KpModel& m, const std::string& bestand, std::ostream& fouten) {
    // the envelopes of the combination types come from the program's driver (a failure leaves the results
    // missing, which every beam reports); every concrete section first gets a usable record
    const BetonRunUitslag u = BetonControleActueel(m, nullptr, true);
    std::ostringstream tekst;
    SchrijfBetonUitvoer(tekst, m);
    if (bestand == "-") {
        std::fputs(tekst.str().c_str(), stdout);
        std::fflush(stdout);
    } else {
        const std::string s = tekst.str();
        if (KpSchrijfBestandAtomisch(bestand, std::vector<uint8_t>(s.begin(), s.end()), false) != kSchrijfGelukt) {
            fouten << "kplmt: cannot write the concrete results file \"" << bestand << "\"\n";
            return 4;
        }
    }
    if (u.lockGeweigerd) {
        fouten << "kplmt: the concrete check is locked by another run\n";
        return 3;
    }
    return 0;
}

}  // namespace ruzer1
