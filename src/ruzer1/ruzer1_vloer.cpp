// Meshes of floor elements.
#include "ruzer1_vloer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "KpBetonUi.h"
#include "kpbet_materialen.h"
#include "kplib_settings.h"

namespace ruzer1 {

namespace {
constexpr const char* kSectie = "beton";
constexpr const char* kSleutelKeuze = "std_keuze_afronding_hoh_constant_of_reeks";
constexpr const char* kSleutelConstante = "std_afronding_hoh_constant";
constexpr const char* kSleutelReeks = "std_afronding_hoh_reeks";
}  // namespace

void Beton_AfrondingHohInstellingen(int richting, AfrondingHohInstellingen& r) {
    const char* bestand = GetProgramXmlFile();
    if (richting == 1) {
        VR_SettingSetInt(kSectie, kSleutelKeuze, r.keuze, bestand);
        VR_SettingSetDouble(kSectie, kSleutelConstante, r.constante, bestand);
        KPBET_UI_SchrijfBetonReeks(kSleutelReeks, r.reeks.data(), static_cast<int>(r.reeks.size()));
        return;
    }
    r.keuze = VR_SettingGetInt(kSectie, kSleutelKeuze, 1, bestand);
    r.constante = VR_SettingGetDouble(kSectie, kSleutelConstante, 5.0, bestand);
    KPBET_UI_LeesBetonReeks(kSleutelReeks, r.reeks.data(), static_cast<int>(r.reeks.size()));
    if (r.reeks[0] < 0.01) r.reeks = AfrondingHohInstellingen{}.reeks;
}

double RondVloerHohAf(double hoh, const AfrondingHohInstellingen& r) {
    if (!std::isfinite(hoh) || hoh <= 0.0) return 0.0;
    if (r.keuze == 2) {
        double best = 0;
        for (double v : r.reeks)
            if (v > 0.0 && v <= hoh + 0.001) best = std::max(best, v);
        return best;
    }
    if (!(r.constante >= 0.1)) return hoh;
    return std::floor(hoh / r.constante + 1e-9) * r.constante;
}

std::vector<double> VloerDiameterReeks() {
    double w[16] = {};
    std::vector<double> uit;
    if (KPBET_UI_LeesBetonReeks("std_diam_hfdwap_Vloer", w, 16) > 0)
        for (double v : w)
            if (v >= 1.0) uit.push_back(v);
    if (uit.empty()) uit = {8, 10, 12, 16};
    std::sort(uit.begin(), uit.end());
    return uit;
}

VloerNet OntwerpVloerNet(double A, double h, const std::vector<double>& diameters, const AfrondingHohInstellingen& r) {
    VloerNet n;
    if (!(A >= 0.5) || !std::isfinite(A) || diameters.empty()) return n;
    const double maxHoh = h > 0.0 ? std::min(3.0 * h, 400.0) : 400.0;
    for (double dia : diameters) {
        const double hoh = RondVloerHohAf(std::min(KPBET_WapOpp(dia) * 1000.0 / A, maxHoh), r);
        n.diameter = dia;
        n.hoh = hoh;
        if (hoh >= 100.0) {
            n.voldoet = true;
            break;
        }
    }
    char t[48];
    std::snprintf(t, sizeof t, "\xC3\x98%g-%g", n.diameter, n.hoh);
    n.tekst = t;
    return n;
}

void OntwerpVloerNetten(BetonBalkData& d) {
    if (d.elementSoort != ELEMENT_VLOER && d.elementSoort != ELEMENT_BREEDPLAAT) return;
    AfrondingHohInstellingen r;
    Beton_AfrondingHohInstellingen(0, r);
    const std::vector<double> diameters = VloerDiameterReeks();
    for (WapItem& it : d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0].items) {
        const WalgStrook* s = ZoekWapBereikNode(d, 0.5 * (it.xBegin + it.xEind));
        if (s == nullptr || !(s->breedte > 0.0)) continue;
        for (int z = 0; z < 2; ++z) {
            VloerNet& net = it.netten[static_cast<std::size_t>(z)];
            net = OntwerpVloerNet(it.As[static_cast<std::size_t>(z)] * 1000.0 / s->breedte, s->hoogte, diameters, r);
            if (net.diameter > 0.0 && !net.voldoet) {
                BetonReden r = MaakReden(kOpmVloerNet, kRedenHoofdwapening, BetonGevolg::Opmerking, it.xMaatgevend, z);
                r.argumenten.push_back({"$TEKST", net.tekst});
                VoegRedenToe(d.redenen, std::move(r));
            }
        }
    }
}

}  // namespace ruzer1
