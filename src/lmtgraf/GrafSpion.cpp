// GrafSpion.cpp - the output spy's sets and values (see GrafSpion.h).
#include "GrafSpion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "GrafAanzicht.h"
#include "GrafResultaten.h"
#include "KpBelComDef.h"
#include "KpModel.h"
#include "KpRekDriver.h"
#include "KpRekPuntWaarden.h"
#include "kpzeblib_combtypes.h"

namespace {

int AantalBelGevallen(const KpModel& m) { return m.g_pBelGevallen ? std::max(0, m.g_pBelGevallen->count) : 0; }
int AantalCombinaties(const KpModel& m) { return m.g_pCombinaties ? std::max(0, m.g_pCombinaties->count) : 0; }

std::string Naam(const char* veld, size_t n) { return std::string(veld, strnlen(veld, n)); }

constexpr const char* kRijNamen[4] = {"Moment [kNm]", "Dwarskracht [kN]", "Wringing [kNm]", "Verplaatsing [mm]"};
constexpr double kSchaal[4] = {1.0, 1.0, 1.0, 1000.0};

}  // namespace

std::string SpionGetal(double waarde, int decimalen, bool ster)
{
    if (!std::isfinite(waarde))
        return {};
    const int d = std::fabs(waarde) > 9999.0 ? 0 : std::clamp(decimalen, 0, 9);
    // A value that rounds to zero is shown as zero, not "-0.00".
    if (std::fabs(waarde) < 0.5 * std::pow(10.0, -d))
        waarde = 0.0;
    char b[64];
    std::snprintf(b, sizeof b, "%10.*f%s", d, waarde, ster ? "*" : "");
    return b;
}

std::vector<SpionSet> SpionSets(const KpModel& m)
{
    std::vector<SpionSet> uit;
    for (int i = 0; i < AantalBelGevallen(m); ++i)
        uit.push_back({0, i, "BG " + std::to_string(i + 1) + ": " + Naam(m.g_pBelGevallen->At<LoadCase>(i)->Description, 36)});
    std::vector<int> typen;
    for (int i = 0; i < AantalCombinaties(m); ++i) {
        const LoadCombination& c = *m.g_pCombinaties->At<LoadCombination>(i);
        uit.push_back({1, i, "BC " + std::to_string(i + 1) + ": " + Naam(c.Description, 36)});
        if (std::find(typen.begin(), typen.end(), c.Type) == typen.end())
            typen.push_back(c.Type);
    }
    std::sort(typen.begin(), typen.end());
    for (int t : typen) {
        // a timber check's quasi-permanent envelope names the modulus it was analysed with
        const std::string naam =
            kpdgr::OmhTypeTekst(t, GetBerekeningsOrdeIndex(&GetUitvoerBelComDef(), &GetUitvoerBelComDef(), t));
        uit.push_back({2, t, "Omhullende " + (naam.empty() ? "type " + std::to_string(t) : naam)});
    }
    return uit;
}

namespace {

// The analysis node of a support at `positie` along beam `balk` (1-based), else 0.
int SteunKnoopOpPositie(const kprekdrv::KpAnalyse& a, int balk, double positie)
{
    const kprek::RekenModel* rm = a.conversie.model.get();
    if (!rm || balk < 0 || static_cast<size_t>(balk) >= rm->balken.size())
        return 0;
    const kprek::RekBalk& b = rm->balken[static_cast<size_t>(balk)];
    int knoop = 0;
    for (int i = b.eersteStaaf; i < b.eersteStaaf + b.aantalStaven && knoop == 0; ++i) {
        if (i < 0 || static_cast<size_t>(i) >= rm->staven.size())
            break;
        const kprek::RekStaaf& st = rm->staven[static_cast<size_t>(i)];
        if (std::fabs(st.posInBalk - positie) < 1e-4)
            knoop = st.beginKnoop;
        else if (std::fabs(st.posInBalk + st.lengte - positie) < 1e-4)
            knoop = st.eindKnoop;
    }
    for (const kprek::RekSteunpunt& sp : rm->steunpunten)
        if (knoop != 0 && sp.knoop == knoop)
            return knoop;
    return 0;
}

// The vertical reaction of node `knoop` in a set, or NaN when the set has none there.
double ReactieVan(const kprekdrv::KpResultaatSet& set, int knoop)
{
    for (const kprek::RekKnoopResultaat& r : set.reacties())
        if (r.knoop == knoop)
            return r.v[2];
    return std::nan("");
}

}  // namespace

SpionUitslag SpionWaarden(const KpModel& m, const kprekdrv::KpAnalyse* a, const SpionSet& s, int balk, double positie,
                          int situatie)
{
    SpionUitslag uit;
    uit.balk = balk;
    uit.positie = std::isfinite(positie) ? std::max(0.0, positie) : 0.0;
    for (int q = 0; q < 4; ++q)
        uit.rijen[static_cast<size_t>(q)].naam = kRijNamen[q];
    if (!a || a->code != 0) {
        uit.melding = "Eerst rekenen";
        return uit;
    }
    const int nBg = AantalBelGevallen(m);
    std::vector<const kprekdrv::KpResultaatSet*> sets;
    if (s.soort == 0 && s.waarde >= 0 && s.waarde < nBg && static_cast<size_t>(s.waarde) < a->sets.size())
        sets.push_back(&a->sets[static_cast<size_t>(s.waarde)]);
    else if (s.soort == 1 && s.waarde >= 0 && s.waarde < AantalCombinaties(m) &&
             static_cast<size_t>(nBg + s.waarde) < a->sets.size())
        sets.push_back(&a->sets[static_cast<size_t>(nBg + s.waarde)]);
    else if (s.soort == 2)
        sets = OmhullendeSets(m, *a, s.waarde);
    if (sets.empty()) {
        uit.melding = "Geval is niet correct berekend";
        return uit;
    }
    uit.balkLengte = kprekdrv::KpDiagramLengte(*sets.front(), balk);
    if (uit.balkLengte < 0) {
        uit.melding = "U hebt geen correcte balk / positie opgegeven.";
        return uit;
    }
    uit.positie = std::min(uit.positie, uit.balkLengte);
    uit.geldig = true;
    // A load case in situations: the situation asked for, or the envelope over them.
    bool perSituatie = false;
    if (s.soort == 0 && !sets.front()->situaties.empty()) {
        const kprekdrv::KpResultaatSet* geval = sets.front();
        uit.situaties = 1 + static_cast<int>(geval->situaties.size());
        uit.situatie = situatie >= 1 && situatie <= uit.situaties ? situatie : 0;
        if (uit.situatie >= 2) {
            sets.front() = &geval->situaties[static_cast<size_t>(uit.situatie - 2)];
        } else if (uit.situatie == 0) {
            for (const kprekdrv::KpResultaatSet& sit : geval->situaties)
                sets.push_back(&sit);
            perSituatie = true;
        }
    }
    const bool tweeWaarden = s.soort == 2 || perSituatie;
    auto combinatie = [&](int i) {
        if (i < 0)
            return std::string();
        char b[16];
        std::snprintf(b, sizeof b, "%3d", perSituatie ? i + 1 : sets[static_cast<size_t>(i)]->geval - nBg);
        return std::string(b);
    };
    // At a support: its reaction in the set, or the largest and least over the sets with what governs each.
    if (const int knoop = SteunKnoopOpPositie(*a, balk, uit.positie)) {
        uit.reactie.naam = "Reactie [kN]";
        double mx = 0, mn = 0;
        int imx = -1, imn = -1;
        const size_t n = tweeWaarden ? sets.size() : 1;
        for (size_t i = 0; i < n; ++i) {
            const double R = ReactieVan(*sets[i], knoop);
            if (std::isnan(R))
                continue;
            if (imx < 0 || R > mx)
                mx = R, imx = static_cast<int>(i);
            if (imn < 0 || R < mn)
                mn = R, imn = static_cast<int>(i);
        }
        if (imx >= 0) {
            uit.steunpunt = true;
            if (!tweeWaarden) {
                uit.reactie.waarde[0] = SpionGetal(mx, 2);
            } else {
                uit.reactie.waarde = {SpionGetal(mx, 2), SpionGetal(mn, 2)};
                uit.reactie.geval = {combinatie(imx), combinatie(imn)};
            }
        }
    }
    if (!tweeWaarden) {
        const kprekdrv::KpPuntWaarden p = kprekdrv::KpWaardenOpPunt(*sets.front(), balk, uit.positie);
        uit.positie = std::max(uit.positie, 0.0);
        const kprekdrv::KpPuntGrootheden& v = uit.positie >= uit.balkLengte ? p.links : p.rechts;
        for (size_t q = 0; q < 4; ++q)
            uit.rijen[q].waarde[0] = SpionGetal(v[q] * kSchaal[q], 2);
        return uit;
    }
    uit.tweeWaarden = true;
    const kprekdrv::KpPuntOmhullende o = kprekdrv::KpOmhullendeOpPunt(sets, balk, uit.positie);
    for (size_t q = 0; q < 4; ++q) {
        SpionRij& r = uit.rijen[q];
        if (o.maxSet[q] < 0)
            continue;
        r.waarde = {SpionGetal(o.max[q] * kSchaal[q], 2), SpionGetal(o.min[q] * kSchaal[q], 2)};
        r.geval = {combinatie(o.maxSet[q]), combinatie(o.minSet[q])};
    }
    return uit;
}

SpionGrafSets SpionGrafResultaat(const kprekdrv::KpAnalyse& a, int set, int situatie)
{
    SpionGrafSets uit;
    if (set < 0 || static_cast<size_t>(set) >= a.sets.size())
        return uit;
    const kprekdrv::KpResultaatSet& geval = a.sets[static_cast<size_t>(set)];
    const int n = 1 + static_cast<int>(geval.situaties.size());
    if (n == 1) {
        uit.set = &geval;
    } else if (situatie >= 1 && situatie <= n) {
        // The first situation is the set itself.
        uit.set = situatie == 1 ? &geval : &geval.situaties[static_cast<size_t>(situatie - 2)];
        uit.resultaatType = kSpionSituatieType;
    } else {
        uit.omhullende.push_back(&geval);
        for (const kprekdrv::KpResultaatSet& s : geval.situaties)
            uit.omhullende.push_back(&s);
    }
    return uit;
}
