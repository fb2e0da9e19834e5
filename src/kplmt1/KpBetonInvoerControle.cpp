// Checks of the concrete input of a section (see KpBetonInvoerControle.h).
#include "KpBetonInvoerControle.h"

#include <algorithm>
#include <cmath>

#include "KpBelasting.h"
#include "KpMinDekking.h"
#include "KpUtilBet.h"
#include "KpWapeningInvoer.h"
#include "VrMeldingen.h"
#include "kpbet_detaillering.h"
#include "kpbet_norm.h"
#include "kplib_msgbox.h"

namespace ruzer1 {

namespace {

constexpr const char* kDlg = "BETON_DLG";

std::string Regel(int r) { return BetonTekstRegel(kDlg, r); }

// The face's name in the messages: line 9 the top, line 10 the bottom.
std::string ZijdeNaam(int zijde) { return Regel(zijde == 1 ? 9 : 10); }

void Waarschuw(void* venster, const std::string& tekst)
{
    const std::string t = tekst + "\n" + Regel(12);
    const std::string titel = Regel(11);
    VrMessageBoxRegular(venster, t.c_str(), titel.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

bool IsVloerNotatie(const std::string& t) { return t.find('-') != std::string::npos; }

}  // namespace

int BetonElementCode(int elementType)
{
    switch (elementType) {
    case ELEMENT_VLOER: return 1;
    case ELEMENT_KOLOM: return 2;
    case ELEMENT_WAND: return 3;
    default: return 0;
    }
}

double BetonGeg_MinTussenruimte(const BetonGeg& g, int zijde, double vanaf)
{
    double s = vanaf;
    KPBET_bepaal_min_tussenruimte(BetonElementCode(g.elementType), UtilBet_StaafMaat(g, zijde), g.grootsteKorrel, &s);
    return std::floor(10.0 * s + 0.5) / 10.0;
}

namespace {

// The largest diameter of the second-layer text of a face (0 without bars).
double TweedeLaagDiameter(const BetonGeg& g, int zijde)
{
    const std::string& t = g.Zijde(zijde).wapeningTweedeLaag;
    if (t.find_first_not_of(" 0") == std::string::npos) return 0.0;
    const WapTekstAnalyse a = WapTekst_Analyseer(t, UtilBet_WapSoortNaarStaafSoort(g.elementType), 1000.0);
    return a.geldig && a.grootsteDiameter > 0.0 ? a.grootsteDiameter : 0.0;
}

// The level of the first layer's bars of a face above the underside [mm]: cover, stirrup and half a bar.
double LaagHoogte(const BetonGeg& g, int zijde, double hoogte)
{
    const double a = g.Zijde(zijde).dekking + g.beugelDiameter + 0.5 * UtilBet_StaafMaat(g, zijde);
    return zijde == 1 ? hoogte - a : a;
}

}  // namespace

BetonLaagAfstandGrenzen BetonGeg_TweedeLaagGrenzen(const BetonGeg& g, int zijde, double hoogte)
{
    BetonLaagAfstandGrenzen uit[2];
    for (int z : {0, 1}) {
        const double d1 = UtilBet_StaafMaat(g, z), d2 = std::max(TweedeLaagDiameter(g, z), d1);
        double s = 0.0;
        KPBET_bepaal_min_tussenruimte(BetonElementCode(g.elementType), std::max(d1, d2), g.grootsteKorrel, &s);
        uit[z].min = std::floor(10.0 * s + 0.5) / 10.0 + 0.5 * d2 + 0.5 * d1;
    }
    const double tussen = LaagHoogte(g, 1, hoogte) - LaagHoogte(g, 0, hoogte);
    const double grootste = std::max(uit[0].min, uit[1].min);
    for (int z : {0, 1}) {
        const int ander = 1 - z;
        const double d1 = UtilBet_StaafMaat(g, z), d2 = std::max(TweedeLaagDiameter(g, z), d1);
        const double afstandAnder = g.Zijde(ander).laagAfstand > 0.1 ? g.Zijde(ander).laagAfstand : 0.0;
        uit[z].max = std::max(0.0, tussen - afstandAnder - grootste - 0.5 * d2 - 0.5 * d1);
        if (uit[z].min > uit[z].max) uit[z] = {};
    }
    return uit[zijde == 1 ? 1 : 0];
}

bool BetonGeg_ControleerTussenruimtes(BetonGeg g, double hoogte)
{
    bool gemeld = false;
    auto meld = [&](const std::string& label, double waarde, double min, double max) {
        int regel = 0;
        double grens = 0;
        if (waarde < min - 0.01) regel = 13, grens = min;
        else if (waarde > max + 0.01) regel = 14, grens = max;
        else return;
        VrMeldingAddText(nullptr, Regel(11), KpFormatteer(Regel(regel), {label, waarde, grens}));
        gemeld = true;
    };
    double vanaf = 0.0;
    for (int zijde : {1, 0}) {
        const BetonZijdeGeg& f = g.Zijde(zijde);
        vanaf = BetonGeg_MinTussenruimte(g, zijde, vanaf);
        if (f.minTussenruimte > 0.1)  // 0: not given, the design takes the rule
            meld(Regel(38) + " " + ZijdeNaam(zijde), f.minTussenruimte, vanaf, 1e300);
    }
    for (int zijde : {1, 0}) {
        const BetonZijdeGeg& f = g.Zijde(zijde);
        if (!(f.laagAfstand > 0.1)) continue;
        const BetonLaagAfstandGrenzen r = BetonGeg_TweedeLaagGrenzen(g, zijde, hoogte);
        if (r.max > 0.0) {
            meld(Regel(39) + " " + ZijdeNaam(zijde), f.laagAfstand, r.min, r.max);
        } else {
            VrMeldingAddText(nullptr, Regel(11), KpFormatteer(Regel(40), {ZijdeNaam(zijde), f.laagAfstand}));
            gemeld = true;
        }
    }
    return gemeld;
}

bool BetonGeg_CorrigeerNuttigeHoogte(BetonGeg& g, int zijde, double* diameter, BetonMeldWijze wijze)
{
    if (diameter) *diameter = 0.0;
    if (g.rekenType != 1 || g.Zijde(zijde).basisLeeg != 0) return false;
    const double D = UtilBet_StaafMaat(g, zijde);
    if (diameter) *diameter = D;
    BetonZijdeGeg& f = g.Zijde(zijde);
    if (!(D > 1.0) || !(std::fabs(D - f.hoofdDiameter) > 0.01)) return false;
    if (wijze == BetonMeldWijze::Lijst)
        VrMeldingAddText(nullptr, Regel(11), KpFormatteer(Regel(37), {ZijdeNaam(zijde), f.hoofdDiameter, D}));
    f.hoofdDiameter = D;
    return true;
}

bool BetonDlg_ControleerDekking(void* venster, BetonGeg& g, int zijde, bool zijDekkingToets, bool toets,
                                BetonMeldWijze wijze)
{
    static bool bezig = false;
    if (bezig || (zijde != 0 && zijde != 1))
        return false;
    bezig = true;
    bool gemeld = false;
    BetonZijdeGeg& f = g.Zijde(zijde);
    const double c = f.dekking, minimum = f.minDekking;
    if (minimum > c) {
        const std::string t = KpFormatteer(Regel(27), {ZijdeNaam(zijde), c, minimum});
        if (wijze == BetonMeldWijze::Venster) {
            Waarschuw(venster, t);
            f.dekking = minimum;
        } else {
            VrMeldingAddText(nullptr, Regel(11), t);
        }
        gemeld = true;
    }
    // the side cover: beams and columns only
    const bool zijkant = g.elementType != ELEMENT_VLOER && g.elementType != ELEMENT_BREEDPLAAT && g.elementType != ELEMENT_WAND;
    const double M = std::max(g.boven.minDekking, g.onder.minDekking), s = g.boven.zijDekking;
    if (zijDekkingToets && toets && zijkant && M > s) {
        if (wijze == BetonMeldWijze::Venster) {
            const bool diameters = g.rekenType == 1;
            if (!diameters || KpBelMelding(venster, "BET_ZYDEK_WARN", MB_YESNO | MB_ICONEXCLAMATION,
                                           {ZijdeNaam(zijde), s, M}) == IDYES)
                g.boven.zijDekking = g.onder.zijDekking = M;
            gemeld = true;
        } else if (g.rekenType == 1) {
            const std::string t = KpFormatteer(BetonTekstRegel("BET_ZYDEK_WARN", 1), {ZijdeNaam(zijde), s, M});
            VrMeldingAddText(nullptr, Regel(11), t);
            gemeld = true;
        }
    }
    bezig = false;
    return gemeld;
}

double Tralie_MaxHoogte(const BetonGeg& g, double hoogte)
{
    double h = hoogte - g.onder.dekking;
    if (g.onder.hoofdLaag == 2) h -= g.dekkingOnder.lagen[1].diameter;
    h -= g.boven.minDekking + g.dekkingBoven.lagen[1].diameter;
    if (g.boven.hoofdLaag == 1) h -= g.dekkingBoven.lagen[0].diameter;
    return h;
}

int BetonDlg_ControleerTraliehoogte(void* venster, BetonGeg& g, double hoogte)
{
    if (g.tralieliggers == 0 || g.bovenwapeningOpLigger == 0) return 1;
    const double maximum = Tralie_MaxHoogte(g, hoogte);
    if (!(g.liggerHoogte > maximum)) return 1;
    if (KpBelMelding(venster, "BET_FOUT_HOOGTE_TRALIELIGGER", MB_YESNO | MB_ICONEXCLAMATION, {maximum}) == IDYES)
        g.liggerHoogte = static_cast<float>(maximum);
    return 0;
}

bool BetonGeg_TralieDekking(BetonGeg& g, double hoogte)
{
    if (g.elementType != ELEMENT_BREEDPLAAT || g.tralieliggers == 0 || g.bovenwapeningOpLigger == 0 ||
        !(hoogte > 0.0) || !(g.liggerHoogte > 0.0f))
        return false;
    // the diameters of a face's layers as its nominal-cover input holds them (main bars, second bars)
    auto diameter = [&g](int zijde, int laag) {
        const MinDekkingInvoer& inv = zijde == 1 ? g.dekkingBoven : g.dekkingOnder;
        const double d = inv.lagen[static_cast<std::size_t>(laag)].diameter;
        if (d > 0.1) return d;
        if (laag == 0) return UtilBet_StaafMaat(g, zijde);
        return BetonGeg_BuitensteLaag(g) == kBuitensteBeugels ? g.beugelDiameter : g.Zijde(zijde).verdeelDiameter;
    };
    double c = hoogte - g.onder.dekking;
    if (g.onder.hoofdLaag == 2) c -= diameter(0, 1);
    c -= g.liggerHoogte + diameter(1, 1);
    if (g.boven.hoofdLaag == 1) c -= diameter(1, 0);
    g.boven.dekking = c;
    return true;
}

bool BetonDlg_ControleerBereik(void* venster, const std::string& label, double min, double max, double& waarde)
{
    int regel = 0;
    double grens = 0;
    if (waarde < min - 0.01)
        regel = 13, grens = min;
    else if (waarde > max + 0.01)
        regel = 14, grens = max;
    else
        return false;
    Waarschuw(venster, KpFormatteer(Regel(regel), {label, waarde, grens}));
    waarde = grens;
    return true;
}

namespace {

// The centre spacing of the basic bars of a face and the largest the member allows; true when within it (one bar,
// no bars or a limit the library does not give pass).
bool HohBinnenGrens(const KpDoorsnede& d, const BetonGeg& g, int zijde, double breedte, double& hoh, double& maximum)
{
    hoh = maximum = 0.0;
    const BetonZijdeGeg& f = g.Zijde(zijde);
    const WapTekstAnalyse a = WapTekst_Analyseer(f.wapening, UtilBet_WapSoortNaarStaafSoort(g.elementType), breedte);
    const double D = a.grootsteDiameter;
    if (!a.geldig || !(D > 0.0))
        return true;
    const double n = std::round(a.oppervlak / (M_PI * D * D / 4.0));
    if (n <= 1.0)
        return true;
    const int code = BetonElementCode(g.elementType);
    double beschikbaar = breedte;
    if (code == 0) {
        beschikbaar = breedte - 2.0 * (g.boven.zijDekking + g.beugelDiameter) - D;
        hoh = beschikbaar / (n - 1.0);
    } else {
        hoh = breedte / n;
    }
    const double hoogte = 1000.0 * KpImgF64(d.img.data(), 26);  // section height [m]
    return KPBET_max_hoh(code, beschikbaar, hoogte, 0, 0, 0, &maximum) == 1 || hoh <= maximum;
}

// A floor notation in a section of groups 0, 1, 2 and 4 (beams, columns) is refused.
bool VloerNotatieGeweigerd(const KpDoorsnede& d, const std::string& tekst)
{
    const int groep = UtilBet_DoorsnedeGroep(d);
    return (groep == 0 || groep == 1 || groep == 2 || groep == 4) && IsVloerNotatie(tekst);
}

}  // namespace

bool BetonDlg_ControleerHoh(void* venster, const KpDoorsnede& d, const BetonGeg& g, int zijde, double breedte,
                            bool melding)
{
    double hoh = 0.0, maximum = 0.0;
    if (HohBinnenGrens(d, g, zijde, breedte, hoh, maximum))
        return true;
    if (melding) {
        const std::string t = KpFormatteer(Regel(zijde == 1 ? 21 : 22), {g.Zijde(zijde).wapening}) + "\n" +
                              KpFormatteer(Regel(23), {hoh, maximum});
        const std::string titel = Regel(11);
        VrMessageBoxRegular(venster, t.c_str(), titel.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
    return false;
}

bool BetonDlg_ControleerVloerNotatie(void* venster, int sectieNr, const KpDoorsnede& d, std::string& tekst,
                                     bool omzetten)
{
    if (VloerNotatieGeweigerd(d, tekst)) {
        KpBelMelding(venster, "BET_FOUT_IN_VLRWAP", MB_OK | MB_ICONEXCLAMATION, {sectieNr, tekst});
        return false;
    }
    const int type = UtilBet_DoorsnedeVormCode(d);
    if ((type == 97 || type == 98) && omzetten && !IsVloerNotatie(tekst) &&
        tekst.find_first_not_of(' ') != std::string::npos) {
        const double plaat = 1000.0 * KpImgF32(d.img.data(), 450);
        const WapTekstAnalyse a = WapTekst_Analyseer(tekst, UtilBet_WapSoortNaarStaafSoort(ELEMENT_VLOER), plaat);
        const double D = a.grootsteDiameter;
        if (a.geldig && D > 0.0 && plaat > 0.0) {
            const double n = std::round(a.oppervlak / (M_PI * D * D / 4.0));
            if (n >= 1.0) {
                const bool fractie = std::fabs(D - std::round(D)) > 0.001;
                const std::string nieuw = KpFormatteer(fractie ? "%.1f-%.0f" : "%.0f-%.0f", {D, plaat / n});
                KpBelMelding(venster, "BET_FOUT_IN_VLRWAP2", MB_OK | MB_ICONINFORMATION, {sectieNr, tekst, nieuw, plaat});
                tekst = nieuw;
            }
        }
    }
    return true;
}

namespace {

// The covers of a section's record before it is checked: each face's minimum cover set on `g` (true where it
// could be determined), and whether the lattice girders that carry the top bars of a wide-slab floor stand higher
// than they may (that is its own finding, not also a top cover below its minimum: the top bars resting on the
// girders get the cover the girders leave them).
struct DekkingStand {
    bool minimum[2] = {false, false};
    bool tralieTeHoog = false;
};
DekkingStand BepaalDekkingStand(const KpModel& m, const KpDoorsnede& d, BetonGeg& g, double hoogte)
{
    DekkingStand s;
    // the lattice girder's limit takes the top minimum cover: determined before the covers are looked at
    for (int zijde : {1, 0})
        s.minimum[zijde] = BetonGeg_BepaalMinimumDekking(m, d, g, zijde);
    s.tralieTeHoog = BetonGeg_TralieDekking(g, hoogte) && g.liggerHoogte > Tralie_MaxHoogte(g, hoogte);
    return s;
}

}  // namespace

int BetonGeg_ControleerAlleDoorsneden(const KpModel& m, bool toets)
{
    int gemeld = 0;
    const std::size_t n = std::min(m.proj.doorsneden.size(), m.proj.wapDoorsneden.size());
    for (std::size_t i = 0; i < n; ++i) {
        const KpDoorsnede& d = m.proj.doorsneden[i];
        if (!UtilBet_IsBetonDoorsnede(d, m))
            continue;
        BetonGeg g = BetonGeg_UitOpslag(m.proj.wapDoorsneden[i]);  // a copy: the batch changes nothing
        if (!BetonGeg_IsGeldig(g))
            continue;
        const bool balkOfKolom = g.elementType == ELEMENT_BALK || g.elementType == ELEMENT_KOLOM;
        const double hoogte = 1000.0 * KpImgF64(d.img.data(), 26);
        // a girder too high is reported once, below
        const DekkingStand stand = BepaalDekkingStand(m, d, g, hoogte);
        const bool* minimum = stand.minimum;
        const bool tralieTeHoog = stand.tralieTeHoog;
        for (int zijde : {1, 0}) {
            if (!minimum[zijde] || (zijde == 1 && tralieTeHoog))
                continue;
            gemeld += BetonDlg_ControleerDekking(nullptr, g, zijde, zijde == 1 && balkOfKolom && g.rekenType == 1, toets,
                                                 BetonMeldWijze::Lijst)
                          ? 1
                          : 0;
        }
        // the diameter of the effective depth against the basic bars (the design takes the bars')
        for (int zijde : {1, 0})
            gemeld += BetonGeg_CorrigeerNuttigeHoogte(g, zijde, nullptr, BetonMeldWijze::Lijst) ? 1 : 0;
        if (toets && g.elementType == ELEMENT_BALK && hoogte > 0.0)
            gemeld += BetonGeg_ControleerTussenruimtes(g, hoogte) ? 1 : 0;
        // lattice girders carrying the top bars of a wide-slab floor
        if (g.elementType == ELEMENT_BREEDPLAAT && g.tralieliggers != 0 && g.bovenwapeningOpLigger != 0 &&
            hoogte > 0.0) {
            const double maximum = Tralie_MaxHoogte(g, hoogte);
            if (g.liggerHoogte > maximum) {
                VrMeldingAddText(nullptr, BetonTekstRegel("BET_FOUT_HOOGTE_TRALIELIGGER", 0),
                                 KpFormatteer(BetonTekstRegel("BET_FOUT_HOOGTE_TRALIELIGGER", 1), {maximum}) + " " +
                                     BetonTekstRegel("BET_FOUT_HOOGTE_TRALIELIGGER", 2));
                ++gemeld;
            }
        }
    }
    return gemeld;
}

std::vector<BetonBevinding> BetonGeg_Bevindingen(const KpModel& m, const KpDoorsnede& d, BetonGeg g)
{
    std::vector<BetonBevinding> uit;
    if (KPLIB_GetNormBeton() == 0 || !BetonGeg_IsGeldig(g))
        return uit;
    auto voeg = [&uit](BetonBevindingSoort soort, int zijde, double waarde, double grens, std::string tekst = {}) {
        uit.push_back({soort, zijde, waarde, grens, std::move(tekst)});
    };
    const bool balkOfKolom = g.elementType == ELEMENT_BALK || g.elementType == ELEMENT_KOLOM;
    const double hoogte = 1000.0 * KpImgF64(d.img.data(), 26);
    const DekkingStand stand = BepaalDekkingStand(m, d, g, hoogte);
    const bool* minimum = stand.minimum;
    const bool tralieTeHoog = stand.tralieTeHoog;
    for (int zijde : {0, 1}) {
        const BetonZijdeGeg& f = g.Zijde(zijde);
        if (zijde == 1 && tralieTeHoog)
            continue;
        if (minimum[zijde] && f.minDekking > f.dekking + 1e-9)
            voeg(BetonBevindingSoort::Dekking, zijde, f.dekking, f.minDekking);
    }
    // the side cover (top face's field) of beams and columns in diameter mode
    if (minimum[0] && minimum[1] && balkOfKolom && g.rekenType == 1) {
        const double M = std::max(g.boven.minDekking, g.onder.minDekking);
        if (M > g.boven.zijDekking)
            voeg(BetonBevindingSoort::ZijDekking, -1, g.boven.zijDekking, M);
    }
    for (int zijde : {0, 1}) {
        const double gegeven = g.Zijde(zijde).hoofdDiameter;
        double staven = 0.0;
        if (BetonGeg_CorrigeerNuttigeHoogte(g, zijde, &staven, BetonMeldWijze::Venster))
            voeg(BetonBevindingSoort::NuttigeHoogte, zijde, gegeven, staven);
    }
    if (g.rekenType == 1) {
        const double breedte = 1000.0 * KpImgF64(d.img.data(), 34);
        for (int zijde : {0, 1}) {
            const BetonZijdeGeg& f = g.Zijde(zijde);
            double hoh = 0.0, maximum = 0.0;
            if (f.wapening.find_first_not_of(' ') != std::string::npos && breedte > 0.0 &&
                !HohBinnenGrens(d, g, zijde, breedte, hoh, maximum))
                voeg(BetonBevindingSoort::Hoh, zijde, hoh, maximum, f.wapening);
            for (const std::string* t : {&f.wapening, &f.wapeningTweedeLaag})
                if (VloerNotatieGeweigerd(d, *t))
                    voeg(BetonBevindingSoort::VloerNotatie, zijde, 0.0, 0.0, *t);
        }
    }
    if (g.elementType == ELEMENT_BALK && hoogte > 0.0) {
        double vanaf = 0.0;
        for (int zijde : {1, 0}) {
            vanaf = BetonGeg_MinTussenruimte(g, zijde, vanaf);
            const double s = g.Zijde(zijde).minTussenruimte;
            if (s > 0.1 && s < vanaf - 0.01)
                voeg(BetonBevindingSoort::Tussenruimte, zijde, s, vanaf);
        }
        for (int zijde : {0, 1}) {
            const double a = g.Zijde(zijde).laagAfstand;
            if (!(a > 0.1)) continue;
            const BetonLaagAfstandGrenzen r = BetonGeg_TweedeLaagGrenzen(g, zijde, hoogte);
            if (!(r.max > 0.0))
                voeg(BetonBevindingSoort::GeenTweedeLaag, zijde, a, 0.0);
            else if (a < r.min - 0.01)
                voeg(BetonBevindingSoort::LaagAfstandKlein, zijde, a, r.min);
            else if (a > r.max + 0.01)
                voeg(BetonBevindingSoort::LaagAfstandGroot, zijde, a, r.max);
        }
    }
    if (g.elementType == ELEMENT_BREEDPLAAT && g.tralieliggers != 0 && g.bovenwapeningOpLigger != 0 && hoogte > 0.0) {
        const double maximum = Tralie_MaxHoogte(g, hoogte);
        if (g.liggerHoogte > maximum)
            voeg(BetonBevindingSoort::Traliehoogte, 1, g.liggerHoogte, maximum);
    }
    return uit;
}

}  // namespace ruzer1
