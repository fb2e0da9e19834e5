// KpRapportMateriaal.cpp - the material and section tables of the report and the section
// description helpers.
#include "KpRapport.h"

#include "KpDoorsnedeSpanningen.h"
#include "KpRapportTabelKop.h"

#include "CVrRct.h"
#include "KpModel.h"
#include "KpProjectData.h"
#include "dazar.h"
#include "dazar_extra.h"
#include "kplib_settings.h"
#include "kplib_texts.h"
#include "kpprf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using kprapport_tabel::EindeTabel;
using kprapport_tabel::KopArg;
using kprapport_tabel::Ruimte;

std::string Res(int tabel, int regel) { return GetResTekst(nullptr, tabel, regel); }
std::string Res(const char* tabel, int regel) { return GetResTekst(nullptr, tabel, regel); }


std::string Picture(int tabel, int regel) { return VrConvertPictureString(Res(tabel, regel)); }

int AantalMaterialen()
{
    return g_Model.g_pMaterialen ? std::clamp(g_Model.g_pMaterialen->count, 0, kMaxMaterialen) : 0;
}
const Materiaal& Mat(int i) { return *g_Model.g_pMaterialen->At<Materiaal>(i); }

constexpr int kSoortStijf = 17;

std::string VeldTekst(const uint8_t* img, int off, int n)
{
    std::string s(reinterpret_cast<const char*>(img + off), strnlen(reinterpret_cast<const char*>(img + off), static_cast<size_t>(n)));
    return KpTekstUtf8(s.data(), s.size());
}

bool IsBlanco(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

}  // namespace

bool VormHeeftAfmeting3(int v) { return (v >= 5 && v <= 10) || (v >= 15 && v <= 26); }
bool VormHeeftAfmeting4(int v, int familie)
{
    return (v >= 5 && v <= 10) || (v >= 15 && v <= 21) || (v == 25 && familie == 2);
}

std::string CementLetter(int k)
{
    switch (k) {
    case 1: return "S";
    case 2: return "N";
    case 3: return "R";
    default: return " ";
    }
}

std::string GetalTekstPositief(double w)
{
    if (!(w > 0))
        return {};
    char b[64];
    std::snprintf(b, sizeof b, "%6.2f", w);
    return b;
}

std::string GetProfielOmschrijving(const KpModel& m, int rekenType, int index)
{
    if (index < 0 || index >= static_cast<int>(m.proj.doorsneden.size()))
        return {};
    const uint8_t* s = m.proj.doorsneden[static_cast<size_t>(index)].img.data();
    const std::string oms = VeldTekst(s, kDoorsnedeOmschrijving, 48);
    if ((rekenType & (32 | 1)) && !IsBlanco(oms))
        return oms;
    if ((rekenType & 1) && KpImgI16(s, kDoorsnedeVormType) == 26) {
        char b[64];
        std::snprintf(b, sizeof b, "Rond %.0lf", KpImgF64(s, 34) * 1000.0);
        return b;
    }
    // The profile name: the section's own short description.
    const std::string naam = VeldTekst(s, kDoorsnedeOmschr24, 24);
    return IsBlanco(naam) ? oms : naam;
}

void SplitsProfielOmschrijving(const std::string& tekst, std::string& eerste, std::string& tweede, int w)
{
    const int lengte = static_cast<int>(tekst.size());
    if (lengte <= w) {
        eerste = tekst;
        tweede.clear();
        return;
    }
    // Positions count from 1: the split point b is the last position at or before w that
    // holds a separator; the first line is the text up to and including it.
    static const char* scheiding = "-+,;_:=[]'.?!@#$%^&() |\\\"";
    auto teken = [&](int positie) { return tekst[static_cast<size_t>(positie - 1)]; };
    int b = 0;
    for (int p = w; p >= 1; --p) {
        if (std::strchr(scheiding, teken(p))) {
            b = p;
            break;
        }
    }
    if (b < 10) {
        int x = 0;
        for (int p = std::max(b, 1); p <= lengte; ++p)
            if (std::strchr("xX*/", teken(p)))
                x = p;
        if (x > 0)
            b = x;
    }
    if (b < lengte / 4 || b > w)
        b = w;
    eerste = tekst.substr(0, static_cast<size_t>(b));
    tweede = tekst.substr(static_cast<size_t>(b));
}

void Uitvoer_Materialen(tagTHDC* ctx, bool legeRegels, int woordenlijst)
{
    if (ctx->afgebroken)
        return;
    const int n = AantalMaterialen();
    if (n > 0)
        VoegWoordenlijstItemToe(1004, woordenlijst);
    bool hout = false, beton = false;
    for (int i = 0; i < n; ++i) {
        hout |= Mat(i).MaterialType == 3;
        beton |= Mat(i).MaterialType == 2 || Mat(i).MaterialType == 11;
    }
    KopArg kop{5125, 0, hout ? 3 : 1};
    const std::string rij = Picture(5125, hout ? 4 : 2);
    int geprint = 0;
    for (int i = 0; i < n; ++i) {
        const Materiaal& m = Mat(i);
        if (m.MaterialType == kSoortStijf)
            continue;
        if (legeRegels && geprint > 0 && geprint % 5 == 0)
            kpg_PrintSkipLine(ctx, 1);
        Ruimte(ctx, geprint == 0, &kop);
        const std::string oms = KpTekst(m.Description);
        if (hout) {
            char gem[32] = "";
            if (m.MaterialType == 3)
                std::snprintf(gem, sizeof gem, "%5.1f", m.MeanSpecificWeight);
            kpg_Printf(ctx, rij.c_str(), i + 1, oms.c_str(), m.EmodulusX / 1000.0, m.SpecificWeight, gem, m.Poisson,
                       m.ExpansionCoefficient);
        } else {
            kpg_Printf(ctx, rij.c_str(), i + 1, oms.c_str(), m.EmodulusX / 1000.0, m.SpecificWeight, m.Poisson,
                       m.ExpansionCoefficient);
        }
        ++geprint;
    }
    EindeTabel(ctx);
    if (hout) {
        kpg_NumberOfRegularLinesToKeepTogether(ctx, 2);
        kpg_Printf(ctx, "%s", Res(5125, 8).c_str());
    }
    if (beton) {
        KopArg kop2{5125, 10, 11};
        const std::string rij2 = Picture(5125, 12);
        bool eerste = true;
        for (int i = 0; i < n; ++i) {
            const Materiaal& m = Mat(i);
            if (m.MaterialType != 2 && m.MaterialType != 11)
                continue;
            Ruimte(ctx, eerste, &kop2);
            eerste = false;
            char kruip[32];
            std::snprintf(kruip, sizeof kruip, "%6.2f", m.Creep);
            kpg_Printf(ctx, rij2.c_str(), i + 1, KpTekst(m.Description).c_str(), "", kruip);
        }
        EindeTabel(ctx);
    }
}

void Uitvoer_Doorsneden(tagTHDC* ctx, bool legeRegels, int woordenlijst, bool metWeerstandsmomenten)
{
    if (ctx->afgebroken)
        return;
    const KpModel& m = g_Model;
    const int n = static_cast<int>(m.proj.doorsneden.size());
    if (n > 0)
        VoegWoordenlijstItemToe(1005, woordenlijst);
    auto img = [&](int i) { return m.proj.doorsneden[static_cast<size_t>(i)].img.data(); };
    auto isStijf = [&](int i, const std::string& een) {
        const std::string naam = VeldTekst(img(i), kDoorsnedeOmschr24, 24);
        return KPPRF_IsStijfProfiel(naam.c_str()) || KPPRF_IsStijfProfiel(een.c_str());
    };
    auto isDelta = [&](int i) { return KPPRF_IsDeltabeamProfiel(KpImgI16(img(i), kDoorsnedeType)); };

    // Table 1: description, material and the section properties.
    KopArg kop{5126, 0, 14};
    const std::string rij = Picture(5126, 15);
    const std::string stijf = Picture(5126, 18);
    const std::string delta = Picture(5126, 19);
    for (int i = 0; i < n; ++i) {
        const uint8_t* s = img(i);
        if (legeRegels && i > 0 && i % 5 == 0)
            kpg_PrintSkipLine(ctx, 1);
        Ruimte(ctx, i == 0, &kop);
        std::string een, twee;
        SplitsProfielOmschrijving(GetProfielOmschrijving(m, m.g_AlgGeg.CalculationType, i), een, twee);
        if (isStijf(i, een)) {
            kpg_Printf(ctx, stijf.c_str(), i + 1, een.c_str());
        } else if (isDelta(i)) {
            // The slim-floor beam: its steel and concrete grades and its moment of inertia.
            kpg_Printf(ctx, delta.c_str(), i + 1, een.c_str(), Res(5126, 20).c_str(), KpImgF64(s, 58) * 1e12);
        } else {
            const int mat = KpImgI16(s, kDoorsnedeMateriaal);
            std::string label = "???";
            if (mat >= 1)
                label = mat <= AantalMaterialen() ? KpTekst(Mat(mat - 1).Description) : std::string();
            if (label.size() > 8)
                label.resize(8);
            // Stored in m: area x 1e6 to mm2, torsion constant and inertia x 1e12 to mm4.
            kpg_Printf(ctx, rij.c_str(), i + 1, een.c_str(), mat, label.c_str(), KpImgF64(s, 42) * 1e6,
                       KpImgF64(s, 50) * 1e12, KpImgF64(s, 58) * 1e12, KpImgF64(s, 74));
        }
        if (!twee.empty())
            kpg_Printf(ctx, "      %s", twee.c_str());
    }
    EindeTabel(ctx);

    // Table 2: bar type and the dimensions in mm (width, height, the centroid height "Zs" and the
    // calculation axis "Duz.As"), for a beam profile with its shape.
    KopArg kop2{5126, 3, 16};
    const std::string rij2 = Picture(5126, 17);
    bool eerste = true;
    int geprint = 0;
    for (int i = 0; i < n; ++i) {
        if (isDelta(i))
            continue;
        const uint8_t* s = img(i);
        if (legeRegels && geprint > 0 && geprint % 5 == 0)
            kpg_PrintSkipLine(ctx, 1);
        Ruimte(ctx, eerste, &kop2);
        eerste = false;
        ++geprint;
        std::string een, twee;
        SplitsProfielOmschrijving(GetProfielOmschrijving(m, m.g_AlgGeg.CalculationType, i), een, twee);
        if (isStijf(i, een)) {
            kpg_Printf(ctx, stijf.c_str(), i + 1, "");
            continue;
        }
        const int staafType = KpImgI16(s, 200);
        const std::string type = (staafType >= 0 && staafType <= 2) ? Res("STF_TYPE_TREKDRUK", staafType) : std::string();
        const double b = KpImgF64(s, 34) * 1000.0, h = KpImgF64(s, 26) * 1000.0, zs = KpImgF64(s, 178) * 1000.0,
                     as = KpImgF64(s, 274) * 1000.0;
        if (KPPRF_IsBalkProfiel(KpImgI16(s, kDoorsnedeType))) {
            // The shape code and its short name after the dimensions.
            const int vorm = KpImgI16(s, kDoorsnedeVormType);
            const std::string naam = (vorm >= 0 && vorm <= 29) ? Res("PROFTDLG_VORMEN_COMPACT", vorm) : std::string();
            const std::string code = std::to_string(vorm) + ":" + naam;
            // The shape's dimensions b1, h1 (and b2, h2 where the shape has them): the recesses of the section
            // record (lower left width and height, upper left width and height), in mm.
            std::string maten;
            if (vorm > 0) {
                const double b1 = KpImgF64(s, 90) * 1000.0, h1 = KpImgF64(s, 98) * 1000.0,
                             b2 = KpImgF64(s, 106) * 1000.0, h2 = KpImgF64(s, 114) * 1000.0;
                char t[64];
                std::snprintf(t, sizeof t, Res(5126, 7).c_str(), b1, h1);
                maten = t;
                if (VormHeeftAfmeting3(vorm)) {
                    std::snprintf(t, sizeof t, Res(5126, 8).c_str(), b2);
                    maten += t;
                }
                if (VormHeeftAfmeting4(vorm, VR_SettingGetCurrentFamilie())) {
                    std::snprintf(t, sizeof t, Res(5126, 8).c_str(), h2);
                    maten += t;
                }
            }
            kpg_Printf(ctx, (rij2 + Res(5126, 6) + "%s").c_str(), i + 1, type.c_str(), b, h, zs, as, code.c_str(),
                       maten.c_str());
        } else {
            kpg_Printf(ctx, rij2.c_str(), i + 1, type.c_str(), b, h, zs, as);
        }
    }
    EindeTabel(ctx);
    Uitvoer_DoorsnedenDeltabeam(ctx, m);
    if (metWeerstandsmomenten)
        Uitvoer_DoorsnedenWeerstandsmomenten(ctx, m, legeRegels);
}
