// Tests of the materials: the list cache and its searches, density, the property updates, and the table operations with their refusals and the renumbering of the sections.
#include <gtest/gtest.h>

#include <cstring>

#include "KpBelastingTestModel.h"
#include "KpMaterialenTabel.h"
#include "KpModelGewijzigd.h"
#include "KpNieuwProject.h"
#include "KpUndo.h"
#include "kpbel_en1.h"
#include "kplib_msgbox.h"

namespace {

constexpr int kTopDikte = 236, kTopMat = 244, kTweede = 394;

KpDoorsnede Sectie(int16_t type, int16_t hoofd, double topDikte = 0, int32_t topMat = 0, int32_t tweede = 0,
                   std::initializer_list<int32_t> delen = {}) {
    KpDoorsnede d;
    KpImgZetI16(d.img.data(), kDoorsnedeType, type);
    KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, hoofd);
    KpImgZetF64(d.img.data(), kTopDikte, topDikte);
    KpImgZetI32(d.img.data(), kTopMat, topMat);
    KpImgZetI32(d.img.data(), kTweede, tweede);
    std::memcpy(d.img.data() + kDoorsnedeOmschrijving, "B*H 300*500", 11);
    for (int32_t m : delen) {
        std::array<uint8_t, kGestProfLengte> deel{};
        KpImgZetI32(deel.data(), 36, m);
        d.delen.push_back(deel);
    }
    KpImgZetI32(d.img.data(), kDoorsnedeAantalDelen, static_cast<int32_t>(d.delen.size()));
    return d;
}

class Materialen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError();
        UndoLijstenLegen();
        InitNieuwProject(nullptr, false, false, true);
        g_Model.g_AlgGeg.Standard = 2;
        g_Model.g_AlgGeg.CalculationType = 0;
        MateriaalLijst_Wis();
        kplib::ClearMessageBoxLog();
        for (const char* naam : {"S235", "C30/37", "C20/25", "C24", "S355"}) {
            const int rij = KpModel_Materialen(g_Model)->count;
            KPPRF_MatSoortRecord r;
            ASSERT_EQ(KPPRF_ReadMatSoort(0, nullptr, naam, nullptr, &r), 0);
            MaterialenTabel_VulUitBibliotheek(rij, r);
        }
        // Sections: a steel section, a beam with a compression layer of material 2, a stacked section of
        // materials 3 and 4, a composite column whose concrete is material 5, and a second-material field
        // of a plain section that points at material 4.
        g_Model.proj.doorsneden = {Sectie(0, 1), Sectie(1, 3, 0.1, 2), Sectie(0, 3, 0, 0, 0, {3, 4}),
                                   Sectie(40, 1, 0, 0, 5), Sectie(0, 1, 0, 0, 4)};
        UndoLijstenLegen();
    }
    void TearDown() override {
        UndoLijstenLegen();
        g_Model.proj.doorsneden.clear();
        g_Model.VrijAlles();
    }
    static Materiaal& M(int i) { return *KpRecord<Materiaal>(KpModel_Materialen(g_Model), i); }
    static std::vector<std::vector<int>> Nummers() {
        std::vector<std::vector<int>> v;
        for (const KpDoorsnede& d : g_Model.proj.doorsneden) v.push_back(DoorsnedeMateriaalNummers(d));
        return v;
    }
    static std::string LaatsteMelding() {
        return kplib::MessageBoxLog().empty() ? std::string() : kplib::MessageBoxLog().back().request.text;
    }
    KpTaalBinding taal_;
};

TEST_F(Materialen, TypedS235MakesSteel235) {
    const int rij = KpModel_Materialen(g_Model)->count;
    ASSERT_EQ(MaterialenTabel_WijzigCel(rij, kMatKolOmschrijving, "s235"), kMatGeaccepteerd);
    EXPECT_EQ(M(rij).MaterialType, kMatStaal);
    EXPECT_DOUBLE_EQ(M(rij).Quality, 235.0);
    EXPECT_DOUBLE_EQ(M(rij).EmodulusX, 210000.0);
    EXPECT_EQ(KpTekst(M(rij).Description), "S235");
    // A steel name no library holds: steel of the lowest grade with the steel properties.
    ASSERT_EQ(MaterialenTabel_WijzigCel(rij + 1, kMatKolOmschrijving, "S355XYZ"), kMatGeaccepteerd);
    EXPECT_EQ(M(rij + 1).MaterialType, kMatStaal);
    EXPECT_DOUBLE_EQ(M(rij + 1).Quality, 235.0);
    EXPECT_DOUBLE_EQ(M(rij + 1).EmodulusX, 210000.0);
    EXPECT_EQ(KpTekst(M(rij + 1).Description), "S355XYZ");
    // A name that is no material renames only.
    ASSERT_EQ(MaterialenTabel_WijzigCel(0, kMatKolOmschrijving, "Mijn staal"), kMatGeaccepteerd);
    EXPECT_EQ(M(0).MaterialType, kMatStaal);
    EXPECT_DOUBLE_EQ(M(0).Quality, 235.0);
}

TEST_F(Materialen, ConcreteOfACompressionLayerTurnedSteelIsRefused) {
    const Materiaal voor = M(1);
    EXPECT_EQ(MaterialenTabel_WijzigCel(1, kMatKolSoort, "", kMatStaal), kMatGeweigerd);
    EXPECT_EQ(std::memcmp(&voor, &M(1), sizeof voor), 0);
    EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "Fout");
    EXPECT_EQ(LaatsteMelding(), "Materiaal:2 wordt nog gebruikt bij profiel: 2:B*H 300*500\n"
                                "U kunt daarom de materiaalsoort niet wijzigen!");
    // Through the description as well.
    EXPECT_EQ(MaterialenTabel_WijzigCel(1, kMatKolOmschrijving, "S355"), kMatGeweigerd);
    EXPECT_EQ(KpTekst(M(1).Description), "C30/37");
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
    // A layer of thickness 0 does not hold its material: the change is allowed, and so is the delete.
    KpImgZetF64(g_Model.proj.doorsneden[1].img.data(), kTopDikte, 0.0);
    EXPECT_EQ(MaterialenTabel_WijzigCel(1, kMatKolSoort, "", kMatStaal), kMatGeaccepteerd);
    EXPECT_EQ(M(1).MaterialType, kMatStaal);
    EXPECT_EQ(MaterialenTabel_IsInGebruik(2), -1);
    EXPECT_TRUE(MaterialenTabel_Verwijder(1));
    // "Stijf" is never chosen.
    EXPECT_EQ(MaterialenTabel_WijzigCel(0, kMatKolSoort, "", kMatStijf), kMatGeweigerd);
    EXPECT_EQ(kplib::MessageBoxLog().back().request.text,
              "De materiaalsoort \"Stijf\" kan in de materialentabel niet worden gekozen.");
}

TEST_F(Materialen, InsertBeforeMaterial3AndDeleteRestoreEveryReference) {
    const auto voor = Nummers();
    ASSERT_TRUE(MaterialenTabel_VoegIn(2));
    EXPECT_EQ(KpModel_Materialen(g_Model)->count, 6);
    EXPECT_EQ(Nummers(), (std::vector<std::vector<int>>{{1, 0, 0}, {4, 2, 0}, {4, 0, 0, 4, 5}, {1, 0, 6}, {1, 0, 5}}));
    EXPECT_EQ(KpTekst(M(3).Description), "C20/25");
    ASSERT_TRUE(MaterialenTabel_Verwijder(2));
    EXPECT_EQ(Nummers(), voor);
    EXPECT_EQ(KpTekst(M(2).Description), "C20/25");
    // Undo of both steps gives the model back; redo again.
    ASSERT_TRUE(MaterialenTabel_VoegIn(0));
    const auto naInvoegen = Nummers();
    EXPECT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(Nummers(), voor);
    EXPECT_EQ(KpModel_Materialen(g_Model)->count, 5);
    EXPECT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 1), 1);
    EXPECT_EQ(Nummers(), naInvoegen);
    EXPECT_EQ(KpModel_Materialen(g_Model)->count, 6);
}

TEST_F(Materialen, DeletingAUsedMaterialIsRefusedWithItsSection) {
    struct Rij { int rij; int sectie; };
    // main (1 by section 1), layer (2), plate (4 in section 3), composite concrete (5 in section 4)
    for (const Rij& r : {Rij{0, 1}, Rij{1, 2}, Rij{3, 3}, Rij{4, 4}}) {
        kplib::ClearMessageBoxLog();
        EXPECT_FALSE(MaterialenTabel_Verwijder(r.rij)) << r.rij;
        EXPECT_EQ(LaatsteMelding(), "Materiaal:" + std::to_string(r.rij + 1) + " wordt nog gebruikt bij profiel: " +
                                        std::to_string(r.sectie));
    }
    EXPECT_EQ(KpModel_Materialen(g_Model)->count, 5);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
}

TEST_F(Materialen, InsertIsRefusedAtTheCapacity) {
    while (KpModel_Materialen(g_Model)->count < kMaterialenCapaciteit)
        ASSERT_TRUE(MaterialenTabel_VoegIn(KpModel_Materialen(g_Model)->count));
    const auto voor = Nummers();
    EXPECT_FALSE(MaterialenTabel_VoegIn(0));
    EXPECT_EQ(Nummers(), voor);
    EXPECT_EQ(MaterialenTabel_WijzigCel(kMaterialenCapaciteit, kMatKolOmschrijving, "S235"), kMatGeweigerd);
}

TEST_F(Materialen, CellEditsAreSinglePrecisionAndUndoable) {
    ASSERT_EQ(MaterialenTabel_WijzigCel(0, kMatKolEmodulus, "205,5"), kMatGeaccepteerd);
    EXPECT_DOUBLE_EQ(M(0).EmodulusX, 205500.0);
    ASSERT_EQ(MaterialenTabel_WijzigCel(0, kMatKolPoisson, "0.1"), kMatGeaccepteerd);
    EXPECT_DOUBLE_EQ(M(0).Poisson, static_cast<double>(0.1f));
    EXPECT_EQ(MaterialenTabel_WijzigCel(0, kMatKolPoisson, "1.5"), kMatGeweigerd);
    EXPECT_EQ(MaterialenTabel_WijzigCel(0, kMatKolSG, "abc"), kMatGeweigerd);
    EXPECT_EQ(MaterialenTabel_WijzigCel(0, kMatKolKruip, "2"), kMatGeweigerd);  // creep only for concrete
    ASSERT_EQ(MaterialenTabel_WijzigCel(0, kMatKolSG, "78.5"), kMatGeaccepteerd);
    EXPECT_DOUBLE_EQ(M(0).Density, 7850.0);
    ASSERT_EQ(MaterialenTabel_WijzigCel(1, kMatKolCement, "", 3), kMatGeaccepteerd);
    EXPECT_EQ(M(1).Cement, 3);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 4);
    EXPECT_EQ(UndoLijst_Uitvoeren(g_Model, 0, 0), 1);
    EXPECT_DOUBLE_EQ(M(0).EmodulusX, 210000.0);
    EXPECT_DOUBLE_EQ(M(0).Poisson, static_cast<double>(0.3f));
    EXPECT_EQ(M(1).Cement, 2);
}

TEST_F(Materialen, RowTextsAndEditableCells) {
    const auto t = MaterialenTabel_RijTeksten(M(1));
    EXPECT_EQ(t[kMatKolSoort], "Beton");
    EXPECT_EQ(t[kMatKolOmschrijving], "C30/37");
    EXPECT_EQ(t[kMatKolEmodulus], "33");
    EXPECT_EQ(t[kMatKolSG], "25.00");
    EXPECT_EQ(t[kMatKolUitzetting], "1.0000e-05");
    EXPECT_EQ(t[kMatKolCement], "2:N  (normal) ");
    EXPECT_TRUE(MaterialenTabel_CelStatus(1)[kMatKolKruip]);
    EXPECT_FALSE(MaterialenTabel_CelStatus(0)[kMatKolKruip]);
    EXPECT_FALSE(MaterialenTabel_CelStatus(3)[kMatKolKlimaat]);
    g_Model.g_AlgGeg.CalculationType = 16;
    EXPECT_TRUE(MaterialenTabel_CelStatus(3)[kMatKolKlimaat]);
    EXPECT_EQ(MaterialenTabel_RijTeksten(M(3))[kMatKolFabricage], "Gezaagd");
    M(4).MaterialType = kMatStijf;
    const auto s = MaterialenTabel_RijTeksten(M(4));
    EXPECT_EQ(s[kMatKolEmodulus], "");
    for (bool b : MaterialenTabel_CelStatus(4)) EXPECT_FALSE(b);
    EXPECT_EQ(MateriaalKeuzelijstItems()[1], "2:C30/37");
}

TEST_F(Materialen, KindChangeTakesTheStandardMaterialAndTheMenuFillsFromTheLibrary) {
    ASSERT_EQ(MaterialenTabel_WijzigCel(4, kMatKolSoort, "", kMatHout), kMatGeweigerd);  // composite concrete
    const int rij = KpModel_Materialen(g_Model)->count;
    ASSERT_EQ(MaterialenTabel_WijzigCel(rij, kMatKolSoort, "", kMatBeton), kMatGeaccepteerd);
    EXPECT_EQ(KpTekst(M(rij).Description), "C20/25");
    EXPECT_EQ(M(rij).Cement, 2);
    ASSERT_EQ(MaterialenTabel_WijzigCel(rij, kMatKolSoort, "", kMatHout), kMatGeaccepteerd);
    EXPECT_EQ(KpTekst(M(rij).Description), "C24");
    EXPECT_DOUBLE_EQ(M(rij).Density, 420.0);
    const auto menu = MaterialenTabel_MenuItems(rij);
    int gl24h = 0;
    for (const auto& [cmd, tekst] : menu)
        if (tekst == "GL24h") gl24h = cmd;
    ASSERT_GE(gl24h, 12000);
    ASSERT_TRUE(MaterialenTabel_MenuCommando(rij, gl24h));
    EXPECT_EQ(KpTekst(M(rij).Description), "GL24h");
    EXPECT_EQ(M(rij).ProductionMethod, 1);
    ASSERT_EQ(MaterialenTabel_WijzigCel(rij, kMatKolSoort, "", kMatAluminium), kMatGeaccepteerd);
    EXPECT_EQ(M(rij).MaterialType, kMatAluminium);
    EXPECT_EQ(KpTekst(M(rij).Description), "");
    const auto staal = MaterialenTabel_MenuItems(0);
    ASSERT_GT(staal.size(), 2u);
    EXPECT_EQ(staal.front().second, "S235");
    EXPECT_EQ(staal.back().first, 0);  // the separator
    ASSERT_TRUE(MaterialenTabel_MenuCommando(0, staal[staal.size() - 2].first));  // the strongest grade
    EXPECT_DOUBLE_EQ(M(0).Quality, 460.0);
}

// ---- The list, density and the property updates ----

TEST_F(Materialen, ProductionMethodAndDensity) {
    EXPECT_EQ(GetWarmOfKoudUitMateriaalNaam("s235jrc"), 2);
    EXPECT_EQ(GetWarmOfKoudUitMateriaalNaam("S235"), 1);
    EXPECT_EQ(GetWarmOfKoudUitMateriaalNaam("S999"), 1);
    EXPECT_DOUBLE_EQ(SoortelijkGewichtNaarDichtheid(78.5, kMatStaal), 7850.0);
    EXPECT_DOUBLE_EQ(SoortelijkGewichtNaarDichtheid(25.0, kMatBeton), 2400.0);  // EN 1992-1-1 11.1.1 / 3.1.2
    EXPECT_DOUBLE_EQ(SoortelijkGewichtNaarDichtheid(27.0, kMatBeton), 2700.0);
    EXPECT_DOUBLE_EQ(DichtheidUitSoortelijkGewicht(18.0f), 1800.0);
    double v = 0;
    EXPECT_TRUE(LeesMateriaalGetal(" 78,5 ", &v));
    EXPECT_DOUBLE_EQ(v, 78.5);
    for (const char* fout : {"", "1,2,3", "7e", "nan", "inf", "12 kN", "1e999"}) EXPECT_FALSE(LeesMateriaalGetal(fout, &v)) << fout;
}

TEST_F(Materialen, LightweightConcreteDensityFallsBackToTheEurocodeTable) {
    Materiaal m{};
    m.MaterialType = kMatLichtbeton;
    Materiaal_BepaalDichtheid(&m, 99);  // a class no table lists, no density yet
    EXPECT_EQ(m.Aggregate, 99);
    EXPECT_DOUBLE_EQ(m.Density, EN1_P11_Bijlage_A_Tabel_A1(kpbel::MAT_LICHTBETON, false) / 10.0 * 1000.0);
    m.Density = 1650;
    Materiaal_BepaalDichtheid(&m, 99);  // set: kept
    EXPECT_DOUBLE_EQ(m.Density, 1650.0);
    Materiaal_BepaalDichtheid(&m, 0);   // class 0: the table's value again
    EXPECT_DOUBLE_EQ(m.Density, EN1_P11_Bijlage_A_Tabel_A1(kpbel::MAT_LICHTBETON, false) * 100.0);
    Materiaal s{};
    s.MaterialType = kMatStaal;
    s.SpecificWeight = 78.5;
    Materiaal_BepaalDichtheid(&s, 5);
    EXPECT_EQ(s.Aggregate, 0);
    EXPECT_DOUBLE_EQ(s.Density, 7850.0);
}

TEST_F(Materialen, TimberNamesAndServiceClass) {
    Materiaal* eerste = &M(0);
    Materiaal_ZetUitBibliotheek(eerste, 0, "Eiken");  // not a timber grade: renamed only
    EXPECT_EQ(KpTekst(M(0).Description), "Eiken");
    EXPECT_EQ(M(0).MaterialType, kMatStaal);
    Materiaal_ZetUitBibliotheek(eerste, 0, "D30");
    EXPECT_EQ(M(0).MaterialType, kMatHout);
    EXPECT_DOUBLE_EQ(M(0).EmodulusX, 11000.0);
    for (int klasse : {1, -1, 3}) {
        M(0).ServiceClass = klasse;
        Materiaal_BepaalDichtheid(&M(0), 4);
        EXPECT_EQ(M(0).Aggregate, 0);
        EXPECT_DOUBLE_EQ(M(0).Density, 640.0);
        EXPECT_EQ(M(0).ServiceClass, klasse == 1 ? 1 : 0) << klasse;
    }
}

TEST_F(Materialen, CementClassesGoIntoTheReinforcedSectionsThatUseTheMaterial) {
    auto& w = g_Model.proj.wapDoorsneden;
    w.resize(5);
    auto cement = [&](int s, int off) { return KpImgI32(w[static_cast<std::size_t>(s)].img.data(), off); };
    // Material 3 (C20/25) is the main material of sections 2 and 3 (1-based).
    ASSERT_EQ(MaterialenTabel_WijzigCel(2, kMatKolCement, "", 3), kMatGeaccepteerd);
    EXPECT_EQ(cement(1, kWapCementElement), 3);
    EXPECT_EQ(cement(2, kWapCementElement), 3);
    EXPECT_EQ(cement(0, kWapCementElement), 0);
    EXPECT_EQ(cement(1, kWapCementDruklaag), 2);  // its layer material's class came along
    // Material 2 (C30/37) is the compression layer of section 2.
    ASSERT_EQ(MaterialenTabel_WijzigCel(1, kMatKolCement, "", 1), kMatGeaccepteerd);
    EXPECT_EQ(cement(1, kWapCementDruklaag), 1);
    EXPECT_EQ(cement(1, kWapCementElement), 3);
    // Undone with the material.
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(M(1).Cement, 2);
    EXPECT_EQ(cement(1, kWapCementDruklaag), 2);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(cement(1, kWapCementElement), 0);
    EXPECT_EQ(cement(1, kWapCementDruklaag), 0);
    EXPECT_EQ(cement(2, kWapCementElement), 0);
    // A layer of 1 mm or less is no layer; a layer material 0 counts as material 1.
    KpDoorsnede d = g_Model.proj.doorsneden[1];
    KpWapDoorsnede r;
    KpImgZetF64(d.img.data(), 236, 0.001);
    EXPECT_TRUE(Doorsnede_KopieerCement(d, r));
    EXPECT_EQ(KpImgI32(r.img.data(), kWapCementDruklaag), 0);
    KpImgZetF64(d.img.data(), 236, 0.05);
    KpImgZetI32(d.img.data(), 244, 0);
    M(0).Cement = 3;
    EXPECT_TRUE(Doorsnede_KopieerCement(d, r));
    EXPECT_EQ(KpImgI32(r.img.data(), kWapCementDruklaag), 3);
    EXPECT_FALSE(Doorsnede_KopieerCement(d, r));
    // Fewer reinforced-section records than sections: those that exist.
    w.resize(1);
    EXPECT_EQ(Materiaal_KopieerCementNaarDoorsneden(2), 0);
}

TEST_F(Materialen, TheKindTakenFromTheLibrarySetsTheSteelStrengthOfItsSections) {
    auto& st = g_Model.proj.stlMat;
    st.assign(5, KpBytes(20, 0));
    for (auto& r : st) KpImgZetF32(r.data(), 0, 99.0f);
    // Material 1 is the main material of sections 1, 4 and 5.
    ASSERT_EQ(MaterialenTabel_WijzigCel(0, kMatKolSoort, "", kMatStaal), kMatGeaccepteerd);
    const float fy = static_cast<float>(M(0).Quality);
    EXPECT_GT(fy, 0.0f);
    const float verwacht[] = {fy, 99.0f, 99.0f, fy, fy};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(KpImgF32(st[static_cast<std::size_t>(s)].data(), 0), verwacht[s]) << s;
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    for (int s = 0; s < 5; ++s) EXPECT_EQ(KpImgF32(st[static_cast<std::size_t>(s)].data(), 0), 99.0f) << s;
    EXPECT_EQ(StaalGeg_ZetWaardeVoorProfielNr(2, 0.0f), 2);  // sections 2 and 3 (material 3)
    EXPECT_EQ(KpImgF32(st[1].data(), 0), 0.0f);
}

TEST(MaterialenDoorbuiging, TheHighestCombinationTypeTheDisplacementLimitsNeed) {
    // A displacement-limit record in its stored order: element type, the two choices, ..., the element at 36.
    auto eis = [](int wbij, int wmax) {
        KpBytes r(40, 0);
        KpImgZetI32(r.data(), 2, wbij);
        KpImgZetI32(r.data(), 6, wmax);
        KpImgZetI32(r.data(), 36, 7);  // an element number that is no choice
        return r;
    };
    const int keuzen[][2] = {{0, 0}, {1, 8}, {2, 3}, {3, 2}, {4, 0}};
    for (auto [k, t] : keuzen) EXPECT_EQ(DoorbKeuzeNaarCombType(k), t) << k;
    struct Geval {
        std::vector<KpBytes> staal, hout;
        int steel, timber;
    };
    const std::vector<Geval> gevallen = {
        {{}, {}, 0, 0},
        {{eis(2, 3)}, {}, 3, 0},
        {{eis(3, 3), eis(0, 0)}, {eis(3, 0)}, 2, 2},
        {{eis(2, 3), eis(0, 1)}, {eis(2, 2)}, 8, 3},
        {{KpBytes(20, 1)}, {}, 0, 0},  // a record too short for its choices counts for nothing
    };
    for (const Geval& g : gevallen) {
        g_Model.proj.stlDrb = g.staal;
        g_Model.proj.houtDrb = g.hout;
        EXPECT_EQ(DoorbCombTypeMax(kMatStaal), g.steel);
        EXPECT_EQ(DoorbCombTypeMax(kMatHout), g.timber);
        EXPECT_EQ(DoorbCombTypeMax(kMatBeton), 0);
    }
    g_Model.proj.stlDrb.clear();
    g_Model.proj.houtDrb.clear();
}

TEST_F(Materialen, ATimberRowFromItsGradeName) {
    ASSERT_TRUE(MaterialenTabel_VulHoutRij(5, "GL24h"));
    EXPECT_EQ(M(5).MaterialType, kMatHout);
    EXPECT_EQ(KpTekst(M(5).Description), "GL24h");
    EXPECT_GT(M(5).EmodulusX, 0.0);
    // A name the library does not know: the description only.
    EXPECT_FALSE(MaterialenTabel_VulHoutRij(6, "Eiken oud"));
    EXPECT_EQ(KpTekst(M(6).Description), "Eiken oud");
    EXPECT_EQ(M(6).MaterialType, 0);
}

TEST_F(Materialen, ListCacheSearches) {
    KPPRF_ZoekFilter f;
    KPPRF_InitZoekFilter(&f, 1, 1, 1);
    const KPPRF_MatSoortRecord* r = MateriaalLijst_ZoekSterkte(kMatStaal, f, kMatStaal, 300);
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->kwaliteit, 355.0f);
    EXPECT_EQ(MateriaalLijst_ZoekSterkte(kMatStaal, f, kMatStaal, 1000), nullptr);
    const int n = MateriaalLijst_Aantal();
    KPPRF_ZoekFilter hoofd;
    KPPRF_InitZoekFilter(&hoofd, 1, 1, 0);
    EXPECT_NE(MateriaalLijst_Record(kMatStaal, 0, hoofd), nullptr);
    EXPECT_LT(MateriaalLijst_Aantal(), n);  // another filter rebuilt the cache for the same kind
    EXPECT_EQ(MateriaalLijst_ZoekNaam("s355"), 2);
    EXPECT_EQ(MateriaalLijst_ZoekNaam("S355J2"), -1);
    ASSERT_NE(MateriaalLijst_Standaard(kMatStaal, kMatStaal, f), nullptr);
    EXPECT_STREQ(MateriaalLijst_Standaard(kMatStaal, kMatStaal, f)->naam, "S235");
    KPPRF_MatSoortRecord hout[60];
    KPPRF_ZoekFilter fh;
    KPPRF_InitZoekFilter(&fh, 3, 3, 1);
    const int nh = MateriaalLijst_Kopieer(kMatHout, kMatHout, hout, 60, fh);
    ASSERT_GT(nh, 10);
    for (int i = 1; i < nh; ++i) EXPECT_LE(VergelijkMateriaal(hout[i - 1], hout[i]), 0);
    // The standard-materials file overrides the library default.
    ZetStandaardMateriaal(kMatStaal, 0, "S355");
    ASSERT_TRUE(IsInstellingenBestandAanwezig() || !GetStandaardMateriaal(kMatStaal, 0).empty());
    EXPECT_EQ(GetStandaardMateriaal(kMatStaal, 0), "S355");
    EXPECT_STREQ(MateriaalLijst_Standaard(kMatStaal, kMatStaal, f)->naam, "S355");
    ZetStandaardMateriaal(kMatStaal, 0, "");
}

}  // namespace
