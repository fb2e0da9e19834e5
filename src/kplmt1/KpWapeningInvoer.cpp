// Reinforcement typed as text, the basic-reinforcement label and the stirrup spacing list with its advice.
#include "KpWapeningInvoer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "CVrRct.h"
#include "KpBetonReeksen.h"
#include "KpUtilBet.h"
#include "VrFormat.h"
#include "VrResMessage.h"
#include "VrTrace.h"
#include "kpbet.h"
#include "kpio_strfmt.h"
#include "kplib_selftest.h"
#include "kplib_taal.h"
#include "kputl_num.h"

namespace ruzer1 {

std::string BetonTekstRegel(const char* tabel, int regel) {
    try {
        CVrRct t(tabel);
        if (regel >= 0 && regel < t.GetCount()) return t.GetLine(regel);
    } catch (const std::exception&) {
    }
    VrTrace("text table %s has no line %d; an empty line is used\n", tabel, regel);
    return "";
}

std::string BetonTekstToken(const std::string& regel, int index) {
    std::size_t van = 0;
    for (int i = 0; i < index; ++i) {
        van = regel.find(';', van);
        if (van == std::string::npos) return "";
        ++van;
    }
    return regel.substr(van, regel.find(';', van) - van);
}

namespace {

bool IsLeegOfNul(const std::string& t) {
    const auto b = t.find_first_not_of(' ');
    if (b == std::string::npos) return true;
    return t.substr(b, t.find_last_not_of(' ') - b + 1) == "0";
}

// A text of spacing groups only ("8-200", "8-200+10-150"): no counted group, a '-' in it.
bool IsAfstandsVorm(const std::string& t) {
    return t.find_first_of("xX*") == std::string::npos && t.find('-') != std::string::npos;
}

}  // namespace

WapTekstAnalyse WapTekst_Analyseer(const std::string& tekst, int staafSoort, double breedte) {
    WapTekstAnalyse a;
    if (tekst.find_first_not_of(' ') == std::string::npos) return a;
    WapCombDiam groepen[10];
    double opp = 0, hoh = 0;
    const bool afstand = IsAfstandsVorm(tekst);
    int n = KPBET_str2diam(tekst.c_str(), staafSoort, afstand ? 1000.0 : breedte, groepen, 10, 0.0, &opp, &hoh);
    if (n > 0 && afstand) n = -1;
    a.aantalGroepen = n;
    a.geldig = n != 0;
    if (!a.geldig) return a;
    a.oppervlak = opp;
    a.kleinsteDiameter = 0;
    for (int i = 0; i < 10 && !groepen[i].IsLeeg(); ++i) {
        const double d = groepen[i].diam;
        if (i == 0) a.eersteDiameter = d;
        a.grootsteDiameter = std::max(a.grootsteDiameter, d);
        if (d > 0 && (a.kleinsteDiameter == 0 || d < a.kleinsteDiameter)) a.kleinsteDiameter = d;
    }
    // counts or diameters so large that the area is no number are no reinforcement: refused as any bad text
    if (!std::isfinite(a.oppervlak) || a.oppervlak < 0 || !std::isfinite(a.grootsteDiameter)) return WapTekstAnalyse{};
    return a;
}

int WapTekst_Soort(const std::string& tekst, int staafSoort) {
    if (IsLeegOfNul(tekst)) return -2;
    return WapTekst_Analyseer(tekst, staafSoort, 1000.0).aantalGroepen;
}

bool WapTekst_IsOngeldig(const std::string& tekst, int staafSoort, bool vereist) {
    if (tekst.find_first_not_of(' ') == std::string::npos) return vereist;
    return !WapTekst_Analyseer(tekst, staafSoort, 1000.0).geldig;
}

bool Wapening_LeesInvoer(const std::string& tekst, int staafSoort, double breedte, const char* veldNaam,
                         bool toonMelding, bool tweeStavenVereist, double& grootsteDiameter, double& oppervlak) {
    grootsteDiameter = 0;
    oppervlak = 0;
    if (IsLeegOfNul(tekst)) return true;
    const WapTekstAnalyse a = WapTekst_Analyseer(tekst, staafSoort, breedte);
    const int n = a.aantalGroepen;
    const bool geldig = tweeStavenVereist ? (n == 1 || n == 2) : (n != 0 && n <= 2);
    if (!geldig) {
        if (toonMelding)
            VrResMessageBox(nullptr, KPLIB_GetTxtLib(), "BET_WAPENING_INVOERFOUT_UITGEBREID", 48, veldNaam ? veldNaam : "");
        return false;
    }
    oppervlak = a.oppervlak;
    if (n != -1) grootsteDiameter = a.grootsteDiameter;
    return true;
}

bool Wapening_LeesDiameterAfstand(const std::string& tekstIn, bool toonMelding, double& diameter, double& afstand,
                                  double& oppervlakPerMeter) {
    const std::string tekst = DecimaalNaarPunt(tekstIn.substr(0, 30));
    double d = 0, s = 0;
    char rest[9] = {};
    const int n = VR_SscanfC(tekst.c_str(), "%lf - %lf%8s", &d, &s, rest);
    if (n == 2 && std::isfinite(d) && std::isfinite(s) && d > 1.0 && d < s) {
        diameter = d;
        afstand = s;
        oppervlakPerMeter = KPBET_WapOpp(d) / s * 1000.0;
        return true;
    }
    diameter = afstand = oppervlakPerMeter = 0;
    if (toonMelding && KPLIB_GetVexoTestAuto() == 0)
        VrResMessageBox(nullptr, KPLIB_GetTxtLib(), "BET_WAPENING_INVOERFOUT", 48);
    return false;
}

std::string Wapening_MaakBasisLabel(int laag, int zijdeVlag, const std::string& waarde) {
    const std::string basis = BetonTekstRegel("BETON_DLG", 32);
    const std::string laagWoord = BetonTekstToken(BetonTekstRegel("BETON_DLG", 33), laag <= 1 ? 0 : 1);
    const std::string zijdeWoord = BetonTekstToken(BetonTekstRegel("BETON_DLG", 34), zijdeVlag == 0 ? 0 : 1);
    return basis + " " + laagWoord + " " + zijdeWoord + "  = " + waarde;
}

namespace {

double BasisDiameter(const BetonGeg& g, int zijde, bool grootste) {
    const BetonZijdeGeg& f = g.Zijde(zijde);
    if (g.rekenType == 1) {
        const WapTekstAnalyse a = WapTekst_Analyseer(f.wapening, UtilBet_WapSoortNaarStaafSoort(g.elementType), 1000.0);
        const double d = grootste ? a.grootsteDiameter : a.kleinsteDiameter;
        if (a.geldig && d >= 1.0) return d;
    }
    return f.hoofdDiameter;
}

bool IsVloerSoort(int elementType) { return elementType == ELEMENT_VLOER || elementType == ELEMENT_BREEDPLAAT; }

// The conversion letters of a printf format ("%%" skipped); "?" for a conversion with '*' or 'n'.
std::string Conversies(const std::string& f) {
    std::string r;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') continue;
        if (i + 1 < f.size() && f[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t k = i + 1;
        while (k < f.size() && std::strchr("-+ #0123456789.l", f[k]) != nullptr) ++k;
        if (k >= f.size() || f[k] == '*' || f[k] == 'n') return "?";
        r += f[k];
        i = k;
    }
    return r;
}

}  // namespace

double BetonGeg_GrootsteBasisDiameter(const BetonGeg& g, int zijde) { return BasisDiameter(g, zijde, true); }
double BetonGeg_KleinsteBasisDiameter(const BetonGeg& g, int zijde) { return BasisDiameter(g, zijde, false); }

double Beugel_HohUitMinimumWapening(double beugelDiameter, const BetonGeg& g, const KpDoorsnede& d, const KpModel& m,
                                    double standaard) {
    const int matNr = std::max(0, KpImgI16(d.img.data(), kDoorsnedeMateriaal) - 1);
    const double fck = m.g_pMaterialen && matNr < m.g_pMaterialen->count ? m.g_pMaterialen->At<Materiaal>(matNr)->Quality : 0.0;
    // A_sw,min / s = rho_w,min b_w sin(alpha)   (9.4), (9.5N), alpha = 90 degrees   [mm2/mm]
    const double bw = KpImgF64(d.img.data(), 34) * 1000.0 * UtilBet_BreedteFactor(d);
    const double nodigPerMeter = KPBET_rho_w_min(fck, g.beugelSterkte) * bw * 1000.0;
    const double diameter = std::max(beugelDiameter, EN2_P11_NA_9_2_2_h9());
    const int poten = BetonGeg_GetBeugelSnedenMin(g, 2);
    const double beugelsPerMeter = KPUTL_dSafeDivide(nodigPerMeter, poten * KPBET_WapOpp(diameter), 9999.0, 1e-15);
    return KPUTL_dSafeDivide(1000.0, beugelsPerMeter, standaard, 1e-15);
}

BeugelHohReeks Beugel_BepaalHohReeks(const BetonGeg& g, const KpDoorsnede& d, const KpModel& m) {
    BeugelHohReeks r;
    const bool vloer = IsVloerSoort(g.elementType);
    const std::vector<double> eigen = LeesStandaardReeks(g.beugelAfstanden, 20);
    if (eigen.size() == 1) {
        // the largest spacing given by the engineer
        r.maxHoh = eigen[0];
        r.regel = vloer ? BEUGELREGEL_VLOER : BEUGELREGEL_9_2_2_6;
    } else {
        const double h = KpImgF64(d.img.data(), 26) * 1000.0;
        const double nuttig = h - (g.onder.dekking + g.beugelDiameter + 0.5 * BetonGeg_KleinsteBasisDiameter(g, 0));
        double sl = 0, st = 0;
        KPBET_bep_max_hoh_bgl(nuttig, 90.0, &sl, &st);  // s_l,max = 0.75 d (1 + cot alpha)   (9.6N)
        if (vloer) {
            r.maxHoh = sl;
            r.regel = BEUGELREGEL_VLOER;
        } else {
            const double minWap = Beugel_HohUitMinimumWapening(g.beugelDiameter, g, d, m);
            const bool regel5 = minWap < sl;
            r.maxHoh = regel5 ? minWap : sl;
            r.regel = regel5 ? BEUGELREGEL_9_2_2_5 : BEUGELREGEL_9_2_2_6;
        }
    }
    const double grens = vloer ? 400.0 : 300.0;
    if (!(r.maxHoh < grens)) {
        r.lijst = vloer ? "400;300;200;150;100;50" : "300;150;100;75;60;50";
    } else {
        const double max = KPUTL_RondAfOpVeelvoud(r.maxHoh, 20.0, -1);
        for (int deler = 1; deler <= 5; ++deler) {
            const int v = static_cast<int>(max / deler);
            if (v < 30) continue;
            if (!r.lijst.empty()) r.lijst += ";";
            r.lijst += std::to_string(v);
        }
    }
    std::string a = r.lijst, b = g.beugelAfstanden;
    for (char& c : a) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : b) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    r.veranderd = a != b;
    return r;
}

std::string Beugel_ToonHohAdvies(const BetonGeg& g, const KpDoorsnede& d, const KpModel& m) {
    const BeugelHohReeks r = Beugel_BepaalHohReeks(g, d, m);
    if (!r.veranderd) return "";
    const int regel = r.regel == BEUGELREGEL_9_2_2_5 ? 23 : r.regel == BEUGELREGEL_VLOER ? 26 : 24;
    const std::string vorm = BetonTekstRegel("BET_ALG_DIV", regel);
    char tekst[201] = {};
    if (Conversies(vorm) != "fs") return "";
    VR_SnprintfC(tekst, sizeof tekst, vorm.c_str(), r.maxHoh, r.lijst.c_str());
    return tekst;
}

}  // namespace ruzer1
