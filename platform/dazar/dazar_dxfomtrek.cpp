// dazar_dxfomtrek.cpp - closed outlines of one layer of a DXF file.
#include "dazar_dxfomtrek.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTol = 1e-3;          // ends within this distance (mm) meet
constexpr double kMaxCoord = 1e12;     // coordinates beyond this are damage
constexpr size_t kMaxSegmenten = 200000;

using Punt = std::pair<double, double>;

struct Hoekpunt {
    double x = 0, y = 0, bulge = 0;
};

bool Zelfde(const Punt& a, const Punt& b) { return std::fabs(a.first - b.first) <= kTol && std::fabs(a.second - b.second) <= kTol; }

// The vertices of a polyline with its bulges resolved: the arc from a vertex to the next one, with bulge
// tan(angle / 4), as chords of at most 10 degrees (at most 36 per segment).
bool Uitgerold(const std::vector<Hoekpunt>& v, bool gesloten, std::vector<Punt>* uit)
{
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        uit->emplace_back(v[i].x, v[i].y);
        if (uit->size() > kDxfMaxOmtrekPunten)
            return false;
        if (!gesloten && i + 1 == n)
            break;
        const Hoekpunt& a = v[i];
        const Hoekpunt& b = v[(i + 1) % n];
        if (std::fabs(a.bulge) < 1e-9 || !std::isfinite(a.bulge) || std::fabs(a.bulge) > 1e6)
            continue;
        const double hoek = 4 * std::atan(a.bulge);  // signed included angle, anticlockwise positive
        const double dx = b.x - a.x, dy = b.y - a.y, koorde = std::hypot(dx, dy);
        if (koorde < kTol)
            continue;
        // Centre: on the chord's perpendicular bisector at distance (c/2) / tan(angle/2).
        const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
        const double afstand = koorde / 2 / std::tan(hoek / 2);
        const double cx = mx - dy / koorde * afstand, cy = my + dx / koorde * afstand;
        const double straal = std::hypot(a.x - cx, a.y - cy);
        const double begin = std::atan2(a.y - cy, a.x - cx);
        const int stappen = std::clamp(static_cast<int>(std::ceil(std::fabs(hoek) / (kPi / 18))), 1, 36);
        for (int k = 1; k < stappen; ++k) {
            const double t = begin + hoek * k / stappen;
            uit->emplace_back(cx + straal * std::cos(t), cy + straal * std::sin(t));
        }
        if (uit->size() > kDxfMaxOmtrekPunten)
            return false;
    }
    return true;
}

struct Sleutel {
    int64_t x, y;
    bool operator==(const Sleutel& o) const { return x == o.x && y == o.y; }
};
struct SleutelHash {
    // in unsigned arithmetic: the product of a far cell's number may wrap, which is well defined there
    size_t operator()(const Sleutel& s) const {
        return std::hash<uint64_t>()(static_cast<uint64_t>(s.x) * 1000003u ^ static_cast<uint64_t>(s.y));
    }
};
// The cell number of a coordinate; points of a far arc (a large bulge) are held inside the range of int64.
int64_t CelNummer(double v) { return static_cast<int64_t>(std::clamp(std::floor(v / (4 * kTol)), -4e18, 4e18)); }
Sleutel Cel(const Punt& p) { return {CelNummer(p.first), CelNummer(p.second)}; }

// Chains of segments joined end to end: closed chains become outlines, the others are counted open.
void Ketens(const std::vector<std::pair<Punt, Punt>>& seg, std::vector<std::vector<Punt>>* gesloten, int* open)
{
    std::unordered_multimap<Sleutel, size_t, SleutelHash> eind;  // cell of an end -> segment
    for (size_t i = 0; i < seg.size(); ++i) {
        eind.emplace(Cel(seg[i].first), i);
        eind.emplace(Cel(seg[i].second), i);
    }
    std::vector<bool> gebruikt(seg.size(), false);
    auto zoek = [&](const Punt& p, size_t* j, bool* omgekeerd) {
        const Sleutel c = Cel(p);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto [b, e] = eind.equal_range(Sleutel{c.x + dx, c.y + dy});
                for (auto it = b; it != e; ++it) {
                    const size_t k = it->second;
                    if (gebruikt[k])
                        continue;
                    if (Zelfde(seg[k].first, p)) {
                        *j = k, *omgekeerd = false;
                        return true;
                    }
                    if (Zelfde(seg[k].second, p)) {
                        *j = k, *omgekeerd = true;
                        return true;
                    }
                }
            }
        return false;
    };
    for (size_t i = 0; i < seg.size(); ++i) {
        if (gebruikt[i])
            continue;
        gebruikt[i] = true;
        std::vector<Punt> keten{seg[i].first, seg[i].second};
        size_t j = 0;
        bool omgekeerd = false;
        while (!Zelfde(keten.back(), keten.front()) && zoek(keten.back(), &j, &omgekeerd)) {
            gebruikt[j] = true;
            keten.push_back(omgekeerd ? seg[j].first : seg[j].second);
        }
        if (keten.size() >= 4 && Zelfde(keten.back(), keten.front())) {
            keten.pop_back();
            gesloten->push_back(std::move(keten));
        } else {
            ++*open;
        }
    }
}

}  // namespace

int kpg_Dxfin_Lagen(DxfDocument* doc, std::vector<std::string>* lagen)
{
    if (!doc || !doc->open || !lagen)
        return 0;
    lagen->clear();
    KpgDxfTokenizer tok(doc->tekst);
    KpgDxfGroep g;
    std::string sectie;
    size_t entiteiten = 0;
    bool meer = tok.Volgende(&g);
    while ((meer = kpg_DxfNaarEntiteit(&tok, &g, meer, &sectie))) {
        const std::string_view soort = g.waarde;
        if (soort == "EOF" || ++entiteiten > kDxfMaxEntiteiten)
            break;
        const bool telt = sectie == "ENTITIES" && (soort == "LINE" || soort == "LWPOLYLINE" || soort == "POLYLINE");
        std::string laag;
        bool papier = false;
        while ((meer = tok.Volgende(&g)) && g.code != 0) {
            if (g.code == 8)
                laag = std::string(g.waarde.substr(0, 255));
            else if (g.code == 67)
                papier = g.waarde == "1";
        }
        if (telt && !papier && !laag.empty() &&
            std::none_of(lagen->begin(), lagen->end(), [&](const std::string& l) { return kpg_DxfGelijkeNaam(l, laag); }))
            lagen->push_back(kpg_DxfTekstNaarUtf8(laag, doc->utf8));
    }
    return static_cast<int>(lagen->size());
}

int kpg_Dxfin_Omtrekken(DxfDocument* doc, const std::string& laag, std::vector<DxfOmtrek>* omtrekken,
                        DxfOmtrekInfo* info)
{
    DxfOmtrekInfo leeg;
    DxfOmtrekInfo& inf = info ? *info : leeg;
    inf = DxfOmtrekInfo{};
    if (!doc || !doc->open || !omtrekken)
        return 0;
    omtrekken->clear();
    std::vector<std::vector<Punt>> gesloten;
    std::vector<std::pair<Punt, Punt>> segmenten;
    size_t punten = 0;
    KpgDxfTokenizer tok(doc->tekst);
    KpgDxfGroep g;
    std::string sectie;
    size_t entiteiten = 0;
    // An old-style POLYLINE collects its VERTEX entities until SEQEND.
    bool inPolylijn = false, polyOnze = false, polyGesloten = false, polyOverslaan = false;
    std::vector<Hoekpunt> polyPunten;

    auto voegPolylijnToe = [&](const std::vector<Hoekpunt>& v, bool dicht) {
        if (v.size() < 2)
            return true;
        std::vector<Punt> p;
        if (!Uitgerold(v, dicht, &p))
            return false;
        if (!dicht && p.size() >= 4 && Zelfde(p.front(), p.back()))
            dicht = true, p.pop_back();
        if (dicht && p.size() >= 2 && Zelfde(p.front(), p.back()))
            p.pop_back();
        if (dicht) {
            if (p.size() < 3)
                return true;
            punten += p.size();
            gesloten.push_back(std::move(p));
        } else {
            for (size_t i = 0; i + 1 < p.size(); ++i)
                segmenten.emplace_back(p[i], p[i + 1]);
        }
        return punten <= kDxfMaxOmtrekPunten && segmenten.size() <= kMaxSegmenten;
    };

    bool meer = tok.Volgende(&g);
    while ((meer = kpg_DxfNaarEntiteit(&tok, &g, meer, &sectie))) {
        const std::string_view soort = g.waarde;
        if (soort == "EOF")
            break;
        if (++entiteiten > kDxfMaxEntiteiten)
            return 0;
        const bool entiteit = sectie == "ENTITIES";
        std::string l;
        bool papier = false;
        int vlag = 0;
        double p[6] = {0, 0, 0, 0, 0, 0}, bulge = 0;
        std::vector<Hoekpunt> lw;  // the vertices of an LWPOLYLINE
        while ((meer = tok.Volgende(&g)) && g.code != 0) {
            double d = 0;
            switch (g.code) {
            case 8: l = std::string(g.waarde.substr(0, 255)); break;
            case 67: papier = g.waarde == "1"; break;
            case 70:
                if (kpg_DxfGetal(g.waarde, &d))
                    vlag = kpg_DxfGeheel(d);
                break;
            case 10: case 20: case 30: case 11: case 21: case 31:
                if (!entiteit)
                    break;
                if (!kpg_DxfGetal(g.waarde, &d) || std::fabs(d) > kMaxCoord)
                    return 0;
                if (soort == "LWPOLYLINE") {
                    if (g.code == 10) {
                        if (lw.size() >= kDxfMaxOmtrekPunten)
                            return 0;
                        lw.push_back({d, 0, 0});
                    } else if (g.code == 20 && !lw.empty()) {
                        lw.back().y = d;
                    }
                } else {
                    p[g.code % 10 == 0 ? g.code / 10 - 1 : 3 + g.code / 10 - 1] = d;
                }
                break;
            case 42:
                if (entiteit && kpg_DxfGetal(g.waarde, &d)) {
                    if (soort == "LWPOLYLINE" && !lw.empty())
                        lw.back().bulge = d;
                    else
                        bulge = d;
                }
                break;
            default: break;
            }
        }
        if (!entiteit || papier)
            continue;
        // Layer names compare as the layer list gives them (UTF-8, whatever the file's code page).
        const bool onze = !l.empty() && kpg_DxfGelijkeNaam(kpg_DxfTekstNaarUtf8(l, doc->utf8), laag);
        if (soort == "LINE" && onze) {
            if (std::fabs(p[2]) > kTol || std::fabs(p[5]) > kTol) {
                ++inf.overgeslagen;
                continue;
            }
            const Punt a{p[0], p[1]}, b{p[3], p[4]};
            if (!Zelfde(a, b))
                segmenten.emplace_back(a, b);
            if (segmenten.size() > kMaxSegmenten)
                return 0;
        } else if (soort == "LWPOLYLINE" && onze) {
            if (!voegPolylijnToe(lw, (vlag & 1) != 0))
                return 0;
        } else if (soort == "POLYLINE") {
            inPolylijn = true;
            polyOnze = onze;
            polyGesloten = (vlag & 1) != 0;
            // 3D polylines (8), polygon meshes (16) and polyface meshes (64) are no plane outline.
            polyOverslaan = (vlag & (8 | 16 | 64)) != 0 || std::fabs(p[2]) > kTol;
            polyPunten.clear();
        } else if (soort == "VERTEX" && inPolylijn) {
            if (polyPunten.size() >= kDxfMaxOmtrekPunten)
                return 0;
            polyPunten.push_back({p[0], p[1], bulge});
        } else if (soort == "SEQEND" && inPolylijn) {
            inPolylijn = false;
            if (polyOnze && polyOverslaan)
                ++inf.overgeslagen;
            else if (polyOnze && !voegPolylijnToe(polyPunten, polyGesloten))
                return 0;
            polyPunten.clear();
        }
    }
    Ketens(segmenten, &gesloten, &inf.open);
    size_t totaal = 0;
    for (const auto& o : gesloten)
        totaal += o.size();
    if (totaal > kDxfMaxOmtrekPunten)
        return 0;
    for (auto& o : gesloten)
        omtrekken->push_back(DxfOmtrek{std::move(o)});
    return static_cast<int>(omtrekken->size());
}
