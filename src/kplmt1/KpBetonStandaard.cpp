// The standard concrete data per section group in the settings, and the bundling switches.
#include "KpBetonStandaard.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "KpBetonHulp.h"
#include "KpBetonStaal.h"
#include "KpModel.h"
#include "KpModelRecords.h"
#include "kpbet.h"
#include "kpio_strfmt.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace ruzer1 {

namespace {

// One number of a key's line: its kind, the field and its write format.
struct Getal {
    enum Soort { I32, I16, F64, F32 } soort;
    void* veld;
    const char* formaat;
};
Getal I(int32_t& v, const char* f = "%d") { return {Getal::I32, &v, f}; }
Getal S(int16_t& v, const char* f = "%d") { return {Getal::I16, &v, f}; }
Getal D(double& v, const char* f) { return {Getal::F64, &v, f}; }
Getal F(float& v, const char* f) { return {Getal::F32, &v, f}; }

// A whole token as a number of the kind; false when it is not one (or not finite, or out of range).
bool LeesGetal(const std::string& t, const Getal& g) {
    const char* b = t.c_str();
    char* e = nullptr;
    errno = 0;
    if (g.soort == Getal::I32 || g.soort == Getal::I16) {
        const long v = std::strtol(b, &e, 10);
        if (e == b || *e != '\0' || errno != 0) return false;
        if (g.soort == Getal::I32) {
            if (v < INT32_MIN || v > INT32_MAX) return false;
            *static_cast<int32_t*>(g.veld) = static_cast<int32_t>(v);
        } else {
            if (v < INT16_MIN || v > INT16_MAX) return false;
            *static_cast<int16_t*>(g.veld) = static_cast<int16_t>(v);
        }
        return true;
    }
    double v = 0;
    char rest = 0;
    if (VR_SscanfC(b, "%lf%c", &v, &rest) != 1 || !std::isfinite(v)) return false;
    if (g.soort == Getal::F64) {
        *static_cast<double*>(g.veld) = v;
    } else {
        if (std::fabs(v) > 3.0e38) return false;
        *static_cast<float*>(g.veld) = static_cast<float>(v);
    }
    return true;
}

std::string Schrijf(const Getal& g) {
    char buf[64] = {};
    switch (g.soort) {
        case Getal::I32: VR_SnprintfC(buf, sizeof buf, g.formaat, *static_cast<int32_t*>(g.veld)); break;
        case Getal::I16: VR_SnprintfC(buf, sizeof buf, g.formaat, static_cast<int>(*static_cast<int16_t*>(g.veld))); break;
        case Getal::F64: VR_SnprintfC(buf, sizeof buf, g.formaat, *static_cast<double*>(g.veld)); break;
        case Getal::F32: VR_SnprintfC(buf, sizeof buf, g.formaat, static_cast<double>(*static_cast<float*>(g.veld))); break;
    }
    return buf;
}

// A line of numbers: written joined by blanks; read token by token up to the first that does not read.
void Regel(bool schrijf, const std::string& sectie, const std::string& sleutel, std::vector<Getal> getallen) {
    if (schrijf) {
        std::string t;
        for (const Getal& g : getallen) t += (t.empty() ? "" : " ") + Schrijf(g);
        SetAlgInstStr(sectie.c_str(), sleutel.c_str(), t.c_str());
        return;
    }
    const std::string t = GetAlgInstStr(sectie.c_str(), sleutel.c_str(), "");
    std::size_t i = 0;
    for (const Getal& g : getallen) {
        const std::size_t b = t.find_first_not_of(" \t", i);
        if (b == std::string::npos) return;
        std::size_t e = t.find_first_of(" \t", b);
        if (e == std::string::npos) e = t.size();
        if (!LeesGetal(t.substr(b, e - b), g)) return;
        i = e;
    }
}

// A text value: a missing key (or an empty value) leaves the field as it is.
void Tekst(bool schrijf, const std::string& sectie, const std::string& sleutel, std::string& veld, std::size_t grootte) {
    if (schrijf) {
        SetAlgInstStr(sectie.c_str(), sleutel.c_str(), BetonTekstPassend(veld, grootte).c_str());
        return;
    }
    const std::string t = GetAlgInstStr(sectie.c_str(), sleutel.c_str(), "");
    if (!t.empty()) veld = BetonTekstPassend(t, grootte);
}

const char* GroepNaam(int groep) {
    switch (groep) {
        case 2: return "Balk";
        case 3: return "Vloer";
        case 4: return "Kolom";
        case 5: return "Wand";
        case 6: return "BrPlt";
        default: return nullptr;
    }
}

double MateriaalSterkte(const KpModel* m, int nr) {
    if (m == nullptr || m->g_pMaterialen == nullptr || nr < 1 || nr > m->g_pMaterialen->count) return 0.0;
    return m->g_pMaterialen->At<Materiaal>(nr - 1)->Quality;
}

}  // namespace

std::string BetonTekstRecord_Sectie(int groep, bool breedplaat) {
    const char* naam = GroepNaam(groep);
    if (naam == nullptr) return "";
    std::string s = std::string("Beton_") + naam;
    if (breedplaat && (groep == 3 || groep == 6)) s += "_Brpl";
    return s;
}

void BetonTekstRecord_Zijde(bool schrijf, const std::string& sectie, BetonZijdeGeg& z, const std::string& p) {
    Regel(schrijf, sectie, p + "Wap1", {D(z.hoofdDiameter, "%.1lf"), I(z.geheel8), D(z.minTussenruimte, "%.1lf"), I(z.aanhechting)});
    Tekst(schrijf, sectie, p + "BasisWapMm2", z.basisTekstPerModus[0], 24);
    Tekst(schrijf, sectie, p + "BasisWapDiam", z.basisTekstPerModus[1], 24);
    Tekst(schrijf, sectie, p + "BylegWap", z.bijlegDiameters, 24);
    Regel(schrijf, sectie, p + "Dekking",
          {I(z.milieuklasse), I(z.afwijkingsklasse), D(z.dekking, "%.1lf"), D(z.zijDekking, "%.1lf"),
           D(z.minDekking, "%.2lf"), I(z.dekkingSchakelaar)});
    if (z.milieuklasse == 0)
        z.milieuklasse = kpbet::MIL_X0;
    else if (z.milieuklasse >= 1 && z.milieuklasse <= 5)
        z.milieuklasse = KPBET_milieu_oud2nieuw(z.milieuklasse);
    // the exposure structure in the order +208, +184, +204, +188, +192, +200, +196
    auto& m = z.milieu;
    Regel(schrijf, sectie, p + "Milieu", {I(m[6]), I(m[0]), I(m[5]), I(m[1]), I(m[2]), I(m[4]), I(m[3])});
    Regel(schrijf, sectie, p + "Waplaag",
          {I(z.hoofdLaag), D(z.verdeelDiameter, "%.1lf"), D(z.laagAfstand, "%.1lf"), I(z.bijlegPositie), I(z.basisVerhogen)});
    Regel(schrijf, sectie, p + "MinWapScheuren", {I(z.minWapening732)});
    Tekst(schrijf, sectie, p + "BasisWap2", z.wapeningTweedeLaag, 24);
    Tekst(schrijf, sectie, p + "BasisVspWap", z.voorspanTekst, 24);
    Regel(schrijf, sectie, p + "BasisBreedpl",
          {I(z.vlag216), I(z.basisLeeg), I(z.percentage), D(z.schilTolerantie, "%.1lf"), D(z.bijlegDiameter, "%.0lf"),
           D(z.dekkingOpPlaat, "%.0lf")});
}

void BetonTekstRecord_Zijden(bool schrijf, const std::string& sectie, BetonGeg& g, const std::string& naam) {
    const std::string boven = (naam + "_Boven").substr(0, 30), onder = (naam + "_Onder").substr(0, 30);
    BetonTekstRecord_Zijde(schrijf, sectie, g.boven, boven);
    BetonTekstRecord_Zijde(schrijf, sectie, g.onder, onder);
}

bool BetonTekstRecord_LeesSchrijf(bool schrijf, int groep, bool breedplaat, KpDoorsnede* sectieRec, BetonGeg& g,
                                  const KpModel* m) {
    const std::string normSectie = BetonTekstRecord_Sectie(groep, false);
    if (normSectie.empty()) return false;
    const int norm = KPLIB_GetNormBeton();
    if (schrijf) {
        iSetAlgInstStr(normSectie.c_str(), "Norm", norm);
    } else {
        int16_t opgeslagen = 0;
        const std::string t = GetAlgInstStr(normSectie.c_str(), "Norm", "");
        Getal n = S(opgeslagen);
        if (!t.empty() && LeesGetal(t, n) && opgeslagen != norm) return false;
    }
    const std::string sectie = BetonTekstRecord_Sectie(groep, breedplaat);
    if (sectieRec != nullptr) {
        uint8_t* s = sectieRec->img.data();
        std::string oms = KpTekstUtf8(reinterpret_cast<const char*>(s + kDoorsnedeOmschrijving), 48);
        Tekst(schrijf, sectie, "Prf_oms", oms, 48);
        if (!schrijf) KpZetTekstUtf8(reinterpret_cast<char*>(s + kDoorsnedeOmschrijving), 48, oms);
        double b = KpImgF64(s, 34), h = KpImgF64(s, 26);
        Regel(schrijf, sectie, "Prf_afm1", {D(b, "%.3lf"), D(h, "%.3lf")});
        KpImgZetF64(s, 34, b);
        KpImgZetF64(s, 26, h);
        int16_t vorm = KpImgI16(s, kDoorsnedeVormType);
        double w[8];
        for (int k = 0; k < 8; ++k) w[k] = KpImgF64(s, 90 + 8 * k);
        Regel(schrijf, sectie, "Prf_afm2",
              {S(vorm), D(w[0], "%.3lf"), D(w[1], "%.3lf"), D(w[2], "%.3lf"), D(w[3], "%.3lf"), D(w[4], "%.3lf"),
               D(w[5], "%.3lf"), D(w[6], "%.3lf"), D(w[7], "%.3lf")});
        KpImgZetI16(s, kDoorsnedeVormType, vorm);
        for (int k = 0; k < 8; ++k) KpImgZetF64(s, 90 + 8 * k, w[k]);
    }
    Regel(schrijf, sectie, "alg1",
          {I(g.elementType), I(g.rekenType), D(g.fsrep, "%.1lf"), I(g.staalsoort), D(g.breukrek, "%.5f"), I(g.ongewapend)});
    const bool beugelStaalWasNul = g.beugelStaal == 0;
    Regel(schrijf, sectie, "dwk1",
          {D(g.beugelSterkte, "%.1lf"), D(g.beugelDiameter, "%.1lf"), D(g.minBeugelAfstand, "%.1lf"),
           I(g.beugelAlternatief), I(g.beugelStaal)});
    if (!schrijf) BetonStaal_ControleerSoort(beugelStaalWasNul ? 0.0f : 1.0f, 1.0f, g.beugelStaal, g.beugelSterkte);
    Regel(schrijf, sectie, "dwk2",
          {D(g.dwkBreedte, "%.3lf"), D(g.dwkHoogte, "%.3lf"), I(g.potenPerBeugel), I(g.dwkControle),
           I(g.dwkAfmetingenAutomatisch), D(g.theta, "%.1lf"), I(g.hefboomarm), I(g.potenInvoer),
           I(g.potenDetaillering), I(g.potenPerDoorsnede)});
    if (!schrijf) {
        g.controleerDetaillering = 1;
        g.vlag200 = 0;
    }
    Regel(schrijf, sectie, "alg2",
          {I(g.bundelen), D(g.grootsteKorrel, "%.1lf"), D(g.stortsleuf, "%.1lf"), I(g.controleerDetaillering),
           I(g.vlag200), D(g.belasteBreedte, "%.0lf"), I(g.detailleringArt97)});
    if (!schrijf) g.vlag200 = 1;
    Tekst(schrijf, sectie, "Beugelafst", g.beugelAfstanden, 40);
    if (breedplaat && (groep == 3 || groep == 6)) {
        double topping = sectieRec ? KpImgF64(sectieRec->img.data(), 236) : 0.0;
        Regel(schrijf, sectie, "alg3",
              {D(topping, "%.3lf"), I(g.voorspanstaal), D(g.sigmaP0, "%.1lf"), D(g.sterkteBijAflaten, "%.1lf"),
               I(g.cementElement), I(g.cementDruklaag), I(g.dagenEersteVochtperiode), D(g.vochtEerste, "%.1lf"),
               D(g.vochtDaarna, "%.1lf")});
        if (sectieRec) KpImgZetF64(sectieRec->img.data(), 236, topping);
        Tekst(schrijf, sectie, "Vsp_Kwal", g.voorspanstaalTekst, 16);
        if (schrijf && sectieRec) {
            double dl = MateriaalSterkte(m, KpImgI32(sectieRec->img.data(), 244));
            double el = MateriaalSterkte(m, KpImgI16(sectieRec->img.data(), kDoorsnedeMateriaal));
            Regel(true, sectie, "vsp_bkwal", {D(dl, "%.1lf"), D(el, "%.1lf")});
        }
        float plaat = sectieRec ? KpImgF32(sectieRec->img.data(), 450) : 0.0f;
        Regel(schrijf, sectie, "alg4",
              {F(plaat, "%.1f"), I(g.staafAantalBoven), I(g.staafAantalOnder), F(g.staafDiameterBoven, "%.1f"),
               F(g.staafDiameterOnder, "%.1f"), F(g.liggerHoogte, "%.1f"), F(g.liggerAfstand, "%.1f"),
               I(g.liggersInMoment), I(g.bovenwapeningOpLigger)});
        if (sectieRec) KpImgZetF32(sectieRec->img.data(), 450, plaat);
    }
    Regel(schrijf, sectie, "dwk3", {I(g.dwkWapeningType), I(g.hefboomGedrongenGegeven), D(g.hefboomGedrongen, "%.3lf")});
    Regel(schrijf, sectie, "alg_tralie",
          {I(g.staafAantalBoven), I(g.staafAantalOnder), F(g.staafDiameterBoven, "%.0f"), F(g.staafDiameterOnder, "%.0f"),
           F(g.liggerHoogte, "%.0f"), F(g.liggerAfstand, "%.0f"), I(g.liggersInMoment), I(g.bovenwapeningOpLigger),
           I(g.tralieliggers), F(g.diagonaalDiameter, "%.0f"), F(g.diagonaalAantal, "%.0f"), F(g.diagonaalSteek, "%.0f"),
           D(g.diagonaalSterkte, "%.0lf"), F(g.diagonaalHoek, "%.0f")});
    BetonTekstRecord_Zijden(schrijf, sectie, g, GroepNaam(groep));
    if (g.rekenType == 0 || g.rekenType == 1)
        for (int z = 0; z < 2; ++z) g.Zijde(z).wapening = g.Zijde(z).basisTekstPerModus[static_cast<std::size_t>(g.rekenType)];
    if (schrijf) FlushProgramXmlFile();
    return true;
}

int Beton_GetBundelenHoofdwapening() { return iGetAlgInstStr("beton", "Bundelen_Hoofdwapening", 1); }
int Beton_GetBundelen_8_9_1() { return iGetAlgInstStr("beton", "Bundelen_8_9_1", KPLIB_GetVexoTestAuto() ? 0 : 1); }
int Beton_GetDubBgl_9_11_4_4() { return iGetAlgInstStr("beton", "DubBgl_9_11_4_4", 0); }
void Beton_SetBundelenHoofdwapening(int w) { iSetAlgInstStr("beton", "Bundelen_Hoofdwapening", w); }
void Beton_SetBundelen_8_9_1(int w) { iSetAlgInstStr("beton", "Bundelen_8_9_1", w); }
void Beton_SetDubBgl_9_11_4_4(int w) { iSetAlgInstStr("beton", "DubBgl_9_11_4_4", w); }

}  // namespace ruzer1
