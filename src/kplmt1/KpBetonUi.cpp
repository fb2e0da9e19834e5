// Services of the concrete user-interface library.
#include "KpBetonUi.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "CVrArchive.h"
#include "KpModelRecords.h"
#include "KpRelease.h"
#include "VrResMessage.h"
#include "kpbet.h"
#include "kpio_strfmt.h"
#include "kplib_settings.h"
#include "kplib_taal.h"
#include "kpprf.h"

float Rel_Info_KPBET_UI() { return computeReleaseNumber(1, '!', 0, 0); }
float Rel_Info_KPKPV() { return computeReleaseNumber(5, 'J', 0, 0); }
int KPZEBLIB_MSVS_CheckVersie() { return 17; }
int KPKPV_MSVS_CheckVersie() { return 17; }
const char* KPBET_UI_AanmeldTekst() { return "KPBET_UI"; }
const char* KPKPV_AanmeldTekst() { return "KPKPV"; }

bool KPBET_UI_Pons_IsKolomKopAanwezig(bool vlag, double a, double b, double c) { return a > 0 && b > 0 && (vlag || c > 0); }
bool KPBET_UI_IsModus4(int soortCode) { return soortCode == 4; }
bool KPBET_UI_IsModus1Of4(int soortCode) { return soortCode == 1 || soortCode == 4; }
double KPBET_UI_HoekBeugels(int aantal) { return aantal == 1 ? 90.0 : 45.0; }

void KPBET_UI_StandaardWapTekst(bool vlag, std::string& tekst1, std::string& tekst2, const std::string& bron) {
    if (vlag) {
        tekst2 = bron;
        tekst1 = "0";
    } else {
        tekst1 = bron;
        tekst2 = "2x12";
    }
}

KpbetUiDrsnHandle KPBET_UI_KopieerDrsn(const KpbetDoorsnede* bron) {
    if (bron == nullptr) return nullptr;
    auto kopie = std::make_unique<KpbetUiDrsn>();
    if (KPBET_Copy_Drsn(&kopie->drsn, bron) != 1) return nullptr;
    kopie->werkWaardeGezet = kopie->drsn.geldig != 0;
    return kopie;
}

void KPBET_UI_VerwijderDrsn(KpbetUiDrsnHandle& kopie) { kopie.reset(); }

void KPBET_UI_ZetDrsnWaarden(KpbetUiDrsn& kopie, int32_t a, int32_t b) {
    kopie.waarde1 = a;
    kopie.waarde2 = b;
}

void KPBET_UI_InitTabel(KpbetUiTabel& t, int32_t maximum) {
    t.elementGrootte = 144;
    t.maximum = maximum != 0 ? maximum : 65000;
    t.aantal = 0;
}

void DeltabeamGeg_Init(uint8_t* b) {
    if (b == nullptr) return;
    std::memset(b, 0, 104);
    VrPutF64(b + 88, 355.0);
    VrPutF64(b + 96, 25.0);
}

void PrfExtraGeg_Init(uint8_t* b) {
    if (b == nullptr) return;
    const double w[5] = {4, 5, 5, 6, 15};
    for (int i = 0; i < 5; ++i) VrPutF64(b + 8 * i, w[i]);
}

int KPBET_UI_LeesBetonReeks(const char* sleutel, double* waarden, int n) {
    if (waarden == nullptr || n <= 0) return 0;
    const std::string t = GetAlgInstStr("beton", sleutel, "");
    int gelezen = 0;
    std::size_t i = 0;
    while (gelezen < n) {
        const std::size_t b = t.find_first_not_of(" ,;", i);
        if (b == std::string::npos) break;
        std::size_t e = t.find_first_of(" ,;", b);
        if (e == std::string::npos) e = t.size();
        double x = 0;
        char rest = 0;
        if (VR_SscanfC(t.substr(b, e - b).c_str(), "%lf%c", &x, &rest) != 1 || !std::isfinite(x)) break;
        waarden[gelezen++] = x;
        i = e;
    }
    if (gelezen > 0)
        for (int k = gelezen; k < n; ++k) waarden[k] = 0;
    return gelezen;
}

std::string KPBET_UI_BetonReeksTekst(const double* waarden, int n) {
    std::string t;
    for (int i = 0; waarden != nullptr && i < n && waarden[i] != 0.0; ++i) {
        char stuk[64];
        const double v = waarden[i];
        if (std::fabs(v - std::round(v)) <= 0.1)
            VR_SnprintfC(stuk, sizeof stuk, "%d ", static_cast<int>(v + 0.1));
        else
            VR_SnprintfC(stuk, sizeof stuk, "%.1lf ", v);
        if (t.size() + std::strlen(stuk) > 100) break;
        t += stuk;
    }
    return t;
}

void KPBET_UI_SchrijfBetonReeks(const char* sleutel, const double* waarden, int n) {
    SetAlgInstStr("beton", sleutel, KPBET_UI_BetonReeksTekst(waarden, n).c_str());
}

void KPBET_UI_SorteerReeks(double (&w)[16]) {
    std::vector<double> v;
    for (double x : w)
        if (std::isfinite(x) && x >= 0.1) v.push_back(x);
    std::sort(v.begin(), v.end());
    std::vector<double> r;
    for (double x : v)
        if (r.empty() || x > r.back()) r.push_back(x);
    for (int i = 0; i < 16; ++i) w[i] = i < static_cast<int>(r.size()) ? r[static_cast<std::size_t>(i)] : 0.0;
}

double KPBET_UI_ControleerVloeispanning(void* parent, int staalSoort, double fy) {
    if (staalSoort != 2 && staalSoort != 4) return 0.0;
    double max = 0, min = 0, enOnder = 0;
    EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(&max, &min, &enOnder);
    if (min > fy) {
        VrResMessageBox(parent, KPLIB_GetTxtLib(), "BET_VLOEISPANNING_TE_KLEIN_ERR", 48, min);
        return min;
    }
    if (fy > max) {
        VrResMessageBox(parent, KPLIB_GetTxtLib(), "BET_VLOEISPANNING_TE_GROOT_ERR", 48, max);
        return max;
    }
    if (fy < enOnder) VrResMessageBox(parent, KPLIB_GetTxtLib(), "BET_WAARSCHUWING_VLOEISPANNING_EN2", 64, enOnder, max, min);
    return 0.0;
}

namespace {

// The width of an outline at a level: the lengths of its inside intervals (holes subtract themselves, as the
// intersections of every sub-outline are paired in x order).
double BreedteOpNiveau(const VProfielVorm& v, double y) {
    std::vector<double> xs;
    int begin = 0;
    for (int i = 0; i < v.aantal; ++i) {
        const bool laatste = i + 1 == v.aantal || v.punten[i + 1].soort != 0;
        const VProfielPunt& a = v.punten[i];
        const VProfielPunt& b = laatste ? v.punten[begin] : v.punten[i + 1];
        if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y)) xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        if (laatste) begin = i + 1;
    }
    std::sort(xs.begin(), xs.end());
    double w = 0;
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) w += xs[k + 1] - xs[k];
    return w;
}

}  // namespace

double KPBET_UI_LijfbreedteProfiel(const KpDoorsnede& d) {
    const std::string naam = KpTekstUtf8(reinterpret_cast<const char*>(d.img.data() + kDoorsnedeOmschrijving), 48);
    VProfielVorm v;
    if (KPPRF_GetVProfielVormVanProfiel(naam.c_str(), nullptr, &v) != 0 || v.aantal < 3 || v.punten == nullptr) {
        KPPRF_FreeVProfielVorm(&v);
        return 0.0;
    }
    std::vector<double> niveaus;
    for (int i = 0; i < v.aantal; ++i) niveaus.push_back(v.punten[i].y);
    std::sort(niveaus.begin(), niveaus.end());
    niveaus.erase(std::unique(niveaus.begin(), niveaus.end()), niveaus.end());
    double smal = 0;
    for (std::size_t k = 0; k + 1 < niveaus.size(); ++k) {
        const double w = BreedteOpNiveau(v, 0.5 * (niveaus[k] + niveaus[k + 1]));
        if (w > 0.0 && (smal == 0.0 || w < smal)) smal = w;
    }
    KPPRF_FreeVProfielVorm(&v);
    return smal;
}

int KPBET_UI_BepaalDwarskrachtAfmetingen(void* parent, ruzer1::BetonGeg& g, const KpDoorsnede& d, bool& waarschuw) {
    const int type = KpImgI16(d.img.data(), kDoorsnedeType);
    if (type <= 1 || g.dwkAfmetingenAutomatisch != 1) return 0;
    double b = KpImgF64(d.img.data(), 34) * 1000.0;
    const double h = KpImgF64(d.img.data(), 26) * 1000.0;
    if (type == 97 || type == 98 || type == 99) {
        const double lijf = KPBET_UI_LijfbreedteProfiel(d);
        if (lijf > 0.0) b = lijf;
    }
    g.dwkBreedte = b;
    g.dwkHoogte = h;
    if (waarschuw && (b < 50.0 || h < 50.0)) {
        VrResMessageBox(parent, KPLIB_GetTxtLib(), "BET_DWARSKRACHTWAP_ONMOGELIJK", 48);
        waarschuw = false;
        return 1;
    }
    return 0;
}

bool KPBET_UI_ControleerDwarskrachtOppervlak(void* parent, ruzer1::BetonGeg& g, const KpDoorsnede& d, int sectieNr) {
    const uint8_t* s = d.img.data();
    const double A0 = static_cast<double>(static_cast<float>(KpImgF64(s, 42)) * 1.0e6f);
    const double b0 = static_cast<double>(static_cast<float>(KpImgF64(s, 34)) * 1000.0f);
    const double h0 = static_cast<double>(static_cast<float>(KpImgF64(s, 26)) * 1000.0f);
    const double b = g.dwkBreedte, h = g.dwkHoogte, A = b * h;
    if (!(A > A0 * 1.001 || b > b0 * 1.001 || h > h0 * 1.001)) return false;
    const std::string naam = KpTekstUtf8(reinterpret_cast<const char*>(s + kDoorsnedeOmschrijving), 48);
    VrResMessageBox(parent, KPLIB_GetTxtLib(), "BET_DWARSKRACHTOPP_TE_GROOT", 48, sectieNr, naam.c_str(), A, b, h, A0, b0, h0);
    g.dwkAfmetingenAutomatisch = 1;
    bool waarschuw = true;
    KPBET_UI_BepaalDwarskrachtAfmetingen(parent, g, d, waarschuw);
    return true;
}
