// The stirrup design of a concrete beam for one design situation.
#include "ruzer1_dwarskracht.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "KpBetonReeksen.h"
#include "KpBetonUi.h"
#include "KpUtilBet.h"
#include "kpbet_dwarskracht.h"
#include "kpbet_materialen.h"
#include "kplib_settings.h"
#include "ruzer1_aansluitvlak.h"
#include "ruzer1_staven.h"

namespace ruzer1 {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

namespace {
constexpr double kEps = std::numeric_limits<double>::epsilon();
constexpr double kBinnen = 3.0;  // mm: shear forces are taken this far inside an interval or zone

// Largest |V| (or of another quantity) over [a, b]: both ends and every result point between (the value of
// largest magnitude of the sets at each position).
double MaxDwarskrachtTussen(kprek::RekContext& ctx, const WapResultaatSet& r, double a, double b, int grootheid = 0) {
    if (b < a) std::swap(a, b);
    double best = std::fabs(WaardeMaxAbsOpPositie(ctx, grootheid, r, a));
    best = std::max(best, std::fabs(WaardeMaxAbsOpPositie(ctx, grootheid, r, b)));
    for (int s = 0; s < r.Sets(); ++s) {
        int n = 0;
        const kprek::RekResultPoint* p = r.Set(s, n);
        for (int i = 0; p != nullptr && i < n; ++i)
            for (double x : {1000.0 * p[i].begin(), 1000.0 * p[i].eind()})
                if (x > a && x < b) best = std::max(best, std::fabs(WaardeMaxAbsOpPositie(ctx, grootheid, r, x)));
    }
    return best;
}

}  // namespace

double LangsOppervlakOpPositie(const BetonBalkData& d, double x, double M) {
    const int zijde = M > 0.0 ? 1 : 0;
    for (const WapItem& it : d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0].items)
        if (x >= it.xBegin - kEps && x <= it.xEind + kEps) {
            // the bars that carry torsion are not counted for the shear concrete
            const std::size_t z = static_cast<std::size_t>(zijde);
            return it.verdeeld ? std::max(it.As[z], WapItemStaafOppervlak(it, zijde) - it.AsTorsie[z]) : it.As[z];
        }
    return 0.0;
}

namespace {

// Rounds the smaller of the needed spacing and s_l,max down to the series.
double RondHoh(const DwkSectie& s, double slMax, double nodig) {
    return RondAfNaarStandaardWaarde(std::min(nodig, slMax), s.reeks);
}

// The spacing the area per set `A` needs for the required area per length (mm2/mm); very large without need.
double NodigeHoh(double A, double asw) { return asw > kEps ? A / asw : 1e12; }

}  // namespace

std::vector<double> BeugelDiameterReeks() {
    double w[16] = {};
    std::vector<double> uit;
    if (KPBET_UI_LeesBetonReeks("std_diam_BglDiam", w, 16) > 0) {
        for (double v : w) {
            if (v < 1.0) break;
            uit.push_back(v);
        }
    }
    if (uit.empty()) uit.assign(std::begin(kStandaardBeugelDiameters), std::end(kStandaardBeugelDiameters));
    return uit;
}

double BeugelFywd(const BetonGeg& g) { return (g.beugelSterkte > 0.0 ? g.beugelSterkte : g.fsrep) / 1.15; }

int BepaalAantalBeugels(double stukLengte, double hoh, double d1, double d2) {
    if (!(hoh > 0.0) || !std::isfinite(stukLengte)) return 0;
    const double g = stukLengte - d1 - d2;
    int n = g > 0.0 ? static_cast<int>(std::min(g / hoh + 0.999, 1e7)) : 0;
    if (d1 + d2 > 0.1) n = std::max(0, n - 1);
    if (g > 20.0) n = std::max(n, 1);
    return n;
}

double BepaalEersteBeugelPositie(double stukLengte, double hoh, int& n, double d1, double d2, double minHoh) {
    const double g = stukLengte - d1 - d2;
    double p = 0;
    if (hoh >= g) p = std::clamp(g / 2.0 + d1 - hoh / 2.0, 0.0, std::max(0.0, stukLengte - d2 - hoh));
    else p = (g - n * hoh) / 2.0 + d1;
    if (minHoh > p) p = std::min(g + d1, p + hoh);
    else n += 2;
    return p;
}

std::vector<DwkStuk> BouwDwkStukken(const BetonBalkData& d, double spanStart, double spanEind) {
    std::vector<DwkStuk> uit;
    for (std::size_t i = 0; i < d.stroken.size(); ++i) {
        const WalgStrook& s = d.stroken[i];
        const double a = std::max(s.xVan, spanStart), b = std::min(s.xTot, spanEind);
        if (b - a > 10.0) uit.push_back({a, b, static_cast<int>(i)});
    }
    return uit;
}

DwkKandidaat OntwerpDwkInterval(const DwkSectie& s, double VEd, double MEd, double Asl, DwkRunVlaggen& vlag,
                                std::vector<BetonReden>& redenen, double TEd) {
    DwkKandidaat k;
    k.VEd = std::fabs(VEd);
    k.MEd = MEd;
    k.TEd = std::isfinite(TEd) ? std::fabs(TEd) : 0.0;
    k.Asl = Asl;
    k.diameter = s.diameter;
    k.poten = s.poten;
    const KpbetDoorsnede* ds = s.doorsnede;
    const double dEff = KPBET_Bepaal_Nuttige_Hoogte(ds, MEd);
    k.vEd = KPBET_tau_optredend(ds, MEd, s.bw, k.VEd);
    k.vRdc = KPBET_tau_opneembaar_beton(ds, MEd, 0.0, s.bw, Asl);
    k.theta = s.theta;
    k.vRdmax = KPBET_bepaal_tau_max(ds, MEd, 0.0, k.theta, 90.0);
    // shear without torsion: where the struts at the section's angle do not carry v_Ed, a steeper strut (cot theta down to 1)
    // may; the angle at which v_Rd,max reaches v_Ed (at most 45 degrees), the stirrups designed with it
    if ((s.soort == 0 || !(k.TEd > 0.0)) && k.vEd > k.vRdmax && s.theta < 45.0) {
        double lo = s.theta, hi = 45.0;
        if (KPBET_bepaal_tau_max(ds, MEd, 0.0, hi, 90.0) <= k.vEd) {
            lo = hi;
        } else {
            for (int i = 0; i < 60 && hi - lo > 1e-9; ++i) {
                const double mid = 0.5 * (lo + hi);
                (KPBET_bepaal_tau_max(ds, MEd, 0.0, mid, 90.0) < k.vEd ? lo : hi) = mid;
            }
            // the side that carries v_Ed, cot theta rounded down to a tenth (a steeper strut: stirrup zones of
            // one angle instead of one for every interval)
            const double cot = std::max(1.0, std::floor(1.0 / std::tan(hi * kPi / 180.0) * 10.0 + 1e-9) / 10.0);
            lo = std::atan(1.0 / cot) * 180.0 / kPi;
        }
        k.theta = lo;
        k.vRdmax = KPBET_bepaal_tau_max(ds, MEd, 0.0, k.theta, 90.0);
    }
    const double vNodig = k.vEd > k.vRdc ? k.vEd : 0.0;
    double a = 0;
    const int opgebogen = KPBET_bep_a_dwkwap(ds, MEd, 0.0, vNodig, s.bw, s.fywd, k.theta, 90.0, &a);
    k.aswNodig = std::max(0.0, a);
    k.aswMin = KPBET_rho_w_min(s.fck, s.fyk) * s.bw;
    double slMax = s.slMax;
    if (s.soort == 1 && k.TEd > 0.0) {
        // torsion with shear: each outer leg also carries A_sw/s of the torsion (6.28); no torsion reinforcement
        // beyond the minimum while T_Ed / T_Rd,c + V_Ed / V_Rd,c <= 1 (6.31), T_Rd,c = 2 A_k t_ef f_ctd
        double aswV = 0, aswT = 0;
        KpbetTorsie t;
        const int rc = KPBET_bep_a_dwkwrgwap(ds, MEd, 0.0, k.VEd, k.TEd, s.bw, s.fywd, s.fyd, k.theta, s.cTorsie,
                                            &aswV, &aswT, &t);
        const KpbetBeton* b = ds->heeftBetonDwk ? &ds->betonDwk : KPBET_Drsn_Beton(ds);
        const double TRdc = b ? 2.0 * t.Ak * t.tef * b->fctd : 0.0;
        const double VRdc = k.vRdc * s.bw * dEff;
        if (rc >= 0 && TRdc > 0.0 && VRdc > 0.0 && k.TEd / TRdc + k.VEd / VRdc > 1.0) {
            k.aswTorsie = aswT;
            k.Alangs = t.Asl;
            slMax = std::min(slMax, KPBET_bep_max_hoh_bgl_wri(2.0 * (s.bw + s.h), s.bw, s.h, dEff, 90.0));
        }
        if (rc == 1 && t.uc > 1.005) k.status |= 0x7;  // the struts of shear and torsion together (6.29)
    }
    k.aswVereist = std::max(k.aswNodig + k.poten * k.aswTorsie, k.aswMin);
    auto oppervlak = [&](double diam, int poten, int extra) { return poten * KPBET_WapOpp(diam) * (extra + 1); };
    if (s.vloer) {
        k.hoh = 300.0;
    } else {
        k.hoh = RondHoh(s, slMax, NodigeHoh(oppervlak(k.diameter, k.poten, 0), k.aswVereist));
        if (!(k.hoh > kEps)) {
            int code = s.strategie;
            if (s.soort == 0 && code > 1) {
                // shear alone knows only bent-up bars and larger diameters: the unrounded spacing stays
                k.hoh = std::min(NodigeHoh(oppervlak(k.diameter, k.poten, 0), k.aswVereist), slMax);
                code = -1;
            }
            if (code == 1) {
                bool gevonden = false;
                for (double dd : s.diameters) {
                    if (dd <= k.diameter + 1e-9) continue;
                    const double h = RondHoh(s, slMax, NodigeHoh(oppervlak(dd, k.poten, 0), k.aswVereist));
                    if (h > kEps) {
                        k.diameter = dd;
                        k.hoh = h;
                        gevonden = true;
                        break;
                    }
                }
                if (!gevonden) {
                    VoegRedenToe(redenen, MaakReden(kOpmBeugelsOnvoldoende, kRedenDwarskracht, BetonGevolg::Opmerking));
                    vlag.beugelsGemeld = true;
                    code = 0;
                }
            }
            if (code == 0) {
                // the stirrups stay at the smallest spacing, bent-up bars take the rest
                k.methode = 2;
                k.hoh = s.minHoh;
            } else if (code == 2) {
                k.extra = 1;
                k.methode = 3;
                k.hoh = RondHoh(s, slMax, NodigeHoh(oppervlak(k.diameter, k.poten, 1), k.aswVereist));
                if (!(k.hoh > kEps)) k.hoh = s.minHoh;
            } else if (code == 3) {
                k.methode = 4;
                k.poten = std::max(static_cast<int>(s.bw / 50.0), k.poten);
                k.hoh = RondHoh(s, slMax, NodigeHoh(oppervlak(k.diameter, k.poten, 0), k.aswVereist));
                if (!(k.hoh > kEps)) k.hoh = s.minHoh;
            }
        }
    }
    if (opgebogen == 1) k.status |= 0x100;
    k.slMax = slMax;
    k.statusOntwerp = k.status;
    ZetDwkWeerstand(s, k);
    return k;
}

void ZetDwkWeerstand(const DwkSectie& s, DwkKandidaat& k) {
    // stresses with the chosen stirrups
    k.status = k.statusOntwerp;
    const double A = k.poten * KPBET_WapOpp(k.diameter) * (k.extra + 1);
    const double theta = k.theta > 0.0 ? k.theta : s.theta;
    k.vRds = k.hoh > kEps ? KPBET_bepaal_tau_staal(s.doorsnede, k.MEd, A, k.hoh, s.fywd, theta, 90.0, s.bw) : 0.0;
    k.vRd = std::max(k.vRdc, std::min(k.vRds, k.vRdmax));
    k.vopg = k.vEd > k.vRdc ? std::max(0.0, k.vEd - k.vRds) : 0.0;
    if (k.vEd > 1.005 * k.vRd) k.status |= k.methode != 2 ? 0x7 : 0x1;
    if (!s.vloer && k.hoh > k.slMax + 0.1) k.status |= 0x80;
    const double uc = KPBET_Bepaal_UC_Dwarskrachtwapening_Balk(static_cast<float>(k.vEd), static_cast<float>(k.vRd));
    const double aanwezig = k.hoh > kEps ? A / k.hoh : 0.0;
    if (uc > 1.001 || (!s.vloer && k.aswVereist > aanwezig + 1e-9)) k.status |= 0x40;
}

bool BeugelsVoorAansluitvlak(const DwkSectie& s, DwkKandidaat& k) {
    const AansluitvlakResultaat& a = k.aansluit;
    if (!a.vlag || a.teHoog || s.vloer || !(k.hoh > kEps)) return false;
    const double A = k.poten * KPBET_WapOpp(k.diameter) * (k.extra + 1);
    const double nodig = a.AsNodig / 1000.0;  // mm2/mm across the joint
    if (!(nodig > A / k.hoh + 0.5e-3)) return false;
    // the densest spacing of the series at most; the joint's message stays when even that does not hold it
    double hoh = RondHoh(s, k.slMax, NodigeHoh(A, nodig));
    if (!(hoh > kEps)) hoh = s.minHoh;
    if (!(hoh < k.hoh - 1e-9)) return false;
    k.hoh = hoh;
    k.aswVereist = std::max(k.aswVereist, nodig);
    ZetDwkWeerstand(s, k);
    HerberekenAansluitvlak(k.aansluit, A / k.hoh);
    return true;
}

bool NieuweDwkZone(const DwkKandidaat& a, const DwkKandidaat& b) {
    const double Aa = a.hoh > kEps ? a.poten * KPBET_WapOpp(a.diameter) * (a.extra + 1) / a.hoh : 0.0;
    const double Ab = b.hoh > kEps ? b.poten * KPBET_WapOpp(b.diameter) * (b.extra + 1) / b.hoh : 0.0;
    return std::fabs(a.hoh - b.hoh) >= 1.0 || std::fabs(Aa - Ab) >= 0.001 || std::fabs(a.diameter - b.diameter) >= 0.01 ||
           a.poten != b.poten || a.extra != b.extra || a.methode != b.methode || a.status != b.status ||
           std::fabs(a.theta - b.theta) >= 0.01;
}

namespace {

// The running zone of a piece: its first interval's choice, the governing interval and the largest values.
struct LopendeZone {
    bool open = false;
    double start = 0, eind = 0;
    DwkKandidaat keuze;                      // the choice of stirrups (its first interval)
    DwkKandidaat maatgevend;                 // the interval with the largest shear force
    double referentie = 0;
    double aswMax = 0, vEdMax = 0, VEdMax = 0;
    double TEdMax = 0, aswTorsieMax = 0, AlangsMax = 0;
};

void SluitZone(kprek::RekContext& ctx, const WapResultaten& r, BetonSituatieResultaat& res, const LopendeZone& z,
               const DwkSectie& s, int doorsnedeNr, int staafNr, double eind) {
    DwkZone zone;
    zone.volgNr = static_cast<int32_t>(res.zones.size());
    zone.soort = s.soort;
    // the zone's strut angle: the steepest its intervals needed (one angle for its stirrups, shift and report)
    zone.theta = std::max({s.theta, z.keuze.theta, z.maatgevend.theta});
    zone.start = z.start;
    zone.eind = eind;
    zone.referentie = z.referentie;
    zone.VEd = z.VEdMax;
    zone.Asw = 1000.0 * z.aswMax;
    zone.diameter = z.keuze.diameter;
    zone.hoh = z.keuze.hoh;
    zone.slMax = z.maatgevend.slMax > 0.0 ? std::min(s.slMax, z.maatgevend.slMax) : s.slMax;
    const DwkKandidaat& m = z.maatgevend;
    zone.vRdc = m.vRdc;
    zone.vRds = zone.diameter > 0.0 && zone.hoh > 0.0 ? m.vRds : 0.0;
    zone.vRdmax = m.vRdmax;
    zone.vEd = z.vEdMax;
    zone.vRd = m.vRd;
    zone.poten = z.keuze.poten;
    zone.extra = z.keuze.extra;
    zone.methode = z.keuze.methode;
    zone.status = z.keuze.status;
    zone.doorsnedeNr = doorsnedeNr;
    zone.staafNr = staafNr;
    zone.wapeningType = s.wapeningType;
    zone.aansluit = m.aansluit;
    zone.TEd = z.TEdMax;
    zone.AswTorsie = 1000.0 * z.aswTorsieMax;
    zone.Alangs = z.AlangsMax;
    // bent-up bars: the area the stirrups lack over the zone
    if (zone.soort == 1 || zone.methode == 2) {
        const double aanwezig =
            zone.hoh > 0.0 ? zone.poten * KPBET_WapOpp(zone.diameter) * (zone.extra + 1) / zone.hoh : 0.0;
        zone.Aopg = std::max(0.0, z.aswMax - aanwezig) * (zone.eind - zone.start);
        zone.vopg = m.vopg;
    }
    const double a = std::min(zone.start + kBinnen, zone.eind), b = std::max(zone.eind - kBinnen, zone.start);
    zone.Vstart = WaardeMaxAbsOpPositie(ctx, 0, r.dwarskrachten, a);
    zone.Veind = WaardeMaxAbsOpPositie(ctx, 0, r.dwarskrachten, b);
    const double dv = zone.Veind - zone.Vstart;
    zone.verloop = std::fabs(dv) < 1.0 ? 0 : (dv > 0.0 ? 1 : -1);
    res.zones.push_back(zone);
}

// The spans of the beam: its analysis bars grouped by span number, or the whole beam.
std::vector<std::pair<double, int>> Velden(const kprek::RekenModel* rm, const BetonBalkData& d,
                                           std::vector<double>& eindes) {
    std::vector<std::pair<double, int>> uit;  // start, bar number (1-based, first bar of the span)
    eindes.clear();
    if (rm != nullptr) {
        for (std::size_t i = 0; i < rm->staven.size(); ++i) {
            const kprek::RekStaaf& s = rm->staven[i];
            if (s.balk != d.balkIndex + 1) continue;
            const double a = 1000.0 * s.posInBalk, b = 1000.0 * (s.posInBalk + s.lengte);
            if (!uit.empty() && s.veld == rm->staven[static_cast<std::size_t>(uit.back().second - 1)].veld) {
                eindes.back() = std::max(eindes.back(), b);
                continue;
            }
            uit.emplace_back(a, static_cast<int>(i) + 1);
            eindes.push_back(b);
        }
    }
    if (uit.empty()) {
        uit.emplace_back(0.0, 0);
        eindes.push_back(d.lengte);
    }
    return uit;
}

}  // namespace

bool BouwDwkSectie(KpModel& m, BetonBalkData& d, WalgStrook& st, double midden, int soort,
                   const std::vector<double>& diameters, DwkSectie& s, BetonReden& fout) {
    const BetonGeg& g = st.betonGeg;
    const bool vloer = d.elementSoort == ELEMENT_VLOER || d.elementSoort == ELEMENT_BREEDPLAAT;
    auto reden = [&](int nummer) {
        fout = MaakReden(nummer, kRedenDwarskracht, BetonGevolg::NietOntworpen, midden);
        fout.argumenten.push_back({"$NR", std::to_string(st.doorsnedeNr + 1)});
        return false;
    };
    s = DwkSectie{};
    s.doorsnede = st.doorsnede.get();
    s.reeks = LeesStandaardReeks(g.beugelAfstanden, 20);
    s.diameter = g.beugelDiameter;
    s.poten = BetonGeg_GetBeugelSneden(g);
    if (s.doorsnede == nullptr) return reden(kOpmBeugelBeton);
    if (s.reeks.empty()) return reden(kOpmBeugelReeks);
    if (!(s.diameter >= 1.0)) return reden(kOpmBeugelDiameter);
    if (s.poten < 1) return reden(kOpmBeugelSneden);
    s.minHoh = KleinsteWaarde(s.reeks);
    double hoogte = 0, breedte = 0, fck = 0;
    BepaalDwkAfmetingen(m, d, midden, hoogte, breedte, fck);
    s.bw = breedte;
    s.h = hoogte;
    s.fck = fck;
    s.fyk = g.beugelSterkte > 0.0 ? g.beugelSterkte : g.fsrep;
    s.fywd = BeugelFywd(g);
    s.fyd = g.fsrep / 1.15;
    // in fire: the section within the 500 degree isotherms and the stirrups at f_swd,fi (gamma_s,fi 1.0)
    if (const KpbetBrandGegevens& b = st.doorsnede->brand; b.aan) {
        s.bw = std::max(0.0, s.bw - 2.0 * b.a500Zijkant);
        s.h = std::max(0.0, s.h - b.a500);
        s.fywd = b.fswdfi;
        s.fyd = g.fsrep;
    }
    // torsion: the distance from the faces to the centres of the corner bars
    s.cTorsie = std::max(st.gegevens.dekking[0], st.gegevens.dekking[1]) + s.diameter +
                0.5 * std::max(st.gegevens.staafMaat[0], st.gegevens.staafMaat[1]);
    // the stretch's strut angle, held within 1 <= cot theta <= 2.5 when the stretch was built
    s.theta = st.theta;
    s.dekking = std::max(st.gegevens.dekking[0], st.gegevens.dekking[1]);
    s.strategie = d.beugelStrategie;
    s.soort = soort;
    s.vloer = vloer;
    s.diameters = diameters;
    s.wapeningType = g.dwkWapeningType;
    // layer positions of the stretch's section for the effective depths
    const double zOnder = WalgLaagPositieMetDekking(st, 0, d.rekenType);
    const double zBoven = WalgLaagPositieMetDekking(st, 1, d.rekenType);
    KPBET_Set_Drsn_Pos_LangsWapening(st.doorsnede.get(), zBoven, zOnder);
    const double dGem =
        0.5 * (KPBET_Bepaal_Nuttige_Hoogte(s.doorsnede, 1.0) + KPBET_Bepaal_Nuttige_Hoogte(s.doorsnede, -1.0));
    double slMax = 0, stMax = 0;
    KPBET_bep_max_hoh_bgl(dGem, 90.0, &slMax, &stMax);
    s.slMax = g.potenDetaillering == 1 ? s.reeks.front() : slMax;
    if (!(s.bw > 0.0) || !(s.fywd > 0.0) || !(s.slMax > 0.0)) {
        return reden(kOpmDwkDoorsnede);
    }
    // legs: the transverse spacing of the legs within s_t,max
    if (!vloer && BetonGeg_GetBeugelSnedenMin(g, 1) != 1) {
        const int stap = std::max(1, g.potenInvoer == 1 ? 1 : g.potenPerBeugel);
        int n = 0;
        double hohT = 0;
        if (BepaalAantalStavenBijMaxHoh(s.bw, s.dekking, s.diameter, stMax, stap, n, hohT))
            s.poten = std::max(n, BetonGeg_GetBeugelSnedenMin(g, n));
    }
    return true;
}

int BerekenDwarskrachtWapening(KpModel& m, const kprek::RekenModel* rm, kprek::RekContext& ctx, BetonBalkData& d,
                               const WapResultaten& r, DwkRunVlaggen& vlag, const BetonOntwerpInstellingen& inst) {
    const int sit = d.situatie == SITUATIE_BRAND ? 1 : 0;
    BetonSituatieResultaat& res = d.resultaat[static_cast<std::size_t>(sit)];
    res.dwkStatus = DwkStatus{};
    res.zones.clear();
    const bool vloer = d.elementSoort == ELEMENT_VLOER || d.elementSoort == ELEMENT_BREEDPLAAT;
    const int soort = VR_SettingGetCurrentFamilie() == 1 || vloer ? 0 : 1;
    const std::vector<double> diameters = BeugelDiameterReeks();
    ZetMateriaalDwarskrachtBeton(m, d);
    if (!r.momenten.gelezen || !r.dwarskrachten.gelezen) {
        res.dwkStatus = {-1, {MaakReden(kOpmResultatenOntbreken, kRedenBalk, BetonGevolg::NietOntworpen)}};
        return -1;
    }
    BetonReden fout;
    bool mislukt = false;
    std::vector<double> eindes;
    const auto velden = Velden(rm, d, eindes);
    for (std::size_t v = 0; v < velden.size(); ++v) {
        const double spanStart = velden[v].first, spanEind = eindes[v];
        const std::vector<DwkStuk> stukken = BouwDwkStukken(d, spanStart, spanEind);
        if (stukken.empty() || stukken.front().start > spanStart + 10.0) {
            // a stretch of the beam reaches no span start: a data condition, not a lack of memory
            BetonReden r = MaakReden(kOpmGeenVeldStrook, kRedenBalk, BetonGevolg::NietOntworpen);
            r.waarde = static_cast<double>(v + 1);
            res.dwkStatus = {-1, {r}};
            return -1;
        }
        for (const DwkStuk& stuk : stukken) {
            WalgStrook& st = d.stroken[static_cast<std::size_t>(stuk.strook)];
            if (!st.isBeton || !st.doorsnede) continue;
            const BetonGeg& g = st.betonGeg;
            if (g.dwkControle == 0) continue;
            const double L = stuk.eind - stuk.start, midden = 0.5 * (stuk.start + stuk.eind);
            const double d1 = 0.5 * ZoekOplegOpPositie(m, d.balkIndex, stuk.start, 0, inst);
            const double d2 = 0.5 * ZoekOplegOpPositie(m, d.balkIndex, stuk.eind, 0, inst);
            DwkSectie s;
            BetonReden slecht;
            if (!BouwDwkSectie(m, d, st, midden, soort, diameters, s, slecht)) {
                VoegRedenToe(d.redenen, slecht);
                fout = slecht;
                mislukt = true;
                continue;
            }
            // the layout spacing
            const double hoh = vloer ? 300.0 : RondAfNaarStandaardWaarde(s.slMax, s.reeks);
            if (!(hoh > 0.0)) {
                BetonReden t = MaakReden(kOpmBeugelHoh, kRedenDwarskracht, BetonGevolg::NietOntworpen, midden);
                t.waarde = std::round(s.slMax);
                res.dwkStatus = {0, {t}};
                return -1;
            }
            int n = BepaalAantalBeugels(L, hoh, d1, d2);
            const double p1 = BepaalEersteBeugelPositie(L, hoh, n, d1, d2, s.minHoh);
            // the intervals between stirrups
            LopendeZone z;
            double vorige = stuk.start;
            const double klaar = stuk.start + L - d2;
            for (int i = 1; i <= std::max(n, 1); ++i) {
                if (vorige > klaar - 20.0 && i > 1) break;
                double p = i >= n ? klaar : stuk.start + p1 + hoh * (i - 1);
                p = std::min(p, stuk.eind);
                if (p <= vorige + kEps) continue;
                const double a = vorige, b = p;
                const double VEd = MaxDwarskrachtTussen(ctx, r.dwarskrachten, std::min(a + kBinnen, b),
                                                        std::max(b - kBinnen, a));
                double xm = std::min(a + kBinnen, b - kBinnen);
                xm = std::clamp(xm, spanStart + 5.0, std::max(spanStart + 5.0, spanEind - 5.0));
                xm = std::clamp(xm, st.xVan + 2.0, std::max(st.xVan + 2.0, st.xTot - 2.0));
                // the moment of largest magnitude at the interval's ends
                const double Ma = WaardeMaxAbsOpPositie(ctx, 1, r.momenten, std::min(a + kBinnen, b));
                const double Mb = WaardeMaxAbsOpPositie(ctx, 1, r.momenten, std::max(b - kBinnen, a));
                const double M = std::fabs(Ma) >= std::fabs(Mb) ? Ma : Mb;
                const double Asl = LangsOppervlakOpPositie(d, xm, M);
                const double TEd = r.torsie.gelezen ? MaxDwarskrachtTussen(ctx, r.torsie, std::min(a + kBinnen, b),
                                                                           std::max(b - kBinnen, a), 14)
                                                    : 0.0;
                std::vector<BetonReden> redenen;
                DwkKandidaat k = OntwerpDwkInterval(s, VEd, M, Asl, vlag, redenen, TEd);
                // the interface shear of a compression layer, carried by the chosen stirrups across the joint
                const double aanwezig =
                    k.hoh > kEps ? k.poten * KPBET_WapOpp(k.diameter) * (k.extra + 1) / k.hoh : 0.0;
                BerekenAansluitvlakGebied(m, d, xm, k.VEd, M, aanwezig, 1000.0 * k.aswMin, k.aansluit);
                BeugelsVoorAansluitvlak(s, k);
                for (BetonReden& t : redenen) VoegRedenToe(d.redenen, std::move(t));
                const bool nieuw = z.open && (NieuweDwkZone(z.keuze, k) || (soort == 0 && d.heeftBrand));
                if (nieuw) {
                    SluitZone(ctx, r, res, z, s, st.doorsnedeNr, velden[v].second, a);
                    z = LopendeZone{};
                }
                if (!z.open) {
                    z.open = true;
                    z.start = a;
                    z.keuze = k;
                    z.maatgevend = k;
                }
                if (k.VEd >= z.VEdMax) {
                    z.maatgevend = k;
                    z.VEdMax = k.VEd;
                }
                z.referentie = xm;
                z.aswMax = std::max(z.aswMax, k.aswVereist);
                z.vEdMax = std::max(z.vEdMax, k.vEd);
                z.TEdMax = std::max(z.TEdMax, k.TEd);
                z.aswTorsieMax = std::max(z.aswTorsieMax, k.aswTorsie);
                z.AlangsMax = std::max(z.AlangsMax, k.Alangs);
                vorige = p;
            }
            if (z.open) SluitZone(ctx, r, res, z, s, st.doorsnedeNr, velden[v].second, stuk.eind);
        }
    }
    if (mislukt) {
        res.dwkStatus = {-1, {fout}};
        return -1;
    }
    res.dwkStatus = {1, {}};
    return 0;
}

bool ZetTorsieLangsWapening(BetonBalkData& d) {
    BetonSituatieResultaat& res = d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0];
    bool veranderd = false;
    for (WapItem& it : res.items) {
        double A = 0;
        for (const DwkZone& z : res.zones)
            if (z.soort == 1 && z.Alangs > 0.0 && std::min(z.eind, it.xEind) - std::max(z.start, it.xBegin) > 1.0)
                A = std::max(A, 0.5 * z.Alangs);
        for (double& a : it.AsTorsie) {
            veranderd = veranderd || std::fabs(a - A) > 1e-9;
            a = A;
        }
    }
    return veranderd;
}

// ---------------------------------------------------------------- normal and fire zones

void VerenigDwkZonePaar(DwkZone& z, DwkZone& p, bool forceer) {
    if (z.wapeningType == 0) {
        if (!forceer && !(z.Aopg * 1.0001 < p.Aopg)) return;
        z.Aopg = p.Aopg;
    } else if (!forceer && !(z.Asw < 0.9999 * p.Asw)) {
        return;
    }
    auto perLengte = [](const DwkZone& x) {
        return x.hoh > 0.0 ? x.poten * KPBET_WapOpp(x.diameter) * (x.extra + 1) / x.hoh : 0.0;
    };
    const double oudZ = perLengte(z), oudP = perLengte(p);
    const double Asw = std::max(z.Asw, p.Asw);
    z.Asw = p.Asw = Asw;
    const double hoh = z.hoh > 0.0 && p.hoh > 0.0 ? std::min(z.hoh, p.hoh) : std::max(z.hoh, p.hoh);
    z.hoh = p.hoh = hoh;
    // the stirrup resistance follows the area per length
    if (oudZ > 0.0) z.vRds *= perLengte(z) / oudZ;
    if (oudP > 0.0) p.vRds *= perLengte(p) / oudP;
    // the joint of a compression layer is crossed by the new stirrups
    HerberekenAansluitvlak(z.aansluit, perLengte(z));
    HerberekenAansluitvlak(p.aansluit, perLengte(p));
    z.brandPaar = p.brandPaar = 1;
}

void VerenigDwkZonesNormaalEnBrand(std::vector<DwkZone>& normaal, std::vector<DwkZone>& brand, int soort,
                                   int statusNormaal, int statusBrand) {
    if (soort != 0 || statusNormaal < 0 || statusBrand < 0) return;
    for (int ronde = 0; ronde < 2; ++ronde) {
        std::size_t f = 0;
        for (DwkZone& z : normaal) {
            while (f < brand.size() && brand[f].eind < z.start + 1.0) ++f;
            if (f >= brand.size()) break;
            DwkZone& b = brand[f];
            if (!(b.start < z.eind - 5.0)) continue;
            DwkZone& doel = ronde == 0 ? z : b;
            DwkZone& partner = ronde == 0 ? b : z;
            const bool forceer = doel.Asw * 1.0001 < partner.Asw;
            VerenigDwkZonePaar(doel, partner, forceer);
            ++f;
        }
    }
}

}  // namespace ruzer1
