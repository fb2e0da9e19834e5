// Model table queries.
#include "KpRekTabelVraag.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace kprekdrv {

using namespace kprek;

namespace {

std::vector<int> g_sleutels;  // 0-based word positions of the last query with keys

struct Rij {
    std::vector<uint8_t>& b;
    std::size_t begin, w;
    Rij(std::vector<uint8_t>& beeld, int breedte)
        : b(beeld), begin(beeld.size()), w(static_cast<std::size_t>(breedte)) {
        b.resize(begin + w, 0);
    }
    std::size_t pos = 0;
    Rij& i32(int32_t v) {
        if (pos + 4 > w) return *this;
        const uint32_t u = static_cast<uint32_t>(v);
        for (int k = 0; k < 4; ++k) b[begin + pos++] = static_cast<uint8_t>(u >> (8 * k));
        return *this;
    }
    Rij& f64(double v) {
        if (pos + 8 > w) return *this;
        uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int k = 0; k < 8; ++k) b[begin + pos++] = static_cast<uint8_t>(u >> (8 * k));
        return *this;
    }
    Rij& tekst(const std::string& s, std::size_t n) {
        if (pos + n > w) return *this;
        for (std::size_t k = 0; k < n; ++k) b[begin + pos++] = k + 1 < n && k < s.size() ? static_cast<uint8_t>(s[k]) : 0;
        return *this;
    }
};

int32_t Woord(const uint8_t* rij, int w) {
    const uint8_t* p = rij + 4 * w;
    return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// The image of table `code`; false for an unknown code.
bool Beeld(const RekenModel& m, int code, std::vector<uint8_t>& b, int& n) {
    const int w = RekTableRowWidth(code);
    if (w == 0) return false;
    // a result table that does not hold the current case has no image
    if ((code == TAB_GEVALKOP && !RekTabelActueel(m, kRekTabelKop)) ||
        (code == TAB_KNOOPRES_A && !RekTabelActueel(m, kRekTabelKnoopA)) ||
        (code == TAB_KNOOPRES_B && !RekTabelActueel(m, kRekTabelKnoopB)) ||
        (code == TAB_STAAFRES && !RekTabelActueel(m, kRekTabelStaven)))
        return false;
    n = 0;
    switch (code) {
    case TAB_KNOPEN:
        for (const RekKnoop& k : m.knopen) Rij(b, w).i32(k.nummer).f64(k.x).f64(k.z).f64(k.y).f64(k.extra).i32(k.extraInt), ++n;
        break;
    case TAB_STEUNPUNTEN:
        for (const RekSteunpunt& s : m.steunpunten)
            Rij(b, w).i32(s.knoop).i32(s.soort).i32(s.vrijheidsgraad).f64(s.waarde).i32(s.richtingRij).i32(s.kurve)
                .i32(s.belastingGeval).i32(s.brandUitgesloten), ++n;
        break;
    case TAB_VEERKURVE:
        for (const RekVeerKurvePunt& p : m.veerKurve) Rij(b, w).i32(p.kurve).i32(p.index).f64(p.u).f64(p.f), ++n;
        break;
    case TAB_BALKEN:
        for (const RekBalk& r : m.balken)
            Rij(b, w).tekst(r.naam, 40).i32(r.aantalStaven).i32(r.aantalVelden).i32(r.eersteStaaf).i32(r.eersteVeld)
                .i32(r.afgeleid1).i32(r.afgeleid2), ++n;
        break;
    case TAB_STAVEN:
        for (const RekStaaf& s : m.staven) {
            Rij r(b, w);
            r.i32(s.balk).i32(s.veld).i32(s.nummer).i32(0).i32(0).i32(s.beginKnoop).i32(s.eindKnoop);
            for (double v : s.beginAansluiting) r.f64(v);
            for (double v : s.eindAansluiting) r.f64(v);
            r.f64(0).i32(s.aantalDelen).i32(s.soort).i32(s.eindZone).i32(0).i32(s.volgNummer).i32(1).f64(s.lengte).i32(0)
                .f64(s.posInVeld).f64(s.posInBalk);
            ++n;
        }
        break;
    case TAB_STAAFDELEN:
        for (const RekStaafDeel& d : m.staafDelen)
            Rij(b, w).i32(d.staaf).i32(1).f64(d.lengte).f64(d.EI).f64(d.EA).i32(d.doorsnede).i32(d.materiaal).i32(0)
                .f64(0).f64(d.bedding).i32(d.gebed).i32(d.beddingRichting), ++n;
        break;
    case TAB_DOORSNEDEN:
        for (const RekDoorsnede& d : m.doorsneden)
            Rij(b, w).f64(d.A).f64(d.I).f64(d.It).f64(d.kappa).f64(d.h).f64(d.s1).f64(d.s2), ++n;
        break;
    case TAB_MATERIALEN:
        for (const RekMateriaal& x : m.materialen)
            Rij(b, w).f64(x.E).f64(x.nu).f64(x.E2).f64(x.alpha).f64(x.dichtheid).f64(x.percentage).i32(x.gereduceerdeG), ++n;
        break;
    case TAB_EINDZONES:
        for (const RekEindZone& z : m.eindZones)
            Rij(b, w).i32(z.staaf).f64(z.bx).f64(z.bz).f64(z.by).f64(z.ex).f64(z.ez).f64(z.ey).i32(1).i32(0), ++n;
        break;
    case TAB_BELASTINGGEVALLEN:
        for (const RekBelastingGeval& g : m.belastingGevallen)
            Rij(b, w).i32(g.index).i32(0).i32(g.soort).i32(0).tekst(g.naam, 36).f64(g.factor).f64(0).f64(g.eigenGewichtX)
                .f64(0).f64(g.eigenGewichtZ).i32(static_cast<int32_t>(g.knoopLasten.size()))
                .i32(static_cast<int32_t>(g.staafLasten.size())).i32(0)
                .i32(static_cast<int32_t>(g.temperatuurLasten.size())), ++n;
        break;
    case TAB_KOMBINATIES:
        for (const RekKombinatie& k : m.kombinaties)
            Rij(b, w).i32(k.nummer).i32(k.type).i32(1).i32(0).i32(0).i32(k.aantalTermen).tekst(k.naam, 36), ++n;
        break;
    case TAB_TERMEN:
        for (const RekKombTerm& t : m.termen) Rij(b, w).i32(t.kombinatie).i32(t.belastingGeval).i32(0).f64(t.factor), ++n;
        break;
    case TAB_STEUNRICHTINGEN:
        for (const RekSteunRichting& r : m.steunRichtingen) Rij(b, w).i32(0).f64(r.hoek).f64(r.tweede), ++n;
        break;
    case TAB_GEVALKOP: {
        Rij r(b, w);
        r.i32(m.gevalKop.geval).i32(0).i32(0);
        for (double v : m.gevalKop.maxTranslatie) r.f64(v);
        for (double v : m.gevalKop.somKracht) r.f64(v);
        r.f64(m.gevalKop.totaal1).f64(m.gevalKop.totaal2);
        n = 1;
        break;
    }
    case TAB_KNOOPRES_A:
    case TAB_KNOOPRES_B: {
        const auto& t = code == TAB_KNOOPRES_A ? m.knoopResA : m.knoopResB;
        for (int i = 0; i < m.aantalKnopen(); ++i) {
            Rij r(b, w);
            if (i < static_cast<int>(t.size())) {
                r.i32(t[static_cast<std::size_t>(i)].geval).i32(0).i32(0).i32(t[static_cast<std::size_t>(i)].knoop);
                for (double v : t[static_cast<std::size_t>(i)].v) r.f64(v);
            }
            ++n;
        }
        break;
    }
    case TAB_STAAFRES:
        for (int i = 0; i < m.aantalStaven(); ++i) {
            Rij r(b, w);
            if (i < static_cast<int>(m.staafRes.size())) {
                const RekStaafResultaat& s = m.staafRes[static_cast<std::size_t>(i)];
                r.i32(s.geval).i32(0).i32(0).i32(s.staaf);
                for (double v : s.v) r.f64(v);
            }
            ++n;
        }
        break;
    default: return false;
    }
    return true;
}

}  // namespace

int RekTableRowWidth(int code) {
    switch (code) {
    case 6: return 48;
    case 7: return 36;
    case 8: return 24;
    case 9: return 64;
    case 10: return 236;
    case 11: return 68;
    case 12: return 240;
    case 13: return 104;
    case 16: return 60;
    case 22: return 120;
    case 28: return 60;
    case 29: return 20;
    case 30: return 20;
    case 31: return 124;
    case 32:
    case 33: return 68;
    case 35: return 112;
    default: return 0;
    }
}

int RekCompareQueryRows(const uint8_t* a, const uint8_t* b) {
    for (int w : g_sleutels) {
        const int32_t x = Woord(a, w), y = Woord(b, w);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

int RekQueryTable(const RekenModel* m, int code, const int32_t* posities, const int32_t* waarden, int aantal,
                  RekTableQuery** slot) {
    if (!slot) return -1;
    RekFreeTableQuery(*slot);
    *slot = nullptr;
    if (!m || RekTableRowWidth(code) == 0) return -1;
    aantal = std::min(aantal, 64);
    auto q = std::make_unique<RekTableQuery>();
    int n = 0;
    if (!Beeld(*m, code, q->beeld, n)) return -1;
    q->breedte = RekTableRowWidth(code);
    q->basis = q->beeld.data();
    q->code = static_cast<uint32_t>(code);
    if (aantal <= 0) {
        q->aantal = n;
        *slot = q.release();
        return 0;
    }
    const int woorden = q->breedte / 4;
    for (int k = 0; k < aantal; ++k)
        if (!posities || !waarden || posities[k] < 1 || posities[k] > woorden) return -1;
    q->heeftRijen = true;
    for (int i = 0; i < n; ++i) {
        const uint8_t* r = q->basis + static_cast<std::size_t>(i) * static_cast<std::size_t>(q->breedte);
        bool ja = true;
        for (int k = 0; k < aantal && ja; ++k)
            if (waarden[k] != 0 && Woord(r, posities[k] - 1) != waarden[k]) ja = false;
        if (ja) q->rijen.push_back(r);
    }
    g_sleutels.assign(posities, posities + aantal);
    for (int& w : g_sleutels) --w;
    std::sort(q->rijen.begin(), q->rijen.end(), [](const uint8_t* a, const uint8_t* b) { return RekCompareQueryRows(a, b) < 0; });
    q->aantal = static_cast<int32_t>(q->rijen.size());
    *slot = q.release();
    return 0;
}

const uint8_t* RekTableQueryRow(int i, const RekTableQuery* q) {
    if (!q || i < 0 || i >= q->aantal) return nullptr;
    if (q->heeftRijen) return q->rijen[static_cast<std::size_t>(i)];
    return q->basis + static_cast<std::size_t>(i) * static_cast<std::size_t>(q->breedte);
}

int RekFreeTableQuery(RekTableQuery* q) {
    delete q;
    return 0;
}

}  // namespace kprekdrv
