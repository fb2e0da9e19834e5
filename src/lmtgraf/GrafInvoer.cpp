// GrafInvoer.cpp - mode table, element actions, context menu, status texts and scroll bars of the
// graphic windows.
#include "GrafInvoer.h"

#include "GrafDoorsnedePaneel.h"
#include "KpRecords.h"

#include <map>

#include <algorithm>
#include <cmath>

#include "GrafSelectie.h"
#include "GrafTekenHulp.h"
#include "KpBalkHulp.h"
#include "KpBelGevallen.h"
#include "KpInvoerBalken.h"
#include "KpInvoerSectoren.h"
#include "KpInvoerSteunpunten.h"
#include "KpInvoerStramienen.h"
#include "KpModel.h"
#include "KpUndo.h"
#include "KpVeldLasten.h"
#include "KpModelGewijzigd.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

// ---- mode table ------------------------------------------------------------------------------

std::array<GrafModusInfo, kAantalModi> MaakModi()
{
    std::array<GrafModusInfo, kAantalModi> t{};
    auto zet = [&](int m, const char* c, int masker) { t[static_cast<size_t>(m)] = {c, masker}; };
    zet(0, nullptr, 3);
    zet(1, "VASTSTP", 3);
    zet(2, "INKLEM", 2);
    zet(4, "SECTOR", 2);
    zet(5, "SCHARN", 2);
    zet(6, "VEER2", 2);
    zet(7, "VEER3", 2);
    zet(8, "VVERP2", 2);
    zet(9, "VVERP3", 2);
    zet(11, "QLAST01", 2);
    zet(12, "PLAST08", 2);
    zet(13, "MLAST12", 2);
    zet(15, "PROFIEL", 2);
    zet(16, "YSTRAM", 1);
    zet(17, "XSTRAM", 1);
    zet(18, "WSTRAM", 1);
    zet(19, "BALK", 1);
    zet(21, "QWLAST", 2);
    zet(22, "PLAST09", 2);
    zet(23, "STPFIX", 3);
    zet(24, "Knoop", 1);
    zet(26, "SCHAAR", 2);
    zet(27, nullptr, 0);
    zet(30, "MOVEWE", 2);
    zet(31, "PANHAND", 2);
    zet(55, "VEER2TREK", 2);
    zet(56, "VEER2DRUK", 2);
    return t;
}

const std::array<GrafModusInfo, kAantalModi> kModi = MaakModi();

GrafBewerkHandler gBewerkHandler;

// Distance a press may lie from a load's end to take that end (device units).
constexpr double kEindVang = 6;

int HuidigeBalk(KpModel& m)
{
    const VrDynArray* b = m.g_pBalken;
    if (!b || b->count == 0)
        return -1;
    return std::clamp(b->current, 0, b->count - 1);
}

const KpgRegio* Regio(const GrafVenster& v, int index)
{
    if (index < 0 || index >= static_cast<int>(v.regios.regios.size()))
        return nullptr;
    return &v.regios.regios[static_cast<size_t>(index)];
}

double ModelX(const GrafVenster& v, double px, double py) { return kpg_MouseX(&v.ctx, px, py); }
double ModelY(const GrafVenster& v, double px, double py) { return kpg_MouseY(&v.ctx, px, py); }
// Model point to device point through the figure's scale (no local axes).
KpgPunt Apparaat(const GrafVenster& v, double x, double y)
{
    return {v.ctx.fig.x0 + x * v.ctx.fig.xSchaal, v.ctx.fig.y0 - y * v.ctx.fig.ySchaal};
}
double Stap(const GrafVenster& v) { return v.vangStap > 0 ? VangStapWaarde(v.vangStap) : 0.001; }
bool IsIso(const GrafVenster& v) { return v.ctx.fig.tekenModus >= 4; }

// The span load of a beam in a load case, or null.
VeldLast* Last(KpModel& m, int balk, int belGev, int i)
{
    Balk* b = balk >= 0 && balk < GetAantalBalken(m) ? GetBalk(m, balk) : nullptr;
    VrDynArray* l = b ? KpVeldlastLijst(*b, belGev) : nullptr;
    return l && i >= 0 && i < l->count ? l->At<VeldLast>(i) : nullptr;
}

bool IsVerdeeld(const VeldLast& l) { return l.Type == 1 || l.Type == 2; }


// Plan point of a beam at a position along it, and the position of a plan point projected on its axis.
void BalkPunt(KpModel& m, int balk, double p, double& x, double& y)
{
    const Balk* b = GetBalk(m, balk);
    const double dx = b->rec.Xend - b->rec.Xstart, dy = b->rec.Yend - b->rec.Ystart;
    const double l = std::hypot(dx, dy);
    const double t = l > 1e-9 ? p / l : 0;
    x = b->rec.Xstart + t * dx;
    y = b->rec.Ystart + t * dy;
}
double BalkPositie(KpModel& m, int balk, double x, double y)
{
    const Balk* b = GetBalk(m, balk);
    const double dx = b->rec.Xend - b->rec.Xstart, dy = b->rec.Yend - b->rec.Ystart;
    const double l = std::hypot(dx, dy);
    if (l < 1e-9)
        return 0;
    const double t = ((x - b->rec.Xstart) * dx + (y - b->rec.Ystart) * dy) / (l * l);
    return std::clamp(t, 0.0, 1.0) * GetBalkLengte(m, balk);
}

// The snapped plan point of a device point for a node drag: the usual snapping, except that the node's
// own place never attracts the point (the step alone then rounds it).
void NieuwKnoopPunt(const GrafVenster& v, KpModel& m, double px, double py, double ox, double oy, double& x, double& y)
{
    const double rx = ModelX(v, px, py), ry = ModelY(v, px, py);
    x = rx;
    y = ry;
    VangPunt(m, x, y, Stap(v), true);
    if (std::abs(x - ox) < 1e-9 && std::abs(y - oy) < 1e-9 && std::hypot(rx - ox, ry - oy) > Stap(v) / 2) {
        x = RondAfOpStap(rx, Stap(v));
        y = RondAfOpStap(ry, Stap(v));
    }
}

// The perpendicular shift of a grid line for a drag from press to point, rounded to the step; unit normal.
double StramienVerschuiving(const GrafVenster& v, KpModel& m, int i, const SleepData& d, double px, double py,
                            double& nx, double& ny)
{
    const Stramien* s = StramienRecord(m, i);
    const double dx = s->Xend - s->Xstart, dy = s->Yend - s->Ystart, l = std::hypot(dx, dy);
    if (l < 1e-9)
        return 0;
    nx = -dy / l;
    ny = dx / l;
    const double mx = ModelX(v, px, py) - ModelX(v, d.persX, d.persY);
    const double my = ModelY(v, px, py) - ModelY(v, d.persX, d.persY);
    return RondAfOpStap(mx * nx + my * ny, Stap(v));
}

// The new start and end of a span load for a drag by `dx` of the given kind, within the beam.
void NieuweLastGrenzen(const VeldLast& l, int soort, double dx, double L, double& a, double& e)
{
    const double s = l.PositionStart, t = IsVerdeeld(l) ? l.PositionEnd : l.PositionStart;
    a = s;
    e = t;
    if (soort == 1) {
        const double len = t - s;
        a = std::clamp(s + dx, 0.0, std::max(L - len, 0.0));
        e = a + len;
    } else if (soort == 2) {
        a = std::clamp(s + dx, 0.0, std::max(t - 0.1, 0.0));
    } else if (soort == 4) {
        e = std::clamp(t + dx, std::min(s + 0.1, L), L);
    }
}

std::string Positie1(double x) { return FormatGetal("Positie:%9.3f", x); }
std::string Positie2(double x, double y)
{
    return "Positie:" + FormatGetal("%.3f", x) + " , " + FormatGetal("%.3f", y);
}

}  // namespace

bool IsSectorGrensRegio(const KpgRegio& r) { return r.soort == 17 && r.subSoort == 1; }

std::string GrafModusTekst(int modus)
{
    if (modus < 0 || modus >= kAantalModi)
        return {};
    const std::string t = GetResTekst(nullptr, "GRAF_INVOER_MODI", modus);
    return t == std::to_string(modus) ? std::string() : t;
}

const GrafModusInfo& GrafModus(int modus)
{
    static const GrafModusInfo leeg{};
    return modus >= 0 && modus < kAantalModi ? kModi[static_cast<size_t>(modus)] : leeg;
}

// ---- element actions ---------------------------------------------------------------------------

namespace {
// The section marker of the view window (the section panel's position along the beam).
bool IsDoorsnedeMarkering(const KpgRegio& r)
{
    return r.soort == kRegioDoorsnedeMarkering && r.sub == -1 && r.element == 0;
}
std::vector<std::pair<int, GrafSleepRoute>>& SleepRoutes()
{
    static std::vector<std::pair<int, GrafSleepRoute>> r;
    return r;
}
const GrafSleepRoute* SleepRouteVan(const GrafVenster& v, const KpgRegio& r)
{
    if (v.soort != kGrafAanzicht)
        return nullptr;
    for (const auto& [soort, route] : SleepRoutes())
        if (soort == r.soort)
            return &route;
    return nullptr;
}
}  // namespace

void ZetGrafSleepRoute(int soort, const GrafSleepRoute& route)
{
    auto& lijst = SleepRoutes();
    std::erase_if(lijst, [soort](const auto& p) { return p.first == soort; });
    if (route.begin || route.volg || route.los || route.bewerk)
        lijst.emplace_back(soort, route);
}

int RegioActie(GrafVenster& v, KpModel& m, int index, double px, double py, SleepData* data, bool geklikt,
               bool selecteer)
{
    const KpgRegio* r = Regio(v, index);
    if (!r)
        return 0;
    if (selecteer)
        v.highlight = index;
    if (geklikt && r->soort == 32 && m.g_pBalken && r->element >= 0 && r->element < m.g_pBalken->count)
        KiesHuidigeBalk(m, r->element);
    SleepData d;
    d.persX = d.laatsteX = px;
    d.persY = d.laatsteY = py;
    int soort = 0;
    if (const GrafSleepRoute* route = SleepRouteVan(v, *r)) {
        if (route->begin && geklikt)
            soort = route->begin(v, m, *r, px, py, d);
    } else if (IsIso(v)) {
        soort = 0;  // the rotated picture is looked at, not edited
    } else if (v.soort == kGrafOverzicht) {
        if (r->soort == 1 && m.g_pKnopen && r->element >= 0 && r->element < m.g_pKnopen->count) {
            const Knoop* k = m.g_pKnopen->At<Knoop>(r->element);
            d.waarde[0] = r->element;
            d.waarde[1] = k->X;
            d.waarde[2] = k->Y;
            soort = 1;
        } else if (r->soort == 13 && r->element >= 0 && r->element < StramienAantal(m)) {
            d.waarde[0] = r->element;
            soort = 1;
        } else if (r->soort == 5 && r->element >= 0 && r->element < SteunpuntAantal(m)) {
            const int balk = m.g_pSteunpunten->At<Steunpunt>(r->element)->BeamID - 1;
            if (balk >= 0 && balk < GetAantalBalken(m)) {
                d.waarde[0] = r->element;
                d.waarde[1] = balk;
                soort = 1;
            }
        }
    } else {
        const int balk = HuidigeBalk(m);
        if (balk >= 0) {
            if (r->soort == 5 && r->element >= 0 && r->element < SteunpuntAantal(m)) {
                d.waarde[0] = r->element;
                d.waarde[1] = balk;
                soort = 1;
            } else if (r->soort == 11 && r->sub == 4) {
                // (the loads drawn in the section panel are picked and edited there, not dragged along the beam)
                const int lb = r->sleutel >= 0 && r->sleutel < GetAantalBalken(m) ? r->sleutel : balk;
                if (const VeldLast* l = Last(m, lb, GetActiefBelastingGeval(), r->element)) {
                    d.waarde[0] = r->element;
                    d.waarde[1] = lb;
                    d.waarde[2] = GetActiefBelastingGeval();
                    soort = 1;
                    if (IsVerdeeld(*l)) {
                        const double sx = Apparaat(v, l->PositionStart, 0).x, ex = Apparaat(v, l->PositionEnd, 0).x;
                        if (std::abs(px - sx) <= kEindVang && std::abs(px - sx) <= std::abs(px - ex))
                            soort = 2;
                        else if (std::abs(px - ex) <= kEindVang)
                            soort = 4;
                    }
                }
            } else if (IsSectorGrensRegio(*r) && r->element >= 0 && r->element < SectorAantal(m, balk)) {
                d.waarde[0] = r->element;
                d.waarde[1] = balk;
                soort = 2;
            } else if (IsDoorsnedeMarkering(*r)) {
                d.waarde[0] = 0;
                d.waarde[1] = balk;
                soort = 1;
            }
        }
    }
    if (data)
        *data = d;
    return soort;
}

bool SleepBeweegt(SleepData& d, double px, double py)
{
    if (std::abs(px - d.laatsteX) < 2 && std::abs(py - d.laatsteY) < 2)
        return false;
    d.laatsteX = px;
    d.laatsteY = py;
    d.verplaatst = 1;
    ++d.teller;
    return true;
}

SleepBeeld SleepRegio(const GrafVenster& v, KpModel& m, int index, int sleepSoort, double px, double py,
                      const SleepData& d)
{
    SleepBeeld beeld;
    const KpgRegio* r = Regio(v, index);
    if (!r || sleepSoort == 0)
        return beeld;
    if (const GrafSleepRoute* route = SleepRouteVan(v, *r))
        return route->volg ? route->volg(v, m, *r, sleepSoort, px, py, d) : beeld;
    const int e = static_cast<int>(d.waarde[0]);
    const double h = 12;  // half height of a mark (device units)
    auto kruis = [&](const KpgPunt& p) {
        beeld.lijnen.push_back({{p.x - h, p.y}, {p.x + h, p.y}});
        beeld.lijnen.push_back({{p.x, p.y - h}, {p.x, p.y + h}});
    };
    if (v.soort == kGrafOverzicht) {
        if (r->soort == 1) {
            double x, y;
            NieuwKnoopPunt(v, m, px, py, d.waarde[1], d.waarde[2], x, y);
            const KpgPunt n = Apparaat(v, x, y);
            kruis(n);
            // The beams at the node follow the node.
            for (int b = 0; b < GetAantalBalken(m); ++b) {
                const BalkRecord& br = GetBalk(m, b)->rec;
                const bool aanBegin = std::abs(br.Xstart - d.waarde[1]) < 1e-4 && std::abs(br.Ystart - d.waarde[2]) < 1e-4;
                const bool aanEind = std::abs(br.Xend - d.waarde[1]) < 1e-4 && std::abs(br.Yend - d.waarde[2]) < 1e-4;
                if (aanBegin)
                    beeld.lijnen.push_back({n, Apparaat(v, br.Xend, br.Yend)});
                else if (aanEind)
                    beeld.lijnen.push_back({Apparaat(v, br.Xstart, br.Ystart), n});
            }
            beeld.tekst = Positie2(x, y);
            beeld.tx = n.x + h;
            beeld.ty = n.y - h;
        } else if (r->soort == 13 && e < StramienAantal(m)) {
            double nx = 0, ny = 0;
            const double s = StramienVerschuiving(v, m, e, d, px, py, nx, ny);
            const Stramien* st = StramienRecord(m, e);
            const KpgPunt a = Apparaat(v, st->Xstart + s * nx, st->Ystart + s * ny);
            const KpgPunt b = Apparaat(v, st->Xend + s * nx, st->Yend + s * ny);
            beeld.lijnen.push_back({a, b});
            beeld.tekst = FormatGetal("%.3f", s);
            beeld.tx = px + h;
            beeld.ty = py - h;
        } else if (r->soort == 5) {
            const int balk = static_cast<int>(d.waarde[1]);
            const double p = BalkPositie(m, balk, ModelX(v, px, py), ModelY(v, px, py));
            const double q = RondAfOpStap(p, Stap(v));
            double x, y;
            BalkPunt(m, balk, q, x, y);
            const KpgPunt n = Apparaat(v, x, y);
            kruis(n);
            beeld.tekst = Positie1(q);
            beeld.tx = n.x + h;
            beeld.ty = n.y - h;
        }
        return beeld;
    }
    // The view: positions along the beam, the beam at height 0.
    const double x = RondAfOpStap(ModelX(v, px, py), Stap(v));
    const KpgPunt o = Apparaat(v, 0, 0);
    if (r->soort == 11) {
        const int balk = static_cast<int>(d.waarde[1]);
        const VeldLast* l = Last(m, balk, static_cast<int>(d.waarde[2]), e);
        if (!l)
            return beeld;
        const double dx = x - RondAfOpStap(ModelX(v, d.persX, d.persY), Stap(v));
        double a, b;
        NieuweLastGrenzen(*l, sleepSoort, dx, GetBalkLengte(m, balk), a, b);
        const double ax = Apparaat(v, a, 0).x, bx = Apparaat(v, b, 0).x;
        const double top = o.y - 3 * h;
        beeld.lijnen.push_back({{ax, o.y}, {ax, top}});
        if (bx != ax) {
            beeld.lijnen.push_back({{bx, o.y}, {bx, top}});
            beeld.lijnen.push_back({{ax, top}, {bx, top}});
        }
        beeld.tekst = sleepSoort == 4 ? Positie1(b) : Positie1(a);
        beeld.tx = (sleepSoort == 4 ? bx : ax) + 3;
        beeld.ty = top;
    } else {
        const double L = GetBalkLengte(m, static_cast<int>(d.waarde[1]));
        const double q = std::clamp(x, 0.0, L);
        const double qx = Apparaat(v, q, 0).x;
        beeld.lijnen.push_back({{qx, o.y - 3 * h}, {qx, o.y + 3 * h}});
        if (r->soort == 5)
            beeld.lijnen.push_back({{qx, o.y}, {qx - h, o.y + 1.5 * h}, {qx + h, o.y + 1.5 * h}, {qx, o.y}});
        beeld.tekst = Positie1(q);
        beeld.tx = qx + 3;
        beeld.ty = o.y - 3 * h;
    }
    return beeld;
}

bool LaatRegioLos(GrafVenster& v, KpModel& m, int index, int sleepSoort, double px, double py, const SleepData& d)
{
    const KpgRegio* r = Regio(v, index);
    if (!r || sleepSoort == 0 || !d.verplaatst)
        return false;
    if (const GrafSleepRoute* route = SleepRouteVan(v, *r))
        return route->los && route->los(v, m, *r, sleepSoort, px, py, d);
    const int e = static_cast<int>(d.waarde[0]);
    if (v.soort == kGrafOverzicht) {
        if (r->soort == 1) {
            if (!m.g_pKnopen || e < 0 || e >= m.g_pKnopen->count)
                return false;
            double x, y;
            NieuwKnoopPunt(v, m, px, py, d.waarde[1], d.waarde[2], x, y);
            bool gewijzigd = false;
            if (std::abs(x - d.waarde[1]) > 1e-7)
                gewijzigd |= KnoopZetCel(m, e, 0, FormatGetal("%.6f", x)) == kInvoerGeaccepteerd;
            if (std::abs(y - d.waarde[2]) > 1e-7)
                gewijzigd |= KnoopZetCel(m, e, 1, FormatGetal("%.6f", y)) == kInvoerGeaccepteerd;
            return gewijzigd;
        }
        if (r->soort == 13) {
            if (e < 0 || e >= StramienAantal(m))
                return false;
            double nx = 0, ny = 0;
            const double s = StramienVerschuiving(v, m, e, d, px, py, nx, ny);
            if (std::abs(s) < 1e-9)
                return false;
            const Stramien* st = StramienRecord(m, e);
            // Nodes on the line move with it.
            return StramienVerplaats(m, e, st->Xstart + s * nx, st->Ystart + s * ny, {}, 0.001);
        }
        if (r->soort == 5) {
            const int balk = static_cast<int>(d.waarde[1]);
            if (balk < 0 || balk >= GetAantalBalken(m))
                return false;
            const double p = RondAfOpStap(BalkPositie(m, balk, ModelX(v, px, py), ModelY(v, px, py)), Stap(v));
            return VerplaatsSteunpunt(m, e, balk, p);
        }
        return false;
    }
    const double x = RondAfOpStap(ModelX(v, px, py), Stap(v));
    const int balk = static_cast<int>(d.waarde[1]);
    if (balk < 0 || balk >= GetAantalBalken(m))
        return false;
    if (r->soort == 5)
        return VerplaatsSteunpunt(m, e, balk, std::clamp(x, 0.0, static_cast<double>(GetBalkLengte(m, balk))));
    if (r->soort == 11) {
        const double dx = x - RondAfOpStap(ModelX(v, d.persX, d.persY), Stap(v));
        // One undo step per drag (the load operation adds its entries to the open step).
        const int belGev = static_cast<int>(d.waarde[2]);
        UndoRegistreerOmschrijvingGlobaal(2, kUndoStaafLast, belGev, e, balk);
        const bool gewijzigd = VeldLast_Versleep(balk, belGev, e, sleepSoort, static_cast<float>(dx)) != 0;
        if (gewijzigd)
            UndoSluitLaatsteStapGlobaal();
        else
            UndoVerwijderLegeStap(GetUndoLijst());
        return gewijzigd;
    }
    if (IsSectorGrensRegio(*r))
        return SectorVerschuifGrens(m, balk, e, x);
    if (IsDoorsnedeMarkering(*r)) {
        // The section panel's position along the beam (at most the length less 1 mm), one undo step.
        BalkRecord& rec = GetBalk(m, balk)->rec;
        const double L = GetBalkLengte(m, balk);
        const float p = static_cast<float>(std::clamp(x, 0.0, std::max(0.0, L - 0.001)));
        if (std::abs(p - rec.PositionSection) < 1e-6f)
            return false;
        const std::vector<uint8_t> img = BalkRecord_Image(rec);
        UndoRegistreerGlobaal(2, kUndoBalk, 0, balk, balk, static_cast<int>(img.size()), img.data());
        rec.PositionSection = p;
        UndoSluitLaatsteStapGlobaal();
        ModelGewijzigd(3, 0);
        return true;
    }
    return false;
}

// ---- editing ----------------------------------------------------------------------------------

void ZetGrafBewerkHandler(GrafBewerkHandler h) { gBewerkHandler = std::move(h); }
GrafBewerkHandler GetGrafBewerkHandler() { return gBewerkHandler; }

RegioBewerking BewerkRegio(const GrafVenster& v, KpModel& m, int index, int)
{
    RegioBewerking b;
    const KpgRegio* r = Regio(v, index);
    if (!r)
        return b;
    if (const GrafSleepRoute* route = SleepRouteVan(v, *r)) {
        if (route->bewerk)
            route->bewerk(v, m, *r);
        return b;
    }
    const int balk = HuidigeBalk(m);
    switch (r->soort) {
    case 1:
        if (m.g_pKnopen && r->element >= 0 && r->element < m.g_pKnopen->count)
            b = {GrafBewerkSoort::knoop, r->element};
        break;
    case 5:
        if (r->element >= 0 && r->element < SteunpuntAantal(m))
            b = {GrafBewerkSoort::steunpunt, r->element};
        break;
    case 13:
        if (r->element >= 0 && r->element < StramienAantal(m))
            b = {GrafBewerkSoort::stramien, r->element};
        break;
    case 32:
        if (r->element >= 0 && r->element < GetAantalBalken(m)) {
            KiesHuidigeBalk(m, r->element);
            b = {GrafBewerkSoort::balk, r->element};
        }
        break;
    case 17:
        if (balk >= 0 && r->element >= 0 && r->element < SectorAantal(m, balk))
            b = {GrafBewerkSoort::sector, r->element, balk};
        break;
    case 11: {
        const int lb = r->sleutel >= 0 && r->sleutel < GetAantalBalken(m) ? r->sleutel : balk;
        if (Last(m, lb, GetActiefBelastingGeval(), r->element))
            b = {GrafBewerkSoort::veldLast, r->element, lb, GetActiefBelastingGeval()};
        break;
    }
    default:
        break;
    }
    return b;
}

// ---- context menu -----------------------------------------------------------------------------

std::vector<GrafMenuItem> GrafContextMenu(const GrafVenster& v, KpModel& m, int modus, bool afdrukbaar)
{
    std::vector<GrafMenuItem> items;
    items.push_back({21200, "Invoer mode annuleren", modus == 0});
    items.push_back({});
    items.push_back({15210, "Pan", v.regios.regios.empty()});
    items.push_back({});
    const KpgRegio* h = Regio(v, v.highlight);
    if (h && h->soort == 13) {
        for (int id : {20423, 20421, 20422})
            items.push_back({id, "", false});
    } else if (h && h->soort == 32) {
        items.push_back({21170, "Balken kopiëren", GetAantalBalken(m) < 2});
    }
    if (v.soort == kGrafOverzicht && modus == 15) {
        items.push_back({6073, "Selectie schoon maken", false});
        items.push_back({6074, "Selecteer alle balken met huidig profiel", GrafHuidigeDoorsnede() <= 0});
    }
    if (modus != 15 && h) {
        std::string t = "Wijzigen";
        if (h->soort >= 1) {
            std::string naam = GetResTekst(KPLIB_GetTxtLib(), 1514, h->soort);
            if (naam.empty())
                naam = std::to_string(h->soort);
            t += " " + naam + ":" + std::to_string(h->element + 1);
        }
        items.push_back({6121, t, h->soort < 1 || h->soort == 18});
    }
    if (afdrukbaar)
        items.push_back({1920, "Afdrukken huidig venster", false});
    while (!items.empty() && items.back().id == 0)
        items.pop_back();
    return items;
}

int& GrafHuidigeDoorsnede()
{
    static int sectie = 0;
    return sectie;
}

int SelecteerBalkenMetProfiel(KpModel& m, int s, bool& deels)
{
    deels = false;
    BalkSelectie& sel = GetBalkSelectie();
    sel.vlag.reset();
    if (s <= 0)
        return 0;
    int n = 0;
    for (int b = 0; b < std::min(GetAantalBalken(m), 1024); ++b) {
        const Balk* balk = GetBalk(m, b);
        const int ns = balk->sectoren ? balk->sectoren->count : 0;
        bool alle = true, enige = false;
        double lengte = 0;
        for (int i = 0; i < ns; ++i) {
            const Sector* se = balk->sectoren->At<Sector>(i);
            const bool heeft = se->SectionStartID == s && se->SectionEndID == s;
            alle = alle && heeft;
            enige = enige || se->SectionStartID == s || se->SectionEndID == s;
            lengte += se->Length;
        }
        if (ns == 0 || lengte < GetBalkLengte(*balk) - 0.001) {  // the rest of the beam has the beam's section
            const bool heeft = balk->rec.DefaultSectionID == s;
            alle = alle && heeft;
            enige = enige || heeft;
        }
        if (alle) {
            sel.vlag.set(static_cast<size_t>(b));
            ++n;
        } else if (enige) {
            deels = true;
        }
    }
    ProfDlg_ZetSelectie(sel.Tekst());
    return n;
}

// ---- status bar -------------------------------------------------------------------------------

int ZoekBalkBijPunt(KpModel& m, double x, double y, double afstand, double& langs)
{
    int beste = -1;
    double d = afstand;
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        const BalkRecord& r = GetBalk(m, b)->rec;
        const double dx = r.Xend - r.Xstart, dy = r.Yend - r.Ystart, l2 = dx * dx + dy * dy;
        const double t = l2 > 1e-18 ? std::clamp(((x - r.Xstart) * dx + (y - r.Ystart) * dy) / l2, 0.0, 1.0) : 0;
        const double a = std::hypot(r.Xstart + t * dx - x, r.Ystart + t * dy - y);
        if (a <= d) {
            d = a;
            beste = b;
            langs = t * std::sqrt(l2);
        }
    }
    return beste;
}

std::string GrafStatusTekst(const GrafVenster& v, KpModel& m, int modus, double x, double y)
{
    // The iso picture has no plan position under the mouse.
    if (IsIso(v))
        return {};
    if (v.soort == kGrafAanzicht)
        return Positie1(x);
    if (modus == 1) {
        double langs = 0;
        const double afstand = 10 / std::max(v.ctx.fig.xSchaal, 1e-9);
        const int b = ZoekBalkBijPunt(m, x, y, afstand, langs);
        if (b >= 0)
            return "Balk:" + std::to_string(b + 1) + " afst:" + FormatGetal("%.3f", langs);
    }
    return Positie2(x, y);
}

// ---- scroll bars -------------------------------------------------------------------------------

void ZetSchuifbalken(const GrafVenster& v, SchuifBalk& hor, SchuifBalk& ver)
{
    const VensterBeeld& b = v.beeld;
    const double sx = v.ctx.fig.xSchaal, sy = v.ctx.fig.ySchaal;
    hor = {};
    ver = {0, 1, 0, 0};
    if (!b.zoomed || !(sx > 0) || !(sy > 0))
        return;
    auto rond = [](double w) { return static_cast<int>(std::clamp(std::ceil(w - 0.5), -2e9, 2e9)); };
    hor.pagina = std::max(1, rond((b.vx2 - b.vx1) * sx));
    hor.pos = rond((b.vx1 - b.ex1) * sx);
    hor.min = std::min(0, hor.pos);
    hor.max = std::max(hor.pos, rond((std::max(b.ex2, b.vx2) - std::min(b.vx1, b.ex1)) * sx) - hor.pagina + hor.min);
    ver.pagina = std::max(1, rond((b.vy2 - b.vy1) * sy));
    ver.pos = rond((b.ey2 - b.vy2) * sy);
    ver.min = std::min(0, ver.pos);
    ver.max = std::max(ver.pos, rond((std::max(b.ey2, b.vy2) - std::min(b.vy1, b.ey1)) * sy) - ver.pagina + ver.min);
}

int SchuifNieuwePositie(const SchuifBalk& b, int code, int duim)
{
    const int regel = std::max(1, std::min(b.pagina / 6, 100));
    int p = b.pos;
    switch (code) {
    case 0: p -= regel; break;
    case 1: p += regel; break;
    case 2: p -= b.pagina; break;
    case 3: p += b.pagina; break;
    case 4: p = duim; break;
    case 5: p = b.min; break;
    case 6: p = b.max; break;
    default: break;
    }
    return std::clamp(p, b.min, std::max(b.min, b.max));
}

bool SchuifVenster(GrafVenster& v, int richting, const SchuifBalk& b, int nieuw)
{
    if (!v.painted || !v.beeld.zoomed)
        return false;
    const int d = std::clamp(nieuw, b.min, std::max(b.min, b.max)) - b.pos;
    if (d == 0)
        return false;
    VensterBeeld& s = v.beeld;
    if (richting == 0) {
        const double dx = d / v.ctx.fig.xSchaal;
        s.vx1 = static_cast<float>(s.vx1 + dx);
        s.vx2 = static_cast<float>(s.vx2 + dx);
    } else {
        const double dy = d / v.ctx.fig.ySchaal;
        s.vy1 = static_cast<float>(s.vy1 - dy);
        s.vy2 = static_cast<float>(s.vy2 - dy);
    }
    s.zoomed = 1;
    GrafVensterFiguurOpzetten(v);
    v.painted = 0;
    return true;
}

// ---- three-dimensional overview ----------------------------------------------------------------

namespace {
int g3dOrientatie = 0;
bool gProfielRanden = false;
bool gBelastingen3d = false;
bool gResultaten3d = false;

bool ZetOverzichtSchakelaar(bool& schakelaar, bool aan)
{
    if (schakelaar == aan)
        return false;
    schakelaar = aan;
    GrafVensterOngeldig(GetOverzichtRecord());
    return true;
}
}  // namespace

bool GetProfielRanden() { return gProfielRanden; }

bool ZetProfielRanden(bool aan) { return ZetOverzichtSchakelaar(gProfielRanden, aan); }
bool GetBelastingen3d() { return gBelastingen3d; }
bool ZetBelastingen3d(bool aan) { return ZetOverzichtSchakelaar(gBelastingen3d, aan); }
bool GetResultaten3d() { return gResultaten3d; }
bool ZetResultaten3d(bool aan) { return ZetOverzichtSchakelaar(gResultaten3d, aan); }

int Get3dOrientatie() { return g3dOrientatie; }

bool Zet3dAan(bool aan)
{
    if ((g3dOrientatie != 0) == aan)
        return false;
    g3dOrientatie = aan ? 1 : 0;
    GrafVenster& o = GetOverzichtRecord();
    o.beeld.zoomed = 0;
    GrafVensterOngeldig(o);
    return true;
}

void Draai3d(int stap)
{
    const int s = stap < 0 ? -1 : 1;
    g3dOrientatie = ((s + g3dOrientatie + 3) % 4 + 4) % 4 + 1;
    GrafVenster& o = GetOverzichtRecord();
    o.beeld.zoomed = 0;
    GrafVensterOngeldig(o);
}

// ---- clicks in the input modes -----------------------------------------------------------------

namespace {

GrafischeBalk gBalkInvoer;

bool IsGegenereerdGeval(KpModel& m, int g)
{
    if (!m.g_pBelGevallen || g < 0 || g >= m.g_pBelGevallen->count)
        return false;
    const int t = m.g_pBelGevallen->At<LoadCase>(g)->GeneratedType;
    return t == 3 || t == 15;
}

}  // namespace

namespace {

StramienTekening gStramienInvoer;

// The sector of a beam whose end lies nearest to a position (-1 without sectors).
int SectorBijGrens(KpModel& m, int balk, double x)
{
    int beste = -1;
    double afstand = 0, eind = 0;
    for (int i = 0; i < SectorAantal(m, balk); ++i) {
        eind += SectorRecord(m, balk, i)->Length;
        if (beste < 0 || std::abs(eind - x) < afstand) {
            beste = i;
            afstand = std::abs(eind - x);
        }
    }
    return beste;
}

int AantalLasten(KpModel& m, int balk, int g)
{
    const VrDynArray* l = KpVeldlastLijst(*GetBalk(m, balk), g);
    return l ? l->count : 0;
}

// Mode 23: the support under the press has its fixed state toggled (one undo step).
GrafKlikUitslag KiesOptimalisatieSteunpunt(GrafVenster& v, KpModel& m, double px, double py, GrafGeplaatst* nieuw)
{
    const int i = ZoekRegioBijPunt(v, px, py);
    const KpgRegio* r = Regio(v, i);
    if (!r || r->soort != 5 || r->element < 0 || r->element >= SteunpuntAantal(m)) {
        VrMessageBoxRegular(nullptr, "Wijs s.v.p. een steunpunt aan", "Fout", MB_OK | MB_ICONERROR);
        return GrafKlikUitslag::geweigerd;
    }
    v.highlight = i;
    VrDynArray* t = m.g_pSteunpunten;
    UndoRegistreerGlobaal(2, kUndoSteunpunt, 0, r->element, 0, t->elementSize, t->Bytes(r->element));
    Steunpunt* s = t->At<Steunpunt>(r->element);
    s->IsFixed = s->IsFixed ? 0 : 1;
    UndoSluitLaatsteStapGlobaal();
    ModelGewijzigd(3, 0);
    if (nieuw)
        *nieuw = {5, r->element, -1, -1, {}};
    return GrafKlikUitslag::geplaatst;
}

}  // namespace

namespace {
std::map<int, GrafModusKlikRoute>& KlikRoutes()
{
    static std::map<int, GrafModusKlikRoute> r;
    return r;
}
std::map<int, GrafVerwijderRoute>& VerwijderRoutes()
{
    static std::map<int, GrafVerwijderRoute> r;
    return r;
}
}  // namespace

void ZetGrafModusKlikRoute(int modus, GrafModusKlikRoute route)
{
    if (route)
        KlikRoutes()[modus] = route;
    else
        KlikRoutes().erase(modus);
}

void ZetGrafVerwijderRoute(int soort, GrafVerwijderRoute route)
{
    if (route)
        VerwijderRoutes()[soort] = route;
    else
        VerwijderRoutes().erase(soort);
}

GrafKlikUitslag GrafModusKlik(GrafVenster& v, KpModel& m, int modus, double px, double py, GrafGeplaatst* nieuw)
{
    if (nieuw)
        *nieuw = {};
    if (!v.painted || IsIso(v))
        return GrafKlikUitslag::niets;
    if (const auto it = KlikRoutes().find(modus); it != KlikRoutes().end())
        return it->second(v, m, px, py);
    auto uitslag = [](bool gelukt) { return gelukt ? GrafKlikUitslag::geplaatst : GrafKlikUitslag::geweigerd; };
    auto meld = [&](int soort, int element, int sub, int subSoort, RegioBewerking b) {
        if (nieuw)
            *nieuw = {soort, element, sub, subSoort, b};
    };
    if (modus == 23)
        return KiesOptimalisatieSteunpunt(v, m, px, py, nieuw);
    if (v.soort == kGrafOverzicht) {
        double x = 0, y = 0;
        VensterPuntNaarModel(m, v, px, py, x, y);
        switch (modus) {
        case 1: {
            double langs = 0;
            const double afstand = 10 / std::max(v.ctx.fig.xSchaal, 1e-9);
            const int b = ZoekBalkBijPunt(m, ModelX(v, px, py), ModelY(v, px, py), afstand, langs);
            if (b < 0)
                return GrafKlikUitslag::geweigerd;
            return uitslag(ZetSteunpuntOpBalk(m, b, RondAfOpStap(BalkPositie(m, b, x, y), Stap(v))));
        }
        case 24: {
            const int n = m.g_pKnopen ? m.g_pKnopen->count : 0;
            if (!KnoopToevoegenOpPunt(m, x, y))
                return GrafKlikUitslag::geweigerd;
            if (m.g_pKnopen->count == n)
                return GrafKlikUitslag::niets;  // a node lies there already
            meld(1, n, -1, -1, {GrafBewerkSoort::knoop, n});
            return GrafKlikUitslag::geplaatst;
        }
        // A grid line through the snapped point: mode 16 runs in y (a line at x), 17 in x (a line at y).
        case 16:
        case 17: {
            const int n = StramienAantal(m);
            if (!(modus == 16 ? StramienToevoegenVerticaal(m, x, y) : StramienToevoegenHorizontaal(m, x, y)))
                return GrafKlikUitslag::geweigerd;
            meld(13, n, -1, -1, {GrafBewerkSoort::stramien, n});
            return GrafKlikUitslag::geplaatst;
        }
        case 18:
            StramienTekenStart(gStramienInvoer, x, y);
            return gStramienInvoer.actief ? GrafKlikUitslag::stramienGestart : GrafKlikUitslag::geweigerd;
        case 19:
            if (GrafischeBalkStart(m, gBalkInvoer, ModelX(v, px, py), ModelY(v, px, py)))
                return GrafKlikUitslag::balkGestart;
            gBalkInvoer = {};
            return GrafKlikUitslag::geweigerd;
        default:
            return GrafKlikUitslag::niets;
        }
    }
    const int balk = HuidigeBalk(m);
    if (balk < 0)
        return GrafKlikUitslag::niets;
    const double x = RondAfOpStap(ModelX(v, px, py), Stap(v));
    const float fx = static_cast<float>(x);
    const int g = GetActiefBelastingGeval();
    // A new span load is the last of the beam's loads in the active load case; it opens in its dialog.
    auto last = [&](bool gelukt) {
        if (!gelukt)
            return GrafKlikUitslag::geweigerd;
        const int i = AantalLasten(m, balk, GetActiefBelastingGeval()) - 1;
        meld(11, i, -1, -1, {GrafBewerkSoort::veldLast, i, balk, GetActiefBelastingGeval()});
        return GrafKlikUitslag::geplaatst;
    };
    switch (modus) {
    case 1: return uitslag(ZetSteunpuntOpBalk(m, balk, x));
    case 4:
    case 5: {
        if (!SectorSplits(m, balk, x, modus == 4 ? 1 : 0))
            return GrafKlikUitslag::geweigerd;
        const int s = SectorBijGrens(m, balk, x);
        // The boundary: the sector before it in its table; a hinge: its circle.
        if (modus == 4)
            meld(17, s, 0, 0, {GrafBewerkSoort::sector, std::max(0, s), balk});
        else
            meld(17, s, 2, 2, {GrafBewerkSoort::sector, std::max(0, s), balk});
        return GrafKlikUitslag::geplaatst;
    }
    case 11:
    case 12:
    case 13:
        if (IsGegenereerdGeval(m, g))
            return GrafKlikUitslag::geweigerd;
        return last(modus == 11 ? VeldLast_PlaatsOverVeld(balk, fx, 1)
                                : VeldLast_PlaatsOpPositie(balk, fx, modus == 12 ? 8 : 12));
    case 21: return last(VeldLast_PlaatsOverVeld(balk, fx, 2));
    case 22: return last(VeldLast_PlaatsOpPositie(balk, fx, 9));
    default: return GrafKlikUitslag::niets;
    }
}

bool GrafStramienBezig() { return gStramienInvoer.actief; }

SleepBeeld GrafStramienVolg(const GrafVenster& v, KpModel& m, double px, double py)
{
    SleepBeeld beeld;
    if (!GrafStramienBezig())
        return beeld;
    double x = 0, y = 0;
    VensterPuntNaarModel(m, v, px, py, x, y);
    StramienTekenVolg(gStramienInvoer, x, y);
    beeld.lijnen.push_back({Apparaat(v, gStramienInvoer.x0, gStramienInvoer.y0), Apparaat(v, x, y)});
    beeld.tekst = Positie2(x, y);
    beeld.tx = px + 8;
    beeld.ty = py - 8;
    return beeld;
}

int GrafStramienEinde(KpModel& m, bool annuleer)
{
    if (!GrafStramienBezig())
        return -1;
    return StramienTekenEind(m, gStramienInvoer, annuleer);
}

bool GrafBalkBezig() { return gBalkInvoer.rij >= 0; }

SleepBeeld GrafBalkVolg(const GrafVenster& v, KpModel& m, double px, double py)
{
    SleepBeeld beeld;
    if (!GrafBalkBezig())
        return beeld;
    beeld.tekst = GrafischeBalkVolg(m, gBalkInvoer, ModelX(v, px, py), ModelY(v, px, py));
    double ex = ModelX(v, px, py), ey = ModelY(v, px, py);
    std::string ref;
    BepReferentieBijPunt(m, ex, ey, ref, ex, ey);
    beeld.lijnen.push_back({Apparaat(v, gBalkInvoer.x0, gBalkInvoer.y0), Apparaat(v, ex, ey)});
    beeld.tx = px + 8;
    beeld.ty = py - 8;
    return beeld;
}

int GrafBalkEinde(KpModel& m, bool annuleer)
{
    if (!GrafBalkBezig())
        return 0;
    const int r = GrafischeBalkEinde(m, gBalkInvoer, annuleer);
    gBalkInvoer = {};
    return r;
}

// ---- deleting the highlighted element ----------------------------------------------------------

bool IsSelectieVerwijderbaar(const GrafVenster& v)
{
    const KpgRegio* r = Regio(v, v.highlight);
    if (!r)
        return false;
    if (r->soort == 72)  // a prescribed range of the first or second layer
        return VerwijderRoutes().count(72) != 0 && r->sub <= 2;
    switch (r->soort) {
    case 1: case 5: case 11: case 13: case 32: return true;
    case 17: return r->subSoort == 1 || r->subSoort == 2;
    default: return false;
    }
}

bool VerwijderGeselecteerd(GrafVenster& v, KpModel& m)
{
    if (!IsSelectieVerwijderbaar(v)) {
        VrMessageBoxRegular(nullptr, "U hebt geen correcte selectie", "Waarschuwing", MB_OK | MB_ICONWARNING);
        return false;
    }
    const KpgRegio r = *Regio(v, v.highlight);
    if (const auto it = VerwijderRoutes().find(r.soort); it != VerwijderRoutes().end())
        return it->second(v, m, r);
    const int balk = HuidigeBalk(m);
    bool gewijzigd = false;
    switch (r.soort) {
    case 1:
        gewijzigd = m.g_pKnopen && r.element >= 0 && r.element < m.g_pKnopen->count && KnoopVerwijderen(m, r.element);
        break;
    case 5:
        gewijzigd = r.element >= 0 && r.element < SteunpuntAantal(m) && SteunpuntVerwijder(m, r.element);
        break;
    case 11: {
        const int lb = r.sleutel >= 0 && r.sleutel < GetAantalBalken(m) ? r.sleutel : balk;
        const int g = GetActiefBelastingGeval();
        if (lb >= 0 && Last(m, lb, g, r.element)) {
            const int voor = AantalLasten(m, lb, g);
            // One undo step (the load operation adds its entry to the open step).
            UndoRegistreerOmschrijvingGlobaal(3, kUndoStaafLast, g, r.element, lb);
            VeldLast_Verwijder(lb, g, r.element);
            gewijzigd = AantalLasten(m, lb, g) < voor;
            if (gewijzigd)
                UndoSluitLaatsteStapGlobaal();
            else
                UndoVerwijderLegeStap(GetUndoLijst());
        }
        break;
    }
    case 13:
        gewijzigd = r.element >= 0 && r.element < StramienAantal(m) && StramienVerwijder(m, r.element);
        break;
    case 32:
        gewijzigd = r.element >= 0 && r.element < GetAantalBalken(m) && BalkVerwijderen(m, r.element);
        break;
    case 17: {
        if (balk < 0 || r.element < 0 || r.element >= SectorAantal(m, balk))
            break;
        if (r.subSoort == 1) {
            // The boundary at the end of the sector goes: the next sector takes over its length. The end of
            // the beam is no boundary that can go.
            double eind = 0;
            for (int i = 0; i <= r.element; ++i)
                eind += SectorRecord(m, balk, i)->Length;
            if (eind < GetBalkLengte(m, balk) - 0.001)
                gewijzigd = SectorVerwijder(m, balk, r.element);
        } else if (SectorRecord(m, balk, r.element)->HingeEnd == 0) {
            gewijzigd = SectorZetCel(m, balk, r.element, 5, "1") == kInvoerGeaccepteerd;  // the hinge becomes fixed
        }
        break;
    }
    default:
        break;
    }
    if (gewijzigd)
        v.highlight = -1;
    return gewijzigd;
}

// ---- keys --------------------------------------------------------------------------------------

namespace {
std::function<void(KpModel&, int)>& HuidigeBalkVolger()
{
    static std::function<void(KpModel&, int)> volger;
    return volger;
}
}  // namespace

void ZetHuidigeBalkVolger(std::function<void(KpModel& m, int balk)> volger) { HuidigeBalkVolger() = std::move(volger); }

void KiesHuidigeBalk(KpModel& m, int balk)
{
    if (!m.g_pBalken || balk < 0 || balk >= m.g_pBalken->count)
        return;
    const bool ander = m.g_pBalken->current != balk;
    m.g_pBalken->current = balk;
    if (ander && HuidigeBalkVolger())
        HuidigeBalkVolger()(m, balk);
}

bool StapHuidigeBalk(KpModel& m, int stap)
{
    const int b = HuidigeBalk(m);
    const int nieuw = b + (stap < 0 ? -1 : 1);
    if (b < 0 || nieuw < 0 || nieuw >= GetAantalBalken(m))
        return false;
    KiesHuidigeBalk(m, nieuw);
    return true;
}
