// The reinforcement drawing: longitudinal bars and stirrup zones along every concrete beam, the catalogue
// of cross-sections with their marks in the plan and their drawings at 1:20, and the remarks legend.
//
// Coordinates of a beam's elevation are local: x along the beam from its start (mm), y across it, the beam
// line at y = 0; the bottom bars lie on the right of the beam line (negative y), the top bars on the left.
#include "TekenWapening.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

#include "KpDoorsnedeGeg.h"
#include "KpModel.h"
#include "KpRapportJob.h"
#include "KpVwapBereik.h"
#include "dazar_dxf.h"
#include "kplib_texts.h"
#include "kpzeblib_profielcontour.h"
#include "ruzer1_balkdata.h"
#include "ruzer1_continuiteit.h"
#include "ruzer1_run.h"

namespace {

using ruzer1::BetonBalkData;
using ruzer1::DwkZone;
using ruzer1::LangsWapItem;

std::string Tekst7007(int regel) { return GetResTekst(nullptr, 7007, regel); }

std::string Fmt(const char* f, double v)
{
    char b[80];
    std::snprintf(b, sizeof b, f, v);
    return b;
}
std::string FmtI(const char* f, int v)
{
    char b[80];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

const BetonBalkData* Resultaat(const KpModel& m, int balk) { return ruzer1::GetBalkBetonResultaat(m, balk); }

std::map<int, std::vector<LangsWapItem>>& StavenCache()
{
    static std::map<int, std::vector<LangsWapItem>> c;
    return c;
}

}  // namespace

const std::vector<LangsWapItem>* WapeningsStaven(int balk)
{
    auto& c = StavenCache();
    if (auto it = c.find(balk); it != c.end())
        return &it->second;
    const KpModel& m = g_Model;
    const BetonBalkData* d = Resultaat(m, balk);
    if (!m.g_pBalken || balk < 0 || balk >= m.g_pBalken->count)
        return nullptr;
    const Balk& b = *KpRecord<Balk>(m.g_pBalken, balk);
    std::vector<LangsWapItem> v;
    // The engineer's prescribed ranges, each a bar item: a bar ends in the concrete, the anchorage that does
    // not fit beyond an end of the beam is bent up as a hook.
    const double L = d && d->lengte > 0 ? d->lengte : b.rec.Length * 1000.0;
    const VwapBereikTabel t = VwapTabel_Lees(b);
    for (const VwapBereik& r : t.r) {
        if (r.Aantal <= 0)
            continue;
        LangsWapItem g;
        g.index = r.Nummer;
        g.bereik = r.LabelNummer;
        g.zijde = r.Zijde;
        g.basis = r.IsBasis;
        g.diameter = r.Diameter;
        g.start = r.Begin;
        g.eind = r.Eind;
        g.aantal = r.Aantal;
        g.bundeling = static_cast<int32_t>(r.PerBundel);
        g.laag = r.Laag;
        if (g.start < 0) {
            g.haakStart = -g.start;
            g.start = 0;
        }
        if (L > 0 && g.eind > L) {
            g.haakEind = g.eind - L;
            g.eind = L;
        }
        v.push_back(g);
    }
    // Without prescribed ranges: the bar list of the design.
    if (v.empty()) {
        if (!d)
            return nullptr;
        v = d->resultaat[0].staven;
    }
    return &(c[balk] = std::move(v));
}

void WapeningsStaven_Wis() { StavenCache().clear(); }

namespace {

const std::vector<LangsWapItem>* Staven(int balk) { return WapeningsStaven(balk); }

// The stretch of the design that holds x (the last when none does).
const ruzer1::WalgStrook* StrookOp(const BetonBalkData& d, double x)
{
    for (const auto& s : d.stroken)
        if (x <= s.xTot + 1e-9)
            return &s;
    return d.stroken.empty() ? nullptr : &d.stroken.back();
}

double BreedsteDoorsnede(const BetonBalkData& d)
{
    double w = 0;
    for (const auto& s : d.stroken)
        w = std::max(w, s.breedte);
    return w;
}

int StaalKlasse(const BetonBalkData& d, int welke, double van, double tot)
{
    const ruzer1::WalgStrook* s = StrookOp(d, (van + tot) / 2);
    if (!s || s->betonGegNr < 0)
        return 0;
    return StaalKlasseVanSterkte(welke == 2 ? s->betonGeg.beugelSterkte : s->betonGeg.fsrep);
}

void Tekst(TekenJob& job, double x, double y, int uitlijning, const std::string& t)
{
    if (!t.empty())
        kpg_TextOut(job.ctx, x, y, 0, uitlijning, t.c_str(), -1);
}

// The width of a text at the job's text height (the "0" of the drawing fonts is 0.6 of the height).
double TekstBreedte(const TekenJob& job, const std::string& t)
{
    return TekstLengteZonderCodes(t) * 0.6 * job.tekstHoogte;
}

void Driehoek(TekenJob& job, double xa, double ya, double xb, double yb, double xc, double yc)
{
    if (kpg_IsDxf(job.ctx)) {
        const double x[4] = {xa, xb, xc, xc}, y[4] = {ya, yb, yc, yc};
        kpg_DxfSolid(job.ctx, x, y);
        return;
    }
    // A window: the triangle filled in the colour of its pen.
    kpg_SetKwast(job.ctx, true, job.ctx->fig.pen.kleur);
    kpg_Polygon(job.ctx, {{xa, ya}, {xb, yb}, {xc, yc}});
    kpg_SetKwast(job.ctx, false, 0xFFFFFF);
}

}  // namespace

// ---- the remarks legend ----------------------------------------------------------------------------------

bool VoegOpmerkingToe(Opmerkingen& o, int sleutel, const std::string& afkorting, const std::string& tekst)
{
    for (const Opmerking& e : o.lijst)
        if (e.sleutel == sleutel && e.afkorting == afkorting && e.tekst == tekst)
            return true;
    o.lijst.push_back({sleutel, afkorting.substr(0, 9), tekst.substr(0, 159)});
    return true;
}

void VoegAfkortingToe(Opmerkingen& o, int sleutel, std::string& tekst)
{
    for (const Opmerking& e : o.lijst)
        if (e.sleutel == sleutel && e.tekst == tekst) {
            tekst = e.afkorting;
            return;
        }
    ++o.teller;
    const char letter = sleutel == 1 ? 'A' : sleutel == 2 ? 'B' : ' ';
    char code[16];
    std::snprintf(code, sizeof code, "%c%d", letter, o.teller);
    o.lijst.push_back({sleutel, code, tekst.substr(0, 159)});
    tekst = code;
}

std::string VoegBetonMeldingToe(Opmerkingen& o, const std::string& m)
{
    // The same message of another beam keeps its number.
    const std::string tekst = m.substr(0, 159);
    int n = 0;
    for (const Opmerking& e : o.lijst)
        if (e.sleutel == 1) {
            ++n;
            if (e.tekst == tekst)
                return e.afkorting;
        }
    const std::string code = "[" + std::to_string(n + 1) + "]";
    VoegOpmerkingToe(o, 1, code, m);
    return code;
}

std::vector<std::string> VerzamelBalkMeldingen(const KpModel& m, int balk, Opmerkingen& o)
{
    std::vector<std::string> codes;
    const ruzer1::BetonOntwerpRun* run = ruzer1::BetonRun(m);
    const ruzer1::BetonBalkUitslag* u = run != nullptr ? run->uitslag.Balk(balk) : nullptr;
    if (u == nullptr)
        return codes;
    if (u->uitslag.oordeel != ruzer1::BetonOordeel::Voldoet) {
        const std::string oordeel =
            GetResTekst(nullptr, "BET_OORDEEL", 1 + static_cast<int>(u->uitslag.oordeel));
        // "Oordeel %s: %s" with the beam and the verdict
        std::string t = GetResTekst(nullptr, "BET_OORDEEL", 5);
        const std::string balkTekst = "Balk " + std::to_string(balk + 1);
        for (const std::string* deel : {&balkTekst, &oordeel})
            if (const std::size_t p = t.find("%s"); p != std::string::npos)
                t.replace(p, 2, *deel);
        codes.push_back(VoegBetonMeldingToe(o, t));
    }
    for (const ruzer1::BetonReden& r : u->uitslag.redenen) {
        const std::string t = ruzer1::BetonRedenTekst(r, m.g_AlgGeg.Standard);
        if (!t.empty())
            codes.push_back(VoegBetonMeldingToe(o, t));
    }
    return codes;
}

namespace {

int Nummer(const std::string& afkorting)
{
    return afkorting.size() > 1 ? std::atoi(afkorting.c_str() + 1) : 0;
}

void TekenOpmerkingenRenvooi(TekenJob& job, Opmerkingen& o, double modelBreedte)
{
    if (o.lijst.empty())
        return;
    SelecteerLaag(job, job.t->lagen[kLaagHeirenvooi]);
    const double h = job.tekstHoogte, w = 0.6 * h;
    kpg_Init_Ass(job.ctx, modelBreedte + job.s * job.blok().Xpos, 0, 0);
    std::vector<Opmerking> v = o.lijst;
    std::stable_sort(v.begin(), v.end(), [](const Opmerking& a, const Opmerking& b) {
        return a.sleutel != b.sleutel ? a.sleutel < b.sleutel : Nummer(a.afkorting) < Nummer(b.afkorting);
    });
    Tekst(job, 0, 0, 0, Tekst7007(11));
    double y = -h / 2;
    const double eerste = y;
    kpg_Line(job.ctx, 0, y, 80 * w, y);
    y -= 2 * h;
    Tekst(job, 8 * w, y, 7, Tekst7007(12));  // the abbreviations end at 8 characters
    Tekst(job, 10 * w, y, 0, Tekst7007(13));
    y -= 0.5 * h;
    kpg_Line(job.ctx, 0, y, 80 * w, y);
    for (const Opmerking& e : v) {
        const double r = y - 1.5 * h;
        Tekst(job, 8 * w, r, 7, e.afkorting);
        Tekst(job, 10 * w, r, 0, e.tekst);
        y = r - 0.5 * h;
        kpg_Line(job.ctx, 0, y, 80 * w, y);
    }
    for (double x : {0.0, 9 * w, 80 * w})
        kpg_Line(job.ctx, x, eerste, x, y);
    kpg_Clr_Ass(job.ctx);
}

}  // namespace

// ---- texts --------------------------------------------------------------------------------------------

int TekstLengteZonderCodes(const std::string& t)
{
    int n = 0;
    for (size_t i = 0; i < t.size();) {
        if (t.compare(i, 3, "\\U+") == 0 && i + 7 <= t.size()) {
            i += 7;
        } else if (t.compare(i, 2, "%%") == 0) {
            i += 2;
            // "%%c" and the like: the code letter is the sign itself
            if (i < t.size() && std::isalpha(static_cast<unsigned char>(t[i])))
                ++i;
        } else {
            const unsigned char c = static_cast<unsigned char>(t[i]);
            ++i;
            while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80 && c >= 0xC0)
                ++i;
        }
        ++n;
    }
    return n;
}

int StaalKlasseVanSterkte(double fyk)
{
    if (fyk >= 599.99)
        return 3;
    if (fyk >= 499.99)
        return 2;
    if (fyk >= 399.99)
        return 1;
    return 0;
}

std::string DiameterTeken(bool dxf, const DxfTekenInstellingen& t, int rij, int klasse)
{
    if (!dxf)
        return "\xC3\x98";
    if (rij < 0 || rij > 2 || klasse < 0 || klasse > 3)
        return "???";
    return t.symbolen[static_cast<size_t>(rij)][static_cast<size_t>(klasse)];
}

std::string WapStaafTekst(double aantal, const std::string& teken, double d, double breedte)
{
    const bool fractie = std::fabs(d - std::round(d)) >= 0.01;
    char b[64] = {};
    if (std::fabs(aantal - std::round(aantal)) < 1e-6) {
        std::snprintf(b, sizeof b, fractie ? "%d%s%.1f" : "%d%s%.0f", static_cast<int>(std::lround(aantal)),
                      teken.c_str(), d);
    } else if (aantal > 0.0001) {
        std::snprintf(b, sizeof b, fractie ? "%s%.1f-%d" : "%s%.0f-%d", teken.c_str(), d,
                      static_cast<int>(breedte / aantal));
    }
    return b;
}

std::string BeugelTekst(const std::string& teken, int aantal, int dubbel, int weergave, double d, double hoh, int poten)
{
    std::string t;
    if (aantal > 1)
        t += std::to_string(aantal) + Tekst7007(8) + " ";
    if (dubbel > 1)
        t += weergave == 0 ? FmtI(Tekst7007(9).c_str(), dubbel) : FmtI("%d*", dubbel);
    char b[64];
    std::snprintf(b, sizeof b, "%s%.0f-%.0f", teken.c_str(), d, hoh);
    t += b;
    if (poten > 2)
        t += FmtI("(%dS)", poten);
    return t;
}

std::string FormatWapeningBoven60(const char* formaat, double waarde)
{
    return waarde > 60 ? Fmt(formaat, waarde) : std::string();
}

// ---- geometry -----------------------------------------------------------------------------------------

double RondAf(double v, double c, int modus)
{
    if (c <= 0)
        return v;
    if (modus < 0)
        return std::floor(v / c + 0.0001) * c;
    if (modus > 0)
        return std::ceil(v / c - 0.0001) * c;
    return std::round(v / c) * c;
}

std::vector<double> VerdeelStaven(double a, double b, double c, int d)
{
    std::vector<double> x;
    if (d <= 0)
        return x;
    const double e = d < 2 ? 300 : RondAf(b / (d - 1), c, -1);
    const double m = a + b / 2;
    if (d % 2 == 1) {
        const double mid = RondAf(m, c, 0);
        for (int k = -(d / 2); k <= d / 2; ++k)
            x.push_back(mid + k * e);
    } else {
        const double l = RondAf(m - e / 2, c, -1), r = RondAf(m + e / 2, c, 1);
        for (int k = d / 2 - 1; k >= 0; --k)
            x.push_back(l - k * e);
        for (int k = 0; k < d / 2; ++k)
            x.push_back(r + k * e);
    }
    return x;
}

void KnipLengte(double K, double lo, double hi, double* start, double* eind, double* hs, double* he)
{
    if (K <= 1)
        return;
    bool klemS = false, klemE = false;
    if (*start < lo) {
        *hs = std::max({*hs, 100.0, lo - *start});
        *start = lo;
        klemS = true;
    }
    if (*eind > hi) {
        *he = std::max({*he, 100.0, *eind - hi});
        *eind = hi;
        klemE = true;
    }
    const double T = (*eind - *start) + *hs + *he;
    const double n = std::ceil(T / K - 0.001);
    const double x = n * K - T;
    if (x <= 1e-9)
        return;
    if (!klemS && !klemE) {
        // Half to each end; what an end cannot take goes to the other end, the rest into the hooks.
        double ns = *start - x / 2, ne = *eind + x / 2;
        if (ns < lo) {
            ne += lo - ns;
            ns = lo;
        }
        if (ne > hi) {
            const double over = ne - hi;
            ne = hi;
            ns = std::max(lo, ns - over);
        }
        *start = ns;
        *eind = ne;
        const double rest = n * K - ((*eind - *start) + *hs + *he);
        if (rest > 1e-9)
            *he += rest;
    } else if (klemE && !klemS) {
        *start -= x;
        if (*start < lo) {
            *he += lo - *start;
            *start = lo;
        }
    } else if (klemS && !klemE) {
        *eind += x;
        if (*eind > hi) {
            *hs += *eind - hi;
            *eind = hi;
        }
    } else {
        // Both ends at the concrete: the extra length goes into the hooks, half each.
        *hs += x / 2;
        *he += x / 2;
    }
}

std::vector<std::vector<KpgPunt>> DoorsnedeOmtrekMm(const KpModel& m, int sectie, double breedte, double hoogte)
{
    // The outline the section's pictures draw (the parametric shapes, stacked parts, library profiles).
    std::vector<ProfielContour> c;
    if (sectie >= 0 && sectie < static_cast<int>(m.proj.doorsneden.size())) {
        DoorsnedeGeg d{};
        if (DoorsnedeGeg_UitImage(m.proj.doorsneden[static_cast<size_t>(sectie)], &d) && d.Type > 0)
            c = ProfielContouren(d);
        DoorsnedeGeg_VrijDelen(&d);
    }
    std::vector<std::vector<KpgPunt>> uit;
    if (c.empty()) {
        if (!(breedte > 0) || !(hoogte > 0))
            return uit;
        uit.push_back({{-breedte / 2, 0}, {breedte / 2, 0}, {breedte / 2, -hoogte}, {-breedte / 2, -hoogte}, {-breedte / 2, 0}});
        return uit;
    }
    double x1 = 1e300, x2 = -1e300, y2 = -1e300;
    for (const ProfielContour& lus : c)
        for (const auto& [x, y] : lus) {
            x1 = std::min(x1, x);
            x2 = std::max(x2, x);
            y2 = std::max(y2, y);
        }
    const double mx = (x1 + x2) / 2;
    // Millimetres to 0.001, so that the closing point meets the first exactly.
    auto rond = [](double v) { return std::round(v * 1000.0) / 1000.0; };
    for (const ProfielContour& lus : c) {
        std::vector<KpgPunt> p;
        for (const auto& [x, y] : lus)
            p.push_back({rond(x - mx), rond(y - y2)});
        if (p.size() < 2)
            continue;
        if (p.front().x != p.back().x || p.front().y != p.back().y)
            p.push_back(p.front());
        uit.push_back(std::move(p));
    }
    return uit;
}

void TekstBanden(int zijde, double t, double w, double c, double uit[4])
{
    const double start = zijde == 1 ? 3 * t : -w - 3 * t;
    uit[0] = std::ceil(start / 5 - 0.5) * 5;
    const double stap = std::ceil(c * 3 * t / 5 - 0.5) * 5;
    for (int i = 1; i < 4; ++i)
        uit[i] = uit[i - 1] + stap;
}

// ---- the annotation row ------------------------------------------------------------------------------

bool VoegAnnotatieToe(AnnotatieRegel& r, double positie, const std::string& t1, const std::string& t2, bool samen)
{
    if (samen && !r.items.empty() && r.items.back().tekst1 == t1 && r.items.back().tekst2 == t2) {
        r.items.back().positie = positie;
        return true;
    }
    if (r.items.size() >= 10000)
        return false;
    r.items.push_back({positie, t1.substr(0, 31), t2.substr(0, 31)});
    return true;
}

void TekenAnnotatieRegel(TekenJob& job, AnnotatieRegel& r, bool stapelen)
{
    const double h = job.tekstHoogte, p = h / 2, q = h / 3, g = 0.9, w0 = 0.6 * h;
    const double rr = r.gespiegeld ? -1 : 1;
    auto X = [&](double x) { return r.x0 + rr * x; };
    auto tik = [&](double x, double y) {
        kpg_Line(job.ctx, X(x), r.y + y - p, X(x), r.y + y + p);
        kpg_Line(job.ctx, X(x) - q, r.y + y - q, X(x) + q, r.y + y + q);
    };
    double vrij[11];
    std::fill(std::begin(vrij), std::end(vrij), -1e30);
    int niveau = 0;
    double P0 = 0, lijnStart = 0;
    r.laagste = r.y;
    tik(0, 0);
    auto lijn = [&](double van, double tot, int n) {
        if (tot > van)
            kpg_Line(job.ctx, X(van), r.y - n * h * g, X(tot), r.y - n * h * g);
    };
    for (const AnnotatieItem& it : r.items) {
        const double P = it.positie, mid = (P0 + P) / 2;
        if (it.tekst1.empty() && it.tekst2.empty()) {
            P0 = P;
            tik(P, -niveau * h * g);
            continue;
        }
        const double w1 = TekstLengteZonderCodes(it.tekst1) * w0, w2 = TekstLengteZonderCodes(it.tekst2) * w0;
        auto past = [&](int j) {
            return (it.tekst1.empty() || vrij[j] <= mid - w1 / 2) && (it.tekst2.empty() || vrij[j + 1] <= mid - w2 / 2);
        };
        int nieuw = 0;
        if (stapelen && !past(0)) {
            nieuw = -1;
            for (int j = 0; j < 10 && nieuw < 0; ++j)
                if (past(j))
                    nieuw = j;
            if (nieuw < 0) {
                nieuw = 0;
                for (int j = 1; j < 10; ++j)
                    if (vrij[j] < vrij[nieuw])
                        nieuw = j;
            }
        }
        if (nieuw != niveau) {
            lijn(lijnStart, P0, niveau);
            niveau = nieuw;
            lijnStart = P0;
            tik(P0, -niveau * h * g);
        }
        const double y = r.y - niveau * h * g;
        if (!it.tekst1.empty()) {
            kpg_TextOut(job.ctx, X(mid), y, 0, -2, it.tekst1.c_str(), -1);
            vrij[niveau] = mid + w1 / 2 + w0;
        }
        if (!it.tekst2.empty()) {
            kpg_TextOut(job.ctx, X(mid), y, 0, 10, it.tekst2.c_str(), -1);
            vrij[niveau + 1] = mid + w2 / 2 + w0;
            r.laagste = std::min(r.laagste, y - 2 * h);
        }
        r.laagste = std::min(r.laagste, y - h);
        tik(P, -niveau * h * g);
        P0 = P;
    }
    lijn(lijnStart, P0, niveau);
}

void KortAnnotatiesAf(TekenJob& job, Opmerkingen& o, AnnotatieRegel& r, int modus)
{
    if (modus == 0)
        return;
    const double w0 = 0.6 * job.tekstHoogte;
    double P0 = 0;
    for (size_t i = 0; i < r.items.size(); ++i) {
        AnnotatieItem& it = r.items[i];
        const double ruimte = it.positie - P0;
        for (std::string* t : {&it.tekst1, &it.tekst2}) {
            if (t->empty())
                continue;
            // mode 1: only a text wider than its stretch (half a character of room at each side)
            if (modus == 2 || TekstLengteZonderCodes(*t) * w0 + w0 > ruimte)
                VoegAfkortingToe(o, 2, *t);
        }
        P0 = it.positie;
    }
}

// ---- the cross-section catalogue and its marks ------------------------------------------------------

namespace {

// The bars of the bar list through x (within machine precision), with a non-zero count.
std::vector<const LangsWapItem*> StavenDoor(int balk, double x)
{
    std::vector<const LangsWapItem*> v;
    if (const auto* s = Staven(balk))
        for (const LangsWapItem& it : *s)
            if (it.aantal != 0 && it.start <= x + 1e-9 && it.eind >= x - 1e-9)
                v.push_back(&it);
    return v;
}

std::vector<BalkStuk> Stukken(int balk)
{
    std::vector<BalkStuk> v;
    const KpModel& m = g_Model;
    if (!m.g_pBalken || balk < 0 || balk >= m.g_pBalken->count || !Resultaat(m, balk))
        return v;
    const Balk& b = *KpRecord<Balk>(m.g_pBalken, balk);
    double x = 0;
    if (b.sectoren)
        for (int k = 0; k < b.sectoren->count; ++k) {
            const Sector* s = KpRecord<Sector>(b.sectoren, k);
            v.push_back({s->SectionStartID - 1, x, s->Length * 1000.0});
            x += s->Length * 1000.0;
        }
    if (v.empty())
        v.push_back({b.rec.DefaultSectionID - 1, 0, b.rec.Length * 1000.0});
    return v;
}

int AantalBalken(const KpModel& m) { return m.g_pBalken ? m.g_pBalken->count : 0; }

}  // namespace

bool DoorsnedenGelijk(int a, double xa, int b, double xb)
{
    const auto A = StavenDoor(a, xa), B = StavenDoor(b, xb);
    if (A.size() != B.size())
        return false;
    // The cross-section is the same when the same bars pass: each bar group of one has a group of the other
    // with the same count and diameter in the same side and layer (where the bars end does not show in it).
    const double eps = 1e-6;
    std::vector<char> gebruikt(B.size(), 0);
    for (const LangsWapItem* p : A) {
        bool er = false;
        for (size_t j = 0; j < B.size() && !er; ++j) {
            const LangsWapItem* q = B[j];
            if (!gebruikt[j] && std::fabs(p->aantal - q->aantal) < eps && std::fabs(p->diameter - q->diameter) < eps &&
                p->zijde == q->zijde && p->laag == q->laag)
                er = gebruikt[j] = 1;
        }
        if (!er)
            return false;
    }
    return true;
}

std::vector<DoorsnedeMerk> DoorsnedeVarianten(std::vector<DoorsnedeMerk> lijst, int balken,
                                              const std::function<std::vector<BalkStuk>(int)>& stukken,
                                              const std::function<bool(int, double, int, double)>& gelijk)
{
    // Variants: a section whose bar layout differs between the beams (or sectors) that use it gets one entry
    // per layout, labelled section.variant.
    std::vector<DoorsnedeMerk> uit;
    for (DoorsnedeMerk& e : lijst) {
        if (e.sectie < 0)
            continue;
        e.variant = 1;
        // The layout of the entry is the one at the middle of the first piece of the beam with the section.
        e.vergelijkPositie = e.positie;
        for (const BalkStuk& st : stukken(e.balk))
            if (st.sectie == e.sectie) {
                e.vergelijkPositie = st.start + st.lengte / 2;
                break;
            }
        std::vector<DoorsnedeMerk> groep{e};
        for (int b = 0; b < balken; ++b) {
            for (const BalkStuk& s : stukken(b)) {
                if (s.sectie != e.sectie)
                    continue;
                const double x = s.start + s.lengte / 2;
                bool zelfde = false;
                for (const DoorsnedeMerk& v : groep)
                    zelfde = zelfde || gelijk(v.balk, v.vergelijkPositie, b, x);
                if (!zelfde) {
                    DoorsnedeMerk v = e;
                    v.balk = b;
                    v.positie = x;
                    v.vergelijkPositie = x;
                    v.variant = groep.back().variant + 1;
                    groep.push_back(v);
                }
            }
        }
        if (groep.size() > 1)
            for (DoorsnedeMerk& v : groep)
                v.label = std::to_string(e.sectie + 1) + "." + std::to_string(v.variant);
        uit.insert(uit.end(), groep.begin(), groep.end());
    }
    return uit;
}

std::vector<DoorsnedeMerk> BouwDoorsnedeLijst(TekenJob& job)
{
    const KpModel& m = *job.m;
    const int secties = static_cast<int>(m.proj.doorsneden.size());
    std::vector<DoorsnedeMerk> lijst(static_cast<size_t>(std::max(0, secties)));
    // Every concrete section that a beam uses gets its entry at the first beam that uses it, 100 mm into the
    // stretch; the stirrup zones then move it to the middle of the zone with the lightest stirrups.
    for (int b = 0; b < AantalBalken(m); ++b) {
        if (job.Afgebroken())
            return {};
        for (const BalkStuk& s : Stukken(b)) {
            if (s.sectie < 0 || s.sectie >= secties)
                continue;
            DoorsnedeMerk& e = lijst[static_cast<size_t>(s.sectie)];
            if (e.sectie < 0) {
                e.sectie = s.sectie;
                e.balk = b;
                e.positie = s.start + std::min(100.0, s.lengte / 2);
                e.label = std::to_string(s.sectie + 1);
            }
        }
        const BetonBalkData* d = Resultaat(*job.m, b);
        if (!d)
            continue;
        for (const DwkZone& z : d->resultaat[0].zones) {
            const int e0 = z.doorsnedeNr;
            if (e0 < 0 || e0 >= secties || z.diameter <= 0 || z.hoh <= 0)
                continue;
            DoorsnedeMerk& e = lijst[static_cast<size_t>(e0)];
            if (e.sectie < 0 || e.variant == 0) {
                e.sectie = e0;
                e.balk = b;
                e.label = std::to_string(e0 + 1);
            }
            const bool neem = e.beugelDiameter < 0.01 || z.diameter < e.beugelDiameter - 0.01 ||
                              (std::fabs(z.diameter - e.beugelDiameter) <= 0.01 && z.hoh > e.beugelHoh + 0.001);
            if (neem) {
                e.balk = b;
                e.positie = (z.start + z.eind) / 2;
                e.beugelDiameter = z.diameter;
                e.beugelHoh = z.hoh;
                e.poten = z.poten;
            }
            e.minPoten = e.minPoten == 0 ? z.poten : std::min(e.minPoten, z.poten);
            e.maxPoten = std::max(e.maxPoten, z.poten);
            e.variant = 1;
        }
    }
    return DoorsnedeVarianten(std::move(lijst), AantalBalken(m), Stukken, DoorsnedenGelijk);
}

void TekenDoorsnedeMerk(TekenJob& job, double x, double H, double a, const std::string& label, double f, double g)
{
    const double s = job.s, t = 5 * s, u = H + 15 * s, v = H + 20 * s, w = H + 25 * s, mm = H + 10 * s;
    kpg_Line(job.ctx, x, -H, x, w);
    const double r = a <= 46 ? -t : t;
    Driehoek(job, x, w, x, u, x + r, v);
    kpg_TextOut(job.ctx, x, v, 90, a <= 46 ? 10 : -2, label.c_str(), -1);
    if (g > 0.001) {
        kpg_Line(job.ctx, f, mm, f + g, mm);
        const double k = 2 * s;
        for (double e : {f, f + g}) {
            const double d = e == f ? k : -k;
            kpg_Line(job.ctx, e, mm, e + d, mm + k);
            kpg_Line(job.ctx, e, mm, e + d, mm - k);
        }
        kpg_Line(job.ctx, x - k, mm - k, x + k, mm + k);
    }
}

namespace {

double BalkHoek(double x1, double y1, double x2, double y2)
{
    double a = std::atan2(y2 - y1, x2 - x1) * 180.0 / M_PI;
    if (a < 0)
        a += 360;
    return a;
}

void TekenDoorsnedeMerken(TekenJob& job, const std::vector<DoorsnedeMerk>& lijst)
{
    if (!kpg_IsDxf(job.ctx) || lijst.empty())
        return;
    SelecteerLaag(job, job.t->lagen[kLaagMaatv]);
    const double s = job.s;
    for (int b = 0; b < AantalBalken(*job.m); ++b) {
        if (job.Afgebroken())
            return;
        double x1, y1, x2, y2;
        if (!Dxf_GetBalkEindpuntenMm(*job.m, b, &x1, &y1, &x2, &y2))
            continue;
        const double a = BalkHoek(x1, y1, x2, y2);
        const auto stukken = Stukken(b);
        if (stukken.empty())
            continue;
        kpg_Init_Ass(job.ctx, s * job.blok().Xpos + x1, s * job.blok().Ypos + y1, a);
        const BetonBalkData* d = Resultaat(*job.m, b);
        const bool zonderSectoren = stukken.size() == 1;
        // Each piece of constant section gets one mark at a fifth of its length, labelled with the catalogue
        // entry whose bar layout the piece has there, at the mark itself: a mark never names a cross-section
        // of other bars than pass where it stands (no entry has them: no mark).
        for (const BalkStuk& st : stukken) {
            const double x = st.start + st.lengte / 5;
            const DoorsnedeMerk* e = nullptr;
            for (const DoorsnedeMerk& c : lijst)
                if (!e && c.sectie == st.sectie && DoorsnedenGelijk(c.balk, c.vergelijkPositie, b, x))
                    e = &c;
            if (!e)
                continue;
            const ruzer1::WalgStrook* sk = d ? StrookOp(*d, x) : nullptr;
            const double H = sk ? sk->breedte : 0;
            TekenDoorsnedeMerk(job, x, H / 2, std::fmod(a, 180.0), e->label, zonderSectoren ? 0 : st.start,
                               zonderSectoren ? 0 : st.lengte);
        }
        kpg_Clr_Ass(job.ctx);
    }
}

// ---- the elevation of one beam ----------------------------------------------------------------------

struct Staaf {
    LangsWapItem it;
    int rij = 0;
};

// Draws the bars of one side; `rijen` returns the heights of the text rows, `werk` the bars with their row.
void TekenZijde(TekenJob& job, const BetonBalkData& d, int balk, int zijde, bool flip, double L, double Wmax,
                std::vector<Staaf>& werk, double rijY[4])
{
    SelecteerLaag(job, job.t->lagen[kLaagHoofdwap]);
    const double h = job.tekstHoogte, dir = zijde == 1 ? 1 : -1;
    rijY[0] = zijde == 1 ? Wmax : -h - Wmax;
    for (int k = 1; k < 4; ++k)
        rijY[k] = rijY[k - 1] + 1.5 * h * dir;
    const Balk* bk = KpRecord<Balk>(job.m->g_pBalken, balk);
    const double K = job.blok().KnipMaat;
    const double lo = 50 - bk->rec.CalculatedFitSizeStart * 1000.0, hi = L + bk->rec.CalculatedFitSizeEnd * 1000.0 - 50;
    std::vector<Staaf> z;
    const std::vector<LangsWapItem>* staven = Staven(balk);
    if (!staven)
        return;
    for (const LangsWapItem& it : *staven)
        if (it.zijde == zijde && it.aantal >= 0.0001) {
            Staaf s{it, 0};
            KnipLengte(K, lo, hi, &s.it.start, &s.it.eind, &s.it.haakStart, &s.it.haakEind);
            z.push_back(s);
        }
    std::stable_sort(z.begin(), z.end(), [](const Staaf& a, const Staaf& b) {
        return a.it.start != b.it.start ? a.it.start < b.it.start : a.it.index < b.it.index;
    });
    double vrij[4] = {-1e10, -1e10, -1e10, -1e10};
    const double e = zijde == 0 ? 15 : 0;
    double vorigeHaakS = -1e30, vorigeHaakE = -1e30;
    auto X = [&](double x) { return flip ? L - x : x; };
    const bool dxf = kpg_IsDxf(job.ctx);
    for (Staaf& s : z) {
        const double x1 = static_cast<float>(s.it.start), x2 = static_cast<float>(s.it.eind);
        const int klasse = StaalKlasse(d, 0, x1, x2);
        const ruzer1::WalgStrook* sk = StrookOp(d, (x1 + x2) / 2);
        std::string t = WapStaafTekst(s.it.aantal, DiameterTeken(dxf, *job.t, 0, klasse), s.it.diameter,
                                      sk ? sk->breedte : 0);
        if (s.it.bundeling > 0)
            t += Fmt("(%.0fB)", s.it.bundeling);
        t += Fmt(Tekst7007(3).c_str(), (x2 - x1) + s.it.haakStart + s.it.haakEind);
        const double w = TekstBreedte(job, t);
        const double x2t = std::max(x2, x1 + w);
        int r = -1;
        for (double grens : {x1, (x1 + x2) / 3, 2 * (x1 + x2) / 3})
            for (int k = 0; k < 4 && r < 0; ++k)
                if (vrij[k] <= grens)
                    r = k;
        if (r < 0)
            r = 0;
        const double y = rijY[r];
        // the text starts at the bar's start (mirrored: it ends there and still reads left to right)
        kpg_TextOut(job.ctx, flip ? X(x2) : X(x1) + e, y, 0, -3, t.c_str(), -1);
        double xs = x1, xe = x2;
        if (s.it.haakStart > 1) {
            double hx = x1 + e;
            if (std::fabs(hx - vorigeHaakS) < 60)
                hx = vorigeHaakS - 30;
            vorigeHaakS = hx;
            xs = hx;
            kpg_Line(job.ctx, X(hx), y - dir * s.it.haakStart, X(hx), y);
        }
        if (s.it.haakEind > 1) {
            double hx = x2 - e;
            if (std::fabs(hx - vorigeHaakE) < 60)
                hx = vorigeHaakE + 30;
            vorigeHaakE = hx;
            xe = hx;
            kpg_Line(job.ctx, X(hx), y, X(hx), y - dir * s.it.haakEind);
        }
        kpg_Line(job.ctx, X(xs), y, X(xe), y);
        // the marker of the bar's range
        const double R = 1.5 * job.s * dir;
        double mx = x1 + std::max(0.8 * (x2 - x1), 2 * std::fabs(R));
        mx = std::min(mx, x2);
        Driehoek(job, X(mx) - R, y, X(mx) + R, y, X(mx), y - R);
        s.rij = r;
        vrij[r] = x2t + 20;
        werk.push_back(s);
    }
}

// The level of an annotation row over a..b: below every bar text row over that stretch.
double WapeningsRegelNiveau(const std::vector<Staaf>& werk, const double rijY[4], double a, double b, double niveau,
                            double h)
{
    for (const Staaf& s : werk)
        if (s.it.zijde == 0 && s.it.eind > a && s.it.start < b)
            niveau = std::min(niveau, rijY[s.rij] - 1.5 * h);
    return niveau;
}

void TekenBeugelZones(TekenJob& job, const BetonBalkData& d, std::vector<DoorsnedeMerk>& cat, bool flip, double L,
                      double onderY, const std::vector<Staaf>& werk, const double rijY[4], Opmerkingen& opm)
{
    const auto& zones = d.resultaat[0].zones;
    if (zones.empty())
        return;
    SelecteerLaag(job, job.t->lagen[kLaagBeugels]);
    const double h = job.tekstHoogte;
    const DxfTekenInstellingen& t = *job.t;
    const bool dxf = kpg_IsDxf(job.ctx);
    AnnotatieRegel hoofd, aantal;
    hoofd.x0 = aantal.x0 = flip ? L : 0;
    hoofd.gespiegeld = aantal.gespiegeld = flip;
    double vorigEind = 0;
    for (size_t i = 0; i < zones.size(); ++i) {
        const DwkZone& z = zones[i];
        const double a = z.start, b = z.eind;
        if (a > vorigEind + 1)
            VoegAnnotatieToe(hoofd, a, "", "", false);
        vorigEind = b;
        const ruzer1::WalgStrook* sk = StrookOp(d, (a + b) / 2);
        const int sneden = sk ? std::max(2, sk->betonGeg.potenPerBeugel) : 2;
        DoorsnedeMerk* e = nullptr;
        for (DoorsnedeMerk& c : cat)
            if (c.sectie == z.doorsnedeNr && !e)
                e = &c;
        if (e && e->beugelDiameter < 0.01) {
            e->beugelDiameter = z.diameter;
            e->beugelHoh = z.hoh;
            e->poten = z.poten;
        }
        const double S0 = e ? e->beugelHoh : z.hoh;
        const int k = e && std::fabs(e->beugelDiameter - z.diameter) <= 0.01 ? std::max(2, e->poten) : 2;
        const int m = z.poten > 0 && z.poten % sneden != 0 ? z.poten : sneden;
        const int sets = z.extra;
        const bool ongeldig = z.uitslag.oordeel != ruzer1::BetonOordeel::Voldoet;
        if (z.diameter <= 0 && !ongeldig) {
            VoegAnnotatieToe(hoofd, b, "", "", false);
            continue;
        }
        const int dubbel = ((sets + 1) * z.poten) / std::max(1, m);
        if (t.AlgWeergaveDubBgls == 2)
            VoegAnnotatieToe(aantal, b, FmtI(Tekst7007(10).c_str(), dubbel), "", false);
        const bool standaard = !ongeldig && std::fabs(z.hoh - S0) <= 1 && sk &&
                               std::fabs(z.diameter - sk->betonGeg.beugelDiameter) <= 0.1 && z.Alangs <= 60 && sets == 0 &&
                               k == z.poten && t.AlgWeergaveDubBgls != 1;
        std::string t1, t2;
        if (!standaard) {
            if (ongeldig) {
                t1 = GetResTekst(nullptr, "BET_DWARS_EUROCODE", 9);
            } else {
                const std::string teken = DiameterTeken(dxf, t, 2, StaalKlasse(d, 2, a, b));
                int n = 0, dub = 1;
                if (t.AlgWeergaveDubBgls == 1) {
                    n = static_cast<int>(std::lround((b - a) / z.hoh)) + (i == 0 ? 1 : 0);
                    if (dubbel > 1)
                        n *= dubbel;
                } else if (t.AlgWeergaveDubBgls != 2) {
                    dub = (sets + 1) * z.poten != k ? dubbel : 1;
                }
                t1 = BeugelTekst(teken, n, dub, t.AlgWeergaveDubBgls, z.diameter, z.hoh, m);
            }
            t2 = FormatWapeningBoven60(Tekst7007(4).c_str(), z.Alangs);
        }
        VoegAnnotatieToe(hoofd, b, t1, t2, t.AlgWeergaveDubBgls != 1);
    }
    KortAnnotatiesAf(job, opm, hoofd, t.AlgWeergaveLangeTeksten);
    // The rows lie below the bottom bars over their length.
    double niveau = WapeningsRegelNiveau(werk, rijY, 0, L, onderY - 1.5 * h, h);
    for (AnnotatieRegel* r : {&hoofd, &aantal}) {
        if (r->items.empty())
            continue;
        r->y = niveau;
        TekenAnnotatieRegel(job, *r, t.AlgWeergaveLangeTeksten == 0);
        niveau = r->laagste - 1.5 * h;
    }
}

void TekenBalkWapening(TekenJob& job, int balk, std::vector<DoorsnedeMerk>& cat, Opmerkingen& opm)
{
    double x1, y1, x2, y2;
    if (!Dxf_GetBalkEindpuntenMm(*job.m, balk, &x1, &y1, &x2, &y2))
        return;
    SelecteerLaag(job, job.t->lagen[kLaagHoofdwap]);
    const double a = BalkHoek(x1, y1, x2, y2);
    const double L = KpRecord<Balk>(job.m->g_pBalken, balk)->rec.Length * 1000.0;
    if (job.Afgebroken())
        return;
    // A beam whose texts would read upside down is drawn from its end (in a window too: its texts turn with
    // the beam as in the file).
    const double dd = std::fabs((std::fmod(a + 46.54321 + 360, 360) - 46.54321) - TekstHoek(a + 360));
    const bool flip = dd > 1;
    const double s = job.s;
    if (flip)
        kpg_Init_Ass(job.ctx, s * job.blok().Xpos + x2, s * job.blok().Ypos + y2, a + 180);
    else
        kpg_Init_Ass(job.ctx, s * job.blok().Xpos + x1, s * job.blok().Ypos + y1, a);
    const BetonBalkData* d = Resultaat(*job.m, balk);
    if (!d) {
        // A concrete beam the design left alone: the text says so, and the legend why.
        if (ruzer1::BalkHeeftBetonDoorsnede(*job.m, balk)) {
            std::string t = GetResTekst(nullptr, "BET_GEEN_BETON", 1);
            for (const std::string& c : VerzamelBalkMeldingen(*job.m, balk, opm))
                t += " " + c;
            Tekst(job, 0, 0, 0, t);
        }
        kpg_Clr_Ass(job.ctx);
        return;
    }
    const double Wmax = BreedsteDoorsnede(*d) / 2;
    std::vector<Staaf> werk;
    double onder[4], boven[4];
    TekenZijde(job, *d, balk, 0, flip, L, Wmax, werk, onder);
    TekenBeugelZones(job, *d, cat, flip, L, onder[0], werk, onder, opm);
    TekenZijde(job, *d, balk, 1, flip, L, Wmax, werk, boven);
    // An item whose verdict is not passing (its reasons are in the legend).
    double eerste = -1;
    for (const auto& it : d->resultaat[0].items)
        if (it.uitslag.oordeel != ruzer1::BetonOordeel::Voldoet && (eerste < 0 || it.xBegin < eerste))
            eerste = it.xBegin;
    if (eerste >= 0) {
        SelecteerLaag(job, job.t->lagen[kLaagHoofdwap]);
        Tekst(job, flip ? L - eerste : eerste, 0, 3, " Voldoet niet");
    }
    VerzamelBalkMeldingen(*job.m, balk, opm);
    kpg_Clr_Ass(job.ctx);
}

// ---- the cross-sections at 1:20 ------------------------------------------------------------------

void Rechthoek(TekenJob& job, double x1, double y1, double x2, double y2)
{
    kpg_PolyLine(job.ctx, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
}

// The concrete outline of the section at 1:20: its sub-outlines in one call, at scale f.
void TekenDoorsnedeOmtrek(TekenJob& job, int sectie, double B, double H, double f)
{
    KpgPolyObj set;
    for (const std::vector<KpgPunt>& lus : DoorsnedeOmtrekMm(*job.m, sectie, B, H))
        PolylijnSet_Voegtoe(set, lus);
    if (!set.empty())
        kpg_PolyPolyLine(job.ctx, set, 0, 0, 0, f);
}

void TekenDoorsnede(TekenJob& job, const DoorsnedeMerk& e, int poten, int letter, double ox, double oy)
{
    const BetonBalkData* d = Resultaat(*job.m, e.balk);
    if (!d)
        return;
    const ruzer1::WalgStrook* sk = StrookOp(*d, e.positie);
    if (!sk || sk->breedte <= 0 || sk->hoogte <= 0)
        return;
    const double f = job.s / 20.0, B = sk->breedte, H = sk->hoogte;
    const ruzer1::BetonGeg& g = sk->betonGeg;
    const bool dxf = kpg_IsDxf(job.ctx);
    kpg_Init_Ass(job.ctx, ox, oy, 0);
    // The outline of the concrete about its axis, top at 0.
    SelecteerLaag(job, job.t->lagen[kLaagBalken]);
    TekenDoorsnedeOmtrek(job, e.sectie, B, H, f);
    SelecteerLaag(job, job.t->lagen[kLaagMaatv]);
    std::string titel = Tekst7007(7) + e.label;
    if (letter > 0)
        titel += static_cast<char>('a' + letter - 1);
    titel += Fmt(":%.0f", B) + Fmt("*%.0f", H);
    // the title under the section drawing
    Tekst(job, 0, -f * H - job.tekstHoogte, 9, titel);
    // The bars of each side and layer through the position.
    const double beugel = g.beugelDiameter > 0 ? g.beugelDiameter : e.beugelDiameter;
    const int klasse = StaalKlasseVanSterkte(g.fsrep);
    const std::string teken = DiameterTeken(dxf, *job.t, 1, klasse);
    const double zijDekking = std::max(g.onder.zijDekking, g.onder.dekking);
    int rijNr = 0;
    for (int zijde : {1, 0}) {
        const double dek = g.Zijde(zijde).dekking;
        for (int laag = 0; laag < 2; ++laag) {
            std::vector<const LangsWapItem*> v;
            for (const LangsWapItem* it : StavenDoor(e.balk, e.vergelijkPositie))
                if (it->zijde == zijde && it->laag / 2 == laag)
                    v.push_back(it);
            if (v.empty())
                continue;
            const double dm = v.front()->diameter;
            double y = zijde == 1 ? -(dek + beugel + dm / 2) : -H + dek + beugel + dm / 2;
            if (laag == 1)
                y += (zijde == 1 ? -1 : 1) * std::max(g.Zijde(zijde).laagAfstand, 2 * dm);
            std::string tekst;
            int staven = 0;
            for (const LangsWapItem* it : v) {
                if (!tekst.empty())
                    tekst += " + ";
                tekst += WapStaafTekst(it->aantal, teken, it->diameter, B) + " " + GetLetterLabel(it->bereik);
                staven += static_cast<int>(std::ceil(it->aantal - 1e-6));
            }
            const double binnen = zijDekking + beugel + dm / 2;
            const std::vector<double> xs = VerdeelStaven(-B / 2 + binnen, B - 2 * binnen, 5, staven);
            SelecteerLaag(job, job.t->lagen[kLaagHoofdwap]);
            size_t n = 0;
            double vorigeD = -1;
            for (const LangsWapItem* it : v) {
                const int k = static_cast<int>(std::ceil(it->aantal - 1e-6));
                if (std::fabs(it->diameter - vorigeD) > 0.01)
                    ++rijNr;
                vorigeD = it->diameter;
                for (int j = 0; j < k && n < xs.size(); ++j, ++n) {
                    const double bx = xs[n];
                    SelecteerLaag(job, job.t->lagen[kLaagHoofdwap]);
                    kpg_Cir(job.ctx, f * bx, f * y, f * it->diameter / 2);
                    SelecteerLaag(job, job.t->lagen[kLaagMaatv]);
                    const double s = zijde == 1 ? 1 : -1;
                    kpg_Line(job.ctx, f * bx, f * y, f * (B / 2 + 100 + 200 * rijNr), f * (s * (100 + 200 * rijNr)));
                }
            }
            SelecteerLaag(job, job.t->lagen[kLaagMaatv]);
            const double s = zijde == 1 ? 1 : -1;
            const double lx = f * (B / 2 + 100 + 200 * rijNr), ly = f * (s * (100 + 200 * rijNr));
            const double lengte = std::max(f * B, 10 * 0.6 * job.tekstHoogte) + TekstBreedte(job, tekst);
            kpg_Line(job.ctx, lx, ly, lx + lengte, ly);
            Tekst(job, lx + lengte, ly, -1, tekst);
        }
    }
    // Side bars of a beam: 8 mm at both faces, at most 300 mm apart over the free height between the layers
    // (as the beam's masses count them), at equal steps rounded down to 5 mm, each pair with its text.
    if (d->elementSoort == 0) {
        const double vrij = H - g.onder.dekking - g.boven.dekking - 2.0 * beugel - 0.5 * ruzer1::WalgStaafMaat(*sk, 0) -
                            0.5 * ruzer1::WalgStaafMaat(*sk, 1);
        const int n = static_cast<int>(std::floor(vrij / 300.0 + 0.01));
        if (n > 0) {
            const double onder = -H + g.onder.dekking + beugel + 0.5 * ruzer1::WalgStaafMaat(*sk, 0);
            const double xz = B / 2 - zijDekking - beugel - 4;
            const std::string zt = WapStaafTekst(2, teken, 8, B);
            for (int k = 1; k <= n; ++k) {
                const double y = onder + RondAf(k * vrij / (n + 1), 5, -1);
                SelecteerLaag(job, job.t->lagen[kLaagHoofdwap]);
                kpg_Cir(job.ctx, -f * xz, f * y, f * 4);
                kpg_Cir(job.ctx, f * xz, f * y, f * 4);
                SelecteerLaag(job, job.t->lagen[kLaagMaatv]);
                Tekst(job, -1.1 * f * B / 2, f * y, 5, zt);
            }
        }
    }
    // The stirrup: one closed loop per pair of legs inside the covers, with its hooks, and its text.
    if (beugel > 0 && e.beugelHoh > 0) {
        SelecteerLaag(job, job.t->lagen[kLaagBeugels]);
        const double xb = B / 2 - zijDekking - beugel / 2, yt = -g.boven.dekking - beugel / 2,
                     yb = -H + g.onder.dekking + beugel / 2;
        const int paren = std::max(1, poten / 2);
        for (int p = 0; p < paren; ++p) {
            const double breed = 2 * xb / paren, xl = -xb + p * breed;
            Rechthoek(job, f * (xl + p * 0.0), f * yt, f * (xl + breed), f * yb);
            const double haak = std::min({std::max(B / 8, 60.0), e.beugelHoh / 3, 0.75 * breed, 0.75 * H});
            const double hx = xl + breed;
            kpg_Line(job.ctx, f * hx, f * yt, f * (hx - haak * 0.7071), f * (yt - haak * 0.7071));
        }
        const std::string bt = BeugelTekst(DiameterTeken(dxf, *job.t, 2, StaalKlasseVanSterkte(g.beugelSterkte)), 1, 1,
                                           job.t->AlgWeergaveDubBgls, beugel, e.beugelHoh, poten);
        Tekst(job, f * (B / 2 + 200), -f * H / 2, 3, bt);
    }
    kpg_Clr_Ass(job.ctx);
}

void TekenDoorsneden(TekenJob& job, const std::vector<DoorsnedeMerk>& cat, double modelXmax)
{
    if (!kpg_IsDxf(job.ctx))
        return;
    const double s = job.s, f = s / 20.0;
    const double ox = s * job.blok().Xpos + 50 * s + modelXmax;
    double oy = 100 * s;
    bool eerste = true;
    for (const DoorsnedeMerk& e : cat) {
        if (job.Afgebroken())
            return;
        if (e.sectie < 0)
            continue;
        const BetonBalkData* d = Resultaat(*job.m, e.balk);
        const ruzer1::WalgStrook* sk = d ? StrookOp(*d, e.positie) : nullptr;
        if (!sk)
            continue;
        if (!eerste)
            oy += (sk->hoogte + 1400) * f;
        eerste = false;
        const int sneden = std::max(2, sk->betonGeg.potenPerBeugel);
        double x = ox;
        const int van = std::max(2, e.minPoten), tot = job.t->AlgIedereAantalBglsEigenDrsn ? std::max(van, e.maxPoten) : van;
        int letter = 0;
        for (int p = van; p <= tot; p += sneden, ++letter) {
            TekenDoorsnede(job, e, p, letter, x, oy);
            x += (sk->breedte + 100 * s) * f;
        }
    }
}

}  // namespace

int TekenWapening(TekenJob& job)
{
    if (!job.blok().Wapening)
        return 1;
    WapeningsStaven_Wis();
    std::vector<DoorsnedeMerk> cat = BouwDoorsnedeLijst(job);
    if (job.Afgebroken())
        return 0;
    Opmerkingen opm;
    for (int b = 0; b < AantalBalken(*job.m); ++b) {
        TekenBalkWapening(job, b, cat, opm);
        if (job.Afgebroken())
            return 0;
    }
    // The model's extents in mm (from the beam end points).
    double xmax = -1e30, xmin = 1e30;
    for (int b = 0; b < AantalBalken(*job.m); ++b) {
        double x1, y1, x2, y2;
        if (Dxf_GetBalkEindpuntenMm(*job.m, b, &x1, &y1, &x2, &y2)) {
            xmax = std::max({xmax, x1, x2});
            xmin = std::min({xmin, x1, x2});
        }
    }
    if (xmax < xmin)
        xmax = xmin = 0;
    TekenDoorsneden(job, cat, xmax);
    TekenDoorsnedeMerken(job, cat);
    TekenOpmerkingenRenvooi(job, opm, xmax - xmin);
    WapeningsStaven_Wis();
    return job.Afgebroken() ? 0 : 1;
}
