// The version upgrades of the reinforced-section records of the binary project file.
#include "KpWapGroepOpwaarderen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "KpBetonGeg.h"
#include "KpBetonHulp.h"
#include "KpBetonStaal.h"
#include "KpMinDekking.h"
#include "KpRecords.h"
#include "KpUtilBet.h"
#include "KpWapeningInvoer.h"
#include "VrResMessage.h"
#include "kpbet.h"
#include "kplib_taal.h"

namespace ruzer1 {

namespace {

constexpr float kEps = 1e-6f;
bool Ouder(float v, float drempel) { return v < drempel - kEps; }

const KpDoorsnede* Sectie(const KpModel& m, int i) {
    return i >= 0 && i < static_cast<int>(m.proj.doorsneden.size()) ? &m.proj.doorsneden[static_cast<std::size_t>(i)]
                                                                     : nullptr;
}

// A face's exposure structure that does not fit its class is rebuilt from the class.
void ControleerMilieu(BetonZijdeGeg& f) {
    if (KPBET_DebugCheckMilieu(f.milieu.data()) != 1) KPBET_milieu_2_milieustruct(f.milieuklasse, 0, 0, f.milieu.data());
}

// A text of bars the library reads; "0", an area and (unless leegOngeldig) an empty text count as no bars.
bool BetonStaafTekstGeldig(const std::string& tekst, int staafSoort, bool leegOngeldig) {
    const int soort = WapTekst_Soort(tekst, staafSoort);
    if (soort == -2) return !leegOngeldig;
    if (soort == 0) return false;
    return soort > 0 || tekst.find('-') != std::string::npos;
}

}  // namespace

void WapDoorsnede_Opwaarderen(KpModel& m, int i, KpWapDoorsnede& opslag, float versie, bool oudeDekking,
                              WapGroepOpwaardering& s) {
    const int norm = m.g_AlgGeg.Standard;
    const BetonNormVolgt normVolgt(norm);
    const KpDoorsnede* d = Sectie(m, i);
    const bool beton = d != nullptr && BetonIsBetonSectie(m, *d);
    // the three lists get their maxima and element sizes (the descriptors are not stored)
    for (const auto [offset, maximum, grootte] : {std::array{kOffsetArray68, 30, 68}, std::array{kOffsetArray56, 30, 56},
                                                  std::array{kOffsetArray130, 500, 130}}) {
        KpImgZetI32(opslag.img.data(), offset + 12, maximum);
        KpImgZetI32(opslag.img.data(), offset + 16, grootte);
    }
    BetonGeg g = BetonGeg_UitOpslag(opslag);
    const BetonGeg gelezen = g;
    const int staafSoort = UtilBet_WapSoortNaarStaafSoort(g.elementType);

    // steel grades made consistent with the table of standard grades
    BetonStaalSoortAfstemmen(versie, 3.24f, g.diagonaalStaal, g.diagonaalSterkte);
    BetonStaalSoortAfstemmen(versie, 3.24f, g.beugelStaal, g.beugelSterkte);
    // the bottom face keeps the side cover of the top face
    g.onder.zijDekking = g.boven.zijDekking;
    ControleerMilieu(g.boven);
    ControleerMilieu(g.onder);
    // environment classes
    for (int z = 0; z < 2; ++z) {
        BetonZijdeGeg& f = g.Zijde(z);
        if (Ouder(versie, 2.319f)) {
            if (beton && g.fsrep >= 1.0 && g.grootsteKorrel >= 1.0 && normVolgt.Gezet())
                f.milieuklasse = KPBET_milieu_oud2nieuw(std::max(f.milieuklasse, 1));
        } else if (f.milieuklasse == 1) {
            f.milieuklasse = kpbet::MIL_XC1;
        }
    }
    if (Ouder(versie, 2.379f))
        for (int z = 1; z >= 0; --z) {
            BetonZijdeGeg& f = g.Zijde(z);
            f.vlag216 = 1;
            f.basisLeeg = 0;
            f.percentage = 50;
            f.schilTolerantie = 0.0;
        }
    // nominal covers
    UtilBet_ConverteerMilieuklassen(g, norm);
    std::string klasse;
    const double fck = d ? BetonFckBijWapLaag(m, *d, g, 1, &klasse) : 0.0;
    const bool voorgespannen = (m.g_AlgGeg.CalculationType & 129) == 129;
    if (Ouder(versie, 2.509f)) {
        UtilBet_InitMinimumDekking(g, BetonLevensduur(m), fck, voorgespannen);
        if (norm != 1) {
            const BetonStaalKeuze k = BepaalBetonStaalNaamUitEigenschappen(norm, 0, g.fsrep, g.breukrek);
            if (k.index >= 0 && !k.voorspanstaal) g.staalsoort = k.index + 1;
        }
    } else {
        // the older 244-byte form is not read: the input is rebuilt from the record; so is an input of
        // another length than 584
        if (oudeDekking || g.dekkingBoven.lengte != kMinDekkingLengte || g.dekkingOnder.lengte != kMinDekkingLengte)
            UtilBet_InitMinimumDekking(g, BetonLevensduur(m), fck, voorgespannen);
        if (oudeDekking)
            for (int z = 0; z < 2; ++z) {
                MinDekkingInvoer& inv = z == 1 ? g.dekkingBoven : g.dekkingOnder;
                inv.dekkingInvoer = static_cast<int32_t>(g.Zijde(z).dekking + 0.5);
            }
    }
    if (Ouder(versie, 2.549f)) g.boven.minWapening732 = g.onder.minWapening732 = 1;
    if (Ouder(versie, 2.559f)) g.theta = KPBET_GetDefaultTheta(norm);
    if (Ouder(versie, 2.669f)) g.hefboomarm = 1;
    if (Ouder(versie, 2.679f) && !KpIsAutomatischeTest()) g.boven.aanhechting = g.onder.aanhechting = 2;
    if (g.staalsoort < 1) {
        g.staalsoort = 4;
        g.breukrek = 0.0325;
    }
    if (g.boven.afwijkingsklasse < 1) g.boven.afwijkingsklasse = 2;
    if (g.onder.afwijkingsklasse < 1) g.onder.afwijkingsklasse = 2;
    // the effective-depth diameter follows the first bar of the basic reinforcement
    if (Ouder(versie, 2.219f) && normVolgt.Gezet()) {
        for (int z = 0; z < 2; ++z) {
            BetonZijdeGeg& f = g.Zijde(z);
            const WapTekstAnalyse a = WapTekst_Analyseer(f.wapening, staafSoort, 1000.0);
            if (a.geldig && a.eersteDiameter >= 1.0 && std::fabs(a.eersteDiameter - f.hoofdDiameter) > 0.01) {
                f.hoofdDiameter = a.eersteDiameter;
                s.diameterGewijzigd = true;
            }
        }
    }
    if (Ouder(versie, 2.3099f) && (m.g_AlgGeg.CalculationType & (1 | 32 | 128)) != 0 && beton && d != nullptr) {
        BetonGeg_BepaalMinimumDekking(m, *d, g, 1);
        BetonGeg_BepaalMinimumDekking(m, *d, g, 0);
    }
    if (Ouder(versie, 2.8999f))
        for (int z = 1; z >= 0; --z) {
            BetonZijdeGeg& f = g.Zijde(z);
            f.basisLeeg = BetonStaafTekstGeldig(f.wapening, staafSoort, true) && g.rekenType != 0 ? 0 : 1;
        }
    if (Ouder(versie, 2.9199f) && g.bundelen != 0) g.bundelen = 1;
    if (Ouder(versie, 2.949f)) {
        if (g.stortsleuf > 0.0) g.boven.minTussenruimte = g.boven.waarde20;
        g.boven.waarde20 = g.boven.minTussenruimte;
    }
    if (Ouder(versie, 3.109f) && g.rekenType == 0) {
        g.boven.wapening.clear();
        g.onder.wapening.clear();
    }
    ControleerMilieu(g.boven);
    ControleerMilieu(g.onder);
    if (Ouder(versie, 3.209f)) {
        const bool brand = IsBrandwerendheidAan(m);
        g.productieHoofdstaal = g.productieDiagonaal = g.productieBeugels = brand ? 1 : 2;
        s.productieWijzeMelding = s.productieWijzeMelding || brand;
    }
    if (Ouder(versie, 3.2299f)) g.gewapendeStrook = 0;
    if (Ouder(versie, 3.2809f)) g.detailleringArt97 = 1;
    // a record the upgrades left as it was keeps its stored bytes (those after a text's terminator included)
    if (!(g == gelezen)) opslag.img = BetonGeg_NaarImage(g);
}

void WapGroep_Afronden(KpModel& m, float versie, const WapGroepOpwaardering& s) {
    auto& tabel = m.proj.wapDoorsneden;
    if (Ouder(versie, 2.719f) && (m.g_AlgGeg.CalculationType & (1 | 32 | 128)) != 0) {
        for (const KpDoorsnede& d : m.proj.doorsneden) {
            if (!BetonIsBetonSectie(m, d)) continue;
            const int r = KpImgI32(d.img.data(), 370);
            if (r < 0 || r >= static_cast<int>(tabel.size())) continue;
            BetonGeg g = BetonGeg_UitOpslag(tabel[static_cast<std::size_t>(r)]);
            g.belasteBreedte = KpImgF64(d.img.data(), 34) * 1000.0;
            tabel[static_cast<std::size_t>(r)].img = BetonGeg_NaarImage(g);
        }
    }
    if (s.diameterGewijzigd) VrResMessageBox(nullptr, KPLIB_GetTxtLib(), "BEST_DIAM_NUT_HOO_WYZ1", 48);
    if (s.productieWijzeMelding && !tabel.empty())
        VrResMessageBox(nullptr, KPLIB_GetTxtLib(), "WAARSCHUWING_PRODUCTIEWIJZE_BETONSTAAL", 48);
}

}  // namespace ruzer1
