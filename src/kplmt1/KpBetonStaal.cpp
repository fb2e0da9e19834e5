// Steel grades of the concrete data: tables, look-ups by name and by properties, norm change, consistency.
#include "KpBetonStaal.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "VrTrace.h"
#include "kpbet.h"
#include "kpio_strfmt.h"
#include "kplib_folders.h"
#include "kplib_settings.h"

namespace ruzer1 {

namespace {

bool GelijkZonderHoofdletters(const std::string& a, const char* b) {
    const std::size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string Bijgesneden(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The older reinforcing grades (norm 1): name, yield strength, the kind code handed to the concrete library.
struct OudeStaal {
    const char* naam;
    double fyk;
    int soortCode;
};
constexpr OudeStaal kOudBetonstaal[] = {
    {"FeB 220 HWL", 220, 1}, {"FeB 400 HWL", 400, 2}, {"FeB 400 HK", 400, 2}, {"FeB 500 HWL", 500, 3},
    {"FeB 500 HK", 500, 3},  {"FeB 500 HKN", 500, 4}, {"FeB 500 HWN", 500, 5},
};
// The older prestressing grades (norm 1): name, tensile strength, number 11..16.
struct OudeVoorspan {
    const char* naam;
    double sterkte;
    int nummer;
};
constexpr OudeVoorspan kOudVoorspan[] = {
    {"FeP 1030", 1030, 11}, {"FeP 1080", 1080, 12}, {"FeP 1230", 1230, 13},
    {"FeP 1670", 1670, 14}, {"FeP 1770", 1770, 15}, {"FeP 1860", 1860, 16},
};

// One item of the prestressing list used while matching.
struct VoorspanItem {
    std::string naam;  // up to the first "-"
    double sterkte = 0, eps = 0;
};

std::vector<VoorspanItem> VoorspanLijst() {
    std::vector<VoorspanItem> lijst;
    for (const VoorspanStaalType& t : InitVoorspanStaalTypen()) {
        if (!lijst.empty() && std::fabs(t.type.fp01k - lijst.back().sterkte) <= DBL_EPSILON) continue;
        VoorspanItem i;
        i.naam = t.type.naam;
        i.naam = i.naam.substr(0, std::min<std::size_t>(i.naam.find('-'), 31));
        i.sterkte = t.type.fp01k;
        i.eps = t.type.eps_uk_procent;
        lijst.push_back(std::move(i));
    }
    return lijst;
}

}  // namespace

const std::vector<BetonStaalSoortEc>& BetonStaal_EcTabel() {
    static const std::vector<BetonStaalSoortEc> t = {
        {"B400A", 400, 2.5}, {"B400B", 400, 5.0}, {"B400C", 400, 7.5}, {"B500A", 500, 2.5}, {"B500B", 500, 5.0},
        {"B500C", 500, 7.5}, {"B600A", 600, 2.5}, {"B600B", 600, 5.0}, {"B600C", 600, 7.5}, {"User", 0, 0},
    };
    return t;
}

double BetonStaal_Fyk(int soort) { return soort >= 1 && soort <= 9 ? BetonStaal_EcTabel()[soort - 1].fyk : 0.0; }

bool BepaalBetonStaalUitNaam(int norm, const std::string& naamIn, BetonStaalGegevens& uit) {
    uit = BetonStaalGegevens{};
    const std::string naam = Bijgesneden(naamIn);
    if (norm != 1) {
        const auto& t = BetonStaal_EcTabel();
        for (std::size_t k = 0; k < t.size(); ++k) {
            if (!GelijkZonderHoofdletters(naam, t[k].naam)) continue;
            uit.vloeispanning = t[k].fyk;
            uit.rek = t[k].epsUkProcent / 100.0;
            uit.staalKlasse = EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(uit.rek);
            uit.index = static_cast<int>(k);
            return true;
        }
        return false;
    }
    for (std::size_t i = 0; i < std::size(kOudBetonstaal); ++i) {
        if (!GelijkZonderHoofdletters(naam, kOudBetonstaal[i].naam)) continue;
        uit.soort = KPBET_GetVbcStlSrtEnum(kOudBetonstaal[i].soortCode);
        if (NEN6720_6_2_T_12(uit.soort, &uit.vloeispanning, &uit.rek) == 1) uit.index = static_cast<int>(i);
        return uit.index >= 0;
    }
    for (std::size_t i = 0; i < std::size(kOudVoorspan); ++i) {
        if (!GelijkZonderHoofdletters(naam, kOudVoorspan[i].naam)) continue;
        uit.soort = kOudVoorspan[i].nummer;
        if (NEN6720_6_3_T_13(uit.soort, &uit.vloeispanning, &uit.rek) == 1) uit.index = static_cast<int>(i);
        return uit.index >= 0;
    }
    return false;
}

BetonStaalKeuze BepaalBetonStaalNaamUitEigenschappen(int norm, int nummer, double e, double f) {
    BetonStaalKeuze k;
    if (!std::isfinite(e) || !std::isfinite(f)) return k;
    if (norm != 1) {
        double best = 9999.0;
        const auto& t = BetonStaal_EcTabel();
        for (std::size_t i = 0; i < t.size(); ++i) {
            const double d = std::fabs(e - t[i].fyk) + std::fabs(f - t[i].epsUkProcent / 100.0);
            if (d <= best) {
                best = d;
                k.naam = t[i].naam;
                k.index = static_cast<int>(i);
                k.voorspanstaal = false;
            }
        }
        const std::vector<VoorspanItem> lijst = VoorspanLijst();
        for (std::size_t i = 0; i < lijst.size(); ++i) {
            const double d = std::fabs(e - lijst[i].sterkte) + std::fabs(f - lijst[i].eps / 100.0);
            if (d <= best) {
                best = d;
                k.naam = lijst[i].naam;
                k.index = static_cast<int>(i);
                k.voorspanstaal = true;
            }
        }
        return k;
    }
    if (nummer != -1) {
        if (nummer >= 1 && nummer <= static_cast<int>(std::size(kOudBetonstaal))) {
            k.naam = kOudBetonstaal[nummer - 1].naam;
            k.index = nummer - 1;
        } else if (nummer >= 11 && nummer <= 16) {
            k.naam = kOudVoorspan[nummer - 11].naam;
            k.index = nummer - 11;
            k.voorspanstaal = true;
        }
        return k;
    }
    double bestH = 9999.0, bestL = 9999.0;
    bool hwl = false;
    for (std::size_t i = 0; i < std::size(kOudBetonstaal); ++i) {
        double fy = 0, eps = 0;
        NEN6720_6_2_T_12(KPBET_GetVbcStlSrtEnum(kOudBetonstaal[i].soortCode), &fy, &eps);
        const double h = std::fabs(e - fy), l = std::fabs(f - eps);
        bool wordt = false;
        if (h < bestH - 0.001) {
            bestH = h;
            bestL = l;
            hwl = false;
            wordt = true;
        } else if (std::fabs(h - bestH) <= 0.001 && l < bestL - 1e-5) {
            bestL = l;
            hwl = false;
            wordt = true;
        } else if (std::fabs(h - bestH) <= 0.001 && std::fabs(l - bestL) <= 1e-5 && !hwl) {
            wordt = true;
        }
        if (!wordt) continue;
        k.naam = kOudBetonstaal[i].naam;
        k.index = static_cast<int>(i);
        if (std::strstr(kOudBetonstaal[i].naam, "HWL") != nullptr) hwl = true;
    }
    for (std::size_t i = 0; i < std::size(kOudVoorspan); ++i) {
        double fp = 0, eps = 0;
        NEN6720_6_3_T_13(kOudVoorspan[i].nummer, &fp, &eps);
        const double d = std::fabs(e - fp) + std::fabs(f - eps);
        if (d <= bestH) {
            bestH = d;
            k.naam = kOudVoorspan[i].naam;
            k.index = static_cast<int>(i);
            k.voorspanstaal = true;
        }
    }
    return k;
}

void ConverteerBetonStaalBijNormWissel(int oudeNorm, int nieuweNorm, BetonGeg* records, int aantal) {
    for (int r = 0; records != nullptr && r < aantal; ++r) {
        BetonGeg& g = records[r];
        const BetonStaalKeuze oud = BepaalBetonStaalNaamUitEigenschappen(oudeNorm, g.staalsoort, g.fsrep, g.breukrek);
        char nieuw[20] = {};
        BetonStaalGegevens s;
        if (!oud.naam.empty() && KPBET_Convert_BetonStaal(oud.naam.c_str(), oudeNorm, nieuweNorm, nieuw, 20) == 1 &&
            BepaalBetonStaalUitNaam(nieuweNorm, nieuw, s)) {
            g.fsrep = s.vloeispanning;
            g.breukrek = s.rek;
            g.staalsoort = s.index + 1;
        }
        if (oudeNorm == 1 && g.beugelSterkte < 400.0) g.beugelSterkte = 400.0;
        if (oudeNorm != 1 && g.beugelSterkte > 500.0) g.beugelSterkte = 500.0;
    }
}

void BetonStaal_ControleerSoort(float versie, float drempel, int32_t& soort, double& fy) {
    if (versie >= drempel) {
        if (soort > 9) return;
        if (soort >= 1 && fy >= 0.01 && std::fabs(BetonStaal_Fyk(soort) - fy) <= 0.01) return;
    }
    if (soort >= 10) return;
    const int standaard = KPBET_GetStandaardBetonstaalsoortFromVloeispanning(fy);
    if (soort >= 1 && soort <= 9 && standaard != 10) {
        fy = BetonStaal_Fyk(soort);
    } else if (standaard != 0) {
        soort = standaard;
    } else {
        soort = 4;
        fy = 500.0;
    }
}

namespace {

void Afleiden(VoorspanStaalType& t) {
    if (t.type.massa < 1e-5) t.type.massa = t.type.oppervlak * EN2_P11_3_3_6_h4_SM_voorspanstaal() / 1.0e6;
    t.staafSoort = KPBET_BepaalWapStaafType_Uit_TypenaamEnIndented(t.type.naam, t.type.tweedeNaam, 0);
    if (t.staafSoort == 0) t.staafSoort = KPBET_BepaalWapStaafType_Uit_TypenaamEnIndented("Unknown", "S", 0);
    t.klasse = std::strcmp(t.type.tweedeNaam, "H") == 0 || (t.staafSoort >= 3 && t.staafSoort <= 6) ? 2 : 1;
}

bool LeesRij(const std::string& rij, KpbetVoorspanStaalType& t) {
    std::vector<std::string> velden;
    std::size_t van = 0;
    while (true) {
        const std::size_t p = rij.find(';', van);
        velden.push_back(Bijgesneden(rij.substr(van, p == std::string::npos ? std::string::npos : p - van)));
        if (p == std::string::npos) break;
        van = p + 1;
    }
    if (velden.size() != 7 || velden[0].empty() || velden[0].size() >= sizeof t.naam || velden[1].empty() ||
        velden[1].size() >= sizeof t.tweedeNaam)
        return false;
    double w[5];
    for (int i = 0; i < 5; ++i) {
        char rest = 0;
        if (VR_SscanfC(velden[static_cast<std::size_t>(i) + 2].c_str(), "%lf%c", &w[i], &rest) != 1 ||
            !std::isfinite(w[i]) || !(w[i] > 0.0))
            return false;
    }
    std::memcpy(t.naam, velden[0].c_str(), velden[0].size() + 1);
    std::memcpy(t.tweedeNaam, velden[1].c_str(), velden[1].size() + 1);
    t.fpk = w[0];
    t.fp01k = w[1];
    t.eps_uk_procent = w[2];
    t.diameter = w[3];
    t.oppervlak = w[4];
    t.massa = 0.0;
    return true;
}

}  // namespace

std::vector<VoorspanStaalType> BouwVoorspanStaalTypen(const std::string& bestand) {
    std::vector<VoorspanStaalType> lijst;
    for (int i = 0; i < KPBET_VoorspanStaal_Aantal_origineel(); ++i) {
        VoorspanStaalType t;
        t.type = KPBET_VoorspanStaal_Data_Nr_origineel(i);
        Afleiden(t);
        lijst.push_back(t);
    }
    if (bestand.empty()) return lijst;
    for (int r = 1; r <= 1000; ++r) {
        const std::string sleutel = "Rij" + std::to_string(r);
        if (!VR_SettingHasKey("EcVspTypen", sleutel.c_str(), bestand.c_str())) break;
        const std::string tekst = VR_SettingGetString("EcVspTypen", sleutel.c_str(), "", bestand.c_str());
        VoorspanStaalType t;
        if (!LeesRij(tekst, t.type)) {
            VrTrace("EcVspTypen: row %d \"%s\" is not a prestressing-steel type and is left out\n", r, tekst.c_str());
            continue;
        }
        Afleiden(t);
        lijst.push_back(t);
    }
    return lijst;
}

const std::vector<VoorspanStaalType>& InitVoorspanStaalTypen() {
    static std::vector<VoorspanStaalType> tabel;
    if (tabel.empty()) {
        const char* f = VR_GetStandaardMateriaalFile();
        tabel = BouwVoorspanStaalTypen(f ? f : "");
    }
    return tabel;
}

}  // namespace ruzer1
