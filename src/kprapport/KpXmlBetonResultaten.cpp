// KpXmlBetonResultaten.cpp - the concrete results of the XML results file (see KpXmlBetonResultaten.h).
#include "KpXmlBetonResultaten.h"

#include "KpBetonAlgGeg.h"
#include "KpModel.h"
#include "KpRapportBeton.h"
#include "KpRekenen.h"
#include "VrXmlStroom.h"
#include "kpbet_melding.h"
#include "kplib_texts.h"
#include "ruzer1_doorbuiging.h"
#include "ruzer1_run.h"

#include <algorithm>
#include <cmath>
#include <limits>

using ruzer1::BetonBalkData;
using ruzer1::DwkZone;
using ruzer1::WapItem;

void BetonUcNeem(BetonUcRegel& r, double waarde, double start, double eind)
{
    if (waarde > r.waarde) {
        r.waarde = waarde;
        r.start = start;
        r.eind = eind;
    }
}

BetonUcRegel BetonUcMaatgevend(const std::vector<BetonUcRegel>& regels, int balk, int veld)
{
    BetonUcRegel d;
    d.type = "Decisive";
    d.balk = balk;
    d.veld = veld;
    const BetonUcRegel* beste = nullptr;
    for (const BetonUcRegel& r : regels)
        if (r.waarde > 0.0 && (!beste || r.waarde > beste->waarde))
            beste = &r;
    if (beste) {
        d = *beste;
        d.type = "Decisive";
    }
    return d;
}

double BetonScheurUc733(double a, double b) { return a <= 1.0 || b <= 1.0 ? std::min(a, b) : std::max(a, b); }

double BetonUcDeling(double waarde, double grens)
{
    if (std::fabs(grens) >= 1e-15)
        return waarde / grens;
    return std::fabs(waarde) < 1e-15 ? 0.0 : std::numeric_limits<double>::infinity();
}

namespace {

double Opp(double n, double d) { return n * 3.14159265358979323846 * d * d / 4.0; }

double Aanwezig(const WapItem& it, int s)
{
    double a = 0;
    if (it.verdeeld)
        for (int l : {s, s + 2})
            a += Opp(it.lagen[static_cast<size_t>(l)].aantal, it.lagen[static_cast<size_t>(l)].diameter);
    return a;
}

// Global coordinates [mm] of a local position along beam b.
void Globaal(KpModel& m, int b, double s, bool eenBijNul, double& X, double& Y)
{
    const BalkRecord& r = GetBalk(m, b)->rec;
    const double dx = r.Xend - r.Xstart, dy = r.Yend - r.Ystart;
    double L = std::hypot(dx, dy);
    if (L < 1e-6)
        L = eenBijNul ? 1.0 : L;
    X = L > 0 ? s * dx / L + 1000.0 * r.Xstart : 1000.0 * r.Xstart;
    Y = L > 0 ? s * dy / L + 1000.0 * r.Ystart : 1000.0 * r.Ystart;
}

std::string LetterLabel(int n)
{
    if (n < 0)
        return "";
    if (n < 26)
        return std::string(1, static_cast<char>('a' + n));
    return std::string(1, static_cast<char>('a' + (n / 26 - 1) % 26)) + static_cast<char>('a' + n % 26);
}

const char* ZijdeTekst(int z) { return z == 0 ? "Bottom" : z == 1 ? "Top" : ""; }

std::vector<std::pair<double, double>> Velden(KpModel& m, const BetonBalkData& d)
{
    std::vector<std::pair<double, double>> v;
    const auto steun = ruzer1::BalkSteunpunten(m, d.balkIndex);
    std::vector<double> p{0.0};
    for (const auto& s : steun)
        if (s.x > p.back() + 1.0 && s.x < d.lengte - 1.0)
            p.push_back(s.x);
    p.push_back(d.lengte);
    for (size_t i = 1; i < p.size(); ++i)
        v.push_back({p[i - 1], p[i]});
    return v;
}

}  // namespace

std::vector<BetonUcRegel> BetonVerificaties(KpModel& m)
{
    std::vector<BetonUcRegel> uit;
    const int n = m.g_pBalken ? m.g_pBalken->count : 0;
    for (int b = 0; b < n; ++b) {
        BetonBalkData* d = ruzer1::GetBalkBetonResultaat(m, b);
        if (!d || d->resultaat[0].status.status < 0)
            continue;
        const auto velden = Velden(m, *d);
        // the crack control and the deflection the design run checked (made now when it kept none of the beam)
        const ruzer1::BetonOntwerpRun* run = ruzer1::BetonRun(m);
        const ruzer1::BruikbaarheidUitslag* bu = run != nullptr ? run->Bruikbaarheid(b) : nullptr;
        ruzer1::BruikbaarheidUitslag eigen;
        if (bu == nullptr)
            eigen = ruzer1::BerekenBruikbaarheid(m, kprekdrv::KpHuidigRekenModel(), *d);
        const ruzer1::BruikbaarheidUitslag& k = bu != nullptr ? *bu : eigen;
        const int methode = k.scheurMethode;
        const std::vector<ruzer1::ScheurwijdteUitkomst>& scheur = k.scheur734;
        const ruzer1::Scheur733Uitslag& scheur733 = k.scheur733;
        const ruzer1::DoorbuigingResultaat& doorb = k.doorbuiging;
        for (size_t v = 0; v < velden.size(); ++v) {
            const double lo = velden[v].first - 1.0, hi = velden[v].second + 1.0;
            std::vector<BetonUcRegel> r;
            auto nieuw = [&](const char* t, int zijde) -> BetonUcRegel& {
                BetonUcRegel e;
                e.type = t;
                e.balk = b;
                e.veld = static_cast<int>(v);
                e.zijde = zijde;
                r.push_back(e);
                return r.back();
            };
            for (int zijde : {1, 0}) {
                BetonUcRegel& e = nieuw("MainReinforcement", zijde);
                for (const WapItem& it : d->resultaat[0].items) {
                    if (it.Zijde() != zijde || it.xMaatgevend < lo || it.xMaatgevend > hi)
                        continue;
                    const double As = it.As[static_cast<size_t>(zijde)];
                    // an item whose bending design failed has no bars on that face: it fails without a ratio
                    BetonUcNeem(e, it.status == ruzer1::WAPSTATUS_ITEM_MISLUKT ? std::numeric_limits<double>::infinity()
                                                                               : BetonUcDeling(As, Aanwezig(it, zijde)),
                                it.xBegin, it.xEind);
                }
            }
            if (!d->resultaat[0].zones.empty()) {
                BetonUcRegel& e = nieuw("TransverseReinforcement", -1);
                for (const DwkZone& z : d->resultaat[0].zones)
                    if (z.start >= lo && z.eind <= hi)
                        BetonUcNeem(e, BetonUcDeling(z.vEd, z.vRd), z.start, z.eind);
                const bool aansluit = std::any_of(d->resultaat[0].zones.begin(), d->resultaat[0].zones.end(),
                                                  [](const DwkZone& z) { return z.aansluit.vlag != 0; });
                if (aansluit) {
                    BetonUcRegel& a = nieuw("InterfaceReinforcement", -1);
                    for (const DwkZone& z : d->resultaat[0].zones)
                        if (z.aansluit.vlag && z.start >= lo && z.eind <= hi)
                            BetonUcNeem(a, BetonUcDeling(z.aansluit.vEdi, z.aansluit.vRdi), z.start, z.eind);
                }
            }
            // a T or L beam: the shear between web and flange against the strut in the flange
            if (!d->resultaat[0].flensSchuif.empty()) {
                BetonUcRegel& e = nieuw("FlangeShear", -1);
                for (const ruzer1::FlensSchuif& f : d->resultaat[0].flensSchuif)
                    if (f.van >= lo && f.tot <= hi)
                        BetonUcNeem(e, BetonUcDeling(f.vEd, f.vRdMax), f.van, f.tot);
            }
            if (methode == 2) {
                for (int zijde : {1, 0}) {
                    BetonUcRegel& e = nieuw("CrackFormation", zijde);
                    for (const ruzer1::ScheurwijdteUitkomst& s : scheur)
                        if (s.zijde == zijde && s.positie >= lo && s.positie <= hi && ruzer1::ScheurwijdteTelt(s))
                            BetonUcNeem(e, s.uc, s.positie, s.positie);
                }
            }
            if (methode != 2 && scheur733.status == 1) {
                // 7.3.3: the provided bar over the largest diameter and the spacing over the largest spacing
                for (int zijde : {1, 0}) {
                    BetonUcRegel& e = nieuw("CrackFormation", zijde);
                    for (const ruzer1::Scheur733Rij& s : scheur733.rijen)
                        if (s.zijde == zijde && s.berekend && s.positie >= lo && s.positie <= hi)
                            // without a spacing of Table 7.3N only the bar diameter is a check of the bars
                            BetonUcNeem(e, s.hohVlag ? BetonScheurUc733(BetonUcDeling(s.diameter, s.diameterMax),
                                                                        BetonUcDeling(s.hoh, s.hohMax))
                                                     : BetonUcDeling(s.diameter, s.diameterMax),
                                        s.positie, s.positie);
                }
            }
            if (doorb.status == 1 && v < doorb.velden.size() && doorb.velden[v].status == 1 && v < k.doorbuigingGrens.size()) {
                const ruzer1::DoorbuigingVeld& dv = doorb.velden[v];
                BetonUcRegel& e = nieuw("Deflection", -1);
                BetonUcNeem(e, BetonUcDeling(std::fabs(dv.Maatgevend()), k.doorbuigingGrens[v]), dv.start, dv.eind);
            }
            const BetonUcRegel beslissend = BetonUcMaatgevend(r, b, static_cast<int>(v));
            r.push_back(beslissend);
            uit.insert(uit.end(), r.begin(), r.end());
        }
    }
    return uit;
}

void SchrijfBetonResultaten(VrXmlStroom& x, KpModel& m)
{
    const int n = m.g_pBalken ? m.g_pBalken->count : 0;
    int id = 0;
    auto begin = [&](const char* g) {
        x.Begin(g);
        id = 0;
    };
    auto record = [&](const char* r) {
        x.Begin(r);
        x.Attribuut("ID", int64_t{++id});
    };
    // a group of one record gets an empty one after it, as the project file's lists do
    auto eind = [&](const char* r) {
        if (id == 1) {
            x.Begin(r);
            x.Eind();
        }
        x.Eind();
    };
    auto pos = [&](int b, double s, bool eenBijNul, const char* kx, const char* ky) {
        double X = 0, Y = 0;
        Globaal(m, b, s, eenBijNul, X, Y);
        x.AttribuutGetal(kx, X);
        x.AttribuutGetal(ky, Y);
    };

    begin("MainReinforcements");
    int merk = 0;
    for (int b = 0; b < n; ++b) {
        BetonBalkData* d = ruzer1::GetBalkBetonResultaat(m, b);
        if (!d || d->resultaat[0].status.status < 0)
            continue;
        for (const WapItem& it : d->resultaat[0].items) {
            for (const ruzer1::GroepBereik& g : it.groepen) {
                if (g.aantal <= 0 || g.diameter <= 0)
                    continue;
                const double s0 = std::max(0.0, g.BeginVerankerd()), s1 = std::min(d->lengte, g.EindVerankerd());
                record("MainReinforcement");
                x.Attribuut("BeamID", int64_t{b + 1});
                x.Attribuut("ReinforcementMarkID", LetterLabel(merk++));
                x.AttribuutGetal("LocalXStart", s0);
                x.AttribuutGetal("LocalXEnd", s1);
                pos(b, s0, true, "GlobalXStart", "GlobalYStart");
                pos(b, s1, true, "GlobalXEnd", "GlobalYEnd");
                x.Attribuut("LocalSide", ZijdeTekst(g.laag % 2));
                static const char* lagen[4] = {"Bottom1", "Top1", "Bottom2", "Top2"};
                x.Attribuut("Layer", lagen[std::clamp(g.laag, 0, 3)]);
                const ruzer1::WalgStrook* st = ruzer1::ZoekWapBereikNode(*d, 0.5 * (s0 + s1));
                x.AttribuutGetal("LocalZ", st ? ruzer1::WalgLaagPositieMetDekking(*st, g.laag, 0) : 0.0);
                x.AttribuutGetal("AnchorageBegin", g.verankeringStart);
                x.AttribuutGetal("AnchorageEnd", g.verankeringEind);
                x.AttribuutGetal("BarDiameter", g.diameter);
                x.AttribuutGetal("BarCount", g.aantal);
                x.AttribuutGetal("ReinforcementArea", Opp(g.aantal, g.diameter));
                x.Eind();
            }
        }
    }
    eind("MainReinforcement");

    begin("TransverseReinforcements");
    for (int b = 0; b < n; ++b) {
        BetonBalkData* d = ruzer1::GetBalkBetonResultaat(m, b);
        if (!d || d->resultaat[0].zones.empty())
            continue;
        for (const DwkZone& z : d->resultaat[0].zones) {
            record("TransverseReinforcement");
            x.Attribuut("BeamID", int64_t{b + 1});
            x.Attribuut("ReinforcementMarkID", LetterLabel(z.volgNr > 0 ? z.volgNr - 1 : 0));
            x.AttribuutGetal("LocalXStart", z.start);
            x.AttribuutGetal("LocalXEnd", z.eind);
            pos(b, z.start, false, "GlobalXStart", "GlobalYStart");
            pos(b, z.eind, false, "GlobalXEnd", "GlobalYEnd");
            const double len = z.eind - z.start;
            // the zones keep the stirrup area per metre
            const double A = z.Asw;
            if (A > 0.001) {
                const bool vloer = d->elementSoort == 1 || d->elementSoort == 4;
                if (!(vloer && z.wapeningType == 1)) {
                    x.AttribuutGetal("StirrupDiameter", z.diameter);
                    x.Attribuut("StirrupCount", int64_t{z.hoh > 0 ? static_cast<int>(len / z.hoh + 0.5) : 0});
                    x.AttribuutGetal("StirrupCenterToCenter", z.hoh);
                    x.Attribuut("StirrupLegs", int64_t{z.poten});
                }
                x.AttribuutGetal("StirrupArea", A * len / 1000.0);
                x.AttribuutGetal("StirrupAreaPerM", A);
            }
            if (z.Aopg > 0.001)
                x.AttribuutGetal("BentUpArea", z.Aopg);
            x.Eind();
        }
    }
    eind("TransverseReinforcement");

    begin("RequiredLongitudinalTorsionReinforcements");
    for (int b = 0; b < n; ++b) {
        BetonBalkData* d = ruzer1::GetBalkBetonResultaat(m, b);
        if (!d || d->resultaat[0].status.status < 0 || d->resultaat[0].zones.empty())
            continue;
        const std::vector<DwkZone>& zones = d->resultaat[0].zones;
        for (size_t i = 0; i < zones.size(); ++i) {
            DwkZone z = zones[i];
            i = Beton_VoegGelijkeDwkZonesSamen(z, zones, i);
            if (z.Alangs <= 60.0 || (z.status != 0 && z.status != 1))
                continue;
            record("RequiredLongitudinalTorsionReinforcement");
            x.Attribuut("BeamID", int64_t{b + 1});
            x.AttribuutGetal("LocalXStart", z.start);
            x.AttribuutGetal("LocalXEnd", z.eind);
            pos(b, z.start, true, "GlobalXStart", "GlobalYStart");
            pos(b, z.eind, true, "GlobalXEnd", "GlobalYEnd");
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.0lf", z.Alangs);
            x.Attribuut("ReinforcementArea", buf);
            x.Eind();
        }
    }
    eind("RequiredLongitudinalTorsionReinforcement");

    begin("Verifications");
    for (const BetonUcRegel& r : BetonVerificaties(m)) {
        record("Verification");
        x.Attribuut("Type", r.type);
        x.Attribuut("BeamID", int64_t{r.balk + 1});
        x.Attribuut("FieldID", int64_t{r.veld + 1});
        x.AttribuutGetal("LocalXStart", r.start);
        x.AttribuutGetal("LocalXEnd", r.eind);
        if (r.zijde == 0 || r.zijde == 1)
            x.Attribuut("LocalSide", ZijdeTekst(r.zijde));
        // a check that fails without a ratio (no resistance) carries no value; its reasons are in the remarks
        if (std::isfinite(r.waarde))
            x.AttribuutGetal("UC_Value", r.waarde);
        x.Eind();
    }
    eind("Verification");

    begin("ReinforcementRemarks");
    // the reasons the design run gave each concrete beam (a beam it could not design included): the remarks of
    // the main reinforcement, the stirrups and the interface in their tables, those of the beam as a whole with
    // the main reinforcement without place, those of crack control with the main reinforcement at their place
    // (the results have no table of their own for them)
    const ruzer1::BetonOntwerpRun* run = ruzer1::BetonRun(m);
    // (the main reinforcement in fire after the normal one)
    for (int tabel : {static_cast<int>(kMeldHoofdwapening), static_cast<int>(ruzer1::kRedenHoofdwapeningBrand),
                      static_cast<int>(kMeldDwarskracht), static_cast<int>(kMeldAansluitvlak)}) {
        for (int b = 0; run != nullptr && b < n; ++b) {
            const ruzer1::BetonBalkUitslag* u = run->uitslag.Balk(b);
            if (u == nullptr)
                continue;
            for (const ruzer1::BetonReden& r : u->uitslag.redenen) {
                const int soort = r.soort == ruzer1::kRedenBalk || r.soort == ruzer1::kRedenVerloop ||
                                          r.soort == ruzer1::kRedenProfiel || r.soort == ruzer1::kRedenScheur
                                      ? static_cast<int>(kMeldHoofdwapening)
                                      : r.soort;
                if (soort != tabel)
                    continue;
                record("ReinforcementRemark");
                x.Attribuut("TableTypeID", tabel == kMeldHoofdwapening                   ? "MainReinforcement"
                                           : tabel == ruzer1::kRedenHoofdwapeningBrand ? "MainReinforcementFire"
                                           : tabel == kMeldDwarskracht                 ? "TransverseReinforcement"
                                                                                       : "TransverseReinforcementInterface");
                x.Attribuut("BeamID", int64_t{b + 1});
                if (r.HeeftPlaats()) {
                    x.AttribuutGetal("LocalXStart", r.positie);
                    x.AttribuutGetal("LocalXEnd", r.positie);
                }
                x.Attribuut("LocalSide", ZijdeTekst(r.zijde));
                x.Attribuut("RemarkType", r.gevolg == ruzer1::BetonGevolg::Opmerking      ? "Remark"
                                          : r.gevolg == ruzer1::BetonGevolg::NietGetoetst ? "Warning"
                                                                                          : "Error");
                x.Attribuut("RemarkID", int64_t{r.nummer});
                x.Attribuut("Severity", int64_t{KPBET_GetMeldingPrio("BET_OPM_EN2006", r.nummer)});
                const std::string t = ruzer1::BetonRedenTekst(r, m.g_AlgGeg.Standard);
                x.Attribuut("Description", t.empty() ? "?" : t);
                x.Eind();
            }
        }
    }
    eind("ReinforcementRemark");
}
