// The unity-check histogram without its window (see StaalHistogram.h).
#include "StaalHistogram.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KpProjectData.h"
#include "StaalGeg.h"
#include "kplib_msgbox.h"
#include "kpzeblib_nummerlijst.h"

namespace {

struct Gemeld {
    int modus = -1;
    std::string tekst;
};
Gemeld& LaatstGemeld() {
    static Gemeld g;
    return g;
}

}  // namespace

HistStlToestand& HistStl() {
    static HistStlToestand t;
    return t;
}

bool HistStl_Getoond(int k) {
    const HistStlToestand& t = HistStl();
    return k >= 0 && k < kHistStlSoorten && t.toets[static_cast<std::size_t>(k)] && t.beschikbaar[static_cast<std::size_t>(k)];
}

std::string& HistStl_Tekst(int modus) { return HistStl().tekst[modus == 3 ? 1 : 0]; }

int HistStl_AantalElementen(KpModel& m, int modus) {
    int n = 0;
    if (modus == 0) n = static_cast<int>(m.proj.doorsneden.size());
    else if (modus == 3) {
        const ToetsGegevens tg = Toets_GetGegevens(m, kStaalSoort);
        n = tg.kip ? static_cast<int>(tg.kip->size()) : 0;
    }
    return std::min(n, kHistStlMaxElementen);
}

int HistStl_LeesSelectie(KpModel& m, int modus, const std::string& tekst, std::vector<int>& vlaggen, bool* fout) {
    if (fout) *fout = false;
    const int n = HistStl_AantalElementen(m, modus);
    vlaggen.assign(kHistStlMaxElementen, 0);
    if (modus != 0 && modus != 3) return 0;
    if (tekst.find_first_not_of(" \t") == std::string::npos) {
        std::fill(vlaggen.begin(), vlaggen.begin() + n, 1);
        return n;
    }
    std::vector<int32_t> v(kHistStlMaxElementen, 0);
    int32_t err = 0;
    if (!LeesNummerLijst(tekst.c_str(), v.data(), kHistStlMaxElementen, &err, 0, 0)) {
        if (fout) *fout = true;
        std::fill(vlaggen.begin(), vlaggen.end(), 0);
        return 0;
    }
    int gekozen = 0;
    for (int i = 0; i < kHistStlMaxElementen; ++i) {
        vlaggen[static_cast<std::size_t>(i)] = v[static_cast<std::size_t>(i)] != 0 ? 1 : 0;
        if (i < n && vlaggen[static_cast<std::size_t>(i)]) ++gekozen;
    }
    return std::min(n, gekozen);
}

void HistStl_MeldFouteSelectie(void* venster, int modus, const std::string& tekst) {
    // once per text: painting never asks, and a text already reported stays silent until it changes
    Gemeld& g = LaatstGemeld();
    if (g.modus == modus && g.tekst == tekst) return;
    g.modus = modus;
    g.tekst = tekst;
    StaalMelding(venster, "STL_FOUT_IN_SELECTIE", MB_OK | MB_ICONEXCLAMATION);
}

const StaalUcSamenvatting* HistStl_GetUCRecord(const StaalUCLijsten& l, int modus, int i, int resultaatType, int c) {
    static thread_local StaalUcSamenvatting alles;
    if (modus != 0 && modus != 3) return nullptr;
    if (resultaatType == kHistStlAlles) {
        alles = l.Get(modus == 0 ? kUcLijstDoorsnede : kUcLijstElement, i);
        return alles.geldig ? &alles : nullptr;
    }
    const std::optional<StaalUcSamenvatting> r =
        resultaatType <= 0 ? l.Zoek(modus == 0 ? kUcLijstCombDoorsnede : kUcLijstCombElement, c, i)
                           : l.Zoek(modus == 0 ? kUcLijstTypeDoorsnede : kUcLijstTypeElement, resultaatType, i);
    if (!r) return nullptr;
    alles = *r;
    return &alles;
}

float HistStl_UCWaarde(const StaalUcSamenvatting* r, int k, bool alles) {
    if (!r) return 0;
    const StaalUCCategorieen& c = r->cat;
    const bool brand = r->type == 6;
    float v = 0;
    switch (k) {
    case 0: v = brand && !alles ? 0 : std::max({c.eind, c.begin, c.sterkte}); break;
    case 1: v = brand && !alles ? 0 : c.knik; break;
    case 2: v = brand && !alles ? 0 : c.kip; break;
    case 3: v = brand && !alles ? 0 : c.knikKip; break;
    case 4: v = c.doorbType == 4 ? c.doorb1 : std::max(c.doorb1, c.doorb2); break;
    case 5: v = !brand && !alles ? 0 : c.brand; break;
    default: v = 0; break;
    }
    if (!(v > 0)) v = 0;
    return std::min(v, 999.0f);
}

HistStlSchaal HistStl_BepaalSchaal(float grootste, int aantalSoorten, bool maatgevend) {
    HistStlSchaal s;
    s.m = 0;
    double M = std::min<double>(grootste, 5.0);
    M = std::max(M, 1.0);
    // the quotient in single precision as the axis has always been drawn; the ceiling of x - 0.5 rounds halves down
    const float quotient = static_cast<float>((M - s.m) / 0.2);
    s.q = static_cast<int>(std::ceil(static_cast<double>(quotient) - 0.5)) + 1;
    s.M = s.q * 0.2 + s.m;
    s.k = maatgevend ? 1 : std::max(aantalSoorten, 0);
    return s;
}

float HistStl_Grootste(const StaalUCLijsten& l, KpModel& m, const std::vector<int>& vlaggen, int resultaatType,
                       int c) {
    const HistStlToestand& t = HistStl();
    const int n = HistStl_AantalElementen(m, t.modus);
    float u = 0;
    for (int i = 0; i < n && i < static_cast<int>(vlaggen.size()); ++i) {
        if (!vlaggen[static_cast<std::size_t>(i)]) continue;
        const StaalUcSamenvatting* r = HistStl_GetUCRecord(l, t.modus, i, resultaatType, c);
        for (int k = 0; k < kHistStlSoorten; ++k)
            if (HistStl_Getoond(k))
                u = std::max(u, HistStl_UCWaarde(r, k, resultaatType == kHistStlAlles));
    }
    return u;
}

std::vector<HistStlStaaf> HistStl_Staven(const StaalUCLijsten& l, KpModel& m, const std::vector<int>& vlaggen,
                                         int resultaatType, int c) {
    const HistStlToestand& t = HistStl();
    const int n = HistStl_AantalElementen(m, t.modus);
    std::vector<HistStlStaaf> staven;
    int positie = 0;
    for (int i = 0; i < n && i < static_cast<int>(vlaggen.size()); ++i) {
        if (!vlaggen[static_cast<std::size_t>(i)]) continue;
        const StaalUcSamenvatting* r = HistStl_GetUCRecord(l, t.modus, i, resultaatType, c);
        if (t.alleenMaatgevend) {
            // the ticked kind with the highest value; a tie keeps the lower kind
            int beste = -1;
            float v = 0;
            for (int k = 0; k < kHistStlSoorten; ++k) {
                if (!HistStl_Getoond(k)) continue;
                const float w = HistStl_UCWaarde(r, k, resultaatType == kHistStlAlles);
                if (w > v) v = w, beste = k;
            }
            if (beste >= 0) staven.push_back({i, positie, beste, v});
        } else {
            for (int k = 0; k < kHistStlSoorten; ++k)
                if (HistStl_Getoond(k))
                    staven.push_back({i, positie, k, HistStl_UCWaarde(r, k, resultaatType == kHistStlAlles)});
        }
        ++positie;
    }
    return staven;
}

std::string HistStl_Label(KpModel& m, int modus, int i, bool maatgevend) {
    std::string s = std::to_string(i + 1);
    if (modus == 0 && !maatgevend && i >= 0 && i < static_cast<int>(m.proj.doorsneden.size())) {
        const auto& img = m.proj.doorsneden[static_cast<std::size_t>(i)].img;
        s += ":" + StaalTekst(reinterpret_cast<const char*>(img.data() + kDoorsnedeOmschrijving), 48);
    }
    return s.substr(0, 19);
}
