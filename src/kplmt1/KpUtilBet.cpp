// Small pure functions of the concrete section data.
#include "KpUtilBet.h"

#include <algorithm>
#include <cmath>

#include "KpModel.h"
#include "KpProjectData.h"
#include "kpbet.h"

namespace ruzer1 {

int UtilBet_WapSoortNaarMinDiamSoort(int s) {
    switch (s) {
        case 0: return 0;
        case 1: case 4: return 1;
        case 2: return 2;
        case 3: return 3;
        default: return -1;
    }
}
int UtilBet_WapSoortNaarStaafSoort(int s) { return s >= 0 && s <= 4 ? s + 2 : 0; }
int UtilBet_StaafSoortNaarWapSoort(int s) { return s >= 2 && s <= 6 ? s - 2 : -1; }
int UtilBet_StaafSoortNaarGroep(int s) {
    switch (s) {
        case 2: return 0;
        case 3: case 6: return 1;
        case 4: return 2;
        case 5: return 3;
        default: return -1;
    }
}
int UtilBet_TypeNaarMaxWapType(int t) {
    if (t >= 0 && t <= 3) return t;
    if (t == 4) return 5;
    if (t == 5) return 4;
    return -1;
}
int UtilBet_ConverteerCode(int32_t code) { return static_cast<int16_t>(code & 0xFFFF); }
int UtilBet_CorrigeerVorm(int32_t a, int type) {
    const int v = UtilBet_ConverteerCode(a);
    return v == 4 && (type == 1 || type == 4) ? 6 : v;
}

int UtilBet_DoorsnedeVormCode(const KpDoorsnede& d) { return KpImgI16(d.img.data(), kDoorsnedeType); }
int UtilBet_DoorsnedeGroep(const KpDoorsnede& d) { return KpImgI16(d.img.data(), 202); }
// The concrete design counts the plain rectangle as shape kind 2. A parametric concrete section made in the
// profile dialog (type 2) keeps its outline in the same field with the dialog's numbering, where the rectangle
// is 0: that rectangle is kind 2 as well, so that a beam entered in the dialog is designed.
int UtilBet_DoorsnedeVormSoort(const KpDoorsnede& d) {
    const int vorm = KpImgI16(d.img.data(), kDoorsnedeVormType);
    return vorm == 0 && KpImgI16(d.img.data(), kDoorsnedeType) == 2 ? 2 : vorm;
}

bool UtilBet_IsRechthoekigeDoorsnede(const KpDoorsnede& d) {
    if (UtilBet_DoorsnedeVormSoort(d) != 2) return false;
    if (KpImgI16(d.img.data(), kDoorsnedeVormType) == 0) return true;  // the dialog's rectangle has no recesses
    // the four corner recesses (width and height each) of a parametric outline
    for (int k = 0; k < 8; ++k)
        if (std::fabs(KpImgF64(d.img.data(), 90 + 8 * k)) > 1e-9) return false;
    return true;
}

double UtilBet_BreedteFactor(const KpDoorsnede& d) {
    const int v = UtilBet_DoorsnedeVormCode(d);
    if (v != 97 && v != 98) return 1.0;
    // the calculation width over the working width of the hollow-core slab
    const double rekenBreedte = KpImgF64(d.img.data(), 506), werkBreedte = KpImgF64(d.img.data(), 490);
    const double w = rekenBreedte / werkBreedte;
    return rekenBreedte > 0.0 && werkBreedte > 0.0 && std::isfinite(w) ? w : 1.0;
}

bool UtilBet_IsBetonMateriaal(const Materiaal& m) { return m.MaterialType == 2; }

bool UtilBet_IsBetonDoorsnede(const KpDoorsnede& d, const KpModel& m) {
    const VrDynArray* mat = m.g_pMaterialen;
    if (mat == nullptr || mat->count < 1) return false;
    const int nr = std::max(0, KpImgI16(d.img.data(), kDoorsnedeMateriaal) - 1);
    if (nr >= mat->count) return false;
    const int soort = mat->At<Materiaal>(nr)->MaterialType;
    if (soort != 2 && soort != 11) return false;
    const int vorm = UtilBet_DoorsnedeVormCode(d), vs = UtilBet_DoorsnedeVormSoort(d), g = UtilBet_DoorsnedeGroep(d);
    // The dialog's T and L outlines with their flange on the top or bottom face are concrete sections as their
    // mirror images are: the L outlines with the web on the left (1, 3) and the T upside down (6) besides the
    // numbers 2, 4 and 5 that the kinds above take.
    const bool flens = vorm == 2 && (vs == 1 || vs == 3 || vs == 6);
    return vorm == 97 || vorm == 98 || vorm == 99 || vs == 2 || vs == 4 || vs == 5 || flens || g == 3 || g == 6;
}

namespace {
// The groups of a face's text (at most 10), or 0 when the text is blank or reads none.
int LeesGroepen(const BetonGeg& g, int zijde, const std::string& tekst, int staafSoort, double breedte,
                WapCombDiam (&groepen)[10]) {
    const std::string& t = tekst.empty() ? g.Zijde(zijde).wapening : tekst;
    if (t.find_first_not_of(' ') == std::string::npos) return 0;
    double opp = 0, hoh = 0;
    const int n = KPBET_str2diam(t.c_str(), staafSoort, breedte, groepen, 10, 0.0, &opp, &hoh);
    return std::max(n, 0);
}
}  // namespace

double UtilBet_StaafMaat(const BetonGeg& g, int zijde) {
    WapCombDiam gr[10];
    const int n = LeesGroepen(g, zijde, "", UtilBet_WapSoortNaarStaafSoort(g.elementType), 1000.0, gr);
    double d = 0;
    for (int i = 0; i < n; ++i) d = std::max(d, gr[i].diam);
    return d >= 1.0 ? d : g.Zijde(zijde).hoofdDiameter;
}

double UtilBet_EersteDiameter(const BetonGeg& g, int zijde, const std::string& tekst, int staafSoort) {
    WapCombDiam gr[10];
    const int n = LeesGroepen(g, zijde, tekst, staafSoort, 1.0, gr);
    return n > 0 && gr[0].diam > 0.0 ? gr[0].diam : g.Zijde(zijde).hoofdDiameter;
}

void UtilBet_BundelDiameter(double& diameter, const BetonGeg& g, int zijde) {
    WapCombDiam gr[10];
    const int n = LeesGroepen(g, zijde, "", UtilBet_WapSoortNaarStaafSoort(g.elementType), 1000.0, gr);
    double laatste = 0;
    for (int i = 0; i < n && gr[i].diam > 0.0; ++i)
        if (gr[i].bundel > 0 && static_cast<int>(gr[i].aantal) >= 2) laatste = EN2_P11_8_9_1_h2_frm_8_14(gr[i].diam, 2, 0);
    if (laatste > diameter) diameter = laatste;
}

double UtilBet_LaagTussenruimte(const BetonGeg& g, int zijde) {
    return g.elementType >= 0 && g.elementType <= 4 ? g.Zijde(zijde).laagAfstand : 0.0;
}

int UtilBet_LaagVorm(const BetonGeg& g, int zijde) {
    if (g.elementType == 0 || g.elementType == 2) return UtilBet_LaagTussenruimte(g, zijde) < 0.01 ? 1 : 2;
    return g.Zijde(zijde).hoofdLaag;
}

double UtilBet_LaagAfstand(const BetonGeg& g, int zijde) {
    const BetonZijdeGeg& z = g.Zijde(zijde);
    double a = z.dekking + 0.5 * z.hoofdDiameter + (g.elementType == 0 ? g.beugelDiameter : 0.0);
    if (UtilBet_LaagVorm(g, zijde) == 2) a += UtilBet_LaagTussenruimte(g, zijde);
    return a;
}

int UtilBet_DeelNrOpHoogte(const KpDoorsnede& d, int zijde, double afstand) {
    const uint8_t* s = d.img.data();
    const double h = KpImgF64(s, 26);
    const double y = zijde == 1 ? afstand / 1000.0 : h - afstand / 1000.0;
    const double t = KpImgF64(s, 236);
    if (t > 0.001 && y >= h - t) return std::max(0, KpImgI32(s, 244) - 1);
    const int nr = KpImgI16(s, kDoorsnedeMateriaal);
    return nr > 0 ? nr - 1 : 0;
}

int UtilBet_BetonNrBijWapLaag(const KpDoorsnede& d, const BetonGeg& g, int zijde) {
    return UtilBet_DeelNrOpHoogte(d, zijde, 0.5 * g.Zijde(zijde).hoofdDiameter + UtilBet_LaagAfstand(g, zijde));
}

void UtilBet_ZetDefaultTheta(int normCode, BetonGeg* records, int aantal) {
    for (int i = 0; records != nullptr && i < aantal; ++i) records[i].theta = KPBET_GetDefaultTheta(normCode);
}

int UtilBet_ConverteerMilieuCode(int code, int oud, int nieuw) {
    if (nieuw == 1) {
        switch (code) {
            case 11: return 1;
            case 12: return 4;
            case 13: case 14: return 5;
            default: return code;
        }
    }
    if (oud == 1) {
        switch (code) {
            case 1: case 2: case 3: return 11;
            case 4: return 12;
            case 5: return 13;
            default: return code;
        }
    }
    return code;
}

void UtilBet_ConverteerMilieuCodes(BetonGeg* records, int aantal, int oud, int nieuw) {
    for (int i = 0; records != nullptr && i < aantal; ++i)
        for (int z = 0; z < 2; ++z) {
            int32_t& c = records[i].Zijde(z).milieuklasse;
            if (c > 0) c = UtilBet_ConverteerMilieuCode(c, oud, nieuw);
        }
}

int UtilBet_DefaultCodeVoorNorm(int normCode) { return normCode == 1 ? 4 : 12; }

BeugelPotenUitkomst UtilBet_BeugelPoten(int m, int n, int modus) {
    BeugelPotenUitkomst u;
    u.nodig = n;
    if (modus == 1) {
        u.past = false;
        return u;
    }
    u.past = (m % 2 == 0 && n % 2 == 0) || (m % 3 == 0 && n % 3 == 0);
    return u;
}

BeugelPotenUitkomst UtilBet_BeugelPotenVanDoorsnede(const KpDoorsnede& d, const BetonGeg& g, int normBeton) {
    BeugelPotenUitkomst u;
    u.nodig = g.potenPerBeugel;
    if (normBeton < 2 || g.dwkControle == 0 || UtilBet_DoorsnedeVormSoort(d) < 2) return u;
    const double b = KpImgF64(d.img.data(), 34) * 1000.0 * UtilBet_BreedteFactor(d);
    const double h = KpImgF64(d.img.data(), 26) * 1000.0;
    const int soort = UtilBet_WapSoortNaarStaafSoort(g.elementType);
    const double a = 0.5 * ((0.5 * UtilBet_EersteDiameter(g, 0, "", soort) + g.onder.dekking + g.beugelDiameter) +
                            (0.5 * UtilBet_EersteDiameter(g, 1, "", soort) + g.boven.dekking + g.beugelDiameter));
    double sl = 0, st = 0;
    KPBET_bep_max_hoh_bgl(h - a, 90.0, &sl, &st);
    const double w = b - 2.0 * g.onder.zijDekking - g.beugelDiameter;
    const int n = st > 0.0 ? static_cast<int>(w / st + 1.999) : 2;
    u = UtilBet_BeugelPoten(g.potenPerBeugel, n, g.potenInvoer);
    u.breedte = w;
    u.afstand = st;
    return u;
}

}  // namespace ruzer1
