// Opening a project of the former Dutch standard (TGB 1990, Standard 1): its materials converted to the Eurocode
// names, then a project without a norm (load generator, load cases, combinations, reinforced sections' lists);
// the project saved opens again unchanged. And the materials' conversion on its own for another change of norm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "KpBelGenerator.h"
#include "KpBelastingLezen.h"
#include "KpBelastingTestModel.h"
#include "KpMateriaalLijst.h"
#include "KpProjectBestand.h"
#include "KpProjectTestData.h"
#include "KpTestModel.h"
#include "kplib_msgbox.h"

namespace {

Materiaal Mat(const char* naam, int16_t soort, double kwaliteit, double e, int16_t cement = 1) {
    Materiaal r{};
    KpZetTekst(r.Description, naam);
    r.MaterialType = soort;
    r.Quality = kwaliteit;
    r.EmodulusX = e;
    r.SpecificWeight = 24.0;
    r.Poisson = 0.15;
    r.Creep = 1.7;
    r.Cement = cement;
    r.ProductionMethod = r.ServiceClass = r.StoneCategory = -1;
    return r;
}

class TgbProject : public KpLeegModelFixture {
protected:
    // The grillage of the project tests as the former standard wrote it: concrete of the old class names, steel
    // of a quality the library corrects, a concrete of the user's own, timber with values of its own; load cases
    // and a combination with the norm fields of that standard; a load generator that was on.
    static std::vector<uint8_t> TgbBestand() {
        KpModel m;
        BouwTestModel(m);
        VulProjectTestData(m);
        m.g_AlgGeg.Standard = 1;
        m.g_AlgGeg.CalculationType = 1;
        *KpRecord<Materiaal>(KpModel_Materialen(m), 0) = Mat("B35", kMatBeton, 35, 31000);
        for (const Materiaal& r : {Mat("B25", kMatBeton, 25, 28000), Mat("S235", kMatStaal, 240, 205000),
                                   Mat("Eigen beton", kMatBeton, 33, 12345), Mat("C24", kMatHout, 24, 1)})
            KpTabelVoegToe(KpModel_Materialen(m), &r);

        VrDynArray* gevallen = m.g_pBelGevallen;
        LoadCase& g0 = *gevallen->At<LoadCase>(0);  // permanent, self weight only
        g0.ActionType = 3;
        g0.ActionCategory = 0;
        g0.LoadDurationClass = 3;
        g0.LoadDurationClassPermanent = 0;
        g0.AnyLoadsPresent = 1;
        LoadCase& g1 = *gevallen->At<LoadCase>(1);  // imposed, with span loads on the first beam
        g1.LoadUnloadType = 1;
        g1.ActionType = 0;
        g1.ActionCategory = 5;
        g1.LoadDurationClass = 0;
        LoadCase& g2 = *gevallen->At<LoadCase>(2);  // snow, no loads
        KpZetTekst(g2.Description, "Sneeuw");
        g2.LoadCaseType = 22;
        g2.LoadUnloadType = 2;
        g2.FactorMomentaryTGB = 1.0;
        g2.Psi0 = g2.Psi1 = g2.Psi2 = 0.4;
        g2.LoadCategory = 15;
        g2.PsiFactorsCoupling = 1;
        g2.AnyLoadsPresent = 1;
        gevallen->count = 3;

        LoadCombination& c = *m.g_pCombinaties->At<LoadCombination>(0);
        c.Sets[0].IntensityType = 3;             // load case 1 (permanent)
        c.Sets[1].IntensityType = 1;             // load case 2
        c.Sets[4] = CombinatieTerm{3, 4, 1.5};   // load case 3
        c.Sets[12].IntensityType = 5;            // load case 2, beyond the ten the program edits
        c.Generated = 1;
        c.CombinationTypeFormula = 3;
        c.GeneratedType = 2;
        c.Prestressed = 1;
        c.LeadingLoadCaseType = 2;
        c.Flags = 0;

        BelGenAlgGeg& gen = m.g_BelGenAlgGeg;
        gen.InitNorm = 1;
        gen.LoadGeneratorStatus = 1;
        gen.ReliabilityClass = 3;
        gen.ReferencePeriod = 15;
        gen.ImposedLoads = gen.SnowLoads = 1;
        gen.CharacteristicLoadCombinations = 1;
        gen.FireLoadCombinations = 1;
        return SchrijfProjectBytes(m);
    }
    static bool Lees(const std::vector<uint8_t>& b, KpLeesUitslag* u = nullptr) {
        return LeesProjectBytes(b, "tgb.lmw", kLeesUndo, false, u) == 1;
    }
    static const Materiaal& M(int i) { return *KpRecord<Materiaal>(KpModel_Materialen(g_Model), i); }
    static bool Gemeld(const char* tekstBegin) {
        for (const auto& m : kplib::MessageBoxLog())
            if (m.request.text.rfind(tekstBegin, 0) == 0) return true;
        return false;
    }
};

TEST_F(TgbProject, OpentAlsProjectZonderNormMetEurocodeMaterialen) {
    KpLeesUitslag u;
    ASSERT_TRUE(Lees(TgbBestand(), &u)) << u.melding;
    EXPECT_TRUE(Gemeld("Dit bestand is aangemaakt met de normkeuze TGB 1990."));
    EXPECT_EQ(g_Model.g_AlgGeg.Standard, 0);
    EXPECT_EQ(g_Model.g_AlgGeg.CalculationType, 0);

    // Materials: B35 has the cube strength of C28/35, which the library does not hold (its values stay); B25 is
    // C20/25 of the library (E_cm 30000, EN 1992-1-1 Table 3.1); S235 and C24 take the library's values; a
    // material the library does not know keeps its own. Every cement class becomes N (2).
    ASSERT_EQ(KpModel_Materialen(g_Model)->count, 5);
    const struct {
        const char* naam;
        double kwaliteit, e;
    } verwacht[] = {{"C28/35", 28, 31000}, {"C20/25", 20, 30000}, {"S235", 235, 210000},
                    {"Eigen beton", 33, 12345}, {"C24", 24, 11000}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(KpTekst(M(i).Description), verwacht[i].naam) << i;
        EXPECT_NEAR(M(i).Quality, verwacht[i].kwaliteit, 1e-9) << i;
        EXPECT_NEAR(M(i).EmodulusX, verwacht[i].e, 1e-6) << i;
        EXPECT_EQ(M(i).Cement, 2) << i;
    }
    EXPECT_NEAR(M(0).Creep, 1.7, 1e-12);  // kept
    EXPECT_NEAR(M(1).SpecificWeight, 25.0, 1e-6);  // the library's reinforced concrete
    EXPECT_EQ(M(4).Density, 420.0);  // rho_mean of C24 (EN 338)

    // Load cases: action type and category of the load library's table for LoadCaseType 1, 2 and 22; the load
    // category of that action category (permanent and imposed: A, snow: snow); psi factors 1.0 without a norm.
    const struct {
        int actionType, actionCategory, categorie, duur, lasten;
    } gevallen[] = {{0, 1, 0, 0, 0}, {1, 3, 0, 2, 1}, {1, 12, 11, 2, 0}};
    ASSERT_EQ(g_Model.g_pBelGevallen->count, 3);
    for (int i = 0; i < 3; ++i) {
        const LoadCase& r = *g_Model.g_pBelGevallen->At<LoadCase>(i);
        EXPECT_EQ(r.LoadUnloadType, 0) << i;
        EXPECT_EQ(r.ActionType, gevallen[i].actionType) << i;
        EXPECT_EQ(r.ActionCategory, gevallen[i].actionCategory) << i;
        EXPECT_EQ(r.LoadCategory, gevallen[i].categorie) << i;
        EXPECT_EQ(r.Psi0, 1.0) << i;
        EXPECT_EQ(r.Psi1, 1.0) << i;
        EXPECT_EQ(r.Psi2, 1.0) << i;
        EXPECT_EQ(r.LoadDurationClass, gevallen[i].duur) << i;
        EXPECT_EQ(r.LoadDurationClassPermanent, 1) << i;
        EXPECT_EQ(r.AnyLoadsPresent, gevallen[i].lasten) << i;
    }

    // The combination: intensity 1 for the permanent load case, 2 for the others, in every slot; generation
    // fields cleared, marked as the user's own.
    const LoadCombination& c = *g_Model.g_pCombinaties->At<LoadCombination>(0);
    EXPECT_EQ(c.Sets[0].IntensityType, 1);
    EXPECT_EQ(c.Sets[1].IntensityType, 2);
    EXPECT_EQ(c.Sets[4].IntensityType, 2);
    EXPECT_EQ(c.Sets[12].IntensityType, 2);
    EXPECT_EQ(c.Sets[4].Factor, 1.5);
    EXPECT_EQ(c.Generated, 0);
    EXPECT_EQ(c.DesignCase, -1);
    EXPECT_EQ(c.CombinationTypeFormula, 0);
    EXPECT_EQ(c.GeneratedType, 0);
    EXPECT_EQ(c.Prestressed, 0);
    EXPECT_EQ(c.LeadingLoadCaseType, -1);
    EXPECT_EQ(c.Flags, kCombinatieBewerkt);

    // The generator: the settings of a new project without a norm, nothing generated.
    BelGenAlgGeg nieuw{};
    BelGenInstellingenInit(nieuw, 0);
    EXPECT_EQ(BelGenAlgGeg_Image(g_Model.g_BelGenAlgGeg), BelGenAlgGeg_Image(nieuw));
    EXPECT_EQ(g_Model.g_BelGenAlgGeg.ReliabilityClass, 2);
    EXPECT_EQ(g_Model.g_BelGenAlgGeg.ReferencePeriod, 50);
    EXPECT_EQ(g_Model.g_BelGenAlgGeg.LoadGeneratorStatus, 0);
    EXPECT_EQ(g_Model.g_BelGenAlgGeg.ImposedLoads, 0);
    EXPECT_EQ(g_Model.g_BelGenAlgGeg.FireLoadCombinations, 0);

    // The reinforced sections' bar data, bar groups and ranges are emptied.
    ASSERT_EQ(g_Model.proj.wapDoorsneden.size(), 2u);
    for (const KpWapDoorsnede& w : g_Model.proj.wapDoorsneden) {
        EXPECT_TRUE(w.staven.empty());
        EXPECT_TRUE(w.groepen.empty());
        EXPECT_TRUE(w.bereiken.empty());
    }

    // Saved and opened again: the same bytes, no second conversion.
    const std::vector<uint8_t> opgeslagen = SchrijfProjectBytes(g_Model);
    kplib::ClearMessageBoxLog();
    ASSERT_TRUE(Lees(opgeslagen, &u)) << u.melding;
    EXPECT_FALSE(Gemeld("Dit bestand is aangemaakt met de normkeuze TGB 1990."));
    EXPECT_EQ(SchrijfProjectBytes(g_Model), opgeslagen);
}

// The conversion as a change of norm between other norms. To the former standard: its class names are no classes
// the concrete library reads, so the concrete keeps its class; the library's materials are filled again, and the
// cement class becomes S (1). Between Eurocodes: the library's materials filled again (cement N as the library's
// record has it), the others unchanged.
TEST_F(TgbProject, MaterialenBijAndereNormWissel) {
    KpModel m;
    for (const Materiaal& r : {Mat("C28/35", kMatBeton, 28, 32000, 2), Mat("C20/25", kMatBeton, 20, 1, 3),
                               Mat("LC30/33", kMatLichtbeton, 30, 17000, 2)})
        KpTabelVoegToe(KpModel_Materialen(m), &r);
    MaterialenNaNormWijziging(m, 2, 1);
    const struct {
        const char* naam;
        double kwaliteit, e;
    } naarOud[] = {{"C28/35", 28, 32000}, {"C20/25", 20, 30000}, {"LC30/33", 30, 17000}};
    for (int i = 0; i < 3; ++i) {
        const Materiaal& r = *KpRecord<Materiaal>(KpModel_Materialen(m), i);
        EXPECT_EQ(KpTekst(r.Description), naarOud[i].naam) << i;
        EXPECT_NEAR(r.Quality, naarOud[i].kwaliteit, 1e-9) << i;
        EXPECT_NEAR(r.EmodulusX, naarOud[i].e, 1e-6) << i;
        EXPECT_EQ(r.Cement, 1) << i;
    }

    KpModel ec;
    for (const Materiaal& r : {Mat("C20/25", kMatBeton, 20, 1, 3), Mat("Eigen", kMatBeton, 20, 5, 3)})
        KpTabelVoegToe(KpModel_Materialen(ec), &r);
    MaterialenNaNormWijziging(ec, 2, 4);
    const Materiaal& a = *KpRecord<Materiaal>(KpModel_Materialen(ec), 0);
    const Materiaal& b = *KpRecord<Materiaal>(KpModel_Materialen(ec), 1);
    EXPECT_EQ(KpTekst(a.Description), "C20/25");
    EXPECT_NEAR(a.EmodulusX, 30000, 1e-6);
    EXPECT_EQ(a.Cement, 2);  // the library's record, as the materials table fills it
    EXPECT_EQ(KpTekst(b.Description), "Eigen");
    EXPECT_NEAR(b.EmodulusX, 5, 1e-12);
    EXPECT_EQ(b.Cement, 3);
}

}  // namespace
