// Conversion of the grillage into the analysis model of the kernel.
#include "KpRekConversie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "KpBalkHulp.h"
#include "KpBalkVelden.h"
#include "KpBelGevallen.h"
#include "KpBelasting.h"
#include "KpRekToegang.h"
#include "KpRekVeldenEigenGewicht.h"
#include "kplib_texts.h"
#include "rek_aansluiting.h"
#include "rek_steunpunt.h"

namespace kprekdrv {

using namespace kprek;

double RekRond4(double x) { return std::round(x * 10000.0) / 10000.0; }

namespace {

// A point of a beam's point list.
struct Punt {
    double pos = 0;
    int knoop = 0;        // 1-based, 0 none yet
    int doorsnede = 0;    // 1-based section from this point on, 0 unset
    std::string codeEind, codeBegin;  // connection code of the bar that ends / starts here
    double bedding = -1, breedte = -1;  // from this point on; negative: unset
    bool grens = false;   // span boundary (a hard support)
    int steunpunt = 0;    // support index + 1
};

struct Werk {
    KpModel& m;
    RekenModel& r;
    KpConversieUitslag& uit;
    std::vector<std::vector<Punt>> punten;
    bool teVeelKnopen = false;

    // The nearest node within the tolerance (search), else a new node at the rounded point.
    int ZoekOfMaakKnoop(double x, double y, bool zoek) {
        x = RekRond4(x);
        y = RekRond4(y);
        if (zoek) {
            int best = 0;
            double dBest = kKnoopTol;
            const int n = std::min<int>(r.aantalKnopen(), kMaxKnopenGeneratie);
            for (int i = 0; i < n; ++i) {
                // The distance is at least each coordinate's difference: a node farther in x or y than the best
                // so far cannot win.
                const double ex = r.knopen[i].x - x, ey = r.knopen[i].y - y;
                if (std::fabs(ex) >= dBest || std::fabs(ey) >= dBest) continue;
                const double d = std::hypot(ex, ey);
                if (d < dBest) {
                    dBest = d;
                    best = i + 1;
                }
            }
            if (best) return best;
        }
        if (r.aantalKnopen() >= kMaxKnopenGeneratie + 1) {
            teVeelKnopen = true;
            return 1;
        }
        r.knopen.push_back({r.aantalKnopen() + 1, x, 0.0, y, 0.0, 0});
        return r.aantalKnopen();
    }

    void VoegPuntToe(std::vector<Punt>& lijst, Punt p) {
        if (p.knoop)
            for (Punt& q : lijst)
                if (q.knoop == p.knoop && std::fabs(q.pos - p.pos) < 0.3) {
                    Samen(q, p);
                    return;
                }
        const double tol = p.knoop ? 0.01 : 0.1;
        for (Punt& q : lijst)
            if (std::fabs(q.pos - p.pos) < tol && (!p.knoop || !q.knoop || q.knoop == p.knoop)) {
                Samen(q, p);
                return;
            }
        auto it = std::find_if(lijst.begin(), lijst.end(), [&](const Punt& q) { return q.pos > p.pos; });
        lijst.insert(it, p);
    }
    static void Samen(Punt& q, const Punt& p) {
        if (p.knoop) q.knoop = p.knoop;
        if (!p.codeEind.empty()) q.codeEind = p.codeEind;
        if (!p.codeBegin.empty()) q.codeBegin = p.codeBegin;
        if (p.steunpunt) q.steunpunt = p.steunpunt;
        q.grens = q.grens || p.grens;
        if (p.doorsnede) q.doorsnede = p.doorsnede;
        if (p.bedding >= 0) q.bedding = p.bedding;
        if (p.breedte >= 0) q.breedte = p.breedte;
    }
};

const SteunpuntType* TypeVan(KpModel& m, const Steunpunt& s) {
    const int t = std::max<int>(s.SupportTypeID - 1, 0);
    if (!m.g_pSteunpuntTypen || t >= m.g_pSteunpuntTypen->count) return nullptr;
    return KpRecord<SteunpuntType>(m.g_pSteunpuntTypen, t);
}

// A support of a hard kind closes a span: its vertical direction is not free and not a spring below 1000.
bool IsHard(const SteunpuntType* t) {
    if (!t) return false;
    const SteunpuntVrijheid& z = t->Ztranslation;
    return !(z.Type == 0 || (z.Type == 2 && z.Spring < 1000.0f));
}

const uint8_t* Doorsnede(KpModel& m, int d1) {
    if (d1 < 1 || d1 > static_cast<int>(m.proj.doorsneden.size())) return nullptr;
    return m.proj.doorsneden[static_cast<std::size_t>(d1 - 1)].img.data();
}

std::string Code(const char* veld, std::size_t n) {
    std::string c = KpTekstUtf8(veld, n);
    if (c.find_first_not_of(' ') == std::string::npos) c = "NDM";
    return c;
}

void Melding(KpConversieUitslag& uit, const char* titel, const char* fmt, double a, double b = 0) {
    char t[512];
    std::snprintf(t, sizeof t, fmt, a, b);
    uit.meldingen.push_back({titel, t});
}

// The span-load types the analysis takes: 1 and 2 distributed, 8, 9 and 12 at a point. Every other type (the
// kinds of the file format this program neither offers nor creates, and the crane-runway systems 15 to 17,
// which this program does not provide) cannot be represented.
bool IsRekenType(int type) { return type == 1 || type == 2 || type == 8 || type == 9 || type == 12; }

// A load that carries a value; one whose values are all zero loads nothing and is passed by.
bool DraagtLast(const VeldLast& l) { return l.LoadStart != 0.0f || l.LoadEnd != 0.0f; }

struct GeweigerdeLast {
    int balk, geval, last, type;
};

std::string LastTypeNaam(int type) {
    switch (type) {
    case 3: return "Qzp";
    case 4: return "Qxp";
    case 5: return "Qzg";
    case 6: return "Qxg";
    case 10: return "Pzg";
    case 11: return "Pxg";
    case 15: return "kraanbaan, passerend stelsel";
    case 16: return "kraanbaan, niet passerend stelsel";
    case 17: return "kraanbaan, meelopend wiel";
    default: return std::to_string(type);
    }
}

// One message per refused load (at most ten, then their number), naming the beam, the load case and the load.
void MeldGeweigerdeLasten(KpModel& m, const std::vector<GeweigerdeLast>& lasten, KpConversieUitslag& uit) {
    std::string titel = KPLIB_GetResTekst(KPLIB_GetTxtLib(), "CONVERR_VELDLAST", 0);
    std::string regel = KPLIB_GetResTekst(KPLIB_GetTxtLib(), "CONVERR_VELDLAST", 1);
    std::string uitleg = KPLIB_GetResTekst(KPLIB_GetTxtLib(), "CONVERR_VELDLAST", 2);
    std::string meer = KPLIB_GetResTekst(KPLIB_GetTxtLib(), "CONVERR_VELDLAST", 3);
    if (titel.empty()) titel = "Fout";
    if (regel.empty()) regel = "Balk %d:%s, belastinggeval %d:%s, last %d van het type %s:";
    if (uitleg.empty())
        uitleg = "deze last kan niet in de berekening worden opgenomen. De berekening is niet uitgevoerd; "
                 "verwijder de last of geef hem een type uit de veldlasten tabel.";
    if (meer.empty()) meer = "En nog %d lasten die niet in de berekening kunnen worden opgenomen.";
    for (std::size_t k = 0; k < lasten.size() && k < 10; ++k) {
        const GeweigerdeLast& g = lasten[k];
        const std::string balk = KpTekst(GetBalk(m, g.balk)->rec.Description);
        const std::string geval = KpTekst(KpRecord<LoadCase>(m.g_pBelGevallen, g.geval)->Description);
        const std::string tekst = KpFormatteer(regel, {g.balk + 1, balk, g.geval + 1, geval, g.last + 1,
                                                       LastTypeNaam(g.type)}) + "\n" + uitleg;
        uit.meldingen.push_back({titel, tekst});
    }
    if (lasten.size() > 10)
        uit.meldingen.push_back({titel, KpFormatteer(meer, {static_cast<int>(lasten.size() - 10)})});
}

// Section and material tables: E from N/mm2 to kN/m2; the width factor of every section and the torsion
// factor t applied (KpRekToegang.h).
void Tabellen(KpModel& m, RekenModel& r) {
    const double t = std::max(0.001, std::min(1.0, m.g_AlgGeg.TorsionPerc / 100.0));
    RekenModel_KopieerMaterialen(m, r);
    RekenModel_KopieerDoorsneden(m, t, false, r);
}

int MateriaalVan(KpModel& m, int d1) {
    const uint8_t* s = Doorsnede(m, d1);
    const int mat = s ? KpImgI16(s, kDoorsnedeMateriaal) : 1;
    const int nMat = m.g_pMaterialen ? m.g_pMaterialen->count : 0;
    return (mat >= 1 && mat <= std::max(nMat, 1)) ? mat : 1;
}

}  // namespace

KpConversieUitslag RekConverteerModel(KpModel& m) {
    KpConversieUitslag uit;
    uit.model = std::make_unique<RekenModel>();
    RekenModel& r = *uit.model;
    r.status = -10;
    Werk w{m, r, uit, {}};
    const int nBalken = GetAantalBalken(m);
    const int nSteun = m.g_pSteunpunten ? m.g_pSteunpunten->count : 0;
    for (int i = 0; i < nBalken; ++i) GetBalk(m, i)->rec.BeamID = static_cast<int16_t>(i);
    BepaalVeldenAlleBalken(m);
    Tabellen(m, r);
    w.punten.resize(static_cast<std::size_t>(nBalken));
    std::vector<std::pair<int, int>> eindKnopen(static_cast<std::size_t>(nBalken), {0, 0});
    std::vector<int> steunKnoop(static_cast<std::size_t>(nSteun), 0);
    int richting = 0;

    // 1. Nodes at the supports; a support near a beam end gives that end's node.
    for (int k = 0; k < nSteun; ++k) {
        Steunpunt& s = *KpRecord<Steunpunt>(m.g_pSteunpunten, k);
        const int b = s.BeamID - 1;
        if (b < 0 || b >= nBalken) continue;
        double x = 0, y = 0;
        GetSteunpuntCoordinaten(m, k, x, y, 1);
        const int knoop = w.ZoekOfMaakKnoop(x, y, false);
        steunKnoop[static_cast<std::size_t>(k)] = knoop;
        s.NodeID = static_cast<int16_t>(knoop);
        const double p = GetSteunpuntPositieOpBalk(m, k, b);
        const double L = GetBalk(m, b)->rec.Length;
        if (p < kKnoopTol && p < L / 2) eindKnopen[static_cast<std::size_t>(b)].first = knoop;
        else if (p > L - kKnoopTol) eindKnopen[static_cast<std::size_t>(b)].second = knoop;
    }
    // 2. Beam ends.
    for (int i = 0; i < nBalken; ++i) {
        const BalkRecord& br = GetBalk(m, i)->rec;
        richting |= std::fabs(br.Xend - br.Xstart) >= std::fabs(br.Yend - br.Ystart) ? 1 : 2;
        auto& ek = eindKnopen[static_cast<std::size_t>(i)];
        if (!ek.first) ek.first = w.ZoekOfMaakKnoop(br.Xstart, br.Ystart, true);
        if (!ek.second) ek.second = w.ZoekOfMaakKnoop(br.Xend, br.Yend, true);
        Punt a, e;
        a.pos = 0;
        a.knoop = ek.first;
        a.codeBegin = Code(br.ConnectionCodeStart, sizeof br.ConnectionCodeStart);
        e.pos = br.Length;
        e.knoop = ek.second;
        e.codeEind = Code(br.ConnectionCodeEnd, sizeof br.ConnectionCodeEnd);
        w.VoegPuntToe(w.punten[static_cast<std::size_t>(i)], a);
        w.VoegPuntToe(w.punten[static_cast<std::size_t>(i)], e);
    }
    // 3. Support points.
    for (int k = 0; k < nSteun; ++k) {
        const Steunpunt& s = *KpRecord<Steunpunt>(m.g_pSteunpunten, k);
        const int b = s.BeamID - 1;
        if (b < 0 || b >= nBalken) continue;
        Punt p;
        p.pos = GetSteunpuntPositieOpBalk(m, k, b);
        p.knoop = steunKnoop[static_cast<std::size_t>(k)];
        p.steunpunt = k + 1;
        p.grens = IsHard(TypeVan(m, s));
        w.VoegPuntToe(w.punten[static_cast<std::size_t>(b)], p);
    }
    // 4. Crossings of beams (segments, 0.0998 m beyond the ends).  Per beam its direction, length and box once;
    // a pair whose boxes (widened well beyond the tolerance) are apart cannot cross within it.
    struct Lijn {
        double dx, dy, L, x0, x1, y0, y1;
    };
    std::vector<Lijn> lijnen(static_cast<std::size_t>(nBalken));
    for (int i = 0; i < nBalken; ++i) {
        const BalkRecord& a = GetBalk(m, i)->rec;
        Lijn& l = lijnen[static_cast<std::size_t>(i)];
        l.dx = double(a.Xend) - a.Xstart;
        l.dy = double(a.Yend) - a.Ystart;
        l.L = std::hypot(l.dx, l.dy);
        constexpr double marge = 2 * kKnoopTol + 0.01;
        l.x0 = std::fmin(a.Xstart, a.Xend) - marge;
        l.x1 = std::fmax(a.Xstart, a.Xend) + marge;
        l.y0 = std::fmin(a.Ystart, a.Yend) - marge;
        l.y1 = std::fmax(a.Ystart, a.Yend) + marge;
    }
    for (int i = 0; i < nBalken; ++i)
        for (int j = i + 1; j < nBalken; ++j) {
            const Lijn& li = lijnen[static_cast<std::size_t>(i)];
            const Lijn& lj = lijnen[static_cast<std::size_t>(j)];
            // (A box with a coordinate that is not a number is never apart: such a pair takes the full test.)
            if (li.x1 < lj.x0 || lj.x1 < li.x0 || li.y1 < lj.y0 || lj.y1 < li.y0) continue;
            const BalkRecord& a = GetBalk(m, i)->rec;
            const BalkRecord& c = GetBalk(m, j)->rec;
            const double dax = li.dx, day = li.dy;
            const double dcx = lj.dx, dcy = lj.dy;
            const double La = li.L, Lc = lj.L;
            const double det = dax * dcy - day * dcx;
            if (La < 1e-9 || Lc < 1e-9 || std::fabs(det) < 1e-10 * La * Lc) continue;
            const double ex = double(c.Xstart) - a.Xstart, ey = double(c.Ystart) - a.Ystart;
            const double s = (ex * dcy - ey * dcx) / det * La;  // along beam i
            const double u = (ex * day - ey * dax) / det * Lc;  // along beam j
            if (s < -kKnoopTol || s > La + kKnoopTol || u < -kKnoopTol || u > Lc + kKnoopTol) continue;
            if (!(s > 0 || u > 0) || !(s < La || u < Lc)) continue;
            const double sp = std::clamp(s, 0.0, double(a.Length)), up = std::clamp(u, 0.0, double(c.Length));
            int knoop = 0;
            for (const Punt& q : w.punten[static_cast<std::size_t>(i)])
                if (q.knoop && std::fabs(q.pos - sp) < kKnoopTol) knoop = q.knoop;
            for (const Punt& q : w.punten[static_cast<std::size_t>(j)])
                if (!knoop && q.knoop && std::fabs(q.pos - up) < kKnoopTol) knoop = q.knoop;
            if (!knoop) knoop = w.ZoekOfMaakKnoop(a.Xstart + dax / La * s, a.Ystart + day / La * s, true);
            Punt pi, pj;
            pi.pos = sp;
            pi.knoop = knoop;
            pj.pos = up;
            pj.knoop = knoop;
            w.VoegPuntToe(w.punten[static_cast<std::size_t>(i)], pi);
            w.VoegPuntToe(w.punten[static_cast<std::size_t>(j)], pj);
        }
    // 6. Sectors: section, bedding and hinges from each sector's start point on.
    for (int i = 0; i < nBalken; ++i) {
        Balk& b = *GetBalk(m, i);
        auto& lijst = w.punten[static_cast<std::size_t>(i)];
        const double L = b.rec.Length;
        double van = 0, s = 0;
        const int standaard = std::max<int>(b.rec.DefaultSectionID, 1);
        for (Punt& p : lijst) p.doorsnede = standaard;
        for (int32_t k = 0; b.sectoren && k < b.sectoren->count; ++k) {
            const Sector& sec = *b.sectoren->At<Sector>(k);
            s += sec.Length;
            if (s > L - 0.05) s = L;
            Punt p;
            p.pos = s;
            if (sec.HingeEnd == 0 && s < L) p.codeEind = "-D-";
            w.VoegPuntToe(lijst, p);
            for (Punt& q : lijst)
                if (q.pos >= van - 1e-9 && q.pos < s - 1e-9) {
                    q.doorsnede = std::max<int>(sec.SectionStartID, 1);
                    q.bedding = sec.Bedding;
                    q.breedte = sec.Width;
                }
            van = s;
            if (s >= L) break;
        }
    }
    // 7. Subdivision: 25 m, bedded stretches 4 / beta (at least 0.25 m).
    for (int i = 0; i < nBalken; ++i) {
        auto& lijst = w.punten[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k + 1 < lijst.size(); ++k) {
            const Punt p = lijst[k];
            const double d = lijst[k + 1].pos - p.pos;
            double maxStuk = 25.0;
            if (p.bedding > 0.01) {
                const int ds = std::max(p.doorsnede, 1);
                const RekDoorsnede& drs = r.doorsneden[static_cast<std::size_t>(std::min<int>(ds, r.doorsneden.size()) - 1)];
                const double E = r.materialen[static_cast<std::size_t>(MateriaalVan(m, ds) - 1)].E;
                double bb = p.breedte;
                if (bb < 0.00001) bb = Doorsnede(m, ds) ? KpImgF64(Doorsnede(m, ds), 34) : 0.0;
                const double EI = E * drs.I;
                // beta = (b k / (4 E I))^0.25
                if (EI > 1e-15 && bb * p.bedding / (4 * EI) > 1e-15)
                    maxStuk = std::max(0.25, 4.0 / std::pow(bb * p.bedding / (4 * EI), 0.25));
            }
            const int n = static_cast<int>(d / maxStuk + 0.9);
            if (n <= 1) continue;
            for (int j = 1; j < n; ++j) {
                Punt q;
                q.pos = p.pos + d * j / n;
                q.doorsnede = p.doorsnede;
                q.bedding = p.bedding;
                q.breedte = p.breedte;
                lijst.insert(lijst.begin() + static_cast<std::ptrdiff_t>(k + j), q);
            }
            k += static_cast<std::size_t>(n - 1);
        }
    }
    // 8. Nodes for the remaining points.
    for (int i = 0; i < nBalken; ++i)
        for (Punt& p : w.punten[static_cast<std::size_t>(i)])
            if (!p.knoop) {
                double x = 0, y = 0;
                GetPuntLangsBalk(m, i, p.pos, 0, x, y);
                p.knoop = w.ZoekOfMaakKnoop(x, y, true);
            }
    // 9. A node that carries a support takes the support's coordinates.
    for (int k = 0; k < nSteun; ++k) {
        const int n = steunKnoop[static_cast<std::size_t>(k)];
        if (!n || n > r.aantalKnopen()) continue;
        double x = r.knopen[n - 1].x, y = r.knopen[n - 1].y;
        GetSteunpuntCoordinaten(m, k, x, y, 1);
        r.knopen[n - 1].x = RekRond4(x);
        r.knopen[n - 1].y = RekRond4(y);
    }
    // 10. Beams that give no bars.
    for (int i = 0; i < nBalken; ++i) {
        const auto& lijst = w.punten[static_cast<std::size_t>(i)];
        bool fout = lijst.size() < 2 || lijst.front().knoop == lijst.back().knoop;
        for (std::size_t k = 0; !fout && k + 1 < lijst.size(); ++k) fout = lijst[k].knoop == lijst[k + 1].knoop;
        if (fout) {
            Melding(uit, "Fout", "Balk %.0f is te kort of te complex om een rekenmodel van te maken.", i + 1);
            uit.code = REK_GEWEIGERD;
            return uit;
        }
    }
    // Capacity.
    int nStaven = 0;
    for (const auto& l : w.punten) nStaven += static_cast<int>(l.size()) - 1;
    if (w.teVeelKnopen || r.aantalKnopen() > kKapKnopen) {
        Melding(uit, "Fout", "KAP_KNOPEN: maximaal %.0f knopen, het model heeft er %.0f.", kKapKnopen,
                w.teVeelKnopen ? kMaxKnopenGeneratie + 1 : r.aantalKnopen());
        uit.code = REK_GEWEIGERD;
        return uit;
    }
    if (nStaven > kKapStaven) {
        Melding(uit, "Fout", "KAP_STAVEN: maximaal %.0f staven, het model heeft er %.0f.", kKapStaven, nStaven);
        uit.code = REK_GEWEIGERD;
        return uit;
    }
    // Bars, beams and spans.
    bool teKort = false;
    for (int i = 0; i < nBalken; ++i) {
        const auto& lijst = w.punten[static_cast<std::size_t>(i)];
        RekBalk rb;
        rb.naam = std::to_string(i + 1) + ":" + KpTekst(GetBalk(m, i)->rec.Description);
        rb.eersteStaaf = r.aantalStaven();
        rb.eersteVeld = 0;
        uit.eersteStaafVanBalk.push_back(r.aantalStaven());
        int veld = 1;
        for (std::size_t k = 0; k + 1 < lijst.size(); ++k) {
            const Punt& p = lijst[k];
            const Punt& q = lijst[k + 1];
            RekStaaf s;
            s.balk = i + 1;
            s.veld = veld;
            s.nummer = r.aantalStaven() + 1;
            s.beginKnoop = p.knoop;
            s.eindKnoop = q.knoop;
            ParseAansluitCodeOpgeslagen(p.codeBegin.empty() ? "NDM" : p.codeBegin, s.beginAansluiting);
            ParseAansluitCodeOpgeslagen(q.codeEind.empty() ? "NDM" : q.codeEind, s.eindAansluiting);
            s.volgNummer = static_cast<int>(k) + 1;
            s.posInBalk = p.pos;
            const RekKnoop& a = r.knopen[p.knoop - 1];
            const RekKnoop& b = r.knopen[q.knoop - 1];
            s.lengte = std::hypot(b.x - a.x, b.y - a.y);
            if (RekRond4(q.pos - p.pos) < 0.09) {
                Melding(uit, "Konversie probleem",
                        "In balknr:%.0f ontstaat op positie:%.3lf een staaf met een lengte <=.1m\nDit is NIET "
                        "toegestaan!\nVereenvoudig de constructie\n",
                        i + 1, p.pos);
                teKort = true;
            }
            r.staven.push_back(s);
            RekStaafDeel d;
            d.staaf = s.nummer;
            d.lengte = s.lengte;
            d.doorsnede = std::max(p.doorsnede, 1);
            d.materiaal = MateriaalVan(m, d.doorsnede);
            double bb = p.breedte;
            if (bb < 0.00001) bb = Doorsnede(m, d.doorsnede) ? KpImgF64(Doorsnede(m, d.doorsnede), 34) : 0.0;
            d.bedding = std::max(0.0, p.bedding) * bb;
            d.gebed = d.bedding > 0.1 ? 1 : 0;
            r.staafDelen.push_back(d);
            if (q.grens && k + 2 < lijst.size()) ++veld;
        }
        rb.aantalStaven = r.aantalStaven() - rb.eersteStaaf;
        rb.aantalVelden = veld;
        r.balken.push_back(rb);
    }
    if (teKort) {
        uit.code = REK_GEWEIGERD;
        return uit;
    }
    RekVulEersteDelen(r);

    // Support rows.
    bool rxVast = false, ryVast = false, hoeken = false, excentrisch = false;
    for (int k = 0; k < nSteun; ++k) {
        Steunpunt& s = *KpRecord<Steunpunt>(m.g_pSteunpunten, k);
        const SteunpuntType* t = TypeVan(m, s);
        const int knoop = steunKnoop[static_cast<std::size_t>(k)];
        if (!t || !knoop) continue;
        double hoek = s.SupportAngle;
        if (t->CoordinateSystem == 1 && s.BeamID >= 1 && s.BeamID <= nBalken) {
            const BalkRecord& br = GetBalk(m, s.BeamID - 1)->rec;
            hoek += std::atan2(double(br.Yend) - br.Ystart, double(br.Xend) - br.Xstart) * 180.0 / 3.14159265358979323846;
        }
        int rij = 0;
        if (std::fabs(hoek) >= 0.00001) {
            rij = RekAddSupportDirection(r, hoek);
            hoeken = true;
        }
        if (std::fabs(s.Eccentricity) > 0.00099f) excentrisch = true;
        const SteunpuntVrijheid* v[3] = {&t->Xrotation, &t->Ztranslation, &t->Yrotation};
        for (int d = 0; d < 3; ++d) {
            RekSteunpunt row;
            bool vast = false;
            switch (v[d]->Type) {
                case 1: RekAddSupportRow(row, knoop, STEUN_VAST, 2 * d, 0, rij, -1); vast = true; break;
                case 2: {
                    // A spring with its force limits becomes a curve support.
                    RekContext veerCtx;
                    if (!RekAddSpring(veerCtx, r, 4 * 65000, knoop, STEUN_VEER, 2 * d, v[d]->Spring, 0,
                                      v[d]->LowerLimit, v[d]->UpperLimit, 0, std::fabs(hoek) >= 0.00001 ? hoek : 0.0)) {
                        for (const RekMelding& x : veerCtx.meldingen) uit.meldingen.push_back({x.onderwerp, x.tekst});
                        uit.code = REK_GEWEIGERD;
                        return uit;
                    }
                    if (v[d]->Spring >= 0.000001f) rxVast = rxVast || d == 0, ryVast = ryVast || d == 2;
                    continue;
                }
                case 3: RekAddSupportRow(row, knoop, STEUN_VOORGESCHREVEN, 2 * d, v[d]->Translation, rij, -1); vast = true; break;
                default: continue;
            }
            r.steunpunten.push_back(row);
            if (vast && d == 0) rxVast = true;
            if (vast && d == 2) ryVast = true;
        }
        const double dx = r.knopen[knoop - 1].x, dy = r.knopen[knoop - 1].y;
        double x = dx, y = dy;
        GetSteunpuntCoordinaten(m, k, x, y, 1);
        s.IsMovedByCalculation = (std::fabs(x - dx) > 0.001 || std::fabs(y - dy) > 0.001) ? 1 : 0;
    }
    // A grillage of beams along one axis only gets a spring of 1.0 about that axis at node 1.
    if (!hoeken && !excentrisch && r.aantalKnopen() > 0) {
        RekSteunpunt row;
        if (richting == 1 && !rxVast) {
            RekAddSupportRow(row, 1, STEUN_VEER, 0, 1.0, 0, -1);
            r.steunpunten.push_back(row);
        }
        if (richting == 2 && !ryVast) {
            RekAddSupportRow(row, 1, STEUN_VEER, 4, 1.0, 0, -1);
            r.steunpunten.push_back(row);
        }
    }

    // Load cases.
    const int nGev = m.g_pBelGevallen ? m.g_pBelGevallen->count : 0;
    std::vector<GeweigerdeLast> geweigerd;
    for (int g = 0; g < nGev; ++g) {
        const LoadCase& lc = *KpRecord<LoadCase>(m.g_pBelGevallen, g);
        RekBelastingGeval rg;
        rg.index = g + 1;
        rg.naam = KpTekst(lc.Description);
        rg.soort = lc.LoadUnloadType;
        rg.factor = 1.0;
        if (rg.soort == 4) rg.soort = 0;
        if (rg.soort < 0 || rg.soort > 5) {
            rg.soort = 0;
            rg.factor = 0.0;
        }
        rg.eigenGewichtZ = lc.SelfWeightZ;
        rg.eigenGewichtX = lc.SelfWeightX;
        for (int i = 0; i < nBalken; ++i) {
            Balk& b = *GetBalk(m, i);
            VrDynArray* lasten = KpVeldlastLijst(b, g);
            if (!lasten || lasten->count == 0) continue;
            PasVeldlastenAan(b, g);
            const auto& lijst = w.punten[static_cast<std::size_t>(i)];
            const int eerste = uit.eersteStaafVanBalk[static_cast<std::size_t>(i)];
            auto snap = [&](double x) {
                for (const Punt& p : lijst)
                    if (std::fabs(p.pos - x) < 0.002) return p.pos;
                return x;
            };
            for (int32_t l = 0; l < lasten->count; ++l) {
                const VeldLast& vl = *lasten->At<VeldLast>(l);
                if (!IsRekenType(vl.Type)) {
                    if (DraagtLast(vl)) geweigerd.push_back({i, g, l, vl.Type});
                    continue;
                }
                if (vl.Type == 1 || vl.Type == 2) {
                    const double x1 = snap(vl.PositionStart), x2 = snap(vl.PositionEnd);
                    if (x2 - x1 <= 1e-9) continue;
                    for (std::size_t k = 0; k + 1 < lijst.size(); ++k) {
                        const double a = std::max(x1, lijst[k].pos), e = std::min(x2, lijst[k + 1].pos);
                        if (e - a <= 1e-9) continue;
                        auto q = [&](double x) { return vl.LoadStart + (vl.LoadEnd - vl.LoadStart) * (x - x1) / (x2 - x1); };
                        RekStaafLast sl;
                        sl.staaf = eerste + static_cast<int>(k) + 1;
                        sl.code = vl.Type == 1 ? 10 : 1;
                        sl.waarde1 = q(a);
                        sl.waarde2 = q(e);
                        sl.a = RekRond4(a - lijst[k].pos);
                        sl.b = RekRond4(lijst[k + 1].pos - e);
                        sl.factor = 1.0;
                        rg.staafLasten.push_back(sl);
                        if (vl.Type == 1 && std::fabs(vl.EccentricityY) > 0.00001f) {
                            sl.code = 1;
                            sl.waarde1 *= vl.EccentricityY;
                            sl.waarde2 *= vl.EccentricityY;
                            rg.staafLasten.push_back(sl);
                        }
                    }
                } else if (vl.Type == 8 || vl.Type == 9 || vl.Type == 12) {
                    const double x = vl.PositionStart;
                    // A point load without eccentricity on a point becomes a node load.
                    if (vl.Type == 8 && std::fabs(vl.EccentricityY) <= 0.00001f) {
                        auto it = std::find_if(lijst.begin(), lijst.end(),
                                               [&](const Punt& p) { return std::fabs(p.pos - x) < 0.001; });
                        if (it != lijst.end()) {
                            RekKnoopLast kl;
                            kl.knoop = it->knoop;
                            kl.code = 23;
                            kl.waarde = vl.LoadStart;
                            kl.factor = 1.0;
                            rg.knoopLasten.push_back(kl);
                            continue;
                        }
                    }
                    std::size_t k = 0;
                    while (k + 2 < lijst.size() && lijst[k + 1].pos <= x) ++k;
                    RekStaafLast sl;
                    sl.staaf = eerste + static_cast<int>(k) + 1;
                    sl.code = vl.Type == 8 ? 11 : vl.Type == 9 ? 6 : 9;
                    sl.waarde1 = sl.waarde2 = vl.LoadStart;
                    sl.a = RekRond4(std::clamp(x - lijst[k].pos, 0.0, lijst[k + 1].pos - lijst[k].pos));
                    sl.factor = 1.0;
                    rg.staafLasten.push_back(sl);
                    if (vl.Type == 8 && std::fabs(vl.EccentricityY) > 0.00001f) {
                        sl.code = 6;
                        sl.waarde1 = sl.waarde2 = vl.LoadStart * vl.EccentricityY;
                        rg.staafLasten.push_back(sl);
                    }
                }
            }
        }
        r.belastingGevallen.push_back(std::move(rg));
    }
    // A load the analysis cannot represent stops it: never a lighter analysis without a word.
    if (!geweigerd.empty()) {
        MeldGeweigerdeLasten(m, geweigerd, uit);
        uit.code = REK_GEWEIGERD;
        return uit;
    }
    // Combinations: at most ten terms, those with a load case.
    const int nComb = m.g_pCombinaties ? m.g_pCombinaties->count : 0;
    for (int c = 0; c < nComb; ++c) {
        const LoadCombination& lc = *KpRecord<LoadCombination>(m.g_pCombinaties, c);
        RekKombinatie rk;
        rk.nummer = c + 1;
        rk.type = lc.Type;
        rk.naam = KpTekst(lc.Description);
        rk.eersteTerm = static_cast<int>(r.termen.size());
        for (int t = 0; t < kMaxCombinatieTermen; ++t) {
            const CombinatieTerm& term = lc.Sets[t];
            if (term.LoadCaseID <= 0 || term.LoadCaseID > nGev) continue;
            r.termen.push_back({c + 1, term.LoadCaseID, term.Factor});
            ++rk.aantalTermen;
        }
        r.kombinaties.push_back(rk);
    }
    // The fields from a run under self weight: crossings that carry the beam close fields too.  When that run
    // fails, the fields between the hard supports stay; the analysis itself then reports the fault.
    RekBepaalVeldenEigenGewicht(r);
    return uit;
}

}  // namespace kprekdrv
