// The profile dialog without its windows: tree, opening, selecting, storing with undo, inserting, deleting,
// library and parametric entries, dimensions typed in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "KpModelRecords.h"
#include "KpProjectLaden.h"
#include "KpRecords.h"
#include "KpUndo.h"
#include "ProfDlgToestand.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "kpprf.h"

namespace {

class ProfDlg : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout(); }
    static void TearDownTestSuite() { KPPRF_Closedb(); }
    void SetUp() override
    {
        g_Model.VrijAlles();
        UndoLijstenLegen();
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                 major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        kplib::ClearMessageBoxLog();
        ProfDlg_Toestand() = ProfDlgToestand{};
    }
    void TearDown() override
    {
        ProfDlg_Toestand() = ProfDlgToestand{};
        g_Model.VrijAlles();
        UndoLijstenLegen();
        if (lib_) KPLIB_CloseTaalDll(lib_);
    }
    static int Materiaal(int soort, const char* naam)
    {
        ::Materiaal mat{};
        mat.MaterialType = static_cast<int16_t>(soort);
        std::strncpy(mat.Description, naam, sizeof mat.Description - 1);
        mat.EmodulusX = soort == 2 ? 30000 : 210000;
        return KpTabelVoegToe(KpModel_Materialen(g_Model), &mat);
    }
    // A section named `naam` of type `type` with height h, material 1 and concrete reference `ref`.
    static KpDoorsnede Sectie(const char* naam, int type, double h, int ref = 0, const char* element = "")
    {
        DoorsnedeWerk w;
        std::strncpy(w.d.Description, naam, 47);
        std::strncpy(w.d.ElementDescription, element, 23);
        w.d.Type = static_cast<int16_t>(type);
        w.d.Height = h;
        w.d.Width = 0.3;
        w.d.MaterialID = 1;
        w.d.RefNumberConcreteID = ref;
        return w.NaarImage();
    }
    static std::string Naam(int i)
    {
        return reinterpret_cast<const char*>(g_Model.proj.doorsneden[static_cast<std::size_t>(i)].img.data() + kDoorsnedeOmschrijving);
    }
    static int Ref(int i) { return KpImgI32(g_Model.proj.doorsneden[static_cast<std::size_t>(i)].img.data(), 370); }
    KpModule lib_ = nullptr;
};

TEST(ProfBoomRegels, PicturesAndSubPagesByKindAndType)
{
    struct Geval {
        int soort, type, vorm;
        int afbeelding, sjabloon;
    } gevallen[] = {
        {1, 6, -1, kStrookStaal + 6, 13506}, {1, 2, 5, kStrookVorm + 5, 13507}, {1, 90, -1, 19, 13807},
        {1, 50, -1, kStrookStaal + 50, 13815},  {2, 98, -1, 20, 13814},          {2, 97, -1, 21, 13814},
        {2, 99, -1, kStrookBeton, 13807},       {2, 5, 27, kStrookBeton + 5, 13808}, {3, 91, -1, 19, 13807},
        {3, 2, 4, kStrookHout + 4, 13507},      {5, 101, -1, 4, 13804},           {6, 151, -1, 5, 13809},
        {12, 40, -1, kStrookStaal + 40, 13810}, {12, 41, -1, kStrookStaal + 41, 13811}, {17, 96, -1, 22, 13509},
        {20, 0, -1, 19, 13506},                 {1, 200, -1, 0, 13506},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(ProfBoom_AfbeeldingIndex(g.soort, g.type, g.vorm), g.afbeelding) << g.soort << "/" << g.type;
        EXPECT_EQ(ProfBoom_SubPagina(g.soort, g.type, g.vorm, false), g.sjabloon) << g.soort << "/" << g.type;
    }
    EXPECT_EQ(ProfBoom_SubPagina(3, 2, 0, true), 13801);
}

// The series names of the tree: the type's line of the table of series, the sheet-pile families by
// manufacturer, the roof sheeting; a code without a series shows its number and a question mark.
TEST_F(ProfDlg, SeriesNamesOfTheTreeComeFromTheTables)
{
    ASSERT_NE(lib_, nullptr);
    const struct {
        const char* tabel;
        int regel;
        const char* tekst;
    } gevallen[] = {{"PROFTDLG_NORMAAL", 0, "0?"},          {"PROFTDLG_NORMAAL", 1, "Balk"},
                    {"PROFTDLG_NORMAAL", 4, "IPE"},         {"PROFTDLG_NORMAAL", 9, "T-staal"},
                    {"PROFTDLG_NORMAAL", 12, "Koker"},      {"PROFTDLG_NORMAAL", 16, "16?"},
                    {"PROFTDLG_NORMAAL", 40, "CC-K"},       {"PROFTDLG_NORMAAL", 50, "SIGMABEAM"},
                    {"PROFTDLG_NORMAAL", 52, "D"},          {"PROFTDLG_NORMAAL", 89, "Mechanica Eigen"},
                    {"PROFTDLG_NORMAAL", 97, "Breedplaat"}, {"PROFTDLG_NORMAAL", 98, "Kanaalplaat"},
                    {"PROFTDLG_NORMAAL", 151, "SAB"},       {"PROFTDLG_QTN", 0, "Omega"},
                    {"PROFTDLG_QTN", 12, "Arbed AZ"},       {"PROFTDLG_QTN", 31, "ArcelorMittal RC"},
                    {"PROFTDLG_SAB", 0, "SAB"}};
    for (const auto& g : gevallen) EXPECT_EQ(ProfDlg_Tekst(g.tabel, g.regel), g.tekst) << g.tabel << " " << g.regel;
    // the sheet piles 101..132 carry the family names in both tables
    for (int k = 0; k < 32; ++k) EXPECT_EQ(ProfDlg_Tekst("PROFTDLG_NORMAAL", 101 + k), ProfDlg_Tekst("PROFTDLG_QTN", k)) << k;
}

TEST_F(ProfDlg, ProjectEntriesFollowTheMaterialOrTheType)
{
    Materiaal(0, "Onbekend");
    const KpDoorsnede beton = Sectie("B*H 300*400", 13, 0.4);
    const ProfDlgItem g = ProfDlg_ItemGegevens(beton, 2, ProfDlg_MateriaalSoortVan(g_Model, beton), false);
    EXPECT_EQ(g.soort, 2);
    EXPECT_EQ(g.sjabloon, 13805);
    EXPECT_EQ(g.tekst, "3:B*H 300*400");
    Materiaal(1, "S235");
    const KpDoorsnede cc = Sectie("CC-K 200", 40, 0.2);
    EXPECT_EQ(ProfDlg_ItemGegevens(cc, 0, 1, false).soort, 12);
    const KpDoorsnede ligger = Sectie("HEA200", 99, 0.19, 0, "Ligger A");
    EXPECT_EQ(ProfDlg_ItemGegevens(ligger, 6, 2, false).tekst, "7:Ligger A - HEA200");
}

TEST_F(ProfDlg, LibrarySeriesAreAlphabeticalTheirProfilesInInsertionOrder)
{
    ProfBoom b;
    b.Opbouwen(g_Model, false);  // with the library's own profiles; ours are series of their own
    const int eerste = b.BibliotheekProfiel(1, 7, "XB", "XB300", false);
    const int tweede = b.BibliotheekProfiel(1, 7, "XB", "XB200", false);
    const int xa = b.BibliotheekProfiel(1, 6, "XA", "XA100", false);
    EXPECT_EQ(tweede, eerste + 1);
    auto tekst = [&](int i) { return b.items[static_cast<std::size_t>(i)].tekst; };
    EXPECT_EQ(tekst(xa - 1), "XA");
    EXPECT_EQ(tekst(xa + 1), "XB");
    EXPECT_EQ(tekst(xa + 2), "XB300");
    EXPECT_EQ(tekst(xa + 3), "XB200");
    // A series of wide slabs goes under "Beton" with its leading blank, before the shapes of that group.
    const int bp = b.BibliotheekProfiel(2, 97, " Breedplaat", "BP200", false);
    ASSERT_GT(bp, 1);
    EXPECT_EQ(tekst(bp - 1), " Breedplaat");
    int beton = -1, rechthoek = -1;
    for (int i = 0; i < static_cast<int>(b.items.size()); ++i) {
        if (b.items[static_cast<std::size_t>(i)].niveau == 1 && tekst(i) == "Beton") beton = i;
        if (beton >= 0 && rechthoek < 0 && tekst(i) == "Rechthoek") rechthoek = i;
    }
    EXPECT_GT(bp, beton);
    EXPECT_LT(bp, rechthoek);
    // Slim-floor profiles are not listed.
    const std::size_t n = b.items.size();
    EXPECT_EQ(b.BibliotheekProfiel(1, 50, "SIGMABEAM", "SB1", false), 0);
    EXPECT_EQ(b.BibliotheekProfiel(1, 52, "D", "D1", false), 0);
    EXPECT_EQ(b.items.size(), n);
}

TEST_F(ProfDlg, OpeningOnAnEmptyTableMakesProfileOneAndClampsTheIndex)
{
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlg_Voorbereiden(t, g_Model, 5, 0);
    ASSERT_EQ(t.Aantal(), 1);
    EXPECT_EQ(t.huidig, 0);
    EXPECT_EQ(t.werkkopie.d.CalculationAxisLiesAutomaticallyInCentreOfGravity, 1);
    EXPECT_EQ(t.werkkopie.d.CalculateFictionalHeightAutomatically, 1);
    EXPECT_FLOAT_EQ(t.werkkopie.d.WidthPrecastConcretePanel, 2.4f);
    EXPECT_EQ(t.boom.items[1].tekst, "1:");
    for (int i = 0; i < 3; ++i) g_Model.proj.doorsneden.push_back(Sectie(("P" + std::to_string(i + 2)).c_str(), 0, 0.2));
    ProfDlg_Voorbereiden(t, g_Model, 99, 0);
    EXPECT_EQ(t.huidig, 3);
    EXPECT_STREQ(t.werkkopie.d.Description, "P4");
    ProfDlg_Voorbereiden(t, g_Model, -4, 0);
    EXPECT_EQ(t.huidig, 0);
}

TEST_F(ProfDlg, ChangesBelowATenthOfAPercentAndNameCaseDoNotCount)
{
    struct Geval {
        double h1, h2;
        const char *n1, *n2;
        bool gewijzigd;
    } gevallen[] = {
        {0.2, 0.20015, "HEA200", "HEA200", false}, {0.2, 0.201, "HEA200", "HEA200", true},
        {0.2, 0.2, "HEA200", "hea200  ", false},   {0.2, 0.2, "HEA200", "HEA220", true},
    };
    for (const Geval& g : gevallen) {
        DoorsnedeWerk a(Sectie(g.n1, 6, g.h1)), b(Sectie(g.n2, 6, g.h2));
        EXPECT_EQ(!DoorsnedeGeg_IsGelijk(a.d, b.d), g.gewijzigd) << g.h2 << " " << g.n2;
    }
}

TEST_F(ProfDlg, StoringIsOneUndoStepAndNothingWhenUnchanged)
{
    g_Model.proj.doorsneden = {Sectie("HEA200", 6, 0.19), Sectie("HEA300", 6, 0.29)};
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlg_Voorbereiden(t, g_Model, 1, 0);
    const auto voor = g_Model.proj.doorsneden;
    EXPECT_FALSE(ProfDlg_Bewaar(t));
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
    t.werkkopie.d.Height = 0.5;
    ASSERT_TRUE(ProfDlg_Bewaar(t));
    EXPECT_NE(g_Model.proj.doorsneden, voor);
    EXPECT_FALSE(ProfDlg_Bewaar(t));
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(g_Model.proj.doorsneden, voor);
}

TEST_F(ProfDlg, InsertingRaisesTheReferencesAndAppendingCopiesTheCurrentProfile)
{
    for (int i = 0; i < 5; ++i) g_Model.proj.doorsneden.push_back(Sectie(("P" + std::to_string(i + 1)).c_str(), 99, 0.2, i));
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlg_Voorbereiden(t, g_Model, 1, 1);
    ASSERT_EQ(ProfDlg_InvoegenProfiel(t, 1), 1);
    ASSERT_EQ(t.Aantal(), 6);
    EXPECT_EQ(Naam(1), "P2");
    EXPECT_EQ(Naam(2), "P2");
    const int refs[] = {0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Ref(i), refs[i]) << i;
    EXPECT_EQ(t.boom.items[3].tekst, "3:P2");
    EXPECT_EQ(t.boom.items[6].tekst, "6:P5");
    // Appending copies the shown profile, not the last one.
    ProfDlg_SelecteerProfiel(t, 0, true);
    ASSERT_EQ(ProfDlg_InvoegenProfiel(t, t.Aantal()), 1);
    EXPECT_EQ(Naam(6), "P1");
    EXPECT_EQ(t.huidig, 6);
    // A full table refuses with the message.
    t.maximum = 7;
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(ProfDlg_InvoegenProfiel(t, 0), 0);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, "Het maximum aantal profielen (7) is bereikt!");
}

TEST_F(ProfDlg, DeletingLowersReferencesAndIsRefusedForAReferencedProfile)
{
    Materiaal(2, "C30/37");
    const int refs[] = {0, 1, 1, 3, 4, 5, 1, 7};
    for (int i = 0; i < 8; ++i) g_Model.proj.doorsneden.push_back(Sectie(("P" + std::to_string(i + 1)).c_str(), 99, 0.2, refs[i]));
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlg_Voorbereiden(t, g_Model, 7, 1);
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(ProfDlg_VerwijderProfiel(t, 1), 0);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    const std::string& m = kplib::MessageBoxLog()[0].request.text;
    EXPECT_EQ(m.substr(m.size() - 4), "3, 7");
    EXPECT_EQ(t.Aantal(), 8);
    // Deleting the last makes the one before it current; references above fall by one.
    ASSERT_EQ(ProfDlg_VerwijderProfiel(t, 7), 1);
    EXPECT_EQ(t.huidig, 6);
    ASSERT_EQ(ProfDlg_VerwijderProfiel(t, 4), 1);
    EXPECT_EQ(Ref(4), 4);  // the old profile 6 referred to itself
    EXPECT_EQ(t.Aantal(), 6);
    EXPECT_EQ(t.boom.AantalProjectItems(), 6);
}

TEST_F(ProfDlg, SectionsUsedByBeamsStayAndTheBeamsFollowAnInsert)
{
    ASSERT_TRUE(KpLaadProjectBestand(std::string(KP_SAMPLE_DIR) + "/vloer_3x4.xml").ok);
    ASSERT_GT(GetAantalBalken(g_Model), 0);
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlg_Voorbereiden(t, g_Model, 0, g_Model.g_AlgGeg.CalculationType);
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(ProfDlg_VerwijderProfiel(t, 0), 0);
    EXPECT_EQ(kplib::MessageBoxLog().size(), 1u);
    ASSERT_EQ(ProfDlg_InvoegenProfiel(t, 0), 1);
    for (int b = 0; b < GetAantalBalken(g_Model); ++b) EXPECT_EQ(GetBalk(g_Model, b)->rec.DefaultSectionID, 2) << b;
    EXPECT_EQ(ProfDlg_VerwijderProfiel(t, 0), 1);
    for (int b = 0; b < GetAantalBalken(g_Model); ++b) EXPECT_EQ(GetBalk(g_Model, b)->rec.DefaultSectionID, 1) << b;
}

TEST_F(ProfDlg, ProfileNumberListWithAndWithoutNames)
{
    for (int i = 0; i < 6; ++i) g_Model.proj.doorsneden.push_back(Sectie("X", 0, 0.2));
    g_Model.proj.doorsneden.push_back(Sectie("HEA200", 6, 0.19, 0, "   "));
    g_Model.proj.doorsneden.push_back(Sectie("HEA200", 6, 0.19, 0, "Ligger A"));
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlg_Voorbereiden(t, g_Model, 0, 0);
    const auto metNamen = ProfDlg_ProfielNummers(t, true);
    EXPECT_EQ(metNamen[6], "7:HEA200");
    EXPECT_EQ(metNamen[7], "8:Ligger A - HEA200");
    EXPECT_EQ(ProfDlg_ProfielNummers(t, false)[7], "8");
}

TEST_F(ProfDlg, LibraryAndParametricEntriesFillTheCurrentProfile)
{
    Materiaal(2, "C30/37");
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlg_Voorbereiden(t, g_Model, 0, 1);
    int hea = -1, rechthoek = -1;
    for (std::size_t i = 0; i < t.boom.items.size(); ++i) {
        const ProfBoomItem& it = t.boom.items[i];
        if (it.lijst == kBoomBibliotheek && it.tekst == "HEA200") hea = static_cast<int>(i);
        if (it.lijst == kBoomBibliotheek && it.soort == 2 && it.tekst == "Rechthoek") rechthoek = static_cast<int>(i);
    }
    ASSERT_GE(hea, 0);
    ASSERT_GE(rechthoek, 0);
    ASSERT_EQ(ProfDlg_NeemBibliotheekProfiel(t, hea, false), 1);
    EXPECT_EQ(Naam(0), "HEA200");
    EXPECT_NEAR(t.werkkopie.d.Height, 0.19, 1e-9);
    const int staal = t.werkkopie.d.MaterialID - 1;
    ASSERT_GE(staal, 0);
    EXPECT_EQ(KpRecord<::Materiaal>(g_Model.g_pMaterialen, staal)->MaterialType, 1);
    // The concrete rectangle: 300 x 400 mm, its name and values; typing a width renames it.
    ASSERT_EQ(ProfDlg_NeemBibliotheekProfiel(t, rechthoek, false), 1);
    EXPECT_STREQ(t.werkkopie.d.Description, "B*H 300.0*400.0");
    EXPECT_NEAR(t.werkkopie.d.Area, 0.12, 1e-7);  // the shape values are worked out in single precision
    EXPECT_NEAR(t.werkkopie.d.InertiaY, 0.3 * 0.064 / 12, 1e-8);
    EXPECT_EQ(KpRecord<::Materiaal>(g_Model.g_pMaterialen, t.werkkopie.d.MaterialID - 1)->MaterialType, 2);
    ASSERT_TRUE(ProfDlg_ZetMaat(t, ProfMaat::breedte, 250));
    EXPECT_STREQ(t.werkkopie.d.Description, "B*H 250.0*400.0");
    EXPECT_NEAR(t.werkkopie.d.Area, 0.1, 1e-7);
    // Bad values are refused and change nothing.
    for (double v : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), 1e9}) {
        EXPECT_FALSE(ProfDlg_ZetMaat(t, ProfMaat::breedte, v)) << v;
        EXPECT_NEAR(t.werkkopie.d.Width, 0.25, 1e-12);
    }
    // Shift: a library entry as a new profile behind the last.
    ASSERT_EQ(ProfDlg_NeemBibliotheekProfiel(t, hea, true), 1);
    EXPECT_EQ(t.Aantal(), 2);
    EXPECT_EQ(Naam(1), "HEA200");
    EXPECT_EQ(Naam(0), "B*H 250.0*400.0");
    // A concrete T into profile 2 takes the dimensions of the concrete rectangle before it; a timber rectangle,
    // with no timber before it, the timber defaults of 75 x 250 mm.
    auto entry = [&](int soort, const char* tekst) {
        for (std::size_t i = 0; i < t.boom.items.size(); ++i)
            if (t.boom.items[i].lijst == kBoomBibliotheek && t.boom.items[i].soort == soort && t.boom.items[i].tekst == tekst)
                return static_cast<int>(i);
        return -1;
    };
    ASSERT_EQ(t.huidig, 1);
    ASSERT_EQ(ProfDlg_NeemBibliotheekProfiel(t, entry(2, "T1"), false), 1);
    EXPECT_EQ(t.werkkopie.d.ShapeType, 5);
    EXPECT_STREQ(t.werkkopie.d.Description, "B*H 250.0*400.0");
    EXPECT_EQ(t.werkkopie.d.RefNumberConcreteID, 1);
    ASSERT_EQ(ProfDlg_NeemBibliotheekProfiel(t, entry(3, "Rechthoek"), false), 1);
    EXPECT_STREQ(t.werkkopie.d.Description, "B*H 75.0*250.0");
}

TEST_F(ProfDlg, FindNextWalksTheTreeAndComesBackAround)
{
    g_Model.proj.doorsneden = {Sectie("HEA200", 6, 0.19)};
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlg_Voorbereiden(t, g_Model, 0, 0);
    const int bib = ProfDlg_ZoekVolgende(t);
    ASSERT_GT(bib, 1);
    EXPECT_EQ(t.boom.items[static_cast<std::size_t>(bib)].tekst, "HEA200");
    EXPECT_EQ(ProfDlg_ZoekVolgende(t), 1);
    EXPECT_EQ(ProfDlg_ZoekVolgende(t), bib);
}

}  // namespace

namespace {

TEST(ProfDlgVormen, OpeningsEachShapeHas)
{
    struct Geval {
        int vorm;
        bool b1, h1, b2, h2;
    } gevallen[] = {{0, false, false, false, false}, {1, true, true, false, false}, {22, true, true, true, false},
                    {15, true, true, true, true},     {26, false, false, false, false}, {29, false, false, false, false}};
    for (const Geval& g : gevallen) {
        EXPECT_EQ(ProfDlg_VormHeeftMaat(g.vorm, 0), g.b1) << g.vorm;
        EXPECT_EQ(ProfDlg_VormHeeftMaat(g.vorm, 1), g.h1) << g.vorm;
        EXPECT_EQ(ProfDlg_VormHeeftMaat(g.vorm, 2), g.b2) << g.vorm;
        EXPECT_EQ(ProfDlg_VormHeeftMaat(g.vorm, 3), g.h2) << g.vorm;
    }
}

}  // namespace

TEST_F(ProfDlg, TheMaterialListOffersTheKindsTheSectionMayTake)
{
    Materiaal(2, "C30/37");
    Materiaal(1, "S235");
    Materiaal(3, "C24");
    g_Model.proj.doorsneden = {Sectie("B*H 300*400", 2, 0.4)};
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlg_Voorbereiden(t, g_Model, 0, 0);
    EXPECT_EQ(ProfDlg_MateriaalMasker(t), 0x80Cu);  // concrete, timber and lightweight concrete
    const auto lijst = ProfDlg_MateriaalLijst(g_Model, ProfDlg_MateriaalMasker(t));
    ASSERT_EQ(lijst.size(), 2u);
    EXPECT_EQ(lijst[0].tekst, "1:C30/37");
    EXPECT_EQ(lijst[1].index, 2);
    // A top layer takes the first concrete material; without one it has none (0), not one past the table.
    ASSERT_TRUE(ProfDlg_ZetMaat(t, ProfMaat::druklaag, 60));
    EXPECT_EQ(t.werkkopie.d.TopLayerMaterialID, 1);
    KpRecord<::Materiaal>(g_Model.g_pMaterialen, 0)->MaterialType = 11;
    t.werkkopie.d.TopLayerMaterialID = 3;
    ASSERT_TRUE(ProfDlg_ZetMaat(t, ProfMaat::druklaag, 50));
    EXPECT_EQ(t.werkkopie.d.TopLayerMaterialID, 0);
    EXPECT_TRUE(ProfDlg_ZetMateriaal(t, 1));
    EXPECT_FALSE(ProfDlg_ZetMateriaal(t, 3));
    EXPECT_FALSE(ProfDlg_ZetMateriaal(t, -1));
}

TEST_F(ProfDlg, TypedNamesAreTakenFromTheLibraryOrRefused)
{
    Materiaal(1, "S235");
    g_Model.proj.doorsneden = {Sectie("HEB300", 7, 0.3)};
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlg_Voorbereiden(t, g_Model, 0, 0);
    ASSERT_EQ(ProfDlg_NaamGewijzigd(t, "hea200"), 1);
    EXPECT_STREQ(t.werkkopie.d.Description, "HEA200");
    EXPECT_NEAR(t.werkkopie.d.Height, 0.19, 1e-9);
    const std::string lang(200, 'X');
    for (const std::string& fout : {std::string(""), std::string("HEA"), std::string("HEA999"), lang,
                                    std::string("HE\x01" "A200"), std::string("   ")}) {
        kplib::ClearMessageBoxLog();
        EXPECT_EQ(ProfDlg_NaamGewijzigd(t, fout), 0) << fout;
        EXPECT_STREQ(t.werkkopie.d.Description, "HEA200") << fout;
        ASSERT_EQ(kplib::MessageBoxLog().size(), 1u) << fout;
        EXPECT_EQ(kplib::MessageBoxLog()[0].request.caption, "Fout in profiel naam");
    }
    // A name of no library series is the name of a section with its own values.
    ASSERT_EQ(ProfDlg_NaamGewijzigd(t, "Ligger met eigen waarden"), 1);
    EXPECT_EQ(t.werkkopie.d.Type, 0);
    EXPECT_NEAR(t.werkkopie.d.Height, 0.19, 1e-9);
}
