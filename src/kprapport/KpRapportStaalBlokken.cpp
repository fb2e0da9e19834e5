// KpRapportStaalBlokken.cpp - the further blocks of the detailed steel element report: the buckling table of a
// concrete-filled tube, torsional and torsional-flexural buckling, and the bottom flange restrained at the supports
// (see KpRapportStaal.h).
#include "KpRapportJob.h"
#include "KpRapportStaal.h"
#include "KpRapportTekst.h"
#include "VrWarning.h"
#include "dazar.h"
#include "kpstl.h"
#include "kpstl_norm.h"

#include <cmath>

namespace {

using kprapport_tekst::Fmt;
using kprapport_tekst::Kap;
using kprapport_tekst::T;
using kprapport_tekst::Kop;
using kprapport_tekst::Attribuut;
using kprapport_tekst::Reserveer;

std::string Kolom(std::string s, size_t breedte = 25)
{
    Kap(s, breedte);
    return s;
}

}  // namespace

// ---- buckling of a concrete-filled tube ----------------------------------------------------------------------------

void UitvoerStaal_KnikStaalBeton(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    const KpstlRes& r = w.res;
    const bool vol = sel.buckling == 2;
    Reserveer(ctx, vol ? 14 : 9, 1);
    Kop(ctx, T(20155, 1));
    Attribuut(ctx, 20155, 0);
    auto schoring = [&](int a) {
        const int c = w.ig.classificatie[static_cast<size_t>(a)];
        return c == 1 || c == 2 ? T(40002, c) : std::string();
    };
    std::string kop = Fmt(T(20155, 3), schoring(0).c_str(), schoring(1).c_str());
    Kap(kop, 80);
    kpg_PrintAt(ctx, 0.0f, kop.c_str(), -1);
    kpg_SetAttrib(ctx, nullptr);
    kpg_Printf(ctx, "%s", T(20155, 2).c_str());
    kpg_PrintUnderLine(ctx);
    auto rij = [&](int regel, auto f) {
        const std::string k0 = Kolom(f(0)), k1 = Kolom(f(1));
        kpg_Printf(ctx, T(20155, regel).c_str(), k0.c_str(), k1.c_str());
    };
    auto waarde = [&](int regel, double v) { return Fmt(T(20155, regel), v); };
    rij(20, [&](int a) {
        if (w.kr.knikLengteModus[static_cast<size_t>(a)] == 3)
            return T(20155, 65);
        return waarde(19, r.knikLengte[static_cast<size_t>(a)] / 1000.0);
    });
    if (vol) {
        rij(27, [&](int a) { return waarde(25, r.rStaalBeton[static_cast<size_t>(a)]); });
        rij(29, [&](int a) { return waarde(28, r.muStaalBeton[static_cast<size_t>(a)]); });
        rij(32, [&](int a) { return waarde(31, r.NsdStaalBeton[static_cast<size_t>(a)] / 1000.0); });
    }
    rij(44, [&](int a) { return waarde(43, r.Ncr[static_cast<size_t>(a)] / 1000.0); });
    if (vol) {
        rij(47, [&](int a) { return waarde(46, r.lambdaRel[static_cast<size_t>(a)]); });
        rij(50, [&](int a) { return waarde(49, r.phi[static_cast<size_t>(a)]); });
        rij(53, [&](int a) { return waarde(52, r.alpha[static_cast<size_t>(a)]); });
    }
    rij(56, [&](int a) {
        return Fmt(T(20155, 55), UitvoerStaal_KrommeTekst(r.kromme[static_cast<size_t>(a)]).c_str(),
                   static_cast<double>(r.chi[static_cast<size_t>(a)]));
    });
    if (vol)
        rij(62, [&](int a) { return waarde(61, r.NbRd[static_cast<size_t>(a)] / 1000.0); });
    UitvoerStaal_AangepasteBelasting(ctx, w, 0, 1, 20155, 40);
    kpg_SetAttrib(ctx, nullptr);
}

// ---- torsional buckling ----------------------------------------------------------------------------------------------

void UitvoerStaal_TorsieKnik(tagTHDC* ctx, const KpstlWerkRecord& w)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    const float NcrT = w.kr.NcrT, NcrTF = w.kr.NcrTF;
    if ((NcrT < 0.01f && NcrTF < 0.01f) || !w.res.vlaggen.normaalKracht)
        return;
    Reserveer(ctx, 4, 1);
    Kop(ctx, Fmt(T(20116, 1), ""));
    kpg_PrintUnderLine(ctx);
    if (NcrT > 0.01f) {
        Attribuut(ctx, 20116, 2);
        kpg_Printf(ctx, T(20116, 3).c_str(), NcrT / 1000.0, static_cast<double>(w.res.chiT));
    }
    if (NcrTF > 0.01f) {
        Attribuut(ctx, 20116, 4);
        kpg_Printf(ctx, T(20116, 5).c_str(), NcrTF / 1000.0, static_cast<double>(w.res.chiTF));
    }
    kpg_SetAttrib(ctx, nullptr);
}

// ---- the bottom flange restrained at the supports ------------------------------------------------------------------

namespace {
bool IsIngeklemd(int type) { return type == 2 || type == 3; }
}  // namespace

std::array<std::string, 2> UitvoerStaal_OnderflensNaam(int type)
{
    const std::string t = type >= 0 && type <= 3 ? T(40004, type) : std::string();
    const size_t streep = t.find('|');
    if (streep == std::string::npos)
        return {t, std::string()};
    return {t.substr(0, streep), t.substr(streep + 1)};
}

void UitvoerStaal_OnderflensInklemmingNL(tagTHDC* ctx, const KpstlWerkRecord& w, bool titel)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    constexpr int basis = 55;
    if (titel) {
        Kop(ctx, T(20156, 1));
        kpg_PrintUnderLine(ctx);
    }
    kpg_Printf(ctx, "%s", T(20156, basis + 1).c_str());
    std::string links[2], rechts[2];
    // restraint kind and the support reaction (over a continuous support both sides' reactions)
    for (int e = 0; e < 2; ++e) {
        const int type = w.ig.eindSteunType[static_cast<size_t>(e)];
        if (IsIngeklemd(type)) {
            double reactie = std::fabs(w.kr.eindOplegKrachten[static_cast<size_t>(2 * e)]);
            if (type == 3)
                reactie += std::fabs(w.kr.eindOplegKrachten[static_cast<size_t>(2 * e + 1)]);
            links[e] = Kolom(Fmt(T(20156, basis + 9), UitvoerStaal_OnderflensNaam(type)[0].c_str()));
            rechts[e] = Kolom(Fmt(T(20156, basis + 8), reactie / 1000.0));
        } else {
            links[e] = Kolom(Fmt(T(20156, basis + 9), UitvoerStaal_OnderflensNaam(1)[0].c_str()));
            rechts[e] = " ";
        }
    }
    kpg_Printf(ctx, T(20156, basis + 2).c_str(), links[0].c_str(), links[1].c_str(), rechts[0].c_str(),
               rechts[1].c_str());
    // the second line of the restraint names
    for (int e = 0; e < 2; ++e) {
        const int type = w.ig.eindSteunType[static_cast<size_t>(e)];
        links[e] = IsIngeklemd(type) ? Kolom(Fmt(T(20156, basis + 9), UitvoerStaal_OnderflensNaam(type)[1].c_str()))
                                     : std::string();
    }
    kpg_Printf(ctx, T(20156, 87).c_str(), links[0].c_str(), links[1].c_str());
    // bearing width and the resistance of the web above the support
    for (int e = 0; e < 2; ++e) {
        const int type = w.ig.eindSteunType[static_cast<size_t>(e)];
        if (IsIngeklemd(type)) {
            links[e] = Kolom(Fmt(T(20156, basis + 7), static_cast<int>(w.kr.oplegBreedte[static_cast<size_t>(e)])));
            rechts[e] = Kolom(Fmt(T(20156, basis + 8), w.res.NwRd[static_cast<size_t>(e)] / 1000.0));
        } else {
            links[e] = rechts[e] = " ";
        }
    }
    Attribuut(ctx, 20156, basis + 3);
    kpg_Printf(ctx, T(20156, basis + 4).c_str(), links[0].c_str(), links[1].c_str(), rechts[0].c_str(),
               rechts[1].c_str());
    // the distance to the end of the beam (an end support only) and the reduction factor of the web
    for (int e = 0; e < 2; ++e) {
        const int type = w.ig.eindSteunType[static_cast<size_t>(e)];
        if (IsIngeklemd(type)) {
            links[e] = type == 2 ? Kolom(Fmt(T(20156, basis + 7),
                                             static_cast<int>(w.kr.oplegEindMaat[static_cast<size_t>(e)])))
                                 : std::string();
            rechts[e] = Kolom(Fmt(T(20156, basis + 8), static_cast<double>(w.res.chiX[static_cast<size_t>(e)])));
        } else {
            links[e] = rechts[e] = " ";
        }
    }
    Attribuut(ctx, 20156, basis + 5);
    kpg_Printf(ctx, T(20156, basis + 6).c_str(), links[0].c_str(), links[1].c_str(), rechts[0].c_str(),
               rechts[1].c_str());
    kpg_SetAttrib(ctx, nullptr);
}

void UitvoerStaal_OnderflensInklemming(tagTHDC* ctx, const KpstlWerkRecord& w, bool titel)
{
    if (!IsIngeklemd(w.ig.eindSteunType[0]) && !IsIngeklemd(w.ig.eindSteunType[1]))
        return;
    switch (KPLIB_GetNormStaal()) {
    case 2:
        UitvoerStaal_OnderflensInklemmingNL(ctx, w, titel);
        break;
    case 4:
        break;
    case 3:
        if (!KPLIB_GetNormStaal_isUnitTesting())
            VrWarning("FALSE", "Steel.UI/src/UitvoerStaalGedetailleerd", 4138, "Unknown Eurocode NA");
        break;
    default:
        VrWarning("FALSE", "Steel.UI/src/UitvoerStaalGedetailleerd", 4141, "Unknown Eurocode NA");
        break;
    }
}
