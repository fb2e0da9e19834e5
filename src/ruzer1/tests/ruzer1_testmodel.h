// Concrete test projects: continuous beams of a 300 x 600 C30/37 section with B500B bars (cover 30 on both
// faces, stirrup 8, main bars 20 in one layer, reinforcement in mm2, no basic bars) on pinned supports, a
// uniform load in one load case and one ultimate combination of factor 1.0. Used by the tests, by the tool that
// writes tests/data/concrete and by the benchmark.
#pragma once

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../kprek/driver/tests/KpRoosterBouwer.h"
#include "KpBalkHulp.h"
#include "KpBalkVelden.h"
#include "KpBetonAlgGeg.h"
#include "KpBetonGeg.h"
#include "KpProjectBestand.h"
#include "KpVwapBereik.h"
#include "KpRekAlleCombinaties.h"
#include "KpRekenen.h"
#include "ruzer1_run.h"

namespace ruzer1test {

// The reinforced-section record of the test section (height in mm).
inline ruzer1::BetonGeg TestBetonGeg(double hoogte = 600) {
    ruzer1::BetonGeg g = ruzer1::BetonGeg_Standaard(ruzer1::ELEMENT_BALK);
    g.rekenType = 0;
    g.fsrep = 500;
    g.staalsoort = 5;  // B500B (1-based in the library's list B400A .. B600C)
    g.breukrek = 0.05;  // its eps_uk
    // as the program makes the record of the section: shear dimensions from it, the stored values read
    g.dwkBreedte = 300;
    g.dwkHoogte = hoogte;
    g.vlag200 = 1;
    g.beugelDiameter = 8;
    g.theta = 21.8014;  // cot theta = 2.5
    for (int z = 0; z < 2; ++z) {
        ruzer1::BetonZijdeGeg& f = g.Zijde(z);
        f.dekking = 30;
        f.hoofdDiameter = 20;
        f.hoofdLaag = 1;
        f.laagAfstand = 0;
        f.wapening = "0";
    }
    return g;
}

// The test material (C30/37), the rectangle `hoogte` x `breedte` (m) as the first section with the test record,
// the concrete settings and the calculation type of a concrete model set up by `r`.
inline void ZetTestBetonDoorsnede(KpModel& m, kprekdrvtest::Rooster& r, double hoogte, double breedte) {
    Materiaal& mat = *m.g_pMaterialen->At<Materiaal>(0);
    KpZetTekst(mat.Description, "C30/37");
    mat.MaterialType = 2;
    mat.Quality = 30;
    mat.EmodulusX = 33000;
    mat.Poisson = 0.2;
    mat.SpecificWeight = 0;
    m.proj.doorsneden.clear();
    // A, I and the torsion constant of the rectangle (0.229 b^3 h for h / b = 2, the test section's)
    const double kort = std::min(breedte, hoogte), lang = std::max(breedte, hoogte);
    r.Doorsnede(breedte * hoogte, breedte * hoogte * hoogte * hoogte / 12.0, 0.229 * kort * kort * kort * lang, hoogte,
                breedte);
    uint8_t* s = m.proj.doorsneden[0].img.data();
    KpImgZetI16(s, kDoorsnedeVormType, 2);  // rectangle
    KpImgZetI16(s, 202, 2);                  // group: beam
    KpZetTekstUtf8(reinterpret_cast<char*>(s + kDoorsnedeOmschrijving), 48,
                   "B*H " + std::to_string(static_cast<int>(std::lround(breedte * 1000.0))) + "*" +
                       std::to_string(static_cast<int>(std::lround(hoogte * 1000.0))));
    ruzer1::BetonGeg geg = TestBetonGeg(hoogte * 1000.0);
    geg.dwkBreedte = breedte * 1000.0;
    m.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(geg)};
    BetonInstellingen_Default(m.proj.betonAlgGeg);
    m.g_AlgGeg.CalculationType = 1;
}

// A model of `aantalBalken` parallel beams (2 m apart) of `velden` spans of `veldLengte` m each, loaded by q
// (kN/m, downward) in one load case, with `combinaties` ultimate combinations of factors 1.0 .. (the first 1.0).
// With `veldGevallen` every span also gets a load case of its own (q on that span alone) and combination c
// adds the spans whose bit is set in c (patterned live load). `hoogte` and `breedte` are the section's (m).
inline void BouwBetonBalken(KpModel& m, int aantalBalken, int velden, double veldLengte, double q,
                            int combinaties = 1, bool veldGevallen = false, double hoogte = 0.6,
                            double breedte = 0.3) {
    kprekdrvtest::Rooster r(m);
    ZetTestBetonDoorsnede(m, r, hoogte, breedte);
    // the first support of a beam is a fork: it holds the rotation about the beam's axis too (a beam on pinned
    // supports alone could turn about its axis)
    SteunpuntType vork{};
    vork.Ztranslation.Type = 1;
    vork.Xrotation.Type = 1;
    const int vorkType = SteunpuntType_ZoekOfVoegToe(m, vork) + 1;
    const int g = r.Geval("q");
    std::vector<int> veld;
    for (int v = 0; veldGevallen && v < velden; ++v) veld.push_back(r.Geval(("q" + std::to_string(v + 1)).c_str()));
    const double L = velden * veldLengte;
    // grid lines "A" (x = 0) and "B" (x = L) across the beams, one line "1", "2", ... along each beam
    auto lijn = [&](const std::string& naam, double x1, double y1, double x2, double y2) {
        Stramien st{};
        KpZetTekst(st.Description, naam);
        st.Xstart = x1, st.Ystart = y1, st.Xend = x2, st.Yend = y2;
        KpTabelVoegToe(KpModel_Stramienen(m), &st);
    };
    lijn("A", 0, -1, 0, 2.0 * aantalBalken);
    lijn("B", L, -1, L, 2.0 * aantalBalken);
    for (int b = 0; b < aantalBalken; ++b) lijn(std::to_string(b + 1), -1, 2.0 * b, L + 1, 2.0 * b);
    for (int b = 0; b < aantalBalken; ++b) {
        const int i = r.Balk(0, 2.0 * b, L, 2.0 * b);
        KpZetTekst(GetBalk(m, i)->rec.PositionStart, "A " + std::to_string(b + 1));
        KpZetTekst(GetBalk(m, i)->rec.PositionEnd, "B " + std::to_string(b + 1));
        for (int v = 0; v <= velden; ++v) r.Steunpunt(i, v * veldLengte, v == 0 ? vorkType : 1);
        r.Last(i, g, 1, -q, 0.0, L);
        for (std::size_t v = 0; v < veld.size(); ++v)
            r.Last(i, veld[v], 1, -q, v * veldLengte, (v + 1) * veldLengte);
    }
    for (int c = 0; c < combinaties; ++c) {
        const int k = r.Combinatie({{g, 1.0 + 0.001 * c}});
        LoadCombination& comb = *m.g_pCombinaties->At<LoadCombination>(k);
        comb.Sets[0].IntensityType = 1;
        for (std::size_t v = 0; v < veld.size(); ++v) {
            if (!((c >> v) & 1)) continue;
            CombinatieTerm& t = comb.Sets[comb.NumberOfSets++];
            t.LoadCaseID = static_cast<int16_t>(veld[v] + 1);
            t.Factor = 1.5;
            t.IntensityType = 1;
        }
    }
    m.g_AlgGeg.Status[1] = 0;
}

// A line of `stukken` beams of `stukLengte` m joined end to end (each end connection "NDM", so the joints carry
// moment), on a support at each joint and at both ends of the line, loaded by q (kN/m, downward) in one load case
// with one ultimate combination of factor 1.0.
inline void BouwBetonLijn(KpModel& m, int stukken, double stukLengte, double q) {
    kprekdrvtest::Rooster r(m);
    ZetTestBetonDoorsnede(m, r, 0.6, 0.3);
    SteunpuntType vork{};
    vork.Ztranslation.Type = 1;
    vork.Xrotation.Type = 1;
    const int vorkType = SteunpuntType_ZoekOfVoegToe(m, vork) + 1;
    const int g = r.Geval("q");
    // grid lines "A", "B", ... across the line at the joints and its ends, line "1" along it
    auto lijn = [&](const std::string& naam, double x1, double y1, double x2, double y2) {
        Stramien st{};
        KpZetTekst(st.Description, naam);
        st.Xstart = x1, st.Ystart = y1, st.Xend = x2, st.Yend = y2;
        KpTabelVoegToe(KpModel_Stramienen(m), &st);
    };
    for (int i = 0; i <= stukken; ++i) lijn(std::string(1, static_cast<char>('A' + i)), i * stukLengte, -1, i * stukLengte, 1);
    lijn("1", -1, 0, stukken * stukLengte + 1, 0);
    for (int i = 0; i < stukken; ++i) {
        const int b = r.Balk(i * stukLengte, 0.0, (i + 1) * stukLengte, 0.0);
        KpZetTekst(GetBalk(m, b)->rec.PositionStart, std::string(1, static_cast<char>('A' + i)) + " 1");
        KpZetTekst(GetBalk(m, b)->rec.PositionEnd, std::string(1, static_cast<char>('B' + i)) + " 1");
        if (i == 0) r.Steunpunt(b, 0.0, vorkType);
        r.Steunpunt(b, stukLengte, i == 0 ? vorkType : 1);
        r.Last(b, g, 1, -q, 0.0, stukLengte);
    }
    const int k = r.Combinatie({{g, 1.0}});
    m.g_pCombinaties->At<LoadCombination>(k)->Sets[0].IntensityType = 1;
    m.g_AlgGeg.Status[1] = 0;
}

// The test record with the stirrup spacings "300;250;200;150;125;100;75;50".
inline ruzer1::BetonGeg TestBetonGegMetReeks() {
    ruzer1::BetonGeg g = TestBetonGeg();
    g.beugelAfstanden = "300;250;200;150;125;100;75;50";
    return g;
}

// Gives the first section the record g, analyses the model and designs its concrete beams; the data of beam 0,
// null when the analysis or the design failed.
inline const ruzer1::BetonBalkData* OntwerpEersteBalk(KpModel& m, const ruzer1::BetonGeg& g) {
    m.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(g)};
    kprek::RekenModel* rm = kprekdrv::RekEnsureAllCombinations(nullptr, m) ? kprekdrv::KpHuidigRekenModel() : nullptr;
    if (rm == nullptr) return nullptr;
    ruzer1::HRV_check_normen_rekenen(m, rm);
    return ruzer1::GetBalkBetonResultaat(m, 0);
}

// A point torque T (kNm, about the beam axis) at x (m) on beam b in load case 0.
inline void TorsieMoment(KpModel& m, int b, double T, double x) {
    VrDynArray* l = KpVeldlastLijst(*GetBalk(m, b), 0);
    VeldLast v{};
    v.Type = 9;
    v.LoadStart = v.LoadEnd = static_cast<float>(T);
    v.Distance = v.PositionStart = v.PositionEnd = static_cast<float>(x);
    v.BeamNr = b + 1;
    v.LoadIndex = l->count;
    KpTabelVoegToe(l, &v);
}

// A compression layer of `dikte` m of material `materiaal` (1-based) with the joint surface `vlak` (11 very
// smooth .. 14 indented) on the first section.
inline void Druklaag(KpModel& m, double dikte, int materiaal, int vlak) {
    uint8_t* s = m.proj.doorsneden[0].img.data();
    KpImgZetF64(s, 236, dikte);
    KpImgZetI32(s, 244, materiaal);
    KpImgZetI32(s, 362, vlak);
}

// Reads a binary project (the hand case of tests/data/concrete) into the program's model, analyses every
// combination and designs its concrete beams; the data of beam 0, null when reading, analysis or design failed.
inline ruzer1::BetonBalkData* LeesEnOntwerp(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    if (!in) return nullptr;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    KpInstalleerBalkGeometrie();
    if (LeesProjectBytes(bytes, pad.c_str(), 0, false, nullptr) != 1) return nullptr;
    kprek::RekenModel* rm =
        kprekdrv::RekEnsureAllCombinations(nullptr, g_Model) ? kprekdrv::KpHuidigRekenModel() : nullptr;
    if (rm == nullptr) return nullptr;
    ruzer1::HRV_check_normen_rekenen(g_Model, rm);
    return ruzer1::GetBalkBetonResultaat(0);
}

// A prescribed range i of n bars of diameter dia in layer `laag`, needed over its whole length.
inline VwapBereik TestBereik(int i, int laag, double n, double dia, double begin, double eind) {
    VwapBereik r;
    r.Nummer = r.LabelNummer = static_cast<int16_t>(i);
    r.Laag = laag;
    r.Zijde = static_cast<int16_t>(laag % 2);
    r.Aantal = n, r.Diameter = dia, r.Mm2 = n * 3.14159265358979323846 * dia * dia / 4;
    r.Begin = r.NodigBegin = begin, r.Eind = r.NodigEind = eind;
    r.StaafSoort = 1, r.BreedteAfhankelijk = 1;
    return r;
}

}  // namespace ruzer1test
