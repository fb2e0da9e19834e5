// KpRapportStaalSecties.cpp - the data blocks of the detailed steel element report: profile data, classification
// details, material data, flexural buckling with the interaction factors and the adjusted design load, and lateral-
// torsional buckling (see KpRapportStaal.h).
#include "KpRapportStaal.h"

#include "KpRapportJob.h"
#include "KpRapportTekst.h"
#include "StaalBeton.h"
#include "dazar.h"
#include "kplib_texts.h"
#include "kpprf.h"
#include "kpstl.h"
#include "kpstl_brand.h"
#include "kpstl_kip.h"
#include "kpstl_na3p11.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

using kprapport_tekst::Fmt;
using kprapport_tekst::Kap;
using kprapport_tekst::T;
using kprapport_tekst::Kop;
using kprapport_tekst::Attribuut;
using kprapport_tekst::Reserveer;

const KpstlPg* Profiel(const KpstlWerkRecord& w, int index)
{
    return index >= 0 && index < static_cast<int>(w.pg.size()) ? &w.pg[static_cast<size_t>(index)] : nullptr;
}

const KpstlPg* ElementProfiel(const KpstlWerkRecord& w)
{
    int32_t prof = -1, mat = -1, pi = -1;
    KPSTL_GetProfMatIndices(w, 0, &prof, &mat, &pi, 1);
    return Profiel(w, prof);
}

bool IsStaalBeton(int type) { return type == 40 || type == 41; }

bool IsBrand(const KpstlWerkRecord& w) { return w.ig.combinatieType == 6 || w.bg.brand == 1; }

// The bars of the element that carry a section (the last record holds only the end node).
std::vector<const KpstlSg*> Staven(const KpstlWerkRecord& w)
{
    std::vector<const KpstlSg*> r;
    for (const KpstlSg& s : w.ig.staven)
        if (s.profiel > 0)
            r.push_back(&s);
    return r;
}

// The column of the bending axis: 0 when the element bends about the profile's own strong axis.
int BuigAs(const KpstlPg& p) { return p.orientatie == 0 || p.orientatie == 2 ? 0 : 1; }

}  // namespace

// ---- small rules ----------------------------------------------------------------------------------------------

std::string UitvoerStaal_KrommeTekst(int kromme)
{
    static const char* const namen[] = {"a0", "a", "b", "c", "d"};
    return kromme >= 0 && kromme <= 4 ? namen[kromme] : "?";
}

std::string UitvoerStaal_KlasseBelastingTekst(int code)
{
    return code >= -2 && code <= 2 ? T(40014, 87 + code) : std::string();
}

bool UitvoerStaal_IsKipRelevant(const KpstlPg& p, const KpstlKrachtVlaggen& v)
{
    if (KPPRF_IsProfKenmerk_I_Vormig(p.type) == 1 && v.buigingY)
        return true;
    if (p.type == 12)
        return (v.buigingY && p.h >= 3 * p.b) || (v.buigingZ && p.h >= p.b / 3);
    return false;
}

std::string UitvoerStaal_InteractieWaarde(double n)
{
    return Fmt(T(20154, 28), n <= 1.001 ? 999.0 : n / (n - 1.0));
}

double UitvoerStaal_BegrensC(double c) { return std::min(c, 9999.0); }

// ---- profile data ---------------------------------------------------------------------------------------------

void UitvoerStaal_ProfielGegevens(tagTHDC* ctx, const KpstlWerkRecord& w, int prof, int puntIndex,
                                  const StaalUitvoerSelectie& sel)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    const KpstlPg* pp = Profiel(w, prof);
    if (!pp)
        return;
    const KpstlPg& p = *pp;
    const int niveau = sel.profiles;
    const int type = p.type;
    const bool geintegreerd = KPPRF_IsProfKenmerk_GeintegreerdProfiel(p.type) == 1;
    Reserveer(ctx, niveau != 2 ? 3 : 8, 0);
    Kop(ctx, Fmt(T(40014, 1), ""));
    Attribuut(ctx, 40014, 0);
    std::string naam = p.naam.substr(0, 48);
    const KpstlDg* dg = puntIndex >= 0 && puntIndex < static_cast<int>(w.ig.punten.size())
                            ? &w.ig.punten[static_cast<size_t>(puntIndex)]
                            : nullptr;
    const int klasse = dg ? dg->klasse : 0;
    std::string aanduiding;
    if (IsStaalBeton(type))
        aanduiding = Fmt("%s %s", GetResTekst(nullptr, "KPPRF_STAAL_PRODMETHODE_WARM_OF_KOUD", p.prodMethode).c_str(),
                         naam.c_str());
    else if (type == 12 || type == 11)
        aanduiding = Fmt(T(40014, 2), GetResTekst(nullptr, "KPPRF_STAAL_PRODMETHODE_WARM_OF_KOUD", p.prodMethode).c_str(),
                         klasse, naam.c_str());
    else if (type == 52)
        aanduiding = Fmt(T(40014, 4), GetResTekst(nullptr, "KPPRF_STAAL_GEWALST_OF_GELAST", p.gewalst).c_str(),
                         KPPRF_GetSimplifiedName(naam.c_str()).c_str());
    else
        aanduiding = Fmt(T(40014, 2), GetResTekst(nullptr, "KPPRF_STAAL_GEWALST_OF_GELAST", p.gewalst).c_str(), klasse,
                         KPPRF_GetSimplifiedName(naam.c_str()).c_str());
    Kap(aanduiding, 80);
    if (aanduiding.size() < 45) {
        std::string r = Fmt(T(40014, 3), aanduiding.c_str());
        Kap(r, 80);
        kpg_PrintAt(ctx, 0.0f, r.c_str(), -1);
    } else {
        const std::string r = Fmt(T(40014, 3), "");
        kpg_PrintAt(ctx, 0.0f, r.c_str(), -1);
        kpg_PrintSkipLine(ctx, 1);
        while (!aanduiding.empty() && aanduiding.back() == ' ')
            aanduiding.pop_back();
        kpg_PrintRight(ctx, aanduiding.c_str(), -1);
    }
    kpg_PrintUnderLine(ctx);
    kpg_SetAttrib(ctx, nullptr);
    if (IsStaalBeton(type)) {
        int32_t pr = -1, mat = -1, pi = -1;
        KPSTL_GetProfMatIndices(w, 0, &pr, &mat, &pi, 1);
        UitvoerStaal_StaalBetonDoorsnede(ctx, w, prof, mat, sel);
    }
    if (niveau == 2 && !IsStaalBeton(type) && type != 52) {
        const double e3 = 1e3, e4 = 1e4, e6 = 1e6;
        Attribuut(ctx, 40014, 6);
        kpg_Printf(ctx, T(40014, 7).c_str(), p.h, p.iy, p.A, p.Wely / e3, p.Iy / e4);
        Attribuut(ctx, 40014, 8);
        kpg_Printf(ctx, T(40014, 9).c_str(), p.b, p.iz, p.Welz / e3, p.Iz / e4);
        if (type == 20 || type == 50) {
            Attribuut(ctx, 40014, 27);
            kpg_Printf(ctx, T(40014, 28).c_str(), p.tw, p.Wply / e3, p.It / e4);
        } else {
            Attribuut(ctx, 40014, 10);
            kpg_Printf(ctx, T(40014, 11).c_str(), p.tw, p.r, p.Wply / e3, p.It / e4);
        }
        bool r1r2 = false;
        if (type == 10 || KPPRF_IsProfKenmerk_U_Vormig(p.type) == 1) {
            Attribuut(ctx, 40014, 14);
            kpg_Printf(ctx, T(40014, 15).c_str(), p.tf, p.r1, p.Wplz / e3, p.Iw / e6);
        } else if (type == 20) {
            Attribuut(ctx, 40014, 29);
            kpg_Printf(ctx, T(40014, 30).c_str(), p.Wplz / e3, p.Iw / e6);
        } else if (type == 50) {
            Attribuut(ctx, 40014, 67);
            kpg_Printf(ctx, T(40014, 68).c_str(), p.Wplz / e3);
        } else if (type == 12) {
            Attribuut(ctx, 40014, 16);
            kpg_Printf(ctx, T(40014, 17).c_str(), p.tf, p.Wplz / e3);
            r1r2 = true;
        } else {
            Attribuut(ctx, 40014, 12);
            kpg_Printf(ctx, T(40014, 13).c_str(), p.tf, p.Wplz / e3, p.Iw / e6);
            r1r2 = KPPRF_IsProfKenmerk(p.type, ISPRF_VORMGROEP) == 20;
        }
        if (r1r2) {
            Attribuut(ctx, 40014, 18);
            kpg_Printf(ctx, T(40014, 19).c_str(), p.r1, p.r2);
        }
        // A section that is not doubly symmetric: the far fibres from the centroid and their moduli (a record
        // without its centroid has none to show).
        if (!geintegreerd && KPPRF_IsProfKenmerk_DubbelSymmetrisch(p.type) != 1 && p.zy > 0 && p.zz > 0) {
            Reserveer(ctx, 2, 0);
            const double Wny = p.zy > 0 ? p.Iy / p.zy : 0.0, Wnz = p.zz > 0 ? p.Iz / p.zz : 0.0;
            Attribuut(ctx, 40014, 40);
            kpg_Printf(ctx, T(40014, 41).c_str(), p.h - p.zy, Wny / e3, static_cast<double>(p.zy));
            Attribuut(ctx, 40014, 42);
            kpg_Printf(ctx, T(40014, 43).c_str(), p.b - p.zz, Wnz / e3, static_cast<double>(p.zz));
        }
    }
    kpg_SetAttrib(ctx, nullptr);
}

// ---- composite section -------------------------------------------------------------------------------------------

void UitvoerStaal_StaalBetonDoorsnede(tagTHDC* ctx, const KpstlWerkRecord& w, int prof, int mat,
                                      const StaalUitvoerSelectie& sel)
{
    StaalBetonResultaat res;
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    const KpstlPg* pp = Profiel(w, prof);
    if (!pp || !pp->extra || !pp->extra->staalBeton)
        return;
    // the composite routine writes the equivalent steel section into the record it is given: a copy
    KpstlPg kopie = *pp;
    const KpstlStaalBetonGeg& sb = *kopie.extra->staalBeton;
    double Nc = 0;
    for (const KpstlKrD& k : w.kr.krachten)
        Nc = std::max(Nc, -static_cast<double>(k.N));
    int status = 0;
    const int ok = StaalBeton_BepaalDoorsnede(&kopie, 1, Nc, std::fabs(w.kr.staalBeton[0]), &sb, &res, &status);
    const bool waarschuwing = status == kStaalBetonStatusTeKrap;
    Reserveer(ctx, sel.profiles == 2 ? 17 : 9, 0);
    kpg_SetAttrib(ctx, nullptr);
    const std::string naam = pp->naam.size() > 3 ? pp->naam.substr(3) : std::string();
    const std::string kwaliteit = mat >= 0 && mat < static_cast<int>(w.mg.size()) ? w.mg[static_cast<size_t>(mat)].naam : "";
    kpg_Printf(ctx, T(20115, 0).c_str(), naam.c_str(), kwaliteit.c_str());
    if (pp->type == 40)
        kpg_Printf(ctx, T(20115, 1).c_str(), pp->h, pp->b, pp->tw, pp->r1, pp->r2);
    else
        kpg_Printf(ctx, T(20115, 2).c_str(), pp->h, pp->tw);
    kpg_Printf(ctx, T(20115, 3).c_str(), sb.betonNaam.c_str());
    auto wapening = [&](const std::string& t, int regel) { kpg_Printf(ctx, T(20115, regel).c_str(), t.c_str()); };
    const bool percentage = sb.wapeningsType == 1;
    if (!percentage && pp->type == 40) {
        if (sb.aantalStaven + sb.aantalZijStaven < 1) {
            wapening("-", 5);
        } else {
            kpg_Printf(ctx, T(20115, 4).c_str(), sb.kwaliteitWapening, sb.dekking);
            wapening(Fmt(T(20115, 7), sb.aantalStaven, sb.diameter), 5);
            wapening(Fmt(T(20115, 8), sb.aantalZijStaven, sb.diameterZij), 6);
        }
    } else if (!percentage) {
        if (sb.aantalStaven < 1) {
            wapening("-", 5);
        } else {
            kpg_Printf(ctx, T(20115, 4).c_str(), sb.kwaliteitWapening, sb.dekking);
            wapening(Fmt(T(20115, 9), sb.aantalStaven, sb.diameter), 5);
        }
    } else if (!(sb.wapeningsPercentage > 0)) {
        wapening("-", 5);
    } else {
        kpg_Printf(ctx, T(20115, 4).c_str(), sb.kwaliteitWapening, sb.dekking);
        wapening(Fmt(T(20115, 10), sb.wapeningsPercentage), 5);
    }
    kpg_PrintSkipLine(ctx, 1);
    if (sel.profiles == 2) {
        kpg_Printf(ctx, "%s", T(20115, 11).c_str());
        kpg_Printf(ctx, T(20115, 12).c_str(), res.gammaA, res.gammaC, res.gammaS);
        kpg_PrintSkipLine(ctx, 1);
        Attribuut(ctx, 20115, 13);
        kpg_Printf(ctx, T(20115, 14).c_str(), res.fyd, res.Ea);
        // the concrete modulus the section's stiffness takes (its effective value)
        kpg_Printf(ctx, T(20115, 15).c_str(), res.fcd, res.Eceff);
        kpg_Printf(ctx, T(20115, 16).c_str(), res.fsd, res.Es);
        kpg_PrintSkipLine(ctx, 1);
        Attribuut(ctx, 20115, 17);
        kpg_Printf(ctx, T(20115, 18).c_str(), res.EAeff / 1e3, res.EIeffy / 1e9, res.EIeffz / 1e9);
        Attribuut(ctx, 20115, 19);
        if (res.Ea > 0)
            kpg_Printf(ctx, T(20115, 20).c_str(), res.EAeff / res.Ea, res.EIeffy / res.Ea / 1e4, res.EIeffz / res.Ea / 1e4);
        kpg_SetAttrib(ctx, nullptr);
    }
    if (waarschuwing) {
        Attribuut(ctx, 20115, ok == 1 ? 21 : 22);
        kpg_Printf(ctx, "%s", T(20115, 23).c_str());
    }
    kpg_SetAttrib(ctx, nullptr);
}

void UitvoerStaal_KlasseDetails(tagTHDC* ctx, const KpstlWerkRecord& w, int puntIndex)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx) || puntIndex < 0 ||
        puntIndex >= static_cast<int>(w.ig.punten.size()))
        return;
    const KpstlDg& d = w.ig.punten[static_cast<size_t>(puntIndex)];
    Reserveer(ctx, 3, 0);
    kpg_Printf(ctx, "%s", T(40014, 81).c_str());
    auto voorvoegsel = [](int code) { return code == -2 ? std::string() : T(40014, 84); };
    kpg_Printf(ctx, T(40014, 82).c_str(), d.klasseFlens, voorvoegsel(d.belastingFlens).c_str(),
               UitvoerStaal_KlasseBelastingTekst(d.belastingFlens).c_str());
    kpg_Printf(ctx, T(40014, 83).c_str(), d.klasseLijf, voorvoegsel(d.belastingLijf).c_str(),
               UitvoerStaal_KlasseBelastingTekst(d.belastingLijf).c_str());
    if (d.klasseFlens < d.klasse || d.klasseLijf < d.klasse)
        kpg_Printf(ctx, "%s", T(40014, 90).c_str());
}

void UitvoerStaal_Profielen(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel)
{
    if (!sel.profiles || UitvIsAfgebroken(ctx))
        return;
    std::vector<int> gehad;
    for (const KpstlSg* s : Staven(w)) {
        const int prof = s->profiel - 1;
        if (std::find(gehad.begin(), gehad.end(), s->profiel) != gehad.end())
            continue;
        gehad.push_back(s->profiel);
        if (!Profiel(w, prof))
            continue;
        const int punt = KPSTL_GetMtgDrsnKlassePerProfiel(w, prof, 0, 1);
        UitvoerStaal_ProfielGegevens(ctx, w, prof, punt - 1, sel);
        if (UitvIsAfgebroken(ctx))
            return;
    }
    // The classification details of the governing point of an I-shaped, doubly symmetric profile.
    const int mp = w.ig.maatgevendPunt;
    if (mp >= 0 && mp < static_cast<int>(w.ig.punten.size()) && sel.profiles == 2 && sel.allPoints) {
        int32_t prof = -1, mat = -1, pi = -1;
        KPSTL_GetProfMatIndices(w, mp + 1, &prof, &mat, &pi, 1);
        const KpstlPg* p = Profiel(w, prof);
        if (p && KPPRF_IsProfKenmerk_I_Vormig(p->type) == 1 && KPPRF_IsProfKenmerk_DubbelSymmetrisch(p->type) == 1)
            UitvoerStaal_KlasseDetails(ctx, w, mp);
    }
}

// ---- integrated beams: welds and the fire reinforcement ------------------------------------------------------------

std::string UitvoerStaal_LasdikteTekst(double dikte)
{
    // a weld thicker than 99 mm cannot be made
    std::string t = dikte <= 99.0 ? Fmt(T(40014, 69), dikte) : Fmt(T(40014, 70), 99);
    Kap(t, 25);
    return t;
}

void UitvoerStaal_Lasdiktes(tagTHDC* ctx, bool sigmabeam, const double dikte[4], const std::string& naam, int nummer,
                            bool schotten)
{
    if (!sigmabeam || UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    Reserveer(ctx, 6, 0);
    Kop(ctx, T(40014, 56));
    if (!naam.empty()) {
        std::string r = Fmt(T(40014, 57), Fmt("%d: %s", nummer, KPPRF_GetSimplifiedName(naam.c_str()).c_str()).c_str());
        Kap(r, 80);
        kpg_PrintAt(ctx, 0.0f, r.c_str(), -1);
    }
    kpg_PrintUnderLine(ctx);
    for (int k = 0; k < (schotten ? 4 : 2); ++k)
        kpg_Printf(ctx, T(40014, 58 + k).c_str(), UitvoerStaal_LasdikteTekst(dikte[k]).c_str());
    if (schotten)
        kpg_Printf(ctx, "%s", T(40014, 62).c_str());
}

std::vector<std::string> UitvoerStaal_BrandWapeningRegels(int ankerrails, int staven, double diameter)
{
    std::vector<std::string> r;
    if (ankerrails > 0) {
        // one rail counts in full and every further rail for 0.3 of its 900.06 mm2
        const double n = ankerrails - 1 + 0.3, a = 900.06;
        r.push_back(Fmt(T(40014, 64), n, a, n * a));
    }
    if (staven > 0 && diameter > 0) {
        const float A = static_cast<float>(std::numbers::pi * diameter * diameter / 4.0);
        r.push_back(Fmt(T(40014, 65), staven, static_cast<double>(A), staven * static_cast<double>(A), diameter));
    }
    return r;
}

// ---- material data --------------------------------------------------------------------------------------------

void UitvoerStaal_MateriaalGegevens(tagTHDC* ctx, const KpstlWerkRecord& w, int mat, int puntIndex)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx) || mat < 0 || mat >= static_cast<int>(w.mg.size()))
        return;
    const KpstlMg& m = w.mg[static_cast<size_t>(mat)];
    const KpstlDg* d = puntIndex >= 0 && puntIndex < static_cast<int>(w.ig.punten.size())
                           ? &w.ig.punten[static_cast<size_t>(puntIndex)]
                           : nullptr;
    Reserveer(ctx, 5, 0);
    Kop(ctx, Fmt(T(20103, 1), ""));
    kpg_SetAttrib(ctx, nullptr);
    kpg_PrintUnderLine(ctx);
    Attribuut(ctx, 20103, 3);
    kpg_Printf(ctx, T(20103, 4).c_str(), d ? static_cast<double>(d->fy) : static_cast<double>(m.fy / m.gammaM0),
               static_cast<double>(m.E));
    if (d && d->klasse == 4) {
        Attribuut(ctx, 20103, 5);
        kpg_Printf(ctx, T(20103, 6).c_str(), static_cast<double>(d->fyKlasse4), static_cast<double>(d->tauKlasse4));
    }
    kpg_SetAttrib(ctx, nullptr);
    kpg_Printf(ctx, "%s", T(20103, 8).c_str());
    kpg_Printf(ctx, T(20103, 10).c_str(), static_cast<double>(m.gammaM0), static_cast<double>(m.gammaM1));
    if (IsBrand(w))
        kpg_Printf(ctx, T(20103, 11).c_str(), KPSTL_Brand_Bep_GammaM_fi_mech(), KPSTL_Brand_Bep_GammaM_fi_therm());
}

void UitvoerStaal_Materialen(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel)
{
    if (!sel.materials || UitvIsAfgebroken(ctx))
        return;
    const KpstlPg* ep = ElementProfiel(w);
    if (ep && IsStaalBeton(ep->type))
        return;
    std::vector<int> gehad;
    for (const KpstlSg* s : Staven(w)) {
        if (s->materiaal <= 0 || std::find(gehad.begin(), gehad.end(), s->materiaal) != gehad.end())
            continue;
        gehad.push_back(s->materiaal);
        const int punt = KPSTL_GetMtgDrsnKlassePerProfiel(w, s->profiel - 1, 1, 1);
        UitvoerStaal_MateriaalGegevens(ctx, w, s->materiaal - 1, punt - 1);
        if (UitvIsAfgebroken(ctx))
            return;
    }
}

// ---- flexural buckling ------------------------------------------------------------------------------------------

namespace {
// One row of a two-column table: the label line with both columns; not printed when `alleenMetWaarde` and both
// columns are empty.
void Rij(tagTHDC* ctx, int tabel, int regel, const std::string& k0, const std::string& k1, bool alleenMetWaarde)
{
    auto leeg = [](const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; };
    if (alleenMetWaarde && leeg(k0) && leeg(k1))
        return;
    kpg_Printf(ctx, T(tabel, regel).c_str(), k0.c_str(), k1.c_str());
}
std::string Kolom(std::string s, size_t breedte = 48)
{
    Kap(s, breedte);
    return s;
}
}  // namespace

void UitvoerStaal_InteractieFactoren(tagTHDC* ctx, const KpstlRes& r)
{
    if (UitvIsAfgebroken(ctx))
        return;
    Rij(ctx, 20154, 14, Kolom(Fmt(T(20154, 13), "y ", static_cast<double>(r.Cmy))),
        Kolom(Fmt(T(20154, 13), "z ", static_cast<double>(r.Cmz))), false);
    Rij(ctx, 20154, 16, Kolom(Fmt(T(20154, 13), "LT", static_cast<double>(r.CmLT))), "", false);
    const std::string k[4] = {Kolom(Fmt(T(20154, 17), "yy", static_cast<double>(r.kyy)), 25),
                              Kolom(Fmt(T(20154, 17), "yz", static_cast<double>(r.kyz)), 25),
                              Kolom(Fmt(T(20154, 17), "zy", static_cast<double>(r.kzy)), 25),
                              Kolom(Fmt(T(20154, 17), "zz", static_cast<double>(r.kzz)), 25)};
    Rij(ctx, 20154, 18, k[0], k[1], false);
    Rij(ctx, 20154, 23, k[2], k[3], false);
}

void UitvoerStaal_AangepasteBelasting(tagTHDC* ctx, const KpstlWerkRecord& w, int eerste, int laatste, int tabel,
                                      int verschuiving)
{
    if (UitvIsAfgebroken(ctx))
        return;
    // An axis counts when the load used for its stability is a larger compression than the member's own.
    bool telt[2] = {false, false}, ergens = false;
    for (int a = eerste; a <= laatste && a < 2; ++a) {
        telt[a] = w.kr.nStab[static_cast<size_t>(a)] - w.res.NEd < -0.0001f &&
                  w.kr.knikLengteModus[static_cast<size_t>(a)] != 3;
        ergens |= telt[a];
    }
    if (!ergens)
        return;
    Reserveer(ctx, 2, 1);
    std::string k[2] = {" ", " "};
    for (int a = eerste; a <= laatste && a < 2; ++a)
        if (telt[a])
            k[a] = Kolom(Fmt(T(tabel, verschuiving + 34), -w.kr.nStab[static_cast<size_t>(a)] / 1000.0));
    Rij(ctx, tabel, verschuiving + 35, k[0], k[1], true);
    kpg_SetAttrib(ctx, nullptr);
}

void UitvoerStaal_KnikStabiliteit(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel,
                                  bool gecombineerd)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    const KpstlPg* p = ElementProfiel(w);
    if (!p)
        return;
    const bool brand = IsBrand(w);
    const KpstlRes& r = w.res;
    const int laatste = p->type == 50 ? 0 : 1;
    const int buig = BuigAs(*p);
    const bool vol = sel.buckling == 2;
    Reserveer(ctx, vol ? 14 : 9, 1);
    Kop(ctx, T(20154, 1));
    Attribuut(ctx, 20154, 0);
    auto schoring = [&](int a) {
        const int c = w.ig.classificatie[static_cast<size_t>(a)];
        return c == 1 || c == 2 ? T(40002, c) : std::string();
    };
    std::string kop = Fmt(T(20154, p->type == 10 ? 39 : 3), schoring(0).c_str(), schoring(1).c_str());
    Kap(kop, 80);
    kpg_PrintAt(ctx, 0.0f, kop.c_str(), -1);
    kpg_SetAttrib(ctx, nullptr);
    kpg_Printf(ctx, "%s", T(20154, 2).c_str());
    kpg_PrintUnderLine(ctx);
    // the columns of one row: f(axis) for the axes 0..laatste, a single blank for the others
    auto kolommen = [&](auto f) {
        std::string k[2] = {" ", " "};
        for (int a = 0; a <= laatste; ++a)
            k[a] = Kolom(f(a));
        return std::pair<std::string, std::string>(k[0], k[1]);
    };
    auto ongeschoordBuig = [&](int a, int maxModus) {
        return a == buig && w.ig.classificatie[static_cast<size_t>(a)] != 2 &&
               w.kr.knikLengteModus[static_cast<size_t>(a)] <= maxModus;
    };
    auto rij = [&](int regel, auto f, bool alleenMetWaarde) {
        const auto [k0, k1] = kolommen(f);
        Rij(ctx, 20154, regel, k0, k1, alleenMetWaarde);
    };
    rij(5, [&](int a) {
        return ongeschoordBuig(a, 0) && w.kr.knikLengteModus[static_cast<size_t>(a)] == 0
                   ? Fmt(T(20154, 4), w.kr.eindMoment[0] / 1e6, w.kr.eindMoment[1] / 1e6)
                   : std::string(" ");
    }, true);
    rij(8, [&](int a) {
        return ongeschoordBuig(a, 0) && w.kr.knikLengteModus[static_cast<size_t>(a)] == 0
                   ? Fmt(T(20154, 7), static_cast<double>(w.kr.eindRotatie[0]), static_cast<double>(w.kr.eindRotatie[1]))
                   : std::string(" ");
    }, true);
    rij(11, [&](int a) {
        return ongeschoordBuig(a, 1) ? Fmt(T(20154, 10), UitvoerStaal_BegrensC(w.kr.eindParameterC[0]),
                                           UitvoerStaal_BegrensC(w.kr.eindParameterC[1]))
                                     : std::string(" ");
    }, true);
    rij(20, [&](int a) {
        if (w.kr.knikLengteModus[static_cast<size_t>(a)] == 3)
            return T(20154, 65);
        float l = r.knikLengte[static_cast<size_t>(a)];
        if (!(l > 0))
            l = w.kr.knikLengte[static_cast<size_t>(a)] > 0 ? w.kr.knikLengte[static_cast<size_t>(a)]
                                                             : w.kr.systeemLengte[static_cast<size_t>(a)];
        return Fmt(T(20154, 19), l / 1000.0);
    }, false);
    auto waarde = [&](int regel, double v) { return Fmt(T(20154, regel), v); };
    if (vol) {
        rij(32, [&](int) { return waarde(31, -r.NEd / 1000.0); }, false);
        rij(41, [&](int a) { return waarde(40, r.lambda[static_cast<size_t>(a)]); }, false);
    }
    rij(44, [&](int a) {
        const double n = r.Ncr[static_cast<size_t>(a)] / 1000.0;
        return waarde(n >= 1e10 ? 42 : 43, n);
    }, false);
    if (vol) {
        rij(47, [&](int a) { return waarde(46, r.lambdaRel[static_cast<size_t>(a)]); }, false);
        rij(50, [&](int a) { return waarde(49, r.phi[static_cast<size_t>(a)]); }, false);
        rij(53, [&](int a) { return waarde(52, r.alpha[static_cast<size_t>(a)]); }, false);
    }
    rij(brand ? 81 : 56, [&](int a) {
        return Fmt(T(20154, brand ? 80 : 55), UitvoerStaal_KrommeTekst(r.kromme[static_cast<size_t>(a)]).c_str(),
                   static_cast<double>(r.chi[static_cast<size_t>(a)]));
    }, false);
    if (vol) {
        Reserveer(ctx, 5, 0);
        rij(62, [&](int a) { return waarde(61, r.NbRd[static_cast<size_t>(a)] / 1000.0); }, false);
        const KpstlKrachtVlaggen& v = r.vlaggen;
        if (!brand && !gecombineerd && (v.buigingY || v.buigingZ) &&
            ((v.buigingY && v.buigingZ && !v.druk) || v.knikRelevant))
            UitvoerStaal_InteractieFactoren(ctx, r);
    }
    UitvoerStaal_AangepasteBelasting(ctx, w, 0, laatste);
    kpg_SetAttrib(ctx, nullptr);
}

void UitvoerStaal_Knik(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel, bool gecombineerd)
{
    const KpstlPg* p = ElementProfiel(w);
    if (!p)
        return;
    if (sel.buckling && w.res.vlaggen.knikRelevant && !UitvIsAfgebroken(ctx) && p->type != 52) {
        // a concrete-filled tube has a table of its own, shown once the library checked the member
        if (IsStaalBeton(p->type)) {
            float uc = 0;
            int32_t index = 0;
            if (KPSTL_Bep_Maatg_Unity(w.uc, &uc, &index) >= 1)
                UitvoerStaal_KnikStaalBeton(ctx, w, sel);
        } else {
            UitvoerStaal_KnikStabiliteit(ctx, w, sel, gecombineerd);
        }
    }
    // torsional buckling of the steel sections (the composite and slim-floor sections have none)
    if (sel.torsion && !UitvIsAfgebroken(ctx) && !IsStaalBeton(p->type) && p->type != 52)
        UitvoerStaal_TorsieKnik(ctx, w);
}

// ---- lateral-torsional buckling ---------------------------------------------------------------------------------

namespace {
// The governing flange side and part of a result block: false when there is none. A cantilever has one part that
// is not bound to a side; it counts as the top flange.
bool MaatgevendeKipZijdeEnDeel(const KpstlKipRes& b, int* zijde, int* deel)
{
    if (b.deel < 0 || !(std::fabs(b.MEd) > 0))
        return false;
    *zijde = b.zijde < 0 ? 0 : std::min(b.zijde, 1);
    *deel = b.deel;
    return true;
}

// The number of values in a lateral-support text (at most 50; 0 when the text cannot be read).
int KipSteunAantal(const std::string& tekst, float lengteMm)
{
    float lijst[kpstl::kMaxKipDelen];
    int32_t n = 0, k1 = 0, k2 = 0, code = 0;
    const float L = lengteMm / 1000.0f;
    if (!KPSTL_GetKipSteunAfst(tekst.c_str(), "", L, L, 1, 1, lijst, kpstl::kMaxKipDelen, &n, &k1, &k2, &code))
        return 0;
    return n;
}

void KipDeelveld(tagTHDC* ctx, const KpstlKipSet& set, const KpstlKipRes& b, int modus)
{
    const bool delen = set.steunSoort[0] > 3 || set.steunSoort[1] > 3;
    const bool meer = set.aantalDelen[0] > 1 || set.aantalDelen[1] > 1;
    if (!delen || !meer || b.deel < 0 || b.zijde < 0 || b.zijde > 1)
        return;
    kpg_Printf(ctx, T(20156, modus == 1 ? 83 : 85).c_str(), b.start / 1000.0, b.eind / 1000.0);
}
}  // namespace

std::string UitvoerStaal_TabelFiguurTekst(int id)
{
    std::string t = id > 0 ? KPSTL_LitTekst(id) : "";
    for (const char* voor : {"Tabel ", "Figuur "})
        if (t.rfind(voor, 0) == 0)
            t.erase(0, std::strlen(voor));
    if (id == 44478 || id == 44481)
        return Fmt(T(20156, 53), t.c_str());
    if (id == 44479 || id == 44480)
        return Fmt(T(20156, 54), t.c_str());
    return {};
}

void UitvoerStaal_KipStabiliteit(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel, int modus)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    // the result block of the check itself (modus 1) or of the combined check (modus 0); the library reads its
    // lateral supports, parts and loads from one set, so both blocks print that set's values
    const int s = modus == 1 ? 0 : 1;
    const KpstlKipSet& set = w.kr.kip[0];
    const KpstlKipRes& b = w.res.kip[static_cast<size_t>(s)];
    int zijde = 0, deel = 0;
    if (!MaatgevendeKipZijdeEnDeel(b, &zijde, &deel))
        return;
    double MEd = b.MEd, Mcr = b.Mcr, lam = b.lambdaLT, MbRd = b.MbRd;
    double chi = set.chiLT > 0 ? set.chiLT : b.chiLT, chiMod = set.chiLTmod > 0 ? set.chiLTmod : b.chiLTmod;
    if (s == 1 && zijde < 2 && deel < static_cast<int>(b.delen[static_cast<size_t>(zijde)].size())) {
        const KpstlKipDeelRes& d = b.delen[static_cast<size_t>(zijde)][static_cast<size_t>(deel)];
        MEd = d.MEd, Mcr = d.Mcr, lam = d.lambdaLT, chi = d.chiLT, chiMod = d.chiLTmod, MbRd = d.MbRd;
    }
    // q and P of the governing part (of the element when the side has one part)
    double q = set.qEquiv, P = set.FEquiv;
    if (set.aantalDelen[static_cast<size_t>(zijde)] >= 2 && deel < kpstl::kMaxKipDelen)
        q = set.q[static_cast<size_t>(zijde)][static_cast<size_t>(deel)],
        P = set.F[static_cast<size_t>(zijde)][static_cast<size_t>(deel)];
    // Nothing to show: no lateral-torsional reduction and fork supports at both ends.
    if (set.testWaarde < 0.01f && chiMod > 0.999 && w.kr.eindOplegType[0] == 1 && w.kr.eindOplegType[1] == 1)
        return;
    const bool vol = sel.ltb == 2;
    Reserveer(ctx, modus == 1 ? (vol ? 12 : 8) : 9, 1);
    const bool opgegeven = set.soortBelasting >= 4 && set.soortBelasting <= 6;
    if (modus == 1) {
        Kop(ctx, T(20156, 1));
        kpg_PrintUnderLine(ctx);
        const std::string overstek = opgegeven ? T(20156, 88 + set.soortBelasting) : std::string();
        kpg_Printf(ctx, T(20156, 2).c_str(), set.vorkLengte / 1000.0, overstek.c_str());
        if (!opgegeven) {
            const float L = w.kr.systeemLengte[0] > 0 ? w.kr.systeemLengte[0] : w.ig.lengte;
            const std::string* teksten[2] = {&w.kr.kipTekstBoven, &w.kr.kipTekstOnder};
            for (int k = 0; k < 2; ++k) {
                const std::string& t = *teksten[k];
                if (KipSteunAantal(t, L) > 1 || KPSTL_IsLstNotatie(t.c_str()) || KPSTL_IsVolledigKipGesteund(t.c_str())) {
                    std::string r = Fmt(T(20156, 66 + k), t.empty() ? "0" : t.c_str());
                    Kap(r, 80);
                    kpg_Printf(ctx, "%s", r.c_str());
                }
            }
        }
    }
    const double lkipSteun = set.steunLengte[static_cast<size_t>(zijde)] / 1000.0;
    if (modus == 1) {
        kpg_Printf(ctx, T(20156, 79).c_str(), lkipSteun);
        if (!opgegeven && !w.kr.steunAfstandenBoven.empty()) {
            std::string r = Fmt(T(20156, 65), w.kr.steunAfstandenBoven.c_str());
            Kap(r, 80);
            kpg_Printf(ctx, "%s", r.c_str());
        }
    } else {
        KipDeelveld(ctx, set, b, 0);
        kpg_Printf(ctx, T(20156, 86).c_str(), lkipSteun, q);
    }
    if (modus == 1 && !opgegeven)
        kpg_Printf(ctx, T(20156, 80).c_str(), "", q);
    if (!opgegeven)
        kpg_Printf(ctx, T(20156, 5).c_str(), static_cast<double>(set.aangrijpHoogte), P / 1000.0);
    else if (vol)
        kpg_Printf(ctx, T(20156, 31).c_str(), static_cast<double>(set.aangrijpHoogte), b.lkip / 1000.0);
    else
        kpg_Printf(ctx, T(20156, 32).c_str(), static_cast<double>(set.aangrijpHoogte));
    if (set.methode < 2) {
        if (vol) {
            if (!opgegeven)
                kpg_Printf(ctx, T(20156, 48).c_str(), b.lkip / 1000.0, static_cast<double>(b.beta));
            const double mcr = modus == 0 && !b.delen[static_cast<size_t>(zijde)].empty()
                                   ? b.delen[static_cast<size_t>(zijde)].front().Mcr
                                   : Mcr;
            kpg_Printf(ctx, T(20156, 38).c_str(), mcr / 1e6, static_cast<double>(b.kred));
            const std::string ref = UitvoerStaal_TabelFiguurTekst(b.tekst);
            if (b.tekst == 44478)
                kpg_Printf(ctx, T(20156, 49).c_str(), ref.c_str());
            else if (b.tekst == 44479 || b.tekst == 44480)
                kpg_Printf(ctx, T(20156, 50).c_str(), ref.c_str(), static_cast<double>(b.Bster));
            else if (b.tekst == 44481)
                kpg_Printf(ctx, T(20156, 51).c_str(), ref.c_str(), static_cast<double>(b.Aster),
                           static_cast<double>(b.Bster));
        }
        Attribuut(ctx, 20156, 45);
        kpg_Printf(ctx, T(20156, 46).c_str(), static_cast<double>(set.C1 > 0 ? set.C1 : b.C1),
                   static_cast<double>(set.C1 > 0 ? set.C2 : b.C2));
        kpg_SetAttrib(ctx, nullptr);
        // the exact critical moment of the part was lower than the reading of C1 and C2 and governs: the reading's
        // value, and C1 above is the factor that gives the M_cr used
        if (b.mcrExact == 1)
            kpg_Printf(ctx, T(20156, 95).c_str(), b.McrTabel / 1e6);
        // C and S belong to the general method of the annex; a check by C1 and C2 alone leaves them out.
        if (vol && (b.C > 0 || b.S > 0))
            kpg_Printf(ctx, T(20156, 47).c_str(), static_cast<double>(b.C), static_cast<double>(b.S));
    }
    // reduction factors
    Reserveer(ctx, 7, 1);
    const std::string kromme = UitvoerStaal_KrommeTekst(b.kromme);
    const int chiId = set.chiLabel > 0 ? set.chiLabel : 44457;
    std::string chiLabel = KPSTL_LitTekst(chiId), modLabel = set.modLabel > 0 ? KPSTL_LitTekst(set.modLabel) : "";
    Kap(chiLabel, 10), Kap(modLabel, 6);
    if (IsBrand(w)) {
        kpg_NumberOfRegularLinesToKeepTogether(ctx, 3);
        Attribuut(ctx, 20156, 71);
        kpg_Printf(ctx, T(20156, 72).c_str(), kromme.c_str(), lam);
        Attribuut(ctx, 20156, 73);
        kpg_Printf(ctx, T(20156, 74).c_str(), lam, static_cast<double>(b.alphaLT));
        Attribuut(ctx, 20156, 75);
        kpg_Printf(ctx, T(20156, 76).c_str(), 0.0, chiMod);
    } else if (b.f < 0.0001f || b.f > 0.9999f) {
        kpg_NumberOfRegularLinesToKeepTogether(ctx, 2);
        kpg_Printf(ctx, T(20156, 17).c_str(), kromme.c_str(), lam, chiLabel.c_str(), chiMod);
        if (b.f >= 0.0001f) {
            Attribuut(ctx, 20156, 26);
            kpg_Printf(ctx, T(20156, 27).c_str(), static_cast<double>(b.kc), static_cast<double>(b.f));
            kpg_SetAttrib(ctx, nullptr);
        }
    } else {
        kpg_NumberOfRegularLinesToKeepTogether(ctx, 3);
        kpg_Printf(ctx, T(20156, 17).c_str(), kromme.c_str(), lam, chiLabel.c_str(), chi);
        Attribuut(ctx, 20156, 26);
        kpg_Printf(ctx, T(20156, 27).c_str(), static_cast<double>(b.kc), static_cast<double>(b.f));
        Attribuut(ctx, 20156, 28);
        kpg_Printf(ctx, T(20156, 29).c_str(), modLabel.c_str(), chiMod);
    }
    kpg_SetAttrib(ctx, nullptr);
    if (modus == 1) {
        kpg_Printf(ctx, T(20156, 37).c_str(), MEd / 1e6, MbRd / 1e6);
        KipDeelveld(ctx, set, b, 1);
    }
    kpg_SetAttrib(ctx, nullptr);
    // the ends whose bottom flange is restrained close the block
    UitvoerStaal_OnderflensInklemming(ctx, w, false);
}

bool UitvoerStaal_IsKipSchakelaar(const KpstlWerkRecord& w)
{
    const KpstlPg* p = ElementProfiel(w);
    // (the profile library's feature 22 is not known: every steel section but the composite and Deltabeam ones)
    return p && !IsStaalBeton(p->type) && p->type != 52 &&
           NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(p->type, p->h, p->b) == 1 &&
           UitvoerStaal_IsKipRelevant(*p, w.res.vlaggen);
}

bool UitvoerStaal_IsKnikEnKip(const KpstlWerkRecord& w)
{
    if (!UitvoerStaal_IsKipSchakelaar(w) || !(w.res.kip[1].Mcr > 1e-6f))
        return false;
    // the library made the interaction check of flexural and lateral-torsional buckling (6.3.3)
    const bool interactie = std::any_of(w.uc.begin(), w.uc.end(), [](const KpstlUc& u) {
        return u.soort == STL_TOETS && u.artikel == ART_EN3_P11_6_3_3;
    });
    // the library's record has no switch for a check over both flanges; the governing part of a side is there
    return interactie && KPSTL_GetMtgKipDeelAfhZijde(w.res, 1) != KPSTL_GetMtgKipDeelAfhZijde(w.res, 0);
}

void UitvoerStaal_KnikEnKip(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel)
{
    if (!w.res.vlaggen.knikRelevant || !sel.buckling || UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    // the title stays with the first lines of its block
    Reserveer(ctx, 13, 1);
    Kop(ctx, T(20154, 86));
    kpg_PrintUnderLine(ctx);
    UitvoerStaal_KipStabiliteit(ctx, w, sel, 0);
    UitvoerStaal_InteractieFactoren(ctx, w.res);
    kpg_SetAttrib(ctx, nullptr);
}

void UitvoerStaal_Kip(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel)
{
    const KpstlPg* p = ElementProfiel(w);
    if (!p || !w.res.vlaggen.buigingY || !sel.ltb || UitvIsAfgebroken(ctx))
        return;
    if (NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(p->type, p->h, p->b) != 1 ||
        !UitvoerStaal_IsKipRelevant(*p, w.res.vlaggen))
        return;
    const KpstlKipRes& b = w.res.kip[0];
    if (std::fabs(b.MEd) > 2.220446049250313e-16)
        UitvoerStaal_KipStabiliteit(ctx, w, sel, 1);
    else
        UitvoerStaal_OnderflensInklemming(ctx, w, true);
}
