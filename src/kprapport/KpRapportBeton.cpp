// KpRapportBeton.cpp - the concrete part of the calculation report (see KpRapportBeton.h).
#include "KpRapportBeton.h"
#include "KpBetonFiguren.h"
#include "KpRapportBetonIntern.h"
#include "KpRapportOnbemand.h"

#include "KpBetonAlgGeg.h"
#include "KpBetonTabel.h"
#include "KpModel.h"
#include "KpRapportJob.h"
#include "KpRekAlleCombinaties.h"
#include "KpRekenen.h"
#include "KpVwapBereik.h"
#include "KpXmlUitvoer.h"
#include "dazar.h"
#include "kpbet.h"
#include "kpbet_norm.h"
#include "kpbet_rapport.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"
#include "ruzer1_doorbuiging.h"
#include "ruzer1_run.h"
#include "ruzer1_scheur.h"
#include "ruzer1_staven.h"
#include "ruzer1_vwap.h"

#include <algorithm>
#include <sstream>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <unistd.h>

using ruzer1::BetonBalkData;
using ruzer1::DwkZone;
using ruzer1::WapItem;

namespace betonrapport {

std::string Fmt(const char* f, ...)
{
    va_list a;
    va_start(a, f);
    std::string s = kpg_VFormat(f, a);
    va_end(a);
    return s;
}

int Norm(const KpModel& m) { return m.g_AlgGeg.Standard; }

// A line of a report text table with the norm's alternative taken.
std::string Regel(const KpModel& m, const char* tabel, int regel)
{
    std::string s = GetResTekst(nullptr, tabel, regel);
    if (s.rfind("{norm}", 0) == 0) {
        bool ok = false;
        s = kplib::ResolveNormString(s, Norm(m), &ok);
    }
    return s;
}

std::string Label(const KpModel& m, int balk) { (void)m; return Fmt("Balk %d", balk + 1); }

void DrukKop(tagTHDC* ctx, void* arg)
{
    const Kop* k = static_cast<const Kop*>(arg);
    kpg_PrintSkipLine(ctx, 1);
    kpg_Sel_font(ctx, 3);
    const std::string t = Regel(*k->m, k->tabel, k->titel);
    kpg_PrintLine(ctx, t.c_str(), -1);
    kpg_Sel_font(ctx, 2);
    if (!k->label.empty())
        kpg_PrintRight(ctx, k->label.c_str(), -1);
    kpg_PrintUnderLine(ctx);
    if (k->regels.empty())
        return;
    for (int r : k->regels) {
        const std::string s = Regel(*k->m, k->tabel, r);
        kpg_PrintLine(ctx, s.c_str(), -1);
    }
    kpg_PrintUnderLine(ctx);
}

// Keeps a row with the head: the first row with the whole head (printed now), later rows repeat it after a
// page break.
void Rij(tagTHDC* ctx, Kop& kop, bool& eerste, int regels)
{
    const int32_t blok[2] = {eerste ? static_cast<int32_t>(kop.regels.size()) + 4 + regels : regels, 0};
    kpg_PrintVrij(ctx, blok, eerste ? 2 : 1, 0.0f, DrukKop, &kop, eerste ? 1 : 0);
    eerste = false;
}

void EindeTabel(tagTHDC* ctx)
{
    ctx->doc->kop = nullptr;
    ctx->doc->kopRegelsOver = 0;
}

// The characters of a line (code points: "Ø" is one).
int TekenAantal(const std::string& t)
{
    return static_cast<int>(std::count_if(t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A text within the page: broken at spaces into lines of at most the page's characters, the lines after the
// first indented under the text after a remark number ("[143] ..."). A word longer than a line stays whole.
void PrintAfgebroken(tagTHDC* ctx, const std::string& tekst)
{
    const int breedte = std::max(20, ctx->doc->inst.tekensPerRegel);
    if (TekenAantal(tekst) <= breedte) {
        kpg_PrintLine(ctx, tekst.c_str(), -1);
        return;
    }
    const size_t haak = tekst.find("] ");
    const int inspringen = tekst.rfind('[', 0) == 0 && haak < 8 ? static_cast<int>(haak) + 2 : 0;
    std::string regel;
    int lengte = 0;
    bool leeg = true;  // no word on the line yet
    std::istringstream woorden(tekst);
    for (std::string w; woorden >> w;) {
        const int n = TekenAantal(w);
        if (!leeg && lengte + 1 + n > breedte) {
            kpg_PrintLine(ctx, regel.c_str(), -1);
            regel.assign(static_cast<size_t>(inspringen), ' ');
            lengte = inspringen;
            leeg = true;
        }
        if (!leeg)
            regel += ' ', ++lengte;
        regel += w;
        lengte += n;
        leeg = false;
    }
    kpg_PrintLine(ctx, regel.c_str(), -1);
}

// The column of the remarks of a table: where "Opm." stands in its head (line 1).
int OpmerkingKolom(const KpModel& m, const char* tabel)
{
    const std::string kop = Regel(m, tabel, 1);
    const size_t k = kop.find("Opm.");
    return k == std::string::npos ? 0 : TekenAantal(kop.substr(0, k));
}

void Melding(tagTHDC* ctx, const std::string& titel, const std::string& tekst)
{
    kpg_PrintSkipLine(ctx, 1);
    kpg_Sel_font(ctx, 3);
    kpg_PrintLine(ctx, titel.c_str(), -1);
    kpg_Sel_font(ctx, 2);
    if (!tekst.empty())
        PrintAfgebroken(ctx, tekst);
    kpg_PrintUnderLine(ctx);
}

// The messages of a kind under a table, through the library's message print.
void DrukMeldingen(tagTHDC* ctx, const KpModel& m, const std::vector<BetonMelding>& lijst, int soort)
{
    KpbetMeldingLijst l;
    for (const BetonMelding& b : lijst) {
        if (b.soort != soort || b.nummer < 0)
            continue;
        KpbetMelding k;
        k.tabel = kOpmTabel;
        k.nummer = b.nummer;
        k.tekst = b.tekst.empty() ? Regel(m, kOpmTabel, b.nummer + 1) : b.tekst;
        k.prioriteit = b.prioriteit;
        k.sleutel = b.sleutel;
        k.positie = b.positie;
        k.waarden[0] = b.waarde;
        k.waarden[2] = b.grens;
        k.soort = soort;
        l.push_back(std::move(k));
    }
    KpbetPrintOpties opties;
    KPBET_PrintMeldingen_v2(ctx, &l, KPBET_GEEN_WAARDE, soort, nullptr, &opties);
}

double Opp(double n, double d) { return n * 3.14159265358979323846 * d * d / 4.0; }

// The provided area and the bar text of an item's face (its two layers).
void ItemWapening(const WapItem& it, int s, double& Aa, std::string& tekst)
{
    Aa = 0;
    tekst.clear();
    if (!it.verdeeld)
        return;
    for (int l : {s, s + 2}) {
        const ruzer1::WapLaag& laag = it.lagen[static_cast<size_t>(l)];
        if (laag.aantal <= 0)
            continue;
        Aa += Opp(laag.aantal, laag.diameter);
        const std::string t = laag.omschrijving.empty() ? Fmt("%d\xC3\x98%.0f", laag.aantal, laag.diameter) : laag.omschrijving;
        tekst += tekst.empty() ? t : "+" + t;
    }
}

int Boven(double v) { return static_cast<int>(std::ceil(v * 1.0002)); }

const ruzer1::WalgStrook* Strook(const BetonBalkData& d, double x) { return ruzer1::ZoekWapBereikNode(d, x); }

int ProfielPoten(const BetonBalkData& d, double x)
{
    const ruzer1::WalgStrook* s = Strook(d, x);
    return s && s->betonGeg.potenPerBeugel > 0 ? s->betonGeg.potenPerBeugel : 2;
}

// A zone of stirrups for torsion with shear that carries a torque (the design marks zones of a beam with a
// torque envelope as kind 1 even where the torque is nil: those print as plain shear zones).
bool IsTorsieZone(const DwkZone& z) { return z.soort == 1 && std::fabs(z.TEd) > 1e4; }

std::string ZoneBeugelTekst(const BetonBalkData& d, const DwkZone& z)
{
    return Beton_BeugelTekst(z.extra, z.poten, ProfielPoten(d, z.referentie), false, z.diameter, z.hoh);
}

// ---- the tables --------------------------------------------------------------------------

// The verdict of the run for the beam ("Oordeel Balk 1: voldoet niet"); with `redenen` every reason of the beam
// under it (a beam without design data has no table that shows them).
void DrukOordeel(tagTHDC* ctx, const KpModel& m, int balk, const std::string& label, bool redenen)
{
    const ruzer1::BetonOntwerpRun* run = ruzer1::BetonRun(m);
    const ruzer1::BetonBalkUitslag* u = run != nullptr ? run->uitslag.Balk(balk) : nullptr;
    if (u == nullptr || UitvIsAfgebroken(ctx))
        return;
    const std::string oordeel = GetResTekst(nullptr, "BET_OORDEEL", 1 + static_cast<int>(u->uitslag.oordeel));
    kpg_PrintSkipLine(ctx, 1);
    kpg_PrintLine(ctx, Fmt(GetResTekst(nullptr, "BET_OORDEEL", 5).c_str(), label.c_str(), oordeel.c_str()).c_str(), -1);
    if (redenen)
        for (const ruzer1::BetonReden& r : u->uitslag.redenen)
            PrintAfgebroken(ctx, ruzer1::BetonRedenTekst(r, Norm(m)));
}

// The text of the first of a list of reasons, empty without one.
std::string EersteRedenTekst(const KpModel& m, const std::vector<ruzer1::BetonReden>& r)
{
    return r.empty() ? std::string() : ruzer1::BetonRedenTekst(r.front(), Norm(m));
}

constexpr const char* kHfd = "BET_HFDWAP_EUROCODE";
constexpr const char* kDwk = "BET_DWARS_EUROCODE";
constexpr const char* kDrb = "BET_DOORB_EUROCODE";
constexpr const char* kVerloop = "BET_VERLOOPHOOFDWAP";

// The main reinforcement of the normal situation (sit 0) or of the fire situation (1: the area required in fire
// against the bars the normal design laid there).
void DrukHoofdwapening(tagTHDC* ctx, KpModel& m, const BetonBalkData& d, const std::vector<BetonMelding>& meld,
                       const std::string& label, int sit = 0)
{
    if (UitvIsAfgebroken(ctx))
        return;
    const ruzer1::BetonSituatieResultaat& r = d.resultaat[sit == 1 ? 1 : 0];
    const int soortMelding = sit == 1 ? ruzer1::kRedenHoofdwapeningBrand : kMeldHoofdwapening;
    // a design that failed as a whole says why; items that failed are rows with their reasons
    if (r.status.status < 0 && r.status.status != ruzer1::WAPSTATUS_ITEM_MISLUKT) {
        Melding(ctx, Regel(m, kHfd, 7), Fmt(Regel(m, kHfd, 8).c_str(), EersteRedenTekst(m, r.status.redenen).c_str()));
        return;
    }
    if (!r.heeftStatus || (r.status.status < 1 && r.status.status != ruzer1::WAPSTATUS_ITEM_MISLUKT)) {
        Melding(ctx, Regel(m, kHfd, 9), Fmt(Regel(m, kHfd, 10).c_str(), EersteRedenTekst(m, r.status.redenen).c_str()));
        return;
    }
    Kop kop{&m, kHfd, sit == 1 ? 12 : 0, {1, 2}, label};
    bool eerste = true;
    const std::string rij = Regel(m, kHfd, 3), rijReden = Regel(m, kHfd, 4);
    for (const WapItem& it : r.items) {
        for (int s : {1, 0}) {
            const double As = it.As[static_cast<size_t>(s)];
            const bool mislukt = it.status == ruzer1::WAPSTATUS_ITEM_MISLUKT;
            // a failed item: a row for each face its reasons name, no areas of the failed design
            if (mislukt ? std::none_of(it.uitslag.redenen.begin(), it.uitslag.redenen.end(),
                                       [s](const ruzer1::BetonReden& r) {
                                           return r.zijde == s && r.gevolg != ruzer1::BetonGevolg::Opmerking;
                                       })
                        : As <= 0.1)
                continue;
            const std::string zijde = Regel(m, kHfd, s == 1 ? 6 : 5);
            const std::string van = Beton_PositieLabel(m, d.balkIndex, static_cast<float>(it.xBegin / 1000.0));
            const std::string tot = Beton_PositieLabel(m, d.balkIndex, static_cast<float>(it.xEind / 1000.0));
            const std::string pos = Beton_EindLabel(
                Beton_PositieLabel(m, d.balkIndex, static_cast<float>(it.xMaatgevend / 1000.0)), it.xEind, it.xMaatgevend);
            const float MEd = static_cast<float>(it.mMaatgevend / 1e6);
            const std::string opm =
                Beton_MeldingNummers(meld, soortMelding, it.xBegin, it.xEind, it.xMaatgevend, s, 0);
            if (it.status == ruzer1::WAPSTATUS_ITEM_MISLUKT) {
                // the reason and its remark numbers within the page: numbers that do not fit behind the reason
                // go on the next line under the remark column
                const std::string reden = Regel(m, kHfd, 11);
                const std::string heel = reden + (opm.empty() ? "" : " " + opm);
                const bool past = TekenAantal(Fmt(rijReden.c_str(), it.index + 1, van.c_str(), tot.c_str(), pos.c_str(),
                                                  MEd, it.doorsnedeWaarde, zijde.c_str(), heel.c_str())) <=
                                  ctx->doc->inst.tekensPerRegel;
                Rij(ctx, kop, eerste, past || opm.empty() ? 1 : 2);
                kpg_Printf(ctx, rijReden.c_str(), it.index + 1, van.c_str(), tot.c_str(), pos.c_str(), MEd,
                           it.doorsnedeWaarde, zijde.c_str(), (past ? heel : reden).c_str());
                if (!past && !opm.empty())
                    kpg_Printf(ctx, "%*s%s", OpmerkingKolom(m, kHfd), "", opm.c_str());
                continue;
            }
            Rij(ctx, kop, eerste);
            double Aa = 0;
            std::string staven;
            if (sit == 1) {
                // the bars of the normal design at the governing position
                for (const WapItem& n : d.resultaat[0].items)
                    if (n.verdeeld && it.xMaatgevend >= n.xBegin - 1.0 && it.xMaatgevend <= n.xEind + 1.0 &&
                        n.lagen[static_cast<size_t>(s)].aantal > 0) {
                        ItemWapening(n, s, Aa, staven);
                        break;
                    }
            } else {
                ItemWapening(it, s, Aa, staven);
            }
            const int R = static_cast<int>(As + 0.5);
            const int Ab = Beton_AfgerondeOppervlakte(Boven(As), R);
            const int AaI = Beton_AfgerondeOppervlakte(Boven(Aa), R);
            // "*": the minimum reinforcement (or the basic bars) set the face's area
            const char* teken = it.minimumToegepast[static_cast<size_t>(s)] != 0 ||
                                        (s == it.Zijde() && it.basisAs[static_cast<size_t>(s)] >= 1.0)
                                    ? "*"
                                    : " ";
            kpg_Printf(ctx, rij.c_str(), it.index + 1, van.c_str(), tot.c_str(), pos.c_str(), MEd,
                       it.doorsnedeWaarde, zijde.c_str(), Ab, teken, AaI, staven.c_str(), opm.c_str());
        }
    }
    if (!eerste) {
        kpg_PrintUnderLine(ctx);
        DrukMeldingen(ctx, m, meld, soortMelding);
    }
    EindeTabel(ctx);
    if (sit == 1)
        return;
    // the reasons of the beam as a whole (stirrup data of a stretch, floor meshes, the fire situation)
    std::vector<std::string> balk;
    if (const ruzer1::BetonOntwerpRun* run = ruzer1::BetonRun(m))
        if (const ruzer1::BetonBalkUitslag* u = run->uitslag.Balk(d.balkIndex))
            for (const ruzer1::BetonReden& x : u->uitslag.redenen)
                if (x.soort == ruzer1::kRedenBalk)
                    balk.push_back(ruzer1::BetonRedenTekst(x, Norm(m)));
    if (!balk.empty()) {
        const std::string t = Regel(m, kHfd, 14);
        kpg_PrintLine(ctx, t.c_str(), -1);
        for (const std::string& s : balk)
            PrintAfgebroken(ctx, s);
    }
}

// A row of a floor's shear tables (no stirrups): part 0 the length, V_Ed and the bent-up bars (with the slab
// shear-reinforcement switch the area of shear reinforcement it needs, A sw: the larger of the shear's and the
// interface's), in fire theta_p and f_swd,fi; part 1 theta, V_Ed, v_Ed, v_Rd,c (the floor's resistance without
// shear reinforcement), v_Rd,max and the stress left for the bent-up bars (with the switch v_Rd,s); part 2 the
// length, the area the joint needs (at least A sw), V_Ed, v_Edi and v_Rdi.
static void DrukVloerDwkRij(tagTHDC* ctx, const KpModel& m, const char* tabel, const DwkZone& z, int deel, int sit, int n,
                     const std::string& van, const std::string& tot, const std::string& opm)
{
    const bool sw = z.wapeningType == 1;
    const float VEd = static_cast<float>(z.VEd / 1000.0);
    const double lengte = z.eind - z.start;
    if (deel == 0) {
        const double waarde = sw ? std::max(z.Asw, z.aansluit.AsNodig) : z.Aopg;
        const std::string opg = waarde > 0.1 ? Fmt("%5.0f", waarde) : (z.status & 0x100) ? "????" : "";
        if (sit == 1) {
            const std::string thetaP = z.Asw > 0.0 ? Fmt("%.0f", z.thetaP) : "";
            const std::string fswd = z.Asw > 0.0 ? Fmt("%.0f", z.fswdfi) : "";
            kpg_Printf(ctx, Regel(m, tabel, 25).c_str(), n, van.c_str(), tot.c_str(), lengte, VEd, thetaP.c_str(),
                       fswd.c_str(), opg.c_str(), opm.c_str());
        } else {
            kpg_Printf(ctx, Regel(m, tabel, 25).c_str(), n, van.c_str(), tot.c_str(), lengte, VEd, opg.c_str(),
                       opm.c_str());
        }
    } else if (deel == 1) {
        const double waarde = sw ? z.vRds : z.vopg;
        const std::string vopg = waarde > 0.001 ? Fmt("%5.2f", waarde) : "";
        kpg_Printf(ctx, Regel(m, tabel, 29).c_str(), n, van.c_str(), tot.c_str(), z.theta, VEd, z.vEd, z.vRdc,
                   z.vRdmax, vopg.c_str(), opm.c_str());
    } else {
        kpg_Printf(ctx, Regel(m, tabel, 32).c_str(), n, van.c_str(), tot.c_str(), lengte,
                   std::max(z.Asw, z.aansluit.AsNodig), VEd, z.aansluit.vEdi, z.aansluit.vRdi, opm.c_str());
    }
}

// Part 0 stirrups (with the torsion zones in their own table), 1 shear stresses, 2 the interface.
void DrukDwarskracht(tagTHDC* ctx, KpModel& m, const BetonBalkData& d, const std::vector<BetonMelding>& meld,
                     const std::string& label, int deel, bool samenvoegenUit, int sit)
{
    // the fire situation: its own tables (the stirrups with theta_p and f_swd,fi) and remarks
    const char* const kDwk = sit == 1 ? "BET_DWARS_EUROCODE_BRAND" : betonrapport::kDwk;
    if (UitvIsAfgebroken(ctx))
        return;
    const ruzer1::BetonSituatieResultaat& r = d.resultaat[sit == 1 ? 1 : 0];
    if (r.status.status < 0 && r.status.status != ruzer1::WAPSTATUS_ITEM_MISLUKT) {
        Melding(ctx, Regel(m, kDwk, 18), Fmt(Regel(m, kDwk, 19).c_str(), EersteRedenTekst(m, r.status.redenen).c_str()));
    }
    if (r.dwkStatus.status < 1) {
        const std::string t = EersteRedenTekst(m, r.dwkStatus.redenen);
        Melding(ctx, Regel(m, kDwk, 20), t.empty() ? std::string() : Fmt(Regel(m, kDwk, 19).c_str(), t.c_str()));
        return;
    }
    const int soortMelding = sit == 1 ? ruzer1::BrandRedenSoort(deel == 2 ? kMeldAansluitvlak : kMeldDwarskracht)
                                       : deel == 2 ? kMeldAansluitvlak : kMeldDwarskracht;
    // floors and wide-slab floors get no stirrups: their tables show the shear, the bent-up bars (or, with the
    // section's slab shear-reinforcement switch, the shear reinforcement A sw / v sw) and no stirrup columns
    const bool vloer = d.elementSoort == ruzer1::ELEMENT_VLOER || d.elementSoort == ruzer1::ELEMENT_BREEDPLAAT;
    bool iets = false;
    for (int torsie = 0; torsie < (deel == 0 ? 2 : 1); ++torsie) {
        Kop kop = deel == 0 ? (torsie ? Kop{&m, kDwk, 14, {15, 16}, label}
                               : vloer ? Kop{&m, kDwk, 0, {21, 22}, label}
                                       : Kop{&m, kDwk, 0, {1, 2}, label})
                  : deel == 1 ? (vloer ? Kop{&m, kDwk, 5, {26, 27}, label} : Kop{&m, kDwk, 5, {6, 7}, label})
                              : (vloer ? Kop{&m, kDwk, 10, {30, 31}, label} : Kop{&m, kDwk, 10, {11, 12}, label});
        bool eerste = true;
        int n = 0;
        for (size_t i = 0; i < r.zones.size(); ++i) {
            const DwkZone& zone = r.zones[i];
            if (deel == 0 && IsTorsieZone(zone) != (torsie == 1))
                continue;
            if (deel == 2 && !zone.aansluit.vlag)
                continue;
            if (std::fabs(zone.eind - zone.start) < 0.01)
                continue;
            DwkZone z = zone;
            if (!samenvoegenUit)
                i = Beton_VoegGelijkeDwkZonesSamen(z, r.zones, i);
            // the switch of the zone's section chooses the head (repeated after a page break with this row's)
            const bool sw = vloer && z.wapeningType == 1;
            if (vloer && torsie == 0 && deel < 2)
                kop.regels = deel == 0 ? std::vector<int>{sw ? 23 : 21, sw ? 24 : 22} : std::vector<int>{sw ? 28 : 26, 27};
            Rij(ctx, kop, eerste);
            const std::string van = Beton_PositieLabel(m, d.balkIndex, static_cast<float>(z.start / 1000.0));
            const std::string tot = Beton_PositieLabel(m, d.balkIndex, static_cast<float>(z.eind / 1000.0));
            const std::string opm = Beton_MeldingNummers(meld, soortMelding, zone.start, zone.eind, zone.referentie, -1, 0);
            const float VEd = static_cast<float>(z.VEd / 1000.0);
            const double lengte = z.eind - z.start;
            ++n;
            if (z.status == -1) {
                kpg_Printf(ctx, Regel(m, kDwk, 4).c_str(), n, van.c_str(), tot.c_str());
            } else if (vloer && !(deel == 0 && torsie == 1)) {
                DrukVloerDwkRij(ctx, m, kDwk, z, deel, sit, n, van, tot, opm);
            } else if (deel == 0 && torsie == 1) {
                kpg_Printf(ctx, Regel(m, kDwk, 17).c_str(), n, van.c_str(), tot.c_str(), ZoneBeugelTekst(d, z).c_str(),
                           lengte, z.Alangs, z.AswTorsie, z.Asw, VEd, z.TEd / 1e6, opm.c_str());
            } else if (deel == 0) {
                const std::string opg = z.Aopg > 0.1 ? Fmt("%5.0f", z.Aopg) : (z.status & 0x100) ? "????" : "";
                if (sit == 1) {
                    const std::string thetaP = z.Asw > 0.0 ? Fmt("%.0f", z.thetaP) : "";
                    const std::string fswd = z.Asw > 0.0 ? Fmt("%.0f", z.fswdfi) : "";
                    kpg_Printf(ctx, Regel(m, kDwk, 3).c_str(), n, van.c_str(), tot.c_str(),
                               ZoneBeugelTekst(d, z).c_str(), lengte, z.Asw, VEd, thetaP.c_str(), fswd.c_str(),
                               opg.c_str(), opm.c_str());
                } else {
                    kpg_Printf(ctx, Regel(m, kDwk, 3).c_str(), n, van.c_str(), tot.c_str(),
                               ZoneBeugelTekst(d, z).c_str(), lengte, z.Asw, VEd, opg.c_str(), opm.c_str());
                }
            } else if (deel == 1) {
                kpg_Printf(ctx, Regel(m, kDwk, 8).c_str(), n, van.c_str(), tot.c_str(), z.theta,
                           VEd, z.vRdc, z.vRds, z.vEd, z.vRd, z.vRdmax, opm.c_str());
            } else {
                const std::string beugels = z.aansluit.AsNodig > kEps ? ZoneBeugelTekst(d, z) : std::string();
                kpg_Printf(ctx, Regel(m, kDwk, 13).c_str(), n, van.c_str(), tot.c_str(), beugels.c_str(), lengte,
                           z.aansluit.AsAanwezig, z.aansluit.AsNodig, VEd, z.aansluit.vEdi, z.aansluit.vRdi, opm.c_str());
            }
        }
        if (!eerste) {
            kpg_PrintUnderLine(ctx);
            iets = true;
        }
        EindeTabel(ctx);
    }
    if (iets)
        DrukMeldingen(ctx, m, meld, soortMelding);
}

// Crack widths of 7.3.4 (crack method 2).
void DrukScheurwijdte(tagTHDC* ctx, KpModel& m, BetonBalkData& d, const std::vector<BetonMelding>& meld,
                      const std::string& label)
{
    if (UitvIsAfgebroken(ctx))
        return;
    const std::vector<ScheurwijdteRij> rijen = Beton_VerzamelScheurwijdteRijen(m, d);
    if (rijen.empty()) {
        // no crack widths: the project has no combination of the crack-width type
        Melding(ctx, "Scheurvorming volgens artikel 7.3.4", "Geen scheurvorming berekend !");
        const std::string t = Regel(m, kOpmTabel, 91);
        kpg_PrintLine(ctx, t.c_str(), -1);
        return;
    }
    KpgTabel t;
    Beton_VulScheurwijdteTabel(&t, rijen, meld, KPLIB_GetNormBeton(), label);
    if (!t.ok)
        return;
    kpg_SetTabelGeg1(ctx, ".", 325);
    kpg_TablePrint(&t, ctx, 0, nullptr, 0);
    kpg_TableClearOpmerkingen(&t);
    kpg_TableFree(&t);
    kpg_SetAttrib(ctx, "");
}

void DrukDoorbuiging(tagTHDC* ctx, KpModel& m, const BetonBalkData& d, const std::string& label, bool stijfheden,
                     bool toetsing)
{
    if (UitvIsAfgebroken(ctx))
        return;
    if (d.resultaat[0].status.status < 0) {
        Melding(ctx, Regel(m, kDrb, 8), Fmt(Regel(m, kDrb, 9).c_str(), EersteRedenTekst(m, d.resultaat[0].status.redenen).c_str()));
        return;
    }
    // the deflection the design run checked (made now when the run kept none of the beam)
    const ruzer1::BetonOntwerpRun* run = ruzer1::BetonRun(m);
    const ruzer1::BruikbaarheidUitslag* bu = run != nullptr ? run->Bruikbaarheid(d.balkIndex) : nullptr;
    const int type = bu != nullptr ? bu->doorbuigingType : ruzer1::DoorbuigingCombinatieType(m);
    ruzer1::DoorbuigingResultaat eigen;
    if (bu == nullptr)
        eigen = ruzer1::BerekenBetonDoorbuiging(m, kprekdrv::KpHuidigRekenModel(), d, type);
    const ruzer1::DoorbuigingResultaat& res = bu != nullptr ? bu->doorbuiging : eigen;
    if (res.status < 1) {
        Melding(ctx, Regel(m, kDrb, 10),
                Fmt(Regel(m, kDrb, 9).c_str(), ruzer1::BetonRedenTekst(res.reden, Norm(m)).c_str()));
        return;
    }
    std::vector<std::string> typen;
    KPLIB_SplitTxt(Regel(m, kDrb, 13), ";", typen, 3);
    const std::string typeTekst = typen.size() == 3 ? (type == 2 ? typen[0] : type == 8 ? typen[1] : typen[2]) : "";
    if (stijfheden) {
        Kop kop{&m, kDrb, 0, {1, 2}, label};
        bool eerste = true;
        for (const ruzer1::DoorbuigingVeld& v : res.velden) {
            if (v.status < 0) {
                Melding(ctx, Regel(m, kDrb, 10), ruzer1::BetonRedenTekst(v.reden, Norm(m)).c_str());
                continue;
            }
            for (const ruzer1::DoorbuigingPunt& p : v.punten) {
                Rij(ctx, kop, eerste);
                const double EI = p.kort.II * p.doorsnede.Ecm / 1e12;
                kpg_Printf(ctx, Regel(m, kDrb, 3).c_str(), v.veld, p.x / 1000.0, p.Aboven, p.Aonder,
                           static_cast<float>(p.M / 1e6), p.kort.Mcr / 1e6, p.kort.zeta, EI, std::fabs(p.kort.EIeff) / 1e12);
            }
        }
        if (!eerste)
            kpg_PrintUnderLine(ctx);
        EindeTabel(ctx);
        // the detail rows: steel stresses and curvatures at the points
        Kop det{&m, kDrb, 15, {16, 17}, label};
        eerste = true;
        for (const ruzer1::DoorbuigingVeld& v : res.velden) {
            for (const ruzer1::DoorbuigingPunt& p : v.punten) {
                if (v.status < 0)
                    break;
                Rij(ctx, det, eerste);
                const double arm = p.doorsnede.d - p.kort.x / 3.0;
                const double sigma = p.doorsnede.As > 0 && arm > 0 ? std::fabs(p.M) / (p.doorsnede.As * arm) : 0.0;
                const double sigmaR = p.doorsnede.As > 0 && arm > 0 ? p.kort.Mcr / (p.doorsnede.As * arm) : 0.0;
                const double E = p.doorsnede.Ecm;
                const double kI = p.kort.II > 0 && E > 0 ? std::fabs(p.M) / (E * p.kort.II) : 0.0;
                const double kII = p.kort.III > 0 && E > 0 ? std::fabs(p.M) / (E * p.kort.III) : 0.0;
                kpg_Printf(ctx, Regel(m, kDrb, 18).c_str(), v.veld, p.x, static_cast<float>(p.M / 1e6), sigma,
                           static_cast<float>(p.kort.Mcr / 1e6), sigmaR, 1.0, kI * 1e6, kII * 1e6, p.kort.zeta,
                           std::fabs(p.kort.kappa) * 1e6);
            }
        }
        if (!eerste)
            kpg_PrintUnderLine(ctx);
        EindeTabel(ctx);
    }
    if (toetsing) {
        Kop kop{&m, kDrb, 4, {5, 6}, label};
        bool eerste = true;
        for (const ruzer1::DoorbuigingVeld& v : res.velden) {
            if (v.status < 0)
                continue;
            Rij(ctx, kop, eerste);
            const double grens = Beton_GetDoorbuigingsEis(m, v.eind - v.start);
            const double uc = grens > 0 ? std::fabs(v.Maatgevend()) / grens : 0.0;
            const std::string lang = v.wLang != 0.0 ? Fmt("%8.2f", v.wLang) : "-";
            const bool faalt = Beton_DoorbuigingVoldoetNiet(uc);
            kpg_Printf(ctx, Regel(m, kDrb, 7).c_str(), v.veld, (v.eind - v.start) / 1000.0, v.wOngescheurd, v.w,
                       lang.c_str(), grens, v.xw / 1000.0, uc, faalt ? "!!!" : "");
        }
        if (!eerste) {
            kpg_PrintUnderLine(ctx);
            // the spans the table leaves out say why (a cantilever, a span shorter than 1 mm)
            for (const ruzer1::DoorbuigingVeld& v : res.velden)
                if (v.status < 0)
                    kpg_PrintLine(ctx, ruzer1::BetonRedenTekst(v.reden, Norm(m)).c_str(), -1);
            kpg_PrintLine(ctx, Regel(m, kDrb, 11).c_str(), -1);
            const std::string c = Fmt(Regel(m, kDrb, 12).c_str(), typeTekst.c_str());
            kpg_PrintLine(ctx, c.c_str(), -1);
            // which moment line: the cracked analysis (and whether it settled) or the uncracked one
            const std::string lijn = !res.gescheurdModel ? Fmt(Regel(m, kDrb, 21).c_str(), res.scheurTekst.c_str())
                                     : res.scheurCode != 0 ? Fmt(Regel(m, kDrb, 20).c_str(), res.scheurCode)
                                                           : Fmt(Regel(m, kDrb, 19).c_str(), res.iteraties);
            kpg_PrintLine(ctx, lijn.c_str(), -1);
            if (res.langModel) {
                const std::string t = res.scheurCodeLang != 0 ? Fmt(Regel(m, kDrb, 23).c_str(), res.scheurCodeLang)
                                                               : Fmt(Regel(m, kDrb, 22).c_str(), res.iteratiesLang);
                kpg_PrintLine(ctx, t.c_str(), -1);
            }
        }
        EindeTabel(ctx);
    }
}

namespace {

// Whether group b holds the bars of range r (the same layer, diameter and count, its bars within the range).
bool HoudtBereik(const VwapBereik& r, const ruzer1::LangsWapItem& b)
{
    return r.Laag == b.laag && std::fabs(r.Diameter - b.diameter) < 0.1 && std::fabs(r.Aantal - b.aantal) <= 1e-4 &&
           r.Begin <= b.start + 1.0 && r.Eind >= b.eind - 1.0;
}

// The run of groups (indices into `staven`, none of them taken) that range r was joined from: from the range's
// begin each next group starts and ends beyond the one before and starts before it ends or within the gap the
// layout bridges (300 mm), the last one ending at the range's end. Empty when the range is one group or no run
// of at least two groups fills it.
std::vector<size_t> RunVanBereik(const VwapBereik& r, const std::vector<ruzer1::LangsWapItem>& staven,
                                 const std::vector<char>& genomen)
{
    std::vector<size_t> kandidaten;
    for (size_t i = 0; i < staven.size(); ++i)
        if (!genomen[i] && HoudtBereik(r, staven[i])) {
            if (std::fabs(staven[i].start - r.Begin) <= 1.0 && std::fabs(staven[i].eind - r.Eind) <= 1.0)
                return {};  // one group is the whole range
            kandidaten.push_back(i);
        }
    std::vector<size_t> run;
    for (size_t i : kandidaten)
        if (std::fabs(staven[i].start - r.Begin) <= 1.0 && (run.empty() || staven[i].eind > staven[run[0]].eind))
            run = {i};
    while (!run.empty() && staven[run.back()].eind < r.Eind - 1.0) {
        const ruzer1::LangsWapItem& a = staven[run.back()];
        size_t volgende = staven.size();
        for (size_t i : kandidaten) {
            const ruzer1::LangsWapItem& b = staven[i];
            if (b.start > a.start + 1.0 && b.eind > a.eind + 1.0 && b.start <= a.eind + 300.0 &&
                (volgende == staven.size() || b.eind > staven[volgende].eind))
                volgende = i;
        }
        if (volgende == staven.size())
            return {};
        run.push_back(volgende);
    }
    return run.size() >= 2 ? run : std::vector<size_t>{};
}

}  // namespace

}  // namespace betonrapport

std::vector<VerloopRij> Beton_VerloopRijen(const std::vector<VwapBereik>& bereiken,
                                           const std::vector<ruzer1::LangsWapItem>& staven)
{
    std::vector<std::string> merk(staven.size());
    std::vector<size_t> laatste(staven.size());
    std::vector<char> genomen(staven.size(), 0), bezet(bereiken.size(), 0);
    for (size_t i = 0; i < staven.size(); ++i)
        laatste[i] = i;
    int volgende = 0;
    for (const VwapBereik& r : bereiken)
        volgende = std::max(volgende, static_cast<int>(r.LabelNummer) + 1);
    // a range joined from a run of groups: one row, the range's letter
    for (size_t j = 0; j < bereiken.size(); ++j) {
        const std::vector<size_t> run = betonrapport::RunVanBereik(bereiken[j], staven, genomen);
        if (run.empty())
            continue;
        merk[run.front()] = GetLetterLabel(bereiken[j].LabelNummer).substr(0, 4);
        laatste[run.front()] = run.back();
        for (size_t i : run)
            genomen[i] = 1;
        bezet[j] = 1;
    }
    struct Paar {
        double afstand;
        size_t staaf, bereik;
    };
    std::vector<Paar> paren;
    for (size_t j = 0; j < bereiken.size(); ++j) {
        if (bezet[j])
            continue;
        const VwapBereik& r = bereiken[j];
        for (size_t i = 0; i < staven.size(); ++i)
            if (!genomen[i] && betonrapport::HoudtBereik(r, staven[i]))
                paren.push_back({std::fabs(r.Begin - staven[i].start) + std::fabs(r.Eind - staven[i].eind), i, j});
    }
    std::stable_sort(paren.begin(), paren.end(), [](const Paar& a, const Paar& b) { return a.afstand < b.afstand; });
    for (const Paar& p : paren)
        if (merk[p.staaf].empty() && !bezet[p.bereik]) {
            merk[p.staaf] = GetLetterLabel(bereiken[p.bereik].LabelNummer).substr(0, 4);
            genomen[p.staaf] = 1;
            bezet[p.bereik] = 1;
        }
    std::vector<VerloopRij> rijen;
    for (size_t i = 0; i < staven.size(); ++i) {
        if (genomen[i] && merk[i].empty())
            continue;  // a later group of a run: its row is the run's
        if (merk[i].empty())
            merk[i] = GetLetterLabel(volgende++).substr(0, 4);
        rijen.push_back({merk[i], i, laatste[i]});
    }
    return rijen;
}

namespace betonrapport {

// The course of the main reinforcement: the rows of the beam's bar list (`Beton_VerloopRijen`: a range joined from
// a run of groups is one row), top then bottom, each with the letter of its reinforcement range, side and layer, bars, physical ends, length and the anchorage lengths at both ends ("*" where
// the anchorage ends in a hook, ">" where the bars run on past a beam end into the adjoining member); the messages of the kind under it. The fire situation (sit 1) checks the bars the
// normal design laid: the same rows under the fire title, with the fire situation's messages.
void DrukVerloopHoofdwapening(tagTHDC* ctx, KpModel& m, const BetonBalkData& d, const std::vector<BetonMelding>& meld,
                              const std::string& label, int sit = 0)
{
    if (UitvIsAfgebroken(ctx))
        return;
    const ruzer1::BetonSituatieResultaat& r = d.resultaat[0];
    Kop kop{&m, kVerloop, sit == 1 ? 6 : 0, {1, 2}, label};
    bool eerste = true, haak = false, doorloop = false;
    const ruzer1::VwapBalkResultaat* v = ruzer1::VwapResultaat(m, d.balkIndex);
    const std::vector<VerloopRij> rijen =
        Beton_VerloopRijen(v != nullptr ? v->bereiken.r : std::vector<VwapBereik>{}, r.staven);
    const std::string rij = Regel(m, kVerloop, 3);
    // bars that run on past a beam end into the adjoining member show the length beyond the end at least, ">"
    auto verankering = [&haak, &doorloop](double lengte, double haakLengte, double uitsteek) {
        if (uitsteek > 0.0) {
            doorloop = true;
            return Fmt("%7.0f>", std::max(lengte, uitsteek));
        }
        if (haakLengte > 0.0)
            haak = true;
        return Fmt(haakLengte > 0.0 ? "%7.0f*" : "%7.0f", lengte);
    };
    for (int s : {1, 0}) {
        bool zijde = false;
        for (const VerloopRij& rij1 : rijen) {
            const ruzer1::LangsWapItem& b = r.staven[rij1.eerste];
            const ruzer1::LangsWapItem& e = r.staven[rij1.laatste];  // the row's end (a run's last group)
            if (b.zijde != s || std::fabs(b.diameter) < 2.2204460492503131e-16)
                continue;
            const ruzer1::WalgStrook* st = ruzer1::ZoekWapBereikNode(d, 0.5 * (b.start + e.eind));
            if (st == nullptr)
                continue;
            Rij(ctx, kop, eerste);
            zijde = true;
            const std::string bo = Regel(m, kVerloop, 4 + s);
            const std::string boLabel = b.laag > 1 ? Fmt("%5s%1d", bo.c_str(), b.laag / 2 + 1) : Fmt("%5s ", bo.c_str());
            const std::string staven =
                ruzer1::MaakWapString(static_cast<int>(b.aantal + 0.0001), b.diameter).substr(0, 35);
            const std::string van = Beton_PositieLabel(m, d.balkIndex, static_cast<float>(b.start / 1000.0));
            const std::string tot = Beton_PositieLabel(m, d.balkIndex, static_cast<float>(e.eind / 1000.0));
            kpg_Printf(ctx, rij.c_str(), rij1.merk.c_str(), boLabel.c_str(), staven.c_str(), van.c_str(), tot.c_str(),
                       e.eind - b.start, verankering(b.verankeringStart, b.haakStart, b.uitsteekStart).c_str(),
                       verankering(e.verankeringEind, e.haakEind, e.uitsteekEind).c_str());
        }
        if (zijde)
            kpg_PrintUnderLine(ctx);
    }
    if (!eerste) {
        if (haak)
            kpg_PrintLine(ctx, Regel(m, kVerloop, 7).c_str(), -1);
        if (doorloop)
            kpg_PrintLine(ctx, Regel(m, kVerloop, 8).c_str(), -1);
        DrukMeldingen(ctx, m, meld, sit == 1 ? kMeldVerloopBrand : kMeldVerloop);
    }
    EindeTabel(ctx);
}

bool HeeftFundamenteleCombinatie(const KpModel& m)
{
    for (int c = 0; m.g_pCombinaties != nullptr && c < m.g_pCombinaties->count; ++c)
        if (m.g_pCombinaties->At<LoadCombination>(c)->Type == 1)
            return true;
    return false;
}

// The project's crack method: 2 calculated crack widths (7.3.4), other values 7.3.3.
int ScheurwijdteMethode(const KpModel& m) { return KpImgI32(m.proj.betonAlgGeg.data(), kBetCrackControl); }

// The report of the project without a fundamental combination warns once per report.
bool gGeenKombGemeld = false;

}  // namespace betonrapport

using namespace betonrapport;

// ---- selection ---------------------------------------------------------------------------

BetonUitvoerSelectie BetonUitvoerSelectie::Alles()
{
    BetonUitvoerSelectie s;
    s.schakelaar.fill(1);
    s.schakelaar[kBetonTussen] = 0;
    s.schakelaar[kBetonGrafLangs] = s.schakelaar[kBetonGrafDwars] = 0;
    return s;
}

BetonUitvoerSelectie BetonUitvoerSelectieUitBlok(const uint8_t* blok)
{
    BetonUitvoerSelectie s;
    if (!blok)
        return s;
    for (int i = 0; i < 16; ++i)
        s.schakelaar[static_cast<size_t>(i)] = KpImgI16(blok, kUitvBetonSelectie + 2 * i);
    return s;
}

bool BetonIetsTeDrukken(const BetonUitvoerSelectie& s)
{
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9})
        if (s.Aan(i))
            return true;
    return false;
}

// ---- positions ---------------------------------------------------------------------------

namespace {

// The supports of the beam whose results are being written, found once for the beam: the position labels of its
// rows ask for them again and again, and each search places every support of the model against the beam.
struct BalkSteunpuntenBewaard {
    const KpModel* model = nullptr;
    int balk = -1;
    bool gevonden = false;
    std::vector<ruzer1::BalkSteunpunt> lijst;
};
thread_local BalkSteunpuntenBewaard* t_steunpunten = nullptr;

// Keeps the supports of one beam while the beam's results are written (nested: the outer one comes back).
struct SteunpuntenVanBalk {
    BalkSteunpuntenBewaard bewaard;
    BalkSteunpuntenBewaard* vorige;
    SteunpuntenVanBalk(const KpModel& m, int balk) : vorige(t_steunpunten)
    {
        bewaard.model = &m;
        bewaard.balk = balk;
        t_steunpunten = &bewaard;
    }
    ~SteunpuntenVanBalk() { t_steunpunten = vorige; }
    SteunpuntenVanBalk(const SteunpuntenVanBalk&) = delete;
    SteunpuntenVanBalk& operator=(const SteunpuntenVanBalk&) = delete;
};

}  // namespace

int Beton_ZoekSteunpuntBijPositie(KpModel& m, int balk, float positie, float& afstand)
{
    BalkSteunpuntenBewaard* b = t_steunpunten;
    const bool bewaard = b != nullptr && b->model == &m && b->balk == balk;
    if (bewaard && !b->gevonden) {
        b->lijst = ruzer1::BalkSteunpunten(m, balk);
        b->gevonden = true;
    }
    std::vector<ruzer1::BalkSteunpunt> eigen;
    if (!bewaard)
        eigen = ruzer1::BalkSteunpunten(m, balk);
    const std::vector<ruzer1::BalkSteunpunt>& lijst = bewaard ? b->lijst : eigen;
    float beste = 1e30f;
    int nr = -1;
    afstand = 0.0f;
    for (const ruzer1::BalkSteunpunt& s : lijst) {
        const float p = static_cast<float>(s.x / 1000.0);
        if (p > positie + std::fabs(beste))
            break;
        const float a = positie - p;
        if (1.01f * std::fabs(a) < std::fabs(beste)) {
            beste = a;
            nr = s.nummer;
        }
    }
    if (nr >= 0)
        afstand = beste;
    return nr;
}

std::string Beton_PositieLabel(KpModel& m, int balk, float positie)
{
    float a = 0;
    const int nr = Beton_ZoekSteunpuntBijPositie(m, balk, positie, a);
    std::string s = nr >= 0 ? Fmt("S%d%-+.0f", nr, a * 1000.0) : Fmt("%8.0f", positie * 1000.0);
    if (s.size() > 15)
        s.resize(15);
    return s;
}

std::string Beton_EindLabel(const std::string& label, double eind, double referentie)
{
    std::string s = label;
    const size_t p = s.find("+0");
    if (std::fabs(eind - referentie) < 0.5 && p != std::string::npos && p + 2 == s.size())
        s[p] = '-';
    return s;
}

std::string Beton_BeugelTekst(int extra, int poten, int profielPoten, bool alternatief, double diameter, double hoh)
{
    if (!(hoh > 0.0 && hoh < 100000.0))
        return {};
    std::string t;
    if (extra >= 1)
        t = Fmt("%d*", extra + 1);
    const bool veelvoud = profielPoten > 0 && poten % profielPoten == 0;
    if (!alternatief && poten != profielPoten && veelvoud && poten != 2)
        t = Fmt("%d", poten / profielPoten);
    t += Fmt("\xC3\x98%.0f-%.0f", diameter, hoh);
    if (!(poten == 2 && profielPoten == 2))
        t += Fmt("(%ds)", !alternatief && veelvoud ? profielPoten : poten);
    // at most 15 characters (the diameter sign counts as one)
    std::string uit;
    int n = 0;
    for (size_t i = 0; i < t.size() && n < 15; ++n) {
        const size_t l = (static_cast<unsigned char>(t[i]) & 0xE0) == 0xC0 ? 2 : 1;
        uit += t.substr(i, l);
        i += l;
    }
    return uit;
}

int Beton_AfgerondeOppervlakte(int waarde, int R) { return std::abs(waarde - R) <= 2 ? R : waarde; }

// ---- messages ----------------------------------------------------------------------------

void Beton_VoegMeldingToe(std::vector<BetonMelding>& lijst, int nummer, double positie, int sleutel, int soort,
                          int doorsnede)
{
    BetonMelding b;
    b.nummer = nummer;
    b.prioriteit = KPBET_GetMeldingPrio(kOpmTabel, nummer);
    b.positie = positie;
    b.sleutel = sleutel;
    b.soort = soort;
    b.doorsnede = doorsnede;
    lijst.push_back(std::move(b));
}

std::string Beton_MeldingNummers(std::vector<BetonMelding> lijst, int soort, double van, double tot, double ref,
                                 int sleutel, int minPrio)
{
    std::string uit, vorigeTekst;
    std::stable_sort(lijst.begin(), lijst.end(), [](const BetonMelding& a, const BetonMelding& b) {
        return a.prioriteit != b.prioriteit ? a.prioriteit > b.prioriteit : a.nummer < b.nummer;
    });
    const double lo = std::min(van, tot), hi = std::max(van, tot);
    for (const BetonMelding& b : lijst) {
        if (b.type == 2 && b.nummer == -1)
            continue;
        if (b.type == 2 && (b.soort == kMeldTussen || b.soort == kMeldTussenBrand) && b.sleutel != sleutel)
            continue;
        if (b.type == 1 && b.nummer == 50)
            continue;
        if (b.prioriteit < minPrio)
            continue;
        if (b.soort == kMeldHoofdwapening || b.soort == kMeldHoofdwapeningBrand) {
            if (b.positie < lo - 0.001 || b.positie > hi + 0.001)
                continue;
            const bool sleutelOk = (sleutel != 0 && sleutel != 1) || b.nummer == 14 || b.nummer == 45 ||
                                   b.nummer == 46 || b.nummer == 98 || b.sleutel == sleutel;
            if (!sleutelOk)
                continue;
        } else if (ref > -0.9 && b.positie > -0.9 && std::fabs(ref - b.positie) > 5.0) {
            continue;
        }
        const bool neem = ((b.soort == soort && b.nummer != 15) || (soort == kMeldHoofdwapening && b.soort == 0)) &&
                          b.type == 2 && b.HeeftPlaats();
        if (!neem)
            continue;
        std::string noot = std::to_string(b.nummer);
        if (b.nummer == 62 || (b.prioriteit >= 6 && (b.nummer == 14 || b.nummer == 20 || b.nummer == 47)))
            noot += "!!!";
        else if (b.nummer == 3 || b.nummer == 10 || b.nummer == 53)
            noot += GetResTekst(nullptr, kDwk, 9);
        const bool al = ("," + uit + ",").find("," + noot + ",") != std::string::npos;
        if (!(al && b.tekst == vorigeTekst))
            uit += uit.empty() ? noot : "," + noot;
        vorigeTekst = b.tekst;
    }
    return uit;
}

std::vector<BetonMelding> Beton_VerzamelMeldingenBalk(KpModel& m, const BetonBalkData& d)
{
    std::vector<BetonMelding> l;
    // the reasons the design run gave the beam, its items and zones: the report shows them, it decides nothing
    if (const ruzer1::BetonOntwerpRun* run = ruzer1::BetonRun(m))
        if (const ruzer1::BetonBalkUitslag* u = run->uitslag.Balk(d.balkIndex))
            for (const ruzer1::BetonReden& r : u->uitslag.redenen) {
                if (r.soort == ruzer1::kRedenBalk)
                    continue;
                Beton_VoegMeldingToe(l, r.nummer, r.HeeftPlaats() ? r.positie : kBetonGeenWaarde, r.zijde, r.soort);
                BetonMelding& b = l.back();
                b.waarde = r.waarde;
                b.grens = r.grens;
                b.tekst = ruzer1::BetonRedenTekst(r, Norm(m));
            }
    return l;
}

// ---- shear zones -------------------------------------------------------------------------

size_t Beton_VoegGelijkeDwkZonesSamen(DwkZone& z, const std::vector<DwkZone>& zones, size_t i)
{
    size_t laatste = i;
    for (size_t j = i + 1; j < zones.size(); ++j) {
        const DwkZone& p = zones[j];
        const bool gelijk = std::fabs(z.diameter - p.diameter) <= 0.1 && std::fabs(z.hoh - p.hoh) <= 1.0 &&
                            z.methode == p.methode && z.poten == p.poten && z.extra == p.extra &&
                            std::fabs(z.vopg - p.vopg) <= 1e-5 && z.doorsnedeNr == p.doorsnedeNr &&
                            z.soort == p.soort && z.wapeningType == p.wapeningType && z.status == p.status;
        if (!gelijk)
            break;
        if (std::fabs(p.VEd) > std::fabs(z.VEd)) {
            z.VEd = p.VEd;
            z.Asw = std::max(z.Asw, p.Asw);
            z.vRdc = p.vRdc, z.vRds = p.vRds, z.vRd = p.vRd, z.vEd = p.vEd, z.vRdmax = p.vRdmax;
            z.aansluit = p.aansluit;
            z.referentie = p.referentie;
        }
        if (std::fabs(p.TEd) > std::fabs(z.TEd))
            z.TEd = p.TEd;
        z.Aopg += p.Aopg;
        z.AswTorsie = std::max(z.AswTorsie, p.AswTorsie);
        z.Alangs = std::max(z.Alangs, p.Alangs);
        z.Asw = std::max(z.Asw, p.Asw);
        z.eind = p.eind;
        laatste = j;
    }
    return laatste;
}

// ---- crack widths ------------------------------------------------------------------------

const int kScheurwijdteKolomBreedte[27] = {4, 8, 5, 8, 8, 6, 7, 5, 4, 5, 4, 4, 4, 7,
                                           4, 1, 7, 5, 6, 3, 3, 3, 5, 5, 7, 4, 5};

namespace betonrapport {

void VoegLaagStavenToe(const ruzer1::WalgStrook& s, int laag, int n, double phi, double y, double fOpp,
                       std::vector<KpbetLangsWap>& lijst)
{
    ruzer1::VoegLaagStavenToe(s, laag, n, phi, y, fOpp, lijst);
}

ruzer1::WalgStrook* ZetItemStaven(BetonBalkData& d, const WapItem& it) { return ruzer1::ZetItemStaven(d, it); }

void StavenWeg(ruzer1::WalgStrook* s) { ruzer1::StavenWeg(s); }

}  // namespace betonrapport

std::vector<ScheurwijdteRij> Beton_VerzamelScheurwijdteRijen(KpModel& m, BetonBalkData& d)
{
    // what the design run checked (the beam's check made now when the run kept none of it)
    const ruzer1::BetonOntwerpRun* run = ruzer1::BetonRun(m);
    const ruzer1::BruikbaarheidUitslag* b = run != nullptr ? run->Bruikbaarheid(d.balkIndex) : nullptr;
    const std::vector<ruzer1::ScheurwijdteUitkomst> s =
        b != nullptr && b->scheurMethode == 2 ? b->scheur734
                                              : ruzer1::BerekenScheur734(m, kprekdrv::KpHuidigRekenModel(), d);
    std::vector<ScheurwijdteRij> rijen;
    for (const ruzer1::ScheurwijdteUitkomst& r : s) {
        ScheurwijdteRij rij;
        static_cast<ruzer1::ScheurwijdteUitkomst&>(rij) = r;
        rij.label = Beton_PositieLabel(m, d.balkIndex, static_cast<float>(r.positie / 1000.0));
        rijen.push_back(std::move(rij));
    }
    return rijen;
}

bool Beton_ScheurwijdteRijTelt(const ScheurwijdteRij& r) { return ruzer1::ScheurwijdteTelt(r); }

std::vector<size_t> Beton_KiesScheurwijdteRijen(const std::vector<ScheurwijdteRij>& rijen)
{
    std::vector<size_t> uit;
    for (int zijde : {1, 0}) {
        std::vector<size_t> idx;
        for (size_t i = 0; i < rijen.size(); ++i)
            if (rijen[i].zijde == zijde)
                idx.push_back(i);
        size_t a = 0;
        while (a < idx.size()) {
            size_t b = a;
            while (b < idx.size() && rijen[idx[b]].groep == rijen[idx[a]].groep)
                ++b;
            int genomen = 0;
            for (size_t k = a; k < b && genomen < 5; ++k) {
                const ScheurwijdteRij& r = rijen[idx[k]];
                bool kies = uit.empty() && k == a;
                if (k == a)
                    kies = true;
                else if (k + 1 < b) {
                    const double u = std::fabs(r.uc), up = std::fabs(rijen[idx[k - 1]].uc), un = std::fabs(rijen[idx[k + 1]].uc);
                    const double m = std::fabs(r.MEd), mp = std::fabs(rijen[idx[k - 1]].MEd), mn = std::fabs(rijen[idx[k + 1]].MEd);
                    kies = (u > up && u >= un && u > 0.001) || (u > un && u >= up && u > 0.001) ||
                           (m > 0.5 && ((m > mp && m >= mn) || (m > mn && m >= mp)));
                } else {
                    kies = std::fabs(r.MEd) > 0.5;
                }
                if (kies) {
                    uit.push_back(idx[k]);
                    ++genomen;
                }
            }
            a = b;
        }
    }
    return uit;
}

void Beton_VulScheurwijdteTabel(KpgTabel* t, const std::vector<ScheurwijdteRij>& rijen,
                                const std::vector<BetonMelding>& meldingen, int norm, const std::string& label)
{
    const std::vector<size_t> keus = Beton_KiesScheurwijdteRijen(rijen);
    std::vector<size_t> tonen;
    for (size_t i : keus)
        if (Beton_ScheurwijdteRijTelt(rijen[i]))
            tonen.push_back(i);
    if (tonen.empty())
        return;
    if (!kpg_TableDefine(static_cast<int>(tonen.size()) + 2, 27, 2, t, 1))
        return;
    for (int k = 0; k < 27; ++k)
        kpg_TableDefineCol(t, k, kScheurwijdteKolomBreedte[k], k == 16 ? -1 : 1, 0);
    kpg_TableDefineCells(t);
    t->norm = norm;
    kpg_TableDefineHeader(t, 1, "Scheurvorming volgens artikel 7.3.4", "", label.c_str(), 3);
    static const char* kop[27] = {"Geb.", "Pos.", "Zijde", norm == 2 ? "NE;freq" : "NE;qb", norm == 2 ? "ME;freq" : "ME;qb",
                                  "sr,max", "esm-ecm", "wk", "kx", "wmax", "U.C.", "Opm.", "Frm.", "ss", "kt", "",
                                  "rp,eff", "As", "Ac,eff", "k1", "k2", "k3", "k4", "ae", "Dsp", "x1", "Ap"};
    static const char* eenheid[27] = {"", "mm", "", "kN", "kNm", "mm", "\xE2\x80\xB0", "mm", "", "mm", "", "", "",
                                      "N/mm2", "", "", "", "mm2", "mm2", "", "", "", "", "", "N/mm2", "", "mm2"};
    for (int k = 0; k < 27; ++k) {
        kpg_TableCell_Text(t, 0, k, "%s", "", kop[k]);
        kpg_TableCell_Text(t, 1, k, "%s", "", eenheid[k]);
    }
    int rij = 2;
    for (size_t i : tonen) {
        const ScheurwijdteRij& r = rijen[i];
        char opm[64] = "";
        for (const BetonMelding& b : meldingen)
            if (b.soort == kMeldScheur && b.HeeftPlaats() && std::fabs(b.positie - r.positie) <= 5.0 && b.sleutel == r.zijde)
                kpg_TableAddOpmNr(t, opm, sizeof opm, b.nummer, kOpmTabel);
        const bool faalt = r.uc > 1.0;
        if (faalt)
            kpg_TableAddOpmNr(t, opm, sizeof opm, 62, kOpmTabel);
        const char* a = faalt ? "C" : "";
        kpg_TableCell_Int(t, rij, 0, "%2d", "", r.groep + 1);
        kpg_TableCell_Text(t, rij, 1, "%-7s", "", r.label.c_str());
        kpg_TableCell_Text(t, rij, 2, "%s", "", r.zijde == 1 ? "Bov" : "Ond");
        kpg_TableCell_Int(t, rij, 3, "%5d", "", static_cast<int>(r.NEd / 1000.0));
        kpg_TableCell_Double(t, rij, 4, "%7.2f", "", r.MEd / 1e6);
        kpg_TableCell_Int(t, rij, 5, "%4d", "", static_cast<int>(r.srmax));
        kpg_TableCell_Double(t, rij, 6, "%4.3f", "", r.eps * 1000.0);
        kpg_TableCell_Double(t, rij, 7, "%4.3f", a, r.wk >= 99.0 ? 0.0 : r.wk);
        kpg_TableCell_Double(t, rij, 8, "%3.2f", "", r.kx);
        kpg_TableCell_Double(t, rij, 9, "%4.3f", "", r.wmax);
        kpg_TableCell_Double(t, rij, 10, "%3.2f", a, r.uc);
        kpg_TableCell_Text(t, rij, 11, "%s", "", opm);
        kpg_TableCell_Text(t, rij, 12, "%s", "", r.formule == 714 ? "7.14" : "7.11");
        kpg_TableCell_Int(t, rij, 13, "%4d", "", static_cast<int>(r.sigmaS));
        kpg_TableCell_Double(t, rij, 14, "%3.2f", "", r.kt);
        kpg_TableCell_Double(t, rij, 16, "%7.5f", "", r.rhoPeff);
        kpg_TableCell_Int(t, rij, 17, "%5d", "", static_cast<int>(r.As));
        kpg_TableCell_Int(t, rij, 18, "%6d", "", static_cast<int>(r.AcEff));
        kpg_TableCell_Double(t, rij, 23, "%4.3f", "", r.alphaE);
        ++rij;
    }
    std::vector<int> verborgen;
    for (int k = 12; k <= 26; ++k)
        verborgen.push_back(k);
    if (norm != 2)
        verborgen.push_back(8);
    verborgen.push_back(3);
    kpg_TableHideColumns(t, verborgen.data(), static_cast<int>(verborgen.size()));
}

// ---- deflection --------------------------------------------------------------------------

double Beton_GetDoorbuigingsEis(const KpModel& m, double L) { return ruzer1::DoorbuigingsEis(m, L); }

// ---- the report --------------------------------------------------------------------------

bool KpBetonZorgVoorResultaten(KpModel& m)
{
    bool beton = false;
    const int n = m.g_pBalken ? m.g_pBalken->count : 0;
    for (int b = 0; b < n; ++b) {
        if (!ruzer1::BalkInBetonRun(m, b))
            continue;
        beton = true;
        if (ruzer1::GetBalkBetonResultaat(m, b) != nullptr)
            return true;
    }
    if (!beton)
        return false;
    ruzer1::BetonGeg_InitAlleBalken(m);
    kprek::RekenModel* rm = nullptr;
    if (m.g_pCombinaties != nullptr && m.g_pCombinaties->count > 0 && kprekdrv::RekEnsureAllCombinations(nullptr, m))
        rm = kprekdrv::KpHuidigRekenModel();
    const ruzer1::BetonRunUitslag u = ruzer1::HRV_check_normen_rekenen(m, rm);
    return !u.lockGeweigerd;
}

void Uitvoer_BetonInvoerGegevens(tagTHDC* ctx, KpModel& m, const BetonUitvoerSelectie& sel, bool afdrukken)
{
    if (!sel.Aan(kBetonInvoer) || !afdrukken || UitvIsAfgebroken(ctx))
        return;
    const int n = static_cast<int>(m.proj.wapDoorsneden.size());
    bool eerste = true;
    Kop kop{&m, "AFD_BETON", 62, {}, ""};
    for (int i = 0; i < n && i < static_cast<int>(m.proj.doorsneden.size()); ++i) {
        const ruzer1::BetonGeg g = ruzer1::BetonGeg_UitOpslag(m.proj.wapDoorsneden[static_cast<size_t>(i)]);
        if (g.elementType < 0)
            continue;
        if (eerste) {
            Rij(ctx, kop, eerste, 3);
            kpg_Printf(ctx, "%4s %-20s %5s %5s %5s %5s %5s %5s %-12s", "Prf.", "Omschrijving", "c;bov", "c;ond",
                       "\xC3\x98;bov", "\xC3\x98;ond", "\xC3\x98" "bgl", "fyk", "Beugelafst.");
            kpg_PrintUnderLine(ctx);
        }
        Rij(ctx, kop, eerste);
        const std::string oms = KpTekstUtf8(reinterpret_cast<const char*>(m.proj.doorsneden[static_cast<size_t>(i)].img.data() + kDoorsnedeOmschrijving), 48);
        kpg_Printf(ctx, "%4d %-20.20s %5.0f %5.0f %5.0f %5.0f %5.0f %5.0f %-12.12s", i + 1, oms.c_str(),
                   g.boven.dekking, g.onder.dekking, g.boven.hoofdDiameter, g.onder.hoofdDiameter, g.beugelDiameter,
                   g.fsrep, g.beugelAfstanden.c_str());
    }
    if (!eerste)
        kpg_PrintUnderLine(ctx);
    EindeTabel(ctx);
}

void Uitvoer_BetonResultatenBalk(tagTHDC* ctx, KpModel& m, int balk, const BetonUitvoerSelectie& sel, bool eersteBalk)
{
    const SteunpuntenVanBalk steunpunten(m, balk);
    if (eersteBalk)
        gGeenKombGemeld = false;
    if (!BetonIetsTeDrukken(sel))
        return;
    if (!HeeftFundamenteleCombinatie(m)) {
        if (eersteBalk && !gGeenKombGemeld) {
            gGeenKombGemeld = true;
            std::string t;
            for (int r = 1; r <= 3; ++r)
                t += (r > 1 ? "\n" : "") + GetResTekst(nullptr, "BETON_GEEN_KOMB", r);
            VrMessageBoxRegular(nullptr, t.c_str(), GetResTekst(nullptr, "BETON_GEEN_KOMB", 0).c_str(), 0x30);
        }
        return;
    }
    Uitvoer_BetonInvoerGegevens(ctx, m, sel, eersteBalk);
    BetonBalkData* d = ruzer1::GetBalkBetonResultaat(m, balk);
    const std::string label = Label(m, balk);
    if (d == nullptr) {
        // a concrete beam the design could not take: its input stays in the report, its verdict and reasons say why
        if (ruzer1::BalkInBetonRun(m, balk)) {
            const std::string t = GetResTekst(nullptr, "AFD_BETON", 51) + " " + label;
            Melding(ctx, t, GetResTekst(nullptr, "AFD_BETON", 59));
            DrukOordeel(ctx, m, balk, label, true);
        }
        return;
    }
    kpg_SetTabelGeg1(ctx, (GetResTekst(nullptr, "AFD_BETON", 51) + " " + label).c_str(), 0);
    const std::vector<BetonMelding> meld = Beton_VerzamelMeldingenBalk(m, *d);
    const bool samenUit = sel.Aan(kBetonTussen);
    if (sel.Aan(kBetonGrafLangs)) {
        kpg_SetTabelGeg1(ctx, ".", 321);
        DrukBetonFiguur(ctx, m, balk, false, GetResTekst(nullptr, "AFD_BETON", 51) + " " + label);
    }
    if (sel.Aan(kBetonHoofdwapening)) {
        kpg_SetTabelGeg1(ctx, ".", 317);
        DrukHoofdwapening(ctx, m, *d, meld, label);
    }
    if (sel.Aan(kBetonScheur) && ScheurwijdteMethode(m) == 2) {
        DrukScheurwijdte(ctx, m, *d, meld, label);
    } else if (sel.Aan(kBetonScheur)) {
        kpg_SetTabelGeg1(ctx, ".", 325);
        DrukScheurvorming733(ctx, m, *d, meld, label, samenUit);
    }
    if (sel.Aan(kBetonVerloop)) {
        kpg_SetTabelGeg1(ctx, ".", 318);
        DrukVerloopHoofdwapening(ctx, m, *d, meld, label);
        if (samenUit)
            DrukTussenHoofdwapening(ctx, m, *d, meld, label);
    }
    if (sel.Aan(kBetonGrafDwars)) {
        kpg_SetTabelGeg1(ctx, ".", 322);
        DrukBetonFiguur(ctx, m, balk, true, "Dwarskrachtwapening " + label);
    }
    if (sel.Aan(kBetonDwarskracht)) {
        kpg_SetTabelGeg1(ctx, ".", 323);
        DrukDwarskracht(ctx, m, *d, meld, label, 0, samenUit);
    }
    if (sel.Aan(kBetonSchuifspanning)) {
        kpg_SetTabelGeg1(ctx, ".", 323);
        DrukDwarskracht(ctx, m, *d, meld, label, 1, samenUit);
    }
    const bool deel2 = std::any_of(d->resultaat[0].zones.begin(), d->resultaat[0].zones.end(),
                                   [](const DwkZone& z) { return z.aansluit.vlag != 0; });
    if (sel.Aan(kBetonDwarskracht) && deel2) {
        kpg_SetTabelGeg1(ctx, ".", 323);
        DrukDwarskracht(ctx, m, *d, meld, label, 2, samenUit);
    }
    if (IsBrandwerendheidAan(m) && sel.Aan(kBetonBrand)) {
        if (d->resultaat[1].heeftStatus) {
            // the fire situation: the fire data and sections, its main reinforcement
            DrukBrandTabellen(ctx, m, *d, label);
            kpg_SetTabelGeg1(ctx, ".", 321);
            DrukHoofdwapening(ctx, m, *d, meld, label, 1);
            if (sel.Aan(kBetonVerloop))
                DrukVerloopHoofdwapening(ctx, m, *d, meld, label, 1);
            // the stirrups in fire
            const bool deel2Brand = std::any_of(d->resultaat[1].zones.begin(), d->resultaat[1].zones.end(),
                                                [](const DwkZone& z) { return z.aansluit.vlag != 0; });
            for (int deel : {0, 1, 2}) {
                if (!sel.Aan(deel == 1 ? kBetonSchuifspanning : kBetonDwarskracht) || (deel == 2 && !deel2Brand))
                    continue;
                kpg_SetTabelGeg1(ctx, ".", 323);
                DrukDwarskracht(ctx, m, *d, meld, label, deel, samenUit, 1);
            }
        } else {
            Melding(ctx, Regel(m, kHfd, 12), Regel(m, kHfd, 13));
        }
    }
    const bool eurocode = Norm(m) != 1;
    const bool stijf = (sel.Aan(kBetonDoorbuigingOud) && !eurocode) || (sel.Aan(kBetonStijfheden) && eurocode);
    if (stijf)
        kpg_SetTabelGeg1(ctx, ".", 326);
    if (stijf || sel.Aan(kBetonToetsDoorbuiging))
        DrukDoorbuiging(ctx, m, *d, label, stijf, sel.Aan(kBetonToetsDoorbuiging));
    DrukOordeel(ctx, m, balk, label, false);
    UitvIsAfgebroken(ctx);
}

void Uitvoer_BetonHoofdstuk(tagTHDC* ctx, KpModel& m, const BetonUitvoerSelectie& sel)
{
    KpBetonZorgVoorResultaten(m);
    const int n = m.g_pBalken ? m.g_pBalken->count : 0;
    bool eerste = true;
    for (int b = 0; b < n; ++b) {
        if (!ruzer1::BalkInBetonRun(m, b))
            continue;
        Uitvoer_BetonResultatenBalk(ctx, m, b, sel, eerste);
        eerste = false;
        if (UitvIsAfgebroken(ctx))
            break;
    }
}

int KpBetonRapportOnbemand(KpModel& m, const std::string& bestand, std::ostream& fouten, bool tussenresultaten)
{
    if (!KpBetonZorgVoorResultaten(m) && ruzer1::GetBalkBetonResultaat(m, 0) == nullptr) {
        // a project without concrete beams writes the heading of an empty chapter; a refused lock is an error
        bool beton = false;
        for (int b = 0; b < (m.g_pBalken ? m.g_pBalken->count : 0); ++b)
            beton = beton || ruzer1::BalkHeeftBetonDoorsnede(m, b);
        if (beton) {
            fouten << "kplmt: the concrete check is locked by another run\n";
            return 3;
        }
    }
    KpRapportSelectie s;
    s.belastingGevallen = s.combinaties = s.materialen = s.doorsneden = s.meldingen = s.normen = false;
    s.staal = false;
    s.beton = BetonUitvoerSelectie::Alles();
    if (tussenresultaten)
        s.beton.schakelaar[kBetonTussen] = 1;
    return KpRapportTekstOnbemand(s, bestand, fouten, "concrete report");
}
