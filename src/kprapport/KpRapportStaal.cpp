// KpRapportStaal.cpp - the element report of the steel chapter and its small rules (see KpRapportStaal.h).
#include "KpRapportStaal.h"

#include "KpRapportJob.h"
#include "KpModel.h"
#include "CVrRct.h"
#include "KpRapportTekst.h"
#include "StaalToetsRun.h"
#include "dazar.h"
#include "dazar_extra.h"
#include "kplib_texts.h"
#include "kpstl.h"
#include "kputl_num.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <numeric>
#include <strings.h>

namespace {

using kprapport_tekst::Fmt;
using kprapport_tekst::Kap;
using kprapport_tekst::T;
using kprapport_tekst::Reserveer;

// The element's profile and its index (the element as a whole).
const KpstlPg* ElementProfiel(const KpstlWerkRecord& w, int32_t* index = nullptr)
{
    int32_t prof = -1, mat = -1, pi = -1;
    KPSTL_GetProfMatIndices(w, 0, &prof, &mat, &pi, 1);
    if (index)
        *index = prof;
    return prof >= 0 && prof < static_cast<int32_t>(w.pg.size()) ? &w.pg[static_cast<size_t>(prof)] : nullptr;
}

// 1-based point numbers of the named places of the element (0 none).
struct Plaatsen {
    int begin = 0, eind = 0, myMax = 0, mzMax = 0, mxMax = 0, midY = 0, midZ = 0;
};
Plaatsen PlaatsenVan(const KpstlWerkRecord& w)
{
    Plaatsen p;
    for (size_t i = 0; i < w.ig.punten.size(); ++i) {
        const int32_t f = w.ig.punten[i].vlaggen;
        if ((f & PUNT_BEGIN) && p.begin == 0)
            p.begin = static_cast<int>(i) + 1;
        if (f & PUNT_EIND)
            p.eind = static_cast<int>(i) + 1;
    }
    p.myMax = w.ig.mMaxPunt[0], p.mzMax = w.ig.mMaxPunt[1], p.mxMax = w.ig.mxMaxPunt;
    p.midY = w.ig.middenPunt[0], p.midZ = w.ig.middenPunt[1];
    return p;
}
// The place line of table 40003 of a point: 0 the whole element, 1 begin, 2 end, 3 My-max, 4 Mz-max,
// 5 Mwr-max, 6 mid-span about y, 7 about z; -1 none of these.
int PlaatsIndex(const Plaatsen& p, int punt)
{
    if (punt == 0)
        return 0;
    if (punt == p.begin)
        return 1;
    if (punt == p.eind)
        return 2;
    if (punt == p.myMax)
        return 3;
    if (punt == p.mzMax)
        return 4;
    if (punt == p.mxMax)
        return 5;
    if (punt == p.midY)
        return 6;
    if (punt == p.midZ)
        return 7;
    return -1;
}

}  // namespace

// ---- the selection --------------------------------------------------------------------------------------------

StaalUitvoerSelectie& GetStaalUitvoerSelectie() { return g_Model.proj.staalUitvoer; }

// ---- small rules ----------------------------------------------------------------------------------------------

double StaalToets_KiesWaarde(int drempelType, int drempelSoort, double nieuw, double lopend, int regel, float /*tol1*/,
                             float tol2, float tol3)
{
    nieuw = std::clamp(nieuw, -1e31, 1e31);
    lopend = std::clamp(lopend, -1e31, 1e31);
    double r = 0;
    switch (regel) {
    case 0: r = std::fabs(nieuw) > std::fabs(lopend) ? nieuw : lopend; break;
    case 1: r = nieuw > lopend ? nieuw : lopend; break;
    case -1: r = nieuw < lopend ? nieuw : lopend; break;
    case 2:
        if (nieuw < 0 && lopend < 0)
            r = nieuw < lopend ? nieuw : lopend;
        else
            r = nieuw > lopend ? nieuw : lopend;
        break;
    case -2:
        if (nieuw > 0 && lopend > 0)
            r = nieuw > lopend ? nieuw : lopend;
        else
            r = nieuw < lopend ? nieuw : lopend;
        break;
    default: r = 0; break;
    }
    switch (drempelType) {
    case 0:
        if (std::fabs(r) < tol2 / 1000.0)
            r = 0;
        break;
    case 1:
        if (std::fabs(r) < tol3 / 1000000.0 && std::fabs(r) < 0.005)
            r = 0;
        break;
    case 4:
        if (drempelSoort == 1 || drempelSoort == 2) {
            const float t = static_cast<float>(tol3 * 0.1);
            const double grens = t / 1000.0 * 10.0;
            if ((r > -grens && r < 0) || (r > 0 && r < grens))
                r = 0;
        }
        break;
    default: break;
    }
    return r;
}

void RoteerVector(double hoek, double& x, double& y)
{
    const double b = -hoek * std::numbers::pi / 180.0;
    const double nx = x * std::cos(b) - y * std::sin(b);
    const double ny = x * std::sin(b) + y * std::cos(b);
    x = nx, y = ny;
}

void RoteerVectorTerug(double hoek, double& x, double& y) { RoteerVector(-hoek, x, y); }

std::string UitvoerStaal_FormatWaarde(int grootte, const char* formaat, double waarde)
{
    std::vector<char> buf(static_cast<size_t>(std::max(grootte, 2)));
    if (std::fabs(waarde) >= std::pow(10.0, grootte - 4))
        std::snprintf(buf.data(), buf.size(), "%g", waarde);
    else
        std::snprintf(buf.data(), buf.size(), formaat, waarde);
    return buf.data();
}

bool UitvoerStaal_IsPuntAfdrukbaar(int32_t v)
{
    if (v & (0x10000 | 0x20000))
        return true;
    return v != 0 && v != 0x400 && v != 0x800;
}

bool UitvoerStaal_IsOverschreden(float unity) { return StaalUnityOverschreden(unity); }

double UitvoerStaal_Spanning(float unity, double sterkte) { return std::min(static_cast<double>(unity) * sterkte, 9999.0); }

std::string UitvoerStaal_SorteerSleutel(int punt, float positieMm, const std::string& norm, const std::string& artikel,
                                        const std::string& formule)
{
    // Whole-element checks first; then by the place along the element. The position is zero-padded to a fixed
    // width so that the text order is the order along the element however long the element is.
    char pre[40];
    const long pos = std::lround(std::clamp(static_cast<double>(positieMm), 0.0, 999999999.0));
    std::snprintf(pre, sizeof pre, "%5d%09ld", punt == 0 ? 0 : 1, pos);
    std::string s = Fmt("%-10s%-9s%-10s%-20s", pre, norm.c_str(), artikel.c_str(), formule.c_str());
    Kap(s, 79);
    return s;
}

bool UitvoerStaal_IsMeldingGeselecteerd(const StaalUitvoerSelectie& s, bool streng, int code)
{
    const int e = KPSTL_Bepaal_Ernst_Melding(code);
    if (e <= 0)
        return false;
    if (streng)
        return e >= 2;
    if (s.kind == 1) {
        if (s.remarkLevel == 0)
            return e >= 6;
        if (s.remarkLevel == 1)
            return e >= 2;
        return true;
    }
    return s.tabRemarksAll != 0 ? true : e >= 6;
}

std::string UitvoerStaal_NormKort(const std::string& norm)
{
    // The column holds 9 characters: the standard's number without its publisher ("NEN-EN 1993-1-1" -> "1993-1-1").
    std::string t = norm;
    for (const char* voor : {"NEN-EN ", "EN "})
        if (t.rfind(voor, 0) == 0) {
            t.erase(0, std::strlen(voor));
            break;
        }
    Kap(t, 8);
    return t;
}

namespace {
bool HeeftFormaatVeld(const std::string& t)
{
    int n = 0, dubbel = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '%')
            continue;
        ++n;
        if (i + 1 < t.size() && t[i + 1] == '%')
            ++dubbel;
    }
    return n - 2 * dubbel > 0;
}
}  // namespace

std::string UitvoerStaal_MeldingTekst(int soort, int aantal, const std::string& staaf, float w1, float w2, float w3,
                                      bool metStaaf, const std::string& sjabloon)
{
    std::string t;
    if (soort != -3 && soort != -2)
        return t;
    char buf[1024];
    switch (aantal) {
    case 0: t = sjabloon; break;
    case 1: std::snprintf(buf, sizeof buf, sjabloon.c_str(), static_cast<double>(w1)); t = buf; break;
    case 2:
        std::snprintf(buf, sizeof buf, sjabloon.c_str(), static_cast<double>(w1), static_cast<double>(w2));
        t = buf;
        break;
    case 3:
        std::snprintf(buf, sizeof buf, sjabloon.c_str(), static_cast<double>(w1), static_cast<double>(w2),
                      static_cast<double>(w3));
        t = buf;
        break;
    default: break;
    }
    if (metStaaf && !staaf.empty() && HeeftFormaatVeld(sjabloon)) {
        std::string s = Fmt(T(20109, 5), staaf.c_str());
        Kap(s, 80);
        t += s;
    }
    return t;
}

std::vector<std::string> UitvoerStaal_OpmerkingRegels(const std::string& tekst)
{
    std::vector<std::string> r;
    if (tekst.empty())
        return r;
    if (tekst.size() <= 73)
        return {tekst};
    const std::string inspring(6, ' ');
    std::string rest = tekst.substr(6);
    std::string eerste = tekst.substr(0, 6);
    bool eersteRegel = true;
    while (rest.size() >= 67 && r.size() < 6) {
        size_t breek = std::min<size_t>(67, rest.size() - 1);
        while (breek > 0 && rest[breek] != ' ')
            --breek;
        // A word of 67 characters or more is cut where the line is full (nothing of it is lost).
        const bool heel = breek == 0;
        if (heel)
            breek = 67;
        const std::string deel = rest.substr(0, breek);
        r.push_back(eersteRegel ? eerste + deel : inspring + deel);
        eersteRegel = false;
        const size_t verder = heel ? breek : breek + 1;
        rest = verder < rest.size() ? rest.substr(verder) : std::string();
    }
    if (r.size() < 6 && !rest.empty())
        r.push_back(eersteRegel ? eerste + rest : inspring + rest);
    else if (r.size() == 6) {
        std::string& z = r.back();
        for (size_t k = 70; k <= 72; ++k)
            if (k < z.size())
                z[k] = '.';
            else if (k == z.size() && z.size() >= 70)
                z += '.';
    }
    return r;
}

std::string UitvoerStaal_ToelaatbaarTeken(int elementType)
{
    return elementType == 4 || elementType == 5 ? "-" : "\xC2\xB1";
}

std::string UitvoerStaal_FactorTekst(float factor) { return factor > 1.01f ? "2*" : "  "; }

std::string UitvoerStaal_OpmerkingNummers(const std::vector<int>& codes, const StaalUitvoerSelectie& s,
                                          std::vector<int>* verzameld)
{
    std::string t;
    for (size_t i = 0; i < codes.size() && i < 10; ++i) {
        const int c = codes[i];
        if (c < 1)
            break;
        if (!UitvoerStaal_IsMeldingGeselecteerd(s, false, c) && !(c > kpstl::kMldMax))
            continue;
        // every number after the element's first message follows a comma
        if (i > 0)
            t += ",";
        std::string n;
        if (c >= 1 && c <= kpstl::kMldMax) {
            n = std::to_string(c);
            if (verzameld && std::find(verzameld->begin(), verzameld->end(), c) == verzameld->end())
                verzameld->push_back(c);
        } else {
            n = "?" + std::to_string(c);
        }
        Kap(n, 4);
        t += n;
    }
    Kap(t, 39);
    return t;
}

std::string UitvoerStaal_StaafTekst(int eerste, int laatste)
{
    return eerste == laatste ? std::to_string(eerste) : std::to_string(eerste) + "-" + std::to_string(laatste);
}

// ---- the element report -------------------------------------------------------------------------------------

namespace {
std::string ElementLabel(const StaalRapportElement& el, const KpstlWerkRecord& w)
{
    std::string l = Fmt(T(20101, 12), el.balkLabel.c_str(), el.veld != 0 ? el.veld : static_cast<int>(w.ig.veldNummer));
    Kap(l, 79);
    return l;
}
}  // namespace

void UitvoerStaal_ElementKop(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalRapportElement& el, bool mogelijk)
{
    if (UitvIsAfgebroken(ctx))
        return;
    Reserveer(ctx, 18, 1);
    kpg_PrintSkipLine(ctx, 2);
    kpg_SetAttrib(ctx, nullptr);
    kpg_Sel_font(ctx, 3);
    kpg_Printf(ctx, T(20101, 1).c_str(), "");
    kpg_Sel_font(ctx, 2);
    const std::string attr0 = T(20101, 0);
    kpg_SetAttrib(ctx, attr0.c_str());
    std::string regel = Fmt(T(20101, 2), ElementLabel(el, w).c_str());
    Kap(regel, 80);
    kpg_PrintAt(ctx, 0.0f, regel.c_str(), -1);
    kpg_PrintUnderLine(ctx);
    kpg_SetAttrib(ctx, nullptr);
    kpg_PrintSkipLine(ctx, 1);
    const std::string l = Fmt(T(20101, 13), w.kr.systeemLengte[0] / 1000.0, std::abs(w.ig.belastingGeval),
                              std::abs(w.ig.situatie), "");
    regel = Fmt(T(20101, 2), l.c_str());
    Kap(regel, 80);
    kpg_PrintAt(ctx, 0.0f, regel.c_str(), -1);
    if (!mogelijk) {
        const KpstlPg* p = ElementProfiel(w);
        kpg_Printf(ctx, T(20101, w.ig.combinatieType == 6 ? 20 : 10).c_str(), p ? p->naam.c_str() : "");
    }
    kpg_SetAttrib(ctx, nullptr);
}

namespace {
float MaxKracht(const KpstlWerkRecord& w, float KpstlKrD::*c)
{
    float m = 0;
    for (const KpstlKrD& k : w.kr.krachten)
        m = std::max(m, std::fabs(k.*c));
    return m;
}
}  // namespace

void UitvoerStaal_KrachtenTabel(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel)
{
    if (UitvIsAfgebroken(ctx))
        return;
    const KpstlPg* p = ElementProfiel(w);
    const int as = p && p->orientatie != 0 && p->orientatie != 2 ? 1 : 0;
    const float mGrens = p ? KPSTL_MGrensWaarde(as == 0 ? p->Wely : p->Welz) : 0.0f;
    const KpstlKrachtVlaggen& v = w.res.vlaggen;
    const bool yAanw = v.buigingY != 0, zAanw = v.buigingZ != 0;
    Reserveer(ctx, yAanw && zAanw ? 12 : 8, 0);
    kpg_PrintSkipLine(ctx, 1);
    kpg_SetAttrib(ctx, nullptr);
    kpg_Sel_font(ctx, 3);
    kpg_Printf(ctx, T(20114, 1).c_str(), "");
    kpg_Sel_font(ctx, 2);
    // A bimoment counts when it exceeds 1 % of the moment limit somewhere.
    bool bimoment = false;
    for (const KpstlKrD& k : w.kr.krachten)
        if (std::fabs(k.Mbi) > 0.01f * mGrens) {
            bimoment = true;
            break;
        }
    const bool toon[7] = {v.normaalKracht || yAanw || zAanw, yAanw, yAanw, zAanw, zAanw, v.torsie != 0,
                          v.torsie != 0 && bimoment};
    const int naamRegel[7] = {7, 8, 9, 10, 11, 12, 15};
    const char* eenheid[7] = {"[kN]", "[kNm]", "[kN]", "[kNm]", "[kN]", "[kNm]", "[kNm2]"};
    const double deler[7] = {1e3, 1e6, 1e3, 1e6, 1e3, 1e6, 1e9};
    std::string naam[7], eh[7];
    for (int c = 0; c < 7; ++c)
        if (toon[c])
            naam[c] = T(20114, naamRegel[c]), eh[c] = eenheid[c];
    const std::string attr = T(20114, 24);
    kpg_SetAttrib(ctx, attr.c_str());
    std::string kop = Fmt(T(20114, 17), "", naam[0].c_str(), naam[1].c_str(), naam[2].c_str(), naam[3].c_str(),
                          naam[4].c_str(), naam[5].c_str(), naam[6].c_str());
    Kap(kop, 200);
    kpg_PrintAt(ctx, 0.0f, kop.c_str(), -1);
    kpg_SetAttrib(ctx, nullptr);
    kpg_Printf(ctx, T(20114, 23).c_str(), T(20114, 6).c_str(), eh[0].c_str(), eh[1].c_str(), eh[2].c_str(),
               eh[3].c_str(), eh[4].c_str(), eh[5].c_str(), eh[6].c_str());
    kpg_PrintUnderLine(ctx);
    // Formats by the size of the largest value of a component.
    auto formaat = [&](float KpstlKrD::*c, double grens) {
        return T(20114, MaxKracht(w, c) >= grens ? 19 : 20);
    };
    const std::string f[7] = {formaat(&KpstlKrD::N, 1000), formaat(&KpstlKrD::My, 1e6), formaat(&KpstlKrD::Vz, 1000),
                              formaat(&KpstlKrD::Mz, 1e6), formaat(&KpstlKrD::Vy, 1000), T(20114, 20), T(20114, 21)};
    float KpstlKrD::*comp[7] = {&KpstlKrD::N, &KpstlKrD::My, &KpstlKrD::Vz, &KpstlKrD::Mz,
                                &KpstlKrD::Vy, &KpstlKrD::Mx, &KpstlKrD::Mbi};
    const bool waarde[7] = {toon[0], yAanw, yAanw, zAanw, zAanw, toon[5], toon[6]};
    const Plaatsen pl = PlaatsenVan(w);
    const int n = std::min<int>(w.ig.aantalPunten, static_cast<int>(std::min(w.ig.punten.size(), w.kr.krachten.size())));
    for (int i = 0; i < n; ++i) {
        const int nr = i + 1;
        const KpstlDg& d = w.ig.punten[static_cast<size_t>(i)];
        const bool een = nr == pl.midY || sel.allPoints || (d.vlaggen & PUNT_RAPPORT);
        const bool afdruk = static_cast<size_t>(i) < v.afdrukPerPunt.size() && v.afdrukPerPunt[static_cast<size_t>(i)];
        const bool twee = nr == pl.begin || nr == pl.eind || (nr == pl.midY && as == 0) || (nr == pl.midZ && as == 1) ||
                          afdruk;
        if (!een || !twee || !UitvoerStaal_IsPuntAfdrukbaar(d.vlaggen))
            continue;
        Reserveer(ctx, 1, 0);
        std::string label;
        if (nr == pl.begin)
            label = T(20114, 25);
        else if (nr == pl.myMax)
            label = T(20114, 26);
        else if (nr == pl.eind)
            label = T(20114, 28);
        else if (nr == pl.mzMax)
            label = T(20114, 29);
        else if (nr == pl.mxMax)
            label = T(20114, 30);
        else if (nr == pl.midY || nr == pl.midZ)
            label = T(20114, 27);
        else
            label = Fmt(T(20114, 21), d.positie / 1000.0);
        std::string cel[7];
        const KpstlKrD& k = w.kr.krachten[static_cast<size_t>(i)];
        for (int c = 0; c < 7; ++c)
            if (waarde[c])
                cel[c] = UitvoerStaal_FormatWaarde(12, f[c].c_str(), k.*comp[c] / deler[c]);
        kpg_Printf(ctx, T(20114, 23).c_str(), label.c_str(), cel[0].c_str(), cel[1].c_str(), cel[2].c_str(),
                   cel[3].c_str(), cel[4].c_str(), cel[5].c_str(), cel[6].c_str());
    }
}

void UitvoerStaal_DetailElement(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalRapportElement& el,
                                const StaalUitvoerSelectie& sel)
{
    if (UitvIsAfgebroken(ctx))
        return;
    const int aantal = static_cast<int>(w.uc.size());
    const bool brand = w.ig.combinatieType == 6;
    const bool xml = kpg_IsXmlModus(ctx);
    int32_t prof0 = -1;
    const KpstlPg* p0 = ElementProfiel(w, &prof0);
    const int type0 = p0 ? p0->type : 0;
    const bool staalBeton = type0 == 40 || type0 == 41;
    // the section class of every point, printed once per point
    std::vector<int> klasse(w.ig.punten.size(), 0);
    for (size_t i = 0; i < w.ig.punten.size(); ++i)
        klasse[i] = w.ig.punten[i].klasse;
    int opmerkingen = 0;
    for (const KpstlUc& u : w.uc)
        if (KPSTL_IsStaalWarning(u.soort))
            ++opmerkingen;
    KpgXmlArchief* ar = xml ? ctx->xml.get() : nullptr;
    int volgnummer = 0;
    const char* lijst = brand ? "FireResistanceStabilityVerifications" : "ResistanceStabilityVerifications";
    if (xml) {
        if (!ar)
            return;
        volgnummer = ar->BeginLijst(lijst);
    } else {
        Reserveer(ctx, std::min(aantal + 2 - opmerkingen, 10), 1);
        kpg_PrintSkipLine(ctx, 1);
        kpg_SetAttrib(ctx, nullptr);
        kpg_Sel_font(ctx, 3);
        const int kw = KPSTL_Bep_Record_Krachtswerking(w);
        kpg_Printf(ctx, T(20108, 1).c_str(), "");
        kpg_Sel_font(ctx, 2);
        const std::string a0 = T(20108, 0);
        kpg_SetAttrib(ctx, a0.c_str());
        std::string r = Fmt(T(20108, 4), T(40001, kw).c_str());
        Kap(r, 80);
        kpg_PrintAt(ctx, 0.0f, r.c_str(), -1);
        if (staalBeton) {
            std::string k = T(20108, 3);
            Kap(k, 68);
            kpg_SetAttrib(ctx, nullptr);
            kpg_PrintAt(ctx, 0.0f, k.c_str(), -1);
        } else {
            const std::string a2 = T(20108, type0 == 52 ? 29 : 2);
            kpg_SetAttrib(ctx, a2.c_str());
            const std::string k = T(20108, type0 == 52 ? 30 : 3);
            kpg_PrintAt(ctx, 0.0f, k.c_str(), -1);
        }
        kpg_SetAttrib(ctx, nullptr);
        kpg_PrintUnderLine(ctx);
    }
    float maatg = 0;
    int32_t maatgIndex = 0;
    KPSTL_Bep_Maatg_Unity(w.uc, &maatg, &maatgIndex);
    const Plaatsen pl = PlaatsenVan(w);
    auto gebruikt = [&](const KpstlUc& u) {
        int32_t pr = -1, mt = -1, pi = -1;
        if (u.punt != 0)
            KPSTL_GetProfMatIndices(w, u.punt, &pr, &mt, &pi, 1);
        const bool puntOk = pi < 0 || pi >= static_cast<int32_t>(w.ig.punten.size()) ||
                            UitvoerStaal_IsPuntAfdrukbaar(w.ig.punten[static_cast<size_t>(pi)].vlaggen);
        const bool plaats = u.punt == 0 || pi < 0 || sel.allPoints ||
                            (pi < static_cast<int32_t>(w.ig.punten.size()) &&
                             (w.ig.punten[static_cast<size_t>(pi)].vlaggen & PUNT_RAPPORT));
        return plaats && puntOk && u.code == 0 && !KPSTL_IsStaalWarning(u.soort) && u.unity > 0.01f;
    };
    // pass 1: the sort keys
    std::vector<std::string> sleutel(static_cast<size_t>(aantal));
    std::vector<int> volgorde(static_cast<size_t>(aantal));
    std::iota(volgorde.begin(), volgorde.end(), 0);
    for (int i = 0; i < aantal; ++i) {
        const KpstlUc& u = w.uc[static_cast<size_t>(i)];
        if (!gebruikt(u))
            continue;
        sleutel[static_cast<size_t>(i)] =
            UitvoerStaal_SorteerSleutel(u.punt, u.positie, UitvoerStaal_NormKort(KPSTL_LitTekst(u.norm)),
                                        KPSTL_LitTekst(u.artikel), KPSTL_LitTekst(u.formule));
    }
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](int a, int b) {
        return strcasecmp(sleutel[static_cast<size_t>(a)].c_str(), sleutel[static_cast<size_t>(b)].c_str()) < 0;
    });
    // pass 2: the rows
    std::string vorigePlaats;
    int vorigArtikel = -1, vorigeFormule = -1;
    const float L = w.kr.systeemLengte[0] > 0 ? w.kr.systeemLengte[0] : w.ig.lengte;
    for (int idx : volgorde) {
        if (UitvIsAfgebroken(ctx))
            break;
        const KpstlUc& u = w.uc[static_cast<size_t>(idx)];
        if (!gebruikt(u))
            continue;
        int32_t pr = -1, mt = -1, pi = -1;
        KPSTL_GetProfMatIndices(w, u.punt, &pr, &mt, &pi, 1);
        const KpstlDg* dg = u.punt != 0 && pi >= 0 && pi < static_cast<int32_t>(w.ig.punten.size())
                                ? &w.ig.punten[static_cast<size_t>(pi)]
                                : nullptr;
        const int profType = pr >= 0 && pr < static_cast<int32_t>(w.pg.size()) ? w.pg[static_cast<size_t>(pr)].type : type0;
        // place
        const int pIndex = PlaatsIndex(pl, u.punt);
        std::string plaats;
        std::string verificatie = brand ? "Fire Resistance" : "Resistance";
        const bool eindpunt = u.punt != 0 && (u.punt == pl.begin || u.punt == pl.eind);
        if (eindpunt && u.positie > 1.0f && u.positie < 0.99f * L)
            plaats = Fmt("%7.3f", u.positie / 1000.0);
        else if (pIndex >= 0 && !xml)
            plaats = T(40003, pIndex);
        else if (pIndex == 0)
            plaats.clear(), verificatie = brand ? "Fire Stability" : "Stability";
        else
            plaats = Fmt("%7.3f", u.positie / 1000.0);
        if (!xml && pIndex == 0)
            verificatie = brand ? "Fire Stability" : "Stability";
        Kap(plaats, 13);
        std::string kolom = plaats;
        if (plaats != vorigePlaats) {
            vorigArtikel = vorigeFormule = 0;
            // the section class line, once per point
            if (profType != 52 && u.punt - 1 >= 0 && u.punt - 1 < static_cast<int>(klasse.size()) &&
                klasse[static_cast<size_t>(u.punt - 1)] >= 1 && !xml) {
                const int k = klasse[static_cast<size_t>(u.punt - 1)];
                if ((dg && dg->reductie == 3) || k == 4)
                    kpg_Printf(ctx, T(20108, 15).c_str(), kolom.c_str(), 3, T(20108, profType == 18 ? 27 : 23).c_str());
                else
                    kpg_Printf(ctx, T(20108, 15).c_str(), kolom.c_str(), k, "");
                klasse[static_cast<size_t>(u.punt - 1)] = -k;
                kolom.clear();
            }
        } else {
            kolom.clear();
        }
        std::string norm, artikel, formule;
        if (u.artikel != vorigArtikel) {
            norm = UitvoerStaal_NormKort(KPSTL_LitTekst(u.norm)), artikel = KPSTL_LitTekst(u.artikel);
            Kap(artikel, 9);
            vorigArtikel = u.artikel;
        }
        if (u.formule != vorigeFormule) {
            formule = KPSTL_LitTekst(u.formule);
            Kap(formule, 10);
            vorigeFormule = u.formule;
        }
        // values
        std::string w3[3], exp[3] = {"  ", "  ", "  "};
        const float f = u.factor;
        const int nw = std::clamp(u.aantalWaarden, 0, 3);
        for (int k = 0; k < nw; ++k) {
            const double v = u.waarden[static_cast<size_t>(k)];
            std::string s;
            if (std::fabs(f) < 1e-6f) {
                s = Fmt(T(20108, v < 1000 ? 10 : 11), v);
                if (nw >= 2 && k >= 1) {
                    s = "+" + s;
                    if (s.rfind("+-", 0) == 0)
                        s = "- " + s.substr(2);
                }
            } else if (std::fabs(f - 0.001f) < 1e-4f) {
                s = Fmt(T(20108, 26), v);
            } else if (std::fabs(f - 0.01f) < 0.001f) {
                s = Fmt(T(20108, 25), v);
            } else if (std::fabs(f - 0.1f) < 0.01f) {
                s = Fmt(T(20108, 24), v);
            } else {
                s = Fmt(T(20108, 13), v / f);
                exp[k] = std::fabs(f - 1000.0f) < 100.0f ? "e3" : std::fabs(f - 1e6f) < 1e5f ? "e6" : "  ";
            }
            Kap(s, 10);
            w3[k] = s;
        }
        // highlight
        const std::string attrOver = T(20108, 5), attrMaatg = T(20108, 20);
        const bool over = UitvoerStaal_IsOverschreden(u.unity);
        const bool isMaatg = !over && std::fabs(u.unity - maatg) < 0.005f;
        // stress
        // stress: unity x the design strength where the check was made (the run's rule, as the unity-check list)
        std::string spanning = "     ";
        if (!staalBeton)
            if (const std::optional<float> sp = StaalToets_PuntVanToets(w, u).spanning)
                spanning = Fmt("%5.0f", std::min(static_cast<double>(*sp), 9999.0));
        if (xml) {
            if (volgnummer % 25 == 0 && ar->geheugen && !ar->geheugen(10000000)) {
                ctx->fout = true;
                break;
            }
            KpgXmlArchief::Record& r = ar->BeginRecord("Verification");
            r.velden.push_back({"VerificationType", verificatie});
            r.velden.push_back({"LoadCombinationID", std::to_string(std::abs(w.ig.belastingGeval))});
            r.velden.push_back({"LoadCombinationType", XmlLoadCombinationType(w.ig.combinatieType)});
            r.velden.push_back({"SituationID", std::to_string(std::abs(w.ig.situatie))});
            r.velden.push_back({"SteelElementID", std::to_string(el.element + 1)});
            r.velden.push_back({"BarID", UitvoerStaal_StaafTekst(w.ig.eersteStaaf, w.ig.laatsteStaaf)});
            if (!plaats.empty()) {
                std::string t = plaats;
                t.erase(0, t.find_first_not_of(' '));
                r.velden.push_back({"LocalXPosition", t});
            }
            r.velden.push_back({"Standard", norm});
            r.velden.push_back({"Article", artikel});
            r.velden.push_back({"Formula", formule});
            r.velden.push_back({"UC_Value", Fmt("%.6g", static_cast<double>(u.unity))});
            ++volgnummer;
        } else {
            Reserveer(ctx, nw == 3 && u.x > -1 ? 2 : 1, 0);
            kpg_SetAttrib(ctx, over ? attrOver.c_str() : isMaatg ? attrMaatg.c_str() : nullptr);
            const double uc = u.unity;
            if (profType == 52) {
                const int art = u.artikel;
                std::string lab;
                double deler = 1;
                if (art == ART_EN3_P11_6_2_5)
                    lab = T(20108, 32), deler = 1e6;
                else if (art == ART_EN3_P11_6_2_6)
                    lab = T(20108, 33), deler = 1e3;
                kpg_Printf(ctx, T(20108, 31).c_str(), kolom.c_str(), lab.c_str(), u.effect / deler, u.weerstand / deler,
                           uc, spanning.c_str());
            } else if (nw == 0) {
                kpg_Printf(ctx, T(20108, 6).c_str(), kolom.c_str(), norm.c_str(), artikel.c_str(), formule.c_str(), uc,
                           spanning.c_str());
            } else if (nw == 1) {
                kpg_Printf(ctx, T(20108, 7).c_str(), kolom.c_str(), norm.c_str(), artikel.c_str(), formule.c_str(),
                           w3[0].c_str(), uc, spanning.c_str());
            } else if (nw == 2) {
                if (std::fabs(f) < 1e-6f)
                    kpg_Printf(ctx, T(20108, 8).c_str(), kolom.c_str(), norm.c_str(), artikel.c_str(), formule.c_str(),
                               w3[0].c_str(), w3[1].c_str(), uc, spanning.c_str());
                else
                    kpg_Printf(ctx, T(20108, 12).c_str(), kolom.c_str(), norm.c_str(), artikel.c_str(),
                               formule.c_str(), w3[0].c_str(), exp[0].c_str(), w3[1].c_str(), exp[1].c_str(), uc,
                               spanning.c_str());
            } else {
                if (std::fabs(f) < 1e-6f) {
                    kpg_Printf(ctx, T(20108, 9).c_str(), kolom.c_str(), norm.c_str(), artikel.c_str(), formule.c_str(),
                               w3[0].c_str(), w3[1].c_str(), w3[2].c_str(), uc, spanning.c_str());
                } else {
                    const std::string a = T(20108, over ? 17 : isMaatg ? 18 : 16);
                    kpg_SetAttrib(ctx, a.c_str());
                    kpg_Printf(ctx, T(20108, 19).c_str(), kolom.c_str(), norm.c_str(), artikel.c_str(),
                               formule.c_str(), static_cast<double>(u.waarden[0]), static_cast<double>(u.waarden[1]),
                               static_cast<double>(u.waarden[2]), uc, spanning.c_str());
                }
                if (u.x > -1) {
                    kpg_SetAttrib(ctx, nullptr);
                    kpg_Printf(ctx, T(20108, 22).c_str(), "", static_cast<double>(u.x), static_cast<double>(u.y));
                }
            }
        }
        kpg_SetAttrib(ctx, nullptr);
        vorigePlaats = plaats;
    }
    kpg_SetAttrib(ctx, nullptr);
}

namespace {
// One remark: printed in wrapped lines, or in XML mode a "Remark" record.
void Opmerking(tagTHDC* ctx, const std::string& tekst, const KpstlWerkRecord* w, const StaalRapportElement* el,
               int punt, int code, int ernst)
{
    if (tekst.empty())
        return;
    if (kpg_IsXmlModus(ctx)) {
        KpgXmlArchief* ar = ctx->xml.get();
        if (!ar)
            return;
        const int n = ar->BeginLijst("SteelVerificationRemarks");
        if (n % 25 == 0 && ar->geheugen && !ar->geheugen(10000000)) {
            ctx->fout = true;
            return;
        }
        KpgXmlArchief::Record& r = ar->BeginRecord("Remark");
        if (w && el) {
            r.velden.push_back({"VerificationType", w->ig.combinatieType == 6 ? "Fire resistance and stability"
                                                                              : "Resistance and stability"});
            r.velden.push_back({"LoadCombinationID", std::to_string(std::abs(w->ig.belastingGeval))});
            r.velden.push_back({"LoadCombinationType", XmlLoadCombinationType(w->ig.combinatieType)});
            r.velden.push_back({"SituationID", std::to_string(std::abs(w->ig.situatie))});
            r.velden.push_back({"SteelElementID", std::to_string(el->element + 1)});
            r.velden.push_back({"BarID", UitvoerStaal_StaafTekst(w->ig.eersteStaaf, w->ig.laatsteStaaf)});
        }
        r.velden.push_back({"LocalXPosition", std::to_string(punt)});
        r.velden.push_back({"RemarkID", std::to_string(code)});
        r.velden.push_back({"Severity", std::to_string(ernst)});
        r.velden.push_back({"RemarkType", "KPSTLMLD"});
        r.velden.push_back({"Description", tekst});
        return;
    }
    const std::vector<std::string> regels = UitvoerStaal_OpmerkingRegels(tekst);
    Reserveer(ctx, static_cast<int>(regels.size()), 0);
    const std::string f = T(20109, 2);
    for (const std::string& r : regels)
        kpg_Printf(ctx, f.c_str(), r.c_str());
}

void MeldingAttribuut(tagTHDC* ctx, int code)
{
    const int e = KPSTL_Bepaal_Ernst_Melding(code);
    if (e >= 2 && e <= 5) {
        const std::string a = T(20109, 3);
        kpg_SetAttrib(ctx, a.c_str());
    } else if (e >= 6 && e <= 10) {
        const std::string a = T(20109, 4);
        kpg_SetAttrib(ctx, a.c_str());
    }
}

std::string Sjabloon(int code) { return GetResTekst(nullptr, 40015, code); }
}  // namespace

void UitvoerStaal_ElementOpmerkingen(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalRapportElement& el,
                                     const StaalUitvoerSelectie& sel)
{
    if (UitvIsAfgebroken(ctx) || (el.oordeelVolgt && kpg_IsXmlModus(ctx)))
        return;
    int invoer = 0;
    for (const KpstlFout& f : w.err.fouten)
        if (UitvoerStaal_IsMeldingGeselecteerd(sel, false, f.code))
            ++invoer;
    int waarsch = 0;
    bool heeft57 = false;
    for (const KpstlUc& u : w.uc) {
        if (KPSTL_IsStaalWarning(u.soort) && UitvoerStaal_IsMeldingGeselecteerd(sel, false, u.code))
            ++waarsch;
        heeft57 |= u.code == 57;
    }
    // The unity checks the run found too high, with their value.
    std::vector<const StaalMeldingRec*> run;
    for (const StaalMeldingRec& m : el.runMeldingen)
        if (m.soort == 1 && UitvoerStaal_IsMeldingGeselecteerd(sel, false, m.code))
            run.push_back(&m);
    if (waarsch == 0 && invoer == 0 && run.empty())
        return;
    const bool xml = kpg_IsXmlModus(ctx);
    if (!xml) {
        Reserveer(ctx, std::max(waarsch, invoer) + static_cast<int>(run.size()) + 3, 0);
        kpg_Printf(ctx, "%s", T(20109, 1).c_str());
    }
    if (waarsch == 0) {
        for (const KpstlFout& f : w.err.fouten) {
            if (!UitvoerStaal_IsMeldingGeselecteerd(sel, false, f.code))
                continue;
            const std::string t = f.code >= 1 && f.code <= kpstl::kMldMax ? Sjabloon(f.code) : "?" + std::to_string(f.code);
            Opmerking(ctx, t, &w, &el, 0, f.code, f.ernst);
            if (UitvIsAfgebroken(ctx))
                break;
        }
    } else {
        for (const KpstlUc& u : w.uc) {
            if (!KPSTL_IsStaalWarning(u.soort) || !UitvoerStaal_IsMeldingGeselecteerd(sel, false, u.code))
                continue;
            if (u.code == 46 && heeft57)
                continue;
            MeldingAttribuut(ctx, u.code);
            std::string t;
            if (u.code < 1 || u.code > kpstl::kMldMax)
                t = "?" + std::to_string(u.code);
            else
                t = UitvoerStaal_MeldingTekst(static_cast<int>(u.soort), u.aantalWaarden, "", u.waarden[0], u.waarden[1],
                                              u.waarden[2], false, Sjabloon(u.code));
            Opmerking(ctx, t, &w, &el, u.punt, u.code, KPSTL_Bepaal_Ernst_Melding(u.code));
            kpg_SetAttrib(ctx, nullptr);
            if (UitvIsAfgebroken(ctx))
                break;
        }
    }
    for (const StaalMeldingRec* m : run) {
        if (UitvIsAfgebroken(ctx))
            break;
        MeldingAttribuut(ctx, m->code);
        std::string t = UitvoerStaal_MeldingTekst(-3, m->aantal, "", m->waarden[0], m->waarden[1], m->waarden[2], false,
                                                  Sjabloon(m->code));
        if (m->aantal >= 1 && !HeeftFormaatVeld(Sjabloon(m->code)))
            t += Fmt(" (U.C. = %.3f)", static_cast<double>(m->waarden[0]));
        Opmerking(ctx, t, &w, &el, 0, m->code, KPSTL_Bepaal_Ernst_Melding(m->code));
        kpg_SetAttrib(ctx, nullptr);
    }
    kpg_SetAttrib(ctx, nullptr);
}

void UitvoerStaal_Element(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalRapportElement& el,
                          StaalUitvoerSelectie& sel)
{
    if (UitvIsAfgebroken(ctx))
        return;
    sel.torsion = sel.buckling;
    const bool kop = sel.profiles || sel.materials || sel.forces || sel.buckling || sel.ltb || sel.torsion ||
                     sel.verification;
    if (!KPSTL_IsBerekeningOk(w.uc)) {
        // the check was not possible: the heading with the reason and the remarks
        int32_t prof = -1;
        const KpstlPg* p = ElementProfiel(w, &prof);
        if (kop && p && !p->naam.empty()) {
            UitvoerStaal_ElementKop(ctx, w, el, false);
            if (!UitvIsAfgebroken(ctx))
                UitvoerStaal_ElementOpmerkingen(ctx, w, el, sel);
        }
        return;
    }
    if (kop)
        UitvoerStaal_ElementKop(ctx, w, el, true);
    UitvoerStaal_Profielen(ctx, w, sel);
    UitvoerStaal_Materialen(ctx, w, sel);
    if (sel.forces && !UitvIsAfgebroken(ctx))
        UitvoerStaal_KrachtenTabel(ctx, w, sel);
    // the combined block of flexural and lateral-torsional buckling takes the interaction factors over
    const bool gecombineerd = UitvoerStaal_IsKnikEnKip(w);
    UitvoerStaal_Knik(ctx, w, sel, gecombineerd);
    UitvoerStaal_Kip(ctx, w, sel);
    if (gecombineerd)
        UitvoerStaal_KnikEnKip(ctx, w, sel);
    const KpstlPg* p = ElementProfiel(w);
    sel.sigmabeamDetails = p && p->type == 50 ? sel.verification : 0;
    if (sel.verification && !UitvIsAfgebroken(ctx)) {
        UitvoerStaal_DetailElement(ctx, w, el, sel);
        if (sel.sigmabeamDetails && !kpg_IsXmlModus(ctx) && !UitvIsAfgebroken(ctx)) {
            UitvoerStaal_DetailToetsingenSterkte(ctx, w, sel);
            UitvoerStaal_DetailToetsingenLassen(ctx, w, sel);
        }
        UitvoerStaal_ElementOpmerkingen(ctx, w, el, sel);
    }
}

// ---- detail checks of Sigmabeam sections: points and welds ---------------------------------------------------

namespace {

// A text table with sub-sections: the line of the k-th line after the marker "#SRn".
class SubRubrieken {
public:
    explicit SubRubrieken(const char* naam)
    {
        CVrRct t(naam);
        for (int i = 0; i < t.GetCount(); ++i) {
            const std::string& r = t.GetLine(i);
            regels_.push_back(r);
            if (r.rfind("#SR", 0) == 0) {
                const int n = std::atoi(r.c_str() + 3);
                if (n >= 1 && n < static_cast<int>(pos_.size()))
                    pos_[static_cast<size_t>(n)] = i;
            }
        }
    }
    bool Geldig() const { return pos_[1] > 0; }
    std::string Regel(int i) const
    {
        return i >= 0 && i < static_cast<int>(regels_.size()) ? regels_[static_cast<size_t>(i)] : "";
    }
    std::string Sub(int n, int k) const
    {
        if (n < 1 || n >= static_cast<int>(pos_.size()) || pos_[static_cast<size_t>(n)] <= 0)
            return "";
        return Regel(pos_[static_cast<size_t>(n)] + 1 + k);
    }

private:
    std::vector<std::string> regels_;
    std::array<int, 20> pos_{};
};

// The two header rows: the title in cell (row, 0), then per column its block's attribute and text lines.
void DetailKoppen(KpgTabel* t, const SubRubrieken& tab, int kolommen, bool sterkte, int* rij)
{
    // the title above the header rows (a title in cell (0, 0) would give way to the column's own header)
    kpg_TableDefineHeader(t, 0, tab.Regel(1).c_str(), "", "", 3);
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < kolommen; ++k) {
            if (k == 3 || k == 4 || (sterkte && k == 1))
                continue;
            const int blok = std::max(k, 1);
            kpg_TableCell_Text(t, *rij, k, "%s", tab.Sub(blok, 2 * i).c_str(), tab.Sub(blok, 2 * i + 1).c_str());
        }
        ++*rij;
    }
}

// The place of a check: the line of table 40003, or the position in m.
std::string DetailPlaats(const Plaatsen& pl, const KpstlUc& u)
{
    const int p = PlaatsIndex(pl, u.punt);
    return p >= 0 ? T(40003, p) : Fmt("%7.3f", u.positie / 1000.0);
}

// Which checks carry a detail of their own: the filter of the detailed report.
bool DetailGebruikt(const KpstlWerkRecord& w, const KpstlUc& u, const StaalUitvoerSelectie& sel)
{
    if (u.code != 0 || !(u.unity > 0.01f) || !u.detail || KPSTL_IsStaalWarning(u.soort))
        return false;
    int32_t pr = -1, mt = -1, pi = -1;
    if (u.punt != 0)
        KPSTL_GetProfMatIndices(w, u.punt, &pr, &mt, &pi, 1);
    return u.punt == 0 || pi < 0 || sel.allPoints ||
           (pi < static_cast<int32_t>(w.ig.punten.size()) && (w.ig.punten[static_cast<size_t>(pi)].vlaggen & 0x4000));
}

const char* kSterkteTabel = "TXT_ZEBSTL_PrintDetailToetsingenSterkte";
const char* kLassenTabel = "TXT_ZEBSTL_PrintDetailToetsingenLassen";
constexpr const char* kMarkering = "CCCCCCCCC";

}  // namespace

void UitvoerStaal_DetailToetsingenSterkte(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel)
{
    const SubRubrieken tab(kSterkteTabel);
    if (!tab.Geldig() || w.uc.empty())
        return;
    const int aantal = static_cast<int>(w.uc.size());
    kpg_PrintSkipLine(ctx, 1);
    KpgTabel t;
    if (!kpg_TableDefine(8 * aantal + 2, 12, 2, &t, 1)) {
        kpg_TableFree(&t);
        return;
    }
    kpg_TableDefineCol(&t, 0, 6, -1, 0);
    kpg_TableDefineCol(&t, 1, 1, -1, 0);
    kpg_TableDefineCol(&t, 2, 18, -1, 0);
    for (int k = 5; k <= 10; ++k)
        kpg_TableDefineCol(&t, k, 7, 1, 0);
    kpg_TableDefineCol(&t, 11, 6, 1, 0);
    kpg_TableDefineCells(&t);
    // columns 3 and 4 are not used
    const int ongebruikt[2] = {3, 4};
    kpg_TableHideColumns(&t, ongebruikt, 2);
    int rij = 0;
    DetailKoppen(&t, tab, 12, true, &rij);
    const Plaatsen pl = PlaatsenVan(w);
    bool gevuld = false;
    int eerste = -1;
    for (const KpstlUc& u : w.uc) {
        if (!DetailGebruikt(w, u, sel))
            continue;
        int32_t pr = -1, mt = -1, pi = -1;
        if (u.punt != 0)
            KPSTL_GetProfMatIndices(w, u.punt, &pr, &mt, &pi, 1);
        const int klasse =
            pi >= 0 && pi < static_cast<int32_t>(w.ig.punten.size()) ? w.ig.punten[static_cast<size_t>(pi)].klasse : 3;
        const char* namen = klasse < 3 ? "TXT_DETAIL_PUNT_STAALDRSN_PLASTISCH" : "TXT_DETAIL_PUNT_STAALDRSN";
        std::string plaats = DetailPlaats(pl, u);
        const int begin = rij;
        for (size_t c = 0; c < u.detail->punten.size(); ++c) {
            const KpstlDetailPunt& d = u.detail->punten[c];
            if (d.punt < 0)
                continue;
            if (!plaats.empty()) {
                kpg_TableCell_Text(&t, rij, 0, "%s", "", plaats.c_str());
                plaats.clear();
            }
            std::string naam = GetResTekst(nullptr, namen, static_cast<int>(c) + 1);
            if (klasse <= 2)
                naam += Fmt("%6.1f", d.waarde);
            // the governing point of the check is marked
            if (static_cast<int>(c) == u.detail->maatgevendDetailPunt)
                naam = "*" + naam;
            Kap(naam, 18);
            kpg_TableCell_Text(&t, rij, 2, "%s", "", naam.c_str());
            const float waarden[7] = {d.sigmaX, d.sigmaY, d.sigmaZ, d.tauXZ, d.tauXY, d.sigmaVgl, d.unity};
            for (int k = 5; k <= 11; ++k) {
                const float v = waarden[k - 5];
                const bool hoog = k == 11 && StaalUnityOverschreden(static_cast<float>(v));
                kpg_TableCell_Double(&t, rij, k, tab.Sub(k, 4).c_str(), hoog ? kMarkering : "", v);
            }
            ++rij;
        }
        if (rij > begin) {
            if (eerste < 0)
                eerste = static_cast<int>(&u - w.uc.data());
            gevuld = true;
            ++rij;
        }
    }
    kpg_TableZetAantalRijen(&t, rij);
    for (int k : {1, 3, 4})
        kpg_TableFillCol(&t, k, "");
    if (gevuld)
        kpg_TablePrint(&t, ctx, -1, nullptr, 0);
    kpg_TableFree(&t);
    kpg_SetAttrib(ctx, nullptr);
    if (!gevuld)
        return;
    // the legend: fy and gamma_M0 of the first detailed check's point
    int32_t pr = -1, mt = -1, pi = -1;
    KPSTL_GetProfMatIndices(w, w.uc[static_cast<size_t>(eerste)].punt, &pr, &mt, &pi, 1);
    float fy = 0, gM0 = 1;
    if (pi >= 0 && pi < static_cast<int32_t>(w.ig.punten.size())) {
        const KpstlDg& d = w.ig.punten[static_cast<size_t>(pi)];
        fy = d.klasse == 4 ? d.fyKlasse4 : d.fy;
    }
    if (mt >= 0 && mt < static_cast<int32_t>(w.mg.size()))
        gM0 = w.mg[static_cast<size_t>(mt)].gammaM0;
    Reserveer(ctx, 5, 1);
    auto regel = [&](int k, const std::string& tekst) {
        const std::string a = tab.Sub(14, k - 1);
        kpg_SetAttrib(ctx, a.c_str());
        kpg_PrintAt(ctx, 0.0f, tekst.c_str(), -1);
    };
    regel(1, tab.Sub(14, 1));
    regel(3, Fmt(VrConvertPictureString(tab.Sub(14, 3)), fy));
    regel(5, Fmt(VrConvertPictureString(tab.Sub(14, 5)), gM0));
    regel(7, tab.Sub(14, 7));
    regel(9, tab.Sub(14, 9));
    kpg_SetAttrib(ctx, nullptr);
}

void UitvoerStaal_DetailToetsingenLassen(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel)
{
    bool iets = false;
    for (const KpstlUc& u : w.uc)
        if (DetailGebruikt(w, u, sel))
            for (const KpstlDetailLas& l : u.detail->lassen)
                iets = iets || l.las >= 0;
    const SubRubrieken tab(kLassenTabel);
    if (!iets || !tab.Geldig())
        return;
    int grootsteKlasse = 0;
    for (const KpstlDg& d : w.ig.punten)
        grootsteKlasse = std::max(grootsteKlasse, static_cast<int>(d.klasse));
    const int aantal = static_cast<int>(w.uc.size());
    const bool brand = w.ig.combinatieType == 6;
    kpg_PrintSkipLine(ctx, 1);
    KpgTabel t;
    if (!kpg_TableDefine(4 * aantal + 2, 14, 2, &t, 1)) {
        kpg_TableFree(&t);
        return;
    }
    const int breedte[14] = {6, 1, 17, 0, 0, 7, 7, 7, 7, 7, 5, 7, 6, 1};
    for (int k = 0; k < 14; ++k)
        if (k != 3 && k != 4)
            kpg_TableDefineCol(&t, k, breedte[k], k <= 2 ? -1 : 1, 0);
    kpg_TableDefineCells(&t);
    // columns 3 and 4 are not used
    const int ongebruikt[2] = {3, 4};
    kpg_TableHideColumns(&t, ongebruikt, 2);
    int rij = 0;
    DetailKoppen(&t, tab, 14, false, &rij);
    const Plaatsen pl = PlaatsenVan(w);
    float fuMin = 999, fuMax = 0, bwMin = 999, bwMax = 0, e1Min = 999, e1Max = 0, e2Min = 999, e2Max = 0;
    float kwMin = 999, kwMax = 0;
    float eBoven[2] = {0, 0}, eOnder[2] = {0, 0}, tBoven[2] = {0, 0}, tOnder[2] = {0, 0};
    int nBoven = 0, nOnder = 0, profBoven = -1, profOnder = -1;
    bool gevuld = false;
    int eerste = -1;
    for (const KpstlUc& u : w.uc) {
        if (!DetailGebruikt(w, u, sel))
            continue;
        int32_t pr = -1, mt = -1, pi = -1;
        if (u.punt != 0)
            KPSTL_GetProfMatIndices(w, u.punt, &pr, &mt, &pi, 1);
        std::string plaats = DetailPlaats(pl, u);
        for (size_t k = 0; k < u.detail->lassen.size(); ++k) {
            const KpstlDetailLas& l = u.detail->lassen[k];
            if (l.las < 0)
                continue;
            if (!plaats.empty()) {
                kpg_TableCell_Text(&t, rij, 0, "%s", "", plaats.c_str());
                plaats.clear();
            }
            std::string naam = GetResTekst(nullptr, "TXT_DETAIL_LAS_STAALDRSN", static_cast<int>(k) + 1);
            if (static_cast<int>(k) == u.detail->maatgevendeLas)
                naam = "*" + naam;
            Kap(naam, 17);
            kpg_TableCell_Text(&t, rij, 2, "%s", "", naam.c_str());
            const float waarden[9] = {l.sigmaLoodrecht, l.tauLoodrecht, l.tauEvenwijdig, l.sigmaVgl, l.fu,
                                      l.kwTheta,        l.unity1,       l.unity2,        0.0f};
            for (int c = 5; c <= 13; ++c) {
                const float v = waarden[c - 5];
                const bool hoog = (c == 11 || c == 12) && StaalUnityOverschreden(static_cast<float>(v));
                kpg_TableCell_Double(&t, rij, c, tab.Sub(c, 4).c_str(), hoog ? kMarkering : "", v);
            }
            ++rij;
            if (eerste < 0)
                eerste = static_cast<int>(&u - w.uc.data());
            // the eccentricities of the top and bottom welds, at most two of each, once per profile
            const KpstlPg* p = pr >= 0 && pr < static_cast<int32_t>(w.pg.size()) ? &w.pg[static_cast<size_t>(pr)] : nullptr;
            const SigmabeamGeg* s = p && p->extra && p->extra->sigmabeam ? &*p->extra->sigmabeam : nullptr;
            if (s && l.las == 2 && pr != profBoven && nBoven < 2) {
                tBoven[nBoven] = static_cast<float>(s->thicknessWeb);
                eBoven[nBoven++] =
                    (std::sqrt(2.0f) * static_cast<float>(s->lassen.lasBovenFlens) + static_cast<float>(s->thicknessWeb)) / 2;
                profBoven = pr;
            }
            if (s && l.las == 3 && pr != profOnder && nOnder < 2) {
                tOnder[nOnder] = static_cast<float>(s->thicknessWeb);
                eOnder[nOnder++] =
                    (std::sqrt(2.0f) * static_cast<float>(s->lassen.lasOnderFlens) + static_cast<float>(s->thicknessWeb)) / 2;
                profOnder = pr;
            }
            auto mm = [](float v, float& lo, float& hi) { lo = std::min(lo, v), hi = std::max(hi, v); };
            mm(l.fu, fuMin, fuMax), mm(l.kwTheta, kwMin, kwMax), mm(l.betaW, bwMin, bwMax);
            mm(l.eis1, e1Min, e1Max), mm(l.eis2, e2Min, e2Max);
        }
        if (!plaats.empty())
            continue;
        gevuld = true;
        ++rij;
    }
    kpg_TableZetAantalRijen(&t, rij);
    for (int k : {1, 3, 4})
        kpg_TableFillCol(&t, k, "");
    auto gelijk = [](float a, float b) { return KPUTL_fTestEqualRel(a, b, 0.01f) != 0; };
    const bool fuGelijk = gelijk(fuMin, fuMax) && gelijk(bwMin, bwMax);
    const bool eisGelijk = gelijk(e1Min, e1Max) && gelijk(e2Min, e2Max);
    if (fuGelijk)
        kpg_TableFillCol(&t, 9, "");
    if (!brand)
        kpg_TableFillCol(&t, 10, "");
    kpg_TableFillCol(&t, 13, "");
    if (gevuld)
        kpg_TablePrint(&t, ctx, 0, nullptr, 0);
    kpg_TableFree(&t);
    kpg_SetAttrib(ctx, nullptr);
    if (!gevuld || eerste < 0)
        return;
    int32_t pr = -1, mt = -1, pi = -1;
    KPSTL_GetProfMatIndices(w, w.uc[static_cast<size_t>(eerste)].punt, &pr, &mt, &pi, 1);
    const float gM2 = mt >= 0 && mt < static_cast<int32_t>(w.mg.size()) ? w.mg[static_cast<size_t>(mt)].gammaM2 : 1.25f;
    const float gMfi = static_cast<float>(NA3_P12_2_3_1_h1_Gamma_M_fi_mechanical());
    auto regel = [&](int k, const std::string& tekst) {
        const std::string a = tab.Sub(14, k - 1);
        kpg_SetAttrib(ctx, a.c_str());
        kpg_PrintAt(ctx, 0.0f, tekst.c_str(), -1);
    };
    auto beeld = [&](int k) { return VrConvertPictureString(tab.Sub(14, k)); };
    int n = 0;
    for (float e : {eBoven[0], eBoven[1], eOnder[0], eOnder[1]})
        n += std::fabs(e) > 2.220446049250313e-16 ? 1 : 0;
    Reserveer(ctx, 3 + n, 1);
    regel(1, tab.Sub(14, 1));
    if (!brand) {
        Reserveer(ctx, 2, 1);
        regel(3, Fmt(beeld(3), fuMin, bwMin, gM2, e1Min));
        regel(5, Fmt(beeld(5), fuMin, gM2, e2Min));
    } else {
        if (fuGelijk) {
            Reserveer(ctx, 6, 1);
            regel(15, Fmt(beeld(15), fuMin));
        }
        regel(19, Fmt(beeld(19), gM2));
        regel(21, Fmt(beeld(21), gMfi));
        if (fuGelijk && eisGelijk) {
            regel(23, Fmt(beeld(23), kwMin, fuMin, gMfi, bwMin, gM2, e1Min));
            regel(25, Fmt(beeld(25), kwMin, fuMin, gMfi, gM2, e2Min));
        }
    }
    Reserveer(ctx, 2, 1);
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(eBoven[i]) > 2.220446049250313e-16)
            regel(brand ? 27 : 7, Fmt(beeld(brand ? 27 : 7), eBoven[i], tBoven[i]));
        if (std::fabs(eOnder[i]) > 2.220446049250313e-16)
            regel(brand ? 29 : 9, Fmt(beeld(brand ? 29 : 9), eOnder[i], tOnder[i]));
    }
    kpg_SetAttrib(ctx, nullptr);
    if (grootsteKlasse == 4) {
        Reserveer(ctx, 2, 1);
        kpg_PrintAt(ctx, 0.0f, tab.Sub(14, 10).c_str(), -1);
        kpg_PrintAt(ctx, 0.0f, tab.Sub(14, 11).c_str(), -1);
    }
}
