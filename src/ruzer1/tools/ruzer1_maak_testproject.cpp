// Writes the concrete hand case as a binary project: two spans of 7 m on pinned supports at 0, 7 and 14 m,
// q = 40 kN/m, one ultimate combination of factor 1.0 (tests/data/concrete/twee_velden.lmw); with
// --druklaag-torsie one span of 7 m with a torque of 30 kNm at mid-span and a rough compression layer
// (tests/data/concrete/druklaag_torsie.lmw); or, with --zaden, the default reinforced-section records of the five
// element kinds as seeds of betongeg_fuzz; with --voorgeschreven the hand case designed in bar diameters with
// the engineer's ranges: 2x16 at the bottom of the first span, 4x20 on top over the inner support, 3x16 at the
// bottom of the second span (tests/data/concrete/twee_velden_voorgeschreven.lmw); with --bruikbaarheid the hand
// case with a frequent and a quasi-permanent combination of factor 1.0 besides the ultimate one and crack control
// without calculation (7.3.3) (tests/data/concrete/twee_velden_bruikbaarheid.lmw); with --een-veld one span of
// 6 m of a 300 x 500 section under q = 30 kN/m in an ultimate, a characteristic, a frequent, a quasi-permanent
// and a permanent combination of factor 1.0, designed in bar diameters, with the engineer's 3x20 at the bottom
// over the whole beam (tests/data/concrete/een_veld_voorgeschreven.lmw); with --bezwijkend the hand case under
// q = 400 kN/m, whose section cannot take the moments and whose stirrups cannot take the shear
// (tests/data/concrete/twee_velden_bezwijkend.lmw); with --brand one span of 8 m of a 300 x 500 section under
// q = 12.5 kN/m, axis distance 45 mm from the underside and the sides, fire resistance R90 heated from below and
// a fire combination of factor 0.65 (tests/data/concrete/brand_r90.lmw); with --breed one span of 5 m of a wide
// 1000 x 400 section under q = 10 kN/m with main bars of 12 mm, whose bending needs less than the minimum
// reinforcement (tests/data/concrete/breed_minimum.lmw); with --tbalk two spans of 6 m of a T-beam of a floor,
// 2300 x 500 with a flange of 150 and a web of 300, under q = 60 kN/m (tests/data/concrete/tbalk.lmw), and with
// --tbalk-licht the same beam under q = 10 kN/m, whose faces take the minimum reinforcement
// (tests/data/concrete/tbalk_licht.lmw); with --twee-lagen one span of 7 m of a 250 x 600 section under q = 60 kN/m
// with a largest grain of 16 and the new record's layer distance 0, whose bars need a second layer
// (tests/data/concrete/twee_lagen.lmw); with --kort one span of 2 m of the 300 x 600 section on supports of 600 mm
// under q = 662 kN/m with the stirrup spacings 300 .. 50, whose end zones need a steeper strut
// (tests/data/concrete/kort_dwarskracht.lmw);
// with --norm-bijlage and --norm-aanbevolen the hand case with a frequent combination of factor 1.0 and a
// quasi-permanent one of factor 0.5 besides the ultimate one, under the Eurocode with the Dutch annex and with the
// recommended values (tests/data/concrete/norm_bijlage.lmw, norm_aanbevolen.lmw); with --kort-zwaar one span of
// 2 m of the 300 x 600 section on point supports under q = 400 kN/m, whose bottom bars cannot be anchored at the
// end supports (tests/data/concrete/kort_zwaar.lmw).
//     ruzer1_maak_testproject [--druklaag-torsie | --voorgeschreven | --bruikbaarheid | --een-veld | --bezwijkend |
//                              --brand | --breed | --tbalk | --tbalk-licht | --twee-lagen | --kort |
//                              --norm-bijlage | --norm-aanbevolen | --kort-zwaar] <output .lmw>
//     ruzer1_maak_testproject --zaden <folder>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "KpBetonAlgGeg.h"
#include "KpDoorsnedeGeg.h"
#include "KpDoorsnedeProfiel.h"
#include "KpProjectBestand.h"
#include "KpVwapBereik.h"
#include "tests/ruzer1_testmodel.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--zaden") {
        for (int soort = 0; soort <= 4; ++soort) {
            const auto beeld = ruzer1::BetonGeg_NaarImage(ruzer1::BetonGeg_Standaard(soort));
            const std::string pad = std::string(argv[2]) + "/standaard_" + std::to_string(soort);
            if (KpSchrijfBestandAtomisch(pad, std::vector<uint8_t>(beeld.begin(), beeld.end()), false) != kSchrijfGelukt)
                return 1;
        }
        return 0;
    }
    const std::string soort = argc == 3 ? argv[1] : "";
    const bool torsie = soort == "--druklaag-torsie";
    const bool voorgeschreven = soort == "--voorgeschreven";
    const bool bruikbaarheid = soort == "--bruikbaarheid";
    const bool eenVeld = soort == "--een-veld";
    const bool bezwijkend = soort == "--bezwijkend";
    const bool brand = soort == "--brand";
    const bool breed = soort == "--breed";
    const bool tbalkLicht = soort == "--tbalk-licht";
    const bool tbalk = soort == "--tbalk" || tbalkLicht;
    const bool tweeLagen = soort == "--twee-lagen";
    const bool kort = soort == "--kort";
    const bool kortZwaar = soort == "--kort-zwaar";
    const int norm = soort == "--norm-bijlage" ? 2 : soort == "--norm-aanbevolen" ? 4 : 0;
    if (argc != 2 && !torsie && !voorgeschreven && !bruikbaarheid && !eenVeld && !bezwijkend && !brand && !breed &&
        !tbalk && !tweeLagen && !kort && !kortZwaar && norm == 0) {
        std::cerr << "usage: ruzer1_maak_testproject [--druklaag-torsie | --voorgeschreven | --bruikbaarheid | "
                     "--een-veld | --bezwijkend | --brand | --breed | --tbalk | --tbalk-licht | --twee-lagen | --kort | "
                     "--norm-bijlage | --norm-aanbevolen | --kort-zwaar] <project.lmw>\n";
        return 1;
    }
    KpInstalleerBalkGeometrie();
    if (torsie) {
        // one span of 7 m with a torque of 30 kNm at mid-span and a rough compression layer of 100 mm
        ruzer1test::BouwBetonBalken(g_Model, 1, 1, 7.0, 40.0);
        g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(ruzer1test::TestBetonGegMetReeks())};
        ruzer1test::TorsieMoment(g_Model, 0, 30.0, 3.5);
        ruzer1test::Druklaag(g_Model, 0.1, 1, 13);
    } else if (eenVeld) {
        ruzer1test::BouwBetonBalken(g_Model, 1, 1, 6.0, 30.0, 1, false, 0.5);
    } else if (breed) {
        ruzer1test::BouwBetonBalken(g_Model, 1, 1, 5.0, 10.0, 1, false, 0.4, 1.0);
        ruzer1::BetonGeg g = ruzer1test::TestBetonGeg(400);
        g.dwkBreedte = 1000;
        g.onder.hoofdDiameter = g.boven.hoofdDiameter = 12;
        g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(g)};
    } else if (tbalk) {
        // the T of the profile dialog: overhangs of 1000 mm under which the outline is cut away 350 mm high
        ruzer1test::BouwBetonBalken(g_Model, 1, 2, 6.0, tbalkLicht ? 10.0 : 60.0, 1, false, 0.5, 2.3);
        KpDoorsnede& s = g_Model.proj.doorsneden[0];
        DoorsnedeGeg d{};
        if (!DoorsnedeGeg_UitImage(s, &d)) return 1;
        d.Type = 2;
        d.ShapeType = 5;
        d.GapWidthLowerLeft = d.GapWidthUpperLeft = 1.0;
        d.GapHeightLowerLeft = d.GapHeightUpperLeft = 0.35;
        std::memset(d.Description, 0, sizeof d.Description);
        std::strncpy(d.Description, "T 2300*500", sizeof d.Description - 1);
        DoorsnedeGeg_NaarImage(d, &s);
        DoorsnedeGeg_VrijDelen(&d);
        DoorsnedenHerbepalen(g_Model, false);
        ruzer1::BetonGeg g = ruzer1test::TestBetonGeg(500);
        g.dwkBreedte = 300;
        g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(g)};
    } else if (brand) {
        ruzer1test::BouwBetonBalken(g_Model, 1, 1, 8.0, 12.5, 1, false, 0.5);
        ruzer1::BetonGeg g = ruzer1test::TestBetonGeg(500);
        for (int z = 0; z < 2; ++z) g.Zijde(z).dekking = g.Zijde(z).zijDekking = 27;
        g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(g)};
        LoadCombination c = *g_Model.g_pCombinaties->At<LoadCombination>(0);
        c.Type = 6;
        c.Sets[0].Factor = 0.65;
        KpTabelVoegToe(g_Model.g_pCombinaties, &c);
        g_Model.g_AlgGeg.FireResistance = 1;
        KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetFireResistanceInMinutes, 90);
        KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetFireExposureSide, 2);
    } else if (tweeLagen) {
        ruzer1test::BouwBetonBalken(g_Model, 1, 1, 7.0, 60.0, 1, false, 0.6, 0.25);
        ruzer1::BetonGeg g = ruzer1test::TestBetonGeg(600);
        g.dwkBreedte = 250;
        g.grootsteKorrel = 16;
        g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(g)};
    } else if (kort) {
        ruzer1test::BouwBetonBalken(g_Model, 1, 1, 2.0, 662.0);
        g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(ruzer1test::TestBetonGegMetReeks())};
        // supports of 600 mm: on point supports its bottom bars could not be anchored at the ends
        for (int t = 0; t < g_Model.g_pSteunpuntTypen->count; ++t)
            KpZetTekst(g_Model.g_pSteunpuntTypen->At<SteunpuntType>(t)->PileSize, "600");
    } else if (kortZwaar) {
        ruzer1test::BouwBetonBalken(g_Model, 1, 1, 2.0, 400.0);
    } else {
        ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, bezwijkend ? 400.0 : 40.0);
    }
    if (norm != 0) {
        for (const auto& [type, factor] : {std::pair{8, 1.0}, std::pair{3, 0.5}}) {
            LoadCombination c = *g_Model.g_pCombinaties->At<LoadCombination>(0);
            c.Type = static_cast<int16_t>(type);
            c.Sets[0].Factor = factor;
            KpTabelVoegToe(g_Model.g_pCombinaties, &c);
        }
        g_Model.g_AlgGeg.Standard = static_cast<int16_t>(norm);
    }
    if (voorgeschreven || eenVeld) {
        ruzer1::BetonGeg g = ruzer1test::TestBetonGeg(eenVeld ? 500 : 600);
        g.rekenType = 1;
        g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(g)};
        auto bereik = [](int i, int laag, double n, double dia, double van, double tot) {
            VwapBereik r;
            r.Nummer = r.LabelNummer = static_cast<int16_t>(i);
            r.Laag = laag;
            r.Zijde = static_cast<int16_t>(laag % 2);
            r.Aantal = n, r.Diameter = dia, r.Mm2 = n * 3.14159265358979323846 * dia * dia / 4.0;
            r.Begin = r.NodigBegin = van, r.Eind = r.NodigEind = tot;
            r.StaafSoort = 1, r.BreedteAfhankelijk = 1, r.BundelSoort = 1;
            return r;
        };
        VwapBereikTabel t;
        t.r = {bereik(0, 0, 2, 16, 0, 5800), bereik(1, 1, 4, 20, 4700, 9300), bereik(2, 0, 3, 16, 8200, 14000)};
        if (eenVeld) t.r = {bereik(0, 0, 3, 20, 0, 6000)};
        Balk& b = *GetBalk(g_Model, 0);
        b.rec.PrescribedReinforcementPresent = 1;
        if (!VwapTabel_Schrijf(b, t)) return 1;
    }
    if (bruikbaarheid || eenVeld) {
        for (int type : eenVeld ? std::vector<int>{2, 8, 3, 7} : std::vector<int>{8, 3}) {
            LoadCombination c = *g_Model.g_pCombinaties->At<LoadCombination>(0);
            c.Type = type;
            KpTabelVoegToe(g_Model.g_pCombinaties, &c);
        }
        if (bruikbaarheid) KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetCrackControl, 1);
    }
    const char* uit = argv[argc - 1];
    const std::vector<uint8_t> b = SchrijfProjectBytes(g_Model);
    if (b.empty() || KpSchrijfBestandAtomisch(uit, b, false) != kSchrijfGelukt) {
        std::cerr << "cannot write " << uit << "\n";
        return 1;
    }
    return 0;
}
