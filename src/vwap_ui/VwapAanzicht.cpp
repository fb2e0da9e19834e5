#include "VwapAanzicht.h"

#include "CGrafVensterWidget.h"
#include "GrafWaardeEditor.h"

#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GrafAanzicht.h"
#include "GrafInvoer.h"
#include "GrafTekenHulp.h"
#include "GrafVensters.h"
#include "KpBelasting.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpRekenen.h"
#include "KpUndo.h"
#include "VwapAanzichtPaneel.h"
#include "VwapDwarsDetailVenster.h"
#include "KpBetonFiguren.h"
#include "VwapGebruikFiguur.h"
#include "VwapPlaatje.h"
#include "dazar.h"
#include "kplib_msgbox.h"
#include "ruzer1_langswap.h"
#include "ruzer1_run.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwaplijnen.h"
#include "ruzer1_vwapmodus.h"
#include "ruzer1_vwapspion.h"
#include "ruzer1_verificatie.h"
#include "ruzer1_vwapgebruik.h"
#include "BetonVerificatieDialoog.h"
#include "KpModelHulp.h"
#include "RekSpionDlg.h"

using namespace ruzer1;

namespace {

constexpr double kMmPerPixel = 25.4 / 96;
constexpr KpgRgb kRood = KpgMaakRgb(255, 0, 0);
// entries of the drawing-layer table: the background's gradient
constexpr int kKleurAchtergrondBoven = 73, kKleurAchtergrondOnder = 74;
// click regions: the ranges' grips and the shear figure (a press there chooses the detail position)
constexpr int kRegioBereik = kBetonRegioBereik, kRegioDetail = kBetonRegioDetail;
constexpr const char* kLetOp = "* LET OP: Wapening voldoet niet!!!";

std::string Getal(const char* f, double v) {
    char t[64];
    std::snprintf(t, sizeof t, f, v);
    return t;
}

KpgPen Pen(KpgRgb kleur, int stijl, float breedte = 1) {
    KpgPen p = VollePen(kleur, breedte);
    p.stijl = stijl;
    return p;
}

int HuidigeBalk(const KpModel& m) {
    const int n = m.g_pBalken ? m.g_pBalken->count : 0;
    return n == 0 ? -1 : std::clamp(m.g_pBalken->current, 0, n - 1);
}

// ---- the view's state in the mode

struct Staat {
    int tab = 0;          // 0 moment line, 1..n span, n + 1 shear
    int veldTabs = 0;     // spans of the beam the tabs were built for
    int tabBalk = -1;     // the beam the tabs were built for
    double detail = 0;    // m
};
Staat& S() {
    static Staat s;
    return s;
}

// ---- the reinforcement picture (band, supports, items, ranges): KpBetonFiguren, shared with the report

// The supports of the beam as the view finds them.
std::vector<BetonFiguurSteunpunt> Steunpunten(KpModel& m, int balk) {
    std::vector<BetonFiguurSteunpunt> uit;
    for (const OnderverdelingsPunt& p : AanzichtBalkPunten(m, balk))
        if (p.number > 0 && m.g_pSteunpunten && p.number <= m.g_pSteunpunten->count) uit.push_back({p.position, p.number});
    return uit;
}

// Sets up the figure for the model window x1..x2, y1..y2 (whole picture unless zoomed).
void ZetFiguur(GrafVenster& v, double x1, double y1, double x2, double y2) {
    VensterBeeld& vb = v.beeld;
    vb.ex1 = static_cast<float>(x1);
    vb.ex2 = static_cast<float>(x2);
    vb.ey1 = static_cast<float>(y1);
    vb.ey2 = static_cast<float>(y2);
    if (!vb.zoomed) vb.vx1 = vb.ex1, vb.vy1 = vb.ey1, vb.vx2 = vb.ex2, vb.vy2 = vb.ey2;
    const double mm = 1 / kMmPerPixel;
    vb.figMarge = static_cast<float>(10 * mm);
    vb.figMargeY = static_cast<float>(mm);
    vb.figBreedte = static_cast<float>(v.clientBreedte - 20 * mm - 24);
    vb.figHoogte = static_cast<float>(v.clientHoogte - 2 * mm - 24);
    GrafVensterFiguurOpzetten(v);
    kpg_Sel_font(&v.ctx, 0);
    v.ctx.fig.tekenModus = 2;
}

int TekenWapeningTab(GrafVenster& v, KpModel& m, int balk) {
    const double L = GetBalkLengte(m, balk);
    const BetonBand b = MeetBetonBand(m, balk, L);
    const double H = 0.16 * L, tussen = 0.05 * L;
    const double yAs = b.Boven() + tussen + H;
    ZetFiguur(v, -0.06 * L, b.Onder(), 1.06 * L, yAs + 1.3 * H);
    const int type = GetVwapMomType();
    if (type == 9 || type == 10) TekenVwapDoorbuigingFiguur(&v.ctx, m, balk, L, yAs, H, type);
    else TekenBetonMomentFiguur(&v.ctx, m, balk, type, L, yAs, H, true);
    TekenBetonBand(&v.ctx, m, balk, b, 0, L, Steunpunten(m, balk), &v.regios);
    return 1;
}

int TekenVeldTab(GrafVenster& v, KpModel& m, int balk, int veld) {
    const std::vector<double> grens = VwapVeldGrenzen(m, balk);
    const double L = GetBalkLengte(m, balk);
    double x0 = 0, x1 = L;
    if (veld >= 1 && static_cast<std::size_t>(veld) < grens.size()) x0 = grens[veld - 1], x1 = grens[veld];
    const double l = std::max(x1 - x0, 0.01 * L);
    const BetonBand b = MeetBetonBand(m, balk, l);
    ZetFiguur(v, x0 - 0.08 * l, b.Onder(), x1 + 0.08 * l, b.Boven() + 1.5 * b.stap);
    kpg_TextOut(&v.ctx, x0, b.Boven() + 0.5 * b.stap,
                (std::to_string(veld) + ":Verloop " + std::to_string(veld) + Getal("  (%.3f", x0) + Getal(" - %.3f m)", x1)).c_str(),
                0);
    TekenBetonBand(&v.ctx, m, balk, b, x0, x1, Steunpunten(m, balk), &v.regios);
    return 1;
}

// ---- the shear reinforcement (last tab)

bool Faalt(const DwkZone& z) { return (z.status & (0x7 | 0x40 | 0x80)) != 0; }

int TekenDwarskrachtTab(GrafVenster& v, KpModel& m, int balk) {
    tagTHDC* ctx = &v.ctx;
    const double L = GetBalkLengte(m, balk);
    const double H = 0.16 * L;
    const double yKeten = -1.45 * H, yDetail = yKeten - 0.12 * L;
    ZetFiguur(v, -0.06 * L, yDetail - 0.22 * L, 1.06 * L, 1.35 * H);
    if (!TekenBetonDwarskrachtFiguur(ctx, m, balk, L, H, yKeten, Steunpunten(m, balk))) return 1;
    const BetonBalkData* d = GetBalkBetonResultaat(balk);
    const auto& zones = d->resultaat[0].zones;
    std::array<MomentTabel, 2> V;
    kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel();
    const bool metV = rm != nullptr && VwapDwarskrachtOmhullende(*rm, *d, balk, V);
    const double t = 0.01 * L;
    // the detail position: a marker, and the zone there in figures
    const double x = std::clamp(S().detail, 0.0, L);
    kpg_SetPen(ctx, Pen(kRood, 1));
    kpg_Line(ctx, x, 1.1 * H, x, yKeten);
    std::vector<std::string> regels{Getal("Dwarskracht detail op x = %.3f m", x)};
    const DwkZone* zone = nullptr;
    int zoneNr = 0;
    for (std::size_t i = 0; i < zones.size(); ++i)
        if (x * 1000.0 >= zones[i].start - 1e-6 && x * 1000.0 <= zones[i].eind + 1e-6) {
            zone = &zones[i];
            zoneNr = static_cast<int>(i) + 1;
            break;
        }
    if (zone == nullptr) {
        regels.push_back("Dwarskrachtwapening is niet berekend/voorzien op de aangegeven positie " + Getal("%.0f.", x * 1000.0));
    } else {
        double VEd = 0;
        if (metV) {
            MomentPunt lo, hi;
            if (MomentPuntInterpoleren(V[0], x, lo) >= 0 && MomentPuntInterpoleren(V[1], x, hi) >= 0)
                VEd = std::max(std::fabs(lo.MRechts), std::fabs(hi.MRechts));
        }
        regels.push_back(Getal("Zone %d", zoneNr) + Getal(": %.0f", zone->start) + Getal(" - %.0f mm", zone->eind));
        regels.push_back(Getal("VEd(x) = %.1f kN", VEd) + Getal("   VEd,zone = %.1f kN", zone->VEd / 1000.0) +
                         Getal("   vEd = %.2f N/mm2", zone->vEd));
        regels.push_back(Getal("vRd,c = %.2f", zone->vRdc) + Getal("   vRd,s = %.2f", zone->vRds) +
                         Getal("   vRd,max = %.2f N/mm2", zone->vRdmax));
        regels.push_back("Beugels \xC3\x98" + Getal("%.0f", zone->diameter) + Getal("-%.0f", zone->hoh) +
                         Getal(", Asw benodigd %.0f mm2/m", zone->Asw));
        if (Faalt(*zone)) regels.push_back(kLetOp);
    }
    for (std::size_t i = 0; i < regels.size(); ++i)
        kpg_TextOut(ctx, 0, yDetail - 0.035 * L * static_cast<double>(i), regels[i].c_str(), 1);
    // a press in the figure chooses the detail position
    kpg_Add_Rect_Rgn(ctx, &v.regios, 0, 1.3 * H, L, yKeten + 2 * t, nullptr, kRegioDetail, 0, 0, 0, 0);
    return 1;
}

// ---- the window's routes

bool SchilderVwap(GrafVenster& v) {
    if (GetVwapModus() == 0) return false;
    TekenVwapAanzicht(v, g_Model, HuidigeBalk(g_Model));
    return true;
}

// Mode 26: the range under the press is cut at the press.
GrafKlikUitslag KnipKlik(GrafVenster& v, KpModel& m, double px, double py) {
    const int i = ZoekRegioBijPunt(v, px, py);
    const KpgRegio* r = i >= 0 ? &v.regios.regios[static_cast<std::size_t>(i)] : nullptr;
    if (r == nullptr || r->soort != kRegioBereik) {
        KpBelMelding(nullptr, "VWAP_KLIK_TPV_BIJLEG", MB_OK | MB_ICONWARNING);
        return GrafKlikUitslag::geweigerd;
    }
    const double x = kpg_MouseX(&v.ctx, px, py) * 1000.0;
    UndoRegistreerSnapshotGlobaal(2);
    return VwapKnip(m, HuidigeBalk(m), r->element, x) ? GrafKlikUitslag::geplaatst : GrafKlikUitslag::geweigerd;
}

// Delete on a highlighted range of the view window.
bool VerwijderBereik(GrafVenster& v, KpModel& m, const KpgRegio& r) {
    if (r.soort != kRegioBereik || r.sub > 2) return false;
    v.highlight = -1;
    UndoRegistreerSnapshotGlobaal(3);
    return VwapVerwijder(m, HuidigeBalk(m), r.element);
}

// Dragging a range's grip: the start (drag kind 2) or the end (4) follows the mouse, in whole millimetres.
int BereikSleepBegin(GrafVenster&, KpModel& m, const KpgRegio& r, double, double, SleepData& d) {
    const Balk* b = GetBalk(m, HuidigeBalk(m));
    if (b == nullptr || r.sleutel == 1) return 0;
    const VwapBereikTabel t = VwapTabel_Lees(*b);
    if (r.element < 0 || r.element >= t.Aantal()) return 0;
    const VwapBereik& a = t.r[static_cast<std::size_t>(r.element)];
    d.waarde[0] = r.element;
    d.waarde[1] = a.Begin;
    d.waarde[2] = a.Eind;
    return r.sleutel == 0 ? 2 : 4;
}
double SleepPositie(const GrafVenster& v, double px, double py) {
    return std::round(kpg_MouseX(&v.ctx, px, py) * 1000.0);
}
SleepBeeld BereikSleepVolg(const GrafVenster& v, KpModel&, const KpgRegio& r, int, double px, double py,
                           const SleepData&) {
    SleepBeeld b;
    b.lijnen.push_back({{px, r.box[1] - 12}, {px, r.box[3] + 12}});
    b.tekst = Getal("%.0f", SleepPositie(v, px, py));
    b.tx = px + 4;
    b.ty = r.box[1] - 14;
    return b;
}
bool BereikSleepLos(GrafVenster& v, KpModel& m, const KpgRegio&, int soort, double px, double py,
                    const SleepData& d) {
    const double x = SleepPositie(v, px, py);
    const int r = static_cast<int>(d.waarde[0]);
    return soort == 2 ? VwapAanzicht_ZetLengte(m, r, x, d.waarde[2]) : VwapAanzicht_ZetLengte(m, r, d.waarde[1], x);
}
// A double click on a range of a beam designed in mm2: its area typed.
void BereikBewerk(const GrafVenster&, KpModel& m, const KpgRegio& r) {
    const int balk = HuidigeBalk(m);
    const BetonBalkData* d = GetBalkBetonResultaat(balk);
    if (d == nullptr || d->rekenType != 0) return;
    const VwapBereikTabel t = VwapTabel_Lees(*GetBalk(m, balk));
    if (r.element < 0 || r.element >= t.Aantal()) return;
    // The in-place editor over the range's area: Enter takes the value, Tab moves to the next range.
    WaardeEditorRoute route;
    route.tekst = [](const KpgRegio& g) {
        const Balk* bb = GetBalk(g_Model, HuidigeBalk(g_Model));
        if (bb == nullptr) return std::string();
        const VwapBereikTabel tt = VwapTabel_Lees(*bb);
        return g.element >= 0 && g.element < tt.Aantal() ? Getal("%.0f", tt.r[static_cast<std::size_t>(g.element)].Mm2)
                                                          : std::string();
    };
    route.zet = [](const KpgRegio& g, double waarde, bool definitief) {
        const bool ok = VwapAanzicht_ZetMm2(g_Model, nullptr, g.element, Getal("%.6g", waarde), definitief);
        HertekenGrafischeVensters();
        return ok;
    };
    CGrafVensterWidget* venster = AanzichtVensterWidget();
    int index = -1;
    if (venster)
        for (std::size_t i = 0; i < venster->Record().regios.regios.size(); ++i) {
            const KpgRegio& g = venster->Record().regios.regios[i];
            if (g.soort == r.soort && g.element == r.element && g.sub == r.sub && g.sleutel == 1) index = static_cast<int>(i);
        }
    OpenWaardeEditor(venster, index, std::move(route));
}
// A press in the shear figure: the detail position there.
int DetailKlik(GrafVenster& v, KpModel& m, const KpgRegio&, double px, double py, SleepData&) {
    v.highlight = -1;
    ZetDetailPositie(kpg_MouseX(&v.ctx, px, py), GetBalkLengte(m, HuidigeBalk(m)));
    // the whole verification of the zone there in the list-output window
    ToonDwarskrachtDetail(m, HuidigeBalk(m), GetDetailPositie());
    return 0;
}

void KiesTabVanStrook(int index) { VwapAanzicht_KiesTab(g_Model, index); }

}  // namespace

// ---- public

std::vector<double> VwapVeldGrenzen(KpModel& m, int balk) {
    std::vector<double> x;
    if (balk < 0 || balk >= GetAantalBalken(m)) return x;
    for (const OnderverdelingsPunt& p : AanzichtBalkPunten(m, balk))
        if (p.number > 0 && (x.empty() || p.position > x.back() + 1e-6)) x.push_back(p.position);
    return x;
}

std::vector<std::string> VwapAanzicht_TabTeksten(KpModel& m, int balk) {
    std::vector<std::string> t{"Wapening"};
    const std::vector<double> grens = VwapVeldGrenzen(m, balk);
    const int n = grens.size() >= 2 ? static_cast<int>(grens.size()) - 1 : 0;
    for (int f = 1; f <= n; ++f) t.push_back(std::to_string(f) + ":Verloop " + std::to_string(f));
    t.push_back("Dwarskrachtwapening");
    return t;
}

int VwapAanzicht_Tab() { return S().tab; }
bool IsVeldWeergave() { return S().tab >= 1 && S().tab <= S().veldTabs; }
bool IsBalkDetailWeergave() { return S().tab == S().veldTabs + 1; }

void ZetDetailPositie(double x, double lengte) {
    S().detail = x < 0 ? 0.0 : std::min(x, lengte);
    HertekenAanzicht();
}
double GetDetailPositie() { return S().detail; }

void VwapAanzicht_KiesTab(KpModel& m, int index) {
    const int balk = HuidigeBalk(m);
    const std::vector<double> grens = VwapVeldGrenzen(m, balk);
    S().veldTabs = grens.size() >= 2 ? static_cast<int>(grens.size()) - 1 : 0;
    S().tab = std::clamp(index, 0, S().veldTabs + 1);
    if (S().tab == S().veldTabs + 1) {
        // half the support at the beam's start
        S().detail = 0.5 * ZoekOplegOpPositie(m, balk, 0.0, 1) / 1000.0;
    }
    GrafVenster& v = GetAanzichtRecord();
    HerberekenVensterSchaal(v, 2);
}

void VwapAanzicht_ModusGewijzigd() {
    if (GetVwapModus() == 0) {
        ZetAanzichtModusTabs({}, nullptr);
        VwapAanzichtPaneel_Toon(false);
        return;
    }
    const int balk = HuidigeBalk(g_Model);
    S().tabBalk = balk;
    VwapAanzicht_KiesTab(g_Model, 0);
    ZetAanzichtModusTabs(VwapAanzicht_TabTeksten(g_Model, balk), &KiesTabVanStrook, 0);
    VwapAanzichtPaneel_Toon(true);
}

int TekenVwapAanzicht(GrafVenster& v, KpModel& m, int balk) {
    tagTHDC* ctx = &v.ctx;
    kpg_Clr_Rgn(&v.regios);
    const double pb = v.clientBreedte, ph = v.clientHoogte;
    kpg_Init_Page(ctx, pb, ph);
    kpg_Gradient(ctx, 0, 0, pb, ph, LaagKleur(kKleurAchtergrondBoven), LaagKleur(kKleurAchtergrondOnder));
    if (balk < 0 || balk >= GetAantalBalken(m) || pb * kMmPerPixel < 50 || ph * kMmPerPixel < 40) return 0;
    if (!(GetBalkLengte(m, balk) > 0)) return 0;
    // another beam became current: its tabs (after this paint)
    if (GetVwapModus() != 0 && balk != S().tabBalk) {
        S().tabBalk = balk;
        S().tab = 0;
        QTimer::singleShot(0, [] { VwapAanzicht_ModusGewijzigd(); });
    }
    const std::vector<double> grens = VwapVeldGrenzen(m, balk);
    S().veldTabs = grens.size() >= 2 ? static_cast<int>(grens.size()) - 1 : 0;
    int uit = 0;
    if (IsVeldWeergave()) uit = TekenVeldTab(v, m, balk, S().tab);
    else if (IsBalkDetailWeergave()) uit = TekenDwarskrachtTab(v, m, balk);
    else uit = TekenWapeningTab(v, m, balk);
    v.painted = 1;
    return uit;
}

bool VwapAanzicht_ZetLengte(KpModel& m, int r, double begin, double eind) {
    const int balk = HuidigeBalk(m);
    const Balk* b = GetBalk(m, balk);
    if (b == nullptr) return false;
    const VwapBereikTabel t = VwapTabel_Lees(*b);
    if (r < 0 || r >= t.Aantal() || !VwapLengteToegestaan(t.r[static_cast<std::size_t>(r)], begin, eind)) return false;
    UndoRegistreerSnapshotGlobaal(2);
    return VwapSaveLen(m, balk, r, begin, eind, true);
}

bool VwapAanzicht_ZetMm2(KpModel& m, void* venster, int r, const std::string& tekst, bool definitief) {
    // the C locale's number, nothing after it but blanks
    const char* begin = tekst.c_str();
    char* eind = nullptr;
    const double waarde = std::strtod(begin, &eind);
    while (eind && *eind == ' ') ++eind;
    if (eind == begin || (eind && *eind != '\0') || !std::isfinite(waarde) || waarde < 0) {
        KpBelMelding(venster, "VWAP_MM2_INVERR", MB_OK | MB_ICONWARNING);
        return false;
    }
    const int balk = HuidigeBalk(m);
    if (GetBalkBetonResultaat(balk) == nullptr) return false;
    UndoRegistreerSnapshotGlobaal(2);
    return VwapSetMm2(m, venster, balk, r, waarde, definitief);
}

void VwapAanzicht_Installeer() {
    // the output spy opened in the mode: the current beam prepared first, then the reinforcement at its point
    RekSpyVwapRoute spion;
    spion.actief = [] { return GetVwapModus() != 0; };
    spion.voorbereiden = [](QWidget* ouder) {
        if (g_Model.g_pBalken && g_Model.g_pBalken->count > 0)
            VwapInitBalk(g_Model, ouder, std::max(0, g_Model.g_pBalken->current), GetVwapMomType());
    };
    spion.waarden = [](int balk, double positie, bool metDoorsnede, RekSpyVwapWaarden& uit) {
        VwapSpionUitvoer w;
        if (!VwapSpionWaarden(g_Model, balk, positie, w, metDoorsnede)) return false;
        uit.nodig = w.nodig, uit.aanwezig = w.aanwezig, uit.Med = w.Med, uit.Mrd = w.Mrd;
        for (const auto& c : w.contouren) {
            auto& punten = uit.contouren.emplace_back();
            for (const ContourPunt& p : c) punten.push_back({p.x, p.y});
        }
        for (const VwapSpionStaaf& s : w.staven) uit.staven.push_back({s.x, s.y, s.diameter});
        return true;
    };
    spion.momType = [] { return GetVwapMomType(); };
    spion.momTypeMogelijk = [](int type) {
        switch (type) {
            case 1: return true;
            case 2: return HeeftScheurwijdteCombinaties(g_Model);
            case 8: return IsBrandToetsNodig(g_Model);
            case 9:
            case 10: return VwapDoorbuigingCombType(g_Model, type == 10) > 0;
            default: return false;
        }
    };
    spion.zetMomType = [](QWidget* ouder, int type) {
        const int oud = GetVwapMomType();
        ZetVwapMomType(type);
        // "Fund." shows the strength line without the crack widths
        if (type == 1) SetVwapWeergave(0);
        // the strength and fire lines are the beam's design: the beam prepared again for that type
        if ((type == 1 || type == 8) && type != oud && g_Model.g_pBalken && g_Model.g_pBalken->count > 0)
            VwapInitBalk(g_Model, ouder, std::max(0, g_Model.g_pBalken->current), type);
        VwapAanzichtPaneel_Sync();
        HertekenGrafischeVensters();
    };
    spion.combinatieType = [](int type) {
        const int balk = g_Model.g_pBalken ? std::max(0, g_Model.g_pBalken->current) : 0;
        return VwapMomentCombinatieType(type, GetBalkBetonResultaat(balk),
                                        type == 9 || type == 10 ? VwapDoorbuigingCombType(g_Model, type == 10) : 0);
    };
    // "Detail ber.": the shear detail at the point when the view shows it, else the cross-section verification of
    // the section the spy registered there
    spion.detail = [](QWidget* ouder, int balk, double positie) {
        if (IsBalkDetailWeergave()) {
            ZetDetailPositie(positie, GetBalkLengte(g_Model, balk));
            HertekenAanzicht();
        } else if (BetonVerificatie_Get() != nullptr) {
            ToonBetonVerificatieDlg(ouder);
        } else {
            VrMessageBoxRegular(ouder, "U hebt geen correcte balk / positie opgegeven.", "Waarschuwing",
                                MB_OK | MB_ICONWARNING);
        }
    };
    RekSpyZetVwapRoute(std::move(spion));
    ZetAanzichtSchilderRoute(&SchilderVwap);
    ZetGrafModusKlikRoute(26, &KnipKlik);
    ZetGrafVerwijderRoute(kRegioBereik, &VerwijderBereik);
    GrafSleepRoute bereik;
    bereik.begin = &BereikSleepBegin;
    bereik.volg = &BereikSleepVolg;
    bereik.los = &BereikSleepLos;
    bereik.bewerk = &BereikBewerk;
    ZetGrafSleepRoute(kRegioBereik, bereik);
    GrafSleepRoute detail;
    detail.begin = &DetailKlik;
    ZetGrafSleepRoute(kRegioDetail, detail);
}
