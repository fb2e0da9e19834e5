// The nominal concrete cover of a face and the environment classes of the concrete data.
#include "KpMinDekking.h"

#include <algorithm>
#include <cmath>

#include "KpBetonHulp.h"
#include "KpUtilBet.h"
#include "VrWarning.h"
#include "kpbet.h"
#include "kpio_strfmt.h"

namespace ruzer1 {

namespace {

// A concrete whose strength is not known: below every strength of Table 4.3N, so the class is not lowered.
constexpr double kOnbekendeFck = 12.0;

// c_nom of one bar group of the face (0 when the library cannot compute it).
double Nominaal(const MinDekkingInvoer& inv, double diameter, double korrel, double fck, bool voorspan) {
    if (!(diameter > 0.0)) return 0.0;
    KpbetMinDekkingInvoer in;
    in.milieu[0] = inv.milieuklasse;
    in.ontwerpLevensduur = inv.levensduur > 0 ? inv.levensduur : 50;
    in.fck = fck > 0.0 ? fck : kOnbekendeFck;
    in.plaatGeometrie = inv.plaatGeometrie != 0;
    in.kwaliteitsbeheersing = inv.bijzondereKwaliteit != 0;
    in.diameter = diameter;
    in.korrelafmeting = korrel > 0.0 ? korrel : 0.0;
    in.voorspanstaal = voorspan ? 1 : 0;
    KpbetMinDekkingUitvoer uit;
    if (KPBET_bepaal_min_dekking_str(&in, &uit) != 1) return 0.0;
    double cMin = inv.tegenBestaandBeton != 0 ? uit.c_min_b : uit.c_min;  // 4.4.1.2(10)
    if (inv.oneffenOppervlak != 0) cMin += 5.0;                            // 4.4.1.2(11)
    double cNom = cMin + uit.delta_c_dev;                                   // (4.1)
    if (inv.gestortOppervlak == 1) cNom = std::max(cNom, 40.0);             // 4.4.1.3(4) k1
    if (inv.gestortOppervlak == 2) cNom = std::max(cNom, 75.0);             // 4.4.1.3(4) k2
    return cNom;
}

MinDekkingInvoer& Invoer(BetonGeg& g, int zijde) { return zijde == 1 ? g.dekkingBoven : g.dekkingOnder; }

}  // namespace

bool MinDekking_Bereken(MinDekkingInvoer& inv, double korrel, double fck, int buitenste) {
    MinDekkingLaag& hoofd = inv.lagen[0];
    MinDekkingLaag& tweede = inv.lagen[1];
    hoofd.nominaleDekking = Nominaal(inv, hoofd.diameter, korrel, fck, false);
    tweede.nominaleDekking = Nominaal(inv, tweede.diameter, korrel, fck, false);
    inv.lagen[2].nominaleDekking = inv.voorspanning != 0 ? Nominaal(inv, inv.lagen[2].diameter, korrel, fck, true) : 0.0;
    if (buitenste == kBuitensteHoofdstaven)
        inv.dekkingBuitenste = tweede.diameter > 0.0 ? std::max(hoofd.nominaleDekking, tweede.nominaleDekking - hoofd.diameter)
                                                     : hoofd.nominaleDekking;
    else
        inv.dekkingBuitenste = tweede.diameter > 0.0 ? std::max(tweede.nominaleDekking, hoofd.nominaleDekking - tweede.diameter)
                                                     : hoofd.nominaleDekking;
    return hoofd.nominaleDekking > 0.0;
}

bool InitMinimumDekkingBetgeg(MinDekkingInvoer& inv, int milieuklasse, double hoofdDiameter, double tweedeDiameter,
                              double korrel, int levensduur, int plaatGeometrie, double fck,
                              const std::string& sterkteklasse, int buitenste) {
    inv.lengte = kMinDekkingLengte;
    inv.milieuklasse = milieuklasse;
    inv.levensduur = levensduur;
    inv.plaatGeometrie = plaatGeometrie;
    inv.sterkteklasse = sterkteklasse;
    inv.teller2 = 0;
    inv.vlag580 = 0;
    inv.lagen[0].diameter = inv.lagen[0].diameterGetoond = std::max(hoofdDiameter, 0.0);
    inv.lagen[1].diameter = inv.lagen[1].diameterGetoond = std::max(tweedeDiameter, 0.0);
    return MinDekking_Bereken(inv, korrel, fck, buitenste);
}

bool InitMinimumDekkingBetgegVsp(MinDekkingInvoer& inv, bool voorgespannen, double diameter, double korrel, double fck) {
    inv.voorspanning = voorgespannen ? 1 : 0;
    inv.lagen[2].diameter = inv.lagen[2].diameterGetoond = voorgespannen ? std::max(diameter, 0.0) : 0.0;
    inv.lagen[2].nominaleDekking = voorgespannen ? Nominaal(inv, inv.lagen[2].diameter, korrel, fck, true) : 0.0;
    return !voorgespannen || inv.lagen[2].nominaleDekking > 0.0;
}

int BetonGeg_BuitensteLaag(const BetonGeg& g) {
    return UtilBet_WapSoortNaarMinDiamSoort(g.elementType) == 1 ? kBuitensteHoofdstaven : kBuitensteBeugels;
}

bool BetonMilieuklasseConverter_Simpel(bool eurocode, int& klasse) {
    if (!eurocode) return true;
    if (klasse == 0) {
        klasse = kpbet::MIL_X0;
        return true;
    }
    int k = klasse;
    if (k >= 11 && k <= 14) k = UtilBet_ConverteerMilieuCode(k, 2, 1);
    const int nieuw = KPBET_milieu_oud2nieuw(k);
    if (nieuw == 0) return false;
    klasse = nieuw;
    return true;
}

bool UtilBet_ConverteerMilieuklassen(BetonGeg& g, int normCode) {
    if (normCode < 0 || normCode > 4) {
        VrWarning("FALSE", "kplmt1/KpMinDekking", __LINE__, "Unknown Eurocode NA");
        return false;
    }
    bool ok = true;
    for (int z = 0; z < 2; ++z) {
        BetonZijdeGeg& f = g.Zijde(z);
        int k = f.milieuklasse;
        if (!BetonMilieuklasseConverter_Simpel(normCode != 1, k)) {
            ok = false;
            continue;
        }
        f.milieuklasse = k;
        if (normCode != 1) KPBET_milieu_2_milieustruct(k, 0, 0, f.milieu.data());
    }
    return ok;
}

void UtilBet_InitMinimumDekking(BetonGeg& g, int levensduur, double fck, bool voorgespannen) {
    const int buitenste = BetonGeg_BuitensteLaag(g);
    const int plaat = UtilBet_WapSoortNaarMinDiamSoort(g.elementType) == 1 ? 1 : 0;
    for (int z = 0; z < 2; ++z) {
        const BetonZijdeGeg& f = g.Zijde(z);
        MinDekkingInvoer& inv = Invoer(g, z);
        const double tweede = buitenste == kBuitensteBeugels ? g.beugelDiameter : f.verdeelDiameter;
        InitMinimumDekkingBetgeg(inv, f.milieuklasse, f.hoofdDiameter, tweede, g.grootsteKorrel, levensduur, plaat, fck,
                                 inv.sterkteklasse, buitenste);
        InitMinimumDekkingBetgegVsp(inv, voorgespannen, 4.0, g.grootsteKorrel, fck);
    }
}

int BetonMilieu_Maatgevend(const std::array<int32_t, 7>& s) {
    int klasse = kpbet::MIL_X0;
    double grootste = -1.0;
    for (int f = 0; f < 3; ++f) {
        const int k = s[static_cast<std::size_t>(f)];
        if (k < kpbet::MIL_X0 || k > kpbet::MIL_XS3) continue;
        const double c = EN2_P11_4_4_1_2_table_4_4_N(4, k);
        if (c >= grootste) grootste = c, klasse = k;
    }
    return klasse;
}

double BetonFckBijWapLaag(const KpModel& m, const KpDoorsnede& d, const BetonGeg& g, int zijde, std::string* tekst) {
    if (tekst) tekst->clear();
    const VrDynArray* mat = m.g_pMaterialen;
    const int nr = UtilBet_BetonNrBijWapLaag(d, g, zijde);
    if (mat == nullptr || nr < 0 || nr >= mat->count) return 0.0;
    const Materiaal& r = *mat->At<Materiaal>(nr);
    if (r.MaterialType != 2 && r.MaterialType != 11) return 0.0;
    if (tekst) *tekst = std::to_string(nr + 1) + ":" + KpTekstUtf8(r.Description, sizeof r.Description);
    return std::isfinite(r.Quality) && r.Quality > 0.0 ? r.Quality : 0.0;
}

bool BetonGeg_BepaalMinimumDekking(const KpModel& m, const KpDoorsnede& d, BetonGeg& g, int zijde) {
    if (zijde != 0 && zijde != 1) return false;
    if (!(g.fsrep >= 1.0 && g.grootsteKorrel >= 1.0)) return false;
    BetonZijdeGeg& f = g.Zijde(zijde);
    if (m.g_AlgGeg.Standard == 1) {
        f.minDekking = 999.0;
        return true;
    }
    const BetonNormVolgt norm(m.g_AlgGeg.Standard);
    std::string klasse;
    const double fck = BetonFckBijWapLaag(m, d, g, zijde, &klasse);
    MinDekkingInvoer& inv = Invoer(g, zijde);
    const int buitenste = BetonGeg_BuitensteLaag(g);
    const double tweede = buitenste == kBuitensteBeugels ? g.beugelDiameter : f.verdeelDiameter;
    if (!InitMinimumDekkingBetgeg(inv, f.milieuklasse, UtilBet_StaafMaat(g, zijde), tweede, g.grootsteKorrel,
                                  BetonLevensduur(m), inv.plaatGeometrie, fck, klasse, buitenste))
        return false;
    f.minDekking = inv.dekkingBuitenste;
    return true;
}

}  // namespace ruzer1
