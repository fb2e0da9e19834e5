// The beam layer: analysis axes, beam outlines at their real width (each piece of constant section a
// rectangle about its axis, shifted by the eccentricity), joined without lines through the junctions, the
// beam names and the dimension points of beam ends, edges and section changes.
//
// Outline rules. Ends that nearly meet another beam's axis are moved onto it; crossing axes are split so
// that every meeting of beams is a junction of outline ends. At a junction the outlines are taken in the
// order of their directions; each edge ends where it meets the facing edge of the next outline round the
// junction (the smallest turn towards that side wins; of two equal turns the one met first in table order).
// Outlines that continue in a straight line keep their edge ends and get a step segment where the width
// changes; a corner that would lie further than ten widths from the junction is cut off by a segment between
// the two edge ends. A free end gets a closing segment. Last, edges are cut where they run inside the
// rectangle of an outline they do not meet at a junction.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "KpDoorsnedeGeg.h"
#include "GrafTekenHulp.h"
#include "KpModel.h"
#include "Tekening.h"
#include "dazar_dxf.h"
#include "kplib_texts.h"
#include "kputl_num.h"
#include "kpzeblib_predicaten.h"

namespace {

constexpr double kPunt = 0.001;  // points closer than this are one point (mm)

struct Balkdeel {
    double lengte;  // m
    int sectie;     // 1-based
};

std::vector<Balkdeel> Delen(const Balk& b)
{
    std::vector<Balkdeel> d;
    if (b.sectoren)
        for (int k = 0; k < b.sectoren->count; ++k) {
            const Sector* s = KpRecord<Sector>(b.sectoren, k);
            d.push_back({s->Length, s->SectionStartID});
        }
    if (d.empty())
        d.push_back({b.rec.Length, b.rec.DefaultSectionID});
    return d;
}

std::string Naam(const Balk& b)
{
    return kplib::Cp1252ToUtf8(std::string_view(b.rec.Description, strnlen(b.rec.Description, 24)));
}

double Kruis(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Crossing of the lines through (p1, p2) and (p3, p4): parameters along both; false when parallel.
bool Snij(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double* t, double* u)
{
    const double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
    const double c = Kruis(dx1, dy1, dx2, dy2);
    const double n1 = std::hypot(dx1, dy1), n2 = std::hypot(dx2, dy2);
    if (n1 < 1e-12 || n2 < 1e-12 || std::fabs(c) < 1e-9 * n1 * n2)
        return false;
    *t = Kruis(x3 - x1, y3 - y1, dx2, dy2) / c;
    *u = Kruis(x3 - x1, y3 - y1, dx1, dy1) / c;
    return true;
}

double Lengte(const BalkContour& c) { return std::hypot(c.x2 - c.x1, c.y2 - c.y1); }

// Distance from a point to a segment, and the parameter of its foot.
double AfstandTotAs(const BalkContour& c, double x, double y, double* t)
{
    const double dx = c.x2 - c.x1, dy = c.y2 - c.y1, L2 = dx * dx + dy * dy;
    double u = L2 > 0 ? ((x - c.x1) * dx + (y - c.y1) * dy) / L2 : 0;
    if (t)
        *t = u;
    u = std::clamp(u, 0.0, 1.0);
    return std::hypot(c.x1 + u * dx - x, c.y1 + u * dy - y);
}

bool Gelijk(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1) <= kPunt; }

// The axis of beam i with its fitting lengths (units of f: 1000 for mm): false when the beam is shorter
// than minLengte before them or shorter than 10 after them.
struct VerlengdeAs {
    double x1, y1, x2, y2, ux, uy, lengte;
};
bool BepaalVerlengdeAs(const KpModel& m, int i, double f, double minLengte, VerlengdeAs* a)
{
    double x1, y1, x2, y2;
    if (!Dxf_GetBalkEindpuntenMm(m, i, &x1, &y1, &x2, &y2))
        return false;
    x1 *= f / 1000;
    y1 *= f / 1000;
    x2 *= f / 1000;
    y2 *= f / 1000;
    const double L = std::hypot(x2 - x1, y2 - y1);
    if (!std::isfinite(L) || !(L >= minLengte))
        return false;
    const BalkRecord& r = KpRecord<Balk>(m.g_pBalken, i)->rec;
    const double ux = (x2 - x1) / L, uy = (y2 - y1) / L;
    const double vs = f * r.FitSizeStart, ve = f * r.FitSizeEnd;
    *a = {x1 - vs * ux, y1 - vs * uy, x2 + ve * ux, y2 + ve * uy, ux, uy, L + vs + ve};
    return a->lengte >= 10;
}

}  // namespace

double DoorsnedeBreedte(const KpModel& m, int sectie)
{
    if (sectie < 1 || sectie > static_cast<int>(m.proj.doorsneden.size()))
        return 0;
    DoorsnedeGeg d{};
    if (!DoorsnedeGeg_UitImage(m.proj.doorsneden[static_cast<size_t>(sectie - 1)], &d))
        return 0;
    double bu1 = 0, bu2 = 0;
    int32_t fout = 0;
    double w = d.Width;
    if (Balk_IsRandligger(&d, &bu1, &bu2, &fout) != 0)
        w = 0;
    DoorsnedeGeg_VrijDelen(&d);
    return std::isfinite(w) && w > 0 ? w : 0;
}

std::vector<BalkContour> BalkContouren_Maak(const KpModel& m, double f)
{
    std::vector<BalkContour> uit;
    const int n = m.g_pBalken ? m.g_pBalken->count : 0;
    std::map<int, double> breedtes;
    auto breedte = [&](int s) {
        auto it = breedtes.find(s);
        if (it == breedtes.end())
            it = breedtes.emplace(s, DoorsnedeBreedte(m, s)).first;
        return it->second;
    };
    for (int i = 0; i < n; ++i) {
        const Balk& b = *KpRecord<Balk>(m.g_pBalken, i);
        VerlengdeAs as;
        if (!BepaalVerlengdeAs(m, i, f, 0.01, &as))
            continue;
        const double x1 = as.x1, y1 = as.y1, ux = as.ux, uy = as.uy, Lv = as.lengte, vs = f * b.rec.FitSizeStart;
        const std::vector<Balkdeel> delen = Delen(b);
        double vorige = 0, som = 0;
        for (size_t k = 0; k < delen.size() && vorige < Lv - 1e-9; ++k) {
            som += f * delen[k].lengte;
            double eind = vs + som;  // from the extended start
            if (k + 1 == delen.size())
                eind = Lv;
            eind = std::min(eind, Lv);
            if (eind <= vorige)
                continue;
            BalkContour c;
            c.x1 = x1 + vorige * ux;
            c.y1 = y1 + vorige * uy;
            c.x2 = x1 + eind * ux;
            c.y2 = y1 + eind * uy;
            const double w = f * breedte(delen[k].sectie), e = f * b.rec.EccentricityY;
            c.rechts = w / 2 - e;
            c.links = w / 2 + e;
            c.naam = Naam(b);
            uit.push_back(std::move(c));
            vorige = eind;
        }
    }
    return uit;
}

void BalkContouren_Verleng(std::vector<BalkContour>& c)
{
    const size_t n = c.size();
    // Ends that meet an end of another outline are joined (points by their rounded place).
    {
        std::map<std::pair<long long, long long>, int> eind;
        auto sleutel = [](double x, double y) { return std::make_pair(std::llround(x / kPunt), std::llround(y / kPunt)); };
        for (const BalkContour& b : c) {
            ++eind[sleutel(b.x1, b.y1)];
            ++eind[sleutel(b.x2, b.y2)];
        }
        auto bij = [&](double x, double y) {
            int t = 0;
            const auto k = sleutel(x, y);
            for (long long dx = -1; dx <= 1; ++dx)
                for (long long dy = -1; dy <= 1; ++dy) {
                    auto it = eind.find({k.first + dx, k.second + dy});
                    if (it != eind.end())
                        t += it->second;
                }
            return t;
        };
        for (BalkContour& b : c) {
            b.vast1 = b.vast1 || bij(b.x1, b.y1) > 1;
            b.vast2 = b.vast2 || bij(b.x2, b.y2) > 1;
        }
    }
    // Directions and boxes once.
    struct As {
        double ux, uy, L, halfW, x0, y0, x1, y1;
    };
    std::vector<As> as(n);
    for (size_t i = 0; i < n; ++i) {
        const double L = Lengte(c[i]);
        as[i] = {L > 0 ? (c[i].x2 - c[i].x1) / L : 1, L > 0 ? (c[i].y2 - c[i].y1) / L : 0, L,
                 (c[i].links + c[i].rechts) / 2, std::min(c[i].x1, c[i].x2), std::min(c[i].y1, c[i].y2),
                 std::max(c[i].x1, c[i].x2), std::max(c[i].y1, c[i].y2)};
    }
    // A free end that stops short of or runs past the axis of a beam across it moves onto that axis.
    for (size_t i = 0; i < n; ++i)
        for (int e = 0; e < 2; ++e) {
            if (e ? c[i].vast2 : c[i].vast1)
                continue;
            const double x = e ? c[i].x2 : c[i].x1, y = e ? c[i].y2 : c[i].y1;
            size_t beste = n;
            double besteAfstand = 1e38, bx = 0, by = 0;
            for (size_t j = 0; j < n; ++j) {
                if (i == j)
                    continue;
                const double sn = std::fabs(as[i].ux * as[j].uy - as[i].uy * as[j].ux);
                if (sn < 0.001)
                    continue;
                const double halfW = std::max(as[i].halfW, as[j].halfW);
                const double grens = halfW / sn + kPunt;
                // Cheap test first: the box of the other axis, widened by the reach.
                if (x < as[j].x0 - grens || x > as[j].x1 + grens || y < as[j].y0 - grens || y > as[j].y1 + grens)
                    continue;
                double t = 0;
                const double d = AfstandTotAs(c[j], x, y, &t);
                if (d > grens || d >= besteAfstand)
                    continue;
                double ti, tj;
                if (!Snij(c[i].x1, c[i].y1, c[i].x2, c[i].y2, c[j].x1, c[j].y1, c[j].x2, c[j].y2, &ti, &tj))
                    continue;
                const double Lj = as[j].L;
                if (tj * Lj < -grens || tj * Lj > Lj + grens)
                    continue;
                const double px = c[i].x1 + ti * (c[i].x2 - c[i].x1), py = c[i].y1 + ti * (c[i].y2 - c[i].y1);
                // Only a short move along the beam's own axis, never past its other end.
                if (std::hypot(px - x, py - y) > grens || (e ? ti : 1 - ti) <= 0.01)
                    continue;
                beste = j;
                besteAfstand = d;
                bx = px;
                by = py;
            }
            if (beste == n)
                continue;
            BalkContour& o = c[beste];
            const double sn = std::fabs(as[i].ux * as[beste].uy - as[i].uy * as[beste].ux);
            const double halfW = std::max(as[i].halfW, as[beste].halfW);
            (e ? c[i].x2 : c[i].x1) = bx;
            (e ? c[i].y2 : c[i].y1) = by;
            (e ? c[i].vast2 : c[i].vast1) = true;
            // The other beam's free end near the same point (a corner of two short beams) moves along.
            for (int oe = 0; oe < 2; ++oe) {
                if (oe ? o.vast2 : o.vast1)
                    continue;
                const double ox = oe ? o.x2 : o.x1, oy = oe ? o.y2 : o.y1;
                if (std::hypot(ox - bx, oy - by) <= halfW / sn + kPunt) {
                    (oe ? o.x2 : o.x1) = bx;
                    (oe ? o.y2 : o.y1) = by;
                    (oe ? o.vast2 : o.vast1) = true;
                }
            }
        }
}

void BalkContouren_Splits(std::vector<BalkContour>& c)
{
    // Duplicates (the same axis, either way round) are one outline.
    for (size_t i = 0; i < c.size(); ++i)
        for (size_t j = i + 1; j < c.size();) {
            const bool zelfde = (Gelijk(c[i].x1, c[i].y1, c[j].x1, c[j].y1) && Gelijk(c[i].x2, c[i].y2, c[j].x2, c[j].y2)) ||
                                (Gelijk(c[i].x1, c[i].y1, c[j].x2, c[j].y2) && Gelijk(c[i].x2, c[i].y2, c[j].x1, c[j].y1));
            if (zelfde)
                c.erase(c.begin() + static_cast<std::ptrdiff_t>(j));
            else
                ++j;
        }
    const size_t grens = 20 * c.size();
    for (size_t i = 0; i < c.size() && c.size() <= grens; ++i) {
        for (size_t j = 0; j < c.size() && c.size() <= grens; ++j) {
            if (i == j)
                continue;
            const double Li = Lengte(c[i]), Lj = Lengte(c[j]);
            if (Li < 1e-9 || Lj < 1e-9)
                continue;
            // Cheap test first: the boxes of the two axes.
            if (std::max(c[i].x1, c[i].x2) < std::min(c[j].x1, c[j].x2) - kPunt ||
                std::min(c[i].x1, c[i].x2) > std::max(c[j].x1, c[j].x2) + kPunt ||
                std::max(c[i].y1, c[i].y2) < std::min(c[j].y1, c[j].y2) - kPunt ||
                std::min(c[i].y1, c[i].y2) > std::max(c[j].y1, c[j].y2) + kPunt)
                continue;
            double t, u;
            if (!Snij(c[i].x1, c[i].y1, c[i].x2, c[i].y2, c[j].x1, c[j].y1, c[j].x2, c[j].y2, &t, &u))
                continue;
            if (u * Lj < -kPunt || u * Lj > Lj + kPunt)
                continue;
            if (t * Li <= 15 || t * Li >= Li - 15)
                continue;
            BalkContour rest = c[i];
            const double px = c[i].x1 + t * (c[i].x2 - c[i].x1), py = c[i].y1 + t * (c[i].y2 - c[i].y1);
            c[i].x2 = px;
            c[i].y2 = py;
            c[i].vast2 = true;
            rest.x1 = px;
            rest.y1 = py;
            rest.vast1 = true;
            c.push_back(std::move(rest));
            j = static_cast<size_t>(-1);  // the shortened outline is examined again
        }
    }
}

void BalkContouren_Knopen(std::vector<BalkContour>& c)
{
    std::map<std::pair<long long, long long>, int> knopen;
    auto nummer = [&](double x, double y) {
        const auto k = std::make_pair(std::llround(x / kPunt), std::llround(y / kPunt));
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy) {
                auto it = knopen.find({k.first + dx, k.second + dy});
                if (it != knopen.end())
                    return it->second;
            }
        const int n = static_cast<int>(knopen.size());
        knopen.emplace(k, n);
        return n;
    };
    for (BalkContour& b : c) {
        b.knoop1 = nummer(b.x1, b.y1);
        b.knoop2 = nummer(b.x2, b.y2);
    }
}

namespace {

// An edge of an outline end at a junction: its line and which of the outline's points is at the junction.
struct Rand {
    double x1, y1, x2, y2;  // from the far end (1) to the junction end (2)
};

struct Aansluiting {
    size_t contour;
    bool begin;    // the outline starts at the junction
    double hoek;   // direction away from the junction, radians in [0, 2 pi)
};

}  // namespace

std::vector<std::array<double, 4>> BalkContouren_Omtrek(const std::vector<BalkContour>& c)
{
    const size_t n = c.size();
    // Left and right edges of every outline, from start to end.
    struct Randen {
        double lx1, ly1, lx2, ly2, rx1, ry1, rx2, ry2;
        bool nul;
    };
    std::vector<Randen> r(n);
    for (size_t i = 0; i < n; ++i) {
        const double L = Lengte(c[i]);
        const double ux = L > 0 ? (c[i].x2 - c[i].x1) / L : 1, uy = L > 0 ? (c[i].y2 - c[i].y1) / L : 0;
        const double nx = -uy, ny = ux;
        r[i] = {c[i].x1 + nx * c[i].links,  c[i].y1 + ny * c[i].links,  c[i].x2 + nx * c[i].links,
                c[i].y2 + ny * c[i].links,  c[i].x1 - nx * c[i].rechts, c[i].y1 - ny * c[i].rechts,
                c[i].x2 - nx * c[i].rechts, c[i].y2 - ny * c[i].rechts, c[i].links + c[i].rechts < 0.01};
    }
    std::vector<std::array<double, 4>> seg;
    // The junctions.
    std::map<int, std::vector<Aansluiting>> knopen;
    for (size_t i = 0; i < n; ++i) {
        double h1 = std::atan2(c[i].y2 - c[i].y1, c[i].x2 - c[i].x1);
        if (h1 < 0)
            h1 += 2 * M_PI;
        double h2 = h1 + M_PI;
        if (h2 >= 2 * M_PI)
            h2 -= 2 * M_PI;
        knopen[c[i].knoop1].push_back({i, true, h1});
        knopen[c[i].knoop2].push_back({i, false, h2});
    }
    // The edge on the counter-clockwise side of an outline looking away from the junction is its left edge
    // at its start and its right edge at its end.
    auto ccwEind = [&](const Aansluiting& a) -> std::pair<double*, double*> {
        Randen& q = r[a.contour];
        return a.begin ? std::pair{&q.lx1, &q.ly1} : std::pair{&q.rx2, &q.ry2};
    };
    auto cwEind = [&](const Aansluiting& a) -> std::pair<double*, double*> {
        Randen& q = r[a.contour];
        return a.begin ? std::pair{&q.rx1, &q.ry1} : std::pair{&q.lx2, &q.ly2};
    };
    auto ccwVer = [&](const Aansluiting& a) -> std::pair<double, double> {
        const Randen& q = r[a.contour];
        return a.begin ? std::pair{q.lx2, q.ly2} : std::pair{q.rx1, q.ry1};
    };
    auto cwVer = [&](const Aansluiting& a) -> std::pair<double, double> {
        const Randen& q = r[a.contour];
        return a.begin ? std::pair{q.rx2, q.ry2} : std::pair{q.lx1, q.ly1};
    };
    for (auto& [knoop, lijst] : knopen) {
        if (lijst.size() == 1) {
            // A free end: closed across.
            const Aansluiting& a = lijst[0];
            auto [lx, ly] = ccwEind(a);
            auto [rx, ry] = cwEind(a);
            if (!r[a.contour].nul)
                seg.push_back({*lx, *ly, *rx, *ry});
            continue;
        }
        std::stable_sort(lijst.begin(), lijst.end(), [](const Aansluiting& p, const Aansluiting& q) { return p.hoek < q.hoek; });
        // Corners first computed, then applied: every edge end takes part in exactly one corner.
        struct Hoek {
            double* ax;
            double* ay;
            double* bx;
            double* by;
            double x, y;
            bool stap;
        };
        std::vector<Hoek> hoeken;
        const size_t k = lijst.size();
        for (size_t p = 0; p < k; ++p) {
            const Aansluiting& a = lijst[p];
            const Aansluiting& b = lijst[(p + 1) % k];
            auto [ax, ay] = ccwEind(a);
            auto [bx, by] = cwEind(b);
            auto [afx, afy] = ccwVer(a);
            auto [bfx, bfy] = cwVer(b);
            double t, u;
            const double maxW = 10 * std::max({c[a.contour].links + c[a.contour].rechts,
                                               c[b.contour].links + c[b.contour].rechts, 1.0});
            const double jx = a.begin ? c[a.contour].x1 : c[a.contour].x2, jy = a.begin ? c[a.contour].y1 : c[a.contour].y2;
            if (Snij(afx, afy, *ax, *ay, bfx, bfy, *bx, *by, &t, &u)) {
                const double px = afx + t * (*ax - afx), py = afy + t * (*ay - afy);
                if (std::hypot(px - jx, py - jy) <= maxW && t > 0 && u > 0) {
                    hoeken.push_back({ax, ay, bx, by, px, py, false});
                    continue;
                }
            }
            // Straight on (or a corner too far away): the edges keep their ends, joined by a step.
            hoeken.push_back({ax, ay, bx, by, 0, 0, true});
        }
        for (const Hoek& h : hoeken) {
            if (h.stap) {
                if (std::hypot(*h.ax - *h.bx, *h.ay - *h.by) > 0.01)
                    seg.push_back({*h.ax, *h.ay, *h.bx, *h.by});
            } else {
                *h.ax = h.x;
                *h.ay = h.y;
                *h.bx = h.x;
                *h.by = h.y;
            }
        }
    }
    // The edges, cut where they run inside the rectangle of an outline they do not meet at a junction.
    std::vector<std::array<double, 4>> randen;
    for (size_t i = 0; i < n; ++i) {
        randen.push_back({r[i].lx1, r[i].ly1, r[i].lx2, r[i].ly2});
        if (!r[i].nul)
            randen.push_back({r[i].rx1, r[i].ry1, r[i].rx2, r[i].ry2});
    }
    std::vector<size_t> eigenaar;
    for (size_t i = 0; i < n; ++i) {
        eigenaar.push_back(i);
        if (!r[i].nul)
            eigenaar.push_back(i);
    }
    // A coarse grid over the outlines' boxes keeps the test of every edge against every outline cheap.
    double minx = 1e300, miny = 1e300, maxx = -1e300, maxy = -1e300;
    for (const auto& q : r) {
        for (double x : {q.lx1, q.lx2, q.rx1, q.rx2}) {
            minx = std::min(minx, x);
            maxx = std::max(maxx, x);
        }
        for (double y : {q.ly1, q.ly2, q.ry1, q.ry2}) {
            miny = std::min(miny, y);
            maxy = std::max(maxy, y);
        }
    }
    const int G = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(n))), 1, 256);
    const double cx = std::max((maxx - minx) / G, 1e-9), cy = std::max((maxy - miny) / G, 1e-9);
    auto celX = [&](double x) { return std::clamp(static_cast<int>((x - minx) / cx), 0, G - 1); };
    auto celY = [&](double y) { return std::clamp(static_cast<int>((y - miny) / cy), 0, G - 1); };
    std::vector<std::vector<size_t>> rooster(static_cast<size_t>(G * G));
    std::vector<std::array<double, 8>> rechthoek(n);
    for (size_t i = 0; i < n; ++i) {
        const BalkContour& b = c[i];
        const double L = Lengte(b);
        const double ux = L > 0 ? (b.x2 - b.x1) / L : 1, uy = L > 0 ? (b.y2 - b.y1) / L : 0;
        const double nx = -uy, ny = ux;
        rechthoek[i] = {b.x1 - nx * b.rechts, b.y1 - ny * b.rechts, b.x2 - nx * b.rechts, b.y2 - ny * b.rechts,
                        b.x2 + nx * b.links,  b.y2 + ny * b.links,  b.x1 + nx * b.links,  b.y1 + ny * b.links};
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (int k = 0; k < 4; ++k) {
            x0 = std::min(x0, rechthoek[i][2 * k]);
            x1 = std::max(x1, rechthoek[i][2 * k]);
            y0 = std::min(y0, rechthoek[i][2 * k + 1]);
            y1 = std::max(y1, rechthoek[i][2 * k + 1]);
        }
        for (int gx = celX(x0); gx <= celX(x1); ++gx)
            for (int gy = celY(y0); gy <= celY(y1); ++gy)
                rooster[static_cast<size_t>(gx * G + gy)].push_back(i);
    }
    for (size_t e = 0; e < randen.size(); ++e) {
        const size_t i = eigenaar[e];
        std::vector<std::array<double, 4>> stukken{randen[e]};
        std::vector<size_t> kandidaten;
        const auto& s = randen[e];
        for (int gx = celX(std::min(s[0], s[2])); gx <= celX(std::max(s[0], s[2])); ++gx)
            for (int gy = celY(std::min(s[1], s[3])); gy <= celY(std::max(s[1], s[3])); ++gy)
                for (size_t j : rooster[static_cast<size_t>(gx * G + gy)])
                    kandidaten.push_back(j);
        std::sort(kandidaten.begin(), kandidaten.end());
        kandidaten.erase(std::unique(kandidaten.begin(), kandidaten.end()), kandidaten.end());
        for (size_t j : kandidaten) {
            if (j == i || r[j].nul)
                continue;
            if (c[j].knoop1 == c[i].knoop1 || c[j].knoop1 == c[i].knoop2 || c[j].knoop2 == c[i].knoop1 ||
                c[j].knoop2 == c[i].knoop2)
                continue;
            const auto& q = rechthoek[j];
            std::vector<std::array<double, 4>> nieuw;
            for (const auto& st : stukken) {
                // Clip the piece against the convex rectangle (counter-clockwise corners): the part inside goes.
                const double dx = st[2] - st[0], dy = st[3] - st[1];
                double tin = 0, tuit = 1;
                bool buiten = false;
                for (int k = 0; k < 4 && !buiten; ++k) {
                    const double ax = q[2 * k], ay = q[2 * k + 1];
                    const double bx = q[(2 * k + 2) % 8], by = q[(2 * k + 3) % 8];
                    // Inside is left of a->b, by more than a small margin (an edge on the side is not inside).
                    const double ex = bx - ax, ey = by - ay, el = std::hypot(ex, ey);
                    if (el < 1e-12)
                        continue;
                    const double f0 = Kruis(ex, ey, st[0] - ax, st[1] - ay) / el - 0.01;
                    const double fd = Kruis(ex, ey, dx, dy) / el;
                    if (std::fabs(fd) < 1e-12) {
                        if (f0 <= 0)
                            buiten = true;
                        continue;
                    }
                    const double t = -f0 / fd;
                    if (fd > 0)
                        tin = std::max(tin, t);
                    else
                        tuit = std::min(tuit, t);
                }
                if (buiten || tin >= tuit - 1e-9) {
                    nieuw.push_back(st);
                    continue;
                }
                if (tin > 0)
                    nieuw.push_back({st[0], st[1], st[0] + tin * dx, st[1] + tin * dy});
                if (tuit < 1)
                    nieuw.push_back({st[0] + tuit * dx, st[1] + tuit * dy, st[2], st[3]});
            }
            stukken = std::move(nieuw);
            if (stukken.empty())
                break;
        }
        for (const auto& st : stukken)
            if (std::hypot(st[2] - st[0], st[3] - st[1]) > 0.01)
                seg.push_back(st);
    }
    return seg;
}

namespace {

void VoegBalkAsMaatpuntenToe(TekenJob& job, double x1, double y1, double x2, double y2, double exc)
{
    VoorMaatlijnen(job, 16, [&](const MaatlijnLijn& l) {
        for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
            const double langs = l.Langs(x, y);
            if (std::fabs(l.Dwars(x, y) - exc) <= 10 && langs >= -500 && langs <= l.L + 500)
                VoegMaatpuntToe(job, {l.n, static_cast<float>(langs)});
        }
    });
}

void VoegDoorsnedeMaatpuntenToe(TekenJob& job, double x, double y, double hoek, double exc)
{
    VoorMaatlijnen(job, 8, [&](const MaatlijnLijn& l) {
        const double langs = l.Langs(x, y);
        const double verschil = std::fabs(std::remainder(BepaalHoekInRadialen(l.ux, l.uy) - hoek, 2 * M_PI));
        if (std::fabs(l.Dwars(x, y) - exc) <= 10 && langs >= -0.01 && langs <= l.L + 0.01 && verschil <= 0.01)
            VoegMaatpuntToe(job, {l.n, static_cast<float>(langs)});
    });
}

void VoegBalkRandMaatpuntenToe(TekenJob& job, const std::vector<std::array<double, 4>>& seg)
{
    VoorMaatlijnen(job, 4, [&](const MaatlijnLijn& l) {
        const double* p = l.p;
        for (const auto& s : seg) {
            const double Ls = std::hypot(s[2] - s[0], s[3] - s[1]);
            if (Ls < 10)
                continue;
            const double p0 = l.Langs(s[0], s[1]), p1 = l.Langs(s[2], s[3]);
            if (!(std::fabs(p0 - p1) <= 10 || std::fabs(std::fabs(p0) - std::fabs(p1)) <= 0.001 * std::fabs(p0)))
                continue;
            double u, v;
            if (!Snij(p[0], p[1], p[2], p[3], s[0], s[1], s[2], s[3], &u, &v))
                continue;
            if (((u >= -0.5 && u <= 1.5) || l.L <= 500) && ((v >= -0.5 && v <= 1.5) || Ls <= 500) && u * l.L >= -500 &&
                u * l.L <= l.L + 500 && v * Ls >= -1250 && v * Ls <= Ls + 1250)
                VoegMaatpuntToe(job, {l.n, static_cast<float>(p0)});
        }
    });
}

}  // namespace

void TekenRekenassen(TekenJob& job)
{
    KpModel& m = *job.m;
    const DxfTekenBlok& kb = job.blok();
    job.s = TekenSchaal(job.ctx, kb);
    const DxfTekenLaag& laag = job.t->lagen[kLaagBalken];
    if (kpg_IsDxf(job.ctx)) {
        kpg_SetDxfFont(job.ctx, laag.font.c_str(), job.programmaMap.c_str());
        kpg_SetTxtLayer(job.ctx, "REKENAS");
        kpg_SetDxfLayer(job.ctx, "REKENAS");
    } else {
        SelecteerLaag(job, laag);
    }
    kpg_Init_Ass(job.ctx, job.s * kb.Xpos, job.s * kb.Ypos, 0);
    ZetTekstHoogte(job, job.s * laag.tekstAfm);
    const int n = m.g_pBalken ? m.g_pBalken->count : 0;
    for (int i = 0; i < n; ++i) {
        if (job.Afgebroken())
            break;
        double x1, y1, x2, y2;
        if (!Dxf_GetBalkEindpuntenMm(m, i, &x1, &y1, &x2, &y2) || !std::isfinite(x1 + y1 + x2 + y2))
            continue;
        kpg_MoveTo(job.ctx, x1, y1);
        kpg_LineTo(job.ctx, x2, y2);
        const std::string naam = Naam(*KpRecord<Balk>(m.g_pBalken, i));
        kpg_TextOut(job.ctx, x1 + 0.1234567 * (x2 - x1), y1 + 0.1234567 * (y2 - y1), 0, 0, naam.c_str(), -1);
    }
    kpg_Clr_Ass(job.ctx);
}

void TekenBalken(TekenJob& job)
{
    KpModel& m = *job.m;
    const DxfTekenBlok& kb = job.blok();
    job.s = TekenSchaal(job.ctx, kb);
    if (kb.RekenAs)
        TekenRekenassen(job);
    SelecteerLaag(job, job.t->lagen[kLaagBalken]);
    kpg_Init_Ass(job.ctx, job.s * kb.Xpos, job.s * kb.Ypos, 0);
    std::vector<BalkContour> c = BalkContouren_Maak(m, 1000);
    const int n = m.g_pBalken ? m.g_pBalken->count : 0;
    if (kb.Maatv)
        for (int i = 0; i < n; ++i) {
            if (job.Afgebroken())
                break;
            const Balk& b = *KpRecord<Balk>(m.g_pBalken, i);
            VerlengdeAs as;
            if (!BepaalVerlengdeAs(m, i, 1000, 1e-6, &as))
                continue;
            const double x1 = as.x1, y1 = as.y1, x2 = as.x2, y2 = as.y2, ux = as.ux, uy = as.uy, Lv = as.lengte;
            const double hoek = BepaalHoekInRadialen(ux, uy);
            double som = 0;
            const std::vector<Balkdeel> delen = Delen(b);
            for (size_t k = 0; k + 1 < delen.size(); ++k) {
                som += 1000.0 * delen[k].lengte;
                if (som >= Lv - 0.1)
                    break;
                VoegDoorsnedeMaatpuntenToe(job, x1 + som * ux, y1 + som * uy, hoek, 1000.0 * b.rec.EccentricityY);
            }
            VoegBalkAsMaatpuntenToe(job, x1, y1, x2, y2, 1000.0 * b.rec.EccentricityY);
        }
    BalkContouren_Verleng(c);
    if (job.Afgebroken()) {
        kpg_Clr_Ass(job.ctx);
        return;
    }
    if (kb.Balknamen) {
        double h = 0;
        TekstAfm(job, "W", nullptr, &h);
        for (const BalkContour& b : c) {
            const double a = BepaalHoekInGraden(b.x2 - b.x1, b.y2 - b.y1);
            const double d = 1.5 * b.links + h, ar = (a + 90) * M_PI / 180;
            const double x = (b.x1 + b.x2) / 2 + d * std::cos(ar), y = (b.y1 + b.y2) / 2 + d * std::sin(ar);
            kpg_TextOut(job.ctx, x, y, TekstHoek(a), 4, b.naam.c_str(), -1);
        }
    }
    BalkContouren_Splits(c);
    BalkContouren_Knopen(c);
    const std::vector<std::array<double, 4>> seg = c.empty() ? std::vector<std::array<double, 4>>{} : BalkContouren_Omtrek(c);
    if (kb.Maatv)
        VoegBalkRandMaatpuntenToe(job, seg);
    if (!seg.empty())
        TekenLijnstukken(job.ctx, seg, 1.0);
    kpg_Clr_Ass(job.ctx);
    job.Afgebroken();
}

void TekenProfielranden(tagTHDC* ctx, const KpModel& m)
{
    // The outline rules work in millimetres (their tolerances are).
    std::vector<BalkContour> c = BalkContouren_Maak(m, 1000);
    if (c.empty())
        return;
    BalkContouren_Verleng(c);
    BalkContouren_Splits(c);
    BalkContouren_Knopen(c);
    kpg_SetPen(ctx, VollePen(0));
    TekenLijnstukken(ctx, BalkContouren_Omtrek(c), 0.001);
}
