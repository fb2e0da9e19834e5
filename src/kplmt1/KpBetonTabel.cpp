// The reinforced-section table of a model: records made, filled in and rebuilt.
#include "KpBetonTabel.h"

#include <algorithm>

#include "KpBetonHulp.h"
#include "KpBetonStandaard.h"
#include "KpMinDekking.h"
#include "KpUtilBet.h"
#include "kpbet.h"
#include "kpprf.h"

namespace ruzer1 {

namespace {

bool IsBreedplaatBerekening(const KpModel& m) { return (m.g_AlgGeg.CalculationType & 32) != 0; }
bool IsVoorgespannen(const KpModel& m) { return (m.g_AlgGeg.CalculationType & 1) != 0 && (m.g_AlgGeg.CalculationType & 128) != 0; }

// The shear width and height [mm] from the section's dimensions in m, each rounded to single precision first.
void DwkAfmetingenUitSectie(BetonGeg& g, const KpDoorsnede& d) {
    g.dwkBreedte = static_cast<double>(static_cast<float>(KpImgF64(d.img.data(), 34)) * 1000.0f);
    g.dwkHoogte = static_cast<double>(static_cast<float>(KpImgF64(d.img.data(), 26)) * 1000.0f);
}

// Environment classes, nominal covers and the stored standard values of the group (the section untouched).
void ZetGroepWaarden(const KpModel& m, const KpDoorsnede& d, int groep, BetonGeg& g) {
    UtilBet_ConverteerMilieuklassen(g, m.g_AlgGeg.Standard);
    const Materiaal* mat = BetonSectieMateriaal(m, d);
    UtilBet_InitMinimumDekking(g, BetonLevensduur(m), mat ? mat->Quality : 0.0, IsVoorgespannen(m));
    BetonTekstRecord_LeesSchrijf(false, groep, IsBreedplaatBerekening(m), nullptr, g, &m);
}

}  // namespace

BetonGeg BetonGeg_Leeg() {
    BetonGeg g;
    const std::array<uint8_t, kBetonGegLengte> nul{};
    BetonGeg_UitImage(nul, g);
    return g;
}

void BetonGeg_InitDynArrays(BetonGeg& g) {
    g.array68 = {};
    g.array68.maximum = 30;
    g.oppervlakken = {};
    g.oppervlakken.maximum = 30;
    g.voorspanRijen = {};
    g.voorspanRijen.maximum = 500;
}

void BetonGeg_BepaalAflaatEigenschappen(BetonGeg& g, double h) {
    const double fck = g.sterkteBijAflaten;
    if (g.treksterkteGegeven == 0) {
        double fctmFlH = 0, fctmFl = 0;
        EN2_P11_3_1_8_Bep_fctm_fl(h, EN2_P11_3_1_1_fctm(fck), &fctmFlH, &fctmFl);  // (3.23)
        g.buigtrekBijAflaten = fctmFl;
    }
    if (g.emodulusGegeven == 0) {
        double e = 0;
        KPBET_Bepaal_Elasticiteitsmodulus_Beton(fck, &e);
        g.emodulusBijAflaten = e;
    }
}

void BetonGeg_InitBreedplaat(BetonGeg& g) {
    g.rekenType = 1;
    g.beugelDiameter = 0;
    for (int z = 0; z < 2; ++z) {
        BetonZijdeGeg& f = g.Zijde(z);
        f.wapening.clear();
        f.basisTekstPerModus[0].clear();
        f.basisTekstPerModus[1].clear();
    }
    const int k = g.onder.milieuklasse;
    if ((k >= kpbet::MIL_XC1 && k <= kpbet::MIL_XC4) || k == kpbet::MIL_XF1 || k == kpbet::MIL_XF3)
        g.onder.dekkingSchakelaar = 1;
    g.voorspanstaal = 0;
    g.sigmaP0 = 0;
}

BetonGeg BetonGeg_StandaardVoorSectie(const KpModel& m, const KpDoorsnede& d) {
    int groep = UtilBet_DoorsnedeGroep(d);
    if (BetonGeg_ElementSoortVanGroep(groep) < 0)
        groep = BetonGeg_GroepVoorOnbekend(KpImgF64(d.img.data(), 26), KpImgF64(d.img.data(), 34));
    BetonGeg g = BetonGeg_Standaard(BetonGeg_ElementSoortVanGroep(groep));
    ZetGroepWaarden(m, d, groep, g);
    return g;
}

BetonGeg BetonGeg_InitVoorDoorsnede(KpModel& m, int sectie) {
    if (sectie < 0 || sectie >= static_cast<int>(m.proj.doorsneden.size())) return BetonGeg_Leeg();
    KpDoorsnede& d = m.proj.doorsneden[static_cast<std::size_t>(sectie)];
    const Materiaal* mat = BetonSectieMateriaal(m, d);
    if (mat == nullptr || mat->MaterialType != 2) return BetonGeg_Leeg();
    BetonGeg g = BetonGeg_StandaardVoorSectie(m, d);
    const char* naam = reinterpret_cast<const char*>(d.img.data() + kDoorsnedeOmschrijving);
    const std::string profiel = KpTekstUtf8(naam, 48);
    if (KPPRF_IsBalkProfiel(KPPRF_BepaalProfielTypeUitNaam(profiel.c_str()))) {
        KpImgZetI16(d.img.data(), 202, static_cast<int16_t>(g.elementType != ELEMENT_BALK ? 3 : 2));
        DwkAfmetingenUitSectie(g, d);
    } else {
        KpImgZetI16(d.img.data(), 202, 0);
    }
    BetonGeg_BepaalMinimumDekking(m, d, g, 0);
    BetonGeg_BepaalMinimumDekking(m, d, g, 1);
    return g;
}

void BetonGeg_VulOntbrekende(KpModel& m) {
    auto& t = m.proj.wapDoorsneden;
    for (std::size_t i = t.size(); i < m.proj.doorsneden.size(); ++i)
        t.push_back(BetonGeg_NaarOpslag(BetonGeg_InitVoorDoorsnede(m, static_cast<int>(i))));
}

int BetonGeg_InitAlleBalken(KpModel& m) {
    if ((m.g_AlgGeg.CalculationType & 1) == 0) return 0;
    auto& t = m.proj.wapDoorsneden;
    const std::size_t nOud = t.size();
    if (t.size() < m.proj.doorsneden.size()) BetonGeg_VulOntbrekende(m);
    const int norm = m.g_AlgGeg.Standard;
    int herbouwd = 0;
    int rekenType = -1;
    if (nOud > 0) {
        const BetonGeg eerste = BetonGeg_UitOpslag(t[0]);
        if (BetonGeg_IsGeldig(eerste)) rekenType = eerste.rekenType;
    }
    for (std::size_t i = 0; i < m.proj.doorsneden.size() && i < t.size(); ++i) {
        KpDoorsnede& d = m.proj.doorsneden[i];
        if (!BetonIsBetonSectie(m, d)) continue;
        BetonGeg g = BetonGeg_UitOpslag(t[i]);
        const int groep = UtilBet_DoorsnedeGroep(d);
        if (groep > 0 && BetonGeg_IsGeldig(g)) {
            if (BetonGeg_Herstel(g, norm)) t[i] = BetonGeg_NaarOpslag(g);
            continue;
        }
        int nieuweGroep = groep;
        if (BetonGeg_ElementSoortVanGroep(nieuweGroep) < 0) {
            nieuweGroep = BetonGeg_GroepVoorOnbekend(KpImgF64(d.img.data(), 26), KpImgF64(d.img.data(), 34));
            KpImgZetI16(d.img.data(), 202, static_cast<int16_t>(nieuweGroep));
        }
        g = BetonGeg_Standaard(BetonGeg_ElementSoortVanGroep(nieuweGroep));
        ZetGroepWaarden(m, d, nieuweGroep, g);
        BetonGeg_InitDynArrays(g);
        g.elementType = BetonGeg_ElementSoortVanGroep(nieuweGroep);
        BetonGeg_Herstel(g, norm);
        if (g.dwkAfmetingenAutomatisch == 1) DwkAfmetingenUitSectie(g, d);
        BetonGeg_BepaalAflaatEigenschappen(g, KpImgF64(d.img.data(), 26) * 1000.0);
        if (IsBreedplaatBerekening(m))
            BetonGeg_InitBreedplaat(g);
        else
            g.voorspanstaal = 0;
        if (rekenType < 0) rekenType = g.rekenType;
        g.rekenType = rekenType;
        t[i] = BetonGeg_NaarOpslag(g);
        ++herbouwd;
    }
    return herbouwd;
}

}  // namespace ruzer1
