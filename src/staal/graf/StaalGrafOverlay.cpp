// The steel overlays on the graphic windows' pictures (see StaalGrafOverlay.h).
#include "StaalGrafOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "GrafAanzicht.h"
#include "GrafTekenHulp.h"
#include "KpModel.h"
#include "KpRapportStaal.h"
#include "StaalDiagram.h"
#include "StaalGeg.h"
#include "StaalHistogram.h"
#include "StaalTekenen.h"
#include "StaalToetsRun.h"
#include "StaalVelden.h"
#include "kplib_settings.h"
#include "kplib_texts.h"
#include "kpprf.h"
#include "kpprf_records.h"
#include "kpstl_meldingen.h"

namespace {

std::vector<StaalElement> Elementen(KpModel& m)
{
    std::vector<StaalElement> l;
    l.reserve(m.proj.stlVelden.size());
    for (const KpBytes& b : m.proj.stlVelden)
        l.push_back(StaalLees<StaalElement>(b));
    return l;
}

// The library profile name of cross-section s (empty for none).
std::string ProfielNaamVan(const KpModel& m, int s)
{
    if (s < 0 || s >= static_cast<int>(m.proj.doorsneden.size()))
        return {};
    const auto& img = m.proj.doorsneden[static_cast<std::size_t>(s)].img;
    static_assert(sizeof(img) >= kDoorsnedeOmschrijving + 48);
    char naam[49] = {};
    std::memcpy(naam, img.data() + kDoorsnedeOmschrijving, 48);
    return naam;
}

bool Hout(const KpModel& m) { return (m.g_AlgGeg.CalculationType & 16) != 0; }

// The overlay's regions in front of the window's own (the first region that holds a point wins).
int NaarVoren(KpgRegioTabel& t, std::size_t vanaf)
{
    const int n = static_cast<int>(t.regios.size() - vanaf);
    std::rotate(t.regios.begin(), t.regios.begin() + static_cast<std::ptrdiff_t>(vanaf), t.regios.end());
    return n;
}

StaalMarkers MarkersVan(const StaalOverlayOpties& o, int e)
{
    if (!o.meldingen && o.run) {
        // the run's verdict of the element: an error marker for a failing element or one with an error among its
        // reasons (one that could not or cannot be checked), a message marker for its warnings
        const std::vector<StaalElementUitslag>& u = o.run->Uitslagen();
        if (e < 0 || e >= static_cast<int>(u.size()))
            return {};
        StaalMarkers m;
        const StaalElementUitslag& r = u[static_cast<std::size_t>(e)];
        m.fout = r.HeeftFout();
        for (const StaalReden& d : r.redenen) {
            m.lijst = true;
            if (d.ernst >= 6)
                m.fout = true;
            else if (d.ernst >= 2)
                m.melding = true;
        }
        m.lijst = m.lijst || m.fout;
        return m;
    }
    const std::vector<std::vector<StaalMeldingRec>>* l = o.meldingen;
    if (!l || e < 0 || e >= static_cast<int>(l->size()))
        return {};
    return StlTek_MarkersVan((*l)[static_cast<std::size_t>(e)]);
}

// The page's decorations of element e over the segment (x1, y1)-(x2, y2); L the element length [m].
void PaginaTekening(tagTHDC* ctx, KpgRegioTabel* regios, KpModel& m, int code, int e, const StaalElement& el,
                    double x1, double y1, double x2, double y2, double L, bool invoer)
{
    const std::size_t i = static_cast<std::size_t>(e);
    switch (code) {
    case kStlTekKip:
        if (i < m.proj.stlKip.size())
            StlTek_Kipsteunen(ctx, regios, StaalLees<KipGeg>(m.proj.stlKip[i]), e, 0, x1, y1, x2, y2, L, code);
        break;
    case kStlTekOndflens:
        if (i < m.proj.stlOnderflens.size())
            StlTek_Onderflenssteunen(ctx, regios, StaalLees<StaalOplegSet>(m.proj.stlOnderflens[i]), e, 0, x1, y1, x2,
                                     y2, L, code);
        break;
    case kStlTekIndeling:
        StlTek_VeldIndeling(ctx, regios, e, el.EersteStaaf, el.EersteStaaf + std::max<int>(el.AantalStaven, 1) - 1, x1,
                            y1, x2, y2, L, invoer);
        break;
    case kStlTekGeintegreerd:
        if (i < m.proj.stlIntLig.size()) {
            const StaalIntLig r = StaalLees<StaalIntLig>(m.proj.stlIntLig[i]);
            if (r.Geintegreerd)
                StlTek_GeintegreerdeLigger(ctx, regios, r, e, x1, y1, x2 - x1, y2 - y1, L);
        }
        break;
    default:
        break;
    }
}

// The element's pen: the selection colour for the page's current element, the deflection class colour on the
// deflection page, else the steel colour.
void ElementPen(tagTHDC* ctx, KpModel& m, int code, std::size_t e, float breedte, int geselecteerd)
{
    int kleur = 51;
    if (static_cast<int>(e) == geselecteerd)
        kleur = 62, breedte += 1;
    else if (code == kStlTekDoorbuiging && e < m.proj.stlDrb.size())
        kleur = StlTek_DoorbuigingKleur(StaalLees<DoorbEis>(m.proj.stlDrb[e]).ElementType);
    if (auto p = VrThdcGetPen(ctx, kleur, 0)) {
        p->breedte = breedte;
        kpg_SetPen(ctx, *p);
    }
}

}  // namespace

bool StaalOverlay_Actief(KpModel& m, const StaalOverlayOpties& o)
{
    if (m.proj.stlVelden.empty() || GetStaalAlgGeg(m, 0) == nullptr)
        return false;
    return o.pagina != 0 || o.run != nullptr || o.meldingen != nullptr;
}

std::pair<int, int> StaalOverlay_ElementenVanBalk(const std::vector<StaalElement>& lijst, int b)
{
    int eerste = 0;
    const int n = ZoekStaalVeldenVanBalk(lijst, b, &eerste);
    return {eerste, n};
}

std::string StaalOverlay_Label(KpModel& m, const std::vector<StaalElement>& lijst, int e, int modus)
{
    if (e < 0 || e >= static_cast<int>(lijst.size()))
        return {};
    const StaalElement& el = lijst[static_cast<std::size_t>(e)];
    char buf[48];
    switch (modus) {
    case 1: {
        // The profile number at the element's middle.
        int eerste = 0;
        ZoekStaalVeldenVanBalk(lijst, el.Balk - 1, &eerste);
        const double x = Staalveld_AfstandLangsBalk(lijst, el.Balk - 1, e - eerste, 0) + el.Lengte / 2;
        std::snprintf(buf, sizeof buf, "%d", StaalBalk_ProfielOpPositie(m, el.Balk - 1, x) + 1);
        return buf;
    }
    case 2:
        if (el.AantalStaven <= 1)
            std::snprintf(buf, sizeof buf, "%d", el.EersteStaaf + 1);
        else
            std::snprintf(buf, sizeof buf, "%d-%d", el.EersteStaaf + 1, el.EersteStaaf + el.AantalStaven);
        return buf;
    case 3:
        std::snprintf(buf, sizeof buf, "%d", e + 1);
        return buf;
    default:
        return {};
    }
}

int StaalOverlay_Overzicht(GrafVenster& v, KpModel& m, const StaalOverlayOpties& o)
{
    tagTHDC* ctx = &v.ctx;
    if (!StaalOverlay_Actief(m, o) || !kpg_HeeftApparaat(ctx) || ctx->fig.tekenModus != 1)
        return 0;
    const std::size_t voor = v.regios.regios.size();
    const std::vector<StaalElement> lijst = Elementen(m);
    const int code = StlTek_PaginaCode(o.pagina);
    const int labelModus = GetStaalLabelModus();
    const bool hout = Hout(m);
    const KpgPen oudePen = ctx->fig.pen;
    kpg_Sel_font(ctx, 0);
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        const auto [eerste, n] = StaalOverlay_ElementenVanBalk(lijst, b);
        if (n <= 0)
            continue;
        const BalkRecord& r = GetBalk(m, b)->rec;
        const double bx = r.Xend - r.Xstart, by = r.Yend - r.Ystart;
        const double lb = std::hypot(bx, by);
        if (lb < 1e-6)
            continue;
        // Elements follow each other along the beam; their lengths are drawn to the beam's own length.
        double totaal = 0;
        for (int k = 0; k < n; ++k)
            totaal += std::max(0.0f, lijst[static_cast<std::size_t>(eerste + k)].Lengte);
        const double f = totaal > 1e-9 ? lb / totaal : 1;
        double a = 0;
        for (int k = 0; k < n; ++k) {
            const int e = eerste + k;
            const double L = lijst[static_cast<std::size_t>(e)].Lengte;
            if (L < 1e-5)
                break;
            const double x1 = r.Xstart + bx / lb * a * f, y1 = r.Ystart + by / lb * a * f;
            const double x2 = r.Xstart + bx / lb * (a + L) * f, y2 = r.Ystart + by / lb * (a + L) * f;
            a += L;
            ElementPen(ctx, m, code, static_cast<std::size_t>(e), 2, o.geselecteerd);
            const StaalMarkers mk = MarkersVan(o, e);
            double ox = 0, oy = 0;
            // The page's own drawing belongs to the view of the beam; the overview keeps the element bands.
            StlTek_Element(ctx, &v.regios, e, &mk, x1, y1, x2, y2, L, ox, oy, code,
                           StaalOverlay_Label(m, lijst, e, labelModus), hout);
        }
    }
    kpg_SetPen(ctx, oudePen);
    return NaarVoren(v.regios, voor);
}

int StaalOverlay_AanzichtIso(GrafVenster& v, KpModel& m, int balk, const StaalOverlayOpties& o)
{
    tagTHDC* ctx = &v.ctx;
    kpg_Clr_Rgn(&v.regios);
    const double pb = v.clientBreedte, ph = v.clientHoogte;
    kpg_Init_Page(ctx, pb, ph);
    kpg_Gradient(ctx, 0, 0, pb, ph, LaagKleur(73), LaagKleur(74));
    if (balk < 0 || balk >= GetAantalBalken(m) || pb < 60 || ph < 60)
        return 0;
    const std::vector<StaalElement> lijst = Elementen(m);
    const auto [eerste, n] = StaalOverlay_ElementenVanBalk(lijst, balk);
    if (n <= 0)
        return 0;
    // The oblique view: a point t along the beam at (0.866 t, 0.5 t); the plan's y across the beam at +y.
    auto punt = [](double t) { return KpgPunt{0.866 * t, 0.5 * t}; };
    const double L = GetBalkLengte(m, balk);
    VensterBeeld& b = v.beeld;
    b.ex1 = -1.732f;
    b.ey1 = -1;
    b.ex2 = static_cast<float>(0.866 * L + 1.732);
    b.ey2 = static_cast<float>(0.5 * L + 1);
    std::vector<double> begin(static_cast<std::size_t>(n) + 1, 0);
    for (int k = 0; k < n; ++k)
        begin[static_cast<std::size_t>(k) + 1] = begin[static_cast<std::size_t>(k)] + lijst[static_cast<std::size_t>(eerste + k)].Lengte;
    const bool gekozenHier = o.geselecteerd >= eerste && o.geselecteerd < eerste + n;
    if (!b.zoomed) {
        b.vx1 = b.ex1, b.vy1 = b.ey1, b.vx2 = b.ex2, b.vy2 = b.ey2;
    } else if (gekozenHier) {
        const double a = begin[static_cast<std::size_t>(o.geselecteerd - eerste)];
        const double e = begin[static_cast<std::size_t>(o.geselecteerd - eerste) + 1];
        b.vx1 = static_cast<float>(0.866 * a - 1.732);
        b.vy1 = static_cast<float>(0.5 * a - 1);
        b.vx2 = static_cast<float>(0.866 * e + 1.732);
        b.vy2 = static_cast<float>(0.5 * e + 1);
    }
    double vx1 = b.vx1, vy1 = b.vy1, vx2 = b.vx2, vy2 = b.vy2;
    kpg_TestViewPort(&vx1, &vy1, &vx2, &vy2);
    b.vx1 = static_cast<float>(vx1), b.vy1 = static_cast<float>(vy1), b.vx2 = static_cast<float>(vx2),
    b.vy2 = static_cast<float>(vy2);
    b.figMarge = 20;
    b.figMargeY = 20;
    b.figBreedte = static_cast<float>(pb - 40);
    b.figHoogte = static_cast<float>(ph - 40);
    b.figReserve = 0;
    GrafVensterFiguurOpzetten(v);
    ctx->fig.tekenModus = 1;
    kpg_Sel_font(ctx, 0);
    const KpgPen oudePen = ctx->fig.pen;
    const KpgPen gekozenPen = VrThdcGetPen(ctx, 51, 0).value_or(VollePen(0, 2));
    for (int k = 0; k < n; ++k) {
        const int e = eerste + k;
        const double a = begin[static_cast<std::size_t>(k)], z = begin[static_cast<std::size_t>(k) + 1];
        if (z - a < 1e-5)
            break;
        const KpgPunt p1 = punt(a), p2 = punt(z);
        KpgPen pen = VollePen(0, 1);
        pen.stijl = 1;
        kpg_SetPen(ctx, e == o.geselecteerd ? gekozenPen : pen);
        kpg_Line(ctx, p1.x, p1.y, p2.x, p2.y);
        char label[16];
        std::snprintf(label, sizeof label, "V%d", e + 1);
        StlTek_TekstLangs(ctx, &v.regios, label, -2, p1.x, p1.y, p2.x, p2.y, 0, e, 0, 0, 0);
        StlTek_Regio(ctx, &v.regios, p1.x, p1.y, p2.x, p2.y, z - a, kStlTekKrachten, e, 1, 0, 0, -1);
        if (e == o.geselecteerd && static_cast<std::size_t>(e) < m.proj.stl3dKracht.size()) {
            const StaalKrachtSet f = StaalLees<StaalKrachtSet>(m.proj.stl3dKracht[static_cast<std::size_t>(e)]);
            VrThdcSelectPen(ctx, 61, 0);
            TekenMomentLijn(ctx, a, 0, z, 0, f.StartBendingMoment, f.MiddleBendingMoment, f.EndBendingMoment, true);
            VrThdcSelectPen(ctx, 60, 0);
            // the shape's reach kept within the band the picture shows around the beam
            TekenKipVorm(ctx, a, 0, z, 0, std::min(2.0, 0.15 * (z - a)));
        }
    }
    // The supports of the beam at their points: a small filled triangle under the line.
    kpg_SetPen(ctx, VollePen(0));
    kpg_SetKwast(ctx, true, LaagKleur(3));
    const double s = StlTek_Px(ctx, 8);
    for (const OnderverdelingsPunt& p : AanzichtBalkPunten(m, balk)) {
        if (p.number <= 0 || !m.g_pSteunpunten || p.number > m.g_pSteunpunten->count)
            continue;
        const KpgPunt q = punt(p.position);
        kpg_Polygon(ctx, {{q.x, q.y}, {q.x - s, q.y - 1.5 * s}, {q.x + s, q.y - 1.5 * s}});
    }
    kpg_SetKwast(ctx, false, 0);
    kpg_SetPen(ctx, oudePen);
    return 1;
}

std::optional<StaalUcSamenvatting> StaalOverlay_UcRecord(KpModel& m, const StaalToetsRun& run, int e, bool histogramOpen)
{
    // The per-element lists of a combination and of a combination type keep the diagram along the element;
    // all combinations: the record of the combination that governs the element.
    const StaalUCLijsten& l = run.UcLijsten();
    const HistStlToestand& h = HistStl();
    if (histogramOpen && h.resultaatType != kHistStlAlles) {
        if (h.resultaatType > 0)
            return l.Zoek(kUcLijstTypeElement, h.resultaatType, e);
        const int nBG = m.g_pBelGevallen ? m.g_pBelGevallen->count : 0;
        return l.Zoek(kUcLijstCombElement, h.geval - 1 - nBG, e);
    }
    return l.Zoek(kUcLijstCombElement, -3, e);
}

int StaalOverlay_Aanzicht(GrafVenster& v, KpModel& m, int balk, const StaalOverlayOpties& o)
{
    tagTHDC* ctx = &v.ctx;
    if (!StaalOverlay_Actief(m, o) || !kpg_HeeftApparaat(ctx) || ctx->fig.tekenModus != 2 || balk < 0 ||
        balk >= GetAantalBalken(m))
        return 0;
    const std::size_t voor = v.regios.regios.size();
    const std::vector<StaalElement> lijst = Elementen(m);
    const auto [eerste, n] = StaalOverlay_ElementenVanBalk(lijst, balk);
    if (n <= 0)
        return 0;
    const int code = StlTek_PaginaCode(o.pagina);
    const int labelModus = GetStaalLabelModus();
    const bool hout = Hout(m);
    const KpgPen oudePen = ctx->fig.pen;
    const double lengte = GetBalkLengte(m, balk);
    kpg_Sel_font(ctx, 0);

    // The unity-check lines above the beam: the largest value shown (1 to 5) takes a fifth of the beam length.
    std::vector<std::optional<StaalUcSamenvatting>> uc(static_cast<std::size_t>(n));
    double grootste = 1;
    if (o.run)
        for (int k = 0; k < n; ++k) {
            uc[static_cast<std::size_t>(k)] = StaalOverlay_UcRecord(m, *o.run, eerste + k, o.histogramOpen);
            if (const std::optional<StaalUcSamenvatting>& r = uc[static_cast<std::size_t>(k)]; r && r->geldig)
                grootste = std::max<double>(grootste, std::min(5.0f, r->unity));
        }
    const double schaal = 0.2 * lengte / grootste;
    const StaalPennen pennen = StaalPennen_Maak(!VrThdcInKleur(ctx));
    std::array<bool, 6> schakelaars{};
    for (int k = 0; k < 6; ++k)
        schakelaars[static_cast<std::size_t>(k)] = HistStl_Getoond(k);
    StaalLegendaVlaggen vlaggen{};

    double a = 0;
    for (int k = 0; k < n; ++k) {
        const int e = eerste + k;
        const StaalElement& el = lijst[static_cast<std::size_t>(e)];
        const double L = el.Lengte;
        if (L < 1e-5)
            break;
        const double x1 = a, x2 = a + L;
        a += L;
        ElementPen(ctx, m, code, static_cast<std::size_t>(e), 3, o.geselecteerd);
        const StaalMarkers mk = MarkersVan(o, e);
        double ox = 0, oy = 0;
        std::string label = StaalOverlay_Label(m, lijst, e, labelModus);
        // the view names the elements "V%d" (the supports page labels its spacings instead)
        if (labelModus == 3 || (labelModus == 0 && code != kStlTekKip)) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "V%d", e + 1);
            label = buf;
        }
        StlTek_Element(ctx, &v.regios, e, &mk, x1, 0, x2, 0, L, ox, oy, code, label, hout);
        PaginaTekening(ctx, &v.regios, m, code, e, el, x1, 0, x2, 0, L, o.invoerWeergave);
        if (const std::optional<StaalUcSamenvatting>& r = uc[static_cast<std::size_t>(k)])
            TekenStaalDiagramLangsElement(ctx, pennen, x1, 0, 1, 0, L, schaal, *r, schakelaars, vlaggen);
        // The cross-section on the profile and integrated-beam pages, at a quarter of the element.
        if ((o.pagina == 2 || code == kStlTekGeintegreerd) && GetStaalLabelModus() == 0) {
            const int p = StaalBalk_ProfielOpPositie(m, balk, x1 + L / 2);
            ProfielWaarden w{};
            ProfielRecord rec;
            ProfielRecord_Init(&rec);
            const std::string naam = ProfielNaamVan(m, p);
            if (!naam.empty() && KPPRF_GetProfielData(naam.c_str(), &rec, &w) == 0) {
                const double S = StlTek_Py(ctx, 60);
                if (S <= 0.3 * L) {
                    kpg_Init_Ass(ctx, x1 + 0.25 * L, -1.5 * S, 0);
                    TekenProfielDoorsnede(ctx, w, p, S, true);
                    kpg_Clr_Ass(ctx);
                }
            }
        }
    }
    // The end connections of the beam on the pages of the supports.
    if (code == kStlTekKip || code == kStlTekOndflens) {
        const BalkRecord& r = GetBalk(m, balk)->rec;
        const double straal = StlTek_Px(ctx, 8), d = StlTek_Px(ctx, 4);
        const int fam = VR_SettingGetCurrentFamilie();
        StlTek_AansluitSymbool(ctx, r.ConnectionCodeStart, 0, 0, 1, 0, d, straal, false, true, fam);
        StlTek_AansluitSymbool(ctx, r.ConnectionCodeEnd, lengte, 0, -1, 0, d, straal, false, true, fam);
    }
    // The legend in printed output.
    if ((ctx->iPrinting != 0 || ctx->iOutputMode != 0) && o.run)
        Uitvoer_StaalFiguur(ctx, pennen, vlaggen, 10, 10);
    kpg_SetPen(ctx, oudePen);
    return NaarVoren(v.regios, voor);
}

std::string StaalMeldingen_Tekst(const StaalToetsRun& run, int e)
{
    // the reasons of the run's verdict, errors first: "[ 52] Kipstabiliteit voldoet niet. (U.C. = 1.240)  B.C. 1"
    if (e < 0 || e >= static_cast<int>(run.Uitslagen().size()))
        return {};
    std::string uit;
    for (const StaalReden& r : run.Uitslagen()[static_cast<std::size_t>(e)].redenen) {
        char code[16];
        std::snprintf(code, sizeof code, "[%3d] ", r.code);
        std::string t = (r.code > 0 ? std::string(code) : std::string()) + r.tekst;
        if (!r.combinaties.empty())
            t += "  B.C. " + StaalCombinatieLijst(r.combinaties);
        if (!uit.empty())
            uit += "\n";
        uit += t;
    }
    return uit;
}
