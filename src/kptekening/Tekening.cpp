// The drawing job: the output context of a DXF file from the templates, the title block, the content
// layers in their order, and the small routines the layers share.
#include "Tekening.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "GrafGrenzen.h"
#include "KpModel.h"
#include "KpRapportJob.h"
#include "KpReferentie.h"
#include "LmtOpstart.h"
#include "TekenWapening.h"
#include "VrGArray.h"
#include "dazar_dxf.h"
#include "kpio_file.h"
#include "kplib_folders.h"
#include "kplib_texts.h"
#include "ruzer1_vwapmodus.h"

namespace {

std::string Tekst7000(int regel) { return GetResTekst(nullptr, 7000, regel); }

}  // namespace

bool TekenJob::Afgebroken()
{
    if (ctx && isAfgebroken && isAfgebroken())
        ctx->afgebroken = true;
    return UitvIsAfgebroken(ctx);
}

double TekenSchaal(const tagTHDC* ctx, const DxfTekenBlok& b) { return kpg_IsDxf(ctx) ? b.Schaal : 20.0; }

double TekstHoek(double hoek) { return std::fmod(hoek + 46.54321, 180.0) - 46.54321; }

std::string GetPaalBlokNaam(int paalType, int nummer)
{
    static std::string laatste;
    if (paalType == 0)
        laatste = "Paal" + std::to_string(nummer + 1);
    else if (paalType == 1)
        laatste = "Paal_R" + std::to_string(nummer + 1);
    return laatste;
}

bool Dxf_GetBalkEindpuntenMm(const KpModel& m, int i, double* x1, double* y1, double* x2, double* y2)
{
    if (!m.g_pBalken || i < 0 || i >= m.g_pBalken->count)
        return false;
    const Balk* b = KpRecord<Balk>(m.g_pBalken, i);
    float c[4] = {0, 0, 0, 0};
    if (BepBalkCoord(m, std::string_view(b->rec.PositionStart, strnlen(b->rec.PositionStart, 12)),
                     std::string_view(b->rec.PositionEnd, strnlen(b->rec.PositionEnd, 12)), 0, c) != 0) {
        // References that do not resolve: the coordinates the model keeps.
        c[0] = b->rec.Xstart;
        c[1] = b->rec.Ystart;
        c[2] = b->rec.Xend;
        c[3] = b->rec.Yend;
    }
    *x1 = c[0] * 1000.0;
    *y1 = c[1] * 1000.0;
    *x2 = c[2] * 1000.0;
    *y2 = c[3] * 1000.0;
    return true;
}

namespace {

bool StramienPunten(const KpModel& m, int index, double p[4])
{
    if (!m.g_pStramienen || index < 0 || index >= m.g_pStramienen->count)
        return false;
    const Stramien* s = KpRecord<Stramien>(m.g_pStramienen, index);
    p[0] = s->Xstart;
    p[1] = s->Ystart;
    p[2] = s->Xend;
    p[3] = s->Yend;
    return true;
}

}  // namespace

bool Dxf_BepBalkLijn(const KpModel& m, const DxfTekenInstellingen& t, int soort, int n, double p[4], double* lengte)
{
    const auto& lijst = t.blokken[static_cast<size_t>(soort)].maatlijnen;
    if (n < 0 || n >= static_cast<int>(lijst.size()))
        return false;
    const DxfMaatlijn& ml = lijst[static_cast<size_t>(n)];
    double a[4];
    if (!StramienPunten(m, ml.stramien, a))
        return false;
    const std::string na = GetStramienNaam(m, ml.stramien);
    double c1[3], c2[3];
    const bool kruist = ml.grens1 >= 0 && ml.grens2 >= 0 && m.g_pStramienen && ml.grens1 < m.g_pStramienen->count &&
                        ml.grens2 < m.g_pStramienen->count &&
                        KPDGR_BepRefCoord(m, na, GetStramienNaam(m, ml.grens1), c1) &&
                        KPDGR_BepRefCoord(m, na, GetStramienNaam(m, ml.grens2), c2);
    if (kruist) {
        p[0] = c1[0] * 1000;
        p[1] = c1[1] * 1000;
        p[2] = c2[0] * 1000;
        p[3] = c2[1] * 1000;
    } else {
        for (int i = 0; i < 4; ++i)
            p[i] = a[i] * 1000;
    }
    double L = std::hypot(p[2] - p[0], p[3] - p[1]);
    if (L < 10) {
        // Crossings too close together: a 1000 mm piece of the grid line centred on the first.
        const double gl = std::hypot(a[2] - a[0], a[3] - a[1]) * 1000;
        if (gl <= 10)
            return false;
        const double ux = (a[2] - a[0]) * 1000 / gl, uy = (a[3] - a[1]) * 1000 / gl;
        const double x0 = p[0], y0 = p[1];
        p[0] = x0 - 500 * ux;
        p[1] = y0 - 500 * uy;
        p[2] = x0 + 500 * ux;
        p[3] = y0 + 500 * uy;
        L = 1000;
    }
    if (lengte)
        *lengte = L;
    return true;
}

bool MaatlijnGeometrie(TekenJob& job, int n, double p[4], double* lengte)
{
    const auto& lijst = job.blok().maatlijnen;
    if (n < 0 || n >= static_cast<int>(lijst.size()))
        return false;
    if (job.maatlijnGeometrie.size() != lijst.size()) {
        job.maatlijnGeometrie.assign(lijst.size(), {});
        for (int k = 0; k < static_cast<int>(lijst.size()); ++k) {
            auto& g = job.maatlijnGeometrie[static_cast<size_t>(k)];
            double q[4] = {0, 0, 0, 0}, L = 0;
            const bool ok = Dxf_BepBalkLijn(*job.m, *job.t, job.soort, k, q, &L);
            g = {q[0], q[1], q[2], q[3], L, ok ? 1.0 : 0.0};
        }
    }
    const auto& g = job.maatlijnGeometrie[static_cast<size_t>(n)];
    if (g[5] == 0)
        return false;
    for (int i = 0; i < 4; ++i)
        p[i] = g[static_cast<size_t>(i)];
    if (lengte)
        *lengte = g[4];
    return true;
}

void VoorMaatlijnen(TekenJob& job, int bits, const std::function<void(const MaatlijnLijn&)>& f)
{
    const auto& lijst = job.blok().maatlijnen;
    for (int n = 0; n < static_cast<int>(lijst.size()); ++n) {
        if (!(lijst[static_cast<size_t>(n)].vlaggen & bits))
            continue;
        MaatlijnLijn l;
        l.n = n;
        if (!MaatlijnGeometrie(job, n, l.p, &l.L))
            continue;
        l.ux = (l.p[2] - l.p[0]) / l.L;
        l.uy = (l.p[3] - l.p[1]) / l.L;
        f(l);
    }
}

bool VoegMaatpuntToe(TekenJob& job, Maatpunt p)
{
    auto& v = job.punten;
    auto it = std::lower_bound(v.begin(), v.end(), p.positie,
                               [](const Maatpunt& a, float pos) { return a.positie < pos; });
    // A point of the same line within 0.49 is there already (look both ways from the insertion place).
    for (auto j = it; j != v.end() && j->positie - p.positie < 0.49f; ++j)
        if (j->lijn == p.lijn)
            return true;
    for (auto j = it; j != v.begin();) {
        --j;
        if (p.positie - j->positie >= 0.49f)
            break;
        if (j->lijn == p.lijn)
            return true;
    }
    if (v.size() >= job.maxPunten) {
        if (job.meld)
            job.meld(kVrOutOfMemoryText);
        return false;
    }
    v.insert(it, p);
    return true;
}

void ZetTekstHoogte(TekenJob& job, double h)
{
    job.tekstHoogte = h;
    kpg_SetTxtSize(job.ctx, h);
}

KpgRgb TekenLaagKleur(int laag)
{
    switch (laag) {
    case kLaagStram: return KpgMaakRgb(192, 192, 192);
    case kLaagPalen: return KpgMaakRgb(0, 128, 0);
    case kLaagHoofdwap: return KpgMaakRgb(0, 0, 255);
    case kLaagBeugels: return KpgMaakRgb(0, 255, 0);
    case kLaagMaatv: return KpgMaakRgb(128, 128, 128);
    default: return 0;
    }
}

void SelecteerLaag(TekenJob& job, const DxfTekenLaag& laag)
{
    if (kpg_IsDxf(job.ctx)) {
        kpg_SetDxfFont(job.ctx, laag.font.c_str(), job.programmaMap.c_str());
        kpg_SetTxtLayer(job.ctx, laag.tekstLaag.c_str());
        kpg_SetDxfLayer(job.ctx, laag.lijnLaag.c_str());
    } else {
        // A window: the thinnest pen in the colour of the layer entry.
        const std::ptrdiff_t k = &laag - job.t->lagen.data();
        kpg_SetPen(job.ctx, KpgPen{TekenLaagKleur(k >= 0 && k < kTekenLagen ? static_cast<int>(k) : -1), 0.1f, 0});
    }
    ZetTekstHoogte(job, job.s * laag.tekstAfm);
}

void TekstAfm(const TekenJob& job, const std::string& tekst, double* b, double* h)
{
    size_t n = 0;
    for (unsigned char c : tekst)
        if ((c & 0xC0) != 0x80)
            ++n;
    if (b)
        *b = 0.6 * job.tekstHoogte * static_cast<double>(n);
    if (h)
        *h = job.tekstHoogte;
}

void PolylijnSet_Voegtoe(KpgPolyObj& set, const std::vector<KpgPunt>& punten)
{
    if (punten.size() < 2)
        return;
    double L = 0;
    for (size_t i = 1; i < punten.size(); ++i)
        L += std::hypot(punten[i].x - punten[i - 1].x, punten[i].y - punten[i - 1].y);
    if (L < 0.01)
        return;
    set.push_back(punten);
}

namespace {
bool ZelfdePunt(double x1, double y1, double x2, double y2) { return std::fabs(x1 - x2) < 1e-6 && std::fabs(y1 - y2) < 1e-6; }
}  // namespace

void TekenLijnstukken(tagTHDC* ctx, const std::vector<std::array<double, 4>>& seg, double factor)
{
    // Chains by end point: a map from a rounded end point to the segments that have it keeps this linear
    // for the thousands of edges of a large grillage.
    const size_t n = seg.size();
    std::vector<char> gebruikt(n, 0);
    auto sleutel = [](double x, double y) {
        return std::pair<long long, long long>(std::llround(x * 1000.0), std::llround(y * 1000.0));
    };
    std::multimap<std::pair<long long, long long>, size_t> eind;
    for (size_t i = 0; i < n; ++i) {
        eind.emplace(sleutel(seg[i][0], seg[i][1]), i);
        eind.emplace(sleutel(seg[i][2], seg[i][3]), i);
    }
    KpgPolyObj set;
    for (size_t i = 0; i < n; ++i) {
        if (gebruikt[i])
            continue;
        gebruikt[i] = 1;
        std::vector<KpgPunt> lijn{{seg[i][0] * factor, seg[i][1] * factor}, {seg[i][2] * factor, seg[i][3] * factor}};
        double lx = seg[i][2], ly = seg[i][3];
        for (;;) {
            bool verder = false;
            auto [a, b] = eind.equal_range(sleutel(lx, ly));
            for (auto it = a; it != b; ++it) {
                const size_t j = it->second;
                if (gebruikt[j])
                    continue;
                const auto& s = seg[j];
                if (ZelfdePunt(s[0], s[1], lx, ly)) {
                    lx = s[2];
                    ly = s[3];
                } else if (ZelfdePunt(s[2], s[3], lx, ly)) {
                    lx = s[0];
                    ly = s[1];
                } else {
                    continue;
                }
                gebruikt[j] = 1;
                lijn.push_back({lx * factor, ly * factor});
                verder = true;
                break;
            }
            if (!verder)
                break;
        }
        PolylijnSet_Voegtoe(set, lijn);
    }
    if (!set.empty())
        kpg_PolyPolyLine(ctx, set, 0, 0, 0, 1.0);
}

std::string TekenBestandsNaam(const DxfTekenInstellingen& t, int soort)
{
    std::string map = t.Directory.empty() ? std::string(VR_GetWerkDir()) : t.Directory;
    VR_AddBackslash(map);
    char naam[260] = {};
    std::strncpy(naam, t.blokken[static_cast<size_t>(soort)].Bestand.c_str(), sizeof naam - 1);
    VR_SetExtension(naam, sizeof naam, "dxf");
    return map + naam;
}

void TekenTitelblok(TekenJob& job)
{
    if (!kpg_IsDxf(job.ctx))
        return;
    const DxfTekenBlok& b = job.blok();
    SelecteerLaag(job, job.t->lagen[kLaagHeirenvooi]);
    kpg_Init_Ass(job.ctx, job.s * b.XposHeir, job.s * b.YposHeir, 0);
    double h = 0;
    TekstAfm(job, "W", nullptr, &h);
    double c = 0;
    for (int r = 5; r <= 9; ++r) {
        double w = 0;
        TekstAfm(job, Tekst7000(r), &w, nullptr);
        c = std::max(c, w);
    }
    c *= 1.1;
    const AlgGeg& g = job.m->g_AlgGeg;
    const char* waarden[4] = {g.Project, g.Description, g.Dimensions, g.Date};
    for (int r = 0; r < 4; ++r) {
        const double y = -2.0 * (r + 1) * h;
        kpg_TextOut(job.ctx, 0, y, 0, 3, Tekst7000(5 + r).c_str(), -1);
        const std::string w = kplib::Cp1252ToUtf8(std::string_view(waarden[r], strnlen(waarden[r], 67)));
        kpg_TextOut(job.ctx, c, y, 0, 3, w.c_str(), -1);
    }
    kpg_TextOut(job.ctx, 0, -10 * h, 0, 3, Tekst7000(9).c_str(), -1);
    char schaal[20];
    std::snprintf(schaal, sizeof schaal, Tekst7000(10).empty() ? "1:%.0f" : Tekst7000(10).c_str(), job.s);
    kpg_TextOut(job.ctx, c, -10 * h, 0, 3, schaal, -1);
    kpg_Clr_Ass(job.ctx);
    job.Afgebroken();
}

void TekenInhoud(TekenJob& job)
{
    struct Laag {
        int16_t DxfTekenBlok::*schakelaar;
        int regel;
        void (*teken)(TekenJob&);
    };
    static const Laag lagen[] = {
        {&DxfTekenBlok::Palen, 15, &TekenPalen},        {&DxfTekenBlok::Balken, 16, &TekenBalken},
        {&DxfTekenBlok::Stram, 17, &TekenStramienen},   {&DxfTekenBlok::Maatv, 18, &TekenMaatvoering},
        {&DxfTekenBlok::HeiRenv, 19, &TekenHeirenvooi},
    };
    for (const Laag& l : lagen) {
        if (!(job.blok().*l.schakelaar) || job.Afgebroken())
            continue;
        if (job.voortgang)
            job.voortgang(Tekst7000(l.regel));
        l.teken(job);
    }
    // The reinforcement comes last; its result is the job's for the reinforcement drawing.
    if (job.blok().Wapening && !job.Afgebroken()) {
        if (job.voortgang)
            job.voortgang(Tekst7000(20));
        if (TekenWapening(job) == 0 && job.soort == 2)
            job.ctx->afgebroken = true;
    }
}

TekenUitslag MaakTekeningDxf(KpModel& m, DxfTekenInstellingen& t, int soort, const TekenBestanden& bestanden,
                             const std::vector<SteunpuntReactie>& reacties, std::function<bool()> isAfgebroken)
{
    TekenUitslag u;
    const std::string afgebroken = GetResTekst(nullptr, "IDTXT_TEKOVZ_ABORT", 1);
    if (soort < 0 || soort >= kTekenSoorten) {
        u.code = -1;
        return u;
    }
    if (soort == 2) {
        // The reinforcement drawing needs prescribed reinforcement in bar diameters and the concrete design of
        // every beam against the analysis of all combinations.
        u.melding = WapeningsTekeningWeigering(m);
        if (!u.melding.empty()) {
            u.code = -1;
            return u;
        }
        ruzer1::BetonControleActueel(m, nullptr);
    }
    DxfTekenBlok& b = t.blokken[static_cast<size_t>(soort)];
    u.bestand = bestanden.uitvoer.empty() ? TekenBestandsNaam(t, soort) : bestanden.uitvoer;
    // The steel-grade symbols of the drawing.
    for (auto& set : t.symbolen)
        set = DxfSymbolen();

    // The extents of the model (m) give the drawing limits.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    BepaalModelGrenzen(m, x1, y1, x2, y2, nullptr, b.Maatv);
    const double s = b.Schaal;
    const double breedte = (x2 - x1) * 1000.0 + (b.Xpos + 50) * s;
    const double hoogte = (y2 - y1) * 1000.0 + (b.Ypos + 50) * s;

    auto data = [&](const char* naam) { return LmtZoekDataBestand(bestanden.programmaMap, naam); };
    const std::string start = data("DXFSTART.DAT"), paal = data("VRPAAL.DXF"), eind = data("DXFEINDE.DAT");
    const std::string user = bestanden.userMap.empty() ? std::string() : LmtZoekDataBestand(bestanden.userMap, "USERPAAL.DXF");

    tagTHDC ctx;
    kpg_InitthDC(&ctx);
    if (start.empty() || paal.empty() || eind.empty() ||
        !kpg_InitDxfthDC(&ctx, u.bestand.c_str(), start.c_str(), paal.c_str(), user.c_str(), eind.c_str(), 0, 0,
                         breedte, hoogte)) {
        u.code = 0;
        u.melding = afgebroken;
        return u;
    }

    TekenJob job;
    job.ctx = &ctx;
    job.m = &m;
    job.t = &t;
    job.soort = soort;
    job.s = TekenSchaal(&ctx, b);
    job.programmaMap = bestanden.programmaMap;
    job.reacties = reacties;
    job.isAfgebroken = std::move(isAfgebroken);

    // The first dimension line lies clear of the beams: its offset is the depth of the text bands below a
    // beam, only when the model has a beam to measure.
    TekenTitelblok(job);
    TekenInhoud(job);
    if (job.Afgebroken()) {
        kpg_DxfAfbreken(&ctx);
        u.code = 0;
        u.melding = afgebroken;
        return u;
    }
    if (!kpg_DxfEnd(&ctx)) {
        u.code = 0;
        u.melding = afgebroken;
        return u;
    }
    u.code = 1;
    char buf[340];
    std::snprintf(buf, sizeof buf, Tekst7000(1 + soort).c_str(), u.bestand.c_str());
    u.melding = buf;
    return u;
}
