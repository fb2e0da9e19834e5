// Lateral-support texts (see StaalKipSteun.h).
#include "StaalKipSteun.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "StaalGeg.h"
#include "StaalRecords.h"
#include "VrFormat.h"
#include "VrMeldingen.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_texts.h"
#include "kpstl_kip.h"
#include "kpzeblib_nummerlijst.h"

namespace {

constexpr int kMaxTekst = kKipTekstLengte - 1;  // characters of a text without its terminator
constexpr int kMaxAfstanden = 50;
constexpr int kTeLang = kMaxTekst;              // the position the refusal of a too long text names

std::string Drie(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}

std::string Prefix(const std::string& balkNaam, int rij) {
    std::string p = StaalTabelTekst("ZEBSTL_DIVERSEN", 1, "", {balkNaam, rij + 1});
    // the first line only, at most 40 characters
    if (const auto n = p.find('\n'); n != std::string::npos) p.resize(n);
    if (p.size() > 40) p.resize(40);
    return p;
}

void Toon(const std::string& tekst, KipSteunMeldingDoel doel) {
    std::string regel = tekst;
    for (std::size_t p; (p = regel.find(" \r\n")) != std::string::npos;) regel.replace(p, 3, " ");
    if (doel.label) *doel.label = regel;
    else VrMeldingAddText(nullptr, regel, tekst);
}

void SchrijfTerug(std::string& tekst, const float* lijst, int aantal, bool* gelukt) {
    char t[kKipTekstLengte] = {};
    int32_t fout = 0;
    *gelukt = SchrijfGetallenLijst(lijst, aantal, t, kKipTekstLengte, &fout) != 0;
    if (*gelukt) tekst = t;
}

}  // namespace

int KipSteun_MaxAantal() { return kMaxAfstanden; }

void KipSteun_SchrijfLengte(std::string& tekst, double lengte) { tekst = Drie(lengte); }

void KipSteun_MeldFout(int rij, double eersteAfstand, double L, const std::string& tekst, int code,
                       const std::string& balkNaam, KipSteunMeldingDoel doel) {
    if (KPLIB_GetVexoTestAuto()) return;
    const std::string prefix = Prefix(balkNaam, rij);
    const char* sch = " \r\n";
    std::string uit;
    switch (code) {
    case KIPAFST_TE_VEEL: uit = StaalTabelTekst(20707, 1, sch, {kMaxAfstanden, prefix}); break;
    case KIPAFST_TE_LANG:
    case KIPAFST_TE_KORT: uit = StaalTabelTekst(20708, 1, sch, {eersteAfstand, L, prefix}); break;
    case KIPAFST_REGELMATIG: uit = StaalTabelTekst(20750, 1, sch, {tekst, L, prefix}); break;
    case KIPAFST_L1_NOTATIE: uit = StaalTabelTekst(20734, 1, sch, {prefix}); break;
    case KIPAFST_GEEN_GEHEEL_AANTAL: uit = StaalTabelTekst(20742, 1, sch, {prefix, tekst}); break;
    case KIPAFST_LST_ZONDER_AFSTAND: uit = StaalTabelTekst(20745, 1, sch); break;
    case KIPAFST_LST_HOUT: uit = StaalTabelTekst(20746, 1, sch); break;
    case KIPAFST_LST_ONGELIJK: uit = StaalTabelTekst(20749, 1, sch, {prefix}); break;
    default: uit = StaalTabelTekst(20706, 1, sch, {tekst, code + 1, prefix}); break;
    }
    if (!uit.empty()) Toon(uit, doel);
}

bool KipSteun_Controleer(std::string& tekst, const std::string& ander, int rij, int soort, double L, bool stil,
                         const std::string& balkNaam, KipSteunMeldingDoel doel) {
    const std::string origineel = tekst;
    auto weiger = [&](int code) {
        tekst = origineel;
        if (stil) {
            KipSteun_SchrijfLengte(tekst, L);
            return false;
        }
        KipSteun_MeldFout(rij, 0.0, L, origineel, code, balkNaam, doel);
        return false;
    };
    // 1. completion flag; trailing spaces and semicolons removed
    std::string t = tekst;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    const bool z = soort == 1 || (!t.empty() && t.back() == ';');
    while (!t.empty() && (t.back() == ' ' || t.back() == ';')) t.pop_back();
    // 2. a count without its distance: "n*" becomes n*v with v = the rest of the length / n
    const std::size_t ster = t.rfind('*');
    if (ster != std::string::npos && ster + 1 == t.size()) {
        float totaal = static_cast<float>(L);
        std::string voor;  // the distances in front of the count, with their ';'
        int n = 0;
        const std::size_t punt = t.rfind(';');
        if (punt != std::string::npos) {
            voor = t.substr(0, punt + 1);
            n = std::atoi(t.c_str() + punt + 1);
            std::vector<float> lijst(kMaxAfstanden);
            int32_t aantal = 0, fout = 0;
            const std::string getallen = t.substr(0, punt);
            if (LeesGetallenLijst(getallen.c_str(), lijst.data(), kMaxAfstanden, &aantal, &fout)) {
                float som = 0;
                for (int i = 0; i < aantal; ++i) som += lijst[static_cast<std::size_t>(i)];
                totaal = std::max(totaal - som, 0.0f);
            }
        } else {
            n = std::atoi(t.c_str());
        }
        if (n > 0 && totaal > 0) {
            const std::string v = Drie(static_cast<double>(totaal) / n);
            std::string deel = std::to_string(n) + "*" + v;
            const float vf = std::strtof(v.c_str(), nullptr);
            if (n > 1 && std::fabs(n * vf - totaal) >= 0.001f) {
                const float A = totaal - (n - 1) * vf;
                if (A >= 0.001f) deel = std::to_string(n - 1) + "*" + v + ";" + Drie(A);
            }
            t = voor + deel;
        }
        if (static_cast<int>(t.size()) > kMaxTekst) return weiger(kTeLang);
    }
    // 3. the steel library reads the text
    std::vector<float> lijst(kMaxAfstanden);
    int32_t aantal = 0, k1 = 0, k2 = 0, code = 0;
    const std::string metPunt = DecimaalNaarPunt(t), anderPunt = DecimaalNaarPunt(ander);
    const int ok = KPSTL_GetKipSteunAfst(metPunt.c_str(), anderPunt.c_str(), static_cast<float>(L), static_cast<float>(L),
                                         0, soort, lijst.data(), kMaxAfstanden, &aantal, &k1, &k2, &code);
    if (!ok) {
        // 6. the library refuses the text
        tekst = t;
        if (stil) {
            KipSteun_SchrijfLengte(tekst, L);
            return false;
        }
        KipSteun_MeldFout(rij, aantal > 0 ? lijst[0] : 0.0, L, t, code, balkNaam, doel);
        return false;
    }
    // 4. the text is read
    double s = 0;
    for (int i = 0; i < aantal; ++i) s += lijst[static_cast<std::size_t>(i)];
    if (soort == 1 && s < 0.001) code = 0;
    else if (z && code == 0 && s < 0.001) code = KIPAFST_TE_KORT;
    if (code == KIPAFST_TE_LANG) {
        // 5. the distances add up to more than the element length
        tekst = t;
        if (stil) {
            KipSteun_SchrijfLengte(tekst, L);
            return false;
        }
        if (!KPLIB_GetVexoTestAuto()) {
            const std::string regel = KpFormatteer(GetResTekst(nullptr, 20708, 1), {s, L});
            if (doel.label) *doel.label = regel;
            else VrMessageBoxRegular(nullptr, regel.c_str(), GetResTekst(nullptr, 20708, 0).c_str(), MB_OK | MB_ICONEXCLAMATION);
        }
        return false;
    }
    if (code == KIPAFST_TE_KORT) {
        // the list is completed up to the element length
        if (z) {
            if (!t.empty() && t.back() != ';') t += ';';
            t += Drie(L - s);
        }
    } else if (z && code == 0 && t.empty()) {
        const float l = static_cast<float>(L);
        bool gelukt = false;
        SchrijfTerug(t, &l, 1, &gelukt);
    }
    if (static_cast<int>(t.size()) > kMaxTekst) return weiger(kTeLang);
    tekst = PuntNaarDecimaal(t);
    return true;
}
