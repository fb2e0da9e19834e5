// KpDoorsnedeSpanningen.cpp - the stress data of the model's sections and the report's tables of the
// Deltabeam plates and the section moduli (see KpDoorsnedeSpanningen.h).
#include "KpDoorsnedeSpanningen.h"

#include "KpDoorsnedeGeg.h"
#include "KpModel.h"
#include "KpRapport.h"
#include "KpRapportTabelKop.h"
#include "dazar.h"
#include "kpprf.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using kprapport_tabel::EindeTabel;
using kprapport_tabel::KopArg;
using kprapport_tabel::Ruimte;

constexpr int kTekst = 5126;

// The section record of section `index`; false when it cannot be read (the record then holds no parts).
bool Record(const KpModel& m, int index, DoorsnedeGeg* d)
{
    *d = DoorsnedeGeg{};
    if (index < 0 || index >= static_cast<int>(m.proj.doorsneden.size()))
        return false;
    return DoorsnedeGeg_UitImage(m.proj.doorsneden[static_cast<size_t>(index)], d);
}

std::string Naam(const DoorsnedeGeg& d)
{
    char naam[25] = {};
    std::memcpy(naam, d.DescriptionSize24, 24);
    return naam;
}

bool IsStijf(const DoorsnedeGeg& d) { return d.Type == DRS_STIJF || KPPRF_IsStijfProfiel(Naam(d).c_str()); }

// "%9.3e" of a value above 0, else blank.
std::string E(double v)
{
    if (!(v > 0))
        return {};
    char b[32];
    std::snprintf(b, sizeof b, "%9.3e", v);
    return b;
}

}  // namespace

int32_t KpDoorsnedeSpanningen(const KpModel& m, int index, double V, double M, double T, SpanningsGeg* s)
{
    *s = SpanningsGeg{};
    DoorsnedeGeg d{};
    if (!Record(m, index, &d)) {
        DoorsnedeGeg_VrijDelen(&d);
        s->status = SPS_ONBEKEND;
        return s->status;
    }
    // The shear area of a section the profile library does not know: the whole area [mm2].
    const int32_t st = Balk_BepaalDoorsnedeGrootheden(4, Naam(d).c_str(), &d, d.Area * 1e6, 0, V, M, T, s);
    DoorsnedeGeg_VrijDelen(&d);
    return st;
}

void Uitvoer_DoorsnedenDeltabeam(tagTHDC* ctx, const KpModel& m)
{
    if (ctx->afgebroken)
        return;
    KopArg kop{kTekst, 23, 24};
    const std::string rij = VrConvertPictureString(GetResTekst(nullptr, kTekst, 25));
    bool eerste = true;
    for (int i = 0; i < static_cast<int>(m.proj.doorsneden.size()); ++i) {
        DoorsnedeGeg d{};
        const bool ok = Record(m, i, &d);
        DoorsnedeGeg_VrijDelen(&d);
        if (!ok || !KPPRF_IsDeltabeamProfiel(d.Type))
            continue;
        Ruimte(ctx, eerste, &kop);
        eerste = false;
        std::string een, twee;
        SplitsProfielOmschrijving(GetProfielOmschrijving(m, m.g_AlgGeg.CalculationType, i), een, twee);
        // The plates of the slim-floor beam [mm]: bottom plate width and thickness, top plate width and
        // thickness, web thickness.
        const DeltabeamGeg& g = d.Deltabeam;
        kpg_Printf(ctx, rij.c_str(), i + 1, een.c_str(), g.b1, g.tb, g.b2, g.tt, g.tw);
        if (!twee.empty())
            kpg_Printf(ctx, "      %s", twee.c_str());
    }
    EindeTabel(ctx);
}

void Uitvoer_DoorsnedenWeerstandsmomenten(tagTHDC* ctx, const KpModel& m, bool legeRegels)
{
    if (ctx->afgebroken)
        return;
    KopArg kop{kTekst, 11, 12};
    const std::string rij = VrConvertPictureString(GetResTekst(nullptr, kTekst, 13));
    int geprint = 0;
    for (int i = 0; i < static_cast<int>(m.proj.doorsneden.size()); ++i) {
        DoorsnedeGeg d{};
        const bool ok = Record(m, i, &d);
        DoorsnedeGeg_VrijDelen(&d);
        if (!ok || IsStijf(d))
            continue;
        if (legeRegels && geprint > 0 && geprint % 5 == 0)
            kpg_PrintSkipLine(ctx, 1);
        Ruimte(ctx, geprint == 0, &kop);
        ++geprint;
        // Wy = I / (h/2), Sy the first moment of area at the centroid, Sy at the web root (the web-flange
        // junction), Wt the torsion modulus [mm3]; a section without stress data leaves them blank.
        SpanningsGeg s;
        const bool geldig = KpDoorsnedeSpanningen(m, i, 0, 0, 0, &s) == SPS_GELDIG;
        kpg_Printf(ctx, rij.c_str(), i + 1, geldig ? E(s.W).c_str() : "", geldig ? E(s.S).c_str() : "",
                   geldig ? E(s.S1).c_str() : "", geldig ? E(s.Wt).c_str() : "");
    }
    EindeTabel(ctx);
}
