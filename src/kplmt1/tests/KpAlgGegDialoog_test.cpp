// Tests of the general-data dialog without windows: enabling rules, switch reactions and what OK carries out.
#include <gtest/gtest.h>

#include "KpAlgGegDialoog.h"
#include "KpBelastingTestModel.h"
#include "KpBetonGeg.h"
#include "KpBetonTabel.h"
#include "KpNieuwProject.h"
#include "KpUndo.h"
#include "kpbet_diversen.h"
#include "kpbet_hulp.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"

namespace {

class AlgGegDialoog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError();
        UndoLijstenLegen();
        InitNieuwProject(nullptr, false, false, true);
        g_Model.g_AlgGeg.Standard = 2;
        g_Model.g_AlgGeg.TorsionPerc = 10.0f;
        kplib::ClearMessageBoxLog();
        kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
    }
    void TearDown() override {
        // OK stores settings of the program; other tests expect their defaults.
        VR_SettingDeleteKey("init", "GebouwType", GetProgramXmlFile());
        VR_SettingDeleteKey("BELGEN_STD", "Generatie", GetProgramXmlFile());
        VR_SettingDeleteKey("BELGEN_STD", "Veiligheidsklasse", GetProgramXmlFile());
        VR_SettingDeleteKey("UserInfo", "Opdrachtgever", GetProgramXmlFile());
        VR_SettingDeleteKey("UserInfo", "Constructeur", GetProgramXmlFile());
        kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
        g_Model.VrijAlles();
        UndoLijstenLegen();
    }
    static int Meldingen(const std::string& caption) {
        int n = 0;
        for (const auto& m : kplib::MessageBoxLog()) n += m.request.caption == caption ? 1 : 0;
        return n;
    }
    KpTaalBinding taal_;
};

TEST_F(AlgGegDialoog, NormGeenLeavesOnlyMechanics) {
    AlgGegWerk w = AlgGeg_Open(g_Model);
    w.alg.CalculationType = 1 | 2;
    w.alg.IsPreStress = 1;
    AlgGeg_KiesNorm(w, 0);
    const AlgGegSchakeling s = AlgGeg_Schakel(w, false);
    EXPECT_EQ(w.alg.CalculationType, 0);
    EXPECT_EQ(w.alg.IsPreStress, 0);
    EXPECT_TRUE(s.Aan(kAgMechanica));
    for (int id : {kAgBeton, kAgStaal, kAgHout, kAgGenereer, kAgVeiligheidsklasse, kAgReferentieperiode,
                   kAgVoorspanning, kAgBrand, kBtInklemBegin})
        EXPECT_FALSE(s.Aan(id)) << id;
    EXPECT_FALSE(s.Zichtbaar(kAgKsiWaarde));
    // Eurocode NL with concrete: prestress, fire resistance and the existing-building group are there.
    AlgGeg_KiesNorm(w, 2);
    AlgGeg_KiesRekenType(w, 1);
    const AlgGegSchakeling t = AlgGeg_Schakel(w, false);
    for (int id : {kAgBeton, kAgStaal, kAgHout, kAgVoorspanning, kAgBrand, kAgBestaand, kBtInklemBegin, kAgGenereer})
        EXPECT_TRUE(t.Aan(id)) << id;
    EXPECT_FALSE(t.Aan(kAgVoor2003));  // only while ExistingBuilding is set
    EXPECT_FALSE(t.Aan(kBtMontagefase));
    // With load cases in the model the generation switch is off and disabled.
    const AlgGegSchakeling u = AlgGeg_Schakel(w, true);
    EXPECT_FALSE(u.Aan(kAgGenereer));
    EXPECT_EQ(w.generatie, 0);
}

TEST_F(AlgGegDialoog, ASmallTorsionFactorWarnsAfterOk) {
    for (float procent : {5.0f, 10.0f}) {
        kplib::ClearMessageBoxLog();
        AlgGegWerk w = AlgGeg_Open(g_Model);
        w.alg.TorsionPerc = procent;
        w.generatie = 0;
        EXPECT_EQ(AlgGeg_Ok(w, g_Model, {}), 1);
        EXPECT_EQ(Meldingen("Waarschuwing"), procent < 10.0f ? 1 : 0) << procent;
        if (procent < 10.0f) {
            EXPECT_EQ(kplib::MessageBoxLog().back().request.text.rfind("De torsiefactor is kleiner dan 10 procent.", 0), 0u);
        }
        EXPECT_FLOAT_EQ(g_Model.g_AlgGeg.TorsionPerc, procent);
    }
}

TEST_F(AlgGegDialoog, PrestressWithArt733WarnsOnceAndChoosesArt734) {
    AlgGegWerk w = AlgGeg_Open(g_Model);
    AlgGeg_KiesRekenType(w, 1);
    BetZetInt(w.beton, kBetCrackControl, 1);
    w.alg.FireResistance = 1;
    AlgGeg_ZetVoorspanning(w, true);
    EXPECT_EQ(Meldingen("Waarschuwing"), 1);
    EXPECT_EQ(kplib::MessageBoxLog().back().request.text, "Bij voorspanning is scheurwijdte controle alleen voorzien via art 7.3.4");
    EXPECT_EQ(BetInt(w.beton, kBetCrackControl), 2);
    EXPECT_EQ(w.alg.FireResistance, 0);
    AlgGeg_ZetVoorspanning(w, true);
    EXPECT_EQ(Meldingen("Waarschuwing"), 1);
    const AlgGegSchakeling s = AlgGeg_Schakel(w, false);
    EXPECT_FALSE(s.Aan(kBtScheur733));
    EXPECT_FALSE(s.Aan(kBtDoorbuigingen));
}

TEST_F(AlgGegDialoog, AFixityBoxSwitchedOnTakesTheNormFactor) {
    AlgGegWerk w = AlgGeg_Open(g_Model);
    BetZetFloat(w.beton, kBetPartialFixityFactorAtOtherSupport, 0.0f);
    BetZetFloat(w.beton, kBetMaxHingeDistanceToSupport, 0.0f);
    AlgGeg_ZetInklemming(w, kBtInklemTussen, true);
    EXPECT_FLOAT_EQ(BetFloat(w.beton, kBetPartialFixityFactorAtOtherSupport),
                    static_cast<float>(KPBET_FactorToevalligeInklemming(2)));
    EXPECT_FLOAT_EQ(BetFloat(w.beton, kBetMaxHingeDistanceToSupport), 0.1f);
    BetZetFloat(w.beton, kBetPartialFixityFactorAtBegin, 0.3f);
    AlgGeg_ZetInklemming(w, kBtInklemBegin, true);
    EXPECT_FLOAT_EQ(BetFloat(w.beton, kBetPartialFixityFactorAtBegin), 0.3f);  // a set factor stays
}

TEST_F(AlgGegDialoog, AccidentalFixityReachesTheBeams) {
    auto zet = [](AlgGegWerk& w) {
        BetZetInt(w.beton, kBetPartialFixityAtBegin, 1);
        BetZetFloat(w.beton, kBetPartialFixityFactorAtBegin, 0.2f);
        BetZetInt(w.beton, kBetPartialFixityAtEnd, 0);
        BetZetFloat(w.beton, kBetPartialFixityFactorAtEnd, 0.4f);
        w.factorBewerkt = true;
        w.generatie = 0;
    };
    // One beam: updated without a question.
    ASSERT_EQ(KpModel_VoegBalkToe(g_Model), 0);
    AlgGegWerk w = AlgGeg_Open(g_Model);
    zet(w);
    ASSERT_EQ(AlgGeg_Ok(w, g_Model, {}), 1);
    EXPECT_EQ(Meldingen("Toevallige inklemmingen"), 0);
    EXPECT_FLOAT_EQ(GetBalk(g_Model, 0)->rec.PartialFixityFactorStart, 0.2f);
    EXPECT_FLOAT_EQ(GetBalk(g_Model, 0)->rec.PartialFixityFactorEnd, 0.0f);  // its switch is off
    // Two beams: the question decides.
    ASSERT_EQ(KpModel_VoegBalkToe(g_Model), 1);
    for (int antwoord : {IDNO, IDYES}) {
        AlgGegWerk v = AlgGeg_Open(g_Model);
        zet(v);
        BetZetFloat(v.beton, kBetPartialFixityFactorAtBegin, antwoord == IDNO ? 0.3f : 0.35f);
        kplib::GetHeadlessMessageBoxUi().QueueAnswer(antwoord);
        ASSERT_EQ(AlgGeg_Ok(v, g_Model, {}), 1);
        EXPECT_FLOAT_EQ(GetBalk(g_Model, 1)->rec.PartialFixityFactorStart, antwoord == IDNO ? 0.0f : 0.35f);
    }
    EXPECT_EQ(Meldingen("Toevallige inklemmingen"), 2);
}

// A new norm: the libraries follow it. The warning that the existing data were adapted comes only when there were
// data (here a material); the norm chosen for a new, empty project says nothing.
TEST_F(AlgGegDialoog, ANewNormMakesTheLibrariesFollowAndWarns) {
    int gevolgd = -1;
    AlgGegOkHaken h;
    h.normBibliothekenVolgen = [&gevolgd](int norm) {
        gevolgd = norm;
        return true;
    };
    AlgGegWerk leeg = AlgGeg_Open(g_Model);
    AlgGeg_KiesNorm(leeg, 1);
    leeg.generatie = 0;
    EXPECT_EQ(AlgGeg_Ok(leeg, g_Model, h), 1);
    EXPECT_EQ(gevolgd, 1);
    EXPECT_EQ(Meldingen("Waarschuwing"), 0) << "nothing to adapt";
    Materiaal r{};
    KpZetTekst(r.Description, "S235");
    r.MaterialType = 1;
    KpTabelVoegToe(KpModel_Materialen(g_Model), &r);
    AlgGegWerk w = AlgGeg_Open(g_Model);
    AlgGeg_KiesNorm(w, 4);
    w.generatie = 0;
    EXPECT_EQ(AlgGeg_Ok(w, g_Model, h), 1);
    EXPECT_EQ(gevolgd, 4);
    EXPECT_EQ(g_Model.g_AlgGeg.Standard, 4);
    EXPECT_EQ(Meldingen("Waarschuwing"), 1);
    // A norm the libraries cannot follow ends with 0 after the data went back.
    AlgGegWerk v = AlgGeg_Open(g_Model);
    AlgGeg_KiesNorm(v, 2);
    h.normBibliothekenVolgen = [](int) { return false; };
    EXPECT_EQ(AlgGeg_Ok(v, g_Model, h), 0);
    EXPECT_EQ(g_Model.g_AlgGeg.Standard, 2);
    // Cancel follows the norm of the moment of entry again.
    AlgGegWerk c = AlgGeg_Open(g_Model);
    AlgGeg_KiesNorm(c, 4);
    h.normBibliothekenVolgen = [&gevolgd](int norm) {
        gevolgd = norm;
        return true;
    };
    AlgGeg_Annuleer(c, h);
    EXPECT_EQ(gevolgd, 2);
    EXPECT_EQ(g_Model.g_AlgGeg.Standard, 2);
    EXPECT_NEAR(AlgGeg_Ksi(0), AlgGeg_Ksi(2), 1e-12);
}

// The materials follow a new norm (filled again from the library); OK without a new norm leaves them alone.
TEST_F(AlgGegDialoog, ANewNormConvertsTheMaterials) {
    Materiaal r{};
    KpZetTekst(r.Description, "C30/37");
    r.MaterialType = 2;
    r.Quality = 30;
    r.EmodulusX = 1000;  // not the library's
    r.Cement = 3;
    KpTabelVoegToe(KpModel_Materialen(g_Model), &r);
    const Materiaal& m = *KpRecord<Materiaal>(KpModel_Materialen(g_Model), 0);
    int tabelVernieuwd = 0;
    AlgGegOkHaken h;
    h.materialenTabelVernieuwen = [&tabelVernieuwd] { ++tabelVernieuwd; };
    AlgGegWerk w = AlgGeg_Open(g_Model);
    w.generatie = 0;
    w.alg.TorsionPerc = 20.0f;
    ASSERT_EQ(AlgGeg_Ok(w, g_Model, h), 1);
    EXPECT_EQ(m.EmodulusX, 1000);
    EXPECT_EQ(tabelVernieuwd, 0);
    AlgGegWerk v = AlgGeg_Open(g_Model);
    AlgGeg_KiesNorm(v, 4);
    v.generatie = 0;
    ASSERT_EQ(AlgGeg_Ok(v, g_Model, h), 1);
    EXPECT_EQ(tabelVernieuwd, 1);
    EXPECT_EQ(KpTekst(m.Description), "C30/37");
    EXPECT_NEAR(m.EmodulusX, 33000, 1e-6);  // E_cm of C30/37, EN 1992-1-1 Table 3.1
    EXPECT_EQ(m.Cement, 2);
}

// A new norm converts the reinforced sections' environment codes from the old norm's and gives every record the
// new norm's default strut angle; OK without a new norm leaves both alone.
TEST_F(AlgGegDialoog, ANewNormConvertsTheReinforcedSections) {
    g_Model.g_AlgGeg.Standard = 1;
    const struct {
        int onder, boven;        // codes of the former standard
        int onderNa, bovenNa;    // after the change to the Eurocode
    } rijen[] = {{3, 5, 11, 13}, {4, 0, 12, 0}, {1, 2, 11, 11}};
    for (const auto& r : rijen) {
        ruzer1::BetonGeg g = ruzer1::BetonGeg_Leeg();
        g.onder.milieuklasse = r.onder;
        g.boven.milieuklasse = r.boven;
        g.theta = 30.0;
        g_Model.proj.wapDoorsneden.push_back(ruzer1::BetonGeg_NaarOpslag(g));
    }
    auto record = [](std::size_t i) { return ruzer1::BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden[i]); };
    AlgGegWerk w = AlgGeg_Open(g_Model);
    w.generatie = 0;
    w.alg.TorsionPerc = 20.0f;
    ASSERT_EQ(AlgGeg_Ok(w, g_Model, {}), 1);
    EXPECT_EQ(record(0).theta, 30.0);
    EXPECT_EQ(record(0).onder.milieuklasse, 3);
    AlgGegWerk v = AlgGeg_Open(g_Model);
    AlgGeg_KiesNorm(v, 2);
    v.generatie = 0;
    ASSERT_EQ(AlgGeg_Ok(v, g_Model, {}), 1);
    for (std::size_t i = 0; i < std::size(rijen); ++i) {
        EXPECT_EQ(record(i).onder.milieuklasse, rijen[i].onderNa) << i;
        EXPECT_EQ(record(i).boven.milieuklasse, rijen[i].bovenNa) << i;
        EXPECT_NEAR(record(i).theta, 21.801409, 1e-6) << i;  // cot theta = 2.5
    }
}

// Concrete switched on: every concrete section gets usable concrete data; where the norm libraries cannot follow,
// the dialog ends with 0 and builds none.
TEST_F(AlgGegDialoog, ConcreteSwitchedOnGivesTheSectionsConcreteData) {
    for (const bool volgt : {false, true}) {
        g_Model.VrijAlles();
        InitNieuwProject(nullptr, false, false, true);
        g_Model.g_AlgGeg.Standard = 2;
        g_Model.g_AlgGeg.TorsionPerc = 10.0f;
        Materiaal mat{};
        KpZetTekst(mat.Description, "C30/37");
        mat.MaterialType = 2;
        mat.Quality = 30;
        KpTabelVoegToe(KpModel_Materialen(g_Model), &mat);
        KpDoorsnede d;
        KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, static_cast<int16_t>(KpModel_Materialen(g_Model)->count));
        KpImgZetI16(d.img.data(), kDoorsnedeVormType, 2);
        KpImgZetI16(d.img.data(), 202, 2);
        KpImgZetF64(d.img.data(), 26, 0.6);
        KpImgZetF64(d.img.data(), 34, 0.3);
        g_Model.proj.doorsneden.push_back(d);
        const std::size_t n = g_Model.proj.doorsneden.size();
        g_Model.proj.wapDoorsneden.clear();
        AlgGegWerk w = AlgGeg_Open(g_Model);
        AlgGeg_KiesRekenType(w, 1);
        w.generatie = 0;
        AlgGegOkHaken h;
        h.normBibliothekenVolgen = [volgt](int) { return volgt; };
        EXPECT_EQ(AlgGeg_Ok(w, g_Model, h), volgt ? 1 : 0) << volgt;
        if (!volgt) {
            EXPECT_TRUE(g_Model.proj.wapDoorsneden.empty());
            continue;
        }
        ASSERT_EQ(g_Model.proj.wapDoorsneden.size(), n);
        EXPECT_TRUE(ruzer1::BetonGeg_IsGeldig(ruzer1::BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden[n - 1])));
    }
}

}  // namespace
